// A prince's stills gallery: which forms and stills are listed and in what order, the
// counter, pages of five by the rows that fit, the item pool, and the page kept only for
// the way back from the still viewer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayerParameter.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The same account as the text "5" that SetUp sets. If the two differed, the rows written by
// obtained() would belong to another account.
constexpr long kAccount = 5;

// Adds one evolution step. A card may have several steps that differ in type, as card 1 does in
// fourForms(), and several cards may lead to the same one.
void evolution(std::int64_t from, CharacterType type, std::int64_t to) {
    MCardEvolution e;
    e.cardId = from;
    e.characterType = type;
    e.evoAfterCardId = to;
    MCardEvolutionDao::updateEntity(e);
}

// Stores a still together with its link to one card. The default start date lies in the past, so
// the still counts as released; a test passes a date in 2099 to keep one back. The sequence number
// sets the place in the list independently of the id.
void still(int id, int seqNo, std::int64_t cardId, const char* showStart = "2000-01-01 00:00:00") {
    MStill s;
    s.stillId = id;
    s.stillName = "S" + std::to_string(id);
    s.seqNo = seqNo;
    s.showStartDate = showStart;
    MStillDao::updateEntity(s);
    MCardStill c;
    c.cardId = cardId;
    c.stillId = id;
    MCardStillDao::updateEntity(c);
}

// Marks a still as obtained by the test account. Without such a row a still is listed all the
// same, but as not obtained.
void obtained(int stillId) {
    TGetStill g;
    g.accountId = kAccount;
    g.stillId = stillId;
    TGetStillDao::updateEntity(g);
}

// Base 1 evolves into the sun form 2 and the moon form 3; both evolve into 4.
void fourForms() {
    evolution(1, CharacterType::Sun, 2);
    evolution(1, CharacterType::Moon, 3);
    evolution(2, CharacterType::Twinkle, 4);
    evolution(3, CharacterType::Twinkle, 4);
}

// Reduces the entries to their still ids in list order. The first half of each entry, whether the
// still is obtained, is dropped and has to be checked separately.
std::vector<int> ids(const std::vector<PrinceGalleryLayer::Entry>& entries) {
    std::vector<int> out;
    for (const auto& e : entries)
        out.push_back(e.second.stillId);
    return out;
}

