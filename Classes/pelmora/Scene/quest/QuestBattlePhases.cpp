// The controller's phases, each run by its room.
#include "Classes/pelmora/Scene/quest/QuestBattlePhases.h"

#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageEvent.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageStart.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/Scene/quest/QuestBattleViewRing.h"

// Each override passes straight on to the method of the same name in its room. The accessor
// matters: an unqualified call would resolve to this override again and recurse without end.
void QuestBattlePhases::playLeaderAndFriendSkillCutIn() {
    stageStart().playLeaderAndFriendSkillCutIn();
}

void QuestBattlePhases::playMemoryPieceSkillCutIn() {
    stageStart().playMemoryPieceSkillCutIn();
}

// The calls return nothing and keep no state, so neither the order of the phases nor their
// completion can be read here; look in the room for both.
void QuestBattlePhases::beginLeaderSkillEffect() {
    stageStart().beginLeaderSkillEffect();
}

void QuestBattlePhases::beginFriendSkillEffect() {
    stageStart().beginFriendSkillEffect();
}

void QuestBattlePhases::beginMemoryPieceSkillEffectAll() {
    stageStart().beginMemoryPieceSkillEffectAll();
}

void QuestBattlePhases::beginPlayerStageStartSkillEffectAll() {
    stageStart().beginPlayerStageStartSkillEffectAll();
}

void QuestBattlePhases::beginPlayerStageStartSkillEffect() {
    stageStart().beginPlayerStageStartSkillEffect();
}

void QuestBattlePhases::beginPlayerStageStartSkillEffectAllAtOnce() {
    stageStart().beginPlayerStageStartSkillEffectAllAtOnce();
}

// The accessors give references, so there is no null test: the room has to exist before the
// controller runs a phase.
void QuestBattlePhases::playRingPieceAppearAnimation() {
    viewRing().playRingPieceAppearAnimation();
}

void QuestBattlePhases::entryPartyBeforeQuestStartPhase() {
    units().entryPartyBeforeQuestStartPhase();
}

void QuestBattlePhases::entryPartyAfterQuestStartPhase() {
    units().entryPartyAfterQuestStartPhase();
}

void QuestBattlePhases::entryEnemyBeforeQuestStartPhase() {
    units().entryEnemyBeforeQuestStartPhase();
}

void QuestBattlePhases::transformEnemyBeforeQuestStartPhase() {
    units().transformEnemyBeforeQuestStartPhase();
}

// The enemy skills' phases come as separate begin and end calls; nothing here pairs them, so the
// caller has to keep them matched.
void QuestBattlePhases::beginEnemiesPreemptiveAttack() {
    enemySkills().beginEnemiesPreemptiveAttack();
}

void QuestBattlePhases::beginEnemySkillEffect() {
    enemySkills().beginEnemySkillEffect();
}

void QuestBattlePhases::beginEnemySkillEffectTutorial() {
    enemySkills().beginEnemySkillEffectTutorial();
}

void QuestBattlePhases::endEnemyPreemptiveAttack() {
    enemySkills().endEnemyPreemptiveAttack();
}

// A new phase needs three things: the override declared in the header, the forward here and the
// room's own header included above, since a call needs the complete type.
void QuestBattlePhases::playStageEventBeforeTransformStart() {
    stageEvents().playStageEventBeforeTransformStart();
}

void QuestBattlePhases::playStageEventBeforeStageStart() {
    stageEvents().playStageEventBeforeStageStart();
}

void QuestBattlePhases::playStageEventStageStart() {
    stageEvents().playStageEventStageStart();
}

// The last two rooms answer one phase each, on the same terms.
void QuestBattlePhases::beginRecoveryByStage() {
    soul().beginRecoveryByStage();
}

void QuestBattlePhases::playBattleStartSectionTutorial() {
    tutorials().playBattleStartSectionTutorial();
}
