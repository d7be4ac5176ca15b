// The quest list's supporter page on the main-road account: when the supporters are fetched
// or the kept ones shown, what a tab, the update frame and the attribute filter show, and
// where choosing a supporter and the back button lead.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MNpcDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestNpcDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/quest/NewRingPrincePopup.h"
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"
#include "Classes/pelmora/parts/quest/SupporterListTab.h"
#include "Classes/pelmora/tutorial/BeginnerLessonParts.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Clock.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/quest/QuestScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

using questscreen::topLayer;

// Runs the supporter page against the base fixture's app and server. A test usually fills
// ConfigQuest, opens the page, drives the layer directly and compares its flags with the request
// count for quest/play/support. ConfigSupporterList and two static members of QuestListLayer
// outlive a screen, so they are cleared around each test. Otherwise supporters or a scroll place
// kept by one test would change what the next one fetches or shows.
class QuestListSupporterPageTest : public questscreen::QuestScreenFixture {
protected:
    // The base set-up runs first, then the kept supporters and the static scroll state are
    // dropped, so the first visit to the page starts with nothing kept and has to fetch.
    void SetUp() override {
        QuestScreenFixture::SetUp();
        ConfigSupporterList::destroyInstance();
        QuestListLayer::_keepScrollOffsetY = false;
        QuestListLayer::_scrollOffsetYList.fill(0);
    }
    void TearDown() override {
        // One test switches to stepped time. The clock is put back before the base teardown, and
        // this is done whether or not the test changed it, so the setting cannot leak into the
        // next test.
        engine::clock::useWallTime();
        QuestScreenFixture::TearDown();
        ConfigSupporterList::destroyInstance();
    }

    // The quest list of area 1 opened on its supporter page for quest 1001, its list shown.
    QuestListLayer* openSupporterPage() {
        // ConfigQuest is filled before the scene change because the parameter object carries no
        // quest id. The quest to support is read from this shared object.
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaGroupId = 1;
        quest->selectAreaId = 1;
        quest->questId = 1001;
        quest->questGroupId = 101;
        // The 1 in the parameter is the page to open on: 0 is the quests, 1 the supporters.
        // Calling this again from an open list makes a new visit, which is how the refetch rules
        // are exercised.
        app->changeSceneExec(
            SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_QUEST_MAP_DETAIL, 1, false)));
        return waitSupporterPage();
    }
    // Waits up to 10 seconds and returns nullptr if the page does not come, so callers assert on
    // the result before using it. The layer is looked up on each pass instead of being held, since
    // a scene change can replace it meanwhile.
    QuestListLayer* waitSupporterPage() {
        if (!pumpUntil(
                [&] {
                    QuestListLayer* list = topLayer<QuestListLayer>();
                    // The order of the conditions matters: the list view has to exist before its
                    // state can be read through the dereferenced pointer. A view that exists but
                    // is still moving its rows in does not count yet, as its state is not kShown.
                    return list && idle() && testsupport::TestAccess::supporterListViewOf(*list) &&
                           testsupport::TestAccess::listStateOf(*testsupport::TestAccess::supporterListViewOf(
                               *list)) == AbstractListboxView::kShown;
                },
                10s))
            return nullptr;
        return topLayer<QuestListLayer>();
    }
    // A name without a node counts as not visible, so an expectation of false holds for an absent
    // node as well as for a hidden one.
    static bool visible(QuestListLayer* list, const char* member) {
        engine::Node* node = list->getObject(member);
        return node && node->isVisible();
    }
    // A touch from the middle of the supporter list, moved by dy points (up is positive).
    static void drag(QuestListLayer* list, float dy) {
        AbstractListboxView* view = testsupport::TestAccess::supporterListViewOf(*list);
        // The view's position is in its parent's space while touches are in world points, so the
        // parent does the conversion.
        const engine::Vec2 origin = view->getParent()->convertToWorldSpace(view->getPosition());
        // Whole points, so that a move of exactly 6 stays exactly 6.
        const engine::Vec2 start(std::round(origin.x + view->getViewSize().width / 2),
                                 std::round(origin.y + view->getViewSize().height / 2));
        // One Touch object serves the whole gesture, so the layer can compare the moved point with
        // the start point. The handlers are called directly with no frame in between, so a caller
        // can check the outcome as soon as drag returns.
        engine::Touch touch;
        touch.setTouchInfo(0, start);
        list->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(0, engine::Vec2(start.x, start.y + dy));
        list->onTouchMoved(&touch, nullptr);
        list->onTouchEnded(&touch, nullptr);
    }
};

