/*
 * Turns the start-up phases into numbered events, so a view that overrides none of them still
 * moves the battle on. A phase holds no state and does no work of its own: it hands a fixed number
 * to postViewEventNumber, which looks up the name in the controller's table and dispatches it
 * through the director. A view that overrides a phase takes over the duty of posting that number
 * once its show ends. The numbers do not follow the order of the methods and some are shared, so
 * the number alone ties a phase to its event.
 */
#include "Classes/pelmora/Scene/quest/QuestBattleView.h"

#include "Classes/pelmora/Scene/quest/QuestBattleController.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

// Numbers count from 1 and the table from 0, so 30 reads entry 29. A number outside the table is
// dropped without an event.
void QuestBattleView::postViewEventNumber(int number) {
    if (number < 1 || number > QuestBattleController::kViewEventCount) return;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        QuestBattleController::kViewEventNames[number - 1]);
}

void QuestBattleView::entryPartyBeforeQuestStartPhase() {
    postViewEventNumber(2);
}
void QuestBattleView::entryEnemyBeforeQuestStartPhase() {
    postViewEventNumber(3);
}
void QuestBattleView::playStageEventBeforeTransformStart() {
    postViewEventNumber(4);
}
void QuestBattleView::beforeTransformEffectPhase() {
    postViewEventNumber(5);
}
void QuestBattleView::transformEnemyBeforeQuestStartPhase() {
    postViewEventNumber(6);
}
void QuestBattleView::playStageEventBeforeStageStart() {
    postViewEventNumber(7);
}
void QuestBattleView::playQuestStartCutIn() {
    postViewEventNumber(8);
}
void QuestBattleView::entryPartyAfterQuestStartPhase() {
    postViewEventNumber(9);
}
void QuestBattleView::playStageStepCutIn() {
    postViewEventNumber(10);
}
void QuestBattleView::playLeaderAndFriendSkillCutIn() {
    postViewEventNumber(11);
}
void QuestBattleView::beginLeaderSkillEffect() {
    postViewEventNumber(12);
}
void QuestBattleView::beginFriendSkillEffect() {
    postViewEventNumber(13);
}
void QuestBattleView::playMemoryPieceSkillCutIn() {
    postViewEventNumber(14);
}
void QuestBattleView::beginMemoryPieceSkillEffectAll() {
    postViewEventNumber(15);
}
void QuestBattleView::playStageEventStageStart() {
    postViewEventNumber(16);
}
void QuestBattleView::beginRecoveryByStage() {
    postViewEventNumber(17);
}
// Posts the same number as endEnemyPreemptiveAttack, so a listener cannot tell from the event
// which of the two ran.
void QuestBattleView::beginEnemiesPreemptiveAttack() {
    postViewEventNumber(25);
}
void QuestBattleView::playBattleStartSectionTutorial() {
    postViewEventNumber(19);
}
void QuestBattleView::beginEnemySkillEffect() {
    postViewEventNumber(22);
}
void QuestBattleView::beginEnemySkillEffectTutorial() {
    postViewEventNumber(24);
}
void QuestBattleView::endEnemyPreemptiveAttack() {
    postViewEventNumber(25);
}
void QuestBattleView::beginPlayerStageStartSkillEffectAll() {
    postViewEventNumber(27);
}
void QuestBattleView::beginPlayerStageStartSkillEffect() {
    postViewEventNumber(27);
}
void QuestBattleView::beginPlayerStageStartSkillEffectAllAtOnce() {
    postViewEventNumber(28);
}
void QuestBattleView::playBoostItemCutIn() {
    postViewEventNumber(18);
}
void QuestBattleView::playRingPieceAppearAnimation() {
    postViewEventNumber(30);
}
