#pragma once
// The learned skills of an owned card by kind, and how far a skill can be raised.
#include <cstdint>
#include <map>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/SkillLogic.h"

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
    // Level of the first specific skill and how far it can go; 0 without one.
    static int getSpecificSkillLevel(const TUserCard& userCard);
    static int getSpecificSkillLevel(std::int64_t userCardId);
    static int getSpecificMaxSkillLevel(const TUserCard& userCard);
    static int getSpecificMaxSkillLevel(std::int64_t userCardId);
    // Appends the card's hidden skills with a skill row, in the card's skill order.
    static void storingHiddenSkillList(std::int64_t cardId, std::vector<std::int64_t>& out);
    // The event bonuses the card's hidden skills grant in the quest group.
    static std::map<SkillLogic::SpecialUpEffectType, int> getSpecialUpEffectType(std::int64_t cardId,
                                                                                 std::int64_t questGroupId);
    // How often the specific skill must be charged at its level; -1 for a card without one.
    static int getSkillCount(const TUserCard& userCard);
};
