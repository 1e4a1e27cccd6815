// Fits the cameras to the shape of the screen.
#include "game/example.h"
#include "play/grid.h"

namespace Example {
namespace {

// Width over height, 2:3. A view narrower than this would cut off the sides of the layout.
constexpr float kNarrowestView = 0.666667f;
constexpr float kGridAreaWidth = 682;

}  // namespace

void OnCreate() {
    // The size is saved before the loop because the loop resizes this camera too; each camera is
    // then scaled from the same original.
    const engine::Camera& main = *example.referenceCamera;
    example.realAspectRatio = main.aspect();
    example.realorthographicSize = main.orthographicSize();
    example.orthosizescalefactor = kNarrowestView / example.realAspectRatio;
    for (engine::Camera* camera : {example.referenceCamera, example.pcam, example.tcam}) {
        // At an aspect of 0.5625 the factor is about 1.185, so the view grows taller by that much
        // and still spans the width of a 2:3 view.
        if (example.orthosizescalefactor > 1) {
            camera->SetOrthographicSize(example.orthosizescalefactor * example.realorthographicSize);
        } else if (camera->aspect() < kNarrowestView) {
            camera->SetAspect(kNarrowestView);
        }
    }
    SetupGridCamera();
}

ScreenType GetScreenType() {
    const float aspect = example.realAspectRatio;
    const ScreenType type = aspect > 0.62f   ? ScreenType::FAT
                            : aspect > 0.49f ? ScreenType::NORMAL
                                             : ScreenType::TALL;
    // Asking for the type also records where the banner goes, so the call is not a pure query. It
    // needs the aspect that OnCreate stores.
    grid.banneratbottom = type == ScreenType::TALL;
    return type;
}

void SetupGridCamera() {
    float share = kGridAreaWidth / (2 * example.realorthographicSize * example.realAspectRatio) * 0.97f;
    share *= ByScreen(0.95f, 1.f, 1.f);

    Rect& viewport = example.BaseGridRect;
    if (share > 1) {
        // A share of 1.2 is too wide for the screen: the width stays 1, the height shrinks to
        // 0.54, and half of the 0.108 left over goes below the grid.
        const float height = 0.648f / share;
        viewport = {0, (0.648f - height) * 0.5f + 0.215f + ByScreen(0.f, 0.f, 0.02f), 1, height};
    } else {
        viewport = {(1 - share) * 0.5f, ByScreen(0.236275f, 0.203775f, 0.203775f), share,
                    ByScreen(0.6175f, 0.65f, 0.65f)};
    }
    viewport.y += Grid::NoGetScreenTypeBottomBannerAdjustment() / 1450.f;
    example.gridFontRenderer->renderingCamera()->camera().SetViewport(viewport);
}

}  // namespace Example
