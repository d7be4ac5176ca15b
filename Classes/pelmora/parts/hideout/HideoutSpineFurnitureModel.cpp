/*
 * Builds the model from a furniture id and its skeleton layers, then answers which motion to play.
 * Idle is a fixed motion, while the others are looked up by furniture id and action type.
 */
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureModel.h"

#include <new>

HideoutSpineFurnitureModel* HideoutSpineFurnitureModel::create(std::int64_t hideoutFurnitureId,
                                                               const std::vector<SpineLoadData>& list) {
    auto* model = new (std::nothrow) HideoutSpineFurnitureModel();
    if (!model) return nullptr;
    model->hideoutFurnitureId = hideoutFurnitureId;
    model->spineLoadDataList = list;
    // The caller receives a raw pointer and owns it; null means the allocation failed.
    return model;
}

HideoutCharacterActionData HideoutSpineFurnitureModel::getIdleMotionData() const {
    HideoutCharacterActionData data;
    data.motionName = "idle";
    data.actionType = ActionType::NONE;
    return data;
}

HideoutCharacterActionData
HideoutSpineFurnitureModel::getMotionDataByActionType(const ActionType& type) const {
    return HideoutCharacterWork::getHideoutActionMotionDataByFurnitureIdAndActionType(hideoutFurnitureId,
                                                                                      type);
}
