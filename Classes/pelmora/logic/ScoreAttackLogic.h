#pragma once
// The score attack's rules.
#include <cstdint>

class ScoreAttackLogic {
public:
    // totalDamage × (stages³ / max(turns, 1)³ + 1 + (ln(maxDamage) / ln 100)^10 / 10000),
    // truncated; a largest hit below 1 adds nothing for its size.
    // Groups of completion type 6 are played as score attacks.
    static bool isScoreAttackMode(std::int64_t questGroupId);
    static std::int64_t calcTotalScore(std::int64_t totalDamage, int stages, int turns, int maxDamage);
};
