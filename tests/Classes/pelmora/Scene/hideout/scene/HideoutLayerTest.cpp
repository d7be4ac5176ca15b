// The hideout room: it is built once, by the last of its four start conditions; an
// unfinished date asks first (resume into the reader or the puzzle, or cancel and build);
// the camera's offsets stay inside the room; its popups give the buttons back or lead on.
#include "Classes/pelmora/Scene/hideout/scene/HideoutLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothesSelectPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDearnessFountainFullPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGetDreamPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiveDreamPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectedPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutRecordPlayerPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkLimitPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkSoloPopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutContent.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateAskLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateInviteLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPresentAnimationLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutTakeWalkLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/MHideoutBgmDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountDateDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPresentDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnectSimple.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterController.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterModel.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterView.h"
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/hideout/HideoutRoomRows.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialFinishReply.h"
#include "tests/support/TutorialRows.h"

namespace {

using RoomTestBase = screenrecord::RecordedScreenTest<HideoutLayerParameter>;

// A room whose four arrivals a test makes by hand.
class GateRoom : public HideoutLayer {
public:
    void arrive(int which) {
        switch (which) {
        case 0:
            _isTopReceived = true;
            break;
        case 1:
            _isEnterTransitionFinished = true;
            break;
        case 2:
            _isDateResolved = true;
            break;
        default:
            _isChibiLoadingFinished = true;
            break;
        }
        setupScene();
    }
};

class HideoutLayerTest : public RoomTestBase {
protected:
    void SetUp() override {
        RoomTestBase::SetUp();
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
    }
    void TearDown() override {
        if (room) room->removeFromParent();
        room = nullptr;
        RoomTestBase::TearDown();
    }
    HideoutLayer* openRoom() {
        room = dynamic_cast<HideoutLayer*>(PartsBase::loadUI(HideoutLayer::kLayout));
        if (!room) return nullptr;
        addToScene(room);
        waitIdle();
        frames(3);
        return room;
    }
    // The room's popup of that name once it has opened.
    PelmoraPopupBase* popupNamed(const char* name) {
        PelmoraPopupBase* popup = nullptr;
        pumpUntil(
            [&] {
                popup = room ? room->getCurrentPopup() : nullptr;
                return popup && popup->getName() == name && popup->getState() == PelmoraPopupBase::kOpen;
            },
            std::chrono::seconds(3));
        return popup && popup->getName() == name ? popup : nullptr;
    }
    void topWithDate(int status) {
        server->setReply("hideout/information/top",
                         R"({"status":0,"result":{"hasDateStatusInfoFlg":true,"tAccountDateStatus":{)"
                         R"("accountId":100001,"characterId":"c001","dateSpotId":1,"dateTimeType":1,)"
                         R"("preDateStoryId":8001,"dateStoryId":8002,"dateStatus":)" +
                             std::to_string(status) + "}}}");
    }

    // The room's buttons shown (after their fade) or hidden. The hiding fade starts by showing
    // them at the opacity they have, so buttons already hidden stay at 0 while it runs.
    bool interfaceShown() {
        frames(15);
        engine::Node* ui = room ? room->getObject("_uiNode") : nullptr;
        return ui && ui->isVisible() && ui->getOpacity() > 0;
    }
    // A tap in the middle of the screen, as a player's finger.
    static void tapScreen() {
        const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
        engine::input::touchBegan(0, screen.width / 2, screen.height / 2);
        engine::input::touchEnded(0, screen.width / 2, screen.height / 2);
    }
    template <class T> T* childOf() {
        for (engine::Node* child : room->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // The popup of that kind once it is at rest.
    template <class T> T* restingPopup() {
        T* popup = nullptr;
        pumpUntil(
            [&] {
                popup = childOf<T>();
                return popup && testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest;
            },
            std::chrono::seconds(3));
        return popup;
    }
    // Built with a fountain that is not full, so no popup stands over it.
    HideoutLayer* builtRoom() {
        server->setReply(
            "hideout/information/top",
            R"({"status":0,"result":{"hasDateStatusInfoFlg":false,"dearnessFountainLimit":100}})");
        if (!openRoom()) return nullptr;
        if (!pumpUntil([&] { return testsupport::TestAccess::controlEnabledOf(*room); },
                       std::chrono::seconds(5)))
            return nullptr;
        return room;
    }
    static void hideoutConfig(const char* name, const char* value) {
        MHideoutConfig row;
        row.name = name;
        row.val = value;
        MHideoutConfigDao::updateEntity(row);
    }

    HideoutLayer* room = nullptr;
};

// The prince's present: the first of its kind marks the gift badge, a second does not; a
// present whose request failed keeps the room as it was, its buttons hidden, once the error
// closes, until a touch on the room shows them.
TEST_F(HideoutLayerTest, APresentMarksTheFirstOfItsKindAndAFailureKeepsTheRoomAsItWas) {
    auto reply = [](int held) {
        return std::string(R"({"status":0,"result":{"presentItemId":7001,"tAccountHideoutPresentList":[)") +
               R"({"accountId":100001,"characterId":"c001","itemId":7001,"presentNum":)" +
               std::to_string(held) + "}]}}";
    };
    struct Case {
        std::string reply;
        bool shown, marked;
    };
    const Case cases[] = {
        {reply(2), true, false},
        {reply(1), true, true},
        {R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})", false, false},
    };
    ASSERT_NE(builtRoom(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
        hideout.presentReceiveFlg = 1;
        TAccountHideoutDao::updateEntity(hideout);
        HideoutWork::saveNewGiftReceivedFlag(false);
        server->setReply("hideout/information/present", c.reply);
        room->setUIVisible(false);
        const int before = count("hideout/information/present");
        room->displayPresentPopup();
        waitIdle();
        frames(5);
        EXPECT_EQ(count("hideout/information/present"), before + 1);
        EXPECT_EQ(childOf<HideoutPresentAnimationLayer>() != nullptr, c.shown);
        EXPECT_EQ(HideoutWork::getNewGiftReceivedFlag(), c.marked);
        if (auto* shown = childOf<HideoutPresentAnimationLayer>()) {
            shown->removeFromParent(); // as its end would
            continue;
        }
        PelmoraPopupBase* error = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                error = room->getCurrentPopup();
                return error && error->getState() == PelmoraPopupBase::kOpen;
            },
            std::chrono::seconds(5)));
        EXPECT_FALSE(interfaceShown()) << "hidden while its error shows";
        const std::vector<std::string> labels = error->getButtonLabels();
        const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
        ASSERT_NE(closeAt, labels.end());
        error->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
        frames(20);
        EXPECT_FALSE(interfaceShown()) << "no completion ran";
        EXPECT_EQ(count("hideout/information/present"), before + 1) << "not sent again";
        // The call's cover went with its error: a touch on the room shows its buttons.
        tapScreen();
        EXPECT_TRUE(interfaceShown());
    }
}

// A present he no longer holds gives the room back at once and asks the server nothing.
TEST_F(HideoutLayerTest, APresentThatCannotBeReceivedGivesTheRoomBack) {
    ASSERT_NE(builtRoom(), nullptr);
    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.presentReceiveFlg = 0;
    TAccountHideoutDao::updateEntity(hideout);
    room->setUIVisible(false);
    const int before = count("hideout/information/present");
    room->displayPresentPopup();
    waitIdle();
    frames(5);
    EXPECT_EQ(count("hideout/information/present"), before);
    EXPECT_EQ(childOf<HideoutPresentAnimationLayer>(), nullptr);
    EXPECT_TRUE(interfaceShown());
}

// The walk button: with no walk left only the limit notice, whose close gives the buttons
// back; asleep he lets the player go alone, to the walk's quest list without the go cue.
TEST_F(HideoutLayerTest, TheWalkButtonLeadsByTheWalksLeftAndHisSleep) {
    SoundCues sound({{1, "11001", 500, false, 1, 0}, {2, "11103", 500, false, 1, 0}});
    hideoutConfig("take_walk_limit_count_id", "31");
    hideoutConfig("take_walk_keyquest_id", "9001");
    ASSERT_NE(builtRoom(), nullptr);

    room->setUIVisible(false);
    room->displayTakeWalkPopup(); // no limit row: no walk left
    auto* limit = restingPopup<HideoutTakeWalkLimitPopup>();
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(childOf<HideoutTakeWalkSoloPopup>(), nullptr);
    limit->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_TRUE(interfaceShown());
    EXPECT_TRUE(manager->types.empty());

    MQuestPlayLimitCount walks;
    walks.questPlayLimitCountId = 31;
    walks.playLimitCount = 3;
    MQuestPlayLimitCountDao::updateEntity(walks);
    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.sleepStatus = 1;
    TAccountHideoutDao::updateEntity(hideout);
    room->displayTakeWalkPopup();
    auto* alone = restingPopup<HideoutTakeWalkSoloPopup>();
    ASSERT_NE(alone, nullptr);
    sound.started();
    alone->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_KEYQUEST_QUEST_LIST});
    EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 9001);
    const std::vector<std::string> cues = sound.started();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "11103"), 0);
}

