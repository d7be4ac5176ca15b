#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutFurniture.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutFurnitureDao
    : public GameDataDao<MHideoutFurnitureDao, MHideoutFurniture, std::int64_t, std::int64_t, std::int64_t> {
public:
    // A furniture's rows are told apart by their look, not their level: two rows that differ
    // only in the level they need are one row to the table.
    static Key keyOf(const MHideoutFurniture& r) {
        return Key(r.hideoutId, r.hideoutFurnitureId, r.displayFurnitureId);
    }
};
