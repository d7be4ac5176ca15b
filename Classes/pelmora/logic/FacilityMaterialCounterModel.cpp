/*
 * Holds the amount chosen on the investment screen and derives from it the points and level the
 * facility would reach. The setters store a value and then notify, so a listener reading the model
 * back sees the new state. The derived values are not kept: each getter works them out from the
 * facility, the chosen amount and the level table.
 */
#include "Classes/pelmora/logic/FacilityMaterialCounterModel.h"

#include <algorithm>

#include "Classes/pelmora/data/MFacilityLevelCustomDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/zelklib/utils/Saturate.h"

void FacilityMaterialCounterModel::setFacility(const TGuildFacility& facility) {
    _facility = facility;
    notify();
}

void FacilityMaterialCounterModel::setOwnMaterialCount(int count) {
    _ownMaterialCount = count;
    notify();
}

// Drops only the chosen amount; the facility and the stock stay.
void FacilityMaterialCounterModel::clear() {
    _currentInvestPoint = 0;
    notify();
}

void FacilityMaterialCounterModel::addMaterial(int amount) {
    saturate::addTo(_currentInvestPoint, amount);
    notify();
}

// The reply's points and level may sit at the int limits: sums and the next level saturate.
int FacilityMaterialCounterModel::getAfterPoint() const {
    return saturate::add(_facility.investPoint, _currentInvestPoint);
}

int FacilityMaterialCounterModel::getAfterLevel() const {
    return MFacilityLevelCustomDao::selectByInvestPoint(_facility.facilityId, getAfterPoint()).facilityLevel;
}

// Scans the whole level table; 0 when the facility has no level rows.
int FacilityMaterialCounterModel::getMaxLevel() const {
    int maxLevel = 0;
    auto [begin, end] = MFacilityLevelDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.facilityId == _facility.facilityId)
            maxLevel = std::max(maxLevel, it->second.facilityLevel);
    return maxLevel;
}

int FacilityMaterialCounterModel::getBeforeLevelMinPoint() const {
    // A missing row reads as the table's empty row: point 0.
    return MFacilityLevelDao::selectById(_facility.facilityId, _facility.facilityLevel).investPoint;
}

int FacilityMaterialCounterModel::getNextLevelMinPoint() const {
    const int next = saturate::add(_facility.facilityLevel, 1);
    // At the int limit the saturated sum equals the current level, which means there is no next
    // level to look up.
    if (next > _facility.facilityLevel && MFacilityLevelDao::isById(_facility.facilityId, next))
        return MFacilityLevelDao::selectById(_facility.facilityId, next).investPoint;
    return getBeforeLevelMinPoint();
}
