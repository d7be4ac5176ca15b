/*
 * Keys date windows by dateActivationId, the id through which other master rows name a window.
 */
#pragma once
#include "Classes/pelmora/data/MDateActivationCondition.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDateActivationConditionDao
    : public GameDataDao<MDateActivationConditionDao, MDateActivationCondition, int> {
public:
    static Key keyOf(const MDateActivationCondition& r) { return Key(r.dateActivationId); }
};
