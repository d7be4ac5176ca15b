/*
 * Tells whether a quest group is a sudden one and how long the player can still play it. The
 * group's master rows give its sudden ids, the account's status rows with those ids give end
 * times, and the latest of them less the synced time gives the minutes left.
 */
#include "Classes/pelmora/logic/SuddenQuestLogic.h"

#include <algorithm>
#include <set>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MSuddenQuestGroupDao.h"
#include "Classes/pelmora/data/quest/TSuddenQuestStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

bool SuddenQuestLogic::isSuddenQuest(std::int64_t questGroupId) {
    auto [begin, end] = MSuddenQuestGroupDao::selectAll();
    return std::any_of(begin, end, [&](const auto& e) { return e.second.questGroupId == questGroupId; });
}

std::int64_t SuddenQuestLogic::findLongestQuestEndDate(std::int64_t questGroupId) {
    // Several master rows may share the group, so their ids are gathered first and the status rows
    // are then scanned once.
    std::set<int> ids;
    auto [begin, end] = MSuddenQuestGroupDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.questGroupId == questGroupId) ids.insert(it->second.suddenId);
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // Starting from 0 makes a group without an appearance look long past, which getRemainMinutes
    // turns into 0 minutes.
    std::int64_t latest = 0;
    auto [sBegin, sEnd] = TSuddenQuestStatusDao::selectAll();
    for (auto it = sBegin; it != sEnd; ++it) {
        const TSuddenQuestStatus& s = it->second;
        if (s.accountId != account || !ids.count(s.suddenId)) continue;
        latest = std::max(latest, DateUtil::timeValueOf(s.limitPlayable));
    }
    return latest;
}

int SuddenQuestLogic::getRemainMinutes(std::int64_t questGroupId) {
    const std::int64_t d =
        findLongestQuestEndDate(questGroupId) - TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (d <= 0) return 0;
    // Taking 1 off before dividing rounds up without an extra minute: 1 and 60 seconds give 1, 61
    // seconds give 2.
    return saturate::clamp<int>((d - 1) / 60 + 1); // a far end date: minutes past the int range
}
