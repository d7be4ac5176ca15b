// The still viewer's page view: a touch that stays within 6 points is a tap, reported, and
// the page event it ends with reaches nobody; a swipe passes its page event on.
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageView.h"

#include <gtest/gtest.h>

#include "engine/events/Touch.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class PrinceGalleryPageViewTest : public PartsFixture {
protected:
    PrinceGalleryPageView* view() {
        PrinceGalleryPageView* v = PrinceGalleryPageView::create();
        v->setContentSize(engine::Size(320, 400));
        for (int i = 0; i < 3; ++i) {
            engine::Layout* page = engine::Layout::create();
            page->setContentSize(engine::Size(320, 400));
            v->addPage(page);
        }
        v->setCallbackOnClick([this](PrinceGalleryPageView*) { ++taps; });
        v->addCustomEventListener([this](engine::Ref*, engine::PageView::EventType) { ++events; });
        scene->addChild(v);
        return v;
    }
    // A touch from (100, 200) that moves by dx, dy and is let go there.
    void touch(PrinceGalleryPageView* v, float dx, float dy) {
        engine::Touch t;
        t.setTouchInfo(0, engine::Vec2(100, 200));
        v->onTouchBegan(&t, nullptr);
        t.setTouchInfo(0, engine::Vec2(100 + dx, 200 + dy));
        v->onTouchMoved(&t, nullptr);
        v->onTouchEnded(&t, nullptr);
    }
    int taps = 0;
    int events = 0;
};

TEST_F(PrinceGalleryPageViewTest, SixPointsIsStillATapAndMoreIsASwipe) {
    struct Case {
        float dx, dy;
        bool tap;
    };
    const Case cases[] = {{0, 0, true}, {6, -6, true}, {6.1f, 0, false}, {0, -6.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx * 100 + c.dy);
        taps = 0;
        PrinceGalleryPageView* v = view();
        touch(v, c.dx, c.dy);
        EXPECT_EQ(taps, c.tap ? 1 : 0);
        EXPECT_EQ(v->isTap(), c.tap);
        v->removeFromParent();
    }
}

TEST_F(PrinceGalleryPageViewTest, APageEventReachesTheListenerOnlyAfterASwipe) {
    PrinceGalleryPageView* v = view();
    touch(v, 0, 0);
    v->pageTurningEvent(); // what the settle of a tap raises
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(v->isTap()) << "cleared by the event";
    touch(v, -80, 0);
    v->pageTurningEvent();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(taps, 1);
}

} // namespace
