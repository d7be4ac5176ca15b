#pragma once
// The invitations the player's guild has sent and that are still open: searched by the
// invited player's account id, changed by the invite and cancel replies.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "engine/base/Value.h"

class GuildInvitationOutbox {
public:
    virtual ~GuildInvitationOutbox() = default;

    std::int64_t guildInviteId = 0;
    std::string inviteMessage;
    int inviteStatus = 0;
    std::int64_t inviteDate = 0;
    GuildUser userInfo; // the invited player

    void setup(const engine::ValueMap& map);
};

class GuildInvitationOutboxDao : public GuildKeyedStore<GuildInvitationOutboxDao, GuildInvitationOutbox,
                                                        &GuildInvitationOutbox::guildInviteId> {
public:
    using GuildKeyedStore::update;

    bool containsAccountId(std::int64_t accountId) const;
    // Copies of the invitations to that player, in store order.
    std::vector<GuildInvitationOutbox> findByAccountId(std::int64_t accountId) const;
};
