/*
 * onEnter signs the node up with the animation manager found in its user object, and onExit signs
 * it off.
 */
#include "Classes/pelmora/core/PelmoraBaseNode.h"

#include "engine/layout/LayoutAnimationManager.h"

void PelmoraBaseNode::onEnter() {
    engine::Node::onEnter();
    // Without such a manager the node simply hears nothing.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        animationManager = manager;
        manager->setDelegate(this);
    }
}

void PelmoraBaseNode::onExit() {
    engine::Node::onExit();
    if (animationManager) {
        // Only our own registration is taken back.
        if (animationManager->getDelegate() == this) animationManager->setDelegate(nullptr);
        animationManager = nullptr;
    }
}