// The closet's choice rebuilds the room with the prince entering anew, and nothing else may
// start meanwhile; the record player's close gives the buttons back.
TEST_F(HideoutLayerTest, TheClosetsChoiceRebuildsTheRoomAndTheRecordPlayerGivesItBack) {
    ASSERT_NE(builtRoom(), nullptr);
    room->setUIVisible(false);
    room->displayRecordPlayerPopup();
    auto* player = restingPopup<HideoutRecordPlayerPopup>();
    ASSERT_NE(player, nullptr);
    player->pressedCancel(nullptr, PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_TRUE(interfaceShown());

    server->setReply("hideout/information/princeClothes", R"({"status":0,"result":{}})");
    room->setUIVisible(false);
    room->displayClothesSelectPopup();
    auto* closet = restingPopup<HideoutClothesSelectPopup>();
    ASSERT_NE(closet, nullptr);
    closet->pressedDecision(nullptr, PartsBase::kTouchUpInside); // sent, then closed on its answer
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(count("hideout/information/princeClothes"), 1);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_HIDEOUT});
    EXPECT_TRUE(manager->last.playPrinceChangedAction);
    EXPECT_FALSE(manager->last.playDateEndAction);
    EXPECT_FALSE(testsupport::TestAccess::controlEnabledOf(*room));
}

// Awake he comes closer and asks along: the overlay's go leaves for the walk's quest list
// with the go cue; its cancel lets him walk on and gives the buttons back, sending nothing.
TEST_F(HideoutLayerTest, AwakeHeAsksAlongAndACancelGivesTheRoomBack) {
    SoundCues sound(
        {{1, "11001", 500, false, 1, 0}, {2, "11002", 500, false, 1, 0}, {3, "11103", 500, false, 1, 0}});
    hideoutConfig("take_walk_limit_count_id", "31");
    hideoutConfig("take_walk_keyquest_id", "9001");
    MQuestPlayLimitCount walks;
    walks.questPlayLimitCountId = 31;
    walks.playLimitCount = 3;
    MQuestPlayLimitCountDao::updateEntity(walks);
    hideoutrows::named("Kai");
    ASSERT_NE(builtRoom(), nullptr);
    HideoutCharacterController* prince = testsupport::TestAccess::characterControllerOf(*room);
    ASSERT_NE(prince, nullptr);
    const int keyquestBefore = ConfigQuest::getInstance()->keyquestId;
    auto askAlong = [&]() -> HideoutTakeWalkLayer* {
        room->setUIVisible(false);
        room->displayTakeWalkPopup();
        HideoutTakeWalkLayer* ask = nullptr;
        pumpUntil([&] { return (ask = childOf<HideoutTakeWalkLayer>()) != nullptr; },
                  std::chrono::seconds(3));
        return ask;
    };

    HideoutTakeWalkLayer* ask = askAlong();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(childOf<HideoutTakeWalkSoloPopup>(), nullptr);
    EXPECT_EQ(prince->getModel()->getState(), HideoutCharacterState::SUSPEND);
    ask->pressedCancel(nullptr, PartsBase::kTouchUpInside);
    frames(5);
    EXPECT_EQ(childOf<HideoutTakeWalkLayer>(), nullptr);
    EXPECT_NE(prince->getModel()->getState(), HideoutCharacterState::SUSPEND);
    EXPECT_TRUE(interfaceShown());
    EXPECT_TRUE(manager->types.empty());
    EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, keyquestBefore);

    ask = askAlong();
    ASSERT_NE(ask, nullptr);
    sound.started();
    ask->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_KEYQUEST_QUEST_LIST});
    EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 9001);
    const std::vector<std::string> cues = sound.started();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "11103"), 1);
}

// The record player ends any preview on its close: the room's stored music plays again after
// a cancel, the chosen one after a decision; the closet's cancel gives the buttons back only to
// a room no flow holds.
TEST_F(HideoutLayerTest, ClosingThePlayerEndsThePreviewAndTheClosetsCancelKeepsALockedRoomHidden) {
    SoundCues sound({{1, "11001", 500, false, 1, 0},
                     {2, "11002", 500, false, 1, 0},
                     {3, "00201", 5000, true, 0, 0},
                     {4, "00202", 5000, true, 0, 0},
                     {5, "00117", 5000, true, 0, 0}});
    for (auto [id, seq, cue] : {std::tuple{10, 1, "00201"}, {11, 2, "00202"}}) {
        MHideoutBgm row;
        row.hideoutBgmId = id;
        row.seq = seq;
        row.bgmId = cue;
        row.bgmName = cue;
        MHideoutBgmDao::updateEntity(row);
    }
    HideoutWork::setHideoutBgmId(10);
    ASSERT_NE(builtRoom(), nullptr);
    auto playing = [] { return PelmoraSoundManager::getInstance()->getCurrentBgmCueName(); };
    EXPECT_EQ(playing(), "00201");

    struct Case {
        bool decide;
        const char* after;
    };
    for (const Case c : {Case{false, "00201"}, Case{true, "00202"}}) {
        SCOPED_TRACE(c.after);
        room->setUIVisible(false);
        room->displayRecordPlayerPopup();
        auto* player = restingPopup<HideoutRecordPlayerPopup>();
        ASSERT_NE(player, nullptr);
        std::shared_ptr<HideoutRecordPlayerItemData> other;
        for (const auto& row : player->getItemList())
            if (row->bgmId == "00202") other = row;
        ASSERT_NE(other, nullptr);
        player->selectActionFromCell(other);
        EXPECT_EQ(playing(), "00202") << "previewed";
        if (c.decide)
            player->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        else
            player->pressedCancel(nullptr, PartsBase::kTouchUpInside);
        frames(30);
        EXPECT_EQ(playing(), c.after);
        EXPECT_TRUE(interfaceShown());
    }

    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        room->setUIVisible(false);
        room->displayClothesSelectPopup();
        auto* closet = restingPopup<HideoutClothesSelectPopup>();
        ASSERT_NE(closet, nullptr);
        if (locked) room->lockControl(false);
        closet->pressedCancel(nullptr, PartsBase::kTouchUpInside);
        frames(30);
        EXPECT_EQ(childOf<HideoutClothesSelectPopup>(), nullptr);
        EXPECT_EQ(interfaceShown(), !locked);
        EXPECT_EQ(count("hideout/information/princeClothes"), 0);
        if (locked) room->unlockControl();
    }
    EXPECT_TRUE(manager->types.empty());
}

// A touch on the room shows its buttons and a burst where it fell, and still reaches the room
// under it; the buttons hide again a while after the touch ends. With the room locked by a
// flow the touch shows the burst only and goes no further.
TEST_F(HideoutLayerTest, ATouchOnTheRoomShowsItsButtonsAndStillReachesTheRoom) {
    ASSERT_NE(builtRoom(), nullptr);
    engine::Node* cover = room->getObject("_touchCover");
    ASSERT_NE(cover, nullptr);
    auto bursts = [&] {
        int n = 0;
        for (engine::Node* child : room->getChildren())
            n += dynamic_cast<engine::ParticleSystemQuad*>(child) ? 1 : 0;
        return n;
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const float x = screen.width / 2, y = screen.height / 2;
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        if (locked) room->lockControl(true);
        room->setUIVisible(false);
        frames(20);
        ASSERT_FALSE(interfaceShown());
        const int before = bursts();
        dispatcher->setRecordingTouchTakers(true);
        engine::input::touchBegan(0, x, y);
        const engine::EventDispatcher::TouchTakers takers = dispatcher->takeTouchTakers();
        dispatcher->setRecordingTouchTakers(false);
        frames(2);
        EXPECT_EQ(bursts(), before + 1);
        ASSERT_FALSE(takers.claimed.empty());
        EXPECT_EQ(takers.claimed.front().get(), cover);
        // Claimed by the cover and then by the room's scroll view, unless the cover swallowed it.
        bool under = false;
        for (const auto& node : takers.claimed)
            under = under || node.get() == room->getScrollView();
        EXPECT_EQ(under, !locked);
        engine::input::touchEnded(0, x, y);
        EXPECT_EQ(interfaceShown(), !locked);
        if (!locked) {
            EXPECT_TRUE(pumpUntil([&] { return !interfaceShown(); }, std::chrono::seconds(6)))
                << "hidden again after the touch";
        }
    }
}

