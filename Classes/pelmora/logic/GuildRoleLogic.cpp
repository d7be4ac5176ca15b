#include "Classes/pelmora/logic/GuildRoleLogic.h"

#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

bool GuildRoleLogic::canOperateInvite() {
    // waits for GuildBelongingDao: a player outside any guild answers false whatever the member
    // list still holds; until then the own entry's guild id stands for the membership.
    const GuildMemberDto own =
        GuildMemberDao::getInstance()->findMember(PlatformUtils::getAccountId<long long>());
    if (own.guildId == 0) return false;
    return own.guildRole == 1 || own.guildRole == 2;
}
