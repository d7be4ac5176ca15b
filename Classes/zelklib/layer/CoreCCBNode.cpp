/*
 * Lets a plain node act as the root or a part of a layout file: it becomes the delegate of its
 * timelines while it is on stage, finds descendants by description, and reads further files. The
 * read calls narrow down to one helper, and since getLoader is virtual, a subclass can change the
 * loader that readObject uses.
 */
#include "Classes/zelklib/layer/CoreCCBNode.h"

#include "Classes/zelklib/layer/CCBReadHelper.h"
#include "engine/layout/LayoutAnimationManager.h"

CoreCCBNode* CoreCCBNode::create() {
    return engine::createAutoreleased<CoreCCBNode>();
}

bool CoreCCBNode::init() {
    return Node::init();
}

void CoreCCBNode::onEnter() {
    Node::onEnter();
    // The reader leaves the animation manager as the user object; a node without one enters
    // normally and has no timelines.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        m_animationManager = manager;
        m_animationManager->setDelegate(this);
    }
}

void CoreCCBNode::onExit() {
    if (m_animationManager) {
        m_animationManager->setDelegate(nullptr);
        // Dropped because it is not owned; the next onEnter takes it from the user object again,
        // so getAnimationManager returns null between exit and enter.
        m_animationManager = nullptr;
    }
    Node::onExit();
}

engine::Node* CoreCCBNode::getUIItemByName(const std::string& name, engine::Node* parent, bool flag) {
    engine::Node* from = parent ? parent : this;
    for (engine::Node* child : from->getChildren()) {
        // A child is tested before its own subtree, and that subtree before the next sibling, so
        // of several equal descriptions the first in this order wins.
        if (child->getDescription() == name) return child;
        if (engine::Node* hit = getUIItemByName(name, child, flag)) return hit;
    }
    return nullptr;
}

engine::NodeLoader* CoreCCBNode::getLoader() {
    return CoreCCBNodeLoader::loader();
}
engine::Node* CoreCCBNode::readObject(const char* path) {
    return readObjectFromFile(path, getLoader());
}
engine::Node* CoreCCBNode::readObject(const char* path, const char* className) {
    return readObjectFromFile(path, className, getLoader());
}
engine::Node* CoreCCBNode::readObjectFromFile(const char* path, engine::NodeLoader* loader) {
    // The path also serves as the class name for the registration.
    return readObjectFromFile(path, path, loader);
}
engine::Node* CoreCCBNode::readObjectFromFile(const char* path, const char* className,
                                              engine::NodeLoader* loader) {
    return ccbread::readObjectFromFile(path, className, loader);
}

CoreCCBNodeLoader* CoreCCBNodeLoader::loader() {
    auto* l = new CoreCCBNodeLoader();
    // Handed over to the autorelease pool, so it lasts only if someone retains it.
    l->autorelease();
    return l;
}
engine::Node* CoreCCBNodeLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return CoreCCBNode::create();
}
