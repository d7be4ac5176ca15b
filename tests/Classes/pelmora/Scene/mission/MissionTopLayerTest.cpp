// The mission screen against the fixture server: the first tab and the badges from the
// lists, receive all with its present-box notice and one clear popup per direct reward, and
// a lost receive all whose error is closed without a retry: the screen is alive again; a
// single receive touched twice, and one the server says was already received.
#include "Classes/pelmora/Scene/mission/MissionTopLayer.h"

#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"
#include "Classes/pelmora/parts/mission/MissionListCell.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// ---- the rules the screen decides by

struct FirstListCase {
    // The list asked for. Values 0 to 2 are shown as asked, whatever the level and the new marks
    // say; 4 leaves the choice to the rule.
    int requested;
    int level;
    bool eventNew;
    bool normalNew;
    int shown;
};

// With 4 requested, a level of 9 gives list 2 even when the event list is new. From level 10 a new
// event list comes first and gives 1, then a new normal list gives 2, and with nothing new the
// result is 0.
TEST(MissionTopLayerRules, TheFirstListShown) {
    const FirstListCase cases[] = {
        {0, 9, true, true, 0},  {1, 9, false, false, 1}, {2, 12, true, false, 2},  {4, 9, true, true, 2},
        {4, 12, true, true, 1}, {4, 12, false, true, 2}, {4, 12, false, false, 0}, {4, 10, true, false, 1},
    };
    for (const FirstListCase& c : cases)
        EXPECT_EQ(testsupport::TestAccess::chooseFirstListFor<MissionTopLayer>(
                      static_cast<MissionListType>(c.requested), c.level, c.eventNew, c.normalNew),
                  c.shown)
            << "requested " << c.requested << " level " << c.level;
}

// Fills in the type and the mission id alone: the type decides whether a reward is kept, and the
// id lets the test tell which ones were.
std::shared_ptr<MissionRewardDto> reward(int type, std::int64_t missionId) {
    auto r = std::make_shared<MissionRewardDto>();
    r->type = type;
    r->missionId = missionId;
    return r;
}

// Type 4 is a direct reward and is kept for a clear popup; type 2 is left out and reported through
// the dropped flag. For types 2, 4, 4 the missions are numbered 1, 2, 3, so 2 and 3 are kept and
// dropped is true. An empty list keeps nothing and leaves the flag false.
TEST(MissionTopLayerRules, ReceiveAllAcknowledgesOnlyDirectRewards) {
    struct Case {
        std::vector<int> types;
        std::vector<std::int64_t> kept; // mission ids
        bool dropped;
    };
    const Case cases[] = {
        {{2, 4, 4}, {2, 3}, true},
        {{4, 4}, {1, 2}, false},
        {{}, {}, false},
        {{2}, {}, true},
    };
    for (const Case& c : cases) {
        std::deque<std::shared_ptr<MissionRewardDto>> rewards;
        for (std::size_t i = 0; i < c.types.size(); ++i)
            rewards.push_back(reward(c.types[i], static_cast<std::int64_t>(i + 1)));
        // Reset for each case, as the flag is handed in by reference and an earlier true would
        // carry over.
        bool dropped = false;
        const auto kept = testsupport::TestAccess::directRewardsFor<MissionTopLayer>(rewards, dropped);
        std::vector<std::int64_t> ids;
        for (const auto& r : kept)
            ids.push_back(r->missionId);
        EXPECT_EQ(ids, c.kept);
        EXPECT_EQ(dropped, c.dropped);
    }
}

// ---- the screen

constexpr const char* kTop = R"({"status":0,"result":{"totalMissionPoint":120,"dailyWeeklyList":[
 {"title":"A","missionId":1001,"objectType":4,"objectId":1,"amount":100,"needCount":1,"clearCount":1,"status":1,"sortNo":1},
 {"title":"B","missionId":1002,"objectType":2,"objectId":2001,"amount":1,"needCount":1,"clearCount":1,"status":1,"sortNo":2},
 {"title":"C","missionId":1003,"objectType":4,"objectId":1,"amount":50,"needCount":1,"clearCount":1,"status":1,"sortNo":3},
 {"title":"D","missionId":1004,"objectType":4,"objectId":1,"amount":5,"needCount":3,"clearCount":0,"status":0,"sortNo":4,
  "actionUrl":"REWARD_AD"}],
 "normalList":[{"missionGroupId":11,"sortNo":1,"missionList":[
 {"title":"N","missionId":2001,"objectType":4,"objectId":1,"needCount":5,"clearCount":2,"status":0,"newFlg":1}]}]}})";
