// The key-quest and world rules over small tables: which key quests a tab lists and in
// which order, whether a key quest is playable, and whether a world is added and its
// opening chapter cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/DateUtil.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/core/CoreTestSupport.h"

namespace {

constexpr std::int64_t kAccount = 100001;

class KeyquestRulesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        MKeyquestDao::destroyInstance();
        MKeyquestAreaDao::destroyInstance();
        MKeyquestOpenGroupDao::destroyInstance();
        MKeyquestOpenItemDao::destroyInstance();
        MDateActivationConditionDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        TKeyquestStatusDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        CoreTest::TearDown();
    }

    static std::int64_t now() { return TimeSyncLogic::getInstance()->getSyncedUnixTime(); }
    static void area(int id, int tab) {
        MKeyquestArea a;
        a.keyquestAreaId = id;
        a.keyquestTabType = tab;
        MKeyquestAreaDao::updateEntity(a);
    }
    static MKeyquest keyquest(int id, int areaId, int seqNo, int worldId, int dateActivationId = 0) {
        MKeyquest k;
        k.keyquestId = id;
        k.keyquestAreaId = areaId;
        k.seqNo = seqNo;
        k.worldId = worldId;
        k.dateActivationId = dateActivationId;
        MKeyquestDao::updateEntity(k);
        return k;
    }
    // A window open all day, every day, from an hour ago for a day.
    static void openWindow(int id) {
        MDateActivationCondition c;
        c.dateActivationId = id;
        c.startDate = now() - 3600;
        c.endDate = now() + 86400;
        c.week = std::vector<int>(7, 1);
        MDateActivationConditionDao::updateEntity(c);
    }
    static void openGroup(int keyquestId, std::int64_t questGroupId, int subAreaId) {
        MKeyquestOpenGroup g;
        g.keyquestId = keyquestId;
        g.questGroupId = questGroupId;
        g.keyquestAreaId = subAreaId;
        MKeyquestOpenGroupDao::updateEntity(g);
    }
    static void appConfig(const std::string& name, const std::string& value) {
        MAppConfig c;
        c.name = name;
        c.val = value;
        MAppConfigDao::updateEntity(c);
    }
    static void groupStatus(std::int64_t questGroupId, int playStatus) {
        TQuestGroupStatus s;
        s.accountId = kAccount;
        s.questGroupId = questGroupId;
        s.playStatus = playStatus;
        TQuestGroupStatusDao::updateEntity(s);
    }
    static std::vector<int> ids(const std::vector<MKeyquest>& rows) {
        std::vector<int> out;
        for (const MKeyquest& k : rows)
            out.push_back(k.keyquestId);
        return out;
    }
};

TEST_F(KeyquestRulesTest, ATabListsItsAreasByOneSeqNoOrderAndDropsClosedKeyquests) {
    area(1, KEYQUEST_TAB_MAIN);
    area(2, KEYQUEST_TAB_MAIN);
    area(3, KEYQUEST_TAB_DAILY);
    openWindow(50);
    keyquest(10, 2, 1, 2);     // main story of world 2: listed without any window
    keyquest(11, 1, 1, 1);     // equal seqNo: area 1 comes first
    keyquest(12, 1, 0, 4, 50); // world 4 is no main story: window open, sub-area link
    keyquest(13, 1, 5, 0, 0);  // no window: dropped
    keyquest(14, 1, 3, 0, 50); // window open but nothing behind it: dropped
    keyquest(15, 3, 0, 0, 50); // another tab
    openGroup(12, 0, 3);
    openGroup(13, 0, 3);
    openGroup(15, 0, 3);

    EXPECT_EQ(ids(KeyquestLogic::findActiveKeyquests(KEYQUEST_TAB_MAIN)), (std::vector<int>{12, 11, 10}));
    EXPECT_EQ(ids(KeyquestLogic::findActiveKeyquests(3)), (std::vector<int>{15}));
    EXPECT_EQ(QuestStatusLogic::getLastReleasedWorldId(), 2);
}

TEST_F(KeyquestRulesTest, AnOpenedKeyquestIsPlayableUntilItsLimitAndItsPlays) {
    openWindow(50);
    MKeyquest k = keyquest(20, 1, 0, 0, 50);
    MKeyquestOpenItem item;
    item.keyquestId = 20;
    item.needItemId = 900;
    item.needItemAmount = 3;
    item.playableCount = 3;
    MKeyquestOpenItemDao::updateEntity(item);
    EXPECT_FALSE(KeyquestLogic::isPlayable(k)) << "never opened";

    struct Case {
        std::int64_t limitOffset;
        int playCount;
        int playableCount;
        bool playable;
    } cases[] = {
        {3600, 2, 3, true},  // plays left
        {3600, 3, 3, false}, // every play used
        {3600, 9, 0, true},  // no play limit
        {0, 0, 3, true},     // the limit itself still counts
        {-60, 0, 3, false},  // past the limit
    };
    for (const Case& c : cases) {
        item.playableCount = c.playableCount;
        MKeyquestOpenItemDao::updateEntity(item);
        TKeyquestStatus status;
        status.accountId = kAccount;
        status.keyquestId = 20;
        status.limitDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now() + c.limitOffset);
        status.playCount = c.playCount;
        TKeyquestStatusDao::updateEntity(status);
        EXPECT_EQ(KeyquestLogic::isPlayable(k), c.playable)
            << "limit " << c.limitOffset << " plays " << c.playCount << "/" << c.playableCount;
    }
}

TEST_F(KeyquestRulesTest, WorldsAreAddedByTheStatusOfTheirFirstQuestGroup) {
    EXPECT_TRUE(QuestStatusLogic::isWorldAdded(WORLD_ID_1));
    EXPECT_FALSE(QuestStatusLogic::isWorldAdded(WORLD_ID_2)) << "no first group configured";
    appConfig("init_world2_open_quest_group", "1203,1204");
    EXPECT_EQ(QuestStatusLogic::getFirstOpenedQuestGroupId(WORLD_ID_2), 1203);
    EXPECT_FALSE(QuestStatusLogic::isWorldAdded(WORLD_ID_2));
    groupStatus(1203, 1);
    EXPECT_TRUE(QuestStatusLogic::isWorldAdded(WORLD_ID_2));

    appConfig("init_world3_open_quest_group", "3001");
    groupStatus(3001, 1);
    appConfig("world3_quest_group_open_date", DateUtil::format("%Y-%m-%d %H:%M:%S", now() + 3600));
    EXPECT_FALSE(QuestStatusLogic::isWorldAdded(WORLD_ID_3)) << "before world 3 opens";
    appConfig("world3_quest_group_open_date", DateUtil::format("%Y-%m-%d %H:%M:%S", now() - 3600));
    EXPECT_TRUE(QuestStatusLogic::isWorldAdded(WORLD_ID_3));
}

TEST_F(KeyquestRulesTest, ChapterZeroIsClearedWithTheLastGroupOfWorldThreesFirstArea) {
    EXPECT_TRUE(QuestStatusLogic::isChapterZeroCleared(WORLD_ID_2));
    appConfig("init_world3_open_quest_group", "3001");
    EXPECT_FALSE(QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3)) << "first group not in the table";
    for (auto [id, seq] : {std::pair<std::int64_t, int>{3001, 1}, {3002, 2}, {3003, 2}}) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = 77;
        g.questRootSeqNo = seq;
        MQuestGroupDao::updateEntity(g);
    }
    groupStatus(3002, 2);
    EXPECT_FALSE(QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3)) << "the later id of the tie decides";
    groupStatus(3003, 2);
    EXPECT_TRUE(QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3));
}

} // namespace
