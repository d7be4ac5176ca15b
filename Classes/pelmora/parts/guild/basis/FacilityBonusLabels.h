#pragma once
// A facility level's bonus on its two labels, as the facility list and the facility's own
// popup show it: one bonus its name and value; none, both empty; several, no name and the
// caller's text as the value.
#include <string>
#include <vector>

#include "Classes/pelmora/data/MFacilityBonusCustomDao.h"
#include "Classes/pelmora/logic/FacilityBonusLogic.h"
#include "engine/2d/Label.h"

inline void showFacilityLevelBonus(engine::Label* nameLabel, engine::Label* valueLabel, int facilityId,
                                   int level, const std::string& severalText) {
    const std::vector<MFacilityBonus> bonuses =
        MFacilityBonusCustomDao::selectByFacilityLevel(facilityId, level);
    std::string name, value;
    if (bonuses.size() == 1) {
        name = FacilityBonusLogic::getBonusNameText(bonuses.front());
        value = FacilityBonusLogic::getBonusValueText(bonuses.front());
    } else if (!bonuses.empty()) {
        value = severalText;
    }
    if (nameLabel) nameLabel->setString(name);
    if (valueLabel) valueLabel->setString(value);
}