// The fixture is typed with the viewer's parameter, not the gallery's, because the viewer is the
// scene the gallery opens: `manager->last` then holds what was passed to it.
class PrinceGalleryLayerTest : public screenrecord::RecordedScreenTest<PrinceGalleryDetailLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        PlatformUtils::set64AccoutId("5");
    }
    // The gallery of the card, built as on entering.
    PrinceGalleryLayer* gallery(std::int64_t cardId) {
        parameter.cardId = cardId;
        auto* layer = dynamic_cast<PrinceGalleryLayer*>(PartsBase::loadUI(PrinceGalleryLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(&parameter);
        addToScene(layer);
        return layer;
    }
    // The layer receives the address of this member, so it has to outlive gallery(). A later call
    // overwrites the card id.
    PrinceGalleryLayerParameter parameter;
};

TEST_F(PrinceGalleryLayerTest, EveryFormListsTheFormsOfItsBase) {
    fourForms();
    struct Case {
        std::int64_t card;
        std::vector<std::int64_t> forms;
        std::int64_t base;
    };
    const Case cases[] = {
        {1, {1, 2, 3}, 1}, {2, {1, 2, 3}, 1},    // a sun form opens its base's list
        {3, {1, 2, 3}, 1}, {4, {4, 1, 2, 3}, 1}, // itself, then the base its predecessor came from
        {9, {9}, 9},                             // a card without evolutions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Starts at a value that is no card id, so the check on the base also proves that it was
        // written.
        std::int64_t base = -1;
        EXPECT_EQ(testsupport::TestAccess::listFormsOf<PrinceGalleryLayer>(c.card, base), c.forms);
        EXPECT_EQ(base, c.base);
    }
}

TEST_F(PrinceGalleryLayerTest, ReleasedStillsOfTheFormsAreListedBySeqNoWithWhetherTheyAreObtained) {
    fourForms();
    still(10, 3, 1);
    still(11, 1, 2);
    still(12, 2, 3);
    still(13, 0, 1, "2099-01-01 00:00:00"); // not shown yet
    still(14, 4, 7);                        // a card not listed
    MCardStill orphan;                      // a card still without its still row
    orphan.cardId = 1;
    orphan.stillId = 99;
    MCardStillDao::updateEntity(orphan);
    MCardStill shared; // one still of two listed forms: listed twice
    shared.cardId = 3;
    shared.stillId = 11;
    MCardStillDao::updateEntity(shared);
    obtained(12);

    std::int64_t base = 0;
    // The list is built without a layer from the forms of card 2, which are 1, 2 and 3, and the
    // synced time that decides which stills are already shown.
    const auto entries =
        PrinceGalleryLayer::listEntries(testsupport::TestAccess::listFormsOf<PrinceGalleryLayer>(2, base),
                                        TimeSyncLogic::getInstance()->getSyncedUnixTime());
    // By sequence number: still 11 has 1 and comes twice, through cards 2 and 3, then 12 with 2
    // and 10 with 3. Still 13 would lead with 0 but is not released, 14 hangs on card 7, and 99
    // has no still row.
    EXPECT_EQ(ids(entries), (std::vector<int>{11, 11, 12, 10}));
    // Only still 12 was obtained. It stands at index 2, behind the two entries of still 11.
    EXPECT_FALSE(entries[0].first);
    EXPECT_TRUE(entries[2].first);
}

TEST_F(PrinceGalleryLayerTest, PagesHoldFiveByTheFittingRowsAndTheCounterShowsTheObtained) {
    struct Case {
        int stills;
        std::size_t pages;
        const char* move;
        bool left, right;
    };
    // node_scroll is 355 high: seven rows of 50, 35 stills a page.
    const Case cases[] = {
        {35, 1, "1/1", false, false}, {36, 2, "1/2", false, true}, {80, 3, "1/3", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stills);
        // Both tables are dropped so that each case counts its own stills only. The page state is
        // static and outlives the layers, so it is reset below for the same reason.
        MStillDao::destroyInstance();
        MCardStillDao::destroyInstance();
        for (int i = 1; i <= c.stills; ++i)
            still(i, i, 1);
        // One obtained still gives the counter its "1/" in every case, whatever the total.
        obtained(2);
        PrinceGalleryLayer::_serchParamGallery.reset();
        PrinceGalleryLayer* layer = gallery(1);
        ASSERT_NE(layer, nullptr);
        // The arrows are brought up to date by a direct call, as this test runs no frames of its
        // own.
        layer->setArrowBtn();
        EXPECT_EQ(layer->getRows(), 7);
        EXPECT_EQ(layer->getText("txt_num"), PelmoraFormat::format("1/%d", c.stills));
        ImprovedPageView* view = layer->getPageView();
        ASSERT_NE(view, nullptr);
        // At 35 stills a page, 35 just fill one page, 36 need a second, and 80 make pages of 35,
        // 35 and 10.
        ASSERT_EQ(view->getPages().size(), c.pages);
        EXPECT_EQ(PrinceGalleryLayer::_serchParamGallery.pageCount, static_cast<int>(c.pages));
        EXPECT_EQ(layer->getText("txt_move"), c.move);
        EXPECT_EQ(layer->getNodeVisible("ccb_left"), c.left);
        EXPECT_EQ(layer->getNodeVisible("ccb_right"), c.right);
        // Items are tagged from 100 in list order, so 101 is the second one. Sequence numbers
        // equal ids here, which makes it still 2, the obtained one.
        auto* second = dynamic_cast<PrinceGalleryItem*>(view->getPage(0)->getChildByTag(101));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->getMStill().stillId, 2);
        EXPECT_TRUE(testsupport::TestAccess::acquiredOf(*second));
        layer->createPrevNextPage();
        // Only the case of 80 stills has a page that is not next to the shown page 0; it must stay
        // without items even after the neighbours have been filled.
        if (c.pages > 2) {
            EXPECT_TRUE(view->getPage(2)->getChildren().empty()) << "not next to the shown page";
        }
        layer->removeFromParent();
    }
}

