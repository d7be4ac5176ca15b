#pragma once
// The learned skills of an owned card by kind, and how far a skill can be raised.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"

class CardSkillLogic {
public:
    CardSkillLogic() = delete;
    // The card's special skills (division 1), in the card's skill order.
    static std::vector<TUserCardSkill> findSpecificSkill(const TUserCard& userCard);
    // The card's leader skills (division 2), in the card's skill order.
    static std::vector<TUserCardSkill> findLeaderSkill(const TUserCard& userCard);
    // Counting up from fromLevel, the last level the skill level table has a row for;
    // fromLevel - 1 when it has none.
    static int getMaxSkillLevel(std::int64_t skillId, int fromLevel);
    // How often the specific skill must be charged at its level; -1 for a card without one.
    static int getSkillCount(const TUserCard& userCard);
};
