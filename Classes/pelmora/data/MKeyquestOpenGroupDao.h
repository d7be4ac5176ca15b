/*
 * Keys rows by key quest and quest group together, so one key quest can open several groups.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MKeyquestOpenGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MKeyquestOpenGroupDao
    : public GameDataDao<MKeyquestOpenGroupDao, MKeyquestOpenGroup, int, std::int64_t> {
public:
    static Key keyOf(const MKeyquestOpenGroup& r) { return Key(r.keyquestId, r.questGroupId); }
};
