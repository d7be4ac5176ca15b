// The challenge's top against the fixture server's `ultimate` scenario: the info reply's rank,
// total and theme; without a season nothing to play or collect; the leaving flag; the info
// reply's failures, the menu pick, the week's high-score popup and the two ranking tabs.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Classes/CN/Ultimate/ScoreModeTopLayer_Ultimate.h"
#include "Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeItem.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/Scene/scoremode/ScoreModeScreenTestBase.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace scoremodescreentest;
using namespace std::chrono_literals;

// Runs the challenge's top screen against the fixture server and checks its labels, popups, lists
// and scene changes. A test chooses the scenario, reply or fault and stores the season first,
// because the screen asks for its info as it is entered. A built server list is the sign that the
// reply was handled, so open() waits for it; tests that expect no list, or need an earlier moment,
// load the screen by hand. Leaving shows in two places: the screen's next scene type, and the
// manager's list once the change is really asked for.
constexpr int kServerTab = 0; // the whole server's ranking, the tab shown first

// Holds the screen under test in top. open() doesn't remove an earlier screen, so a test that
// enters twice removes the first one itself and sets top to null, which also keeps the teardown
// from removing it again.
class ScoreModeTopLayer_UltimateScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The default for these tests. One that needs a reward ready, another reply or a fault
        // replaces it before opening the screen.
        server->setScenario(fixture::Scenario::path("ultimate"));
    }
    void TearDown() override {
        if (top) top->removeFromParent();
        ScreenTest::TearDown();
    }
    // Stores a season whose seven themes all lead to quest 3001, so the result doesn't depend on
    // the day the test runs. A test that leaves this call out has no season.
    static void season() {
        MUltimate s;
        s.ultimateId = 1;
        s.playCountLimit = 3;
        MUltimateDao::updateEntity(s);
        for (int day = 0; day < 7; ++day) {
            MScoremodeUltimate theme;
            theme.ultimateId = 1;
            theme.scoremodeUltimateId = day;
            // Text here but a number in MQuest; the two have to name the same quest for group 301
            // to be found.
            theme.questId = "3001";
            theme.ultimateType = "0";
            theme.needParam = 1;
            MScoremodeUltimateDao::updateEntity(theme);
        }
        MQuest quest;
        quest.questId = 3001;
        quest.questGroupId = 301;
        MQuestDao::updateEntity(quest);
        // Stages 2 and 3 share the cost 3 and stage 1 costs less, which lets a test see that the
        // first stage of the wanted cost is taken, not simply the first stage.
        for (auto [id, cost] : {std::pair{1, 1}, {2, 3}, {3, 3}}) {
            MScoremode stage;
            stage.scoremodeId = id;
            stage.orbCost = cost;
            MScoremodeDao::updateEntity(stage);
        }
    }
    ScoreModeTopLayer_Ultimate* open() {
        top =
            dynamic_cast<ScoreModeTopLayer_Ultimate*>(PartsBase::loadUI(ScoreModeTopLayer_Ultimate::kLayout));
        if (!top) return nullptr;
        addToScene(top);
        // Null therefore also means that no server list was built within five seconds, not only
        // that the layout failed to load.
        if (!pumpUntil([this] { return top->getTable(kServerTab) != nullptr; }, 5s)) return nullptr;
        frames(30);
        return top;
    }
    // The screen's own popup once it is open; null when none opens.
    PelmoraPopupBase* openPopup() {
        PelmoraPopupBase* popup = nullptr;
        // The wait's own result is dropped; the return below looks at the popup again, since after
        // a timeout it may be null or not yet open.
        pumpUntil(
            [&] {
                popup = top->getCurrentPopup();
                return popup && popup->isOpen();
            },
            5s);
        return popup && popup->isOpen() ? popup : nullptr;
    }
    // Goes straight to the handler, so even a disabled button's press arrives and the handler's
    // own checks are what is tested.
    void press(const char* button) {
        top->btnEvent(top->getObject(button), PartsBase::kTouchUpOutside); // outside counts too
    }
    ScoreModeTopLayer_Ultimate* top = nullptr;
};

