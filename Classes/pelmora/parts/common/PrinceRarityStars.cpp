/*
 * Binds the seven star nodes by their indexed names while the layout loads, then shows as many as
 * the rarity asks for. Setting a rarity before the layout is loaded changes nothing, because the
 * slots are still null.
 */
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

PrinceRarityStars* PrinceRarityStars::create() {
    return engine::createAutoreleased<PrinceRarityStars>();
}

bool PrinceRarityStars::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    for (int i = 0; i < kStarCount; ++i) {
        char member[32];
        // Builds the name for each index, such as "_rarityStarImage[3]" for the fourth star.
        std::snprintf(member, sizeof member, "_rarityStarImage[%d]", i);
        if (std::strcmp(name, member) != 0) continue;
        if (!node) layoutmembers::reportAssertion("Classes/pelmora/parts/common/PrinceRarityStars", __LINE__);
        // A null node is reported but still stored, and getStar then returns null for it.
        _rarityStarImage[static_cast<std::size_t>(i)] = node;
        return true;
    }
    return false;
}

void PrinceRarityStars::setRarity(CardRarity rarity) {
    for (int i = 0; i < kStarCount; ++i)
        // A layout without the star is a layout fault; it is skipped rather than crashed on.
        if (engine::Node* star = _rarityStarImage[static_cast<std::size_t>(i)].get())
            star->setVisible(i < rarity);
}

void PrinceRarityStars::setRarity(MemoryPieceRarityType rarity) {
    // The numeric value carries over, so a memory piece of rarity 5 shows five stars.
    setRarity(static_cast<CardRarity>(rarity));
}
