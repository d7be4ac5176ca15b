/*
 * Keys badges by their own id, so one area group can have several of them.
 */
#pragma once
#include "Classes/pelmora/data/quest/MAreaGroupBadge.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAreaGroupBadgeDao : public GameDataDao<MAreaGroupBadgeDao, MAreaGroupBadge, int> {
public:
    static Key keyOf(const MAreaGroupBadge& r) { return Key(r.areaGroupBadgeId); }
};
