#pragma once
// This edition's automatic play inside the battle: a button switches it on and off;
// while on, each cycle waits a random thinking time, then fires a prince's skill, a bomb
// or a recovery piece, or traces a chain that AIController picks, one piece per touch
// interval, and ends the trace so that the battle judges it as a player's. The battle
// reaches it through QuestBattleAIHost and drives aiSchedule with the frame time.
#include <list>
#include <vector>

#include "engine/math/Geometry.h"

class PeaceView;
class QuestPlayer;
struct SkillData;
namespace engine {
class ControlButton;
class Node;
} // namespace engine

// What automatic play asks of the battle screen.
class QuestBattleAIHost {
public:
    virtual ~QuestBattleAIHost() = default;
    virtual int getQuestMode() const = 0; // a QuestMode value
    // Ends the ready phase and starts the player's turn.
    virtual void countDownForTurnMode() = 0;
    // Pieces of a refill still falling; no step runs while there are any.
    virtual int getFallingPeaceCount() const = 0;
    virtual std::vector<QuestPlayer*> getPlayerList() const = 0;
    virtual void onExecPlayerSkill(QuestPlayer* prince, const SkillData& skill) = 0;
    virtual std::vector<PeaceView*> getPeaceViewList() const = 0;
    virtual float getPlayerHP() const = 0;
    virtual float getPlayerHPMax() const = 0;
    virtual std::vector<engine::Vec2> getEnableToClearPeaceList() const = 0;
    virtual bool isGroupSelect() const = 0;
    virtual PeaceView* getPeaceFromMatrix(const engine::Vec2& position) const = 0;
    virtual void setCurrentPeace(PeaceView* piece) = 0;
    virtual std::vector<PeaceView*> getSelectedPeaceList() const = 0;
    virtual void setSelectedPeaceList(std::vector<PeaceView*> pieces) = 0;
    virtual void addRecoveryPeaceCounter(int count) = 0;
    // The battle's commands: the no-chain cut-in and shuffle, and a bomb exploding at a
    // board position.
    virtual void executeNoChainCommand() = 0;
    virtual void executeBombCommand(const engine::Vec2& position) = 0;
    virtual void doCheckResultAction() = 0;
    virtual int getPopRecoveryPointValue(int multiplier, bool* shown) = 0;
    virtual void popRecoveryPointEffect(int points) = 0;
    // Also empties the secondary selection list.
    virtual void resetSelectPeaceState() = 0;
    virtual void selectGroup() = 0;
    virtual void setHintMode(bool on) = 0;
    virtual void setTapEnableSkillPeace(bool enable) = 0;
    // pitch in cents
    virtual void playSE(const char* cue, float pitch) = 0;
    // Automatic play was switched on or off (aiOn changed, or was set again).
    virtual void onAIOnChanged(bool) {}
};

class QuestBattleAI {
public:
    enum AIState : int { Idle = 0, Thinking = 1, Decision = 2, Touch = 3 };
    static constexpr const char* kButtonImageOff = "images/ui/ico_auto_play_on.png"; // shown while off
    static constexpr const char* kButtonImageOn = "images/ui/ico_auto_play_off.png"; // shown while on

    // host is not owned and must outlive this object.
    explicit QuestBattleAI(QuestBattleAIHost* host);
    // The battle's layout members "_autoplayButton", "_auto_play" and "_auto_play_tips";
    // not owned, any may be null.
    void setLayoutMembers(engine::ControlButton* button, engine::Node* autoPlay, engine::Node* tips);

    void resetAI();
    // False when switching on is refused (the quest's use limit reached).
    bool aiOnOff();
    void setAIBtnSprite();
    void setAITips(bool visible);
    void setAIBtnEnable(bool enable);
    void setAIBtn(long, long questGroupId, bool scoreMode, bool scoreModeUltimate, bool puzzleMission,
                  bool raid);
    void aiCheckContinue();
    void aiResetTouch();
    void aiSchedule(float dt);
    void aiThinkingSchedule(float dt);
    void doAIPlayDecision();
    void aiTouchSchedule(float dt);
    void doAIPlayTouch();
    void doAIResult();

    bool isAIOn() const { return aiOn; }
    AIState getAIState() const { return aiState; }
    const std::list<engine::Vec2>& getAITouchList() const { return aiTouchList; }

private:
    PeaceView* firstPieceOfKind(int kind) const;
    // Switches aiOn on and counts it, unless "cn_ai_times_limit" is reached (then false).
    bool countSwitchOn();

    QuestBattleAIHost* _host; // not owned
    engine::ControlButton* _button = nullptr;
    engine::Node* _autoPlay = nullptr;
    engine::Node* _tips = nullptr;

    bool aiOn = false;
    AIState aiState = Idle;
    std::list<engine::Vec2> aiTouchList;
    float aiThinkingTimer = 0.0f;
    float aiTouchTimer = 0.0f;
};
