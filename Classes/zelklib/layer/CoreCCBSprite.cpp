/*
 * Creates sprites for layout files and reads further files from them. Each read call fills in what
 * its caller left out, the loader from getLoader or the class name from the path, and ends in the
 * shared helper.
 */
#include "Classes/zelklib/layer/CoreCCBSprite.h"

#include "Classes/zelklib/layer/CCBReadHelper.h"

CoreCCBSprite* CoreCCBSprite::create() {
    return engine::createAutoreleased<CoreCCBSprite>();
}

// No texture: the layout file gives the frame.
bool CoreCCBSprite::init() {
    return Node::init();
}

engine::NodeLoader* CoreCCBSprite::getLoader() {
    return CoreCCBSpriteLoader::loader();
}
engine::Node* CoreCCBSprite::readObject(const char* path) {
    // getLoader is virtual, so a subclass that overrides it has its own loader registered here.
    return readObjectFromFile(path, getLoader());
}
engine::Node* CoreCCBSprite::readObject(const char* path, const char* className) {
    return readObjectFromFile(path, className, getLoader());
}
engine::Node* CoreCCBSprite::readObjectFromFile(const char* path, engine::NodeLoader* loader) {
    return readObjectFromFile(path, path, loader);
}
engine::Node* CoreCCBSprite::readObjectFromFile(const char* path, const char* className,
                                                engine::NodeLoader* loader) {
    return ccbread::readObjectFromFile(path, className, loader);
}

CoreCCBSpriteLoader* CoreCCBSpriteLoader::loader() {
    auto* l = new CoreCCBSpriteLoader();
    // Autoreleased: a caller that keeps it beyond the current pool must retain it.
    l->autorelease();
    return l;
}
engine::Node* CoreCCBSpriteLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return CoreCCBSprite::create();
}
