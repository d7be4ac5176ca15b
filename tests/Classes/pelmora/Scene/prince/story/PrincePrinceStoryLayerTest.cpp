// The prince story pages: which princes are listed and in what order, the card book
// counter, pages of five by the rows that fit, lazily filled, and the saved page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayer.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/Classes/pelmora/Scene/RecordingSceneManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Lies between the 2020 release date that card() gives and the 2030 one used for a card not yet
// out.
constexpr std::int64_t kNow = 1700000000; // 2023-11-14

// Builds a card that passes the list's filters as it stands, so a test changes a single field to
// see what that field does.
MCard card(std::int64_t id, int bookNo) {
    MCard c;
    c.cardId = id;
    c.name = "P" + std::to_string(id);
    c.bookNo = bookNo;
    c.releaseDate = "2020-01-01 00:00:00";
    c.bookViewType = 1;
    return c;
}

// Marks a card as met by the player. The account must match the id that SetUp hands to
// PlatformUtils.
void inBook(std::int64_t id) {
    TUserCardBook b;
    b.accountId = 5;
    b.cardId = id;
    TUserCardBookDao::updateEntity(b);
}

// Keeps only the card ids, in page order. The other half of an entry is the flag telling whether
// the card is in the card book.
std::vector<std::int64_t> ids(const std::vector<PrincePrinceStoryLayer::Entry>& entries) {
    std::vector<std::int64_t> out;
    for (const auto& e : entries)
        out.push_back(e.second.cardId);
    return out;
}

// Fixture for the paged prince list. The layer is never put into a scene here, so tests call its
// building steps themselves: createTableViewData, then createTableView, then setArrowBtn.
class PrincePrinceStoryLayerTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without the variable the resources are looked for under the working directory, so the
        // tests must then be started from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        PlatformUtils::set64AccoutId("5");
        // The server time is a static shared by the whole test program. Tests overwrite it to fix
        // the release check, and TearDown puts this value back.
        savedServerTime = ConfigBase::_ttServerTime;
    }
    void TearDown() override {
        ConfigBase::_ttServerTime = savedServerTime;
        PlatformUtils::resetForTests();
        CustomClassPartsFixture::TearDown();
    }
    // Null when the layout can't be loaded as this class, so callers assert on it first. The
    // retain is balanced by the autorelease, so the caller has nothing to release.
    PrincePrinceStoryLayer* screen() {
        auto* layer =
            dynamic_cast<PrincePrinceStoryLayer*>(PartsBase::loadUI(PrincePrinceStoryLayer::kLayout));
        if (layer) {
            layer->retain();
            layer->autorelease();
        }
        return layer;
    }
    std::int64_t savedServerTime = 0;
};

TEST_F(PrincePrinceStoryLayerTest, ReleasedBaseFormsAreListedByBookNumberThenCardId) {
    // Cards 1 and 3 share book number 2, so their ids decide between them. Card 2 has book number
    // 1 and goes ahead of both.
    std::vector<MCard> rows = {card(1, 2), card(2, 1), card(3, 2)};
    // Most cards meant to be left out carry book number 0, so one that slipped through would show
    // up at the very front of the list.
    MCard hidden = card(4, 0);
    hidden.archiveViewType = 3;
    MCard notInBook = card(5, 0);
    notInBook.bookViewType = 0;
    MCard enhancing = card(6, 0);
    enhancing.enhanceType = 1;
    // This view type hides a card only until the player has it in the card book. The test checks
    // the list before and after that happens.
    MCard unmet = card(7, 3);
    unmet.archiveViewType = 1;
    MCard evolved = card(8, 0);
    MCard later = card(9, 0);
    later.releaseDate = "2030-01-01 00:00:00";
    for (const MCard& c : {rows[0], rows[1], rows[2], hidden, notInBook, enhancing, unmet, evolved, later})
        MCardDao::updateEntity(c);
    MCardEvolution e;
    e.cardId = 1;
    e.characterType = CharacterType::Sun;
    // Being the result of card 1's evolution is what keeps card 8 out. Its other fields are those
    // of a listed card.
    e.evoAfterCardId = 8;
    MCardEvolutionDao::updateEntity(e);
    inBook(8); // an evolved form stays off the pages even in the card book
    inBook(3);

    std::vector<PrincePrinceStoryLayer::Entry> entries =
        PrincePrinceStoryLayer::listEntries(SearchParameter(), kNow);
    EXPECT_EQ(ids(entries), (std::vector<std::int64_t>{2, 1, 3}));
    // The first entry is card 2, not in the book; the third is card 3, which is.
    EXPECT_FALSE(entries[0].first);
    EXPECT_TRUE(entries[2].first);

    // Book number 3 puts card 7 behind the cards with 1 and 2.
    inBook(7); // met now
    EXPECT_EQ(ids(PrincePrinceStoryLayer::listEntries(SearchParameter(), kNow)),
              (std::vector<std::int64_t>{2, 1, 3, 7}));

    SearchParameter search;
    // The predicate says which cards stay. It works on top of the other filters, so card 1 goes
    // and the hidden ones don't come back.
    search.rarityCondition.predicate = [](const MCard& c) { return c.cardId != 1; };
    EXPECT_EQ(ids(PrincePrinceStoryLayer::listEntries(search, kNow)), (std::vector<std::int64_t>{2, 3, 7}));
}

