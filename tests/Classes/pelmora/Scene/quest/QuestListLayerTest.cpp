// The quest list's rows from the tables alone: which groups of an area are listed, which
// as locked previews, and in what order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MSuddenQuestGroupDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/core/CoreTestSupport.h"

namespace {

constexpr std::int64_t kAccount = 100001;
constexpr std::int64_t kArea = 5;

class QuestListRowsTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting([] { return 1'700'000'000'000LL; });
        // id, seqNo, type, status (-1 none), quests cleared, in the window
        group(201, 3, 0, 1, false, true);  // open, not played: new
        group(202, 1, 0, 1, true, true);   // open, every quest cleared
        group(203, 2, 0, -1, false, true); // not opened, shown locked (needs badges)
        group(204, 4, 0, 1, false, false); // outside its window
        group(205, 5, 9, 1, false, true);  // ranking quest without its running event
        group(206, 6, 0, 1, false, true);  // sudden quest that has run out
        MAreaBadgeQuestOpenCondition badge;
        badge.areaGroupId = 1;
        badge.openQuestGroupId = 203;
        badge.needBadgeNum = 3;
        MAreaBadgeQuestOpenConditionDao::updateEntity(badge);
        MSuddenQuestGroup sudden;
        sudden.suddenId = 1;
        sudden.questGroupId = 206;
        MSuddenQuestGroupDao::updateEntity(sudden);
        layer = new QuestListLayer();
        layer->_areaId = kArea;
    }
    void TearDown() override {
        layer->release();
        MQuestGroupDao::destroyInstance();
        MQuestDao::destroyInstance();
        MAreaDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        MAreaBadgeQuestOpenConditionDao::destroyInstance();
        MSuddenQuestGroupDao::destroyInstance();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::set64AccoutId("");
        CoreTest::TearDown();
    }
    static void group(std::int64_t id, int seqNo, int type, int status, bool cleared, bool inWindow) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = kArea;
        g.seqNo = seqNo;
        g.questGroupType = type;
        g.displayFlg = 1;
        g.playableStartDate = "2000-01-01 00:00:00";
        g.playableEndDate = inWindow ? "2030-01-01 00:00:00" : "2001-01-01 00:00:00";
        MQuestGroupDao::updateEntity(g);
        MQuest q;
        q.questId = id * 10;
        q.questGroupId = id;
        MQuestDao::updateEntity(q);
        if (status >= 0) {
            TQuestGroupStatus s;
            s.accountId = kAccount;
            s.questGroupId = id;
            s.playStatus = status;
            TQuestGroupStatusDao::updateEntity(s);
        }
        if (cleared) {
            TQuestStatus s;
            s.accountId = kAccount;
            s.questId = q.questId;
            s.playStatus = 2;
            TQuestStatusDao::updateEntity(s);
        }
    }
    static void area(int sortType) {
        MArea a;
        a.areaId = kArea;
        a.questGroupSortType = sortType;
        MAreaDao::updateEntity(a);
    }
    std::vector<std::int64_t> rows() {
        layer->createTableViewQuest();
        std::vector<std::int64_t> out;
        for (const CellQuestStory& r : layer->getCellList())
            out.push_back(r.isDisabled ? -r.questGroupId : r.questGroupId);
        return out;
    }
    QuestListLayer* layer = nullptr;
};

TEST_F(QuestListRowsTest, NewFirstThenOpenBeforeLockedWhenTheAreaAsksForIt) {
    area(1);
    EXPECT_EQ(rows(), (std::vector<std::int64_t>{201, 202, -203}));
}

TEST_F(QuestListRowsTest, OtherAreasListBySeqNoWithLockedRowsMixedIn) {
    area(0);
    EXPECT_EQ(rows(), (std::vector<std::int64_t>{202, -203, 201}));
    MAreaDao::destroyInstance(); // no area row at all: the same
    EXPECT_EQ(rows(), (std::vector<std::int64_t>{202, -203, 201}));
}

TEST_F(QuestListRowsTest, ALockedGroupNeedsSomethingToShowAsPreview) {
    area(0);
    MAreaBadgeQuestOpenConditionDao::destroyInstance();
    EXPECT_EQ(rows(), (std::vector<std::int64_t>{202, 201}));
}

} // namespace
