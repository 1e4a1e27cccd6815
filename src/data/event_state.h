// The running event as the puzzle store and player progress see it. The event calendar, the climber and the
// jigsaw board own this state and use it directly.
#pragma once

#include <array>

// The numbers are stored in the player's save.
enum class piecestatus : int {
    SWITCHED_OFF = 0,
    LOCKED_ON_BOARD = 1,
    IN_TRAY = 2,
    MOVING_WITH_TOUCH = 3,
    GOING_BACK_TO_TRAY = 4,
};

enum ClimberStatus : int { CC_INTRO = 0, CC_PLAYING_GAME = 1 };

struct EventState {
    static constexpr int rewardValuesPerEvent = 20;

    // For a climber event: its first and last clue in the climber file.
    int activeeventspecificdata1 = 0;
    int activeeventspecificdata2 = 0;
    // Ten (amount, advert flag) pairs for each event.
    std::array<int, 10000> rewards{};

    ClimberStatus CrosswordClimberStatus = CC_INTRO;
    int crosswordclimberINTROhighlightedcluenum = 0;

    std::array<piecestatus, 64> PieceStatus{};
    std::array<piecestatus, 192> ThreeJigsawPieceStatus{};  // 64 for each jigsaw

    int getCrosswordClimberNumberOfClues() const {
        return activeeventspecificdata2 - activeeventspecificdata1 + 1;
    }

    // Both give 0 outside the table.
    int GetEventRewardAmount(int event, int tier) const {
        return Reward(event * rewardValuesPerEvent + tier * 2);
    }
    int GetEventRewardOfferAd(int event, int tier) const {
        return Reward(event * rewardValuesPerEvent + tier * 2 + 1);
    }

private:
    int Reward(int index) const { return index >= 0 && index < std::ssize(rewards) ? rewards[index] : 0; }
};

inline EventState eventState;
