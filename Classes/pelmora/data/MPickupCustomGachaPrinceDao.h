/*
 * Uses a two-part key, so gacha 5 can hold the rows (5, 1) and (5, 2) side by side.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MPickupCustomGachaPrince.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPickupCustomGachaPrinceDao
    : public GameDataDao<MPickupCustomGachaPrinceDao, MPickupCustomGachaPrince, std::int64_t, int> {
public:
    /* The arguments follow the order of the template's key types. */
    static Key keyOf(const MPickupCustomGachaPrince& r) { return Key(r.pickupCustomGachaId, r.seqNo); }
};
