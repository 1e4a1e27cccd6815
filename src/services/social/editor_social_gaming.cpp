/*
 * Links made-up scores to made-up players, then answers filtered and ranked queries over them.
 * Prepare writes the ids, so it has to run before players are looked up by id. FindScores collects
 * scores kind by kind through ScoresOf, which asks FindPlayers for the owners and matches them by
 * alias. The queries return copies and leave the stored lists unchanged.
 */
#include "services/social/editor_social_gaming.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

using TestData = EditorSocialGamingTestData;

// A filter that is present but empty lets nothing through.
template <typename T>
bool Passes(const std::optional<std::vector<T>>& filter, const T& value) {
    return !filter || std::ranges::find(*filter, value) != filter->end();
}

}  // namespace

void TestData::Prepare() {
    std::map<std::string, std::string> idOfAlias;
    for (Player& player : players) {
        // The id is the number of aliases accepted so far: three players get G:0, G:1 and G:2.
        // Calling Prepare again on the same list gives the same ids.
        player.id = fmt::format("G:{0}", idOfAlias.size());
        if (!idOfAlias.emplace(player.alias, player.id).second) {
            throw std::invalid_argument("Two test players are called " + player.alias);
        }
    }
    for (Score& score : scores) {
        const auto id = idOfAlias.find(score.playerAlias);
        if (id == idOfAlias.end())
            throw std::invalid_argument("No test player is called " + score.playerAlias);
        score.playerId = id->second;
        // A score of 50 for the alias Ann is labelled "Ann : 50".
        score.label = fmt::format("{0} : {1}", score.playerAlias, score.value);
    }
}

std::vector<TestData::Player> TestData::FindPlayers(const std::optional<std::vector<std::string>>& ids,
                                                    const Kinds& kinds) const {
    std::vector<Player> found = players;
    std::erase_if(
        found, [&](const Player& player) { return !Passes(ids, player.id) || !Passes(kinds, player.kind); });
    return found;
}

std::vector<TestData::Score> TestData::ScoresOf(Kind kind) const {
    // There is one authenticated player, with one score.
    const std::size_t limit = kind == Kind::AuthenticatedPlayer ? 1 : SIZE_MAX;
    std::vector<Player> owners = FindPlayers(std::nullopt, std::vector{kind});
    // For the authenticated kind this keeps the first such player in list order, and the loop
    // below then keeps that player's first score, not the highest. The minimum means the list can
    // only shrink.
    owners.resize(std::min(owners.size(), limit));

    std::vector<Score> found;
    for (const Score& score : scores) {
        const bool owned = std::ranges::find(owners, score.playerAlias, &Player::alias) != owners.end();
        if (owned && found.size() < limit) found.push_back(score);
    }
    return found;
}

std::vector<TestData::Score> TestData::FindScores(const Kinds& kinds, int rankStart, int rankEnd) const {
    std::vector<Score> ranked = kinds ? std::vector<Score>() : scores;
    // This order settles ties: the stable sort leaves equal scores as they were added, so Other
    // comes before Friend, and the authenticated player last. A kind that is repeated in the
    // filter is still added once.
    for (const Kind kind : {Kind::Other, Kind::Friend, Kind::AuthenticatedPlayer}) {
        if (kinds && Passes(kinds, kind)) std::ranges::copy(ScoresOf(kind), std::back_inserter(ranked));
    }
    std::ranges::stable_sort(ranked, std::greater(), &Score::value);

    const int count = static_cast<int>(ranked.size());
    // Ranks become a half-open index range. With five scores, ranks 2 to 4 give first = 1 and end
    // = 4, which are indexes 1 to 3. A start below 1 counts as 1, a start past the end gives an
    // empty list, and so does an end before the start.
    const int first = std::min(std::max(rankStart, 1) - 1, count);
    return {ranked.begin() + first, ranked.begin() + std::clamp(rankEnd, first, count)};
}
