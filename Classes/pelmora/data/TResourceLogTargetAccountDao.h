#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TResourceLogTargetAccount.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TResourceLogTargetAccountDao : public GameDataDao<TResourceLogTargetAccountDao, TResourceLogTargetAccount, std::int64_t> {
public:
    static Key keyOf(const TResourceLogTargetAccount& r) { return Key(r.accountId); }
};
