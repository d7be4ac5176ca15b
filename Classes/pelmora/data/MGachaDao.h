/*
 * Keys gachas by gachaId alone, held as a 64-bit number.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MGacha.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MGachaDao : public GameDataDao<MGachaDao, MGacha, std::int64_t> {
public:
    static Key keyOf(const MGacha& r) { return Key(r.gachaId); }
};
