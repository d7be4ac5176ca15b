// Gifts by clothes group and limit, an item's use-limit text and the saved story list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"

namespace {

// Checks which gifts and stories the current prince's room counts, and the texts built for items
// and for local storage keys. Gifts are filtered by the limit on the HideoutApiResponseManager
// singleton and by owned clothes groups, stories by opening date, total level and play status. The
// saved story list works in two steps: one call stores the ids of the open stories, and a later
// one compares them with those open now, so moving the clock is enough to make a difference.
class HideoutGiftAndStoryTest : public HideoutClockTest {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        at("2026-06-10 12:00:00");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
    }
    void TearDown() override {
        // The saved list is in UserDefault, apart from the Dao rows, and a leftover would break
        // the check for a list never saved.
        engine::UserDefault::getInstance()->deleteValueForKey("pelmora:hideout:story_list");
        HideoutClockTest::TearDown();
        PlatformUtils::resetForTests();
    }
    // Stores a gift for c001. A trigger of 0 with group 0 ties it to nothing but the level.
    static void present(const char* id, std::int64_t level, int trigger, std::int64_t group) {
        MHideoutPrincePresent row;
        row.hideoutPrincePresentId = id;
        row.characterId = "c001";
        row.needDearnessLevel = level;
        row.triggerObjectType = static_cast<GameObjectType>(trigger);
        row.triggerObjectId = group;
        MHideoutPrincePresentDao::updateEntity(row);
    }
    // The story id is ten times the reward id, so a mix-up of the two would show in the saved
    // list.
    static void story(std::int64_t id, const char* open) {
        MDearnessStoryReward row;
        row.dearnessStoryRewardId = id;
        row.storyId = id * 10;
        row.openDate = open;
        MDearnessStoryRewardDao::updateEntity(row);
    }
};

TEST_F(HideoutGiftAndStoryTest, ClothesGroupGiftsNeedTheGroupOnlyInTheRoomList) {
    HideoutApiResponseManager::getInstance()->limitDearnessLevel = 3;
    present("p1", 1, 0, 0);
    present("p2", 2, 26, 40);
    present("p3", 5, 0, 0);
    // Only p1 passes: p2 waits for group 40, which is not owned yet, and p3 needs level 5 with the
    // limit at 3.
    EXPECT_EQ(HideoutWork::getCurrentCharacterGiftList().size(), 1u);
    // This asks whether a gift hangs on the group, not whether the group is owned, so it is true
    // before the ownership row is written. No gift names group 41.
    EXPECT_TRUE(HideoutWork::isAddGiftByClothesGroupId(40));
    TAccountHideoutClothes owned;
    owned.accountId = 100001;
    owned.hideoutClothesGroupId = 40;
    TAccountHideoutClothesDao::updateEntity(owned);
    EXPECT_EQ(HideoutWork::getCurrentCharacterGiftList().size(), 2u);
    EXPECT_FALSE(HideoutWork::isAddGiftByClothesGroupId(41));
    // Saved data is found again under exactly these texts. The second key has a double colon after
    // "hideout", which belongs to its name: changing it would lose the stored marks.
    EXPECT_EQ(LocalDataKey::getNewGiftKey(), "pelmora:hideout:new_gift_c001");
    EXPECT_EQ(LocalDataKey::getReleasedFurnitureByDearnessLevelKey(7, 3),
              "pelmora:hideout::released_furniture_by_dearness_level_c001_7_3");
}

TEST_F(HideoutGiftAndStoryTest, LocalKeysCarryTheCurrentPrince) {
    struct Case {
        std::string key, withPrince, withoutPrince;
    };
    // A lambda, not a fixed table, because the keys are built when it runs. The second call comes
    // after the account row is gone and so reads the state without a prince.
    auto cases = [] {
        return std::vector<Case>{
            {LocalDataKey::getNewGiftKey(), "pelmora:hideout:new_gift_c001", "pelmora:hideout:new_gift_"},
            {LocalDataKey::getLastDearnessLevelKey(), "pelmora:hideout:last_dearness_level_c001",
             "pelmora:hideout:last_dearness_level_"},
            {LocalDataKey::getRequiredItemFurnitureKey(7, 3),
             "pelmora:hideout:required_item_furniture_c001_7_3",
             "pelmora:hideout:required_item_furniture__7_3"},
            {LocalDataKey::getReleasedFurnitureByDearnessLevelKey(-1, 3),
             "pelmora:hideout::released_furniture_by_dearness_level_c001_-1_3",
             "pelmora:hideout::released_furniture_by_dearness_level__-1_3"},
        };
    };
    for (const Case& c : cases())
        EXPECT_EQ(c.key, c.withPrince);
    // With no prince the id is just left empty and its separators stay, as in "furniture__7_3".
    TAccountHideoutDao::getInstance()->resetEntities(nullptr, false, false); // no prince chosen yet
    for (const Case& c : cases())
        EXPECT_EQ(c.key, c.withoutPrince);
}

