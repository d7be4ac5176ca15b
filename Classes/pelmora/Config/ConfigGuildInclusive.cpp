#include "Classes/pelmora/Config/ConfigGuildInclusive.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/guild/FacilityInvestHistoryDao.h"
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildHistoryDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "engine/base/Log.h"

namespace {
// Outside a guild nothing of the old one stays: an empty overlay would keep its profile and
// facilities, so a default guild is stored.
void leaveGuild() {
    GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
    belonging->setJoinedGuild(false);
    belonging->setPartyOpened(false);
    belonging->setReadChatId(0);
    belonging->setGuildEvent(GuildEvent());
    GuildBasisDao::getInstance()->update(GuildBasis());
}
} // namespace

void ConfigGuildInclusive::setup(const engine::ValueMap& reply) {
    m_facilityLevelupList.clear();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Warn, "guild data reply without a \"result\" object");
        m_joinedGuild = false;
        leaveGuild();
        fillLists(PartsBaseReader::_retMap, false);
        return;
    }
    const engine::ValueMap& result = it->second.asValueMap();
    auto joined = result.find("joinedGuild");
    m_joinedGuild = joined != result.end() && joined->second.getType() == engine::Value::Type::BOOLEAN &&
                    joined->second.asBool();
    GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
    if (m_joinedGuild) {
        belonging->setJoinedGuild(true);
        GuildBasisDao::getInstance()->resetEntity(PartsBaseReader::getDataMap(result, "basisDto"));
        belonging->setPartyOpened(PartsBaseReader::getDataBool(result, "partyOpened"));
        belonging->setReadChatId(PartsBaseReader::getDataLL(result, "readChatId"));
        GuildEvent event;
        event.setup(PartsBaseReader::getDataMap(result, "guildEventDto"));
        belonging->setGuildEvent(event);
        m_facilityLevelupList =
            FacilityLevelupStatus::listOf(PartsBaseReader::getDataVec(result, "facilityLevelupList"));
    } else {
        leaveGuild();
    }
    fillLists(result, m_joinedGuild);
}

void ConfigGuildInclusive::fillLists(const engine::ValueMap& result, bool member) {
    // A member's reply fills the guild's side, anyone else's the player's own requests; the
    // other side is emptied whatever the reply carries.
    auto listOf = [&result](bool side, const char* key) -> const engine::ValueVector& {
        static const engine::ValueVector empty;
        return side ? PartsBaseReader::getDataVec(result, key) : empty;
    };
    GuildMemberDao::getInstance()->resetEntities(listOf(member, "memberList"));
    GuildInvitationOutboxDao::getInstance()->resetEntities(listOf(member, "inviteOutbox"));
    GuildEntryInboxDao::getInstance()->resetEntities(listOf(member, "entryInbox"));
    FacilityVisitStatusDao::getInstance()->resetEntities(listOf(member, "visitList"));
    FacilityInvestHistoryDao::getInstance()->resetEntities(listOf(member, "investHistoryList"));
    GuildEntryOutboxDao::getInstance()->resetEntities(listOf(!member, "entryOutbox"));
    GuildInvitationInboxDao::getInstance()->resetEntities(listOf(!member, "inviteInbox"));
    GuildChatDao::getInstance()->resetEntities(listOf(member, "chatList"));
    GuildHistoryDao::getInstance()->resetEntities(listOf(member, "historyList"));
}
