// The story list against the fixture server: from home into the list, which asks for the
// card-story data and builds its rows from the reply, takes tab taps only once ready,
// and goes back home through its caption.
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/Scene/main/StoryListScreens.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStorySearchTypePopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/events/Input.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/PressSelector.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;

// Every test calls start() first, to log in and fill the tables, and then openList(). The list is
// reached through its own handlers and private fields, so the tests depend on member names and on
// the static tab mode as much as on what is on screen.
class StoryListRoadTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerStoryListScreens();
        registered.insert(registered.end(), {SCENE_TOP_PAGE, SCENE_NEW_STORY_LIST});
        // The tab mode is static and outlives the list, so a tab left by one test would carry into
        // the next. The tests that hand over no start tab count on the prince tab here.
        NewStoryListLayer::s_currentStoryMode = STORY_MODE_PRINCE;
        // The saved story ids live in the user defaults, outside any object of the test. They are
        // removed before and after each test, so the stories start out as new and nothing is left
        // behind.
        engine::UserDefault::getInstance()->deleteValueForKey(NewStoryLogic::kPrinceStoryKey);
    }
    // The base is taken down first and the singletons after it. Destroying them drops what a test
    // wrote there, such as the quest id and the return scene in ConfigQuest, so the next test
    // starts with fresh ones.
    void TearDown() override {
        StartupRoadFixture::TearDown();
        engine::UserDefault::getInstance()->deleteValueForKey(NewStoryLogic::kPrinceStoryKey);
        testsupport::TestAccess::destroy<ConfigPrinceStoryList>();
        ConfigMypage::destroyInstance();
        ConfigQuest::destroyInstance();
        ConfigSectionTutorial::destroyInstance();
        ConfigTutorialState::destroyInstance();
        MTutorialDao::destroyInstance();
    }
    // Brings the app as far as the home screen and writes the rows the list needs. The ASSERT
    // lines end only this function, not the calling test, which goes on to its next statement;
    // gtest allows them here because the function returns void.
    void start(const std::string& cardStoryReply, bool tutorialSeen = true) {
        startServer("main-road");
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        // Set before the login and kept for the whole test, so a list opened a second time gets
        // the same reply again.
        server->setReply("load/data/cardStory", cardStoryReply);
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        ASSERT_TRUE(pumpUntil([&] { return named("btn_quest") && idle(); }, 10s));
        frames(30);
        // With false the list's section tutorial is still due, and opening the list sends
        // "tutorial/exec/start". The last argument but one is the same index 0 that the tutorial
        // test uses to look up the tutorial's id.
        if (tutorialSeen) fixture::setSectionTutorialFinished(SCENE_NEW_STORY_LIST, 0, true);
        // Writes two stories of card 10. The sequence number also gives the story id: 1 becomes
        // 901 and 2 becomes 902, the ids the tests later look for in the rows and in the saved
        // list.
        for (int seq : {1, 2}) {
            MCardStory story;
            story.cardId = 10;
            story.cardStorySeqNo = seq;
            story.cardStorySubType = 1;
            // This ties the card story to its MStory row, so it must be the same 900 + seq as the
            // header's storyId below.
            story.cardStoryTypeParam = 900 + seq;
            MCardStoryDao::updateEntity(story);
            // The player's tables as the reply describes them: the tab's mark is read there.
            TUserCardStoryStatus status;
            status.userCardId = 1;
            status.cardId = 10;
            status.cardStorySeqNo = seq;
            TUserCardStoryStatusDao::updateEntity(status);
            // A header that is already in the table is left as it is; only a missing one is added,
            // with nothing but its id filled in.
            if (!MStoryDao::isById(900 + seq)) {
                MStory header;
                header.storyId = 900 + seq;
                MStoryDao::updateEntity(header);
            }
        }
        // The stored card is read first and then written back, so its other fields are kept. The
        // two ids are set in any case, to match userCardId 1 and cardId 10 in the status rows and
        // in the reply.
        TUserCard card = TUserCardDao::selectById(1);
        card.userCardId = 1;
        card.cardId = 10;
        TUserCardDao::updateEntity(card);
    }
    // Opens the list and waits up to ten seconds for its layer, giving null if none appears. The
    // layer may be returned before its data is there, which is why the tests wait for isReady()
    // and then take screen() again.
    NewStoryListLayer* openList(int startTab = 0) {
        auto* parameter = new NewStoryListLayerParameter();
        parameter->beforeSceneId = SCENE_TOP_PAGE;
        // Zero stands for "no tab handed over", so a tab numbered 0 cannot be asked for through
        // this helper. Any other number counts as handed over, 7 and -1 included.
        parameter->hasStartTab = startTab != 0;
        parameter->startTab = startTab;
        app->changeSceneExec(SceneBuildInfo(SCENE_NEW_STORY_LIST, parameter));
        if (!pumpUntil([&] { return screen() != nullptr; }, 10s)) return nullptr;
        return screen();
    }
    // Searches the direct children of the running scene at each call, so it follows a change of
    // scene where a stored pointer would not. It gives null when no scene runs or when another
    // screen is up, so it can be polled during a change.
    NewStoryListLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<NewStoryListLayer*>(child)) return layer;
        return nullptr;
    }
    // Counts the requests whose path is exactly the given one; each match adds the comparison's
    // true as 1. The tests compare with exact totals: the reply path of the list stands at 1 after
    // the first opening and at 2 once the list has opened again.
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    // Story 2 has the later update date, so a list sorted newest first shows 902 before 901, the
    // reverse of the order in the reply. The memory-piece list is empty on purpose: one test
    // checks that its tab then shows no row.
    static constexpr const char* kTwoStories =
        R"({"status":0,"result":{"cardStoryStatusList":[)"
        R"({"tUserCardStoryStatus":{"userCardId":"1","cardId":"10","cardStorySeqNo":1,)"
        R"("updDate":"2024-01-01 00:00:00"}},)"
        R"({"tUserCardStoryStatus":{"userCardId":"1","cardId":"10","cardStorySeqNo":2,)"
        R"("updDate":"2024-02-01 00:00:00"}}],)"
        R"("memoryPieceStoryList":[]}})";
};

