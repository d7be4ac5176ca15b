#pragma once
// Children that move at their own ratio of the parallax node's movement, plus an
// offset; their positions are brought up to date on each visit.
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    static ParallaxNode* create();
    void addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset);
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void visit() override;

    // The ratio and offset of a child, false when it was not added with them.
    bool getParallax(const Node* child, Vec2* ratio, Vec2* offset) const;

    const char* getTypeName() const override { return "ParallaxNode"; }

private:
    struct Entry {
        Node* child;
        Vec2 ratio, offset;
    };
    Vec2 absolutePosition() const;
    std::vector<Entry> _parallax;
    Vec2 _lastPosition{-100.f, -100.f};
};

} // namespace engine
