#include "engine/base/SmallObjectPool.h"

#include <cstdlib>
#include <mutex>

namespace engine {

constinit thread_local SmallObjectPool::ThreadLists SmallObjectPool::t_lists{};

namespace {

constexpr std::size_t kSlabBytes = 16 * 1024;

// What no thread holds: the lists of threads that ended and the slabs, which stay
// listed so that they are never lost (a leak check sees them as reachable).
struct Shared {
    std::mutex mutex;
    void* slabs = nullptr; // each slab's first block points at the one made before
    void* orphans[SmallObjectPool::kClasses] = {};
};

Shared& shared() {
    static Shared* s = new Shared; // never destroyed: objects are freed during exit too
    return *s;
}

std::size_t blockSize(std::size_t c) {
    return (c + 1) * SmallObjectPool::kGranule;
}

} // namespace

// Hands the thread's lists over when the thread ends.
struct SmallObjectPoolThreadEnd {
    bool armed = false;
    ~SmallObjectPoolThreadEnd() {
        SmallObjectPool::ThreadLists& t = SmallObjectPool::t_lists;
        Shared& s = shared();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (std::size_t c = 0; c < SmallObjectPool::kClasses; ++c) {
            SmallObjectPool::Block* head = t.heads[c];
            if (!head) continue;
            SmallObjectPool::Block* tail = head;
            while (tail->next)
                tail = tail->next;
            tail->next = static_cast<SmallObjectPool::Block*>(s.orphans[c]);
            s.orphans[c] = head;
            t.heads[c] = nullptr;
        }
        t.state = SmallObjectPool::kGone;
    }
};

namespace {

thread_local SmallObjectPoolThreadEnd t_end;

// A fresh slab of blocks of class c, chained.
void* carve(Shared& s, std::size_t c) {
    const std::size_t size = blockSize(c);
    const std::size_t count = kSlabBytes / size > 16 ? kSlabBytes / size : 16;
    // One block more, at the front, links the slab to the others.
    char* slab = static_cast<char*>(std::malloc(size * (count + 1)));
    if (!slab) throw std::bad_alloc();
    *static_cast<void**>(static_cast<void*>(slab)) = s.slabs;
    s.slabs = slab;
    char* first = slab + size;
    for (std::size_t i = 0; i + 1 < count; ++i)
        *static_cast<void**>(static_cast<void*>(first + i * size)) = first + (i + 1) * size;
    *static_cast<void**>(static_cast<void*>(first + (count - 1) * size)) = nullptr;
    return first;
}

} // namespace

void* SmallObjectPool::refill(std::size_t c) {
    ThreadLists& t = t_lists;
    if (t.state == kFresh) {
        t_end.armed = true; // the first touch registers the hand-over at thread end
        t.state = kLive;
    }
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    Block* list = static_cast<Block*>(s.orphans[c]);
    if (!list) list = static_cast<Block*>(carve(s, c));
    if (t.state == kGone) {
        // A thread past its end takes one block at a time from the shared list.
        s.orphans[c] = list->next;
        return list;
    }
    s.orphans[c] = nullptr;
    t.heads[c] = list->next;
    return list;
}

void SmallObjectPool::freeSlow(void* p, std::size_t c) {
    ThreadLists& t = t_lists;
    Block* b = static_cast<Block*>(p);
    if (t.state == kFresh) {
        t_end.armed = true;
        t.state = kLive;
        b->next = t.heads[c];
        t.heads[c] = b;
        return;
    }
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    b->next = static_cast<Block*>(s.orphans[c]);
    s.orphans[c] = b;
}

} // namespace engine