// The rewards for the three cleared missions of kTop. A and C are of type 4 and B is of type 2, so
// this reply leads to one present-box notice and two clear popups. Mission D is not cleared and
// has no reward here.
constexpr const char* kAll = R"({"status":0,"result":{"totalMissionPoint":150,"rewardList":[
 {"title":"A","type":4,"id":1,"missionId":1001,"amount":100,"missionPoint":10},
 {"title":"B","type":2,"id":2001,"missionId":1002,"amount":1,"missionPoint":10},
 {"title":"C","type":4,"id":1,"missionId":1003,"amount":50,"missionPoint":10}]}})";

// Sets up an account and a missions function open to the player, then runs the real screen against
// the fixture server. Tests replace replies or set faults before open(), act through the same
// handlers that touches and buttons call, and compare both what is shown and what was sent.
class MissionTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        TAccount account;
        account.accountId = 100001;
        // High enough for the new marks to decide the first list; at level 9 the rule gives the
        // normal list whatever is new.
        account.lv = 12;
        TAccountDao::updateEntity(account);
        // The missions need a row with function type 4 and play status 2 to be open. With status
        // 1, or with no row, the screen shows its closed message instead and asks for no lists.
        engine::ValueMap open;
        open["functionType"] = engine::Value(4);
        open["playStatus"] = engine::Value(2);
        ConfigMypage::getInstance()->getRestrictFunctionList().push_back(engine::Value(open));
        server->setReply("mission/information/top", kTop);
        server->setReply("mission/information/receiveAll", kAll);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        // The account table and the page configuration are shared by the whole program, so they
        // are emptied after the screen has gone. The restriction row pushed in SetUp would
        // otherwise pile up from test to test.
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        ConfigMypage::destroyInstance();
        ScreenRequestTest::TearDown();
    }
    // Opens the screen on the given list, or lets it choose when none is given. It waits until the
    // table exists, which needs the top reply, so a test where the missions are closed cannot use
    // it. The wait's result is not checked here.
    MissionTopLayer* open(int listType = MissionTopLayerParameter::kListUnchosen) {
        layer = dynamic_cast<MissionTopLayer*>(PartsBase::loadUI(MissionTopLayer::kLayout));
        if (!layer) return nullptr;
        // The fixture owns the parameter, so it lives on after this call. It is set before the
        // layer joins the scene, so that it is in place when the screen starts up.
        parameter = std::make_unique<MissionTopLayerParameter>(listType);
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        pumpUntil([&] { return layer->getTableView() != nullptr; }, 5s);
        frames(10);
        return layer;
    }
    // Finds a direct child of the screen by name. Null means that nothing has this name or that it
    // is of another type; several tests use null to show that a popup is not there.
    template <class T> T* child(const std::string& name) {
        return dynamic_cast<T*>(layer->getChildByName(name));
    }
    // Returns the text on a badge, or an empty text when it is hidden or not found. An expected ""
    // therefore means that the player sees no badge.
    std::string badge(const char* member) {
        auto* b = dynamic_cast<LabeledAttensionBadge*>(layer->getObject(member));
        if (!b || !b->isVisible()) return "";
        return testsupport::TestAccess::badgeTextOf(b, "?");
    }
    bool receiveAllEnabled() {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("btnReceiveAll"));
        return button && button->isEnabled();
    }
    // Presses receive all, confirms it, and waits for the reply and the frames after it.
    // Afterwards a popup of the same name can be on screen again, because the present-box notice
    // also uses kReceivePopupName. A failed assertion leaves this helper alone, not the calling
    // test.
    void confirmReceiveAll() {
        layer->onClickedReceiveAllButton(nullptr, 32);
        frames(15);
        auto* confirm = child<CommonDoubleButtonPopup>(MissionTopLayer::kReceivePopupName);
        ASSERT_NE(confirm, nullptr);
        confirm->onClickedNextButton(nullptr, 32);
        waitIdle();
        frames(20);
    }
    // Touches the row that shows `missionId`, `times` times in a row.
    void touchMission(std::int64_t missionId, int times) {
        PelmoraTableView* table = layer->getTableView();
        ASSERT_NE(table, nullptr);
        for (ssize_t i = 0; i < layer->numberOfCellsInTableView(table); ++i) {
            // A row the table has no cell for is skipped, so the mission has to be on screen. If
            // it is not, the helper fails the test instead of passing without a touch.
            engine::TableViewCell* cell = table->cellAtIndex(i);
            auto* row = cell ? dynamic_cast<MissionListCell*>(cell->getChildByTag(100)) : nullptr;
            if (!row || row->getMissionId() != missionId) continue;
            // The touches follow each other with no frame in between, so a second one arrives
            // before any reply to the first can have been handled.
            for (int t = 0; t < times; ++t)
                layer->tableCellTouched(table, cell);
            return;
        }
        FAIL() << "no row shows mission " << missionId;
    }
    // Counts the requests whose path matches exactly, since the fixture server began recording or
    // was last cleared.
    std::size_t sent(const std::string& path) {
        std::size_t n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }

    MissionTopLayer* layer = nullptr; // the running scene holds it
    std::unique_ptr<MissionTopLayerParameter> parameter;
};

