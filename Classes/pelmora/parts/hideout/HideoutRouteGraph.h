#pragma once
// The room's walking route, built from the route markers under the layout member "_route"
// and the furniture placeholders under "_object". Links run one way as the markers name
// them; the edge list holds every linked pair once, whichever way, for landing after a drop.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Node;
}
class HideoutRouteNodeView;

class HideoutRouteNode {
public:
    using Ptr = std::shared_ptr<HideoutRouteNode>;
    using Map = std::map<std::string, Ptr>;

    // Keeps a reference on the marker while the node lives.
    HideoutRouteNode(std::string name, HideoutRouteNodeView* view, std::int64_t furnitureId, bool enabled);
    virtual ~HideoutRouteNode();

    engine::Vec2 getPosition() const;
    // The marker's anchor lies on the visible screen, edges included.
    bool isWithinScreen() const;
    void makeLink(const Map& nodes);
    // The nodes this one leads to, in byte order of their names. The links are weak so that
    // nodes naming each other do not keep each other alive once the graph lets them go.
    std::vector<Ptr> getLinks() const;

    std::string _name;
    engine::RefPtr<HideoutRouteNodeView> _view;
    std::vector<std::weak_ptr<HideoutRouteNode>> _links;
    bool _isStart = false;
    std::int64_t _furnitureId = 0;
    bool _isEnabled = false;
};

class HideoutRouteGraph {
public:
    // Null when either node is null. The caller owns the result.
    static HideoutRouteGraph* create(engine::Node* routeNode, engine::Node* objectNode);
    virtual ~HideoutRouteGraph() = default;

    bool init(engine::Node* routeNode, engine::Node* objectNode);
    void recheckFurnitureEnabled();
    std::vector<HideoutRouteNode::Ptr> getInnerScreenNode() const;
    // Empty when the graph has no node.
    HideoutRouteNode::Ptr pickupRandom() const;
    HideoutRouteNode::Ptr getRandomIntersection(std::vector<HideoutRouteNode::Ptr> list) const;
    // Empty only when the graph has no node.
    HideoutRouteNode::Ptr getStart() const;
    HideoutRouteNode::Ptr getNodeByFurnitureId(std::int64_t furnitureId) const;

    const HideoutRouteNode::Map& getNodes() const { return _nodes; }
    const std::vector<std::pair<HideoutRouteNode::Ptr, HideoutRouteNode::Ptr>>& getEdges() const {
        return _edges;
    }

    HideoutRouteNode::Map _nodes;
    std::vector<std::pair<HideoutRouteNode::Ptr, HideoutRouteNode::Ptr>> _edges;
};
