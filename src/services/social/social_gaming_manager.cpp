/*
 * Picks a back end once, when the component starts, adds it to the manager's own node and
 * publishes it through a static pointer that is cleared when the current manager is destroyed.
 */
#include "services/social/social_gaming_manager.h"

#include "engine/node.h"
#include "services/social/editor_social_gaming.h"

void SocialGamingManager::Start() {
    if (auto* editor = node().Get<EditorSocialGaming>()) editor->Destroy();
    if (auto* testData = node().Get<EditorSocialGamingTestData>()) testData->Destroy();

    // The switch is tested before the store, so a disabled service gets the dummy on either build.
    if ((isAmazonBuild ? Android : Google).disabled) {
        system = &node().Add<DummySocialGaming>();
    } else if (isAmazonBuild) {
        system = &node().Add<AndroidSocialGaming>();
        system->settings = Android;
    }
}

void SocialGamingManager::OnDestroy() {
    // A newer manager may have taken over the static pointer in OnCreate. Without this test, the
    // older one's end would clear the newer one's back end.
    if (instance != this) return;
    instance = nullptr;
    system = nullptr;
}
