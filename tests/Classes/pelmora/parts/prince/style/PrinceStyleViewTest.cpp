// One outfit page: the ids of the page on its items, the rest hidden and deaf to taps, the
// "new" mark of owned unseen styles, the worn style selected, and a tap handed on.
#include "Classes/pelmora/parts/prince/style/PrinceStyleView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"
#include "engine/events/Touch.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/prince/style/StyleFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace styletest;

class PrinceStyleViewTest : public StyleFixture {
protected:
    // The page is moved off the origin so that its own coordinates differ from world coordinates
    // and a tap has to be converted properly.
    PrinceStyleView* view() {
        auto* v = load<PrinceStyleView>(PrinceStyleView::kLayout);
        if (v) v->setPosition(engine::Vec2(160, 200));
        return v;
    }
    // The world point of an item's centre.
    static engine::Vec2 at(PrinceStyleItem* item) {
        // An item's position is given in its parent's space, so the parent converts it. Converting
        // through the item would add its offset twice.
        return item->getParent()->convertToWorldSpace(item->getPosition());
    }
};

TEST_F(PrinceStyleViewTest, FillsTheItemsOfThePageAndHidesTheRest) {
    for (std::int64_t id : {301, 305, 310})
        outfit(id, 100);
    // The three rows differ in status: 0 and 1 still count as new, 2 does not. So 301 and 310
    // carry the mark and 305 goes without.
    owned(301, 0);
    owned(305, 2, 9001);
    owned(310, 1);
    PrinceStyleView* v = view();
    ASSERT_NE(v, nullptr);
    // Checks the items beyond the three ids too, because the last assertions read items 3 and 4.
    for (int i = 0; i < PrinceStyleView::kItemCount; ++i)
        ASSERT_NE(testsupport::TestAccess::pageItemOf(*v, i), nullptr) << i;
    // The ids are out of numeric order to show that items follow the list: 310 goes to item 0. The
    // second argument picks the selected style, here 305 in item 1.
    v->setStyleInfo({310, 305, 301}, 305);
    struct Expect {
        std::int64_t id;
        bool isNew;
        bool selected;
    };
    const Expect expected[] = {{310, true, false}, {305, false, true}, {301, true, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PrinceStyleItem* item = testsupport::TestAccess::pageItemOf(*v, i);
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->getStyleId(), expected[i].id);
        EXPECT_TRUE(item->isOwned());
        EXPECT_EQ(item->getNodeVisible("ccb_new"), expected[i].isNew);
        EXPECT_EQ(item->getNodeVisible("node_select"), expected[i].selected);
    }
    EXPECT_FALSE(testsupport::TestAccess::pageItemOf(*v, 3)->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::pageItemOf(*v, 4)->isVisible());
}

// No owned() call is made here. A row with status 0 is new, so a missing row has to be told apart
// from one whose status is 0.
TEST_F(PrinceStyleViewTest, AStyleWithoutARowIsDimmedAndNeverNew) {
    outfit(301, 100);
    PrinceStyleView* v = view();
    v->setStyleInfo({301}, 0);
    PrinceStyleItem* item = testsupport::TestAccess::pageItemOf(*v, 0);
    EXPECT_FALSE(item->isOwned());
    EXPECT_FALSE(item->getNodeVisible("ccb_new"));
    EXPECT_EQ(item->getObject("_frame")->getColor(), PartsBaseObj::_color3BGray);
}

TEST_F(PrinceStyleViewTest, ATapReachesTheItemUnderItAndHiddenItemsStayDeaf) {
    for (std::int64_t id : {301, 305, 310})
        outfit(id, 100);
    PrinceStyleView* v = view();
    v->setStyleInfo({310, 305, 301}, 0);
    std::vector<std::int64_t> tapped;
    v->setCallbackOnClicked([&](PrinceStyleItem* item) { tapped.push_back(item->getStyleId()); });
    // Plays a whole touch at one world point. The page must claim the touch even when the item
    // under it is hidden, since the same expectation runs for both taps.
    auto tap = [&](engine::Vec2 point) {
        engine::Touch touch;
        touch.setTouchInfo(0, point);
        EXPECT_TRUE(v->onTouchBegan(&touch, nullptr));
        v->onTouchMoved(&touch, nullptr);
        v->onTouchEnded(&touch, nullptr);
    };
    tap(at(testsupport::TestAccess::pageItemOf(*v, 1)));
    tap(at(testsupport::TestAccess::pageItemOf(*v, 4))); // hidden: nothing
    // Item 1 holds 305, so the list has exactly that one id. An entry from the tap on item 4 would
    // make the comparison fail.
    EXPECT_EQ(tapped, std::vector<std::int64_t>({305}));

    // A cancelled touch disarms even a hidden item.
    engine::Touch touch;
    // Item 2 shows 301 and is armed by the touch's start. After the cancel, the late end must not
    // report it, so the count of taps stays at 1.
    touch.setTouchInfo(0, at(testsupport::TestAccess::pageItemOf(*v, 2)));
    v->onTouchBegan(&touch, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::touchArmedOf(*testsupport::TestAccess::pageItemOf(*v, 2)));
    v->onTouchCancelled(&touch, nullptr);
    EXPECT_FALSE(testsupport::TestAccess::touchArmedOf(*testsupport::TestAccess::pageItemOf(*v, 2)));
    v->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(tapped.size(), 1u);
}

// An entry of another kind is reported like any other binding and left empty; the page fills
// the entries it has.
TEST_F(PrinceStyleViewTest, AnEntryOfAnotherKindIsReportedAndLeftEmpty) {
    outfit(301, 100);
    outfit(305, 100);
    // Turns the second item's entry into a plain Node, which cannot be bound as a PrinceStyleItem.
    const std::string doc = layoutWithMemberAs(PrinceStyleView::kLayout, "_pageItem[1]", "Node");
    ASSERT_FALSE(doc.empty());
    // Has to exist before the layout is read, because the binding reports the mismatch during the
    // reading.
    LogLines asserts(
        "Classes/pelmora/parts/prince/style/PrinceStyleView function:onAssignCCBMemberVariable line:");
    auto* v = dynamic_cast<PrinceStyleView*>(readLayoutText(doc));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(asserts.lines().size(), 1u);
    EXPECT_EQ(testsupport::TestAccess::pageItemOf(*v, 1), nullptr);
    // The second id falls on the null entry, which the fill has to step over, while 301 still
    // reaches item 0.
    v->setStyleInfo({301, 305}, 0);
    ASSERT_NE(testsupport::TestAccess::pageItemOf(*v, 0), nullptr);
    EXPECT_EQ(testsupport::TestAccess::pageItemOf(*v, 0)->getStyleId(), 301);
}

} // namespace
