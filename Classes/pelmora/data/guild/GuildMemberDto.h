#pragma once
// The guild records the prince detail screen reads: a member of the player's guild, and a
// player as a guild's invitation names them. Each key is read only when the reply has it.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

class GuildMemberDto {
public:
    std::int64_t guildId = 0;
    std::int64_t accountId = 0;
    std::string nickName;
    int guildRole = 0; // 0 ordinary member, 1 master, 2 sub-master

    void setup(const engine::ValueMap& map);
};

class GuildUser {
public:
    std::int64_t accountId = 0;
    std::string nickName;

    void setup(const engine::ValueMap& map);
};
