/*
 * Keys the settings by pickupCustomGachaId; key and field are both 64-bit, so no id is narrowed.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MPickupCustomGacha.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPickupCustomGachaDao : public GameDataDao<MPickupCustomGachaDao, MPickupCustomGacha, std::int64_t> {
public:
    static Key keyOf(const MPickupCustomGacha& r) { return Key(r.pickupCustomGachaId); }
};
