#include "Classes/pelmora/data/MFacilityVisitCardCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/MFacilityVisitCardDao.h"

std::vector<MFacilityVisitCard> MFacilityVisitCardCustomDao::selectByFacilityId(int facilityId) {
    std::vector<MFacilityVisitCard> out;
    auto [begin, end] = MFacilityVisitCardDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.facilityId == facilityId) out.push_back(it->second);
    std::stable_sort(out.begin(), out.end(), [](const MFacilityVisitCard& a, const MFacilityVisitCard& b) {
        return a.facilityLevel < b.facilityLevel;
    });
    return out;
}
