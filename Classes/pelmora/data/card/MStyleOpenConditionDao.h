/*
 * Keys conditions by styleOpenConditionId, a field that MPrinceStyle rows carry under the same
 * name.
 */
#pragma once

#include "Classes/pelmora/data/card/MStyleOpenCondition.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStyleOpenConditionDao : public GameDataDao<MStyleOpenConditionDao, MStyleOpenCondition, int> {
public:
    static Key keyOf(const MStyleOpenCondition& r) { return Key(r.styleOpenConditionId); }
};