// The camera's move to a node: without a node nothing moves and nothing is called; at once it
// ends before returning, at the clamped offset and the asked zoom; over a duration the room is
// locked while it runs and free again before its end is called.
TEST_F(HideoutLayerTest, TheCameraMoveEndsOnceAndGivesTheRoomBackFirst) {
    ASSERT_NE(builtRoom(), nullptr);
    HideoutContent* content = room->getContent();
    ASSERT_NE(content, nullptr);
    int ends = 0;
    const engine::Vec2 before = content->getPosition();
    room->scrollToTargetAndScaleObject(nullptr, 0.f, {0.5f, 0.5f}, 1.f, [&] { ++ends; });
    frames(5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(content->getPosition(), before);

    auto* target = engine::Node::create();
    target->setPosition(engine::Vec2(5, 5)); // near a corner: the offset is clamped
    content->addChild(target);
    room->scrollToTargetAndScaleObject(target, 0.f, {0.5f, 0.5f}, 1.2f, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(content->getScale(), 1.2f);
    const engine::Vec2 atOnce = content->getPosition();
    EXPECT_LE(atOnce.x, 0.f);
    EXPECT_LE(atOnce.y, 0.f);

    bool freeAtTheEnd = false;
    room->scrollToTargetAndScaleObject(target, 0.3f, {0.5f, 0.5f}, 0.8f, [&] {
        ++ends;
        freeAtTheEnd = testsupport::TestAccess::controlEnabledOf(*room);
    });
    EXPECT_FALSE(testsupport::TestAccess::controlEnabledOf(*room));
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(pumpUntil([&] { return ends == 2; }, std::chrono::seconds(3)));
    EXPECT_TRUE(freeAtTheEnd);
    EXPECT_FLOAT_EQ(content->getScale(), 0.8f);
    frames(5);
    EXPECT_EQ(ends, 2);
    target->removeFromParent();
}

TEST_F(HideoutLayerTest, BuiltByTheLastOfItsFourArrivals) {
    std::array<int, 4> order{0, 1, 2, 3};
    do {
        engine::RefPtr<GateRoom> gate(engine::createAutoreleased<GateRoom>());
        ASSERT_NE(gate.get(), nullptr);
        for (int i = 0; i < 3; ++i) {
            gate->arrive(order[i]);
            EXPECT_EQ(gate->getContent(), nullptr);
        }
        gate->arrive(order[3]);
        EXPECT_NE(gate->getContent(), nullptr) << order[0] << order[1] << order[2] << order[3];
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(HideoutLayerTest, RoomWithoutUnfinishedDateIsBuiltOnTheTopReply) {
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(count("hideout/information/top"), 1);
    ASSERT_NE(room->getContent(), nullptr);
    ASSERT_NE(room->getScrollView(), nullptr);
    EXPECT_EQ(room->getScrollView()->getContainer(), room->getContent());
    EXPECT_EQ(room->getCurrentPopup(), nullptr);
}

TEST_F(HideoutLayerTest, UnfinishedDateAsksBeforeTheRoomIsBuilt) {
    struct Case {
        int status;
        std::vector<int> resumedTo; // empty: no question, the room is built
    };
    for (const Case& c : {Case{0, {SCENE_SCENARIO_PLAY_TOP}}, Case{1, {SCENE_DATE_QUEST}},
                          Case{2, {SCENE_SCENARIO_PLAY_TOP}}, Case{7, {}}}) {
        SCOPED_TRACE(c.status);
        manager->types.clear();
        ConfigScenario::getInstance()->whiteStartFlg = false;
        topWithDate(c.status);
        ASSERT_NE(openRoom(), nullptr);
        if (c.resumedTo.empty()) {
            EXPECT_NE(room->getContent(), nullptr);
            EXPECT_EQ(room->getCurrentPopup(), nullptr);
        } else {
            EXPECT_EQ(room->getContent(), nullptr);
            PelmoraPopupBase* question = popupNamed("DateResumeConfirmPopupName");
            ASSERT_NE(question, nullptr);
            question->pressButton(1); // resume
            frames(3);
            EXPECT_EQ(manager->types, c.resumedTo);
            EXPECT_EQ(ConfigScenario::getInstance()->whiteStartFlg, c.status == 0);
            EXPECT_EQ(room->getContent(), nullptr);
        }
        room->removeFromParent();
        room = nullptr;
        frames(2);
    }
}

TEST_F(HideoutLayerTest, CancellingTheUnfinishedDateBuildsTheRoomAfterItsReply) {
    topWithDate(1);
    server->setReply("hideout/date/playCancel", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    // The back key on each question goes to the other one.
    ASSERT_NE(popupNamed("DateResumeConfirmPopupName"), nullptr);
    room->keyBackClicked(nullptr);
    ASSERT_NE(popupNamed("DateCancelConfirmPopupName"), nullptr);
    room->keyBackClicked(nullptr);
    ASSERT_NE(popupNamed("DateResumeConfirmPopupName"), nullptr);
    popupNamed("DateResumeConfirmPopupName")->pressButton(0); // not now: the cancel question
    PelmoraPopupBase* cancel = popupNamed("DateCancelConfirmPopupName");
    ASSERT_NE(cancel, nullptr);
    cancel->pressButton(1);
    ASSERT_TRUE(pumpUntil([&] { return count("hideout/date/playCancel") == 1; }, std::chrono::seconds(5)));
    waitIdle();
    frames(3);
    EXPECT_NE(room->getContent(), nullptr);
    EXPECT_TRUE(manager->types.empty());
}

// A room with its prince (c001 in room 1) and today's date promised with him.
class HideoutRoomDateTest : public HideoutLayerTest {
protected:
    void SetUp() override {
        HideoutLayerTest::SetUp();
        MCharacter prince;
        prince.characterId = "c001";
        prince.cardId = 10001;
        MCharacterDao::updateEntity(prince);
        TAccountDate date;
        date.accountId = 100001;
        date.characterId = "c001";
        TAccountDateDao::updateEntity(date);
        server->setReply("hideout/information/top",
                         R"({"status":0,"result":{"hasDateStatusInfoFlg":false,"dateTodayFlg":true,)"
                         R"("dateReservePrince":"c001"}})");
    }
    template <class T> T* overlay() {
        T* found = nullptr;
        pumpUntil(
            [&] {
                for (engine::Node* child : room->getChildren())
                    if ((found = dynamic_cast<T*>(child))) return true;
                return false;
            },
            std::chrono::seconds(3));
        return found;
    }
    static const char* playStart() {
        return R"({"status":0,"result":{"hasDateStatusInfoFlg":true,"tAccountDateStatus":{"accountId":100001,)"
               R"("characterId":"c001","dateSpotId":1,"dateTimeType":1,"preDateStoryId":8001,)"
               R"("dateStoryId":8002,"dateStatus":0}}})";
    }
};

// The start is sent once, and the room is unlocked after the send; a second invitation tap
// while the call runs sends nothing.
TEST_F(HideoutRoomDateTest, TheInvitedDateStartsOnceAndTheRoomIsUnlockedAfterTheSend) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "started");
        manager->types.clear();
        HideoutWork::resetDateInviteLastDate();
        fixture::Fault fault;
        fault.delay = std::chrono::milliseconds(400);
        if (refused) fault.replyStatus = 2;
        server->setFault("hideout/date/playStart", fault);
        server->setReply("hideout/date/playStart", playStart());
        ASSERT_NE(openRoom(), nullptr);
        ASSERT_NE(testsupport::TestAccess::characterControllerOf(*room), nullptr);
        HideoutDateInviteLayer* invite = overlay<HideoutDateInviteLayer>();
        ASSERT_NE(invite, nullptr);
        const auto before = count("hideout/date/playStart");
        invite->pressedDateInvite(nullptr, PartsBase::kTouchUpInside);
        frames(2);
        EXPECT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
        room->startDate();
        ASSERT_TRUE(
            pumpUntil([&] { return count("hideout/date/playStart") > before; }, std::chrono::seconds(5)));
        waitIdle();
        frames(5);
        EXPECT_EQ(count("hideout/date/playStart"), before + 1);
        if (refused) {
            EXPECT_TRUE(manager->types.empty());
            EXPECT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
        } else {
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_PLAY_TOP});
        }
        room->removeFromParent();
        room = nullptr;
        server->clearFault("hideout/date/playStart");
        frames(2);
    }
}

