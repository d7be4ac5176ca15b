#pragma once
// The invitations the player has received from guilds while outside one.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "engine/base/Value.h"

class GuildInvitationInbox {
public:
    virtual ~GuildInvitationInbox() = default;

    std::int64_t guildInviteId = 0;
    std::string inviteMessage;
    std::int64_t inviteDate = 0;
    GuildBasis guildInfo; // the inviting guild

    void setup(const engine::ValueMap& map);
};

class GuildInvitationInboxDao : public GuildKeyedStore<GuildInvitationInboxDao, GuildInvitationInbox,
                                                       &GuildInvitationInbox::guildInviteId> {};
