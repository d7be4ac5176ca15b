#pragma once
// The fragment programs the system's shader nodes use, done on the picture before it
// is drawn: the program is known by its name and uniforms (grey, the blurs, the glow
// halo, the side fades). Other programs draw the picture as it is.
#include <cstdint>
#include <vector>

namespace engine {

class GLProgramState;
struct PixelSource;

// Writes the picture as the program would draw it into out (same size); false when the
// program is none of the stock effects.
bool applyStockEffect(const GLProgramState* state, const PixelSource& in, std::vector<std::uint32_t>& out);

} // namespace engine
