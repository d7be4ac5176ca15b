#include "engine/renderer/GLNode.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"

namespace engine {

void GLNode::setGLProgram(GLProgram* program) {
    if (!program) {
        _glProgramState.reset();
        return;
    }
    if (_glProgramState && _glProgramState->getGLProgram() == program) return;
    _glProgramState = GLProgramState::getOrCreateWithGLProgram(program);
}

GLProgram* GLNode::getGLProgram() const { return _glProgramState ? _glProgramState->getGLProgram() : nullptr; }

void GLNode::setGLProgramState(GLProgramState* state) { _glProgramState = state; }

void GLNode::setGLProgramName(const std::string& name) {
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

void GLNode::applyGLProgramState() {
    if (_glProgramState) _glProgramState->apply();
}

}  // namespace engine
