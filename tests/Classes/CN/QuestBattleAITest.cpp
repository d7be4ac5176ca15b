// Automatic play inside a real battle: switched on, it thinks, decides (a skill, a bomb, a
// recovery piece or the party's chain), traces the chain piece by piece with no touch at all,
// and the battle judges it. Its state is read from the battle's line of the scene dump.
#include "Classes/CN/QuestBattleAI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/CN/AIController.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "middleware/inspect/Sound.h"
#include "tests/Classes/pelmora/Scene/quest/BattleScreenSetup.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The battle, with what automatic play asked of it written down: the skills fired, the bomb
// and no-chain commands (held back when told) and each judgement with its chain's length.
class AIBattle : public QuestBattle {
public:
    static AIBattle* make() {
        auto* battle = new AIBattle();
        battle->init();
        battle->autorelease();
        return battle;
    }
    std::vector<std::string> events;
    bool holdBoardCommands = false;
    int executeCommand(int command, void* argument) override {
        if (command == COMMAND_BOMB && argument) {
            const auto* at = static_cast<const engine::Vec2*>(argument);
            events.push_back("bomb " + std::to_string(static_cast<int>(at->x)) + "," +
                             std::to_string(static_cast<int>(at->y)));
        }
        if (command == COMMAND_NO_MOVE) events.push_back("noChain");
        if (holdBoardCommands && (command == COMMAND_BOMB || command == COMMAND_NO_MOVE)) return 0;
        return QuestBattle::executeCommand(command, argument);
    }
    void onExecPlayerSkill(QuestPlayer* caster, const SkillData&) override {
        const std::vector<QuestPlayer*> party = getPlayerList();
        const auto at = std::find(party.begin(), party.end(), caster) - party.begin();
        events.push_back("skill " + std::to_string(at));
    }
    int doResultJudge() override {
        events.push_back("judge " + std::to_string(getSelTargetPeaceCount()));
        return QuestBattle::doResultJudge();
    }
    void setFalling(int count) { _movingPeaceCount = count; }
    // The pieces a fever chain sweeps along.
    const std::vector<PeaceView*>& sweep() const { return _subSelectedPeaceList; }
    void leaveSweep(PeaceView* piece) { _subSelectedPeaceList.push_back(piece); }
};

engine::Touch* touchAt(const engine::Vec2& at) {
    auto* touch = new engine::Touch();
    touch->autorelease();
    touch->setTouchInfo(1, at);
    return touch;
}

} // namespace

