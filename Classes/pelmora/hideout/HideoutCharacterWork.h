#pragma once
// Which motion the hideout prince plays: drawn each time from the prince action table
// under his dearness level, the season, his clothes and his cards. No state is kept; the
// caller passes the row it played last so that the same row is not drawn twice running.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/pelmora/data/MHideoutAction.h"
#include "Classes/pelmora/data/MHideoutPrinceAction.h"

// One chosen action; the default value (all empty, NONE) means no action.
struct HideoutCharacterActionData {
    std::string motionName;
    std::string seCcb;
    std::string voiceText;
    std::string voiceFileId;
    std::string hideoutPrinceActionId;
    ActionType actionType = ActionType::NONE;

    HideoutCharacterActionData() = default;
    HideoutCharacterActionData(std::string motion, std::string se, std::string voice, std::string voiceFile,
                               std::string princeActionId, ActionType type)
        : motionName(std::move(motion)), seCcb(std::move(se)), voiceText(std::move(voice)),
          voiceFileId(std::move(voiceFile)), hideoutPrinceActionId(std::move(princeActionId)),
          actionType(type) {}
    bool empty() const { return motionName.empty() && actionType == ActionType::NONE; }
};

class HideoutCharacterWork {
public:
    HideoutCharacterWork() = delete;

    static bool isByFurnitureId(std::int64_t furnitureId);
    static bool isEnabledFurniture(std::int64_t furnitureId);
    static MHideoutAction getHideoutActionMaster(std::int64_t hideoutActionId);
    static std::string getHideoutActionMotionName(std::int64_t hideoutActionId);
    static bool hasAddSpeakClothesOrNoneData(std::int64_t hideoutClothesGroupId);
    // A row drawn by its weight; the null row when the weights sum to 0 or less.
    static MHideoutPrinceAction
    getRandomPrinceActionByPrinceActionList(const std::vector<MHideoutPrinceAction>& list);
    static std::vector<ActionType> getPlayableActionTypeList(const std::vector<MHideoutPrinceAction>& list);
    // Speaking, special speaking and the rest share the draw 33 : 33 : 34.
    static ActionType getRandomActionWithSpecialSpeak(std::vector<ActionType> types);
    static ActionType getRandomEnabledActionType(ActionTriger triger, const std::string& ignoreId);
    static std::vector<MHideoutPrinceAction>
    getHideoutPrinceActionListByTrigerAndType(ActionTriger triger, ActionType type,
                                              const std::string& ignoreId);
    static HideoutCharacterActionData
    getRandomHideoutActionMotionDataByActionTriger(ActionTriger triger, const std::string& ignoreId);
    static HideoutCharacterActionData
    getRandomHideoutActionMotionDataByTrigerAndType(ActionTriger triger, ActionType type,
                                                    const std::string& ignoreId);
    static HideoutCharacterActionData
    getRandomHideoutActionMotionDataByFurnitureIdAndActionMain(std::int64_t furnitureId, ActionMain main,
                                                               const std::string& ignoreId);
    static HideoutCharacterActionData
    getHideoutActionMotionDataByFurnitureIdAndActionType(std::int64_t furnitureId, ActionType type);
    static bool hasEnableActionMasterByActionTrigerAndActionId(ActionTriger triger,
                                                               std::int64_t hideoutActionId);
    static bool hasEnableActionMasterByFurnitureIdAndActionMain(std::int64_t furnitureId, ActionMain main,
                                                                const std::string& ignoreId);

private:
    static std::vector<MHideoutPrinceAction> selectPrinceActionsByTriger(ActionTriger triger,
                                                                         const std::string& ignoreId);
    static std::vector<MHideoutPrinceAction> selectPrinceActionsByActionId(std::int64_t hideoutActionId,
                                                                           const std::string& ignoreId);
    static std::vector<MHideoutAction>
    selectHideoutActionsByFurnitureIdAndActionMain(std::int64_t furnitureId, ActionMain main);
};
