/*
 * Reads guild event replies into a GuildEvent and manages the lazily made store that holds the
 * player's guild state.
 */
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

// A key the map lacks keeps its field's value, so on a fresh event planEventType stays 1 and
// eventStatus stays 5.
void GuildEvent::setup(const engine::ValueMap& map) {
    readBool(map, "guildEventOpened", guildEventOpened);
    readId(map, "planEventId", planEventId);
    readInt(map, "planEventType", planEventType);
    readInt(map, "eventStatus", eventStatus);
    readInt(map, "ranking", ranking);
    readCount(map, "point", point);
}

namespace {
GuildBelongingDao* s_instance = nullptr;
}

GuildBelongingDao* GuildBelongingDao::getInstance() {
    if (!s_instance) s_instance = new GuildBelongingDao();
    return s_instance;
}

void GuildBelongingDao::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
