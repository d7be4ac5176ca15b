/*
 * Evaluates the conditions around opening a quest group: weekly windows, the playable period,
 * needed badges and groups, and the bonus effects that apply. Most methods scan a master table and
 * filter its rows by group id. The time checks start from the synced server time, which is split
 * into a local date so that a row's clock texts can be placed on today. Nothing is stored between
 * calls.
 */
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"

#include <algorithm>
#include <ctime>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTermDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"
#include "Classes/pelmora/logic/PlanEventBonusTime.h"
#include "Classes/pelmora/logic/QuestShiftGroup.h"

namespace {
// Today's local date with the time of day of a 12-hour clock text. The year stays as it is:
// held at 2037, every window of a later year would lie in the past and close its group.
std::int64_t todayAt(const std::tm& today, const std::string& timeText) {
    const std::tm t = PelmoraTimeUtils::createTimeStringToTm(timeText);
    // Starting from a copy of today keeps the date fields; only the clock part is replaced. mktime
    // reads the result as local time, which matches the localtime_r split done by the callers.
    std::tm at = today;
    at.tm_hour = t.tm_hour;
    at.tm_min = t.tm_min;
    at.tm_sec = t.tm_sec;
    return static_cast<std::int64_t>(std::mktime(&at));
}
} // namespace

bool QuestOpenConditionCheckLogic::validTimeCondition(int shiftGroupSeq, std::int64_t questGroupId) {
    return questshift::weekWindowAdmits(shiftGroupSeq, questGroupId,
                                        TimeSyncLogic::getInstance()->getSyncedUnixTime());
}

// Defined here beside the other readers of the week rows, which share todayAt.
bool questshift::weekWindowAdmits(int shiftGroupSeq, std::int64_t questGroupId, std::int64_t now) {
    const std::time_t nowT = static_cast<std::time_t>(now);
    std::tm today{};
    localtime_r(&nowT, &today);
    bool anyRow = false;
    auto [begin, end] = MQuestGroupOpenConditionWeekDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MQuestGroupOpenConditionWeek& r = it->second;
        if (r.openQuestGroupId != questGroupId) continue;
        // Set before the weekday and shift tests on purpose: a group whose rows all name other
        // days or shift groups is closed, not unrestricted.
        anyRow = true;
        // tm_wday counts from 0 for Sunday, so the first weekday flag belongs to Sunday.
        if (r.week[static_cast<std::size_t>(today.tm_wday)] != 1 || r.shiftGroupSeq != shiftGroupSeq)
            continue;
        // Both ends lie on today's date, so a window has to start and end within one day. Several
        // rows can give a group several windows; one that admits now is enough.
        if (todayAt(today, r.startTime) <= now && now <= todayAt(today, r.endTime)) return true;
    }
    return !anyRow;
}

bool QuestOpenConditionCheckLogic::validBaseTimeCondition(std::int64_t questGroupId) {
    const MQuestGroup& g = MQuestGroupDao::selectById(questGroupId);
    return DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(), g.playableStartDate,
                                     g.playableEndDate);
}

// The first matching row in table order decides; a group without a row needs 0 badges.
int QuestOpenConditionCheckLogic::findNeedAreaBadgeCount(std::int64_t questGroupId) {
    auto [begin, end] = MAreaBadgeQuestOpenConditionDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.openQuestGroupId == questGroupId) return it->second.needBadgeNum;
    return 0;
}

std::vector<std::int64_t> QuestOpenConditionCheckLogic::findNeedQuestGroupId(std::int64_t questGroupId) {
    // The open-status row of highest priority names the condition group.
    const MOpenCondition* chosen = nullptr;
    auto [begin, end] = MOpenConditionDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MOpenCondition& r = it->second;
        // Only rows with playStatus 0 take part in the choice.
        if (r.questGroupId != questGroupId || r.playStatus != 0) continue;
        // The strict comparison keeps the earlier row when priorities are equal.
        if (!chosen || r.priority > chosen->priority) chosen = &r;
    }
    std::vector<std::int64_t> out;
    if (!chosen) return out;
    auto [cBegin, cEnd] = MQuestConditionDao::selectAll();
    for (auto it = cBegin; it != cEnd; ++it) {
        const MQuestCondition& c = it->second;
        // Needed ids without a quest group row are dropped, so the result can be empty even though
        // a condition row was chosen.
        if (c.conditionGroupId == chosen->conditionGroupId && MQuestGroupDao::isById(c.needQuestGroupId))
            out.push_back(c.needQuestGroupId);
    }
    return out;
}

