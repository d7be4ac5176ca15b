#pragma once
#include "Classes/pelmora/data/quest/MKeyquestOpenItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MKeyquestOpenItemDao : public GameDataDao<MKeyquestOpenItemDao, MKeyquestOpenItem, int> {
public:
    static Key keyOf(const MKeyquestOpenItem& r) { return Key(r.keyquestId); }
};
