// The first-run tutorial's step table, check points and message units.
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Drives the first-run tutorial through its table of 26 steps, rows 0 to 25, and checks what each
// row loads, stores and shows. The tutorial index names the row to be loaded next, so the step on
// screen is the row before it. setNextTutorialSceneData loads the row at the index, does its work
// on cards, deck and quest, and then moves the index on by one. The tutorial object, the tables
// and the file search paths are shared by the process, so the fixture and the tests that change
// them also reset them.
std::vector<ConfigTutorialInfo::BattleLoader> s_loaders;
// The hook gets the address of a plain function, which has no object to write to. The calls
// therefore land in a file-level list that the test must empty first.
void recordLoader(ConfigTutorialInfo::BattleLoader which) {
    s_loaders.push_back(which);
}

// A story file of n elements; element i has story id 100 + i and `units` units of one line "i.u".
std::string storyFile(int elements, int units) {
    // With storyFile(1, 2) the single element has id 100 and the units "0.0" and "0.1". With no
    // units the element stays but its message list is empty.
    std::string out = R"({"storyMessageInfo":[)";
    for (int i = 0; i < elements; ++i) {
        out += (i ? "," : "") + std::string(R"({"sceneStoryId":)") + std::to_string(100 + i) +
               R"(,"sceneMessageList":[)";
        for (int u = 0; u < units; ++u)
            out += (u ? "," : "") + std::string(R"({"storyTextList":[{"unitId":1,"seqNo":1,"textString":")") +
                   std::to_string(i) + "." + std::to_string(u) + R"("}]})";
        out += "]}";
    }
    return out + "]}";
}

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
        // The tests' own reset is used here because destroyInstance keeps the object while the
        // forced tutorial is unfinished.
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        clear();
        PlatformUtils::resetForTests();
        // No frame runs here to drain what the language file reader autoreleased.
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Empties the shared tables before and after each test, so that card counts start from zero.
    static void clear() {
        CCINIParserManager::destroyInstance(); // read for the tutorial deck's name
        MCardDao::destroyInstance();
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Attack, HP and recovery share the same base and maximum, so a test may check whichever of
    // the three it likes.
    static void masterCard(long long cardId, int base, int max, int maxLevel) {
        MCard card;
        card.cardId = cardId;
        card.baseAttackPoint = card.baseHp = card.baseRecoveryPoint = base;
        card.maxAttackPoint = card.maxHp = card.maxRecoveryPoint = max;
        card.maxCardLevel = maxLevel;
        MCardDao::updateEntity(card);
    }
    // Lists the cards of deck 1 as pairs of user card id and leader flag, in deck order. The
    // account must match the one given to PlatformUtils in SetUp.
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
    // The check point and the skip flag belong to the step on screen, the scene to the row at the
    // index. Index 3 thus gives name entry as the next scene, and at index 4 that scene is showing
    // and cannot be skipped. Index 0 has no step on screen yet, and from 26 on there is no next
    // scene.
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
    // Row 0 gets two units, the first of two lines and the second of one.
    testsupport::TestAccess::setStepMessageUnits(*info, 0, {{lineOf("a1"), lineOf("a2")}, {lineOf("b1")}});
    info->setNextTutorialSceneData();
    EXPECT_EQ(info->getTutorialIndex(), 1);
    EXPECT_EQ(info->getUnitCounter(), 0);
    // No check point 99 exists, so the index falls back to 0 while the resume mark is still set.
    info->setNextTutorialIndexByState(99); // marks the resume, index back to 0
    info->setNextTutorialIndex(1);
    EXPECT_TRUE(info->isResumedFromCheckPoint());
    testsupport::TestAccess::setSkipped(*info, true);

    // Handing out a unit also clears the resume and skip marks, which were both set just above.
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
    // Past the last step nothing is loaded, and the messages of the step before are gone.
    testsupport::TestAccess::setStepMessageUnits(*info, 24, {{lineOf("last")}});
    // 26 is the first index after the table and 30 lies well beyond it.
    for (int past : {26, 30}) {
        SCOPED_TRACE(past);
        // Row 24 is loaded again on each pass, so there is a message to lose and the empty list
        // below has a cause.
        info->setNextTutorialIndex(24);
        info->setNextTutorialSceneData();
        ASSERT_EQ(info->getNextSceneMessageList().size(), 1u);
        info->setNextTutorialIndex(past);
        info->setNextTutorialSceneData();
        EXPECT_TRUE(info->getNextSceneMessageList().empty());
        EXPECT_TRUE(info->getNextMStoryTextList().empty());
        // The index still advances when there is no row to load, from 30 to 31 for example.
        EXPECT_EQ(info->getTutorialIndex(), past + 1);
        EXPECT_EQ(info->getTutorialNowCheckPointId(), 0);
    }
}

