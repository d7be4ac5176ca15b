// The battle opened as the scene factory opens it: the controller reads the real battle
// screen from its layout and steps it through the start-up to the first ready phase; the
// automatic player then plays the board on its own up to the clear.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattleModel.h"
#include "Classes/pelmora/Scene/quest/QuestBattleView.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Value;

// Binary mode keeps every byte as stored, which the byte-for-byte comparisons below need. A file
// that cannot be opened gives an empty string and no error, so callers assert that the result is
// not empty before they compare it.
std::string fileOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
using engine::ValueMap;
using engine::ValueVector;

// SetUp fills the shared singletons with the smallest playable quest: one owned card, one
// supporter, one stage and one monster. It creates no controller, so a test can still change the
// master rows or the config before it calls create.
class QuestBattleControllerRoadTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::clock::useSteppedTime(1000000);
        root = std::make_unique<testsupport::TempFileRoot>();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string base = src ? src : ".";
        // Without PELMORA_SOURCE_DIR the paths are relative to the working directory, so the tests
        // must then be started from the source root.
        engine::FileUtils::getInstance()->setSearchPaths(
            {base + "/resources/", base + "/tests/fixtures/Classes/pelmora/"});
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        // These singletons outlive a single test, so they are dropped here before any of them is
        // filled.
        PelmoraSaveDataManager::destroyInstance();
        DebugParam::destroyInstance();
        ConfigQuest::destroyInstance();
        ApplicationManager::getInstance()->unLock();
        PopupButton::set_DoNowDeleteCallBack(false);
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();

        MQuest q;
        q.questId = 1001;
        q.questGroupId = 101;
        q.panelProbGroupId = 1;
        q.isAutoBattleFlg = 1;
        MQuestDao::updateEntity(q);
        MQuestGroup g;
        g.questGroupId = 101;
        MQuestGroupDao::updateEntity(g);
        // Types 0 to 4 get the same 2000, 10000 in total, so no type is favoured over another.
        for (int type = 0; type < 5; ++type)
            MPanelProbDao::updateEntity({1, type, 2000});
        MCard card;
        card.cardId = 10001;
        card.attr = 1;
        card.criticalDamageRate = 150;
        MCardDao::updateEntity(card);
        TUserCard owned;
        owned.userCardId = 5000001;
        owned.cardId = 10001;
        owned.hp = 500;
        owned.attackPoint = 50;
        TUserCardDao::updateEntity(owned);
        // The ids must agree along the whole chain: account 100001 is the one given to
        // PlatformUtils above, deckNo 1 is the one the quest config picks below, and slot 1 names
        // user card 5000001, which points to master card 10001.
        TUserDeck deck;
        deck.accountId = 100001;
        deck.deckNo = 1;
        deck.deckCardList.push_back({});
        deck.deckCardList.back().slotNo = 1;
        deck.deckCardList.back().userCardId = 5000001;
        deck.deckCardList.back().leaderFlg = 1;
        TUserDeckDao::updateEntity(deck);

        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->deckNo = 1;
        quest->configSupporter.supportCardDto = owned;
        // The supporter has the owned card's values but needs its own userCardId, otherwise both
        // cards in the battle would answer to 5000001.
        quest->configSupporter.supportCardDto.userCardId = 7000001;
        MMonster monster;
        monster.monsterId = 9001;
        monster.monsterHp = 1;
        monster.monsterStrength = 1;
        monster.monsterActionTurn = 3;
        monster.monsterImageId = "9001";
        quest->monsterList = {monster};
        // The only stage refers to the monster above by id, as the string "9001" here and as the
        // number 9001 in monsterList. The tests' expectations of one stage and one enemy rest on
        // this entry.
        quest->stageList = {Value(ValueMap{
            {"playIndex", Value(0)},
            {"monsterList",
             Value(ValueVector{Value(ValueMap{
                 {"seq", Value(1)}, {"monsterId", Value("9001")}, {"dropList", Value(ValueVector{})}})})}})};
        ConfigMypage::getInstance()->getRestrictFunctionList() = {
            Value(ValueMap{{"functionType", Value(6)}, {"playStatus", Value(2)}})};
    }
    void TearDown() override {
        // The controller leaves the scene first, while the singletons its battle was built from
        // still exist. The pointer is null when a test stopped before create.
        if (controller) controller->removeFromParent();
        EngineFixture::TearDown();
        engine::clock::useWallTime();
        DateBoundaryLogic::setPreviousCheckTime(0);
        ConfigQuest::destroyInstance();
        DebugParam::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        PelmoraOptionManager::destroyInstance();
        MQuestDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MPanelProbDao::destroyInstance();
        MCardDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        // ConfigMypage is not destroyed here, so the list written in SetUp has to be emptied by
        // hand or it would reach the next test.
        ConfigMypage::getInstance()->getRestrictFunctionList().clear();
        PlatformUtils::resetForTests();
        root.reset();
        engine::NodeLoaderLibrary::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // Searches only the controller's direct children and returns null if no battle is among them.
    // The controller must be set, and the result must not be used once that controller has been
    // removed.
    QuestBattle* battle() const {
        for (engine::Node* child : controller->getChildren())
            if (auto* b = dynamic_cast<QuestBattle*>(child)) return b;
        return nullptr;
    }

    std::unique_ptr<testsupport::TempFileRoot> root;
    // TearDown uses this pointer whenever it is not null, so a test that removes the controller
    // itself must also reset it.
    QuestBattleController* controller = nullptr;
};

