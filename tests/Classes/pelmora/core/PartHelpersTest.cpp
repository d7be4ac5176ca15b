// Helpers over a part's members: timelines chained one after another, and a row of
// member labels centred.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/core/AnimationChainer.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// The part's timelines "start" and "end" each last 0.2 s.
class PartHelpersTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        part = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/common/TestPart"));
        // A failed load or a part of another type gives null here, and the test stops before the
        // null could reach addChild.
        ASSERT_NE(part, nullptr);
        scene->addChild(part);
    }
    std::string running() {
        // The name is null when no timeline is running, and a std::string must not be built from a
        // null pointer.
        const char* name = part->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    PartsBase* part = nullptr;
};

TEST_F(PartHelpersTest, TimelinesRunInTurnThenTheCompletion) {
    AnimationChainer chain(part);
    int done = 0, replaced = 0;
    chain.add("start");
    chain.add("end");
    chain.execute([&] { ++replaced; });
    EXPECT_TRUE(chain.isRunning());
    EXPECT_EQ("start", running());
    chain.add("start");             // joins the run
    chain.execute([&] { ++done; }); // only replaces the completion
    // Each wait is longer than one 0.2 s timeline and shorter than two, so it crosses exactly one
    // end. The queue start, end, start changes over at about 0.2, 0.4 and 0.6 s, and the checks
    // fall at 0.25, 0.5 and 0.75 s.
    seconds(0.25f);
    EXPECT_EQ("end", running());
    seconds(0.25f);
    EXPECT_EQ("start", running());
    EXPECT_EQ(0, done);
    seconds(0.25f);
    EXPECT_EQ(1, done);
    // The first completion was replaced while the chain ran, so it must not be called as well.
    EXPECT_EQ(0, replaced);
    EXPECT_FALSE(chain.isRunning());

    chain.execute([&] { ++done; }); // nothing queued: at once
    EXPECT_EQ(2, done);
}

TEST_F(PartHelpersTest, AMissingTimelineDoesNotStallTheChain) {
    AnimationChainer chain(part);
    int done = 0;
    chain.add("no such timeline");
    chain.add("end");
    chain.execute([&] { ++done; });
    // No time has passed since execute, so the unknown name is skipped within the call itself and
    // does not cost a frame.
    EXPECT_EQ("end", running());
    seconds(0.25f);
    EXPECT_EQ(1, done);
}

TEST_F(PartHelpersTest, MemberLabelsAreCentred) {
    auto* name = dynamic_cast<engine::Label*>(part->getObject("txt_name"));
    ASSERT_NE(name, nullptr);
    // 77 is only a marker: if it is still there afterwards, the label was not moved. One name that
    // is missing or is not a label leaves the whole row untouched, including the labels that were
    // found.
    name->setPositionX(77);
    TextLabelUtil::centering(part, {"txt_name", "missing"});
    EXPECT_FLOAT_EQ(77, name->getPositionX());
    TextLabelUtil::centering(part, {"txt_name", "btn_ok"}); // not a label
    EXPECT_FLOAT_EQ(77, name->getPositionX());
    TextLabelUtil::centering(part, {"txt_name"});
    const float w = name->getContentSize().width * name->getScale();
    // The content size ignores the scale, so the width is multiplied by it first. With an anchor
    // of 0.5 and a scaled width of 100 the expected position is -50 + 50 = 0.
    EXPECT_FLOAT_EQ(-w / 2 + (1 - name->getAnchorPoint().x) * w, name->getPositionX());
}

} // namespace
