#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MWebAnimationDao : public GameDataDao<MWebAnimationDao, MWebAnimation, std::int64_t> {
public:
    static Key keyOf(const MWebAnimation& r) { return Key(r.webAnimationId); }
};
