/*
 * Keys the episodes by webAnimationId; seq is an ordinary column and not unique by this key.
 */
#pragma once
#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MWebAnimationDao : public GameDataDao<MWebAnimationDao, MWebAnimation, int> {
public:
    static Key keyOf(const MWebAnimation& r) { return Key(r.webAnimationId); }
};
