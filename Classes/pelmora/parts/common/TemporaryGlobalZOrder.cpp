/*
 * Walks the given node trees, noting each node's global z-order before overwriting it, and writes
 * the noted values back on destruction. The two vectors run in parallel, one saved order per
 * retained node. The object is autoreleased, so an owner must retain it for as long as the lift
 * should last.
 */
#include "Classes/pelmora/parts/common/TemporaryGlobalZOrder.h"

#include "engine/scene/Node.h"

// A null node still yields an object, one that holds nothing and restores nothing.
TemporaryGlobalZOrder* TemporaryGlobalZOrder::create(engine::Node* node, float globalZOrder) {
    auto* t = new TemporaryGlobalZOrder();
    if (!t->init(node, globalZOrder)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

TemporaryGlobalZOrder* TemporaryGlobalZOrder::create(const std::vector<engine::Node*>& nodes,
                                                     float globalZOrder) {
    auto* t = new TemporaryGlobalZOrder();
    if (!t->init(nodes, globalZOrder)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

TemporaryGlobalZOrder::~TemporaryGlobalZOrder() {
    // Last lifted first: a node lifted twice (a listed node inside another one) ends with the
    // order it had before the first lift, not the lifted one its second lift saved.
    for (std::size_t i = m_nodes.size(); i-- > 0;)
        m_nodes[i]->setGlobalZOrder(m_saved[i]);
    // Released after all orders are back, so no node can be freed while the loop above still needs
    // it.
    for (engine::Node* n : m_nodes)
        n->release();
}

bool TemporaryGlobalZOrder::init(engine::Node* node, float globalZOrder) {
    replaceGlobalZOrder(node, globalZOrder);
    return m_nodes.size() == m_saved.size();
}

bool TemporaryGlobalZOrder::init(const std::vector<engine::Node*>& nodes, float globalZOrder) {
    for (engine::Node* n : nodes)
        replaceGlobalZOrder(n, globalZOrder);
    return m_nodes.size() == m_saved.size();
}

// Descendants present now are lifted; a child added later keeps its own order. Null entries are
// skipped.
void TemporaryGlobalZOrder::replaceGlobalZOrder(engine::Node* node, float globalZOrder) {
    if (!node) return;
    for (engine::Node* child : node->getChildren())
        replaceGlobalZOrder(child, globalZOrder);
    // Keeps the node alive until its order is restored, even if it leaves the scene meanwhile.
    node->retain();
    m_nodes.push_back(node);
    // Must come before the overwrite. A node at 0 lifted twice to 5 saves 0, then 5; undoing in
    // reverse sets 5, then 0.
    m_saved.push_back(node->getGlobalZOrder());
    node->setGlobalZOrder(globalZOrder);
}
