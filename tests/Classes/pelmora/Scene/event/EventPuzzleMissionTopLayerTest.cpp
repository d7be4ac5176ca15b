// The puzzle-mission top screen from its layout against the fixture server's
// "event/disp/top": where its entry sequence stops for each state of the still after a
// battle (pieces, completion, rewards, reward story, next still, scan), what the stops
// lead to, a still picture that cannot be had, and its files in while the header's are not.
#include "Classes/pelmora/Scene/event/EventPuzzleMissionTopLayer.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionScreens.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionPopups.h"
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using Parameter = EventPuzzleMissionTopLayerParameter;

constexpr std::int64_t kEvent = 9001;
constexpr int kStill = 1;
constexpr int kStillImage = 70;

class EventPuzzleMissionTopLayerTest : public screenrecord::RecordedScreenTest<Parameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        MPlanEvent event;
        event.planEventId = kEvent;
        event.planEventType = 6;
        MPlanEventDao::updateEntity(event);
        MPuzzleEventStill still;
        still.puzzleEventStillId = kStill;
        still.planEventId = kEvent;
        still.stillId = kStillImage;
        still.numOfRows = 3;
        still.numOfCols = 4;
        MPuzzleEventStillDao::updateEntity(still);
        ConfigEvent::getInstance()->setEventId(kEvent);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // A 160 x 200 still in the cache, as the loader leaves it.
    static void cacheStill() {
        const std::string path = ScenarioStillLoader::getStillImagePath(kStillImage);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::vector<unsigned char> rgba(160 * 200 * 4, 200);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 160, 200));
        ASSERT_TRUE(image.saveToFile(path));
    }
    // The reply with the still status's own members (a JSON object's inside).
    void reply(const std::string& stillStatus, int eventStatus = 0) {
        server->setReply("event/disp/top",
                         R"({"status":0,"result":{"eventId":)" + std::to_string(kEvent) +
                             R"(,"planEventType":6,"eventStatus":)" + std::to_string(eventStatus) +
                             R"(,"eventPeriod":"1/1-1/31","userItemList":[{"itemId":5001,"count":1234567}],)"
                             R"("puzzleEventStillStatusDto":{"puzzleEventStillId":1,)" +
                             stillStatus + "}}}");
    }
    // The screen on the stage, once it has asked for its top (again, for a later screen).
    EventPuzzleMissionTopLayer* open(Parameter* parameter) {
        const int sent = count("event/disp/top");
        layer =
            dynamic_cast<EventPuzzleMissionTopLayer*>(PartsBase::loadUI(EventPuzzleMissionTopLayer::kLayout));
        if (!layer) return nullptr;
        if (parameter) kept.reset(parameter);
        layer->setSceneParameter(parameter);
        addToScene(layer);
        pumpUntil([&] { return count("event/disp/top") == sent + 1; }, 5s);
        return layer;
    }
    bool idle() {
        return testsupport::TestAccess::effectStageOf(*layer) == EventPuzzleMissionTopLayer::kIdle &&
               layer->pendingSteps() == 0 && layer->isTapEnabled();
    }
    // Frames until the sequence waits for the player, idles or has left.
    void settle() {
        pumpUntil(
            [this] {
                return idle() || !manager->types.empty() || layer->getChildByName("popup_puzzle_comp") ||
                       layer->getChildByName("popup_new_still") ||
                       layer->getChildByName("popup_added_still") ||
                       layer->getChildByName("popup_jewel_exchange_new_prize") ||
                       (layer->isTapEnabled() &&
                        testsupport::TestAccess::effectStageOf(*layer) != EventPuzzleMissionTopLayer::kIdle);
            },
            20s);
        frames(2);
    }
    void tap() { layer->onTouchEnded(nullptr, nullptr); }
    static void newPieces(std::vector<int> pieces) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->newPieces = std::move(pieces);
        quest->setHasNewPiece(true);
    }
    std::vector<int> shownPieces() {
        std::vector<int> shown;
        JigsawPuzzleNode* board = testsupport::TestAccess::jigsawNodeOf(*layer);
        if (!board) return shown;
        for (int i = 0; i < 12; ++i)
            if (board->isPieceVisible(i % 4, i / 4)) shown.push_back(i);
        return shown;
    }

    EventPuzzleMissionTopLayer* layer = nullptr;
    std::unique_ptr<Parameter> kept;
};

