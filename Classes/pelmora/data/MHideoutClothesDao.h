/*
 * Keys clothes sets by hideoutClothesId alone, so several sets can share one clothes group.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutClothes.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutClothesDao : public GameDataDao<MHideoutClothesDao, MHideoutClothes, std::int64_t> {
public:
    static Key keyOf(const MHideoutClothes& r) { return Key(r.hideoutClothesId); }
};
