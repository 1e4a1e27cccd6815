/*
 * Registers a checking function for each of four tables under the table's name, so that a bad
 * table can be found before it is used.
 */
#include "game/table_checks.h"

#include "data/bundle_checks.h"
#include "game/achievements.h"
#include "game/events/events.h"
#include "game/events/three_jigsaw_event.h"
#include "game/quests.h"

namespace TableChecks {

void Add() {
    BundleChecks::Add("ZEVK_Quests", Quests::FirstProblem);
    BundleChecks::Add("ZEVK_Achievements", Achievements::FirstProblem);
    BundleChecks::Add("ZEVK_Events", Events::FirstProblem);
    BundleChecks::Add("ZEVK_ThreeJigsawEvents", ThreeJigsawEvent::FirstProblem);
}

}  // namespace TableChecks
