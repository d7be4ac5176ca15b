#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MOpenCondition.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MOpenConditionDao : public GameDataDao<MOpenConditionDao, MOpenCondition, std::int64_t, int> {
public:
    static Key keyOf(const MOpenCondition& r) { return Key(r.questGroupId, r.priority); }
};