TEST_F(StoryListRoadTest, TheListIsBuiltFromTheCardStoryReplyAndGoesBackHome) {
    start(kTwoStories);
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && idle(); }, 10s));
    list = screen();
    EXPECT_EQ(count("load/data/cardStory"), 1);
    EXPECT_TRUE(list->getNodeVisible("_nodeBase"));
    // Newest update first; both under the prince tab, which was new and is now saved.
    ASSERT_EQ(list->_princeRows.size(), 2u);
    EXPECT_EQ(list->_princeRows[0].storyId, 902);
    EXPECT_EQ(testsupport::TestAccess::storedIdsOf<NewStoryLogic>(NewStoryLogic::kPrinceStoryKey),
              (std::vector<std::int64_t>{902, 901}));
    EXPECT_NE(named("story_row_1"), nullptr);

    // The handler is called directly with the touch event a real tap would bring. The tab mode
    // must have changed by the time it returns, as no frame runs before the check.
    list->btnMemoryEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(NewStoryListLayer::s_currentStoryMode, STORY_MODE_MEMOPI);
    EXPECT_EQ(named("story_row_0"), nullptr) << "no memory-piece stories";

    list->keyBackClicked(nullptr);
    // The target is noted within the key handler itself, before the scene changes; reach() below
    // then waits for the change to happen.
    EXPECT_EQ(list->getNextSceneType(), SCENE_TOP_PAGE);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

