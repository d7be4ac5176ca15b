// The nominated list (152) and detail (153) read from their layouts: the list's filter, order
// and pages, a tap to the detail; the detail's alternative cards, its vote without a figure,
// the poster's extension and the permission listeners that must not outlive the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Scene/event/AwardEventFavoritesListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedDetailLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/MNominatedCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/AwardEventCardSelectPopup.h"
#include "Classes/pelmora/parts/event/AwardEventNominatedListPage.h"
#include "Classes/pelmora/parts/event/AwardEventRankingCellNode.h"
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/platform/jni/JniValue.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/event/AwardVoteFixture.h"
#include "tests/support/HeldReply.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace awardvote;
using Ids = std::vector<std::int64_t>;

// Keeps the scene types asked for and the award parameters handed on.
class AwardSceneRecorder : public PelmoraSceneManager {
public:
    // Copies what the tests look at and then deletes the parameter, so the recorder takes it over
    // from the caller. The casts sort it by type: with another type, or with null, `detail` and
    // `list` keep the values of an earlier change. No scene is built here, hence the null result.
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        if (auto* p = dynamic_cast<AwardEventNominatedDetailLayerParameter*>(parameter)) detail = *p;
        if (auto* p = dynamic_cast<AwardEventNominatedListLayerParameter*>(parameter)) list = *p;
        delete parameter;
        return nullptr;
    }
    // Kept in the order asked for and with repeats, so a test can tell one scene change from two.
    std::vector<int> types;
    // Copies, not pointers, because changeScene() deletes the parameter it was given.
    AwardEventNominatedDetailLayerParameter detail;
    AwardEventNominatedListLayerParameter list;
};

// Opens the two award screens, and nodes built by a test, with a recorder in place of the scene
// manager. Cards and nominations are written first with nominate(), then open() or openList()
// loads a screen and enters it in `layers`, which TearDown() empties again. Where the screens
// would go is read from the recorder afterwards.
class AwardEventNominatedScenesTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // The recorder is set after the base set-up, so that it is the scene manager in force when a
    // screen opens. The account becomes kMe, the id that vote() writes into its rows.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        recorder = new AwardSceneRecorder();
        ApplicationManager::getInstance()->setSceneManager(recorder);
        // The list screen keeps the order of each vote in shared state, as the static
        // isAscending() shows. It is reset here and again in TearDown(), so no test starts with an
        // order turned round by another.
        testsupport::TestAccess::resetSharedState<AwardEventNominatedListLayer>();
        openEvent();
    }
    // The order matters: the screens leave first, then the base fixture winds down, and the
    // recorder is released only after that, so it is still there while either of them runs.
    void TearDown() override {
        for (engine::Node* layer : layers)
            layer->removeFromParent();
        layers.clear();
        RecordedScreenTest::TearDown();
        recorder->release();
        testsupport::TestAccess::resetSharedState<AwardEventNominatedListLayer>();
    }
    // Card 1000 + i, read "k" + two digits of i (so ascending is by i); attribute 1 + i % 5.
    static void nominate(int count, int deckAssignType = 1) {
        for (int i = 0; i < count; ++i) {
            MCard card;
            card.cardId = 1000 + i;
            card.name = "Prince " + std::to_string(i);
            // The leading zero keeps the order of the texts equal to that of the numbers: "k02"
            // comes before "k10", whereas "k2" would come after it. This holds up to i = 99.
            card.kanaName = "k" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            card.attr = 1 + i % 5;
            card.deckAssignType = deckAssignType;
            MCardDao::updateEntity(card);
            // The card alone does not make a prince nominated; it takes this second row, which
            // ties him to event 12.
            MNominatedCard row;
            row.awardEventId = 12;
            row.cardId = card.cardId;
            MNominatedCardDao::updateEntity(row);
        }
    }
    // The parameter is set before the layer joins the scene, so it is there when the screen
    // starts. The tests pass the address of a local variable, so ownership stays with them. A
    // layout that does not load, or has another class at its root, gives null and leaves no entry
    // in `layers`.
    template <class L, class P> L* open(const char* layout, P* parameter) {
        auto* layer = dynamic_cast<L*>(PartsBase::loadUI(layout));
        if (!layer) return nullptr;
        layer->setSceneParameter(parameter);
        addToScene(layer);
        layers.push_back(layer);
        frames(5);
        return layer;
    }
    // For a list that did not load the wait is left out and null is handed on for the test's
    // assertion to catch. A test that wants to act while the request is still out has to use
    // open() instead.
    AwardEventNominatedListLayer* openList(AwardEventNominatedListLayerParameter& p) {
        auto* list = open<AwardEventNominatedListLayer>(AwardEventNominatedListLayer::kLayout, &p);
        // The release list's request ends first: the screen is busy until then.
        if (list) waitIdle();
        frames(5);
        return list;
    }
    static ImprovedPageView* pageViewOf(AwardEventNominatedListLayer* list) {
        return testsupport::findOfClass<ImprovedPageView>(list);
    }
    // A list without a page view counts as one without pages, so 0 covers both.
    static long pageCount(AwardEventNominatedListLayer* list) {
        ImprovedPageView* view = pageViewOf(list);
        return view ? static_cast<long>(view->getPages().size()) : 0;
    }
    // The princes the filled pages show (the current one and its neighbours), in page order.
    static Ids shown(AwardEventNominatedListLayer* list) {
        Ids out;
        ImprovedPageView* view = pageViewOf(list);
        if (!view) return out;
        for (engine::Layout* holder : view->getPages()) {
            // A page that has not been filled yet has no AwardEventNominatedListPage in its
            // holder. The pointer is null then, and the loop condition skips that holder.
            auto* page = testsupport::findOfClass<AwardEventNominatedListPage>(holder);
            for (int i = 0; page && i < AwardEventNominatedListPage::getMaxItemCount(); ++i) {
                const std::string slot = "_pageItem[" + std::to_string(i) + "]";
                // Hidden slots are passed over, because a page is rewritten in place and may still
                // carry a cell of a longer list in them.
                if (!page->getNodeVisible(slot.c_str())) continue;
                // A cell hangs in its slot with the slot's own index as its tag, so both lookups
                // use the same i.
                if (auto* cell = dynamic_cast<AwardEventNominatedCellNode*>(
                        page->getObject(slot.c_str())->getChildByTag(i)))
                    out.push_back(cell->getCardId());
            }
        }
        return out;
    }

    // Created in SetUp() and released at the end of TearDown(), so each test begins with an empty
    // record.
    AwardSceneRecorder* recorder = nullptr;
    // The nodes that TearDown() takes out of the scene. A test that removes its screen itself has
    // to clear this list too, as the node may already be freed.
    std::vector<engine::Node*> layers;
};