class QuestBattleAITest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-battle-ai");
        auto* files = engine::FileUtils::getInstance();
        oldWritable = files->getWritablePath();
        oldPaths = files->getSearchPaths();
        files->setWritablePath(tmp->path() + "/");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        files->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        PelmoraSaveDataManager::destroyInstance();
        ConfigQuest::destroyInstance();
        AIController::destroyInstance();
        PelmoraOptionManager::getInstance()->setCNAIBattleOn(false, false);
    }
    void TearDown() override {
        leave();
        ConfigQuest::destroyInstance();
        AIController::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        MQuestDao::destroyInstance();
        MCardDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        TAccountDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(oldWritable);
        files->setSearchPaths(oldPaths);
        PlatformUtils::resetForTests();
        tmp.reset();
        EngineFixture::TearDown();
    }

    static void setting(const std::string& name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    static void registeredAccount() {
        TAccount account;
        account.accountId = 1;
        account.registerStatus = 1;
        TAccountDao::updateEntity(account);
    }

    // Three red princes against one enemy that cannot be beaten in one chain. The layout
    // members of automatic play are bound when given.
    void enter(engine::ControlButton* button = nullptr, engine::Node* autoPlay = nullptr,
               engine::Node* tips = nullptr) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->deckNo = 1;
        MQuest q;
        q.questId = 1001;
        q.questGroupId = 101;
        MQuestDao::updateEntity(q);
        MCard card;
        card.cardId = 10001;
        card.attr = 1;
        MCardDao::updateEntity(card);
        TUserDeck deck;
        deck.accountId = 42;
        deck.deckNo = 1;
        for (int slot = 1; slot <= 3; ++slot) {
            TUserCard owned;
            owned.userCardId = 5000000 + slot;
            owned.cardId = 10001;
            owned.hp = 500;
            owned.attackPoint = 50;
            TUserCardDao::updateEntity(owned);
            deck.deckCardList.push_back({});
            deck.deckCardList.back().slotNo = slot;
            deck.deckCardList.back().userCardId = owned.userCardId;
            deck.deckCardList.back().leaderFlg = slot == 1 ? 1 : 0;
        }
        TUserDeckDao::updateEntity(deck);
        MMonster monster;
        monster.monsterId = 9001;
        monster.monsterHp = 1000000;
        monster.monsterStrength = 1;
        monster.monsterActionTurn = 3;
        quest->monsterList = {monster};
        quest->stageList = {Value(ValueMap{
            {"playIndex", Value(0)},
            {"monsterList",
             Value(ValueVector{Value(ValueMap{
                 {"seq", Value(1)}, {"monsterId", Value("9001")}, {"dropList", Value(ValueVector{})}})})}})};
        config = std::make_shared<ConfigQuestBattle>();
        config->setup();
        config->configPanelProbs.clear();
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        battle = AIBattle::make();
        battlescreen::bindFeverBackLayer(battle.get());
        if (button) battle->onAssignCCBMemberVariable(battle.get(), "_autoplayButton", button);
        if (autoPlay) battle->onAssignCCBMemberVariable(battle.get(), "_auto_play", autoPlay);
        if (tips) battle->onAssignCCBMemberVariable(battle.get(), "_auto_play_tips", tips);
        battle->setConfig(config);
        scene->addChild(battle.get());
        frames(2);
    }
    void leave() {
        if (battle) battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }

    // The board: the first `red` cells of column 0 red (colour 0), every other cell in a
    // colour that touches none of its own. Answers the red count.
    int paint(int red = 99) {
        std::string text;
        int painted = 0;
        for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk()) {
            const bool isRed = c.x == 0 && painted < red;
            if (isRed) ++painted;
            text += std::to_string(isRed ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
        }
        battle->loadPuzzlePeaceFromData(text, {}, {});
        battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
        return painted;
    }

    // A field of the battle's own line in the scene dump.
    std::string field(const std::string& name) const {
        const std::string dump = engine::dumpSceneText(battle.get());
        const std::string line = dump.substr(0, dump.find('\n'));
        const std::string key = " " + name + "=";
        const size_t at = line.find(key);
        if (at == std::string::npos) return "";
        const size_t from = at + key.size();
        return line.substr(from, line.find(' ', from) - from);
    }
    bool aiOn() const { return field("aiOn") == "true"; }
    int aiState() const { return std::atoi(field("aiState").c_str()); }
    int queued() const { return std::atoi(field("aiTouchList").c_str()); }

    void steps(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            battle->aiSchedule(dt);
    }
    // Switches on and thinks past the thinking time.
    void startDeciding() {
        ASSERT_TRUE(battle->aiOnOff());
        steps(1, 1.0f);
        ASSERT_EQ(aiState(), QuestBattleAI::Decision);
    }
    // The nth piece of a column, in the board's walk.
    PeaceView* pieceOfColumn(int x, int nth) const {
        int seen = 0;
        for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk())
            if (c.x == x && seen++ == nth) return battle->getPeaceFromCell(c.x, c.y);
        return nullptr;
    }

    std::unique_ptr<testsupport::TempDir> tmp;
    std::string oldWritable;
    std::vector<std::string> oldPaths;
    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<AIBattle> battle;
};

