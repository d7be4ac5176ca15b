#pragma once
// The profile of one guild: the player's own, and guilds in searches, invitations and entry
// requests. Its facilities are kept in the order of their master rows' sort order.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/TGuildFacility.h"
#include "engine/base/Value.h"

class GuildBasis {
public:
    virtual ~GuildBasis() = default;

    int guildId = 0;
    std::string guildName;
    std::string profileComment;
    int playingPolicy = 0;
    int agreementPolicy = 0;
    int memberCount = 0;
    int memberCountLimit = 0;
    std::int64_t masterAccountId = 0;
    std::string masterNickName;
    std::int64_t masterLeaderCardId = 0;
    std::int64_t masterPrinceStyleId = 0;
    std::vector<TGuildFacility> facilityList;
    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    bool isDeleteChatEnabledCN = false;
    int dearnessLevel = 0;

    // A present "facilityList" replaces the list, an absent one keeps it.
    void setup(const engine::ValueMap& map);
    // Level and invest point of every facility with that id; nothing is added.
    void updateFacility(int facilityId, const TGuildFacility& facility);
};
