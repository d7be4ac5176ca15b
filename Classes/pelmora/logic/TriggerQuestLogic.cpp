#include "Classes/pelmora/logic/TriggerQuestLogic.h"

#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace triggerquest {

namespace {
constexpr int kCleared = 2;
} // namespace

bool isCleared(std::int64_t questId) {
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    return TQuestStatusDao::isById(account, questId) &&
           TQuestStatusDao::selectById(account, questId).playStatus == kCleared;
}

} // namespace triggerquest
