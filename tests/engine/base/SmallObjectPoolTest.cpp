#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SmallObjectPool.h"

using engine::SmallObjectPool;

namespace {

void fill(void* p, std::size_t size, unsigned seed) {
    auto* b = static_cast<unsigned char*>(p);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<unsigned char>(seed * 31u + i);
}

bool intact(const void* p, std::size_t size, unsigned seed) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < size; ++i)
        if (b[i] != static_cast<unsigned char>(seed * 31u + i)) return false;
    return true;
}

} // namespace

TEST(SmallObjectPoolTest, FreedBlockIsTakenAgainBySizesOfItsClassOnly) {
    struct Case {
        std::size_t size, sameClass, otherClass;
    };
    const Case cases[] = {{1, 16, 17}, {17, 32, 33}, {100, 112, 113}, {192, 177, 176}, {256, 241, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        void* p = SmallObjectPool::allocate(c.size);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
        fill(p, c.size, 1);
        SmallObjectPool::deallocate(p, c.size);
        void* other = SmallObjectPool::allocate(c.otherClass);
        EXPECT_NE(other, p) << "a block of another class";
        void* same = SmallObjectPool::allocate(c.sameClass);
        EXPECT_EQ(same, p) << "the last freed block of the class comes back first";
        fill(same, c.sameClass, 2);
        EXPECT_TRUE(intact(same, c.sameClass, 2));
        SmallObjectPool::deallocate(same, c.sameClass);
        SmallObjectPool::deallocate(other, c.otherClass);
    }
}

TEST(SmallObjectPoolTest, LargeAndEmptySizesGoToTheGeneralAllocator) {
    for (std::size_t size : {std::size_t{0}, SmallObjectPool::kMaxSize + 1, std::size_t{4096}}) {
        SCOPED_TRACE(size);
        void* p = SmallObjectPool::allocate(size);
        ASSERT_NE(p, nullptr);
        fill(p, size, 3);
        EXPECT_TRUE(intact(p, size, 3));
        SmallObjectPool::deallocate(p, size);
    }
    SmallObjectPool::deallocate(nullptr, 8); // as delete of a null pointer
}

TEST(SmallObjectPoolTest, AlignedBlocksLieOnTheirAlignmentAndComeBackToTheirClass) {
    struct Case {
        std::size_t size, align;
    };
    // The classes of rounded sizes past the plain limit, and sizes that round up to one.
    const Case cases[] = {{576, 64}, {600, 64}, {100, 32}, {16, 64}, {SmallObjectPool::kMaxAlignedSize, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const auto align = static_cast<std::align_val_t>(c.align);
        std::vector<void*> blocks;
        for (int i = 0; i < 40; ++i) { // past one slab of the class
            void* p = SmallObjectPool::allocate(c.size, align);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % c.align, 0u);
            fill(p, c.size, static_cast<unsigned>(i));
            blocks.push_back(p);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i)
            EXPECT_TRUE(intact(blocks[i], c.size, static_cast<unsigned>(i))) << "blocks overlap";
        void* last = blocks.back();
        for (void* p : blocks)
            SmallObjectPool::deallocate(p, c.size, align);
        EXPECT_EQ(SmallObjectPool::allocate(c.size, align), last) << "the last freed block comes back first";
        SmallObjectPool::deallocate(last, c.size, align);
    }
    // Past the pool's alignment or size: the general allocator's aligned blocks.
    for (const Case& c : {Case{64, 128}, Case{SmallObjectPool::kMaxAlignedSize + 1, 64}}) {
        const auto align = static_cast<std::align_val_t>(c.align);
        void* p = SmallObjectPool::allocate(c.size, align);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % c.align, 0u);
        fill(p, c.size, 5);
        EXPECT_TRUE(intact(p, c.size, 5));
        SmallObjectPool::deallocate(p, c.size, align);
    }
}

TEST(SmallObjectPoolTest, BlocksOfSeveralClassesPastOneArenaStayApartAndAligned) {
    // Two classes take turns, so that their slabs interleave, for more than one arena of each.
    const std::size_t sizes[] = {SmallObjectPool::kMaxAlignedSize, 576};
    const auto align = static_cast<std::align_val_t>(64);
    struct Live {
        char* p;
        std::size_t size;
    };
    std::vector<Live> live;
    for (int i = 0; i < 5000; ++i) {
        const std::size_t size = sizes[i % 2];
        auto* p = static_cast<char*>(SmallObjectPool::allocate(size, align));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
        fill(p, size, static_cast<unsigned>(i));
        live.push_back({p, size});
    }
    for (std::size_t i = 0; i < live.size(); ++i)
        ASSERT_TRUE(intact(live[i].p, live[i].size, static_cast<unsigned>(i)))
            << "block " << i << " was overwritten";
    std::vector<Live> byAddress = live;
    std::sort(byAddress.begin(), byAddress.end(), [](const Live& a, const Live& b) { return a.p < b.p; });
    for (std::size_t i = 1; i < byAddress.size(); ++i)
        ASSERT_GE(byAddress[i].p, byAddress[i - 1].p + byAddress[i - 1].size) << "two blocks share bytes";
    for (const Live& l : live)
        SmallObjectPool::deallocate(l.p, l.size, align);
}

