// The photo studio's saved arrangement: reset ranks, save and load round trips, short or
// damaged texts, withdrawn frames, backgrounds and stamps, and the stamp limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TestAccess.h"

namespace {

// The studio is a singleton and the master tables are shared, so both SetUp and TearDown destroy
// the studio, and TearDown empties each table used here. Without that, rows and stamps of one test
// would show up in the next.
class FavoritePrinceStudioLogicTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // timeValueOf gives seconds and the device clock wants milliseconds. The clock stands
        // still at 12:00:00, which lets the tests check start and end dates to the exact second.
        const std::int64_t now = DateUtil::timeValueOf("2024-05-01 12:00:00") * 1000;
        TimeSyncLogic::setDeviceClockForTesting([now] { return now; });
        // Comes after the clock is replaced, so that no time state from an earlier test is carried
        // over.
        TimeSyncLogic::getInstance()->resetForTesting();
        testsupport::TestAccess::destroy<FavoritePrinceStudioLogic>();
    }
    void TearDown() override {
        testsupport::TestAccess::destroy<FavoritePrinceStudioLogic>();
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        MPhotoBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
        MPhotoForegroundDao::getInstance()->resetEntities(nullptr, false, false);
        MPhotoStampDao::getInstance()->resetEntities(nullptr, false, false);
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        CoreTest::TearDown();
    }
    static void stampLimit(const char* n) {
        MAppConfig r;
        r.name = "max_photo_stamp_num";
        r.val = n;
        MAppConfigDao::updateEntity(r);
    }
    // An empty start or end leaves that side of the period open.
    static void stamp(int id, const char* start, const char* end) {
        MPhotoStamp s;
        s.photoStampId = id;
        s.startDate = start;
        s.endDate = end;
        MPhotoStampDao::updateEntity(s);
    }
    // The five lists are parallel: one index is one stamp in all of them. A new stamp must be
    // added to each, and stampCount is kept apart from them, which other tests use to make the two
    // disagree.
    static void addStamp(FavoritePrinceStudioLogic* studio, int id, int rank) {
        studio->stampIdList.push_back(id);
        studio->stampPositionList.emplace_back(1.5f, -2.f);
        studio->stampScaleList.push_back(1.f);
        studio->stampRotationList.push_back(30.f);
        studio->stampOrderList.push_back(rank);
        studio->stampCount = static_cast<int>(studio->stampIdList.size());
    }
};

