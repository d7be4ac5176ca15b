#include "Classes/CN/QuestBattleAI.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Classes/CN/AIController.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"

namespace {

// A board of pieces by position and a log of what automatic play asked of the battle.
class FakeBattle : public QuestBattleAIHost {
public:
    int getQuestMode() const override { return questMode; }
    void countDownForTurnMode() override {
        calls.push_back("countDown");
        questMode = QUEST_MODE_PLAYER_TURN;
    }
    int getFallingPeaceCount() const override { return falling; }
    std::vector<QuestPlayer*> getPlayerList() const override { return players; }
    void onExecPlayerSkill(QuestPlayer* prince, const SkillData& skill) override {
        calls.push_back("skill " + std::to_string(prince->getPlayerIndex()) + " " + skill.name);
    }
    std::vector<PeaceView*> getPeaceViewList() const override {
        std::vector<PeaceView*> out;
        for (const auto& p : pieces)
            out.push_back(p.get());
        return out;
    }
    float getPlayerHP() const override { return hp; }
    float getPlayerHPMax() const override { return 1000.0f; }
    std::vector<engine::Vec2> getEnableToClearPeaceList() const override { return group; }
    bool isGroupSelect() const override { return groupSelect; }
    PeaceView* getPeaceFromMatrix(const engine::Vec2& position) const override {
        for (const auto& p : pieces)
            if (p->column == position.x && p->row == position.y) return p.get();
        return nullptr;
    }
    void setCurrentPeace(PeaceView* piece) override { current = piece; }
    std::vector<PeaceView*> getSelectedPeaceList() const override { return selected; }
    // As the battle does: a piece appended at the end becomes the current one.
    void setSelectedPeaceList(std::vector<PeaceView*> list) override {
        if (list.size() > selected.size()) current = list.back();
        selected = std::move(list);
    }
    void addRecoveryPeaceCounter(int count) override { calls.push_back("recovery " + std::to_string(count)); }
    void executeNoChainCommand() override { calls.push_back("noChain"); }
    void executeBombCommand(const engine::Vec2& p) override {
        calls.push_back("bomb " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
    }
    void doCheckResultAction() override {
        calls.push_back("judge " + std::to_string(selected.size()));
        judged.push_back(selected);
    }
    int getPopRecoveryPointValue(int, bool* shown) override {
        *shown = recoveryPoints > 0;
        return recoveryPoints;
    }
    void popRecoveryPointEffect(int points) override { calls.push_back("pop " + std::to_string(points)); }
    void resetSelectPeaceState() override {
        for (PeaceView* p : selected)
            p->setSelected(false);
        selected.clear();
        current = nullptr;
    }
    void selectGroup() override { calls.push_back("selectGroup"); }
    void setHintMode(bool) override {}
    void setTapEnableSkillPeace(bool enable) override { tapEnabled = enable; }
    void playSE(const char* cue, float pitch) override {
        sounds.push_back(std::string(cue) + "@" + std::to_string(static_cast<int>(pitch)));
    }
    void onAIOnChanged(bool on) override { aiOn = on; }

    PeaceView* addPiece(int x, int y, int kind = PIECE_KIND_NORMAL) {
        engine::RefPtr<PeaceView> p(PeaceView::create());
        p->column = x;
        p->row = y;
        p->kind = kind;
        pieces.push_back(p);
        return p.get();
    }

    int questMode = QUEST_MODE_PLAYER_TURN;
    int falling = 0;
    float hp = 500.0f;
    bool groupSelect = false;
    bool tapEnabled = true;
    int recoveryPoints = 0;
    bool aiOn = false; // as the battle is told
    std::vector<QuestPlayer*> players;
    std::vector<engine::RefPtr<PeaceView>> pieces;
    std::vector<engine::Vec2> group;
    std::vector<PeaceView*> selected;
    PeaceView* current = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> sounds;
    std::vector<std::vector<PeaceView*>> judged;
};

} // namespace

class QuestBattleAITest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AIController::destroyInstance();
        ConfigQuest::destroyInstance();
        PelmoraOptionManager::getInstance()->setCNAIBattleOn(false, false);
        ai = std::make_unique<QuestBattleAI>(&battle);
    }
    void TearDown() override {
        ai.reset();
        battle.pieces.clear();
        for (ConfigPlayer* c : configs)
            c->release();
        AIController::destroyInstance();
        ConfigQuest::destroyInstance();
        MAppConfigDao::destroyInstance();
        TAccountDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        EngineFixture::TearDown();
    }
    static void setting(const std::string& name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    QuestPlayer* prince(int index, bool full, bool sealed = false) {
        auto* config = new ConfigPlayer();
        SkillData skill;
        skill.name = "skill" + std::to_string(index);
        skill.skillDivision = 1;
        config->skills.push_back(skill);
        config->specificSkill = skill; // as the configuration keeps its battle skill
        configs.push_back(config);
        QuestPlayer* p = QuestPlayer::create(index, config);
        p->setSkillValue(full ? 1.0f : 0.0f);
        if (sealed) {
            QuestSkill::SkillCorrectInfo seal;
            seal.skillType = 39;
            seal.targetKind = 13;
            p->applySkillCorrect(0, seal);
        }
        battle.players.push_back(p);
        return p;
    }
    // A vertical line of pieces in column 1.
    void line(int n) {
        for (int i = 0; i < n; ++i) {
            battle.addPiece(1, 1 + 2 * i);
            battle.group.emplace_back(1.0f, static_cast<float>(1 + 2 * i));
        }
    }
    void steps(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            ai->aiSchedule(dt);
    }
    // Switches on and thinks past the thinking time.
    void startDeciding() {
        ASSERT_TRUE(ai->aiOnOff());
        steps(1, 1.0f);
        ASSERT_EQ(ai->getAIState(), QuestBattleAI::Decision);
    }

    FakeBattle battle;
    std::unique_ptr<QuestBattleAI> ai;
    std::vector<ConfigPlayer*> configs;
};

