#include "engine/base/Ref.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::releaseLast() {
    if (_referenceCount == 0) {
        log(LogLevel::Error, "Ref::release on an object with no reference left (%p)",
            static_cast<void*>(this));
        return;
    }
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    _clearing = true;
    std::vector<Ref*> drained;
    drained.swap(_objects);
    for (Ref* obj : drained)
        obj->release();
    // Keep the buffer for the next frame unless the drain autoreleased into a new one.
    drained.clear();
    if (_objects.empty()) _objects.swap(drained);
    _clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

void refPtrNullDereference() {
    log(LogLevel::Error, "RefPtr: dereference of a null holder");
    std::abort();
}

} // namespace engine
