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

    virtual void playStageBgm() const {}
    virtual void execReady() = 0;

    // The resume of an interrupted battle, in place of the start-up phases.
    virtual void resumeQuestBattle() = 0;

    // The start-up phases. Each ends by posting its view event; a phase the view has
    // nothing to show for posts it at once (these defaults).
    virtual void entryPartyBeforeQuestStartPhase();
    virtual void entryEnemyBeforeQuestStartPhase();
    virtual void playStageEventBeforeTransformStart();
    virtual void beforeTransformEffectPhase();
    virtual void transformEnemyBeforeQuestStartPhase();
    virtual void playStageEventBeforeStageStart();
    virtual void playQuestStartCutIn();
    virtual void entryPartyAfterQuestStartPhase();
    virtual void playStageStepCutIn();
    virtual void playLeaderAndFriendSkillCutIn();
    virtual void beginLeaderSkillEffect();
    virtual void beginFriendSkillEffect();
    virtual void playMemoryPieceSkillCutIn();
    virtual void beginMemoryPieceSkillEffectAll();
    virtual void playStageEventStageStart();
    virtual void beginRecoveryByStage();
    virtual void beginEnemiesPreemptiveAttack();
    virtual void playBattleStartSectionTutorial();
    virtual void beginEnemySkillEffect();
    virtual void beginEnemySkillEffectTutorial();
    virtual void endEnemyPreemptiveAttack();
    virtual void beginPlayerStageStartSkillEffectAll();
    virtual void beginPlayerStageStartSkillEffect();
    virtual void beginPlayerStageStartSkillEffectAllAtOnce();
    virtual void playBoostItemCutIn();
    virtual void playRingPieceAppearAnimation();

    // Dispatches the view event of that number (1-30, the controller's table).
    static void postViewEventNumber(int number);
};
