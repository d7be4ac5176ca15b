/*
 * Keys the backgrounds by topBackgroundId, so rows whose periods overlap can stand side by side.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MTopBackground.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MTopBackgroundDao : public GameDataDao<MTopBackgroundDao, MTopBackground, int> {
public:
    static Key keyOf(const MTopBackground& r) { return Key(r.topBackgroundId); }
};