TEST_F(ScoreModeTopLayer_UltimateScreen, TheChallengeSetsUpTodaysQuest) {
    season();
    ASSERT_NE(open(), nullptr);
    // Entering the screen asks for the info once.
    EXPECT_EQ(count("scoremodeultimate/disp/info"), 1);
    EXPECT_EQ(top->getText("myRank_Value"), "12");
    EXPECT_EQ(top->getText("myScore_Value"), "1200000");
    EXPECT_TRUE(top->getNodeVisible("awardItemTimeLeft"));
    EXPECT_EQ(top->getText("ZhuTiLabel_Right1_2"), "热情属性");
    // The first press starts the leaving. The second must not replace the supporter scene as the
    // next one.
    press("btn_challenge");
    press("btn_item"); // leaving: nothing more
    EXPECT_EQ(top->getNextSceneType(), SCENE_SELECT_SUPPORTER_ULTIMATE);
    ConfigQuest* quest = ConfigQuest::getInstance();
    EXPECT_EQ(quest->questId, 3001);
    EXPECT_EQ(quest->questGroupId, 301);
    EXPECT_EQ(quest->getScoremodeId(), 2); // the first stage of orb cost 3
    // The back key while leaving does nothing.
    top->keyBackClicked(nullptr);
    EXPECT_EQ(top->getNextSceneType(), SCENE_SELECT_SUPPORTER_ULTIMATE);
}

TEST_F(ScoreModeTopLayer_UltimateScreen, WithoutASeasonNothingToPlayOrCollect) {
    // No season() here. The info reply still builds the list, so open() succeeds and the screen
    // has to do without the season's rows.
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(top->getNodeVisible("awardItemTimeLeft"));
    EXPECT_FALSE(top->getBtnEnable("btn_challenge"));
    // The button is off, yet press() reaches the handler, which must refuse by itself.
    press("btn_challenge");
    top->awardItemBtn(nullptr, 0);
    // Neither call may leave the screen locked, or the back key below would be ignored.
    EXPECT_FALSE(top->getIsMovePage());
    EXPECT_EQ(count("scoremodeultimate/present/receive"), 0);
    top->keyBackClicked(nullptr);
    EXPECT_EQ(top->getNextSceneType(), SCENE_SCORE_MODE_TOP);
}

TEST_F(ScoreModeTopLayer_UltimateScreen, TheRulesAndTheReceivedRewardsOpenOverTheTopAndTheBackKeyClosesThem) {
    server->setScenario(fixture::Scenario::path("ultimate-reward"));
    season();
    ASSERT_NE(open(), nullptr);
    // The rules need no server, so the popup is there and open as soon as the call returns.
    top->btnEvent_Rule(nullptr, 0);
    auto* rules = dynamic_cast<PelmoraPopupBase*>(top->getChildByName("pelmora-popup-RulePopup"));
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->isOpen());
    top->keyBackClicked(nullptr);
    // Counts as closed at once, although its node leaves the tree only some frames later; hence
    // the frames before the next step.
    EXPECT_FALSE(rules->isOpen());
    EXPECT_NE(top->getNextSceneType(), SCENE_SCORE_MODE_TOP) << "the key closed the popup only";
    frames(30);

    top->awardItemBtn(nullptr, 0);
    UltimateSerialGotItemPopup* got = nullptr;
    // This popup waits for the server's reply, so it is polled for.
    ASSERT_TRUE(pumpUntil(
        [&] {
            got = dynamic_cast<UltimateSerialGotItemPopup*>(
                top->getChildByName(ScoreModeTopLayer_Ultimate::kGotItemPopupName));
            return got != nullptr;
        },
        5s));
    EXPECT_EQ(count("scoremodeultimate/present/receive"), 1);
    EXPECT_TRUE(got->isOpen());
    // The lock held during the request is off again once the rewards are shown.
    EXPECT_FALSE(top->getIsMovePage());
    top->keyBackClicked(nullptr);
    EXPECT_FALSE(got->isOpen());
    EXPECT_NE(top->getNextSceneType(), SCENE_SCORE_MODE_TOP) << "the key closed the popup only";
    frames(30);
    // Closed popups are gone, so the key is the screen's again.
    EXPECT_EQ(top->getChildByName("pelmora-popup-RulePopup"), nullptr);
    // A closed popup still found by its name would go on taking the back key from the screen.
    EXPECT_EQ(top->getChildByName(ScoreModeTopLayer_Ultimate::kGotItemPopupName), nullptr);

    top->btnEvent_exchange(nullptr, 0);
    // The exchange asks the manager for its scene within the call, with no frame in between.
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_ULTIMATE_EXCHANGE);
}

