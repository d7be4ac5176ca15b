/*
 * Decides which key quests are listed, playable or openable, and works out their remaining time,
 * free-time schedule, notices and new badges. Open-group rows tie a key quest to quest groups,
 * plan events, area groups or a nested key quest area, and most answers start by walking them.
 * Account status rows add the opening's limit date and play count. Time checks use the synced
 * server clock through now(), not the device clock. Listing relies on hasActiveQuest, while the
 * notice and badge code call the listing again to reach nested areas.
 */
#include "Classes/pelmora/logic/KeyquestLogic.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/hideout/TakeWalkQuestWork.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}

// The open-group rows of a key quest, in key order (by quest group id).
std::vector<const MKeyquestOpenGroup*> openGroupsOf(int keyquestId) {
    std::vector<const MKeyquestOpenGroup*> out;
    auto [it, end] = MKeyquestOpenGroupDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestId == keyquestId) out.push_back(&it->second);
    return out;
}

bool activeWindow(int dateActivationId) {
    return DateActivationConditionLogic::isActive(dateActivationId, static_cast<long>(now()));
}

// The first running term effect of a quest group type, in key order.
const MTermQuestEffect* runningEffectOf(int questGroupType) {
    // When several effects of the type run at once, the lowest key wins. The pointer refers to the
    // table's own row, and nullptr means that no effect is running.
    auto [it, end] = MTermQuestEffectDao::selectAll();
    for (; it != end; ++it) {
        const MTermQuestEffect& e = it->second;
        if (e.questGroupType == questGroupType &&
            DateUtil::isStillValidNow(now(), e.effectStartDate, e.effectEndDate))
            return &e;
    }
    return nullptr;
}

// Hands each date condition of the keyquest's free times that the master knows, in table order.
template <class F> void forEachFreeTimeCondition(int keyquestId, F&& f) {
    auto [it, end] = MKeyquestFreeTimeDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestId == keyquestId &&
            MDateActivationConditionDao::isById(it->second.dateActivationId))
            f(MDateActivationConditionDao::selectById(it->second.dateActivationId));
}

// The sort is stable, so rows with equal seqNo keep the order in which the caller collected them.
void sortBySeqNo(std::vector<MKeyquest>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MKeyquest& a, const MKeyquest& b) { return a.seqNo < b.seqNo; });
}

} // namespace

// Lists one area's key quests by seqNo. The checks run from the broadest pass to the narrowest,
// and their order matters: a key quest accepted early skips all later conditions.
std::vector<MKeyquest> KeyquestLogic::findActiveKeyquests(int keyquestAreaId) {
    std::vector<MKeyquest> out;
    auto [it, end] = MKeyquestDao::selectAll();
    for (; it != end; ++it) {
        const MKeyquest& q = it->second;
        if (q.keyquestAreaId != keyquestAreaId) continue;
        // Main story key quests are listed even outside their date window, so this test has to
        // come before activeWindow.
        if (isMainStory(q.keyquestId)) {
            out.push_back(q);
            continue;
        }
        if (!activeWindow(q.dateActivationId)) continue;
        const std::vector<const MKeyquestOpenGroup*> groups = openGroupsOf(q.keyquestId);
        // Only the first open-group row decides here. If it names a plan event or a nested area,
        // the key quest is listed even with no playable quest group, and the escort completion
        // check below is not applied.
        if (!groups.empty() && (groups.front()->planEventId > 0 || groups.front()->keyquestAreaId > 0)) {
            out.push_back(q);
            continue;
        }
        // What remains needs an area group, a playable quest group or an escort event, and is
        // still held back while isEscortCompQuest is true.
        if ((isEventMapReleation(q) || hasActiveQuest(q.keyquestId) || isEscortQuest(q.keyquestId)) &&
            !isEscortCompQuest(q.keyquestId))
            out.push_back(q);
    }
    sortBySeqNo(out);
    return out;
}