constexpr const char* kCollecting =
    R"("status":1,"ownedPiecesJson":{"l":[0,1,2]},"selectedMissionStatusDto":{"puzzleMissionId":31})";

TEST_F(EventPuzzleMissionTopLayerTest, WhereTheEntrySequenceStops) {
    struct Case {
        const char* name;
        std::string stillStatus;
        std::vector<int> pieces; // won in the battle; none: no new piece
        bool scanPending, rewardStoryRead;
        int nextRewardType; // carried by the parameter
        const char* stop;   // child the sequence waits on, "tap" (pieces fitted), "idle" or ""
        int sceneType;      // the scene it left for, 0 none
    };
    const std::string complete = R"("status":2,"ownedPiecesJson":{"l":[0,1,2,3,4,5,6,7,8,9,10,11]})";
    const Case cases[] = {
        {"nothing new idles", kCollecting, {}, false, false, 0, "idle", 0},
        {"a new piece waits for the tap",
         R"("status":1,"ownedPiecesJson":{"l":[0,1,2,3]})",
         {3},
         false,
         false,
         0,
         "tap",
         0},
        {"the last piece plays the complete effect",
         complete + R"(,"receivedRewardObjectType":0)",
         {11},
         false,
         false,
         0,
         "puzzle_comp_effect",
         0},
        {"a completed still's reward",
         std::string(kCollecting) + R"(,"receivedRewardObjectType":2)",
         {},
         false,
         false,
         0,
         "popup_puzzle_comp",
         0},
        {"the reward story",
         std::string(kCollecting) + R"(,"rewardStoryId":"500")",
         {},
         false,
         false,
         0,
         "",
         SCENE_SCENARIO_SECOND_TOP},
        {"a reward story just read is not played again",
         std::string(kCollecting) + R"(,"rewardStoryId":"500","rewardObjectType":2,"rewardObjectCount":1)",
         {},
         false,
         true,
         0,
         "popup_new_still",
         0},
        {"the next still restarts the screen",
         std::string(kCollecting) + R"(,"nextPuzzleEventStillId":2)",
         {},
         false,
         false,
         0,
         "",
         SCENE_PUZZLE_MISSION_TOP},
        {"a pending scan plays, then idles", kCollecting, {}, true, false, 0, "idle", 0},
        {"the carried reward of a restart", kCollecting, {}, true, false, 2, "popup_new_still", 0},
        {"an added still",
         std::string(kCollecting) + R"(,"openAddedStillFlg":1,"nextRewardObjectType":2)",
         {},
         false,
         false,
         0,
         "popup_added_still",
         0},
        {"an added still without the flag",
         std::string(kCollecting) + R"(,"nextRewardObjectType":2)",
         {},
         false,
         false,
         0,
         "popup_added_still",
         0},
        {"an empty list of new pieces lands nothing", kCollecting, {-1}, false, false, 0, "idle", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cacheStill();
        reply(c.stillStatus);
        ConfigEvent::getInstance()->setHasPuzzleStillCompleted(false);
        if (!c.pieces.empty()) newPieces(c.pieces == std::vector<int>{-1} ? std::vector<int>{} : c.pieces);
        auto* parameter = new Parameter();
        parameter->scanPending = c.scanPending;
        parameter->rewardStoryRead = c.rewardStoryRead;
        parameter->nextRewardObjectType = c.nextRewardType;
        ASSERT_NE(open(parameter), nullptr);
        settle();
        const std::string stop = c.stop;
        if (stop == "idle") {
            EXPECT_TRUE(idle());
            EXPECT_TRUE(layer->getNodeVisible("node_base"));
            EXPECT_FALSE(parameter->scanPending);
        } else if (stop == "tap") {
            EXPECT_EQ(testsupport::TestAccess::effectStageOf(*layer), EventPuzzleMissionTopLayer::kPiecesFit);
            EXPECT_TRUE(layer->isTapEnabled());
        } else if (!stop.empty()) {
            EXPECT_NE(layer->getChildByName(stop), nullptr);
        }
        if (c.sceneType)
            EXPECT_EQ(manager->types, std::vector<int>{c.sceneType});
        else
            EXPECT_TRUE(manager->types.empty()) << manager->types.front();
        // The flag drops once every flying slot has faded out.
        frames(120);
        EXPECT_FALSE(ConfigQuest::getInstance()->getHasNewPiece());
        layer->removeFromParent();
        layer = nullptr;
        manager->types.clear();
        server->clearRequests();
        ConfigQuest::getInstance()->setHasNewPiece(false);
    }
}

// The added still's buttons answer even while it closes; the screen takes only the first answer:
// one change to the still choice, or one step on to the idle screen.
TEST_F(EventPuzzleMissionTopLayerTest, TheAddedStillTakesOnlyItsFirstAnswer) {
    struct Case {
        const char* name;
        bool okFirst;
        std::vector<int> sceneTypes;
    };
    const Case cases[] = {
        {"ok, then ok and cancel", true, {SCENE_PUZZLE_MISSION_STILL_SELECT}},
        {"cancel, then cancel and ok", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cacheStill();
        reply(std::string(kCollecting) + R"(,"openAddedStillFlg":1,"nextRewardObjectType":2)");
        ASSERT_NE(open(new Parameter()), nullptr);
        settle();
        auto* popup =
            dynamic_cast<EventPuzzleMissionChangeNewStillPopup*>(layer->getChildByName("popup_added_still"));
        ASSERT_NE(popup, nullptr);
        frames(10);
        if (c.okFirst) {
            popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
            popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
            popup->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
        } else {
            popup->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
            popup->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
            popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        }
        EXPECT_EQ(manager->types, c.sceneTypes);
        if (!c.okFirst) {
            settle();
            EXPECT_TRUE(idle());
            EXPECT_TRUE(manager->types.empty());
        }
        frames(30);
        EXPECT_EQ(layer->getChildByName("popup_added_still"), nullptr);
        layer->removeFromParent();
        layer = nullptr;
        manager->types.clear();
        server->clearRequests();
    }
}

// The next still's opening day: named by the reply, else by the parameter (then used up);
// shown only while that day is still to come, its button going on to the idle screen.
TEST_F(EventPuzzleMissionTopLayerTest, TheNextStillsOpeningDayIsToldOnlyBeforeItComes) {
    for (auto [id, open] : {std::pair{2, "2099-01-01 10:00:00"}, std::pair{3, "2001-01-01 10:00:00"}}) {
        MPuzzleEventStill next;
        next.puzzleEventStillId = id;
        next.planEventId = kEvent;
        next.openDate = open;
        MPuzzleEventStillDao::updateEntity(next);
    }
    struct Case {
        const char* name;
        int fromReply, fromParameter;
        bool told;
    };
    const Case cases[] = {
        {"named by the reply", 2, 0, true},
        {"named by the parameter", 0, 2, true},
        {"its day has come", 3, 0, false},
        {"none named", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cacheStill();
        reply(std::string(kCollecting) + R"(,"nextReleasePuzzleStillId":)" + std::to_string(c.fromReply));
        auto* parameter = new Parameter();
        parameter->nextReleaseStillId = c.fromParameter;
        ASSERT_NE(open(parameter), nullptr);
        settle();
        EXPECT_EQ(parameter->nextReleaseStillId, 0);
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (c.told) {
            ASSERT_TRUE(pumpUntil(
                [&] {
                    popup = layer->getCurrentPopup();
                    return popup && popup->getName() == "popup_next_relase_still" &&
                           popup->getState() == PelmoraPopupBase::kOpen;
                },
                5s));
            EXPECT_FALSE(idle());
            popup->execSingleButtonPressed();
            ASSERT_TRUE(pumpUntil([this] { return idle(); }, 5s));
        } else {
            EXPECT_TRUE(idle());
            EXPECT_TRUE(popup == nullptr || popup->getName() != "popup_next_relase_still");
        }
        layer->removeFromParent();
        layer = nullptr;
        server->clearRequests();
    }
}

TEST_F(EventPuzzleMissionTopLayerTest, TheMedalExchangesNewPrizesAreShownBeforeTheSequenceGoesOn) {
    cacheStill();
    server->setReply("event/disp/top",
                     R"({"status":0,"result":{"eventId":)" + std::to_string(kEvent) +
                         R"(,"planEventType":6,"eventStatus":0,"eventPeriod":"1/1-1/31",)"
                         R"("puzzleEventStillStatusDto":{"puzzleEventStillId":1,)"
                         R"("newPrizeInfoList":[{"parcelName":"Box","parcelImage":"images/ui/box.png"}],)" +
                         std::string(kCollecting) + "}}}");
    ASSERT_NE(open(new Parameter()), nullptr);
    settle();
    auto* popup =
        dynamic_cast<JewelExchangeNewPrizePopup*>(layer->getChildByName("popup_jewel_exchange_new_prize"));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(idle());
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([this] { return idle(); }, 10s));
    EXPECT_TRUE(manager->types.empty());
}

// The new still's popup ends the sequence towards the select screen: a second back key
// while it closes asks for that screen no second time.
TEST_F(EventPuzzleMissionTopLayerTest, TheNewStillsBackKeyLeadsToTheSelectScreenOnce) {
    cacheStill();
    reply(kCollecting);
    auto* parameter = new Parameter();
    parameter->scanPending = true;
    parameter->nextRewardObjectType = 2;
    ASSERT_NE(open(parameter), nullptr);
    settle();
    ASSERT_NE(layer->getChildByName("popup_new_still"), nullptr);
    frames(20);
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr); // while it closes
    frames(5);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_SELECT});
}

