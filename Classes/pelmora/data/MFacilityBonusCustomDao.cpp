/*
 * Collects bonuses by scanning the whole bonus table.
 */
#include "Classes/pelmora/data/MFacilityBonusCustomDao.h"

#include "Classes/pelmora/data/MFacilityBonusDao.h"

// Copies rows in key order, so with facility and level fixed they come out by bonusType; no match
// gives an empty vector.
std::vector<MFacilityBonus> MFacilityBonusCustomDao::selectByFacilityLevel(int facilityId,
                                                                           int facilityLevel) {
    std::vector<MFacilityBonus> out;
    auto [begin, end] = MFacilityBonusDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.facilityId == facilityId && it->second.facilityLevel == facilityLevel)
            out.push_back(it->second);
    return out;
}
