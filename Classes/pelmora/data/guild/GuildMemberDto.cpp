/*
 * Fills guild members and players seen from outside the guild from reply maps, through the shared
 * field readers. Each setup overlays: a missing key leaves the field as it was, so a default
 * record keeps its zeros.
 */
#include "Classes/pelmora/data/guild/GuildMemberDto.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

// lv, totalInvestPoint and dearnessLevel are quantities and go through readCount, which never
// gives less than 0; guildRole is a code and is read as a plain int.
void GuildMemberDto::setup(const engine::ValueMap& map) {
    readInt(map, "guildId", guildId);
    readId(map, "accountId", accountId);
    readText(map, "nickName", nickName);
    readCount(map, "lv", lv);
    readId(map, "leaderCardId", leaderCardId);
    readId(map, "princeStyleId", princeStyleId);
    readTime(map, "lastLoginDate", lastLoginDate);
    readText(map, "profileMessage", profileMessage);
    readInt(map, "titleId", titleId);
    readInt(map, "guildRole", guildRole);
    readTime(map, "joinedDate", joinedDate);
    readCount(map, "totalInvestPoint", totalInvestPoint);
    readBool(map, "isLeaderLimitBreakMax", isLeaderLimitBreakMax);
    readBool(map, "isLove", isLove);
    readCount(map, "dearnessLevel", dearnessLevel);
}

// Runs through readRecord for the nested userInfo of invitations and entry requests. It reads no
// role or join time, so a GuildUser can't stand in for a member in the sorted list.
void GuildUser::setup(const engine::ValueMap& map) {
    readId(map, "accountId", accountId);
    readText(map, "nickName", nickName);
    readCount(map, "lv", lv);
    readId(map, "leaderCardId", leaderCardId);
    readInt(map, "playingPolicy", playingPolicy);
    readInt(map, "favoriteCardId", favoriteCardId);
    readTime(map, "lastLoginDate", lastLoginDate);
    readBool(map, "isLeaderLimitBreakMax", isLeaderLimitBreakMax);
    readBool(map, "isLove", isLove);
    readCount(map, "dearnessLevel", dearnessLevel);
}
