#pragma once
// What the player's own guild role allows.
class GuildRoleLogic {
public:
    // Masters (1) and sub-masters (2) may invite players into the guild.
    static bool canOperateInvite();
};
