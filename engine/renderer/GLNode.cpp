#include "engine/renderer/GLNode.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/SceneDump.h"

#include <cstdio>

namespace engine {

GLNode::~GLNode() {
    if (_glProgramState) _glProgramState->release();
}

void GLNode::setGLProgram(GLProgram* program) {
    if (!program) {
        setGLProgramState(nullptr);
        return;
    }
    if (_glProgramState && _glProgramState->getGLProgram() == program) return;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

GLProgram* GLNode::getGLProgram() const {
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

void GLNode::setGLProgramState(GLProgramState* state) {
    if (state == _glProgramState) return;
    if (state) state->retain();
    if (_glProgramState) _glProgramState->release();
    _glProgramState = state;
}

void GLNode::setGLProgramName(const std::string& name) {
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

void GLNode::dumpGLProgramState(DumpWriter& out, const char* stockName) const {
    GLProgram* program = getGLProgram();
    if (!program || program->getName() == (stockName ? stockName : "")) return;
    out.add("program", program->getName().empty() ? std::string("(unnamed)") : program->getName());
    // Callbacks are listed by name only: their value exists only while drawing.
    std::string uniforms;
    char buf[64];
    for (const auto& [name, u] : _glProgramState->getUniformValues()) {
        if (!uniforms.empty()) uniforms += ' ';
        uniforms += name + '=';
        switch (u.type) {
        case UniformValue::Type::FLOAT:
            std::snprintf(buf, sizeof buf, "%g", u.v[0]);
            break;
        case UniformValue::Type::INT:
            std::snprintf(buf, sizeof buf, "%d", u.i);
            break;
        case UniformValue::Type::VEC2:
            std::snprintf(buf, sizeof buf, "%g,%g", u.v[0], u.v[1]);
            break;
        case UniformValue::Type::VEC3:
            std::snprintf(buf, sizeof buf, "%g,%g,%g", u.v[0], u.v[1], u.v[2]);
            break;
        case UniformValue::Type::VEC4:
            std::snprintf(buf, sizeof buf, "%g,%g,%g,%g", u.v[0], u.v[1], u.v[2], u.v[3]);
            break;
        case UniformValue::Type::TEXTURE:
            std::snprintf(buf, sizeof buf, "texture");
            break;
        case UniformValue::Type::CALLBACK:
            std::snprintf(buf, sizeof buf, "callback");
            break;
        }
        uniforms += buf;
    }
    if (!uniforms.empty()) out.add("uniforms", uniforms);
}

void GLNode::applyGLProgramState() {
    if (_glProgramState) _glProgramState->apply();
}

} // namespace engine
