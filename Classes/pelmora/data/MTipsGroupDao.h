/*
 * Keys the groups by tipsGroupId, so several groups may share a place.
 */
#pragma once
#include "Classes/pelmora/data/MTipsGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MTipsGroupDao : public GameDataDao<MTipsGroupDao, MTipsGroup, int> {
public:
    static Key keyOf(const MTipsGroup& r) { return Key(r.tipsGroupId); }
};
