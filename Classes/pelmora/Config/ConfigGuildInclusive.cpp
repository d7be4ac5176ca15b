#include "Classes/pelmora/Config/ConfigGuildInclusive.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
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
    GuildMemberDao* members = GuildMemberDao::getInstance();
    GuildInvitationOutboxDao* outbox = GuildInvitationOutboxDao::getInstance();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Warn, "guild data reply without a \"result\" object");
        m_joinedGuild = false;
        leaveGuild();
        members->resetEntities({});
        outbox->resetEntities({});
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
    } else {
        leaveGuild();
    }
    // Only a member's reply carries the guild's own lists; the rest wait for the guild screens.
    members->resetEntities(m_joinedGuild ? PartsBaseReader::getDataVec(result, "memberList")
                                         : engine::ValueVector());
    outbox->resetEntities(m_joinedGuild ? PartsBaseReader::getDataVec(result, "inviteOutbox")
                                        : engine::ValueVector());
}
