#pragma once
// Scripted stage events: the story units a quest plays over the battle when a trigger fires
// in a stage, one after another, before the step that asked for them goes on. The battle
// derives from it.
#include <cstdint>
#include <string>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/data/QuestStageEvent.h"

class QuestBattleStageEvent : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleStageEvent& stageEvents() override { return *this; }
    const QuestBattleStageEvent& stageEvents() const override { return *this; }
    using Done = std::function<void()>;

    // Plays the trigger's events in turn; continuation runs after the last (at once without one).
    void checkStageEvent(QuestEventTriggerType trigger, Done continuation);
    void startStageEvent(QuestEventTriggerType trigger, std::int64_t unitId, Done continuation,
                         bool savedLock, int savedFormat);
    void palyPartTwoBarrierLastBossTransform(QuestEventTriggerType trigger, std::int64_t unitId,
                                             Done continuation, bool savedLock, int savedFormat);
    // The controller's phases (the battle forwards its view overrides here).
    void playStageEventBeforeTransformStart();
    void playStageEventBeforeStageStart();
    void playStageEventStageStart();
    void playStageEventMonsterLowerHp(Done continuation);

protected:
    virtual ~QuestBattleStageEvent();

    // --- what the stage events ask of the battle ---
    virtual void setTimeScaleFixed(bool fixed) = 0;
};