// Opens the page by hand instead of through openSupporterPage, because the moment the list view
// first appears has to be caught, and the helper returns only after the rows stand.
TEST_F(QuestListSupporterPageTest, TheFetchedSupportersStandOnPageOneAndTheChosenOneOpensTheParty) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    // The app's clock follows the frames, as the scheduler does.
    engine::clock::useSteppedTime();
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->areaGroupId = 1;
    quest->selectAreaId = 1;
    quest->questId = 1001;
    app->changeSceneExec(
        SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_QUEST_MAP_DETAIL, 1, false)));
    ASSERT_TRUE(pumpUntil([&] { return count("quest/play/support") == 1; }, 10s));
    // However soon the reply comes, the list shows half a second after the request.
    QuestListLayer* shown = nullptr;
    // The lambda writes the layer into shown on each pass and stops at the first one with a list
    // view, so the clock read just below is the time of showing, not some later frame.
    ASSERT_TRUE(pumpUntil(
        [&] {
            shown = topLayer<QuestListLayer>();
            return shown && testsupport::TestAccess::supporterListViewOf(*shown);
        },
        10s));
    // With a request at 2.0, a list appearing at 2.5 passes and one at 2.4 fails. The 1e-6
    // forgives rounding in the sum of the frame steps.
    EXPECT_GE(engine::clock::now() - shown->_supporterRequestTime, 0.5 - 1e-6);
    QuestListLayer* list = waitSupporterPage();
    ASSERT_NE(list, nullptr);
    // Still one request: building the list after the reply must not ask the server again.
    EXPECT_EQ(count("quest/play/support"), 1);
    EXPECT_EQ(list->getPageView()->getCurPageIndex(), 1);
    EXPECT_EQ(list->getPageView()->getPages().size(), 2u);
    ASSERT_EQ(list->getShownSupporters().size(), 1u);
    EXPECT_EQ(list->getShownSupporters()[0]->accountId, 200001);
    EXPECT_TRUE(visible(list, "node_tabs"));
    EXPECT_TRUE(visible(list, "node_edit_support"));
    EXPECT_FALSE(visible(list, "node_no_support_message"));
    EXPECT_TRUE(list->_isBackKeyEnabled);

    // A row without a card only sounds.
    ConfigSupporter empty;
    // The default supporter has no card, so choosing it must leave the scene alone. The three
    // frames give a wrongly started scene change time to show up in opened.
    list->selectSupporter(&empty);
    frames(3);
    EXPECT_TRUE(opened.empty());

    list->selectSupporter(list->getShownSupporters()[0]);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_MEMBER});
    // The choice is handed over through ConfigQuest, so the supporter has to be stored there by
    // the time the party screen opens.
    EXPECT_EQ(ConfigQuest::getInstance()->configSupporter.accountId, 200001);
}

// Four visits in a row, told apart by the request count: 1 after the first, still 1 for the kept
// list, 2 once the interval applies again, and 3 when a refresh is forced.
TEST_F(QuestListSupporterPageTest, KeptSupportersComeBackAfterThePrinceDetailAndAreFetchedAgainOtherwise) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    ASSERT_NE(openSupporterPage(), nullptr);
    ASSERT_EQ(count("quest/play/support"), 1);

    // Back from a supporter's prince detail: the kept list, no request.
    ConfigSupporterList::getInstance()->_intervalApplies = false;
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(count("quest/play/support"), 1);
    EXPECT_EQ(list->getShownSupporters().size(), 1u);
    // Clearing the flag is good for a single visit. The visit that used the kept list sets it
    // back, which is why the next one fetches.
    EXPECT_TRUE(ConfigSupporterList::getInstance()->_intervalApplies);

    // The refetch interval is 0: any later visit asks again.
    ASSERT_NE(openSupporterPage(), nullptr);
    EXPECT_EQ(count("quest/play/support"), 2);

    // A refused start demands a fetch even while the interval does not apply.
    ConfigSupporterList::getInstance()->_intervalApplies = false;
    // Both flags are set so that they contradict each other: the interval flag alone would show
    // the kept list, as above, and the forced refresh has to win.
    ConfigSupporterList::getInstance()->_forceRefresh = true;
    ASSERT_NE(openSupporterPage(), nullptr);
    EXPECT_EQ(count("quest/play/support"), 3);
    // The demand is used up by the fetch. If it stayed set, later visits would fetch again
    // whatever the interval says.
    EXPECT_FALSE(ConfigSupporterList::getInstance()->_forceRefresh);
}

TEST_F(QuestListSupporterPageTest, AnotherPlayersSupportersShowInTheirPopupUntilItCloses) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->getShownSupporters().empty());
    // The reply is registered before the request goes out. Its empty list is enough here, since
    // what is checked is the popup and the locks around it, not its rows.
    server->setReply("account/attribute-support/others",
                     R"({"status":0,"result":{"otherAttributeSupportList":[]}})");
    testsupport::TestAccess::requestSupporterDetail(*list, list->getShownSupporters()[0]);
    SupporterInfoPopup* info = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            info = dynamic_cast<SupporterInfoPopup*>(
                list->getChildByName(QuestListLayer::kSupporterInfoPopupName));
            return info != nullptr;
        },
        10s));
    EXPECT_EQ(info->getLocalZOrder(), QuestListLayer::kPopupZOrder);
    // While the popup is up, both the supporter rows and the back key are locked, so neither can
    // act on the list underneath.
    EXPECT_FALSE(list->_isSupporterTouchEnabled);
    EXPECT_FALSE(list->_isBackKeyEnabled);
    frames(30);
    info->invokeButtonEvent("btn_close");
    // The two locks are checked right after the popup is found gone, with no extra frames, so they
    // have to be released by the time it leaves the list.
    ASSERT_TRUE(
        pumpUntil([&] { return !list->getChildByName(QuestListLayer::kSupporterInfoPopupName); }, 5s));
    EXPECT_TRUE(list->_isSupporterTouchEnabled);
    EXPECT_TRUE(list->_isBackKeyEnabled);
}

