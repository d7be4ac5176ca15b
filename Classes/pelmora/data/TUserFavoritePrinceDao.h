#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TUserFavoritePrince.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserFavoritePrinceDao : public GameDataDao<TUserFavoritePrinceDao, TUserFavoritePrince, std::int64_t> {
public:
    static Key keyOf(const TUserFavoritePrince& r) { return Key(r.accountId); }
};
