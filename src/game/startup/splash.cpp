/*
 * Keeps one splash node alive across scene loads and shows the picture that suits the screen's
 * shape, until Destroy removes it.
 */
#include "game/startup/splash.h"

#include <string_view>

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

const char* Splash::VariantFor(float aspect) {
    // A 1080 by 1920 screen gives 0.5625 and so "_9_16"; 0.75 gives "_3_4".
    return aspect > 0.8f ? "_1_1" : aspect > 0.7f ? "_3_4" : aspect > 0.6f ? "_2_3" : "_9_16";
}

void Splash::Start() {
    const std::string_view variant = VariantFor(static_cast<float>(engine::screen::Width()) /
                                                static_cast<float>(engine::screen::Height()));
    // Bound by position, so these names must follow the order of the members in Variants.
    const auto [square, tablet, phone, longPhone] = variants_;
    (variant == "_1_1"   ? square
     : variant == "_3_4" ? tablet
     : variant == "_2_3" ? phone
                         : longPhone)
        ->SetActive(true);
}
