// The archive's selection screen against the fixture server: nothing is built before the
// release list answers, princes fill pages of twenty, the arrows, order and tabs keep the page
// where they should, an empty view says so, and a prince opens its detail once.
#include <algorithm>
#include <string>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/archive/ArchivePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/archive/ArchiveScreens.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayerParameter.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/logic/ArchiveSearchLogic.h"
#include "Classes/pelmora/navigation/ArchivePrinceDetailParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/archive/ArchiveSearchPopups.h"
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Runs the real selection screen through the application's scene changes, with the fixture server
// answering its requests and the screens it leads to recorded in `opened`. View state, page index,
// order and search conditions are read from the class without an instance, so they outlive a
// screen: open() can be called again in one test to check what is kept, and resetForTests() runs
// before and after each test.
class ArchivePrinceSelectLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        ArchivePrinceSelectLayer::resetForTests();
        startServer("archive-select");
        registerArchiveScreens();
        registered.push_back(SCENE_ARCHIVE_PRINCE_SELECT);
        recordScreen(SCENE_ARCHIVE_PRINCE_DETAIL);
        // The account must match the accountId of the book rows below; the own count depends on
        // it.
        PlatformUtils::set64AccoutId("5");
        // 21 princes to list (kana names in reverse of their ids) and one not released yet.
        for (long id = 101; id <= 121; ++id)
            card(id, std::string(1, static_cast<char>('z' - (id - 101))));
        // Kana names run from "z" for 101 down to "f" for 121. The unreleased 199 has "a" and
        // would come first in ascending order if it slipped through; it is also in the book rows,
        // so it would raise the own count from 2 to 3.
        card(199, "a");
        for (long id : {101L, 102L, 199L}) {
            TUserCardBook book;
            book.accountId = 5;
            book.cardId = id;
            TUserCardBookDao::updateEntity(book);
        }
    }
    void TearDown() override {
        // Removes the card and book rows and the release info, so the next test starts with its
        // own. Still and memory piece rows are cleared by the tests that write them.
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        ConfigCardReleaseInfo::destroyInstance();
        ArchivePrinceSelectLayer::resetForTests();
        StartupRoadFixture::TearDown();
    }
    static void card(long id, const std::string& kana) {
        MCard c;
        c.cardId = id;
        // Odd ids get attribute 1 and even ids 2. The searches by `_btnCool` rely on this: of 101
        // to 121 they must find the ten even ids.
        c.attr = id % 2 ? 1 : 2;
        c.name = "P" + std::to_string(id);
        c.kanaName = kana;
        c.deckAssignType = 1;
        MCardDao::updateEntity(c);
    }
    // Opens the screen on a view: 1 princes, 2 stills, 3 memory pieces, 0 the view used last.
    // Waiting for the page view matters, because it exists only once the release list has
    // answered. Gives null when a wait times out, so callers check the result; a pointer from an
    // earlier open() must not be used afterwards.
    ArchivePrinceSelectLayer* open(int viewState) {
        if (!pumpUntil([&] { return idle(); }, 10s)) return nullptr;
        auto* parameter = new ArchivePrinceSelectLayerParameter();
        parameter->value = viewState;
        app->runWithSceneExec(SceneBuildInfo(SCENE_ARCHIVE_PRINCE_SELECT, parameter));
        if (!pumpUntil([&] { return layer() && idle() && layer()->getPageView(); }, 10s)) return nullptr;
        frames(30);
        return layer();
    }
    // Looks the layer up afresh among the direct children of the running scene, and gives null
    // while another scene is running. Waiting loops can therefore poll it across a scene change.
    ArchivePrinceSelectLayer* layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<ArchivePrinceSelectLayer*>(child)) return l;
        return nullptr;
    }
    // The holder of a page carries its content as a child tagged with the page index. Null covers
    // a missing holder, a holder without that child, and content of another view's page class.
    static ArchivePrinceSelectPage* pageOf(ArchivePrinceSelectLayer* l, int page) {
        engine::Layout* holder = l->getPageView()->getPage(page);
        return holder ? dynamic_cast<ArchivePrinceSelectPage*>(holder->getChildByTag(page)) : nullptr;
    }
    static long firstCard(ArchivePrinceSelectLayer* l, int page) {
        ArchivePrinceSelectPage* p = pageOf(l, page);
        return p && p->getItem(0) ? p->getItem(0)->getCardId() : -1;
    }
    // The prince view, moved on to its second page by the right arrow.
    ArchivePrinceSelectLayer* openOnSecondPage() {
        // Success is judged by the page index having reached 1, so a non-null result already
        // proves the move.
        ArchivePrinceSelectLayer* l = open(1);
        auto* right = l ? dynamic_cast<SwipeLeft*>(findNamed(l, "_rightButton")) : nullptr;
        if (!right || !right->callback) return nullptr;
        right->callback(right);
        settle();
        return ArchivePrinceSelectLayer::getPageIndex() == 1 ? l : nullptr;
    }
    // A screen before this one, for the way back to reach.
    void startFromTop() {
        // Has to run before the screen is opened. It leaves one SCENE_TOP_PAGE entry in `opened`,
        // which is why the later checks expect a count of 1 while the screen stays and 2 once it
        // has been left.
        recordScreen(SCENE_TOP_PAGE);
        app->runWithSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    }
    long openedCount(int type) const { return std::count(opened.begin(), opened.end(), type); }
    // The screen's named nodes, read from its node tree.
    static std::string textOf(engine::Node* l, const std::string& name) {
        auto* label = dynamic_cast<engine::Label*>(findNamed(l, name));
        return label ? label->getString() : std::string();
    }
    static bool shown(engine::Node* l, const std::string& name) {
        engine::Node* node = findNamed(l, name);
        return node && node->isVisible();
    }
    static bool enabledButton(engine::Node* l, const std::string& name) {
        auto* button = dynamic_cast<engine::ControlButton*>(findNamed(l, name));
        return button && button->isEnabled();
    }
    void settle() {
        // Needs an open screen with a page view, since both are dereferenced without a check.
        // Gives the swipe up to three seconds, then runs five more frames.
        pumpUntil([&] { return !layer()->getPageView()->isMovingPage(); }, 3s);
        frames(5);
    }
};

