#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/ultimate/MScoremodeUltimate.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MScoremodeUltimateDao : public GameDataDao<MScoremodeUltimateDao, MScoremodeUltimate, int, int> {
public:
    static Key keyOf(const MScoremodeUltimate& r) { return Key(r.ultimateId, r.scoremodeUltimateId); }

    static std::vector<MScoremodeUltimate>
    select(const std::function<bool(const MScoremodeUltimate&)>& predicate);
    // A special theme whose window holds the synchronised time.
    static bool hasSpecialTheme();
    // The open special theme that started first; a default row when none is open.
    static MScoremodeUltimate getSpecialTheme();
    // Whether some row plays that quest, whatever its season or window. The id is taken whole:
    // cut to 32 bits, a quest above 2^31 - 1 would be judged as another quest.
    static bool questIsScoremodeUltimate(std::int64_t questId);
};