std::vector<MKeyquest> KeyquestLogic::findActiveKeyquests(KeyquestTabType tab) {
    std::vector<MKeyquest> out;
    auto [it, end] = MKeyquestAreaDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.keyquestTabType != static_cast<int>(tab)) continue;
        const std::vector<MKeyquest> rows = findActiveKeyquests(it->second.keyquestAreaId);
        out.insert(out.end(), rows.begin(), rows.end());
    }
    // Each area arrives sorted on its own, so the joined list must be sorted again: areas with
    // seqNo 1, 3 and 2, 4 join as 1, 3, 2, 4 and end as 1, 2, 3, 4.
    sortBySeqNo(out);
    return out;
}

bool KeyquestLogic::isMainStory(int keyquestId) {
    if (!MKeyquestDao::isById(keyquestId)) return false;
    const int world = MKeyquestDao::selectById(keyquestId).worldId;
    // Worlds 0 and 4 are the ones outside the main story. An id without a master row has already
    // been answered with false.
    return world != 0 && world != 4;
}

// Knowing the plan event is enough; its dates are not looked at, so an event that is over still
// makes this true.
bool KeyquestLogic::isEventQuest(int keyquestId) {
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId))
        if (MPlanEventDao::isById(g->planEventId)) return true;
    return false;
}

// Needs an open-group row without a quest group whose plan event carries the escort flag. The
// event's dates play no part here, unlike in isEscortCompQuest.
bool KeyquestLogic::isEscortQuest(int keyquestId) {
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId))
        if (g->questGroupId == 0 && MPlanEventDao::isById(g->planEventId) &&
            MPlanEventDao::selectById(g->planEventId).escortFlg == 1)
            return true;
    return false;
}

bool KeyquestLogic::isEscortCompQuest(int keyquestId) {
    auto [it, end] = MPlanEventDao::selectAll();
    for (; it != end; ++it) {
        const MPlanEvent& e = it->second;
        if (e.escortCompAreaId == keyquestId &&
            DateUtil::isStillValidNow(now(), e.planEventStartDate, e.planEventEndDate))
            return true;
    }
    return false;
}

bool KeyquestLogic::isEventMapReleation(const MKeyquest& keyquest) {
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquest.keyquestId))
        if (g->areaGroupId > 0) return true;
    return false;
}

namespace {
// The playable quest groups of a key quest in open-group order; the take-a-walk quest
// offers only the walk of the prince now in the hideout, once the hideout is open.
std::vector<MQuestGroup> activeQuestsOf(int keyquestId, bool firstOnly) {
    std::vector<MQuestGroup> out;
    const bool takeWalk = TakeWalkQuestWork::isTakeWalkQuest(keyquestId);
    if (takeWalk && !TakeWalkQuestWork::isActiveTakeWalkQuest()) return out;
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId)) {
        // A row may carry no quest group, such as the escort rows with id 0, so the id is checked
        // before the row is read.
        if (!MQuestGroupDao::isById(g->questGroupId)) continue;
        if (takeWalk && !TakeWalkQuestWork::isCurrentTakeWalkQuestGroupId(g->questGroupId)) continue;
        const MQuestGroup& group = MQuestGroupDao::selectById(g->questGroupId);
        if (!QuestStatusLogic::isPlayable(group)) continue;
        out.push_back(group);
        // hasActiveQuest only asks whether the list is empty, so one hit ends the walk and spares
        // the playability checks of the remaining groups.
        if (firstOnly) break;
    }
    return out;
}
} // namespace

std::vector<MQuestGroup> KeyquestLogic::findActiveQuests(int keyquestId) {
    return activeQuestsOf(keyquestId, false);
}

bool KeyquestLogic::hasActiveQuest(int keyquestId) {
    return !activeQuestsOf(keyquestId, true).empty();
}

