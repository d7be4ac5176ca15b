#pragma once
// The guild's option groups.
enum GuildOptionGroupType : int {
    GUILD_OPTION_GROUP_PLAYING_POLICY = 1,
    GUILD_OPTION_GROUP_AGREEMENT_POLICY = 2,
    GUILD_OPTION_GROUP_FAVORITE_CARD = 3, // option id = card id
};
