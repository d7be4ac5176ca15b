#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MDailyItemReceiveLimit.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDailyItemReceiveLimitDao
    : public GameDataDao<MDailyItemReceiveLimitDao, MDailyItemReceiveLimit, std::int64_t> {
public:
    static Key keyOf(const MDailyItemReceiveLimit& r) { return Key(r.itemId); }
};
