#pragma once
// A quest's scripted stage events: which guided message sequence plays at a given moment
// of the battle. The battle erases an event once it has played, so a resume skips it.
// The quest state holds them; the checks against the battle's monster units are built with
// the units (battle/QuestStageEvent.cpp).
#include <cstdint>
#include <vector>

#include "engine/base/Value.h"

class QuestMonster;

// 1 enemy HP at a threshold, 2 turns played, 3 stage end, 4 stage start, 5 undefeatable
// loss, 6 before the stage after transformation, 7 after the enemies entered.
using QuestEventTriggerType = std::int64_t;

class QuestStageEvent {
public:
    struct QuestStageEventDto {
        int stageSeq = 0;
        int stageSeqNo = 0;
        std::int64_t unitId = 0;
        QuestEventTriggerType triggerType = 0;
        std::int64_t triggerParam = 0;
        int triggerSubParam = 0;
    };
    // The list's key in the quest state and its resume data.
    static constexpr const char* kListKey = "stageEventList";

    std::int64_t getUnitId(QuestEventTriggerType type, int turnCount, int stageIndex,
                           const std::vector<QuestMonster*>& monsters) const;
    int getStageSeq(QuestEventTriggerType type, int turnCount, int stageIndex,
                    const std::vector<QuestMonster*>& monsters) const;
    int getStageEventCount(QuestEventTriggerType type, int turnCount, int stageIndex,
                           const std::vector<QuestMonster*>& monsters) const;
    void eraseStageEvent(std::int64_t unitId);
    // The row that played: one story unit may be listed at several triggers or stages.
    void eraseStageEvent(std::int64_t unitId, QuestEventTriggerType type, int stageIndex);
    // The battle's one threshold rule (QuestBattleCalculator::Utility); defined in battle/, beside it.
    static bool isHPToThresholdOrLess(int rate, int threshold);
    void setup(const engine::ValueMap& map);
    engine::Value putBack() const;

private:
    const QuestStageEventDto* findFirst(QuestEventTriggerType type, int turnCount, int stageIndex,
                                        const std::vector<QuestMonster*>& monsters) const;

    std::vector<QuestStageEventDto> _events;
};
