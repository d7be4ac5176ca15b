#pragma once
// What every room of the battle may ask of it, declared once: the other rooms, reached
// only through these accessors, and the few values of the whole screen that most rooms
// read. The battle implements it; each room derives from it virtually, so the battle holds
// one copy and overrides each call once. A room's own needs stay at the end of its header.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BattleMemberLogicManager;
class CountdownClock;
class ConfigMonster;
class ConfigPeaceLib;
class ConfigQuestBattle;
class DebugParam;
class PartsBase;
class PeaceView;
class PelmoraCoreLayer;
class PuzzleMissionLogic;
class QuestMonster;
class QuestPlayer;
class RenderEffectNode;
class TurnTimer;
enum class CardVoiceType : int;
namespace engine {
class FiniteTimeAction;
class Label;
class Node;
class Sprite;
} // namespace engine

class QuestBattleAI;
class QuestBattleAttack;
class QuestBattleBoard;
class QuestBattleBoardFx;
class QuestBattleChain;
class QuestBattleDebugParam;
class QuestBattleDisplay;
class QuestBattleEffects;
class QuestBattleEnemyPoison;
class QuestBattleEnemySkill;
class QuestBattleFever;
class QuestBattleFinish;
class QuestBattleFlowCutIn;
class QuestBattleFlowSave;
class QuestBattleFlowRequest;
class QuestBattleGauges;
class QuestBattleNextStage;
class QuestBattlePopups;
class QuestBattleSkill;
class QuestBattleSkillBoard;
class QuestBattleSkillGuard;
class QuestBattleSmallFigure;
class QuestBattleSoul;
class QuestBattleStageBackground;
class QuestBattleStageBoss;
class QuestBattleStageEvent;
class QuestBattleStageMission;
class QuestBattleStageStart;
class QuestBattleStageTutorial;
class QuestBattleTurn;
class QuestBattleUnits;
class QuestBattleViewRing;

class QuestBattleRooms {
public:
    using Done = std::function<void()>;
    // A queued step's continuation: runs the next step, answers true.
    using QueueDone = std::function<bool()>;
    // A queued step: runs, calls its continuation once when done.
    using QueueStep = std::function<bool(QueueDone)>;

protected:
    virtual ~QuestBattleRooms() = default;

    // --- the rooms (the battle answers each with itself) ---
    virtual QuestBattleAI& ai() = 0;
    virtual const QuestBattleAI& ai() const = 0;
    virtual QuestBattleAttack& attack() = 0;
    virtual const QuestBattleAttack& attack() const = 0;
    virtual QuestBattleBoard& board() = 0;
    virtual const QuestBattleBoard& board() const = 0;
    virtual QuestBattleBoardFx& boardFx() = 0;
    virtual const QuestBattleBoardFx& boardFx() const = 0;
    virtual QuestBattleChain& chain() = 0;
    virtual const QuestBattleChain& chain() const = 0;
    virtual QuestBattleDisplay& display() = 0;
    virtual const QuestBattleDisplay& display() const = 0;
    virtual QuestBattleEffects& effects() = 0;
    virtual const QuestBattleEffects& effects() const = 0;
    virtual QuestBattleEnemySkill& enemySkills() = 0;
    virtual const QuestBattleEnemySkill& enemySkills() const = 0;
    virtual QuestBattleEnemyPoison& poison() = 0;
    virtual const QuestBattleEnemyPoison& poison() const = 0;
    virtual QuestBattleFever& fever() = 0;
    virtual const QuestBattleFever& fever() const = 0;
    virtual QuestBattleFinish& finish() = 0;
    virtual const QuestBattleFinish& finish() const = 0;
    virtual QuestBattleFlowSave& flowSave() = 0;
    virtual const QuestBattleFlowSave& flowSave() const = 0;
    virtual QuestBattleFlowCutIn& cutIns() = 0;
    virtual const QuestBattleFlowCutIn& cutIns() const = 0;
    virtual QuestBattleNextStage& nextStage() = 0;
    virtual const QuestBattleNextStage& nextStage() const = 0;
    virtual QuestBattleGauges& gauges() = 0;
    virtual const QuestBattleGauges& gauges() const = 0;
    virtual QuestBattlePopups& popups() = 0;
    virtual const QuestBattlePopups& popups() const = 0;
    virtual QuestBattleSkill& skills() = 0;
    virtual const QuestBattleSkill& skills() const = 0;
    virtual QuestBattleSkillBoard& skillBoard() = 0;
    virtual const QuestBattleSkillBoard& skillBoard() const = 0;
    virtual QuestBattleSkillGuard& skillguard() = 0;
    virtual const QuestBattleSkillGuard& skillguard() const = 0;
    virtual QuestBattleSmallFigure& smallFigures() = 0;
    virtual const QuestBattleSmallFigure& smallFigures() const = 0;
    virtual QuestBattleDebugParam& tuningRoom() = 0;
    virtual const QuestBattleDebugParam& tuningRoom() const = 0;
    virtual QuestBattleFlowRequest& requests() = 0;
    virtual const QuestBattleFlowRequest& requests() const = 0;
    virtual QuestBattleSoul& soul() = 0;
    virtual const QuestBattleSoul& soul() const = 0;
    virtual QuestBattleStageBackground& scenery() = 0;
    virtual const QuestBattleStageBackground& scenery() const = 0;
    virtual QuestBattleStageEvent& stageEvents() = 0;
    virtual const QuestBattleStageEvent& stageEvents() const = 0;
    virtual QuestBattleStageBoss& stageboss() = 0;
    virtual const QuestBattleStageBoss& stageboss() const = 0;
    virtual QuestBattleStageMission& mission() = 0;
    virtual const QuestBattleStageMission& mission() const = 0;
    virtual QuestBattleStageStart& stageStart() = 0;
    virtual const QuestBattleStageStart& stageStart() const = 0;
    virtual QuestBattleStageTutorial& tutorials() = 0;
    virtual const QuestBattleStageTutorial& tutorials() const = 0;
    virtual QuestBattleTurn& turn() = 0;
    virtual const QuestBattleTurn& turn() const = 0;
    virtual QuestBattleUnits& units() = 0;
    virtual const QuestBattleUnits& units() const = 0;
    virtual QuestBattleViewRing& viewRing() = 0;
    virtual const QuestBattleViewRing& viewRing() const = 0;

