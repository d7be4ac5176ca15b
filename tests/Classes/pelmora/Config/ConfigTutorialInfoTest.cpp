// The first-run tutorial's step table, check points and message units.
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Scene/PelmoraSceneType.h"

namespace {

MStoryText lineOf(const std::string& text) {
    MStoryText t;
    t.textString = text;
    return t;
}

class ConfigTutorialInfoTest : public ::testing::Test {
protected:
    void TearDown() override { ConfigTutorialInfo::destroyInstance(); }
};

TEST_F(ConfigTutorialInfoTest, CheckPointsAndSkipFollowTheStepOnScreen) {
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    struct Case {
        int index, nowCheckPoint;
        bool skip;
        int nextScene;
    };
    const Case cases[] = {
        {0, 0, false, SCENE_SCENARIO_PLAY_TOP},
        {1, 0, true, SCENE_TUTORIAL_QUEST_BATTLE},
        {3, 1, true, SCENE_SCENARIO_PLAY_TOP},
        {4, 0, false, SCENE_SCENARIO_PLAY_TOP}, // name entry is on screen
        {9, 4, true, SCENE_SCENARIO_PLAY_TOP},
        {25, 10, false, SCENE_TOP_PAGE},
        {26, 0, false, 0},
        {27, 0, false, 0},
    };
    for (const Case& c : cases) {
        info->setNextTutorialIndex(c.index);
        EXPECT_EQ(info->getTutorialNowCheckPointId(), c.nowCheckPoint) << c.index;
        EXPECT_EQ(info->isNowSceneSkipEnable(), c.skip) << c.index;
        EXPECT_EQ(info->getNextTutorialSceneType(), c.nextScene) << c.index;
    }
    info->setNextTutorialIndex(8);
    info->incrementTutorialIndex();
    EXPECT_EQ(info->getTutorialIndex(), 9);
    EXPECT_TRUE(info->isMessageExistScene(2));
    EXPECT_FALSE(info->isMessageExistScene(3));
}

TEST_F(ConfigTutorialInfoTest, MessageUnitsAreHandedOutOnceEach) {
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    info->setStepMessageUnits(0, {{lineOf("a1"), lineOf("a2")}, {lineOf("b1")}});
    info->setNextTutorialSceneData();
    EXPECT_EQ(info->getTutorialIndex(), 1);
    EXPECT_EQ(info->getUnitCounter(), 0);
    info->setNextTutorialIndexByState(99); // marks the resume, index back to 0
    info->setNextTutorialIndex(1);
    EXPECT_TRUE(info->isResumedFromCheckPoint());
    info->setSkipped(true);

    ConfigTutorialInfo::MessageUnit first = info->getNextMStoryTextList();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].textString, "a2");
    EXPECT_FALSE(info->isResumedFromCheckPoint());
    EXPECT_FALSE(info->isSkipped());
    EXPECT_EQ(info->getNextMStoryTextList().front().textString, "b1");
    EXPECT_TRUE(info->getNextMStoryTextList().empty());
    EXPECT_EQ(info->getUnitCounter(), 2); // past the end the counter stays

    // A resumed step shows only its last unit.
    info->setUnitCounter(0);
    info->setTutorialLastScene();
    EXPECT_EQ(info->getNextMStoryTextList().front().textString, "b1");

    // A step without messages empties the list of the step before.
    info->setNextTutorialIndex(3);
    info->setNextTutorialSceneData();
    EXPECT_TRUE(info->getNextSceneMessageList().empty());
    EXPECT_EQ(info->getTutorialIndex(), 4);
    // Past the last step nothing is loaded.
    info->setNextTutorialIndex(30);
    info->setNextTutorialSceneData();
    EXPECT_TRUE(info->getNextSceneMessageList().empty());
}

} // namespace
