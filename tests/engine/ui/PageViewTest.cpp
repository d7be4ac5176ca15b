/*
 * Checks paging by finger and by call: a drag moves the pages with the finger, the release picks a
 * page, and an automatic scroll carries it into place over the following frames. The current index
 * changes as soon as the target is chosen, while the page-turning event waits for the scroll to
 * end, so the tests read the index first and then let frames run. The remaining tests cover
 * vertical paging, touches that begin on a child widget, an overridden release hook, cloning, and
 * changes to the page list.
 */
#include "engine/ui/PageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/WidgetTestSupport.h"

namespace engine::testing {
namespace {

// Records the release hook, as paged screens that replace it do.
class HookedPageView : public PageView {
public:
    static HookedPageView* create() { return createAutoreleased<HookedPageView>(); }
    // Counts the release, then hands it to the base class, which still does the settling.
    void handleReleaseLogic(Touch* touch) override {
        ++releases;
        PageView::handleReleaseLogic(touch);
    }
    int releases = 0;
};

// A 300x200 view at (10, 100) with three pages.
class PageViewTest : public UiTest {
protected:
    // Returns the pointer in its own type, so a test can reach members of a derived view such as
    // the release count.
    template <class V = PageView> V* makeView(V* v, int pages = 3) {
        v->setContentSize(Size(300, 200));
        v->setPosition(10, 100);
        for (int i = 0; i < pages; ++i) {
            Layout* page = Layout::create();
            page->setName("page" + std::to_string(i));
            v->addPage(page);
        }
        // The event type is ignored: each event of a view adds to the fixture's one counter, which
        // a test with several views must reset itself.
        v->addEventListener([this](Ref*, PageView::EventType) { ++turns; });
        scene->addChild(v);
        return v;
    }
    // Frames until the automatic scroll has ended (bounded).
    int settle(PageView* v) {
        int n = 0;
        // The cap of 100 turns a scroll that never ends into a wrong frame count instead of a
        // hang.
        while (v->isAutoScrolling() && n < 100) {
            frames(1);
            ++n;
        }
        return n;
    }
    int turns = 0;
};

TEST_F(PageViewTest, ReleaseSettlesOnTheNearestPageInFixedTime) {
    struct Case {
        const char* name;
        float dragX; // finger travel (negative: to the left)
        ssize_t page;
        int frames; // 0.2 s at 1/30 s frames; at once when the pages did not move
    };
    // A drag of -200 leaves page 0 at -200 and page 1 at 100, so page 1 is nearer. After -100 page
    // 0 is still nearer and returns. To the right of the first page nothing moves, so there is no
    // distance to cover and one frame is enough.
    const Case cases[] = {
        {"past half to the left", -200, 1, 6},
        {"short drag springs back", -100, 0, 6},
        {"past half to the right on the first page", 200, 0, 1},
    };
    for (const Case& c : cases) {
        PageView* v = makeView(PageView::create());
        turns = 0;
        swipe(1, Vec2(200, 200), {{200 + c.dragX / 2, 200}, {200 + c.dragX, 200}});
        EXPECT_EQ(v->getCurPageIndex(), c.page) << c.name;
        EXPECT_TRUE(v->isAutoScrolling()) << c.name;
        // The page-turning event comes with the last frame.
        EXPECT_EQ(turns, 0) << c.name;
        EXPECT_EQ(settle(v), c.frames) << c.name;
        // The event fires once even when the drag springs back to the page it started from.
        EXPECT_EQ(turns, 1) << c.name;
        EXPECT_FLOAT_EQ(v->getPage(c.page)->getPositionX(), 0) << c.name;
        v->removeFromParent();
    }
}

TEST_F(PageViewTest, DragsStopAtTheFirstAndLastPage) {
    PageView* v = makeView(PageView::create());
    input::touchBegan(1, 200, 200);
    input::touchMoved(1, 250, 200);
    EXPECT_FLOAT_EQ(v->getPage(0)->getPositionX(), 0); // nothing before the first page
    // Movement counts from the finger's last position, not from where the pages stopped following:
    // 250 to 150 gives -100, although the finger is only 50 left of its start.
    input::touchMoved(1, 150, 200);
    EXPECT_FLOAT_EQ(v->getPage(0)->getPositionX(), -100);
    input::touchEnded(1, 150, 200);
    settle(v);
    v->setCurrentPageIndex(2);
    input::touchBegan(1, 200, 200);
    input::touchMoved(1, 100, 200);
    EXPECT_FLOAT_EQ(v->getPage(2)->getPositionX(), 0); // nothing after the last page
    input::touchEnded(1, 100, 200);
    settle(v);
    EXPECT_EQ(v->getCurPageIndex(), 2);
}

TEST_F(PageViewTest, TapSettlesAtOnceAndFiresTheEvent) {
    PageView* v = makeView(PageView::create());
    input::tap(200, 200);
    // A tap also goes through the release logic. The page is already in place, so the scroll ends
    // in its first frame.
    EXPECT_EQ(settle(v), 1);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(v->getCurPageIndex(), 0);
}

TEST_F(PageViewTest, ScrollToPageAnimatesAndIgnoresBadIndices) {
    PageView* v = makeView(PageView::create());
    v->scrollToPage(2);
    EXPECT_EQ(v->getCurPageIndex(), 2);
    // Page 2 starts at x 600 and needs six frames to reach 0. Three frames at even speed bring it
    // to 300.
    frames(3);
    EXPECT_FLOAT_EQ(v->getPage(2)->getPositionX(), 300); // half way
    EXPECT_EQ(settle(v), 3);
    EXPECT_FLOAT_EQ(v->getPage(0)->getPositionX(), -600);
    // With three pages the valid indices are 0 to 2. A request outside them starts no scroll and
    // leaves the index alone.
    v->scrollToPage(3);
    v->scrollToPage(-1);
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_EQ(v->getCurPageIndex(), 2);
    EXPECT_NE(dump(v).find("page=2"), std::string::npos) << dump(v);
}

TEST_F(PageViewTest, VerticalPagingTurnsOnAnUpwardDrag) {
    PageView* v = makeView(PageView::create());
    v->setDirection(PageView::Direction::VERTICAL);
    // Later pages lie below in vertical mode, and changing the direction moves existing pages at
    // once.
    EXPECT_FLOAT_EQ(v->getPage(1)->getPositionY(), -200);
    // The finger rises 120, more than half the page height of 200, which brings page 1 from -200
    // to -80, nearer than page 0 at 120.
    swipe(1, Vec2(100, 120), {{100, 200}, {100, 240}});
    EXPECT_EQ(v->getTouchMoveDirection(), PageView::TouchDirection::UP);
    EXPECT_EQ(v->getCurPageIndex(), 1);
    settle(v);
    EXPECT_FLOAT_EQ(v->getPage(1)->getPositionY(), 0);
    EXPECT_FLOAT_EQ(v->getPage(0)->getPositionY(), 200);
}

TEST_F(PageViewTest, ChildWidgetTouchesTurnPagesAndLoseTheirPress) {
    PageView* v = makeView(PageView::create());
    Widget* button = Widget::create();
    button->setContentSize(Size(100, 100));
    button->setPosition(150, 100);
    button->setTouchEnabled(true);
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    v->getPage(0)->addChild(button);

    // World (160, 200) is point (150, 100) in the page, as the view starts at (10, 100): the
    // button's own position.
    input::touchBegan(1, 160, 200);
    EXPECT_TRUE(button->isHighlighted());
    input::touchMoved(1, 130, 200);
    // The moves of -30 and -130 add up to -160, just past half of 300, so the release turns the
    // page. The 5 points of vertical travel do not matter.
    input::touchMoved(1, 0, 205);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FLOAT_EQ(v->getPage(0)->getPositionX(), -160);
    input::touchEnded(1, 0, 205);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(v->getCurPageIndex(), 1);

    settle(v);
    // The button is on page 0, which has scrolled out of view, so that page must come back before
    // the tap.
    v->setCurrentPageIndex(0);
    input::tap(160, 200); // a plain tap still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(PageViewTest, ReleaseHookIsOverridable) {
    auto* v = makeView(HookedPageView::create());
    swipe(1, Vec2(200, 200), {{100, 200}});
    EXPECT_EQ(v->releases, 1);
}

TEST_F(PageViewTest, CloneCopiesPagesAndWidgetChildren) {
    PageView* v = makeView(PageView::create(), 2);
    Widget* child = Widget::create();
    child->setName("child");
    child->setContentSize(Size(10, 20));
    child->setPosition(5, 6);
    v->getPage(1)->addChild(child);
    v->setCurrentPageIndex(1);

    auto* copy = dynamic_cast<PageView*>(v->clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->getPages().size(), 2u);
    EXPECT_NE(copy->getPage(0), v->getPage(0));
    EXPECT_EQ(copy->getPage(1)->getName(), "page1");
    EXPECT_EQ(copy->getContentSize(), Size(300, 200));
    EXPECT_EQ(copy->getCurPageIndex(), 1);
    auto* copiedChild = copy->getPage(1)->getChildByName<Widget*>("child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_NE(copiedChild, child);
    EXPECT_EQ(copiedChild->getPosition(), Vec2(5, 6));

    // The test never sizes a page. The 300x200 comes from the view, and the page's clone carries
    // it over.
    Layout* pageCopy = dynamic_cast<Layout*>(v->getPage(0)->clone());
    ASSERT_NE(pageCopy, nullptr);
    EXPECT_EQ(pageCopy->getContentSize(), Size(300, 200));
}

TEST_F(PageViewTest, PagesCanBeInsertedAndRemoved) {
    PageView* v = makeView(PageView::create());
    Layout* extra = Layout::create();
    v->insertPage(extra, 0);
    EXPECT_EQ(v->getPage(0), extra);
    EXPECT_EQ(v->getPages().size(), 4u);
    // The former first page is now page 1. The current index stays 0, so the new page is the one
    // in place and the old one waits a page width to the right.
    EXPECT_FLOAT_EQ(v->getPage(1)->getPositionX(), 300);
    v->setCurrentPageIndex(3);
    // Removing the current last page moves the index back to the new last page, which is put in
    // place at once.
    v->removePageAtIndex(3);
    EXPECT_EQ(v->getCurPageIndex(), 2);
    EXPECT_FLOAT_EQ(v->getPage(2)->getPositionX(), 0);
    v->removeAllPages();
    EXPECT_TRUE(v->getPages().empty());
    // A tap and two frames on a view without pages check that release and scrolling cope with an
    // empty list.
    input::tap(200, 200);
    frames(2);
}

} // namespace
} // namespace engine::testing
