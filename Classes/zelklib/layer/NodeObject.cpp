/*
 * Hands the observer calls of a node to its ObserverList, ignoring the event id on attach and
 * detach, and passes itself as the subject when notifying.
 */
#include "Classes/zelklib/layer/NodeObject.h"

#include "engine/scene/Director.h"

NodeObject* NodeObject::create() {
    return engine::createAutoreleased<NodeObject>();
}

void NodeObject::attachObserver(IObserver* observer, int) {
    m_observerList.attach(observer);
}
void NodeObject::detachObserver(IObserver* observer, int) {
    m_observerList.detach(observer);
}
void NodeObject::notify(int eventId, void* data) {
    m_observerList.notify(this, eventId, data);
}
bool NodeObject::isAttached(IObserver*, int) {
    return !m_observerList.empty();
}
void NodeObject::setNodePosition(engine::Node* node, const engine::Vec2& position) {
    // A null node is ignored, so callers need not check first.
    if (node) node->setPosition(position);
}
engine::Size NodeObject::getWinSize() {
    return engine::Director::getInstance()->getWinSize();
}