TEST_F(PrinceGalleryLayerTest, ItemsWithoutAPageAreReusedBeforeNewOnesAreRead) {
    for (int i = 1; i <= 3; ++i)
        still(i, i, 1);
    PrinceGalleryLayer* layer = gallery(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(testsupport::TestAccess::itemPoolSizeOf(*layer), 3u);
    frames(1);
    // Builds the data and the page view a second time on the same layer. The pool must stay at 3;
    // reading new items instead of reusing the freed ones would make it grow.
    layer->createTableViewData();
    layer->createTableView(); // the old page view goes and leaves its items free
    EXPECT_EQ(testsupport::TestAccess::itemPoolSizeOf(*layer), 3u);
    // Tag 102 is the third and last item, so the reused items really did land on the new page.
    EXPECT_NE(layer->getPageView()->getPage(0)->getChildByTag(102), nullptr);
}

TEST_F(PrinceGalleryLayerTest, TheViewerKeepsThePageAndEveryOtherWayOutForgetsIt) {
    for (int i = 1; i <= 80; ++i)
        still(i, 81 - i, 1); // listed from still 80 down
    // Set before the gallery is built, as it would be on the way back from the viewer; the layer
    // has to open on this page by itself.
    PrinceGalleryLayer::_serchParamGallery.pageIndex = 1;
    PrinceGalleryLayer* layer = gallery(1);
    ASSERT_NE(layer, nullptr);
    frames(30); // the scroll to the kept page settles
    EXPECT_EQ(layer->getPageView()->getCurPageIndex(), 1);
    EXPECT_EQ(layer->getText("txt_move"), "2/3");

    // Tags run on across pages: with 35 items on page 0, the first item of page 1 has tag 135. The
    // list starts at still 80 and goes down, so index 35 is still 45.
    auto* item = dynamic_cast<PrinceGalleryItem*>(layer->getPageView()->getPage(1)->getChildByTag(100 + 35));
    ASSERT_NE(item, nullptr);
    item->getCallbackOnClick()(item);
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_GALLERY_DETAIL}));
    EXPECT_EQ(manager->last.cardId, 1);
    EXPECT_EQ(manager->last.stillId, 45);
    // The viewer gets the whole list in the gallery's order, not just the stills of the shown
    // page, so it can leaf through all 80.
    ASSERT_EQ(manager->last.stillIds.size(), 80u);
    EXPECT_EQ(manager->last.stillIds.front(), 80);
    layer->removeFromParent();
    // The item's click opened the viewer before this layer was removed, so the page is kept. The
    // second gallery below is removed without opening it, and the index falls back to 0.
    EXPECT_EQ(PrinceGalleryLayer::_serchParamGallery.pageIndex, 1);

    layer = gallery(1);
    ASSERT_NE(layer, nullptr);
    frames(30);
    EXPECT_EQ(layer->getPageView()->getCurPageIndex(), 1);
    layer->removeFromParent(); // back to the prince, the menu or the status bar
    EXPECT_EQ(PrinceGalleryLayer::_serchParamGallery.pageIndex, 0);
}

