#include "Classes/pelmora/logic/TermQuestEffectLogic.h"

#include <cstdint>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"
#include "Classes/zelklib/utils/Saturate.h"

int TermQuestEffectLogic::getQuestPlayCost(int cost, QuestGroupType type) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    auto [begin, end] = MTermQuestEffectDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MTermQuestEffect& e = it->second;
        if (e.questGroupType != type) continue;
        if (!DateUtil::isStillValidNow(now, e.effectStartDate, e.effectEndDate)) continue;
        // A wide product: a large cost times its percentage must not wrap.
        const std::int64_t scaled = static_cast<std::int64_t>(cost) * e.effectParam;
        std::int64_t out = 0;
        if (e.rounding == 1)
            out = (scaled + 99) / 100;
        else if (e.rounding == 2)
            out = (scaled + 50) / 100;
        else if (e.rounding == 3)
            out = scaled / 100;
        else
            continue;
        // An effect never makes a quest free.
        return out == 0 ? 1 : saturate::clamp<int>(out); // a cost past the int range stays at its top
    }
    return cost;
}
