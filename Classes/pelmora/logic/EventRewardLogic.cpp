/*
 * Answers whether an event has any ranking reward rows for point type 0, in the personal table or
 * the guild table.
 */
#include "Classes/pelmora/logic/EventRewardLogic.h"

#include "Classes/pelmora/data/event/MEventGuildPointRewardCustomDao.h"
#include "Classes/pelmora/data/event/MEventPointRewardCustomDao.h"

namespace {

constexpr auto kPointType = static_cast<EventPointType>(0);
constexpr int kNoGuildPart = 5;

} // namespace

bool EventRewardLogic::existPersonalRankingReward(std::int64_t planEventId) {
    const auto rows =
        MEventPointRewardCustomDao::selectByRewardType(planEventId, kPointType, RewardType::Ranking);
    return rows.begin() != rows.end();
}

bool EventRewardLogic::existCommunityRankingReward(std::int64_t planEventId, int guildEventStatus) {
    // Decided before the table is read, so reward rows stored for an event without a guild part do
    // not count.
    if (guildEventStatus == kNoGuildPart) return false;
    const auto rows =
        MEventGuildPointRewardCustomDao::selectByRewardType(planEventId, kPointType, RewardType::Ranking);
    return rows.begin() != rows.end();
}
