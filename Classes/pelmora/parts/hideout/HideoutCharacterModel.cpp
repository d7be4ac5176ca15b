/*
 * Decides what the prince does next and where he walks, without drawing anything. Three pieces of
 * state work together: a stack of states, whose top is the current one; a pair of route nodes,
 * _fromNode and _toNode, for the present stretch; and the data of the action to play. The select
 * methods draw an action at random, set the state and then fill in the route or the data. The last
 * action's id is handed to later draws. init must succeed before anything else is used, as it
 * builds the route graph and the speeds.
 */
#include "Classes/pelmora/parts/hideout/HideoutCharacterModel.h"

#include <new>
#include <utility>

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

using W = HideoutCharacterWork;

// A speed that never arrives is not used.
float speedOr(float configured, float fallback, const char* name) {
    // Written so that NaN fails as well: 0, -5 and NaN all give the fallback.
    if (configured > 0) return configured;
    engine::log(engine::LogLevel::Warn, "HideoutCharacterModel: %s %.1f is not positive, %.1f used", name,
                configured, fallback);
    return fallback;
}

// The z part of the 3D cross product: 0 for parallel vectors or when one has no length. fall()
// rests on this.
float cross(const engine::Vec2& u, const engine::Vec2& v) {
    return u.x * v.y - u.y * v.x;
}

std::shared_ptr<HideoutCharacterActionData> shared(HideoutCharacterActionData data) {
    return std::make_shared<HideoutCharacterActionData>(std::move(data));
}

} // namespace

// The caller owns the result. Null when memory runs out or init finds no usable route.
HideoutCharacterModel* HideoutCharacterModel::create(const std::string& characterId, engine::Node* routeNode,
                                                     engine::Node* objectNode, const engine::Size& roomSize,
                                                     bool princeChanged) {
    auto* model = new (std::nothrow) HideoutCharacterModel(characterId, roomSize, princeChanged);
    if (!model) return nullptr;
    if (!model->init(routeNode, objectNode)) {
        delete model;
        return nullptr;
    }
    return model;
}

HideoutCharacterModel::HideoutCharacterModel(const std::string& characterId, const engine::Size& roomSize,
                                             bool princeChanged)
    : _characterId(characterId),
      _spineDressUpData(HideoutSpineLoadDataFactory::createSpineDressUpData(characterId)),
      _animSpineLoadData(HideoutSpineLoadDataFactory::createAnimSpineLoadData()), _roomSize(roomSize),
      _isPrinceChanged(princeChanged), _actionData(std::make_shared<HideoutCharacterActionData>()) {
    // Gives the stack a bottom entry, so a push before the first setState has something to return
    // to.
    _stateStack.push(HideoutCharacterState::NONE);
}

HideoutCharacterModel::~HideoutCharacterModel() = default;

bool HideoutCharacterModel::init(engine::Node* routeNode, engine::Node* objectNode) {
    _routeGraph.reset(HideoutRouteGraph::create(routeNode, objectNode));
    if (!_routeGraph) return false;
    HideoutRouteNode::Ptr start = _routeGraph->getStart();
    // A room without route markers has nowhere to stand him: no prince, as without "_route".
    if (!start) {
        engine::log(engine::LogLevel::Error, "HideoutCharacterModel: the room layout has no route node");
        return false;
    }
    // Equal from and to nodes mean he stands at a node without having come from another;
    // makeWalkRoute treats that case apart.
    _startNode = start;
    _toNode = start;
    _fromNode = start;
    _walkSpeed = speedOr(HideoutConfigWork::getHideoutCharacterWalkSpeed(),
                         HideoutConfigWork::kDefaultWalkSpeed, "speed_walk");
    _fallSpeed = speedOr(HideoutConfigWork::getHideoutCharacterFallSpeed(),
                         HideoutConfigWork::kDefaultFallSpeed, "speed_fall");
    return true;
}

HideoutCharacterState HideoutCharacterModel::getState() const {
    // Pops can empty the stack, and top() on an empty one is undefined, so empty reads as NONE.
    return _stateStack.empty() ? HideoutCharacterState::NONE : _stateStack.top();
}

void HideoutCharacterModel::setState(HideoutCharacterState state) {
    // Only a pop ends SUSPEND. An action's end reported late therefore cannot set him going again
    // while he is suspended.
    if (getState() == HideoutCharacterState::SUSPEND) return;
    // Drops the states below as well: after setState there is nothing earlier to return to.
    _stateStack = {};
    _stateStack.push(state);
}