TEST_F(HideoutRoomDateTest, ARefusedReservationLeavesTheAskWithoutInput) {
    HideoutWork::saveDateInviteLastDate(); // no invitation today: the ask is the flow
    fixture::Fault refused;
    refused.replyStatus = 2;
    server->setFault("hideout/date/reserve", refused);
    server->setReply("hideout/date/reserve", R"({"status":0,"result":{"dateReserveFlg":true}})");
    ASSERT_NE(openRoom(), nullptr);
    room->displayDateAskPopup();
    engine::RefPtr<HideoutDateAskLayer> ask(overlay<HideoutDateAskLayer>());
    ASSERT_NE(ask.get(), nullptr);
    ask->pressedDateAsk(nullptr, PartsBase::kTouchUpInside);
    EXPECT_FALSE(ask->isInputEnabled());
    // A second press and the back key while it is on its way do nothing.
    ask->pressedDateAsk(nullptr, PartsBase::kTouchUpInside);
    ask->keyBackClicked(nullptr);
    EXPECT_NE(ask->getParent(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return count("hideout/date/reserve") >= 1; }, std::chrono::seconds(5)));
    waitIdle();
    frames(3);
    EXPECT_FALSE(ask->isInputEnabled());
    EXPECT_EQ(count("hideout/date/reserve"), 1);
}

// The date button: with dates open it changes to the date menu and leaves the room
// unlocked, so a refused change keeps the room usable; closed, a notice and no change.
TEST_F(HideoutRoomDateTest, TheDateButtonLeadsToTheMenuOrTellsItIsClosed) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        hideoutConfig("date_enabling_date", open ? "" : "2999-01-01 00:00:00");
        HideoutWork::saveDateInviteLastDate(); // no invitation in the way
        ASSERT_NE(openRoom(), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::controlEnabledOf(*room); },
                              std::chrono::seconds(5)));
        manager->types.clear();
        room->pressedDate(nullptr, 1); // a touch down: only a release inside counts
        frames(3);
        EXPECT_TRUE(manager->types.empty());
        EXPECT_EQ(room->getCurrentPopup(), nullptr);
        room->pressedDate(nullptr, PartsBase::kTouchUpInside);
        frames(3);
        if (open) {
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_HIDEOUT_DATE_TOP});
            EXPECT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
        } else {
            EXPECT_TRUE(manager->types.empty());
            PelmoraPopupBase* notice = popupNamed("");
            ASSERT_NE(notice, nullptr);
            const std::vector<std::string> texts = notice->getTexts();
            EXPECT_NE(
                std::find(texts.begin(), texts.end(), CCINIParserManager::getInstance()->getCNLang("03149")),
                texts.end());
            notice->pressButton(0);
            ASSERT_TRUE(
                pumpUntil([&] { return room->getCurrentPopup() == nullptr; }, std::chrono::seconds(3)));
            EXPECT_TRUE(manager->types.empty());
            EXPECT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
        }
        room->removeFromParent();
        room = nullptr;
        frames(2);
    }
}

// The invitation is shown once per game day, whether or not it was taken.
TEST_F(HideoutRoomDateTest, TheInvitationShowsOncePerGameDay) {
    HideoutWork::resetDateInviteLastDate();
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_NE(overlay<HideoutDateInviteLayer>(), nullptr);
    room->removeFromParent();
    room = nullptr;
    frames(2);
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return room->getContent() != nullptr; }, std::chrono::seconds(5)));
    frames(10);
    EXPECT_EQ(childOf<HideoutDateInviteLayer>(), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
}

// A prince who dates only at night, invited in the daytime: the warning; its second button
// starts the date anyway, its first tells how to date today and starts nothing.
TEST_F(HideoutRoomDateTest, ANightOnlyPrinceInTheDaytimeIsWarnedFirst) {
    hideoutrows::season(1, 1, "default");
    hideoutrows::slot(1, "00:00", "23:59:59", "day");
    MDatePrince night;
    night.characterId = "c001";
    night.dateConditionType = DateConditionType::NIGHT;
    MDatePrinceDao::updateEntity(night);
    server->setReply("hideout/date/playStart", playStart());
    struct Case {
        std::size_t button;
        int starts;
        const char* then;
    } cases[] = {{1, 1, nullptr}, {0, 0, "HowToDateTodayPopupName"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        HideoutWork::resetDateInviteLastDate();
        const int before = count("hideout/date/playStart");
        ASSERT_NE(openRoom(), nullptr);
        HideoutDateInviteLayer* invite = overlay<HideoutDateInviteLayer>();
        ASSERT_NE(invite, nullptr);
        invite->pressedDateInvite(nullptr, PartsBase::kTouchUpInside);
        PelmoraPopupBase* warning = popupNamed("displayDateWarningPopupName");
        ASSERT_NE(warning, nullptr);
        const std::vector<std::string> texts = warning->getTexts();
        EXPECT_NE(
            std::find(texts.begin(), texts.end(), CCINIParserManager::getInstance()->getCNLang("03156")),
            texts.end());
        EXPECT_EQ(count("hideout/date/playStart"), before) << "nothing starts before the answer";
        warning->pressButton(c.button);
        if (c.then) {
            EXPECT_NE(popupNamed(c.then), nullptr);
        }
        waitIdle();
        frames(5);
        pumpUntil([&] { return count("hideout/date/playStart") > before; },
                  std::chrono::milliseconds(c.starts ? 3000 : 300));
        EXPECT_EQ(count("hideout/date/playStart"), before + c.starts);
        room->removeFromParent();
        room = nullptr;
        frames(2);
    }
}

// Back from a date: the invitation waits for the prince's date-end action, and comes one
// frame after its end, not at the set-up.
TEST_F(HideoutRoomDateTest, BackFromADateTheInvitationWaitsForTheDateEndAction) {
    HideoutWork::resetDateInviteLastDate();
    static HideoutLayerParameter parameter; // outlives the room, which keeps a pointer to it
    parameter.playPrinceChangedAction = false;
    parameter.playDateEndAction = true;
    room = dynamic_cast<HideoutLayer*>(PartsBase::loadUI(HideoutLayer::kLayout));
    ASSERT_NE(room, nullptr);
    room->setSceneParameter(&parameter);
    auto* director = engine::Director::getInstance();
    std::int64_t endedAt = -1;
    auto* listener = director->getEventDispatcher()->addCustomEventListener(
        std::string(HideoutCharacterView::kEventPrefix) + "DateEndActionEnd", [&](engine::EventCustom*) {
            if (endedAt < 0) {
                endedAt = static_cast<std::int64_t>(director->getTotalFrames());
                EXPECT_EQ(childOf<HideoutDateInviteLayer>(), nullptr) << "not before the end";
            }
        });
    addToScene(room);
    ASSERT_TRUE(pumpUntil([&] { return room->getContent() != nullptr; }, std::chrono::seconds(5)));
    ASSERT_NE(testsupport::TestAccess::characterControllerOf(*room), nullptr);
    if (endedAt < 0) {
        EXPECT_EQ(childOf<HideoutDateInviteLayer>(), nullptr) << "not at the set-up";
    }
    std::int64_t shownAt = -1;
    pumpUntil(
        [&] {
            if (shownAt < 0 && childOf<HideoutDateInviteLayer>())
                shownAt = static_cast<std::int64_t>(director->getTotalFrames());
            return shownAt >= 0;
        },
        std::chrono::seconds(10));
    director->getEventDispatcher()->removeEventListener(listener);
    ASSERT_GE(endedAt, 0) << "the date-end action ended";
    ASSERT_GE(shownAt, 0);
    EXPECT_GT(shownAt, endedAt);
    EXPECT_LE(shownAt, endedAt + 2);
}

// An accepted ask becomes a promise: the promise notice, and its OK gives the room back.
TEST_F(HideoutRoomDateTest, AnAcceptedAskShowsThePromise) {
    HideoutWork::saveDateInviteLastDate();
    server->setReply("hideout/date/reserve", R"({"status":0,"result":{"dateReserveFlg":true}})");
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::controlEnabledOf(*room); }, std::chrono::seconds(5)));
    room->displayDateAskPopup();
    engine::RefPtr<HideoutDateAskLayer> ask(overlay<HideoutDateAskLayer>());
    ASSERT_NE(ask.get(), nullptr);
    ask->pressedDateAsk(nullptr, PartsBase::kTouchUpInside);
    PelmoraPopupBase* promised = popupNamed("DatePromisedPopup");
    ASSERT_NE(promised, nullptr);
    EXPECT_EQ(count("hideout/date/reserve"), 1);
    EXPECT_EQ(ask->getParent(), nullptr) << "the ask is gone";
    const std::vector<std::string> texts = promised->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), CCINIParserManager::getInstance()->getCNLang("03154")),
              texts.end());
    promised->pressButton(0);
    ASSERT_TRUE(pumpUntil([&] { return room->getCurrentPopup() == nullptr; }, std::chrono::seconds(3)));
    EXPECT_TRUE(interfaceShown());
    EXPECT_EQ(count("hideout/date/reserve"), 1);
}

