/*
 * Keys images by area group and priority together, so a group can hold several, one per priority.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MVignetteEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MVignetteEffectDao : public GameDataDao<MVignetteEffectDao, MVignetteEffect, std::int64_t, int> {
public:
    static Key keyOf(const MVignetteEffect& r) { return Key(r.areaGroupId, r.priority); }
};
