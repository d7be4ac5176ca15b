// The box pages: one per box the player may have, the overlay by ownership and content, the
// fallback sort of a box the saved sort leaves empty, and house ids outside the pages.
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/PrinceTableView.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/prince/PrinceTableViewTap.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TestAccess.h"

namespace {

// The seed gives the first three house ids one state each: box 1 has a row and a card, box 2 has a
// row and no card, box 3 has no row at all. The tests rely on that mapping, so a change to the
// seed alters what ids 1 to 3 mean in their tables of cases.
class PrinceWarehouseSlideViewTest : public CustomClassPartsFixture {
protected:
    // The tables are emptied before they are filled, so rows left by an earlier test cannot add to
    // the counts. Tests that need other settings write over these rows before they call open().
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", false);
        clearTables();
        // Matches the accountId of the box rows below; the two have to change together.
        PlatformUtils::set64AccoutId("1");
        MAppConfig houses;
        houses.name = "card_warehouse_max_house_num";
        houses.val = "3";
        MAppConfigDao::updateEntity(houses);
        // House 3 is left out although the configured maximum is 3, which is what makes it a box
        // the player does not own.
        for (int houseId : {1, 2}) {
            TUserCardWarehouse box;
            box.accountId = 1;
            box.houseId = houseId;
            TUserCardWarehouseDao::updateEntity(box);
        }
        TUserCard card;
        // The id does not fit in 32 bits: cut down to them, 5000000001 would become 705032705 and
        // the look-ups by id in the tests would miss the card.
        card.userCardId = 5000000001LL;
        card.cardId = 10010;
        TUserCardDao::updateEntity(card);
        TUserCardWarehouseStatus status;
        status.userCardId = card.userCardId;
        status.houseId = 1;
        TUserCardWarehouseStatusDao::updateEntity(status);
    }
    // The DAO singletons and the account id outlive the fixture, so both are put back here, before
    // the base class takes its own state down.
    void TearDown() override {
        clearTables();
        PlatformUtils::set64AccoutId("");
        CustomClassPartsFixture::TearDown();
    }
    // Covers the four tables that SetUp and the tests write. A test that fills a further table has
    // to have it added here, or its rows stay for the next test.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Loads a view from its layout, attaches it to the scene and gives it a page size before
    // initParts runs. The result is null if the root of the layout is of another class, so callers
    // assert on it first. The scene holds the view; the returned pointer is only borrowed.
    PrinceWarehouseSlideView* open(const std::string& layout = "SlideViewHost") {
        auto* view = dynamic_cast<PrinceWarehouseSlideView*>(
            PartsBase::loadUI(("ccbi/parts/warehouse/" + layout).c_str()));
        if (!view) return nullptr;
        scene->addChild(view);
        view->pageSize = engine::Size(300, 300);
        view->initParts();
        return view;
    }
};

// The master's box count sizes pages, lists and layouts: a huge or negative one is bounded once,
// and the replace screen's scroll positions follow the same count.
TEST_F(PrinceWarehouseSlideViewTest, TheBoxCountIsBoundedForPagesAndScrollPositions) {
    // 2000000000 still fits in a signed 32-bit int, so 99 comes from the upper bound and not from
    // a number that failed to parse. -5 shows the lower bound, which is 0 pages.
    const struct {
        const char* val;
        std::size_t pages;
    } cases[] = {{"3", 3}, {"2000000000", 99}, {"-5", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.val);
        MAppConfig houses;
        houses.name = "card_warehouse_max_house_num";
        houses.val = c.val;
        MAppConfigDao::updateEntity(houses);
        // A count left negative would turn into a huge std::size_t in this cast and fail the
        // comparison, so the cast hides nothing.
        EXPECT_EQ(static_cast<std::size_t>(PelmoraAppConfig::getWarehouseHouseCount()), c.pages);
        // The parameter is created per pass, after the config row is written, so its scroll list
        // is sized by the count of this case. The unique_ptr deletes it at the end of the pass.
        std::unique_ptr<MemberReplaceLayerParameter> parameter(MemberReplaceLayerParameter::create(1, 0));
        EXPECT_EQ(parameter->houseScrolls.size(), c.pages);
        PrinceWarehouseSlideView* view = open();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->getPageView(), nullptr);
        EXPECT_EQ(view->getPageView()->getPages().size(), c.pages);
        // Takes the view out before the next pass opens one with another page count, so the scene
        // holds one slide view at a time.
        view->removeFromParent();
    }
}