TEST(HideoutLayerCameraTest, OffsetsKeepTheRoomInView) {
    const engine::Size view(320, 568);
    const engine::Size room(640, 800);
    struct Case {
        engine::Vec2 point, anchor;
        float scale;
        engine::Vec2 expected;
    };
    for (const Case& c : {// Centred well inside.
                          Case{{320, 400}, {0.5f, 0.5f}, 1.0f, {-160, -116}},
                          // Near the lower left corner: clamped at 0.
                          Case{{10, 10}, {0.5f, 0.5f}, 1.0f, {0, 0}},
                          // Near the upper right corner: clamped at the far edge.
                          Case{{630, 790}, {0.5f, 0.5f}, 1.0f, {-320, -232}},
                          // Zoomed out below the view's width: the room's gap as the offset.
                          Case{{320, 400}, {0.5f, 0.5f}, 0.45f, {32, 208}},
                          // Zoomed in, the anchor off centre.
                          Case{{100, 100}, {0.25f, 0.47f}, 2.0f, {-120, 0}}}) {
        const engine::Vec2 got =
            testsupport::TestAccess::targetOffsetOf<HideoutLayer>(c.point, c.anchor, c.scale, view, room);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.point.x << "," << c.point.y << " at " << c.scale;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.point.x << "," << c.point.y << " at " << c.scale;
    }
    // The clamp: inside stays; an axis whose smallest offset passes its largest ends at the
    // largest x and the smallest y.
    const engine::Vec2 inside =
        testsupport::TestAccess::clampOffsetOf<HideoutLayer, engine::Vec2>({-10, -20}, {-100, -100}, {0, 0});
    EXPECT_EQ(inside, engine::Vec2(-10, -20));
    const engine::Vec2 crossed =
        testsupport::TestAccess::clampOffsetOf<HideoutLayer, engine::Vec2>({50, 50}, {30, 30}, {10, 10});
    EXPECT_EQ(crossed, engine::Vec2(10, 30));
    const engine::Vec2 below = testsupport::TestAccess::clampOffsetOf<HideoutLayer, engine::Vec2>(
        {-200, -200}, {-100, -100}, {0, 0});
    EXPECT_EQ(below, engine::Vec2(-100, -100));
}

} // namespace

namespace {

// A gift from level 3 to 5 queues what levels 4 and 5 release (lowest first, never level 3)
// and the stories of the total levels passed; a gift without a level-up queues nothing.
TEST_F(HideoutLayerTest, TheGiftsLevelUpQueuesWhatTheNewLevelsRelease) {
    const int furnitureLevels[] = {5, 3, 4};
    for (int i = 0; i < 3; ++i) {
        MHideoutFurniture row;
        row.hideoutFurnitureId = 700 + i;
        row.needDearnessLevel = furnitureLevels[i];
        MHideoutFurnitureDao::updateEntity(row);
    }
    const int storyLevels[] = {12, 10, 11, 13};
    for (int i = 0; i < 4; ++i) {
        MDearnessStoryReward row;
        row.dearnessStoryRewardId = 50 + i;
        row.needTotalDearnessLevel = storyLevels[i];
        MDearnessStoryRewardDao::updateEntity(row);
    }
    ASSERT_NE(builtRoom(), nullptr);
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    for (bool levelUp : {false, true}) {
        replies->beforeDearnessLevel = 3;
        replies->afterDearnessLevel = levelUp ? 5 : 3;
        replies->beforeTotalDearnessLevel = 10;
        replies->afterTotalDearnessLevel = 12;
        replies->hideoutRewardList.clear();
        for (int level : {3, 4, 5}) {
            auto reward = std::make_shared<HideoutRewardDto>();
            reward->needDearnessLevel = level;
            replies->hideoutRewardList.push_back(reward);
        }
        room->setUIVisible(false);
        room->onFinishedGiveDream();
        EXPECT_EQ(replies->beforeDearnessLevel, 0);
        EXPECT_EQ(replies->afterDearnessLevel, 0);
        std::vector<int> rewards, furniture;
        for (const auto& r : testsupport::TestAccess::levelUpRewardQueueOf(*room))
            rewards.push_back(r->needDearnessLevel);
        for (const auto& f : testsupport::TestAccess::releasedFurnitureQueueOf(*room))
            furniture.push_back(static_cast<int>(f->needDearnessLevel));
        const std::vector<std::int64_t> stories(testsupport::TestAccess::releasedStoryQueueOf(*room).begin(),
                                                testsupport::TestAccess::releasedStoryQueueOf(*room).end());
        if (!levelUp) {
            EXPECT_TRUE(rewards.empty());
            EXPECT_TRUE(furniture.empty());
            EXPECT_TRUE(stories.empty());
            EXPECT_TRUE(pumpUntil([&] { return interfaceShown(); }, std::chrono::seconds(2)))
                << "no level up: the room at once";
            continue;
        }
        EXPECT_EQ(rewards, (std::vector<int>{4, 5}));
        EXPECT_EQ(furniture, (std::vector<int>{4, 5}));
        EXPECT_EQ(stories, (std::vector<std::int64_t>{52, 50}));
        EXPECT_EQ(replies->afterTotalDearnessLevel, 0);

        // The chain shows them one by one, then one furniture notice however many pieces.
        std::vector<std::string> shown;
        bool chainEndShown = false;
        for (int step = 0; step < 10; ++step) {
            AbstractPopupBase* open = nullptr;
            pumpUntil(
                [&] {
                    for (engine::Node* child : room->getChildren())
                        if (auto* p = dynamic_cast<AbstractPopupBase*>(child);
                            p && testsupport::TestAccess::stateOf(*p) == 1)
                            open = p;
                    return open != nullptr;
                },
                std::chrono::seconds(2));
            if (!open) break;
            shown.push_back(open->getTypeName());
            open->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
            pumpUntil([&] { return testsupport::TestAccess::stateOf(*open) != 1; }, std::chrono::seconds(2));
            frames(1);
            // Before the buttons fade away again on their own.
            if (shown.back() == "HideoutFurnitureReleasePopup") chainEndShown = interfaceShown();
        }
        EXPECT_EQ(shown,
                  (std::vector<std::string>{"HideoutLevelUpPopup", "HideoutLevelUpRewardPopup",
                                            "HideoutLevelUpRewardPopup", "HideoutStoryReleasePopup",
                                            "HideoutStoryReleasePopup", "HideoutFurnitureReleasePopup"}));
        EXPECT_TRUE(testsupport::TestAccess::releasedFurnitureQueueOf(*room).empty());
        EXPECT_TRUE(chainEndShown) << "the chain's end gives the room back";
    }
}

} // namespace

namespace {

// The first visit's life-time step: the times are saved, the section finishes, and its
// reply brings the confirmation of the saved times with the room unlocked.
TEST_F(HideoutLayerTest, TheLifeTimeStepFinishesItsSectionAndConfirmsTheTimes) {
    MTutorial row;
    row.tutorialId = 145;
    MTutorialDao::updateEntity(row);
    fixture::setSectionTutorialStatus(145, ConfigTutorialState::kStatusStarted);
    server->setReply("hideout/information/lifeStyle", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    room->displayLifeTimePopup();
    auto find = [&](auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        T* found = nullptr;
        pumpUntil(
            [&] {
                for (engine::Node* child : room->getChildren())
                    if (auto* p = dynamic_cast<T*>(child);
                        p && testsupport::TestAccess::stateOf(*p) == AbstractPopupBase::kAtRest)
                        found = p;
                return found != nullptr;
            },
            std::chrono::seconds(3));
        return found;
    };
    HideoutLifeTimePopup* times = find(static_cast<HideoutLifeTimePopup*>(nullptr));
    ASSERT_NE(times, nullptr);
    // The first visit cannot leave the step without saving.
    times->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(10);
    EXPECT_EQ(testsupport::TestAccess::stateOf(*times), AbstractPopupBase::kAtRest);
    times->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 1; }, std::chrono::seconds(5)));
    EXPECT_EQ(lastBody(), R"({"cardId":0,"tutorialId":145})");
    HideoutLifeTimeSelectedPopup* saved = find(static_cast<HideoutLifeTimeSelectedPopup*>(nullptr));
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
    EXPECT_EQ(count("hideout/information/lifeStyle"), 1);
}

