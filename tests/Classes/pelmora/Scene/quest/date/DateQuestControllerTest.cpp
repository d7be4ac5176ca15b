// The date puzzle as scene 266 plays it: one seeded run from the ready board through the
// fever and time up to the finish, by taps at piece centres, with the view and model events
// in their order and the "heartPoint" sent; and a saved battle's resume file that survives
// entering and leaving the date.
#include "Classes/pelmora/Scene/quest/date/DateQuestController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/date/DateQuestView.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// The names the screen gives its popups.
constexpr const char* kMenuPopup = "date_quest_menu_popup";
constexpr const char* kTutorialPopup = "date_quest_tutorial_popup";

using namespace std::chrono_literals;
using Model = DateQuestModel;
using View = DateQuestView;

class DateQuestControllerTest : public screenrecord::RecordedScreenTest<ScenarioLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The pictures the date's looks and hearts read, beside the layouts of the tree.
        const std::vector<unsigned char> px(8 * 8 * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(px.data(), 8, 8));
        for (const char* picture :
             {"images/effect/resources-auto/efe_01103.png", "images/effect/efe_05014.png",
              "images/ui/kaifuku_01.png", "images/ui/kaifuku_02.png", "images/ui/kaifuku_03.png"}) {
            pictures.write(picture, ""); // makes its folders
            ASSERT_TRUE(image.saveToFile(pictures.file(picture)));
            engine::FileUtils::noteFileChanged(pictures.file(picture));
        }
        auto paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.push_back(pictures.path() + "/");
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        engine::clock::useSteppedTime(2000000);
        engine::random::shared().seed(55);
        TAccountDateStatus status;
        status.accountId = 100001;
        status.characterId = "c001";
        status.dateSpotId = 1;
        status.dateStoryId = 8002;
        status.dateStatus = 1;
        TAccountDateStatusDao::updateEntity(status);
        auto* reply = HideoutApiResponseManager::getInstance();
        reply->feverNeedPiece = 4;
        reply->goldAppearSeconds = 1000;
        reply->rainbowNeedGoldPiece = 3;
        for (const char* name : kEvents)
            listeners.push_back(engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
                name, [this, name](engine::EventCustom*) {
                    if (events.empty() || events.back() != name ||
                        std::string(name) != Model::kEventUpdateRemainTime)
                        events.push_back(name);
                }));
    }
    void TearDown() override {
        for (auto* l : listeners)
            engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
        listeners.clear(); // a case that sets up again must not remove these twice
        events.clear();
        if (controller) controller->removeFromParent();
        controller = nullptr;
        RecordedScreenTest::TearDown();
    }
    DateQuestController* open() {
        controller = DateQuestController::create();
        addToScene(controller);
        pumpUntil([&] { return model() && model()->state == Model::DateQuestState::Ready; }, 10s);
        return controller;
    }
    Model* model() const {
        return controller ? testsupport::TestAccess::controllerModelOf(*controller) : nullptr;
    }
    View* view() const {
        return controller ? testsupport::TestAccess::controllerViewOf(*controller) : nullptr;
    }
    void tapAt(const engine::Vec2& at) {
        engine::input::tap(at.x, at.y);
        frames(1);
    }
    // A tap on the centre of the first piece of the board.
    void tapPiece() {
        pumpUntil([&] { return model()->touchEnabled && !view()->isBusy(); }, 5s);
        PeaceView* piece =
            testsupport::TestAccess::findPieceViewOf(*view(), model()->pieceInfoList.front().pieceId);
        ASSERT_NE(piece, nullptr);
        tapAt(piece->getParent()->convertToWorldSpace(piece->getPosition()));
    }

    static constexpr const char* kEvents[] = {View::kEventEndSceneSetup,
                                              View::kEventEndEntryPrince,
                                              View::kEventCheckTutorialStatus,
                                              View::kEventTutorialCheckFinished,
                                              View::kEventReadyToPlay,
                                              View::kEventTurnStarted,
                                              View::kEventPieceTapped,
                                              View::kEventPieceVanished,
                                              View::kEventPieceDeleted,
                                              View::kEventMenuClosed,
                                              View::kEventGapFilled,
                                              View::kEventFeverNeededPieceCleared,
                                              View::kEventEndOfCutInPrince,
                                              View::kEventScreenTappedAfterPrinceCutIn,
                                              View::kEventEndOfFadeOutPrince,
                                              View::kEventEndOfShowingResult,
                                              View::kEventEndOfEndingPrinceEffect,
                                              View::kEventScreenTappedAfterPrinceEndingCutIn,
                                              Model::kEventTutorialCleared,
                                              Model::kEventTutorialNotFinished,
                                              Model::kEventUpdateRemainTime,
                                              Model::kEventTimeUp};

    // The nodes under a bound member of the view.
    engine::Node* member(const char* name) const { return view()->getChildByName(name); }
    // The cell's centre on the date board of the puzzle data (columns 80 wide from 80, rows 36
    // high down from 420); a cell off the table reads as (-1, -1) and fails the check.
    static engine::Vec2 target(const Model::PieceInfo& info) {
        static constexpr float kX[] = {80, 160, 240, 320, 400, 480, 560, 640, 720};
        static constexpr float kY[] = {420, 384, 348, 312, 276, 240, 204, 168, 132, 96, 60, 24};
        if (info.column < 0 || info.column >= static_cast<int>(std::size(kX)) || info.row < 0 ||
            info.row >= static_cast<int>(std::size(kY)))
            return {-1, -1};
        return {kX[info.column], kY[info.row]};
    }

    testsupport::TempDir pictures{"date-view"};
    DateQuestController* controller = nullptr;
    std::vector<engine::EventListenerCustom*> listeners;
    std::vector<std::string> events;
};