// A start tab handed over (a banner's parameter among others) opens that tab, a number that
// names no tab too (no rows), and a story button on no tab does not lock the list.
TEST_F(StoryListRoadTest, TheStartTabHandedOverIsTaken) {
    start(kTwoStories);
    struct Case {
        int startTab;
        int shown;
    } cases[] = {{STORY_MODE_CORRELATIVE, STORY_MODE_CORRELATIVE}, {7, 7}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTab);
        // The previous pass leaves its own tab in the static mode. Resetting it makes sure that
        // the tab seen afterwards comes from the parameter: without this, a pass that ignored its
        // -1 would still show the 7 of the pass before.
        NewStoryListLayer::s_currentStoryMode = STORY_MODE_PRINCE;
        ASSERT_NE(openList(c.startTab), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && idle(); }, 10s));
        EXPECT_EQ(static_cast<int>(NewStoryListLayer::s_currentStoryMode), c.shown);
        if (c.shown != STORY_MODE_CORRELATIVE) {
            EXPECT_EQ(screen()->numberOfCellsInTableView(nullptr), 0);
        }
    }
    NewStoryListLayer* list = screen();
    // The last pass left the mode at -1, so the number that names no tab is set by hand before the
    // story button is pressed.
    NewStoryListLayer::s_currentStoryMode = static_cast<StoryMode>(7);
    list->onClickedStory(nullptr, 0);
    EXPECT_FALSE(list->_isLeaving);
    // Put back so that the static mode does not keep a number that names no tab.
    NewStoryListLayer::s_currentStoryMode = STORY_MODE_PRINCE;
}

// Stamina bought with stones: without stones the shop is offered and nothing is sent; with one
// the reminder's confirmation sends the purchase once, however often it is pressed.
TEST_F(StoryListRoadTest, TheCoinRecoveryOffersTheShopWithoutStonesAndPaysOnceWithThem) {
    start(kTwoStories);
    ASSERT_NE(openList(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && idle(); }, 10s));
    NewStoryListLayer* list = screen();
    server->setReply("sales/shop/recover/stamina", R"({"status":0,"result":{}})");
    TCoin coins;
    coins.accountId = 100001;
    TCoinDao::updateEntity(coins);
    // Asks for the stamina popup, waits until it is fully open and presses its OK. It returns
    // false if the popup is not found under its name or does not open within two seconds, so each
    // caller can assert on it.
    auto confirmShown = [&] {
        list->showQuestListRecoverStaminaPopup();
        auto* confirm = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(
            list->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
        if (!confirm || !pumpUntil([&] { return confirm->getState() == PelmoraPopupBase::kOpen; }, 2s))
            return false;
        confirm->okCallback(confirm);
        return true;
    };
    ASSERT_TRUE(confirmShown());
    // A few frames go by before the absence is checked; a reminder that is added a little later
    // would otherwise go unnoticed.
    frames(5);
    EXPECT_EQ(named("pelmora-popup-CommonRemindPopup"), nullptr) << "no stones: the shop is offered";
    ASSERT_NE(list->getCurrentPopup(), nullptr);
    // The shop offer is put away, and the old stamina popup must be gone before the next round.
    // confirmShown() finds its popup by name and could otherwise pick up the old one.
    list->hidePopup(false);
    ASSERT_TRUE(pumpUntil(
        [&] { return list->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName) == nullptr; }, 3s));

    // The same object is used again, so the row still belongs to account 100001 and only the stone
    // count changes, to 1.
    coins.fCoin = 1;
    TCoinDao::updateEntity(coins);
    ASSERT_TRUE(confirmShown());
    auto* remind = dynamic_cast<CommonRemindPopup*>(named("pelmora-popup-CommonRemindPopup"));
    ASSERT_NE(remind, nullptr);
    // Two presses with no frame between them, so the second comes before any reply to the first
    // can have been handled.
    remind->onClickedOkButton(nullptr, 0);
    remind->onClickedOkButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return count("sales/shop/recover/stamina") == 1; }, 5s));
    // The wait above ends as soon as one purchase is counted. These frames give a second request
    // time to arrive, so that the final count of 1 means something.
    frames(30);
    EXPECT_EQ(count("sales/shop/recover/stamina"), 1) << "no second purchase";
}

