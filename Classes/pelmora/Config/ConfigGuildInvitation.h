#pragma once
// A guild invites a player who waits for invitations: the waiting registration, the search of
// waiting players, the invitation and its answer (accept by the player, cancel by the guild).
// The replies keep the invitation boxes up to date.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/zelklib/network/ConfigBase.h"

// "guild/invite/awaiting": on success the player's waiting row holds the chosen values.
class ConfigGuildAwaiting : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int playingPolicy = 0;
    int favoriteCardId = 0;
};

// "guild/invite/candidates": the players found, in the reply's order.
class ConfigGuildInvitationCandidate : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int playingPolicy = 0;
    int favoriteCardId = 0;
    std::vector<GuildUser> userList;
};

class ConfigGuildInvitationExec : public ConfigBase {
public:
    static const std::string& API_PATH;
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    void setTargetAccountId(std::int64_t id) { _targetAccountId = id; }
    std::int64_t getTargetAccountId() const { return _targetAccountId; }

private:
    std::int64_t _targetAccountId = 0;
};

class ConfigGuildInvitationReply : public ConfigBase {
public:
    static const std::string& API_ACCEPT;
    static const std::string& API_CANCEL;
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    void setGuildInviteId(std::int64_t id) { _guildInviteId = id; }

private:
    std::int64_t _guildInviteId = 0;
};
