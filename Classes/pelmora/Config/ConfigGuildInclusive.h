#pragma once
// The request object of "guild/organize/inclusive": the player's guild data at login.
// Whether the player has joined a guild; for a member also the guild's members and the
// invitations it has sent.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigGuildInclusive : public ConfigBase {
public:
    static constexpr const char* kApiPath = "guild/organize/inclusive";
    ConfigGuildInclusive() = default;

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    bool isJoinedGuild() const { return m_joinedGuild; }

private:
    bool m_joinedGuild = false;
};
