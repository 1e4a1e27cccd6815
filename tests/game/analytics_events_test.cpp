/*
 * Pins the event numbers that a sample of packs report for a completed section, including packs
 * that have no such event.
 */
#include "game/analytics_events.h"

#include <gtest/gtest.h>

namespace {

using Example::flurryEvent;
using Example::SectionCompleteEventOf;

TEST(AnalyticsEventsTest, EachPackReportsItsOwnSectionCompletion) {
    struct Case {
        Packs pack;
        int code;
    };
    constexpr int unassigned = -1;
    constexpr Case cases[] = {
        {Packs::RARURIZ1, 4},
        {Packs::RARURIZ7, 10},
        {Packs::OLDDAILYDIAMOND, 11},
        {Packs::TOWER4, 15},
        {Packs::QUOTEFALLS11, 52},
        {Packs::BRITISHCRYPTICS1, 53},
        {Packs::DAILYDIAMOND12, 65},
        {Packs::CRYPTOGRAMS10, 85},
        {Packs::DTC, 86},
        {Packs::CROSSWORDCLIMBER, unassigned},
        {Packs::JIGSAW, unassigned},
        {Packs::FOTD, unassigned},
    };
    // Comparing plain numbers makes the test fail if the event enumeration is reordered, which a
    // comparison of enumerators would not notice.
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(SectionCompleteEventOf(c.pack)), c.code) << "pack " << ToInt(c.pack);
}

}  // namespace
