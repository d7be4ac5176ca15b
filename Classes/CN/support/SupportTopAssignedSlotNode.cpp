#include "Classes/CN/support/SupportTopAssignedSlotNode.h"

SupportTopAssignedSlotNode* SupportTopAssignedSlotNode::create() {
    return engine::createAutoreleased<SupportTopAssignedSlotNode>();
}

SupportTopAssignedSlotNode* SupportTopAssignedSlotNode::createNode() {
    auto* node = dynamic_cast<SupportTopAssignedSlotNode*>(PartsBase::loadUI(kLayout));
    if (node) node->scaleSprite(kDefaultSpriteScale);
    return node;
}

void SupportTopAssignedSlotNode::onEnter() {
    DeckTopAssignedSlotNode::onEnter();
    // Every slot of the support deck is lent alike: no leader.
    setNodeVisible("leaderImage", false);
}
