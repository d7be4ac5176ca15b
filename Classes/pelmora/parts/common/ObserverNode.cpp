/*
 * Gives model-following nodes attach and detach calls that ignore a missing subject, and ratios
 * worked out from the director's window size.
 */
#include "Classes/pelmora/parts/common/ObserverNode.h"

#include "engine/scene/Director.h"

void ObserverNode::attach(ISubject* subject, int eventId) {
    if (subject) subject->attachObserver(this, eventId);
}

void ObserverNode::detach(ISubject* subject, int eventId) {
    if (subject) subject->detachObserver(this, eventId);
}

void ObserverNode::setNodePosition(engine::Node* node, const engine::Vec2& position) {
    if (node) node->setPosition(position);
}

engine::Size ObserverNode::getWinSize() {
    return engine::Director::getInstance()->getWinSize();
}

float ObserverNode::getDispRatio() {
    return getWinSize().width / 640.f;
}

// A window 640 wide with a content scale of 2 gives 2 for high and 4 otherwise.
float ObserverNode::getResolution(bool high) {
    const float scaled = getWinSize().width * engine::Director::getInstance()->getContentScaleFactor();
    return scaled / (high ? 640.f : 320.f);
}
