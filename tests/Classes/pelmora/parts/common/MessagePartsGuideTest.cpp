/*
 * Drives the guide part of the message overlay: arrows, the pointing finger and the path lines it
 * draws. Gestures are given in window coordinates and checked in the overlay's own, which start at
 * half the window width, so an x of 100 reads as -60. Time is advanced with frames(), where 12
 * frames make 0.4 s, and the finger and lines are then compared at known moments. Children are
 * found by tag: arrows from 100 up, the finger at 110, trace segments from 301 up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/battle/PuzzleHighlightLine.h"
#include "Classes/pelmora/parts/common/MessageParts.h"
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/GuideFixture.h"
#include "tests/support/TestAccess.h"

namespace {
using engine::Vec2;
} // namespace

class MessagePartsGuideTest : public GuideFixture {
protected:
    // Gives the overlay in the scene, or null if it could not be made, so each test asserts the
    // result first. It also fills lines, which stays null until then; lineIn must not be called
    // earlier.
    MessageParts* overlay() {
        MessageParts* parts = MessageParts::createMsgParts();
        if (!parts) return nullptr;
        parts->initializeParts(MessageWnd::MSG_WND_POS_LOW);
        scene->addChild(parts);
        lines = find(parts, "lines");
        return parts;
    }
    // Cuts the position out of the dumped line, for example "pos=(-60,100)", up to the next space
    // or the end. The line has to contain "pos=", since substr throws when the search finds
    // nothing.
    static std::string pos(const engine::Node* n) {
        std::string l = line(n);
        auto at = l.find("pos=");
        return l.substr(at, l.find(' ', at) - at);
    }
    // The line drawn in a segment node (or null).
    PuzzleHighlightLine* lineIn(int segmentTag) const {
        // Null stands for three cases: no segment with this tag, an empty segment, or one with
        // more than a single child. A non-null result thus also proves that old lines were not
        // left beside the new one.
        engine::Node* segment = lines->getChildByTag(segmentTag);
        if (!segment || segment->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<PuzzleHighlightLine*>(segment->getChildren()[0]);
    }
    engine::Node* lines = nullptr;
};

// The first arrow has index 0 and tag 100. createGuideArrow makes it only once, while
// addGuideArrow appends another and returns its index, here 1, found under tag 100 + 1.
TEST_F(MessagePartsGuideTest, ArrowsAreMadeOnceOrAddedWithTheirOwnTags) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    parts->setArrowVisible(true, 0); // no arrow yet: nothing
    parts->createGuideArrow();
    parts->createGuideArrow();
    EXPECT_EQ(testsupport::TestAccess::arrowCountOf(*parts), 1);
    ASSERT_NE(parts->getChildByTag(100), nullptr);
    EXPECT_EQ(parts->addGuideArrow(), 1);
    ASSERT_NE(parts->getChildByTag(101), nullptr);
    EXPECT_EQ(testsupport::TestAccess::arrowCountOf(*parts), 2);
    // Only the arrow with the given index turns; the other one keeps its rotation of 0.
    parts->setArrowRotate(45, 1);
    EXPECT_FLOAT_EQ(parts->getChildByTag(101)->getRotation(), 45);
    EXPECT_FLOAT_EQ(parts->getChildByTag(100)->getRotation(), 0);

    // A rectangle at (100, 200), 40 x 20; the overlay stands at half the window width.
    struct Case {
        int angle;
        std::string pos;
    };
    // The rectangle spans x 100 to 140 and y 200 to 220. Angles 0 and 45 use the middle of the top
    // edge, (120 - 160, 220); 90 the right edge, (140 - 160, 210); 180 the bottom edge; 270 the
    // left edge, (100 - 160, 210).
    for (const Case& c : {Case{0, "pos=(-40,220)"}, Case{45, "pos=(-40,220)"}, Case{90, "pos=(-20,210)"},
                          Case{180, "pos=(-40,200)"}, Case{270, "pos=(-60,210)"}}) {
        // Hidden first, so the visibility check below proves that placing the arrow shows it
        // again.
        parts->setArrowVisible(false, 1);
        parts->setArrowAdjustPosition(engine::Rect(100, 200, 40, 20), c.angle, 1);
        engine::Node* arrow = parts->getChildByTag(101);
        EXPECT_EQ(pos(arrow), c.pos) << c.angle;
        EXPECT_FLOAT_EQ(arrow->getRotation(), static_cast<float>(c.angle));
        EXPECT_TRUE(arrow->isVisible());
    }
    // An index without an arrow is ignored.
    parts->setArrowAdjustPosition(engine::Rect(0, 0, 10, 10), 90, 5); // no such arrow
    parts->setArrowPosition(Vec2(200, 300), 0);
    EXPECT_EQ(pos(parts->getChildByTag(100)), "pos=(40,300)");

    // The reset hides the arrows but does not remove them; both are still found by their tags.
    parts->resetMessageWindow();
    EXPECT_FALSE(parts->getChildByTag(100)->isVisible());
    EXPECT_FALSE(parts->getChildByTag(101)->isVisible());
}

TEST_F(MessagePartsGuideTest, TapGesturePulsesTheFingerAndDrawsThePath) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    parts->createGuideFinger();
    // A second call adds no second finger.
    parts->createGuideFinger();
    auto* finger = dynamic_cast<TutorialGuideFinger*>(parts->getChildByTag(110));
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->createParts(), finger);
    // A scale other than 1 shows that the pulse is relative: 2 × 0.8 = 1.6, not 0.8.
    finger->setScale(2);

    parts->touchFingerParts({Vec2(100, 100)}, 0); // one point: a pulse, no line
    EXPECT_EQ(pos(finger), "pos=(-60,100)");
    EXPECT_EQ(lines->getChildrenCount(), 0u);
    frames(12); // 0.4 s: shrunk to 0.8 of its scale
    EXPECT_NEAR(finger->getScale(), 1.6f, 1e-3);
    frames(24); // and back in 0.8 s
    EXPECT_NEAR(finger->getScale(), 2.f, 1e-3);
    frames(12);
    EXPECT_NEAR(finger->getScale(), 1.6f, 1e-3); // forever

    // The pulse is stopped and the scale put back before the next gesture.
    finger->stopAllActions();
    finger->setScale(1);
    // Three points give two lines, and index 2 puts the finger on the last point, (140 - 160,
    // 180).
    parts->touchFingerParts({Vec2(100, 100), Vec2(140, 100), Vec2(140, 180)}, 2);
    EXPECT_EQ(pos(finger), "pos=(-20,180)");
    ASSERT_EQ(lines->getChildrenCount(), 2u);
    auto* first = dynamic_cast<PuzzleHighlightLine*>(lines->getChildren()[0]);
    auto* second = dynamic_cast<PuzzleHighlightLine*>(lines->getChildren()[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(testsupport::TestAccess::startPosOf(*first), Vec2(-60, 100));
    EXPECT_EQ(testsupport::TestAccess::endPosOf(*first), Vec2(-20, 100));
    // The 40 unit line has 10 children and the 80 unit line below has 20, one for each 4 units,
    // plus two more in both.
    EXPECT_EQ(first->getChildrenCount(), 10u + 2u);
    EXPECT_EQ(testsupport::TestAccess::endPosOf(*second), Vec2(-20, 180));
    EXPECT_EQ(second->getChildrenCount(), 20u + 2u);

    parts->touchFingerParts({Vec2(0, 0), Vec2(40, 0)}, 9); // an index outside the points: lines only
    // The new line joins the two already there, so a gesture does not clear the earlier path;
    // clearMoveParts does, and it removes the finger as well.
    EXPECT_EQ(lines->getChildrenCount(), 3u);
    EXPECT_EQ(pos(finger), "pos=(-20,180)");

    parts->clearMoveParts();
    EXPECT_EQ(parts->getChildByTag(110), nullptr);
    EXPECT_EQ(lines->getChildrenCount(), 0u);
}

TEST_F(MessagePartsGuideTest, TraceOfTwoPointsRepeatsItsOneSegment) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    parts->createGuideFinger();
    engine::Node* finger = parts->getChildByTag(110);
    // Two points make one segment of 80 units that the finger crosses in 0.8 s, about 3.3 units
    // per frame. The tolerance of 3.5 below is therefore one frame's step around the middle, 140 -
    // 160 = -20.
    parts->moveFingerParts({Vec2(100, 100), Vec2(180, 100)});
    ASSERT_EQ(lines->getChildrenCount(), 1u);
    EXPECT_EQ(lines->getChildren()[0]->getTag(), 301);
    EXPECT_EQ(finger->getNumberOfRunningActions(), 1u);

    frames(1);
    EXPECT_EQ(testsupport::TestAccess::currentSegmentTagOf(*parts), 301);
    frames(11); // 0.4 s into the segment: half way
    EXPECT_NEAR(finger->getPosition().x, -20.f, 3.5f);
    frames(1);
    PuzzleHighlightLine* growing = lineIn(301);
    ASSERT_NE(growing, nullptr);
    EXPECT_EQ(testsupport::TestAccess::startPosOf(*growing), Vec2(-60, 100));
    // The growing line ends exactly where the finger stands after the same frame.
    EXPECT_TRUE(testsupport::TestAccess::endPosOf(*growing).equals(finger->getPosition()))
        << testsupport::TestAccess::endPosOf(*growing).x;

    // At the end of the segment the finger jumps back to the first point and goes again.
    float lastX = finger->getPosition().x;
    // On this segment x only grows, so a smaller x marks the jump back. The loop is bounded, so a
    // trace that never restarts fails the test and does not hang it.
    bool restarted = false;
    for (int i = 0; i < 20 && !restarted; ++i) {
        frames(1);
        restarted = finger->getPosition().x < lastX;
        lastX = finger->getPosition().x;
    }
    EXPECT_TRUE(restarted);
    // The finger has to be within 10 units of the first point at -60, about three frames' travel.
    EXPECT_LT(lastX, -50.f);
    EXPECT_EQ(testsupport::TestAccess::currentSegmentTagOf(*parts), 301);
}

TEST_F(MessagePartsGuideTest, TraceShowsTheSegmentBehindWholeAndClearsTheOneAhead) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    parts->createGuideFinger();
    engine::Node* finger = parts->getChildByTag(110);
    // The path goes right in segment 301, then up in segment 302, and starts over.
    parts->moveFingerParts({Vec2(100, 100), Vec2(180, 100), Vec2(180, 180)});
    ASSERT_EQ(lines->getChildrenCount(), 2u);
    for (int i = 0; i < 60 && testsupport::TestAccess::currentSegmentTagOf(*parts) != 302; ++i)
        frames(1);
    ASSERT_EQ(testsupport::TestAccess::currentSegmentTagOf(*parts), 302);
    // A few frames into the second segment, so the finger has clearly left the corner at y 100.
    frames(6);
    PuzzleHighlightLine* behind = lineIn(301);
    PuzzleHighlightLine* current = lineIn(302);
    ASSERT_TRUE(behind && current);
    EXPECT_EQ(testsupport::TestAccess::startPosOf(*behind), Vec2(-60, 100));
    // The finished segment reaches its full length, 180 - 160 = 20, even though no frame needs to
    // have hit the corner exactly.
    EXPECT_EQ(testsupport::TestAccess::endPosOf(*behind), Vec2(20, 100));
    EXPECT_EQ(testsupport::TestAccess::startPosOf(*current), Vec2(20, 100));
    EXPECT_TRUE(testsupport::TestAccess::endPosOf(*current).equals(finger->getPosition()));
    EXPECT_GT(finger->getPosition().y, 100.f);

    // Back on the first segment the one ahead is emptied.
    for (int i = 0; i < 60 && testsupport::TestAccess::currentSegmentTagOf(*parts) != 301; ++i)
        frames(1);
    ASSERT_EQ(testsupport::TestAccess::currentSegmentTagOf(*parts), 301);
    frames(1);
    // The segment node itself stays and keeps its tag; only its line is removed.
    EXPECT_EQ(lines->getChildByTag(302)->getChildrenCount(), 0u);
    ASSERT_NE(lineIn(301), nullptr);

    parts->clearMoveParts();
    EXPECT_EQ(lines->getChildrenCount(), 0u);
    // A new finger is made so that an update still running after the clear would have something to
    // draw with.
    parts->createGuideFinger();
    frames(30); // the line update is gone with the trace
    EXPECT_EQ(lines->getChildrenCount(), 0u);
}

TEST_F(MessagePartsGuideTest, ShortTracesAndTracesWithoutAFinger) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    parts->createGuideFinger();
    engine::Node* finger = parts->getChildByTag(110);
    parts->touchFingerParts({Vec2(100, 100)}, 0);
    // One point has no segment to trace, so the running pulse and the finger's place are left
    // alone.
    parts->moveFingerParts({Vec2(50, 50)}); // one point: stored, nothing drawn
    EXPECT_EQ(lines->getChildrenCount(), 0u);
    EXPECT_EQ(finger->getNumberOfRunningActions(), 1u); // the pulse goes on
    EXPECT_EQ(pos(finger), "pos=(-60,100)");

    parts->clearMoveParts();
    // clearMoveParts removed the finger, so the segment node is made, but it stays empty however
    // many frames pass.
    parts->moveFingerParts({Vec2(100, 100), Vec2(180, 100)}); // no finger: segments only
    frames(10);
    ASSERT_EQ(lines->getChildrenCount(), 1u);
    EXPECT_EQ(lines->getChildren()[0]->getChildrenCount(), 0u);
}
