#pragma once
#include "Classes/pelmora/data/quest/MKeyquestArea.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MKeyquestAreaDao : public GameDataDao<MKeyquestAreaDao, MKeyquestArea, int> {
public:
    static Key keyOf(const MKeyquestArea& r) { return Key(r.keyquestAreaId); }
};
