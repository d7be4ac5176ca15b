// Furniture rules: the seasonal file paths, which rows are shown, what was released since
// the last announcement, and the file cache.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"
#include "tests/Classes/pelmora/hideout/HideoutRoomRows.h"
#include "tests/support/TempDir.h"

namespace {

using W = HideoutWork;

// Follows a furniture row from the master table to what the room shows: whether the level and the
// items allow it, and whether a file exists for the current season and time slot. The image files
// are written into a temporary directory that serves as the search path, so a test decides which
// ones exist. Three kinds of state reach beyond the rows: HideoutWork's file cache, the marks for
// furniture already announced, and the snapshot of the princes' levels in UserDefault. The
// snapshot is taken from the level saved at the last visit, so the order of the save calls
// matters.
class HideoutFurnitureRulesTest : public HideoutClockTest {
protected:
    void SetUp() override {
        // This noon lies inside the summer season and in the "day" slot, and just after the end of
        // May, where the item test lets its item expire.
        at("2026-06-01 12:00:00");
        engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "/"});
        PlatformUtils::set64AccoutId("100001");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        level(3);
        hideoutrows::season(1, 1, "default");
        // Both seasons are usable on 1 June. Files of this dated one win, and "default" serves
        // when it has none.
        hideoutrows::season(2, 0, "summer", "2026-05-01 00:00:00", "2026-08-31 23:59:59");
        hideoutrows::slot(1, "05:00", "21:59", "day");
        // Without times the clock cannot pick this slot; it is reached through the account's
        // sleepStatus.
        hideoutrows::slot(2, "", "", "sleep");
        // A snapshot already in the store is not overwritten, so one left from before would keep
        // the tests from taking their own.
        engine::UserDefault::getInstance()->deleteValueForKey(
            "pelmora:hideout:last_dearness_level_for_update");
    }
    void TearDown() override {
        // The cache belongs to HideoutWork, not to the fixture, and would go on answering for
        // files of a test that is over.
        W::qoroClearFurnitureFileDatas();
        PlatformUtils::resetForTests();
        HideoutClockTest::TearDown();
    }
    // Sets the current prince's level. A later call replaces the row, which is how a test lets him
    // rise.
    static void level(int dearness) {
        TAccountHideoutPrince prince;
        prince.accountId = 100001;
        prince.characterId = "c001";
        prince.dearnessLevel = dearness;
        TAccountHideoutPrinceDao::updateEntity(prince);
    }
    // Stores a row of hideout 1 and hands it back, since the path functions take the whole row.
    // Rows sharing a furniture id stand side by side as long as their looks differ. By default no
    // item is needed.
    static MHideoutFurniture furniture(std::int64_t id, std::int64_t look, std::int64_t needLevel,
                                       int priority, const char* file, const char* name = "piece",
                                       std::int64_t item = 0, int amount = 0) {
        MHideoutFurniture row;
        row.hideoutId = 1;
        row.hideoutFurnitureId = id;
        row.displayFurnitureId = look;
        row.needDearnessLevel = needLevel;
        row.priority = priority;
        row.furnitureFile = file;
        row.furnitureFileType = FurnitureFileType::IMAGE;
        row.furnitureName = name;
        row.needItemId = item;
        row.needItemAmount = amount;
        MHideoutFurnitureDao::updateEntity(row);
        return row;
    }
    // The content is no real picture: the checks only turn on whether the file is there.
    void image(const std::string& name) { dir.write("images/hideout/furniture/" + name + ".png", "x"); }
    // Keeps the order of the rows, so a comparison checks the sorting as well as the choice.
    static std::vector<std::int64_t> looks(const std::vector<MHideoutFurniture>& rows) {
        std::vector<std::int64_t> out;
        for (const auto& r : rows)
            out.push_back(r.displayFurnitureId);
        return out;
    }
    testsupport::TempDir dir{"pelmora-hideout-furniture"};
};

