// The main scene's advertising objects and the ad units that they serve.
#pragma once

#include <string>

namespace engine {
class Node;
}

// Creates the main scene's advertising objects from the "ads" and "offerwall" settings: ALM, AdWrapper, Ads,
// MaxMRec, both assistants, TJ and TJManager.
//
// Answers the node that carries ALM. It is inactive, and `ALM::Instance` null, until the service initialiser
// activates it, which it does once attribution is ready to hear the consent answers.
engine::Node& CreateAdvertising();

// The ad units that the game gives to ALM once that is initialised.
struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;

    static AdUnitIds FromSettings();
};