TEST_F(ArchivePrinceSelectLayerTest, PrincesFillPagesOfTwentyAndTheArrowsOrderAndTabsKeepThePage) {
    ArchivePrinceSelectLayer* l = open(1);
    ASSERT_TRUE(l);
    // The unreleased prince is left out; by kana name ascending, 121 ("f") comes first.
    EXPECT_EQ(testsupport::TestAccess::listCountOf(*l, ArchivePrinceSelectLayer::PRINCE), 21);
    EXPECT_EQ(testsupport::TestAccess::ownCountOf(*l, ArchivePrinceSelectLayer::PRINCE), 2);
    // Owned over listed: 101 and 102 out of 21.
    EXPECT_EQ(textOf(l, "txtNum"), "2/21");
    EXPECT_EQ(l->getPageCount(), 2);
    EXPECT_EQ(textOf(l, "txtMove"), "1/2");
    EXPECT_EQ(firstCard(l, 0), 121);
    EXPECT_FALSE(shown(l, "_leftButton"));
    EXPECT_TRUE(shown(l, "_rightButton"));
    EXPECT_FALSE(shown(l, "txtNotFound"));

    // The next page holds the one prince left over.
    auto* right = dynamic_cast<SwipeLeft*>(findNamed(l, "_rightButton"));
    ASSERT_TRUE(right && right->callback);
    right->callback(right);
    settle();
    EXPECT_EQ(ArchivePrinceSelectLayer::getPageIndex(), 1);
    EXPECT_EQ(textOf(l, "txtMove"), "2/2");
    // 101 has kana "z", the last in ascending order, so it is the one left for the second page.
    EXPECT_EQ(testsupport::TestAccess::princePagesOf(*l)[1], std::vector<long>{101});
    EXPECT_TRUE(shown(l, "_leftButton"));
    EXPECT_FALSE(shown(l, "_rightButton"));

    // Descending keeps the page and shows its new entries.
    l->btnEvent(findNamed(l, "btnOrder"), PartsBase::kTouchUpInside);
    EXPECT_EQ(
        testsupport::TestAccess::orderStateOf<ArchivePrinceSelectLayer>(ArchivePrinceSelectLayer::PRINCE),
        ArchivePrinceSelectLayer::DESCENDING);
    EXPECT_EQ(ArchivePrinceSelectLayer::getPageIndex(), 1);
    // After the reversal "f" is last, so 121 takes the place of 101. Both the page list and the
    // item built on that page are checked, since the page on screen has to be refilled without a
    // page move.
    EXPECT_EQ(testsupport::TestAccess::princePagesOf(*l)[1], std::vector<long>{121});
    EXPECT_EQ(firstCard(l, 1), 121);
    EXPECT_TRUE(shown(l, "orderArrowDown"));

    // The empty still view says so; back on the princes the page is where it was.
    ASSERT_TRUE(findNamed(l, "memopiTab"));
    auto* tab = dynamic_cast<MemopiTab*>(findNamed(l, "memopiTab"));
    ASSERT_TRUE(tab && tab->callbackOnStillTab);
    // No still rows exist in this test, so the view is empty. The page text still reads 1/1 rather
    // than 1/0, and btnMove is disabled.
    tab->callbackOnStillTab(nullptr);
    EXPECT_EQ(testsupport::TestAccess::currentStateOf<ArchivePrinceSelectLayer>(),
              ArchivePrinceSelectLayer::STILL);
    EXPECT_TRUE(shown(l, "txtNotFound"));
    EXPECT_EQ(textOf(l, "txtNum"), "0/0");
    EXPECT_EQ(textOf(l, "txtMove"), "1/1");
    EXPECT_FALSE(enabledButton(l, "btnMove"));
    EXPECT_FALSE(shown(l, "_leftButton"));
    EXPECT_FALSE(shown(l, "_rightButton"));
    tab->callbackOnPrinceTab(nullptr);
    settle();
    // The empty view had only one page, yet the prince view comes back on its second: the switch
    // of tabs must not overwrite the index it left.
    EXPECT_EQ(ArchivePrinceSelectLayer::getPageIndex(), 1);
    EXPECT_EQ(textOf(l, "txtMove"), "2/2");
}

