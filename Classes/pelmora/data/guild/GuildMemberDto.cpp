#include "Classes/pelmora/data/guild/GuildMemberDto.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

void GuildMemberDto::setup(const engine::ValueMap& map) {
    if (map.count("guildId")) guildId = PartsBaseReader::getDataLL(map, "guildId");
    if (map.count("accountId")) accountId = PartsBaseReader::getDataLL(map, "accountId");
    if (map.count("nickName")) nickName = PartsBaseReader::getDataStr(map, "nickName");
    if (map.count("guildRole")) guildRole = PartsBaseReader::getDataInt(map, "guildRole");
}

void GuildUser::setup(const engine::ValueMap& map) {
    if (map.count("accountId")) accountId = PartsBaseReader::getDataLL(map, "accountId");
    if (map.count("nickName")) nickName = PartsBaseReader::getDataStr(map, "nickName");
}