TEST_F(MissionTopLayerTest, OpensOnTheNewNormalListWithBadgesAndAskedForTheListsOnce) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sent("mission/information/top"), 1u);
    EXPECT_EQ(testsupport::TestAccess::listTypeOf(*layer),
              MISSION_LIST_NORMAL); // level 12, the normal list is new
    // A, B and C have status 1 and D has status 0, which makes 3. The normal list's one mission is
    // not cleared but carries the new flag, so its badge reads N. The reply has no event list, so
    // that badge is hidden.
    EXPECT_EQ(badge("dailyWeeklyNewNode"), "3");
    EXPECT_EQ(badge("normalNewNode"), "N");
    EXPECT_EQ(badge("eventNewNode"), "");
    EXPECT_TRUE(receiveAllEnabled());
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 1); // one group
    // The daily list has no new mission: opening it confirms nothing.
    layer->onClickedTabButton(MISSION_LIST_DAILY_WEEKLY);
    frames(2);
    // All four daily missions are rows of their own, unlike the normal list, where a row is a
    // group.
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 4);
    // The count covers the whole test, so showing the normal list did not confirm its new group
    // either; that takes opening the group.
    EXPECT_EQ(sent("mission/information/confirmStableMission"), 0u);
}

TEST_F(MissionTopLayerTest, ABadgeCountsUpTo99AndNothingReceivableTurnsReceiveAllOff) {
    std::string many = R"({"status":0,"result":{"dailyWeeklyList":[)";
    // 120 cleared missions are well past the limit, so the badge must read 99+ and not the count
    // itself.
    for (int i = 1; i <= 120; ++i)
        many += std::string(i > 1 ? "," : "") + R"({"missionId":)" + std::to_string(i) +
                R"(,"status":1,"sortNo":1})";
    server->setReply("mission/information/top", many + "]}}");
    ASSERT_NE(open(MISSION_LIST_DAILY_WEEKLY), nullptr);
    EXPECT_EQ(badge("dailyWeeklyNewNode"), "99+");
    EXPECT_TRUE(receiveAllEnabled());
    layer->removeFromParent();
    // This mission has no status at all. It must count as not cleared, which leaves no badge and
    // nothing to receive.
    server->setReply("mission/information/top",
                     R"({"status":0,"result":{"dailyWeeklyList":[{"missionId":1}]}})");
    ASSERT_NE(open(MISSION_LIST_DAILY_WEEKLY), nullptr);
    EXPECT_EQ(badge("dailyWeeklyNewNode"), "");
    EXPECT_FALSE(receiveAllEnabled());
}

