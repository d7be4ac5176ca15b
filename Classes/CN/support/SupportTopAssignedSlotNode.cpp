#include "Classes/CN/support/SupportTopAssignedSlotNode.h"

#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "engine/2d/Sprite.h"

SupportTopAssignedSlotNode* SupportTopAssignedSlotNode::create() {
    return engine::createAutoreleased<SupportTopAssignedSlotNode>();
}

SupportTopAssignedSlotNode* SupportTopAssignedSlotNode::createNode() {
    return dynamic_cast<SupportTopAssignedSlotNode*>(PartsBase::loadUI(kLayout));
}

void SupportTopAssignedSlotNode::onEnter() {
    DeckTopAssignedSlotNode::onEnter();
    // Every slot of the support deck is lent alike: no leader.
    setNodeVisible("leaderImage", false);
}

bool SupportTopAssignedSlotNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    if (target != this) return false;
    // A member bound again takes the later node (the earlier one is released).
    return DeckTopAssignedSlotNode::onAssignCCBMemberVariable(target, name, node);
}

static const layoutmembers::Contract* membersOfSupportTopAssignedSlotNode() {
    // Each step that needs a member looks for it first: a layout may leave any out.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER_OPTIONAL("_cardSprite", engine::Sprite),
        LAYOUT_MEMBER_OPTIONAL("_clipParent", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("memoryPiece", MemopiThumbnailViewItem),
        LAYOUT_MEMBER_OPTIONAL("levelNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("leaderImage", engine::Sprite),
        LAYOUT_MEMBER_OPTIONAL("_gradientNode", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/CN/support/SupportTopAssignedSlotNode", kMembers,
                                                   true);
    return &kContract;
}
[[maybe_unused]] const bool kSupportTopAssignedSlotNodeRegistered =
    registerMemberContract<SupportTopAssignedSlotNode>(&membersOfSupportTopAssignedSlotNode);
