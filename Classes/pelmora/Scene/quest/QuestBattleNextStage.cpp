// The next stage: the stage index, the stage step or score report, the next enemies and the
// ready step. In a score-mode or score-attack quest the enemies come in at once, but the
// ready step waits until the player has closed the stage's score report.
#include <algorithm>
#include <string>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {
constexpr const char* kReadyKey = "readyFromNextStage";
}

void QuestBattle::setNextStagePuzzleModeWithoutReady() {
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doWaitMotion(true);
    stopBackgroundAnimation();
    // Item drops stay on the field here.
    setupMonsterView(_stageCounter);
    entryMonster(1.0f);
    auto readyAfterReport = [this] {
        auto scheduleReady = [this] {
            if (!isScheduled(kReadyKey)) scheduleOnce([this](float) { readyFromNextStage(); }, 0, kReadyKey);
        };
        QuestBattleScoreReport* report = _scoreReport;
        if (!report) {
            scheduleReady();
            return;
        }
        CutInLayer::CompleteCallback earlier = report->getCompleteCallback();
        report->setCompleteCallback([this, earlier, scheduleReady](int result) {
            if (earlier) earlier(result);
            _scoreReport = nullptr;
            showCutIn(
                CUTIN_BOSS_BATTLE,
                [this, scheduleReady](int) {
                    setAlertMode(false);
                    scheduleReady();
                },
                0);
        });
    };
    if (getSDCharaMonsterCount() == 0) {
        readyAfterReport();
        return;
    }
    setSDCharaMonsterVisible(false);
    execDelay(1.0f, [this, readyAfterReport] { appearSDCharaMonster(readyAfterReport); });
}

// ---- stages ----

void QuestBattle::setStageIndex(int clearedStages) {
    _stageCounter = clearedStages;
    const int stages = getStageNum();
    const int current = std::min(clearedStages + 1, stages);
    if (_config) _config->setCurrentStageIndex(current);
    const bool lastBoss = _config && _config->isTwelfthLastBossBattle(false);
    const std::string text = lastBoss ? "1/1" : std::to_string(current) + "/" + std::to_string(stages);
    if (_stageStatus) _stageStatus->setString(text);
}

namespace {
constexpr const char* kNextStageKey = "QuestBattle::setNextStagePuzzleMode";
} // namespace

void QuestBattle::runNextStageStep(bool withoutReady) {
    // Whichever comes first, the cut-in's end or the 2.0 s step, starts the stage; once.
    if (!isScheduled(kNextStageKey)) return;
    unschedule(kNextStageKey);
    if (withoutReady)
        setNextStagePuzzleModeWithoutReady();
    else
        setNextStagePuzzleMode();
}

void QuestBattle::showNextStage() {
    setStageIndex(_stageCounter);
    PelmoraSoundManager::getInstance()->playSE("13001", false, 0);
    startBackgroundAnimation();
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doRunMotion();
    const bool scoreBattle = _config && (_config->isScoreMode() || _config->isScoreAttack);
    const bool lastStage = _stageCounter > 0 && currentStageIndex() == getStageNum();
    const bool withoutReady = lastStage && scoreBattle;
    // Scheduled first, so a completion that comes at once starts the stage at once.
    scheduleOnce([this, withoutReady](float) { runNextStageStep(withoutReady); }, 2.0f, kNextStageKey);
    if (lastStage) {
        auto bossCutIn = [this, withoutReady] {
            _scoreReport = nullptr;
            showCutIn(
                CUTIN_BOSS_BATTLE,
                [this, withoutReady](int) {
                    setAlertMode(false);
                    runNextStageStep(withoutReady);
                },
                0);
        };
        if (_config && (_config->isScoreMode() || _config->isScoreAttack))
            _scoreReport = createScoreReport(_stageCounter, [bossCutIn](int) { bossCutIn(); });
        else
            bossCutIn();
    } else if (scoreBattle) {
        _scoreReport = createScoreReport(_stageCounter, [this](int) { runNextStageStep(false); });
    } else {
        showCutIn(
            CUTIN_STAGE_STEP, [this](int) { runNextStageStep(false); }, 0.5f);
    }
    _stageTurnCount = 0;
    if (_config) {
        _config->resetStageScore();
        _config->execByStage();
    }
    if (_battleMemberLogicManager) _battleMemberLogicManager->execByStage();
    if (_turnTimer) _turnTimer->setTurnTime(getIntervalMax());
    // The change guards of these types count stages (guard kind 3).
    decChangeGuardCount(82, 3, 1);
    decChangeGuardCount(83, 3, 1);
}

void QuestBattle::setNextStagePuzzleMode() {
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doWaitMotion(true);
    stopBackgroundAnimation();
    // Item drops still on the field are settled at once.
    absrbItemDropsDel();
    setupMonsterView(_stageCounter);
    entryMonster(1.0f);
    if (getSDCharaMonsterCount() == 0) {
        scheduleOnce([this](float) { readyFromNextStage(); }, 0, "QuestBattle::readyFromNextStage");
        return;
    }
    setSDCharaMonsterVisible(false);
    execDelay(1.0f, [this] {
        appearSDCharaMonster([this] {
            scheduleOnce([this](float) { readyFromNextStage(); }, 0, "QuestBattle::readyFromNextStage");
        });
    });
}

void QuestBattle::readyFromNextStage() {
    clearQueue();
    execDelay(1.0f, [this] { postViewEvent("MoveNextStage"); });
}