TEST_F(StoryListRoadTest, TheBackKeyClosesTheEmptyTabNoticeOnceAndThenLeaves) {
    start(kTwoStories);
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && idle(); }, 10s));
    list = screen();
    list->btnSideEvent(nullptr, PartsBase::kTouchUpInside); // no side stories
    list->_isReturnToPrince = true;
    ASSERT_TRUE(list->showEmtpyNewStoryPopup());
    PelmoraPopupBase* notice = list->getCurrentPopup();
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->getName(), "empty-new-story");
    // The notice must have finished opening first, as the check after the key expects it to go
    // from open to closing.
    ASSERT_TRUE(pumpUntil([&] { return notice->getState() == PelmoraPopupBase::kOpen; }, 5s));

    list->keyBackClicked(nullptr);
    EXPECT_EQ(notice->getState(), PelmoraPopupBase::kClosing);
    // Zero is the value while no next scene has been chosen; the tests use it throughout to show
    // that the screen is not leaving.
    EXPECT_EQ(list->getNextSceneType(), 0) << "the first key only closes the notice";
    // The notice is still on its way out: the next key is the screen's own back.
    list->keyBackClicked(nullptr);
    EXPECT_EQ(list->getNextSceneType(), SCENE_TOP_PAGE);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

// With several of its popups up, each back key closes one, in the screen's order: the name
// search, the style release, the memory-story confirmation; then the screen leaves.
TEST_F(StoryListRoadTest, TheBackKeyClosesItsPopupsOneAtATimeInItsOrder) {
    start(kTwoStories);
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && idle(); }, 10s));
    list = screen();
    // Added in another order than the key takes them.
    ASSERT_NE(ScenarioMemoryPlayConfirmPopup::openOn(
                  list, names::MemopiDetailLayer::SCENARIO_PLAY_CONFIRM_POPUP, 0, 0, [] {}),
              nullptr);
    PrinceStyleReleasePopup* style = PrinceStyleReleasePopup::createPopup();
    ASSERT_NE(style, nullptr);
    // The name matters: the checks below find each of the three by its child name, and the order
    // list is made of the same constants.
    style->setName(PrinceStyleReleasePopup::kNodeName);
    list->addChild(style);
    style->open();
    auto* search = dynamic_cast<PartsBase*>(PartsBase::loadUI(PrinceNameSearchPopup::kLayout));
    ASSERT_NE(search, nullptr);
    search->setName(PrinceNameSearchPopup::kNodeName);
    list->addChild(search);
    // closed() takes every state other than open as closed, so a popup still opening would pass
    // for a closed one. These frames let the opening finish before the first key.
    frames(30);
    const std::vector<std::string> order{PrinceNameSearchPopup::kNodeName, PrinceStyleReleasePopup::kNodeName,
                                         names::MemopiDetailLayer::SCENARIO_PLAY_CONFIRM_POPUP};
    // Gone, or a popup on its way out (one that closes without leaving the screen).
    auto closed = [&](const std::string& name) {
        engine::Node* node = list->getChildByName(name);
        auto* popup = dynamic_cast<PelmoraPopupBase*>(node);
        return !node || (popup && popup->getState() != PelmoraPopupBase::kOpen);
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        list->keyBackClicked(nullptr);
        ASSERT_TRUE(pumpUntil([&] { return closed(order[i]); }, 5s)) << "closed";
        frames(60); // its way out
        // Only the popups later in the order are checked. After the first key the style release
        // and the confirmation must both be up, after the second only the confirmation, and after
        // the third nothing is left to check.
        for (std::size_t j = i + 1; j < order.size(); ++j)
            EXPECT_FALSE(closed(order[j])) << order[j] << " stays";
        EXPECT_EQ(list->getNextSceneType(), 0);
    }
    list->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

