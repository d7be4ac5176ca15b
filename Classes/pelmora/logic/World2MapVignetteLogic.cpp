/*
 * Picks the picture for an area group by gathering the group's effects, sorting them by falling
 * priority and taking the first that qualifies. The group's icon is the fallback, also when the
 * group has no effects.
 */
#include "Classes/pelmora/logic/World2MapVignetteLogic.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/data/quest/MAreaGroup.h"
#include "Classes/pelmora/data/quest/MVignetteEffectDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
constexpr int kCleared = 2;
}

std::string World2MapVignetteLogic::getVignetteImagePath(const MAreaGroup& group) {
    std::vector<MVignetteEffect> effects;
    auto [it, end] = MVignetteEffectDao::selectAll();
    for (; it != end; ++it)
        if (it->second.areaGroupId == group.areaGroupId) effects.push_back(it->second);
    // The stable sort keeps table order among equal priorities: 1, 3, 3 becomes 3, 3, 1, with the
    // earlier 3 tried first.
    std::stable_sort(effects.begin(), effects.end(), [](const MVignetteEffect& a, const MVignetteEffect& b) {
        return a.priority > b.priority;
    });
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    for (const MVignetteEffect& e : effects) {
        // An effect without an image is passed over even if its quest is cleared, so one of lower
        // priority can win. A quest with no status record counts as not cleared.
        if (e.imageId.empty() || !TQuestStatusDao::isById(account, e.triggerQuestId)) continue;
        if (TQuestStatusDao::selectById(account, e.triggerQuestId).playStatus == kCleared) return e.imageId;
    }
    return group.areaGroupIconImageId;
}
