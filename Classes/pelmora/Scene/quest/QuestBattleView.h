#pragma once
// What the battle controller asks of its view: the start-up phases it starts in answer
// to the view's events, the resume at the end of scene set-up, and the configuration it
// shares. The battle screen implements it; tests drive the controller with a stub.
#include <memory>

class ConfigQuestBattle;

class QuestBattleView {
public:
    virtual ~QuestBattleView() = default;

    virtual void setConfig(std::shared_ptr<ConfigQuestBattle> config) = 0;
    // Puts back the display settings the battle changed (texture format, frame interval).
    virtual void restoreSetting() = 0;

    virtual void playStageBgm() = 0;
    virtual void resumeQuestBattle() = 0;
    virtual void entryPartyBeforeQuestStartPhase() = 0;
    virtual void entryEnemyBeforeQuestStartPhase() = 0;
    virtual void playStageEventBeforeTransformStart() = 0;
    virtual void beforeTransformEffectPhase() = 0;
    virtual void transformEnemyBeforeQuestStartPhase() = 0;
    virtual void playStageEventBeforeStageStart() = 0;
    virtual void playQuestStartCutIn() = 0;
    virtual void entryPartyAfterQuestStartPhase() = 0;
    virtual void playStageStepCutIn() = 0;
    virtual void playLeaderAndFriendSkillCutIn() = 0;
    virtual void beginLeaderSkillEffect() = 0;
    virtual void beginFriendSkillEffect() = 0;
    virtual void playMemoryPieceSkillCutIn() = 0;
    virtual void beginMemoryPieceSkillEffectAll() = 0;
    virtual void playStageEventStageStart() = 0;
    virtual void beginRecoveryByStage() = 0;
    virtual void beginEnemiesPreemptiveAttack() = 0;
    virtual void playBattleStartSectionTutorial() = 0;
    virtual void execReady() = 0;
    virtual void beginEnemySkillEffect() = 0;
    virtual void beginEnemySkillEffectTutorial() = 0;
    virtual void endEnemyPreemptiveAttack() = 0;
    virtual void beginPlayerStageStartSkillEffectAll() = 0;
    virtual void beginPlayerStageStartSkillEffect() = 0;
    virtual void beginPlayerStageStartSkillEffectAllAtOnce() = 0;
    virtual void playBoostItemCutIn() = 0;
    virtual void playRingPieceAppearAnimation() = 0;
};