void HideoutCharacterModel::pushState(HideoutCharacterState state) {
    _stateStack.push(state);
}

void HideoutCharacterModel::popState() {
    if (!_stateStack.empty()) _stateStack.pop();
}

void HideoutCharacterModel::suspend() {
    const HideoutCharacterState state = getState();
    // GRAB and FALL run to their end. A second suspend adds no second entry, so a single resume is
    // enough.
    if (state == HideoutCharacterState::GRAB || state == HideoutCharacterState::FALL ||
        state == HideoutCharacterState::SUSPEND)
        return;
    pushState(HideoutCharacterState::SUSPEND);
}

// Removes the top entry whatever it is, which serves both the end of a suspension and the end of a
// tap. Call it once for each push.
void HideoutCharacterModel::resume() {
    popState();
}

void HideoutCharacterModel::setTapWaitStateAndKind(HideoutCharacterTapWaitKind kind) {
    // setState would refuse by itself, but the kind must not change either while he is suspended.
    if (getState() == HideoutCharacterState::SUSPEND) return;
    setState(HideoutCharacterState::TAP_WAIT);
    _tapWaitKind = kind;
}

bool HideoutCharacterModel::isTapWaitState() const {
    // _tapWaitKind keeps its value after the state has moved on, so the state has to be tested
    // with it.
    return getState() == HideoutCharacterState::TAP_WAIT && _tapWaitKind != HideoutCharacterTapWaitKind::NONE;
}

// The order is the priority: if he can be woken and also has a present, WAKE is returned and the
// present waits for a later call.
HideoutCharacterTapWaitKind HideoutCharacterModel::getEnableActionAlert() const {
    if (getState() == HideoutCharacterState::SUSPEND) return HideoutCharacterTapWaitKind::NONE;
    if (HideoutWork::canGoodMorning()) return HideoutCharacterTapWaitKind::WAKE;
    if (HideoutWork::getDateAskFlg()) return HideoutCharacterTapWaitKind::DATE;
    if (HideoutWork::canReceivePresent()) return HideoutCharacterTapWaitKind::PRESENT;
    // A refused good night suppresses this last kind only, since the others have been tested
    // before it.
    if (HideoutWork::canGoodNight())
        return _isGoodNightRefused ? HideoutCharacterTapWaitKind::NONE : HideoutCharacterTapWaitKind::SLEEP;
    return HideoutCharacterTapWaitKind::NONE;
}

void HideoutCharacterModel::setDateAskEnd() {
    // The flag makes the controller's next startAction play the promise, unless a changed prince
    // comes first.
    _isDateAskEnd = true;
    HideoutWork::dateAskEnd();
}

engine::Vec2 HideoutCharacterModel::getStartPosition() const {
    // Without a node the position is the origin, here and in the two getters below.
    return _startNode ? _startNode->getPosition() : engine::Vec2();
}

engine::Vec2 HideoutCharacterModel::getFromPosition() const {
    return _fromNode ? _fromNode->getPosition() : engine::Vec2();
}

engine::Vec2 HideoutCharacterModel::getToPosition() const {
    return _toNode ? _toNode->getPosition() : engine::Vec2();
}

// On entry _toNode is the node he has reached and _fromNode the one he came from. Coming from A to
// B, which links to A, C and D, the candidates are C and D: he goes on to one of them or turns
// back to A.
void HideoutCharacterModel::makeWalkRoute() {
    if (!_toNode) return;
    std::vector<HideoutRouteNode::Ptr> candidates;
    for (HideoutRouteNode::Ptr& link : _toNode->getLinks())
        if (link != _fromNode) candidates.push_back(std::move(link));
    if (candidates.empty()) {
        // A dead end: he turns round. If both ends are the same node, the swap changes nothing and
        // he stays.
        std::swap(_fromNode, _toNode);
        return;
    }
    // The shuffles draw from the engine's shared generator, not a fresh one seeded by the
    // device, so that a seeded run walks the same way again.
    if (_toNode == _fromNode) {
        // With no node behind him there is no way back to weigh, so one of the links is simply
        // drawn; _fromNode is already right.
        engine::random::shared().shuffle(candidates);
        _toNode = candidates.front();
        return;
    }
    // The position in the list is the meaning: 0 goes on, 1 turns back. Keep the order in step
    // with the test below.
    const int index = ProbabilityUtility::getRandomIndexFromVectorInt(
        {HideoutConfigWork::getMoveProbabilityOther(), HideoutConfigWork::getMoveProbabilityBack()});
    if (index == 0) {
        engine::random::shared().shuffle(candidates);
        // Has to come before _toNode is overwritten, or the node he stands on would be lost.
        _fromNode = _toNode;
        _toNode = candidates.front();
    } else {
        std::swap(_fromNode, _toNode);
    }
}

