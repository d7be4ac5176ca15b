/*
 * Decides whether quests are cleared from the account's status rows, and uses that to find the
 * area effect a cleared trigger quest has unlocked.
 */
#include "Classes/pelmora/logic/TriggerQuestLogic.h"

#include "Classes/pelmora/data/quest/MAreaGroupEffectCustomDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace triggerquest {

namespace {
constexpr int kCleared = 2;
} // namespace

bool isCleared(std::int64_t questId) {
    return isCleared(PlatformUtils::getAccountId<long long>(), questId);
}

// The row's existence is tested first, so a quest without a status row counts as not cleared.
bool isCleared(std::int64_t account, std::int64_t questId) {
    return TQuestStatusDao::isById(account, questId) &&
           TQuestStatusDao::selectById(account, questId).playStatus == kCleared;
}

// The first match in the order the DAO delivers wins, and it is returned as a copy; without a
// match the result is empty.
std::optional<MAreaGroupEffect> firstClearedAreaGroupEffect(std::int64_t account, std::int64_t areaGroupId,
                                                            int range, std::int64_t time) {
    for (const MAreaGroupEffect& e : MAreaGroupEffectCustomDao::selectByAreaGroupIdAndDate(areaGroupId, time))
        if (e.areaGroupEffectRange == range && isCleared(account, e.triggerQuestId)) return e;
    return std::nullopt;
}

} // namespace triggerquest
