#pragma once
// Shows its children only where the stencil node draws (or, inverted, only where it
// does not). With an alpha threshold below 1 only stencil pixels whose alpha is
// above it count. isPointInStencil answers the same question for a point, for hit tests.
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ClippingNode();
    ~ClippingNode() override;
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    virtual void setStencil(Node* stencil);
    bool hasContent() const { return !_children.empty(); }
    // 1 (the default) draws the whole stencil quads; below 1, only pixels with alpha above it.
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    // Whether the stencil covers a point (world space), by the stencil's pixels and
    // the alpha threshold; inversion is not applied.
    bool isPointInStencil(const Vec2& worldPoint) const;
    // Whether the children can be seen at a point: in the stencil, or outside it when inverted.
    bool isPointVisible(const Vec2& worldPoint) const { return isPointInStencil(worldPoint) != _inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit() override;

    const char* getTypeName() const override { return "ClippingNode"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    bool ownsStencil() const { return _stencil && _stencil->getParent() == this; }
    bool nodeCovers(const Node* node, const Vec2& worldPoint) const;
    Node* _stencil = nullptr; // retained
    float _alphaThreshold = 1.f;
    bool _inverted = false;
};

} // namespace engine
