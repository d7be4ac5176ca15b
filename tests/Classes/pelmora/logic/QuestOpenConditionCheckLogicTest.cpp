// Which bonus-effect terms reach a quest group now: their date window, their target (every
// quest, the group, its type, its event) and, for event bonuses, the player's bonus hours.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTermDao.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

class QuestBonusEffect : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        MDateActivationCondition open;
        open.dateActivationId = 1;
        open.startDate = DateUtil::timeValueOf("2026-01-01 00:00:00");
        open.endDate = DateUtil::timeValueOf("2027-01-01 00:00:00");
        open.week = std::vector<int>(7, 1);
        MDateActivationConditionDao::updateEntity(open);
        MDateActivationCondition closed = open;
        closed.dateActivationId = 2;
        closed.endDate = DateUtil::timeValueOf("2026-02-01 00:00:00");
        MDateActivationConditionDao::updateEntity(closed);
        for (auto [id, type] : std::vector<std::pair<int, int>>{{10, 1}, {11, 4}, {12, 8}}) {
            MBonusEffect effect;
            effect.bonusEffectId = id;
            effect.bonusEffectType = type;
            MBonusEffectDao::updateEntity(effect);
        }
        MPlanEvent event;
        event.planEventId = 55;
        event.planEventType = 3;
        event.bonusTimeType = 1;
        event.planEventStartDate = "2026-06-01 00:00:00";
        event.planEventEndDate = "2026-06-10 00:00:00";
        MPlanEventDao::updateEntity(event);
        MAppConfig period;
        period.name = "event_bonus_time_effect_period";
        period.val = "3";
        MAppConfigDao::updateEntity(period);
        TEventBonusEffectTime hours;
        hours.accountId = 100001;
        hours.planEventId = 55;
        hours.firstTime = 9;
        hours.secondTime = 21;
        TEventBonusEffectTimeDao::updateEntity(hours);
        group.questGroupId = 301;
        group.questGroupType = 5;
        group.planEventId = 55;
    }
    void TearDown() override {
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::set64AccoutId("");
    }
    static void term(std::int64_t id, int effect, int target, std::int64_t param, int window = 1) {
        MQuestGroupBonusEffectTerm t;
        t.questGroupBonusId = id;
        t.bonusEffectId = effect;
        t.bonusTargetType = target;
        t.targetParam = param;
        t.dateActivationId = window;
        MQuestGroupBonusEffectTermDao::updateEntity(t);
    }
    std::vector<std::int64_t> ids(bool useBonusTime, const char* now) const {
        std::vector<std::int64_t> out;
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::getInstance()->setServerTime(DateUtil::timeValueOf(now) * 1000);
        for (const auto& t : QuestOpenConditionCheckLogic::getQuestBonusEffect(0, group, useBonusTime))
            out.push_back(t.questGroupBonusId);
        return out;
    }
    MQuestGroup group;
};

TEST_F(QuestBonusEffect, TargetsWindowsAndBonusHours) {
    term(1, 10, 0, 0);    // every quest
    term(2, 10, 0, 0, 2); // its window is over
    term(3, 10, 1, 301);  // this group, a plain bonus
    term(4, 10, 1, 999);  // another group
    term(5, 11, 1, 301);  // this group, an event bonus: the event and its hours
    term(6, 10, 2, 5);    // the group's type
    term(7, 10, 2, 6);    // another type
    term(8, 12, 3, 55);   // the group's event
    term(9, 10, 3, 56);   // an event that does not run
    term(10, 10, 7, 0);   // no such target
    struct Case {
        bool useBonusTime;
        const char* now;
        std::vector<std::int64_t> want;
    } cases[] = {
        {true, "2026-06-03 10:00:00", {1, 3, 5, 6, 8}},  // inside the bonus hours
        {true, "2026-06-03 12:30:00", {1, 3, 6}},        // outside them
        {false, "2026-06-03 12:30:00", {1, 3, 5, 6, 8}}, // hours not asked: any time of the event
        {false, "2026-06-20 10:00:00", {1, 3, 6}},       // the event is over
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(c.useBonusTime, c.now), c.want) << c.now << " " << c.useBonusTime;
}