TEST_F(QuestBattleAITest, SwitchOnCountsAndObeysTheQuestLimit) {
    struct Case {
        const char* limit; // null: absent
        int allowedSwitchOns;
    } cases[] = {{nullptr, 4}, {"-1", 4}, {"", 4}, {"0", 0}, {"abc", 0}, {"2", 2}};
    enter();
    for (const Case& c : cases) {
        const char* name = c.limit ? c.limit : "absent";
        SCOPED_TRACE(name);
        MAppConfigDao::destroyInstance();
        if (c.limit) setting("cn_ai_times_limit", c.limit);
        ConfigQuest::getInstance()->setAutoplayCount(0);
        battle->resetAI();
        int on = 0;
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (!battle->aiOnOff()) {
                EXPECT_FALSE(aiOn());
                EXPECT_EQ(aiState(), QuestBattleAI::Idle);
                continue;
            }
            ++on;
            EXPECT_TRUE(aiOn());
            EXPECT_EQ(aiState(), QuestBattleAI::Thinking);
            EXPECT_TRUE(PelmoraOptionManager::getInstance()->getCNAIBattleOn());
            EXPECT_TRUE(battle->aiOnOff()); // switching off always works
            EXPECT_FALSE(aiOn());
            EXPECT_EQ(aiState(), QuestBattleAI::Idle);
            EXPECT_FALSE(PelmoraOptionManager::getInstance()->getCNAIBattleOn());
        }
        EXPECT_EQ(on, c.allowedSwitchOns);
        EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), c.allowedSwitchOns);
    }
}

TEST_F(QuestBattleAITest, ThinkingWaitsItsTimeThenDecides) {
    setting("cn_ai_thinking_time", "0.5");
    enter();
    paint(3);
    ASSERT_TRUE(battle->aiOnOff());
    steps(4, 0.125f); // exactly 0.5 s is not past it
    EXPECT_EQ(aiState(), QuestBattleAI::Thinking);
    steps(1, 0.125f);
    EXPECT_EQ(aiState(), QuestBattleAI::Decision);

    battle->setFalling(2); // nothing runs while a refill falls
    steps(5);
    EXPECT_EQ(aiState(), QuestBattleAI::Decision);
    battle->setFalling(0);
    battle->setQuestMode(QUEST_MODE_ATTACK);
    steps(1);
    EXPECT_EQ(aiState(), QuestBattleAI::Decision); // waits for the player's turn
    battle->setQuestMode(QUEST_MODE_READY);
    steps(1);
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_PLAYER_TURN); // the ready phase ended first
    EXPECT_EQ(aiState(), QuestBattleAI::Touch);
    EXPECT_EQ(queued(), 3);
}

// Each traced piece sounds a semitone above the one before; the step after the last piece
// ends the trace with its own sound and the battle's judgement.
TEST_F(QuestBattleAITest, AChainIsTracedPieceByPieceThenJudged) {
    SoundCues cues({{1, "13003", 100000, false, 1, 0}, {2, "13004", 100000, false, 1, 0}});
    enter();
    ASSERT_EQ(paint(5), 5);
    startDeciding();
    cues.started();
    steps(1);
    ASSERT_EQ(aiState(), QuestBattleAI::Touch);
    EXPECT_EQ(queued(), 5);
    steps(5); // no touching time: one piece per step
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 5);
    PeaceView* last = battle->getSelectedPeaceList().back();
    EXPECT_TRUE(last->isSelected());
    EXPECT_EQ(battle->getCurrentPeace(), last);
    EXPECT_EQ(battle->getChainCounter(), 0);
    const std::vector<middleware::inspect::SoundStart> traced = middleware::inspect::soundStartLog();
    steps(1);
    EXPECT_EQ(cues.started(),
              (std::vector<std::string>{"13003", "13003", "13003", "13003", "13003", "13004"}));
    std::vector<int> pitches;
    for (const auto& start : traced)
        for (const auto& playing : middleware::inspect::soundPlaybacks())
            if (playing.playbackId == start.playbackId) pitches.push_back(static_cast<int>(playing.pitch));
    EXPECT_EQ(pitches, (std::vector<int>{0, 100, 200, 300, 400}));
    EXPECT_EQ(battle->events, (std::vector<std::string>{"judge 5"}));
    EXPECT_EQ(battle->getChainCounter(), 1);
    EXPECT_EQ(battle->getErasePeaceCount()[0], 5);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    EXPECT_EQ(aiState(), QuestBattleAI::Thinking);
}

