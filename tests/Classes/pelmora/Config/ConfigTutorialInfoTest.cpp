// The first-run tutorial's step table, check points and message units.
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"

namespace {

MStoryText lineOf(const std::string& text) {
    MStoryText t;
    t.textString = text;
    return t;
}

class ConfigTutorialInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        clear();
    }
    void TearDown() override {
        ConfigTutorialInfo::destroyInstance();
        clear();
        PlatformUtils::resetForTests();
        // No frame runs here to drain what the language file reader autoreleased.
        engine::AutoreleasePool::getInstance()->clear();
    }
    static void clear() {
        CCINIParserManager::destroyInstance(); // read for the tutorial deck's name
        MCardDao::destroyInstance();
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void masterCard(long long cardId, int base, int max, int maxLevel) {
        MCard card;
        card.cardId = cardId;
        card.baseAttackPoint = card.baseHp = card.baseRecoveryPoint = base;
        card.maxAttackPoint = card.maxHp = card.maxRecoveryPoint = max;
        card.maxCardLevel = maxLevel;
        MCardDao::updateEntity(card);
    }
    static std::vector<std::pair<long long, int>> slots() {
        std::vector<std::pair<long long, int>> out;
        for (const TUserDeckCard& c : TUserDeckDao::selectById(100001, 1).deckCardList)
            out.push_back({c.userCardId, c.leaderFlg});
        return out;
    }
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
        {3, 1, true, SCENE_TUTORIAL_REGIST_NAME},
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

TEST_F(ConfigTutorialInfoTest, TutorialPrincesTakeTheLevelsShareOfTheirStats) {
    masterCard(900, 100, 1000, 10);
    masterCard(901, 100, 1000, 1);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    info->addTutorialPrinceData(7, 900, 2, 5);
    EXPECT_EQ(TUserCardDao::selectById(7).attackPoint, 200);
    EXPECT_EQ(TUserCardDao::selectById(7).totalExp, 5);
    info->addTutorialPrinceData(8, 901, 5, 0);
    EXPECT_EQ(TUserCardDao::selectById(8).hp, 100);
    info->addTutorialPrinceData(9, 999, 3, 0); // no master card
    EXPECT_EQ(TUserCardDao::selectById(9).recoveryPoint, 1);
    ASSERT_EQ(TUserCardDao::selectById(9).skillJson.size(), 1u);
    EXPECT_EQ(TUserCardDao::selectById(9).skillJson[0].skillId, 100046);
}

TEST_F(ConfigTutorialInfoTest, ResumingBuildsTheDeckOfTheStep) {
    masterCard(46, 100, 1000, 10);
    TUserCard stray;
    stray.userCardId = 55;
    TUserCardDao::updateEntity(stray);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    info->setNextTutorialIndexByState(4); // index 9
    EXPECT_FALSE(TUserCardDao::isById(55)) << "the tutorial's cards replace the table";
    EXPECT_EQ(TUserCardDao::selectById(1).cardLevel, 2);
    EXPECT_EQ(TUserCardDao::selectById(1).totalExp, 10);
    EXPECT_EQ(slots(), (std::vector<std::pair<long long, int>>{{1, 1}}));

    info->setNextTutorialIndex(18);
    info->setTutorialDeck();
    EXPECT_EQ(slots(), (std::vector<std::pair<long long, int>>{{1, 1}, {2, 0}, {3, 0}}));
    ASSERT_EQ(TUserCardDao::selectById(1).skillJson.size(), 1u);
    EXPECT_EQ(TUserCardDao::selectById(1).skillJson[0].skillId, 200046);
    EXPECT_EQ(TUserCardDao::selectById(2).cardId, 86);

    info->setNextTutorialIndexByState(9); // index 22: nothing of the tutorial's deck stays
    EXPECT_FALSE(TUserDeckDao::isById(100001, 1));
    EXPECT_EQ(TUserCardDao::countAll(), 0u);
}

} // namespace
