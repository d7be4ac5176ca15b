#pragma once
// The row of seven rarity stars of princes and memory pieces ("_rarityStarImage[0]" to
// "_rarityStarImage[6]" of "ccbi/parts/prince/PrinceRarityStars").
#include <array>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"

enum MemoryPieceRarityType : int;

class PrinceRarityStars : public CoreCCBNode {
public:
    static constexpr int kStarCount = 7;
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceRarityStars";

    static PrinceRarityStars* create();
    const char* getTypeName() const override { return "PrinceRarityStars"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // Shows the first `rarity` stars and hides the rest: none at 0 or below, all seven from 7
    // on. Every star must be bound.
    void setRarity(CardRarity rarity);
    void setRarity(MemoryPieceRarityType rarity);

    engine::Node* getStar(int index) const {
        return index >= 0 && index < kStarCount ? _rarityStarImage[static_cast<std::size_t>(index)].get()
                                                : nullptr;
    }

private:
    std::array<engine::RefPtr<engine::Node>, kStarCount> _rarityStarImage;
};