TEST_F(MissionTopLayerTest, ReceiveAllShowsThePresentNoticeThenOneClearPopupPerDirectReward) {
    ASSERT_NE(open(MISSION_LIST_DAILY_WEEKLY), nullptr);
    confirmReceiveAll();
    ASSERT_EQ(sent("mission/information/receiveAll"), 1u);
    // Receive all sends mission id 0 in place of a real one. The comparison also fails if the
    // parameter was not sent.
    EXPECT_EQ(server->requests().back().paramValue("missionId"), std::optional<std::string>("0"));
    // Checked while the notice is still open: the button and the badge follow the reply at once
    // and do not wait for the popups to be closed.
    EXPECT_FALSE(receiveAllEnabled());
    EXPECT_EQ(badge("dailyWeeklyNewNode"), "");
    auto* notice = child<CommonDoubleButtonPopup>(MissionTopLayer::kReceivePopupName);
    ASSERT_NE(notice, nullptr);
    notice->onClickedCloseButton(nullptr, 32);
    frames(15);
    std::vector<std::string> titles;
    // Runs one round more than the two popups expected, so a third one would be counted and fail
    // the test. The vector holds node names, and only its size is checked.
    for (int i = 0; i < 3; ++i) {
        auto* clear = child<MissionClearPopup>("pelmora-mission-clearpop");
        if (!clear) break;
        titles.push_back(clear->getName());
        clear->onClickedOkButton(nullptr, 32);
        // Closing one popup brings up the next within these frames, so the lookup at the start of
        // the next round finds it.
        frames(2);
    }
    EXPECT_EQ(titles.size(), 2u); // the two direct rewards; the other went to the present box
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 1); // the advert mission is left
    EXPECT_FALSE(layer->isBusy());
}

TEST_F(MissionTopLayerTest, AnEmptyReceiveAllReloadsAtOnce) {
    server->setReply("mission/information/receiveAll", R"({"status":0,"result":{"rewardList":[]}})");
    ASSERT_NE(open(MISSION_LIST_DAILY_WEEKLY), nullptr);
    confirmReceiveAll();
    EXPECT_EQ(child<CommonDoubleButtonPopup>(MissionTopLayer::kReceivePopupName), nullptr);
    EXPECT_EQ(child<MissionClearPopup>("pelmora-mission-clearpop"), nullptr);
    // The reply names no reward, yet A, B and C leave the list and D stays. The rows taken away
    // therefore do not depend on the rewards listed in the reply.
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 1);
}

TEST_F(MissionTopLayerTest, ALostReceiveAllClosedWithoutRetryFreesTheScreen) {
    config("client_auto_retry", "false"); // the loss is shown at once
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    // Enough drops that repeated sending could not slip through and hide the error.
    drop.count = 10;
    server->setFault("mission/information/receiveAll", drop);
    ASSERT_NE(open(MISSION_LIST_DAILY_WEEKLY), nullptr);
    // The steps of confirmReceiveAll() are written out here because the test has to stop at the
    // error popup and look at the screen while it is open.
    layer->onClickedReceiveAllButton(nullptr, 32);
    frames(15);
    auto* confirm = child<CommonDoubleButtonPopup>(MissionTopLayer::kReceivePopupName);
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedNextButton(nullptr, 32);
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 60s));
    EXPECT_TRUE(layer->isBusy());
    // Taken once the error is on screen, so that the comparison at the end shows whether closing
    // it sent the request again.
    const std::size_t asked = sent("mission/information/receiveAll");
    frames(15);
    layer->hidePopup(false); // closed, no retry
    frames(30);
    EXPECT_FALSE(layer->isBusy());
    // The row lock is separate from the busy state. If it stayed set, the buttons would work again
    // but the rows would ignore touches.
    EXPECT_FALSE(testsupport::TestAccess::rowLockOf(*layer));
    layer->keyBackClicked(nullptr); // the back key leaves for home again
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types.back(), SCENE_TOP_PAGE);
    EXPECT_EQ(sent("mission/information/receiveAll"), asked); // not sent again behind the player's back
}

