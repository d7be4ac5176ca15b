#include "Classes/pelmora/logic/ScoreAttackLogic.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/data/MQuestGroupDao.h"

bool ScoreAttackLogic::isScoreAttackMode(std::int64_t questGroupId) {
    constexpr int kCompTypeScoreAttack = 6;
    return MQuestGroupDao::selectById(questGroupId).compType == kCompTypeScoreAttack;
}

std::int64_t ScoreAttackLogic::calcTotalScore(std::int64_t totalDamage, int stages, int turns,
                                              int maxDamage) {
    const double s = static_cast<double>(stages);
    const double t = static_cast<double>(std::max(turns, 1));
    // ln of a hit below 1 is not a number (or minus infinity): such a hit weighs nothing.
    const double size =
        maxDamage >= 1 ? std::pow(std::log(static_cast<double>(maxDamage)) / std::log(100.0), 10) : 0.0;
    const double factor = (s * s * s) / (t * t * t) + 1.0 + size / 10000.0;
    const double score = static_cast<double>(totalDamage) * factor;
    if (!std::isfinite(score) || std::fabs(score) >= 9.2e18) return score < 0 ? INT64_MIN : INT64_MAX;
    return static_cast<std::int64_t>(score);
}
