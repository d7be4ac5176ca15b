#pragma once
// The battle's resume data: what the screen adds to the configuration's own map, its write,
// and its restore on entry. The battle derives from it.
#include <memory>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "engine/base/Value.h"

class QuestBattleFlowSave : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleFlowSave& flowSave() override { return *this; }
    const QuestBattleFlowSave& flowSave() const override { return *this; }
    virtual engine::ValueMap serializeForData(RestorePhase phase);
    void saveQuestData(RestorePhase phase);
    bool restoreQuestData(const engine::ValueMap& data);
    // The ultimate score challenge's skill uses of a resumed battle, with their locks.
    void restoreCardSkillCounts(const engine::ValueMap& data);

protected:
    virtual ~QuestBattleFlowSave();

    // --- what the resume data asks of the battle ---
    // The member logic's own slot, which a restore replaces.
    virtual std::unique_ptr<BattleMemberLogicManager>& memberLogicSlot() = 0;
    virtual void setStageCounter(int counter) = 0;
    virtual int getRestorePhase() const = 0;
    virtual bool writesResumeData() const = 0;
    virtual bool isScoremodeUltimate() const = 0;
};
