/*
 * Keys items by their 64-bit itemId alone; itemType takes no part in the key.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MItemDao : public GameDataDao<MItemDao, MItem, std::int64_t> {
public:
    static Key keyOf(const MItem& r) { return Key(r.itemId); }
};