TEST_F(ArchivePrinceSelectLayerTest, AStillOfTheStillPagesOpensTheViewerWithTheWholeList) {
    // 27 stills spill over one page, which makes it visible whether the viewer gets the whole list
    // or only the page that was tapped.
    for (int id = 1; id <= 27; ++id) {
        MStill still;
        still.stillId = id;
        still.seqNo = id;
        MStillDao::updateEntity(still);
    }
    PrinceGalleryDetailLayerParameter viewer;
    recordScreen(SCENE_PRINCE_GALLERY_DETAIL, [&](SceneParameter* p) {
        if (auto* given = dynamic_cast<PrinceGalleryDetailLayerParameter*>(p)) viewer = *given;
    });
    ArchivePrinceSelectLayer* l = open(2);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->getPageCount(), 2);
    engine::Layout* holder = l->getPageView()->getPage(0);
    auto* page = holder ? dynamic_cast<PrinceGallerySelectPage*>(holder->getChildByTag(0)) : nullptr;
    ASSERT_TRUE(page);
    // Slot names count from 0, so itemName(2) is the third still; with seqNo equal to the id that
    // is still 3.
    auto* item =
        dynamic_cast<PrinceGalleryItem*>(page->getObject((PrinceGallerySelectPage::itemName(2)).c_str()));
    ASSERT_TRUE(item && item->getCallbackOnClick());
    item->getCallbackOnClick()(item);
    item->getCallbackOnClick()(item); // a second tap while leaving
    ASSERT_TRUE(reach(SCENE_PRINCE_GALLERY_DETAIL));
    frames(30);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), SCENE_PRINCE_GALLERY_DETAIL), 1);
    EXPECT_EQ(viewer.cardId, 0);
    EXPECT_EQ(viewer.stillId, 3);
    ASSERT_EQ(viewer.stillIds.size(), 27u);
    EXPECT_EQ(viewer.stillIds.back(), 27);
    MStillDao::getInstance()->resetEntities(nullptr, false, false);
}