TEST_F(DateQuestControllerTest, ASeededDateRunsFromTheBoardToTheFinishInOrder) {
    server->setReply("hideout/date/questFinish", R"({"status":0,"result":{}})");
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(model()->state, Model::DateQuestState::Ready);
    ASSERT_GT(model()->fullPieceCount, 0);
    const std::vector<std::string> entry(events.begin(), events.end());
    EXPECT_EQ(entry, (std::vector<std::string>{View::kEventEndSceneSetup, View::kEventEndEntryPrince,
                                               View::kEventCheckTutorialStatus, Model::kEventTutorialCleared,
                                               View::kEventReadyToPlay}));
    events.clear();

    // Four taps reach the fever; the board stays full after each.
    for (int i = 0; i < 4 && model()->feverPhase == Model::FeverPhase::Normal; ++i) {
        tapPiece();
        pumpUntil([&] { return !view()->isBusy() || model()->feverPhase != Model::FeverPhase::Normal; }, 5s);
        EXPECT_EQ(static_cast<int>(model()->pieceInfoList.size()), model()->fullPieceCount);
    }
    ASSERT_TRUE(pumpUntil([&] { return model()->feverPhase == Model::FeverPhase::CutInShown; }, 5s));
    // Every piece is golden for the fever.
    for (const auto& p : model()->pieceInfoList)
        EXPECT_GE(p.kind, PIECE_KIND_DATE_GOLDEN);
    tapAt({160, 284});
    ASSERT_TRUE(pumpUntil([&] { return model()->feverPhase == Model::FeverPhase::Fever; }, 5s));
    tapPiece(); // a fever point counts too
    const int before = model()->datePoint;
    model()->setting.endingFaceId = 7;
    ASSERT_TRUE(pumpUntil([&] { return model()->state == Model::DateQuestState::TimeUp; }, 30s));
    EXPECT_GT(before, 4);
    // The back key opens no menu over the result.
    ASSERT_TRUE(pumpUntil([&] { return model()->state == Model::DateQuestState::ResultShown; }, 10s));
    view()->keyBackClicked(nullptr);
    EXPECT_EQ(view()->getChildByName(kMenuPopup), nullptr);
    EXPECT_EQ(model()->state, Model::DateQuestState::ResultShown);
    // The result closes on a tap after its minimum time; the ending takes the next tap.
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (model()->state == Model::DateQuestState::EndingShown) return true;
            tapAt({160, 284});
            return false;
        },
        30s));
    // The ending's prince wears the ending face; the back key does nothing here.
    auto* ending = dynamic_cast<PartsBase*>(view()->getChildByName("prince_ending_cut_in_effect"));
    ASSERT_NE(ending, nullptr);
    ASSERT_EQ(ending->getObject("prince_node")->getChildren().size(), 1u);
    auto* endingPrince =
        dynamic_cast<EmotionalPrince*>(ending->getObject("prince_node")->getChildren().at(0));
    ASSERT_NE(endingPrince, nullptr);
    EXPECT_EQ(endingPrince->getFaceId(), 7);
    view()->keyBackClicked(nullptr);
    EXPECT_EQ(view()->getChildByName(kMenuPopup), nullptr);
    tapAt({160, 284});
    tapAt({160, 284}); // a second tap sends nothing while the first is answered
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    EXPECT_EQ(count("hideout/date/questFinish"), 1);
    const auto sent = server->requests();
    for (const auto& r : sent) {
        if (r.apiPath == "hideout/date/questFinish") {
            EXPECT_EQ(r.paramValue("heartPoint"), std::to_string(model()->datePoint));
        }
    }
    EXPECT_EQ(manager->types.back(), SCENE_SCENARIO_PLAY_TOP);
    EXPECT_EQ(manager->last.storyId, 8002);

    // The steps of one play, deduplicated countdown ticks aside, in the table's order.
    const std::vector<std::string> tap = {View::kEventPieceTapped, View::kEventPieceVanished,
                                          View::kEventPieceDeleted, View::kEventGapFilled};
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[0], View::kEventTurnStarted);
    EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.begin() + 5), tap);
    auto at = [&](const char* name) {
        return std::find(events.begin(), events.end(), std::string(name)) - events.begin();
    };
    const std::vector<const char*> order = {View::kEventFeverNeededPieceCleared,
                                            View::kEventEndOfCutInPrince,
                                            View::kEventScreenTappedAfterPrinceCutIn,
                                            View::kEventEndOfFadeOutPrince,
                                            Model::kEventUpdateRemainTime,
                                            Model::kEventTimeUp,
                                            View::kEventEndOfShowingResult,
                                            View::kEventEndOfEndingPrinceEffect,
                                            View::kEventScreenTappedAfterPrinceEndingCutIn};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " before " << order[i];
        EXPECT_LT(at(order[i]), static_cast<long>(events.size())) << order[i];
    }
}

