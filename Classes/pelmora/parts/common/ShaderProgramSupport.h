#pragma once
// What the glow and shader nodes share: the text of a shader file, a program built
// once and kept in the cache, and the picture size as the program may divide by it.
#include <string>

#include "engine/math/Geometry.h"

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
// The content size, an empty side counted as one point: programs take texel steps as
// 1 / u_resolution, and an empty picture must not make them divide by zero.
engine::Vec2 resolutionOf(const engine::Size& contentSize);

} // namespace shader_support
