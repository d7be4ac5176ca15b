#pragma once
// The next stage: the stage index and its label, the stage step or the score report, the
// next enemies and the ready step. The battle derives from it.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"

class BattleMemberLogicManager;
class QuestBattleScoreReport;

class QuestBattleNextStage : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleNextStage& nextStage() override { return *this; }
    const QuestBattleNextStage& nextStage() const override { return *this; }
    engine::Label* stageStatusLabel() const { return _stageStatus.get(); }
    using Done = std::function<void()>;
    using CutInCallback = std::function<void(int)>;

    void setStageIndex(int clearedStages);
    // After the stage-clear cut-in: the stage step or score report, then the next stage.
    void showNextStage();
    void runNextStageStep(bool withoutReady);
    void setNextStagePuzzleMode();
    // The next stage of a score-mode quest: its ready step waits for the score report.
    void setNextStagePuzzleModeWithoutReady();
    void readyFromNextStage();
    // The last stage's score report while it shows (the finish sets it and drops it).
    void setScoreReport(QuestBattleScoreReport* report) { _scoreReport = report; }

protected:
    virtual ~QuestBattleNextStage();
    engine::RefPtr<engine::Label> _stageStatus; // layout member: the stage index

    QuestBattleScoreReport* _scoreReport = nullptr; // a child of the battle; not owned

    // --- what the next stage asks of the battle ---
    virtual void setStageCounter(int counter) = 0;
    virtual BattleMemberLogicManager* memberLogic() const = 0;
    // The stage's "n/m" label; null when the layout has none.
};
