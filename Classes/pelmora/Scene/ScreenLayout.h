#pragma once
// Reading a screen's layout for the screen class's own factory (createWithSpriteBuilderFile,
// createFromCcb):
// the factory answers its class or null. A root of another class is logged and kept aside
// for the scene factory, which opens it as it is, without the parameter
// (PelmoraSceneFactory::opened).
#include "engine/math/Geometry.h"

namespace engine {
class Node;
class Ref;
} // namespace engine

namespace screenlayout {

// The root of the layout file (no owner, window size unless given); null when it cannot be read.
engine::Node* readRoot(const char* path);
engine::Node* readRoot(const char* path, engine::Ref* owner, const engine::Size& size);

// A root that is not the screen named `screen`: logged and kept for takeOtherRoot.
void keepOtherRoot(engine::Node* root, const char* screen, const char* path);
// The root kept since the last drop, forgotten by the call; null when none. It is the
// reader's autoreleased node: take it in the frame it was read.
engine::Node* takeOtherRoot();
void dropOtherRoot();

// `root` as the screen class; null (and the root kept) when it is another.
template <class T> T* as(engine::Node* root, const char* screen, const char* path) {
    auto* layer = dynamic_cast<T*>(root);
    if (!layer) keepOtherRoot(root, screen, path);
    return layer;
}

// The screen at the root of `file` (or of `fallback` when none is given).
template <class T> T* read(const char* file, const char* fallback, const char* screen) {
    const char* path = file ? file : fallback;
    return as<T>(readRoot(path), screen, path);
}

// The screen at the root of `path`, read with its owner and size.
template <class T>
T* read(const char* path, engine::Ref* owner, const engine::Size& size, const char* screen) {
    return as<T>(readRoot(path, owner, size), screen, path);
}

// The root of a layout read as a part reads it (PartsBase::loadUI); null when it cannot be read.
engine::Node* readPartRoot(const char* path);

// The screen at the root of its own layout `T::kLayout`, read as a part reads it.
template <class T> T* ownLayout(const char* screen) {
    return as<T>(readPartRoot(T::kLayout), screen, T::kLayout);
}

} // namespace screenlayout
