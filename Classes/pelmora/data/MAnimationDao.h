/*
 * Keys animations by animationId alone, so one id stands for one row.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MAnimation.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAnimationDao : public GameDataDao<MAnimationDao, MAnimation, std::int64_t> {
public:
    static Key keyOf(const MAnimation& r) { return Key(r.animationId); }
};