// A finish whose reply leaves no date to read keeps the screen on the ending; a further tap
// sends the finish again.
TEST_F(DateQuestControllerTest, AFinishThatLeavesNoDateKeepsTheEnding) {
    server->setReply("hideout/date/questFinish", R"({"status":0,"result":{}})");
    ASSERT_NE(open(), nullptr);
    TAccountDateStatusDao::getInstance()->resetEntities(nullptr, false, false);
    manager->types.clear();
    controller->sendQuestFinishApi();
    ASSERT_TRUE(pumpUntil(
        [&] {
            return count("hideout/date/questFinish") == 1 &&
                   !testsupport::TestAccess::finishSendingOf(*controller);
        },
        5s));
    waitIdle();
    frames(5);
    EXPECT_TRUE(manager->types.empty());
    controller->sendQuestFinishApi();
    ASSERT_TRUE(pumpUntil([&] { return count("hideout/date/questFinish") == 2; }, 5s));
    waitIdle();
    frames(5);
    EXPECT_TRUE(manager->types.empty());
}

// A refused finish shows the error and keeps the ending; once the popup is closed, a further tap
// sends the finish again, and its answer opens the date's story.
TEST_F(DateQuestControllerTest, ARefusedFinishShowsTheErrorAndAFurtherTapSendsItAgain) {
    fixture::Fault refused;
    refused.replyStatus = 10;
    refused.result = R"({"errorCode":10,"closeAble":true})";
    refused.count = 1;
    server->setReply("hideout/date/questFinish", R"({"status":0,"result":{}})");
    server->setFault("hideout/date/questFinish", refused);
    ASSERT_NE(open(), nullptr);
    manager->types.clear();
    controller->sendQuestFinishApi();
    ASSERT_TRUE(pumpUntil(
        [&] { return controller->getCurrentPopup() && controller->getCurrentPopup()->isOpen(); }, 10s));
    frames(5);
    EXPECT_EQ(count("hideout/date/questFinish"), 1);
    EXPECT_TRUE(manager->types.empty()) << "the screen stays on the ending";
    controller->hidePopup(false);
    frames(30);
    controller->sendQuestFinishApi();
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 10s));
    EXPECT_EQ(count("hideout/date/questFinish"), 2);
    EXPECT_EQ(manager->types.back(), SCENE_SCENARIO_PLAY_TOP);
    EXPECT_EQ(manager->last.storyId, 8002);
}

// Only the date tutorial's finish starts the start effect, once per answer; the answers of other
// calls leave the board as it is.
TEST_F(DateQuestControllerTest, OnlyTheTutorialFinishStartsTheStartEffect) {
    ASSERT_NE(open(), nullptr);
    struct Case {
        const char* path;
        int starts; // start effects run, each ending in a ready event
    } cases[] = {
        {"tutorial/exec/finish", 1},
        {"hideout/date/questFinish", 0},
        {"hideout/date/top", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        events.clear();
        controller->eventConnectionEnd(c.path, nullptr);
        frames(200);
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(View::kEventReadyToPlay)), c.starts);
    }
}

// Leaving the date keeps a saved battle's file but still sets the facility bonus back on.
TEST_F(DateQuestControllerTest, ASavedBattleFileSurvivesTheDate) {
    auto* save = PelmoraSaveDataManager::getInstance();
    engine::ValueMap battle;
    battle["questId"] = 1234;
    battle["phase"] = 2;
    save->saveQuestData(battle);
    const std::string path = save->getQuestDataFile();
    auto bytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    ASSERT_FALSE(before.empty());

    ASSERT_NE(open(), nullptr);
    ConfigQuest::getInstance()->sendPointBonusRates = false;
    controller->removeFromParent(); // leaving 266 runs the battle view's exit step
    controller = nullptr;
    frames(2);
    EXPECT_TRUE(save->isExistQuestSaveData());
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(ConfigQuest::getInstance()->sendPointBonusRates);
    save->removeQuestSaveData();
}