// A furniture's row of a level, among the current hideout's rows; none for a level it lacks.
TEST_F(HideoutFurnitureRulesTest, TheMasterOfAFurnitureIsFoundByItsLevel) {
    furniture(7, 70, 2, 0, "chair_a");
    furniture(7, 71, 4, 0, "chair_b");
    furniture(8, 80, 3, 0, "desk");
    // The helper stores the row under hideout 1. It is deleted while the struct still names that
    // stored row, and only then moved to hideout 2; the other way round, the row in hideout 1
    // would remain.
    MHideoutFurniture elsewhere = furniture(7, 72, 3, 0, "chair_c");
    MHideoutFurnitureDao::deleteEntity(elsewhere);
    elsewhere.hideoutId = 2;
    MHideoutFurnitureDao::updateEntity(elsewhere);
    // The level must match exactly. Furniture 7 has rows for 2 and 4, and level 3 falls back to
    // neither; its level 3 row is in hideout 2 and does not count.
    const struct {
        std::int64_t furniture, level, look;
    } cases[] = {{7, 2, 70}, {7, 4, 71}, {7, 3, 0}, {8, 3, 80}, {8, 2, 0}, {9, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.furniture << " at level " << c.level);
        const MHideoutFurniture row = W::getHideoutFurnitureMaster(c.furniture, c.level);
        EXPECT_EQ(row.displayFurnitureId, c.look);
        // When nothing is found the whole row is blank, so the furniture id is 0 as well.
        EXPECT_EQ(row.hideoutFurnitureId, c.look ? c.furniture : 0);
    }
}

TEST_F(HideoutFurnitureRulesTest, FilesComeFromTheSeasonThenTheDefaultForTheTimeSlot) {
    // The path is made of the season's text, the furniture's file and the slot's text: "default",
    // "bed" and "day" give default/bed_day.png. If no such file exists the path is empty.
    const MHideoutFurniture bed = furniture(10, 1, 0, 0, "bed");
    EXPECT_EQ(W::getImageFurnitureFilePath(bed), "");
    EXPECT_FALSE(W::existsFurnitureFile(bed));
    image("default/bed_day");
    EXPECT_EQ(W::getImageFurnitureFilePath(bed), "images/hideout/furniture/default/bed_day.png");
    // The default file is still there, so this shows the season's file being preferred.
    image("summer/bed_day");
    EXPECT_EQ(W::getImageFurnitureFilePath(bed), "images/hideout/furniture/summer/bed_day.png");
    // Asleep: the sleeping slot's text although the clock says day.
    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    // The day images exist in both seasons, yet the path turns empty: a missing sleep image is not
    // replaced by the day one.
    hideout.sleepStatus = 1;
    TAccountHideoutDao::updateEntity(hideout);
    EXPECT_EQ(W::getImageFurnitureFilePath(bed), "");
    image("default/bed_sleep");
    EXPECT_EQ(W::getImageFurnitureFilePath(bed), "images/hideout/furniture/default/bed_sleep.png");

    dir.write("ccbi/parts/hideout/furniture/default/bed_sleep.ccbi", "{}");
    // The ccb path comes back without its extension, unlike the image path, which keeps ".png".
    EXPECT_EQ(W::getCcbFurnitureFilePath(bed), "ccbi/parts/hideout/furniture/default/bed_sleep");
}

