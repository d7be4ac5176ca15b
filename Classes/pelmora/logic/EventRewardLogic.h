#pragma once
// Whether an event hands out rewards by personal rank, and by guild rank (its guild part
// present), as its point reward tables say.
#include <cstdint>

class EventRewardLogic {
public:
    // The whole 64-bit id: cut to a 32-bit long, a large id would name another event's rows.
    static bool existPersonalRankingReward(std::int64_t planEventId);
    // A guild event status of 5: the event has no guild part.
    static bool existCommunityRankingReward(std::int64_t planEventId, int guildEventStatus);
};
