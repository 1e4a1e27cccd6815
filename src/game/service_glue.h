// The routines that hand the game over to the outside services after start-up.
#pragma once

#include "engine/routine.h"

namespace Example {

// Turns the offerwall's currency into tokens, and asks for it after every placement.
void ListenToOfferwall();

// Loads the cross-promotion page.
engine::Routine CBandFAAInit();
// Gives analytics the user id.
engine::Routine FAABootStuff();
// Runs the consent flow, then starts ad mediation.
engine::Routine PrivacyInit();
// Sets the ad units and the banner's position once ad mediation is ready.
engine::Routine ALMCR();

}  // namespace Example
