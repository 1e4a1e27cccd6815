// The main scene's cameras, layers and sprite templates. Cameras draw in the order they are made, and each
// draws its layers from the lowest order up; depth never decides between layers.
#include "app/scenes.h"
#include "game/example.h"
#include "toolkit/drawing/sprite_example.h"

namespace app {
namespace {

using engine::Node;
using Texture = std::shared_ptr<CompoundTexture>;

// Half of the visible height, so the main, popup and trophy cameras each show 1024 units from top
// to bottom.
constexpr float kViewHalfHeight = 512;
// Makes a unit of the grid's viewport as large as one of the main view.
constexpr float kGridHalfHeight = 342;

// Spaced apart, since a depth mask draws just ahead of its own layer.
enum MainOrder {
    kBackground = 0,
    kTray = 10,
    kTraySprites = 20,
    // Shared by the jigsawSolid layer and the template for the pieces.
    kJigsaw = 30,
    kClimberSquares = 40,
    kClimberLetters = 50,
    kSolids = 60,
    kMainArt = 70,
    kMenuArt = 80,
    kMainText = 90,
};
// Orders count only within one camera, so kLetters and kTraySprites can both be 20 without
// competing. The cloned squares and letters go between the grid's backing and its text.
enum GridOrder { kGridBacking = 0, kSquares = 10, kLetters = 20, kGridText = 30 };
enum PopupOrder { kVeil = 0, kPopupArt = 10, kPopupText = 20 };

// Making a Textures loads everything in it. BuildStage makes one and passes it by reference, so
// layers and templates that use the same atlas share one pointer.
struct Textures {
    Texture ui = TextureAtlasAsset::Load("atlases/ui");
    Texture front = TextureAtlasAsset::Load("atlases/front");
    Texture grid = TextureAtlasAsset::Load("atlases/grid");
    Texture backgrounds = TextureAtlasAsset::Load("atlases/backgrounds");
    Texture tray = TextureAtlasAsset::Load("atlases/bg");
    Texture jigsaw = TextureAtlasAsset::Load("atlases/jigsaw");
    // Keeps its own type because SpriteExample takes the font sheet itself; the layers and
    // templates receive it converted to a Texture.
    std::shared_ptr<FontSheetAsset> font = FontSheetAsset::Load("fonts/main");
};

// Reads example.referenceCamera at the moment of the call, so that has to be set before the first
// layer is made. Without a material argument the renderer is given a null customMaterial.
NuiControlRenderer* Layer(const char* name, NuiCamera* camera, int order, Texture texture,
                          std::shared_ptr<engine::Material> material = {}) {
    return NuiControlRenderer::Create(name, {.camera = camera,
                                             .order = order,
                                             .texture = texture,
                                             .customMaterial = material,
                                             .primaryCamera = example.referenceCamera});
}

void BuildMainLayers(NuiCamera* camera, const Textures& textures) {
    // A separate material over the same texture, so that the layer can blend as Solid while the
    // atlas's own material, which the background template uses, stays as it is.
    const auto opaque =
        std::make_shared<engine::Material>(textures.backgrounds->material->texture, engine::Blend::Solid);
    // Has to come before the Layer calls, since each of them, for the grid and popups too, passes
    // this on as the primary camera.
    example.referenceCamera = &camera->camera();
    example.backgroundSolidRenderer =
        Layer("backgroundSolid", camera, kBackground, textures.backgrounds, opaque);
    example.backgroundBlendRenderer = Layer("backgroundBlend", camera, kTray, textures.tray);
    example.jigsawSolidRenderer = Layer("jigsawSolid", camera, kJigsaw, textures.jigsaw);
    example.mainSolidRenderer = Layer("mainSolid", camera, kSolids, textures.ui);
    example.frontendSolidRenderer = Layer("frontendSolid", camera, kSolids, textures.front);
    example.mainBlendRenderer = Layer("mainBlend", camera, kMainArt, textures.ui);
    example.frontendBlendRenderer = Layer("frontendBlend", camera, kMenuArt, textures.front);
    example.fontRenderer = Layer("font", camera, kMainText, textures.font);
}

void BuildPopupLayers(const Textures& textures) {
    NuiCamera* popups = NuiCamera::Create("Popup camera", kViewHalfHeight);
    example.pcam = &popups->camera();
    // Has no texture, so it gets a default material of its own. The lowest order puts it beneath
    // the popup art and text.
    example.fadeBlendRenderer = Layer("fadeBlend", popups, kVeil, {}, std::make_shared<engine::Material>());
    example.popupBlendRenderer = Layer("popupBlend", popups, kPopupArt, textures.ui);
    example.popupFontRenderer = Layer("popupFont", popups, kPopupText, textures.font);

    // Made after the popup camera, so trophies draw over a whole popup, its text included,
    // although both cameras use the same orders.
    NuiCamera* trophies = NuiCamera::Create("Trophy camera", kViewHalfHeight);
    example.tcam = &trophies->camera();
    example.popupTrophyRenderer = Layer("popupTrophy", trophies, kPopupArt, textures.ui);
    example.trophyFontRenderer = Layer("trophyFont", trophies, kPopupText, textures.font);
}

// The grid's templates share one parent, which the puzzle screen moves to move its squares and letters as
// one.
void BuildTemplates(engine::Camera* main, engine::Camera* grid, const Textures& textures) {
    Node& squares = Node::Create("Squares");
    Node& board = Node::Create("Jigsaw board");
    const auto make = [](const char* name, Node& parent, engine::DrawLayer layer, const Texture& texture) {
        return VkSprite::CreateTemplate(name, &parent, layer, texture->material);
    };
    SpriteExample& sprites = Node::Create("SpriteExample").Add<SpriteExample>();
    sprites.fontSheetAsset = textures.font;
    sprites.spriteToClone = make("letter", squares, {grid, kLetters}, textures.font);
    sprites.MainAtlasSpriteToClone = make("square", squares, {grid, kSquares}, textures.grid);
    // Hangs from the squares' parent but draws through the main camera. It therefore moves with
    // the grid's squares, yet takes its place among the main layers, above the jigsaw and below
    // the solids.
    sprites.mainlayerspriteToClone = make("climber square", squares, {main, kClimberSquares}, textures.grid);
    sprites.mainlayertextspriteToClone =
        make("climber letter", squares, {main, kClimberLetters}, textures.font);
    sprites.BackgroundsSpriteToClone = make("background", board, {main, kBackground}, textures.backgrounds);
    sprites.BackgroundsTransparentSpriteToClone = make("tray", board, {main, kTraySprites}, textures.tray);
    sprites.JigsawSpriteToClone = make("piece", board, {main, kJigsaw}, textures.jigsaw);
}

}  // namespace

// The order of these steps is the drawing order: main, grid, popups, trophies. The templates come
// last because they need the main and grid cameras.
void BuildStage() {
    const Textures textures;
    NuiCamera* main = NuiCamera::Create("Main camera", kViewHalfHeight);
    BuildMainLayers(main, textures);

    // This view holds 684 units of height against the main view's 1024, so the units match in size
    // when the grid's viewport is 684/1024, about 0.67, of the main view's height.
    NuiCamera* grid = NuiCamera::Create("Grid camera", kGridHalfHeight);
    example.gridBlendRenderer = Layer("gridBlend", grid, kGridBacking, textures.grid);
    example.gridFontRenderer = Layer("gridFont", grid, kGridText, textures.font);

    BuildPopupLayers(textures);
    BuildTemplates(&main->camera(), &grid->camera(), textures);
}

void PrefetchStartMenuTextures() {
    // The names have to match those in Textures, or the early decoding does not serve the layers.
    // The grid, tray and jigsaw atlases are left out, and a name that yields no texture is
    // skipped.
    for (const char* name : {"atlases/ui", "atlases/front", "atlases/backgrounds", "fonts/main"}) {
        if (const auto texture = engine::resources::LoadTexture(name)) texture->Prefetch();
    }
}

}  // namespace app
