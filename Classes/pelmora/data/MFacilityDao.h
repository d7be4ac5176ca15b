/*
 * Keys facilities by facilityId; sortOrder and showPosition have no effect on the key.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MFacility.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MFacilityDao : public GameDataDao<MFacilityDao, MFacility, int> {
public:
    static Key keyOf(const MFacility& r) { return Key(r.facilityId); }
};
