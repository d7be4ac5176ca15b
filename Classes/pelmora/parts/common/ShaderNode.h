#pragma once
// An image drawn through a program built from the shader files its layout names
// ("vShader", "fShader" under "shader/"), with the float ("f…") and integer ("i…")
// uniforms its layout declares as custom properties.
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/parts/common/ShaderSpriteLoader.h"
#include "Classes/zelklib/layer/CoreCCBSprite.h"
#include "engine/layout/WidgetLoaders.h"

class ShaderNode : public CoreCCBSprite {
public:
    ~ShaderNode() override;
    const char* getTypeName() const override { return "ShaderNode"; }

    // Sets the program again on every enter, with the size the node has then; the
    // node's own enter is not run.
    void onEnter() override;
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;

    void setupShader();
    void removeShader();

    void setColor4F(const ShaderColor& colour) { m_color = colour; }

private:
    ShaderColor m_color;
    std::string m_vShader;
    std::string m_fShader;
    std::vector<std::pair<std::string, float>> m_floatUniforms;
    std::vector<std::pair<std::string, int>> m_intUniforms;
};

class ShaderNodeLoader : public ShaderSpriteLoader<engine::SpriteLoader> {
public:
    static ShaderNodeLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;

protected:
    engine::Sprite* spriteOf(engine::Node* node) override;
    void onColor(engine::Node* node, const ShaderColor& colour) override;
};
