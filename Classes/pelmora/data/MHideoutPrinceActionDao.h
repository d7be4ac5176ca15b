/*
 * Keys prince actions by a string id, so one prince can have many rows, even for the same motion.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutPrinceAction.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutPrinceActionDao
    : public GameDataDao<MHideoutPrinceActionDao, MHideoutPrinceAction, std::string> {
public:
    static Key keyOf(const MHideoutPrinceAction& r) { return Key(r.hideoutPrinceActionId); }
};