TEST_F(QuestListSupporterPageTest, ANewRingPrinceIsAnnouncedOnceAndItsButtonOpensTheExchange) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT, SCENE_GACHA_EXCHANGE});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    // Covers both answers of showNewRingPrincePopup: with the flag at 0 it returns false, with 1
    // it returns true and puts the flag back to 0, so the same prince is not announced twice.
    ConfigQuest::getInstance()->setIsOpenedNewObject(0);
    EXPECT_FALSE(list->showNewRingPrincePopup());
    ConfigQuest::getInstance()->setIsOpenedNewObject(1);
    ASSERT_TRUE(list->showNewRingPrincePopup());
    EXPECT_EQ(ConfigQuest::getInstance()->getIsOpenedNewObject(), 0);
    // The popup is looked up under the root of the node tree and not under the list, so the
    // parents are climbed until there is none.
    engine::Node* top = list;
    while (top->getParent())
        top = top->getParent();
    auto* popup = dynamic_cast<NewRingPrincePopup*>(top->getChildByName("pelmora-popup-NewRingPrincePopup"));
    ASSERT_NE(popup, nullptr);
    // The button is pressed only after the popup has reached kOpen, so the press does not fall
    // into its opening.
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 2s));
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_GACHA_EXCHANGE});
}

TEST_F(QuestListSupporterPageTest, AnEmptyTabKeepsTheListBoxAndPullsTheUpdateFrameOut) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    AbstractListboxView* view = testsupport::TestAccess::supporterListViewOf(*list);
    const int tab = ConfigSupporterList::getInstance()->_currentTab;

    // Any tab other than the current one will do, since the one supporter of the scenario stands
    // in the current tab. For a current tab of 5 this picks 0, and for 0 it picks 1.
    list->tabSwitchedAction(tab == 0 ? 1 : 0);
    ASSERT_TRUE(pumpUntil(
        [&] { return testsupport::TestAccess::listStateOf(*view) == AbstractListboxView::kShown; }, 2s));
    EXPECT_EQ(testsupport::TestAccess::supporterListViewOf(*list), view)
        << "a tab switch refreshes the box in place";
    EXPECT_TRUE(list->getShownSupporters().empty());
    EXPECT_TRUE(visible(list, "node_no_support_message"));
    EXPECT_TRUE(list->_isSupporterFrameShown);

    // Going back is checked without running a frame: the rows, the frame flag and the message all
    // have to change inside the call itself.
    list->tabSwitchedAction(tab);
    EXPECT_EQ(list->getShownSupporters().size(), 1u);
    EXPECT_FALSE(list->_isSupporterFrameShown) << "a tab with supporters puts the frame back";
    EXPECT_FALSE(visible(list, "node_no_support_message"));
}

// The shipped frame is a part of its own: an empty tab slides it in, and its button asks the
// update and slides it back.
TEST_F(QuestListSupporterPageTest, TheShippedUpdateFrameSlidesInAndItsButtonAsksTheUpdate) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    // The update has to be enabled in the app config before the page opens, so the entry is stored
    // ahead of openSupporterPage.
    MAppConfig updates;
    updates.name = "support_update_enable_flg";
    updates.val = "1";
    MAppConfigDao::updateEntity(updates);
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    auto* frame = dynamic_cast<PartsBase*>(list->getObject("update_supporter_frame"));
    ASSERT_NE(frame, nullptr);
    // Two levels are looked up: the part placed on the list, and the node inside it that does the
    // sliding. Visibility and position are checked on the inner node.
    engine::Node* inner = frame->getObject("node_frame");
    auto* button = dynamic_cast<engine::ControlButton*>(frame->getObject("btn_update"));
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(inner->isVisible());

    const int tab = ConfigSupporterList::getInstance()->_currentTab;
    list->tabSwitchedAction(tab == 0 ? 1 : 0);
    ASSERT_TRUE(pumpUntil([&] { return list->_isSupporterFrameShown; }, 2s));
    // The flag turns true before the slide is over, so twelve more frames pass before the resting
    // position of (0, 0) is compared.
    frames(12);
    EXPECT_TRUE(inner->isVisible());
    EXPECT_EQ(inner->getPosition(), engine::Vec2(0, 0)) << "slid all the way in";

    // The event is sent through the button itself, so the wiring from the button to the list is
    // tested too, which a direct call to updateSupport would skip.
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    // The flag drops at once, while the node needs some frames to slide out. That is why its
    // visibility is checked only after the popup is open and twelve more frames have passed.
    EXPECT_FALSE(list->_isSupporterFrameShown);
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = list->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        2s));
    EXPECT_EQ(list->getCurrentPopup()->getName(), QuestListLayer::kUpdateConfirmPopup);
    frames(12);
    EXPECT_FALSE(inner->isVisible()) << "the frame went back";
}

TEST_F(QuestListSupporterPageTest, TheUpdateFrameFollowsAFingerThatMovesMoreThanSixPoints) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->_isSupporterFrameShown);
    // The steps build on each other, as the frame keeps its state between drags. A move of -6 is
    // not more than six points and changes nothing, -6.5 brings the frame in and -20 leaves it in.
    // Then +6 is again too short to put it back, and +6.5 does so.
    struct Step {
        float dy;
        bool shown;
    } steps[] = {{-6.0f, false}, {-6.5f, true}, {-20.0f, true}, {6.0f, true}, {6.5f, false}};
    for (const Step& s : steps) {
        drag(list, s.dy);
        EXPECT_EQ(list->_isSupporterFrameShown, s.shown)
            << s.dy << " in list " << list->_touchInSupporterList;
    }
    // On the quest page the same finger does nothing.
    list->pressedBack(nullptr);
    // The last step left the frame hidden, and a drag of -20 is long enough to bring it in on the
    // supporter page. A flag that stays false therefore shows that the quest page ignores the
    // gesture.
    drag(list, -20.0f);
    EXPECT_FALSE(list->_isSupporterFrameShown);
}

