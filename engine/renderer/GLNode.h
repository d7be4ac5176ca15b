#pragma once
// The shader program and uniform state of a node that draws, mixed into the widgets
// that draw with a program (sprites, labels, draw nodes, ...).
#include <string>

namespace engine {

class DumpWriter;
class GLProgram;
class GLProgramState;

class GLNode {
public:
    GLNode() = default;
    GLNode(const GLNode&) = delete;
    GLNode& operator=(const GLNode&) = delete;
    virtual ~GLNode();

    // Installs the program's shared state.
    virtual void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;
    virtual void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _glProgramState; }
    // The program from the cache by name.
    void setGLProgramName(const std::string& name);

protected:
    // Scene dump fields of a program other than the widget's stock one, or of a state
    // with uniform values: "program" (its name, "custom" without one) and "uniforms"
    // ("name=value" in name order, vectors as "a;b").
    void dumpGLProgram(DumpWriter& out, const char* stockProgram) const;
    // Applies the state (uniform callbacks) for this draw.
    void applyGLProgramState();
    GLProgramState* _glProgramState = nullptr; // retained
};

} // namespace engine
