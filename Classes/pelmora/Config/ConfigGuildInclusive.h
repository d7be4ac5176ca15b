#pragma once
// The request object of "guild/organize/inclusive": the player's guild data at login.
// Whether the player has joined a guild; for a member also the guild's members and the
// invitations it has sent.
#include <vector>

#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigGuildInclusive : public ConfigBase {
public:
    static constexpr const char* kApiPath = "guild/organize/inclusive";
    ConfigGuildInclusive() = default;

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    bool isJoinedGuild() const { return m_joinedGuild; }
    // The level-ups a member's reply reported, for the level-up popups.
    const std::vector<FacilityLevelupStatus>& getFacilityLevelupList() const { return m_facilityLevelupList; }

private:
    void fillLists(const engine::ValueMap& result, bool member);

    bool m_joinedGuild = false;
    std::vector<FacilityLevelupStatus> m_facilityLevelupList;
};
