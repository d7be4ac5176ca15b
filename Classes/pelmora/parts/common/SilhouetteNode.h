#pragma once
// The silhouette of another node: one flat colour wherever that node has opaque
// pixels. It can also be baked into a sprite through a render texture.
#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class Sprite;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class SilhouetteNode : public engine::Node {
public:
    static SilhouetteNode* create(engine::Node* mask, const engine::Color3B& colour);
    ~SilhouetteNode() override;
    const char* getTypeName() const override { return "SilhouetteNode"; }
    bool init() override { return Node::init(); }
    bool initWithMaskNode(engine::Node* mask, const engine::Color3B& colour);
    void setMaskNode(engine::Node* mask, const engine::Color3B& colour);
    uint8_t getOpacity() const override;
    void setOpacity(uint8_t opacity) override;
    void setBlendFunc(const engine::BlendFunc& blend);
    engine::Sprite* getSpriteWithRenderTexture(float marginX, float marginY);
    engine::ClippingNode* getClippingNode() const { return m_clip; }

private:
    friend struct testsupport::TestAccess;

    engine::ClippingNode* m_clip = nullptr; // retained
    engine::Sprite* m_colour = nullptr;     // retained
};