TEST_F(HideoutFurnitureRulesTest, ItemRowsNeedTheItemInHandAndTheirFile) {
    // Only item 500 gets a master row. Whether an item is known decides if a furniture row is held
    // to the item's rules at all.
    MItem item;
    item.itemId = 500;
    MItemDao::updateEntity(item);
    furniture(20, 1, 0, 5, "plain");                     // no item: no file needed
    furniture(20, 2, 0, 9, "lamp", "lamp", 500, 2);      // two items needed
    furniture(21, 1, 0, 7, "missing-item", "x", 777, 1); // 777 is no item: released by level
    image("default/lamp_day");
    TUserItem held;
    held.accountId = 100001;
    held.itemId = 500;
    held.num = 1;
    TUserItemDao::updateEntity(held);
    // One of the two needed items is held, so the lamp is left out. The rest is sorted by falling
    // priority, 7 before 5.
    EXPECT_EQ(looks(W::getHideoutFurnitureList(true)), (std::vector<std::int64_t>{1, 1})); // 21/1 then 20/1
    held.num = 2;
    TUserItemDao::updateEntity(held);
    // With two in hand the lamp's row joins, and its priority of 9 puts it first.
    EXPECT_EQ(looks(W::getHideoutFurnitureList(true)), (std::vector<std::int64_t>{2, 1, 1}));
    // The row without an item is found even while the lamp of the same furniture can be shown. The
    // list after it holds only rows with a known item, so furniture 21 is not in it.
    EXPECT_EQ(W::getNotRequiredItemFurniture(20).displayFurnitureId, 1);
    EXPECT_EQ(looks(W::getShowableRequiredItemFurnitureList()), std::vector<std::int64_t>{2});

    // Out of its validity the item row is expired and no longer shown.
    item.validStartDate = "2026-01-01 00:00:00";
    // The clock is at noon on 1 June, hours past this end. The account still holds two, so the
    // validity alone moves the row from one list to the other.
    item.validEndDate = "2026-05-31 23:59:59";
    MItemDao::updateEntity(item);
    EXPECT_EQ(looks(W::getExpiredRequiredItemFurnitures()), std::vector<std::int64_t>{2});
    EXPECT_TRUE(W::getShowableRequiredItemFurnitureList().empty());
}

TEST_F(HideoutFurnitureRulesTest, NewlyReleasedFurnitureIsAnnouncedOncePerFurniture) {
    furniture(30, 1, 2, 1, "sofa", "sofa");
    furniture(30, 2, 3, 5, "sofa-gold", "gold sofa"); // higher priority, but its file is missing
    furniture(31, 1, 1, 3, "shelf", "");              // never announced, still takes its furniture
    furniture(31, 2, 2, 1, "shelf2", "shelf two");
    furniture(32, 1, 4, 1, "desk", "desk"); // above his level
    image("default/sofa_day");
    image("default/shelf_day");
    image("default/shelf2_day");
    image("default/desk_day");
    // No snapshot yet reads as level 0, so everything up to his present level 3 is looked at.
    EXPECT_EQ(W::getCurrentCharacterSavedDearnessLevelForUpdate(), 0);
    // Each furniture offers one row: the highest priority among those whose level is reached and
    // whose file exists. For 30 the gold sofa has no file, so look 1 stands. For 31 the nameless
    // shelf wins with 3 against 1 and then is not announced, which silences "shelf two" too.
    const auto released = W::getNewReleasedFurnitureList();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].hideoutFurnitureId, 30);
    EXPECT_EQ(released[0].displayFurnitureId, 1);
    // Marks furniture 30 with look 1 as announced; without the mark it would be listed again.
    W::saveReleasedFurnitureByDearnessLevel(30, 1);
    EXPECT_TRUE(W::getNewReleasedFurnitureList().empty());

    // The snapshot is taken once, with the level of his last visit.
    W::saveCurrentCharacterLastDearnessLevel();
    EXPECT_EQ(W::getCurrentCharacterLastDearnessLevel(), 3);
    // Copies the level saved just above into the snapshot, so it has to come after that call.
    W::saveCharactersLastDearnessLevelForUpdate();
    EXPECT_EQ(W::getCurrentCharacterSavedDearnessLevelForUpdate(), 3);
    level(4);
    W::saveCurrentCharacterLastDearnessLevel();
    // The level of the last visit is 4 by now, but the snapshot exists and keeps its 3. That gap
    // is what lets the desk count as new.
    W::saveCharactersLastDearnessLevelForUpdate();
    EXPECT_EQ(W::getCurrentCharacterSavedDearnessLevelForUpdate(), 3);
    // Levels 3 and 4 now: the desk of level 4.
    const auto later = W::getNewReleasedFurnitureList();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].hideoutFurnitureId, 32);

    // A reply's level at the int's top: the rows are walked once, not two billion levels.
    level(2147483647);
    const auto top = W::getNewReleasedFurnitureList();
    // The desk was not marked as announced, so it is returned again, and alone.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].hideoutFurnitureId, 32);
}

