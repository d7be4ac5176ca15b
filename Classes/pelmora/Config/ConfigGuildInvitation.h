#pragma once
// The guild's invitations to a player: "guild/invite/invite" sends one, "guild/invite/cancel"
// withdraws one. Their replies keep the guild's sent invitations up to date.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigGuildInvitationExec : public ConfigBase {
public:
    static constexpr const char* API_PATH = "guild/invite/invite";
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    int getResultCode() override { return _resultCode; }
    void setTargetAccountId(std::int64_t id) { _targetAccountId = id; }
    std::int64_t getTargetAccountId() const { return _targetAccountId; }

private:
    std::int64_t _targetAccountId = 0;
    int _resultCode = -1;
};

class ConfigGuildInvitationReply : public ConfigBase {
public:
    static constexpr const char* API_CANCEL = "guild/invite/cancel";
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    int getResultCode() override { return _resultCode; }
    void setGuildInviteId(std::int64_t id) { _guildInviteId = id; }
    std::int64_t getGuildInviteId() const { return _guildInviteId; }

private:
    std::int64_t _guildInviteId = 0;
    int _resultCode = -1;
};
