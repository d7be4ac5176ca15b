/*
 * Keeps uniform values by name for a program; apply puts the program in use and runs the callbacks
 * among them. The setters go through slot, which finds or makes the entry, sets its type and lets
 * go of a texture that the new type does not use. A state is either separate, from create, or the
 * one shared state of its program, held by a map until purgeSharedStates. A value set on a shared
 * state is therefore seen by everyone who uses it.
 */
#include "engine/renderer/GLProgramState.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

namespace {
std::unordered_map<GLProgram*, GLProgramState*>& sharedStates() {
    // Never destroyed: nodes that outlive static destruction still release into it, and
    // the states it holds stay reachable (no false leak at exit).
    static auto* states = new std::unordered_map<GLProgram*, GLProgramState*>();
    return *states;
}
} // namespace

GLProgramState::GLProgramState() = default;

GLProgramState::~GLProgramState() {
    for (auto& [name, u] : _uniforms)
        if (u.texture) u.texture->release();
    if (_program) _program->release();
}

GLProgramState* GLProgramState::create(GLProgram* program) {
    auto* s = new GLProgramState();
    if (s->init(program)) {
        // Autoreleased, so a caller that keeps the state must retain it; states from
        // getOrCreateWithGLProgram are held by the map instead.
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (!program) return nullptr;
    auto& states = sharedStates();
    auto it = states.find(program);
    if (it != states.end()) return it->second;
    auto* s = new GLProgramState();
    if (!s->init(program)) {
        delete s;
        return nullptr;
    }
    // init retained the program, so the address used as key cannot be reused for another program
    // while the state holds it.
    states.emplace(program, s); // the map's reference
    return s;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

void GLProgramState::purgeSharedStates() {
    auto& states = sharedStates();
    for (auto& [p, s] : states)
        s->release();
    states.clear();
}

bool GLProgramState::init(GLProgram* program) {
    if (!program) return false;
    setGLProgram(program);
    return true;
}

// The uniform values survive a change of program, and names already stored are not checked against
// the new one.
void GLProgramState::setGLProgram(GLProgram* program) {
    if (program == _program) return;
    if (program) program->retain();
    if (_program) _program->release();
    _program = program;
}

UniformValue& GLProgramState::slot(const std::string& name, UniformValue::Type type) {
    auto found = _uniforms.find(name);
    // The location is asked for only when the name is new, so an undeclared uniform is reported
    // once and not on every set.
    if (found == _uniforms.end() && _program && _program->getUniformLocation(name) < 0)
        log(LogLevel::Debug, "GLProgramState: the program declares no uniform %s", name.c_str());
    UniformValue& u = found != _uniforms.end() ? found->second : _uniforms[name];
    if (u.type == UniformValue::Type::TEXTURE && type != UniformValue::Type::TEXTURE && u.texture) {
        u.texture->release();
        u.texture = nullptr;
    }
    u.type = type;
    return u;
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    slot(name, UniformValue::Type::FLOAT).v[0] = value;
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    slot(name, UniformValue::Type::INT).i = value;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    UniformValue& u = slot(name, UniformValue::Type::VEC2);
    u.v[0] = value.x;
    u.v[1] = value.y;
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) {
    UniformValue& u = slot(name, UniformValue::Type::VEC3);
    u.v[0] = value.x;
    u.v[1] = value.y;
    u.v[2] = value.z;
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) {
    UniformValue& u = slot(name, UniformValue::Type::VEC4);
    u.v[0] = value.x;
    u.v[1] = value.y;
    u.v[2] = value.z;
    u.v[3] = value.w;
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    UniformValue& u = slot(name, UniformValue::Type::TEXTURE);
    if (texture) texture->retain();
    if (u.texture) u.texture->release();
    // Units start at 1 and a uniform keeps the one it got: the first texture uniform takes 1, the
    // second 2, and replacing or clearing the first leaves it at 1.
    if (!u.texture && u.textureUnit == 0) u.textureUnit = _nextTextureUnit++;
    u.texture = texture;
}

void GLProgramState::setUniformCallback(const std::string& name,
                                        const std::function<void(GLProgram*, const std::string&)>& cb) {
    slot(name, UniformValue::Type::CALLBACK).callback = cb;
}

const UniformValue* GLProgramState::getUniformValue(const std::string& name) const {
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? nullptr : &it->second;
}

void GLProgramState::apply() {
    ++_applyCount;
    if (_program) _program->use();
    // Callbacks may set other uniforms; walk a copy of the names.
    std::vector<std::string> names;
    // A callback added under a new name during the walk waits for the next apply. Without a
    // program the callbacks still run and are handed null.
    for (auto& [name, u] : _uniforms)
        if (u.type == UniformValue::Type::CALLBACK && u.callback) names.push_back(name);
    // A callback may apply another state of the same program; putting the outer state back
    // afterwards lets the remaining outer callbacks find their own state in _applying.
    GLProgramState* outer = _program ? _program->_applying : nullptr;
    if (_program) _program->_applying = this;
    for (const std::string& n : names) {
        auto it = _uniforms.find(n);
        if (it == _uniforms.end() || !it->second.callback) continue;
        // Copied, since the callback may replace its own entry, which would destroy the function
        // while it runs.
        auto cb = it->second.callback;
        cb(_program, n);
    }
    if (_program) _program->_applying = outer;
}

void GLProgramState::setCallbackValue(const std::string& name, float value) {
    auto it = _uniforms.find(name);
    // Creates nothing: an unknown name, or a uniform that is not a callback, is left untouched.
    if (it != _uniforms.end() && it->second.type == UniformValue::Type::CALLBACK) it->second.v[0] = value;
}

} // namespace engine
