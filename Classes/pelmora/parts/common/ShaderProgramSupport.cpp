/*
 * Turns shader files into linked programs: readShaderFile fetches the text and programFor compiles
 * it once per key. A missing file travels as an empty string, which programFor treats as a failed
 * build, so callers have one null result to check.
 */
#include "Classes/pelmora/parts/common/ShaderProgramSupport.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"

namespace shader_support {

std::string readShaderFile(const std::string& name) {
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    if (path.empty()) return {};
    return files->getStringFromFile(path);
}

engine::GLProgram* programFor(const std::string& key, const std::string& vertexSource,
                              const std::string& fragmentSource) {
    auto* cache = engine::GLProgramCache::getInstance();
    // The key alone decides a hit and the sources are not compared, so two different shader pairs
    // need two different keys.
    if (engine::GLProgram* cached = cache->getGLProgram(key)) return cached;
    engine::GLProgram* program = nullptr;
    if (!vertexSource.empty() && !fragmentSource.empty())
        program = engine::GLProgram::createWithByteArrays(vertexSource.c_str(), fragmentSource.c_str());
    if (!program) {
        engine::log(engine::LogLevel::Error, "shader: program %s cannot be built (missing or broken source)",
                    key.c_str());
        return nullptr;
    }
    cache->addGLProgram(program, key);
    return program;
}

} // namespace shader_support
