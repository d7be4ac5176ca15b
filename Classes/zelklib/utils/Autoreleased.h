#pragma once
// For a node built with its own constructor (the engine's createAutoreleased calls only
// the default one): kept, autoreleased, when its init succeeded, deleted otherwise.

namespace autoreleased {

template <class T> T* ifInitialized(T* obj, bool initialized) {
    if (!initialized) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

} // namespace autoreleased
