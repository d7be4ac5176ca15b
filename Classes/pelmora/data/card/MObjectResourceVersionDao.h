/*
 * Keys versions by object id and type together, so objects of different types can share a numeric
 * id without clashing.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MObjectResourceVersion.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MObjectResourceVersionDao
    : public GameDataDao<MObjectResourceVersionDao, MObjectResourceVersion, std::int64_t, GameObjectType> {
public:
    static Key keyOf(const MObjectResourceVersion& r) { return Key(r.objectId, r.objectType); }
};
