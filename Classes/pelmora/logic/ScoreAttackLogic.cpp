/*
 * Scores hits and whole runs of a score attack, and reports how many badges a quest group or an
 * area has to win and how many are won. Badge definitions come from walking the master table,
 * while what is won comes from the account's own status rows, which may not exist yet. Nothing is
 * cached: each call reads the tables again, so an answer follows the latest stored status.
 */
#include "Classes/pelmora/logic/ScoreAttackLogic.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

constexpr int kScoreAttackCompType = 6;
constexpr int kShownBadges = 3;

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}

// Counts all badge rows of the group, without the limit of three that getBadgeProgress applies.
int badgeCountOf(std::int64_t questGroupId) {
    int n = 0;
    auto [it, end] = MQuestGroupBadgeDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questGroupId == questGroupId) ++n;
    return n;
}

} // namespace

bool ScoreAttackLogic::isScoreAttackMode(std::int64_t questGroupId) {
    return MQuestGroupDao::selectById(questGroupId).compType == kScoreAttackCompType;
}

int ScoreAttackLogic::calcScore(int damage, int hp) {
    // Damage beyond the remaining hp counts a tenth, rounded down: 1250 against 1000 hp scores
    // 1000 + 250 / 10 = 1025.
    if (damage > hp) return hp + (damage - hp) / 10;
    return damage;
}

std::int64_t ScoreAttackLogic::calcTotalScore(std::int64_t totalDamage, int stages, int turns,
                                              int maxDamage) {
    const double s = static_cast<double>(stages);
    // Turns are the divisor below, so 0 or less counts as one turn.
    const double t = static_cast<double>(std::max(turns, 1));
    // ln of a hit below 1 is not a number (or minus infinity): such a hit weighs nothing.
    const double size =
        maxDamage >= 1 ? std::pow(std::log(static_cast<double>(maxDamage)) / std::log(100.0), 10) : 0.0;
    // With 3 stages, 6 turns and a largest hit of 10000, the terms are 27 / 216 = 0.125, 1, and
    // 2^10 / 10000 = 0.1024. The factor is 1.2274, so 100000 damage scores about 122740.
    const double factor = (s * s * s) / (t * t * t) + 1.0 + size / 10000.0;
    const double score = static_cast<double>(totalDamage) * factor;
    // Casting a double that does not fit into 64 bits is undefined behaviour, so the score is held
    // at the limits instead. The bound sits a little below 2^63, about 9.223e18.
    if (!std::isfinite(score) || std::fabs(score) >= 9.2e18) return score < 0 ? INT64_MIN : INT64_MAX;
    return static_cast<std::int64_t>(score);
}

bool ScoreAttackLogic::isCleared(const TQuestGroupBadgeStatus& status) {
    // Two status codes count as won; any other value does not.
    return status.status == 1 || status.status == 2;
}

bool ScoreAttackLogic::isCleared(std::int64_t account, int badgeId) {
    // A badge without a status row for the account counts as not won, and selectById is asked only
    // for rows that exist.
    if (!TQuestGroupBadgeStatusDao::isById(account, badgeId)) return false;
    return isCleared(TQuestGroupBadgeStatusDao::selectById(account, badgeId));
}

bool ScoreAttackLogic::isCleared(int badgeId) {
    return isCleared(accountId(), badgeId);
}

std::int64_t ScoreAttackLogic::getHighScore(std::int64_t questGroupId) {
    if (!TQuestGroupStatusDao::isById(accountId(), questGroupId)) return 0;
    return TQuestGroupStatusDao::selectById(accountId(), questGroupId).score;
}

void ScoreAttackLogic::getConditionalText(std::string& text, std::string& countText, int badgeId) {
    // Both texts are emptied first, so a condition type other than 1 or 2 leaves no text of an
    // earlier badge behind. Only type 2 has a count to show.
    text.clear();
    countText.clear();
    const MQuestGroupBadge& badge = MQuestGroupBadgeDao::selectById(badgeId);
    if (badge.clearConditionType == 1) {
        text = CCINIParserManager::getInstance()->getCNLang("01723");
    } else if (badge.clearConditionType == 2) {
        text = CCINIParserManager::getInstance()->getCNLang("01724");
        countText = PartsBaseReader::longToStringWithComma(badge.clearNeedCount, false);
    }
}

void ScoreAttackLogic::getBadgeProgress(int& won, int& total, std::int64_t questGroupId) {
    won = 0;
    total = 0;
    auto [it, end] = MQuestGroupBadgeDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.questGroupId != questGroupId) continue;
        ++total;
        if (isCleared(it->second.questGroupBadgeId)) ++won;
    }
    // The cut comes after all rows are counted: 2 won of 4 badges reads 2 of 3.
    total = std::min(total, kShownBadges);
    won = std::min(won, kShownBadges);
}

bool ScoreAttackLogic::isAllCleared(std::int64_t questGroupId) {
    int won = 0;
    int total = 0;
    getBadgeProgress(won, total, questGroupId);
    // A group without badges would pass as 0 of 0, so it is ruled out by the total.
    return total > 0 && won == total;
}

void ScoreAttackLogic::getAreaBadgeProgress(int& owned, int& total, std::int64_t areaGroupId) {
    // The owned count is stored ready-made per area group; only the total is worked out here, from
    // areas to their quest groups to the badges.
    owned = TAreaGroupStatusDao::isById(accountId(), areaGroupId)
                ? TAreaGroupStatusDao::selectById(accountId(), areaGroupId).ownBadgeCount
                : 0;
    total = 0;
    auto [it, end] = MAreaDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.areaGroupId != areaGroupId) continue;
        for (const MQuestGroup& group : MQuestGroupCustomDao::selectByAreaId(it->second.areaId))
            total += badgeCountOf(group.questGroupId);
    }
}