TEST_F(QuestBattleAITest, GroupSelectSelectsTheWholeChainAndJudgesItOneIntervalLater) {
    SoundCues cues({{1, "13003", 100000, false, 1, 0}, {2, "13004", 100000, false, 1, 0}});
    setting("cn_ai_touching_time", "0.25");
    enter();
    ASSERT_EQ(paint(4), 4);
    battle->setGroupSelect(true);
    startDeciding();
    cues.started();
    steps(1);
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 4);
    EXPECT_EQ(battle->getCurrentPeace(), battle->getSelectedPeaceList().front());
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(aiState(), QuestBattleAI::Touch);
    steps(1, 0.25f);
    EXPECT_TRUE(battle->events.empty());
    steps(1, 0.01f);
    EXPECT_EQ(battle->events, (std::vector<std::string>{"judge 4"}));
    EXPECT_TRUE(cues.started().empty()); // neither per-piece sounds nor the end sound
    EXPECT_EQ(aiState(), QuestBattleAI::Thinking);
}

TEST_F(QuestBattleAITest, DecisionOrderSkillThenBombThenRecoveryThenChain) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> settings;
        std::vector<std::pair<bool, bool>> princes; // full gauge, sealed; in party order
        bool bomb, recovery, fullHp, chain;
        std::string firstEvent;
        int recoveryCounted;
    } cases[] = {
        {"first full prince",
         {{"cn_ai_skill_enable", "1"}},
         {{false, false}, {true, false}, {true, false}},
         true,
         true,
         false,
         true,
         "skill 1",
         0},
        {"sealed prince skipped",
         {{"cn_ai_skill_enable", "1"}},
         {{true, true}, {true, false}},
         false,
         false,
         false,
         true,
         "skill 1",
         0},
        {"skills not allowed", {}, {{true, false}}, false, false, false, true, "judge 3", 0},
        {"bomb before chain",
         {{"cn_ai_skill_enable", "1"}, {"cn_ai_bomb_enable", "1"}},
         {{false, false}},
         true,
         true,
         false,
         true,
         "bomb",
         0},
        {"bombs not allowed", {{"cn_ai_recovery_enable", "1"}}, {}, true, true, false, true, "judge 1", 1},
        {"full HP: no recovery", {{"cn_ai_recovery_enable", "1"}}, {}, false, true, true, true, "judge 3", 0},
        {"no chain", {{"cn_ai_recovery_enable", "1"}}, {}, false, true, true, false, "noChain", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leave();
        MAppConfigDao::destroyInstance();
        ConfigQuest::destroyInstance();
        for (const auto& [name, value] : c.settings)
            setting(name, value);
        enter();
        battle->holdBoardCommands = true;
        paint(c.chain ? 3 : 0);
        const std::vector<QuestPlayer*> party = battle->getPlayerList();
        ASSERT_GE(party.size(), 3u);
        for (size_t i = 0; i < party.size(); ++i) {
            const bool full = i < c.princes.size() && c.princes[i].first;
            party[i]->setSkillValue(full ? 1.0f : 0.0f);
            if (i < c.princes.size() && c.princes[i].second) {
                QuestSkill::SkillCorrectInfo seal;
                seal.skillType = 39;
                seal.targetKind = 13;
                party[i]->applySkillCorrect(SKILL_SLOT_LEADER, seal);
            }
        }
        std::string bombAt;
        if (c.bomb) {
            PeaceView* bomb = pieceOfColumn(3, 1);
            ASSERT_NE(bomb, nullptr);
            bomb->kind = PIECE_KIND_BOMB;
            bombAt = "bomb " + std::to_string(bomb->column) + "," + std::to_string(bomb->row);
        }
        if (c.recovery) {
            PeaceView* recovery = pieceOfColumn(4, 2);
            ASSERT_NE(recovery, nullptr);
            recovery->kind = PIECE_KIND_RECOVERY;
        }
        battle->setPlayerHP(c.fullHp ? battle->getPlayerHPMax() : battle->getPlayerHPMax() / 2);
        const int counterBefore = battle->getRecoveryPeaceCounter();
        startDeciding();
        steps(c.chain ? 5 : 1); // a chain: decide, trace three, end
        ASSERT_FALSE(battle->events.empty());
        EXPECT_EQ(battle->events.front(), c.firstEvent == std::string("bomb") ? bombAt : c.firstEvent);
        EXPECT_EQ(battle->getRecoveryPeaceCounter() - counterBefore, c.recoveryCounted);
        EXPECT_EQ(aiState(), c.chain ? QuestBattleAI::Thinking : QuestBattleAI::Decision);
    }
}

