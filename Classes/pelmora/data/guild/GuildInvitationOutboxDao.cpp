/*
 * Reads sent invitations from reply maps and searches the stored ones by the invited player's
 * account. That account id sits in the nested userInfo, not in the invitation itself.
 */
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"

#include <algorithm>

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void GuildInvitationOutbox::setup(const engine::ValueMap& map) {
    readId(map, "guildInviteId", guildInviteId);
    readText(map, "inviteMessage", inviteMessage);
    readInt(map, "inviteStatus", inviteStatus);
    readTime(map, "inviteDate", inviteDate);
    readRecord(map, "userInfo", userInfo);
}

bool GuildInvitationOutboxDao::containsAccountId(std::int64_t accountId) const {
    return std::any_of(_records.begin(), _records.end(), [accountId](const GuildInvitationOutbox& i) {
        return i.userInfo.accountId == accountId;
    });
}

// Scans the whole list, because the store is keyed by guildInviteId and two invitations may name
// the same account; with no match the result is empty.
std::vector<GuildInvitationOutbox> GuildInvitationOutboxDao::findByAccountId(std::int64_t accountId) const {
    std::vector<GuildInvitationOutbox> found;
    for (const GuildInvitationOutbox& invitation : _records)
        if (invitation.userInfo.accountId == accountId) found.push_back(invitation);
    return found;
}
