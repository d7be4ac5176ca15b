// The next stage of a score-mode or score-attack quest: the enemies come in at once, but
// the ready step waits until the player has closed the stage's score report.
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/battle/QuestPlayer.h"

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
