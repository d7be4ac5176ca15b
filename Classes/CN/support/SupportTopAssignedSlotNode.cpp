#include "Classes/CN/support/SupportTopAssignedSlotNode.h"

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
