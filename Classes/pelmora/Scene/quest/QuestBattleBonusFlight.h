#pragma once
// The flight of a number or part into a counter: a delay, an optional start, then a move
// with cubic ease-in together with a shrink with quintic ease-in, then the landing.
#include <functional>

#include "engine/math/Geometry.h"

namespace engine {
class FiniteTimeAction;
}

namespace questflight {
// A move time of 0 or less flies 0.4 s; an end scale of 0 or less shrinks to 0.1.
engine::FiniteTimeAction* absorb(const engine::Vec2& target, float delay, const std::function<void()>& start,
                                 const std::function<void()>& land, float moveTime, float endScale);
} // namespace questflight
