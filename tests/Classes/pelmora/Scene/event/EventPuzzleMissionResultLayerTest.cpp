// The puzzle-mission result screen from its layout: the queue of steps the finish leaves,
// the skip by a tap, the reward popups one after another (the back key ending them), and
// where Next and Retry lead.
#include "Classes/pelmora/Scene/event/EventPuzzleMissionResultLayer.h"

#include <deque>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using Result = EventPuzzleMissionResultLayer;

// finish() plays the part of the quest that has just ended by filling the ConfigQuest singleton,
// and open() then loads the screen that reads it, so finish() always comes first. The tests look
// at the queued steps and pending rewards through TestAccess and at the scenes collected in
// manager->types.
class EventPuzzleMissionResultLayerTest
    : public screenrecord::RecordedScreenTest<EventPuzzleMissionTopLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // One object is stored twice with a new id, so missions 31 and 32 share the target of 10
        // and differ only in the recording type.
        MPuzzleMission mission;
        mission.puzzleMissionId = 31;
        mission.targetValue = 10;
        mission.recordingType = 1;
        MPuzzleMissionDao::updateEntity(mission);
        mission.puzzleMissionId = 32;
        mission.recordingType = 2;
        MPuzzleMissionDao::updateEntity(mission);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // Sets every value afresh, the defaults included, because the singleton outlives a round and
    // would otherwise carry the last bonuses or rewards into the next. The score is 12345 and the
    // medals 40 in every case.
    static void finish(int missionId, long long progress, int rewards, long long bonusRate = 0,
                       bool high = false, int medalBonus = 0) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->setPuzzleMissionId(missionId);
        quest->scoreReviced = 12345;
        quest->scoreBonusRate = bonusRate;
        quest->isHighScore = high;
        quest->puzzleMissionStatusDto = {{"progress", engine::Value(static_cast<long long>(progress))},
                                         {"medalNum", engine::Value(40)},
                                         {"medalBonusRate", engine::Value(medalBonus)}};
        quest->puzzleMissionRewardList.clear();
        // Each reward differs in item and count: with three, items 5000, 5001 and 5002 come in
        // amounts of 1, 2 and 3.
        for (int i = 0; i < rewards; ++i)
            quest->puzzleMissionRewardList.push_back(engine::Value(engine::ValueMap{
                {"objectType", engine::Value(2)},
                {"count", engine::Value(i + 1)},
                {"mItem", engine::Value(engine::ValueMap{{"itemId", engine::Value(5000 + i)}})}}));
    }
    // Does not wait for the animation, as the step test needs the queue before its first step has
    // been taken.
    Result* open() {
        layer = dynamic_cast<Result*>(PartsBase::loadUI(Result::kLayout));
        if (layer) addToScene(layer);
        return layer;
    }
    void press(const char* button) { layer->btnEvent(layer->getObject(button), PartsBase::kTouchUpInside); }

    Result* layer = nullptr;
};

