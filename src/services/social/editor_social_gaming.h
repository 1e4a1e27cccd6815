// Made-up players and scores for trying a leaderboard screen without a service. The manager removes both
// components from its node when the game starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/social/social_gaming_system.h"

class EditorSocialGaming : public SocialGamingSystem {
public:
    bool isAvailable = true;
    bool beginLoggedOut = false;
    int authenticationWaitFrames = 30;
    bool authenticationResult = true;
    bool getPlayersResult = true;
    int getPlayersWaitFrames = 30;
    bool getPlayerPhotoResult = true;
    int getPlayerPhotoWaitFrames = 30;
    bool getScoresResult = true;
    int getScoresWaitFrames = 30;
};

class EditorSocialGamingTestData : public engine::Component {
public:
    enum class Kind { AuthenticatedPlayer, Friend, Other };
    using Kinds = std::optional<std::vector<Kind>>;

    struct Player {
        std::string alias;
        Kind kind = Kind::Friend;
        std::string id;
    };

    struct Score {
        std::string playerAlias;
        std::int64_t value = 0;
        std::string playerId;
        std::string label;
    };

    // Gives out the ids and labels. Throws std::invalid_argument for a repeated or unknown alias.
    void Prepare();

    // An absent filter lets everything through.
    std::vector<Player> FindPlayers(const std::optional<std::vector<std::string>>& ids,
                                    const Kinds& kinds) const;
    // Highest first; ranks count from 1 and include both ends.
    std::vector<Score> FindScores(const Kinds& kinds, int rankStart, int rankEnd) const;

    std::vector<Player> players;
    std::vector<Score> scores;

protected:
    void OnCreate() override { Prepare(); }

private:
    std::vector<Score> ScoresOf(Kind kind) const;
};
