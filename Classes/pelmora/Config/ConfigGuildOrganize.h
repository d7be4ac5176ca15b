#pragma once
// Founding, changing and ending a guild and managing its members. The screens fill the
// request fields before each send; replies with a non-zero status change nothing.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

// The four profile values a new or changed guild is sent with.
class ConfigGuildProfileRequest : public ConfigBase {
public:
    engine::ValueMap putBack() override;

    std::string guildName;
    std::string profileComment;
    int playingPolicy = 0;
    int agreementPolicy = 0;
};

// "guild/organize/validateCreation": 0 accepts a name or a profile, anything else is the
// refusal's reason.
class ConfigGuildCreationValidate : public ConfigGuildProfileRequest {
public:
    void setup(const engine::ValueMap& reply) override;

    int guildNameValidationResult = 0;
    int guildProfileValidationResult = 0;
};

// "guild/organize/create": the player founds the guild and becomes its member.
class ConfigGuildCreate : public ConfigGuildProfileRequest {
public:
    void setup(const engine::ValueMap& reply) override;
};

// "guild/organize/edit": the held guild takes the four values once the server accepted them.
class ConfigGuildEdit : public ConfigGuildProfileRequest {
public:
    void setup(const engine::ValueMap& reply) override;
};

// "guild/organize/role": 1 hands the master role over, 2 appoints a sub-master, 0 releases one.
class ConfigGuildMemberRoleUpdate : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t targetAccountId = 0;
    int guildRole = 0;
};

// "guild/organize/dismiss".
class ConfigGuildMemberDismiss : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t targetAccountId = 0;
};

// "guild/organize/leave" and "guild/organize/dissolve": the next guild state brings the
// tables up to date.
class ConfigGuildLeave : public ConfigBase {
public:
    void setup(const engine::ValueMap&) override {}
};
class ConfigGuildDissolve : public ConfigBase {
public:
    void setup(const engine::ValueMap&) override {}
};
