#pragma once
// The entry requests that players have sent to the player's guild.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "engine/base/Value.h"

class GuildEntryInbox {
public:
    virtual ~GuildEntryInbox() = default;

    std::int64_t guildEntryId = 0;
    std::string entryComment;
    std::int64_t entryDate = 0;
    GuildUser userInfo; // the applicant

    void setup(const engine::ValueMap& map);
};

class GuildEntryInboxDao
    : public GuildKeyedStore<GuildEntryInboxDao, GuildEntryInbox, &GuildEntryInbox::guildEntryId> {};
