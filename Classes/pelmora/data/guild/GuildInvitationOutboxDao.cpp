#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"

#include <algorithm>

#include "Classes/pelmora/data/PartsBaseReader.h"

void GuildInvitationOutbox::setup(const engine::ValueMap& map) {
    if (map.count("guildInviteId")) guildInviteId = PartsBaseReader::getDataLL(map, "guildInviteId");
    if (map.count("inviteMessage")) inviteMessage = PartsBaseReader::getDataStr(map, "inviteMessage");
    if (map.count("inviteStatus")) inviteStatus = PartsBaseReader::getDataInt(map, "inviteStatus");
    if (map.count("inviteDate")) inviteDate = PartsBaseReader::getDataLL(map, "inviteDate");
    if (map.count("userInfo")) userInfo.setup(PartsBaseReader::getDataMap(map, "userInfo"));
}

bool GuildInvitationOutboxDao::containsAccountId(std::int64_t accountId) const {
    return std::any_of(_records.begin(), _records.end(), [accountId](const GuildInvitationOutbox& i) {
        return i.userInfo.accountId == accountId;
    });
}

std::vector<GuildInvitationOutbox> GuildInvitationOutboxDao::findByAccountId(std::int64_t accountId) const {
    std::vector<GuildInvitationOutbox> found;
    for (const GuildInvitationOutbox& invitation : _records)
        if (invitation.userInfo.accountId == accountId) found.push_back(invitation);
    return found;
}

void GuildInvitationOutboxDao::remove(std::int64_t guildInviteId) {
    std::erase_if(_records, [guildInviteId](const GuildInvitationOutbox& i) {
        return i.guildInviteId == guildInviteId;
    });
}

void GuildInvitationOutboxDao::update(const GuildInvitationOutbox& invitation) {
    remove(invitation.guildInviteId);
    _records.push_back(invitation);
}
