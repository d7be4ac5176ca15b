/*
 * Keys hideout rooms by hideoutId, the id that furniture rows carry as well.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideout.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutDao : public GameDataDao<MHideoutDao, MHideout, std::int64_t> {
public:
    static Key keyOf(const MHideout& r) { return Key(r.hideoutId); }
};