TEST_F(QuestBattleAITest, ButtonSetUpFollowsTheServerAndTheStoredChoice) {
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    engine::RefPtr<engine::Node> autoPlay(engine::Node::create());
    engine::RefPtr<engine::Node> tips(engine::Node::create());
    PelmoraOptionManager::getInstance()->setCNAIBattleOn(true, false);
    enter(button.get(), autoPlay.get(), tips.get());
    // Automatic play does not exist: the battle's own set-up hid it and left it off.
    EXPECT_FALSE(autoPlay->isVisible());
    EXPECT_FALSE(tips->isVisible());
    EXPECT_FALSE(aiOn());

    setting("cn_ai_enable", "1");
    battle->setAIBtn(0, 1, false, false, false, false); // no account: not allowed
    EXPECT_TRUE(autoPlay->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(aiOn());

    registeredAccount();
    battle->setAIBtn(0, 1, false, false, false, false);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(aiOn()); // the stored choice
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(aiState(), QuestBattleAI::Idle); // no cycle until the next player turn
    battle->aiCheckContinue();
    EXPECT_EQ(aiState(), QuestBattleAI::Thinking);

    battle->setAIBtnEnable(false); // the tutorial battles
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(tips->isVisible());
    battle->resetAI();
    EXPECT_FALSE(aiOn());
    EXPECT_EQ(aiState(), QuestBattleAI::Idle);
}

// The stored choice switches automatic play on for the next quest only as a counted
// switch-on: the quest limit holds and the finish reports the automatic play.
TEST_F(QuestBattleAITest, TheStoredChoiceIsACountedSwitchOn) {
    setting("cn_ai_enable", "1");
    registeredAccount();
    enter();
    struct Case {
        const char* limit; // null: absent
        std::int64_t countBefore;
        bool on;
        std::int64_t countAfter;
    } cases[] = {
        {nullptr, 0, true, 1}, {"99999999999", 0, true, 1}, // beyond every range: no limit reached
        {"1", 0, true, 1},     {"1", 1, false, 1},          {"0", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit ? c.limit : "absent");
        setting("cn_ai_times_limit", c.limit ? c.limit : "-1");
        ConfigQuest::getInstance()->setAutoplayCount(c.countBefore);
        PelmoraOptionManager::getInstance()->setCNAIBattleOn(true, false);
        battle->resetAI();
        battle->setAIBtn(0, 1, false, false, false, false);
        EXPECT_EQ(aiOn(), c.on);
        EXPECT_EQ(testsupport::TestAccess::aiEnabledOf(*battle), c.on);
        EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), c.countAfter);
        // Set up again while on (a second call): no second count.
        battle->setAIBtn(0, 1, false, false, false, false);
        EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), c.countAfter);
    }
    // A stored "off" switches it off without a count.
    PelmoraOptionManager::getInstance()->setCNAIBattleOn(false, false);
    battle->setAIBtn(0, 1, false, false, false, false);
    EXPECT_FALSE(aiOn());
}

