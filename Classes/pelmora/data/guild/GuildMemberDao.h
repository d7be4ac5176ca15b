#pragma once
// The members of the player's guild, earliest joined first (equal join times keep their
// order); searched by account id.
#include <cstdint>

#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"

class GuildMemberDao : public GuildListStore<GuildMemberDao, GuildMemberDto> {
public:
    // Copies; a default member (account 0, role 0) when there is none.
    GuildMemberDto findGuildMaster() const;
    GuildMemberDto findMember(std::int64_t accountId) const;
    bool containsAccountId(std::int64_t accountId) const;
    // Removes every member with that account id; the rest keep their order.
    void remove(std::int64_t accountId);
    // Insert or replace by account id; the member goes after others with its join time.
    void update(const GuildMemberDto& member);
    // One member per element (a repeated account id is kept twice), then sorted by join time.
    void resetEntities(const engine::ValueVector& values);

private:
    void sortByJoinTime();
};
