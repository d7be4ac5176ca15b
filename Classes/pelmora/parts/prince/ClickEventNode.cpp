#include "Classes/pelmora/parts/prince/ClickEventNode.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/TableView.h"

ClickEventNode* ClickEventNode::create() {
    return engine::createAutoreleased<ClickEventNode>();
}

ClickEventNode::~ClickEventNode() {
    m_tableView = nullptr;
}

void ClickEventNode::onEnter() {
    engine::Node::onEnter();
    // The listener of the first entry stays through exit and re-entry (the dispatcher drops a
    // node's listeners only with the node): a second one would hand every touch to the table twice.
    if (m_listening) return;
    m_listening = true;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        if (m_tableView) m_tableView->onTouchBegan(t, e);
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        if (m_tableView) m_tableView->onTouchMoved(t, e);
    };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        if (m_tableView) m_tableView->onTouchEnded(t, e);
    };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        if (m_tableView) m_tableView->onTouchCancelled(t, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