TEST_F(DateQuestControllerTest, GoingToTheBackgroundPausesPlayAndTheBackKeyResumes) {
    ASSERT_NE(open(), nullptr);
    auto background = [] {
        int value = 1002;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("APP_STATE_CHANGE",
                                                                                   &value);
    };
    auto menuShown = [&] { return view()->getChildByName(kMenuPopup) != nullptr; };
    tapPiece(); // the first tap starts play
    ASSERT_TRUE(
        pumpUntil([&] { return model()->state == Model::DateQuestState::Playing && !view()->isBusy(); }, 5s));
    int other = 1003;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("APP_STATE_CHANGE", &other);
    EXPECT_FALSE(menuShown());
    background();
    EXPECT_EQ(model()->state, Model::DateQuestState::Menu);
    EXPECT_TRUE(menuShown());
    background(); // already paused: nothing more opens
    EXPECT_EQ(model()->savedState, Model::DateQuestState::Playing);
    frames(30);
    view()->keyBackClicked(nullptr);
    EXPECT_EQ(model()->state, Model::DateQuestState::Playing);
    EXPECT_FALSE(model()->menuOpen);
    EXPECT_FALSE(view()->isBusy());
}

// A pause menu still playing its close takes no second close: its close is posted once,
// whether the back key comes twice or right after the menu's own close button.
TEST_F(DateQuestControllerTest, AClosingMenuIsClosedOnce) {
    struct Case {
        const char* what;
        std::function<void(View*, CommonDoubleButtonPopup*)> close;
    };
    const Case cases[] = {
        {"two back keys",
         [](View* v, CommonDoubleButtonPopup*) {
             v->keyBackClicked(nullptr);
             v->keyBackClicked(nullptr);
         }},
        {"the close button, then the back key",
         [](View* v, CommonDoubleButtonPopup* menu) {
             menu->onClickedCloseButton(nullptr, 32);
             v->keyBackClicked(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_NE(open(), nullptr);
        tapPiece(); // the first tap starts play
        ASSERT_TRUE(pumpUntil(
            [&] { return model()->state == Model::DateQuestState::Playing && !view()->isBusy(); }, 5s));
        view()->keyBackClicked(nullptr);
        auto* menu = dynamic_cast<CommonDoubleButtonPopup*>(view()->getChildByName(kMenuPopup));
        ASSERT_NE(menu, nullptr);
        frames(30);
        events.clear();
        c.close(view(), menu);
        frames(30);
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(View::kEventMenuClosed)), 1);
        EXPECT_EQ(view()->getChildByName(kMenuPopup), nullptr);
        EXPECT_EQ(model()->state, Model::DateQuestState::Playing);
    }
}

// A tap whose piece event comes after the pause opened is dropped: the board ends the tap, the
// previous tap's pieces and hearts do not play again, and play stays paused under its menu.
TEST_F(DateQuestControllerTest, ATapOvertakenByThePauseIsDropped) {
    ASSERT_NE(open(), nullptr);
    tapPiece(); // the first tap starts play
    ASSERT_TRUE(
        pumpUntil([&] { return model()->state == Model::DateQuestState::Playing && !view()->isBusy(); }, 5s));
    const int points = model()->datePoint;
    PeaceView* piece =
        testsupport::TestAccess::findPieceViewOf(*view(), model()->pieceInfoList.front().pieceId);
    ASSERT_NE(piece, nullptr);
    const engine::Vec2 centre = piece->getParent()->convertToWorldSpace(piece->getPosition());
    events.clear();
    engine::input::tap(centre.x, centre.y);
    int value = 1002;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("APP_STATE_CHANGE", &value);
    ASSERT_EQ(model()->state, Model::DateQuestState::Menu);
    frames(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(View::kEventPieceTapped)), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(View::kEventPieceVanished)), 0);
    EXPECT_EQ(model()->state, Model::DateQuestState::Menu);
    EXPECT_EQ(model()->datePoint, points);
    EXPECT_FALSE(view()->isBusy());
}

// The options come from the pause menu and always lead back to it; while they are open the
// view's back key does nothing.
TEST_F(DateQuestControllerTest, TheOptionsLeadBackToTheMenuAndTheBackKeyWaitsForThem) {
    ASSERT_NE(open(), nullptr);
    auto menu = [&] { return dynamic_cast<CommonDoubleButtonPopup*>(view()->getChildByName(kMenuPopup)); };
    auto options = [] {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* popup = dynamic_cast<QuestOptionPopup*>(child)) return popup;
        return static_cast<QuestOptionPopup*>(nullptr);
    };
    tapPiece();
    ASSERT_TRUE(
        pumpUntil([&] { return model()->state == Model::DateQuestState::Playing && !view()->isBusy(); }, 5s));
    view()->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return menu() != nullptr; }, 2s));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        frames(30);
        menu()->onClickedNextButton(nullptr, 32);
        ASSERT_TRUE(pumpUntil([&] { return options() != nullptr && menu() == nullptr; }, 2s));
        frames(30);
        view()->keyBackClicked(nullptr);
        frames(30);
        EXPECT_NE(options(), nullptr) << "the view's back key leaves the options alone";
        EXPECT_EQ(menu(), nullptr);
        EXPECT_EQ(model()->state, Model::DateQuestState::Menu);
        options()->onClickBack(nullptr, 32);
        ASSERT_TRUE(pumpUntil([&] { return menu() != nullptr; }, 2s)) << "back to the menu";
        EXPECT_EQ(model()->state, Model::DateQuestState::Menu);
    }
    frames(30);
    view()->keyBackClicked(nullptr); // closes the menu: play again
    ASSERT_TRUE(pumpUntil([&] { return model()->state == Model::DateQuestState::Playing; }, 2s));
}

