// The background music never stops for long and takes turns between its tracks.
#include "game/music.h"
#include "data/session_state.h"
#include "engine/scenes.h"
#include "game/clip_player.h"
#include "game_harness/game_test.h"

namespace {

using MusicTest = GameTest;

// Looks the player up by its node's name, as the scene may hold other clip players. It throws when
// there is none, so a test stops with a clear message.
ClipPlayer& MusicPlayer() {
    for (ClipPlayer* player : engine::scenes::FindAll<ClipPlayer>()) {
        if (player->node().name() == "music") return *player;
    }
    throw std::runtime_error("no music player");
}

TEST_F(MusicTest, TwoTracksTakeTurnsStartingWithTheSecond) {
    Play([](Driver& game) {
        ClipPlayer& music = MusicPlayer();
        ASSERT_EQ(music.clips.objects.size(), 2u);
        std::vector<std::string> played;
        // Stop ends the track early, and the next frame must already have started the other one.
        for (int track = 0; track < 4; ++track) {
            game.Step();
            EXPECT_TRUE(music.isPlaying());
            played.push_back(music.clip->name());
            Music::Stop();
        }
        const std::string first = music.clips.objects[0]->name(), second = music.clips.objects[1]->name();
        EXPECT_EQ(played, (std::vector{second, first, second, first}));
    });
}

TEST_F(MusicTest, ASilencedTrackKeepsPlaying) {
    Play([](Driver& game) {
        sessionState.musicVolume = 0;
        Music::SetVolume();
        // These frames give the music the chance to stop or change tracks, which a volume of 0
        // must not bring about.
        game.Step(3);
        EXPECT_TRUE(MusicPlayer().isPlaying());
        EXPECT_EQ(MusicPlayer().volume(), 0);
    });
}

}  // namespace
