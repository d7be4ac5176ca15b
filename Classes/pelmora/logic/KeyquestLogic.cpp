#include "Classes/pelmora/logic/KeyquestLogic.h"

#include <algorithm>

#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/logic/DateActivationConditionLogic.h"
#include "Classes/pelmora/logic/DateUtil.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

// waits for TakeWalkQuestWork: the hideout's take-walk key quest is not told apart yet.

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

void sortBySeqNo(std::vector<MKeyquest>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MKeyquest& a, const MKeyquest& b) { return a.seqNo < b.seqNo; });
}

} // namespace

std::vector<MKeyquest> KeyquestLogic::findActiveKeyquests(int keyquestAreaId) {
    std::vector<MKeyquest> out;
    auto [it, end] = MKeyquestDao::selectAll();
    for (; it != end; ++it) {
        const MKeyquest& q = it->second;
        if (q.keyquestAreaId != keyquestAreaId) continue;
        if (isMainStory(q.keyquestId)) {
            out.push_back(q);
            continue;
        }
        if (!activeWindow(q.dateActivationId)) continue;
        const std::vector<const MKeyquestOpenGroup*> groups = openGroupsOf(q.keyquestId);
        if (!groups.empty() && (groups.front()->planEventId > 0 || groups.front()->keyquestAreaId > 0)) {
            out.push_back(q);
            continue;
        }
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
    sortBySeqNo(out);
    return out;
}

bool KeyquestLogic::isMainStory(int keyquestId) {
    if (!MKeyquestDao::isById(keyquestId)) return false;
    const int world = MKeyquestDao::selectById(keyquestId).worldId;
    return world != 0 && world != 4;
}

bool KeyquestLogic::isEventQuest(int keyquestId) {
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId))
        if (MPlanEventDao::isById(g->planEventId)) return true;
    return false;
}

// The plan-event rows carry no escort columns yet, so no key quest is an escort.
bool KeyquestLogic::isEscortQuest(int) {
    return false;
}

bool KeyquestLogic::isEscortCompQuest(int) {
    return false;
}

bool KeyquestLogic::isEventMapReleation(const MKeyquest& keyquest) {
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquest.keyquestId))
        if (g->areaGroupId > 0) return true;
    return false;
}

std::vector<MQuestGroup> KeyquestLogic::findActiveQuests(int keyquestId) {
    std::vector<MQuestGroup> out;
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId)) {
        if (!MQuestGroupDao::isById(g->questGroupId)) continue;
        const MQuestGroup& group = MQuestGroupDao::selectById(g->questGroupId);
        if (QuestStatusLogic::isPlayable(group)) out.push_back(group);
    }
    return out;
}

bool KeyquestLogic::hasActiveQuest(int keyquestId) {
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId))
        if (MQuestGroupDao::isById(g->questGroupId) &&
            QuestStatusLogic::isPlayable(MQuestGroupDao::selectById(g->questGroupId)))
            return true;
    return false;
}

bool KeyquestLogic::isPlayable(const MKeyquest& keyquest) {
    if (!activeWindow(keyquest.dateActivationId)) return false;
    auto [it, end] = MKeyquestFreeTimeDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestId == keyquest.keyquestId && activeWindow(it->second.dateActivationId))
            return true;
    if (!TKeyquestStatusDao::isById(accountId(), keyquest.keyquestId)) return false;
    const TKeyquestStatus& status = TKeyquestStatusDao::selectById(accountId(), keyquest.keyquestId);
    if (now() > DateUtil::timeValueOf(status.limitDate)) return false;
    const int playable = MKeyquestOpenItemDao::selectById(keyquest.keyquestId).playableCount;
    return playable == 0 || status.playCount < playable;
}

bool KeyquestLogic::isPlayable(int keyquestId) {
    return isPlayable(MKeyquestDao::selectById(keyquestId));
}

int KeyquestLogic::countKeyItem(int keyquestId) {
    if (!MKeyquestOpenItemDao::isById(keyquestId)) return 0;
    const std::int64_t item = MKeyquestOpenItemDao::selectById(keyquestId).needItemId;
    return TUserItemDao::selectById(accountId(), item).num;
}

bool KeyquestLogic::canOpen(const MKeyquest& keyquest) {
    if (!MKeyquestOpenItemDao::isById(keyquest.keyquestId)) return false;
    return countKeyItem(keyquest.keyquestId) >=
           MKeyquestOpenItemDao::selectById(keyquest.keyquestId).needItemAmount;
}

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

int KeyquestLogic::calculateQuestLimitCount(int keyquestId) {
    if (!MKeyquestOpenItemDao::isById(keyquestId)) return 0;
    const int playable = MKeyquestOpenItemDao::selectById(keyquestId).playableCount;
    if (playable <= 0 || !TKeyquestStatusDao::isById(accountId(), keyquestId)) return 0;
    return playable - TKeyquestStatusDao::selectById(accountId(), keyquestId).playCount;
}

std::int64_t KeyquestLogic::findLongestQuestEndDate(int keyquestId) {
    std::int64_t latest = 0;
    for (const MKeyquestOpenGroup* g : openGroupsOf(keyquestId))
        if (MQuestGroupDao::isById(g->questGroupId))
            latest = std::max(
                latest, DateUtil::timeValueOf(MQuestGroupDao::selectById(g->questGroupId).playableEndDate));
    return latest;
}

// The quest effects that make a notice are not loaded by this client yet.
std::string KeyquestLogic::getNoticeMessage(int) {
    return {};
}
