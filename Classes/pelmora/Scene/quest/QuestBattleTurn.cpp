// The player's turn: timer, clock, ready state, start, time up and end.
#include "Classes/pelmora/Scene/quest/QuestBattleTurn.h"

#include <algorithm>

#include "Classes/CN/QuestBattleAI.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowSave.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/CountdownClock.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/actions/ActionInterval.h"

// Carries the player's turn round from the ready state to the next ready cut-in. setupReadyMode
// clears the last turn's counts, countDownForTurnMode leads into startTurn, and updateTurnTimer
// moves the timer and its clock on while the turn runs. onTurnTimeUp closes the trace, counts the
// turn and plays its result; onEndTurn then steps the timed effects and can schedule
// resetTurnMode. The timer, the clock and the backdrop may each be missing, and the steps that use
// them are then left out.
QuestBattleTurn::~QuestBattleTurn() = default;

// Outside puzzle missions the timer gets the same fever value twice. Another call replaces the
// timer and frees the old one, so a pointer from getTurnTimer must not be kept across it.
void QuestBattleTurn::initializeTurnTimer() {
    DebugParam* table = DebugParam::getInstance();
    const double fever = table->getUpper("FeverUpTime.FeverMax");
    const double bonus = isPuzzleMissionBattle() ? table->getUpper("MissionFeverUpTime.FeverMax")
                                                 : table->getUpper("FeverUpTime.FeverMax");
    _turnTimer = std::make_unique<TurnTimer>(getIntervalMax(), fever, bonus);
}

void QuestBattleTurn::createCountdownClock() {
    if (_countdownClock) return;
    // Without its pictures or layout there is no clock; the battle runs without it.
    CountdownClock* clock = isPuzzleMissionBattle()
                                ? static_cast<CountdownClock*>(PuzzleMissionCountdownClock::create(3))
                                : static_cast<CountdownClock*>(NormalCountdownClock::create(3));
    if (!clock) return;
    engine::Node* parent =
        _countdownParent ? _countdownParent.get() : static_cast<engine::Node*>(screenLayer());
    // The clock is kept here as a plain pointer, so it has to stay a child of this parent for as
    // long as the turn uses it.
    parent->addChild(clock);
    _countdownClock = clock;
}

// Gives 0 before a timer exists. The value is not clamped here; the methods that send it to
// observers do that themselves.
double QuestBattleTurn::getRemainTurnTime() const {
    return _turnTimer ? _turnTimer->getRemainingTime() : 0.0;
}

void QuestBattleTurn::updateTurnTimer() {
    if (!_turnTimer) return;
    // The timer moves first, so the clock shows this frame's time and not the last one's.
    _turnTimer->update();
    if (_countdownClock) _countdownClock->adjustTime(_turnTimer.get(), false);
}

void QuestBattleTurn::hideCountdownClock() {
    if (_countdownClock) _countdownClock->hide();
    if (_countDownBackLayer) _countDownBackLayer->runAction(engine::FadeTo::create(0.1f, 0));
}

void QuestBattleTurn::setupReadyMode() {
    // The ready phase is saved on entry, ahead of the resets below.
    flowSave().saveQuestData(RESTORE_PHASE_READY);
    setQuestMode(QUEST_MODE_READY);
    changeAnimationInterval(QuestBattleIds::kNormalInterval);
    skills().setTapEnableSkillPeace(true);
    attack().clearErasePeaceCountForAttack();
    chain().resetTurnCounts();
    display().recoveryPointValue(false) = 0;
    display().recoveryPointValue(true) = 0;
    attack().resetTurnAttack();
    skillBoard().removeUnusedSkillStatus();
    chain().showReadyEffect();
    ai().aiCheckContinue();
    // Checked last, when the ready state is fully set up, so the command for a board with no move
    // does not have its work reset by the lines above.
    if (!board().checkAvailablePeace()) executeCommand(QuestBattleIds::COMMAND_NO_MOVE, nullptr);
}

void QuestBattleTurn::countDownForTurnMode() {
    boardFx().hideReadyEffect();
    changeAnimationInterval(QuestBattleIds::kPlayerTurnInterval);
    resumeInternal(0);
    // The clock must be hidden before startTurn, which shows it again; the other way round, the
    // turn would run with its clock hidden.
    hideCountdownClock();
    startTurn();
}

void QuestBattleTurn::startTurn() {
    if (_turnTimer) _turnTimer->startTurn();
    chain().setHintMode(false);
    setQuestMode(QUEST_MODE_PLAYER_TURN);
    // The turn counts as used once it starts: this save names the enemy's turn in place of the
    // ready phase saved by setupReadyMode.
    flowSave().saveQuestData(RESTORE_PHASE_ENEMY_TURN);
    double remain = std::max(0.0, getRemainTurnTime());
    // The event carries the address of a local variable, so observers must read the value during
    // the call and not keep the pointer.
    screenLayer()->notify(kEventRemainTurnTime, &remain);
    if (_countdownClock && _turnTimer) _countdownClock->show(_turnTimer.get());
    if (_countDownBackLayer) {
        _countDownBackLayer->setVisible(true);
        // Starts the fade from clear, whatever opacity the last fade left; 128 of 255 is about
        // half covered.
        _countDownBackLayer->setOpacity(0);
        _countDownBackLayer->runAction(engine::FadeTo::create(0.1f, 128));
    }
}