TEST_F(ConfigTutorialInfoTest, TutorialPrincesTakeTheLevelsShareOfTheirStats) {
    masterCard(900, 100, 1000, 10);
    masterCard(901, 100, 1000, 1);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // The arguments are user card id, card id, level and experience. The expected 200 equals the
    // base 100 plus (1000 - 100) * (2 - 1) / (10 - 1) = 100.
    info->addTutorialPrinceData(7, 900, 2, 5);
    EXPECT_EQ(TUserCardDao::selectById(7).attackPoint, 200);
    EXPECT_EQ(TUserCardDao::selectById(7).totalExp, 5);
    // A card whose maximum level is 1 has no span of levels to share out, as maxLevel - 1 would be
    // 0. It keeps its base of 100 even at level 5.
    info->addTutorialPrinceData(8, 901, 5, 0);
    EXPECT_EQ(TUserCardDao::selectById(8).hp, 100);
    // Without master data the card is still stored, with stats of 1 and a skill, so the tutorial
    // can go on.
    info->addTutorialPrinceData(9, 999, 3, 0); // no master card
    EXPECT_EQ(TUserCardDao::selectById(9).recoveryPoint, 1);
    ASSERT_EQ(TUserCardDao::selectById(9).skillJson.size(), 1u);
    EXPECT_EQ(TUserCardDao::selectById(9).skillJson[0].skillId, 100046);
}

TEST_F(ConfigTutorialInfoTest, ResumingBuildsTheDeckOfTheStep) {
    masterCard(46, 100, 1000, 10);
    // This card stands for one the table held before the tutorial was resumed.
    TUserCard stray;
    stray.userCardId = 55;
    TUserCardDao::updateEntity(stray);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    info->setNextTutorialIndexByState(4); // index 9
    EXPECT_FALSE(TUserCardDao::isById(55)) << "the tutorial's cards replace the table";
    EXPECT_EQ(TUserCardDao::selectById(1).cardLevel, 2);
    EXPECT_EQ(TUserCardDao::selectById(1).totalExp, 10);
    // At index 9 the deck holds one card, and that card is the leader.
    EXPECT_EQ(slots(), (std::vector<std::pair<long long, int>>{{1, 1}}));

    info->setNextTutorialIndex(18);
    // The deck is built for the index set just before. At 18 it has grown to three cards, with the
    // leader flag still on the first.
    info->setTutorialDeck();
    EXPECT_EQ(slots(), (std::vector<std::pair<long long, int>>{{1, 1}, {2, 0}, {3, 0}}));
    ASSERT_EQ(TUserCardDao::selectById(1).skillJson.size(), 1u);
    EXPECT_EQ(TUserCardDao::selectById(1).skillJson[0].skillId, 200046);
    // Only card 46 has master data in this test, yet card 86 is stored under its own id.
    EXPECT_EQ(TUserCardDao::selectById(2).cardId, 86);

    info->setNextTutorialIndexByState(9); // index 22: nothing of the tutorial's deck stays
    EXPECT_FALSE(TUserDeckDao::isById(100001, 1));
    EXPECT_EQ(TUserCardDao::countAll(), 0);
}

