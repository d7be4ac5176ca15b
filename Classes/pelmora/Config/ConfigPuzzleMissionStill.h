#pragma once
// "puzzlemission/still/top" and "puzzlemission/still/change": the stills of the event and
// the one the player works on. The still id and the owned pieces of a change go to the
// current event's state.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPuzzleMissionStill : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual const engine::ValueVector& getStillStatusDtoList() const { return stillStatusDtoList; }
    virtual int getSelectedStillId() const { return selectedStillId; }
    virtual void setSelectedStillId(int id) { selectedStillId = id; }
    virtual std::int64_t getPlanEventId() const { return planEventId; }
    virtual void setPlanEventId(std::int64_t id) { planEventId = id; }
    virtual int getPuzzleEventStillId() const { return puzzleEventStillId; }
    virtual void setPuzzleEventStillId(int id) { puzzleEventStillId = id; }

private:
    engine::ValueVector stillStatusDtoList;
    int selectedStillId = 0;
    std::int64_t planEventId = 0;
    int puzzleEventStillId = 0; // the still to change to
};
