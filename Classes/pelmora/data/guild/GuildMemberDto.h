#pragma once
// A member of the player's guild, and a player as a guild sees them (invitation candidates,
// the invited player, an applicant). Each key is read only when the reply has it.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

class GuildMemberDto {
public:
    virtual ~GuildMemberDto() = default;

    int guildId = 0;
    std::int64_t accountId = 0;
    std::string nickName;
    int lv = 0;
    std::int64_t leaderCardId = 0;
    std::int64_t princeStyleId = 0;
    std::int64_t lastLoginDate = 0;
    std::string profileMessage;
    int titleId = 0;
    int guildRole = 0; // 0 ordinary member, 1 master, 2 sub-master
    std::int64_t joinedDate = 0;
    int totalInvestPoint = 0;
    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    int dearnessLevel = 0;

    void setup(const engine::ValueMap& map);
};

class GuildUser {
public:
    virtual ~GuildUser() = default;

    std::int64_t accountId = 0;
    std::string nickName;
    int lv = 0;
    std::int64_t leaderCardId = 0;
    int playingPolicy = 0;
    int favoriteCardId = 0;
    std::int64_t lastLoginDate = 0;
    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    int dearnessLevel = 0;

    void setup(const engine::ValueMap& map);
};
