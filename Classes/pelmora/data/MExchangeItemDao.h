/*
 * Keys offers by item, then event; seq is left out, so it cannot separate rows.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MExchangeItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MExchangeItemDao : public GameDataDao<MExchangeItemDao, MExchangeItem, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const MExchangeItem& r) { return Key(r.itemId, r.exchangeEventId); }
};