// Takes one open list through the order button, the attribute filter and the filter for voted
// princes. The filters are written to the saved settings of this vote, and setupDispInfo() makes
// the open list read them again.
TEST_F(AwardEventNominatedScenesTest, ListFiltersOrdersAndPagesTheNominated) {
    // One more than a page holds, so this is the smallest number that needs a second page.
    nominate(21);
    AwardEventNominatedListLayerParameter p;
    p.votingType = VotingType::Main;
    auto* list = openList(p);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(shown(list).size(), 21u) << "both pages filled";
    EXPECT_EQ(shown(list).front(), 1000);
    EXPECT_EQ(pageCount(list), 2) << "20 to a page";
    EXPECT_FALSE(list->getNodeVisible("_txtNotFound"));
    EXPECT_FALSE(list->getNodeVisible("_prevPageButton")) << "on the first page";
    EXPECT_TRUE(list->getNodeVisible("_nextPageButton"));
    EXPECT_EQ(list->getText("_pageSelectButtonLabel"), "1/2");

    list->onClickedOrderButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_FALSE(shown(list).empty());
    EXPECT_EQ(shown(list).front(), 1020) << "descending by reading";
    EXPECT_FALSE(AwardEventNominatedListLayer::isAscending(VotingType::Main, VotingSubType{}));
    EXPECT_TRUE(AwardEventNominatedListLayer::isAscending(VotingType::Category, VotingSubType{3}))
        << "each vote keeps its own order";

    // Attribute 2 only (cards 1001, 1006, ...), saved for this vote.
    PelmoraOptionManager::getInstance()->setAwardAttributeSetting(
        PrinceAwardSearchParameter::settingKey(12, VotingType::Main, VotingSubType{}), {CardAttr(2)}, true);
    list->setupDispInfo();
    frames(2);
    // The attribute is 1 + i % 5, so attribute 2 belongs to i = 1, 6, 11 and 16. The order is
    // still the descending one from the click above, which puts 1016 first.
    EXPECT_EQ(shown(list), (Ids{1016, 1011, 1006, 1001}));
    EXPECT_EQ(pageCount(list), 1);

    // Only the voted: none voted yet.
    PelmoraOptionManager::getInstance()->setAwardViewOnlyVotedFlg(
        PrinceAwardSearchParameter::settingKey(12, VotingType::Main, VotingSubType{}), true, true);
    list->setupDispInfo();
    frames(2);
    EXPECT_TRUE(shown(list).empty());
    EXPECT_EQ(pageCount(list), 0);
    // With no prince left there is no page either, and the notice takes the place of the list.
    EXPECT_TRUE(list->getNodeVisible("_txtNotFound"));
    frames(3);
    EXPECT_FALSE(list->getNodeVisible("_navigatorNode"));
}

// The back roads of the list: while the release list is still out the back key and the
// caption's back do nothing; once it is answered, or refused (its error popup goes first), and
// once an open page jump is closed, the back key leaves for the award top, once.
TEST_F(AwardEventNominatedScenesTest, TheBackKeyWaitsForTheReleaseListAndClosesThePageJumpFirst) {
    enum Road { kLate, kRefused, kPageJump };
    const struct {
        const char* name;
        Road road;
    } cases[] = {{"answered late", kLate}, {"refused", kRefused}, {"page jump open", kPageJump}};
    // Each case needs a fresh screen and a fresh recorder, since it ends with the screen on its
    // way out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forty-one princes fill pages of 20, 20 and 1, so the page jump has more than one page to
        // offer.
        nominate(41);
        const char* path = "card/archive/getNonReleaseList";
        std::unique_ptr<fixture::HeldReply> late;
        // The held reply is declared outside this block, so it lives through the whole case. Its
        // handler leaves the request unanswered until release() is called.
        if (c.road == kLate) {
            late = std::make_unique<fixture::HeldReply>(R"({"status":0,"result":[]})");
            server->setHandler(path, late->handler());
        }
        server->setReply(path,
                         c.road == kRefused ? R"({"status":2,"result":{}})" : R"({"status":0,"result":[]})");
        AwardEventNominatedListLayerParameter p;
        p.votingType = VotingType::Main;
        // Uses open() and not openList(), which would wait for the very answer that the late case
        // keeps back.
        auto* list = open<AwardEventNominatedListLayer>(AwardEventNominatedListLayer::kLayout, &p);
        ASSERT_NE(list, nullptr);
        if (c.road == kLate) {
            // Both ways back are tried while the request is out, and sixty frames follow so that a
            // delayed scene change would show as well.
            list->keyBackClicked(nullptr);
            list->pressedBack(nullptr);
            frames(60);
            EXPECT_TRUE(recorder->types.empty()) << "busy while the release list is out";
            late->release();
        }
        waitIdle();
        frames(5);
        if (c.road == kRefused) {
            // Held: the closed popup is freed once its closing action ends.
            engine::RefPtr<PelmoraPopupBase> error(list->getCurrentPopup());
            ASSERT_NE(error.get(), nullptr) << "the refusal is told";
            // Thirty frames pass before the key is pressed, so it meets a popup that has had time
            // to open.
            frames(30);
            list->keyBackClicked(nullptr);
            frames(30);
            EXPECT_FALSE(error->isOpen());
            EXPECT_TRUE(recorder->types.empty()) << "the key closed the error popup only";
        }
        if (c.road == kPageJump) {
            list->onClickedPageSelectButton(nullptr, PartsBase::kTouchUpInside);
            ASSERT_NE(list->getChildByName("pelmora-popup-PrinceGalleryPagePopup"), nullptr);
            frames(30);
            list->keyBackClicked(nullptr);
            frames(60);
            // Looked up by name among the children: the page jump has to be detached from the list
            // and not only closed.
            EXPECT_EQ(list->getChildByName("pelmora-popup-PrinceGalleryPagePopup"), nullptr);
            EXPECT_TRUE(recorder->types.empty()) << "the key closed the page jump only";
        }
        // Two presses in a row and one expected scene change: the second finds the screen already
        // leaving and must add nothing.
        list->keyBackClicked(nullptr);
        list->keyBackClicked(nullptr);
        frames(90);
        EXPECT_EQ(recorder->types, std::vector<int>{SCENE_AWARD_EVENT_TOP});
        // Runs the fixture's own TearDown() and SetUp(), so the next case gets an empty scene and
        // a new recorder. After the last case the framework's own TearDown() still finds a fixture
        // that is set up.
        TearDown();
        SetUp();
    }
}

