#include "engine/renderer/GLNode.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"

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

void GLNode::applyGLProgramState() {
    if (_glProgramState) _glProgramState->apply();
}

} // namespace engine
