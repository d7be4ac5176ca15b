// The putting cover counts the seconds down to (0s) and stops there; without its label it
// still counts.
#include <gtest/gtest.h>

#include "Classes/CN/shop/PelmoraPurchaseLoading.h"
#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Drives the purchase cover by director frames, once with a label and once with a plain node in
// its place. The member is assigned by hand before the cover joins the scene, as a layout would do
// it, and the count is read through TestAccess, so the run without a label can be checked as well.
class PelmoraPurchaseLoadingTest : public EngineFixture {
protected:
    // Frames of the director's own step in that many seconds.
    void seconds(double s) {
        // The cast cuts off the fraction, so 0.5 is added to reach the nearest frame: at an
        // interval of 1/60, 1.05 s gives 63 frames.
        frames(static_cast<int>(s / engine::Director::getInstance()->getAnimationInterval() + 0.5));
    }
};

TEST_F(PelmoraPurchaseLoadingTest, CountsDownOncePerSecondAndStopsAtZero) {
    for (bool withLabel : {true, false}) {
        SCOPED_TRACE(withLabel ? "with its label" : "a layout whose putcd is no label");
        engine::RefPtr<PelmoraPurchaseLoading> cover = PelmoraPurchaseLoading::create();
        engine::Label* label = engine::Label::create();
        cover->onAssignCCBMemberVariable(
            cover.get(), "putcd", withLabel ? static_cast<engine::Node*>(label) : engine::Node::create());
        scene->addChild(cover.get());
        EXPECT_EQ(testsupport::TestAccess::countdownOf(*cover), 30);
        if (withLabel) {
            EXPECT_EQ(label->getString(), "(30s)");
        }
        seconds(1.05);
        EXPECT_EQ(testsupport::TestAccess::countdownOf(*cover), 29);
        if (withLabel) {
            EXPECT_EQ(label->getString(), "(29s)");
        }
        // With the 1.05 s before, this runs past the thirty seconds, so a count that went on would
        // be below 0.
        seconds(31);
        EXPECT_EQ(testsupport::TestAccess::countdownOf(*cover), 0);
        if (withLabel) {
            EXPECT_EQ(label->getString(), "(0s)");
        }
        EXPECT_FALSE(cover->isScheduled("PelmoraPurchaseLoading::exeCD"));
        // The RefPtr keeps the cover alive after its removal, so its count can still be read.
        cover->removeFromParent();
        EXPECT_EQ(testsupport::TestAccess::countdownOf(*cover), 0);
    }
}

} // namespace
