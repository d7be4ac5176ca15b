/*
 * Connects a layer to layout files: it searches the tree read from one, follows its timelines as
 * their delegate, and reads further files. The shorter read calls funnel into the longest
 * readObjectFromFile, with getLoader supplying the loader.
 */
#include "Classes/zelklib/layer/CoreCCBLayer.h"

#include "Classes/zelklib/layer/CCBReadHelper.h"
#include "engine/layout/LayoutAnimationManager.h"

CoreCCBLayer* CoreCCBLayer::create() {
    return engine::createAutoreleased<CoreCCBLayer>();
}

bool CoreCCBLayer::init() {
    return CoreLayer::init();
}

void CoreCCBLayer::onExit() {
    // The manager is not owned and may outlive the layer, so it must stop calling back here. The
    // pointer stays set; setAnimationManager makes the layer the delegate again.
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    CoreLayer::onExit();
}

void CoreCCBLayer::setAnimationManager() {
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    // No user object, or one of another type, leaves the current manager in place.
    if (!manager) return;
    m_animationManager = manager;
    m_animationManager->setDelegate(this);
}

engine::Node* CoreCCBLayer::getUIItemByName(const std::string& name, engine::Node* parent, bool flag) {
    // Layers built in another way keep the widget search of CoreLayer.
    if (m_layoutKind != kLayoutSpriteBuilder) return CoreLayer::getUIItemByName(name, parent, flag);
    // The whole tree below, depth first, as the layout node's own search does.
    for (engine::Node* child : (parent ? parent : this)->getChildren()) {
        if (child->getDescription() == name) return child;
        // child is not null, so the fallback to this applies to the outermost call only.
        if (engine::Node* hit = getUIItemByName(name, child, flag)) return hit;
    }
    return nullptr;
}

engine::NodeLoader* CoreCCBLayer::getLoader() {
    return CoreCCBLayerLoader::loader();
}
engine::Node* CoreCCBLayer::readObject(const char* path) {
    return readObjectFromFile(path, getLoader());
}
engine::Node* CoreCCBLayer::readObject(const char* path, const char* className) {
    return readObjectFromFile(path, className, getLoader());
}
engine::Node* CoreCCBLayer::readObjectFromFile(const char* path, engine::NodeLoader* loader) {
    // The path doubles as the class name under which the loader is registered.
    return readObjectFromFile(path, path, loader);
}
engine::Node* CoreCCBLayer::readObjectFromFile(const char* path, const char* className,
                                               engine::NodeLoader* loader) {
    return ccbread::readObjectFromFile(path, className, loader);
}

CoreCCBLayerLoader* CoreCCBLayerLoader::loader() {
    auto* l = new CoreCCBLayerLoader();
    // The caller gets no reference of its own, so whoever keeps the loader must retain it.
    l->autorelease();
    return l;
}
engine::Node* CoreCCBLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return CoreCCBLayer::create();
}
