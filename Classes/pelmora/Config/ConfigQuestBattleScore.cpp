// The battle's special modes: score mode and its coefficients, ranking-event points, score
// attack, and the quest-level flags the battle flow asks of the master data.
#include <algorithm>
#include <cmath>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/MScoreCoefficientDao.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {
// These are compared with directionType of the quest row. One row holds one value and the
// constants all differ, so the four direction queries at the end of the file exclude one another.
constexpr int kDirectionSDCharaMonster = 1;
constexpr int kDirectionTwelfthLastBoss = 100;
constexpr int kDirectionTwelfthLastBossLater = 101;
constexpr int kDirectionPartTwoLastBattle = 201;
constexpr int kDirectionPartTwoBarrierLastBattle = 202;

// A count weighted by a coefficient in 1/10000, truncated toward zero, in single precision.
// A master coefficient large enough to pass the 64-bit range stops at its limit.
std::int64_t weighted(std::int64_t count, std::int64_t coefficient) {
    // The coefficient is scaled before the product: 3 counts at 15000 give 3 * 1.5 = 4.5, stored
    // as 4. Both operands pass through float, which holds whole numbers exactly only up to
    // 16777216, so a larger count may be rounded; doing this in double or in integers would change
    // scores.
    return saturate::clamp<std::int64_t>(static_cast<float>(count) *
                                         (static_cast<float>(coefficient) / 10000.0f));
}
} // namespace

std::int64_t ConfigQuestBattle::getScoreCoefficientParam(int scoremodeId, CoefficientType type) {
    // Rows are kept in id order: the first match is the smallest id.
    const auto [begin, end] = MScoreCoefficientDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MScoreCoefficient& row = it->second;
        if (row.scoremodeId == scoremodeId && row.coefficientType == static_cast<int>(type)) return row.param;
    }
    // With no row for the mode and type the coefficient is 0, so weighted turns the count into 0
    // points instead of failing.
    return 0;
}

// The score is only returned. It is not kept in scoreModeInfo, and getStageTotalScore does not
// include it.
std::int64_t ConfigQuestBattle::calcScoreByDamage(int damage) const {
    return weighted(damage, getScoreCoefficientParam(scoreModeInfo.scoremodeId, COEFFICIENT_DAMAGE));
}

// This getter and the four after it recompute from the counters and the master rows at each call,
// so they follow every counter change and give 0 after resetStageScore.
std::int64_t ConfigQuestBattle::getWeakAttackScore() const {
    return weighted(scoreModeInfo.weakAttackCnt,
                    getScoreCoefficientParam(scoreModeInfo.scoremodeId, COEFFICIENT_WEAK_ATTACK));
}

std::int64_t ConfigQuestBattle::getMaxChainScore() const {
    return weighted(scoreModeInfo.maxChain,
                    getScoreCoefficientParam(scoreModeInfo.scoremodeId, COEFFICIENT_MAX_CHAIN));
}

std::int64_t ConfigQuestBattle::getUseSkillScore() const {
    return weighted(scoreModeInfo.useSkillCnt,
                    getScoreCoefficientParam(scoreModeInfo.scoremodeId, COEFFICIENT_USE_SKILL));
}

std::int64_t ConfigQuestBattle::getRecoveryPointScore() const {
    return weighted(scoreModeInfo.recoveryPoint,
                    getScoreCoefficientParam(scoreModeInfo.scoremodeId, COEFFICIENT_RECOVERY));
}

std::int64_t ConfigQuestBattle::getBombUseScore() const {
    return weighted(scoreModeInfo.bombUseCnt,
                    getScoreCoefficientParam(scoreModeInfo.scoremodeId, COEFFICIENT_BOMB_USE));
}

std::int64_t ConfigQuestBattle::getStageTotalScore() const {
    // Each term may already stand at the 64-bit limit: the sum stops there too.
    std::int64_t total = getMaxChainScore();
    // The terms arrive already truncated one by one: two terms of 4.5 add up to 4 + 4 = 8, not 9.
    // Weighting a combined count instead would change totals.
    for (std::int64_t term :
         {getUseSkillScore(), getWeakAttackScore(), getRecoveryPointScore(), getBombUseScore()})
        total = saturate::add(total, term);
    return total;
}

