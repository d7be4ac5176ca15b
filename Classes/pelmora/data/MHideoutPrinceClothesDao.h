/*
 * Keys the prince and clothes links by their own string id, not by the pair of prince and clothes.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutPrinceClothes.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutPrinceClothesDao
    : public GameDataDao<MHideoutPrinceClothesDao, MHideoutPrinceClothes, std::string> {
public:
    static Key keyOf(const MHideoutPrinceClothes& r) { return Key(r.hideoutPrinceClothesId); }
};
