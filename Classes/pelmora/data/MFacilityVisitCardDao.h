/*
 * Keys facility visit cards by facility, level and seq together, so one facility level can hold
 * several cards.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MFacilityVisitCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MFacilityVisitCardDao : public GameDataDao<MFacilityVisitCardDao, MFacilityVisitCard, int, int, int> {
public:
    static Key keyOf(const MFacilityVisitCard& r) { return Key(r.facilityId, r.facilityLevel, r.seq); }
};