// Presses the update three times: once to open the confirmation, once while it is open and once
// while the request is on its way. Just one more request may follow, making two with the page's
// own fetch.
TEST_F(QuestListSupporterPageTest, TheUpdateIsAskedOnceAndFetchesTheCurrentTabOnly) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    list->updateSupport();
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = list->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        2s));
    PelmoraPopupBase* confirm = list->getCurrentPopup();
    EXPECT_EQ(confirm->getName(), QuestListLayer::kUpdateConfirmPopup);
    // The same pointer must come back: a second press neither stacks another popup nor replaces
    // the open one, whose button is pressed next.
    list->updateSupport(); // a second press while it is open
    EXPECT_EQ(list->getCurrentPopup(), confirm);

    confirm->pressButton(1);
    list->updateSupport(); // before the reply
    ASSERT_TRUE(pumpUntil([&] { return count("quest/play/support") == 2; }, 5s));
    // Touch comes back when the reply has been handled. The thirty frames after it leave time for
    // an extra popup or request from the third press to appear before the final counts.
    ASSERT_TRUE(pumpUntil([&] { return list->_isSupporterTouchEnabled && idle(); }, 5s));
    frames(30);
    EXPECT_EQ(list->getCurrentPopup(), nullptr);
    EXPECT_EQ(list->getShownSupporters().size(), 1u);
    EXPECT_EQ(count("quest/play/support"), 2);
    // One entry for each support request, in the order sent. The search text includes the
    // quotation marks, so it matches that whole key and not a longer name containing it. The
    // page's first fetch has no such key and the update has it, giving false, true.
    std::vector<bool> tabSent;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "quest/play/support")
            tabSent.push_back(r.paramText.find("\"attributeSupportTab\"") != std::string::npos);
    EXPECT_EQ(tabSent, (std::vector<bool>{false, true})) << "the update asks for the current tab only";
}

// A refused update gives the buttons and the back key back once its error popup is gone.
TEST_F(QuestListSupporterPageTest, ARefusedUpdateLeavesTheBackKeyWorking) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    list->updateSupport();
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = list->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        2s));
    // The refusal is set after the page has opened, so it hits the update and not the first fetch.
    server->setReply("quest/play/support", R"({"status":2,"result":{}})");
    list->getCurrentPopup()->pressButton(1);
    // The confirmation may still be the current popup for a while after its press, so the wait
    // asks for an open popup with a different name.
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = list->getCurrentPopup();
            return p && p->getName() != QuestListLayer::kUpdateConfirmPopup &&
                   p->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    EXPECT_TRUE(list->_isSupporterTouchEnabled);
    list->hidePopup(false);
    frames(20);
    // The key is sent only after the error popup has been hidden and twenty frames have run, so
    // the press reaches the list itself.
    list->keyBackClicked(nullptr);
    frames(2);
    EXPECT_EQ(list->_pageState, 0) << "the back key leads from the supporters to the quests";
}

TEST_F(QuestListSupporterPageTest, TheFilterMarksItsButtonAndTheBannerMovesTheTabsOnce) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    // The order matches the filter values, so 0 is _allBtn, 3 is _gentleBtn and 5 is _sexyBtn.
    // Values outside 0 to 5, tried here as 7 and -1, fall back to _allBtn.
    const char* buttons[] = {"_allBtn", "_passionBtn", "_coolBtn", "_gentleBtn", "_cuteBtn", "_sexyBtn"};
    struct Case {
        int filter;
        const char* marked;
    } cases[] = {{0, "_allBtn"}, {3, "_gentleBtn"}, {5, "_sexyBtn"}, {7, "_allBtn"}, {-1, "_allBtn"}};
    for (const Case& c : cases) {
        list->_attributeFilter = c.filter;
        list->updateSelectTab();
        // The marked button is the disabled one. For filter 3, getBtnEnable has to be false for
        // _gentleBtn and true for the other five.
        for (const char* b : buttons)
            EXPECT_EQ(list->getBtnEnable(b), std::string(b) != c.marked) << c.filter << " " << b;
    }
    // A press slides the rows in again: the list itself stays on the page.
    list->pressedSelectGentle(nullptr, 32);
    // The second press comes with no frame after the first, so the rows are sent in again while
    // the first slide has just begun. The list still has to end up in kShown.
    list->pressedSelectAll(nullptr, 32);
    ASSERT_TRUE(pumpUntil(
        [&] {
            return testsupport::TestAccess::listStateOf(
                       *testsupport::TestAccess::supporterListViewOf(*list)) == AbstractListboxView::kShown;
        },
        5s));
    EXPECT_TRUE(testsupport::TestAccess::supporterListViewOf(*list)->isVisible());

    auto* bar = dynamic_cast<SupporterListTab*>(list->getObject("supporter_list_tab"));
    ASSERT_NE(bar, nullptr);
    // The bar's place is taken before any banner is set. Two calls of setupSupporterTab must shift
    // it once: from 500 it would go to 457, not to 414.
    const float before = bar->getPositionY();
    list->_banner.bannerId = 3;
    list->_banner.imageId = "ccbi/scene/quest/QuestListLayer.ccbi"; // any file that is there
    ASSERT_TRUE(list->isShowBanner());
    list->setupSupporterTab();
    list->setupSupporterTab();
    EXPECT_FLOAT_EQ(bar->getPositionY(), before - 43.0f);
    // bannerId is still 3 here, so an image path without a file is enough to make isShowBanner
    // false.
    list->_banner.imageId = "images/banner/none.png";
    EXPECT_FALSE(list->isShowBanner());
}