TEST_F(PrinceWarehouseSlideViewTest, TheOverlayTellsAnUnownedBoxAnEmptyOneAndAFullOneApart) {
    PrinceWarehouseSlideView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getPageView(), nullptr);
    EXPECT_EQ(view->getPageView()->getPages().size(), 3u);
    // The two flags are separate: a box with a card shows neither node, an owned box without cards
    // shows only node_empty, and a box without a row shows only _addHouseNode, although it has no
    // cards either.
    const struct {
        int houseId;
        bool add, empty;
    } cases[] = {{1, false, false}, {2, false, true}, {3, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.houseId);
        view->updateDispInfo(c.houseId);
        PrinceWarehouseSlideViewDispInfo* info = testsupport::TestAccess::dispInfoOf(*view, c.houseId);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getObject("_addHouseNode")->isVisible(), c.add);
        EXPECT_EQ(info->getObject("node_empty")->isVisible(), c.empty);
    }
}

// An overlay member given as another kind or left out of the layout is the assertion line and
// stays empty; the layout as shipped gives all three.
TEST_F(PrinceWarehouseSlideViewTest, AnOverlayMemberOfAnotherKindOrLeftOutIsTheAssertionLine) {
    const std::string needle =
        "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView function:onAssignCCBMemberVariable";
    const std::string layout = PrinceWarehouseSlideViewDispInfo::kLayout;
    const std::string name = layout.substr(0, layout.size() - 5); // without ".ccbi"
    {
        // The unchanged layout is the control: it has to give no assertion line, or the single
        // line expected of each altered layout below would prove nothing. The block ends this
        // collector before the next one starts on the same text.
        LogLines asserts(needle);
        PrinceWarehouseSlideViewDispInfo* info = PrinceWarehouseSlideViewDispInfo::createFromFile();
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->getObject("_addButton"), nullptr);
        EXPECT_TRUE(asserts.lines().empty());
    }
    struct Case {
        const char* member;
        bool leftOut;
    } cases[] = {{"_addButton", false}, {"node_empty", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + (c.leftOut ? " left out" : " of another kind"));
        const std::string doc =
            c.leftOut ? layoutWithoutMember(name, c.member) : layoutWithMemberAs(name, c.member, "Node");
        // Stops here if the layout could not be altered, so that a failed edit is not taken for a
        // fault in reading the layout.
        ASSERT_FALSE(doc.empty());
        LogLines asserts(needle);
        auto* info = dynamic_cast<PrinceWarehouseSlideViewDispInfo*>(readLayoutText(doc));
        ASSERT_NE(info, nullptr);
        // Exactly one line means that the other two members were still assigned; one bad member
        // does not stop the rest.
        EXPECT_EQ(asserts.lines().size(), 1u);
        // Looks at the member the case tampered with: node_empty when it was left out, _addButton
        // when a plain Node took its place. In both cases the field has to be null, not a pointer
        // of the wrong type.
        EXPECT_EQ(c.leftOut ? info->getObject("node_empty")
                            : static_cast<engine::Node*>(info->getObject("_addButton")),
                  nullptr);
        info->setDispInfo(false, true); // a missing member is skipped
    }
}

TEST_F(PrinceWarehouseSlideViewTest, ABoxTheSavedSortLeavesEmptyFallsBackAndSaysSo) {
    PrinceWarehouseSlideView* view = open();
    ASSERT_NE(view, nullptr);
    int resets = 0;
    view->setCallbackOnResetSort([&] { ++resets; });
    // The two sorts differ in their type, Attr against Level, so the type found in sort afterwards
    // tells whether the fallback was taken.
    ConfigSortPrince fallback(ConfigSortPrince::SortType::Attr, true, false);
    ConfigSortPrince sort(ConfigSortPrince::SortType::Level, false, false);
    sort.setWarehouseId(1);
    // Box 1 has the seeded card, so the saved sort finds something: the callback stays silent and
    // the table counts one card.
    view->updateTableContents(1, sort, fallback);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(view->getWarehouseTableView(1)->getCardAllCount(), 1);
    view->updateTableContents(2, sort, fallback); // an empty box always falls back
    EXPECT_EQ(resets, 1);
    // The sort passed in is itself rewritten: after the call for box 2 it carries the type of the
    // fallback. Its warehouse id is still the 1 set above, not the 2 of the box just filled, so
    // callers can go on using it as their saved state.
    EXPECT_EQ(sort.getSortType(), ConfigSortPrince::SortType::Attr);
    EXPECT_EQ(sort.getWarehouseId(), 1) << "the box of the state stays";
}

