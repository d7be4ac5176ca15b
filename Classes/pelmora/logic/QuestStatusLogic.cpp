/*
 * Answers whether a quest group is open or playable and how far the account has come in each
 * world. The answers join master rows, which describe the groups and their order, with the
 * account's status rows, which hold a playStatus per group. Playability builds on openness and
 * adds date windows and conditions, while the world checks start from a first group id taken from
 * the app config. Nothing is cached here, so each call reflects the current rows and the
 * synchronised time.
 */
#include "Classes/pelmora/logic/QuestStatusLogic.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootCustomDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/QuestShiftGroup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}

// Null means the account has no status row for the group, which the callers treat as not open or
// not cleared. The pointer refers to the DAO's own row, so use it at once and do not keep it.
const TQuestGroupStatus* statusOf(std::int64_t questGroupId) {
    if (!TQuestGroupStatusDao::isById(accountId(), questGroupId)) return nullptr;
    return &TQuestGroupStatusDao::selectById(accountId(), questGroupId);
}

} // namespace

// A group at status 0 or 1 is open. At status 2, the one the clear checks below look for, it stays
// open only if replayFlg is 1; other statuses are closed.
bool QuestStatusLogic::isOpened(const MQuestGroup& group) {
    const TQuestGroupStatus* status = statusOf(group.questGroupId);
    if (!status) return false;
    if (status->playStatus == 0 || status->playStatus == 1) return true;
    return status->playStatus == 2 && group.replayFlg == 1;
}

// Each check can only refuse, so all that apply must pass: the group is open, now lies in its
// playable period, the time condition holds for join type 2, and a linked plan event is running.
bool QuestStatusLogic::isPlayable(const MQuestGroup& group) {
    if (!isOpened(group)) return false;
    const MQuestGroup& row = MQuestGroupDao::selectById(group.questGroupId);
    if (!DateUtil::isStillValidNow(now(), row.playableStartDate, row.playableEndDate)) return false;
    if (group.joinConditionType == 2 &&
        !QuestOpenConditionCheckLogic::validTimeCondition(questshift::shiftGroupSeq(), group.questGroupId))
        return false;
    if (group.planEventId > 0) {
        const MPlanEvent& event = MPlanEventDao::selectById(row.planEventId);
        if (!DateUtil::isStillValidNow(now(), event.planEventStartDate, event.planEventEndDate)) return false;
    }
    return true;
}

// Both ids are checked before their rows are read, so an unknown quest or group is simply not
// playable.
bool QuestStatusLogic::isPlayableByQuestId(std::int64_t questId) {
    if (!MQuestDao::isById(questId)) return false;
    const std::int64_t groupId = MQuestDao::selectById(questId).questGroupId;
    if (!MQuestGroupDao::isById(groupId)) return false;
    return isPlayable(MQuestGroupDao::selectById(groupId));
}

// The list's own order decides which key quest is last. The empty case is split off because back()
// on an empty vector is undefined.
WorldId QuestStatusLogic::getLastReleasedWorldId() {
    const std::vector<MKeyquest> keyquests = KeyquestLogic::findActiveKeyquests(KEYQUEST_TAB_MAIN);
    return static_cast<WorldId>(keyquests.empty() ? 0 : keyquests.back().worldId);
}

// Last means furthest along the story, not latest by time: if the newest root has no cleared group
// and the one before has groups 1 and 2 cleared, group 2 is returned. The result is a copy, while
// the sorting works on pointers to the DAO's rows.
MQuestGroup QuestStatusLogic::getMainQuestGroupLastClear(WorldId world) {
    std::vector<MQuestRoot> roots = MQuestRootCustomDao::selectByPartNo(static_cast<int>(world));
    std::stable_sort(roots.begin(), roots.end(),
                     [](const MQuestRoot& a, const MQuestRoot& b) { return a.seqNo > b.seqNo; });
    for (const MQuestRoot& root : roots) {
        std::vector<const MQuestGroup*> groups;
        auto [git, gend] = MQuestGroupDao::selectAll();
        for (; git != gend; ++git)
            if (git->second.questRootId == root.questRootId) groups.push_back(&git->second);
        std::stable_sort(groups.begin(), groups.end(), [](const MQuestGroup* a, const MQuestGroup* b) {
            return a->questRootSeqNo > b->questRootSeqNo;
        });
        for (const MQuestGroup* group : groups) {
            const TQuestGroupStatus* status = statusOf(group->questGroupId);
            if (status && status->playStatus == 2) return *group;
        }
    }
    return MQuestGroup{};
}

bool QuestStatusLogic::isActiveWorld3QuestGroup() {
    const std::string date = PelmoraAppConfig::getAsString(APP_CONFIG_WORLD3_QUEST_GROUP_OPEN_DATE, "");
    // An absent date reads as long past: world 3 is then active.
    if (date.empty()) return true;
    return DateUtil::timeValueOf(date) <= now();
}

// The config text may be a comma-separated list, of which only the first id counts: "12,15" gives
// 12. Without a comma the whole text is read, and text with no number gives 0.
std::int64_t QuestStatusLogic::getFirstOpenedQuestGroupId(WorldId world) {
    PelmoraAppConfigKey key;
    if (world == WORLD_ID_2)
        key = APP_CONFIG_INIT_WORLD2_OPEN_QUEST_GROUP;
    else if (world == WORLD_ID_3)
        key = APP_CONFIG_INIT_WORLD3_OPEN_QUEST_GROUP;
    else
        return 0;
    const std::string text = PelmoraAppConfig::getAsString(key, "");
    return std::strtoll(text.substr(0, text.find(',')).c_str(), nullptr, 10);
}

// A status row for the world's first group is enough, whatever its playStatus. World 3 must also
// have reached its opening date.
bool QuestStatusLogic::isWorldAdded(WorldId world) {
    if (world == WORLD_ID_1) return true;
    if (world == WORLD_ID_3 && !isActiveWorld3QuestGroup()) return false;
    return statusOf(getFirstOpenedQuestGroupId(world)) != nullptr;
}

// Only world 3 is tested. The first group's areaId marks the chapter, and the group with the
// highest questRootSeqNo in that area must be at status 2; clearing earlier ones is not enough.
bool QuestStatusLogic::isChapterZeroCleared(WorldId world) {
    if (world != WORLD_ID_3) return true;
    const std::int64_t first = getFirstOpenedQuestGroupId(WORLD_ID_3);
    if (!MQuestGroupDao::isById(first)) return false;
    const std::int64_t areaId = MQuestGroupDao::selectById(first).areaId;
    const MQuestGroup* last = nullptr;
    auto [it, end] = MQuestGroupDao::selectAll();
    for (; it != end; ++it) {
        const MQuestGroup& group = it->second;
        if (group.areaId != areaId) continue;
        // Key order is id order: among equal seq numbers the later id wins.
        if (!last || group.questRootSeqNo >= last->questRootSeqNo) last = &group;
    }
    if (!last) return false;
    const TQuestGroupStatus* status = statusOf(last->questGroupId);
    return status && status->playStatus == 2;
}

int QuestStatusLogic::getNewWorldReleasedTutorialId(WorldId world) {
    return world == WORLD_ID_3 ? 160 : 0;
}