void HideoutCharacterModel::moveImmediatelyInFrontOfFurniture(std::int64_t furnitureId) {
    if (!_routeGraph) return;
    // Both ends become the furniture's node, so the next route starts afresh from there and may
    // take any of its links.
    _toNode = _routeGraph->getNodeByFurnitureId(furnitureId);
    _fromNode = _toNode;
}

std::vector<std::string> HideoutCharacterModel::getAtlasPathListByType(HideoutSpineType type) const {
    auto it = _spineDressUpData.atlasPathListByType.find(type);
    return it == _spineDressUpData.atlasPathListByType.end() ? std::vector<std::string>() : it->second;
}

SpineLoadData HideoutCharacterModel::getCharacterSpineLoadData() const {
    const std::vector<std::string> body = getAtlasPathListByType(HideoutSpineType::Character);
    if (body.empty()) return {};
    // The body layer is the one whose atlas is the first path listed for Character. No path or no
    // matching layer gives empty data.
    for (const SpineLoadData& layer : _spineDressUpData.spineLoadDataList)
        if (layer.atlasPath == body.front()) return layer;
    return {};
}

void HideoutCharacterModel::selectIntersectionAction() {
    // Without an available furniture action its weight is 0, which leaves the draw to walking and
    // free action.
    const int furniture =
        hasEnableIntersectionFurnitureAction() ? HideoutConfigWork::getActionProbabilityFurnitureAction() : 0;
    // The order of the weights fixes the indices tested below: furniture, walk, free action.
    const int index = ProbabilityUtility::getRandomIndexFromVectorInt(
        {furniture, HideoutConfigWork::getActionProbalibityMoveAction(),
         HideoutConfigWork::getActionProbabilityFreeAction()});
    // Stays NONE when the index matches none of the three; the setup then does nothing.
    HideoutCharacterState state = HideoutCharacterState::NONE;
    if (index == 0) state = HideoutCharacterState::FURNITURE_ACTION;
    if (index == 1) state = HideoutCharacterState::WALK;
    if (index == 2) state = HideoutCharacterState::FREE_ACTION;
    setState(state);
    setupIntersectionAction(state);
}

void HideoutCharacterModel::setupIntersectionAction(HideoutCharacterState state) {
    switch (state) {
    case HideoutCharacterState::WALK:
        // Drawn as the walk begins, so the two route nodes are the ends of this walk until the
        // next one.
        makeWalkRoute();
        break;
    case HideoutCharacterState::FURNITURE_ACTION:
        updateActionDataAndIgnorePrinceAction(shared(getFurnitureActionMotionData()));
        break;
    case HideoutCharacterState::FREE_ACTION:
        selectFreeAction();
        break;
    default:
        break;
    }
}

bool HideoutCharacterModel::hasEnableIntersectionFurnitureAction() const {
    // The null test has to come first, as the rest reads the node. The last action's id goes into
    // the lookup, so the answer can change after an action has played.
    return _toNode && _toNode->_isEnabled && W::isByFurnitureId(_toNode->_furnitureId) &&
           W::hasEnableActionMasterByFurnitureIdAndActionMain(_toNode->_furnitureId, ActionMain::PRINCE,
                                                              _lastPrinceActionId);
}

HideoutCharacterActionData HideoutCharacterModel::getFurnitureActionMotionData() const {
    // Tests the node again because the method can be called without the check above; a node that
    // does not qualify gives default data.
    if (!_toNode || !_toNode->_isEnabled || !W::isByFurnitureId(_toNode->_furnitureId)) return {};
    return W::getRandomHideoutActionMotionDataByFurnitureIdAndActionMain(
        _toNode->_furnitureId, ActionMain::PRINCE, _lastPrinceActionId);
}

void HideoutCharacterModel::selectFreeAction() {
    const ActionType type = getRandomFreeActionType();
    if (type == ActionType::SPEAK || type == ActionType::SPECIAL_SPEAK)
        updateActionDataAndIgnorePrinceAction(getSpeakActionData(ActionTriger::FREE));
    else
        updateActionDataAndIgnorePrinceAction(shared(getMotionData(type)));
}

