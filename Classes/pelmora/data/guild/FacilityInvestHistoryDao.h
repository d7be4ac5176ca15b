/*
 * Declares the investment record and its list store; the store adds nothing of its own and takes
 * its behaviour from GuildListStore.
 */
#pragma once
// Every investment into the guild's facilities, in the server's order.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "engine/base/Value.h"

class FacilityInvestHistory {
public:
    virtual ~FacilityInvestHistory() = default;

    int guildId = 0;
    int facilityId = 0;
    std::int64_t princeStyleId = 0;
    std::int64_t accountId = 0;
    std::string nickName;
    std::int64_t leaderCardId = 0;
    bool leaderLimitBreakMax = false;
    bool leaderLove = false;
    int dearnessLevel = 0;
    int lv = 0;
    int investPoint = 0;
    std::int64_t investDate = 0;

    void setup(const engine::ValueMap& map);
};

// The class passes itself as a template argument, and no key member is named, unlike in
// FacilityVisitStatusDao.
class FacilityInvestHistoryDao : public GuildListStore<FacilityInvestHistoryDao, FacilityInvestHistory> {};