TEST(SmallObjectPoolTest, ManyLiveBlocksNeverOverlap) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::size_t> sizeOf(1, SmallObjectPool::kMaxSize);
    struct Live {
        void* p;
        std::size_t size;
        unsigned seed;
    };
    std::vector<Live> live;
    unsigned seed = 0;
    auto take = [&] {
        std::size_t size = sizeOf(rng);
        void* p = SmallObjectPool::allocate(size);
        fill(p, size, ++seed);
        live.push_back({p, size, seed});
    };
    for (int i = 0; i < 6000; ++i)
        take();
    // Free every other one, then take as many again: freed blocks are reused among the live.
    std::vector<Live> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (i % 2)
            SmallObjectPool::deallocate(live[i].p, live[i].size);
        else
            kept.push_back(live[i]);
    }
    live.swap(kept);
    for (int i = 0; i < 3000; ++i)
        take();
    for (const Live& l : live)
        ASSERT_TRUE(intact(l.p, l.size, l.seed)) << "a block of " << l.size << " bytes was overwritten";
    for (const Live& l : live)
        SmallObjectPool::deallocate(l.p, l.size);
}

TEST(SmallObjectPoolTest, BlocksFreedOnAnotherThreadServeThatThreadAndOutliveIt) {
    constexpr std::size_t kSize = 200;
    std::vector<void*> made;
    for (int i = 0; i < 50; ++i)
        made.push_back(SmallObjectPool::allocate(kSize));
    const std::set<void*> madeSet(made.begin(), made.end());

    // The worker frees what the main thread made and takes them again itself.
    std::vector<void*> retaken;
    std::thread([&] {
        for (void* p : made)
            SmallObjectPool::deallocate(p, kSize);
        for (std::size_t i = 0; i < made.size(); ++i) {
            void* p = SmallObjectPool::allocate(kSize);
            fill(p, kSize, 5);
            retaken.push_back(p);
        }
        // Half go back to its lists before it ends.
        for (std::size_t i = 0; i < retaken.size() / 2; ++i)
            SmallObjectPool::deallocate(retaken[i], kSize);
    }).join();
    for (void* p : retaken)
        EXPECT_TRUE(madeSet.count(p)) << "the worker reuses the blocks it freed";

    // A thread that ended left its free blocks to the next thread that needs some.
    std::set<void*> freedByWorker(retaken.begin(), retaken.begin() + static_cast<long>(retaken.size() / 2));
    void* next = nullptr;
    std::thread([&] { next = SmallObjectPool::allocate(kSize); }).join();
    EXPECT_TRUE(freedByWorker.count(next));

    // The main thread frees the rest of the worker's blocks, still filled as it left them.
    for (std::size_t i = retaken.size() / 2; i < retaken.size(); ++i) {
        EXPECT_TRUE(intact(retaken[i], kSize, 5));
        SmallObjectPool::deallocate(retaken[i], kSize);
    }
    SmallObjectPool::deallocate(next, kSize);
}

TEST(SmallObjectPoolTest, BlocksOneThreadMakesAndAnotherFreesComeBackInsteadOfPilingUp) {
    // A writer that outlives many batches frees what the main thread makes, as a resume
    // tree handed to the background writer is: the blocks must come back to the maker.
    constexpr std::size_t kSize = 200;
    constexpr std::size_t kBatch = 1200;
    const std::size_t kBound = engine::detail::poolListBounds()[(kSize - 1) / SmallObjectPool::kGranule];
    constexpr int kRounds = 6;
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<void*> batch;
    bool pending = false, done = false;
    std::thread writer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            cv.wait(lock, [&] { return pending || done; });
            if (!pending) return;
            for (void* p : batch)
                SmallObjectPool::deallocate(p, kSize);
            batch.clear();
            pending = false;
            cv.notify_all();
        }
    });
    std::set<void*> seen;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<void*> made;
        for (std::size_t i = 0; i < kBatch; ++i) {
            made.push_back(SmallObjectPool::allocate(kSize));
            fill(made.back(), kSize, static_cast<unsigned>(round));
        }
        seen.insert(made.begin(), made.end());
        std::unique_lock<std::mutex> lock(mutex);
        batch = std::move(made);
        pending = true;
        cv.notify_all();
        cv.wait(lock, [&] { return !pending; });
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    cv.notify_all();
    writer.join();
    // Each side keeps at most a bounded list; every other block is taken again.
    EXPECT_LT(seen.size(), kBatch + 3 * kBound) << "freed blocks piled up on the writer's lists";
}

TEST(SmallObjectPoolTest, DeletingThroughTheBaseReturnsTheWholeObjectsBlock) {
    if (!ENGINE_SMALL_OBJECT_POOL) GTEST_SKIP() << "objects go to the general allocator in this build";
    struct Small : engine::Ref {};
    struct Big : engine::Ref {
        char payload[160] = {};
    };
    engine::Ref* big = new Big();
    delete big; // through the base: the block goes back to Big's class, not Ref's
    Big* again = new Big();
    EXPECT_EQ(static_cast<void*>(again), static_cast<void*>(big));
    auto* small = new Small();
    EXPECT_NE(static_cast<void*>(small), static_cast<void*>(big));
    delete again;
    delete small;
    // An object aligned past the standard goes back to its own aligned class the same way.
    struct alignas(64) Lined : engine::Ref {
        char payload[500] = {};
    };
    engine::Ref* lined = new Lined();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lined) % 64, 0u);
    delete lined;
    Lined* reused = new Lined();
    EXPECT_EQ(static_cast<void*>(reused), static_cast<void*>(lined));
    delete reused;
}
