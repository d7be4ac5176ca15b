#pragma once
// A card's skill rows by role: the first of the card's rows, in key order, of that
// division; null when the card has none.
#include <cstdint>

#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"

class MCardHaveSkillCustomDao {
public:
    // The row stays valid until the table changes.
    static const MCardHaveSkill* getCardHaveLeaderSkill(std::int64_t cardId);
    static const MCardHaveSkill* getCardHaveSpecificSkill(std::int64_t cardId);
};