// The date window and the take-a-walk condition must hold in every case. After that, a running
// free time is enough by itself; otherwise the account needs a status row whose limit date and
// play count still allow a play.
bool KeyquestLogic::isPlayable(const MKeyquest& keyquest) {
    if (!activeWindow(keyquest.dateActivationId)) return false;
    if (TakeWalkQuestWork::isTakeWalkQuest(keyquest.keyquestId) &&
        !TakeWalkQuestWork::isActiveTakeWalkQuest())
        return false;
    auto [it, end] = MKeyquestFreeTimeDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestId == keyquest.keyquestId && activeWindow(it->second.dateActivationId))
            return true;
    if (!TKeyquestStatusDao::isById(accountId(), keyquest.keyquestId)) return false;
    const TKeyquestStatus& status = TKeyquestStatusDao::selectById(accountId(), keyquest.keyquestId);
    // The limit date itself still counts as playable, since only a later time is refused.
    if (now() > DateUtil::timeValueOf(status.limitDate)) return false;
    const int playable = MKeyquestOpenItemDao::selectById(keyquest.keyquestId).playableCount;
    // A playableCount of 0 means no limit on plays. With 3, play counts 0 to 2 pass and 3 is
    // refused.
    return playable == 0 || status.playCount < playable;
}

bool KeyquestLogic::isPlayable(int keyquestId) {
    return isPlayable(MKeyquestDao::selectById(keyquestId));
}

int KeyquestLogic::countKeyItem(int keyquestId) {
    if (!MKeyquestOpenItemDao::isById(keyquestId)) return 0;
    return UserItemLogic::itemCount(MKeyquestOpenItemDao::selectById(keyquestId).needItemId);
}

// A key quest without an open-item row can't be opened with items at all. Holding exactly the
// needed amount is enough: with 3 needed, 3 opens it and 2 does not.
bool KeyquestLogic::canOpen(const MKeyquest& keyquest) {
    if (!MKeyquestOpenItemDao::isById(keyquest.keyquestId)) return false;
    return countKeyItem(keyquest.keyquestId) >=
           MKeyquestOpenItemDao::selectById(keyquest.keyquestId).needItemAmount;
}

// The account's own limit date takes priority over a running free time. With a limit 1800 seconds
// ahead the answer is 1800, whatever the free time has left; once that limit has passed, the free
// time's remainder is returned, or 0 when none is running. If several free times run together, the
// last one in table order supplies the remainder.
std::int64_t KeyquestLogic::getLimitTime(int keyquestId) {
    std::int64_t remain = 0;
    auto [it, end] = MKeyquestFreeTimeDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestId == keyquestId && activeWindow(it->second.dateActivationId))
            remain = DateActivationConditionLogic::getPartRemainTime(it->second.dateActivationId,
                                                                     static_cast<long>(now()));
    if (TKeyquestStatusDao::isById(accountId(), keyquestId)) {
        const std::int64_t limit =
            DateUtil::timeValueOf(TKeyquestStatusDao::selectById(accountId(), keyquestId).limitDate);
        if (now() < limit) return limit - now();
    }
    return remain;
}

// Returns the plays left, such as 3 for a playableCount of 5 and 2 plays made. A result of 0 is
// ambiguous: it also stands for no play limit, no open-item row and no status row.
int KeyquestLogic::calculateQuestLimitCount(int keyquestId) {
    if (!MKeyquestOpenItemDao::isById(keyquestId)) return 0;
    const int playable = MKeyquestOpenItemDao::selectById(keyquestId).playableCount;
    if (playable <= 0 || !TKeyquestStatusDao::isById(accountId(), keyquestId)) return 0;
    // The play count comes from the player data: the difference saturates instead of overflowing.
    return saturate::sub(playable, TKeyquestStatusDao::selectById(accountId(), keyquestId).playCount);
}

// Takes every known quest group into account, including those that are not playable now. The
// result is 0 when no open-group row leads to a known group.
std::int64_t KeyquestLogic::findLongestQuestEndDate(int keyquestId) {
    std::int64_t latest = 0;
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId))
        if (MQuestGroupDao::isById(g->questGroupId))
            latest = std::max(
                latest, DateUtil::timeValueOf(MQuestGroupDao::selectById(g->questGroupId).playableEndDate));
    return latest;
}

