#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutFurniture.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutFurnitureDao
    : public GameDataDao<MHideoutFurnitureDao, MHideoutFurniture, std::int64_t, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const MHideoutFurniture& r) {
        return Key(r.hideoutId, r.hideoutFurnitureId, r.displayFurnitureId);
    }
};