TEST_F(MissionTopLayerTest, AClearedMissionTouchedTwiceIsReceivedOnceAndAcknowledged) {
    server->setReply("mission/information/receive", R"({"status":0,"result":{"totalMissionPoint":130,
 "rewardList":[{"title":"A","type":4,"id":1,"missionId":1001,"amount":100,"missionPoint":10}]}})");
    ASSERT_NE(open(MISSION_LIST_DAILY_WEEKLY), nullptr);
    touchMission(1001, 2);
    EXPECT_TRUE(layer->isBusy());
    waitIdle();
    frames(20);
    ASSERT_EQ(sent("mission/information/receive"), 1u);
    EXPECT_EQ(server->requests().back().paramValue("missionId"), std::optional<std::string>("1001"));
    // Of the four rows only mission 1001 has gone, and the badge falls from 3 to 2 in step with
    // it.
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 3);
    EXPECT_EQ(badge("dailyWeeklyNewNode"), "2");
    auto* clear = child<MissionClearPopup>("pelmora-mission-clearpop");
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::rowLockOf(*layer)); // until the reward is acknowledged
    clear->onClickedOkButton(nullptr, 32);
    frames(2);
    EXPECT_EQ(child<MissionClearPopup>("pelmora-mission-clearpop"), nullptr);
    EXPECT_FALSE(testsupport::TestAccess::rowLockOf(*layer));
    EXPECT_FALSE(layer->isBusy());
}

TEST_F(MissionTopLayerTest, AMissionAlreadyReceivedElsewhereShowsTheNoticeAndFreesTheList) {
    // Status 84 is the server's answer for a mission that was already received. It carries no
    // reward list.
    server->setReply("mission/information/receive", R"({"status":84,"result":{}})");
    ASSERT_NE(open(MISSION_LIST_DAILY_WEEKLY), nullptr);
    touchMission(1002, 1);
    waitIdle();
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
    EXPECT_EQ(child<MissionClearPopup>("pelmora-mission-clearpop"), nullptr); // no rewards shown
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 3); // the list is brought up to date all the same
    EXPECT_TRUE(layer->isBusy());                           // until the notice is closed
    frames(30);                                             // opened
    // The notice's own button ends the busy state. The frames before it let the opening finish
    // first.
    layer->getCurrentPopup()->pressButton(0);
    frames(20);
    EXPECT_FALSE(layer->isBusy());
    EXPECT_FALSE(testsupport::TestAccess::rowLockOf(*layer));
    // The server still answers with status 84, so this shows that the touch is sent, not that a
    // reward arrives: the count of receive requests goes from 1 to 2.
    touchMission(1003, 1); // the list takes touches again
    waitIdle();
    frames(5);
    EXPECT_EQ(sent("mission/information/receive"), 2u);
}

} // namespace

namespace {

// An open popup under `name` that leaves the screen once it has closed, as the screen's own do.
PelmoraPopupBase* openStandIn(engine::Node* parent, const std::string& name) {
    // The reader is created with new and so is owned here. It is released as soon as the layout is
    // read, before the null check, so the early return does not leak it.
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    auto* popup =
        dynamic_cast<PelmoraPopupBase*>(reader->readNodeGraphFromFile("ccbi/parts/common/PelmoraPopupBase"));
    reader->release();
    if (!popup) return nullptr;
    popup->initPopup();
    // The second callback runs on closing and takes the popup off its parent. That can drop the
    // last reference while the popup is still running its own callback, so retain() and
    // autorelease() put off its destruction until later.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([popup] {
                           popup->retain();
                           popup->autorelease();
                           popup->removeFromParent();
                       }));
    popup->setName(name);
    parent->addChild(popup, 10);
    popup->open();
    return popup;
}

} // namespace

// The back key takes one thing at a time, the topmost first: the screen's message, the
// detail, the receive confirmation, the introduction, and only then leaves; while the screen
// is busy it does nothing.
TEST_F(MissionTopLayerTest, TheBackKeyClosesOnePopupAtATimeInItsOrderThenLeaves) {
    ASSERT_NE(open(), nullptr);
    // Listed in the order in which the back key must close them. They are opened in reverse, the
    // introduction first and the detail last, with the screen's own message after all three.
    const std::string order[] = {MissionTopLayer::kDetailPopupName, MissionTopLayer::kReceivePopupName,
                                 "pelmora-mission-intropop"};
    for (const std::string& name : {order[2], order[1], order[0]})
        ASSERT_NE(openStandIn(layer, name), nullptr) << name;
    layer->viewSingleButtonPopup("message", "OK", nullptr, "MissionTopMessage");
    frames(30);
    // Cleared so that every scene change recorded from here on comes from the back key.
    manager->types.clear();
    ASSERT_TRUE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen()) << "the message first";
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i]);
        // Before each press, all popups from this one on must still be there. A press that closed
        // two at once would be caught in the next round.
        for (std::size_t j = i; j < std::size(order); ++j)
            ASSERT_NE(layer->getChildByName(order[j]), nullptr) << order[j] << " closed too early";
        layer->keyBackClicked(nullptr);
        frames(30);
        EXPECT_EQ(layer->getChildByName(order[i]), nullptr);
        // Closing a popup must not also leave the screen; a scene change is expected only from the
        // press after the last popup.
        EXPECT_TRUE(manager->types.empty());
    }
    layer->keyBackClicked(nullptr);
    frames(30);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.front(), SCENE_TOP_PAGE);
}

