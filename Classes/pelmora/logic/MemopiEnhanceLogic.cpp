/*
 * Works out, from master rows and owned rows, what a base piece would gain from a list of material
 * ids and what the training costs. simulateEnhance runs the whole chain: experience and limit
 * breaks from the materials, the level cap from the breaks, the level from cap and experience,
 * then the experience still missing. The steps can also be called alone, but the caller then
 * passes in the earlier results. No row is changed and nothing is kept between calls.
 */
#include "Classes/pelmora/logic/MemopiEnhanceLogic.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/LevelUpCurve.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

// A material gives 0.4 of its own total experience plus the base amount of its master row: 1000
// and 50 give 450. std::fma rounds once; a separate multiply and add could round differently and
// shift the truncated total in calcGetExp.
float expOf(const TUserMemoryPiece& material) {
    return std::fma(static_cast<float>(material.totalExp), 0.4f,
                    static_cast<float>(MMemoryPieceDao::selectById(material.memoryPieceId).baseEnhanceExp));
}

} // namespace

const MCardLevelUpExp& MemopiEnhanceLogic::getMemoryPieceLevelUpExp(std::int64_t memoryPieceId, int level) {
    return MCardLevelUpExpDao::selectById(MMemoryPieceDao::selectById(memoryPieceId).levelUpId, level);
}

int MemopiEnhanceLogic::getMemoryPieceLevelUpTotalExp(std::int64_t memoryPieceId, int level) {
    return getMemoryPieceLevelUpExp(memoryPieceId, level).totalExp;
}

int MemopiEnhanceLogic::getSameMaterialCount(std::int64_t userMemoryPieceId,
                                             const std::vector<std::int64_t>& materialIds) {
    return static_cast<int>(std::count(materialIds.begin(), materialIds.end(), userMemoryPieceId));
}

std::int64_t MemopiEnhanceLogic::calcNeedGold(std::int64_t baseId,
                                              const std::vector<std::int64_t>& materialIds) {
    if (baseId == 0 || materialIds.empty()) return 0;
    const TUserMemoryPiece& base = TUserMemoryPieceDao::selectById(baseId);
    // Summed in 64 bits: a few materials near the int's top would wrap an int sum to a
    // negative price.
    std::int64_t levels = 0;
    for (std::int64_t id : materialIds)
        levels += TUserMemoryPieceDao::selectById(id).memoryPieceLevel;
    // A base at its cap is fed for its breaks only and pays the lower rate.
    const std::int64_t rate = base.memoryPieceLevel == base.maxMemoryPieceLevel ? 25 : 100;
    // The base's level is paid once per material, on top of the material levels. A base at level
    // 10 of 40 with materials of level 1 and 5 costs 100 * (2 * 10 + 6) = 2600.
    return rate * (static_cast<std::int64_t>(materialIds.size()) * base.memoryPieceLevel + levels);
}

std::int64_t MemopiEnhanceLogic::calcGetExp(std::int64_t baseId,
                                            const std::vector<std::int64_t>& materialIds) {
    if (baseId == 0) return 0;
    std::int64_t result = 0;
    // The order of the steps matters: two materials worth 10.8 each give 10, then 20.8 cut to 20,
    // while cutting only the final sum of 21.6 would give 21.
    for (std::int64_t id : materialIds)
        // Truncated after every material, as the server counts.
        result = static_cast<std::int64_t>(static_cast<float>(result) +
                                           expOf(TUserMemoryPieceDao::selectById(id)));
    return result;
}

int MemopiEnhanceLogic::calcLimitBreakCount(std::int64_t baseId,
                                            const std::vector<std::int64_t>& materialIds) {
    if (baseId == 0) return 0;
    const TUserMemoryPiece& base = TUserMemoryPieceDao::selectById(baseId);
    int count = 0;
    for (std::int64_t id : materialIds) {
        const TUserMemoryPiece& material = TUserMemoryPieceDao::selectById(id);
        // The check sees the base's stored count, not the breaks added so far, so the sum can pass
        // the maximum and is cut after the loop. A material brings its own breaks plus one for
        // itself: one with 2 breaks adds 3.
        if (MemopiLimitBreakLogic::isLimitBreakMaterial(base, material))
            saturate::addTo(count, saturate::add(material.limitBreakCount, 1));
    }
    const int maxBreaks = MMemoryPieceDao::selectById(base.memoryPieceId).maxLimitBreakCount;
    // With a maximum of 4, a base at 3 and 3 breaks offered, 4 < 6 holds and only 1 counts.
    if (maxBreaks < saturate::add(base.limitBreakCount, count))
        return saturate::sub(maxBreaks, base.limitBreakCount);
    return count;
}

