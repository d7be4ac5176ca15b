// The prince's action draw: the weights of the rows, the row played last, the season,
// the cards and the furniture motions, over a small action table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutCharacterWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

using W = HideoutCharacterWork;

// The tests fill in-memory tables with a few action rows and then ask the static draw functions of
// HideoutCharacterWork what the prince may do. A prince action row says when a motion may be drawn
// and points by id to the action row that holds the motion name, so a test needs both. The draw is
// random, so drawn() repeats it and collects the motion names in a set, which lets a test check at
// once that the expected motions come up and that others do not. The account and prince rows from
// SetUp have to be there first, since a row's conditions are checked against them.
class HideoutCharacterWorkTest : public ::testing::Test {
protected:
    // The account id is given once as text and then as the number 100001 in both rows. The two
    // must agree, or the current prince "c001" would not be found for the account.
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        TAccountHideoutPrince prince;
        prince.accountId = 100001;
        prince.characterId = "c001";
        // Level 2 leaves rows with the helper's default need of 0 open and lies one below the 3
        // that a later row asks for.
        prince.dearnessLevel = 2;
        TAccountHideoutPrinceDao::updateEntity(prince);
    }
    void TearDown() override { PlatformUtils::resetForTests(); }

    static void action(std::int64_t id, ActionType type, const char* motion, std::int64_t furniture = 0,
                       ActionMain main = ActionMain::PRINCE) {
        MHideoutAction row;
        row.hideoutActionId = id;
        row.actionType = type;
        row.executeAnimation = motion;
        row.hideoutFurnitureId = furniture;
        row.actionMain = main;
        MHideoutActionDao::updateEntity(row);
    }
    // The id is the key, so a second call with the same id replaces the row. Each call starts from
    // a new row object, so a condition set by an earlier call falls back to its default unless it
    // is passed again. With the defaults, season 1, card 0 and level 0, the row is open to the
    // prince from SetUp.
    static void princeAction(const char* id, ActionTriger triger, std::int64_t actionId, int probability,
                             std::int64_t season = 1, std::int64_t card = 0, int level = 0) {
        MHideoutPrinceAction row;
        row.hideoutPrinceActionId = id;
        row.characterId = "c001";
        row.actionTriger = triger;
        row.hideoutActionId = actionId;
        row.probability = probability;
        row.hideoutSeasonId = season;
        row.openCardId = card;
        row.needDearnessLevel = level;
        MHideoutPrinceActionDao::updateEntity(row);
    }
    // The motions that many draws give.
    static std::set<std::string> drawn(ActionTriger triger, const std::string& ignore = "") {
        // An empty draw adds the empty string, so {""} means that not one of the draws gave a
        // motion, and a mix of hits and misses would show "" beside the motion names.
        std::set<std::string> motions;
        // With two rows of equal weight, the chance that 60 draws miss one of them is 2 * 0.5^60,
        // about 2 in 10^18, so the set comparison does not fail by bad luck.
        for (int i = 0; i < 60; ++i)
            motions.insert(
                W::getRandomHideoutActionMotionDataByTrigerAndType(triger, ActionType::IDLE, ignore)
                    .motionName);
        return motions;
    }
};

TEST_F(HideoutCharacterWorkTest, WeightsDecideWhatIsDrawn) {
    action(1, ActionType::IDLE, "idle_a");
    action(2, ActionType::IDLE, "idle_b");
    const struct {
        const char* name;
        int first, second;
        std::set<std::string> motions;
    } cases[] = {
        {"all zero: no draw, no action", 0, 0, {""}},
        {"one non-zero", 0, 5, {"idle_b"}},
        {"both", 1, 1, {"idle_a", "idle_b"}},
    };
    // Both rows are rewritten for each case, so the weights of the case before do not carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        princeAction("a1", ActionTriger::FREE, 1, c.first);
        princeAction("a2", ActionTriger::FREE, 2, c.second);
        EXPECT_EQ(drawn(ActionTriger::FREE), c.motions);
    }
    // The last case left both weights at 1. They go back to 0 to check that the other two ways
    // into the draw also come back with nothing: NONE for the type and empty data for the motion.
    princeAction("a1", ActionTriger::FREE, 1, 0);
    princeAction("a2", ActionTriger::FREE, 2, 0);
    EXPECT_EQ(W::getRandomEnabledActionType(ActionTriger::FREE, ""), ActionType::NONE);
    EXPECT_TRUE(W::getRandomHideoutActionMotionDataByActionTriger(ActionTriger::FREE, "").empty());
}

