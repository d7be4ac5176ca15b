// Easing curves at t = 0, 0.25, 0.5, 0.75 and 1, read through eased moves of four
// frames from x = 0 to x = 1000.
#include <cmath>
#include <functional>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine {
namespace {

// One row of the curve table. wrap puts the ease under test around an inner action made by the
// test, and at holds the eased value after each quarter of the move.
struct EaseCase {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> wrap;
    float at[5]; // t = 0, 0.25, 0.5, 0.75, 1
};

const EaseCase kCases[] = {
    {"EaseInRate0_2",
     [](ActionInterval* a) { return EaseIn::create(a, 0.2f); },
     {0.f, 0.757858f, 0.870551f, 0.944088f, 1.f}},
    {"EaseOutRate0_2",
     [](ActionInterval* a) { return EaseOut::create(a, 0.2f); },
     {0.f, 0.0009765625f, 0.03125f, 0.2373047f, 1.f}},
    {"EaseOutRate4",
     [](ActionInterval* a) { return EaseOut::create(a, 4.f); },
     {0.f, 0.707107f, 0.840896f, 0.930605f, 1.f}},
    {"EaseOutRate1",
     [](ActionInterval* a) { return EaseOut::create(a, 1.f); },
     {0.f, 0.25f, 0.5f, 0.75f, 1.f}},
    {"EaseInOutRate2",
     [](ActionInterval* a) { return EaseInOut::create(a, 2.f); },
     {0.f, 0.125f, 0.5f, 0.875f, 1.f}},
    {"SineIn",
     [](ActionInterval* a) { return EaseSineIn::create(a); },
     {0.f, 0.0761205f, 0.292893f, 0.617317f, 1.f}},
    {"SineOut",
     [](ActionInterval* a) { return EaseSineOut::create(a); },
     {0.f, 0.382683f, 0.707107f, 0.923880f, 1.f}},
    {"SineInOut",
     [](ActionInterval* a) { return EaseSineInOut::create(a); },
     {0.f, 0.146447f, 0.5f, 0.853553f, 1.f}},
    {"QuadIn",
     [](ActionInterval* a) { return EaseQuadraticActionIn::create(a); },
     {0.f, 0.0625f, 0.25f, 0.5625f, 1.f}},
    {"QuadOut",
     [](ActionInterval* a) { return EaseQuadraticActionOut::create(a); },
     {0.f, 0.4375f, 0.75f, 0.9375f, 1.f}},
    {"QuadInOut",
     [](ActionInterval* a) { return EaseQuadraticActionInOut::create(a); },
     {0.f, 0.125f, 0.5f, 0.875f, 1.f}},
    {"CubicIn",
     [](ActionInterval* a) { return EaseCubicActionIn::create(a); },
     {0.f, 0.015625f, 0.125f, 0.421875f, 1.f}},
    {"CubicOut",
     [](ActionInterval* a) { return EaseCubicActionOut::create(a); },
     {0.f, 0.578125f, 0.875f, 0.984375f, 1.f}},
    {"CubicInOut",
     [](ActionInterval* a) { return EaseCubicActionInOut::create(a); },
     {0.f, 0.0625f, 0.5f, 0.9375f, 1.f}},
    {"QuinticIn",
     [](ActionInterval* a) { return EaseQuinticActionIn::create(a); },
     {0.f, 0.0009765625f, 0.03125f, 0.2373047f, 1.f}},
    {"QuinticOut",
     [](ActionInterval* a) { return EaseQuinticActionOut::create(a); },
     {0.f, 0.7626953f, 0.96875f, 0.9990234f, 1.f}},
    {"QuinticInOut",
     [](ActionInterval* a) { return EaseQuinticActionInOut::create(a); },
     {0.f, 0.015625f, 0.5f, 0.984375f, 1.f}},
    {"ExponentialIn",
     [](ActionInterval* a) { return EaseExponentialIn::create(a); },
     {0.f, 0.0055243f, 0.03125f, 0.1767767f, 1.f}},
    {"ExponentialOut",
     [](ActionInterval* a) { return EaseExponentialOut::create(a); },
     {0.f, 0.8232233f, 0.96875f, 0.9944757f, 1.f}},
    {"ExponentialInOut",
     [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
     {0.f, 0.015625f, 0.5f, 0.984375f, 1.f}},
    {"BackIn",
     [](ActionInterval* a) { return EaseBackIn::create(a); },
     {0.f, -0.0641366f, -0.0876975f, 0.1825903f, 1.f}},
    {"BackOut",
     [](ActionInterval* a) { return EaseBackOut::create(a); },
     {0.f, 0.8174097f, 1.0876975f, 1.0641366f, 1.f}},
    {"BackInOut",
     [](ActionInterval* a) { return EaseBackInOut::create(a); },
     {0.f, -0.0996818f, 0.5f, 1.0996818f, 1.f}},
    {"ElasticIn",
     [](ActionInterval* a) { return EaseElasticIn::create(a); },
     {0.f, -0.0055243f, -0.015625f, 0.0883883f, 1.f}},
    {"ElasticOut",
     [](ActionInterval* a) { return EaseElasticOut::create(a); },
     {0.f, 0.9116117f, 1.015625f, 1.0055243f, 1.f}},
    {"ElasticInOut",
     [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.3f); },
     {0.f, -0.0078125f, 0.5f, 1.0078125f, 1.f}},
    {"ElasticOutPeriod0_6",
     [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6f); },
     // 2^(-10t) * sin((t - 0.15) * 2pi / 0.6) + 1
     {0.f, 1.f + 0.1767767f * 0.8660254f, 1.f - 0.03125f * 0.5f, 1.f, 1.f}},
    {"BounceIn",
     [](ActionInterval* a) { return EaseBounceIn::create(a); },
     {0.f, 0.0273438f, 0.234375f, 0.5273438f, 1.f}},
    {"BounceOut",
     [](ActionInterval* a) { return EaseBounceOut::create(a); },
     {0.f, 0.4726563f, 0.765625f, 0.9726563f, 1.f}},
    {"BounceInOut",
     [](ActionInterval* a) { return EaseBounceInOut::create(a); },
     {0.f, 0.1171875f, 0.5f, 0.8828125f, 1.f}},
};