// The clothes section already started: the room opens the clothes how-to locked, and only the
// popup's closing finishes the section.
TEST_F(HideoutLayerTest, TheClothesHowToLocksTheRoomAndItsClosingFinishesTheSection) {
    MTutorial row;
    row.tutorialId = 152;
    MTutorialDao::updateEntity(row);
    fixture::setSectionTutorialStatus(152, ConfigTutorialState::kStatusStarted);
    TAccountHideoutClothes mine;
    mine.accountId = PlatformUtils::getAccountId<long long>();
    mine.hideoutClothesGroupId = 101;
    TAccountHideoutClothesDao::updateEntity(mine);
    hideoutrows::howToPage();
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    HowToPlayPopup* help = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (engine::Node* child : room->getChildren())
                if (auto* p = dynamic_cast<HowToPlayPopup*>(child);
                    p && p->getState() == PelmoraPopupBase::kOpen)
                    help = p;
            return help != nullptr;
        },
        std::chrono::seconds(5)));
    EXPECT_FALSE(testsupport::TestAccess::controlEnabledOf(*room));
    EXPECT_EQ(count("tutorial/exec/start"), 0);
    EXPECT_EQ(count("tutorial/exec/finish"), 0);
    help->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 1; }, std::chrono::seconds(5)));
    EXPECT_EQ(lastBody(), R"({"cardId":0,"tutorialId":152})");
    // Leaving before the finish's reply: the reply must not reach the room that is gone.
    room->removeFromParent();
    room = nullptr;
    frames(30);
    MHowtoInfoDao::getInstance()->resetEntities(nullptr, false, false);
    TAccountHideoutClothesDao::getInstance()->resetEntities(nullptr, false, false);
}

// The good-night warning of a date promised for today: the back key answers as its first
// button, and a second key while it closes is the room's own back, home.
TEST_F(HideoutLayerTest, TheBackKeyAnswersTheGoodNightWarningAndASecondOneGoesHome) {
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::controlEnabledOf(*room); }, std::chrono::seconds(5)));
    HideoutWork::setDateTodayFlg(true);
    room->displayGoodNightPopup();
    ASSERT_NE(popupNamed("GoodNightAttentionPopup"), nullptr);
    manager->types.clear();
    room->keyBackClicked(nullptr);
    room->keyBackClicked(nullptr);
    EXPECT_FALSE(testsupport::TestAccess::controlEnabledOf(*room));
    ASSERT_TRUE(pumpUntil([&] { return room->getCurrentPopup() == nullptr; }, std::chrono::seconds(3)));
    EXPECT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
    HideoutWork::setDateTodayFlg(false);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

// The life-time step's finish met an error whose popup was closed without a retry: the
// section stays open for a later visit and the room, locked for the finish, is usable again.
TEST_F(HideoutLayerTest, AFinishThatMetAnErrorGivesTheRoomBackOnceItsPopupCloses) {
    MTutorial row;
    row.tutorialId = 145;
    MTutorialDao::updateEntity(row);
    fixture::setSectionTutorialStatus(145, ConfigTutorialState::kStatusStarted);
    server->setReply("hideout/information/lifeStyle", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    room->displayLifeTimePopup();
    HideoutLifeTimePopup* times = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (engine::Node* child : room->getChildren())
                if (auto* p = dynamic_cast<HideoutLifeTimePopup*>(child);
                    p && testsupport::TestAccess::stateOf(*p) == AbstractPopupBase::kAtRest)
                    times = p;
            return times != nullptr;
        },
        std::chrono::seconds(3)));
    times->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil(
        [&] {
            return room->getCurrentPopup() && room->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        std::chrono::seconds(5)));
    EXPECT_FALSE(testsupport::TestAccess::controlEnabledOf(*room))
        << "held while its error popup may send it again";
    const std::vector<std::string> labels = room->getCurrentPopup()->getButtonLabels();
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    room->getCurrentPopup()->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
    frames(20);
    EXPECT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
    EXPECT_EQ(count("tutorial/exec/finish"), 1);
    EXPECT_FALSE(ConfigTutorialState::getInstance()->isSectionTutorialFinished(145));
}

