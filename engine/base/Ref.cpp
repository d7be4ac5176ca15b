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

namespace {
// Made before any code runs, so that a create() needs no check that it exists.
constinit AutoreleasePool g_pool;
} // namespace

AutoreleasePool* AutoreleasePool::getInstance() {
    return &g_pool;
}

namespace {
[[gnu::noinline, gnu::cold]] void addGrowing(std::vector<Ref*>& objects, Ref* object) {
    objects.push_back(object);
}
} // namespace

void AutoreleasePool::addObject(Ref* object) {
    // Every create() comes here: the list's growth stays out of the way of the usual append.
    if (_objects.size() == _objects.capacity()) {
        addGrowing(_objects, object);
        return;
    }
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
