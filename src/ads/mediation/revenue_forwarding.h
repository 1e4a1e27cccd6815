#pragma once

#include "engine/subscriptions.h"

// Reports every paid impression, whichever ad unit earned it, to analytics and to attribution, for as long as
// `subscriptions` lasts.
void ForwardAdRevenue(engine::Subscriptions& subscriptions);