// A first-visit section whose start met an error: closed without a retry, the room that locked
// itself for the start is usable again and nothing is sent anew.
TEST_F(HideoutLayerTest, AStartThatMetAnErrorGivesTheRoomBackOnceItsPopupCloses) {
    MTutorial row;
    row.tutorialId = 145;
    MTutorialDao::updateEntity(row);
    server->setReply("tutorial/exec/start",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_TRUE(pumpUntil(
        [&] {
            return room->getCurrentPopup() && room->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        std::chrono::seconds(5)));
    EXPECT_EQ(count("tutorial/exec/start"), 1);
    EXPECT_FALSE(testsupport::TestAccess::controlEnabledOf(*room))
        << "held while its error popup may send it again";
    const std::vector<std::string> labels = room->getCurrentPopup()->getButtonLabels();
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    room->getCurrentPopup()->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
    frames(20);
    EXPECT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
    EXPECT_EQ(count("tutorial/exec/start"), 1);
}

} // namespace

namespace {

// A layout without its caption bar is said once it is read, and the room goes on without it;
// the room's own layout has it.
TEST_F(HideoutLayerTest, ALayoutWithoutItsCaptionIsSaid) {
    std::vector<std::string> lines;
    const int sink =
        engine::addLogSink([&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    ASSERT_NE(openRoom(), nullptr);
    engine::RefPtr<GateRoom> bare(engine::createAutoreleased<GateRoom>());
    ASSERT_NE(bare.get(), nullptr);
    bare->onNodeLoaded(bare.get(), nullptr);
    waitIdle();
    engine::removeLogSink(sink);
    const std::string expected =
        "Classes/pelmora/Scene/hideout/scene/HideoutLayer function:onAssignCCBMemberVariable line:214";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1) << ::testing::PrintToString(lines);
}

// The banks loaded with the room: those of the cards that the prince's tap rows open, up to his
// dearness level, silent rows too; another prince's, a higher level's or another occasion's
// open none.
TEST_F(HideoutLayerTest, TheRoomLoadsTheBanksThatItsTapRowsOpen) {
    const struct {
        const char* id;
        const char* character;
        ActionTriger triger;
        std::int64_t voiceId;
        int level;
        std::int64_t openCardId;
    } rows[] = {
        {"a1", "c001", ActionTriger::TAP, 7, 0, 60501},  {"a2", "c001", ActionTriger::TAP, 8, 0, 60501},
        {"a3", "c001", ActionTriger::TAP, 0, 0, 60502},  {"a4", "c002", ActionTriger::TAP, 7, 0, 60503},
        {"a5", "c001", ActionTriger::TAP, 7, 99, 60504}, {"a6", "c001", ActionTriger::FREE, 7, 0, 60505},
    };
    for (const auto& r : rows) {
        MHideoutPrinceAction row;
        row.hideoutPrinceActionId = r.id;
        row.characterId = r.character;
        row.actionTriger = r.triger;
        row.voiceId = r.voiceId;
        row.needDearnessLevel = r.level;
        row.openCardId = r.openCardId;
        MHideoutPrinceActionDao::updateEntity(row);
        MCard card;
        card.cardId = r.openCardId;
        MCardDao::updateEntity(card);
    }
    engine::RefPtr<GateRoom> loading(engine::createAutoreleased<GateRoom>());
    ASSERT_NE(loading.get(), nullptr);
    loading->startPreloadResource();
    pumpUntil([&] { return loading->isFinishedPreloadResource(); }, std::chrono::seconds(5));
    std::vector<std::string> banks;
    for (const fixture::RecordedRequest& request : server->requests())
        if (request.path.find("/sounds/") != std::string::npos) banks.push_back(request.path);
    std::set<std::int64_t> opened;
    for (std::int64_t card : {60501, 60502, 60503, 60504, 60505})
        for (const std::string& path : banks)
            if (path.find(std::to_string(card)) != std::string::npos) opened.insert(card);
    EXPECT_EQ(opened, (std::set<std::int64_t>{60501, 60502})) << ::testing::PrintToString(banks);
}

} // namespace

namespace {

// Stored points at the 64-bit limit with more accrued since: the fountain still holds points
// and is collected, the sum kept at the limit rather than wrapped below 0.
TEST_F(HideoutLayerTest, AFountainAtTheLimitIsStillCollected) {
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    server->setReply("hideout/information/getPoint", R"({"status":0,"result":{}})");
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
    HideoutApiResponseManager::getInstance()->recoveryCycleMilliSec = 60000;
    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.dearnessFountainPoint = INT64_MAX;
    hideout.dearnessFountainLastAdd = "2020-01-01 00:00:00.000+0900";
    TAccountHideoutDao::updateEntity(hideout);
    room->pressedDearnessFountain();
    EXPECT_TRUE(
        pumpUntil([&] { return count("hideout/information/getPoint") == 1; }, std::chrono::seconds(3)));
    waitIdle();
    HideoutApiResponseManager::getInstance()->recoveryCycleMilliSec = 0;
}

// The fountain: an empty one ignores the press without a call; a full one collects its
// dreams and reports them, but only once the server accepted.
TEST_F(HideoutLayerTest, TheFountainCollectsOnlyWhatItHoldsAndOnlyOnAnAcceptedReply) {
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_TRUE(testsupport::TestAccess::controlEnabledOf(*room));
    auto getDreamOpen = [&] {
        for (engine::Node* child : room->getChildren())
            if (auto* p = dynamic_cast<HideoutGetDreamPopup*>(child);
                p && testsupport::TestAccess::stateOf(*p) == 1)
                return true;
        return false;
    };

    room->pressedDearnessFountain();
    waitIdle();
    frames(10);
    EXPECT_EQ(count("hideout/information/getPoint"), 0) << "an empty fountain sends nothing";

    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.dearnessFountainPoint = 30;
    TAccountHideoutDao::updateEntity(hideout);
    const struct {
        const char* reply;
        bool opens;
    } cases[] = {
        {R"({"status":10,"result":{"errorCode":10,"errorMsg":"no","closeAble":true}})", false}, // refused
        {R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})", false},
        {R"({"status":0,"result":{}})", true},
    };
    int sent = 0;
    for (const auto& c : cases) {
        server->setReply("hideout/information/getPoint", c.reply);
        room->pressedDearnessFountain();
        ASSERT_TRUE(pumpUntil([&] { return count("hideout/information/getPoint") == sent + 1; },
                              std::chrono::seconds(3)));
        ++sent;
        waitIdle();
        frames(10);
        EXPECT_EQ(getDreamOpen(), c.opens) << c.reply;
        if (PelmoraPopupBase* error = room->getCurrentPopup(); error && !c.opens) {
            const std::vector<std::string> labels = error->getButtonLabels();
            const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
            if (closeAt != labels.end())
                error->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
            frames(20);
            // Nothing of the call is left over the room.
            frames(5);
            EXPECT_EQ(childOf<PelmoraLoadingConnectSimple>(), nullptr) << c.reply;
        }
    }
}

} // namespace

namespace {

// The give-dream button: nothing at all, not even its sound, while a tap on the prince is
// running; otherwise "11001" and the popup.
TEST_F(HideoutLayerTest, TheGiveDreamButtonWaitsForTheTapOnThePrince) {
    SoundCues sound;
    hideoutrows::named("Kai");
    ASSERT_NE(builtRoom(), nullptr);
    HideoutCharacterController* prince = testsupport::TestAccess::characterControllerOf(*room);
    ASSERT_NE(prince, nullptr);
    for (bool tapped : {true, false}) {
        SCOPED_TRACE(tapped);
        if (tapped) prince->getModel()->pushState(HideoutCharacterState::TAP);
        sound.started();
        room->pressedGiveDream(nullptr, PartsBase::kTouchUpInside);
        frames(3);
        EXPECT_EQ(childOf<HideoutGiveDreamPopup>() != nullptr, !tapped);
        EXPECT_EQ(sound.started(), tapped ? std::vector<std::string>{} : std::vector<std::string>{"11001"});
        if (tapped) prince->getModel()->popState();
    }
}

// The gift turns the camera first: while he sleeps, to the bed, below and left of the bed's focus
// point and a little wider than there.
TEST_F(HideoutLayerTest, TheGiftTurnsTheCameraToTheBedWhileHeSleeps) {
    hideoutrows::named("Kai");
    hideoutrows::season(1, 1, "default");
    hideoutrows::slot(1, "00:00", "23:59:59", "day");
    hideoutrows::slot(2, "", "", "sleep"); // the bed's look while he sleeps
    MHideoutFurniture bedRow;
    bedRow.hideoutId = 1;
    bedRow.hideoutFurnitureId = 1; // the layout's bed slot
    bedRow.displayFurnitureId = 1;
    bedRow.furnitureType = FurnitureType::BED;
    bedRow.furnitureFileType = FurnitureFileType::SPINE;
    bedRow.furnitureFile = "bed";
    MHideoutFurnitureDao::updateEntity(bedRow);
    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.sleepStatus = 1;
    TAccountHideoutDao::updateEntity(hideout);
    ASSERT_NE(builtRoom(), nullptr);
    HideoutContent* content = room->getContent();
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->getBed());
    engine::Node* bed = content->getBed()->getView();
    ASSERT_NE(bed, nullptr);
    // The layout's bed slot stands at (140, 520) in the room; the bed is moved within it and
    // given a size and a centre anchor, so that its point is (160, 320) in the room.
    bed->setContentSize(engine::Size(40, 20));
    bed->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bed->setPosition(engine::Vec2(20, -200));
    // At 0.8 the point is (128, 256); the view of 320 x 568 puts it at 0.3 and 0.4 of its width
    // and height: 128 - 96 and 256 - 227.2.
    const engine::Vec2 expected(-32.0f, -28.8f);

    room->pressedGiveDream(nullptr, PartsBase::kTouchUpInside);
    frames(3);
    auto* popup = childOf<HideoutGiveDreamPopup>();
    ASSERT_NE(popup, nullptr);
    auto decide = std::move(popup->_decisionCallback);
    ASSERT_TRUE(decide);
    decide();
    frames(40); // the one-second turn
    EXPECT_FLOAT_EQ(content->getScale(), 0.8f);
    EXPECT_NEAR(content->getPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(content->getPosition().y, expected.y, 0.5f);
}

// The fountain-full notice comes only at or above the limit; its close turns the camera to
// the fountain and then gives the room its buttons back. A room whose released-furniture list
// is empty goes straight on to that check.
TEST_F(HideoutLayerTest, TheFountainFullNoticeComesFromItsLimitAndItsCloseGivesTheRoomBack) {
    hideoutrows::named("Kai");
    ASSERT_NE(builtRoom(), nullptr); // limit 100
    const struct {
        std::int64_t points;
        bool shows;
    } cases[] = {{99, false}, {100, true}, {150, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
        hideout.dearnessFountainPoint = c.points;
        TAccountHideoutDao::updateEntity(hideout);
        room->displayReleasedFurnitureListPopup();
        auto* notice = restingPopup<HideoutDearnessFountainFullPopup>();
        EXPECT_EQ(notice != nullptr, c.shows);
        if (!notice) continue;
        EXPECT_FALSE(interfaceShown());
        notice->onKeyBackClicked(nullptr);
        ASSERT_TRUE(pumpUntil([&] { return childOf<HideoutDearnessFountainFullPopup>() == nullptr; },
                              std::chrono::seconds(3)));
        EXPECT_TRUE(pumpUntil([&] { return interfaceShown(); }, std::chrono::seconds(5)));
        EXPECT_NE(testsupport::TestAccess::characterControllerOf(*room)->getModel()->getState(),
                  HideoutCharacterState::SUSPEND);
    }
}

// The first visit's fountain step: its lines are tapped through, then the overlay leaves only
// the fountain open under a guide arrow. A tap there is the overlay's own: the overlay goes
// and the fountain is drawn once, which finishes the section; a second tap adds nothing.
TEST_F(HideoutLayerTest, TheFountainStepTakesOneTapOnTheFountainAndDrawsItOnce) {
    MTutorial row;
    row.tutorialId = 151;
    row.storyUnitId = 9151;
    MTutorialDao::updateEntity(row);
    fixture::setSectionTutorialStatus(151, ConfigTutorialState::kStatusStarted);
    hideoutrows::season(1, 1, "default");
    hideoutrows::slot(1, "00:00", "23:59:59", "day");
    MHideoutFurniture fountainRow;
    fountainRow.hideoutId = 1;
    fountainRow.hideoutFurnitureId = 3;
    fountainRow.displayFurnitureId = 1;
    fountainRow.furnitureType = FurnitureType::DEARNESS_FOUNTAIN;
    fountainRow.furnitureFileType = FurnitureFileType::CCB;
    fountainRow.furnitureFile = "fountain";
    MHideoutFurnitureDao::updateEntity(fountainRow);
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9151,"seqNo":1,"textString":"look"},)"
        R"({"unitId":9151,"seqNo":2,"textString":"tap it"}]}})");
    server->setReply("hideout/information/getPoint", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    server->setReply("hideout/information/top", R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_NE(room->getContent(), nullptr);
    ASSERT_NE(room->getContent()->getDearnessFountain(), nullptr);
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = childOf<TutorialMessageParts>();
            return parts && parts->getMessageList().size() == 2;
        },
        std::chrono::seconds(5)));
    EXPECT_EQ(count("tutorial/exec/start"), 0) << "a started section plays at once";

    // Tapped through away from the fountain: the lines show, and the last one ends them.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (int tap = 0; tap < 12 && parts->getTouchEnableAreas().empty(); ++tap) {
        frames(60);
        engine::input::tap(window.width * 0.5f, window.height * 0.9f);
        frames(2);
    }
    ASSERT_EQ(parts->getTouchEnableAreas().size(), 1u);
    EXPECT_FALSE(parts->isWindowVisible());
    EXPECT_NE(parts->getGuideArrow(0), nullptr);
    EXPECT_EQ(count("hideout/information/getPoint"), 0) << "the lines alone draw nothing";
    EXPECT_TRUE(parts->isVisible());

    // The area is the fountain's drawn size, less the overlay's margin.
    const engine::Rect area = parts->getTouchEnableAreas().front();
    const engine::Rect drawn = room->getContent()->getDearnessFountain()->getViewBoundingBox();
    EXPECT_GT(area.size.width, drawn.size.width * 0.5f);
    EXPECT_GT(area.size.height, drawn.size.height * 0.5f);
    // The second tap comes before the draw's answer, on the fountain the overlay left open.
    for (int tap = 0; tap < 2; ++tap) {
        engine::input::tap(area.getMidX(), area.getMidY());
        frames(2);
        EXPECT_FALSE(parts->isVisible()) << "tap " << tap;
        EXPECT_FALSE(parts->isTouchesEnabled()) << "tap " << tap;
    }
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 1; }, std::chrono::seconds(5)));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"cardId":0,"tutorialId":151})");
    EXPECT_NE(restingPopup<HideoutGetDreamPopup>(), nullptr);
    waitIdle();
    frames(30);
    waitIdle();
    EXPECT_EQ(count("hideout/information/getPoint"), 1) << "one draw for two taps";
    EXPECT_EQ(server->requests().back().apiPath, "tutorial/exec/finish");
}

} // namespace

