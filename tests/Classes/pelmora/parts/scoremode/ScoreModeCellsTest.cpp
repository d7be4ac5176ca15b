// A stage row's time window: a dated group shows the time left only inside its dates and
// within the configured number of hours.
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"

namespace {

TEST(ScoreModeSelectItemRules, TheTimeLeftShowsInsideTheDatesAndTheHoursLimit) {
    MQuestGroup group;
    group.questGroupId = 77;
    group.joinConditionType = 0;
    group.playableStartDate = "2026-05-01 00:00:00";
    group.playableEndDate = "2026-05-20 00:00:00";
    MQuestGroupDao::updateEntity(group);
    const std::int64_t end = DateUtil::timeValueOf(group.playableEndDate);
    constexpr std::int64_t kHour = 3600;
    struct Case {
        const char* maxHours; // null: no limit configured
        std::int64_t now;
        std::int64_t left;
    };
    const Case cases[] = {
        {nullptr, end - 49 * kHour, 49 * kHour},
        {nullptr, end + 1, 0}, // the end has passed
        {"48", end - 49 * kHour, 0},
        {"48", end - 48 * kHour, 48 * kHour},
        {"0", end - 400 * kHour, 400 * kHour}, // 0 is no limit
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
        EXPECT_EQ(ScoreModeSelectItem::remainingTime(77, c.now), c.left);
    }
    // A group of another kind, or none at all, has no window.
    group.joinConditionType = 1;
    MQuestGroupDao::updateEntity(group);
    EXPECT_EQ(ScoreModeSelectItem::remainingTime(77, end - kHour), 0);
    EXPECT_EQ(ScoreModeSelectItem::remainingTime(78, end - kHour), 0);
}

} // namespace
