/*
 * Selects a facility's visit cards, then narrows that list to the levels a level-up crosses.
 */
#include "Classes/pelmora/data/MFacilityVisitCardCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/MFacilityVisitCardDao.h"

std::vector<MFacilityVisitCard> MFacilityVisitCardCustomDao::selectByFacilityId(int facilityId) {
    std::vector<MFacilityVisitCard> out;
    auto [begin, end] = MFacilityVisitCardDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.facilityId == facilityId) out.push_back(it->second);
    // A stable sort keeps the scan order among cards of equal level; std::sort could shuffle them.
    std::stable_sort(out.begin(), out.end(), [](const MFacilityVisitCard& a, const MFacilityVisitCard& b) {
        return a.facilityLevel < b.facilityLevel;
    });
    return out;
}

std::vector<MFacilityVisitCard> MFacilityVisitCardCustomDao::selectNewVisitor(int facilityId, int beforeLevel,
                                                                              int afterLevel) {
    std::vector<MFacilityVisitCard> out;
    // The lower bound is exclusive and the upper inclusive: going from 2 to 4 gives the cards of
    // levels 3 and 4, and equal levels give none.
    for (const MFacilityVisitCard& card : selectByFacilityId(facilityId))
        if (card.facilityLevel > beforeLevel && card.facilityLevel <= afterLevel) out.push_back(card);
    return out;
}