// The search popup takes no input while a list or message of its own is over it (here no
// voice actor is known, so the actor filter has nothing to choose from; one event is on);
// however that goes, the next back key is the search popup's again, not the screen's.
TEST_F(StoryListRoadTest, WhatOpensOverTheSearchPopupGivesItsBackKeyBackHoweverItGoes) {
    start(kTwoStories);
    MPlanEvent event;
    event.planEventId = 70;
    event.planEventType = 1;
    event.planEventName = "Ranking";
    // The dates lie so far apart that the event is running on whatever day the test is run.
    event.planEventShowStartDate = "2000-01-01 00:00:00";
    event.planEventEndDate = "2099-12-31 23:59:59";
    MPlanEventDao::updateEntity(event);
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && idle(); }, 10s));
    list = screen();
    const engine::RefPtr<NewStoryListLayer> keep(list); // the screen may be left
    enum Over { kNames, kEvents, kNothing };            // the prince-name list, the event list, the message
    const struct {
        // The name labels a failure, "over" picks the branch below, and "byBackKey" chooses
        // between the back key and the popup's own button. The event branch does not read
        // "byBackKey", since there the key is tried first and the button closes the list
        // afterwards.
        const char* name;
        Over over;
        bool byBackKey;
    } cases[] = {{"name list hidden by the back key", kNames, true},
                 {"name list answered", kNames, false},
                 {"event list: the back key presses its missing dummy button", kEvents, true},
                 {"nothing to choose, message closed by the back key", kNothing, true},
                 {"nothing to choose, message answered", kNothing, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass opens the search popup anew. That works because the pass before ends with an
        // assertion that the old popup is gone, so the child found by name is the new one.
        list->onClickedPrinceSortButton(nullptr, PartsBase::kTouchUpInside);
        auto* search = dynamic_cast<PrinceNewStorySearchTypePopup*>(
            list->getChildByName(PrinceNewStorySearchTypePopup::kNodeName));
        ASSERT_NE(search, nullptr);
        frames(30);
        if (c.over == kEvents) {
            testsupport::pressSelector(search, "onClickFilterEvent");
            auto* events = dynamic_cast<PrinceGallerySelectPopup*>(
                list->getChildByName(PrinceNewStorySearchTypePopup::kListPopupName));
            ASSERT_NE(events, nullptr);
            frames(30);
            // The key goes through the engine's input here, not straight to the list's
            // keyBackClicked() as in the tests above. Which node receives it is thus part of what
            // is tested.
            engine::input::keyBack();
            frames(30);
            EXPECT_EQ(list->getChildByName(PrinceNewStorySearchTypePopup::kListPopupName), events)
                << "the back key presses the list's \"btn_dummy\", which it has not";
            EXPECT_EQ(screen(), list) << "nor does the key leave the screen";
            events->invokeButtonEvent("_btnOk");
            ASSERT_TRUE(pumpUntil(
                [&] { return !list->getChildByName(PrinceNewStorySearchTypePopup::kListPopupName); }, 5s))
                << "its own button closes it";
        } else if (c.over == kNames) {
            // The name list and the event list are both children of the story list, not of the
            // search popup that opened them, and they have different names.
            testsupport::pressSelector(search, "onClickFilterPrince");
            auto* names =
                dynamic_cast<PrinceNameSearchPopup*>(list->getChildByName(PrinceNameSearchPopup::kNodeName));
            ASSERT_NE(names, nullptr);
            frames(30);
            if (c.byBackKey)
                engine::input::keyBack();
            else
                names->invokeButtonEvent("_btnOk");
            ASSERT_TRUE(
                pumpUntil([&] { return !list->getChildByName(PrinceNameSearchPopup::kNodeName); }, 5s));
        } else {
            testsupport::pressSelector(search, "onClickFilterCv");
            PelmoraPopupBase* message = list->getCurrentPopup();
            ASSERT_NE(message, nullptr);
            // The message has to be open before it is answered, whether by the key or by its first
            // button.
            ASSERT_TRUE(pumpUntil([&] { return message->getState() == PelmoraPopupBase::kOpen; }, 5s));
            if (c.byBackKey)
                engine::input::keyBack();
            else
                message->pressButton(0);
            ASSERT_TRUE(pumpUntil([&] { return !list->getCurrentPopup(); }, 5s));
        }
        // Compared with the pointer from the start of the pass: the search popup must be the very
        // same one, having stayed up beneath whatever was opened over it.
        ASSERT_EQ(list->getChildByName(PrinceNewStorySearchTypePopup::kNodeName), search);
        EXPECT_EQ(list->getNextSceneType(), 0);

        engine::input::keyBack();
        // The result is not checked, because the wait ends in either of two ways: the screen has
        // been left, or the search popup is gone. The two checks that follow tell which one it
        // was, and the reference held in "keep" makes it possible to ask the list even if it was
        // left.
        pumpUntil(
            [&] {
                return screen() != list || !list->getChildByName(PrinceNewStorySearchTypePopup::kNodeName);
            },
            5s);
        EXPECT_EQ(list->getNextSceneType(), 0) << "the screen stays";
        ASSERT_EQ(list->getChildByName(PrinceNewStorySearchTypePopup::kNodeName), nullptr)
            << "the search popup closes on the key";
    }
}