// Takes the steps of startTurn with two differences: nothing is saved, and a backdrop that is held
// hidden is left alone.
void QuestBattleTurn::setTimerKeepChainCounter() {
    if (_turnTimer) _turnTimer->startTurn();
    chain().setHintMode(false);
    setQuestMode(QUEST_MODE_PLAYER_TURN);
    double remain = std::max(0.0, getRemainTurnTime());
    screenLayer()->notify(kEventRemainTurnTime, &remain);
    if (_countdownClock && _turnTimer) _countdownClock->show(_turnTimer.get());
    if (_countDownBackLayer && !isCountdownBackHeld()) {
        _countDownBackLayer->setVisible(true);
        _countDownBackLayer->setOpacity(0);
        _countDownBackLayer->runAction(engine::FadeTo::create(0.1f, 128));
    }
}

void QuestBattleTurn::onTurnTimeUp() {
    // A group selection still open is ended first, then the trace, so neither is running when the
    // result is played.
    if (chain().isGroupSelect()) executeCommand(QuestBattleIds::COMMAND_FEVER_END, nullptr);
    chain().endTraceAtTimeUp();
    // This counter rises in every battle and is not touched by resetStageTurnCount. After three
    // turns, a reset and two more, it has gained 5 while _stageTurnCount stands at 2, outside
    // puzzle missions.
    ++_turnCounter;
    // The stage's turn events count the turns ended in it, outside puzzle missions.
    if (!isPuzzleMissionBattle()) ++_stageTurnCount;
    if (isPuzzleMissionBattle())
        mission().doPuzzleMissionResult();
    else
        attack().doTurnResultEffect();
    if (const auto& config = getConfig()) {
        config->addScoreAttackTurnCount(1);
        const int maxChain = chain().getMaxChain();
        // The stored best only rises: with 12 stored, a chain of 9 changes nothing and one of 15
        // is written.
        if (config->getMaxChain() < maxChain) config->setMaxChain(maxChain);
    }
    // The turn is spent here, not in the turn result, which a resumed battle runs again.
    for (QuestMonster* monster : getMonsterList())
        if (monster) monster->decrementTurnCount();
    // Comes after the loop, so the banner is prepared with the enemies' turn counts already
    // lowered.
    prepareBannerInfo();
}

void QuestBattleTurn::onEndTurn(bool longDelay, bool scheduleNext) {
    // The effects of the battle, the party and the enemies step before the turn length and the
    // total HP are read below, so both are taken as they stand after this turn's step.
    if (const auto& config = getConfig()) config->execByTurn();
    if (BattleMemberLogicManager* members = memberLogic()) members->execByTurn();
    for (QuestMonster* monster : getMonsterList())
        if (monster) monster->execByTurn();
    // The change guards of these types count turns (guard kind 2).
    boardFx().decChangeGuardCount(82, 2, 1);
    boardFx().decChangeGuardCount(83, 2, 1);
    if (_turnTimer) _turnTimer->setTurnTime(getIntervalMax());
    chain().setChainCounter(0);
    display().recoveryPointValue(false) = 0;
    display().recoveryPointValue(true) = 0;
    const float hpMax = static_cast<float>(soul().getPlayerTotalHP());
    // A total of 0 (a party whose rows give no HP) would cut the party to 0 HP without a hit.
    if (hpMax > 0 && hpMax != soul().getPlayerHPMax()) {
        // A lower maximum cuts the HP, a higher one does not heal. From 1000 to 800, a party at
        // 900 HP drops to 800 and one at 500 keeps 500; from 800 to 1000, the HP stays as it was.
        soul().setPlayerHPMax(hpMax);
        if (soul().getPlayerHP() > hpMax) soul().setPlayerHP(hpMax);
        display().updatePlayerHP(0);
    }
    // Without scheduleNext nothing here leads on to the next turn, so the caller has to do it.
    if (!scheduleNext) return;
    screenLayer()->scheduleOnce([this](float) { resetTurnMode(); }, longDelay ? 1.0f : 0.5f,
                                kResetTurnModeKey);
}

void QuestBattleTurn::resetTurnMode() {
    // In an undefeatable quest a party at 0 HP gets no ready cut-in, so the round of turns stops
    // here. Other quests are not checked at this point.
    if (isUndefeatableQuest() && soul().getPlayerHP() <= 0) return;
    cutIns().showCutIn(QuestBattleIds::CUTIN_READY, nullptr, 0);
}