TEST_F(HideoutGiftAndStoryTest, UseLimitTexts) {
    // The text drops the seconds and leading zeros: 2026-07-05 09:07 becomes 2026/7/5 9:07. An end
    // at the close of 2100, no end at all or a start still to come gives an empty text.
    const struct {
        const char* start;
        const char* end;
        const char* text;
    } cases[] = {
        {"", "2026-07-05 09:07:00", "2026/7/5 9:07"},
        {"", "2100-12-31 23:59:59.000+0900", ""},
        {"", "", ""},
        {"2026-07-01 00:00:00", "2026-07-05 09:07:00", ""}, // not usable yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        MItem item;
        item.itemId = 9;
        item.validStartDate = c.start;
        item.validEndDate = c.end;
        MItemDao::updateEntity(item);
        EXPECT_EQ(HideoutWork::getItemUseLimitText(9), c.text);
    }
    // An item without a master row gives an empty text too.
    EXPECT_EQ(HideoutWork::getItemUseLimitText(10), "");
}

TEST_F(HideoutGiftAndStoryTest, UnreadStoriesWithAndWithoutTheTotalLevel) {
    // Reads the stored row back and changes one field, so the current prince set in SetUp is kept.
    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.totalDearnessLevel = 10;
    TAccountHideoutDao::updateEntity(hideout);
    // Writes a story that is already open, with the total level it needs and, when playStatus is
    // not negative, how far the player got.
    auto reward = [](std::int64_t id, int needTotal, int playStatus) {
        MDearnessStoryReward row;
        row.dearnessStoryRewardId = id;
        row.storyId = id * 10;
        row.openDate = "2026-01-01 00:00:00";
        row.needTotalDearnessLevel = needTotal;
        MDearnessStoryRewardDao::updateEntity(row);
        if (playStatus < 0) return; // never opened: no status row, unread
        TStoryStatus status;
        status.accountId = 100001;
        status.storyId = id * 10;
        status.playStatus = playStatus;
        TStoryStatusDao::updateEntity(status);
    };
    reward(1, 10, -1); // at the total level: released
    reward(2, 11, -1); // above it
    reward(3, 5, 2);   // read
    reward(4, 20, 2);  // read, above the level
    reward(5, 3, 1);   // opened, not read
    // Written by hand because reward() always sets an opening date in the past.
    MDearnessStoryReward future;
    future.dearnessStoryRewardId = 6;
    future.storyId = 60;
    future.openDate = "2026-06-11 00:00:00"; // not open yet: not counted at all
    MDearnessStoryRewardDao::updateEntity(future);
    // With the total level of 10 applied, rewards 1 (needs 10) and 5 (needs 3, opened but unread)
    // count, which makes 2. Without it reward 2 (needs 11) joins for 3. Rewards 3 and 4 have play
    // status 2 and are read either way.
    EXPECT_EQ(HideoutWork::getUnreadStoryCount(true), 2);
    EXPECT_EQ(HideoutWork::getUnreadStoryCount(false), 3);
}

TEST_F(HideoutGiftAndStoryTest, TheSavedStoryListNoticesANewStory) {
    story(9, "2026-01-01 00:00:00");
    // Opens a day after the clock's start, so the first saved list holds only 9.
    story(10, "2026-06-11 00:00:00");
    EXPECT_FALSE(HideoutWork::hasDifferentStoryListAndLocalData()); // never saved
    HideoutWork::saveStoryListToLocalData();
    EXPECT_FALSE(HideoutWork::hasDifferentStoryListAndLocalData());
    EXPECT_EQ(HideoutWork::getUnreadStoryCount(false), 1);
    // The exact opening second is enough for story 10 to count, and the list saved before no
    // longer matches.
    at("2026-06-11 00:00:00");
    EXPECT_TRUE(HideoutWork::hasDifferentStoryListAndLocalData());
    HideoutWork::saveStoryListToLocalData();
    // The list holds reward ids joined by ":", not the story ids 90 and 100, and 10 stands before
    // 9.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("pelmora:hideout:story_list"), "10:9");
    EXPECT_FALSE(HideoutWork::hasDifferentStoryListAndLocalData());
}

} // namespace
