/*
 * Keyed by expendSerialId, the value a story carries, so several stories can share one cost.
 */
#pragma once

#include "Classes/pelmora/data/story/MStoryExpend.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryExpendDao : public GameDataDao<MStoryExpendDao, MStoryExpend, int> {
public:
    static Key keyOf(const MStoryExpend& r) { return Key(r.expendSerialId); }
};
