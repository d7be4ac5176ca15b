/*
 * Overlays one sent entry request with the keys of a reply map; the guild applied to comes from
 * the nested guildInfo map, and its status is taken as sent.
 */
#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void GuildEntryOutbox::setup(const engine::ValueMap& map) {
    readId(map, "guildEntryId", guildEntryId);
    readText(map, "entryComment", entryComment);
    readInt(map, "entryStatus", entryStatus);
    readTime(map, "entryDate", entryDate);
    readRecord(map, "guildInfo", guildInfo);
}
