/*
 * Turns the layout's route markers into a graph of named nodes and answers the questions a walk
 * needs: where to start, where a node leads, which nodes are on screen and which one serves a
 * piece of furniture. The graph's map owns the nodes, links between them are weak, and the edge
 * list holds further strong pointers to linked nodes. Building goes in passes: furniture names
 * first, then nodes, then links, then edges, each relying on the one before. Random picks fall
 * back to wider choices instead of failing while the graph has at least one node.
 */
#include "Classes/pelmora/parts/hideout/HideoutRouteGraph.h"

#include <new>

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/hideout/HideoutCharacterWork.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutRouteNodeView.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

HideoutRouteNode::HideoutRouteNode(std::string name, HideoutRouteNodeView* view, std::int64_t furnitureId,
                                   bool enabled)
    : _name(std::move(name)), _view(view), _furnitureId(furnitureId), _isEnabled(enabled) {}

// Defined here, where the marker's full type is included, because the header only forward declares
// it and the node's RefPtr has to release it.
HideoutRouteNode::~HideoutRouteNode() = default;

// Without a marker this is the default Vec2. The position is in the marker's parent's space,
// unlike the world position used by isWithinScreen.
engine::Vec2 HideoutRouteNode::getPosition() const {
    return _view ? _view->getPosition() : engine::Vec2();
}

bool HideoutRouteNode::isWithinScreen() const {
    if (!_view) return false;
    const engine::Vec2 p = _view->convertToWorldSpaceAR(engine::Vec2());
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    return p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height;
}

// Needs the complete node map, since a name not found in it is silently left out. Clearing first
// lets the call be repeated without doubling links.
void HideoutRouteNode::makeLink(const Map& nodes) {
    _links.clear();
    if (!_view) return;
    for (const std::string& name : _view->linkNodeNames) {
        auto it = nodes.find(name);
        if (it != nodes.end()) _links.push_back(it->second);
    }
    _isStart = _view->isStart;
}

std::vector<HideoutRouteNode::Ptr> HideoutRouteNode::getLinks() const {
    std::vector<Ptr> links;
    // A link whose node has gone is skipped, so the result can be shorter than _links and holds no
    // null.
    for (const auto& weak : _links)
        if (Ptr node = weak.lock()) links.push_back(std::move(node));
    return links;
}

HideoutRouteGraph* HideoutRouteGraph::create(engine::Node* routeNode, engine::Node* objectNode) {
    auto* graph = new (std::nothrow) HideoutRouteGraph();
    if (!graph) return nullptr;
    if (!graph->init(routeNode, objectNode)) {
        delete graph;
        return nullptr;
    }
    return graph;
}

bool HideoutRouteGraph::init(engine::Node* routeNode, engine::Node* objectNode) {
    if (!routeNode || !objectNode) return false;
    std::map<std::string, std::int64_t> furnitureByName;
    for (engine::Node* child : objectNode->getChildren()) {
        auto* furniture = dynamic_cast<HideoutFurnitureNodeView*>(child);
        // Only furniture known to HideoutCharacterWork is entered, so a marker naming any other
        // piece ends up with furniture id 0.
        if (!furniture || !HideoutCharacterWork::isByFurnitureId(furniture->getHideoutFurnitureId()))
            continue;
        furnitureByName.emplace(furniture->getName(), furniture->getHideoutFurnitureId());
    }
    for (engine::Node* child : routeNode->getChildren()) {
        auto* view = dynamic_cast<HideoutRouteNodeView*>(child);
        if (!view) continue;
        // A node that names no furniture has none, even beside an unnamed placeholder.
        auto found = furnitureByName.find(view->furnitureNodeName);
        const std::int64_t furnitureId =
            view->furnitureNodeName.empty() || found == furnitureByName.end() ? 0 : found->second;
        // Names are the keys that links refer to, so of two markers with the same name the first
        // child wins and the later one is dropped.
        if (_nodes.count(view->getName())) continue;
        _nodes.emplace(view->getName(), std::make_shared<HideoutRouteNode>(
                                            view->getName(), view, furnitureId,
                                            HideoutCharacterWork::isEnabledFurniture(furnitureId)));
    }
    // A separate pass, because a marker may link to one that comes later among the children.
    for (auto& entry : _nodes)
        entry.second->makeLink(_nodes);
    for (auto& entry : _nodes) {
        for (const HideoutRouteNode::Ptr& link : entry.second->getLinks()) {
            // If A and B name each other, A's turn adds the edge (A, B). On B's turn the link to A
            // matches that edge reversed, so no second one is added.
            bool known = false;
            for (const auto& edge : _edges) {
                if ((edge.first == entry.second && edge.second == link) ||
                    (edge.first == link && edge.second == entry.second)) {
                    known = true;
                    break;
                }
            }
            if (!known) _edges.emplace_back(entry.second, link);
        }
    }
    return true;
}

