/*
 * Holds one retained GLProgramState for a drawing node and routes every change of program through
 * setGLProgramState, which keeps the reference count balanced. Setting a program or a program name
 * ends in that one setter, and the program is read back through the state. Without a state, the
 * getter returns null, and dumping and applying do nothing.
 */
#include "engine/renderer/GLNode.h"

#include <cstdio>

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/SceneDump.h"

namespace engine {

GLNode::~GLNode() {
    if (_glProgramState) _glProgramState->release();
}

void GLNode::setGLProgram(GLProgram* program) {
    if (!program) {
        setGLProgramState(nullptr);
        return;
    }
    // A node that already has its own state for this program keeps it, along with its uniform
    // values, instead of being switched to the shared state.
    if (_glProgramState && _glProgramState->getGLProgram() == program) return;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

GLProgram* GLNode::getGLProgram() const {
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

void GLNode::setGLProgramState(GLProgramState* state) {
    if (state == _glProgramState) return;
    // Retain comes before release, in case the old state holds the last reference to the new one.
    if (state) state->retain();
    if (_glProgramState) _glProgramState->release();
    _glProgramState = state;
}

void GLNode::setGLProgramName(const std::string& name) {
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

void GLNode::dumpGLProgram(DumpWriter& out, const char* stockProgram) const {
    if (!_glProgramState) return;
    const GLProgram* program = _glProgramState->getGLProgram();
    const std::string name = program ? program->getName() : std::string();
    const auto& uniforms = _glProgramState->getUniformValues();
    // A stock program without uniform values is left out of the dump; with a null stockProgram
    // nothing is skipped here.
    if (uniforms.empty() && stockProgram && name == stockProgram) return;
    out.add("program", name.empty() ? std::string("custom") : name);
    if (uniforms.empty()) return;
    std::string text;
    for (const auto& [key, u] : uniforms) {
        if (!text.empty()) text += ",";
        text += key + "=";
        // Stays 0 for the int, texture and callback cases, which append their own text, so the
        // component loop below runs only for floats and vectors.
        int count = 0;
        switch (u.type) {
        case UniformValue::Type::FLOAT:
            count = 1;
            break;
        case UniformValue::Type::VEC2:
            count = 2;
            break;
        case UniformValue::Type::VEC3:
            count = 3;
            break;
        case UniformValue::Type::VEC4:
            count = 4;
            break;
        case UniformValue::Type::INT:
            text += std::to_string(u.i);
            break;
        case UniformValue::Type::TEXTURE:
            text += "texture";
            break;
        case UniformValue::Type::CALLBACK:
            text += "callback";
            break;
        }
        for (int i = 0; i < count; ++i) {
            char buf[32];
            // The separator goes before each component but the first: a VEC3 of 1, 0.5, 0 gives
            // "1;0.5;0".
            std::snprintf(buf, sizeof buf, "%s%g", i ? ";" : "", static_cast<double>(u.v[i]));
            text += buf;
        }
    }
    out.add("uniforms", text);
}

void GLNode::applyGLProgramState() {
    if (_glProgramState) _glProgramState->apply();
}

} // namespace engine
