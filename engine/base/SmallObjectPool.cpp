#include "engine/base/SmallObjectPool.h"

#include <cstdlib>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

constinit thread_local SmallObjectPool::ThreadLists SmallObjectPool::t_lists{};

namespace {

constexpr std::size_t kSlabBytes = 16 * 1024;
// Slabs are cut from arenas of one large page each: the objects of a burst (a board's pieces,
// a turn's actions) then share a few address translations instead of one per small page.
constexpr std::size_t kArenaBytes = 2 * 1024 * 1024;

// What no thread holds: the lists of threads that ended and the arenas, which stay
// listed so that they are never lost (a leak check sees them as reachable).
struct Shared {
    std::mutex mutex;
    void* arenas = nullptr; // each arena's first line points at the one made before
    char* arenaNext = nullptr;
    std::size_t arenaLeft = 0;
    void* orphans[SmallObjectPool::kClasses] = {};
    void* orphanTails[SmallObjectPool::kClasses] = {};
    unsigned orphanCounts[SmallObjectPool::kClasses] = {};
};

// Puts a chain of count blocks, head to tail, in front of the shared list of class c.
void giveToShared(Shared& s, std::size_t c, void* head, void* tail, unsigned count) {
    *static_cast<void**>(tail) = s.orphans[c];
    if (!s.orphans[c]) s.orphanTails[c] = tail;
    s.orphans[c] = head;
    s.orphanCounts[c] += count;
}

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
            if (!t.heads[c]) continue;
            giveToShared(s, c, t.heads[c], t.tails[c], t.counts[c]);
            t.heads[c] = nullptr;
            t.counts[c] = 0;
        }
        t.state = SmallObjectPool::kGone;
    }
};

namespace {

thread_local SmallObjectPoolThreadEnd t_end;

// A fresh slab of blocks of class c, chained, becomes the (empty) shared list of c.
void carve(Shared& s, std::size_t c) {
    const std::size_t size = blockSize(c);
    const std::size_t count = kSlabBytes / size > 16 ? kSlabBytes / size : 16;
    const std::size_t align = SmallObjectPool::kSlabAlign;
    const std::size_t bytes = (size * count + align - 1) & ~(align - 1);
    if (s.arenaLeft < bytes) {
        // The tail of the last arena, less than a slab, stays unused.
        char* arena = static_cast<char*>(std::aligned_alloc(kArenaBytes, kArenaBytes));
        if (!arena) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(arena, kArenaBytes, MADV_HUGEPAGE); // advice only: small pages do as well
#endif
        *static_cast<void**>(static_cast<void*>(arena)) = s.arenas;
        s.arenas = arena;
        s.arenaNext = arena + align;
        s.arenaLeft = kArenaBytes - align;
    }
    char* first = s.arenaNext;
    s.arenaNext += bytes;
    s.arenaLeft -= bytes;
    for (std::size_t i = 0; i + 1 < count; ++i)
        *static_cast<void**>(static_cast<void*>(first + i * size)) = first + (i + 1) * size;
    *static_cast<void**>(static_cast<void*>(first + (count - 1) * size)) = nullptr;
    s.orphans[c] = first;
    s.orphanTails[c] = first + (count - 1) * size;
    s.orphanCounts[c] = static_cast<unsigned>(count);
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
    if (!s.orphans[c]) carve(s, c);
    Block* list = static_cast<Block*>(s.orphans[c]);
    if (t.state == kGone) {
        // A thread past its end takes one block at a time from the shared list.
        s.orphans[c] = list->next;
        if (--s.orphanCounts[c] == 0) s.orphanTails[c] = nullptr;
        return list;
    }
    // The whole shared list: its first block is the one asked for.
    t.heads[c] = list->next;
    t.tails[c] = static_cast<Block*>(s.orphanTails[c]);
    t.counts[c] = s.orphanCounts[c] - 1;
    s.orphans[c] = nullptr;
    s.orphanTails[c] = nullptr;
    s.orphanCounts[c] = 0;
    return list;
}

void SmallObjectPool::handOver(std::size_t c) {
    ThreadLists& t = t_lists;
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    giveToShared(s, c, t.heads[c], t.tails[c], t.counts[c]);
    t.heads[c] = nullptr;
    t.counts[c] = 0;
}

void SmallObjectPool::freeSlow(void* p, std::size_t c) {
    ThreadLists& t = t_lists;
    Block* b = static_cast<Block*>(p);
    if (t.state == kFresh) {
        t_end.armed = true;
        t.state = kLive;
        deallocate(p, (c + 1) * kGranule);
        return;
    }
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    giveToShared(s, c, b, b, 1);
}

} // namespace engine