// The first line of each step's first unit, or "-" for a step without units.
std::vector<std::string> firstLines(ConfigTutorialInfo* info) {
    std::vector<std::string> out;
    for (int row = 0; row < ConfigTutorialInfo::kStepCount; ++row) {
        info->setNextTutorialIndex(row);
        info->setNextTutorialSceneData();
        const auto& units = info->getNextSceneMessageList();
        // Both emptiness checks must come before the front() calls, which are undefined on an
        // empty list.
        out.push_back(units.empty() || units.front().empty() ? "-" : units.front().front().textString);
    }
    return out;
}

TEST_F(ConfigTutorialInfoTest, StoryFileFillsOnlyTheStepsWithMessages) {
    const std::vector<std::string> none(ConfigTutorialInfo::kStepCount, "-");
    std::vector<std::string> sixteen = none;
    // Elements are dealt out to these rows in order and not by their own position. Row 3 has no
    // messages, so element 3 goes to row 4 and the text expected there is "3.0".
    const int messageRows[] = {0, 1, 2, 4, 5, 6, 7, 9, 11, 12, 14, 16, 18, 21, 22, 23};
    for (int i = 0; i < 16; ++i)
        sixteen[static_cast<std::size_t>(messageRows[i])] = std::to_string(i) + ".0";
    std::vector<std::string> one = none;
    one[0] = "0.0";
    struct Case {
        std::string file;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {storyFile(16, 1), sixteen},
        {storyFile(20, 1), sixteen}, // elements past the message steps are not read
        {storyFile(1, 1), one},
        {storyFile(0, 1), none},
        {storyFile(16, 0), none}, // elements without units
        {"", none},
        {"{not json", none},
    };
    // The texts are read when the tutorial object is created, so the file, the search path and the
    // emptied lookup cache must be in place before the reset.
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        dir.write("pelmora/data/tutorialStoryText.json", c.file);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::vector<std::string> paths = files->getSearchPaths();
        // The true puts the directory in front of the others, so its file wins over a packaged one
        // of the same name.
        files->addSearchPath(dir.path() + "/", true);
        files->purgeCachedEntries();
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        EXPECT_EQ(firstLines(ConfigTutorialInfo::getInstance()), c.expected) << c.file.substr(0, 40);
        // Drops the object with this case's texts before the paths go back, so that neither the
        // next case nor a later test sees them.
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        files->setSearchPaths(paths);
        files->purgeCachedEntries();
    }
}

TEST_F(ConfigTutorialInfoTest, ResumeTakesTheStepOfTheCheckPoint) {
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // The position in the list is the check point. Check points 0 and 11 both lead to the start,
    // while 4 leads to row 9.
    const int expected[] = {0, 2, 4, 5, 9, 12, 14, 18, 21, 22, 24, 0};
    for (int cp = 0; cp <= 11; ++cp) {
        // 17 is not among the expected values, so a call that left the index alone would be
        // noticed.
        info->setNextTutorialIndex(17);
        EXPECT_TRUE(info->setNextTutorialIndexByState(cp));
        EXPECT_EQ(info->getTutorialIndex(), expected[cp]) << cp;
        EXPECT_TRUE(info->isResumedFromCheckPoint());
    }
    // An account past the table (the tutorial column of a registered player) starts over.
    info->setNextTutorialIndexByState(26);
    EXPECT_EQ(info->getTutorialIndex(), 0);
    // Skips move only the listed indices.
    const std::pair<int, int> skips[] = {{13, 15}, {14, 15}, {16, 16}, {21, 22}, {23, 24}, {24, 24}};
    for (auto [from, to] : skips) {
        info->setNextTutorialIndex(from);
        info->skipTutorialIndex();
        EXPECT_EQ(info->getTutorialIndex(), to) << from;
    }
}

