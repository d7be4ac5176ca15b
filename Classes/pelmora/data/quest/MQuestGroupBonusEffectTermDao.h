/*
 * Keys the terms by questGroupBonusId, not bonusEffectId, so several terms can carry the same
 * effect id.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTerm.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestGroupBonusEffectTermDao
    : public GameDataDao<MQuestGroupBonusEffectTermDao, MQuestGroupBonusEffectTerm, std::int64_t> {
public:
    static Key keyOf(const MQuestGroupBonusEffectTerm& r) { return Key(r.questGroupBonusId); }
};
