#pragma once
// "puzzlemission/disp/rewardList": the rewards of the stills and of the missions, and the
// number of pieces a still needs. Each reply rebuilds both reward lists.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPuzzleMissionReward : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual const int& getRequirePieceCount() const { return requirePieceCount; }
    virtual const engine::ValueVector& getStillStatusDtoList() const { return stillStatusDtoList; }
    virtual int getSelectedStillId() const { return selectedStillId; }
    virtual void setSelectedStillId(int id) { selectedStillId = id; }
    virtual std::int64_t getPlanEventId() const { return planEventId; }
    virtual void setPlanEventId(std::int64_t id) { planEventId = id; }

    engine::ValueVector rewardList;
    engine::ValueVector missionRewardList;

private:
    int requirePieceCount = 0;
    engine::ValueVector stillStatusDtoList;
    int selectedStillId = 0;
    std::int64_t planEventId = 0;
};
