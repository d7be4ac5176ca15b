#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TEventBonusEffectTime.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TEventBonusEffectTimeDao
    : public GameDataDao<TEventBonusEffectTimeDao, TEventBonusEffectTime, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TEventBonusEffectTime& r) { return Key(r.accountId, r.planEventId); }
};
