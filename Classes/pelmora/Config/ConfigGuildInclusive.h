#pragma once
// The player's whole guild state ("guild/organize/inclusive" at login and after an accepted
// invitation, "guild/organize/refresh" on the guild screens), spread over the guild tables.
// It alone tells whether the player belongs to a guild. A member's reply leaves the tables
// whose keys it lacks as they were; any other reply empties the guild's side.
#include <vector>

#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigGuildInclusive : public ConfigBase {
public:
    static const std::string& kApiPath;
    static const std::string& kRefreshPath;
    ConfigGuildInclusive() = default;

    void setup(const engine::ValueMap& reply) override;

    // The level-ups a member's reply reported, for the level-up popups.
    const std::vector<FacilityLevelupStatus>& getFacilityLevelupList() const { return m_facilityLevelupList; }

private:
    std::vector<FacilityLevelupStatus> m_facilityLevelupList;
};