TEST_F(PrinceGalleryLayerTest, ThePageJumpGoesToTheChosenPageAndTheBackKeyClosesItFirst) {
    for (int i = 1; i <= 80; ++i)
        still(i, i, 1);
    PrinceGalleryLayer* layer = gallery(1);
    ASSERT_NE(layer, nullptr);
    frames(5);
    layer->btnEvent(layer->getObject("btn_move"), PartsBase::kTouchUpInside);
    auto* popup = dynamic_cast<PrinceGalleryPagePopup*>(
        layer->getParent()->getChildByName("pelmora-popup-PrinceGalleryPagePopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPageCount(), 3);
    // With the popup open, the back key is used up by closing it: the popup is gone without a
    // frame being run, and no scene change is recorded.
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getParent()->getChildByName("pelmora-popup-PrinceGalleryPagePopup"), nullptr);
    EXPECT_TRUE(manager->types.empty()) << "the screen stays";

    layer->btnEvent(layer->getObject("btn_move"), PartsBase::kTouchUpInside);
    popup = dynamic_cast<PrinceGalleryPagePopup*>(
        layer->getParent()->getChildByName("pelmora-popup-PrinceGalleryPagePopup"));
    ASSERT_NE(popup, nullptr);
    // One table row holds several page items, told apart by tag. Base plus 2 is the third page,
    // index 2, which the move text shows as "3/3".
    engine::TableViewCell* row = popup->getTableView()->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    auto* third =
        dynamic_cast<PrinceGalleryPageItem*>(row->getChildByTag(PrinceGalleryPagePopup::kItemTagBase + 2));
    ASSERT_NE(third, nullptr);
    popup->cellTouched(third);
    frames(30);
    EXPECT_EQ(layer->getPageView()->getCurPageIndex(), 2);
    EXPECT_EQ(layer->getText("txt_move"), "3/3");
    // The kept page follows the jump as well, not only the visible page view.
    EXPECT_EQ(PrinceGalleryLayer::_serchParamGallery.pageIndex, 2);
}

TEST_F(PrinceGalleryLayerTest, APrinceWithoutReleasedStillsHasNoPages) {
    still(1, 1, 1, "2099-01-01 00:00:00");
    PrinceGalleryLayer* layer = gallery(1);
    ASSERT_NE(layer, nullptr);
    // No page view is made when nothing is listed, so code that uses it has to allow for null. The
    // two texts differ on purpose: the counter reads "0/0", while the page text still reads "1/1".
    EXPECT_EQ(layer->getPageView(), nullptr);
    EXPECT_EQ(layer->getText("txt_num"), "0/0");
    EXPECT_EQ(layer->getText("txt_move"), "1/1");
    EXPECT_FALSE(layer->getNodeVisible("ccb_left"));
    EXPECT_FALSE(layer->getNodeVisible("ccb_right"));
    EXPECT_EQ(PrinceGalleryLayer::_serchParamGallery.pageCount, 0);
    // Passes by returning normally although there is no page view.
    layer->onArrow(1); // nothing to scroll
}

// A still's button keeps the touches that start on it: the page does not turn, and the still
// opens whenever the touch is released over it, however far it went on the way.
TEST_F(PrinceGalleryLayerTest, ATouchThatStartsOnAStillStaysWithIt) {
    struct Case {
        const char* what;
        float back; // how far the last move came back towards the start
        bool opens;
    };
    // The finger goes 150 to the left in both cases. With `back` at 0 it is released there; with
    // 150 the release is at start - (150 - 150), the starting point, and the still must open.
    const Case cases[] = {{"released away from the still", 0, false}, {"released over it again", 150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded scene changes last across the cases, so an earlier one would otherwise be
        // counted again.
        manager->types.clear();
        MStillDao::destroyInstance();
        MCardStillDao::destroyInstance();
        // 40 stills make two pages, so there is a page to turn to and staying on page 0 means
        // something.
        for (int i = 1; i <= 40; ++i)
            still(i, i, 1);
        PrinceGalleryLayer* layer = gallery(1);
        ASSERT_NE(layer, nullptr);
        frames(30);
        auto* item = dynamic_cast<PrinceGalleryItem*>(layer->getPageView()->getPage(0)->getChildByTag(112));
        ASSERT_NE(item, nullptr);
        const engine::Vec2 start = item->convertToWorldSpace(
            engine::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
        engine::Touch touch;
        // One touch object serves the whole gesture; the events refer to it by pointer, and send()
        // only moves it and changes the event code.
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        // Sends the event through the real dispatcher, so the page view and the item compete for
        // the touch as they do in play, and then runs a frame to let them react.
        auto send = [&](engine::EventTouch::EventCode code, engine::Vec2 at) {
            touch.setTouchInfo(0, at);
            event.setEventCode(code);
            engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
            frames(1);
        };
        send(engine::EventTouch::EventCode::BEGAN, start);
        // Six moves of 25 each make a drag of 150, in steps rather than in one jump.
        for (int step = 1; step <= 6; ++step)
            send(engine::EventTouch::EventCode::MOVED, start - engine::Vec2(25.f * step, 0));
        send(engine::EventTouch::EventCode::ENDED, start - engine::Vec2(150 - c.back, 0));
        // Leaves time for a page turn to finish, so that one started by mistake would show in the
        // index.
        frames(30);
        EXPECT_EQ(layer->getPageView()->getCurPageIndex(), 0);
        EXPECT_EQ(manager->types,
                  c.opens ? std::vector<int>{SCENE_PRINCE_GALLERY_DETAIL} : std::vector<int>{});
        layer->removeFromParent();
        frames(1);
    }
}
} // namespace
