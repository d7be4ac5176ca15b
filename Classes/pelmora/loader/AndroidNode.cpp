/*
 * Makes the node visible each time it enters the scene.
 */
#include "Classes/pelmora/loader/AndroidNode.h"

void AndroidNode::onEnter() {
    engine::Node::onEnter();
    setVisible(true);
}
