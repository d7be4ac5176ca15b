#pragma once
// Whether an event hands out rewards by personal rank, and by guild rank (its guild part
// present), as its point reward tables say.

class EventRewardLogic {
public:
    static bool existPersonalRankingReward(long planEventId);
    // A guild event status of 5: the event has no guild part.
    static bool existCommunityRankingReward(long planEventId, int guildEventStatus);
};