TEST_F(QuestBattleControllerRoadTest, StartUpHandsTheBattleToAutoPlayWhichClearsIt) {
    // One board and one run: the pieces and the battle's draws replay from a seed.
    const unsigned seed = 7;
    // Three separate generators are seeded, and before create, so that draws made while the battle
    // is being built are repeatable too.
    QuestBattle::s_random.seed(seed);
    engine::random::seed(seed);
    std::srand(seed);
    PelmoraOptionManager::getInstance()->setAutoStatus(AutoBattleController::AUTO_MODE_NORMAL, true);
    controller = QuestBattleController::create(SCENE_QUEST_BATTLE);
    ASSERT_NE(controller, nullptr);
    scene->addChild(controller);
    QuestBattle* view = battle();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getConfig(), controller->getModel()->getConfig());
    EXPECT_EQ(view->getConfig()->getStageNum(), 1);

    // The start-up chain ends in the ready phase, whose turn the automatic player starts
    // at once; from then on the battle plays itself. The red party's chains reach the
    // one-HP monster and the quest is cleared.
    bool turnStarted = false;
    int phase = 0;
    // The limit turns a battle that hangs into a failed expectation instead of an endless loop.
    for (int i = 0; i < 3600 && phase != RESTORE_PHASE_QUEST_CLEAR; ++i) {
        frames(1);
        // The mode is sampled after each frame and may move on again, so one sighting is kept for
        // the rest of the run.
        turnStarted = turnStarted || view->getQuestMode() == QUEST_MODE_PLAYER_TURN;
        engine::ValueMap saved;
        // The save file is read on frames 0, 30, 60 and so on, at most 120 times, so a clear may
        // be noticed up to 29 frames late. A load that fails leaves the last known phase in place.
        if (i % 30 == 0 && PelmoraSaveDataManager::getInstance()->loadQuestData(saved) == 0)
            phase = saved["restorePhase"].asInt();
    }
    EXPECT_TRUE(turnStarted);
    EXPECT_FALSE(view->getPeaceViewList().empty());
    EXPECT_EQ(phase, RESTORE_PHASE_QUEST_CLEAR);
}

// The twelfth chapter's last boss counts its last stage past the end before it writes the
// quest clear: resumed there, its enemies are those of the stage before, not none.
TEST_F(QuestBattleControllerRoadTest, ATwelfthChapterClearResumesWithTheEnemiesOfItsLastStage) {
    MQuest q = MQuestDao::selectById(1001);
    q.directionType = 100; // the twelfth chapter's last boss battle
    // The row is changed before create, so the battle is built with the new directionType.
    MQuestDao::updateEntity(q);
    controller = QuestBattleController::create(SCENE_QUEST_BATTLE);
    ASSERT_NE(controller, nullptr);
    scene->addChild(controller);
    QuestBattle* view = battle();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getMonsterList().size(), 1u);
    ValueMap saved = view->serializeForData(RESTORE_PHASE_QUEST_CLEAR);
    // Stages count from 0, so with one stage the valid index is 0 and 1 is past the end. The stage
    // before it, 1 - 1 = 0, is the one that holds monster 9001.
    saved["stageCounter"] = Value(1); // one stage, counted past
    controller->removeFromParent();
    controller = nullptr;
    frames(1);
    // Saved only after the first battle is gone and a frame has passed, so nothing that battle
    // writes can replace the edited map.
    ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(saved),
              PelmoraSaveDataManager::RESULT_SUCCESS);

    controller = QuestBattleController::create(SCENE_QUEST_BATTLE);
    ASSERT_NE(controller, nullptr);
    scene->addChild(controller);
    view = battle();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getRestorePhase(), RESTORE_PHASE_QUEST_CLEAR);
    // The counter keeps its saved value of 1; only the choice of enemies falls back to stage 0.
    EXPECT_EQ(view->getStageCounter(), 1);
    ASSERT_EQ(view->getMonsterList().size(), 1u);
}

