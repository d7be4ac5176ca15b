#pragma once
// The investment screen's choice: the facility before the investment, the player's stock
// of its invest item and the amount chosen; one item is one invest point. The amount is
// not bounded here: the add buttons enable themselves by the stock left.
#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/pelmora/logic/CommonSubject.h"

class FacilityMaterialCounterModel : public CommonSubject<FacilityMaterialCounterModel> {
public:
    void setFacility(const TGuildFacility& facility);
    void setOwnMaterialCount(int count);
    void clear();
    void addMaterial(int amount);

    const TGuildFacility& getFacility() const { return _facility; }
    int getCurrentInvestPoint() const { return _currentInvestPoint; }
    int getOwnMaterialCount() const { return _ownMaterialCount; }
    int getBeforeLevel() const { return _facility.facilityLevel; }
    int getBeforePoint() const { return _facility.investPoint; }
    int getAfterPoint() const;
    int getAfterLevel() const;
    int getMaxLevel() const;
    int getBeforeLevelMinPoint() const;
    // The next level's start; at the highest level the current level's.
    int getNextLevelMinPoint() const;

private:
    TGuildFacility _facility;
    int _ownMaterialCount = 0;
    int _currentInvestPoint = 0;
};
