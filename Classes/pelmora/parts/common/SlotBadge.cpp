/*
 * Keeps at most one badge on a thumbnail: place clears the tagged child, looks the slot up in
 * kBadges and loads the badge layout only when a picture exists.
 */
#include "Classes/pelmora/parts/common/SlotBadge.h"

#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace slotbadge {

namespace {

struct BadgeRow {
    int slotNo;
    const char* picture;
};

// Only the leader slot has a badge picture.
constexpr BadgeRow kBadges[] = {{1, "images/ui/ico_00231.png"}};

const char* pictureOf(int slotNo) {
    for (const BadgeRow& row : kBadges)
        if (row.slotNo == slotNo) return row.picture;
    return nullptr;
}

} // namespace

void place(engine::Node* holder, float itemWidth, int slotNo, bool flashing) {
    if (!holder) return;
    // Removal comes before the lookup, so a reused item that moves from slot 1 to another slot
    // loses its badge.
    holder->removeChildByTag(kTag);
    const char* picture = pictureOf(slotNo);
    if (!picture) return;
    auto* badge = dynamic_cast<PartsBase*>(PartsBase::loadUI(kLayout));
    if (!badge) return;
    badge->setTag(kTag);
    badge->setImg("_badgeSprite", picture);
    badge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the centred anchor, an item 120 wide gets the badge's centre at (60, 5).
    badge->setPosition(itemWidth * 0.5f, 5);
    DispUtils::PartsRunSequenceNamed(badge, "NoAction");
    holder->addChild(badge);
    // Replaces the resting "NoAction" sequence started above, once the badge is in the holder.
    if (flashing) DispUtils::PartsRunSequenceNamed(badge, "ActionFlashing");
}

} // namespace slotbadge