// Equal keys: stills keep their id order both ways; memory pieces go by id in the key's direction.
TEST_F(ArchivePrinceSelectLayerTest, EqualKeysKeepTheirOrderInBothDirections) {
    for (int id = 1; id <= 4; ++id) {
        MStill still;
        still.stillId = id;
        // Even ids share key 1 and odd ids key 2. Ascending gives 2, 4, then 1, 3; descending
        // swaps the two groups but keeps the ids inside each rising: 1, 3, 2, 4.
        still.seqNo = id % 2 ? 2 : 1;
        MStillDao::updateEntity(still);
    }
    for (int id = 11; id <= 14; ++id) {
        MMemoryPiece piece;
        piece.memoryPieceId = id;
        piece.deckAssignType = 1;
        // The same keys for ids 11 to 14, but descending here is the exact reverse of ascending:
        // 12, 14, 11, 13 becomes 13, 11, 14, 12.
        piece.bookNo = id % 2 ? 2 : 1;
        MMemoryPieceDao::updateEntity(piece);
    }
    auto listed = [](ArchivePrinceSelectLayer* l, int view) {
        std::vector<std::int64_t> ids;
        if (view == ArchivePrinceSelectLayer::STILL)
            for (const MStill* still : l->getStillList())
                ids.push_back(still->stillId);
        else
            for (const MMemoryPiece* piece : testsupport::TestAccess::memopiListOf(*l))
                ids.push_back(piece->memoryPieceId);
        return ids;
    };
    const struct {
        const char* name;
        int view;
        std::vector<std::int64_t> ascending, descending;
    } cases[] = {
        {"stills", ArchivePrinceSelectLayer::STILL, {2, 4, 1, 3}, {1, 3, 2, 4}},
        {"memory pieces", ArchivePrinceSelectLayer::MEMOPI, {12, 14, 11, 13}, {13, 11, 14, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArchivePrinceSelectLayer* l = open(c.view);
        ASSERT_TRUE(l);
        // The second case expects ascending order although the first ended in descending, so the
        // order has to be kept per view.
        EXPECT_EQ(listed(l, c.view), c.ascending);
        l->btnEvent(findNamed(l, "btnOrder"), PartsBase::kTouchUpInside);
        EXPECT_EQ(listed(l, c.view), c.descending);
    }
    MStillDao::getInstance()->resetEntities(nullptr, false, false);
    MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
}

// A search on the prince view refills every list; the stills keep their page order after it.
TEST_F(ArchivePrinceSelectLayerTest, AfterAPrinceSearchAStillOpensTheViewerInPageOrder) {
    for (int id = 1; id <= 5; ++id) {
        MStill still;
        still.stillId = id;
        still.seqNo = 10 - id; // the pages run 5, 4, 3, 2, 1
        MStillDao::updateEntity(still);
    }
    PrinceGalleryDetailLayerParameter viewer;
    recordScreen(SCENE_PRINCE_GALLERY_DETAIL, [&](SceneParameter* p) {
        if (auto* given = dynamic_cast<PrinceGalleryDetailLayerParameter*>(p)) viewer = *given;
    });
    ArchivePrinceSelectLayer* l = open(1);
    ASSERT_TRUE(l);
    // The popup is added to the layer's parent under a fixed name, not to the layer, so it is
    // looked up there.
    engine::Node* holder = l->getParent();
    l->onClickedSearch(nullptr, PartsBase::kTouchUpInside);
    auto* popup = dynamic_cast<PrinceArchiveSearchPopup*>(
        holder->getChildByName(ArchivePrinceSelectLayer::kSearchPopupName));
    ASSERT_TRUE(popup);
    popup->updateAttrButton("_btnCool");
    popup->btnEvent(popup->getObject("_btnSearch"), PartsBase::kTouchUpInside);
    frames(30);
    auto* tab = dynamic_cast<MemopiTab*>(findNamed(l, "memopiTab"));
    ASSERT_TRUE(tab);
    tab->callbackOnStillTab(nullptr);
    frames(5);
    engine::Layout* page0 = l->getPageView()->getPage(0);
    auto* page = page0 ? dynamic_cast<PrinceGallerySelectPage*>(page0->getChildByTag(0)) : nullptr;
    ASSERT_TRUE(page);
    // Slot 0 must be still 5, whose seqNo 10 - 5 = 5 is the lowest, and the viewer's list must
    // follow the same order; ascending ids would start with still 1.
    auto* item =
        dynamic_cast<PrinceGalleryItem*>(page->getObject((PrinceGallerySelectPage::itemName(0)).c_str()));
    ASSERT_TRUE(item && item->getCallbackOnClick());
    item->getCallbackOnClick()(item);
    ASSERT_TRUE(reach(SCENE_PRINCE_GALLERY_DETAIL));
    EXPECT_EQ(viewer.stillId, 5) << "the first still of the pages";
    EXPECT_EQ(viewer.stillIds, (std::vector<int>{5, 4, 3, 2, 1}));
    MStillDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(ArchivePrinceSelectLayerTest, ANewViewStateOpensOnItsFirstPageAndIsWrittenBack) {
    ArchivePrinceSelectLayer* l = openOnSecondPage();
    ASSERT_TRUE(l);
    // The same view (or 0) keeps the page; another starts at the first.
    l = open(0);
    ASSERT_TRUE(l);
    EXPECT_EQ(ArchivePrinceSelectLayer::getPageIndex(), 1);
    l = open(3);
    ASSERT_TRUE(l);
    EXPECT_EQ(testsupport::TestAccess::currentStateOf<ArchivePrinceSelectLayer>(),
              ArchivePrinceSelectLayer::MEMOPI);
    EXPECT_EQ(ArchivePrinceSelectLayer::getPageIndex(), 0);
    auto* tab = dynamic_cast<MemopiTab*>(findNamed(l, "memopiTab"));
    ASSERT_TRUE(tab);
    tab->callbackOnPrinceTab(nullptr);
    EXPECT_EQ(testsupport::TestAccess::currentStateOf<ArchivePrinceSelectLayer>(),
              ArchivePrinceSelectLayer::PRINCE);
}

TEST_F(ArchivePrinceSelectLayerTest, APrinceOpensItsArchiveDetailOnceAndIsRecordedAsChosen) {
    ArchivePrinceSelectLayer* l = open(1);
    ASSERT_TRUE(l);
    ArchivePrinceSelectPage* page = pageOf(l, 0);
    ASSERT_TRUE(page);
    // Second place in ascending kana order: 121 has "f", 120 has "g", so item 1 is prince 120.
    ArchivePrinceSelectPageItem* item = page->getItem(1);
    engine::Ref* button = item->getObject("_selectPageButton");
    item->btnEvent(button, PartsBase::kTouchUpInside);
    item->btnEvent(button, PartsBase::kTouchUpInside); // a second tap while leaving
    l->pressedBack(nullptr);                           // and the back button
    ASSERT_TRUE(reach(SCENE_ARCHIVE_PRINCE_DETAIL));
    frames(30);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), SCENE_ARCHIVE_PRINCE_DETAIL), 1);
    EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getType(), ArchiveType::Card);
    EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getId(), 120);
    // The history request is sent through a queue, so the server's records are read only once the
    // queue is empty.
    ASSERT_TRUE(pumpUntil([&] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
    bool recorded = false;
    for (const fixture::RecordedRequest& r : server->requests())
        recorded = recorded || (r.apiPath == "history/register/registerActionHistory" &&
                                r.paramText.find("SELECT_PRINCE") != std::string::npos &&
                                r.paramText.find("120") != std::string::npos);
    EXPECT_TRUE(recorded);
}

TEST_F(ArchivePrinceSelectLayerTest,
       ASearchRebuildsTheViewFromItsFirstPageAndTheBackKeyClosesThePrinceSearchFirst) {
    startFromTop();
    ArchivePrinceSelectLayer* l = openOnSecondPage();
    ASSERT_TRUE(l);
    engine::Node* holder = l->getParent();
    // Looked up on each use, because a popup that closes is taken off the holder. Prince and still
    // searches use the same node name, so the casts below are what tells them apart.
    auto searchPopup = [&] { return holder->getChildByName(ArchivePrinceSelectLayer::kSearchPopupName); };

    l->onClickedSearch(nullptr, PartsBase::kTouchUpInside);
    auto* popup = dynamic_cast<PrinceArchiveSearchPopup*>(searchPopup());
    ASSERT_TRUE(popup);
    popup->updateAttrButton("_btnCool"); // the even ids: 102 to 120
    popup->btnEvent(popup->getObject("_btnSearch"), PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::listCountOf(*l, ArchivePrinceSelectLayer::PRINCE), 10);
    // A second tap while the popup goes takes nothing, though its conditions changed since.
    popup->updateAttrButton("_btnCool");
    // A search taken with the changed conditions would replace the ten; the count, the saved
    // setting and the search parameter checked below must still show the first search.
    popup->btnEvent(popup->getObject("_btnSearch"), PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::listCountOf(*l, ArchivePrinceSelectLayer::PRINCE), 10);
    // Ten princes fit one page, so the index has to fall back from 1 to 0. Of the two owned
    // princes only 102 has an even id, hence 1/10.
    EXPECT_EQ(ArchivePrinceSelectLayer::getPageIndex(), 0);
    EXPECT_EQ(textOf(l, "txtMove"), "1/1");
    EXPECT_EQ(textOf(l, "txtNum"), "1/10");
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getArchiveAttributeSetting(),
              std::vector<CardAttr>{CardAttr::Cool});
    EXPECT_FALSE(testsupport::TestAccess::princeSearchParameterOf<ArchivePrinceSelectLayer>().isDefault());
    frames(30);
    EXPECT_EQ(searchPopup(), nullptr);

    // The back key closes an open prince search first; the next one leaves.
    l->onClickedSearch(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(dynamic_cast<PrinceArchiveSearchPopup*>(searchPopup()));
    l->keyBackClicked(nullptr);
    frames(60);
    EXPECT_EQ(searchPopup(), nullptr);
    EXPECT_EQ(openedCount(SCENE_TOP_PAGE), 1) << "the screen stays";

    // A still search popup is not the prince one: the back key leaves the screen.
    auto* tab = dynamic_cast<MemopiTab*>(findNamed(l, "memopiTab"));
    tab->callbackOnStillTab(nullptr);
    l->onClickedSearch(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(dynamic_cast<StillArchiveSearchPopup*>(searchPopup()));
    l->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(openedCount(SCENE_TOP_PAGE), 2);
}

// The screen restores the still search kept in the settings, with the other two.
TEST_F(ArchivePrinceSelectLayerTest, TheStillSearchKeptInTheSettingsIsRestored) {
    ArchiveStillSearchParameter stills;
    EXPECT_TRUE(stills.isDefault());
    stills.onlyHave = true;
    // Resolves the name against the card rows of SetUp, where card() names each card "P" followed
    // by its id. The ASSERT makes sure the lookup found card 105 before it is saved, so a later
    // mismatch points at saving or loading.
    stills.princeNameCondition = CardSelectLogic::findSelectedPrinceNameCondition("P105", nullptr);
    ASSERT_EQ(stills.princeNameCondition.cardId, 105);
    stills.saveArchiveSetting(PelmoraOptionManager::getInstance());
    // This screen is never put in a scene; loadSearchParam() is enough to read the settings. The
    // result is read after release(), which works because the parameter belongs to the class and
    // not to the instance.
    auto* screen = new ArchivePrinceSelectLayer();
    screen->loadSearchParam();
    screen->release();
    const ArchiveStillSearchParameter& stillsBack =
        testsupport::TestAccess::stillSearchParameterOf<ArchivePrinceSelectLayer>();
    EXPECT_TRUE(stillsBack.onlyHave);
    EXPECT_EQ(stillsBack.princeNameCondition.cardId, 105);
    EXPECT_FALSE(stillsBack.isDefault());
}

// Without its release list the screen has no pages, and the way back still works: the back key
// closes the refusal's popup first, then leaves.
TEST_F(ArchivePrinceSelectLayerTest, WithoutItsPagesTheBackKeyStillClosesAPopupThenLeaves) {
    // The reply must be in place before the screen asks for its list. It reports an error that can
    // be closed but not retried, so the popup has a way to go.
    server->setReply("card/archive/getNonReleaseList",
                     R"({"status":2,"result":{"errorCode":2,"retryAble":false,"closeAble":true,)"
                     R"("loginAble":false}})");
    startFromTop();
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    auto* parameter = new ArchivePrinceSelectLayerParameter();
    parameter->value = 1;
    // open() cannot serve here: it waits for a page view, and none is built without the list. The
    // test waits for an open popup instead.
    app->changeSceneExec(SceneBuildInfo(SCENE_ARCHIVE_PRINCE_SELECT, parameter));
    ASSERT_TRUE(pumpUntil(
        [&] { return layer() && layer()->getCurrentPopup() && layer()->getCurrentPopup()->isOpen(); }, 10s));
    ArchivePrinceSelectLayer* l = layer();
    EXPECT_EQ(l->getPageView(), nullptr);
    l->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !l->getCurrentPopup() || !l->getCurrentPopup()->isOpen(); }, 5s));
    frames(60);
    EXPECT_EQ(openedCount(SCENE_TOP_PAGE), 1) << "the popup went first";
    l->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE)) << "then the screen is left";
}

