#pragma once
// The deck slot badge drawn over a prince thumbnail, shared by the prince grid's item and the
// support screen's prince item.

namespace engine {
class Node;
}

namespace slotbadge {

inline constexpr const char* kLayout = "ccbi/parts/anim/prince/DeckBattleMemberBadge";
inline constexpr int kTag = 100001;

// Removes the badge holder has from an earlier draw, then, for a slot with a badge picture,
// adds the badge at the bottom centre of an item itemWidth wide.
void place(engine::Node* holder, float itemWidth, int slotNo, bool flashing);

} // namespace slotbadge
