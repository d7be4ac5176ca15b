#include "Classes/pelmora/logic/GuildRoleLogic.h"

#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

bool GuildRoleLogic::canOperateInvite() {
    // Outside any guild the answer is false whatever the member list still holds.
    if (!GuildBelongingDao::getInstance()->isJoinedGuild()) return false;
    const GuildMemberDto own =
        GuildMemberDao::getInstance()->findMember(PlatformUtils::getAccountId<long long>());
    return own.guildRole == 1 || own.guildRole == 2;
}
