/*
 * Keys skill rows by card and seqNo, so a card's rows are ordered by seqNo.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardHaveSkill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardHaveSkillDao : public GameDataDao<MCardHaveSkillDao, MCardHaveSkill, std::int64_t, int> {
public:
    static Key keyOf(const MCardHaveSkill& r) { return Key(r.cardId, r.seqNo); }
};
