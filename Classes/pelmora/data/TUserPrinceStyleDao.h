#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TUserPrinceStyle.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserPrinceStyleDao : public GameDataDao<TUserPrinceStyleDao, TUserPrinceStyle, std::int64_t> {
public:
    static Key keyOf(const TUserPrinceStyle& r) { return Key(r.princeStyleId); }
};