TEST_F(QuestListSupporterPageTest, BackOnTheSupporterPageReturnsToTheQuestsAndBackAgainLeaves) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    const engine::Vec2 offset = testsupport::TestAccess::supporterListViewOf(*list)->getContentOffset();
    // On the supporter page resetOffset must leave the supporter list where it is, so the offset
    // read before the call has to equal the one after it.
    list->resetOffset(7);
    EXPECT_EQ(testsupport::TestAccess::supporterListViewOf(*list)->getContentOffset(), offset);

    list->pressedBack(nullptr);
    frames(2);
    // The first back stays within the same scene and changes just the page, so _isLeaving must
    // still be false afterwards. If it were set here, the second press could be taken for a
    // repeat.
    EXPECT_EQ(currentType(), SCENE_QUEST_LIST);
    EXPECT_EQ(list->_pageState, 0);
    EXPECT_FALSE(visible(list, "node_tabs"));
    EXPECT_FALSE(visible(list, "node_edit_support"));
    EXPECT_FALSE(visible(list, "node_select_attr"));
    EXPECT_FALSE(list->_isLeaving);

    // The map screen is not among the scenes given to reachHome, so it has to be registered before
    // the press that leads to it. It is the same type openSupporterPage passes in the layer
    // parameter.
    recordScreen(SCENE_QUEST_MAP_DETAIL);
    list->pressedBack(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_MAP_DETAIL});
}

// Another reply to the list (the card-limit expansion, a purchase) takes the chosen quest on
// to its supporters here; the stamina shop's replies and a list with no chosen quest stay.
TEST_F(QuestListSupporterPageTest, AnUnlistedReplyOpensTheSupportersOfTheChosenQuest) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->areaGroupId = 1;
    quest->selectAreaId = 1;
    quest->questId = 1001;
    // A null parameter opens the list on its quests, page state 0. The wait then also asks for
    // _isPopupQueueDone, so no popup from the queue comes between the replies sent by hand.
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
    ASSERT_TRUE(pumpUntil(
        [&] {
            QuestListLayer* l = topLayer<QuestListLayer>();
            return l && idle() && l->_isPopupQueueDone;
        },
        10s));
    QuestListLayer* list = topLayer<QuestListLayer>();
    // No quest cell has been chosen yet, so neither reply may change the page or ask for
    // supporters. The twenty frames would let a delayed request show up in the count.
    list->eventConnectionEnd("card/limit/expand", nullptr);
    list->eventConnectionEnd("sales/shop/recover/stamina", nullptr);
    frames(20);
    EXPECT_EQ(list->_pageState, 0);
    EXPECT_EQ(count("quest/play/support"), 0);

    // Now the same reply has a quest to go on with. The group type of 9 set here has to arrive in
    // ConfigQuest as isRankingEvent, and the page state changes within the call, before the
    // supporters are fetched.
    list->_selectedCell.questGroupId = 101;
    list->_selectedCell.questGroupType = 9;
    list->eventConnectionEnd("card/limit/expand", nullptr);
    EXPECT_EQ(list->_pageState, 1);
    EXPECT_TRUE(quest->isRankingEvent);
    // The list names itself as the scene to return to, so a later screen can lead back here.
    EXPECT_EQ(quest->returnSceneId, SCENE_QUEST_LIST);
    ASSERT_NE(waitSupporterPage(), nullptr);
    EXPECT_EQ(count("quest/play/support"), 1);
    EXPECT_EQ(list->getPageView()->getCurPageIndex(), 1);
}

// During the lesson's step on this list a tapped quest opens its supporters on this screen.
TEST_F(QuestListSupporterPageTest, TheLessonsQuestListStepOpensTheSupportersHere) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->areaGroupId = 1;
    quest->selectAreaId = 1;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
    ASSERT_TRUE(pumpUntil(
        [&] {
            QuestListLayer* l = topLayer<QuestListLayer>();
            return l && idle() && l->_isPopupQueueDone;
        },
        10s));
    QuestListLayer* list = topLayer<QuestListLayer>();
    // The lesson parts are placed on the list by hand at its quest list step, so the tap below
    // runs into the lesson's branch without the earlier steps being played.
    list->_lessonParts = BeginnerLessonParts::create();
    list->_lessonParts->initWithScene(list, BeginnerLessonParts::BEGINNER_SCENE_QUEST_LIST, nullptr);
    engine::TableViewCell* row = list->_tableView->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    // The table's callback is called directly with a real row, so the quest is taken from that row
    // just as for a tap.
    list->tableCellTouched(list->_tableView, row);
    EXPECT_EQ(list->_pageState, 1);
    ASSERT_NE(waitSupporterPage(), nullptr);
    EXPECT_EQ(count("quest/play/support"), 1);
    EXPECT_EQ(currentType(), SCENE_QUEST_LIST) << "no supporter screen of its own";
}

