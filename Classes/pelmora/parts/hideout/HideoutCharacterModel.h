#pragma once
// What the hideout prince is doing and where he is on the room's route graph. It makes
// every random choice (through the app's one random source) and draws nothing; the view
// plays what it chose and the controller drives it.
#include <cstdint>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "Classes/pelmora/hideout/HideoutCharacterWork.h"
#include "Classes/pelmora/hideout/HideoutSpineLoadDataFactory.h"
#include "Classes/pelmora/parts/hideout/HideoutRouteGraph.h"
#include "engine/math/Geometry.h"

namespace engine {
class Node;
}

enum class HideoutCharacterState : int {
    NONE = 0,
    WALK = 1,
    TAP = 2,
    GRAB = 3,
    FALL = 4,
    SUSPEND = 5,
    TAP_WAIT = 6,
    FREE_ACTION = 7,
    PRINCE_CHANGED = 8,
    FURNITURE_ACTION = 9,
    PROMISE = 10,
    DATE_END = 11,
};

// Why the prince waits for a tap, and so which alert stands over him.
enum class HideoutCharacterTapWaitKind : int {
    NONE = 0,
    SLEEP = 1,
    PRESENT = 2,
    WAKE = 3,
    DATE = 4,
};

struct HideoutCharacterFallData {
    // No route below the drop point: he falls out of the room and reappears elsewhere.
    bool isOutside = false;
    engine::Vec2 position;
};

class HideoutCharacterModel {
public:
    // Null when the route graph cannot be built or the layout holds no route marker.
    static HideoutCharacterModel* create(const std::string& characterId, engine::Node* routeNode,
                                         engine::Node* objectNode, const engine::Size& roomSize,
                                         bool princeChanged);
    HideoutCharacterModel(const std::string& characterId, const engine::Size& roomSize, bool princeChanged);
    virtual ~HideoutCharacterModel();
    HideoutCharacterModel(const HideoutCharacterModel&) = delete;
    HideoutCharacterModel& operator=(const HideoutCharacterModel&) = delete;

    bool init(engine::Node* routeNode, engine::Node* objectNode);

    // State stack: while SUSPEND is on top nothing replaces it.
    HideoutCharacterState getState() const;
    void setState(HideoutCharacterState state);
    void pushState(HideoutCharacterState state);
    void popState();
    void suspend();
    void resume();
    void setTapWaitStateAndKind(HideoutCharacterTapWaitKind kind);
    bool isTapWaitState() const;
    HideoutCharacterTapWaitKind getEnableActionAlert() const;
    void setDateAskEnd();

    engine::Vec2 getStartPosition() const;
    engine::Vec2 getFromPosition() const;
    engine::Vec2 getToPosition() const;
    void makeWalkRoute();
    void moveImmediatelyInFrontOfFurniture(std::int64_t furnitureId);

    std::vector<std::string> getAtlasPathListByType(HideoutSpineType type) const;
    SpineLoadData getCharacterSpineLoadData() const;

    // What happens at a node: act at its furniture, walk on, or a free action.
    void selectIntersectionAction();
    void setupIntersectionAction(HideoutCharacterState state);
    bool hasEnableIntersectionFurnitureAction() const;
    HideoutCharacterActionData getFurnitureActionMotionData() const;
    void selectFreeAction();
    void selectFreeActionIdle();
    ActionType getRandomActionTypeByActionTriger(ActionTriger triger) const;
    ActionType getRandomFreeActionType() const;
    void tap();
    // Empty when no line with a voice is left; empty data when the lines left weigh nothing.
    std::shared_ptr<HideoutCharacterActionData> getSpeakActionData(ActionTriger triger) const;
    std::shared_ptr<HideoutCharacterActionData> getSpecialSpeakActionData(ActionTriger triger) const;
    HideoutCharacterActionData getMotionData(ActionType type) const;
    HideoutCharacterActionData getMotionDataByActionTriger(ActionTriger triger) const;
    HideoutCharacterActionData getMotionDataByActionTrigerAndType(ActionTriger triger, ActionType type) const;
    HideoutCharacterActionData getNotIgnoreMotionDataByActionTrigerAndType(ActionTriger triger,
                                                                           ActionType type) const;
    HideoutCharacterActionData getPrinceChangedMotionData() const;
    // Idle and empty actions leave the excluded row as it was.
    void updateActionDataAndIgnorePrinceAction(std::shared_ptr<HideoutCharacterActionData> data);

    // Where a prince let go at dropPoint lands; facing true walks towards smaller x.
    HideoutCharacterFallData fall(const engine::Vec2& dropPoint, bool facing);

    std::string _characterId;
    HideoutSpineDressUpData _spineDressUpData;
    SpineLoadData _animSpineLoadData;
    engine::Size _roomSize;
    std::unique_ptr<HideoutRouteGraph> _routeGraph;
    HideoutRouteNode::Ptr _fromNode;
    HideoutRouteNode::Ptr _toNode;
    HideoutRouteNode::Ptr _startNode;
    float _walkSpeed = 0;
    float _fallSpeed = 0;
    std::stack<HideoutCharacterState> _stateStack;
    HideoutCharacterTapWaitKind _tapWaitKind = HideoutCharacterTapWaitKind::NONE;
    bool _isPrinceChanged = false;
    bool _isGoodNightRefused = false;
    std::shared_ptr<HideoutCharacterActionData> _actionData;
    std::string _lastPrinceActionId;
    bool _isDateAskEnd = false;
    bool _isDateEnd = false;

private:
    std::shared_ptr<HideoutCharacterActionData> speak(ActionTriger triger, ActionType type) const;
};
