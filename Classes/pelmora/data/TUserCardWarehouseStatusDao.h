#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TUserCardWarehouseStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserCardWarehouseStatusDao
    : public GameDataDao<TUserCardWarehouseStatusDao, TUserCardWarehouseStatus, std::int64_t> {
public:
    static Key keyOf(const TUserCardWarehouseStatus& r) { return Key(r.userCardId); }
};