TEST_F(QuestBattleAITest, SwitchOnCountsAndObeysTheQuestLimit) {
    struct Case {
        const char* limit; // null: absent
        int allowedSwitchOns;
    } cases[] = {{nullptr, 4}, {"-1", 4}, {"", 4}, {"0", 0}, {"abc", 0}, {"2", 2}};
    for (const Case& c : cases) {
        MAppConfigDao::destroyInstance();
        ConfigQuest::destroyInstance();
        if (c.limit) setting("cn_ai_times_limit", c.limit);
        ai->resetAI();
        int on = 0;
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (!ai->aiOnOff()) {
                EXPECT_FALSE(ai->isAIOn());
                EXPECT_EQ(ai->getAIState(), QuestBattleAI::Idle);
                continue;
            }
            ++on;
            EXPECT_TRUE(ai->isAIOn());
            EXPECT_TRUE(battle.aiOn); // the battle refuses the player's touches now
            EXPECT_EQ(ai->getAIState(), QuestBattleAI::Thinking);
            EXPECT_FALSE(battle.tapEnabled);
            EXPECT_TRUE(PelmoraOptionManager::getInstance()->getCNAIBattleOn());
            EXPECT_TRUE(ai->aiOnOff()); // switching off always works
            EXPECT_FALSE(ai->isAIOn());
            EXPECT_FALSE(battle.aiOn);
            EXPECT_TRUE(battle.tapEnabled);
            EXPECT_FALSE(PelmoraOptionManager::getInstance()->getCNAIBattleOn());
        }
        const char* name = c.limit ? c.limit : "absent";
        EXPECT_EQ(on, c.allowedSwitchOns) << name;
        EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), c.allowedSwitchOns) << name;
    }
}