TEST_F(ConfigTutorialInfoTest, StepWalkPreparesEachRowsWork) {
    masterCard(46, 100, 1000, 10);
    masterCard(86, 50, 500, 10);
    masterCard(84, 50, 500, 10);
    masterCard(71005, 10, 20, 1);
    masterCard(700, 100, 1000, 10);
    s_loaders.clear();
    ConfigTutorialInfo::setBattleLoaderHook(&recordLoader);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // The choice must be made before the walk, because the last rows build a card from it.
    info->setSelectPrinceCardId(700);
    ConfigQuest* quest = ConfigQuest::getInstance();
    struct Seen {
        int row;
        long long questId, areaGroupId, selectAreaId;
        std::int64_t cards;
    };
    std::vector<Seen> seen;
    for (int row = 0; row < ConfigTutorialInfo::kStepCount; ++row) {
        // The quest fields are zeroed before each row, so a value in the snapshot was set by that
        // row and not by an earlier one.
        quest->questId = quest->areaGroupId = quest->selectAreaId = 0;
        info->setNextTutorialIndex(row);
        info->setNextTutorialSceneData();
        EXPECT_EQ(info->getTutorialIndex(), row + 1);
        // The count is taken right after the row's work, because later rows add cards and row 22
        // removes them.
        seen.push_back(
            {row, quest->questId, quest->areaGroupId, quest->selectAreaId, TUserCardDao::countAll()});
    }
    ConfigTutorialInfo::setBattleLoaderHook(nullptr);
    // The full comparison also shows that no row starts a loader a second time and that the order
    // is fixed.
    EXPECT_EQ(s_loaders,
              (std::vector<ConfigTutorialInfo::BattleLoader>{ConfigTutorialInfo::BattleLoader::First,
                                                             ConfigTutorialInfo::BattleLoader::Second}));
    auto at = [&](int row) { return seen[static_cast<std::size_t>(row)]; };
    EXPECT_EQ(at(1).questId, 111);
    EXPECT_EQ(at(7).questId, 111);
    EXPECT_EQ(std::make_pair(at(5).areaGroupId, at(5).selectAreaId), std::make_pair(1LL, 2LL));
    EXPECT_EQ(std::make_pair(at(12).areaGroupId, at(12).selectAreaId), std::make_pair(1LL, 3LL));
    // One card was there before, and the two drawn ones make three.
    EXPECT_EQ(at(10).cards, 3) << "the scripted gacha adds its two princes";
    EXPECT_EQ(static_cast<int>(ConfigGacha::getInstance()->getGachaAnimMode()), 6);
    EXPECT_EQ(at(11).cards, 3);
    EXPECT_EQ(at(17).cards, 3);
    EXPECT_EQ(at(21).cards, 4) << "the training material";
    // This and the checks on card 1 and the deck read the tables as row 25 left them, unlike at(),
    // which looks into the snapshots.
    EXPECT_EQ(TUserCardDao::selectById(4).cardId, 700) << "the chosen prince at the end";
    EXPECT_EQ(at(22).cards, 0) << "row 22 clears the tutorial's princes";
    EXPECT_EQ(at(25).cards, 4);
    EXPECT_EQ(TUserCardDao::selectById(1).cardLevel, 4);
    EXPECT_EQ(TUserCardDao::selectById(1).totalExp, 310);
    EXPECT_EQ(slots().size(), 4u);
    // Past the table the step loads nothing.
    EXPECT_EQ(info->getTutorialIndex(), ConfigTutorialInfo::kStepCount);
    EXPECT_EQ(info->getNextTutorialSceneType(), 0);
}