TEST_F(StoryListRoadTest, WhileTheDataIsOnItsWayTheIndicatorShowsAndTabsAreRefused) {
    start(kTwoStories);
    fixture::Fault slow;
    slow.delay = 1500ms;
    // The delay is set before the list is opened, so its request is held up for a second and a
    // half, long enough to tap a tab in between.
    server->setFault("load/data/cardStory", slow);
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return list->_isLoadingShown; }, 5s));
    EXPECT_TRUE(list->isConnecting());
    // The same tap is made twice in this test: refused here while the data is on its way, accepted
    // further down once the list is ready. The difference therefore comes from the loading alone.
    list->btnSideEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(NewStoryListLayer::s_currentStoryMode, STORY_MODE_PRINCE);
    ASSERT_TRUE(pumpUntil([&] { return list->isReady() && !list->_isLoadingShown; }, 10s));
    EXPECT_EQ(list->_princeRows.size(), 2u);
    list->btnSideEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(NewStoryListLayer::s_currentStoryMode, STORY_MODE_SIDE);
}

TEST_F(StoryListRoadTest, AReplyTheListDoesNotKnowLeadsToTheSupporterChoice) {
    start(kTwoStories);
    recordScreen(SCENE_SELECT_SUPPORTER);
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && idle(); }, 10s));
    // The end of a request is reported to the list by hand, with a path that differs from its own
    // data request and with no reply object.
    screen()->eventConnectionEnd("quest/play/start", nullptr);
    EXPECT_TRUE(reach(SCENE_SELECT_SUPPORTER));
    EXPECT_EQ(ConfigQuest::getInstance()->getReturnSceneId(), SCENE_NEW_STORY_LIST);
}

TEST_F(StoryListRoadTest, APendingStoryOnlyPlayIsFinishedAndTheListOpensAgain) {
    start(kTwoStories);
    server->setReply("quest/play/finish", R"({"status":0,"result":{}})");
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && idle(); }, 10s));
    list = screen();
    // The three rows hang together by their ids: group 880 holds quest 8801, and the status names
    // that quest for account 100001. Changing one id means changing it in the other rows and in
    // the check of ConfigQuest's questId.
    MQuestGroup group;
    group.questGroupId = 880;
    group.playCost = 999; // never asked: the pending play is only finished
    MQuestGroupDao::updateEntity(group);
    MQuest quest;
    quest.questId = 8801;
    quest.questGroupId = 880;
    quest.questName = "pending";
    MQuestDao::updateEntity(quest);
    TQuestStatus status;
    status.accountId = 100001;
    status.questId = 8801;
    status.playStatus = 3;
    TQuestStatusDao::updateEntity(status);
    // The row is put into the list directly, since the reply brings no side stories. This must
    // happen before the side tab is opened, so that the table has a cell 0 to touch.
    list->_sideRows = {CellQuestStory::mQuestToCell(group)};
    list->btnSideEvent(nullptr, PartsBase::kTouchUpInside);
    ASSERT_NE(list->getTableView(), nullptr);
    engine::TableViewCell* cell = list->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    list->tableCellTouched(list->getTableView(), cell);
    ASSERT_TRUE(pumpUntil([&] { return list->getCurrentPopup() != nullptr; }, 10s));
    EXPECT_EQ(count("quest/play/finish"), 1);
    EXPECT_EQ(ConfigQuest::getInstance()->questId, 8801);
    PelmoraPopupBase* done = list->getCurrentPopup();
    ASSERT_TRUE(pumpUntil([&] { return done->getState() == PelmoraPopupBase::kOpen; }, 5s));
    ASSERT_NE(done->getFirstButtonGroup(), nullptr);
    ASSERT_FALSE(done->getFirstButtonGroup()->getButtonList().empty());
    // Held, so that the list opened again cannot take the old one's freed address.
    engine::RefPtr<NewStoryListLayer> old(list);
    done->getFirstButtonGroup()->getButtonList().front()->pressedButton(nullptr, 0);
    // The first opening made one request, so a total of 2 shows that the data was fetched again.
    // The new layer must also be a different object from the old one.
    ASSERT_TRUE(pumpUntil(
        [&] { return count("load/data/cardStory") == 2 && screen() && screen() != old.get(); }, 10s))
        << "the list opens again with fresh data";
}