TEST_F(DateQuestControllerTest, ThePrinceStandsOverTheBoardAndHisFaceFollowsThePoints) {
    ASSERT_NE(open(), nullptr);
    EmotionalPrince* prince = view()->getPrince();
    ASSERT_NE(prince, nullptr); // made without his sheets: logged, the date goes on
    EXPECT_EQ(prince->getParent(), member("_princeNode"));
    EXPECT_FLOAT_EQ(prince->getScale(), 0.8f);
    EXPECT_TRUE(testsupport::TestAccess::blinkingOf(*prince));

    testsupport::TestAccess::setupFaceDetailTextOf(*model(), "1:2,5:3,10000:9");
    struct Case {
        int datePoint;
        bool ending;
        int face;
    };
    // Below every threshold the face stays; the ending takes threshold 10000's.
    const Case cases[] = {
        {0, false, prince->getFaceId()}, {1, false, 2}, {7, false, 3}, {4, false, 2}, {0, true, 9}};
    for (const Case& c : cases) {
        model()->datePoint = c.datePoint;
        view()->refreshPrinceFacialExpression(prince, c.ending);
        EXPECT_EQ(prince->getFaceId(), c.face) << c.datePoint << (c.ending ? " ending" : "");
    }
    model()->datePoint = 0;

    // A tap: one heart per piece it cleared, and the face of the new score.
    model()->setting.faceThresholds.clear();
    model()->setting.faceIdByThreshold.clear();
    testsupport::TestAccess::setupFaceDetailTextOf(*model(), "1:4");
    tapPiece();
    ASSERT_TRUE(
        pumpUntil([&] { return model()->state == Model::DateQuestState::Playing && !view()->isBusy(); }, 5s));
    EXPECT_EQ(prince->getFaceId(), 4);
    engine::Node* hearts = member("_nodePrinceFrontEffect");
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(static_cast<int>(hearts->getChildren().size()), model()->lastErasedCount);
    frames(60); // 1 s at the play's 60 frames a second: still rising
    EXPECT_FALSE(hearts->getChildren().empty());
    EXPECT_TRUE(pumpUntil([&] { return hearts->getChildren().empty(); }, 2s));
    // The count meter's radial timer stands in for its sprite and follows the points.
    ASSERT_NE(testsupport::TestAccess::countMeterTimerOf(*view()), nullptr);
    EXPECT_FALSE(member("_meterNode")->getChildByName("_countMeter")->isVisible());
    EXPECT_FLOAT_EQ(testsupport::TestAccess::countMeterTimerOf(*view())->getPercentage(),
                    100.0f * static_cast<float>(model()->datePoint) /
                        static_cast<float>(model()->setting.feverNeedPiece));
}

TEST_F(DateQuestControllerTest, AHeartRisesFromTheSeededSourcesPlaceAndLeaves) {
    ASSERT_NE(open(), nullptr);
    engine::Node* hearts = member("_nodePrinceFrontEffect");
    ASSERT_NE(hearts, nullptr);
    const engine::Size board = member("_puzzleLayer")->getChildByName("_peaceBoard")->getContentSize();
    struct Style {
        engine::Color3B colour;
        float scale;
    };
    const Style styles[] = {{{255, 255, 255}, 0.5f}, {{255, 204, 238}, 0.8f}, {{255, 170, 238}, 1.0f}};
    for (std::uint32_t seed : {3u, 11u, 2027u}) {
        engine::random::shared().seed(seed);
        engine::Random same(seed);
        const Style& style = styles[same.draw(0, 2)];
        const std::uint32_t r1 = same.next(), r2 = same.next(), r3 = same.next();
        const engine::Vec2 at(static_cast<float>(r1 % 2) * (board.width - 130.0f) + (r2 % 13000) / 100.0f,
                              board.height + (r3 % 10000) / 100.0f);
        view()->showHeartEffectToPrince();
        ASSERT_EQ(hearts->getChildren().size(), 1u);
        auto* heart = dynamic_cast<engine::Sprite*>(hearts->getChildren().at(0));
        ASSERT_NE(heart, nullptr);
        EXPECT_EQ(heart->getPosition(), at) << seed;
        EXPECT_FLOAT_EQ(heart->getScale(), style.scale / 2) << seed;
        EXPECT_EQ(heart->getColor(), style.colour) << seed;
        EXPECT_EQ(heart->getOpacity(), 255);
        frames(20);
        EXPECT_GT(heart->getPositionY(), at.y);
        EXPECT_LT(heart->getOpacity(), 255);
        pumpUntil([&] { return hearts->getChildren().empty(); }, 3s);
        EXPECT_TRUE(hearts->getChildren().empty()) << seed;
    }
}