// The resume file's text of a fixed state, pinned to the byte: the key order follows the
// maps' insert history, which a reader of old files and the server's copies rely on.
TEST_F(QuestBattleControllerRoadTest, ResumeTextOfTheFirstTurnIsPinned) {
    const unsigned seed = 7;
    QuestBattle::s_random.seed(seed);
    engine::random::seed(seed);
    std::srand(seed);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->title = "The long road to the sea";
    quest->detail = "short";
    quest->expireDate = "2030-01-01 00:00:00";
    quest->keyquestId = 12;
    quest->bonusEffectIdList = {4, 2};
    PelmoraOptionManager::getInstance()->setAutoStatus(AutoBattleController::AUTO_MODE_DOUBLE, true);
    controller = QuestBattleController::create(SCENE_QUEST_BATTLE);
    ASSERT_NE(controller, nullptr);
    scene->addChild(controller);
    QuestBattle* view = battle();
    ASSERT_NE(view, nullptr);
    // Stops at the first frame that shows the player's turn, so the state is always taken at the
    // same point. The assertion after the loop tells a timeout from a mismatch in the text.
    for (int i = 0; i < 3600 && view->getQuestMode() != QUEST_MODE_PLAYER_TURN; ++i)
        frames(1);
    ASSERT_EQ(view->getQuestMode(), QUEST_MODE_PLAYER_TURN);

    // Set after the last frame, so that no frame can change it before the battle is serialized.
    DateBoundaryLogic::setPreviousCheckTime(1798761600L); // the day-boundary check saved with the battle
    std::string text;
    CCJSONConverter::appendText(view->serializeForData(RESTORE_PHASE_READY), text);
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string pinned = fileOf(std::string(src ? src : ".") +
                                      "/tests/fixtures/Classes/pelmora/Scene/quest/resume_first_turn.json");
    // A missing fixture reads as empty and stops the test here, before it could look like a
    // changed format.
    ASSERT_FALSE(pinned.empty());
    EXPECT_EQ(text, pinned);
}

// A file layer whose writes all fail, as when storage is full.
class FullFileUtils : public engine::FileUtils {
public:
    // Reports failure without touching the disk; everything else keeps the base class behaviour.
    bool writeDataToFile(const engine::Data&, const std::string&) const override { return false; }
};

// A resume save that cannot be written is logged; the file of the last save that was
// written stays whole, so a resume starts from that phase.
TEST_F(QuestBattleControllerRoadTest, AResumeSaveThatCannotBeWrittenIsLoggedAndKeepsTheLastFile) {
    controller = QuestBattleController::create(SCENE_QUEST_BATTLE);
    ASSERT_NE(controller, nullptr);
    scene->addChild(controller);
    QuestBattle* view = battle();
    ASSERT_NE(view, nullptr);
    auto* saves = PelmoraSaveDataManager::getInstance();
    // This save goes through the working file layer and provides the content that must survive.
    view->saveQuestData(RESTORE_PHASE_READY);
    const std::string before = fileOf(saves->getQuestDataFile());
    ASSERT_FALSE(before.empty());

    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so it has to be removed before the test
    // returns.
    const int sink = engine::addLogSink([&errors](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // The call hands back the current file layer, which is kept so that it can be restored.
    engine::FileUtils* old = engine::FileUtils::setDelegate(nullptr);
    FullFileUtils full;
    // The replacement lives on the stack and must be swapped out before the test ends. No
    // assertion stands between the two swaps, since an early return would leave a dangling
    // delegate.
    engine::FileUtils::setDelegate(&full);
    // A different phase from the first save, so that a file overwritten by mistake would not match
    // the earlier text.
    view->saveQuestData(RESTORE_PHASE_ENEMY_TURN);
    engine::FileUtils::setDelegate(old);
    engine::removeLogSink(sink);

    // Must stop the test on a wrong count, because the next line reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the resume file was not written (4)"), std::string::npos) << errors[0];
    EXPECT_EQ(fileOf(saves->getQuestDataFile()), before);
}

} // namespace