TEST_F(FavoritePrinceStudioLogicTest, ResetRanksAndPrinceRoundTrip) {
    MPhotoBackground bg;
    bg.photoBackgroundId = 3;
    bg.seq = 2;
    MPhotoBackgroundDao::updateEntity(bg);
    bg.photoBackgroundId = 7;
    bg.seq = 1;
    MPhotoBackgroundDao::updateEntity(bg);
    FavoritePrinceStudioLogic* studio = FavoritePrinceStudioLogic::getInstance();
    // Loading without saved data gives the defaults: five princes, all shown. Index 0 is not a
    // prince, so slots run from 1 to 5. Background 7 is chosen for its seq 1, although 3 is the
    // lower id.
    studio->load(); // nothing saved
    EXPECT_EQ(studio->princeCount, 5);
    EXPECT_EQ(studio->princeOrderList, (std::vector<int>{0, 1, 2, 4, 5, 3}));
    EXPECT_EQ(studio->princeVisibleList, (std::vector<int>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(studio->backgroundId, 7);
    // Ranks past the count are not simply zero: with 4 or 3 princes slot 5 still reads 3, while
    // with 2 the slots 3 to 5 read 0. The cases run on one studio in this order, starting from
    // five princes.
    struct Ranks {
        int count;
        std::vector<int> expected;
    } ranks[] = {{4, {0, 1, 2, 3, 4, 3}}, {3, {0, 1, 2, 3, 0, 3}}, {2, {0, 1, 2, 0, 0, 0}}};
    for (const Ranks& r : ranks) {
        studio->princeCount = r.count;
        studio->resetSetting();
        EXPECT_EQ(studio->princeOrderList, r.expected) << r.count;
    }

    studio->princeCount = 3;
    studio->resetSetting();
    studio->princeFaceIndexList[2] = 4;
    studio->princePositionList[2] = {12.5f, -7.25f};
    studio->princeVisibleList[3] = 0;
    studio->save();
    // The default "x" tells a missing key from a stored empty text: the key was written, with
    // nothing in it.
    EXPECT_EQ(CNUserDefault::getStringForKey("studio_prince3", "x"), "");
    // A fresh instance is needed here; the old one still holds the values in memory and would pass
    // without reading the store.
    testsupport::TestAccess::destroy<FavoritePrinceStudioLogic>();
    studio = FavoritePrinceStudioLogic::getInstance();
    studio->load();
    EXPECT_EQ(studio->princeCount, 3);
    EXPECT_EQ(studio->princeFaceIndexList[2], 4);
    EXPECT_FLOAT_EQ(studio->princePositionList[2].y, -7.25f);
    EXPECT_EQ(studio->princeVisibleList[3], 0);
    EXPECT_TRUE(studio->playerInfoFlag == false);

    // Short and damaged texts: no shown flag reads as shown, a missing field repeats the last.
    studio->parsePrinceInfo("2=1=10=20", 1);
    // The text ends after its fourth field, 20, so the later scale and rotation both take 20. The
    // shown flag does not repeat it: it falls back to 1.
    EXPECT_FLOAT_EQ(studio->princeScaleList[1], 20.f);
    EXPECT_FLOAT_EQ(studio->princeRotationList[1], 20.f);
    EXPECT_EQ(studio->princeVisibleList[1], 1);
    studio->parsePrinceInfo("x=99999999999=1e999=nan=0=0", 2);
    // A field that is no number reads as 0. This text has six fields, so the shown flag is missing
    // again and gives 1, even though the last field is 0.
    EXPECT_EQ(studio->princeOrderList[2], 0);
    EXPECT_EQ(studio->princeVisibleList[2], 1);
    studio->parsePrinceInfo("1=1=1=1=1=1=1", 9); // outside the slots: ignored
    EXPECT_EQ(studio->makePrinceInfoString(9), "");
}

TEST_F(FavoritePrinceStudioLogicTest, StampsFramesAndBackgroundsThatWentAway) {
    stampLimit("10");
    stamp(1, "", "");
    stamp(2, "", "2024-05-01 11:59:59"); // ended a second ago
    stamp(3, "2024-04-01 00:00:00", "2024-05-01 12:00:00");
    stamp(4, "2024-05-01 12:00:01", "");
    // Stamp 3 ends at this very second and is still available. Stamp 4 starts one second later,
    // and stamp 5 has no row; both are refused.
    EXPECT_TRUE(FavoritePrinceStudioLogic::getInstance()->isAvailablePhotoStamp(3)); // the exact second
    EXPECT_FALSE(FavoritePrinceStudioLogic::getInstance()->isAvailablePhotoStamp(4));
    EXPECT_FALSE(FavoritePrinceStudioLogic::getInstance()->isAvailablePhotoStamp(5));
    MPhotoForeground frame;
    frame.photoForegroundId = 8;
    frame.endDate = "2024-01-01 00:00:00";
    MPhotoForegroundDao::updateEntity(frame);

    FavoritePrinceStudioLogic* studio = FavoritePrinceStudioLogic::getInstance();
    addStamp(studio, 1, 1);
    addStamp(studio, 2, 2);
    addStamp(studio, 3, 3);
    studio->foregroundId = 8;
    studio->stampCount = 9; // more than the lists hold: only what they hold is written
    studio->save();
    EXPECT_EQ(CNUserDefault::getIntegerForKey("num_studio_stamp", 0), 3);
    studio->load();
    // Stamp 2 ended a second before the fixed time and is dropped. Its rank 2 goes to the removed
    // list, and stamp 3 moves from rank 3 to 2, so the remaining ranks have no gap.
    EXPECT_EQ(studio->stampIdList, (std::vector<int>{1, 3}));
    EXPECT_EQ(studio->stampOrderList, (std::vector<int>{1, 2}));
    EXPECT_EQ(studio->removedStampOrderList, std::vector<int>{2});
    // The count is the stored one and still includes the dropped stamp: 3, while the lists hold 2.
    // Loops over the lists must go by their size, not by this value.
    EXPECT_EQ(studio->stampCount, 3);
    EXPECT_FLOAT_EQ(studio->stampRotationList[1], 30.f);
    EXPECT_EQ(studio->foregroundId, 0); // expired frame: the default
    // An ended background gives way to the first background with seq 1.
    MPhotoBackground ended, first;
    ended.photoBackgroundId = 6;
    ended.seq = 2;
    ended.endDate = "2024-01-01 00:00:00";
    first.photoBackgroundId = 3;
    first.seq = 1;
    MPhotoBackgroundDao::updateEntity(ended);
    MPhotoBackgroundDao::updateEntity(first);
    studio->backgroundId = 6;
    studio->save();
    studio->load();
    EXPECT_EQ(studio->backgroundId, 3);
    MPhotoBackgroundDao::getInstance()->resetEntities(nullptr, false, false);

    // Neither id has a frame row, yet both come back unchanged, unlike the expired frame 8, which
    // turned into 0.
    for (int id : {-1, 0}) {
        studio->foregroundId = id;
        studio->save();
        EXPECT_EQ(studio->loadForegroundId(), id);
    }
    // The limit applies when loading: stamps 1 and 3 are stored, and with a limit of 1 just the
    // first is taken.
    stampLimit("1");
    studio->load();
    EXPECT_EQ(studio->stampIdList, std::vector<int>{1});
    // Clears the saved data as well as the lists in memory, so hasSavedData() turns false.
    studio->reset();
    EXPECT_FALSE(studio->hasSavedData());
    EXPECT_TRUE(studio->stampIdList.empty());
}

// A damaged store loads in bounded time: a negative stamp count is none, and with a master
// limit of millions only the most stamps the studio keeps are read.
TEST_F(FavoritePrinceStudioLogicTest, ADamagedStampCountLoadsInBoundedTime) {
    // Just the count is stored, without any stamp entries, so each stamp read ends up in the
    // removed list and that list's size tells how many were read. For 2000000 the count is kept as
    // stored, but reading stops at 100.
    const struct {
        const char* name;
        int storedCount;
        int expectedCount;
        std::size_t expectedRead; // stored stamps read, here all of them withdrawn
    } cases[] = {
        {"negative count", -1, 0, 0},
        {"count past the limit", 2000000, 2000000, 100},
    };
    // The master limit is as high as the stored count, so it cannot be what stops the reading at
    // 100.
    stampLimit("2000000");
    FavoritePrinceStudioLogic* studio = FavoritePrinceStudioLogic::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No save() runs in this test, so the flag that marks the data as saved is set by hand.
        CNUserDefault::setBoolForKey("studio_data_saved", true);
        CNUserDefault::setIntegerForKey("num_studio_stamp", c.storedCount);
        studio->load();
        EXPECT_EQ(studio->stampCount, c.expectedCount);
        EXPECT_TRUE(studio->stampIdList.empty());
        EXPECT_EQ(studio->removedStampOrderList.size(), c.expectedRead);
    }
}

// A save of lists shorter than their counts keeps its safe fallback and says which entry and
// which counts were wrong.
TEST_F(FavoritePrinceStudioLogicTest, ASaveOfListsShorterThanTheirCountsIsLogged) {
    // Each case spoils one thing after a normal setup. Resizing the scale list to 5 leaves indexes
    // 0 to 4, so slot 5 is the one reported. A stampCount of 4 disagrees with lists that hold a
    // single stamp.
    const struct {
        const char* name;
        void (*damage)(FavoritePrinceStudioLogic*);
        const char* logged; // none when null
    } cases[] = {
        {"all held", [](FavoritePrinceStudioLogic*) {}, nullptr},
        {"a prince slot missing", [](FavoritePrinceStudioLogic* s) { s->princeScaleList.resize(5); },
         "prince slot 5 of 5"},
        {"stamps fewer than counted", [](FavoritePrinceStudioLogic* s) { s->stampCount = 4; },
         "4 stamps counted but every list holds only 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FavoritePrinceStudioLogic* studio = FavoritePrinceStudioLogic::getInstance();
        studio->princeCount = 5;
        // The singleton lives on between cases, so this has to undo the previous damage and drop
        // its stamp; otherwise the lists would hold two stamps in the second case and the slot
        // error would appear again in the third.
        studio->resetSetting();
        addStamp(studio, 1, 1);
        c.damage(studio);
        // Created after the damage and right before save(), so the lines it collects come from
        // saving.
        ErrorLines errors;
        studio->save();
        // The undamaged case must log nothing; it also has to leave here, since its null text
        // cannot be searched for below.
        if (!c.logged) {
            EXPECT_TRUE(errors.lines.empty());
            continue;
        }
        // One mistake gives exactly one line. The ASSERT stops the test on any other number, so
        // the next line never indexes an empty list.
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(c.logged), std::string::npos) << errors.lines[0];
    }
    // Checked after the last case, where the count claimed 4 stamps.
    EXPECT_EQ(CNUserDefault::getIntegerForKey("num_studio_stamp", 0), 1) << "what the lists hold";
}

} // namespace

// The default background is the first row in key order whose seq is 1; none gives 0.
TEST_F(FavoritePrinceStudioLogicTest, TheDefaultBackgroundIsTheFirstWithSeqOne) {
    // In the first case 7 is stored before 4 and both have seq 1, so the answer 4 shows that key
    // order decides, not the order of storing. A row with seq 0 does not qualify.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> rows; // id, seq
        int expected;
    } cases[] = {
        {"two with seq 1", {{7, 1}, {4, 1}, {2, 3}}, 4},
        {"only one", {{9, 2}, {5, 1}}, 5},
        {"none with seq 1", {{3, 2}, {8, 0}}, 0},
        {"no rows", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table outlives each pass of the loop; without emptying it, a seq 1 row of an earlier
        // case would answer for the cases that expect 0.
        MPhotoBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
        for (auto [id, seq] : c.rows) {
            MPhotoBackground row;
            row.photoBackgroundId = id;
            row.seq = seq;
            MPhotoBackgroundDao::updateEntity(row);
        }
        EXPECT_EQ(FavoritePrinceStudioLogic::getInstance()->getDefaultBackgroundId(), c.expected);
    }
}
