#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TAccount.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountDao : public GameDataDao<TAccountDao, TAccount, std::int64_t> {
public:
    static Key keyOf(const TAccount& r) { return Key(r.accountId); }
};
