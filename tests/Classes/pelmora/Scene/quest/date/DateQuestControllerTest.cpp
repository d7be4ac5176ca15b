// The date puzzle as scene 266 plays it: one seeded run from the ready board through the
// fever and time up to the finish, by taps at piece centres, with the view and model events
// in their order and the "heartPoint" sent; and a saved battle's resume file that survives
// entering and leaving the date.
#include "Classes/pelmora/Scene/quest/date/DateQuestController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/date/DateQuestView.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/Scene/prince/PrinceScreenTestBase.h"

namespace {

using namespace std::chrono_literals;
using Model = DateQuestModel;
using View = DateQuestView;

class DateQuestControllerTest : public princescreentest::PrinceScreenTest<ScenarioLayerParameter> {
protected:
    void SetUp() override {
        PrinceScreenTest::SetUp();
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
        if (controller) controller->removeFromParent();
        controller = nullptr;
        PrinceScreenTest::TearDown();
    }
    DateQuestController* open() {
        controller = DateQuestController::create();
        addToScene(controller);
        pumpUntil([&] { return model() && model()->state == Model::DateQuestState::Ready; }, 10s);
        return controller;
    }
    Model* model() const { return controller ? controller->getModel().get() : nullptr; }
    View* view() const { return controller ? controller->getView() : nullptr; }
    void tapAt(const engine::Vec2& at) {
        engine::input::tap(at.x, at.y);
        frames(1);
    }
    // A tap on the centre of the first piece of the board.
    void tapPiece() {
        pumpUntil([&] { return model()->touchEnabled && !view()->isBusy(); }, 5s);
        PeaceView* piece = view()->findPieceView(model()->pieceInfoList.front().pieceId);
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
    ASSERT_TRUE(pumpUntil([&] { return model()->state == Model::DateQuestState::TimeUp; }, 30s));
    EXPECT_GT(before, 4);
    // The result closes on a tap after its minimum time; the ending takes the next tap.
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (model()->state == Model::DateQuestState::EndingShown) return true;
            tapAt({160, 284});
            return false;
        },
        30s));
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
    controller->removeFromParent(); // leaving 266 runs the battle view's exit step
    controller = nullptr;
    frames(2);
    PelmoraSaveDataManager::waitForQueuedSaves();
    EXPECT_TRUE(save->isExistQuestSaveData());
    EXPECT_EQ(bytes(), before);
    save->removeQuestSaveData();
}

TEST_F(DateQuestControllerTest, GoingToTheBackgroundPausesPlayAndTheBackKeyResumes) {
    ASSERT_NE(open(), nullptr);
    auto background = [] {
        int value = DateQuestController::kAppEnteredBackground;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("APP_STATE_CHANGE",
                                                                                   &value);
    };
    auto menuShown = [&] { return view()->getChildByName(View::kMenuName) != nullptr; };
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

} // namespace
