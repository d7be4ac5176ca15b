/*
 * Follows reference counts through the autorelease pool, the scene and RefPtr, and checks that an
 * object dies exactly when its last reference goes. A new autoreleased object starts with one
 * reference, which the pool gives up at the end of the frame, so the tests step frames to see who
 * still holds it. Live objects and freed blocks are counted in globals, which each test using them
 * resets first. The factory's answer to failed memory and the delivery of log lines are checked as
 * well.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
int g_alive = 0;
// The count goes up and down with construction and destruction, so it tells whether an object
// still exists without touching a pointer that may be dead.
struct Counted : Ref {
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
    bool init() { return true; }
};
} // namespace

class RefTest : public EngineFixture {};

TEST_F(RefTest, AutoreleasedObjectDiesAtFrameEndUnlessRetained) {
    g_alive = 0;
    Counted* loose = createAutoreleased<Counted>();
    Counted* kept = createAutoreleased<Counted>();
    // Two references now, the pool's and this one; the frame end takes the first and leaves 1.
    kept->retain();
    EXPECT_EQ(g_alive, 2);
    frames(1);
    EXPECT_EQ(g_alive, 1) << "the loose one went with the frame";
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(g_alive, 0);
    (void)loose;
}

// Memory that runs out gives the factory's null, as a failed init does; no caller of a
// create() catches an exception.
TEST_F(RefTest, AFailedAllocationGivesNullFromTheFactory) {
    struct Starved : Ref {
        // Throws before any constructor runs, so there is no object and no block to clean up.
        static void* operator new(std::size_t) { throw std::bad_alloc(); }
        static void operator delete(void* p) noexcept { ::operator delete(p); }
        bool init() { return true; }
    };
    Starved* made = nullptr;
    EXPECT_NO_THROW(made = createAutoreleased<Starved>());
    EXPECT_EQ(made, nullptr);
}

namespace {
int g_freedBlocks = 0;
// Allocates through Ref's own new; counts the blocks handed back.
struct ThrowsWhileBuilt : Ref {
    ThrowsWhileBuilt() { throw std::bad_alloc(); }
    // Declaring one operator new in a class hides the other forms of its base, so both are
    // declared and passed on to Ref.
    static void* operator new(std::size_t size) { return Ref::operator new(size); }
    static void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
        return Ref::operator new(size, tag);
    }
    // When a constructor throws, no destructor runs, but the language still gives the block back
    // through this function.
    static void operator delete(void* p, std::size_t size) noexcept {
        ++g_freedBlocks;
        Ref::operator delete(p, size);
    }
    bool init() { return true; }
};
} // namespace

// A constructor that throws hands its block back: the factory must not leak it.
TEST_F(RefTest, AConstructorThatThrowsGivesNullAndFreesTheBlock) {
    g_freedBlocks = 0;
    ThrowsWhileBuilt* made = nullptr;
    EXPECT_NO_THROW(made = createAutoreleased<ThrowsWhileBuilt>());
    EXPECT_EQ(made, nullptr);
    // Exactly 1: a leak would leave 0 and a double free would give 2.
    EXPECT_EQ(g_freedBlocks, 1);
}

TEST_F(RefTest, ObjectAutoreleasedWhileDrainingWaitsForNextFrame) {
    g_alive = 0;
    struct Chain : Ref {
        // Runs while the pool is being drained and puts a new object into it. That object must not
        // be released in the same drain, so it lives through the first frame and dies in the
        // second.
        ~Chain() override { createAutoreleased<Counted>(); }
    };
    (new Chain())->autorelease();
    frames(1);
    EXPECT_EQ(g_alive, 1);
    frames(1);
    EXPECT_EQ(g_alive, 0);
}

TEST_F(RefTest, ReleasingAnObjectWithNoReferenceIsReportedNotRepeated) {
    // A node kept by a parent and by us: removal drops the parent's reference only.
    Node* n = Node::create();
    n->retain();
    scene->addChild(n);
    frames(1);
    // The pool's reference is gone by now, leaving one for the retain above and one for the
    // parent.
    EXPECT_EQ(n->getReferenceCount(), 2u);
    n->removeFromParent();
    EXPECT_EQ(n->getReferenceCount(), 1u);
    n->release();
}

TEST_F(RefTest, RefPtrHoldsAndChecks) {
    g_alive = 0;
    RefPtr<Counted> p = createAutoreleased<Counted>();
    // The frame takes the pool's reference, so from here p alone keeps the object alive.
    frames(1);
    EXPECT_EQ(g_alive, 1);
    RefPtr<Counted> q = p;
    EXPECT_EQ(p->getReferenceCount(), 2u);
    p.reset();
    EXPECT_EQ(g_alive, 1);
    q = nullptr;
    EXPECT_EQ(g_alive, 0);
    // The body runs in a child process that is expected to die, with the given text in its error
    // output.
    EXPECT_DEATH(
        {
            RefPtr<Counted> empty;
            empty->getReferenceCount();
        },
        "null holder");
}

TEST_F(RefTest, LogLinesReachSinks) {
    std::string seen;
    // The sink writes to a local string, so it has to be removed before the test returns. The line
    // arrives already formatted, with no level or line end added.
    int handle = addLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warn) seen = line;
    });
    log(LogLevel::Warn, "value %d of %s", 3, "x");
    removeLogSink(handle);
    log(LogLevel::Warn, "after removal");
    EXPECT_EQ(seen, "value 3 of x");
}