    // --- the screen's values most rooms read ---
    // The screen itself, to add a child, show a popup or schedule a call.
    virtual PelmoraCoreLayer* screenLayer() = 0;
    virtual const std::shared_ptr<ConfigQuestBattle>& getConfig() const = 0;
    virtual int getQuestMode() const = 0;
    virtual bool isPuzzleMissionBattle() const = 0;
    virtual PuzzleMissionLogic* getPuzzleMissionLogic() const = 0;
    virtual DebugParam* getDebugParam() const = 0;
    virtual int getStageNum() const = 0;
    virtual int getStageCounter() const = 0;
    virtual int currentStageIndex() const = 0;
    virtual std::vector<QuestPlayer*> getPlayerList() const = 0;
    // The stage's enemies (the units room's).
    virtual const std::vector<QuestMonster*>& getMonsterList() const = 0;
    virtual void playRandomPlayerVoice(CardVoiceType voice) = 0;
    virtual void execDelay(float seconds, Done done) = 0;
    virtual int executeCommand(int command, void* argument) = 0;
    virtual bool isTimeScaleFixed() const = 0;
    // The board is on show (view flag 2): set by a restore or the slide-in, cleared by a new board.
    virtual bool isBoardShown() const = 0;
    virtual void setBoardShown(bool shown) = 0;
    // The party has run in (view flag 1): it runs in once a battle.
    virtual bool isPartyEntered() const = 0;
    virtual void setPartyEntered() = 0;
    // The step queue, the pause and the turn's mode, timer and end.
    virtual void pushQueue(QueueStep step) = 0;
    virtual void executeQueue() = 0;
    virtual void clearQueue() = 0;
    virtual void pauseInternal() = 0;
    virtual void resumeInternal(float delay) = 0;
    virtual int getPauseCount() const = 0;
    virtual void setQuestMode(int mode) = 0;
    virtual TurnTimer* getTurnTimer() const = 0;
    // The turn's clock (null when the screen has none) and the turns ended in the stage.
    virtual CountdownClock* countdownClock() const = 0;
    virtual int getStageTurnCount() const = 0;
    virtual void resetStageTurnCount() = 0;
    virtual int getIntervalMax() const = 0;
    // The quest group's flags, and the resume phase (the configuration room's).
    virtual bool isUndefeatableQuest() const = 0;
    virtual bool isContinueEnableQuest() const = 0;
    virtual void setRestorePhase(int phase) = 0;
    virtual void onDefeatAll(float delay) = 0;
    virtual void postViewEvent(const std::string& name) = 0;
    // Posts the event by its full name, unless the scene is leaving.
    virtual void postCustomEvent(const std::string& fullName) = 0;
    virtual float getPlayerHpRate() const = 0;
    virtual bool isScoreModeBattle() const = 0;
    virtual bool isShowSkillCutIn() const = 0;
    virtual BattleMemberLogicManager* memberLogic() const = 0;
    // The same, as the damage calculators take it.
    virtual const std::unique_ptr<BattleMemberLogicManager>& partyMembers() const = 0;
    // Automatic play can be switched on; it is on (its mode is not off). The auto room's.
    virtual bool isAutoEnabled() const = 0;
    virtual bool isAutoPlaying() const = 0;
    // The screen's nodes several rooms draw on (any may be missing).
    virtual RenderEffectNode* renderEffectNode() const = 0;
    virtual engine::Sprite* puzzleBoardDim() const = 0;
    virtual engine::Node* monsterParent() const = 0;
    virtual engine::Node* headerBar() const = 0;
    virtual engine::Label* numScore() const = 0;
};