std::vector<std::string> KeyquestLogic::getTodayFreeTimeList(int keyquestId) {
    const std::time_t t = static_cast<std::time_t>(now());
    std::tm utc{};
    const int weekday = gmtime_r(&t, &utc) ? utc.tm_wday : 0;
    std::vector<MDateActivationCondition> windows;
    forEachFreeTimeCondition(keyquestId, [&](const MDateActivationCondition& c) {
        // The week list is indexed like tm_wday, with 0 for Sunday. A list too short to hold the
        // day counts as closed, and the size check keeps the access in range.
        if (weekday < static_cast<int>(c.week.size()) && c.week[static_cast<std::size_t>(weekday)] == 1)
            windows.push_back(c);
    });
    std::stable_sort(windows.begin(), windows.end(),
                     [](const MDateActivationCondition& a, const MDateActivationCondition& b) {
                         return a.startTime < b.startTime;
                     });
    std::vector<std::string> out;
    for (const MDateActivationCondition& c : windows)
        out.push_back(PelmoraTimeUtils::convertHHMMSStoHHMM(c.startTime) + "~" +
                      PelmoraTimeUtils::convertHHMMSStoHHMM(c.endTime));
    return out;
}

// Returns a start and an end text, always as two entries, both empty when no free time qualifies.
// Two candidates are kept: the nearest start still ahead today, and the earliest start of the day
// as a fallback once all have passed. With starts at 12:00 and 20:00, asking at 15:00 gives the
// 20:00 window and asking at 21:00 gives the 12:00 one. The week lists are not consulted.
std::vector<std::string> KeyquestLogic::getNextFreeTimeSchedule(int keyquestId) {
    const std::time_t t = static_cast<std::time_t>(now());
    std::tm today{};
    localtime_r(&t, &today);
    std::tm midnight = today;
    // Hour 24 is out of the normal range on purpose: mktime normalises it to 0:00 of the next day,
    // also across the end of a month or year.
    midnight.tm_hour = 24;
    midnight.tm_min = 0;
    midnight.tm_sec = 0;
    const std::int64_t endOfToday = std::mktime(&midnight);
    const MDateActivationCondition* best = nullptr;
    std::int64_t bestTime = 0;
    const MDateActivationCondition* earliest = nullptr;
    std::int64_t earliestTime = endOfToday;
    auto [it, end] = MKeyquestFreeTimeDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.keyquestId != keyquestId) continue;
        const MDateActivationCondition& c =
            MDateActivationConditionDao::selectById(it->second.dateActivationId);
        const std::vector<std::string> parts =
            PelmoraTimeUtils::componentsSeparatedByString(c.startTime, ":");
        std::int64_t start = 0;
        if (parts.size() >= 3) {
            std::tm at = today;
            at.tm_hour = gamedata::parseTextInt(parts[0].c_str());
            at.tm_min = gamedata::parseTextInt(parts[1].c_str());
            at.tm_sec = gamedata::parseTextInt(parts[2].c_str());
            // Today's own year: one held at 2037 would put every start of a later year in the past.
            start = std::mktime(&at);
        }
        // The comparison is strict, so of two windows with the same start the first in table order
        // stays.
        if (now() < start && (!best || start < bestTime)) {
            best = &c;
            bestTime = start;
        }
        if (start < earliestTime) {
            earliest = &c;
            earliestTime = start;
        }
    }
    // A window whose condition id is 0 does not count as a next start; the earliest one is used in
    // its place.
    const MDateActivationCondition* next = best && best->dateActivationId != 0 ? best : earliest;
    if (!next) return {"", ""};
    return {PelmoraTimeUtils::convertHHMMSStoHHMM(next->startTime),
            PelmoraTimeUtils::convertHHMMSStoHHMM(next->endTime)};
}

