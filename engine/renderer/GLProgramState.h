#pragma once
// The uniform values a node draws its program with, by name, kept so they can be
// read back; callbacks run on every draw (apply).
#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class GLProgram;
class Texture2D;

struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;
};
struct Vec4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
};

class GLProgramState;

struct UniformValue {
    enum class Type { FLOAT, INT, VEC2, VEC3, VEC4, TEXTURE, CALLBACK };
    Type type = Type::FLOAT;
    float v[4] = {0.f, 0.f, 0.f, 0.f};
    int i = 0;
    Texture2D* texture = nullptr; // retained by the state
    int textureUnit = 0;
    std::function<void(GLProgram*, const std::string&)> callback;
};

class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    // One shared state per program, as nodes that use a stock program share it.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    static void purgeSharedStates();

    bool init(GLProgram* program);
    GLProgram* getGLProgram() const { return _program; }
    void setGLProgram(GLProgram* program); // retains it; releases the old one

    // Uniforms the program does not declare are kept all the same, and reported.
    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformTexture(const std::string& name, Texture2D* texture); // retains the texture
    void setUniformCallback(const std::string& name,
                            const std::function<void(GLProgram*, const std::string&)>& cb);

    const UniformValue* getUniformValue(const std::string& name) const;
    const std::map<std::string, UniformValue>& getUniformValues() const { return _uniforms; }
    std::size_t getUniformCount() const { return _uniforms.size(); }

    // Uses the program and runs the uniform callbacks (once per draw).
    void apply();
    // The value a callback uniform hands the renderer until its callback gives another.
    void setCallbackValue(const std::string& name, float value);
    std::uint64_t getApplyCount() const { return _applyCount; }

    GLProgramState();
    ~GLProgramState() override;

private:
    UniformValue& slot(const std::string& name, UniformValue::Type type);
    GLProgram* _program = nullptr; // retained
    std::map<std::string, UniformValue> _uniforms;
    int _nextTextureUnit = 1;
    std::uint64_t _applyCount = 0;
};

} // namespace engine
