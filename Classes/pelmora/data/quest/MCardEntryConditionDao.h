#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MCardEntryCondition.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardEntryConditionDao : public GameDataDao<MCardEntryConditionDao, MCardEntryCondition, std::int64_t> {
public:
    static Key keyOf(const MCardEntryCondition& r) { return Key(r.cardEntryConditionId); }
};