// Joins the action scene, with its node and frame stepping, to a table row as the test parameter.
class EasingTest : public testing::ActionSceneTest, public ::testing::WithParamInterface<EaseCase> {};

// Checks a curve twice: at its ends by calling easeTime directly, and in between by running the
// action and reading the node's position.
TEST_P(EasingTest, CurveThroughAnEasedMove) {
    const EaseCase& c = GetParam();
    node->setPosition(0.f, 0.f);
    // At 30 frames a second the move lasts exactly four frames, so frame k lands on t = k / 4.
    // Starting at x = 0 with a target of 1000 makes x / 1000 the eased value itself.
    ActionEase* eased = c.wrap(MoveTo::create(4.f / 30.f, {1000.f, 0.f}));
    ASSERT_NE(eased, nullptr);
    EXPECT_NEAR(eased->easeTime(0.f), c.at[0], 1e-6);
    // The end is compared exactly, not within a tolerance, because a curve that stops near 1 would
    // leave the node short of its target.
    EXPECT_EQ(eased->easeTime(1.f), 1.f);
    node->runAction(eased);
    // Values outside 0 to 1 have to reach the node unclamped: BackOut at k = 2 puts x near 1087.7,
    // beyond the target.
    for (int k = 1; k <= 3; ++k) {
        frames(1);
        // The tolerance is 0.02 units of the 1000 unit move, which leaves room for the rounded
        // table values and for float time summed over frames.
        EXPECT_NEAR(node->getPositionX() / 1000.f, c.at[k], 2e-5) << "t = " << k * 0.25;
    }
    // The fourth frame must both land exactly on the target and remove the finished action from
    // the node.
    frames(1);
    EXPECT_EQ(node->getPositionX(), 1000.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Curves, EasingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and needs them unique, hence Rate0_2 rather than Rate0.2 in the
                             // table.
                             return std::string(info.param.name);
                         });

// Calls the curve functions directly, without an action around them, so exact ends cannot come
// from clamping done by the action classes.
TEST(EasingCurves, EndsArePinnedForEveryCurve) {
    using namespace easing;
    // The array's type admits functions of a single float. The elastic and rate curves take a
    // second argument and have their own loops below.
    float (*plain[])(float) = {
        sineIn,           sineOut,    sineInOut, quadraticIn, quadraticOut, quadraticInOut, cubicIn,
        cubicOut,         cubicInOut, quinticIn, quinticOut,  quinticInOut, exponentialIn,  exponentialOut,
        exponentialInOut, backIn,     backOut,   backInOut,   bounceIn,     bounceOut,      bounceInOut};
    for (auto f : plain) {
        EXPECT_EQ(f(0.f), 0.f);
        EXPECT_EQ(f(1.f), 1.f);
    }
    // Period 0 is the edge case: the elastic formula divides by the period, yet the end must still
    // be an exact number.
    for (float p : {0.f, 0.3f, 0.45f}) {
        EXPECT_EQ(elasticIn(1.f, p), 1.f);
        EXPECT_EQ(elasticOut(0.f, p), 0.f);
        EXPECT_EQ(elasticInOut(1.f, p), 1.f);
    }
    // Rates below, at and above 1 bend the curve in different directions, but 0 and 1 raised to a
    // positive power stay put.
    for (float r : {0.2f, 1.f, 4.f}) {
        EXPECT_EQ(easeIn(1.f, r), 1.f);
        EXPECT_EQ(easeOut(0.f, r), 0.f);
        EXPECT_EQ(easeInOut(1.f, r), 1.f);
    }
}

} // namespace
} // namespace engine