TEST_F(DateQuestControllerTest, PiecesSlideInFromTheLastColumnAndShowTheirLooks) {
    ASSERT_NE(open(), nullptr);
    const ConfigPeaceBoard* board = model()->peaceBoard;
    ASSERT_NE(board, nullptr);
    const Model::PieceInfo* last = nullptr;
    const Model::PieceInfo* first = nullptr;
    for (const auto& info : model()->pieceInfoList) {
        PeaceView* piece = testsupport::TestAccess::findPieceViewOf(*view(), info.pieceId);
        ASSERT_NE(piece, nullptr);
        // Every piece has come in, with its date look and its twinkle.
        EXPECT_TRUE(piece->isVisible());
        EXPECT_EQ(piece->getPosition(), target(info));
        EXPECT_NE(testsupport::TestAccess::twinkleEffectOf(*piece), nullptr);
        if (!last || info.column > last->column) last = &info;
        if (!first || info.column < first->column) first = &info;
    }
    ASSERT_NE(first->column, last->column);

    events.clear();
    view()->execSlideInPuzzlePiece();
    PeaceView* lastPiece = testsupport::TestAccess::findPieceViewOf(*view(), last->pieceId);
    PeaceView* firstPiece = testsupport::TestAccess::findPieceViewOf(*view(), first->pieceId);
    EXPECT_EQ(lastPiece->getPosition(), target(*last) + engine::Vec2(0, board->boardHeight));
    EXPECT_EQ(firstPiece->getPosition(), target(*first) + engine::Vec2(0, board->boardHeight));
    ASSERT_TRUE(pumpUntil([&] { return lastPiece->getPosition() == target(*last); }, 3s));
    // The first column waits four frames for each column after it.
    EXPECT_NE(firstPiece->getPosition(), target(*first));
    EXPECT_TRUE(std::find(events.begin(), events.end(), View::kEventCheckTutorialStatus) == events.end());
    ASSERT_TRUE(pumpUntil([&] { return firstPiece->getPosition() == target(*first); }, 3s));
    EXPECT_TRUE(pumpUntil(
        [&] {
            return std::find(events.begin(), events.end(), View::kEventCheckTutorialStatus) != events.end();
        },
        1s));
}

TEST_F(DateQuestControllerTest, ConvertedPiecesTakeTheirNewLookWithTheChangeEffects) {
    ASSERT_NE(open(), nullptr);
    // Two golden, then one rainbow: the model changes its pieces, the view shows them.
    for (int kind : {PIECE_KIND_DATE_GOLDEN, PIECE_KIND_DATE_RAINBOW}) {
        const std::vector<int> ids =
            model()->doLogicForChangeFromNormalPiece(kind, kind == PIECE_KIND_DATE_GOLDEN ? 2 : 1);
        ASSERT_FALSE(ids.empty());
        std::map<int, std::size_t> childrenBefore;
        for (int id : ids)
            childrenBefore[id] = testsupport::TestAccess::findPieceViewOf(*view(), id)->getChildren().size();
        view()->execChangePieces(ids);
        for (int id : ids) {
            PeaceView* piece = testsupport::TestAccess::findPieceViewOf(*view(), id);
            EXPECT_EQ(piece->kind, kind);
            ASSERT_NE(testsupport::TestAccess::peaceImageOf(*piece), nullptr);
            EXPECT_NE(testsupport::TestAccess::twinkleEffectOf(*piece), nullptr);
            // The change ring spreads over the piece, and only a rainbow turns a glow under it.
            EXPECT_GT(piece->getChildren().size(), childrenBefore[id]);
            bool glow = false; // the turning glow is the piece's one child at z 1
            for (engine::Node* child : piece->getChildren())
                glow = glow || child->getLocalZOrder() == 1;
            EXPECT_EQ(glow, kind == PIECE_KIND_DATE_RAINBOW);
        }
        // A second call for the same pieces changes nothing more.
        const std::size_t after =
            testsupport::TestAccess::findPieceViewOf(*view(), ids.front())->getChildren().size();
        view()->execChangePieces(ids);
        EXPECT_EQ(testsupport::TestAccess::findPieceViewOf(*view(), ids.front())->getChildren().size(),
                  after);
    }
}