TEST_F(ConfigTutorialInfoTest, QuestGroupResultTitleAndStoryFollowTheIndex) {
    testsupport::TempDir dir;
    dir.write("pelmora/data/tutorialStoryText.json", storyFile(16, 1));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    files->addSearchPath(dir.path() + "/", true);
    files->purgeCachedEntries();
    // An object made earlier would still hold the texts found then, so a new one is needed to read
    // this file.
    testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    struct Case {
        int index, questGroup;
        const char* title;
        // For index 5 the step on screen is row 4, which got element 3 and so id 103. A step
        // without messages gives -1, while 0 means that no step is on screen, as at index 0, -1 or
        // 27.
        std::int64_t storyId; // of the step on screen, index - 1
    };
    // The story file's elements go to the steps with messages; a step without has none (-1).
    const Case cases[] = {
        {0, 0, "", 0},     {1, 111, "", 100},       {2, 0, "", 101},    {3, 111, "", 102},  {5, 211, "", 103},
        {7, 211, "", 105}, {9, 0, "新手引导2", -1}, {10, 211, "", 107}, {12, 211, "", 108}, {16, 0, "", -1},
        {17, 0, "", 111},  {23, 211, "", 114},      {26, 0, "", -1},    {27, 0, "", 0}, // past the last step
        {-1, 0, "", 0},
    };
    for (const Case& c : cases) {
        // Setting the index is enough here. The getters look the step up by themselves, without
        // its scene data being loaded.
        info->setNextTutorialIndex(c.index);
        EXPECT_EQ(info->getQuestGroupId(), c.questGroup) << c.index;
        EXPECT_EQ(info->getTutorialQuestResultTitle(), c.title) << c.index;
        EXPECT_EQ(info->getNextTutorialStoryId(), c.storyId) << c.index;
    }
    testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
    files->setSearchPaths(paths);
    files->purgeCachedEntries();
}

// The step and its texts outlive the screens while the forced tutorial runs; the home screen's
// drop only takes once it is finished.
TEST_F(ConfigTutorialInfoTest, DestroyWaitsForTheForcedTutorialsEnd) {
    // A missing account row counts the same as register status 0: the tutorial is still running
    // and the object stays.
    struct Case {
        bool accountRow;
        int registerStatus;
        bool dropped;
    } cases[] = {{false, 0, false}, {true, 0, false}, {true, 1, true}, {true, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.accountRow << " " << c.registerStatus);
        // Empties the account table first, since a row from the case before would otherwise decide
        // the outcome.
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.accountRow) {
            TAccount account;
            // Must be the account set in SetUp, otherwise the row would not be the one of the
            // current player.
            account.accountId = 100001;
            account.registerStatus = c.registerStatus;
            TAccountDao::updateEntity(account);
        }
        ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
        // 14 serves as a mark. A new object starts at 0, so the index tells whether the old one is
        // still there.
        info->setNextTutorialIndex(14);
        ConfigTutorialInfo::destroyInstance();
        EXPECT_EQ(ConfigTutorialInfo::getInstance()->getTutorialIndex(), c.dropped ? 0 : 14);
        // The test isolation's reset drops it whatever the state.
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        EXPECT_EQ(ConfigTutorialInfo::getInstance()->getTutorialIndex(), 0);
    }
    // The fixture's clear() leaves the account table alone, so the last row is removed here.
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace

TEST_F(ConfigTutorialInfoTest, TheScriptedGachaStoresItsTwoPrincesAfresh) {
    masterCard(86, 50, 500, 10);
    masterCard(84, 50, 500, 10);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // Level 5 and 40 experience differ from what the step stores, so a card left untouched would
    // be seen.
    info->addTutorialPrinceData(2, 86, 5, 40); // left from an earlier run of this step
    info->setNextTutorialIndex(10);
    info->setNextTutorialSceneData();
    // The stored card is replaced and not skipped as already present, which lets the step run
    // again after an interruption.
    EXPECT_EQ(TUserCardDao::selectById(2).cardLevel, 1);
    EXPECT_EQ(TUserCardDao::selectById(2).totalExp, 0);
    EXPECT_EQ(TUserCardDao::selectById(3).cardId, 84);
    EXPECT_EQ(TUserCardDao::selectById(3).cardLevel, 1);
    // The result list for the gacha scene names the same two cards in the same order as user cards
    // 2 and 3.
    const engine::ValueVector& drawn = ConfigGacha::getInstance()->getResultList();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].asValueMap().at("cardId").asString(), "86");
    EXPECT_EQ(drawn[1].asValueMap().at("cardId").asString(), "84");
}