// A quest supported by an NPC alone: nothing is asked of the server, no tabs, the restriction
// message names the NPC, and the NPC (a card without a user card id) can be chosen.
TEST_F(QuestListSupporterPageTest, AnNpcOnlyQuestOffersItsNpcWithoutAskingTheServer) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    // Any card of the scenario will do for the NPC. The range must not be empty, because its first
    // entry is read right after the check.
    auto [first, last] = MCardDao::selectAll();
    ASSERT_NE(first, last) << "the scenario has cards";
    const std::int64_t npcCard = first->second.cardId;
    MNpc npc;
    npc.npcId = 77;
    npc.cardId = npcCard;
    npc.lv = 5;
    MNpcDao::updateEntity(npc);
    // The NPC is tied to the quest by a row of its own: 77 links MNpc to MQuestNpc, and 1001 is
    // the quest openSupporterPage selects. Both are stored before the page opens, since that is
    // when it decides whether to ask the server.
    MQuestNpc row;
    row.questId = 1001;
    row.npcId = 77;
    MQuestNpcDao::updateEntity(row);
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(count("quest/play/support"), 0);
    EXPECT_FALSE(visible(list, "node_tabs"));
    EXPECT_TRUE(visible(list, "node_edit_support"));
    auto* message = dynamic_cast<PartsBase*>(list->_restrictionMessageParts);
    ASSERT_NE(message, nullptr);
    // The expected text is read from the same language table by its key, so a change of wording
    // does not break the check.
    EXPECT_EQ(message->getText("_messageLabel"), CCINIParserManager::getInstance()->getCNLang("01169"));
    EXPECT_NE(message->getParent(), nullptr) << "the message stands on the page";
    ASSERT_EQ(list->getShownSupporters().size(), 1u);
    ConfigSupporter* shown = list->getShownSupporters()[0];
    // An NPC has no user card id but does have a card id. Choosing it must work all the same,
    // unlike the wholly empty supporter in the first test, so userCardId alone cannot tell whether
    // a row has a card.
    EXPECT_EQ(shown->supportCardDto.userCardId, 0);
    EXPECT_EQ(shown->supportCardDto.cardId, npcCard);
    list->selectSupporter(shown);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_MEMBER});
    EXPECT_EQ(ConfigQuest::getInstance()->configSupporter.supportCardDto.cardId, npcCard);
    EXPECT_TRUE(ConfigQuest::getInstance()->configSupporter.isNpc);
    // Both tables are reset because quest 1001 is used by the other tests here, and a left-over
    // row would make it an NPC quest for them.
    MQuestNpcDao::getInstance()->resetEntities(nullptr, false, false);
    MNpcDao::getInstance()->resetEntities(nullptr, false, false);
}

// A quest with a restriction and no NPC: the general message stands on the page and the tabs
// take no taps.
TEST_F(QuestListSupporterPageTest, ARestrictedQuestWithoutNpcsShowsTheGeneralMessageAndTurnsTheTabsOff) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    // The restriction hangs on the quest's group, not on the quest, so the group is reached
    // through the quest's own record. A group id of 0 would mean that none was found.
    MQuestGroup group = MQuestGroupDao::selectById(MQuestDao::selectById(1001).questGroupId);
    ASSERT_NE(group.questGroupId, 0) << "the scenario has the quest's group";
    group.restrictionId = 7;
    MQuestGroupDao::updateEntity(group);
    // The id 7 joins the group to its rule. No MQuestNpc row is added, which is what separates
    // this case from the NPC one and selects the other message.
    MQuestRestriction rule;
    rule.restrictionId = 7;
    rule.restrictionType = 3;
    MQuestRestrictionDao::updateEntity(rule);
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    auto* message = dynamic_cast<PartsBase*>(list->_restrictionMessageParts);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getText("_messageLabel"), CCINIParserManager::getInstance()->getCNLang("01170"));
    EXPECT_NE(message->getParent(), nullptr) << "the message stands on the page";
    EXPECT_FALSE(list->_isSupporterTabEnabled);
}

