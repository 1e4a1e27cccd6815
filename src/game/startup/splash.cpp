#include "game/startup/splash.h"

#include "engine/application.h"
#include "engine/scenes.h"

void Splash::Destroy() {
    if (!instance) return;
    instance->node().SetActive(false);
    instance->node().Destroy();
}

void Splash::OnCreate() {
    instance = this;
    engine::scenes::KeepAcrossLoads(node());
}

void Splash::Start() {
    const float aspect =
        static_cast<float>(engine::screen::Width()) / static_cast<float>(engine::screen::Height());
    const auto [square, tablet, phone, longPhone] = variants_;
    (aspect > 0.8f ? square : aspect > 0.7f ? tablet : aspect > 0.6f ? phone : longPhone)->SetActive(true);
}