TEST_F(PrinceWarehouseSlideViewTest, HouseIdsOutsideThePagesAreRefused) {
    PrinceWarehouseSlideView* view = open();
    ASSERT_NE(view, nullptr);
    ConfigSortPrince sort(ConfigSortPrince::SortType::Level, false, false);
    // Pages exist for ids 1 to 3, and a page index is the id less one. 0 and -1 would give a
    // negative index, and 4 would give index 3, one past the last page.
    for (int houseId : {0, -1, 4}) {
        SCOPED_TRACE(houseId);
        EXPECT_EQ(view->getWarehouseTableView(houseId), nullptr);
        // These four calls have no result to compare; the test asks only that they return for a
        // box without a table.
        view->updateTableContents(houseId, sort, sort);
        view->saveScrollPosition(houseId);
        view->restoreScrollPosition(houseId);
        view->scrollToHouse(houseId);
    }
}

TEST_F(PrinceWarehouseSlideViewTest, AFullSelectionMasksTheOtherPrincesOfTheBox) {
    // With a capacity of 1 a single chosen prince makes the selection full, so one tap is enough
    // to reach the state under test. The value is written before open() so that the view is built
    // with it.
    MAppConfig capacity;
    capacity.name = "card_warehouse_capacity";
    capacity.val = "1";
    MAppConfigDao::updateEntity(capacity);
    TUserCard second;
    second.userCardId = 5000000002LL;
    second.cardId = 10010;
    TUserCardDao::updateEntity(second);
    TUserCardWarehouseStatus status;
    status.userCardId = second.userCardId;
    status.houseId = 1;
    TUserCardWarehouseStatusDao::updateEntity(status);
    PrinceWarehouseSlideView* view = open();
    ASSERT_NE(view, nullptr);
    ConfigSortPrince sort(ConfigSortPrince::SortType::Level, false, false);
    view->updateTableContents(1, sort, sort);
    PrinceTableView* table = view->getWarehouseTableView(1);
    ASSERT_NE(table, nullptr);
    tapPrince(table, TUserCardDao::selectById(5000000001LL));
    // The cells are filled again after the tap, and the row is fetched only afterwards, because a
    // cell taken earlier may be reused or dropped by the reload.
    table->reloadData();
    engine::TableViewCell* row = table->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    int seen = 0;
    for (engine::Node* child : row->getChildren()) {
        auto* item = dynamic_cast<PrinceBookItem*>(child);
        if (!item || !item->isVisible()) continue; // a row hides its icons past the list
        ++seen;
        const bool chosen = item->getTUserCard().userCardId == 5000000001LL;
        SCOPED_TRACE(item->getTUserCard().userCardId);
        // Badge and mask are exact opposites: the chosen prince has the badge and no mask, the
        // other has the mask and no badge.
        EXPECT_EQ(item->getObject("node_badge_base")->isVisible(), chosen);
        EXPECT_EQ(item->getObject("node_mask")->isVisible(), !chosen);
    }
    // Without this count a row with no visible item would pass, as the loop would have checked
    // nothing.
    EXPECT_EQ(seen, 2);
}

// A page turn reports the boxes it leaves and reaches; the end of the turn clears the selection
// of the box left, and settling on the same page clears nothing.
TEST_F(PrinceWarehouseSlideViewTest, TheEndOfATurnClearsTheBoxLeftAndReportsBoth) {
    PrinceWarehouseSlideView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getPageView(), nullptr);
    std::vector<std::pair<int, int>> will, changed;
    view->setCallbackOnWillChangeHouse([&](int from, int to) { will.emplace_back(from, to); });
    view->setCallbackOnChangedHouse([&](int from, int to) { changed.emplace_back(from, to); });
    // Plays a turn without touches or waiting: the page index is set first, then the index change
    // and the end of the turn are signalled in that order.
    auto turnTo = [&](int page) {
        view->getPageView()->setCurrentPageIndex(page);
        view->onPageIndexChanged();
        view->onPageTurned();
    };
    // Puts the view on a known page before the selection is made. The reports it causes are
    // dropped by the two clear() calls further down, so the lists compared at the end start with
    // the next turn.
    turnTo(0);
    ConfigSortPrince sort(ConfigSortPrince::SortType::Level, false, false);
    view->updateTableContents(1, sort, sort);
    PrinceTableView* first = view->getWarehouseTableView(1);
    ASSERT_NE(first, nullptr);
    tapPrince(first, TUserCardDao::selectById(5000000001LL));
    // The later check for 0 means something only if a prince was really selected here.
    ASSERT_EQ(first->getSelectionNum(), 1);
    will.clear();
    changed.clear();

    turnTo(0); // settles where it was
    EXPECT_EQ(first->getSelectionNum(), 1);
    turnTo(1);
    EXPECT_EQ(first->getSelectionNum(), 0) << "the box left";
    EXPECT_EQ(view->getCurrentHouseId(), 2);
    // The pairs are house ids, one above the page index: settling on page 0 reports 1 to 1, and
    // going on to page 1 reports 1 to 2. Both callbacks get the same pairs, and a turn that goes
    // nowhere is still reported.
    EXPECT_EQ(will, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
}

