#include "Classes/pelmora/logic/QuestStatusLogic.h"

#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/DateUtil.h"
#include "Classes/pelmora/logic/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
// Remainder with the sign of x; a divisor of 0 leaves x as it is.
std::int64_t modOrSelf(std::int64_t x, std::int64_t n) {
    return n == 0 ? x : x % n;
}
} // namespace

bool QuestStatusLogic::isOpened(const MQuestGroup& group) {
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    if (!TQuestGroupStatusDao::isById(account, group.questGroupId)) return false;
    const int status = TQuestGroupStatusDao::selectById(account, group.questGroupId).playStatus;
    if (status == 0 || status == 1) return true;
    return status == 2 && group.replayFlg == 1;
}

bool QuestStatusLogic::isPlayable(const MQuestGroup& group) {
    if (!isOpened(group)) return false;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const MQuestGroup& row = MQuestGroupDao::selectById(group.questGroupId);
    if (!DateUtil::isStillValidNow(now, row.playableStartDate, row.playableEndDate)) return false;
    if (group.joinConditionType == 2 &&
        !QuestOpenConditionCheckLogic::validTimeCondition(getShiftGroupSeq(), group.questGroupId))
        return false;
    if (group.planEventId > 0) {
        const MPlanEvent& event = MPlanEventDao::selectById(row.planEventId);
        if (!DateUtil::isStillValidNow(now, event.planEventStartDate, event.planEventEndDate)) return false;
    }
    return true;
}

bool QuestStatusLogic::isPlayableByQuestId(std::int64_t questId) {
    if (!MQuestDao::isById(questId)) return false;
    const std::int64_t groupId = MQuestDao::selectById(questId).questGroupId;
    if (!MQuestGroupDao::isById(groupId)) return false;
    return isPlayable(MQuestGroupDao::selectById(groupId));
}

int QuestStatusLogic::getShiftGroupSeq(std::int64_t accountId, std::int64_t now) {
    const std::int64_t n = PelmoraAppConfig::getAsInt64(APP_CONFIG_ACCOUNT_SPLIT_COUNT, 0);
    const std::int64_t offset = PelmoraAppConfig::getAsInt64(APP_CONFIG_SYSTEM_TIMEZONE_OFFSET, 32400);
    const std::int64_t days = (now + offset) / 86400;
    return static_cast<int>(modOrSelf(modOrSelf(accountId, n) + modOrSelf(days, n), n) + 1);
}

int QuestStatusLogic::getShiftGroupSeq() {
    return getShiftGroupSeq(PlatformUtils::getAccountId<long long>(),
                            TimeSyncLogic::getInstance()->getSyncedUnixTime());
}
