/*
 * Checks that saved records and owed currency come back after a restart, and what the preferences
 * hold when a write fails, the text is damaged or the record is gone. Saving only marks a record;
 * its text is written at the end of the frame or on quitting, so tests step or restart before they
 * look. After a restart, Launch must run again: it makes a new writer and a record with default
 * values, tied to the same key.
 */
#include "engine/node.h"
#include "engine/prefs.h"
#include "harness/engine_test.h"
#include "support/pending_vc.h"
#include "support/score_record.h"

namespace {

namespace slots = VornSaveDataObjectExtensions;

constexpr char kKey[] = "Modules.VornSave.Score.1";

class VornSaveTest : public EngineTest {
protected:
    VornSaveTest() { Launch(); }

    void Launch() {
        engine::Node::Create("VornSave").Add<VornSave>();
        record = std::make_unique<ScoreRecord>();
        slots::Init(*record, "Score.1");
    }

    std::unique_ptr<ScoreRecord> record;
};

TEST_F(VornSaveTest, WritesTheStateAtTheEndOfTheFrameAndRestoresItAfterARestart) {
    EXPECT_FALSE(slots::Load(*record));
    slots::Save(*record, false);
    // Set after Save and still written, because the text is made from the record at the end of the
    // frame and not at the call.
    record->score = 5;
    record->words = {"a"};
    EXPECT_FALSE(engine::prefs::HasKey(kKey));
    Step();
    EXPECT_EQ(engine::prefs::GetString(kKey), R"({"score":5,"words":["a"]})");

    // Changed without a new Save, so the 6 is never written and the restart brings back 5.
    record->score = 6;
    Step();
    Restart();
    Launch();
    ASSERT_TRUE(slots::Load(*record));
    EXPECT_EQ(record->score, 5);
    EXPECT_EQ(record->words, std::vector<std::string>{"a"});
}

TEST_F(VornSaveTest, ARecordMarkedJustBeforeQuittingIsKept) {
    record->score = 9;
    slots::Save(*record, false);
    // No Step comes between the mark and the restart, so the write has to happen on quitting.
    Restart();
    Launch();
    slots::Load(*record);
    EXPECT_EQ(record->score, 9);
}

TEST_F(VornSaveTest, UnknownMembersAreIgnoredAndMissingOnesKept) {
    record->score = 4;
    engine::prefs::SetString(kKey, R"({"retired":true,"words":[]})");
    EXPECT_TRUE(slots::Load(*record));
    // The text has no score, so the 4 stays, while its empty list does replace the default words.
    EXPECT_EQ(record->score, 4);
    EXPECT_TRUE(record->words.empty());
}

TEST_F(VornSaveTest, DamagedTextLeavesTheWholeRecordUnchanged) {
    // Two of these hold a good score of 7 before the damage; the score must stay 1, so a read may
    // not fill the record member by member.
    const std::string damaged[] = {"", R"({"score":7,"wor)", R"({"score":7,"words":3})", "[7]",
                                   std::string(100000, '[')};
    for (const std::string& text : damaged) {
        engine::prefs::SetString(kKey, text);
        EXPECT_FALSE(slots::Load(*record));
        EXPECT_EQ(record->score, 1);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

TEST_F(VornSaveTest, TheWriterOutlivesAFailureAndWritesAReplacementUnderTheSameKey) {
    // to_json throws on a negative score, so the first write fails with one error.
    record->score = -1;
    slots::Save(*record, true);
    Step();
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The replacement starts from the defaults, hence the score of 1 below and not -1.
    slots::Save(VornSaveExtensions::NewObject(*VornSave::Instance, record), false);
    Step();
    EXPECT_EQ(engine::prefs::GetString(kKey), R"({"score":1,"words":["default"]})");
}

TEST_F(VornSaveTest, ADestroyedRecordIsNotWritten) {
    slots::Save(*record, false);
    record.reset();
    Step();
    EXPECT_FALSE(engine::prefs::HasKey(kKey));
}

using PendingVCTest = EngineTest;

TEST_F(PendingVCTest, KeepsWhatIsOwedAndNotesItAtTheNextStart) {
    using enum PendingVC::CurrencyType;
    PendingVC& pending = engine::Node::Create("PendingVC").Add<PendingVC>();
    pending.AddPending("gift", Coins, 5);
    pending.AddPending("gift", Coins, 7);
    pending.AddPending("gift", Coins, -3);
    pending.AddPending("", Coins, 3);
    pending.AddPending("advert", Coins, 2);
    pending.AddPending("advert", Tokens, 1);
    // 5 + 7 for the gift and 2 for the advert; the negative amount and the empty key add nothing.
    EXPECT_EQ(pending.GetPending(Coins), 14);
    // Clearing sets the amount to 0 in both currencies but keeps the key, so "advert" still
    // appears twice in the saved text.
    pending.ClearPending("advert");
    Step();

    Restart();
    EXPECT_EQ(engine::Node::Create("PendingVC").Add<PendingVC>().GetSaveDataJson(),
              R"({"pendingCoins":{"gift":12,"advert":0},"pendingTokens":{"advert":0},"history":{"records":[)"
              R"({"when":"15/03/2027 12:00:00","key":"gift","currencyType":0,"amount":12}]}})");
}

}  // namespace
