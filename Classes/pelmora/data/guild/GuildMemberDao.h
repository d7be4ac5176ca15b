#pragma once
// The members of the player's guild, as the guild data at login lists them; searched by
// account id.
#include <cstdint>

#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"

class GuildMemberDao : public GuildListStore<GuildMemberDao, GuildMemberDto> {
public:
    // A copy of that member, or a default member (guild 0, role 0) when there is none.
    GuildMemberDto findMember(std::int64_t accountId) const;
    bool containsAccountId(std::int64_t accountId) const;
};
