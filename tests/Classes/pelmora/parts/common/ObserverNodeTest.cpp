/*
 * Checks that an observer node receives events only while attached to a subject, and that its
 * ratios follow the window's width and content scale.
 */
#include "Classes/pelmora/parts/common/ObserverNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
struct Gauge : ObserverNode {
    std::vector<int> events;
    static Gauge* create() { return engine::createAutoreleased<Gauge>(); }
    void update(ISubject*, int eventId, void*) override { events.push_back(eventId); }
};
} // namespace

class ObserverNodeTest : public PartsFixture {};

TEST_F(ObserverNodeTest, FollowsItsSubjectAndScalesByTheWindow) {
    Gauge* gauge = Gauge::create();
    Subject model;
    gauge->attach(&model, 1);
    // Attaching or detaching null must do no harm and leave the real subscription alone: 7
    // arrives, and 8, sent after the detach, does not.
    gauge->attach(nullptr, 1);
    model.notify(7, nullptr);
    gauge->detach(&model, 1);
    gauge->detach(nullptr, 1);
    model.notify(8, nullptr);
    EXPECT_EQ(gauge->events, (std::vector<int>{7}));
    // The fixture's window is 320 points wide at content scale 2.
    EXPECT_FLOAT_EQ(gauge->getDispRatio(), 0.5f);
    // With a scale factor of 2 the two results are 640 / 640 = 1 and 640 / 320 = 2.
    EXPECT_FLOAT_EQ(gauge->getResolution(true),
                    320.f * engine::Director::getInstance()->getContentScaleFactor() / 640);
    EXPECT_FLOAT_EQ(gauge->getResolution(false),
                    320.f * engine::Director::getInstance()->getContentScaleFactor() / 320);
}
