/*
 * Keys the titles by titleId; rank and points are ordinary columns.
 */
#pragma once
#include "Classes/pelmora/data/MTitle.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MTitleDao : public GameDataDao<MTitleDao, MTitle, int> {
public:
    static Key keyOf(const MTitle& r) { return Key(r.titleId); }
};