void HideoutCharacterModel::selectFreeActionIdle() {
    setState(HideoutCharacterState::FREE_ACTION);
    // Idle data does not replace _lastPrinceActionId, so the draws after the pause still know the
    // action before it.
    updateActionDataAndIgnorePrinceAction(shared(getMotionData(ActionType::IDLE)));
}

ActionType HideoutCharacterModel::getRandomActionTypeByActionTriger(ActionTriger triger) const {
    return W::getRandomEnabledActionType(triger, _lastPrinceActionId);
}

ActionType HideoutCharacterModel::getRandomFreeActionType() const {
    return getRandomActionTypeByActionTriger(ActionTriger::FREE);
}

void HideoutCharacterModel::tap() {
    // Held, falling or suspended, he ignores taps, and the current action data stays.
    const HideoutCharacterState state = getState();
    if (state == HideoutCharacterState::GRAB || state == HideoutCharacterState::FALL ||
        state == HideoutCharacterState::SUSPEND)
        return;
    // Tapping again during a tap draws a new reaction but pushes nothing: WALK, TAP stays two deep
    // and one resume leads back to WALK.
    if (state != HideoutCharacterState::TAP) pushState(HideoutCharacterState::TAP);
    const ActionType type = getRandomActionTypeByActionTriger(ActionTriger::TAP);
    if (type == ActionType::SPEAK)
        updateActionDataAndIgnorePrinceAction(getSpeakActionData(ActionTriger::TAP));
    else if (type == ActionType::SPECIAL_SPEAK)
        updateActionDataAndIgnorePrinceAction(getSpecialSpeakActionData(ActionTriger::TAP));
    else
        updateActionDataAndIgnorePrinceAction(
            shared(getMotionDataByActionTrigerAndType(ActionTriger::TAP, type)));
}

std::shared_ptr<HideoutCharacterActionData> HideoutCharacterModel::speak(ActionTriger triger,
                                                                         ActionType type) const {
    std::vector<MHideoutPrinceAction> rows;
    for (const MHideoutPrinceAction& row :
         W::getHideoutPrinceActionListByTrigerAndType(triger, type, _lastPrinceActionId))
        if (MVoiceDao::isById(row.voiceId) || row.hideoutPrinceActionId == _lastPrinceActionId)
            rows.push_back(row);
    // The null ends up in _actionData, so readers of the action data have to allow for it.
    if (rows.empty()) return nullptr;
    // Weights summing to 0 draw the null row: its data is empty, which the view plays as none.
    const MHideoutPrinceAction row = W::getRandomPrinceActionByPrinceActionList(rows);
    const MVoice& voice = MVoiceDao::selectById(row.voiceId);
    const MHideoutAction action = W::getHideoutActionMaster(row.hideoutActionId);
    return std::make_shared<HideoutCharacterActionData>(action.executeAnimation.str(), action.seCcb.str(),
                                                        voice.voiceText, voice.voiceFileId,
                                                        row.hideoutPrinceActionId, action.actionType);
}

std::shared_ptr<HideoutCharacterActionData>
HideoutCharacterModel::getSpeakActionData(ActionTriger triger) const {
    return speak(triger, ActionType::SPEAK);
}

std::shared_ptr<HideoutCharacterActionData>
HideoutCharacterModel::getSpecialSpeakActionData(ActionTriger triger) const {
    return speak(triger, ActionType::SPECIAL_SPEAK);
}

HideoutCharacterActionData HideoutCharacterModel::getMotionData(ActionType type) const {
    // The trigger is fixed to FREE; for another trigger use getMotionDataByActionTrigerAndType.
    return W::getRandomHideoutActionMotionDataByTrigerAndType(ActionTriger::FREE, type, _lastPrinceActionId);
}

HideoutCharacterActionData HideoutCharacterModel::getMotionDataByActionTriger(ActionTriger triger) const {
    return W::getRandomHideoutActionMotionDataByActionTriger(triger, _lastPrinceActionId);
}

HideoutCharacterActionData HideoutCharacterModel::getMotionDataByActionTrigerAndType(ActionTriger triger,
                                                                                     ActionType type) const {
    return W::getRandomHideoutActionMotionDataByTrigerAndType(triger, type, _lastPrinceActionId);
}