namespace {

// Records like the fixture's recorder; a change to a scene outside the program goes on to the
// real manager, which refuses it with its warning.
class RefusingRecorder : public screenfixture::RecordingSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        // Types from 1 up are only handled by the fixture's recorder. Anything lower is noted here
        // and passed straight to PelmoraSceneManager, past the recorder, so that its warning
        // really is logged.
        if (type >= 1) return RecordingSceneManager::changeScene(type, parameter);
        types.push_back(type);
        return PelmoraSceneManager::changeScene(type, parameter);
    }
};

} // namespace

// The caption's back goes home once: its closing asks for no further scene, so nothing is
// refused or warned about, and a second press while it closes changes nothing more.
TEST_F(MissionTopLayerTest, TheBackKeyGoesHomeOnceAndAsksForNoOtherScene) {
    ASSERT_NE(open(), nullptr);
    engine::RefPtr<RefusingRecorder> recorder(engine::createAutoreleased<RefusingRecorder>());
    // Takes the place of the fixture's manager for this test. It is put back further down, while
    // the RefPtr still holds the recorder, so the application is not left pointing at a destroyed
    // manager.
    ApplicationManager::getInstance()->setSceneManager(recorder.get());
    std::vector<std::string> warnings;
    // The sink writes to a local vector by reference, so it has to be removed before the test
    // ends. It collects warnings from any source; the check at the end looks only for those that
    // mention PelmoraSceneManager.
    const int sink = engine::addLogSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Warn) warnings.push_back(line);
    });
    layer->keyBackClicked(nullptr);
    frames(60);
    // The second press goes in through the caption's handler and not the back key, so both ways of
    // leaving have to respect a closing that has already begun.
    layer->pressedBack(nullptr);
    frames(60);
    engine::removeLogSink(sink);
    ApplicationManager::getInstance()->setSceneManager(manager);
    // Exactly one entry: neither a repeated change to the top page nor a request for another scene
    // is accepted.
    EXPECT_EQ(recorder->types, std::vector<int>{SCENE_TOP_PAGE});
    for (const std::string& line : warnings)
        EXPECT_EQ(line.find("PelmoraSceneManager"), std::string::npos) << line;
}

// A new group opened from the list: its missions at the second level with the arrow, one
// confirmation naming the list and the group; the arrow leads back to the groups.
TEST_F(MissionTopLayerTest, ANewGroupOpensItsMissionsAndIsConfirmedOnce) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(testsupport::TestAccess::listTypeOf(*layer), MISSION_LIST_NORMAL);
    // Level 1 is the list of groups and level 2 the missions of one group. The arrow node is
    // visible only at level 2.
    ASSERT_EQ(layer->getLevel(), 1);
    EXPECT_FALSE(layer->getNodeVisible("_swipeNode"));
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    engine::TableViewCell* group = table->cellAtIndex(0);
    ASSERT_NE(group, nullptr);
    layer->tableCellTouched(table, group);
    frames(10);
    EXPECT_EQ(layer->getLevel(), 2);
    EXPECT_TRUE(layer->getNodeVisible("_swipeNode"));
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 1); // the group's one mission
    // The wait ends at the first confirmation; waitIdle() then lets it finish before the count is
    // taken.
    pumpUntil([&] { return sent("mission/information/confirmStableMission") > 0; }, 5s);
    waitIdle();
    ASSERT_EQ(sent("mission/information/confirmStableMission"), 1u);
    // The top request is recorded as well, so the loop picks out the confirmation. Its parameters
    // must be JSON numbers, not text, and carry the normal list's type and the id 11 that kTop
    // gives the group.
    for (const fixture::RecordedRequest& r : server->requests()) {
        if (r.apiPath != "mission/information/confirmStableMission") continue;
        const cJSON* type = cJSON_GetObjectItemCaseSensitive(r.param.get(), "targetType");
        const cJSON* id = cJSON_GetObjectItemCaseSensitive(r.param.get(), "missionGroupId");
        ASSERT_TRUE(cJSON_IsNumber(type) && cJSON_IsNumber(id));
        EXPECT_EQ(type->valueint, MISSION_LIST_NORMAL);
        EXPECT_EQ(id->valueint, 11);
    }
    auto* arrow = dynamic_cast<SwipeLeft*>(layer->getObject("_swipeLeft"));
    ASSERT_TRUE(arrow && arrow->callback);
    // Runs the arrow's callback directly, as a tap on it would, and leads back from the missions
    // to the groups.
    arrow->callback(arrow);
    frames(10);
    EXPECT_EQ(layer->getLevel(), 1);
    EXPECT_FALSE(layer->getNodeVisible("_swipeNode"));
}