// The clicks are handed to the list directly with a page number and a card, which allows a page
// that is not the current one.
TEST_F(AwardEventNominatedScenesTest, ATapOnTheCurrentPageOpensThatPrincesDetail) {
    nominate(3);
    AwardEventNominatedListLayerParameter p;
    p.votingType = VotingType::Category;
    p.votingSubType = VotingSubType{4};
    auto* list = openList(p);
    ASSERT_NE(list, nullptr);
    testsupport::TestAccess::cellClicked(*list, 1, 1001); // a neighbour page: nothing
    frames(30);
    EXPECT_TRUE(recorder->types.empty());
    testsupport::TestAccess::cellClicked(*list, 0, 1002);
    testsupport::TestAccess::cellClicked(*list, 0, 1001); // busy: the change is under way
    frames(90);
    // One entry means that neither the click on page 1 nor the second click on page 0 changed the
    // scene. The card 1002 below shows that the first accepted click won.
    ASSERT_EQ(recorder->types, (std::vector<int>{SCENE_AWARD_EVENT_NOMINATED_DETAIL}));
    EXPECT_EQ(recorder->detail.cardId, 1002);
    EXPECT_EQ(recorder->detail.votingType, VotingType::Category);
    EXPECT_EQ(recorder->detail.votingSubType, VotingSubType{4});
}

TEST_F(AwardEventNominatedScenesTest, PageCellsNarrowLongNames) {
    using C = AwardEventNominatedCellNode;
    // A name keeps its full size below a width of 46 and is narrowed from there on: 45.9 gives 1,
    // 46 gives 0.8, 60 gives 0.7 and 84 gives 0.5. The last two both bring the name to a width of
    // 42.
    EXPECT_FLOAT_EQ(C::nameScaleFor(60, 1), 0.7f);
    EXPECT_FLOAT_EQ(C::nameScaleFor(84, 1), 0.5f);
    EXPECT_FLOAT_EQ(C::nameScaleFor(46, 1), 0.8f);
    EXPECT_FLOAT_EQ(C::nameScaleFor(45.9f, 1), 1.f);
    nominate(7);
    auto* page = AwardEventNominatedListPage::createFromFile();
    ASSERT_NE(page, nullptr);
    addToScene(page);
    layers.push_back(page);
    std::vector<NominatedCardDto> entries;
    // Seven entries fill the slots 0 to 6, so slot 6 is the last one visible and slot 7 the first
    // one hidden.
    for (int i = 0; i < 7; ++i)
        entries.push_back({1000 + i, ""});
    page->setDispData(VotingType::Main, entries);
    EXPECT_TRUE(page->getNodeVisible("_pageItem[6]"));
    EXPECT_FALSE(page->getNodeVisible("_pageItem[7]"));
    // The address of the first cell is kept across the second setDispData(). Finding the same node
    // afterwards shows that the cell was given new data and not built anew.
    engine::Node* first = page->getObject("_pageItem[0]")->getChildByTag(0);
    entries.resize(2);
    page->setDispData(VotingType::Main, entries);
    EXPECT_FALSE(page->getNodeVisible("_pageItem[2]"));
    EXPECT_EQ(page->getObject("_pageItem[0]")->getChildByTag(0), first) << "rewritten in place";
}