// Clears the counters but keeps scoremodeId, so the next stage is scored with the same
// coefficients. Read getStageTotalScore before calling this, since it works from these counters.
void ConfigQuestBattle::resetStageScore() {
    scoreModeInfo.weakAttackCnt = 0;
    scoreModeInfo.maxChain = 0;
    scoreModeInfo.useSkillCnt = 0;
    scoreModeInfo.recoveryPoint = 0;
    scoreModeInfo.bombUseCnt = 0;
}

void ConfigQuestBattle::addRankingPointBase(std::int64_t points) {
    rankingPointBase = saturate::add(rankingPointBase, points);
    // Derived from the whole accumulated base each time, not increased by the converted points, so
    // rankingPoint always matches rankingPointBase.
    rankingPoint = ConfigQuest::getInstance()->calcResultPoint(rankingPointBase);
}

void ConfigQuestBattle::addScoreAttackTurnCount(int n) {
    if (isScoreAttack) turnCount += n;
}

// The two arguments feed different figures: a hit with damage 900 and points 40 can raise
// maxDamage to 900 and adds 40 to totalDamage.
void ConfigQuestBattle::addScoreAttackDamage(int damage, int points) {
    if (!isScoreAttack) return;
    // This stands before the isContinued test on purpose of the rule below: the largest hit is
    // still tracked after a continue.
    maxDamage = std::max(maxDamage, damage);
    // After a continue, hits no longer add to the total.
    if (!isContinued) totalDamage += points;
}

void ConfigQuestBattle::setScoreAttackContinued() {
    if (!isScoreAttack) return;
    // With isContinued set, addScoreAttackDamage leaves the total at this 0. turnCount and
    // maxDamage are kept and still enter getScoreAttackTotalScore.
    totalDamage = 0;
    isContinued = true;
}

std::int64_t ConfigQuestBattle::getScoreAttackTotalScore() const {
    return ScoreAttackLogic::calcTotalScore(totalDamage, getStageNum(), turnCount, maxDamage);
}

bool ConfigQuestBattle::isContinueEnableQuest() const {
    // The group flags here and in the next two queries are on only at exactly 1; any other number
    // reads as off.
    return MQuestGroupDao::selectById(questGroupId).continueEnableFlg == 1;
}

bool ConfigQuestBattle::isUndefeatableQuest() const {
    return MQuestGroupDao::selectById(questGroupId).undefeatableFlg == 1;
}

bool ConfigQuestBattle::isUnquitableQuest() const {
    return MQuestGroupDao::selectById(questGroupId).unquitableFlg == 1;
}

bool ConfigQuestBattle::isTwelfthLastBossBattle(bool onlyFirst) const {
    const int type = MQuestDao::selectById(questId).directionType;
    // Type 100 matches whatever onlyFirst says; type 101 matches only when onlyFirst is false.
    return type == kDirectionTwelfthLastBoss || (type == kDirectionTwelfthLastBossLater && !onlyFirst);
}

bool ConfigQuestBattle::isSDCharaMonsterBattle() const {
    return MQuestDao::selectById(questId).directionType == kDirectionSDCharaMonster;
}

bool ConfigQuestBattle::isSDCharaMonsterByPartTwoLastBattle() const {
    return MQuestDao::selectById(questId).directionType == kDirectionPartTwoLastBattle;
}

bool ConfigQuestBattle::isSDCharaMonsterByPartTwoBarrierLastBattle() const {
    return MQuestDao::selectById(questId).directionType == kDirectionPartTwoBarrierLastBattle;
}

bool ConfigQuestBattle::isTargetMarkEnabled(int stageIndex) const {
    // Stage indexes start at 0, so an index equal to getStageNum() is already outside. The test
    // must precede the access, because a negative index cast to size_t becomes a huge one.
    if (stageIndex < 0 || stageIndex >= getStageNum()) return false;
    const StageInfo* stage = configStage[static_cast<std::size_t>(stageIndex)].get();
    // A stage without a record keeps the mark; only targetingType 1 turns it off.
    return !stage || stage->targetingType != 1;
}

int ConfigQuestBattle::getQuestRootPartNo() const {
    // Two lookups in a chain: the group row names its root, and the root row holds the part
    // number.
    return MQuestRootDao::selectById(MQuestGroupDao::selectById(questGroupId).questRootId).partNo;
}
