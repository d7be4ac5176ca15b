/*
 * Keys rows by objectId and objectType together, so the same id can stand for objects of different
 * types.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MObjectResourceVersion.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MObjectResourceVersionDao
    : public GameDataDao<MObjectResourceVersionDao, MObjectResourceVersion, std::int64_t, int> {
public:
    static Key keyOf(const MObjectResourceVersion& r) { return Key(r.objectId, r.objectType); }
};
