#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuestCondition.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestConditionDao : public GameDataDao<MQuestConditionDao, MQuestCondition, int, std::int64_t> {
public:
    static Key keyOf(const MQuestCondition& r) { return Key(r.conditionGroupId, r.needQuestGroupId); }
};
