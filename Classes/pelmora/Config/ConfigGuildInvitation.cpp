#include "Classes/pelmora/Config/ConfigGuildInvitation.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"

engine::ValueMap ConfigGuildInvitationExec::putBack() {
    return {{"targetAccountId", engine::Value(std::to_string(static_cast<long long>(_targetAccountId)))},
            {"inviteComment", engine::Value(std::string())}};
}

void ConfigGuildInvitationExec::setup(const engine::ValueMap& reply) {
    _resultCode = PartsBaseReader::getDataInt(reply, "status");
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) return;
    GuildInvitationOutbox sent;
    sent.setup(it->second.asValueMap());
    GuildInvitationOutboxDao::getInstance()->update(sent);
}

engine::ValueMap ConfigGuildInvitationReply::putBack() {
    return {{"guildInviteId", engine::Value(std::to_string(static_cast<long long>(_guildInviteId)))}};
}

void ConfigGuildInvitationReply::setup(const engine::ValueMap& reply) {
    _resultCode = PartsBaseReader::getDataInt(reply, "status");
    GuildInvitationInboxDao::getInstance()->remove(_guildInviteId);
    GuildInvitationOutboxDao::getInstance()->remove(_guildInviteId);
}
