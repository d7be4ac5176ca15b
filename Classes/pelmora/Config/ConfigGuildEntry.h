#pragma once
// A player outside a guild asks to join one: the search, the entry request and its comment;
// the guild answers the request from its inbox.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"
#include "Classes/zelklib/network/ConfigBase.h"

// "guild/entry/candidates": the guilds found, in the reply's order; never an earlier search's.
class ConfigGuildEntryCandidate : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::string guildName;
    int playingPolicy = 0;
    int agreementPolicy = 0;
    std::vector<GuildBasis> guildList;
};

// "guild/entry/entry": the request just made, whose id the comment takes.
class ConfigGuildEntryExec : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int guildId = 0;
    GuildEntryOutbox entry;
};

// "guild/entry/comment".
class ConfigGuildEntryCommentEdit : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap&) override {}

    std::int64_t guildEntryId = 0;
    std::string comment;
};

// "guild/entry/accept" or "guild/entry/reject": the request leaves both boxes whatever the
// answer; a reply of either path that carries its member adds that member.
class ConfigGuildEntryReply : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t guildEntryId = 0;
};
