#include "Classes/pelmora/logic/FacilityMaterialCounterModel.h"

#include <algorithm>

#include "Classes/pelmora/data/MFacilityLevelCustomDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"

void FacilityMaterialCounterModel::setFacility(const TGuildFacility& facility) {
    _facility = facility;
    notify();
}

void FacilityMaterialCounterModel::setOwnMaterialCount(int count) {
    _ownMaterialCount = count;
    notify();
}

void FacilityMaterialCounterModel::clear() {
    _currentInvestPoint = 0;
    notify();
}

void FacilityMaterialCounterModel::addMaterial(int amount) {
    _currentInvestPoint += amount;
    notify();
}

int FacilityMaterialCounterModel::getAfterLevel() const {
    return MFacilityLevelCustomDao::selectByInvestPoint(_facility.facilityId, getAfterPoint()).facilityLevel;
}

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
    if (MFacilityLevelDao::isById(_facility.facilityId, _facility.facilityLevel + 1))
        return MFacilityLevelDao::selectById(_facility.facilityId, _facility.facilityLevel + 1).investPoint;
    return getBeforeLevelMinPoint();
}
