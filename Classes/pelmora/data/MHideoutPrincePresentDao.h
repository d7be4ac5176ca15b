/*
 * Keys gifts by their own string id, so one prince can have several gifts at the same level.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutPrincePresent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutPrincePresentDao
    : public GameDataDao<MHideoutPrincePresentDao, MHideoutPrincePresent, std::string> {
public:
    static Key keyOf(const MHideoutPrincePresent& r) { return Key(r.hideoutPrincePresentId); }
};