HideoutCharacterActionData
HideoutCharacterModel::getNotIgnoreMotionDataByActionTrigerAndType(ActionTriger triger,
                                                                   ActionType type) const {
    return W::getRandomHideoutActionMotionDataByTrigerAndType(triger, type, "");
}

HideoutCharacterActionData HideoutCharacterModel::getPrinceChangedMotionData() const {
    return W::getRandomHideoutActionMotionDataByTrigerAndType(ActionTriger::PRINCE_CHANGED,
                                                              ActionType::PRINCE_CHANGED, "");
}

void HideoutCharacterModel::updateActionDataAndIgnorePrinceAction(
    std::shared_ptr<HideoutCharacterActionData> data) {
    _actionData = std::move(data);
    // Null and idle data leave the last id alone. If he speaks, idles and is then tapped, the
    // tap's draw still gets the id of the speech.
    if (_actionData && _actionData->actionType != ActionType::IDLE)
        _lastPrinceActionId = _actionData->hideoutPrinceActionId;
}

// Finds where he lands when let go and resets the route to match. A vertical line runs from the
// drop point to the room's bottom and is crossed with the route's edges. The state is not touched;
// the caller sets FALL beforehand.
HideoutCharacterFallData HideoutCharacterModel::fall(const engine::Vec2& dropPoint, bool facing) {
    // The room is centred on the origin: a height of 600 puts the bottom at -300.
    const float bottom = -0.5f * _roomSize.height;
    const engine::Vec2 line(0, bottom - dropPoint.y);
    engine::Vec2 best;
    const std::pair<HideoutRouteNode::Ptr, HideoutRouteNode::Ptr>* bestEdge = nullptr;
    if (_routeGraph) {
        for (const auto& edge : _routeGraph->getEdges()) {
            const engine::Vec2 a = edge.first->getPosition();
            const engine::Vec2 d = edge.second->getPosition() - a;
            // It is 0 for every edge if he is dropped exactly at the bottom, as the line then has
            // no length; the fallback at the end takes over.
            const float denom = cross(d, line);
            if (denom == 0) continue; // parallel: a vertical or zero-length edge
            const engine::Vec2 ap = dropPoint - a;
            // s is the share along the edge, t the share along the drop line. Edge (-100, 100) to
            // (100, 100), drop point (50, 200) and bottom -300 give denom -100000, s 0.75 and t
            // 0.2, so the crossing is (50, 100).
            const float s = cross(ap, line) / denom;
            const float t = cross(ap, d) / denom;
            // Outside 0 to 1 the crossing lies beyond an end of the edge or of the drop line, so
            // he would not meet it.
            if (s < 0 || s > 1 || t < 0 || t > 1) continue;
            const engine::Vec2 crossing = a + d * s;
            // A higher crossing replaces a lower one, because he meets it first on his way down.
            if (crossing.y > best.y) {
                best = crossing;
                bestEdge = &edge;
            }
        }
    }
    if (bestEdge) {
        // The x values cannot be equal here, since vertical edges were skipped above.
        const bool firstIsLeft = bestEdge->first->getPosition().x < bestEdge->second->getPosition().x;
        const HideoutRouteNode::Ptr& left = firstIsLeft ? bestEdge->first : bestEdge->second;
        const HideoutRouteNode::Ptr& right = firstIsLeft ? bestEdge->second : bestEdge->first;
        // He walks on the way he faces, and true means left: on an edge from x -100 to x 100 he
        // then comes from 100 and heads for -100.
        _fromNode = facing ? right : left;
        _toNode = facing ? left : right;
        // The leading false marks a landing on the route, the true at the end one at the room's
        // bottom.
        return {false, best};
    }
    // Kept when the graph offers no node inside the screen.
    _fromNode = _startNode;
    if (_routeGraph) {
        // A negative value marks that nothing has been measured yet, as distances are never below
        // 0. Of two equally near nodes the first one stays.
        float nearest = -1;
        for (const HideoutRouteNode::Ptr& node : _routeGraph->getInnerScreenNode()) {
            const float distance = node->getPosition().distance(dropPoint);
            if (nearest < 0 || distance < nearest) {
                nearest = distance;
                _fromNode = node;
            }
        }
    }
    // Equal ends again, so his next walk may take any link of this node.
    _toNode = _fromNode;
    // He drops straight down: from (40, 120) in a room 600 high he lands at (40, -300), which need
    // not be where the node is.
    return {true, engine::Vec2(dropPoint.x, bottom)};
}
