/*
 * Draws a sprite with a shader program named by layout properties. The loader creates the node,
 * onAssignCCBCustomProperty() collects shader names and uniform values, and setupShader() applies
 * them when the node enters the scene. Programs are looked up in the shared cache by key, while
 * the uniforms go to a state created for this node.
 */
#include "Classes/pelmora/parts/common/ShaderNode.h"

#include <cstring>

#include "Classes/pelmora/parts/common/ShaderProgramSupport.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"

namespace {
// "pelmora-<vertex>-<fragment>-shader-program", or without the vertex part.
std::string programKey(const std::string& vertex, const std::string& fragment) {
    // "a" and "b" give "pelmora-a-b-shader-program"; an empty vertex name gives
    // "pelmora-b-shader-program".
    std::string combined = vertex;
    if (!vertex.empty()) combined += "-";
    combined += fragment;
    return "pelmora-" + combined + "-shader-program";
}
} // namespace

ShaderNode::~ShaderNode() = default;

void ShaderNode::onEnter() {
    setupShader();
}

// Returns true only for a property it has stored. Values are just kept here, so those set after
// onEnter() wait for the next setupShader().
bool ShaderNode::onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                           const engine::Value& value) {
    if (target != this || !name || !*name) return false;
    // Both shader names are tested before the prefixes, or "fShader" would be stored as a float
    // uniform called "Shader".
    if (std::strcmp(name, "vShader") == 0) {
        m_vShader = value.asString();
        return true;
    }
    if (std::strcmp(name, "fShader") == 0) {
        m_fShader = value.asString();
        return true;
    }
    // The first letter gives the type and the rest is the uniform's name: "fRadius" becomes the
    // float "Radius". The empty name was refused above, so name + 1 stays inside the string.
    const std::string uniform = name + 1;
    if (name[0] == 'f') {
        m_floatUniforms.emplace_back(uniform, value.asFloat());
        return true;
    }
    if (name[0] == 'i') {
        m_intUniforms.emplace_back(uniform, value.asInt());
        return true;
    }
    return false;
}

void ShaderNode::setupShader() {
    const std::string key = programKey(m_vShader, m_fShader);
    engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(key);
    // Shader files are read only on a cache miss. An empty vertex name falls back to the engine's
    // built-in vertex source.
    if (!program) {
        const std::string vertex = m_vShader.empty()
                                       ? std::string(engine::GLProgramCache::positionTextureColorNoMvpVert())
                                       : shader_support::readShaderFile("shader/" + m_vShader);
        const std::string fragment =
            m_fShader.empty() ? std::string() : shader_support::readShaderFile("shader/" + m_fShader);
        program = shader_support::programFor(key, vertex, fragment);
    }
    engine::GLProgramState* state = program ? engine::GLProgramState::create(program) : nullptr;
    // Without its program the node draws as a plain sprite.
    if (!state) {
        removeShader();
        return;
    }
    state->setUniformVec4("u_color", engine::Vec4{m_color.r, m_color.g, m_color.b, m_color.a});
    // Applied in the order they were assigned, so for a repeated name the later value wins.
    for (const auto& [uniform, v] : m_floatUniforms)
        state->setUniformFloat(uniform, v);
    for (const auto& [uniform, v] : m_intUniforms)
        state->setUniformInt(uniform, v);
    // The size is read at this moment; a later resize reaches the shader only when setupShader()
    // runs again.
    state->setUniformVec2("u_resolution", engine::Vec2(getContentSize().width, getContentSize().height));
    setGLProgramState(state);
}

void ShaderNode::removeShader() {
    setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
}

ShaderNodeLoader* ShaderNodeLoader::loader() {
    auto* l = new ShaderNodeLoader();
    l->autorelease();
    return l;
}

engine::Node* ShaderNodeLoader::createNode(engine::Node*, engine::LayoutReader*) {
    auto* node = new ShaderNode();
    if (!node->init()) {
        // Not yet in the autorelease pool, so a node that failed to initialise is deleted
        // directly.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Gives null for a node that is not a ShaderNode.
engine::Sprite* ShaderNodeLoader::spriteOf(engine::Node* node) {
    return dynamic_cast<ShaderNode*>(node);
}

void ShaderNodeLoader::onColor(engine::Node* node, const ShaderColor& colour) {
    if (auto* shader = dynamic_cast<ShaderNode*>(node)) shader->setColor4F(colour);
}