TEST_F(PrincePrinceStoryLayerTest, PagesHoldFiveByTheFittingRowsAndFillOnlyNearTheShownOne) {
    struct Case {
        int cards;
        std::size_t pages;
        const char* move;
        bool left, right;
    };
    // node_scroll is 355 high: five rows of 71.
    const Case cases[] = {
        {25, 1, "1/1", false, false}, {26, 2, "1/2", false, true}, {60, 3, "1/3", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        // Cards are dropped between rounds so that each count starts from nothing.
        MCardDao::destroyInstance();
        for (int i = 1; i <= c.cards; ++i)
            MCardDao::updateEntity(card(i, i));
        inBook(1);
        // Clears the saved search and page, which createTableViewData would otherwise take over
        // from an earlier round.
        ConfigPrinceStory::getInstance()->clearParam();
        // Must be set before the list is built, since release dates are compared with the server
        // time.
        ConfigBase::_ttServerTime = kNow;
        PrincePrinceStoryLayer* layer = screen();
        ASSERT_NE(layer, nullptr);
        layer->createTableViewData();
        layer->createTableView();
        layer->setArrowBtn();
        EXPECT_EQ(layer->getRows(), 5);
        // Cards in the book over cards listed: one was met, so 25 cards read 1/25.
        EXPECT_EQ(layer->getText("txt_num"), PelmoraFormat::format("1/%d", c.cards));
        ImprovedPageView* view = layer->getPageView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->getPages().size(), c.pages);
        EXPECT_EQ(layer->getText("txt_move"), c.move);
        EXPECT_EQ(layer->getNodeVisible("ccb_left"), c.left);
        EXPECT_EQ(layer->getNodeVisible("ccb_right"), c.right);
        // The first page is filled as soon as the view is made, with 25 items or fewer if there
        // are fewer cards.
        EXPECT_EQ(view->getPage(0)->getChildren().size(), std::min<std::size_t>(25, c.cards));
        // Tag 100 marks the first item of a page. Ids and book numbers run alike here, so that is
        // card 1.
        auto* first = dynamic_cast<PrinceStoryItem*>(view->getPage(0)->getChildByTag(100));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getMCard().cardId, 1);
        // Fills the pages beside the shown one. From page 0 that is page 1 only, so with three
        // pages the last stays empty until the player comes closer.
        layer->createPrevNextPage();
        if (c.pages > 1) {
            EXPECT_FALSE(view->getPage(1)->getChildren().empty());
        }
        if (c.pages > 2) {
            EXPECT_TRUE(view->getPage(2)->getChildren().empty()) << "not next to the shown page";
        }
    }
}