TEST_F(EventPuzzleMissionResultLayerTest, TheStepsTheFinishLeaves) {
    struct Case {
        const char* name;
        int mission;
        long long progress;
        int rewards;
        long long bonusRate;
        bool high;
        int medalBonus;
        std::deque<int> steps;
        // Against the target of 10, progress 3 is unfinished and 10 is cleared. Retry shows only
        // for a set mission below its target, so mission 32 offers it although its queue has no
        // unfinished mark. Each bonus step stands right behind the value it belongs to, and kEnd
        // closes every queue.
        bool retryShown;
    } cases[] = {
        {"no mission", 0, 0, 0, 0, false, 0, {Result::kScore, Result::kMedal, Result::kEnd}, false},
        {"unfinished",
         31,
         3,
         0,
         0,
         false,
         0,
         {Result::kScore, Result::kMedal, Result::kUnfinished, Result::kEnd},
         true},
        {"unfinished over the whole event shows no mark",
         32,
         3,
         0,
         0,
         false,
         0,
         {Result::kScore, Result::kMedal, Result::kEnd},
         true},
        {"cleared with rewards and bonuses",
         31,
         10,
         2,
         20,
         true,
         5,
         {Result::kScore, Result::kScoreBonus, Result::kHighScore, Result::kMedal, Result::kMedalBonus,
          Result::kCleared, Result::kRewards, Result::kEnd},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finish(c.mission, c.progress, c.rewards, c.bonusRate, c.high, c.medalBonus);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(testsupport::TestAccess::animationStepsOf(*layer), c.steps);
        EXPECT_EQ(layer->getNodeVisible("node_retry"), c.retryShown);
        EXPECT_EQ(layer->getObject("ccb_mission")->isVisible(), c.mission != 0);
        // No step has run yet, so the rewards must all still be waiting.
        EXPECT_EQ(testsupport::TestAccess::pendingRewardsOf(*layer), static_cast<std::size_t>(c.rewards));
        layer->removeFromParent();
        layer = nullptr;
    }
}

TEST_F(EventPuzzleMissionResultLayerTest, ATapShowsAllAndTheRewardsFollowOneAnother) {
    finish(31, 10, 3);
    ASSERT_NE(open(), nullptr);
    frames(12); // the count-up has begun
    press("btn_dummy");
    EXPECT_TRUE(testsupport::TestAccess::allShownOf(*layer));
    EXPECT_TRUE(testsupport::TestAccess::animationStepsOf(*layer).empty());
    EXPECT_EQ(layer->getText("txt_score"), "12,345");
    EXPECT_EQ(layer->getText("txt_total_medal_num"), "40");
    auto* popup = dynamic_cast<PelmoraSingleButtonPopupBase*>(layer->getChildByTag(Result::kRewardPopupTag));
    ASSERT_NE(popup, nullptr);
    // Showing a popup takes its reward out of the queue, so the first of three leaves two.
    EXPECT_EQ(testsupport::TestAccess::pendingRewardsOf(*layer), 2u);
    engine::RefPtr<PelmoraSingleButtonPopupBase> held(popup); // the next cannot take its address
    popup->onClickedButton(popup->getObject("btn_ok"), PartsBase::kTouchUpInside);
    // The next reward is taken as soon as the button is pressed, before the wait below sees the
    // second popup.
    EXPECT_EQ(testsupport::TestAccess::pendingRewardsOf(*layer), 1u);
    // Both popups use the same tag, so they are told apart by address; that works only while the
    // first is held and its memory cannot be reused.
    pumpUntil([this, popup] { return layer->getChildByTag(Result::kRewardPopupTag) != popup; }, 5s);
    // The back key closes the second; the third is not shown.
    layer->keyBackClicked(nullptr);
    pumpUntil([this] { return layer->getChildByTag(Result::kRewardPopupTag) == nullptr; }, 5s);
    EXPECT_EQ(layer->getChildByTag(Result::kRewardPopupTag), nullptr);
    // Still one: the back key ended the chain without taking the third reward, which a normal
    // close would have done.
    EXPECT_EQ(testsupport::TestAccess::pendingRewardsOf(*layer), 1u);
    EXPECT_TRUE(manager->types.empty());
    // Everything is already shown and no popup is left, so a single press leaves the screen.
    press("btn_next");
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_TOP});
    EXPECT_EQ(manager->last.backSceneType, SCENE_TOP_PAGE);
    press("btn_next"); // leaving: nothing more
    EXPECT_EQ(manager->types.size(), 1u);
}

// Without rewards no popup comes between the two presses: the first only completes the display,
// the second changes the scene.
TEST_F(EventPuzzleMissionResultLayerTest, NextSkipsFirstThenLeavesForTheSelectWhenTheStillAsks) {
    finish(31, 10, 0);
    // The status of 3 sends Next to the select scene, where the reward test above ends at the top.
    // It is set before open(), like the rest of the screen's input.
    ConfigEvent::getInstance()->setupPuzzleEventStillData(
        {{"puzzleEventStillStatusDto", engine::Value(engine::ValueMap{{"status", engine::Value(3)}})}});
    ASSERT_NE(open(), nullptr);
    press("btn_next");
    EXPECT_TRUE(testsupport::TestAccess::allShownOf(*layer));
    EXPECT_TRUE(manager->types.empty());
    press("btn_next");
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_SELECT});
}

// Progress 3 of 10 makes Retry available, and it is pressed while the steps are still playing.
// Unlike Next, it needs no first press to skip them.
TEST_F(EventPuzzleMissionResultLayerTest, RetryLeavesAtOnceForTheRanking) {
    finish(31, 3, 0);
    ASSERT_NE(open(), nullptr);
    frames(12);
    press("btn_retry");
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_RANKING});
}

} // namespace
