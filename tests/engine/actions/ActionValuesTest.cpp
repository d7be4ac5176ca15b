// Each action checked at given frames of 1/30 s against the node's whole state.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine {
namespace {

// The node starts at (10, 20), scale 1, rotation 0, skew 0, opacity 255, white,
// visible.
struct Expect {
    // A row that names only one property still checks that the action left the others alone,
    // because the test compares every field. These defaults must match the state SetUp gives the
    // node; moving the node there breaks nearly every row.
    Vec2 pos{10.f, 20.f};
    float scaleX = 1.f, scaleY = 1.f;
    float rotation = 0.f;
    float skewX = 0.f, skewY = 0.f;
    int opacity = 255;
    Color3B color = Color3B::WHITE;
    bool visible = true;
};

// One row of the table. The rows are built before any test's SetUp runs, so a row holds a factory
// for its action, called in the test body once the scene and node exist.
struct Case {
    // Also becomes the test's name, so it must be non-empty and still unique once punctuation and
    // spaces have turned into underscores.
    std::string name;
    std::function<Action*()> make;
    // Frames stepped after runAction, so frame 15 is 0.5 s into the action.
    int frame;
    bool exact; // the final value, compared exactly
    Expect expect;
};

Expect at(Vec2 p) {
    Expect e;
    e.pos = p;
    return e;
}
Expect scaled(float x, float y) {
    Expect e;
    e.scaleX = x;
    e.scaleY = y;
    return e;
}
// The angle is compared as the node reports it, without wrapping: -90 and 270 count as different
// results.
Expect rotated(float r) {
    Expect e;
    e.rotation = r;
    return e;
}
Expect skewed(float x, float y) {
    Expect e;
    e.skewX = x;
    e.skewY = y;
    return e;
}
Expect opacity(int o) {
    Expect e;
    e.opacity = o;
    return e;
}
Expect tinted(Color3B c) {
    Expect e;
    e.color = c;
    return e;
}
Expect visible(bool v) {
    Expect e;
    e.visible = v;
    return e;
}

// Two half-second moves, right then up.
Action* halves() {
    // Each move lasts 15 frames. Frame 15 is the end of the first, (40, 20); frame 20 is a third
    // of the way through the second, so y is 20 + 60 / 3 = 40.
    return Sequence::create(MoveBy::create(0.5f, {30.f, 0.f}), MoveBy::create(0.5f, {0.f, 60.f}), nullptr);
}

// The factories capture by copy because they run long after this function has returned; capturing
// these locals by reference would leave them dangling.
std::vector<Case> cases() {
    const Vec2 to{40.f, 80.f};
    // The offset from the start (10, 20) to the target above, so the To and By rows end at the
    // same point.
    const Vec2 by{30.f, 60.f};
    // Half-way along the cubic, each control point weighs 3/8 and the end 1/8. That gives x = 3/8
    // * (0 + 30) + 1/8 * 30 = 15 and y = 3/8 * (60 + 60) + 1/8 * 60 = 52.5, which added to the
    // start is (25, 72.5).
    ccBezierConfig rel{{30.f, 60.f}, {0.f, 60.f}, {30.f, 60.f}};
    // The same curve shifted by the start (10, 20), so BezierTo must pass through the same points
    // as BezierBy. Change both together.
    ccBezierConfig abs{{40.f, 80.f}, {10.f, 80.f}, {40.f, 80.f}};
    // Some expected values need working out. FadeOut at half is 127.5, expected as 128. TintBy
    // gives 255 - 300 = -45, held at 0, and 255 + 50, held at 255. Five blinks in 30 frames take 6
    // frames each, so frame 1 falls in the hidden half and frame 5 in the shown half. EaseIn of
    // rate 2 turns 0.5 into 0.25, so x is 10 + 0.25 * 30 = 17.5.
    return {
        {"MoveTo first frame", [=] { return MoveTo::create(1.f, to); }, 1, false, at({11.f, 22.f})},
        {"MoveTo half", [=] { return MoveTo::create(1.f, to); }, 15, false, at({25.f, 50.f})},
        {"MoveTo frame before end", [=] { return MoveTo::create(1.f, to); }, 29, false, at({39.f, 78.f})},
        {"MoveTo end", [=] { return MoveTo::create(1.f, to); }, 30, true, at(to)},
        {"MoveTo after end", [=] { return MoveTo::create(1.f, to); }, 40, true, at(to)},
        {"MoveTo awkward end",
         [] {
             // Neither 0.1 nor 0.3 has an exact binary form, so a result built up from start plus
             // steps could miss by a last bit. The row demands the target itself after 6 frames.
             return MoveTo::create(0.2f, {0.1f, 0.3f});
         },
         6, true, at({0.1f, 0.3f})},
        {"MoveTo zero duration", [=] { return MoveTo::create(0.f, to); }, 1, true, at(to)},
        {"MoveBy third", [=] { return MoveBy::create(1.f, by); }, 10, false, at({20.f, 40.f})},
        {"MoveBy end", [=] { return MoveBy::create(1.f, by); }, 30, true, at({40.f, 80.f})},
        {"ScaleTo uniform mid", [] { return ScaleTo::create(0.5f, 2.f); }, 6, false, scaled(1.4f, 1.4f)},
        {"ScaleTo uniform end", [] { return ScaleTo::create(0.5f, 2.f); }, 15, true, scaled(2.f, 2.f)},
        {"ScaleTo x/y end", [] { return ScaleTo::create(1.f, 2.f, 3.f); }, 30, true, scaled(2.f, 3.f)},
        {"ScaleTo x/y half", [] { return ScaleTo::create(1.f, 2.f, 3.f); }, 15, false, scaled(1.5f, 2.f)},
        {"ScaleBy end", [] { return ScaleBy::create(1.f, 3.f, 0.5f); }, 30, true, scaled(3.f, 0.5f)},
        {"RotateTo half", [] { return RotateTo::create(1.f, 90.f); }, 15, false, rotated(45.f)},
        {"RotateTo end", [] { return RotateTo::create(1.f, 90.f); }, 30, true, rotated(90.f)},
        {"RotateTo turns the short way", [] { return RotateTo::create(1.f, 270.f); }, 15, false,
         rotated(-45.f)},
        {"RotateTo short way end", [] { return RotateTo::create(1.f, 270.f); }, 30, true, rotated(-90.f)},
        {"RotateBy half", [] { return RotateBy::create(1.f, 360.f); }, 15, false, rotated(180.f)},
        {"RotateBy end", [] { return RotateBy::create(1.f, 360.f); }, 30, true, rotated(360.f)},
        {"SkewTo end", [] { return SkewTo::create(1.f, 10.f, 20.f); }, 30, true, skewed(10.f, 20.f)},
        {"SkewBy half", [] { return SkewBy::create(1.f, 10.f, -20.f); }, 15, false, skewed(5.f, -10.f)},
        {"FadeTo half", [] { return FadeTo::create(1.f, 55); }, 15, false, opacity(155)},
        {"FadeTo end", [] { return FadeTo::create(1.f, 55); }, 30, true, opacity(55)},
        {"FadeOut half", [] { return FadeOut::create(1.f); }, 15, false, opacity(128)},
        {"FadeOut end", [] { return FadeOut::create(1.f); }, 30, true, opacity(0)},
        {"TintTo half", [] { return TintTo::create(1.f, 0, 127, 255); }, 15, false, tinted({128, 191, 255})},
        {"TintTo end", [] { return TintTo::create(1.f, 0, 128, 255); }, 30, true, tinted({0, 128, 255})},
        {"TintBy clamps", [] { return TintBy::create(1.f, -100, -300, 50); }, 30, true,
         tinted({155, 0, 255})},
        {"DelayTime changes nothing", [] { return DelayTime::create(1.f); }, 30, true, Expect{}},
        {"JumpBy top of the arc",
         [] {
             // At half time the single arc is at its full height of 10, so y is 20 + 10 while x
             // has covered 15 of 30.
             return JumpBy::create(1.f, {30.f, 0.f}, 10.f, 1);
         },
         15, false, at({25.f, 30.f})},
        {"JumpBy end",
         [] {
             // The arc must add exactly nothing at the end, leaving y at 20.
             return JumpBy::create(1.f, {30.f, 0.f}, 10.f, 1);
         },
         30, true, at({40.f, 20.f})},
        {"JumpTo end", [=] { return JumpTo::create(1.f, to, 10.f, 2); }, 30, true, at(to)},
        {"JumpTo between two jumps", [=] { return JumpTo::create(1.f, to, 10.f, 2); }, 15, false,
         at({25.f, 50.f})},
        {"BezierBy half", [=] { return BezierBy::create(1.f, rel); }, 15, false, at({25.f, 72.5f})},
        {"BezierBy end", [=] { return BezierBy::create(1.f, rel); }, 30, true, at({40.f, 80.f})},
        {"BezierTo half", [=] { return BezierTo::create(1.f, abs); }, 15, false, at({25.f, 72.5f})},
        {"BezierTo end", [=] { return BezierTo::create(1.f, abs); }, 30, true, at(to)},
        {"Blink hidden early in a blink", [] { return Blink::create(1.f, 5); }, 1, false, visible(false)},
        {"Blink shown late in a blink", [] { return Blink::create(1.f, 5); }, 5, false, visible(true)},
        {"Blink restores at the end", [] { return Blink::create(1.f, 5); }, 30, true, visible(true)},
        {"Hide", [] { return Hide::create(); }, 1, true, visible(false)},
        {"ToggleVisibility", [] { return ToggleVisibility::create(); }, 1, true, visible(false)},
        {"Place",
         [] {
             return Place::create({5.f, 6.f});
         },
         1, true, at({5.f, 6.f})},
        {"Sequence hands over at 0.5 s", halves, 15, true, at({40.f, 20.f})},
        {"Sequence second half", halves, 20, false, at({40.f, 40.f})},
        {"Sequence end", halves, 30, true, at({40.f, 80.f})},
        {"Spawn runs together",
         [=] { return Spawn::create(MoveTo::create(1.f, to), FadeTo::create(0.5f, 0), nullptr); }, 15, false,
         [] {
             // Two properties change here, which the one-property helpers can't express. After 15
             // frames the 1 s move is half done while the 0.5 s fade has finished.
             Expect e;
             e.pos = {25.f, 50.f};
             e.opacity = 0;
             return e;
         }()},
        {"Repeat applies each end",
         [] {
             // Each run takes 6 frames and starts where the last one ended: 10 + 3 * 10 = 40 at
             // frame 18.
             return Repeat::create(MoveBy::create(0.2f, {10.f, 0.f}), 3);
         },
         18, true, at({40.f, 20.f})},
        {"Repeat first run",
         [] {
             return Repeat::create(MoveBy::create(0.2f, {10.f, 0.f}), 3);
         },
         6, true, at({20.f, 20.f})},
        {"RepeatForever keeps going", [] { return RepeatForever::create(RotateBy::create(1.f, 90.f)); }, 45,
         false, rotated(135.f)},
        {"EaseIn of rate 2 at half", [=] { return EaseIn::create(MoveTo::create(1.f, to), 2.f); }, 15, false,
         at({17.5f, 35.f})},
        {"Eased end is exact", [=] { return EaseElasticOut::create(MoveTo::create(1.f, to)); }, 30, true,
         at(to)},
        {"Speed doubles", [=] { return Speed::create(MoveBy::create(1.f, by), 2.f); }, 15, true,
         at({40.f, 80.f})},
    };
}

// The scene fixture already derives from gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ActionValuesTest : public testing::ActionSceneTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ActionValuesTest, NodeStateAtFrame) {
    const Case& c = GetParam();
    Action* a = c.make();
    // Stops the test here, so a failed create is never handed to runAction.
    ASSERT_NE(a, nullptr);
    node->runAction(a);
    frames(c.frame);
    const Expect& e = c.expect;
    // Exact rows allow no rounding error at all: an action that ends a hair off its target fails.
    if (c.exact) {
        EXPECT_EQ(node->getPosition().x, e.pos.x);
        EXPECT_EQ(node->getPosition().y, e.pos.y);
        EXPECT_EQ(node->getScaleX(), e.scaleX);
        EXPECT_EQ(node->getScaleY(), e.scaleY);
        EXPECT_EQ(node->getRotation(), e.rotation);
        EXPECT_EQ(node->getSkewX(), e.skewX);
        EXPECT_EQ(node->getSkewY(), e.skewY);
    } else {
        // Part-way values carry float error from the summed frame times, hence the tolerances,
        // wider for positions and angles, whose numbers are larger than the scales.
        EXPECT_NEAR(node->getPosition().x, e.pos.x, 1e-3);
        EXPECT_NEAR(node->getPosition().y, e.pos.y, 1e-3);
        EXPECT_NEAR(node->getScaleX(), e.scaleX, 1e-5);
        EXPECT_NEAR(node->getScaleY(), e.scaleY, 1e-5);
        EXPECT_NEAR(node->getRotation(), e.rotation, 1e-3);
        EXPECT_NEAR(node->getSkewX(), e.skewX, 1e-4);
        EXPECT_NEAR(node->getSkewY(), e.skewY, 1e-4);
    }
    // These aren't fractional, so they must match exactly in part-way rows too, including how a
    // half is rounded.
    EXPECT_EQ(node->getOpacity(), e.opacity);
    EXPECT_EQ(node->getColor(), e.color);
    EXPECT_EQ(node->isVisible(), e.visible);
}

// gtest accepts only letters, digits and underscores in these names and rejects duplicates.
// "ScaleTo x/y end" becomes "ScaleTo_x_y_end".
INSTANTIATE_TEST_SUITE_P(Actions, ActionValuesTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string n;
                             for (char ch : info.param.name)
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

} // namespace
} // namespace engine
