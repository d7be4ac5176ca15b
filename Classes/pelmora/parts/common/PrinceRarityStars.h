#pragma once
// A row of seven rarity stars ("img_rare1" to "img_rare7").
#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceRarityStars : public PartsBase {
public:
    static constexpr int kStarCount = 7;

    static PrinceRarityStars* create();
    const char* getTypeName() const override { return "PrinceRarityStars"; }
    // Shows the first `rarity` stars and hides the rest: none at 0 or below, all seven from 7
    // on. Unlike the parts' own star members, a rarity above the row is not hidden as unknown.
    // Card and memory-piece rarities alike.
    void setRarity(int rarity);
};