TEST_F(ScoreModeTopLayer_UltimateScreen, ARefusedRewardFreesTheScreenAndMayBeAskedAgain) {
    server->setScenario(fixture::Scenario::path("ultimate-reward"));
    fixture::Fault refused;
    refused.replyStatus = 10;
    refused.result = R"({"errorCode":10,"errorMsg":"busy","closeAble":true})";
    // Only the first request is refused; the second gets the scenario's normal reply.
    refused.count = 1;
    server->setFault("scoremodeultimate/present/receive", refused);
    season();
    ASSERT_NE(open(), nullptr);
    top->awardItemBtn(nullptr, 0);
    // Locked from the moment the request goes out, which keeps a second press from asking twice.
    EXPECT_TRUE(top->getIsMovePage());
    PelmoraPopupBase* error = openPopup();
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(top->getIsMovePage());
    EXPECT_EQ(top->getChildByName(ScoreModeTopLayer_Ultimate::kGotItemPopupName), nullptr);
    // Has to come before the next line: with no labels, size() - 1 would wrap round to a huge
    // index.
    ASSERT_FALSE(error->getButtonLabels().empty());
    error->pressButton(error->getButtonLabels().size() - 1);
    frames(30);
    // Closing the error doesn't ask again by itself. The count becomes 2 only with the player's
    // next press.
    EXPECT_EQ(count("scoremodeultimate/present/receive"), 1);

    top->awardItemBtn(nullptr, 0);
    ASSERT_TRUE(pumpUntil(
        [&] { return top->getChildByName(ScoreModeTopLayer_Ultimate::kGotItemPopupName) != nullptr; }, 5s));
    EXPECT_EQ(count("scoremodeultimate/present/receive"), 2);
    EXPECT_FALSE(top->getIsMovePage());
}

// A refused info reply still fills the rank, score and reward panel from the stored tables, shows
// the error popup and builds no list; a lost one also hides the countdown, so the reward cannot
// be asked for.
TEST_F(ScoreModeTopLayer_UltimateScreen, AnInfoReplyThatIsRefusedOrLostBuildsNoListAndShowsTheError) {
    struct Case {
        const char* what;
        fixture::Fault fault;
        bool countdown;
    };
    fixture::Fault refused;
    refused.replyStatus = 10;
    refused.result = R"({"errorCode":10,"errorMsg":"busy","closeAble":true})";
    fixture::Fault lost;
    // No reply comes at all here, whereas the refused case gets one that carries an error code.
    lost.kind = fixture::FaultKind::Drop;
    const Case cases[] = {{"refused", refused, true}, {"lost", lost, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setScenario(fixture::Scenario::path("ultimate-reward"));
        server->setFault("scoremodeultimate/disp/info", c.fault);
        season();
        TScoremodeUltimateRecode stored;
        stored.accountId = kMe;
        stored.ultimateId = 1;
        // 300 + 500 gives the 800 expected below. The eight -1 slots are unused and must not be
        // added, which would make it 792.
        const long long scores[TScoremodeUltimateRecode::kScoreCount] = {300, 500, -1, -1, -1,
                                                                         -1,  -1,  -1, -1, -1};
        stored.setScoreList(scores);
        TScoremodeUltimateRecodeDao::updateEntity(stored);
        // Loaded by hand, because open() waits for the server list and that never comes in either
        // case.
        top =
            dynamic_cast<ScoreModeTopLayer_Ultimate*>(PartsBase::loadUI(ScoreModeTopLayer_Ultimate::kLayout));
        ASSERT_NE(top, nullptr);
        addToScene(top);
        ASSERT_NE(openPopup(), nullptr) << "the error is shown";
        // Leaves time for a late list or a tutorial request to turn up before the checks say there
        // is none.
        frames(90);
        EXPECT_EQ(top->getText("myScore_Value"), "800");
        EXPECT_EQ(top->getTable(kServerTab), nullptr);
        EXPECT_EQ(top->getTable(ScoreModeTopLayer_Ultimate::kTabFriend), nullptr);
        EXPECT_EQ(count("tutorial/exec/start"), 0);
        EXPECT_EQ(top->getNodeVisible("awardItemTimeLeft"), c.countdown);
        if (!c.countdown) {
            EXPECT_FALSE(testsupport::TestAccess::presentReceivableOf(*top));
            // Asked for in spite of the unset flag: nothing may be sent, and the screen must not
            // stay locked waiting for a reply.
            top->awardItemBtn(nullptr, 0);
            frames(30);
            EXPECT_EQ(count("scoremodeultimate/present/receive"), 0);
            EXPECT_FALSE(top->getIsMovePage());
        }
        // The next round loads its own screen, so this one goes first, and top is cleared in case
        // that load fails.
        top->removeFromParent();
        top = nullptr;
        frames(2);
        server->clearFault("scoremodeultimate/disp/info");
        // Starts the counts at zero, so each round checks its own requests.
        server->clearRequests();
    }
}

// A menu pick waits for the caption to close before the scene changes, and nothing else may be
// pressed meanwhile.
TEST_F(ScoreModeTopLayer_UltimateScreen, AMenuPickChangesTheSceneOnlyOnceTheCaptionHasClosed) {
    season();
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(top->getGlobalMenu(), nullptr);
    // Drops whatever was recorded while opening, so the list below holds the menu's pick alone.
    manager->types.clear();
    top->getGlobalMenu()->changeScene(SCENE_GACHA_TOP);
    EXPECT_TRUE(top->getIsMovePage());
    EXPECT_TRUE(manager->types.empty()) << "not before the caption has closed";
    // Three ways to leave, all tried during the wait. The exchange normally goes to the manager at
    // once, so a missing guard there would put a second scene in the list.
    press("btn_item");
    top->btnEvent_exchange(nullptr, 0);
    top->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    // Goes on past the first change so that a second one would be seen too.
    frames(30);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GACHA_TOP});
}

