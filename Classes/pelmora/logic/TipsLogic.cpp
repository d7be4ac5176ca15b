/*
 * Picks the loading tips for a place by filtering twice: tip groups by place and date window, then
 * their tips by the player's level band. The random pick works on that list and falls back to the
 * common place when it is empty.
 */
#include "Classes/pelmora/logic/TipsLogic.h"

#include <algorithm>
#include <random>

#include "Classes/pelmora/data/MTipsDao.h"
#include "Classes/pelmora/data/MTipsGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/DateActivationConditionLogic.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Random.h"

namespace {

// Level 10 is still a beginner, 11 to 30 are the middle band, and everything else, levels below 1
// included, reads the expert flag.
bool inBand(const MTips& tip, int level) {
    if (level >= 1 && level <= 10) return tip.beginnerFlg;
    if (level >= 11 && level <= 30) return tip.middleFlg;
    return tip.expertFlg;
}

// Battle places show only their own tips.
bool generalTipsJoin(TipsPlaceType place) {
    switch (static_cast<int>(place)) {
    case 2:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
        return false;
    default:
        return true;
    }
}

} // namespace

std::vector<MTips> TipsLogic::getTipsListWithCategory(TipsPlaceType place) {
    const int level = TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).lv;
    const long now = static_cast<long>(TimeSyncLogic::getInstance()->getSyncedUnixTime());
    const bool withGeneral = generalTipsJoin(place);
    std::vector<MTips> list;
    auto [groupsBegin, groupsEnd] = MTipsGroupDao::selectAll();
    for (auto g = groupsBegin; g != groupsEnd; ++g) {
        const MTipsGroup& group = g->second;
        // The place's own groups pass, and the common ones join them unless the place is a battle
        // place.
        if (group.tipsPlace != place && !(withGeneral && group.tipsPlace == TIPS_PLACE_COMMON)) continue;
        if (!DateActivationConditionLogic::isActive(group.dateActivationId, now)) continue;
        auto [tipsBegin, tipsEnd] = MTipsDao::selectAll();
        for (auto t = tipsBegin; t != tipsEnd; ++t)
            if (t->second.tipsGroupId == group.tipsGroupId && inBand(t->second, level))
                list.push_back(t->second);
    }
    return list;
}

MTips TipsLogic::getTipsWithCateogory(TipsPlaceType place) {
    std::vector<MTips> list = getTipsListWithCategory(place);
    // The fallback asks for the common place directly, so even a battle place without tips of its
    // own can get a common one.
    if (list.empty()) list = getTipsListWithCategory(TIPS_PLACE_COMMON);
    if (list.empty()) return MTips{};
    // The list is a local copy, so shuffling it disturbs nothing, and its first entry is the
    // random pick.
    std::shuffle(list.begin(), list.end(), engine::random::shared());
    return list.front();
}