std::int64_t QuestOpenConditionCheckLogic::getWeekRemainTime(std::int64_t questGroupId) {
    return getWeekRemainTime(questGroupId, TimeSyncLogic::getInstance()->getSyncedUnixTime());
}

// Shift groups are not considered here, unlike in weekWindowAdmits, so time can be left in a
// window that does not admit the player.
std::int64_t QuestOpenConditionCheckLogic::getWeekRemainTime(std::int64_t questGroupId, std::int64_t now) {
    const std::time_t nowT = static_cast<std::time_t>(now);
    std::tm today{};
    localtime_r(&nowT, &today);
    std::int64_t result = 0;
    auto [begin, end] = MQuestGroupOpenConditionWeekDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MQuestGroupOpenConditionWeek& r = it->second;
        if (r.openQuestGroupId != questGroupId || r.week[static_cast<std::size_t>(today.tm_wday)] != 1)
            continue;
        const std::int64_t start = todayAt(today, r.startTime);
        const std::int64_t stop = todayAt(today, r.endTime);
        // With a window from 18:00 to 20:00 and now at 19:30 the result is 1800. At the exact end
        // it is 0, the same as for no open window. If windows overlap, the last row in table order
        // decides.
        if (start <= now && now <= stop) result = stop - now;
    }
    return result;
}

std::string QuestOpenConditionCheckLogic::makeRamainTimeString(std::int64_t seconds) {
    CCINIParserManager* lang = CCINIParserManager::getInstance();
    // Each division drops the rest: 90000 seconds count as 1 day and 7199 as 1 hour. Days are
    // capped at 99. Zero and negative input pass each test and reach the last text.
    const std::int64_t days = seconds / 86400;
    if (days >= 1) return PelmoraFormat::format(lang->getCNLang("02665"), std::min<std::int64_t>(days, 99));
    const std::int64_t hours = seconds / 3600;
    if (hours >= 1) return PelmoraFormat::format(lang->getCNLang("02666"), std::min<std::int64_t>(hours, 24));
    const std::int64_t minutes = seconds / 60;
    if (minutes >= 1)
        return PelmoraFormat::format(lang->getCNLang("02667"), std::min<std::int64_t>(minutes, 60));
    return lang->getCNLang("02668");
}

std::vector<MQuestGroupBonusEffectTerm>
QuestOpenConditionCheckLogic::getQuestBonusEffect(int, const MQuestGroup& group, bool useBonusTime) {
    // One instant for the whole evaluation: the window filter and the bonus hours agree.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Collected once up front, so that each term below is compared with the same set of running
    // events of types 3 and 4.
    std::vector<MPlanEvent> running;
    for (auto [it, end] = MPlanEventDao::selectAll(); it != end; ++it) {
        const MPlanEvent& e = it->second;
        if ((e.planEventType == 3 || e.planEventType == 4) &&
            DateUtil::isStillValidNow(now, e.planEventStartDate, e.planEventEndDate))
            running.push_back(e);
    }
    auto applies = [&](const MQuestGroupBonusEffectTerm& term) {
        switch (term.bonusTargetType) {
        case 0:
            return true;
        case 1: {
            if (term.targetParam != group.questGroupId) return false;
            const int type = MBonusEffectDao::selectById(term.bonusEffectId).bonusEffectType;
            // Effect types 4 and 8 need more than the matching group: the group's own event must
            // be running with bonusTimeType 1, and with useBonusTime set its bonus hours must
            // include now. Other effect types apply at once.
            if (type != 4 && type != 8) return true;
            for (const MPlanEvent& e : running)
                if (e.planEventId == group.planEventId && e.bonusTimeType == 1)
                    return !useBonusTime || planeventdetail::bonusTimeAt(e, now);
            return false;
        }
        case 2:
            return term.targetParam == group.questGroupType;
        case 3:
            for (const MPlanEvent& e : running) {
                // The term's event must be both running and the group's own. Bonus hours are asked
                // only if the event has them and useBonusTime is set; otherwise running is enough.
                if (e.planEventId != term.targetParam || group.planEventId != term.targetParam) continue;
                if (e.bonusTimeType == 1 && useBonusTime) return planeventdetail::bonusTimeAt(e, now);
                return true;
            }
            return false;
        default:
            return false;
        }
    };
    std::vector<MQuestGroupBonusEffectTerm> terms;
    // The date window is tested first, so applies runs only for active terms. Matches are returned
    // as copies.
    for (auto [it, end] = MQuestGroupBonusEffectTermDao::selectAll(); it != end; ++it)
        if (DateActivationConditionLogic::isActive(it->second.dateActivationId, static_cast<long>(now)) &&
            applies(it->second))
            terms.push_back(it->second);
    return terms;
}
