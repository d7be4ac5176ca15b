#pragma once
// The player's guild: exactly one profile, a default one until a guild reply fills it.
// Leaving a guild stores a default profile with update, never an empty overlay.
#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "engine/base/Value.h"

class GuildBasisDao {
public:
    static GuildBasisDao* getInstance();
    static void destroyInstance();

    GuildBasis& find() { return _guild; }
    // Every field, the facility list included.
    void update(const GuildBasis& guild) { _guild = guild; }
    // Overlays the keys the map holds; an empty map changes nothing.
    void resetEntity(const engine::ValueMap& map) { _guild.setup(map); }

private:
    GuildBasis _guild;
};