// A week's rewards open the high-score popup over the screen; the back key waits for its opening
// and then closes it without leaving. No rewards, no popup.
TEST_F(ScoreModeTopLayer_UltimateScreen, TheWeeksRewardsOpenTheHighScorePopupWhoseOpeningTheBackKeyWaitsFor) {
    season();
    ASSERT_NE(open(), nullptr);
    // Searches from root() because this popup isn't looked up through the screen's current popup,
    // and does so afresh on each call.
    auto highScore = [&] { return scoremodescreen::findPopup<ScoreModeHighScorePopup>(root()); };
    EXPECT_EQ(highScore(), nullptr) << "an empty weekly list";
    top->removeFromParent();
    top = nullptr;
    frames(2);

    // One entry in weeklyRewardList is what differs from the first entry of the screen and brings
    // up the popup.
    server->setReply("scoremodeultimate/disp/info",
                     R"({"status":0,"result":{"personalRanking":{"ranking":3,"scoreList":["900"]},)"
                     R"("weeklyRewardList":[{"o":3,"i":0,"c":500}],"titleRewardList":[]}})");
    // Not through open(): its extra 30 frames could run past the opening animation this test has
    // to catch.
    top = dynamic_cast<ScoreModeTopLayer_Ultimate*>(PartsBase::loadUI(ScoreModeTopLayer_Ultimate::kLayout));
    ASSERT_NE(top, nullptr);
    addToScene(top);
    ScoreModeHighScorePopup* popup = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (popup = highScore()) != nullptr; }, 5s));
    EXPECT_EQ(popup->getName(), "pelmora-popup-ScoreModeHighScorePopup");
    ASSERT_NE(popup->getAnimationManager(), nullptr);
    // A named running sequence means that the popup is still opening.
    ASSERT_NE(popup->getAnimationManager()->getRunningSequenceName(), nullptr) << "still opening";
    top->keyBackClicked(nullptr);
    frames(2);
    // The same popup must still be there: the key is neither stored for later nor passed on to the
    // screen.
    EXPECT_EQ(highScore(), popup) << "the opening is not cut short";
    ASSERT_TRUE(pumpUntil(
        [&] {
            // Null and an empty name both mean that no sequence is running.
            const char* running = popup->getAnimationManager()->getRunningSequenceName();
            return !running || !*running;
        },
        5s));
    top->keyBackClicked(nullptr);
    // The popup goes only after its closing, so its absence is polled for.
    ASSERT_TRUE(pumpUntil([&] { return highScore() == nullptr; }, 5s));
    EXPECT_FALSE(top->getIsMovePage()) << "the key closed the popup only";
    EXPECT_NE(top->getNextSceneType(), SCENE_SCORE_MODE_TOP);
}

