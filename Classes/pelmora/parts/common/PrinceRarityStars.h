#pragma once
// A row of seven rarity stars ("img_rare1" to "img_rare7").
#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceRarityStars : public PartsBase {
public:
    static PrinceRarityStars* create();
    const char* getTypeName() const override { return "PrinceRarityStars"; }
    // Shows the first `rarity` stars and hides the rest.
    void setRarity(int rarity) { PartsBaseObj::setRarity(rarity); }
};
