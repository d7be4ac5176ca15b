#pragma once
// Blocks for small objects that are made and freed in bursts (actions, values, pieces): each
// thread keeps a free list per 16-byte size class, so a burst of one size reuses the
// blocks of the last one instead of going through the general allocator's slow paths.
// Blocks are carved from slabs that are never handed back, so a block may be freed on
// another thread than the one that took it: it joins the freeing thread's list. A list
// that grows past a bound (a thread that frees what another makes: a tree built on the
// main thread and dropped by a writer) goes whole to a shared list, from which a thread
// whose list runs dry refills before it carves a new slab. A thread's lists outlive it:
// when it ends they go to the shared lists too.
#include <cstddef>
#include <new>

// The sanitizer builds leave objects to the general allocator, so that every one is checked.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ENGINE_SMALL_OBJECT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ENGINE_SMALL_OBJECT_POOL 0
#endif
#endif
#ifndef ENGINE_SMALL_OBJECT_POOL
#define ENGINE_SMALL_OBJECT_POOL 1
#endif

namespace engine {

namespace detail {
inline constexpr std::size_t kPoolGranule = 16;
inline constexpr std::size_t kPoolMaxSize = 256; // larger ones go to the general allocator
// Objects laid out on cache lines are made in bursts too, and the general allocator's aligned
// path (a split block and a merge of its free lists on every call) is slow: up to this size
// they come from the pool, from slabs that start on kPoolSlabAlign.
inline constexpr std::size_t kPoolMaxAlignedSize = 1024;
inline constexpr std::size_t kPoolSlabAlign = 64;
inline constexpr std::size_t kPoolClasses = kPoolMaxAlignedSize / kPoolGranule;
// Blocks a thread keeps of each class: 64 KiB worth, and never fewer than 64.
struct PoolListBounds {
    unsigned v[kPoolClasses];
    constexpr unsigned operator[](std::size_t c) const { return v[c]; }
};
constexpr PoolListBounds poolListBounds() {
    PoolListBounds b{};
    for (std::size_t c = 0; c < kPoolClasses; ++c) {
        const std::size_t blocks = 65536 / ((c + 1) * kPoolGranule);
        b.v[c] = blocks < 64 ? 64u : static_cast<unsigned>(blocks);
    }
    return b;
}
} // namespace detail

class SmallObjectPool {
public:
    static constexpr std::size_t kGranule = detail::kPoolGranule;
    static constexpr std::size_t kMaxSize = detail::kPoolMaxSize;
    static constexpr std::size_t kMaxAlignedSize = detail::kPoolMaxAlignedSize;
    static constexpr std::size_t kSlabAlign = detail::kPoolSlabAlign;
    static constexpr std::size_t kClasses = detail::kPoolClasses;

    // A block of at least size bytes, aligned for any standard type.
    static void* allocate(std::size_t size) {
        if (size - 1 >= kMaxSize) return ::operator new(size); // 0 wraps round to large
        return take((size - 1) / kGranule);
    }
    // A block of at least size bytes on align: the class of size rounded up to align, whose
    // blocks all lie on it (every slab starts on kSlabAlign and its blocks are that size).
    static void* allocate(std::size_t size, std::align_val_t align) {
        const std::size_t a = static_cast<std::size_t>(align);
        const std::size_t rounded = roundedUp(size, a);
        if (a > kSlabAlign || rounded - 1 >= kMaxAlignedSize) return ::operator new(size, align);
        return take((rounded - 1) / kGranule);
    }
    // size is the one given to allocate.
    static void deallocate(void* p, std::size_t size) {
        if (!p) return;
        if (size - 1 >= kMaxSize) {
            ::operator delete(p);
            return;
        }
        give(p, (size - 1) / kGranule);
    }
    // size and align are the ones given to allocate.
    static void deallocate(void* p, std::size_t size, std::align_val_t align) {
        if (!p) return;
        const std::size_t a = static_cast<std::size_t>(align);
        const std::size_t rounded = roundedUp(size, a);
        if (a > kSlabAlign || rounded - 1 >= kMaxAlignedSize) {
            ::operator delete(p, align);
            return;
        }
        give(p, (rounded - 1) / kGranule);
    }

private:
    // a is a power of two; 0 stays 0, which goes to the general allocator.
    static std::size_t roundedUp(std::size_t size, std::size_t a) { return (size + a - 1) & ~(a - 1); }
    static void* take(std::size_t c) {
        Block* b = t_lists.heads[c];
        if (!b) return refill(c);
        t_lists.heads[c] = b->next;
        --t_lists.counts[c];
        return b;
    }
    static void give(void* p, std::size_t c) {
        if (t_lists.state != kLive) {
            freeSlow(p, c);
            return;
        }
        Block* b = static_cast<Block*>(p);
        if (!t_lists.heads[c]) t_lists.tails[c] = b;
        b->next = t_lists.heads[c];
        t_lists.heads[c] = b;
        if (++t_lists.counts[c] > kListBound[c]) handOver(c);
    }
    struct Block {
        Block* next;
    };
    enum State : unsigned char { kFresh, kLive, kGone };
    struct ThreadLists {
        Block* heads[kClasses];
        Block* tails[kClasses]; // the last block of each list that is not empty
        unsigned counts[kClasses];
        State state;
    };
    static constexpr detail::PoolListBounds kListBound = detail::poolListBounds();
    static void* refill(std::size_t c);
    static void freeSlow(void* p, std::size_t c);
    static void handOver(std::size_t c);

    static constinit thread_local ThreadLists t_lists;
    friend struct SmallObjectPoolThreadEnd;
};

// A standard allocator over the pool, for node-based containers; it is the plain one
// where the pool is left out.
template <class T> struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {} // NOLINT: rebinding
    T* allocate(std::size_t n) {
#if ENGINE_SMALL_OBJECT_POOL
        return static_cast<T*>(SmallObjectPool::allocate(n * sizeof(T)));
#else
        return static_cast<T*>(::operator new(n * sizeof(T)));
#endif
    }
    void deallocate(T* p, std::size_t n) noexcept {
#if ENGINE_SMALL_OBJECT_POOL
        SmallObjectPool::deallocate(p, n * sizeof(T));
#else
        (void)n;
        ::operator delete(p);
#endif
    }
    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace engine
