#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TUserCardWarehouse.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserCardWarehouseDao : public GameDataDao<TUserCardWarehouseDao, TUserCardWarehouse, std::int64_t> {
public:
    static Key keyOf(const TUserCardWarehouse& r) { return Key(r.userCardWarehouseId); }
};