// A cell reports its card through the page only for a release inside its select button.
TEST_F(AwardEventNominatedScenesTest, ACellReportsItsCardForAReleaseInsideItsButton) {
    nominate(1);
    struct Case {
        const char* what;
        const char* button; // null: the cell's own "_selectPageButton"
        unsigned int event;
        bool callback;
        std::vector<long> reported;
    };
    // Only the first case has a release inside, the cell's own button and a callback together.
    // Each of the others takes away one of these three, and nothing may be reported.
    const Case cases[] = {
        {"inside", nullptr, PartsBase::kTouchUpInside, true, {1000}},
        {"outside", nullptr, PartsBase::kTouchUpOutside, true, {}},
        {"another button", "btn_other", PartsBase::kTouchUpInside, true, {}},
        {"no callback", nullptr, PartsBase::kTouchUpInside, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* page = AwardEventNominatedListPage::createFromFile();
        ASSERT_NE(page, nullptr);
        addToScene(page);
        layers.push_back(page);
        std::vector<long> reported;
        if (c.callback) page->setCallbackOnClicked([&reported](long id) { reported.push_back(id); });
        page->setDispData(VotingType::Main, {{1000, ""}});
        auto* cell =
            dynamic_cast<AwardEventNominatedCellNode*>(page->getObject("_pageItem[0]")->getChildByTag(0));
        ASSERT_NE(cell, nullptr);
        engine::Node* button = cell->getObject("_selectPageButton");
        // The foreign button is made for each case but used only where the case names one. No
        // parent holds it, so the reference keeps it alive during the press.
        engine::RefPtr<engine::ControlButton> other(engine::ControlButton::create());
        if (c.button) {
            other->setName(c.button);
            button = other.get();
        }
        ASSERT_NE(button, nullptr);
        // The event is passed to the cell as it is, so a release inside and one outside can be
        // compared without moving a touch.
        cell->btnEvent(button, c.event);
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(AwardEventNominatedScenesTest, AlternativesFollowTheNominatedCardAndOnlyReleasedOnes) {
    nominate(1);
    // Three cards have 900 as their main card: the nominated 1000, then 950 and 920. The main card
    // has no row of its own and must still turn up among the alternatives.
    for (auto [card, main] : {std::pair{1000LL, 900LL}, std::pair{950LL, 900LL}, std::pair{920LL, 900LL}}) {
        MAlternativeCard row;
        row.cardId = card;
        row.mainCardId = main;
        MAlternativeCardDao::updateEntity(row);
    }
    // "result" lists the cards that are not released yet. It is set before the detail opens,
    // because the alternatives are checked right after the opening.
    ConfigCardReleaseInfo::getInstance()->setup(
        CCJSONConverter::getInstance()->dictionaryFrom(R"({"result":["920"]})"));
    AwardEventNominatedDetailLayerParameter p;
    p.cardId = 1000;
    p.votingType = VotingType::Main;
    auto* detail = open<AwardEventNominatedDetailLayer>(AwardEventNominatedDetailLayer::kLayout, &p);
    ASSERT_NE(detail, nullptr);
    // The nominated card comes first, the main card 900 next and then the remaining alternative
    // 950, so the list is not simply sorted by id.
    EXPECT_EQ(testsupport::TestAccess::alternativeListOf(*detail), (Ids{1000, 900, 950}))
        << "the nominated first, 920 unreleased";
    EXPECT_TRUE(detail->getNodeVisible("_alternateButtonNode"));
    // For the grand prix the red decoration shows and the node of the category vote button stays
    // hidden.
    EXPECT_TRUE(detail->getNodeVisible("_decRoseRedSprite"));
    EXPECT_FALSE(detail->getNodeVisible("_voteButtonCategoryNode"));
    EXPECT_EQ(detail->getText("_voteCountLabel"), "0") << "no vote yet";
    EXPECT_EQ(detail->getText("_grandprixVoteItemCountLabel"), "25");
}

// No figure shown (not a deck prince), or a deck prince whose figure files are missing (its
// victory motion would never end): the vote starts at once, the screen never locked.
TEST_F(AwardEventNominatedScenesTest, APrinceWithoutAFigureIsVotedForAtOnce) {
    for (const int deckAssignType : {0, 1}) {
        SCOPED_TRACE(deckAssignType);
        // Writes card 1000 again with the type of this pass, so both passes are about the same
        // prince and differ only in whether he is a deck prince.
        nominate(1, deckAssignType);
        AwardEventNominatedDetailLayerParameter p;
        p.cardId = 1000;
        p.votingType = VotingType::Main;
        auto* detail = open<AwardEventNominatedDetailLayer>(AwardEventNominatedDetailLayer::kLayout, &p);
        ASSERT_NE(detail, nullptr);
        // The node follows the card's type: it is visible for the deck prince even though the
        // files of his figure are missing.
        EXPECT_EQ(detail->getNodeVisible("_selfyNode"), deckAssignType != 0);
        detail->onClickedGrandprixButton(nullptr, PartsBase::kTouchUpInside);
        // Only five frames are allowed before the process and its popup must be there, which
        // leaves no time for a motion to be waited for.
        frames(5);
        ASSERT_NE(testsupport::TestAccess::voteProcessOf(*detail), nullptr);
        EXPECT_TRUE(testsupport::TestAccess::voteProcessOf(*detail)->getIsVoting());
        EXPECT_NE(detail->getChildByName(AwardEventVoteProcess::kCountingPopup), nullptr);
        // A second press while the vote runs starts nothing new.
        AwardEventVoteProcess* first = testsupport::TestAccess::voteProcessOf(*detail);
        detail->onClickedGrandprixButton(nullptr, PartsBase::kTouchUpInside);
        // The same address means that the running process was kept and not replaced by a second
        // one.
        EXPECT_EQ(testsupport::TestAccess::voteProcessOf(*detail), first);
        // The back key goes to the vote's popup first.
        detail->keyBackClicked(nullptr);
        frames(10);
        // Closing the counting popup with the key ends the vote itself, so the process no longer
        // counts as voting.
        EXPECT_FALSE(first->getIsVoting());
        EXPECT_TRUE(recorder->types.empty()) << "the screen stays";
    }
}

TEST_F(AwardEventNominatedScenesTest, PosterExtensionComesFromTheLastPathSegmentOnly) {
    struct Case {
        const char* url;
        const char* extension;
    };
    // Dots in the host name or in a directory do not count: "cdn.example.v2" and "a.b" lie before
    // the last slash. What follows "?" or "#" is cut off as well, so ".jpg?v=2" gives ".jpg", and
    // of "poster#x.y" only "poster" is looked at.
    for (const Case& c : {Case{"https://cdn.example/poster/p_1000.png", ".png"},
                          Case{"https://cdn.example/poster/p_1000.jpg?v=2", ".jpg"},
                          Case{"https://cdn.example.v2/poster/p_1000", ""}, Case{"noext", ""},
                          Case{"https://cdn.example/a.b/poster#x.y", ""}})
        EXPECT_EQ(testsupport::TestAccess::posterExtensionOf<AwardEventNominatedDetailLayer>(c.url),
                  c.extension)
            << c.url;
}

TEST_F(AwardEventNominatedScenesTest, APermissionAnswerAfterTheScreenHasGoneReachesNothing) {
    nominate(1);
    AwardEventNominatedDetailLayerParameter p;
    p.cardId = 1000;
    p.votingType = VotingType::Main;
    auto* detail = open<AwardEventNominatedDetailLayer>(AwardEventNominatedDetailLayer::kLayout, &p);
    ASSERT_NE(detail, nullptr);
    detail->savePoster("/nonexistent/poster_1.png"); // asks for the permission (none on the host)
    // The screen goes while its question about the permission is still open. `layers` is cleared
    // with it, so TearDown() does not touch the removed node.
    detail->removeFromParent();
    layers.clear();
    // The frames give the removed screen time to be freed. A listener that it left behind would
    // then run on freed memory when the event is sent, so reaching the end of the test is itself
    // the check.
    frames(2);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Both answers are sent, because a listener could have been left behind for either of them.
    for (const char* name : {"PERMISSION_GRANTED", "PERMISSION_DENIED"}) {
        engine::EventCustom event(name);
        dispatcher->dispatchEvent(&event);
    }
    frames(2);
    SUCCEED() << "no listener of the freed screen ran";
}

// Saving the poster: the system's answer picks the popup, and the back key leaves each of the
// three open (only their own button closes them).
TEST_F(AwardEventNominatedScenesTest, APosterSaveShowsItsResultAndTheBackKeyLeavesItOpen) {
    nominate(1);
    constexpr const char* kImageUtil = "com/kolvex/pelmora/android/ImageUtilInterface";
    const struct {
        const char* what;
        const char* saved; // what the system's save answers; nullptr: the permission is refused
        const char* popup;
    } cases[] = {
        {"saved", "/sdcard/Pictures/poster_1.png", "AwardEventNominatedDetailLayer::POPUP_POSTER_SAVED"},
        {"not saved", "", "AwardEventNominatedDetailLayer::POPUP_POSTER_SAVE_FAIL"},
        {"permission refused", nullptr, "AwardEventNominatedDetailLayer::POPUP_PERMISSION_DENIED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied into a string that the lambda below captures by value, so the registered method
        // does not depend on the case table.
        const std::string answer = c.saved ? c.saved : "";
        // Registers a replacement for the Java method that stores the picture. By its signature it
        // takes a string and returns one, and the popup expected in the first two cases depends on
        // what it returns.
        engine::JniRegistry::getInstance()->registerStaticMethod(
            kImageUtil, "saveToExternalStorage", "(Ljava/lang/String;)Ljava/lang/String;",
            [answer](const engine::JniCall&) { return engine::JniValue(std::string(answer)); });
        AwardEventNominatedDetailLayerParameter p;
        p.cardId = 1000;
        p.votingType = VotingType::Main;
        auto* detail = open<AwardEventNominatedDetailLayer>(AwardEventNominatedDetailLayer::kLayout, &p);
        ASSERT_NE(detail, nullptr);
        constexpr const char* kPermission = "com/kolvex/pelmora/android/PermissionUtilInterface";
        // verifyPermission answers false here, so savePoster() asks for the permission and does
        // not save. The answer to that question is the event sent below.
        if (!c.saved) // the permission is not held: it is asked for, and refused
            engine::JniRegistry::getInstance()->registerStaticMethod(
                kPermission, "verifyPermission", "(Ljava/lang/String;)Z",
                [](const engine::JniCall&) { return engine::JniValue(false); });
        detail->savePoster("/nonexistent/poster_1.png");
        if (!c.saved) {
            // The test sends the system's refusal itself, under the event name that the screen
            // listens for.
            engine::EventCustom denied("PERMISSION_DENIED");
            engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&denied);
            // Taken out again at once, so the refusal does not carry over into a later test.
            engine::JniRegistry::getInstance()->unregisterClass(kPermission);
        }
        frames(30);
        // Three different outcomes end in the same place, the current popup of the layer, and only
        // its name tells them apart.
        PelmoraPopupBase* popup = detail->getCurrentPopup();
        ASSERT_TRUE(popup && popup->isOpen());
        EXPECT_EQ(popup->getName(), c.popup);
        detail->keyBackClicked(nullptr);
        frames(30);
        // The popup is fetched anew after the key and the frames. The old pointer would no longer
        // be valid if the popup had closed and been freed after all.
        EXPECT_TRUE(detail->getCurrentPopup() && detail->getCurrentPopup()->isOpen()) << "still open";
        EXPECT_TRUE(recorder->types.empty()) << "the screen stays";
        // The replaced save method is removed and the screen closed for each case, so the next one
        // registers its own answer and opens a detail without a popup.
        engine::JniRegistry::getInstance()->unregisterClass(kImageUtil);
        detail->removeFromParent();
        layers.clear();
        frames(2);
    }
}

// Leaving the detail deletes the posters it saved in the cache, and only those; the back key
// closes the poster popup alone before it leaves the screen.
TEST_F(AwardEventNominatedScenesTest, LeavingTheDetailDeletesItsPostersAndTheBackKeyClosesThePosterFirst) {
    nominate(1);
    // The path is put together without a separator, so getCachePath() has to end in one.
    const std::string dir = PlatformUtils::getCachePath() + "pelmora/still";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(dir);
    // Both files have the same content and lie in the same directory, so only their names can
    // decide which of them is deleted.
    for (const char* name : {"/poster_20270102.png", "/still_0000005.jpg"})
        files->writeStringToFile("x", dir + name);
    AwardEventNominatedDetailLayerParameter p;
    p.cardId = 1000;
    p.votingType = VotingType::Main;
    auto* detail = open<AwardEventNominatedDetailLayer>(AwardEventNominatedDetailLayer::kLayout, &p);
    ASSERT_NE(detail, nullptr);
    // A plain node under the name of the poster popup is enough, because the detail looks for the
    // popup by name; no picture has to be loaded.
    engine::Node* poster = engine::Node::create();
    poster->setName("pelmora-popup-AwardEventPosterPopup");
    detail->addChild(poster);
    detail->keyBackClicked(nullptr);
    // Checked without running a frame: the key detaches the poster at once.
    EXPECT_EQ(detail->getChildByName("pelmora-popup-AwardEventPosterPopup"), nullptr);
    EXPECT_TRUE(recorder->types.empty()) << "only the poster went";
    detail->removeFromParent();
    layers.clear();
    // The posters are deleted as the layer leaves the scene, so the files can be checked directly
    // after removeFromParent().
    EXPECT_FALSE(files->isFileExist(dir + "/poster_20270102.png"));
    EXPECT_TRUE(files->isFileExist(dir + "/still_0000005.jpg")) << "a still is no poster";
    // The detail leaves this file alone, so the test removes it itself and does not leave it to
    // later tests.
    files->removeFile(dir + "/still_0000005.jpg");
}

// The search is made through the popup's buttons and then loaded from the saved options into a new
// object. That way the test checks what was stored and not what the popup still holds in memory.
TEST_F(AwardEventNominatedScenesTest, TheSearchIsSavedPerVoteAndReadBack) {
    nominate(10);
    AwardEventNominatedListLayerParameter p;
    p.votingType = VotingType::Category;
    p.votingSubType = VotingSubType{3};
    auto* list = openList(p);
    ASSERT_NE(list, nullptr);
    list->onClickedSearchButton(nullptr, PartsBase::kTouchUpInside);
    auto* search = dynamic_cast<AwardEventCardSelectPopup*>(
        list->getChildByName("pelmora-popup-AwardEventCardSelectPopup"));
    ASSERT_NE(search, nullptr);
    // Cute (4) on, Passion (1) on and off again, only-voted on.
    for (const char* name : {"_btnCute", "_btnPassion", "_btnPassion", "_btnCheck", "_btnSearch"})
        search->btnEvent(search->getObject(name), PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_EQ(list->getChildByName("pelmora-popup-AwardEventCardSelectPopup"), nullptr) << "closed";
    // The filter for voted princes applies as soon as the popup is confirmed: ten are nominated,
    // none has a vote, so no page is left.
    EXPECT_EQ(pageCount(list), 0) << "nobody voted for yet";
    // Written under this vote's key, read back as the same state; another vote's key is untouched.
    PrinceAwardSearchParameter saved;
    saved.loadSetting(PelmoraOptionManager::getInstance(),
                      PrinceAwardSearchParameter::settingKey(12, VotingType::Category, VotingSubType{3}));
    EXPECT_TRUE(saved.viewOnlyVotedFlg);
    EXPECT_TRUE(saved.searchParameter->attributeSelection.at(CardAttr(4)));
    EXPECT_FALSE(saved.searchParameter->attributeSelection.at(CardAttr(1)));
    PrinceAwardSearchParameter other;
    // This key differs from the saved one in the category alone, 4 and not 3. A default state here
    // shows that the sub type is part of the key.
    other.loadSetting(PelmoraOptionManager::getInstance(),
                      PrinceAwardSearchParameter::settingKey(12, VotingType::Category, VotingSubType{4}));
    EXPECT_TRUE(other.isDefault());
    // A copy shares nothing with its source.
    PrinceAwardSearchParameter copy = saved;
    // searchParameter is reached through a pointer, so a copy made member by member would share
    // it, and the change made here would show up in `saved`.
    copy.searchParameter->attributeSelection[CardAttr(4)] = false;
    EXPECT_TRUE(saved.searchParameter->attributeSelection.at(CardAttr(4)));
}

// Opens the popup on its own, without the list screen and without callbacks, and hands it a state
// with unusual values to see which of them each button changes.
TEST_F(AwardEventNominatedScenesTest, SearchWithoutACallbackStaysOpen) {
    auto* search = AwardEventCardSelectPopup::createFromFile();
    ASSERT_NE(search, nullptr);
    addToScene(search);
    layers.push_back(search);
    PrinceAwardSearchParameter state;
    state.value1 = 7;
    // With its entry removed, attribute 3 has nothing to switch. The button for it must not add
    // the entry back.
    state.searchParameter->attributeSelection.erase(CardAttr(3));
    search->setDispData(state, 12);
    search->btnEvent(search->getObject("_btnGentle"), PartsBase::kTouchUpInside); // no entry: nothing
    // Asked with count(), as operator[] on a map would itself create the missing entry.
    EXPECT_EQ(search->getSearchParameter().searchParameter->attributeSelection.count(CardAttr(3)), 0u);
    search->btnEvent(search->getObject("_btnSearch"), PartsBase::kTouchUpInside);
    frames(30);
    // The popup was given 7 and now holds 0, while the caller's object further down still has its
    // 7: the popup works on a copy.
    EXPECT_EQ(search->getSearchParameter().value1, 0);
    EXPECT_NE(search->getParent(), nullptr) << "no search callback: the popup stays";
    EXPECT_EQ(state.value1, 7) << "the caller's state is not edited";
    // Reset clears both integers and keeps the attribute entries as they are.
    search->btnEvent(search->getObject("_btnPassion"), PartsBase::kTouchUpInside);
    // Both integers are set again in the caller's object and handed over a second time, so the
    // zeros after the reset come from the reset.
    state.value1 = 7;
    state.value2 = 9;
    search->setDispData(state, 12);
    search->btnEvent(search->getObject("_btnReset"), PartsBase::kTouchUpInside);
    EXPECT_EQ(search->getSearchParameter().value1, 0);
    EXPECT_EQ(search->getSearchParameter().value2, 0);
    EXPECT_EQ(search->getSearchParameter().searchParameter->attributeSelection.count(CardAttr(3)), 0u);
    // Attribute 1 was switched on before the second setDispData(), which put the caller's state in
    // its place. It is off there and the reset leaves it off.
    EXPECT_FALSE(search->getSearchParameter().searchParameter->attributeSelection.at(CardAttr(1)));
    // Without a close callback the closing timeline's end leaves the popup where it is.
    search->btnEvent(search->getObject("btn_dummy"), PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_NE(search->getParent(), nullptr) << "no close callback: nothing happens at the end";
}

// The order of the steps is the point: the search opens, a list of names opens from it, the key
// closes the search, and only then is the list confirmed. Its answer goes to a popup that has
// already left the screen.
TEST_F(AwardEventNominatedScenesTest, TheBackKeyClosesTheSearchUnderAnOpenListWhoseAnswerThenReachesNothing) {
    server->setReply("card/archive/getNonReleaseList", R"({"status":0,"result":[]})");
    nominate(3);
    AwardEventNominatedListLayerParameter p;
    p.votingType = VotingType::Category;
    p.votingSubType = VotingSubType{3};
    auto* list = openList(p);
    ASSERT_NE(list, nullptr);
    list->onClickedSearchButton(nullptr, PartsBase::kTouchUpInside);
    auto* search = dynamic_cast<AwardEventCardSelectPopup*>(
        list->getChildByName("pelmora-popup-AwardEventCardSelectPopup"));
    ASSERT_NE(search, nullptr);
    search->btnEvent(search->getObject("btn_prince"), PartsBase::kTouchUpInside);
    // The reference keeps the list alive to the end of the test, since it is still needed after
    // the popup that opened it has gone.
    engine::RefPtr<PrinceGallerySelectPopup> names(
        dynamic_cast<PrinceGallerySelectPopup*>(list->getChildByName(PrinceGallerySelectPopup::kNodeName)));
    ASSERT_NE(names.get(), nullptr) << "the list sits beside the search popup";
    list->keyBackClicked(nullptr);
    frames(30);
    ASSERT_EQ(list->getChildByName("pelmora-popup-AwardEventCardSelectPopup"), nullptr)
        << "the back key closes the search popup, the list stays";
    // The list's answer lands in the closed popup's own copy, never in the screen's search.
    names->btnEvent(names->getObject("_btnOk"), PartsBase::kTouchUpInside);
    frames(30);
    // The settings are loaded anew from the options. A default state shows that the late answer
    // was not stored for this vote.
    PrinceAwardSearchParameter saved;
    saved.loadSetting(PelmoraOptionManager::getInstance(),
                      PrinceAwardSearchParameter::settingKey(12, VotingType::Category, VotingSubType{3}));
    EXPECT_TRUE(saved.isDefault());
}

// Each condition button opens its list beside the popup; a chosen row becomes the condition, a
// list confirmed with nothing chosen puts the default back. The voice-actor list of an event
// without nominated princes offers nothing.
TEST_F(AwardEventNominatedScenesTest, AConditionListSetsItsConditionOrPutsTheDefaultBack) {
    // The popup adds its lists to its own parent, so it gets a plain node as its parent, where the
    // lists can be found by name.
    auto* host = engine::Node::create();
    addToScene(host);
    auto* search = AwardEventCardSelectPopup::createFromFile();
    ASSERT_NE(search, nullptr);
    host->addChild(search);
    // Event 99 has no nominated princes in this test, which is what leaves the voice-actor list
    // empty at the end. The conditions start from their defaults.
    search->setDispData(PrinceAwardSearchParameter(), 99);
    // Presses one condition button and returns the list that it opened, or a null reference if
    // none did. Without the removal getChildByName() could give the earlier list again on the next
    // call.
    auto listOf = [&](const char* button) {
        search->btnEvent(search->getObject(button), PartsBase::kTouchUpInside);
        auto* list = dynamic_cast<PrinceGallerySelectPopup*>(
            host->getChildByName(PrinceGallerySelectPopup::kNodeName));
        if (list) list->removeFromParent(); // the next list is found alone
        return engine::RefPtr<PrinceGallerySelectPopup>(list);
    };
    // A reference, so the comparisons below see what the callbacks change. It holds only as long
    // as the popup keeps the same search object, so setDispData() must not be called again after
    // this.
    const CardSelectCondtion& age = search->getSearchParameter().searchParameter->ageCondition;
    // A copy of the default label, taken before anything is chosen, to compare with once the
    // default is put back.
    const std::string laidOut = age.label;
    auto ages = listOf("btn_age");
    ASSERT_TRUE(ages && ages->getCallbackOnClick());
    // Row 1 is chosen below, so at least two rows are needed.
    ASSERT_GT(testsupport::TestAccess::rowsOf(*ages).size(), 1u);
    // The callback gets a row and whether one was chosen. With (1, true) the text of row 1 becomes
    // the label of the condition.
    ages->getCallbackOnClick()(1, true);
    EXPECT_EQ(age.label, testsupport::TestAccess::rowsOf(*ages)[1]);
    auto again = listOf("btn_age");
    ASSERT_TRUE(again && again->getCallbackOnClick());
    EXPECT_EQ(testsupport::TestAccess::selectedRowOf(*again), testsupport::TestAccess::rowsOf(*ages)[1])
        << "the current label is handed over";
    // With false as the second value the row number does not count: row 0 exists, yet the label
    // goes back to the default and not to the text of that row.
    again->getCallbackOnClick()(0, false);
    EXPECT_EQ(age.label, laidOut);
    auto actors = listOf("btn_act");
    ASSERT_TRUE(actors);
    EXPECT_TRUE(testsupport::TestAccess::rowsOf(*actors).empty());
}

// Writes one voting row for event 12 and the player kMe. The date is left to the caller, because
// it decides the order between equal counts.
void vote(std::int64_t card, VotingType type, int sub, int count, const char* date) {
    TVotingStatus row;
    row.accountId = kMe;
    row.awardEventId = 12;
    row.votingType = type;
    row.votingSubType = VotingSubType{sub};
    row.cardId = card;
    row.voteCount = count;
    row.lastVoteDate = date;
    TVotingStatusDao::updateEntity(row);
}

TEST_F(AwardEventNominatedScenesTest, FavouritesRankTheVotesAndKeepEachCategorysTopPrince) {
    nominate(6);
    vote(1000, VotingType::Main, 0, 20, "2026-06-01 10:00:00");
    vote(1001, VotingType::Main, 0, 30, "2026-06-01 10:00:00");
    vote(1002, VotingType::Main, 0, 20, "2026-06-02 10:00:00"); // the later of two 20s first
    vote(1003, VotingType::Main, 0, 10, "2026-06-01 10:00:00");
    vote(1004, VotingType::Category, 2, 5, "2026-06-01 10:00:00");
    vote(1005, VotingType::Category, 2, 5, "2026-06-01 10:00:00"); // equal and as late: replaces
    vote(1000, VotingType::Category, 7, 1, "2026-06-01 10:00:00");
    const AwardEventInfoDto event = AwardEventLogic::getCurrentEvent();
    std::vector<std::pair<std::int64_t, int>> ranks;
    for (const AwardEventRankingDto& row :
         testsupport::TestAccess::grandprixRowsOf<AwardEventFavoritesListLayer>(event))
        ranks.emplace_back(row.cardId, row.rank);
    // Thirty votes give rank 1. The two princes with 20 share rank 2, and 1002 stands first
    // because his last vote is a day later. The prince with 10 gets rank 4, since a rank counts
    // the princes ahead and not the different numbers of votes.
    EXPECT_EQ(ranks, (std::vector<std::pair<std::int64_t, int>>{{1001, 1}, {1002, 2}, {1000, 2}, {1003, 4}}));
    const auto categories = testsupport::TestAccess::categoryRowsOf<AwardEventFavoritesListLayer>(event);
    ASSERT_EQ(categories.size(), 10u) << "two winners, eight empty categories";
    EXPECT_EQ(categories[0].cardId, 1005);
    EXPECT_EQ(categories[1].votingSubType, VotingSubType{7});
    EXPECT_EQ(categories[2].cardId, 0);
    // Categories 2 and 7 have winners, so the empty rows begin with category 1.
    EXPECT_EQ(categories[2].votingSubType, VotingSubType{1}) << "the empty ones after, by category";

    // A cell: medals for the first three only; an empty row names its category.
    AwardCategoryNameDataManager::getInstance()->setup(engine::ValueMap{
        {"voteNameList", engine::Value(list(R"([{"votingSubType":1,"name":"Teacher","shortName":"T"}])"))}});
    // The name table set above knows category 1 alone, and both rows given to the cell below
    // belong to it.
    auto* cell = AwardEventRankingCellNode::createFromFile(12, VotingType::Category, false);
    ASSERT_NE(cell, nullptr);
    addToScene(cell);
    layers.push_back(cell);
    // The values are the card, its rank, the votes, the category and the unit. Rank 4 still shows
    // the ranking node but neither of the two medals checked here.
    cell->setDispData({1000, 4, 1234567, VotingSubType{1}, "votes"});
    EXPECT_TRUE(cell->getNodeVisible("_rankingNode"));
    EXPECT_FALSE(cell->getNodeVisible("_rankingSpriteGold") || cell->getNodeVisible("_rankingSpriteBronze"));
    // The count is grouped by thousands, and the unit follows it without a space.
    EXPECT_EQ(cell->getText("_voteCountLabel"), "1,234,567votes");
    EXPECT_EQ(cell->getText("_categoryShortNameLabel"), "T");
    // Card 0 marks an empty row. The same cell is used again, so the face and the rank of the row
    // before have to be hidden.
    cell->setDispData({0, 0, 0, VotingSubType{1}, "votes"});
    EXPECT_FALSE(cell->getNodeVisible("_princeFace"));
    EXPECT_FALSE(cell->getNodeVisible("_rankingNode"));
    EXPECT_TRUE(cell->getNodeVisible("_categoryNameLabel"));
    EXPECT_EQ(cell->getText("_categoryNameLabel"), "Teacher");
    std::vector<std::int64_t> pressed;
    cell->setCallbackOnClickedVoteButton(
        [&pressed](const AwardEventRankingDto& row) { pressed.push_back(row.cardId); });
    auto* button = dynamic_cast<AwardEventVoteButton*>(cell->getObject("_voteButton"));
    ASSERT_NE(button, nullptr);
    button->onClickedVoteButton(nullptr, PartsBase::kTouchUpInside);
    // The callback receives the row with card 0, so whoever handles the press has to recognise an
    // empty category by that id.
    EXPECT_EQ(pressed, (std::vector<std::int64_t>{0})) << "an empty row still reports itself";
}

TEST_F(AwardEventNominatedScenesTest, FavouritesVoteFromARowAndAnEmptyCategoryOpensItsList) {
    nominate(2);
    vote(1001, VotingType::Main, 0, 4, "2026-06-01 10:00:00");
    // Loaded without open(), because that helper hands a scene parameter over and this screen is
    // opened without one.
    auto* favourites =
        dynamic_cast<AwardEventFavoritesListLayer*>(PartsBase::loadUI(AwardEventFavoritesListLayer::kLayout));
    ASSERT_NE(favourites, nullptr);
    addToScene(favourites);
    layers.push_back(favourites);
    frames(30);
    ASSERT_EQ(testsupport::TestAccess::shownRowsOf(*favourites).size(), 1u);
    favourites->voteButtonAction(testsupport::TestAccess::shownRowsOf(*favourites).front());
    frames(5);
    ASSERT_NE(testsupport::TestAccess::voteProcessOf(*favourites), nullptr);
    EXPECT_NE(favourites->getChildByName(AwardEventVoteProcess::kCountingPopup), nullptr);
    favourites->keyBackClicked(nullptr); // the vote's popup takes the key
    frames(30);
    EXPECT_FALSE(testsupport::TestAccess::voteProcessOf(*favourites)->getIsVoting());

    favourites->onClickedCategoryButton(nullptr, PartsBase::kTouchUpInside);
    frames(10);
    ASSERT_EQ(testsupport::TestAccess::shownRowsOf(*favourites).size(), 10u);
    // The player gets one item for category votes first, so a missing item cannot be what answers
    // the press.
    own(kSubItem, 1);
    // Nobody has a category vote, so the ten rows stand in the order of the categories and index 3
    // is category 4. The press opens the nominated list for that category, and the parameter kept
    // by the recorder has to name it.
    favourites->voteButtonAction(testsupport::TestAccess::shownRowsOf(*favourites)[3]);
    frames(90);
    ASSERT_EQ(recorder->types, (std::vector<int>{SCENE_AWARD_EVENT_NOMINATED_LIST}));
    EXPECT_EQ(recorder->list.votingType, VotingType::Category);
    EXPECT_EQ(recorder->list.votingSubType, VotingSubType{4});
}

} // namespace
