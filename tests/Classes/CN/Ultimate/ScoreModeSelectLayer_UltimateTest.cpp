// The challenge's copy of the stage select: its own scene on the way back, the quest's area
// group kept, and too few orbs always offering the recovery.
#include "Classes/CN/Ultimate/ScoreModeSelectLayer_Ultimate.h"

#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "tests/Classes/pelmora/Scene/scoremode/ScoreModeScreenTestBase.h"

namespace {

using namespace scoremodescreentest;

class ScoreModeSelectLayer_UltimateTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MScoremode stage;
        stage.scoremodeId = 1;
        stage.questId = 2001;
        stage.orbCost = 3;
        MScoremodeDao::updateEntity(stage);
        MQuest q;
        q.questId = 2001;
        q.questGroupId = 77;
        MQuestDao::updateEntity(q);
        ConfigScoreMode::getInstance()->scoremodeIdList = {engine::Value(1)};
    }
    void TearDown() override {
        if (select) select->removeFromParent();
        ScreenTest::TearDown();
    }
    ScoreModeSelectLayer_Ultimate* open() {
        select = dynamic_cast<ScoreModeSelectLayer_Ultimate*>(
            PartsBase::loadUI(ScoreModeSelectLayer_Ultimate::kLayout));
        if (select) addToScene(select);
        frames(2);
        return select;
    }
    ScoreModeSelectLayer_Ultimate* select = nullptr;
};

TEST_F(ScoreModeSelectLayer_UltimateTest, APlayComesBackHereAndKeepsTheAreaGroup) {
    account(3);
    ConfigQuest::getInstance()->areaGroupId = 12;
    ASSERT_NE(open(), nullptr);
    select->touchStage(0);
    EXPECT_EQ(select->getNextScene(), SCENE_SELECT_SUPPORTER);
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 12);
    manager->types.clear();
    select->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SELECT_SUPPORTER}));
    EXPECT_EQ(ConfigQuest::getInstance()->getReturnSceneId(), SCENE_SCORE_MODE_SELECT_ULTIMATE);
}

TEST_F(ScoreModeSelectLayer_UltimateTest, TooFewOrbsOfferTheRecoveryWithoutGifts) {
    account(2);
    ASSERT_NE(open(), nullptr);
    select->touchStage(0);
    EXPECT_FALSE(select->getIsMovePage());
    EXPECT_NE(scoremodescreen::findPopup<ScoreModeOrbCurePopup>(scoremodescreen::popupParent(select)),
              nullptr);
}

} // namespace
