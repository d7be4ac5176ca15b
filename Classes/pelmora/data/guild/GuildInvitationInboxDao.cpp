/*
 * Overlays one received invitation with the keys of a reply map; the inviting guild is filled from
 * the nested guildInfo map.
 */
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void GuildInvitationInbox::setup(const engine::ValueMap& map) {
    readId(map, "guildInviteId", guildInviteId);
    readText(map, "inviteMessage", inviteMessage);
    readTime(map, "inviteDate", inviteDate);
    readRecord(map, "guildInfo", guildInfo);
}
