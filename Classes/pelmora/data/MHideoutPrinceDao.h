/*
 * Keys hideout princes by characterId as a string, so there is one row per character.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutPrince.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutPrinceDao : public GameDataDao<MHideoutPrinceDao, MHideoutPrince, std::string> {
public:
    static Key keyOf(const MHideoutPrince& r) { return Key(r.characterId); }
};
