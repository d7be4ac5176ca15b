// The touch layer over a page view: a touch within 6 points is its tap and never ends in the
// page view; a swipe goes on to the page view; without a page view every touch is a tap.
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryTouch.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageView.h"
#include "engine/events/Touch.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Sends one touch at a time to a layer lying over a page view and checks which of the two treats
// it as a tap. The layer gets began, moved and ended directly, and passes a swipe on if it was
// given a page view. Each case builds its own pair of nodes and counts taps on both sides, so a
// touch answered twice would be seen.
class PrinceGalleryTouchTest : public PartsFixture {};

TEST_F(PrinceGalleryTouchTest, ATapIsTheLayersAndASwipeGoesToThePageView) {
    struct Case {
        const char* label;
        float dx, dy;
        bool withPageView;
        bool tap;
    };
    // The limit holds for each axis by itself: (6, -6) is about 8.5 away in a straight line and is
    // still a tap, while 6.1 along one axis is not.
    const Case cases[] = {
        {"still", 0, 0, true, true},
        {"six points", 6, -6, true, true},
        {"past six points", 6.1f, 0, true, false},
        {"a swipe without a page view", 80, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PrinceGalleryPageView* pages = PrinceGalleryPageView::create();
        pages->setContentSize(engine::Size(320, 400));
        for (int i = 0; i < 2; ++i) {
            engine::Layout* page = engine::Layout::create();
            page->setContentSize(engine::Size(320, 400));
            pages->addPage(page);
        }
        int pageTaps = 0;
        pages->setCallbackOnClick([&](PrinceGalleryPageView*) { ++pageTaps; });
        scene->addChild(pages);
        PrinceGalleryTouch* layer = PrinceGalleryTouch::create();
        ASSERT_NE(layer, nullptr);
        int taps = 0;
        layer->setCallbackOnClick([&](PrinceGalleryTouch*) { ++taps; });
        // In the last case the page view is in the scene but the layer does not know it, so the
        // move of 80 has nowhere to go and counts as a tap.
        if (c.withPageView) layer->setPartsPageView(pages);
        scene->addChild(layer);
        engine::Touch t;
        t.setTouchInfo(0, engine::Vec2(100, 200));
        EXPECT_TRUE(layer->onTouchBegan(&t, nullptr));
        t.setTouchInfo(0, engine::Vec2(100 + c.dx, 200 + c.dy));
        layer->onTouchMoved(&t, nullptr);
        layer->onTouchEnded(&t, nullptr);
        EXPECT_EQ(taps, c.tap ? 1 : 0);
        // The end of a touch clears the layer's flag for taps and swipes alike, so nothing carries
        // over to the next touch.
        EXPECT_FALSE(layer->isTap());
        EXPECT_EQ(pageTaps, 0) << "the page view never ends a touch as its own tap here";
        if (c.withPageView) {
            EXPECT_EQ(pages->isTap(), c.tap) << "a swipe's moves reached the page view";
        }
        // Both nodes go, so the next case starts with its own layer and page view alone.
        layer->removeFromParent();
        pages->removeFromParent();
    }
}

} // namespace
