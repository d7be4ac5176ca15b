// The post-play screens: where the result's close leads, the buttons blocked until the
// celebration has played, and a notice answered after the player has already left, which
// changes the scene no second time.
#include "Classes/pelmora/Scene/scoremode/ScoreModeCelebrationLayer.h"

#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeHighScoreLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankUpLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeResultLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleUpLayer.h"
#include "tests/Classes/pelmora/Scene/scoremode/ScoreModeScreenTestBase.h"

namespace {

using namespace scoremodescreentest;
using namespace std::chrono_literals;

TEST(ScoreModeResultRules, WhereTheCloseLeads) {
    EXPECT_EQ(ScoreModeResultLayer::closeTarget(true, true), SCENE_SCORE_MODE_RANK_UP);
    EXPECT_EQ(ScoreModeResultLayer::closeTarget(true, false), SCENE_SCORE_MODE_RANK_UP);
    EXPECT_EQ(ScoreModeResultLayer::closeTarget(false, true), SCENE_SCORE_MODE_TITLE_UP);
    EXPECT_EQ(ScoreModeResultLayer::closeTarget(false, false), SCENE_SCORE_MODE_TOP);
}

engine::ValueMap rankRow(long long account, int rank) {
    return {{"accountId", engine::Value(account)},
            {"ranking", engine::Value(rank)},
            {"nickName", engine::Value("n")},
            {"highScore", engine::Value("1500000")}};
}

class ScoreModeCelebrationTest : public ScreenTest {
protected:
    void TearDown() override {
        for (engine::Node* layer : layers)
            layer->removeFromParent();
        ScreenTest::TearDown();
    }
    template <class T> T* open() {
        auto* layer = dynamic_cast<T*>(PartsBase::loadUI(T::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        layers.push_back(layer);
        frames(2);
        return layer;
    }
    std::vector<engine::Node*> layers;
};

TEST_F(ScoreModeCelebrationTest, TheResultOffersTheRetryOnlyWhenNothingFollows) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->scoreType = 1;
    struct Case {
        bool overtook, title;
        int next;
    } cases[] = {{false, false, SCENE_SCORE_MODE_TOP},
                 {true, false, SCENE_SCORE_MODE_RANK_UP},
                 {false, true, SCENE_SCORE_MODE_TITLE_UP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        state->overlookUser = c.overtook ? rankRow(kFriend, 2) : engine::ValueMap{};
        ConfigQuest::getInstance()->setTitleRewardList(
            c.title ? engine::ValueVector{engine::Value(engine::ValueMap{{"o", engine::Value(5)}})}
                    : engine::ValueVector{});
        auto* result = open<ScoreModeResultLayer>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getNodeVisible("node_retry"), !c.overtook && !c.title);
        manager->types.clear();
        result->keyBackClicked(nullptr); // the back key is the close
        result->invokeButtonEvent("btn_close");
        EXPECT_EQ(manager->types, (std::vector<int>{c.next})) << "one change for two presses";
    }
}

TEST_F(ScoreModeCelebrationTest, TheRankUpNoticeAnsweredAfterLeavingChangesNothingMore) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->myRank = rankRow(kMe, 1);
    state->overlookUser = rankRow(kFriend, 2);
    ConfigQuest::getInstance()->setTitleRewardList({});
    auto* rankUp = open<ScoreModeRankUpLayer>();
    ASSERT_NE(rankUp, nullptr);
    // Blocked until the celebration has played.
    rankUp->keyBackClicked(nullptr);
    EXPECT_TRUE(manager->types.empty());
    ASSERT_TRUE(pumpUntil([&] { return rankUp->getNodeVisible("node_back"); }, 5s));
    rankUp->btnEvent(rankUp->getObject("btn_notice"), PartsBase::kTouchUpInside);
    EXPECT_FALSE(rankUp->getBtnEnable("btn_notice"));
    rankUp->btnEvent(rankUp->getObject("btn_back"), PartsBase::kTouchUpInside);
    waitIdle();
    frames(5);
    EXPECT_EQ(count("push/app-reserve/overtaking"), 1);
    EXPECT_NE(server->requests().back().paramText.find("\"targetAccountId\":\"100002\""), std::string::npos);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCORE_MODE_TOP}));
}

TEST_F(ScoreModeCelebrationTest, TheNoticeAnsweredMovesOnByItself) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->myRank = rankRow(kMe, 1);
    state->overlookUser = rankRow(kFriend, 2);
    ConfigQuest::getInstance()->setTitleRewardList(
        {engine::Value(engine::ValueMap{{"o", engine::Value(5)}})});
    auto* rankUp = open<ScoreModeRankUpLayer>();
    ASSERT_NE(rankUp, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rankUp->getNodeVisible("node_back"); }, 5s));
    rankUp->btnEvent(rankUp->getObject("btn_notice"), PartsBase::kTouchUpInside);
    waitIdle();
    frames(5);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCORE_MODE_TITLE_UP}));
}

TEST_F(ScoreModeCelebrationTest, TheHighScoreFeedAnsweredAfterLeavingChangesNothingMore) {
    ConfigQuest::getInstance()->isUltimate = false;
    server->setReply("scoremode/feed/highScore", R"({"status":0,"result":{}})");
    auto* high = open<ScoreModeHighScoreLayer>();
    ASSERT_NE(high, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return high->getNodeVisible("node_back"); }, 5s));
    EXPECT_FALSE(high->getNodeVisible("node_back2"));
    // The notice goes to guild members only; with the button made reachable it is sent once.
    high->btnEvent(high->getObject("btn_notice"), PartsBase::kTouchUpInside);
    high->keyBackClicked(nullptr);
    waitIdle();
    frames(5);
    EXPECT_EQ(count("scoremode/feed/highScore"), 1);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCORE_MODE_RESULT}));
}

} // namespace