TEST_F(EventPuzzleMissionTopLayerTest, APieceFliesInThenTheTapLeadsToTheSelectScreen) {
    cacheStill();
    reply(
        R"("status":1,"ownedPiecesJson":{"l":[0,1,2,3]},"selectedMissionStatusDto":{"puzzleMissionId":31})");
    newPieces({3});
    ASSERT_NE(open(nullptr), nullptr);
    settle();
    ASSERT_EQ(testsupport::TestAccess::effectStageOf(*layer), EventPuzzleMissionTopLayer::kPiecesFit);
    EXPECT_EQ(shownPieces(), (std::vector<int>{0, 1, 2, 3}));
    auto* effect = dynamic_cast<PartsBase*>(layer->getChildByName("piece_fit_effect"));
    ASSERT_NE(effect, nullptr);
    // Piece 3 is column 3, row 0: odd, so it turns to 90 degrees; only one slot flew.
    EXPECT_FLOAT_EQ(effect->getObject("_puzzle_1")->getRotation(), 90.f);
    EXPECT_FALSE(effect->getNodeVisible("_puzzle_2"));
    tap();
    EXPECT_EQ(layer->getChildByName("piece_fit_effect"), nullptr);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_SELECT});
    tap(); // the screen is leaving: a second tap changes nothing
    EXPECT_EQ(manager->types.size(), 1u);
}

