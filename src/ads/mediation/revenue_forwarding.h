// Reports every paid impression, whichever ad unit earned it, to analytics and to attribution, for as long as
// `subscriptions` lasts.
#pragma once

#include "engine/subscriptions.h"

void ForwardAdRevenue(engine::Subscriptions& subscriptions);