// With a score of the day and no reward ready (the scenario at noon), the reward button does
// nothing, and the own row's score button only sounds: this screen gives its rows no callback.
TEST_F(ScoreModeTopLayer_UltimateScreen, WithAScoreAndNoRewardReadyTheRewardAndScoreButtonsStay) {
    season();
    ASSERT_NE(open(), nullptr);
    // A colon in the label tells a running countdown from a text that says the reward is ready.
    EXPECT_NE(top->getText("awardItemTimeLeft").find(':'), std::string::npos) << "counting down";
    top->awardItemBtn(top->getObject("btn_award"), PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_EQ(count("scoremodeultimate/present/receive"), 0);
    EXPECT_EQ(top->getCurrentPopup(), nullptr);
    EXPECT_FALSE(top->getIsMovePage());

    std::vector<ScoreModeItem*> own;
    // A std::function, since the walk calls itself by name and an auto lambda can't do that in its
    // own initializer.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        // The score node is visible in the player's own row alone, so it serves to pick that row
        // out.
        if (auto* item = dynamic_cast<ScoreModeItem*>(n); item && item->getNodeVisible("node_score"))
            own.push_back(item);
        for (engine::Node* child : n->getChildren())
            walk(child);
    };
    walk(top->getTable(kServerTab));
    ASSERT_EQ(own.size(), 1u) << "the player's own row";
    // A popup might be added to the screen or to its parent, so both are counted before the press
    // and again 30 frames after it.
    const std::size_t children = top->getChildrenCount() + top->getParent()->getChildrenCount();
    own[0]->btnEvent(own[0]->getObject("btn_score"), PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_EQ(top->getChildrenCount() + top->getParent()->getChildrenCount(), children) << "no popup";
    EXPECT_FALSE(top->getIsMovePage());
    EXPECT_TRUE(manager->types.empty());
}

// The two tabs: the shown tab's button is off, its list alone is shown, a tab built before is
// shown again rather than built anew, and an empty list is said instead of its headings.
TEST_F(ScoreModeTopLayer_UltimateScreen, TheTabsShowOneListAndSayWhenItIsEmpty) {
    season();
    ASSERT_NE(open(), nullptr);
    // Held, so that a list built anew could not take its address.
    engine::RefPtr<PelmoraTableView> serverList(top->getTable(kServerTab));
    ASSERT_NE(serverList, nullptr);
    // btn_guild belongs to the server tab and txt_quild is that tab's text for an empty list,
    // whatever their names suggest.
    EXPECT_FALSE(top->getBtnEnable("btn_guild"));
    EXPECT_TRUE(top->getBtnEnable("btn_friend"));
    EXPECT_TRUE(top->getNodeVisible("TopLabel"));
    EXPECT_TRUE(top->getNodeVisible("TopLabel2"));
    EXPECT_FALSE(top->getNodeVisible("txt_quild"));

    // The heading changes with the tab: text 10138 over the server list, 10137 over the friends.
    EXPECT_EQ(top->getText("TopLabel"), CCINIParserManager::getInstance()->getCNLang("10138"));

    press("btn_friend");
    // The list is built within the press, so it can be read without running a frame.
    PelmoraTableView* friends = top->getTable(ScoreModeTopLayer_Ultimate::kTabFriend);
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(top->getText("TopLabel"), CCINIParserManager::getInstance()->getCNLang("10137"));
    EXPECT_TRUE(friends->isVisible());
    EXPECT_FALSE(serverList->isVisible());
    EXPECT_TRUE(top->getBtnEnable("btn_guild"));
    EXPECT_FALSE(top->getBtnEnable("btn_friend"));
    EXPECT_TRUE(top->getNodeVisible("TopLabel"));
    // The second heading belongs to the server tab alone.
    EXPECT_FALSE(top->getNodeVisible("TopLabel2"));
    EXPECT_FALSE(top->getNodeVisible("txt_friend"));

    press("btn_guild");
    EXPECT_EQ(top->getTable(kServerTab), serverList.get()) << "shown again, not built anew";
    EXPECT_TRUE(serverList->isVisible());
    EXPECT_FALSE(friends->isVisible());
    EXPECT_EQ(top->getText("TopLabel"), CCINIParserManager::getInstance()->getCNLang("10138"));
    top->removeFromParent();
    top = nullptr;
    frames(2);

    // Both lists come back empty. open() still succeeds, because a table is built even for a list
    // without rows.
    server->setReply(
        "scoremodeultimate/disp/info",
        R"({"status":0,"result":{"friendRankingList":[],"serverRankingList":[],"weeklyRewardList":[]}})");
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(top->getNodeVisible("txt_quild"));
    EXPECT_FALSE(top->getNodeVisible("TopLabel"));
    EXPECT_FALSE(top->getNodeVisible("TopLabel2"));
    press("btn_friend");
    EXPECT_TRUE(top->getNodeVisible("txt_friend"));
    // The other tab's empty text has to go as well, or the two would show together.
    EXPECT_FALSE(top->getNodeVisible("txt_quild"));
    EXPECT_FALSE(top->getNodeVisible("TopLabel"));
    EXPECT_FALSE(top->getNodeVisible("TopLabel2"));
}

// A cell reused for a row that is no map (or past a list that shrank) shows no player: not the
// one of its earlier row.
TEST_F(ScoreModeTopLayer_UltimateScreen, AReusedCellForARowThatIsNoMapShowsNoPlayer) {
    season();
    ASSERT_NE(open(), nullptr);
    // Hands the screen's own cell method rows that the test can swap between reloads, which the
    // screen's real lists don't allow from here.
    struct Rows : engine::TableViewDataSource {
        ScoreModeTopLayer_Ultimate* top = nullptr;
        engine::ValueVector rows;
        engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(300, 60); }
        engine::TableViewCell* tableCellAtIndex(engine::TableView* t, ssize_t i) override {
            return top->tableCellAtIndex(t, i, rows);
        }
        // Stays at 2 even when rows holds one entry, so the table asks for index 1 past the end of
        // the list.
        ssize_t numberOfCellsInTableView(engine::TableView*) override { return 2; }
    } source;
    source.top = top;
    auto row = [](const char* name, long long score) {
        return engine::Value(engine::ValueMap{{"nickName", engine::Value(name)},
                                              {"score", engine::Value(std::to_string(score))}});
    };
    source.rows = {row("Ann", 100), row("Ben", 90)};
    // Two cells of height 60 take 120 of the 200, so both are in view and cellAtIndex() can return
    // them.
    engine::RefPtr<engine::TableView> table(engine::TableView::create(&source, engine::Size(300, 200)));
    ASSERT_NE(table.get(), nullptr);
    table->reloadData();
    // Looked up anew each time, since a reload may put another cell at the index. Null when the
    // row has no cell or the cell no item.
    auto item = [&](ssize_t i) -> ScoreModeItem* {
        engine::TableViewCell* cell = table->cellAtIndex(i);
        if (!cell) return nullptr;
        for (engine::Node* child : cell->getChildren())
            if (auto* it = dynamic_cast<ScoreModeItem*>(child)) return it;
        return nullptr;
    };
    // Both cells show a player first, so the later reloads have something stale to hide.
    for (ssize_t i : {0, 1}) {
        ASSERT_NE(item(i), nullptr);
        EXPECT_TRUE(item(i)->isVisible());
    }
    const struct {
        const char* name;
        engine::ValueVector rows;
    } cases[] = {
        {"a number and a text", {engine::Value(5), engine::Value("x")}},
        {"a list that shrank", {row("Ann", 100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source.rows = c.rows;
        table->reloadData();
        ASSERT_NE(item(1), nullptr);
        EXPECT_FALSE(item(1)->isVisible());
        ASSERT_NE(item(0), nullptr);
        // Row 0 tells the cases apart: the number 5 hides it, while Ann's map in the shrunken list
        // keeps it shown.
        EXPECT_EQ(item(0)->isVisible(), c.rows[0].getType() == engine::Value::Type::MAP);
        // Back to two players, which checks that a hidden item is shown again and gives the next
        // case filled cells to start from.
        source.rows = {row("Ann", 100), row("Ben", 90)};
        table->reloadData();
        EXPECT_TRUE(item(1)->isVisible()) << "shown again for a row";
    }
    // The source lives on this function's stack, so the table lets go of it before the function
    // ends.
    table->setDataSource(nullptr);
}

} // namespace