TEST_F(QuestBattleAITest, ThinkingWaitsItsTimeThenDecides) {
    setting("cn_ai_thinking_time", "0.5");
    ASSERT_TRUE(ai->aiOnOff());
    steps(4, 0.125f); // exactly 0.5 s is not past it
    EXPECT_EQ(ai->getAIState(), QuestBattleAI::Thinking);
    steps(1, 0.125f);
    EXPECT_EQ(ai->getAIState(), QuestBattleAI::Decision);

    battle.falling = 2; // nothing runs while a refill falls
    line(3);
    steps(5);
    EXPECT_EQ(ai->getAIState(), QuestBattleAI::Decision);
    battle.falling = 0;
    battle.questMode = QUEST_MODE_ATTACK;
    steps(1);
    EXPECT_EQ(ai->getAIState(), QuestBattleAI::Decision); // waits for the player's turn
    battle.questMode = QUEST_MODE_READY;
    steps(1);
    EXPECT_EQ(battle.calls.front(), "countDown");
    EXPECT_EQ(ai->getAIState(), QuestBattleAI::Touch);
}

TEST_F(QuestBattleAITest, AChainIsTracedPieceByPieceThenJudged) {
    line(5);
    battle.recoveryPoints = 40;
    startDeciding();
    steps(1);
    ASSERT_EQ(ai->getAIState(), QuestBattleAI::Touch);
    EXPECT_EQ(ai->getAITouchList().size(), 5u);
    steps(5); // no touching time: one piece per step
    EXPECT_EQ(battle.selected.size(), 5u);
    EXPECT_TRUE(battle.selected.back()->isSelected());
    EXPECT_EQ(battle.current, battle.selected.back());
    EXPECT_TRUE(battle.judged.empty());
    steps(1); // the step after the last piece ends the trace
    EXPECT_EQ(battle.sounds, (std::vector<std::string>{"13003@0", "13003@100", "13003@200", "13003@300",
                                                       "13003@400", "13004@0"}));
    ASSERT_EQ(battle.judged.size(), 1u);
    EXPECT_EQ(battle.judged[0].size(), 5u);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"judge 5", "pop 40"}));
    EXPECT_TRUE(battle.selected.empty());
    EXPECT_EQ(ai->getAIState(), QuestBattleAI::Thinking);
}

TEST_F(QuestBattleAITest, GroupSelectSelectsTheWholeChainAndJudgesItOneIntervalLater) {
    setting("cn_ai_touching_time", "0.25");
    battle.groupSelect = true;
    line(4);
    startDeciding();
    steps(1);
    EXPECT_EQ(battle.selected.size(), 4u);
    EXPECT_EQ(battle.current, battle.selected.front());
    EXPECT_TRUE(ai->getAITouchList().empty());
    steps(1, 0.25f);
    EXPECT_TRUE(battle.judged.empty());
    steps(1, 0.01f);
    ASSERT_EQ(battle.judged.size(), 1u);
    EXPECT_EQ(battle.judged[0].size(), 4u);
    EXPECT_TRUE(battle.sounds.empty()); // neither per-piece sounds nor the end sound
    EXPECT_EQ(battle.calls.back(), "selectGroup");
}

