#pragma once
// "rankingevent/disp/rankingList": one page of an event ranking, players (types 1-4: top,
// near, friends, guild members) or guilds (5 total, 6 near). A reply replaces only the list
// of its ranking type, sorted by rank with the unranked last.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigEventRanking : public ConfigBase {
public:
    enum EventApiType { kEventRankingList = 0 };

    void setParam(int planEventType, int rankingType, int offset, int limit);
    // Only the event ranking list is sent; another type sends nothing.
    void sendApi(EventApiType type);

    engine::ValueMap putBack() override;
    engine::ValueMap putBackEventRanking();
    void setup(const engine::ValueMap& reply) override;

    virtual const engine::ValueVector& getTopRankingList() const { return topRankingList; }
    virtual const engine::ValueVector& getNearRankingList() const { return nearRankingList; }
    virtual const engine::ValueVector& getFriendRankingList() const { return friendRankingList; }
    virtual const engine::ValueVector& getCommunityRankingList() const { return communityRankingList; }
    virtual const engine::ValueVector& getCommunityTotalRankingList() const {
        return communityTotalRankingList;
    }
    virtual const engine::ValueVector& getCommunityNearRankingList() const {
        return communityNearRankingList;
    }

private:
    engine::ValueVector topRankingList;
    engine::ValueVector nearRankingList;
    engine::ValueVector friendRankingList;
    engine::ValueVector communityRankingList;
    engine::ValueVector communityTotalRankingList;
    engine::ValueVector communityNearRankingList;
    int planEventType = 0;
    int rankingType = 0;
    int offset = 0;
    int limit = 0;
    EventApiType apiType = kEventRankingList;
};