// ---- the list's section tutorial

TEST_F(StoryListRoadTest, TheSectionTutorialRunsOverTheListWhichTakesTapsWhenItEnds) {
    start(kTwoStories, false);
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"textString":"Unread stories wait here."}]}})");
    MTutorial row;
    row.tutorialId = ConfigTutorialState::getTutorialIdBySceneType(SCENE_NEW_STORY_LIST, 0);
    row.storyUnitId = 9003;
    MTutorialDao::updateEntity(row);
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    // Looks the overlay up afresh each time, through the list now running. It gives null when
    // there is no list or the overlay has been removed, so the waits below can use it for its
    // appearance as well as its end.
    auto overlay = [&]() -> TutorialMessageParts* {
        NewStoryListLayer* l = screen();
        return l ? dynamic_cast<TutorialMessageParts*>(
                       l->getChildByTag(NewStoryListLayer::kSectionTutorialTag))
                 : nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return overlay() && overlay()->isWindowVisible(); }, 10s));
    list = screen();
    EXPECT_EQ(count("tutorial/exec/start"), 1);
    EXPECT_FALSE(list->isReady()) << "tabs wait for the tutorial";
    list->btnSideEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(NewStoryListLayer::s_currentStoryMode, STORY_MODE_PRINCE);

    // The condition does work as well as checking: each poll advances the message, until the
    // finishing request has been counted. The test thus does not depend on how many messages or
    // steps there are.
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (TutorialMessageParts* parts = overlay()) parts->advanceMessage();
            return count("tutorial/exec/finish") == 1;
        },
        10s));
    // The counted request only shows that the finish was sent. The overlay's removal and the list
    // becoming ready are waited for separately before the tab is tapped.
    ASSERT_TRUE(pumpUntil([&] { return overlay() == nullptr && list->isReady() && idle(); }, 10s));
    list->btnSideEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(NewStoryListLayer::s_currentStoryMode, STORY_MODE_SIDE);
}

TEST_F(StoryListRoadTest, ASectionTutorialThatCannotStartLeavesTheListUsable) {
    start(kTwoStories, false);
    fixture::Fault refused;
    refused.replyStatus = 2;
    server->setFault("tutorial/exec/start", refused);
    NewStoryListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == 1; }, 10s));
    // The count above tells only that the request went out. This waits until the refusal has been
    // dealt with and the list is no longer connecting.
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen()->isReady() && !screen()->isConnecting(); }, 10s));
    list = screen();
    EXPECT_EQ(list->getChildByTag(NewStoryListLayer::kSectionTutorialTag), nullptr);
    // The notice is closed if there is one; the test does not insist on it, only on the list
    // taking a tab tap afterwards.
    if (PelmoraPopupBase* popup = list->getCurrentPopup()) popup->close(); // the error notice
    frames(20);
    list->btnSideEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(NewStoryListLayer::s_currentStoryMode, STORY_MODE_SIDE);
}

} // namespace
