/*
 * Makes this node its timeline manager's delegate on entering the stage, and on leaving gives that
 * up unless another delegate has taken over.
 */
#include "Classes/pelmora/parts/common/PelmoraBaseNode.h"

#include "engine/layout/LayoutAnimationManager.h"

void PelmoraBaseNode::onEnter() {
    Node::onEnter();
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        animationManager = manager;
        manager->setDelegate(this);
    }
}

void PelmoraBaseNode::onExit() {
    Node::onExit();
    if (animationManager && animationManager->getDelegate() == this) animationManager->setDelegate(nullptr);
}