TEST_F(DateQuestControllerTest, TheFeverCutInCarriesAPrinceThatFadesInAndOut) {
    ASSERT_NE(open(), nullptr);
    for (int i = 0; i < 6 && model()->feverPhase == Model::FeverPhase::Normal; ++i) {
        tapPiece();
        pumpUntil([&] { return !view()->isBusy() || model()->feverPhase != Model::FeverPhase::Normal; }, 5s);
    }
    ASSERT_NE(model()->feverPhase, Model::FeverPhase::Normal);
    auto* cutIn = dynamic_cast<PartsBase*>(view()->getChildByName("prince_cut_in_effect"));
    ASSERT_NE(cutIn, nullptr);
    EmotionalPrince* inCutIn = testsupport::TestAccess::cutInPrinceOf(*view());
    ASSERT_NE(inCutIn, nullptr);
    EXPECT_EQ(inCutIn->getParent(), cutIn->getObject("prince_node"));
    EXPECT_FALSE(view()->getPrince()->isVisible());
    EXPECT_LT(inCutIn->getOpacity(), 128);
    // Neither the back key nor going to the background pauses under the cut-in, which keeps
    // the board's taps off.
    view()->keyBackClicked(nullptr);
    int background = 1002;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("APP_STATE_CHANGE",
                                                                               &background);
    frames(1);
    EXPECT_EQ(view()->getChildByName(kMenuPopup), nullptr);
    EXPECT_EQ(model()->state, Model::DateQuestState::Playing);
    EXPECT_FALSE(model()->touchEnabled);
    ASSERT_TRUE(pumpUntil([&] { return model()->feverPhase == Model::FeverPhase::CutInShown; }, 5s));
    view()->keyBackClicked(nullptr);
    EXPECT_EQ(view()->getChildByName(kMenuPopup), nullptr);
    frames(120);
    EXPECT_EQ(inCutIn->getOpacity(), 255); // 2 s to full
    const float princeY = member("_princeNode")->getPositionY();
    events.clear();
    tapAt({20, 20}); // anywhere: the cut-in's button covers the screen
    tapAt({20, 20}); // taken once
    ASSERT_TRUE(pumpUntil([&] { return model()->feverPhase == Model::FeverPhase::Fever; }, 5s));
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(View::kEventScreenTappedAfterPrinceCutIn)),
              1);
    EXPECT_EQ(testsupport::TestAccess::cutInPrinceOf(*view()), nullptr);
    // The prince himself grows from his 0.8 to 1.3; the node under him only moves down.
    EXPECT_TRUE(view()->getPrince()->isVisible());
    EXPECT_FLOAT_EQ(view()->getPrince()->getScale(), 1.3f);
    EXPECT_FLOAT_EQ(member("_princeNode")->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(member("_princeNode")->getPositionY(), princeY - 50.0f);
    EXPECT_TRUE(member("_feverFrameNode")->isVisible());
    // The fever meter fills as the countdown runs.
    ASSERT_NE(testsupport::TestAccess::feverMeterTimerOf(*view()), nullptr);
    frames(120);
    EXPECT_GT(testsupport::TestAccess::feverMeterTimerOf(*view())->getPercentage(), 0.0f);
}

// An effect's file that cannot be read is logged and skipped: each such date still ends
// with its finish sent once.
TEST_F(DateQuestControllerTest, AnUnreadableEffectFileLeavesTheDatePlayable) {
    server->setReply("hideout/date/questFinish", R"({"status":0,"result":{}})");
    const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    const char* const files[] = {"ccbi/parts/quest/date/DateQuestStartEffect.ccbi",
                                 "ccbi/parts/anim/date/DatePrinceCutIn.ccbi",
                                 "ccbi/parts/anim/date/DatePrinceEndingCutIn.ccbi",
                                 "ccbi/parts/anim/questEffect/DateNormalPieceEffect.ccbi"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        testsupport::TempDir broken("date-broken");
        broken.write(file, "{ not a layout");
        auto first = paths;
        first.insert(first.begin(), broken.path() + "/");
        engine::FileUtils::getInstance()->setSearchPaths(first);
        const int sent = count("hideout/date/questFinish");

        ASSERT_NE(open(), nullptr);
        for (int i = 0; i < 6 && model()->feverPhase == Model::FeverPhase::Normal; ++i) {
            tapPiece();
            pumpUntil([&] { return !view()->isBusy() || model()->feverPhase != Model::FeverPhase::Normal; },
                      5s);
        }
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (model()->feverPhase == Model::FeverPhase::CutInShown) tapAt({160, 284});
                return model()->feverPhase == Model::FeverPhase::Fever;
            },
            10s));
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (model()->state == Model::DateQuestState::EndingShown) return true;
                tapAt({160, 284});
                return false;
            },
            60s));
        tapAt({160, 284});
        ASSERT_TRUE(pumpUntil([&] { return count("hideout/date/questFinish") == sent + 1; }, 5s));
        controller->removeFromParent();
        controller = nullptr;
        frames(2);
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }
}