// Nearly every draw here ignores "a1", which leaves "a2" as the only candidate. Each change to
// "a2" therefore shows directly: {"idle_b"} while it is open, {""} once a condition shuts it.
TEST_F(HideoutCharacterWorkTest, TheLastRowSeasonLevelAndCardsKeepRowsOut) {
    action(1, ActionType::IDLE, "idle_a");
    action(2, ActionType::IDLE, "idle_b");
    princeAction("a1", ActionTriger::FREE, 1, 10);
    princeAction("a2", ActionTriger::FREE, 2, 10);
    EXPECT_EQ(drawn(ActionTriger::FREE, "a1"), (std::set<std::string>{"idle_b"}));
    // The only candidate played last: nothing.
    princeAction("a2", ActionTriger::FREE, 2, 10, /*season*/ 5);
    // "a1" still has weight 10 and meets its conditions, yet the draw does not fall back to it
    // when nothing else is left.
    EXPECT_EQ(drawn(ActionTriger::FREE, "a1"), (std::set<std::string>{""}));
    // The season is 1 again, so only the card condition can shut the row now.
    princeAction("a2", ActionTriger::FREE, 2, 10, 1, /*card*/ 9001);
    EXPECT_EQ(drawn(ActionTriger::FREE, "a1"), (std::set<std::string>{""}));
    // The card list is keyed by character id and lives in the shared reply store. Once 9001 stands
    // under "c001", the same row opens without being written again.
    HideoutApiResponseManager::getInstance()->princeCharacterIdList = {
        {"c001", engine::Value(engine::ValueVector{engine::Value(9001LL)})}};
    EXPECT_EQ(drawn(ActionTriger::FREE, "a1"), (std::set<std::string>{"idle_b"}));
    // Card 0 lifts the card condition, so the refusal comes from the level alone: the row needs 3
    // and the prince has 2.
    princeAction("a2", ActionTriger::FREE, 2, 10, 1, 0, /*level*/ 3);
    EXPECT_EQ(drawn(ActionTriger::FREE, "a1"), (std::set<std::string>{""}));
    // A row of another trigger never counts.
    EXPECT_EQ(drawn(ActionTriger::TAP), (std::set<std::string>{""}));
}

