#pragma once
// Shader programs: the sources they were built from and the uniforms and attributes
// named in them. Nothing is compiled; a program "links" when both stages have a
// main function, and its uniforms are read from the sources' declarations.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class GLProgramState;

class GLProgram : public Ref {
public:
    // Stock program names.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV;
    static const char* const SHADER_NAME_POSITION_COLOR;
    static const char* const SHADER_NAME_POSITION_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_TEXTURE;
    static const char* const SHADER_NAME_POSITION_U_COLOR;
    static const char* const SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR;
    static const char* const SHADER_NAME_LABEL_NORMAL;
    static const char* const SHADER_NAME_LABEL_OUTLINE;
    static const char* const SHADER_NAME_POSITION_GRAYSCALE;

    // Vertex attribute slots.
    enum { VERTEX_ATTRIB_POSITION = 0, VERTEX_ATTRIB_COLOR = 1, VERTEX_ATTRIB_TEX_COORD = 2 };
    static constexpr unsigned VERTEX_ATTRIB_FLAG_POSITION = 1u << 0;
    static constexpr unsigned VERTEX_ATTRIB_FLAG_COLOR = 1u << 1;
    static constexpr unsigned VERTEX_ATTRIB_FLAG_TEX_COORD = 1u << 2;
    static constexpr unsigned VERTEX_ATTRIB_FLAG_POS_COLOR_TEX = 7u;

    struct Uniform {
        std::string name;
        std::string type; // "float", "vec2", "sampler2D", ...
    };

    static GLProgram* createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    bool initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    // Reads both sources from files (resolved as resources).
    static GLProgram* createWithFilenames(const std::string& vShaderFilename,
                                          const std::string& fShaderFilename);
    bool initWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename);

    bool link();
    void updateUniforms() {}
    // Sets the engine's built-in uniforms (matrices, time) for the next draw.
    void setUniformsForBuiltins();
    void use();
    bool isLinked() const { return _linked; }
    unsigned getProgram() const { return _program; }

    // -1 when the sources declare no such uniform.
    int getUniformLocation(const std::string& name) const;
    int getUniformLocationForName(const char* name) const { return getUniformLocation(name ? name : ""); }
    const std::vector<Uniform>& getUniforms() const { return _uniforms; }
    // From a uniform callback: the value the state being applied hands the renderer for the
    // uniform at that location. Outside an application, or at -1, nothing.
    void setUniformLocationWith1f(int location, float value);
    int getAttribLocation(const std::string& name) const;

    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }
    // The program's key in the cache, when it is one of the cache's.
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    GLProgram();
    ~GLProgram() override;

private:
    friend class GLProgramState; // marks the state whose callbacks run
    static void scanDeclarations(const std::string& src, const char* keyword, std::vector<Uniform>& out);

    std::string _vertexSource, _fragmentSource, _name;
    std::vector<Uniform> _uniforms;
    std::vector<Uniform> _attributes;
    bool _linked = false;
    unsigned _program = 0;
    GLProgramState* _applying = nullptr;
};

} // namespace engine
