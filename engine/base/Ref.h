#pragma once
// Reference counting of every engine object, with the autorelease pool that the
// director drains at the end of every frame.
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "engine/base/SmallObjectPool.h"

namespace engine {

class Ref {
public:
    void retain() { ++_referenceCount; }
    // Drops one reference; the object is deleted when none is left. Releasing an
    // object that has no reference left is a fault and is reported, not repeated.
    void release() {
        if (_referenceCount > 1) {
            --_referenceCount;
            return;
        }
        releaseLast();
    }
    // Hands one reference to the current pool: it is released at the end of this frame.
    Ref* autorelease(); // create() factories return objects this way
    unsigned getReferenceCount() const { return _referenceCount; }

    virtual ~Ref();

    // Small objects (actions) are made and freed in bursts of a few sizes: they come from
    // the small-object pool. The virtual destructor hands delete the size of the whole object.
    static void* operator new(std::size_t size) {
#if ENGINE_SMALL_OBJECT_POOL
        return SmallObjectPool::allocate(size);
#else
        return ::operator new(size);
#endif
    }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
        try {
            return operator new(size);
        } catch (...) {
            return nullptr;
        }
    }
    static void operator delete(void* p, std::size_t size) noexcept {
#if ENGINE_SMALL_OBJECT_POOL
        SmallObjectPool::deallocate(p, size);
#else
        (void)size;
        ::operator delete(p);
#endif
    }
    // A constructor that threw after a nothrow new: the size is not known here, so the
    // block stays unused.
    static void operator delete(void*, const std::nothrow_t&) noexcept {}
    // Objects aligned past the standard (a piece laid out on cache lines) come from the pool too.
    static void* operator new(std::size_t size, std::align_val_t align) {
#if ENGINE_SMALL_OBJECT_POOL
        return SmallObjectPool::allocate(size, align);
#else
        return ::operator new(size, align);
#endif
    }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
#if ENGINE_SMALL_OBJECT_POOL
        SmallObjectPool::deallocate(p, size, align);
#else
        (void)size;
        ::operator delete(p, align);
#endif
    }

protected:
    Ref() = default;
    Ref(const Ref&) : _referenceCount(1) {}
    Ref& operator=(const Ref&) {
        return *this;
    }

private:
    // The last reference, or none left.
    void releaseLast();

    unsigned _referenceCount = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    // Releases every object handed in so far, in order of arrival. Objects
    // autoreleased while the pool drains wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }
    bool isClearing() const { return _clearing; }

private:
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

// Holder that keeps one reference for as long as it lives (assigning retains the new one).
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) {
        if (_p) _p->retain();
    } // NOLINT: implicit on purpose
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    ~RefPtr() {
        if (_p) _p->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o._p);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            if (_p) _p->release();
            _p = std::exchange(o._p, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (_p) _p->release();
        _p = p;
    }
    T* get() const { return _p; }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const T* p) const { return _p == p; }

private:
    T* checked() const;
    T* _p = nullptr;
};

[[noreturn]] void refPtrNullDereference();

template <class T> T* RefPtr<T>::checked() const {
    if (!_p) refPtrNullDereference();
    return _p;
}

// Allocates, initialises and autoreleases: the shape of every create() factory.
// An allocation that fails gives null, as a failed init does, rather than an exception
// that no create() caller catches. The plain new keeps the sized delete for a
// constructor that throws; the nothrow form would leak the block then.
template <class T, class... Args> T* createAutoreleased(Args&&... args) {
    T* obj = nullptr;
    try {
        obj = new T();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (obj->init(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

} // namespace engine
