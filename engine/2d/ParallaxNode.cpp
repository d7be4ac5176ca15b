/*
 * Keeps a list of children with a ratio and an offset beside the ordinary child list, and moves
 * the listed children when the node's summed position changes. The add and remove overrides update
 * this list and then hand over to Node, which keeps the two in step. The repositioning happens in
 * visit, just before the base class visits the children.
 */
#include "engine/2d/ParallaxNode.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

ParallaxNode* ParallaxNode::create() {
    return createAutoreleased<ParallaxNode>();
}

void ParallaxNode::addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset) {
    if (!child || child->getParent()) return;
    _parallax.push_back({child, ratio, offset});
    child->setPosition(Vec2(_position.x * ratio.x + offset.x, _position.y * ratio.y + offset.y));
    Node::addChild(child, z, child->getTag());
}

// With ratio 1 the formula in visit reduces to the offset, so the child stays at the position it
// had when it was added.
void ParallaxNode::addChild(Node* child, int localZOrder, int tag) {
    // Children need a ratio and an offset; a plain add moves with the node.
    if (child && !child->getParent() &&
        std::none_of(_parallax.begin(), _parallax.end(),
                     [child](const Entry& e) { return e.child == child; }))
        _parallax.push_back({child, Vec2(1.f, 1.f), child->getPosition()});
    Node::addChild(child, localZOrder, tag);
}

void ParallaxNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->getParent() &&
        std::none_of(_parallax.begin(), _parallax.end(),
                     [child](const Entry& e) { return e.child == child; }))
        _parallax.push_back({child, Vec2(1.f, 1.f), child->getPosition()});
    Node::addChild(child, localZOrder, name);
}

// Entries hold plain pointers, so the entry has to go with the child, or visit would still write
// to it.
void ParallaxNode::removeChild(Node* child, bool cleanup) {
    _parallax.erase(std::remove_if(_parallax.begin(), _parallax.end(),
                                   [child](const Entry& e) { return e.child == child; }),
                    _parallax.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    _parallax.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

bool ParallaxNode::getParallax(const Node* child, Vec2* ratio, Vec2* offset) const {
    for (const Entry& e : _parallax) {
        if (e.child != child) continue;
        if (ratio) *ratio = e.ratio;
        if (offset) *offset = e.offset;
        return true;
    }
    return false;
}

// Adds up plain positions along the parent chain; rotation and scale take no part.
Vec2 ParallaxNode::absolutePosition() const {
    Vec2 ret = _position;
    for (const Node* n = _parent; n; n = n->getParent())
        ret += n->getPosition();
    return ret;
}

void ParallaxNode::visit() {
    Vec2 pos = absolutePosition();
    if (!pos.equals(_lastPosition, 0.f)) {
        for (const Entry& e : _parallax) {
            // Cancels the node's own movement, then applies the child's share of it. With pos.x
            // 100, ratio 0.5 and offset 10 the child gets -40, which lands at 60 on screen: 100 *
            // 0.5 + 10.
            float x = -pos.x + pos.x * e.ratio.x + e.offset.x;
            float y = -pos.y + pos.y * e.ratio.y + e.offset.y;
            e.child->setPosition(Vec2(x, y));
        }
        _lastPosition = pos;
    }
    Node::visit();
}

} // namespace engine
