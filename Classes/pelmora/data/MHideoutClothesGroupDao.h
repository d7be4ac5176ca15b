/*
 * Keys clothes groups by hideoutClothesGroupId, the same id that a clothes set carries to name its
 * group.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutClothesGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutClothesGroupDao
    : public GameDataDao<MHideoutClothesGroupDao, MHideoutClothesGroup, std::int64_t> {
public:
    static Key keyOf(const MHideoutClothesGroup& r) { return Key(r.hideoutClothesGroupId); }
};
