// The next stage: the stage index, the stage step or score report, the next enemies and the
// ready step. In a score-mode or score-attack quest the enemies come in at once, but the
// ready step waits until the player has closed the stage's score report.
#include <algorithm>
#include <string>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleNextStage.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSmallFigure.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBackground.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"

namespace {
// Not the key setNextStagePuzzleMode schedules its ready step under, so the isScheduled test below
// sees this route's step only.
constexpr const char* kReadyKey = "readyFromNextStage";
}

// The last stage of a scoring battle: the enemies enter at once, and the ready step is scheduled
// only when the small figures have appeared and the report, if one still shows, has completed.
void QuestBattleNextStage::setNextStagePuzzleModeWithoutReady() {
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doWaitMotion(true);
    scenery().stopBackgroundAnimation();
    // Item drops stay on the field here.
    units().setupMonsterView(getStageCounter());
    units().entryMonster(1.0f);
    auto readyAfterReport = [this] {
        // A delay of 0 leaves the ready step to the scheduler instead of running it inside the
        // callback that asked for it; the key test keeps a second request from scheduling it
        // twice.
        auto scheduleReady = [this] {
            if (!screenLayer()->isScheduled(kReadyKey))
                screenLayer()->scheduleOnce([this](float) { readyFromNextStage(); }, 0, kReadyKey);
        };
        // Read when the figures are in, not when the lambda is made: a report that closed
        // meanwhile has already reset the member to null, and the ready step then has nothing to
        // wait for.
        QuestBattleScoreReport* report = _scoreReport;
        if (!report) {
            scheduleReady();
            return;
        }
        // The report already carries a completion step, so it is kept and run first from the new
        // one; setting the new one alone would lose it.
        CutInLayer::CompleteCallback earlier = report->getCompleteCallback();
        report->setCompleteCallback([this, earlier, scheduleReady](int result) {
            if (earlier) earlier(result);
            // The report is not owned here, so the pointer is dropped as soon as it completes; the
            // ready step then hangs on the boss cut-in's callback.
            _scoreReport = nullptr;
            cutIns().showAwaitedCutIn(
                QuestBattleIds::CUTIN_BOSS_BATTLE,
                [this, scheduleReady](int) {
                    display().setAlertMode(false);
                    scheduleReady();
                },
                0);
        });
    };
    if (smallFigures().getSDCharaMonsterCount() == 0) {
        readyAfterReport();
        return;
    }
    // The figures stay hidden for the second the entry takes, then appear; their completion
    // carries the flow on.
    smallFigures().setSDCharaMonsterVisible(false);
    execDelay(1.0f, [this, readyAfterReport] { smallFigures().appearSDCharaMonster(readyAfterReport); });
}

// ---- stages ----

void QuestBattleNextStage::setStageIndex(int clearedStages) {
    // The counter holds cleared stages, the shown index is one more, capped at the stage count.
    // With 3 stages, 1 cleared gives 2/3 and 2 cleared gives 3/3; 3 cleared would still give 3/3
    // while the counter holds 3.
    setStageCounter(clearedStages);
    const int stages = getStageNum();
    const int current = std::min(clearedStages + 1, stages);
    if (getConfig()) getConfig()->setCurrentStageIndex(current);
    // Only the label changes for this battle; the configuration keeps the computed index.
    const bool lastBoss = getConfig() && getConfig()->isTwelfthLastBossBattle(false);
    const std::string text = lastBoss ? "1/1" : std::to_string(current) + "/" + std::to_string(stages);
    if (engine::Label* status = stageStatusLabel()) status->setString(text);
}

namespace {
constexpr const char* kNextStageKey = "QuestBattle::setNextStagePuzzleMode";
} // namespace

void QuestBattleNextStage::runNextStageStep(bool withoutReady) {
    // Whichever comes first, the cut-in's end or the 2.0 s step, starts the stage; once.
    if (!screenLayer()->isScheduled(kNextStageKey)) return;
    // The scheduled key doubles as the "not started yet" flag, so it is removed before the stage
    // starts: the later of the two callers finds it gone and returns.
    screenLayer()->unschedule(kNextStageKey);
    if (withoutReady)
        setNextStagePuzzleModeWithoutReady();
    else
        setNextStagePuzzleMode();
}

