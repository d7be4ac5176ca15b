#pragma once
// The controller's start-up phases that a room runs, each answered by that room: the
// battle derives from this in place of QuestBattleView, so the controller's calls reach the
// stage start, the ring, the units, the enemy skills, the stage events, the soul and the
// tutorials through their accessors. The phases of the screen itself (the cut-ins, the
// resume) stay the battle's own overrides.
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/Scene/quest/QuestBattleView.h"

class QuestBattlePhases : public QuestBattleView, public virtual QuestBattleRooms {
public:
    // the stage start's
    void playLeaderAndFriendSkillCutIn() override;
    void playMemoryPieceSkillCutIn() override;
    void beginLeaderSkillEffect() override;
    void beginFriendSkillEffect() override;
    void beginMemoryPieceSkillEffectAll() override;
    void beginPlayerStageStartSkillEffectAll() override;
    void beginPlayerStageStartSkillEffect() override;
    void beginPlayerStageStartSkillEffectAllAtOnce() override;
    // the ring's, the units', the enemy skills' and the stage events'
    void playRingPieceAppearAnimation() override;
    void entryPartyBeforeQuestStartPhase() override;
    void entryPartyAfterQuestStartPhase() override;
    void entryEnemyBeforeQuestStartPhase() override;
    void transformEnemyBeforeQuestStartPhase() override;
    void beginEnemiesPreemptiveAttack() override;
    void beginEnemySkillEffect() override;
    void beginEnemySkillEffectTutorial() override;
    void endEnemyPreemptiveAttack() override;
    void playStageEventBeforeTransformStart() override;
    void playStageEventBeforeStageStart() override;
    void playStageEventStageStart() override;
    // the soul's and the tutorials'
    void beginRecoveryByStage() override;
    void playBattleStartSectionTutorial() override;

protected:
    ~QuestBattlePhases() override = default;
};