// Finds the nearest open weekday by giving days a rank: days after today keep their index, and
// days up to today get 7 added as next week's. If today is Wednesday (3) and Monday (1) and Friday
// (5) are open, Friday wins with 5 against 8; with Monday alone, 8 still beats the initial 10.
std::string KeyquestLogic::getNextFreeWeekDay(int keyquestId) {
    const std::time_t t = static_cast<std::time_t>(now());
    std::tm local{};
    localtime_r(&t, &local);
    const int today = local.tm_wday;
    // Today is the answer when nothing better turns up, including when no condition is open on any
    // day. Its own rank next week equals the initial best, so it never needs to replace it.
    int result = today;
    int best = today + 7;
    bool laterThisWeek = false;
    forEachFreeTimeCondition(keyquestId, [&](const MDateActivationCondition& c) {
        // Conditions outside their date range are ignored; both end dates are still inside it.
        if (now() < c.startDate || now() > c.endDate) return;
        auto open = [&c](int day) {
            return day < static_cast<int>(c.week.size()) && c.week[static_cast<std::size_t>(day)] == 1;
        };
        bool found = false;
        for (int day = today + 1; day <= 6; ++day) {
            if (!open(day)) continue;
            if (day < best) {
                best = day;
                result = day;
                laterThisWeek = true;
                found = true;
            }
            // Days are tried in ascending order, so the first open one is this condition's nearest
            // and later ones can't improve on it.
            break;
        }
        // A day later this week has a rank of at most 6, while next week's start at 7, so the
        // second scan is pointless once one has been found by this or an earlier condition.
        if (found || laterThisWeek) return;
        for (int day = 0; day <= today; ++day) {
            if (!open(day)) continue;
            if (7 + day < best) {
                best = 7 + day;
                result = day;
            }
            break;
        }
    });
    return DateUtil::getWeekDayByIndex(result);
}

// True when the key quest has an open-item row and the window picked by getNextFreeTimeSchedule
// spans the whole day. Such a window has normally begun already, so it is found through the
// fallback there; another window starting later today would be picked first and make this false.
// The comparison depends on the exact text that convertHHMMSStoHHMM produces, so a change of its
// format must be carried over here.
bool KeyquestLogic::isDailyKeyquest(int keyquestId) {
    if (!MKeyquestOpenItemDao::isById(keyquestId) ||
        MKeyquestOpenItemDao::selectById(keyquestId).keyquestId <= 0)
        return false;
    const std::vector<std::string> schedule = getNextFreeTimeSchedule(keyquestId);
    return schedule.size() >= 2 && schedule[0] == "0:00" && schedule[1] == "24:00";
}

std::string KeyquestLogic::getOpenTimeTextByMinutes(int minutes) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // From 60 minutes on only whole hours are shown and the rest is dropped: 90 gives 1, while 59
    // stays 59 in the minutes text.
    if (minutes >= 60) return PelmoraFormat::format(texts->getCNLang("02844"), minutes / 60);
    return PelmoraFormat::format(texts->getCNLang("02845"), minutes);
}

// Looks for a running effect on the type of the first playable quest group and divides 100 by its
// parameter in whole numbers: 50 gives 2 and 30 gives 3. The result 1 means that no reduction
// applies, and the check for a parameter of 0 or less also prevents a division by zero.
int KeyquestLogic::calcCostDenominator(int keyquestId) {
    const std::vector<MQuestGroup> groups = findActiveQuests(keyquestId);
    if (groups.empty()) return 1;
    const MTermQuestEffect* effect = runningEffectOf(groups.front().questGroupType);
    if (!effect || effect->effectParam <= 0) return 1;
    return 100 / effect->effectParam;
}

std::string KeyquestLogic::getNoticeMessage(int keyquestId) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    if (isMainStory(keyquestId)) {
        // The main story uses the effect of quest group type 0 directly, without looking at its
        // quest groups. While that effect runs a text is always returned, with 0 as its number
        // when the parameter is 0.
        const MTermQuestEffect* effect = runningEffectOf(0);
        if (!effect) return {};
        return PelmoraFormat::format(texts->getCNLang("02842"),
                                     effect->effectParam == 0 ? 0 : 100 / effect->effectParam);
    }
    int divisor = 1;
    if (hasActiveQuest(keyquestId)) {
        divisor = calcCostDenominator(keyquestId);
    } else {
        // Without a playable quest of its own, the key quest may just lead to a nested area. The
        // first key quest listed there, the one with the lowest seqNo, then stands for the whole
        // area; the search goes one level down and no further.
        const std::vector<const MKeyquestOpenGroup*> groups = openGroupsOf(keyquestId);
        if (groups.empty()) return {};
        const std::vector<MKeyquest> nested = findActiveKeyquests(groups.front()->keyquestAreaId);
        if (nested.empty()) return {};
        divisor = calcCostDenominator(nested.front().keyquestId);
    }
    // A divisor of 1 means the normal cost, so there is nothing to announce and the text stays
    // empty.
    if (divisor < 2) return {};
    return PelmoraFormat::format(texts->getCNLang("02843"), divisor);
}

