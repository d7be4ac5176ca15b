/*
 * Finds a facility's level rows by scanning the level table and returns copies.
 */
#include "Classes/pelmora/data/MFacilityLevelCustomDao.h"

#include "Classes/pelmora/data/MFacilityLevelDao.h"

MFacilityLevel MFacilityLevelCustomDao::selectByInvestPoint(int facilityId, int investPoint) {
    const MFacilityLevel* best = nullptr;
    auto [begin, end] = MFacilityLevelDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MFacilityLevel& row = it->second;
        // The threshold is inclusive: with levels 1, 2 and 3 at 0, 100 and 300, 250 points skip
        // level 3 and give level 2, while exactly 300 give level 3.
        if (row.facilityId != facilityId || row.investPoint > investPoint) continue;
        if (!best || row.facilityLevel > best->facilityLevel) best = &row;
    }
    // The empty row has facilityId 0 and facilityLevel 0.
    return best ? *best : MFacilityLevel();
}

MFacilityLevel MFacilityLevelCustomDao::selectMaxLevelMaster(int facilityId) {
    const MFacilityLevel* top = nullptr;
    auto [begin, end] = MFacilityLevelDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.facilityId == facilityId && (!top || it->second.facilityLevel > top->facilityLevel))
            top = &it->second;
    return top ? *top : MFacilityLevel();
}