namespace {

// The first-visit sections that play lines first: a started section with one line, and the
// room's fountain when asked for.
class HideoutRoomTutorialTest : public HideoutLayerTest {
protected:
    void SetUp() override {
        HideoutLayerTest::SetUp();
        TAccount account; // a finish reply marks its section on the account's row
        account.accountId = 100001;
        TAccountDao::updateEntity(account);
        MCharacter prince;
        prince.characterId = "c001";
        prince.cardId = 10001;
        MCharacterDao::updateEntity(prince);
        hideoutrows::season(1, 1, "default");
        hideoutrows::slot(1, "00:00", "23:59:59", "day");
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":9100,"seqNo":1,"textString":"hi"}]}})");
        server->setHandler("tutorial/exec/finish", fixture::tutorialFinishNamingItsRow());
        server->setReply("hideout/information/getPoint", R"({"status":0,"result":{}})");
        server->setReply("hideout/information/top",
                         R"({"status":0,"result":{"hasDateStatusInfoFlg":false}})");
    }
    static void started(int id) {
        MTutorial row;
        row.tutorialId = id;
        row.storyUnitId = 9100;
        MTutorialDao::updateEntity(row);
        fixture::setSectionTutorialStatus(id, ConfigTutorialState::kStatusStarted);
    }
    static void fountain() {
        MHideoutFurniture row;
        row.hideoutId = 1;
        row.hideoutFurnitureId = 3;
        row.displayFurnitureId = 1;
        row.furnitureType = FurnitureType::DEARNESS_FOUNTAIN;
        row.furnitureFileType = FurnitureFileType::CCB;
        row.furnitureFile = "fountain";
        MHideoutFurnitureDao::updateEntity(row);
    }
    // Taps the overlay's lines through, until `done` holds.
    bool tapThrough(const std::function<bool()>& done) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        for (int tap = 0; tap < 12; ++tap) {
            if (pumpUntil(done, std::chrono::seconds(1))) return true;
            engine::input::tap(window.width * 0.5f, window.height * 0.9f);
        }
        return pumpUntil(done, std::chrono::seconds(3));
    }
    std::vector<std::string> finishBodies() {
        std::vector<std::string> out;
        for (const auto& r : server->requests())
            if (r.apiPath == "tutorial/exec/finish") out.push_back(requestfixture::ownFields(r));
        return out;
    }
    float zoom() { return room->getContent() ? room->getContent()->getScale() : 0.0f; }
    // The overlay with its line fetched.
    bool linesShown() {
        return pumpUntil(
            [&] {
                auto* parts = childOf<TutorialMessageParts>();
                return parts && parts->getMessageList().size() == 1;
            },
            std::chrono::seconds(5));
    }
};

// With the fountain: the camera goes to the prince at the widest zoom, the room locks, and
// only after the move to the fountain is the section finished.
TEST_F(HideoutRoomTutorialTest, TheFountainSectionShowsThePrinceThenTheFountainThenFinishes) {
    started(146);
    fountain();
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_NE(room->getContent(), nullptr);
    ASSERT_NE(room->getContent()->getDearnessFountain(), nullptr);
    ASSERT_NE(testsupport::TestAccess::characterControllerOf(*room), nullptr);
    ASSERT_NE(testsupport::TestAccess::characterControllerOf(*room)->getView(), nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return childOf<TutorialMessageParts>() != nullptr; }, std::chrono::seconds(5)));
    // At the prince, zoomed out: locked, and nothing finished yet.
    ASSERT_TRUE(tapThrough([&] { return std::abs(zoom() - 0.45f) < 0.001f; }));
    EXPECT_FALSE(testsupport::TestAccess::controlEnabledOf(*room));
    EXPECT_EQ(count("tutorial/exec/finish"), 0);
    frames(20); // within the half second's wait
    EXPECT_EQ(count("tutorial/exec/finish"), 0);
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 1; }, std::chrono::seconds(5)));
    EXPECT_NEAR(zoom(), 1.2f, 0.001f) << "the fountain in focus before the finish";
    EXPECT_EQ(lastBody(), R"({"cardId":0,"tutorialId":146})");
}

// Without the fountain the section finishes at its last line, and the draw section after it
// runs the draw itself, which finishes that one.
TEST_F(HideoutRoomTutorialTest, WithoutAFountainTheSectionFinishesAtOnceAndTheDrawRunsDirectly) {
    started(146);
    started(151);
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_EQ(room->getContent()->getDearnessFountain(), nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return childOf<TutorialMessageParts>() != nullptr; }, std::chrono::seconds(5)));
    ASSERT_TRUE(tapThrough([&] { return count("tutorial/exec/finish") >= 1; }));
    EXPECT_EQ(finishBodies().front(), R"({"cardId":0,"tutorialId":146})");
    EXPECT_NE(zoom(), 0.45f) << "no camera move";
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::controlEnabledOf(*room); }, std::chrono::seconds(5)));
    ASSERT_TRUE(linesShown()) << "the draw section's lines";
    ASSERT_TRUE(tapThrough([&] { return count("hideout/information/getPoint") >= 1; }));
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 2; }, std::chrono::seconds(5)));
    EXPECT_EQ(finishBodies().back(), R"({"cardId":0,"tutorialId":151})");
    EXPECT_EQ(count("hideout/information/getPoint"), 1);
}

// The prince-choice section leaves for the prince selection at its last line, unfinished:
// the selection finishes it.
TEST_F(HideoutRoomTutorialTest, ThePrinceChoiceSectionLeavesForTheSelection) {
    started(144);
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return childOf<TutorialMessageParts>() != nullptr; }, std::chrono::seconds(5)));
    manager->types.clear();
    ASSERT_TRUE(tapThrough([&] { return !manager->types.empty(); }));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_HIDEOUT_PRINCE_SELECT});
    EXPECT_EQ(count("tutorial/exec/finish"), 0);
}

// The room's how-to with no pages: the buttons come back and the section is not finished.
TEST_F(HideoutRoomTutorialTest, AHowToWithoutPagesGivesTheButtonsBackUnfinished) {
    started(150);
    ASSERT_NE(openRoom(), nullptr);
    frames(30);
    waitIdle();
    EXPECT_EQ(childOf<HowToPlayPopup>(), nullptr);
    EXPECT_TRUE(interfaceShown());
    EXPECT_EQ(count("tutorial/exec/finish"), 0);
    EXPECT_EQ(count("tutorial/exec/start"), 0);
}

} // namespace
