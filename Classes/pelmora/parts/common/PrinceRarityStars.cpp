#include "Classes/pelmora/parts/common/PrinceRarityStars.h"

#include <string>

#include "engine/2d/Sprite.h"

PrinceRarityStars* PrinceRarityStars::create() {
    return engine::createAutoreleased<PrinceRarityStars>();
}

void PrinceRarityStars::setRarity(int rarity) {
    for (int i = 0; i < kStarCount; ++i)
        if (auto* star = getObjectAs<engine::Sprite>("img_rare" + std::to_string(i + 1)))
            star->setVisible(i < rarity);
}
