#pragma once
// Prince training previews: what feeding materials to a base card would do.
#include <cstdint>
#include <vector>

class CardEnhanceLogic {
public:
    CardEnhanceLogic() = delete;
    // How often the id is among the chosen materials.
    static int getSameMaterialCount(std::int64_t userCardId, const std::vector<std::int64_t>& materialIds);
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
};
