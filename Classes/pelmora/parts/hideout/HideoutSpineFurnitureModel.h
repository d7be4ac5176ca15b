#pragma once
// The bed's skeleton: its layers (the bed's own first), its furniture id, whose hideout
// actions name the motions, and the motion it is in, which only the controller writes.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/hideout/HideoutCharacterWork.h"
#include "Classes/zelklib/node/CustomSkeletonAnimation.h"

enum class HideoutSpineFurnitureMotionState : int {
    None = 0,
    Idle = 1,
    WaitBegin = 2,
    Begin = 3,
    Doing = 4,
    End = 5,
    Ended = 6,
    WhileDoing = 7,
};

// What the room attaches to the bed; any function may be empty.
struct HideoutSpineFurnitureAction {
    std::function<void()> onTapped;
    std::function<void()> onWaitBeginActionFinished;
    std::function<void()> onBeginActionFinished;
    std::function<void()> onEndActionFinished;
    std::function<void()> onEndedActionFinished;
    std::function<void()> onWhileDoingActionFinished;
};

class HideoutSpineFurnitureModel {
public:
    static HideoutSpineFurnitureModel* create(std::int64_t hideoutFurnitureId,
                                              const std::vector<SpineLoadData>& spineLoadDataList);
    virtual ~HideoutSpineFurnitureModel() = default;

    HideoutCharacterActionData getIdleMotionData() const;
    HideoutCharacterActionData getMotionDataByActionType(const ActionType& type) const;
    HideoutSpineFurnitureMotionState getMotionState() const { return motionState; }

    std::vector<SpineLoadData> spineLoadDataList;
    HideoutSpineFurnitureMotionState motionState = HideoutSpineFurnitureMotionState::None;
    std::int64_t hideoutFurnitureId = 0;
};