// The battle's automatic-play button switches it on and off, with its image and its tip.
TEST_F(QuestBattleAITest, TheButtonSwitchesItOnAndOffOnce) {
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    engine::RefPtr<engine::Node> tips(engine::Node::create());
    enter(button.get(), nullptr, tips.get());
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_DOWN);
    EXPECT_FALSE(aiOn()); // only a release inside switches
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(aiOn());
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), 1); // one switch-on, not two
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(aiOn());
    EXPECT_FALSE(tips->isVisible());
    EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), 1);
}

TEST_F(QuestBattleAITest, SwitchedOnTheBattleTracesTheRedChainFrameByFrame) {
    enter();
    EXPECT_FALSE(aiOn()); // every battle starts with automatic play off
    const int red = paint();
    ASSERT_GE(red, 3);
    ASSERT_TRUE(battle->aiOnOff());
    EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), 1);
    int frame = 0;
    for (; frame < 240 && battle->getChainCounter() == 0; ++frame)
        frames(1);
    ASSERT_EQ(battle->getChainCounter(), 1) << "no chain judged in " << frame << " frames";
    EXPECT_EQ(battle->getErasePeaceCount()[0], red); // the whole red column, traced piece by piece
    EXPECT_GT(frame, red);                           // one piece a step after the thinking time
    EXPECT_EQ(aiState(), QuestBattleAI::Thinking);
}

// While the battle is paused (its menu or a cut-in over it) automatic play stands still: no skill,
// no trace under the popup, whoever steps it. It goes on once the pause ends.
TEST_F(QuestBattleAITest, APausedBattleHoldsAutomaticPlayUntilItResumes) {
    enter();
    paint();
    battle->pauseInternal();
    ASSERT_TRUE(battle->aiOnOff());
    frames(120);
    steps(10, 0.5f);
    EXPECT_EQ(battle->getChainCounter(), 0);
    EXPECT_EQ(aiState(), QuestBattleAI::Thinking);
    EXPECT_EQ(queued(), 0) << "nothing traced under the pause";
    battle->resumeInternal(0);
    for (int frame = 0; frame < 240 && battle->getChainCounter() == 0; ++frame)
        frames(1);
    EXPECT_EQ(battle->getChainCounter(), 1);
}

// While automatic play is on the battle takes no touch at all: not on a piece, not on an
// enemy, not below the board in the ready phase (which would start the turn). A finger
// tracing when it goes on loses its chain. Switched off, the touches come back.
TEST_F(QuestBattleAITest, WhileOnTheBattleRefusesEveryTouch) {
    enter();
    paint();
    auto pos = [this](int x, int y) { return battle->getPeacePosition(battle->getPeaceFromCell(x, y)); };
    ASSERT_TRUE(battle->onTouchBegan(touchAt(pos(0, 0)), nullptr));
    battle->onTouchMoved(touchAt(pos(0, 2)), nullptr);
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 2);

    ASSERT_TRUE(battle->aiOnOff());
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0); // the finger's half-built chain is gone
    battle->onTouchMoved(touchAt(pos(0, 4)), nullptr);
    battle->onTouchEnded(touchAt(pos(0, 4)), nullptr);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    EXPECT_EQ(battle->getChainCounter(), 0);

    ASSERT_FALSE(battle->getMonsterList().empty());
    QuestMonster* enemy = battle->getMonsterList().front();
    ASSERT_NE(enemy, nullptr);
    const engine::Vec2 enemyAt = enemy->getParent()->convertToWorldSpace(enemy->getPosition());
    struct Case {
        const char* name;
        engine::Vec2 at;
        int mode;
    } cases[] = {
        {"a piece", pos(0, 4), QUEST_MODE_PLAYER_TURN},
        {"an enemy", enemyAt, QUEST_MODE_PLAYER_TURN},
        {"below the board, ready", engine::Vec2(10, 10), QUEST_MODE_READY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->setQuestMode(c.mode);
        EXPECT_FALSE(battle->onTouchBegan(touchAt(c.at), nullptr));
        EXPECT_EQ(battle->getQuestMode(), c.mode);
        EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    }

    ASSERT_TRUE(battle->aiOnOff());
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    EXPECT_TRUE(battle->onTouchBegan(touchAt(pos(0, 4)), nullptr));
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 1);
}