// The place kept by a supporter's info button comes back on the next build only, and only
// while it still fits in the list; it is cleared either way.
TEST_F(QuestListSupporterPageTest, AKeptScrollPlaceComesBackOnceWhenItFits) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    std::string friends;
    // Builds twenty friends as JSON objects joined by commas, with account ids 300001 to 300020
    // and user card ids 8000001 to 8000020. The ids differ so that no two rows stand for the same
    // player or card.
    for (int i = 0; i < 20; ++i) {
        if (i) friends += ",";
        friends += R"({"supportUserDto":{"accountId":")" + std::to_string(300001 + i) +
                   R"(","nickname":"f","lastLoginDate":"2025-12-10 15:00:00","lv":10},)"
                   R"("supportCardDto":{"userCardId":")" +
                   std::to_string(8000001 + i) +
                   R"(","cardId":"10002","cardLevel":1,"hp":500,)"
                   R"("attackPoint":50,"recoveryPoint":10}})";
    }
    server->setReply("quest/play/support",
                     R"({"status":0,"result":{"attributeSupportList":[{"attributeSupportTab":5,)"
                     R"("supporterList":[],"friendList":[)" +
                         friends + "]}]}}");
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getShownSupporters().size(), 20u);
    AbstractListboxView* view = testsupport::TestAccess::supporterListViewOf(*list);
    const int tab = ConfigSupporterList::getInstance()->_currentTab;
    // The tab is used below as an index into _scrollOffsetYList, so its range is checked first.
    ASSERT_TRUE(tab >= 0 && tab < 7);
    // How far the list can scroll: content height minus view height. More than 60 leaves clear
    // room for the saved place of 30 used below.
    const float span = view->getContentSize().height - view->getViewSize().height;
    ASSERT_GT(span, 60.f) << "the list is taller than its view";
    // Builds the list again and waits until the rows stand. The view pointer taken earlier stays
    // usable because, with no banner set, the box is refreshed in place.
    auto rebuild = [&] {
        list->showSupporterList();
        return pumpUntil(
            [&] { return testsupport::TestAccess::listStateOf(*view) == AbstractListboxView::kShown; }, 5s);
    };
    ASSERT_TRUE(rebuild());
    const float top = view->getContentOffset().y;
    // A saved place counts down from the top, while the view's offset is negative there and rises
    // towards 0 at the end. With a span of 400, a saved 30 gives -370. A saved 450 lies past the
    // end and gives the top, as does a saved 30 whose keep flag is off.
    const struct {
        const char* what;
        bool keep;
        float saved;
        float offsetY;
    } cases[] = {
        {"kept and fitting", true, 30.f, -(span - 30.f)},
        {"kept past the end", true, span + 50.f, top},
        {"not kept", false, 30.f, top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuestListLayer::_keepScrollOffsetY = c.keep;
        QuestListLayer::_scrollOffsetYList[static_cast<std::size_t>(tab)] = c.saved;
        ASSERT_TRUE(rebuild());
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.offsetY);
        // The saved place and the flag are cleared in all three cases, even when the place was not
        // used, so an old value cannot turn up in a later build.
        EXPECT_EQ(QuestListLayer::_scrollOffsetYList[static_cast<std::size_t>(tab)], 0.f);
        EXPECT_FALSE(QuestListLayer::_keepScrollOffsetY);
        ASSERT_TRUE(rebuild()); // once: the next build starts from the top
        EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
    }
}

// A list view kept for a second quest on the same screen shows that quest's state: the tabs go
// for a quest whose NPCs stand beside the supporters and come back for one without.
// A replaced list box kept alive a while (by an action or the pool) fills its cells from its own
// rows, not from the box that took its place.
TEST_F(QuestListSupporterPageTest, AReplacedListBoxSetsUpItsCellsFromItsOwnRows) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    // The reference keeps the old box alive after the list has let go of it. Without it, the calls
    // on old further down could reach a freed object.
    engine::RefPtr<ListboxView<ConfigSupporter*>> old(testsupport::TestAccess::supporterListViewOf(*list));
    ASSERT_FALSE(old->getRows().empty());
    ConfigSupporter* first = old->getRows()[0];
    list->_banner.bannerId = 3;
    list->_banner.imageId = "ccbi/scene/quest/QuestListLayer.ccbi"; // any file that is there
    list->showSupporterList();
    ASSERT_NE(testsupport::TestAccess::supporterListViewOf(*list), old.get())
        << "the banner makes the box anew";
    // The new box is emptied so that the two cannot be confused: a cell filled from the new box
    // would have no supporter to show.
    testsupport::TestAccess::supporterListViewOf(*list)->setRows({});
    engine::TableViewCell* cell = old->tableCellAtIndex(old->getTableView(), 0);
    ASSERT_NE(cell, nullptr);
    // Searches the cell's subtree depth first, since the supporter cell may sit below the table
    // cell. It is a std::function because a plain lambda cannot call itself by name, and the null
    // at the end is cast so that all returns have the same type.
    std::function<QuestSupporterListCell*(engine::Node*)> find = [&](engine::Node* node) {
        if (auto* found = dynamic_cast<QuestSupporterListCell*>(node)) return found;
        for (engine::Node* child : node->getChildren())
            if (QuestSupporterListCell* found = find(child)) return found;
        return static_cast<QuestSupporterListCell*>(nullptr);
    };
    QuestSupporterListCell* shown = find(cell);
    ASSERT_NE(shown, nullptr);
    // The data is wiped before the row is asked for again, so finding the first supporter
    // afterwards proves that the second call filled the cell, not the earlier one.
    shown->setDispData(nullptr);
    old->tableCellAtIndex(old->getTableView(), 0);
    EXPECT_EQ(testsupport::TestAccess::supporterOf(*shown), first);
    list->_banner.imageId = "images/banner/none.png";
}

