/*
 * Overlays one received entry request with the keys of a reply map; the applicant is read from the
 * nested userInfo map by GuildUser's own setup.
 */
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void GuildEntryInbox::setup(const engine::ValueMap& map) {
    readId(map, "guildEntryId", guildEntryId);
    readText(map, "entryComment", entryComment);
    readTime(map, "entryDate", entryDate);
    readRecord(map, "userInfo", userInfo);
}