TEST_F(QuestBattleAITest, DecisionOrderSkillThenBombThenRecoveryThenChain) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> settings;
        std::vector<std::pair<bool, bool>> princes; // full gauge, sealed
        bool bomb, recovery, fullHp, chain;
        std::string firstCall;
    } cases[] = {
        {"first full prince",
         {{"cn_ai_skill_enable", "1"}},
         {{false, false}, {true, false}, {true, false}},
         true,
         true,
         false,
         true,
         "skill 1 skill1"},
        {"sealed prince skipped",
         {{"cn_ai_skill_enable", "1"}},
         {{true, true}, {true, false}},
         false,
         false,
         false,
         true,
         "skill 1 skill1"},
        {"skills not allowed", {}, {{true, false}}, false, false, false, true, "judge 3"},
        {"bomb before chain",
         {{"cn_ai_skill_enable", "1"}, {"cn_ai_bomb_enable", "1"}},
         {{false, false}},
         true,
         true,
         false,
         true,
         "bomb 4,6"},
        {"bombs not allowed", {{"cn_ai_recovery_enable", "1"}}, {}, true, true, false, true, "recovery 1"},
        {"full HP: no recovery", {{"cn_ai_recovery_enable", "1"}}, {}, false, true, true, true, "judge 3"},
        {"no chain", {{"cn_ai_recovery_enable", "1"}}, {}, false, true, true, false, "noChain"},
    };
    for (const Case& c : cases) {
        ai.reset();
        battle = FakeBattle();
        MAppConfigDao::destroyInstance();
        ConfigQuest::destroyInstance();
        ai = std::make_unique<QuestBattleAI>(&battle);
        for (const auto& [name, value] : c.settings)
            setting(name, value);
        int index = 0;
        for (const auto& [full, sealed] : c.princes)
            prince(index++, full, sealed);
        if (c.bomb) battle.addPiece(4, 6, PIECE_KIND_BOMB);
        if (c.recovery) battle.addPiece(4, 8, PIECE_KIND_RECOVERY);
        battle.hp = c.fullHp ? 1000.0f : 500.0f;
        if (c.chain) line(3);
        startDeciding();
        steps(c.chain ? 5 : 1); // a chain: decide, trace three, end
        ASSERT_FALSE(battle.calls.empty()) << c.name;
        EXPECT_EQ(battle.calls.front(), c.firstCall) << c.name;
        EXPECT_EQ(ai->getAIState(), c.chain ? QuestBattleAI::Thinking : QuestBattleAI::Decision) << c.name;
    }
}

TEST_F(QuestBattleAITest, ButtonSetUpFollowsTheServerAndTheStoredChoice) {
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    engine::RefPtr<engine::Node> autoPlay(engine::Node::create());
    engine::RefPtr<engine::Node> tips(engine::Node::create());
    ai->setLayoutMembers(button.get(), autoPlay.get(), tips.get());
    PelmoraOptionManager::getInstance()->setCNAIBattleOn(true, false);

    ai->setAIBtn(0, 1, false, false, false, false); // automatic play does not exist
    EXPECT_FALSE(autoPlay->isVisible());
    EXPECT_FALSE(tips->isVisible());
    EXPECT_FALSE(ai->isAIOn());

    setting("cn_ai_enable", "1");
    ai->setAIBtn(0, 1, false, false, false, false); // no account: not allowed
    EXPECT_TRUE(autoPlay->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(ai->isAIOn());

    TAccount account;
    account.accountId = 1;
    account.registerStatus = 1;
    TAccountDao::updateEntity(account);
    ai->setAIBtn(0, 1, false, false, false, false);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(ai->isAIOn()); // the stored choice
    EXPECT_TRUE(battle.aiOn);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(ai->getAIState(), QuestBattleAI::Idle); // no cycle until the next player turn
    ai->aiCheckContinue();
    EXPECT_EQ(ai->getAIState(), QuestBattleAI::Thinking);

    ai->setAIBtnEnable(false); // the tutorial battles
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(tips->isVisible());
    ai->resetAI();
    EXPECT_FALSE(battle.aiOn);
}

// The stored choice switches automatic play on for the next quest only as a counted
// switch-on: the quest limit holds and the finish reports the automatic play.
TEST_F(QuestBattleAITest, TheStoredChoiceIsACountedSwitchOn) {
    setting("cn_ai_enable", "1");
    TAccount account;
    account.accountId = 1;
    account.registerStatus = 1;
    TAccountDao::updateEntity(account);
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
        ai->resetAI();
        ai->setAIBtn(0, 1, false, false, false, false);
        EXPECT_EQ(ai->isAIOn(), c.on);
        EXPECT_EQ(battle.aiOn, c.on);
        EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), c.countAfter);
        // Set up again while on (a second call): no second count.
        ai->setAIBtn(0, 1, false, false, false, false);
        EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), c.countAfter);
    }
    // A stored "off" switches it off without a count.
    PelmoraOptionManager::getInstance()->setCNAIBattleOn(false, false);
    ai->setAIBtn(0, 1, false, false, false, false);
    EXPECT_FALSE(ai->isAIOn());
}
