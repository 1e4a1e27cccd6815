// The puzzle store: the content of every puzzle, loaded once at start-up, and every question about it.
// Queries that take no pack are about the active pack, and window queries about the current section. No query
// fails: outside the content it gives the fallback that its declaration names, else 0 or an empty text.
#pragma once

#include "data/store/climber.h"
#include "data/store/codewords.h"
#include "data/store/crosswords.h"
#include "data/store/cryptograms.h"
#include "data/store/daily_themed.h"
#include "data/store/daily_words.h"
#include "data/store/loaders.h"
#include "data/store/quotefalls.h"
#include "data/store/random.h"
#include "data/store/rewards.h"
#include "data/store/seven_words.h"
#include "data/store/sizes.h"
#include "data/store/squares.h"
#include "data/store/store.h"
#include "data/store/word_slides.h"