// The quest groups to clear before a group opens: the open-status row of highest priority names
// the condition group, whose needed groups come in ascending id, removed groups left out.
TEST(QuestOpenConditionNeeds, TheHighestPriorityOpenRowNamesTheNeededGroups) {
    auto group = [](std::int64_t id) {
        MQuestGroup g;
        g.questGroupId = id;
        MQuestGroupDao::updateEntity(g);
    };
    auto open = [](std::int64_t questGroup, int priority, int playStatus, int conditionGroup) {
        MOpenCondition r;
        r.questGroupId = questGroup;
        r.priority = priority;
        r.playStatus = playStatus;
        r.conditionGroupId = conditionGroup;
        MOpenConditionDao::updateEntity(r);
    };
    auto needs = [](int conditionGroup, std::int64_t needed) {
        MQuestCondition c;
        c.conditionGroupId = conditionGroup;
        c.needQuestGroupId = needed;
        MQuestConditionDao::updateEntity(c);
    };
    for (std::int64_t id : {1001, 1002, 3001, 3002})
        group(id);
    // 500: priorities 5 and 1, both open; a higher priority of another play status.
    open(500, 5, 0, 50);
    open(500, 1, 0, 10);
    open(500, 9, 1, 90);
    needs(10, 1001);
    needs(90, 1002);
    needs(50, 3002);
    needs(50, 3009); // a removed group
    needs(50, 3001);
    // 600: its only row is of play status 1.
    open(600, 1, 1, 10);
    const struct {
        std::int64_t questGroup;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {500, {3001, 3002}}, {600, {}}, {700, {}}, // no row at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestOpenConditionCheckLogic::findNeedQuestGroupId(c.questGroup), c.expected)
            << c.questGroup;
    MOpenConditionDao::destroyInstance();
    MQuestConditionDao::destroyInstance();
    MQuestGroupDao::destroyInstance();
}

// The badges a quest group needs: the first row in key order that opens it; none needs none.
TEST(QuestOpenConditionNeeds, TheFirstBadgeRowThatOpensTheGroupGivesItsCount) {
    for (auto [area, opens, need] : {std::tuple{2, 500, 7}, {1, 500, 3}, {1, 501, 9}}) {
        MAreaBadgeQuestOpenCondition row;
        row.areaGroupId = area;
        row.openQuestGroupId = opens;
        row.needBadgeNum = need;
        MAreaBadgeQuestOpenConditionDao::updateEntity(row);
    }
    const struct {
        std::int64_t questGroup;
        int expected;
    } cases[] = {{500, 3}, {501, 9}, {600, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(QuestOpenConditionCheckLogic::findNeedAreaBadgeCount(c.questGroup), c.expected)
            << c.questGroup;
    MAreaBadgeQuestOpenConditionDao::destroyInstance();
}

} // namespace

namespace {

// The remaining-time text takes the largest whole unit, days capped at 99; under a minute
// (and nothing or less) has a text of its own.
TEST(QuestRemainTimeText, LargestWholeUnitWithTheDayCap) {
    testsupport::TempDir tmp("pelmora-remain");
    tmp.write(testsupport::kLanguageFile,
              "02665=%d days left\n02666=%d h left\n02667=%d min left\n02668=Under a minute left\n");
    engine::FileUtils::getInstance()->setSearchPaths({tmp.path() + "/"});
    CCINIParserManager::getInstance()->readLanguageFile();
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {90000, "1 days left"},
        {86400, "1 days left"},
        {86399, "23 h left"},
        {7200, "2 h left"},
        {3599, "59 min left"},
        {60, "1 min left"},
        {59, "Under a minute left"},
        {0, "Under a minute left"},
        {-90000, "Under a minute left"},
        {99LL * 86400, "99 days left"},
        {400LL * 86400, "99 days left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(QuestOpenConditionCheckLogic::makeRamainTimeString(c.seconds), c.text);
    }
    CCINIParserManager::destroyInstance();
}

} // namespace
