#pragma once
// The entry requests the player has sent to guilds while outside one.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "engine/base/Value.h"

class GuildEntryOutbox {
public:
    virtual ~GuildEntryOutbox() = default;

    std::int64_t guildEntryId = 0;
    std::string entryComment;
    int entryStatus = 0;
    std::int64_t entryDate = 0;
    GuildBasis guildInfo; // the guild applied to

    void setup(const engine::ValueMap& map);
};

class GuildEntryOutboxDao
    : public GuildKeyedStore<GuildEntryOutboxDao, GuildEntryOutbox, &GuildEntryOutbox::guildEntryId> {
public:
    using GuildKeyedStore::update;
};
