// The challenge's copy of the stage select: its own scene on the way back, the quest's area
// group kept, too few orbs always offering the recovery, the coins deciding between its
// confirmation and the shortage notice, and its own texts for a recovery done.
#include "Classes/CN/Ultimate/ScoreModeSelectLayer_Ultimate.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/scoremode/ScoreModeScreenTestBase.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace scoremodescreentest;
using namespace std::chrono_literals;

using testsupport::labelTexts;

// Stores one stage and its quest, touches the stage's row and follows what comes of it. With
// enough orbs the touch only notes the next scene, and the end of the caption hands it to the
// manager; with too few it opens the recovery offer, whose right button weighs the coins against
// the stored cost. Orbs, coins and cost therefore have to be set before the step that reads them.
// The popups live in different places: the offer under popupParent(), the confirmation and the
// shortage under root(), and the final notice as the screen's current popup.
class ScoreModeSelectLayer_UltimateTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MScoremode stage;
        stage.scoremodeId = 1;
        stage.questId = 2001;
        // The limit the tests work around: account(3) can just play this stage, account(2) can't.
        stage.orbCost = 3;
        MScoremodeDao::updateEntity(stage);
        MQuest q;
        q.questId = 2001;
        // Differs from the area group 12 used below, so a group overwritten with the quest's own
        // would show.
        q.questGroupId = 77;
        MQuestDao::updateEntity(q);
        // The one listed stage becomes row 0, the row the tests touch.
        ConfigScoreMode::getInstance()->scoremodeIdList = {engine::Value(1)};
    }
    void TearDown() override {
        if (select) select->removeFromParent();
        ScreenTest::TearDown();
    }
    // Doesn't remove an earlier screen, so it is meant to be called once per test. Null when the
    // layout doesn't load as this type.
    ScoreModeSelectLayer_Ultimate* open() {
        select = dynamic_cast<ScoreModeSelectLayer_Ultimate*>(
            PartsBase::loadUI(ScoreModeSelectLayer_Ultimate::kLayout));
        if (select) addToScene(select);
        frames(2);
        return select;
    }
    // Too few orbs: the stage's recovery offer, and its right button (the coin check).
    void offerAndCheckCoins() {
        touchRow(select, 0);
        auto* cure = scoremodescreen::findPopup<ScoreModeOrbCurePopup>(scoremodescreen::popupParent(select));
        // A fatal assertion leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(cure, nullptr);
        cure->btnEvent(cure->getObject("btn_right"), PartsBase::kTouchUpInside);
        // Taken away by hand so that the next search can't find this offer again.
        cure->removeFromParent();
    }
    // The cost is stored as text and has to be there before the offer's right button is pressed.
    static void recoveryCost(const char* coins) {
        MAppConfig cost;
        cost.name = "recovery_orb_cost_amount";
        cost.val = coins;
        MAppConfigDao::updateEntity(cost);
    }
    CommonRemindPopup* confirmation() {
        return dynamic_cast<CommonRemindPopup*>(root()->getChildByName("pelmora-popup-CommonRemindPopup"));
    }
    // Looks through the direct children of root() by type and returns the first match, or null
    // when no notice is up.
    GachaPopupBase* shortage() {
        for (engine::Node* child : root()->getChildren())
            if (auto* popup = dynamic_cast<GachaPopupBase*>(child)) return popup;
        return nullptr;
    }
    ScoreModeSelectLayer_Ultimate* select = nullptr;
};

TEST_F(ScoreModeSelectLayer_UltimateTest, APlayComesBackHereAndKeepsTheAreaGroup) {
    account(3);
    ConfigQuest::getInstance()->areaGroupId = 12;
    ASSERT_NE(open(), nullptr);
    touchRow(select, 0);
    // The touch has only noted the scene. The manager hears of it when the caption's end is
    // reported, which the test does by hand instead of waiting for the animation.
    EXPECT_EQ(testsupport::TestAccess::nextSceneOf(*select), SCENE_SELECT_SUPPORTER);
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 12);
    manager->types.clear();
    select->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SELECT_SUPPORTER}));
    EXPECT_EQ(ConfigQuest::getInstance()->getReturnSceneId(), SCENE_SCORE_MODE_SELECT_ULTIMATE);
}

