#include "Classes/pelmora/logic/CardEnhanceLogic.h"

#include <algorithm>

int CardEnhanceLogic::getSameMaterialCount(std::int64_t userCardId, const std::vector<std::int64_t>& materialIds) {
    return static_cast<int>(std::count(materialIds.begin(), materialIds.end(), userCardId));
}

std::vector<std::int64_t> CardEnhanceLogic::getEvolutionRelatedCardSpecificSkillIdList(std::int64_t) { return {}; }

void CardEnhanceLogic::getSkillUpCount(std::int64_t, std::int64_t, int, int& sureCount, int& possibleCount) {
    sureCount = possibleCount = 0;
}

void CardEnhanceLogic::getSkillUpCount(std::int64_t, const std::vector<std::int64_t>&, int& sureCount,
                                       int& possibleCount) {
    sureCount = possibleCount = 0;
}

void CardEnhanceLogic::getSkillUpCount(std::int64_t, std::int64_t, const std::vector<std::int64_t>&, int& sureCount,
                                       int& possibleCount) {
    sureCount = possibleCount = 0;
}
