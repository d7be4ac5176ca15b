// A stage row's time window: a kind 1 stage of a dated group shows the time left only inside
// its dates and within the configured number of hours; other stages and groups show none.
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremode.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class ScoreModeSelectItemTest : public AppLayoutPartsFixture {
protected:
    void SetUp() override {
        AppLayoutPartsFixture::SetUp();
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        AppLayoutPartsFixture::TearDown();
    }
    // The row of the stage as it is shown at `now`: the time text, or "" when its window is hidden.
    std::string timeShown(const MScoremode& stage, std::int64_t now) {
        TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; });
        auto* row = dynamic_cast<ScoreModeSelectItem*>(addPart(ScoreModeSelectItem::kLayout));
        if (!row || !row->getObject("node_time")) return "<no row>";
        row->setDispData(stage);
        return row->getObject("node_time")->isVisible() ? row->getText("txt_time") : "";
    }
};

TEST_F(ScoreModeSelectItemTest, TheTimeLeftShowsInsideTheDatesAndTheHoursLimit) {
    MQuestGroup group;
    group.questGroupId = 77;
    group.joinConditionType = 0;
    group.playableStartDate = "2026-05-01 00:00:00";
    group.playableEndDate = "2026-05-20 00:00:00";
    MQuestGroupDao::updateEntity(group);
    for (auto [quest, questGroup] : {std::pair{7001LL, 77LL}, std::pair{7002LL, 78LL}}) {
        MQuest q;
        q.questId = quest;
        q.questGroupId = questGroup;
        MQuestDao::updateEntity(q);
    }
    MScoremode stage;
    stage.scoremodeId = 1;
    stage.questId = 7001;
    stage.difficulty = 1;
    const std::int64_t end = DateUtil::timeValueOf(group.playableEndDate);
    constexpr std::int64_t kHour = 3600;
    auto left = [](std::int64_t seconds) {
        return QuestOpenConditionCheckLogic::makeRamainTimeString(seconds);
    };
    struct Case {
        const char* maxHours; // null: no limit configured
        std::int64_t now;
        std::string shown;
    };
    const Case cases[] = {
        {nullptr, end - 49 * kHour, left(49 * kHour)},
        {nullptr, end + 1, ""}, // the end has passed
        {"48", end - 49 * kHour, ""},
        {"48", end - 48 * kHour, left(48 * kHour)},
        {"0", end - 400 * kHour, left(400 * kHour)}, // 0 is no limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maxHours ? c.maxHours : "-") + " at end" + std::to_string(c.now - end));
        MAppConfig row;
        row.name = "quest_remain_time_max_hours";
        row.val = c.maxHours ? c.maxHours : "";
        if (c.maxHours)
            MAppConfigDao::updateEntity(row);
        else
            MAppConfigDao::deleteEntity(row);
        EXPECT_EQ(timeShown(stage, c.now), c.shown);
    }
    // Another kind of stage, a group of another kind, or no group at all: no window.
    MScoremode daily = stage;
    daily.difficulty = 0;
    EXPECT_EQ(timeShown(daily, end - kHour), "");
    MScoremode ungrouped = stage;
    ungrouped.questId = 7002;
    EXPECT_EQ(timeShown(ungrouped, end - kHour), "");
    group.joinConditionType = 1;
    MQuestGroupDao::updateEntity(group);
    EXPECT_EQ(timeShown(stage, end - kHour), "");
}

} // namespace