// The add-a-box button on a page answers a release after a move of six points at most; a longer
// move is a swipe of the pages.
TEST_F(PrinceWarehouseSlideViewTest, TheAddButtonTakesATapNotASwipe) {
    // 6 and 7 lie on either side of the limit; 0 is the plain tap. The touch moves along x only,
    // so the value is also the whole distance.
    for (const auto& [moved, adds] : std::vector<std::pair<float, int>>{{0, 1}, {6, 1}, {7, 0}}) {
        SCOPED_TRACE(moved);
        PrinceWarehouseSlideViewDispInfo* overlay = PrinceWarehouseSlideViewDispInfo::createFromFile();
        ASSERT_NE(overlay, nullptr);
        overlay->setPosition(10, 90);
        overlay->setDispInfo(false, false); // a box not owned: the button shows
        scene->addChild(overlay);
        frames(1);
        int added = 0;
        overlay->setCallbackOnAddHouse([&] { ++added; });
        auto* button = overlay->getObject("_addButton");
        ASSERT_NE(button, nullptr);
        // The bounding box is in the coordinates of the button's parent, so its centre is
        // converted through the parent and not through the button itself.
        const engine::Rect box = button->getBoundingBox();
        const engine::Vec2 at =
            button->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
        engine::input::touchBegan(0, at.x, at.y);
        engine::input::touchMoved(0, at.x + moved, at.y);
        engine::input::touchEnded(0, at.x + moved, at.y);
        frames(1);
        EXPECT_EQ(added, adds);
        // Removed so that an overlay of an earlier pass does not lie at the same place and take
        // the touches of the next one.
        overlay->removeFromParent();
    }
}

