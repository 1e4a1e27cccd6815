/*
 * Checks which social gaming back end gets chosen, how a score query is held until it is answered,
 * and how test scores are picked by kind and rank. The first test runs a manager in the engine and
 * reads the static back end it leaves behind. The other two need no engine and call the query slot
 * and the test data directly.
 */
#include <gmock/gmock.h>

#include "engine/node.h"
#include "harness/engine_test.h"
#include "services/social/editor_social_gaming.h"
#include "services/social/social_gaming_manager.h"

namespace {

using SocialTest = EngineTest;

TEST_F(SocialTest, TheBackEndFollowsTheBuildAndItsSettings) {
    const auto choose = [this](bool amazon, bool disabled) {
        // The back end is read from a static, so each case starts from a restart, and the flags
        // are set before the step that lets the manager run.
        Restart();
        auto& manager = engine::Node::Create("Leaderboards").Add<SocialGamingManager>();
        manager.isAmazonBuild = amazon;
        (amazon ? manager.Android : manager.Google).disabled = disabled;
        Step();
        return SocialGamingManager::system;
    };
    EXPECT_EQ(choose(false, false), nullptr);
    EXPECT_TRUE(choose(false, true)->isDummy());
    EXPECT_TRUE(choose(true, true)->isDummy());
    EXPECT_NE(dynamic_cast<AndroidSocialGaming*>(choose(true, false)), nullptr);
}

TEST(Social, OneQueryOfAKindIsPendingAtATime) {
    struct BackEnd : SocialGamingSystem {
        using SocialGamingSystem::GET_SCORES_BEGIN, SocialGamingSystem::GET_SCORES_END;
    } backEnd;
    std::string heard;
    const auto action = [&](bool, const std::string&, const SocialGaming::ScoreList& scores) {
        heard += scores.ToString();
    };
    EXPECT_TRUE(backEnd.GET_SCORES_BEGIN(action));
    EXPECT_FALSE(backEnd.GET_SCORES_BEGIN(action));

    SocialGaming::ScoreList scores;
    scores.push_back({12, "12 pts", "p", 1});
    backEnd.GET_SCORES_END(true, "", scores);
    // The first END hands the list to the waiting action and frees the slot. This repeat finds
    // nobody waiting, so heard holds one list, not two.
    backEnd.GET_SCORES_END(true, "", scores);
    EXPECT_EQ(heard, R"([SocialGaming.ScoreList [SocialGaming.Score 12 "12 pts" "p" 1] ])");
    EXPECT_TRUE(backEnd.GET_SCORES_BEGIN(action));
}

TEST(Social, TestScoresAreRankedWithinTheChosenKinds) {
    using enum EditorSocialGamingTestData::Kind;
    EditorSocialGamingTestData data;
    data.players = {{"me", AuthenticatedPlayer}, {"pal", Friend}, {"rival", Other}};
    data.scores = {{"me", 5}, {"pal", 5}, {"rival", 9}, {"me", 7}};
    data.Prepare();
    const auto ranked = [&](const EditorSocialGamingTestData::Kinds& kinds, int start, int end) {
        std::string ids;
        for (const auto& score : data.FindScores(kinds, start, end)) ids += score.playerId + " ";
        return ids;
    };
    EXPECT_EQ(ranked(std::nullopt, 1, 2), "G:2 G:0 ");
    // An end past the last entry is accepted: 1 to 9 gives the two there are. A start beyond the
    // end, 9 to 2, gives none.
    EXPECT_EQ(ranked(std::vector{AuthenticatedPlayer, Friend}, 1, 9), "G:1 G:0 ");
    EXPECT_EQ(ranked(std::nullopt, 9, 2), "");

    data.scores.push_back({"nobody", 1});
    EXPECT_THROW(data.Prepare(), std::invalid_argument);
}

}  // namespace
