/*
 * Overlays one history line with the keys of a reply map, turning its date text into epoch
 * seconds.
 */
#include "Classes/pelmora/data/guild/GuildHistoryDao.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void GuildHistory::setup(const engine::ValueMap& map) {
    readId(map, "accountId", accountId);
    readText(map, "message", message);
    readTime(map, "date", date);
}