TEST_F(QuestListSupporterPageTest, AKeptListFollowsTheQuestItIsShownFor) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(visible(list, "node_tabs"));
    auto [first, last] = MCardDao::selectAll();
    ASSERT_NE(first, last) << "the scenario has cards";
    MNpc npc;
    npc.npcId = 78;
    npc.cardId = first->second.cardId;
    npc.lv = 5;
    MNpcDao::updateEntity(npc);
    // Quest 1002 gets an NPC with otherFriendListFlg set, so its NPC is to stand beside the
    // players' supporters instead of replacing them. Quest 1001 gets no row and serves as the
    // plain case.
    MQuestNpc row;
    row.questId = 1002;
    row.npcId = 78;
    row.otherFriendListFlg = 1;
    MQuestNpcDao::updateEntity(row);
    MPlanEvent escort; // in an escort event an NPC may stand beside the players
    escort.planEventId = 9001;
    escort.escortFlg = 1;
    MPlanEventDao::updateEntity(escort);
    // The event record takes effect through the current event id, so storing it is not enough:
    // 9001 has to be set here before the list is built.
    ConfigEvent::getInstance()->setEventId(9001);
    AbstractListboxView* view = testsupport::TestAccess::supporterListViewOf(*list);
    // Switches the quest under the open list without a scene change, which is what makes the kept
    // view matter. The wait looks the view up afresh on each pass, so it would also work if the
    // box had been replaced; whether it was is checked separately.
    auto showFor = [&](std::int64_t questId) {
        ConfigQuest::getInstance()->questId = questId;
        list->showSupporterList();
        return pumpUntil(
            [&] {
                return testsupport::TestAccess::listStateOf(*testsupport::TestAccess::supporterListViewOf(
                           *list)) == AbstractListboxView::kShown;
            },
            5s);
    };
    ASSERT_TRUE(showFor(1002));
    ASSERT_EQ(testsupport::TestAccess::supporterListViewOf(*list), view) << "the view is kept";
    EXPECT_FALSE(visible(list, "node_tabs"));
    // The order is needed: the tabs were already visible at the start, so only after 1002 has
    // hidden them does seeing them for 1001 prove that they are brought back.
    ASSERT_TRUE(showFor(1001));
    EXPECT_TRUE(visible(list, "node_tabs"));
    // The event id and the three tables are shared between tests, so they are put back to keep
    // later pages free of the NPC and the event.
    ConfigEvent::getInstance()->setEventId(0);
    MPlanEventDao::getInstance()->resetEntities(nullptr, false, false);
    MQuestNpcDao::getInstance()->resetEntities(nullptr, false, false);
    MNpcDao::getInstance()->resetEntities(nullptr, false, false);
}

// Once the first-quest messages are read on the supporter page, the list takes touches and the
// arrow points down at the first supporter, whose info button is off; the back key waits.
TEST_F(QuestListSupporterPageTest, TheFirstQuestArrowPointsAtTheFirstSupporterFromTheTopOfTheList) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openSupporterPage();
    ASSERT_NE(list, nullptr);
    AbstractListboxView* view = testsupport::TestAccess::supporterListViewOf(*list);
    const engine::Vec2 at = view->getPosition();
    const engine::Size size = view->getViewSize();
    // The page sits inside the scroll host, so the list's own position is not its world one.
    ASSERT_NE(view->getParent()->convertToWorldSpace(at).y, at.y);
    QuestSupporterListCell* first = nullptr;
    // Takes the first running node that is a supporter cell. A failed cast leaves first null and
    // the loop goes on, so if no cell is found the assertion below catches it.
    for (engine::Node* node : view->getRunningCellNodes())
        if ((first = dynamic_cast<QuestSupporterListCell*>(node))) break;
    ASSERT_NE(first, nullptr);
    // The cell's x is converted to world points, since the cell sits several nodes below the layer
    // on which the arrow is placed.
    const float cellX = first->getParent()->convertToWorldSpace(first->getPosition()).x;

    MTutorial tutorial; // the supporter page's section tutorial, one line to read
    // The tutorial's storyUnitId and the unitId in the reply below must be the same, 9001, for the
    // text to be found. Both are in place before the tutorial is started.
    tutorial.tutorialId = 120;
    tutorial.storyUnitId = 9001;
    MTutorialDao::updateEntity(tutorial);
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"a"}]}})");
    list->setFirstQuestSectionParts();
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The overlay is looked up on each pass because it may not be there at first. One
            // message is advanced per pass while the arrow is hidden, so the loop copes with any
            // number of lines.
            parts = dynamic_cast<TutorialMessageParts*>(
                list->getChildByTag(TutorialMessageParts::kSectionTutorialTag));
            if (!parts) return false;
            // Each message read in turn until the arrow shows.
            const bool shown = parts->getGuideArrow(0) && parts->getGuideArrow(0)->isVisible();
            if (!shown) parts->advanceMessage();
            return shown;
        },
        10s));
    engine::Node* arrow = parts->getGuideArrow(0);
    // The arrow's position is relative to the overlay, so the overlay's own position is added
    // before it is compared with the list's values.
    const engine::Vec2 pointed = arrow->getPosition() + parts->getPosition();
    EXPECT_FLOAT_EQ(pointed.x, cellX);
    // The arrow stands on the top edge of the list: a view at y 100 with a height of 600 gives
    // 700. The y comes from the view's own position and not from its world position, which was
    // shown above to differ.
    EXPECT_FLOAT_EQ(pointed.y, at.y + size.height);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 180.f);
    const std::vector<engine::Rect>& areas = parts->getTouchEnableAreas();
    ASSERT_FALSE(areas.empty());
    // The touch area has the size of the list view but starts 50 points further right and up than
    // the view's own position.
    EXPECT_EQ(areas.front(), engine::Rect(at.x + 50, at.y + 50, size.width, size.height));
    auto* info = dynamic_cast<engine::ControlButton*>(first->getObject("btn_info"));
    ASSERT_NE(info, nullptr);
    // With the info button off, a tap on the first supporter cannot open the detail popup in the
    // middle of the tutorial. The back key is held for the same stretch.
    EXPECT_FALSE(info->isEnabled());
    EXPECT_FALSE(list->_isBackKeyEnabled);
}

} // namespace
