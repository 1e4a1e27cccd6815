// Creates the service modules from the settings. Their developer pages come with them: the developer panel
// finds them in the scene. The platform services must be installed first.
#pragma once

namespace engine {
class Node;
}

namespace services {

// Before the first scene loads: starts the analytics service, the consent download and the country lookup,
// registers the cross-promotion scene and connects the lower layers' reports to the modules.
void StartBeforeFirstScene();

// In the boot scene: Frbs, FrbsAnalytics and FrbsRemoteConfig, on one node that is kept across scene loads.
void CreateBootServices();

// In the main scene, before the game's own objects: FA, HSX, HSXAttachment, Support, PrivacyFlow (with the
// save-slot store, if there is none), SocialGamingManager, ATT and QA. Returns the inactive node that holds
// AF, for the service initialiser to activate.
engine::Node& CreateMainServices();

}  // namespace services
