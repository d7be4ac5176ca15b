// A part's timelines chained one after another.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/parts/common/AnimationChainer.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// The part's timelines "start" and "end" each last 0.2 s.
class AnimationChainerTest : public PartsFixture {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use the part without
    // checking it again.
    void SetUp() override {
        PartsFixture::SetUp();
        part = addPart("ccbi/parts/common/TestPart");
        ASSERT_NE(part, nullptr);
    }
    // The manager may give a null name, which must not be turned into a std::string directly.
    std::string running() {
        const char* name = part->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    PartsBase* part = nullptr;
};

TEST_F(AnimationChainerTest, TimelinesRunInTurnThenTheCompletion) {
    AnimationChainer chain(part);
    int done = 0, replaced = 0;
    chain.add("start");
    chain.add("end");
    chain.execute([&] { ++replaced; });
    EXPECT_TRUE(chain.isRunning());
    EXPECT_EQ("start", running());
    chain.add("start");             // joins the run
    chain.execute([&] { ++done; }); // only replaces the completion
    // Three timelines of 0.2 s are queued and end at about 0.2, 0.4 and 0.6 s. The checks at 0.25,
    // 0.5 and 0.75 s therefore find the second running, the third running and the chain finished.
    seconds(0.25f);
    EXPECT_EQ("end", running());
    seconds(0.25f);
    EXPECT_EQ("start", running());
    EXPECT_EQ(0, done);
    seconds(0.25f);
    EXPECT_EQ(1, done);
    EXPECT_EQ(0, replaced);
    EXPECT_FALSE(chain.isRunning());

    chain.execute([&] { ++done; }); // nothing queued: at once
    EXPECT_EQ(2, done);
}

TEST_F(AnimationChainerTest, AMissingTimelineDoesNotStallTheChain) {
    AnimationChainer chain(part);
    int done = 0;
    chain.add("no such timeline");
    chain.add("end");
    chain.execute([&] { ++done; });
    // No frame has run since execute(), so the missing timeline was skipped within that call.
    EXPECT_EQ("end", running());
    seconds(0.25f);
    EXPECT_EQ(1, done);
}

TEST_F(AnimationChainerTest, AChainerDroppedMidRunIsNeverCalledBack) {
    int done = 0;
    {
        AnimationChainer chain(part);
        chain.add("start");
        chain.add("end");
        chain.execute([&] { ++done; });
        EXPECT_EQ("start", running());
    }
    seconds(0.5f); // the running timeline ends with no chainer left to tell
    // Both timelines would take 0.4 s, so after 0.5 s a chain that had carried on would have
    // raised the count.
    EXPECT_EQ(0, done);
    EXPECT_NE("end", running());
}

} // namespace
