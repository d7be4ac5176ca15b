/*
 * Keyed by effectId alone, so background effects and cut-ins share one range of ids.
 */
#pragma once

#include "Classes/pelmora/data/story/MStoryTextEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryTextEffectDao : public GameDataDao<MStoryTextEffectDao, MStoryTextEffect, int> {
public:
    static Key keyOf(const MStoryTextEffect& r) { return Key(r.effectId); }
};
