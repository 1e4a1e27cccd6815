/*
 * Builds the boot scene and lets its splash start decoding earlier. BuildBootScene puts up the
 * splash first, then the services, the table checks, the download and the boot component. The
 * table checks go in ahead of the download, so that a fetched bundle meets them.
 */
#include <algorithm>

#include "app/scenes.h"
#include "data/data_download.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "game/android_review.h"
#include "game/startup/boot.h"
#include "game/startup/splash.h"
#include "game/table_checks.h"
#include "services/services.h"
#include "toolkit/drawing/vk_sprite.h"

namespace app {
namespace {

using engine::Node;

// A picture that covers the whole view of a camera one unit high.
Node* SplashVariant(Node& parent, engine::Camera& camera, const std::string& name, float aspect) {
    const auto material = std::make_shared<engine::Material>(
        engine::resources::LoadTexture("images/splash" + name), engine::Blend::Solid);
    VkSprite* sprite = VkSprite::CreateTemplate(name, &parent, {.camera = &camera}, material);
    // The factor grows only when the camera is wider than the picture. A 3:4 picture stays 0.75 by
    // 1 on a 9:16 camera, and becomes 1.5 by 2 on a camera of aspect 1.5.
    sprite->size = Vec2(aspect, 1) * std::max(camera.aspect() / aspect, 1.f);
    return &sprite->node();
}

void BuildSplash() {
    Node& node = Node::Create("Splash");
    // Half the height, which gives the one-unit view that SplashVariant counts on.
    engine::Camera& camera = node.Add<engine::Camera>(0.5f);
    node.Add<Splash>(Splash::Variants{
        ._1_1 = SplashVariant(node, camera, "_1_1", 1),
        ._3_4 = SplashVariant(node, camera, "_3_4", 3.f / 4),
        ._2_3 = SplashVariant(node, camera, "_2_3", 2.f / 3),
        ._9_16 = SplashVariant(node, camera, "_9_16", 9.f / 16),
    });
}

}  // namespace

void PrefetchSplash(float aspect) {
    if (const auto texture =
            engine::resources::LoadTexture("images/splash" + std::string(Splash::VariantFor(aspect))))
        texture->Prefetch();
}

void BuildBootScene() {
    BuildSplash();
    services::CreateBootServices();
    TableChecks::Add();
    Node::Create("DataDownload").Add<DataDownload>();
    Node::Create("Boot").Add<Boot>(engine::settings::Bool("boot.devSkipDownload"));
    AndroidReview::Start();
}

}  // namespace app
