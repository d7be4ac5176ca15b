// The stage clear, the quest clear, the loss and the continue.
#include "Classes/pelmora/Scene/quest/QuestBattleFinish.h"

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowSave.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleNextStage.h"
#include "Classes/pelmora/Scene/quest/QuestBattlePopups.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageEvent.h"
#include "Classes/pelmora/Scene/quest/QuestBattleTurn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/cutin/StageClearCutIn.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

using Ids = QuestBattleIds;

// Carries the battle from the defeat of the enemies to the next stage or the quest's clear, and
// from the party's HP 0 to a loss or a continue. On the winning side a queue plays the stage's
// events, removes the monsters, advances the stage counter and only then decides whether the quest
// is over. On the losing side setLoseModeWithContinueConfirm picks one ending from the quest's
// kind. Both sides save a restore phase before they show their result.
void QuestBattleFinish::onDefeatAll(float delay) {
    changeAnimationInterval(Ids::kNormalInterval);
    // The turn's timed effects run out as at any turn's end; the next turn comes with the stage.
    turn().onEndTurn(false, false);
    // The clear follows 0.2 s after the last box has landed.
    boardFx().absorbItemDrops(delay, [this] { execDelay(0.2f, [this] { showStageClear(); }); });
}

void QuestBattleFinish::showStageClear() {
    // When the last boss has a clear of its own, it takes over and none of the steps below are
    // queued.
    if (stageboss().showLastBossStageClear()) return;
    // A resume restarts a stage end whose clear events have not played yet.
    if (stageboss().getStageEventUnitId(3) > 0) flowSave().saveQuestData(RESTORE_PHASE_STAGE_END);
    // The event step hands next on, so the monsters stay and the counter holds until
    // checkStageEvent calls it.
    pushQueue([this](Done next) {
        stageEvents().checkStageEvent(3, next);
        return true;
    });
    pushQueue([this](Done next) {
        units().destroyMonsterView();
        // The counter has to advance before the next step, which compares it with the number of
        // stages.
        advanceStageCounter();
        next();
        return true;
    });
    pushQueue([this](Done next) {
        showStageClearEnd();
        next();
        return true;
    });
    executeQueue();
}

void QuestBattleFinish::showStageClearEnd() {
    // The counter already includes the stage just cleared: with three stages, a counter of 3 ends
    // the quest, while 2 goes on to the stage clear cut-in and the next stage.
    if (getStageCounter() >= getStageNum()) {
        flowSave().saveQuestData(RESTORE_PHASE_QUEST_CLEAR);
        // The last stage's score report first (none outside score modes), then the finish.
        nextStage().setScoreReport(gauges().createScoreReport(getStageCounter(), [this](int) {
            // The finished report is let go first, then the party plays its victory motion and the
            // command follows. A puzzle mission goes straight to sending its result.
            nextStage().setScoreReport(nullptr);
            for (QuestPlayer* player : getPlayerList())
                if (player) player->doVictoryMotion();
            executeCommand(isPuzzleMissionBattle() ? Ids::COMMAND_SEND_FINISH : Ids::COMMAND_QUEST_CLEAR,
                           nullptr);
        }));
        return;
    }
    // The stage clear's own cut-in, made here: the scene plays on under it.
    cutIns().addCutIn(StageClearCutIn::create([this](int) { nextStage().showNextStage(); }),
                      Ids::CUTIN_STAGE_CLEAR);
}

// The loss starts two seconds later, on the screen layer's scheduler; the return value is true in
// every case.
bool QuestBattleFinish::onHPLevelZero() {
    screenLayer()->scheduleOnce([this](float) { setLoseMode(0); }, 2.0f, kLoseModeKey);
    return true;
}

// The time argument is unused. This way in always asks the player before a continue.
void QuestBattleFinish::setLoseMode(float) {
    setLoseModeWithContinueConfirm(true);
}

// The order of the tests decides: a score mode quest ends as a game over even when it is also
// undefeatable or allows a continue. The lost phase is saved before any of them, whichever ending
// follows.
void QuestBattleFinish::setLoseModeWithContinueConfirm(bool confirm) {
    flowSave().saveQuestData(RESTORE_PHASE_QUEST_LOSE);
    if (isScoreModeBattle()) {
        applyGameOver();
    } else if (isUndefeatableQuest()) {
        applyUndefeatableLose();
    } else if (!isContinueEnableQuest()) {
        applyContinueDisable();
    } else if (confirm) {
        // Nothing is restored on this path; the cut-in only leads to the question. The party is
        // revived by applyContinue, reached with confirm false.
        cutIns().showCutIn(
            Ids::CUTIN_LOSE_CONTINUE, [this](int) { popups().popupContinueConfirm(); }, 2.0f);
    } else {
        applyContinue();
    }
}

void QuestBattleFinish::applyGameOver() {
    cutIns().showCutIn(Ids::CUTIN_QUEST_FAILED, nullptr, 0.1f);
    // The popup's delay counts from this call, not from the end of the cut-in.
    execDelay(0.5f, [this] { popups().popupTips(); });
}

void QuestBattleFinish::applyContinueDisable() {
    cutIns().showCutIn(Ids::CUTIN_QUEST_FAILED, nullptr, 0.1f);
    execDelay(3.0f, [this] { popups().popupContinueDisable(); });
}

void QuestBattleFinish::applyUndefeatableLose() {
    // The end command waits for the cut-in's callback, unlike the two failures above, which run on
    // a fixed delay.
    cutIns().showCutIn(
        Ids::CUTIN_LOSE_UNDEFEATABLE, [this](int) { executeCommand(Ids::COMMAND_UNDEFEATABLE_END, nullptr); },
        0);
}

void QuestBattleFinish::applyContinue() {
    // A bought continue gives the party its full HP and full skill gauges.
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doWaitMotion(true);
    // Gauges and HP are filled before the turn is made ready, so the new turn starts from the
    // restored values.
    skills().applySkillGaugeFull();
    soul().setPlayerHPLevel(soul().getPlayerHPMax());
    turn().setupReadyMode();
    // A continued score attack is marked in the config and starts again from nothing: a score of
    // 5000 becomes 0.
    if (const auto& config = getConfig(); config && config->isScoreAttack) {
        config->setScoreAttackContinued();
        gauges().setNumScore(0);
    }
    // The music is stopped first, then the stage's own is started afresh.
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    playStageBgm();
}

// The flag is unused. The end of the player's phase reaches the config first, then the member
// logic, then each monster; empty slots in the monster list are passed over.
void QuestBattleFinish::onEndPlayerPhase(bool) {
    if (const auto& config = getConfig()) config->execByEndPlayerPhase();
    if (BattleMemberLogicManager* members = memberLogic()) members->execByEndPlayerPhase();
    for (QuestMonster* monster : getMonsterList())
        if (monster) monster->execByEndPlayerPhase();
}