// The skill meters cannot be tapped while automatic play is on, also after a new turn's
// ready set-up (which frees them for the player); switched off, they can.
TEST_F(QuestBattleAITest, TheSkillMetersFollowTheSwitchThroughEveryReadySetUp) {
    enter();
    std::vector<engine::RefPtr<QuestSkillPeace>> meters;
    for (QuestPlayer* p : battle->getPlayerList()) {
        ASSERT_NE(p, nullptr);
        meters.emplace_back(engine::createAutoreleased<QuestSkillPeace>()); // a meter without its art
        ASSERT_NE(meters.back(), nullptr);
        p->setSkillMeterNode(meters.back().get());
        meters.back()->setTapEnable(true);
    }
    ASSERT_FALSE(meters.empty());
    ASSERT_TRUE(battle->aiOnOff());
    for (const auto& meter : meters)
        EXPECT_FALSE(meter->getTapEnable());
    for (int again = 0; again < 2; ++again) {
        battle->setupReadyMode();
        for (const auto& meter : meters)
            EXPECT_FALSE(meter->getTapEnable());
        EXPECT_EQ(aiState(), QuestBattleAI::Thinking);
    }
    ASSERT_TRUE(battle->aiOnOff());
    for (const auto& meter : meters)
        EXPECT_TRUE(meter->getTapEnable());
    battle->setupReadyMode();
    EXPECT_EQ(aiState(), QuestBattleAI::Idle); // off: no new cycle
    for (QuestPlayer* p : battle->getPlayerList())
        p->setSkillMeterNode(nullptr);
}

// Automatic play leaves no piece of a fever chain's sweep behind, whether it is switched off
// mid-trace or a trace it made is judged: left over, the sweep would join the player's next chain.
TEST_F(QuestBattleAITest, NoSweptPieceIsLeftBehind) {
    struct Case {
        const char* name;
        bool switchOff;
    } cases[] = {{"switched off mid-trace", true}, {"its trace judged", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leave();
        enter();
        ASSERT_EQ(paint(3), 3);
        startDeciding();
        steps(2); // decide, trace the first piece
        ASSERT_EQ(aiState(), QuestBattleAI::Touch);
        battle->leaveSweep(pieceOfColumn(3, 0));
        if (c.switchOff)
            ASSERT_TRUE(battle->aiOnOff());
        else
            steps(3); // the other two pieces, then the end
        EXPECT_EQ(battle->getChainCounter(), c.switchOff ? 0 : 1);
        EXPECT_TRUE(battle->sweep().empty());
        EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    }
}

// The turn's time runs out while automatic play is still tracing: nothing more is traced or
// judged in the turn result, and the next turn traces a fresh chain.
TEST_F(QuestBattleAITest, ATraceCutByTheTurnTimeIsDroppedAndTheNextTurnTracesAgain) {
    enter();
    paint();
    frames(1);
    ASSERT_TRUE(battle->aiOnOff());
    for (int frame = 0; frame < 240 && battle->getSelTargetPeaceCount() < 2; ++frame)
        frames(1);
    ASSERT_EQ(aiState(), QuestBattleAI::Touch);
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 2);

    battle->onTurnTimeUp();
    ASSERT_NE(battle->getQuestMode(), QUEST_MODE_PLAYER_TURN);
    frames(10);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    EXPECT_EQ(battle->getChainCounter(), 0);
    EXPECT_NE(aiState(), QuestBattleAI::Touch);
    EXPECT_EQ(queued(), 0);

    // The next turn: the board again, then the ready phase hands over to automatic play.
    paint();
    battle->setupReadyMode();
    frames(1);
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    for (int frame = 0; frame < 240 && battle->getChainCounter() == 0; ++frame)
        frames(1);
    EXPECT_EQ(battle->getChainCounter(), 1);
}
