#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MExchangeItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MExchangeItemDao : public GameDataDao<MExchangeItemDao, MExchangeItem, std::int64_t> {
public:
    static Key keyOf(const MExchangeItem& r) { return Key(r.exchangeItemId); }
};