TEST_F(ScoreModeSelectLayer_UltimateTest, TooFewOrbsOfferTheRecoveryWithoutGifts) {
    account(2);
    ASSERT_NE(open(), nullptr);
    touchRow(select, 0);
    // No scene change is under way, so the screen stays usable behind the offer.
    EXPECT_FALSE(select->getIsMovePage());
    EXPECT_NE(scoremodescreen::findPopup<ScoreModeOrbCurePopup>(scoremodescreen::popupParent(select)),
              nullptr);
}

// The cost is 10 coins: paid and free together at the cost ask to confirm; one coin less
// names the cost and the coins the player has in the shortage notice.
TEST_F(ScoreModeSelectLayer_UltimateTest, TheCoinsDecideBetweenTheConfirmationAndTheShortage) {
    // The rows sit on both sides of the limit: 6 + 4 = 10 meets the cost of 10, while 5 + 4 = 9
    // misses it and must appear as the sum, not as the 5 paid coins.
    const struct {
        const char* name;
        long long paid, free;
        bool confirms;
        const char* line;
    } cases[] = {
        {"exactly the cost", 6, 4, true, "Recover all orbs with coins?"},
        {"one coin short", 5, 4, false, "Needed 10, you have 9."},
    };
    recoveryCost("10");
    account(2);
    ASSERT_NE(open(), nullptr);
    // Both cases share one screen. The orbs stay at 2, so touching the row offers the recovery
    // each time, and the popups are removed at the end of a round so that the next one starts
    // without them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coins(c.paid, c.free);
        ASSERT_NO_FATAL_FAILURE(offerAndCheckCoins());
        CommonRemindPopup* remind = confirmation();
        GachaPopupBase* notice = shortage();
        EXPECT_EQ(remind != nullptr, c.confirms);
        EXPECT_EQ(notice != nullptr, !c.confirms);
        std::vector<std::string> texts;
        // The cast gives both branches of the conditional the same type, engine::Node*.
        labelTexts(c.confirms ? static_cast<engine::Node*>(remind) : notice, texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end())
            << ::testing::PrintToString(texts);
        if (remind) remind->removeFromParent();
        if (notice) notice->removeFromParent();
    }
    // Weighing the coins sends nothing; the request waits for the confirmation's OK.
    EXPECT_EQ(count("scoremode/orb/recovery"), 0);
}

TEST_F(ScoreModeSelectLayer_UltimateTest, ADoneRecoveryIsToldInTheChallengesTexts) {
    recoveryCost("10");
    account(2);
    coins(10, 0);
    server->setReply("scoremode/orb/recovery", R"({"status":0,"result":{"coin":0,"fcoin":0}})");
    ASSERT_NE(open(), nullptr);
    ASSERT_NO_FATAL_FAILURE(offerAndCheckCoins());
    CommonRemindPopup* remind = confirmation();
    ASSERT_NE(remind, nullptr);
    remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    waitIdle();
    // The notice follows the server's reply and then has to finish opening, so the current popup
    // is checked for null and for its state on each poll.
    ASSERT_TRUE(pumpUntil(
        [this] {
            return select->getCurrentPopup() &&
                   select->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        3s));
    EXPECT_EQ(count("scoremode/orb/recovery"), 1);
    const std::vector<std::string> texts = select->getCurrentPopup()->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Your orbs were recovered."), texts.end())
        << ::testing::PrintToString(texts);
    EXPECT_EQ(select->getCurrentPopup()->getButtonLabels(), (std::vector<std::string>{"OK"}));
    server->clearReply("scoremode/orb/recovery");
}

} // namespace