// The box pages keep each touch to the axis it first moves along: a touch that went down first
// never feeds the page tracker, one that has not moved past ten points is undecided, one that
// went sideways first does.
TEST(PrinceWarehouseImprovedPageViewTest, ATouchKeepsToTheAxisItFirstMovesAlong) {
    // Opens the protected touch handlers, so that presses and moves reach the page view directly,
    // with no scene or dispatcher in between.
    struct Probe : PrinceWarehouseImprovedPageView {
        float tracked() const { return touchScroller.currentValue; }
        void press(const engine::Vec2& p) {
            engine::Touch touch;
            touch.setTouchInfo(0, p);
            onTouchBegan(&touch, nullptr);
            handlePressLogic(&touch);
        }
        // Each move comes with a new Touch that knows one point only. The distance from the press
        // therefore has to come from what the view itself kept since press().
        void move(const engine::Vec2& p) {
            engine::Touch touch;
            touch.setTouchInfo(0, p);
            handleMoveLogic(&touch);
        }
    };
    // The press is at (100, 100). In the first case 12 points down lock the touch, so the 40
    // sideways that follow are ignored. In the second no move exceeds ten points. In the third the
    // small first move decides nothing, and the 40 points sideways then feed the tracker. In the
    // fourth the sideways move came first, so 60 points down no longer lock it.
    const struct {
        const char* what;
        std::vector<engine::Vec2> moves;
        bool fed;
        bool locked;
    } cases[] = {
        {"down first, then sideways", {{100, 88}, {140, 88}}, false, true},
        {"ten points at most", {{105, 105}, {110, 100}}, false, false},
        {"undecided, then sideways", {{105, 105}, {140, 100}}, true, false},
        {"sideways first, then down", {{140, 100}, {140, 40}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made with new, so this test holds the one reference and gives it back with release() at
        // the end of the pass.
        auto* view = new Probe();
        ASSERT_TRUE(view->init());
        view->press({100, 100});
        for (const engine::Vec2& p : c.moves)
            view->move(p);
        EXPECT_EQ(view->tracked() != 0.0f, c.fed);
        EXPECT_EQ(testsupport::TestAccess::verticalLockOf<PrinceWarehouseImprovedPageView>(*view), c.locked);
        view->release();
    }
}

} // namespace

// Each arrow takes only its own class: a left arrow in the right arrow's place is reported.
TEST_F(PrinceWarehouseSlideViewTest, TheArrowsTakeOnlyTheirOwnClass) {
    ErrorLines errors;
    struct Case {
        const char* name;
        engine::Node* node;
        bool kept;
    } cases[] = {
        {"_ccbRightSwipe", SwipeRight::create(), true},
        {"_ccbRightSwipe", SwipeLeft::create(), false},
        {"_ccbLeftSwipe", SwipeLeft::create(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<PrinceWarehouseSlideView> view(PrinceWarehouseSlideView::create());
        // Cleared after the view is created, so that only lines written by the assignment itself
        // are counted.
        errors.lines.clear();
        // The result is true for the refused arrow as well: it says that the name was recognised,
        // not that the node was taken.
        EXPECT_TRUE(view->onAssignCCBMemberVariable(view.get(), c.name, c.node));
        // The node has no parent, so a count above 1 can only come from the view retaining it; a
        // refused arrow stays at the single reference it was created with.
        EXPECT_EQ(c.node->getReferenceCount() > 1, c.kept);
        ASSERT_EQ(errors.lines.size(), c.kept ? 0u : 1u);
        if (!c.kept) {
            EXPECT_TRUE(ErrorLines::isMemberReport(
                errors.lines[0], "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView"))
                << errors.lines[0];
        }
    }
}

// An arrow tap toward a page past the end (an arrow still shown before the first page report)
// is dropped instead of locking both arrows for good; a tap during a turn waits for its end.
TEST_F(PrinceWarehouseSlideViewTest, AnArrowPastTheEndLeavesTheArrowsWorking) {
    PrinceWarehouseSlideView* view = open("SlideViewArrows");
    ASSERT_NE(view, nullptr);
    auto* left = dynamic_cast<SwipeLeft*>(view->getChildByName("_ccbLeftSwipe"));
    // Both arrows are read as SwipeLeft, which works only if the class of the right arrow derives
    // from it. The callbacks are then called directly, so even a hidden arrow can be tapped.
    auto* right = dynamic_cast<SwipeLeft*>(view->getChildByName("_ccbRightSwipe"));
    ASSERT_TRUE(left && right && left->callback && right->callback);
    // The view is on its first page, so this asks for the page before it. No turn starts, and
    // touch has to stay enabled because no end of a turn would come to switch it back on.
    left->callback(left);
    EXPECT_TRUE(view->isLayerTouchEnable());
    right->callback(right);
    EXPECT_FALSE(view->isLayerTouchEnable());
    right->callback(right); // ignored while the turn runs
    seconds(1.f);
    EXPECT_TRUE(view->isLayerTouchEnable());
    // Index 1 and not 2: of the two right taps only the first moved the view.
    EXPECT_EQ(view->getPageView()->getCurPageIndex(), 1);
}

// Each arrow shows only where there is a box to go to: no left on the first page, no right
// on the last.
TEST_F(PrinceWarehouseSlideViewTest, TheArrowsShowOnlyTowardABox) {
    PrinceWarehouseSlideView* view = open("SlideViewArrows");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getPageView()->getPages().size(), 3u);
    engine::Node* left = view->getChildByName("_ccbLeftSwipe");
    engine::Node* right = view->getChildByName("_ccbRightSwipe");
    ASSERT_TRUE(left && right);
    // The order matters: the view opens on the first page, so going 3, 2, 1 makes every pass a
    // real turn. Starting with 1 would check the arrows without any page change.
    const struct {
        int houseId;
        bool left, right;
    } cases[] = {{3, true, false}, {2, true, true}, {1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.houseId);
        view->scrollToHouse(c.houseId);
        // Lets the scroll finish, since the page index and the arrows are read in their settled
        // state.
        seconds(1.f);
        ASSERT_EQ(view->getPageView()->getCurPageIndex(), c.houseId - 1);
        EXPECT_EQ(left->isVisible(), c.left);
        EXPECT_EQ(right->isVisible(), c.right);
    }
}
