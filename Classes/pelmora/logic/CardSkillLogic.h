#pragma once
// The learned skills of an owned card by kind, and how far a skill can be raised.
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/CardRuleTypes.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/logic/SkillLogic.h"

class MCardSkillEffect;

class CardSkillLogic {
public:
    static CardSkillLogic* getInstance();
    virtual ~CardSkillLogic() = default;

    // The effects of one skill, in the order the caller collected them.
    using Effects = std::vector<const MCardSkillEffect*>;
    using CardSkillTable = std::unordered_map<std::int64_t, std::vector<std::int64_t>>;
    // Per edit type (attack 2, recovery 3, HP 4) a value.
    using EditValues = std::map<ConfigSortPrince::AutoEditType, int>;

    // The card's skill with that id ("i"); the empty skill when none.
    static TUserCardSkill findUserCardSkill(const TUserCard& userCard, std::int64_t id);
    static std::vector<TUserCardSkill> findHiddenSkill(const TUserCard& userCard);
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
    // Whether the card's skills of the table (built once per list) work in the quest group.
    static bool hasEnableEventSkill(std::int64_t cardId, std::int64_t questGroupId,
                                    const CardSkillTable& cardSkills,
                                    const SkillLogic::EffectTable& skillEffects);
    static bool hasCardExpUprateLeaderSkill(const TUserCard& userCard);
    // Card id to its skill ids of the division that have a skill row, in table order.
    static CardSkillTable getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType division);
    static SkillLogic::EffectTable getSkillIdToSkillTypeAndApplyParamMapTable();

    // Effect tests over one skill's effects; an empty list answers false.
    static bool hasInferioritySkill(const Effects& effects);
    static bool hasParameterUpSkill(const Effects& effects);
    static bool hasAttributeSkill(const Effects& effects);
    static bool hasDemeritSkill(const Effects& effects);
    static bool hasDemeritAttack(const Effects& effects);
    static bool hasDemeritRecover(const Effects& effects);
    static bool hasDemeritHp(const Effects& effects);

    // Ranking of leader skills for automatic editing.
    static int getAutoEditSkillTargetValue(SkillTargetType skillTargetType);
    static std::int64_t calcPriority(unsigned long weight, int value);
    // The edit type the effect serves (0 none); with an attribute chosen, attribute-bound
    // kinds serve nothing.
    static int getEditTypeForSkill(const MCardSkillEffect& effect, int attr);
    static bool checkSelectedSkill(const Effects& effects, ConfigSortPrince::AutoEditType type, int attr);
    static bool checkPositiveSkill(const Effects& effects, ConfigSortPrince::AutoEditType type, int attr);
    static bool checkNegativeSkill(const Effects& effects, ConfigSortPrince::AutoEditType type, int attr);
    static std::int64_t calcResultPriority(ConfigSortPrince::AutoEditType type, EditValues& values);
    // The priority and the mean reach of the effects that count.
    static std::pair<std::int64_t, int> getLeaderSkillPriority(const Effects& effects,
                                                               ConfigSortPrince::AutoEditType type, int attr);
    static std::uint64_t getLeaderSkillVariantValue(const Effects& effects, int attr);
    static bool isStatusUpLeaderSkillFilterType(ConfigSortPrince::LeaderSkillFilterType type);
    // The filter types of the card's leader skills (may repeat); status-up kinds skip penalties.
    static std::vector<ConfigSortPrince::LeaderSkillFilterType> findLeaderSkillSortType(
        const TUserCard& userCard,
        const std::unordered_map<int, ConfigSortPrince::LeaderSkillFilterType>& filterBySkillType,
        const std::unordered_map<std::int64_t, std::set<const MCardSkillEffect*>>& effectsBySkill);

private:
    CardSkillLogic() = default;
};
