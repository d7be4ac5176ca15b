/*
 * Keys key quests by keyquestId; the area id takes no part in the key.
 */
#pragma once
#include "Classes/pelmora/data/MKeyquest.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MKeyquestDao : public GameDataDao<MKeyquestDao, MKeyquest, int> {
public:
    static Key keyOf(const MKeyquest& r) { return Key(r.keyquestId); }
};
