/*
 * Hides the node each time it enters the scene.
 */
#include "Classes/pelmora/loader/IOSNode.h"

void IOSNode::onEnter() {
    engine::Node::onEnter();
    // Runs on every entry, so a visibility set before entering is overridden.
    setVisible(false);
}
