#pragma once
// Prince training previews: what feeding materials to a base card would do.
#include <cstdint>
#include <vector>

class MCardLevelUpExp;

class CardEnhanceLogic {
public:
    CardEnhanceLogic() = delete;
    // The experience row of the card's curve for the level: the base curve up to the
    // master cap, the limit-break curve above it.
    static const MCardLevelUpExp& getCardLevelUpExp(std::int64_t cardId, int level);
    static int getCardLevelUpTotalExp(std::int64_t cardId, int level);
    // How often the id is among the chosen materials.
    static int getSameMaterialCount(std::int64_t userCardId, const std::vector<std::int64_t>& materialIds);
    // A base id of 0 (nothing chosen) answers 0 in each of these.
    static std::int64_t calcNeedGold(std::int64_t baseUserCardId,
                                     const std::vector<std::int64_t>& materialIds);
    static std::int64_t calcGetExp(std::int64_t baseUserCardId, const std::vector<std::int64_t>& materialIds);
    static int calcLimitBreakCount(std::int64_t baseUserCardId, const std::vector<std::int64_t>& materialIds);
    static int calcMaxLevel(std::int64_t baseUserCardId, int limitBreakGain);
    static int calcLevelUp(std::int64_t baseUserCardId, int maxLevel, std::int64_t gainedExp);
    // Experience still missing to the next level; the surplus (0 or less) at the cap.
    static std::int64_t calcLevelUpNeedExp(std::int64_t baseUserCardId, int level, int maxLevel,
                                           std::int64_t gainedExp);
    // The whole preview of a feed; every output 0 without a base.
    static void simulateEnhance(std::int64_t baseUserCardId, const std::vector<std::int64_t>& materialIds,
                                int& currentLevel, int& resultLevel, int& resultMaxLevel,
                                std::int64_t& gainedExp, int& limitBreakGain, std::int64_t& nextLevelExp);
    // Specific skill ids of the card's evolution line (may repeat).
    static std::vector<std::int64_t> getEvolutionRelatedCardSpecificSkillIdList(std::int64_t cardId);
    // Skill levels one material adds to the base's specific skill for certain and
    // possibly, after alreadyRaised levels from other materials.
    static void getSkillUpCount(std::int64_t materialUserCardId, std::int64_t baseUserCardId,
                                int alreadyRaised, int& sureCount, int& possibleCount);
    // Summed over the whole feed.
    static void getSkillUpCount(std::int64_t baseUserCardId, const std::vector<std::int64_t>& materialIds,
                                int& sureCount, int& possibleCount);
    // One candidate in the company of the other chosen materials.
    static void getSkillUpCount(std::int64_t materialUserCardId, std::int64_t baseUserCardId,
                                const std::vector<std::int64_t>& materialIds, int& sureCount,
                                int& possibleCount);
    // How many of the offered copies of a material still add experience, breaks or skill
    // levels, after materials that bring the base to currentTotalExp (0 to copyCount).
    static int getMaxNeededMaterialCardCount(std::int64_t baseUserCardId, float currentTotalExp,
                                             int limitBreakGain, int sureSkillUpCount,
                                             std::int64_t materialUserCardId, int copyCount);
};
