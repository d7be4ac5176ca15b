#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TUserCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserCardDao : public GameDataDao<TUserCardDao, TUserCard, std::int64_t> {
public:
    static Key keyOf(const TUserCard& r) { return Key(r.userCardId); }
};