int MemopiEnhanceLogic::calcMaxLevel(std::int64_t baseId, int limitBreakGain) {
    if (baseId == 0) return 0;
    const TUserMemoryPiece& base = TUserMemoryPieceDao::selectById(baseId);
    // Master and reply numbers: the cap is taken in 64 bits and kept within an int.
    return saturate::add(
        base.maxMemoryPieceLevel,
        saturate::mul<std::int64_t>(limitBreakGain,
                                    MMemoryPieceDao::selectById(base.memoryPieceId).limitBreakLevelUpCount));
}

int MemopiEnhanceLogic::calcLevelUp(std::int64_t baseId, int maxLevel, std::int64_t gainedExp) {
    if (baseId == 0) return 0;
    const TUserMemoryPiece& base = TUserMemoryPieceDao::selectById(baseId);
    // The curve rows hold running totals, not the step from one level to the next, so the
    // experience the base already has must be included.
    const std::int64_t available = saturate::add(gainedExp, base.totalExp);
    const int levelUpId = MMemoryPieceDao::selectById(base.memoryPieceId).levelUpId;
    return levelupcurve::climb(base.memoryPieceLevel, maxLevel, available,
                               [levelUpId](int) { return levelUpId; });
}

std::int64_t MemopiEnhanceLogic::calcLevelUpNeedExp(std::int64_t baseId, int level, int maxLevel,
                                                    std::int64_t gainedExp) {
    if (baseId == 0) return 0;
    const TUserMemoryPiece& base = TUserMemoryPieceDao::selectById(baseId);
    // At the cap there is no next level, so the cap's own total is the target and the result can
    // be zero or negative. Below it, a next total of 500 with 300 owned and 150 gained leaves 50.
    const int target = level < maxLevel ? level + 1 : level;
    return saturate::sub(static_cast<std::int64_t>(getMemoryPieceLevelUpTotalExp(base.memoryPieceId, target)),
                         saturate::add(gainedExp, base.totalExp));
}

std::int64_t MemopiEnhanceLogic::simulateEnhance(std::int64_t baseId,
                                                 const std::vector<std::int64_t>& materialIds,
                                                 int& currentLevel, int& resultLevel, int& resultMaxLevel,
                                                 std::int64_t& gainedExp, int& limitBreakGain,
                                                 std::int64_t& nextLevelExp) {
    // Cleared before the check for id 0, so that the caller reads zeros and not old values when no
    // base is chosen.
    currentLevel = resultLevel = resultMaxLevel = limitBreakGain = 0;
    gainedExp = nextLevelExp = 0;
    if (baseId == 0) return 0;
    currentLevel = TUserMemoryPieceDao::selectById(baseId).memoryPieceLevel;
    gainedExp = calcGetExp(baseId, materialIds);
    limitBreakGain = calcLimitBreakCount(baseId, materialIds);
    resultMaxLevel = calcMaxLevel(baseId, limitBreakGain);
    resultLevel = calcLevelUp(baseId, resultMaxLevel, gainedExp);
    nextLevelExp = calcLevelUpNeedExp(baseId, resultLevel, resultMaxLevel, gainedExp);
    return nextLevelExp;
}

int MemopiEnhanceLogic::getMaxNeededPieceMaterialCount(std::int64_t baseId, float currentTotalExp,
                                                       std::int64_t materialId, int copyCount) {
    const TUserMemoryPiece& base = TUserMemoryPieceDao::selectById(baseId);
    const float target =
        static_cast<float>(getMemoryPieceLevelUpTotalExp(base.memoryPieceId, calcMaxLevel(baseId, 0)));
    const float perCopy = expOf(TUserMemoryPieceDao::selectById(materialId));
    int n = 0;
    float exp = currentTotalExp;
    // The copy that reaches the target is counted too: from 700 to 1000 at 120 a copy takes 3
    // (820, 940, 1060). copyCount also ends the loop when a copy gives nothing.
    while (exp < target && n < copyCount) {
        exp += perCopy;
        ++n;
    }
    return n;
}