// A prince's tap keeps the search with its page for the way back and opens his story detail;
// the stories button opens the story list on its fifth tab, told where it came from.
TEST_F(PrincePrinceStoryLayerTest, APrincesTapAndTheStoriesButtonLeaveWithWhatTheyNeed) {
    for (int i = 1; i <= 30; ++i)
        MCardDao::updateEntity(card(i, i));
    inBook(1);
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    config->clearParam();
    // Any value other than 0 will do: it lets the later check see that the tap really resets the
    // selection.
    config->setSelectUserCardId(77);
    ConfigBase::_ttServerTime = kNow;
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    PrincePrinceStoryLayer* layer = screen();
    ASSERT_NE(layer, nullptr);
    layer->createTableViewData();
    layer->createTableView();
    // Thirty cards make two pages, so index 1 is the last one and holds cards 26 to 30. Moving off
    // page 0 keeps the saved page from matching a default of 0.
    layer->scrollToPage(1);
    layer->setArrowBtn(); // as the page view's turn reports it
    // Fills the page directly, since the item to be tapped has to exist.
    layer->createStoryItemNodeByPage(1);
    ImprovedPageView* view = layer->getPageView();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->getPage(1)->getChildren().empty());
    auto* item = dynamic_cast<PrinceStoryItem*>(view->getPage(1)->getChildren().front());
    ASSERT_NE(item, nullptr);
    layer->onTouchPrince(item);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_PRINCE_STORY_DETAIL});
    EXPECT_EQ(config->getOriginalCardId(), item->getMCard().cardId);
    EXPECT_EQ(config->getSelectUserCardId(), 0);
    EXPECT_EQ(config->getSearchParamPrince().pageIndex, 1) << "the page shown, for the way back";

    engine::RefPtr<engine::ControlButton> story(engine::ControlButton::create());
    // btnEvent gets only the control and the event, so the name is what marks this as the stories
    // button.
    story->setName("btn_story");
    layer->btnEvent(story.get(), PartsBase::kTouchUpInside);
    // The record isn't cleared in between, so both departures are expected, in order.
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_PRINCE_STORY_DETAIL, SCENE_NEW_STORY_LIST}));
    auto* list = dynamic_cast<NewStoryListLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->beforeSceneId, SCENE_PRINCE_PRINCE_STORY);
    EXPECT_EQ(list->startTab, 5);
    // The manager is detached before this test gives up its own reference, so the application
    // manager isn't left pointing at it. The singleton then goes too, so later tests get a new
    // one.
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
    testsupport::TestAccess::destroy<ApplicationManager>();
}

TEST_F(PrincePrinceStoryLayerTest, ASavedPagePastTheShrunkListAndAnEmptySearchAreHandled) {
    for (int i = 1; i <= 30; ++i)
        MCardDao::updateEntity(card(i, i));
    ConfigBase::_ttServerTime = kNow;
    SearchParameter saved;
    // Thirty cards give two pages with indexes 0 and 1, so a saved 4 is brought down to 1, the
    // last page there is.
    saved.pageIndex = 4; // saved while the list had five pages
    ConfigPrinceStory::getInstance()->setSearchParamPrince(saved);
    PrincePrinceStoryLayer* layer = screen();
    ASSERT_NE(layer, nullptr);
    layer->createTableViewData();
    layer->createTableView();
    EXPECT_EQ(layer->getSearchParameter().pageIndex, 1);
    // The page landed on must be filled at once, although it isn't the first; otherwise the player
    // would return to a blank page.
    EXPECT_FALSE(layer->getPageView()->getPage(1)->getChildren().empty());

    SearchParameter none;
    none.rarityCondition.predicate = [](const MCard&) { return false; };
    ConfigPrinceStory::getInstance()->setSearchParamPrince(none);
    // The same layer is built again, which shows that the search is read anew from the config and
    // that the earlier page view doesn't survive an empty result.
    layer->createTableViewData();
    layer->createTableView();
    EXPECT_EQ(layer->getPageView(), nullptr);
    EXPECT_EQ(layer->getText("txt_num"), "0/0");
    // The page counter reads 1/1 even with no pages, while the card counter goes down to 0/0.
    EXPECT_EQ(layer->getText("txt_move"), "1/1");
    EXPECT_FALSE(layer->getNodeVisible("ccb_left"));
    EXPECT_FALSE(layer->getNodeVisible("ccb_right"));
    // With the page view null, both arrow directions have to return without touching it. Getting
    // through the two calls is the check.
    layer->onArrow(1); // no page view: only the sound
    layer->onArrow(2);
}

} // namespace