void QuestBattleNextStage::showNextStage() {
    setStageIndex(getStageCounter());
    PelmoraSoundManager::getInstance()->playSE("13001", false, 0);
    scenery().startBackgroundAnimation();
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doRunMotion();
    const bool scoreBattle = getConfig() && (getConfig()->isScoreMode() || getConfig()->isScoreAttack);
    // The counter test keeps a quest's opening stage out, even when it is the only one.
    const bool lastStage = getStageCounter() > 0 && currentStageIndex() == getStageNum();
    const bool withoutReady = lastStage && scoreBattle;
    if (lastStage) {
        // Serves both last-stage branches: called directly, or as the report's follow-up, where
        // the pointer has to be dropped because the report is done.
        auto bossCutIn = [this, withoutReady] {
            _scoreReport = nullptr;
            cutIns().showCutIn(
                QuestBattleIds::CUTIN_BOSS_BATTLE,
                [this, withoutReady](int) {
                    display().setAlertMode(false);
                    runNextStageStep(withoutReady);
                },
                0);
        };
        if (getConfig() && (getConfig()->isScoreMode() || getConfig()->isScoreAttack))
            _scoreReport = gauges().createScoreReport(getStageCounter(), [bossCutIn](int) { bossCutIn(); });
        else
            bossCutIn();
    } else if (scoreBattle) {
        _scoreReport =
            gauges().createScoreReport(getStageCounter(), [this](int) { runNextStageStep(false); });
    } else {
        cutIns().showCutIn(
            QuestBattleIds::CUTIN_STAGE_STEP, [this](int) { runNextStageStep(false); }, 0.5f);
    }
    // Armed after the branches above. A cut-in callback that ran before this point would find no
    // key and do nothing, and this step would then start the stage.
    screenLayer()->scheduleOnce([this, withoutReady](float) { runNextStageStep(withoutReady); }, 2.0f,
                                kNextStageKey);
    // The per-stage values are cleared only now, so a score report above is created while the
    // finished stage's score is still in the configuration.
    resetStageTurnCount();
    if (getConfig()) {
        getConfig()->resetStageScore();
        getConfig()->execByStage();
    }
    if (BattleMemberLogicManager* members = memberLogic()) members->execByStage();
    if (TurnTimer* timer = getTurnTimer()) timer->setTurnTime(getIntervalMax());
    // The change guards of these types count stages (guard kind 3).
    boardFx().decChangeGuardCount(82, 3, 1);
    boardFx().decChangeGuardCount(83, 3, 1);
}

// The ordinary route into a stage. It differs from the one without ready in settling the field's
// item drops and in not looking at the score report before the ready step.
void QuestBattleNextStage::setNextStagePuzzleMode() {
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doWaitMotion(true);
    scenery().stopBackgroundAnimation();
    // Item drops still on the field are settled at once.
    boardFx().absrbItemDropsDel();
    units().setupMonsterView(getStageCounter());
    units().entryMonster(1.0f);
    if (smallFigures().getSDCharaMonsterCount() == 0) {
        screenLayer()->scheduleOnce([this](float) { readyFromNextStage(); }, 0,
                                    "QuestBattle::readyFromNextStage");
        return;
    }
    smallFigures().setSDCharaMonsterVisible(false);
    execDelay(1.0f, [this] {
        smallFigures().appearSDCharaMonster([this] {
            screenLayer()->scheduleOnce([this](float) { readyFromNextStage(); }, 0,
                                        "QuestBattle::readyFromNextStage");
        });
    });
}

// Both routes end here: the queue is cleared first, and a second later the view event takes the
// flow out of this class.
void QuestBattleNextStage::readyFromNextStage() {
    clearQueue();
    execDelay(1.0f, [this] { postViewEvent("MoveNextStage"); });
}

QuestBattleNextStage::~QuestBattleNextStage() = default;
