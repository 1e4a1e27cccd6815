// A back end for leaderboards and achievements. In the base every operation answers false, "nothing was
// done"; a working back end overrides them and keeps its queries with the protected helpers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "services/social/social_gaming.h"

namespace engine {
class Texture;
}

struct SocialGamingSettings {
    bool disabled = false;
    bool debugLogging = true;

    std::string ToString() const;
};

class SocialGamingSystem : public engine::Component {
public:
    using Photo = std::shared_ptr<engine::Texture>;
    template <typename Result>
    using Action = std::function<void(bool success, const std::string& message, const Result& result)>;
    using ScoresAction = Action<SocialGaming::ScoreList>;
    using PlayersAction = Action<SocialGaming::PlayerList>;
    using PhotoAction = Action<Photo>;

    void Init() { Init(settings); }
    bool isDummy() const;

    virtual std::string authenticatedPlayerAlias() const { return playerAlias; }
    virtual std::string authenticatedPlayerId() const { return playerId; }
    virtual bool IsAvailable() { return false; }
    virtual bool IsAuthenticated() { return false; }
    virtual bool EnableAchievementBanner() { return false; }
    virtual bool ShowLeaderboard(const std::string& /*id*/, LeaderboardTimeScope) { return false; }
    virtual bool ShowAchievements() { return false; }
    virtual bool GetPlayers(const std::vector<std::string>& /*playerIds*/, PlayersAction) { return false; }
    virtual bool GetPlayerPhoto(const std::string& /*playerId*/, PhotoAction) { return false; }
    virtual bool GetScores(const std::string& /*id*/, LeaderboardTimeScope, bool /*friendsOnly*/,
                           int /*start*/, int /*end*/, ScoresAction) {
        return false;
    }
    virtual bool ReportScore(const std::string& /*id*/, std::int64_t /*score*/, std::uint64_t /*context*/) {
        return false;
    }
    virtual bool ReportAchievement(const std::string& /*id*/, float /*percent*/) { return false; }

    SocialGamingSettings settings;
    std::function<void(bool)> onInitialised;
    std::function<void(bool)> onAuthenticated;
    bool isAsyncOperationInProgress = false;
    bool isInitialised = false;

protected:
    SocialGamingSystem() : Component(engine::StepPhase::Never) {}

    virtual void Init(const SocialGamingSettings&) {}

    // A back end reports each of its operations here. Nothing listens.
    void INIT(const SocialGamingSettings&) {}
    void ENABLE_ACHIEVEMENT_BANNER() {}
    void SHOW_LEADERBOARD(const std::string& /*id*/, LeaderboardTimeScope) {}
    void SHOW_ACHIEVEMENTS() {}
    void REPORT_SCORE(const std::string& /*id*/, std::int64_t /*score*/, std::uint64_t /*context*/) {}
    void REPORT_ACHIEVEMENT(const std::string& /*id*/, float /*percent*/) {}

    void ON_INITIALISED(bool result);
    void ON_AUTHENTICATED(bool isAuthenticated);

    // One query of each kind may be pending: BEGIN refuses a second, and END answers the pending one.
    bool GET_SCORES_BEGIN(ScoresAction action) { return Begin(pendingScores, std::move(action)); }
    bool GET_PLAYERS_BEGIN(PlayersAction action) { return Begin(pendingPlayers, std::move(action)); }
    bool GET_PLAYER_PHOTO_BEGIN(PhotoAction action) { return Begin(pendingPhoto, std::move(action)); }
    void GET_SCORES_END(bool success, const std::string& message, const SocialGaming::ScoreList& scores) {
        End(pendingScores, success, message, scores);
    }
    void GET_PLAYERS_END(bool success, const std::string& message, const SocialGaming::PlayerList& players) {
        End(pendingPlayers, success, message, players);
    }
    void GET_PLAYER_PHOTO_END(bool success, const std::string& message, const Photo& photo) {
        End(pendingPhoto, success, message, photo);
    }

    std::string playerAlias;
    std::string playerId;

private:
    template <typename Result>
    bool Begin(Action<Result>& pending, Action<Result> action) {
        isAsyncOperationInProgress = true;
        if (pending) return false;
        pending = std::move(action);
        return true;
    }

    template <typename Result>
    void End(Action<Result>& pending, bool success, const std::string& message, const Result& result) {
        isAsyncOperationInProgress = false;
        if (!pending) return;
        pending(success, message, result);
        pending = nullptr;
    }

    ScoresAction pendingScores;
    PlayersAction pendingPlayers;
    PhotoAction pendingPhoto;
};

// Stands in when the platform's service is switched off.
class DummySocialGaming final : public SocialGamingSystem {};

// The stores' back ends. None reaches a service yet.
class AndroidSocialGaming : public SocialGamingSystem {};
class GoogleSocialGaming : public SocialGamingSystem {};
class GameCenterSocialGaming : public SocialGamingSystem {};
class GoogleSocialGamingLookUpData : public engine::Component {};