// The date's help pages before its first play: they load in full colour, the back key
// closes them, and only once they have left is the tutorial's finish sent and play starts.
TEST_F(DateQuestControllerTest, HelpPagesCloseBeforeTheTutorialFinishIsSent) {
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    MTutorial tutorial;
    tutorial.tutorialId = Model::kDateTutorialId;
    MTutorialDao::updateEntity(tutorial);
    MHowtoInfo page; // group 0: the setting's fallback
    page.seq = 1;
    page.imageId = "howto/date_1.png";
    MHowtoInfoDao::updateEntity(page);
    // The help popup's layout of the parts' fixtures.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.push_back(std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/");
    engine::FileUtils::getInstance()->setSearchPaths(paths);

    controller = DateQuestController::create();
    addToScene(controller);
    ASSERT_TRUE(pumpUntil([&] { return view() && view()->getChildByName(kTutorialPopup); }, 10s));
    EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::Texture2D::PixelFormat::RGBA8888);
    frames(30);
    EXPECT_EQ(count("tutorial/exec/finish"), 0);
    EXPECT_NE(model()->state, Model::DateQuestState::Ready);

    view()->keyBackClicked(nullptr);
    // Back to the battle screen's own format.
    EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::Texture2D::PixelFormat::RGBA4444);
    view()->keyBackClicked(nullptr); // closing already: no second close
    ASSERT_TRUE(pumpUntil([&] { return model()->state == Model::DateQuestState::Ready; }, 10s));
    EXPECT_EQ(view()->getChildByName(kTutorialPopup), nullptr);
    EXPECT_EQ(count("tutorial/exec/finish"), 1);
}

// A tutorial without help pages: the date starts at once and the tutorial stays unfinished, so
// the next date asks again.
TEST_F(DateQuestControllerTest, WithoutHelpPagesTheDateStartsAndTheTutorialStaysOpen) {
    MTutorial tutorial;
    tutorial.tutorialId = Model::kDateTutorialId;
    MTutorialDao::updateEntity(tutorial);
    MHowtoInfoDao::getInstance()->resetEntities(nullptr, false, false);
    controller = DateQuestController::create();
    addToScene(controller);
    ASSERT_TRUE(pumpUntil([&] { return model() && model()->state == Model::DateQuestState::Ready; }, 10s));
    EXPECT_EQ(view()->getChildByName(kTutorialPopup), nullptr);
    frames(10);
    EXPECT_EQ(count("tutorial/exec/finish"), 0);
}

TEST_F(DateQuestControllerTest, OnlyATapOnAPieceOfAnOpenBoardStartsATurn) {
    ASSERT_NE(open(), nullptr);
    PeaceView* piece =
        testsupport::TestAccess::findPieceViewOf(*view(), model()->pieceInfoList.front().pieceId);
    ASSERT_NE(piece, nullptr);
    const engine::Vec2 centre = piece->getParent()->convertToWorldSpace(piece->getPosition());
    auto started = [&] {
        return std::find(events.begin(), events.end(), View::kEventTurnStarted) != events.end();
    };
    struct Case {
        const char* what;
        engine::Vec2 at;
        bool blocked;
    };
    const Case ignored[] = {
        {"above the board", {centre.x, 500}, false},
        {"off every piece", {2, 2}, false},
        {"while the model takes no taps", centre, true},
    };
    for (const Case& c : ignored) {
        events.clear();
        model()->touchEnabled = !c.blocked;
        tapAt(c.at);
        frames(6);
        EXPECT_FALSE(started()) << c.what;
        EXPECT_EQ(model()->state, Model::DateQuestState::Ready) << c.what;
    }
    // A touch that goes down while taps are blocked is not taken when it is lifted later.
    events.clear();
    model()->touchEnabled = false;
    engine::input::touchBegan(0, centre.x, centre.y);
    frames(1);
    model()->touchEnabled = true;
    engine::input::touchEnded(0, centre.x, centre.y);
    frames(6);
    EXPECT_FALSE(started());
    events.clear();
    tapAt(centre);
    EXPECT_TRUE(started());
    tapAt(centre); // busy until the refill has landed
    ASSERT_TRUE(pumpUntil([&] { return !view()->isBusy(); }, 5s));
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(View::kEventPieceTapped)), 1);
}

// The spot's background is a picture of the backgrounds' folder, as the preload has it; a
// master name that reaches outside that folder is never read.
TEST_F(DateQuestControllerTest, TheBackgroundIsReadOnlyFromItsFolder) {
    ASSERT_NE(open(), nullptr);
    pictures.write("images/backgrounds/bg_date.png", "");
    pictures.write("outside.png", "");
    const std::vector<unsigned char> px(8 * 8 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 8, 8));
    for (const char* picture : {"images/backgrounds/bg_date.png", "outside.png"}) {
        ASSERT_TRUE(image.saveToFile(pictures.file(picture)));
        engine::FileUtils::noteFileChanged(pictures.file(picture));
    }
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const std::string& name : {pictures.file("outside.png"), std::string("a/../../../outside.png")}) {
        SCOPED_TRACE(name);
        view()->setupBackground(name);
        EXPECT_EQ(cache->getTextureForKey(name), nullptr);
        EXPECT_EQ(cache->getTextureForKey("images/backgrounds/" + name), nullptr);
    }
    view()->setupBackground("bg_date.png");
    EXPECT_NE(cache->getTextureForKey("images/backgrounds/bg_date.png"), nullptr);
}

} // namespace