// Refreshes only the enabled flags. Nodes, links and furniture ids stay as init made them.
void HideoutRouteGraph::recheckFurnitureEnabled() {
    for (auto& entry : _nodes)
        entry.second->_isEnabled = HideoutCharacterWork::isEnabledFurniture(entry.second->_furnitureId);
}

std::vector<HideoutRouteNode::Ptr> HideoutRouteGraph::getInnerScreenNode() const {
    std::vector<HideoutRouteNode::Ptr> inner;
    for (const auto& entry : _nodes)
        if (entry.second->isWithinScreen()) inner.push_back(entry.second);
    return inner;
}

HideoutRouteNode::Ptr HideoutRouteGraph::pickupRandom() const {
    std::vector<HideoutRouteNode::Ptr> all;
    for (const auto& entry : _nodes)
        all.push_back(entry.second);
    if (all.empty()) return nullptr;
    engine::random::shared().shuffle(all);
    return all.front();
}

// The list is taken by value because shuffling reorders it. An empty list widens the choice to
// every node in the graph.
HideoutRouteNode::Ptr
HideoutRouteGraph::getRandomIntersection(std::vector<HideoutRouteNode::Ptr> list) const {
    if (list.empty()) return pickupRandom();
    engine::random::shared().shuffle(list);
    return list.front();
}

// The order of the two weights fixes the meaning of index: 0 is the furniture weight and 1 the
// normal one, so keep it in step with the test below. If 0 is drawn but no start node has
// furniture, the plain starts are used, and if those are empty too, getRandomIntersection picks
// from all nodes, start or not.
HideoutRouteNode::Ptr HideoutRouteGraph::getStart() const {
    const int index = ProbabilityUtility::getRandomIndexFromVectorInt(
        {HideoutConfigWork::getStartIntersectionProbabilityFurnitureNode(),
         HideoutConfigWork::getStartIntersectionProbabilityNormalNode()});
    std::vector<HideoutRouteNode::Ptr> furnitureStarts;
    std::vector<HideoutRouteNode::Ptr> plainStarts;
    for (const auto& entry : _nodes) {
        if (!entry.second->_isStart) continue;
        if (HideoutCharacterWork::isByFurnitureId(entry.second->_furnitureId))
            furnitureStarts.push_back(entry.second);
        else
            plainStarts.push_back(entry.second);
    }
    if (index == 0 && !furnitureStarts.empty()) return getRandomIntersection(std::move(furnitureStarts));
    return getRandomIntersection(std::move(plainStarts));
}

// Nodes are searched in name order, so the first name wins if several serve the same furniture.
// With no match the result is a random start, so a caller that needs the furniture itself must
// compare _furnitureId.
HideoutRouteNode::Ptr HideoutRouteGraph::getNodeByFurnitureId(std::int64_t furnitureId) const {
    for (const auto& entry : _nodes)
        if (entry.second->_furnitureId == furnitureId) return entry.second;
    return getStart();
}
