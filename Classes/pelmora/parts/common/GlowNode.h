#pragma once
// An image drawn through the glow program ("shader/glow.fsh"). A colour, a weight and
// a radius come from the layout; unless it is marked stable the glow breathes, one
// step each time the node is drawn.
#include "Classes/pelmora/parts/common/ShaderSpriteLoader.h"
#include "Classes/zelklib/layer/CoreCCBSprite.h"
#include "engine/layout/WidgetLoaders.h"

namespace engine {
class GLProgram;
class Texture2D;
} // namespace engine

class GlowNode : public CoreCCBSprite {
public:
    static GlowNode* create();
    static GlowNode* create(engine::Texture2D* texture, const ShaderColor& glowColor);
    ~GlowNode() override;
    const char* getTypeName() const override { return "GlowNode"; }

    // Neither runs the node's own enter or exit: the glow lives in its draw.
    void onEnter() override {}
    void onExit() override {}
    bool init() override;
    bool initWithContents(engine::Texture2D* texture, const ShaderColor& glowColor);
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;

    void setEnableGlow(bool enable);
    void setupShader();
    void removeShader();
    void callbackCTime(engine::GLProgram* program, const std::string& uniform);

    void setGlowColor(const ShaderColor& colour) { m_glowColor = colour; }

private:
    bool m_glowEnabled = false;
    bool m_stable = false;
    float m_time = 0.01f;
    float m_weight = 0.2f;
    int m_radius = 5;
    ShaderColor m_glowColor;
};

class GlowNodeLoader : public ShaderSpriteLoader<engine::SpriteLoader> {
public:
    static GlowNodeLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // Every glow node of a layout glows from the end of its loading.
    void onLoaded(engine::Node* node, engine::LayoutReader* reader) override;

protected:
    engine::Sprite* spriteOf(engine::Node* node) override;
    void onColor(engine::Node* node, const ShaderColor& colour) override;
};
