/*
 * Reads layout files into node trees and holds at most one root that turned out not to be the
 * expected screen. The templates in the header call readRoot or readPartRoot, then keepOtherRoot
 * when the cast fails; takeOtherRoot hands the root over and empties the slot.
 */
#include "Classes/pelmora/Scene/ScreenLayout.h"

#include "Classes/pelmora/parts/common/PartsBase.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

namespace screenlayout {

namespace {
// Not retained, so it must be taken or dropped before the autoreleased node goes.
engine::Node* s_otherRoot = nullptr;
}

engine::Node* readRoot(const char* path) {
    return readRoot(path, nullptr, engine::Director::getInstance()->getWinSize());
}

engine::Node* readRoot(const char* path, engine::Ref* owner, const engine::Size& size) {
    if (!path || !*path) return nullptr;
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(path, owner, size);
    reader->release();
    return root;
}

// A null root, from a layout that could not be read, clears the slot and logs nothing.
void keepOtherRoot(engine::Node* root, const char* screen, const char* path) {
    s_otherRoot = root;
    if (root)
        engine::log(engine::LogLevel::Error, "%s: %s does not hold the screen at its root", screen,
                    path ? path : "");
}

engine::Node* takeOtherRoot() {
    engine::Node* root = s_otherRoot;
    s_otherRoot = nullptr;
    return root;
}

void dropOtherRoot() {
    s_otherRoot = nullptr;
}

engine::Node* readPartRoot(const char* path) {
    return PartsBase::loadUI(path);
}

} // namespace screenlayout
