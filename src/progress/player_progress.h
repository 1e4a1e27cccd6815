// The player's state: one namespace, split by concern over the headers below. Include this for all of it.
//
// Fields are read and written directly. A change is never stored when it happens: whoever changes a saved
// field marks its group in NeedtoSave (the setters do), and SaveProgress writes the marked groups once a
// frame. Main thread only.
#pragma once

#include "progress/adverts.h"
#include "progress/awards.h"
#include "progress/completion.h"
#include "progress/cryptic_clues.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/event_progress.h"
#include "progress/family_names.h"
#include "progress/getters.h"
#include "progress/habits.h"
#include "progress/hints.h"
#include "progress/letter_states.h"
#include "progress/locks.h"
#include "progress/milestones.h"
#include "progress/notifications.h"
#include "progress/offers.h"
#include "progress/pack_completion.h"
#include "progress/puzzle_of_the_hour.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/remote_config.h"
#include "progress/saving.h"
#include "progress/settings.h"
#include "progress/solved_cells.h"
#include "progress/streak.h"
#include "progress/time_values.h"
#include "progress/words.h"
