/*
 * Keys styles by princeStyleId, the field name under which TUserCard also refers to a style.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MPrinceStyle.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPrinceStyleDao : public GameDataDao<MPrinceStyleDao, MPrinceStyle, std::int64_t> {
public:
    static Key keyOf(const MPrinceStyle& r) { return Key(r.princeStyleId); }
};
