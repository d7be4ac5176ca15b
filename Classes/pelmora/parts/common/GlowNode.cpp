/*
 * Draws a sprite through a glow program whose settings are handed over once, when the glow is
 * switched on. Colour, weight, radius and the stable flag are therefore plain members that must be
 * set before setEnableGlow(true). A node built from a texture enables the glow itself, while the
 * loader creates an empty node and enables it at the end of onLoaded. From then on only the pulse
 * changes, through a callback that runs as the node is drawn.
 */
#include "Classes/pelmora/parts/common/GlowNode.h"

#include <cmath>
#include <cstring>

#include "Classes/pelmora/parts/common/ShaderProgramSupport.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"

namespace {

constexpr const char* kFragmentFile = "shader/glow.fsh";

} // namespace

namespace {
// The key of the glow shader in the program cache.
constexpr const char* kProgramKey = "pelmora-glow-shader-program";
} // namespace

GlowNode* GlowNode::create() {
    auto* node = new GlowNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

GlowNode* GlowNode::create(engine::Texture2D* texture, const ShaderColor& glowColor) {
    auto* node = new GlowNode();
    if (!node->initWithContents(texture, glowColor)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

GlowNode::~GlowNode() = default;

bool GlowNode::init() {
    // Starts without a texture; a node made by the loader gets its picture later.
    return engine::Sprite::initWithTexture(nullptr, engine::Rect::ZERO, false);
}

bool GlowNode::initWithContents(engine::Texture2D* texture, const ShaderColor& glowColor) {
    const bool ok = engine::Sprite::initWithTexture(texture);
    if (ok) {
        // Stored before enabling, because setupShader reads the colour at once.
        m_glowColor = glowColor;
        setEnableGlow(true);
    }
    return ok;
}

bool GlowNode::onAssignCCBCustomProperty(engine::Ref* target, const char* name, const engine::Value& value) {
    // False tells the caller that the property was not taken, which also covers a null name and a
    // property meant for another node.
    if (target != this || !name) return false;
    if (std::strcmp(name, "STABLE") == 0) {
        m_stable = value.asBool();
        return true;
    }
    if (std::strcmp(name, "WEIGHT") == 0) {
        m_weight = value.asFloat();
        return true;
    }
    if (std::strcmp(name, "RADIUS") == 0) {
        m_radius = value.asInt();
        return true;
    }
    return false;
}

void GlowNode::setEnableGlow(bool enable) {
    // A repeated call with the same value does nothing, so settings changed while the glow is on
    // reach the program only after switching it off and on again.
    if (enable == m_glowEnabled) return;
    if (enable)
        setupShader();
    else
        removeShader();
    m_glowEnabled = enable;
}

void GlowNode::setupShader() {
    m_time = 1.0f;
    engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(kProgramKey);
    if (!program)
        program =
            shader_support::programFor(kProgramKey, engine::GLProgramCache::positionTextureColorNoMvpVert(),
                                       shader_support::readShaderFile(kFragmentFile));
    // Without its program the node keeps drawing as a plain sprite.
    if (!program) return;
    // A state of the node's own: weight, radius, colour and pulse are per node.
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    if (!state) return;
    state->setUniformVec4("u_glowColor",
                          engine::Vec4{m_glowColor.r, m_glowColor.g, m_glowColor.b, m_glowColor.a});
    // A stable glow keeps this starting value of 1.0; otherwise the callback below replaces it.
    state->setUniformFloat("u_ctime", m_time);
    state->setUniformFloat("u_threshold", 1.0f);
    state->setUniformFloat("u_weight", m_weight);
    state->setUniformInt("u_radius", m_radius);
    // The size is read here once, so the texture must already be in place.
    state->setUniformVec2("u_resolution", engine::Vec2(getContentSize().width, getContentSize().height));
    setGLProgramState(state);
    // The callback captures this node, which works because the state carrying it belongs to this
    // node alone.
    if (!m_stable)
        state->setUniformCallback(
            "u_ctime", [this](engine::GLProgram* p, const std::string& u) { callbackCTime(p, u); });
}

void GlowNode::removeShader() {
    // Replacing the node's state with the shared one for plain sprites also drops the pulse
    // callback.
    setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
}

void GlowNode::callbackCTime(engine::GLProgram* program, const std::string& uniform) {
    // The value swings between 0.45 and 1.05. The first call after setup has m_time at 1.05 and
    // gives about 1.01; a full swing takes about 126 calls, since 2π / 0.05 is 125.7.
    m_time += 0.05f;
    if (program)
        program->setUniformLocationWith1f(program->getUniformLocation(uniform),
                                          0.75f + 0.3f * std::sin(m_time));
}

GlowNodeLoader* GlowNodeLoader::loader() {
    auto* l = new GlowNodeLoader();
    l->autorelease();
    return l;
}

engine::Node* GlowNodeLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return GlowNode::create();
}

void GlowNodeLoader::onLoaded(engine::Node* node, engine::LayoutReader* reader) {
    ShaderSpriteLoader<engine::SpriteLoader>::onLoaded(node, reader);
    // Comes after the base class has finished, so that values it applies are in the members before
    // setupShader reads them.
    if (auto* glow = dynamic_cast<GlowNode*>(node)) glow->setEnableGlow(true);
}

engine::Sprite* GlowNodeLoader::spriteOf(engine::Node* node) {
    return dynamic_cast<GlowNode*>(node);
}

void GlowNodeLoader::onColor(engine::Node* node, const ShaderColor& colour) {
    // The glow's colour only; the sprite's own tint stays.
    if (auto* glow = dynamic_cast<GlowNode*>(node)) glow->setGlowColor(colour);
}