// Picks the rule by tab first and by plan event second, so a main tab key quest is judged by its
// area groups even if it has an event. For events, a start later than the last visit lights the
// badge; timeRemainingType 4 takes the date from which the event is shown in place of its start.
bool KeyquestLogic::isNewBadgeCheck(int keyquestId, KeyquestTabType tab, const std::string& lastSeen) {
    if (tab == KEYQUEST_TAB_MAIN) return isNewBadgeCheckMain(keyquestId, lastSeen);
    if (!isEventQuest(keyquestId)) return isNewBadgeCheckNormal(keyquestId, lastSeen);
    const std::int64_t seen = DateUtil::timeValueOf(lastSeen);
    const bool fromShowStart = MKeyquestDao::selectById(keyquestId).timeRemainingType == 4;
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId)) {
        if (!MPlanEventDao::isById(g->planEventId)) continue;
        const MPlanEvent& e = MPlanEventDao::selectById(g->planEventId);
        if (seen < DateUtil::timeValueOf(fromShowStart ? e.planEventShowStartDate : e.planEventStartDate))
            return true;
    }
    return false;
}

bool KeyquestLogic::isNewBadgeCheckMain(int keyquestId, const std::string& lastSeen) {
    const std::int64_t seen = DateUtil::timeValueOf(lastSeen);
    const int world = MKeyquestDao::selectById(keyquestId).worldId;
    for (const MAreaGroup& g : MAreaGroupCustomDao::selectByWorldId(world, false)) {
        const std::int64_t start = DateUtil::timeValueOf(g.eventAreaStartDate);
        // The start must lie after the last visit and not in the future. With a visit at 100 and
        // the time now 200, a start at 150 lights the badge, while 100 and 250 do not.
        if (seen < start && start <= now()) return true;
    }
    return false;
}

bool KeyquestLogic::isNewBadgeCheckNormal(int keyquestId, const std::string& lastSeen) {
    // Every check begins with an empty set, which the recursion then shares, so results of one
    // badge don't affect the next.
    std::set<int> visited;
    return newBadgeNormal(keyquestId, lastSeen, visited);
}

// Nested areas may name each other in a ring: each key quest is looked at once.
bool KeyquestLogic::newBadgeNormal(int keyquestId, const std::string& lastSeen, std::set<int>& visited) {
    if (!visited.insert(keyquestId).second) return false;
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId)) {
        if (!MKeyquestAreaDao::isById(g->keyquestAreaId)) continue;
        // Nested key quests are asked before this one's own quests, and a single new one at any
        // depth lights the badge of all those above it.
        for (const MKeyquest& q : findActiveKeyquests(g->keyquestAreaId))
            if (q.keyquestId != keyquestId && newBadgeNormal(q.keyquestId, lastSeen, visited)) return true;
    }
    const std::int64_t seen = DateUtil::timeValueOf(lastSeen);
    std::vector<MQuest> quests;
    for (const MQuestGroup& group : findActiveQuests(keyquestId)) {
        if (!MKeyquestOpenGroupDao::isById(keyquestId, group.questGroupId)) continue;
        // Only playable groups flagged as new in this key quest's open-group row count, and only
        // if they became playable after the last visit.
        if (!MKeyquestOpenGroupDao::selectById(keyquestId, group.questGroupId).newFlg) continue;
        if (seen >= DateUtil::timeValueOf(group.playableStartDate)) continue;
        const std::vector<MQuest> rows = MQuestCustomDao::selectByGroupId(group.questGroupId);
        quests.insert(quests.end(), rows.begin(), rows.end());
    }
    for (const MQuest& q : quests) {
        // A quest without a status row counts as unplayed, just like one with playStatus 0. The
        // badge therefore goes out once each collected quest has another status, even if the last
        // visit time has not moved on.
        if (!TQuestStatusDao::isById(accountId(), q.questId)) return true;
        if (TQuestStatusDao::selectById(accountId(), q.questId).playStatus == 0) return true;
    }
    return false;
}
