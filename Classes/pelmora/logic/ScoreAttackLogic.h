#pragma once
// The score attack's rules: quest groups played for a score, with badges won by their
// clear conditions. Stateless; main thread only.
#include <cstdint>
#include <string>

class TQuestGroupBadgeStatus;

class ScoreAttackLogic {
public:
    ScoreAttackLogic() = delete;
    static bool isScoreAttackMode(std::int64_t questGroupId);
    // A hit scores its damage; damage beyond the hit points left counts a tenth.
    static int calcScore(int damage, int hp);
    // totalDamage × (stages³ / max(turns, 1)³ + 1 + (ln(maxDamage) / ln 100)^10 / 10000),
    // truncated; a largest hit below 1 adds nothing for its size.
    static std::int64_t calcTotalScore(std::int64_t totalDamage, int stages, int turns, int maxDamage);
    static bool isCleared(const TQuestGroupBadgeStatus& status);
    static bool isCleared(std::int64_t accountId, int badgeId);
    static bool isCleared(int badgeId);
    static std::int64_t getHighScore(std::int64_t questGroupId);
    static void getConditionalText(std::string& text, std::string& countText, int badgeId);
    // Won and total badges of the group, each at most three.
    static void getBadgeProgress(int& won, int& total, std::int64_t questGroupId);
    static bool isAllCleared(std::int64_t questGroupId);
    // The server's owned count and every badge of every group of the area group, uncapped.
    static void getAreaBadgeProgress(int& owned, int& total, std::int64_t areaGroupId);
};