// A row of a clothes group in the table is open only while the player owns the group and the
// prince wears clothes of it; a group the table lacks sets no condition.
TEST_F(HideoutCharacterWorkTest, AClothesRowNeedsItsGroupOwnedAndWorn) {
    // The expected sets are exact, so an open FREE row left from elsewhere would add its motion to
    // the draw.
    MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
    action(1, ActionType::IDLE, "idle_a");
    MHideoutClothesGroup group;
    group.hideoutClothesGroupId = 5;
    MHideoutClothesGroupDao::updateEntity(group);
    // Clothes 51 belong to group 5, the one with a group row. Clothes 61 belong to group 6 and
    // serve only as something else to wear.
    for (auto [clothes, groupId] : {std::pair{51, 5}, std::pair{61, 6}}) {
        MHideoutClothes row;
        row.hideoutClothesId = clothes;
        row.hideoutClothesGroupId = groupId;
        MHideoutClothesDao::updateEntity(row);
    }
    // Each of the three refused cases breaks one half of the condition: ownership missing, or the
    // worn clothes being 61 or 0 instead of 51. Group 7 has no group row, so its row is drawn
    // although nothing is owned or worn.
    const struct {
        const char* name;
        std::int64_t rowGroup;
        bool owned;
        std::int64_t worn;
        std::set<std::string> motions;
    } cases[] = {
        {"owned and worn", 5, true, 51, {"idle_a"}},
        {"worn, not owned", 5, false, 51, {""}},
        {"owned, other clothes worn", 5, true, 61, {""}},
        {"owned, nothing recorded worn", 5, true, 0, {""}},
        {"a group the table lacks", 7, false, 0, {"idle_a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper takes no clothes group, so the row is written first, then read back and
        // stored again with the group added.
        princeAction("a1", ActionTriger::FREE, 1, 10);
        MHideoutPrinceAction row = MHideoutPrinceActionDao::selectById("a1");
        row.hideoutClothesGroupId = c.rowGroup;
        MHideoutPrinceActionDao::updateEntity(row);
        // Without this, the ownership written for the first case would still hold in "worn, not
        // owned".
        TAccountHideoutClothesDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.owned) {
            TAccountHideoutClothes mine;
            mine.accountId = 100001;
            mine.hideoutClothesGroupId = 5;
            TAccountHideoutClothesDao::updateEntity(mine);
        }
        // The stored row is read and changed rather than built anew, which keeps the dearness
        // level from SetUp.
        TAccountHideoutPrince prince = TAccountHideoutPrinceDao::selectById(100001, std::string("c001"));
        prince.hideoutClothesId = c.worn;
        TAccountHideoutPrinceDao::updateEntity(prince);
        EXPECT_EQ(drawn(ActionTriger::FREE), c.motions);
    }
    MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
    TAccountHideoutClothesDao::getInstance()->resetEntities(nullptr, false, false);
    MHideoutClothesDao::getInstance()->resetEntities(nullptr, false, false);
    MHideoutClothesGroupDao::getInstance()->resetEntities(nullptr, false, false);
}

// The draw by trigger and type names its row and carries the row's voice, so that the row is
// excluded next and the line can be spoken.
TEST_F(HideoutCharacterWorkTest, TheDrawByTypeNamesItsRowAndVoice) {
    MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
    action(1, ActionType::IDLE, "idle_a");
    MVoice voice;
    voice.voiceId = 7;
    voice.voiceText = "hello";
    voice.voiceFileId = "v7";
    MVoiceDao::updateEntity(voice);
    // Voice 99 has no row and voice 0 names none. Both leave the text and file empty, but the
    // motion and the row id must still come back.
    const struct {
        std::int64_t voiceId;
        const char *text, *file;
    } cases[] = {{7, "hello", "v7"}, {99, "", ""}, {0, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voiceId);
        princeAction("a1", ActionTriger::FREE, 1, 10);
        MHideoutPrinceAction row = MHideoutPrinceActionDao::selectById("a1");
        row.voiceId = c.voiceId;
        MHideoutPrinceActionDao::updateEntity(row);
        // "a1" is the only open row, so a single draw is certain to give it and no repetition is
        // needed.
        const HideoutCharacterActionData data =
            W::getRandomHideoutActionMotionDataByTrigerAndType(ActionTriger::FREE, ActionType::IDLE, "");
        EXPECT_EQ(data.motionName, "idle_a");
        EXPECT_EQ(data.hideoutPrinceActionId, "a1");
        EXPECT_EQ(data.voiceText, c.text);
        EXPECT_EQ(data.voiceFileId, c.file);
    }
    MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(HideoutCharacterWorkTest, SpecialSpeakSharesTheDrawWhateverTheWeights) {
    // With no candidates the answer is IDLE, whereas getRandomEnabledActionType gives NONE when
    // nothing can be drawn.
    EXPECT_EQ(W::getRandomActionWithSpecialSpeak({}), ActionType::IDLE);
    action(1, ActionType::SPECIAL_SPEAK, "special");
    action(2, ActionType::IDLE, "idle");
    // Both weights are 0, which without a SPECIAL_SPEAK row would make the draw give NONE. Here
    // both types must come up, and the exact set also rules out NONE.
    princeAction("a1", ActionTriger::TAP, 1, 0);
    princeAction("a2", ActionTriger::TAP, 2, 0);
    std::set<ActionType> types;
    for (int i = 0; i < 80; ++i)
        types.insert(W::getRandomEnabledActionType(ActionTriger::TAP, ""));
    EXPECT_EQ(types, (std::set<ActionType>{ActionType::SPECIAL_SPEAK, ActionType::IDLE}));
}

// Furniture 30 has two actions of the same type, 11 and 12. The lookup settles on the lowest id,
// 11, and only then asks for a FURNITURE row of it.
TEST_F(HideoutCharacterWorkTest, AFurnitureMotionNeedsTheFurnitureRowOfItsLowestAction) {
    MHideoutFurniture bed;
    bed.hideoutId = 1;
    bed.hideoutFurnitureId = 30;
    MHideoutFurnitureDao::updateEntity(bed);
    action(11, ActionType::FURNITURE_BEGIN, "bed_begin_a", 30, ActionMain::FURNITURE);
    action(12, ActionType::FURNITURE_BEGIN, "bed_begin_b", 30, ActionMain::FURNITURE);
    // Only action 12 has a prince row at this point. The result is empty because the lookup does
    // not move on from 11 to 12.
    princeAction("f2", ActionTriger::FURNITURE, 12, 1);
    EXPECT_TRUE(
        W::getHideoutActionMotionDataByFurnitureIdAndActionType(30, ActionType::FURNITURE_BEGIN).empty());
    princeAction("f1", ActionTriger::FURNITURE, 11, 1);
    EXPECT_EQ(
        W::getHideoutActionMotionDataByFurnitureIdAndActionType(30, ActionType::FURNITURE_BEGIN).motionName,
        "bed_begin_a");
    // No furniture or action row names 31, so the lookup gives empty data.
    EXPECT_TRUE(
        W::getHideoutActionMotionDataByFurnitureIdAndActionType(31, ActionType::FURNITURE_BEGIN).empty());
    EXPECT_TRUE(W::isEnabledFurniture(30));
    EXPECT_FALSE(W::isByFurnitureId(31));
}

} // namespace
