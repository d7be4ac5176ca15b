#pragma once
// Memory-piece training previews: what feeding materials to a base piece would do. The
// prince arithmetic without the attribute bonus, the break curve or skill levels.
#include <cstdint>
#include <vector>

class MCardLevelUpExp;

class MemopiEnhanceLogic {
public:
    MemopiEnhanceLogic() = delete;
    static const MCardLevelUpExp& getMemoryPieceLevelUpExp(std::int64_t memoryPieceId, int level);
    static int getMemoryPieceLevelUpTotalExp(std::int64_t memoryPieceId, int level);
    // How often the id is among the chosen materials.
    static int getSameMaterialCount(std::int64_t userMemoryPieceId,
                                    const std::vector<std::int64_t>& materialIds);
    // A base id of 0 (nothing chosen) answers 0 in each of these.
    static std::int64_t calcNeedGold(std::int64_t baseId, const std::vector<std::int64_t>& materialIds);
    static std::int64_t calcGetExp(std::int64_t baseId, const std::vector<std::int64_t>& materialIds);
    static int calcLimitBreakCount(std::int64_t baseId, const std::vector<std::int64_t>& materialIds);
    static int calcMaxLevel(std::int64_t baseId, int limitBreakGain);
    static int calcLevelUp(std::int64_t baseId, int maxLevel, std::int64_t gainedExp);
    static std::int64_t calcLevelUpNeedExp(std::int64_t baseId, int level, int maxLevel,
                                           std::int64_t gainedExp);
    static std::int64_t simulateEnhance(std::int64_t baseId, const std::vector<std::int64_t>& materialIds,
                                        int& currentLevel, int& resultLevel, int& resultMaxLevel,
                                        std::int64_t& gainedExp, int& limitBreakGain,
                                        std::int64_t& nextLevelExp);
    // Copies of the material that still add experience below the base's current cap.
    static int getMaxNeededPieceMaterialCount(std::int64_t baseId, float currentTotalExp,
                                              std::int64_t materialId, int copyCount);
};
