/*
 * Draws the start menu and then a puzzle, and checks that textures are uploaded as they are needed
 * and stay within a budget.
 */
#include "data/packs.h"
#include "engine/render/texture.h"
#include "play/play_moves.h"

namespace {

// 256 shifted by 20 bits is 268,435,456 bytes, or 256 MiB, counted in 64 bits like the totals it
// is compared with.
constexpr std::int64_t kBudget = std::int64_t{256} << 20;

TEST_F(GameTest, TheStartMenuAndAPuzzleFitTheTextureBudget) {
    options.draws = true;
    const std::string shot = folder.path() + "/shot.png";
    Play([&](Driver& game) {
        game.Wait(2);
        Dismiss(game);
        EXPECT_EQ(engine::UploadedTextureBytes(), 0) << "nothing has been drawn yet";
        game.Shot(shot);
        const std::int64_t menu = engine::UploadedTextureBytes();
        EXPECT_GT(menu, 0);

        OpenQuietly(game, Packs::RARURIZ1, 12);
        game.Wait(1);
        game.Shot(shot);
        const std::int64_t puzzle = engine::UploadedTextureBytes();
        EXPECT_GT(puzzle, menu) << "the squares' atlas waits until a puzzle is drawn";
        EXPECT_LE(puzzle, kBudget);
    });
}

}  // namespace
