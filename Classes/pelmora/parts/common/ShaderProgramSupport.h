#pragma once
// What the glow and shader nodes share: the text of a shader file, a program built
// once and kept in the cache.
#include <string>

namespace engine {
class GLProgram;
}

namespace shader_support {

// The text of the file the file layer resolves for the name; empty when missing.
std::string readShaderFile(const std::string& name);
// The cached program of the key, or one built from the sources and added under it.
// Null, and nothing cached, when a source is empty or the program does not build.
engine::GLProgram* programFor(const std::string& key, const std::string& vertexSource,
                              const std::string& fragmentSource);

} // namespace shader_support
