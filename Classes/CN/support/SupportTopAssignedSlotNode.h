#pragma once
// One filled slot of the support top: the deck top's slot (the prince picture cut to its
// window, the level badge, the memory piece beside it) read from the support layout, larger,
// and without the leader mark.
#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"

class SupportTopAssignedSlotNode : public DeckTopAssignedSlotNode {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/support/SupportDeckTopAssignedSlotNode";
    static constexpr float kDefaultSpriteScale = 1.2f;

    SupportTopAssignedSlotNode() : DeckTopAssignedSlotNode(kDefaultSpriteScale) {}
    static SupportTopAssignedSlotNode* create();
    // Null when the layout is missing or its root is of another class.
    static SupportTopAssignedSlotNode* createNode();
    const char* getTypeName() const override { return "SupportTopAssignedSlotNode"; }
    void onEnter() override;
    // Only the slot's own six members, each of its kind; one bound again takes the later node.
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // Takes effect when the slot enters.
    void setUserCard(const TUserCard& card, const TUserMemoryPiece& piece,
                     ThumbnailViewItemDelegate* delegate, int slotNo) {
        setUserData(card, piece, delegate, slotNo);
    }
};
