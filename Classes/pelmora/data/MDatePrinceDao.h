/*
 * Keys date settings by characterId alone, a text key rather than a number.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MDatePrince.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDatePrinceDao : public GameDataDao<MDatePrinceDao, MDatePrince, std::string> {
public:
    static Key keyOf(const MDatePrince& r) { return Key(r.characterId); }
};
