#include "Classes/pelmora/Config/ConfigGuildInclusive.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "engine/base/Log.h"

void ConfigGuildInclusive::setup(const engine::ValueMap& reply) {
    GuildMemberDao* members = GuildMemberDao::getInstance();
    GuildInvitationOutboxDao* outbox = GuildInvitationOutboxDao::getInstance();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Warn, "guild data reply without a \"result\" object");
        m_joinedGuild = false;
        members->resetEntities({});
        outbox->resetEntities({});
        return;
    }
    const engine::ValueMap& result = it->second.asValueMap();
    auto joined = result.find("joinedGuild");
    m_joinedGuild = joined != result.end() && joined->second.getType() == engine::Value::Type::BOOLEAN &&
                    joined->second.asBool();
    // Only a member's reply carries the guild's own lists; the rest wait for the guild screens.
    members->resetEntities(m_joinedGuild ? PartsBaseReader::getDataVec(result, "memberList")
                                         : engine::ValueVector());
    outbox->resetEntities(m_joinedGuild ? PartsBaseReader::getDataVec(result, "inviteOutbox")
                                        : engine::ValueVector());
}