TEST_F(EventPuzzleMissionTopLayerTest, MoreThanTenNewPiecesFlyTenAndTheBoardGainsAll) {
    cacheStill();
    reply(R"("status":1,"ownedPiecesJson":{"l":[0,1,2,3,4,5,6,7,8,9,10]},"selectedMissionStatusDto":{})");
    newPieces({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_NE(open(nullptr), nullptr);
    settle();
    ASSERT_EQ(testsupport::TestAccess::effectStageOf(*layer), EventPuzzleMissionTopLayer::kPiecesFit);
    auto* effect = dynamic_cast<PartsBase*>(layer->getChildByName("piece_fit_effect"));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->getNodeVisible("_puzzle_10"));
    EXPECT_EQ(shownPieces(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Without the burst layout the first landing goes on at once; with the still completed that
// takes the pieces' effect off the screen while the other slots are still arriving.
TEST_F(EventPuzzleMissionTopLayerTest, TheLastPiecesLandWithoutTheBurstAndTheCompleteEffectFollows) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "puzzle-without-burst";
    fs::create_directories(dir / "ccbi/parts/quest/puzzleMission");
    {
        std::ofstream broken(dir / "ccbi/parts/quest/puzzleMission/MissionClearPieceEfe.ccbi");
        broken << "{ not a layout";
    }
    engine::FileUtils::getInstance()->addSearchPath(dir.string() + "/", true);
    cacheStill();
    reply(R"("status":2,"ownedPiecesJson":{"l":[0,1,2,3,4,5,6,7,8,9,10,11]},"receivedRewardObjectType":0)");
    newPieces({9, 10, 11});
    ASSERT_NE(open(nullptr), nullptr);
    settle();
    EXPECT_EQ(layer->getChildByName("piece_fit_effect"), nullptr);
    EXPECT_NE(layer->getChildByName("puzzle_comp_effect"), nullptr);
    EXPECT_EQ(testsupport::TestAccess::effectStageOf(*layer), EventPuzzleMissionTopLayer::kComplete);
    frames(120); // the other slots fade out on a board already whole
    EXPECT_FALSE(ConfigQuest::getInstance()->getHasNewPiece());
    fs::remove_all(dir);
}

TEST_F(EventPuzzleMissionTopLayerTest, TheCompleteEffectsTapLeadsToTheRewardThenTheStory) {
    cacheStill();
    reply(R"("status":2,"ownedPiecesJson":{"l":[0,1,2,3,4,5,6,7,8,9,10,11]},"receivedRewardObjectType":2,)"
          R"("receivedRewardObjectCount":5,"allStillClearFlg":1,"rewardStoryId":"500")");
    newPieces({11});
    ASSERT_NE(open(nullptr), nullptr);
    settle();
    ASSERT_NE(layer->getChildByName("puzzle_comp_effect"), nullptr);
    ASSERT_EQ(testsupport::TestAccess::effectStageOf(*layer), EventPuzzleMissionTopLayer::kComplete);
    tap();
    tap(); // a second tap at once must not pass the reward by
    settle();
    auto* popup = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName("popup_puzzle_comp"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(manager->types.empty());
    layer->keyBackClicked(nullptr); // the back key closes it; its close goes on to the story
    pumpUntil([this] { return !manager->types.empty(); }, 5s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
}

TEST_F(EventPuzzleMissionTopLayerTest, AStillWithoutItsPictureGoesOnWithoutABoard) {
    reply(kCollecting); // no picture in the cache and none on the server
    newPieces({2});
    ASSERT_NE(open(nullptr), nullptr);
    settle();
    EXPECT_TRUE(idle());
    EXPECT_EQ(testsupport::TestAccess::jigsawNodeOf(*layer), nullptr);
    EXPECT_FALSE(ConfigQuest::getInstance()->getHasNewPiece());
}

TEST_F(EventPuzzleMissionTopLayerTest, TheEventButtonAsksForAMissionFirstOrGoesToTheRanking) {
    cacheStill();
    reply(R"("status":1,"ownedPiecesJson":{"l":[0]})");
    ASSERT_NE(open(nullptr), nullptr);
    settle();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(layer->getNodeVisible("node_notify"));
    auto* button = dynamic_cast<PartsBase*>(layer->getObject("ccb_eventBtn"));
    ASSERT_NE(button, nullptr);
    button->invokeButtonEvent("btn_event");
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_TRUE(manager->types.empty());
    layer->hidePopup(false);

    engine::ValueMap status = ConfigEvent::getInstance()->getPuzzleEventStillStatusDto();
    status["selectedMissionStatusDto"] =
        engine::Value(engine::ValueMap{{"puzzleMissionId", engine::Value(31)}});
    ConfigEvent::getInstance()->setupPuzzleEventStillData(
        {{"puzzleEventStillStatusDto", engine::Value(status)}});
    button->invokeButtonEvent("btn_event");
    pumpUntil([this] { return !manager->types.empty(); }, 5s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_RANKING});
    EXPECT_EQ(ConfigQuest::getInstance()->getPuzzleMissionId(), 31);
}

// The event's files are in at once while a prince's file of the header, fetched through the
// screen's own preloader, is still on its way: the top is built with no loading cover left
// over it (one shown after its callback had run would stay, as nothing takes it down).
TEST_F(EventPuzzleMissionTopLayerTest, ItsFilesInWhileTheHeadersAreNotLeaveNoCover) {
    cacheStill();
    reply(kCollecting);
    auto held = std::make_shared<std::atomic<bool>>(true);
    server->setHandler("*", [held](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
        if (r.path.find("/cdn/prince/") == std::string::npos) return std::nullopt;
        while (*held)
            std::this_thread::sleep_for(5ms);
        return fixture::Reply{404, "", "text/plain", {}};
    });
    layer = dynamic_cast<EventPuzzleMissionTopLayer*>(PartsBase::loadUI(EventPuzzleMissionTopLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    ResourcePreloader* preloader = layer->getResourcePreloader();
    preloader->registerCard(10001, ResourcePreloader::FLAG_CPK, true);
    preloader->download(nullptr, false, false);
    addToScene(layer);
    ASSERT_TRUE(pumpUntil([this] { return count("event/disp/top") == 1; }, 5s));
    settle();
    EXPECT_TRUE(idle());
    const auto covered = [this] {
        LoadingLayerModule* loading = layer->getLoadingLayerModule();
        return testsupport::TestAccess::coverUpOf(loading);
    };
    // The request's own cover fades away.
    EXPECT_TRUE(pumpUntil([&] { return !covered(); }, 3s));
    *held = false;
    pumpUntil([&] { return preloader->isFinished(); }, 5s);
    server->setHandler("*", nullptr);
}

// The waiting button of an event not started yet reads the start's day where the player is:
// a start given with its zone is moved into the local zone, one without a zone is local already.
TEST_F(EventPuzzleMissionTopLayerTest, ANotStartedEventShowsTheStartDayInTheLocalZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    struct Case {
        const char* zone;
        const char* start;
        const char* shown;
    };
    const Case cases[] = {
        {"UTC0", "2026-03-05 00:30:00.000+0900", "3/4"}, {"JST-9", "2026-03-05 00:30:00.000+0900", "3/5"},
        {"UTC0", "2026-03-31 23:30:00.000-0100", "4/1"}, {"JST-9", "2026-03-05 00:30:00", "3/5"},
        {"UTC0", "2026-03-05 00:30:00", "3/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.start);
        setenv("TZ", c.zone, 1);
        tzset();
        MPlanEvent event = MPlanEventDao::selectById(kEvent);
        event.planEventStartDate = c.start;
        MPlanEventDao::updateEntity(event);
        reply(kCollecting, 4);
        ASSERT_NE(open(nullptr), nullptr);
        auto* button = dynamic_cast<PartsBase*>(layer->getObject("ccb_eventBtn"));
        pumpUntil(
            [&] {
                return button && button->getObject("txt_event_waiting") &&
                       !dynamic_cast<engine::Label*>(button->getObject("txt_event_waiting"))
                            ->getString()
                            .empty();
            },
            10s);
        ASSERT_NE(button, nullptr);
        auto* label = dynamic_cast<engine::Label*>(button->getObject("txt_event_waiting"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.shown);
        layer->removeFromParent();
        layer = nullptr;
    }
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A refused top leaves the screen empty under the error popup; the back key then closes it and
// goes to the title, as after any failed top.
TEST_F(EventPuzzleMissionTopLayerTest, TheBackKeyAfterARefusedTopGoesToTheTitle) {
    server->setReply("event/disp/top", R"({"status":3,"result":{}})");
    layer = dynamic_cast<EventPuzzleMissionTopLayer*>(PartsBase::loadUI(EventPuzzleMissionTopLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(nullptr);
    addToScene(layer);
    ASSERT_TRUE(
        pumpUntil([this] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 10s));
    EXPECT_TRUE(manager->types.empty());
    layer->keyBackClicked(nullptr);
    frames(5);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_APP_TOP});
}

} // namespace

// An event not started yet: an unread prologue is the only face and plays the prologue once
// however often it is tapped; a read one leaves the waiting button grey and dead.
TEST_F(EventPuzzleMissionTopLayerTest, ANotStartedEventOffersOnlyItsUnreadPrologueOnce) {
    cacheStill();
    MStory prologue;
    prologue.storyId = 3950;
    MStoryDao::updateEntity(prologue);
    MPlanEvent event = MPlanEventDao::selectById(kEvent);
    event.planEventAnnounceStoryId = prologue.storyId;
    event.planEventStartDate = "2026-03-05 12:00:00";
    MPlanEventDao::updateEntity(event);
    struct Case {
        bool read;
        const char* face;
        std::vector<int> scenes;
    };
    const Case cases[] = {
        {false, "node_event_prologue", {SCENE_SCENARIO_SECOND_TOP}},
        {true, "node_event_waiting", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        manager->types.clear();
        TStoryStatus status;
        status.accountId = PlatformUtils::getAccountId<long long>();
        status.storyId = prologue.storyId;
        status.playStatus = c.read ? 2 : 1;
        TStoryStatusDao::updateEntity(status);
        reply(kCollecting, 4);
        ASSERT_NE(open(nullptr), nullptr);
        settle();
        ASSERT_TRUE(idle());
        EXPECT_FALSE(layer->getNodeVisible("node_event_frame"));
        auto* part = dynamic_cast<PartsBase*>(layer->getObject("ccb_eventBtn"));
        ASSERT_NE(part, nullptr);
        for (const char* face : {"node_event_quest", "node_escort_select_partner", "node_escort_present",
                                 "node_event_prologue", "node_event_waiting"})
            EXPECT_EQ(part->getNodeVisible(face), std::string(face) == c.face) << face;
        if (c.read) {
            auto* waiting = dynamic_cast<engine::ControlButton*>(part->getObject("btn_event_waiting"));
            ASSERT_NE(waiting, nullptr);
            EXPECT_FALSE(waiting->isEnabled());
        }
        part->invokeButtonEvent("btn_event");
        part->invokeButtonEvent("btn_event");
        tap(); // a tap on the screen hides nothing before the start
        frames(30);
        EXPECT_EQ(manager->types, c.scenes);
        EXPECT_TRUE(layer->getNodeVisible("node_bottom"));
        layer->removeFromParent();
        layer = nullptr;
    }
}

// An ended event: the select still leads on, the event part leads nowhere, the frame sits
// in the middle and the whole still is shown; a status the screen does not know sends the
// player home at once, with nothing built.
TEST_F(EventPuzzleMissionTopLayerTest, AnEndedEventShowsTheWholeStillAndAClosedOneGoesHome) {
    cacheStill();
    reply(kCollecting, 2);
    ASSERT_NE(open(nullptr), nullptr);
    settle();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(layer->getNodeVisible("node_event"));
    EXPECT_EQ(dynamic_cast<engine::Label*>(layer->getObject("txt_ended_event2"))->getString(),
              CCINIParserManager::getInstance()->getCNLang("00473"));
    engine::Node* frame = layer->getObject("node_event_frame");
    ASSERT_TRUE(frame && frame->getParent());
    EXPECT_FLOAT_EQ(frame->getPositionX(), frame->getParent()->getContentSize().width * 0.5f);
    ASSERT_NE(testsupport::TestAccess::jigsawNodeOf(*layer), nullptr);
    // The whole still over the board, though three pieces only are owned.
    EXPECT_NE(engine::dumpSceneText(testsupport::TestAccess::jigsawNodeOf(*layer)).find("complete=true"),
              std::string::npos);
    auto* part = dynamic_cast<PartsBase*>(layer->getObject("ccb_eventBtn"));
    ASSERT_NE(part, nullptr);
    part->invokeButtonEvent("btn_event");
    tap();
    frames(30);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
    auto* select = dynamic_cast<PartsBase*>(layer->getObject("ccb_selectBtn"));
    ASSERT_NE(select, nullptr);
    select->invokeButtonEvent("btn_select");
    pumpUntil([this] { return !manager->types.empty(); }, 5s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_SELECT});
    layer->removeFromParent();
    layer = nullptr;

    manager->types.clear();
    reply(kCollecting, 1);
    ASSERT_NE(open(nullptr), nullptr);
    pumpUntil([this] { return !manager->types.empty(); }, 5s);
    frames(30);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    EXPECT_FALSE(layer->getNodeVisible("node_base"));
    EXPECT_EQ(testsupport::TestAccess::jigsawNodeOf(*layer), nullptr);
    EXPECT_EQ(layer->pendingSteps(), 0u);
}

namespace {

// Stands the screens pushed into the history without building them.
class HistoryOnly : public PelmoraSceneManager {
public:
    engine::Scene* pushScene(int, SceneParameter*) override {
        return engine::Director::getInstance()->getRunningScene();
    }
};

} // namespace

// The caption's back by the event's status, the screen it came from and the return the opener
// gave: each leaves once however often it is pressed.
TEST_F(EventPuzzleMissionTopLayerTest, TheCaptionsBackLeavesOnceForTheScreenItsOpenerAsked) {
    cacheStill();
    struct Case {
        const char* what;
        int status;
        int previous;
        int backSceneType; // -1: no parameter
        int scene;
    };
    const Case cases[] = {
        {"running, opener asked for home", 0, SCENE_PUZZLE_MISSION_SELECT, SCENE_TOP_PAGE, SCENE_TOP_PAGE},
        {"running, back in the history", 0, SCENE_PUZZLE_MISSION_SELECT, 0, SCENE_PUZZLE_MISSION_SELECT},
        {"running, no parameter", 0, SCENE_PUZZLE_MISSION_RANKING, -1, SCENE_PUZZLE_MISSION_RANKING},
        {"running, after the movie", 0, SCENE_MOVIE, 0, SCENE_TOP_PAGE},
        {"ended", 2, SCENE_PUZZLE_MISSION_SELECT, 0, SCENE_TOP_PAGE},
        {"not started", 4, SCENE_PUZZLE_MISSION_SELECT, SCENE_PUZZLE_MISSION_RANKING, SCENE_TOP_PAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ApplicationManager* app = ApplicationManager::getInstance();
        engine::RefPtr<HistoryOnly> history(engine::createAutoreleased<HistoryOnly>());
        app->setSceneManager(history.get());
        app->clearSceneHistory();
        app->pushSceneExec(SceneBuildInfo(c.previous, nullptr));
        app->pushSceneExec(SceneBuildInfo(SCENE_PUZZLE_MISSION_TOP, nullptr));
        app->setSceneManager(manager);
        manager->types.clear();
        reply(kCollecting, c.status);
        Parameter* parameter = nullptr;
        if (c.backSceneType >= 0) {
            parameter = new Parameter();
            parameter->backSceneType = c.backSceneType;
        }
        ASSERT_NE(open(parameter), nullptr);
        settle();
        ASSERT_TRUE(idle());
        layer->pressedBack(nullptr);
        layer->keyBackClicked(nullptr);
        frames(60);
        EXPECT_EQ(manager->types, std::vector<int>{c.scene});
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    ApplicationManager::getInstance()->clearSceneHistory();
}

// The top's preload fetches the event's princes with its pictures.
TEST_F(EventPuzzleMissionTopLayerTest, ThePreloadFetchesTheEventsPrince) {
    cacheStill();
    MEventCard card;
    card.eventCardId = 1;
    card.planEventId = kEvent;
    card.cardId = 20431;
    MEventCardDao::updateEntity(card);
    reply(kCollecting);
    ASSERT_NE(open(nullptr), nullptr);
    settle();
    bool fetched = false;
    for (const fixture::RecordedRequest& r : server->requests())
        fetched = fetched || (r.path.find("/prince/cpk/") != std::string::npos &&
                              r.path.find(std::to_string(card.cardId)) != std::string::npos);
    EXPECT_TRUE(fetched);
}

// The screen it left for (itself again, for the next still) has entered before the old one
// goes: the old one clears the event's delegate only while it is still its own.
TEST_F(EventPuzzleMissionTopLayerTest, AScreenThatGoesLastClearsOnlyItsOwnDelegate) {
    ConfigEvent* event = ConfigEvent::getInstance();
    for (const bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "the next screen holds the delegate" : "the old screen still holds it");
        engine::RefPtr<EventPuzzleMissionTopLayer> old(EventPuzzleMissionTopLayer::create());
        engine::RefPtr<PelmoraCoreLayer> next(PelmoraCoreLayer::create());
        ASSERT_TRUE(old && next);
        event->setDelegate(old.get());
        if (replaced) event->setDelegate(next.get());
        old = nullptr;
        frames(1); // the autorelease pool lets it go
        EXPECT_EQ(event->getDelegate(), replaced ? static_cast<INetworkManager*>(next.get()) : nullptr);
        event->setDelegate(nullptr);
    }
}