// A short name takes the layout's own squeeze back after a long one filled the same slot.
TEST_F(ArchivePrinceSelectLayerTest, AShortNameAfterALongOneHasTheLayoutsScale) {
    card(301, "l");
    MCard longName = MCardDao::selectById(301);
    longName.name = "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP";
    MCardDao::updateEntity(longName);
    card(302, "s");
    MCard shortName = MCardDao::selectById(302);
    shortName.name = "P";
    MCardDao::updateEntity(shortName);
    engine::RefPtr<ArchivePrinceSelectPageItem> item(ArchivePrinceSelectPageItem::createFromFile());
    ASSERT_TRUE(item);
    auto* name = dynamic_cast<engine::Label*>(item->getObject("_nodeName"));
    ASSERT_NE(name, nullptr);
    // Must be read before the first setDispInfo(), which changes the scale.
    const float layout = name->getScaleX();
    item->setDispInfo(301);
    // Guards the setup: the name must come out wide enough to be squeezed. The scale is then 42
    // over the width, so a width of 84 would give 0.5.
    ASSERT_GE(name->getContentSize().width, 60.f);
    EXPECT_FLOAT_EQ(name->getScaleX(), 42.f / name->getContentSize().width);
    item->setDispInfo(302);
    // The other guard: narrow enough to need no squeeze. The scale must return to the layout's
    // value instead of keeping the one set for card 301.
    ASSERT_LT(name->getContentSize().width, 46.f);
    EXPECT_FLOAT_EQ(name->getScaleX(), layout);
}

} // namespace
