/*
 * Drives a pinch view with two simulated fingers and checks that the zoom stops at its set limits
 * in both directions. The limits are set before the start zoom, and the view is in the scene
 * before the touches are sent.
 */
#include "Classes/pelmora/parts/common/PinchScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class PinchScrollViewTest : public PartsFixture {};

TEST_F(PinchScrollViewTest, PinchZoomStaysWithinTheLimits) {
    auto* content = engine::Node::create();
    content->setContentSize(engine::Size(1000, 1000));
    PinchScrollView* view = PinchScrollView::create(engine::Size(320, 568), content);
    ASSERT_NE(view, nullptr);
    view->minScale(0.45f);
    view->maxScale(2.4f);
    view->setZoomScale(0.7f);
    scene->addChild(view);
    // Fingers spread wide apart: the zoom stops at the maximum.
    engine::input::touchBegan(1, 150, 280);
    // The fingers start about 22 apart and end 500 apart. From 0.7 that would be a zoom of more
    // than 15, so 2.4 has to come from the limit.
    engine::input::touchBegan(2, 170, 290);
    engine::input::touchMoved(1, 10, 100);
    engine::input::touchMoved(2, 310, 500);
    engine::input::touchEnded(1, 10, 100);
    engine::input::touchEnded(2, 310, 500);
    frames(10);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.4f);
    // Pinched together: it stops at the minimum.
    engine::input::touchBegan(1, 10, 100);
    // From 500 apart to about 2 would shrink 2.4 to roughly 0.01, far below the minimum of 0.45.
    engine::input::touchBegan(2, 310, 500);
    engine::input::touchMoved(1, 159, 284);
    engine::input::touchMoved(2, 161, 285);
    engine::input::touchEnded(1, 159, 284);
    engine::input::touchEnded(2, 161, 285);
    frames(10);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.45f);
}