TEST_F(HideoutFurnitureRulesTest, TheLevelSnapshotHoldsEveryPrinceOnce) {
    constexpr const char* kSnapshot = "pelmora:hideout:last_dearness_level_for_update";
    auto* store = engine::UserDefault::getInstance();
    auto prince = [](const std::string& id, int dearness) {
        TAccountHideoutPrince row;
        row.accountId = 100001;
        row.characterId = id;
        row.dearnessLevel = dearness;
        TAccountHideoutPrinceDao::updateEntity(row);
    };
    auto current = [](const std::string& id) {
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = id;
        TAccountHideoutDao::updateEntity(hideout);
    };
    // Removes the c001 row from SetUp, which would otherwise turn up in the snapshot text.
    TAccountHideoutPrinceDao::getInstance()->resetEntities(nullptr, false, false);
    current("1001");
    prince("1001", 3);
    W::saveCurrentCharacterLastDearnessLevel();
    prince("1001", 5); // the current prince is kept at the level of his last visit
    prince("1002", 4);
    W::saveCharactersLastDearnessLevelForUpdate();
    // The format is id_level, joined by ":". The current prince 1001 stands with the 3 of his last
    // visit, not his present 5; prince 1002 stands with his present level.
    EXPECT_EQ(store->getStringForKey(kSnapshot, ""), "1001_3:1002_4");
    prince("1002", 6);
    W::saveCharactersLastDearnessLevelForUpdate();
    EXPECT_EQ(store->getStringForKey(kSnapshot, ""), "1001_3:1002_4") << "taken once";
    EXPECT_EQ(W::getCurrentCharacterSavedDearnessLevelForUpdate(), 3);

    // An id from the server far longer than usual is kept whole, so it is found again.
    const std::string longId(300, 'p');
    // The snapshot is taken only when there is none, so the old one must go first.
    store->deleteValueForKey(kSnapshot);
    current(longId);
    prince(longId, 7);
    W::saveCurrentCharacterLastDearnessLevel();
    W::saveCharactersLastDearnessLevelForUpdate();
    // Princes 1001 and 1002 are still in the table and in the text, so only this one's part is
    // looked for.
    EXPECT_NE(store->getStringForKey(kSnapshot, "").find(longId + "_7"), std::string::npos);
    EXPECT_EQ(W::getCurrentCharacterSavedDearnessLevelForUpdate(), 7);

    // Stored text that holds no level for him reads 0.
    current("1001");
    // The id must match as a whole: "10011_5" begins with 1001 but belongs to another prince. A
    // missing number, with or without the underscore, reads 0. The last text shows that his part
    // is found behind another prince's.
    const struct {
        const char* stored;
        int level;
    } stored[] = {{"", 0}, {"1001", 0}, {"1001_", 0}, {"10011_5", 0}, {"1002_4:1001_9", 9}};
    for (const auto& c : stored) {
        SCOPED_TRACE(c.stored);
        store->setStringForKey(kSnapshot, c.stored);
        EXPECT_EQ(W::getCurrentCharacterSavedDearnessLevelForUpdate(), c.level);
    }
}

TEST_F(HideoutFurnitureRulesTest, TheCacheAnswersWhileTheRoomBuilds) {
    const MHideoutFurniture bed = furniture(10, 1, 0, 0, "bed");
    image("default/bed_day");
    // Collects the files of the rows known at this moment, so the row and its image have to exist
    // before the call.
    W::qoroInitFurnitureFileDatas();
    EXPECT_TRUE(W::qoroOptimizeFurniture());
    // With the file gone from the disk, a true answer can only come from the cache.
    std::remove(dir.file("images/hideout/furniture/default/bed_day.png").c_str());
    EXPECT_TRUE(W::existsFurnitureFile(bed));                              // from the cache
    EXPECT_FALSE(W::existsFurnitureFile(furniture(11, 1, 0, 0, "other"))); // not cached: no file
    // Clearing also ends the cached mode, which the next line checks.
    W::qoroClearFurnitureFileDatas();
    EXPECT_FALSE(W::qoroOptimizeFurniture());

    // Without this row the cache was switched on above; with "false" the same init call leaves it
    // off.
    MAppConfig off;
    off.name = "qoro_hideout_furniture_switch";
    off.val = "false";
    MAppConfigDao::updateEntity(off);
    W::qoroInitFurnitureFileDatas();
    EXPECT_FALSE(W::qoroOptimizeFurniture());
}

} // namespace