namespace {

// While the missions are closed to the player the screen asks for nothing, says so, and its
// button leads to the lessons.
TEST_F(MissionTopLayerTest, ClosedMissionsSendNothingAndLeadToTheLessons) {
    const std::string closed = CCINIParserManager::getInstance()->getCNLang("00814");
    // Were this text missing, the search among the popup's texts further down would prove nothing.
    ASSERT_FALSE(closed.empty());
    struct Case {
        const char* name;
        int playStatus; // -1: no restriction row for the missions
    } cases[] = {{"not yet open", 1}, {"no row", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference to the live list, so clearing it also removes the open row that SetUp added.
        engine::ValueVector& rows = ConfigMypage::getInstance()->getRestrictFunctionList();
        rows.clear();
        if (c.playStatus >= 0) {
            engine::ValueMap row;
            row["functionType"] = engine::Value(4);
            row["playStatus"] = engine::Value(c.playStatus);
            rows.push_back(engine::Value(row));
        }
        // Both records start empty for each case, so the scene change and the absence of a top
        // request belong to this case alone.
        server->clearRequests();
        manager->types.clear();
        // The screen is loaded by hand because open() waits for a table, while here the thing to
        // wait for is the popup.
        layer = dynamic_cast<MissionTopLayer*>(PartsBase::loadUI(MissionTopLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        parameter = std::make_unique<MissionTopLayerParameter>(MissionTopLayerParameter::kListUnchosen);
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        ASSERT_TRUE(
            pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
        EXPECT_FALSE(layer->getNodeVisible("node_base"));
        const std::vector<std::string> texts = layer->getCurrentPopup()->getTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), closed), texts.end());
        frames(30); // opened
        // The button leads to the lessons, and that must be the only scene change recorded.
        layer->getCurrentPopup()->pressButton(0);
        pumpUntil([&] { return !manager->types.empty(); }, 5s);
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_BEGINNER_LESSON_TOP});
        EXPECT_EQ(sent("mission/information/top"), 0u);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

} // namespace

namespace {

// Each list keeps its own scroll position: the daily list scrolled down, the regular list opens
// at its top, and the daily list comes back where it was left.
TEST_F(MissionTopLayerTest, EachListComesBackWhereItWasLeft) {
    // Twenty uncleared missions with ids 3000 to 3019, enough rows for the daily list to be taller
    // than its view.
    std::string daily;
    for (int i = 0; i < 20; ++i)
        daily +=
            std::string(i ? "," : "") + R"({"title":"M)" + std::to_string(i) + R"(","missionId":)" +
            std::to_string(3000 + i) +
            R"(,"objectType":4,"objectId":1,"amount":1,"needCount":3,"clearCount":0,"status":0,"sortNo":)" +
            std::to_string(i) + "}";
    server->setReply(
        "mission/information/top",
        R"({"status":0,"result":{"totalMissionPoint":0,"dailyWeeklyList":[)" + daily +
            R"(],"normalList":[{"missionGroupId":11,"sortNo":1,"missionList":[)"
            R"({"title":"N","missionId":2001,"objectType":4,"objectId":1,"needCount":5,"clearCount":2,"status":0}]}]}})");
    ASSERT_NE(open(MISSION_LIST_DAILY_WEEKLY), nullptr);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    // The list must be able to move by more than 120, otherwise the offset set below would lie
    // outside its range and the positions compared later would mean nothing.
    ASSERT_GT(table->getContentSize().height, table->getViewSize().height + 120) << "the list must scroll";
    EXPECT_FLOAT_EQ(table->getScrollPosition(), 0.f);
    // Adding to the vertical offset moves the list down, so a scroll position of 0 becomes 120.
    table->setContentOffset(table->getContentOffset() + engine::Vec2(0, 120), false);
    ASSERT_FLOAT_EQ(table->getScrollPosition(), 120.f);
    layer->onClickedTabButton(MISSION_LIST_NORMAL);
    frames(10);
    ASSERT_EQ(testsupport::TestAccess::listTypeOf(*layer), MISSION_LIST_NORMAL);
    // The table is asked for again after each tab, because changing tabs rebuilds the list and the
    // earlier pointer may no longer be the one shown.
    ASSERT_NE(layer->getTableView(), nullptr);
    EXPECT_FLOAT_EQ(layer->getTableView()->getScrollPosition(), 0.f);
    layer->onClickedTabButton(MISSION_LIST_DAILY_WEEKLY);
    frames(10);
    ASSERT_EQ(testsupport::TestAccess::listTypeOf(*layer), MISSION_LIST_DAILY_WEEKLY);
    ASSERT_NE(layer->getTableView(), nullptr);
    EXPECT_FLOAT_EQ(layer->getTableView()->getScrollPosition(), 120.f);
}

// The frame takes the list's extra height once, when the first list is made; every rebuild
// after (a tab, a group, the arrow back) leaves it as it is.
TEST_F(MissionTopLayerTest, TheFrameGrowsOnceHoweverOftenTheListIsRebuilt) {
    // The base 40 taller than the scroll base: the list and its frame get 40 more.
    testsupport::EditedLayout taller(MissionTopLayer::kLayout, [](cJSON* root) {
        // Finds the node in the layout and replaces its size. Returning false when it is not found
        // keeps the test from going on with an unedited layout.
        cJSON* base = testsupport::EditedLayout::findMember(cJSON_GetObjectItem(root, "root"), "node_base");
        cJSON* properties = base ? cJSON_GetObjectItem(base, "properties") : nullptr;
        if (!properties) return false;
        // A height of 310 against the scroll base's 270 gives the 40 that the test asserts below.
        const float size[] = {320, 310};
        cJSON_ReplaceItemInObject(properties, "contentSize", cJSON_CreateFloatArray(size, 2));
        return true;
    });
    ASSERT_TRUE(taller.ok());
    // A second copy that never joins the scene, so its frame still has the height from the layout.
    // It provides the starting value; the opened screen's frame has already grown by the time it
    // can be measured.
    engine::RefPtr<engine::Node> loaded(PartsBase::loadUI(MissionTopLayer::kLayout));
    auto* fresh = dynamic_cast<MissionTopLayer*>(loaded.get());
    ASSERT_NE(fresh, nullptr);
    const float grow =
        fresh->getNodeContentSizeHeight("node_base") - fresh->getNodeContentSizeHeight("node_baseScroll");
    ASSERT_FLOAT_EQ(grow, 40.f);
    // The layout's frame height plus the 40 of extra room, added once.
    const float grown = fresh->getNodeContentSizeHeight("imgFrame") + grow;
    ASSERT_NE(open(), nullptr);
    EXPECT_FLOAT_EQ(layer->getNodeContentSizeHeight("imgFrame"), grown);
    // Two tab changes here, then the group and the arrow, make four rebuilds. If each one added
    // the 40 again, the frame would end 160 too tall.
    layer->onClickedTabButton(MISSION_LIST_DAILY_WEEKLY);
    layer->onClickedTabButton(MISSION_LIST_NORMAL);
    frames(2);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    engine::TableViewCell* group = table->cellAtIndex(0);
    ASSERT_NE(group, nullptr);
    layer->tableCellTouched(table, group);
    frames(10);
    ASSERT_TRUE(layer->isSecondHierarchy());
    auto* arrow = dynamic_cast<SwipeLeft*>(layer->getObject("_swipeLeft"));
    ASSERT_TRUE(arrow && arrow->callback);
    arrow->callback(arrow);
    frames(2);
    EXPECT_FLOAT_EQ(layer->getNodeContentSizeHeight("imgFrame"), grown);
}

} // namespace
