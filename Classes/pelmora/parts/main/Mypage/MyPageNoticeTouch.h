#pragma once
// The tap rule the home screen's notices share: a swallowing one-by-one listener on the
// tap area, whose rectangle starts at the area's position in world space.
#include <functional>

#include "engine/math/Geometry.h"

namespace engine {
class Node;
}

namespace mypagenotice {

bool hits(const engine::Node* area, const engine::Vec2& point);
// Attaches to area a listener that claims a touch begin when began says so.
void listen(engine::Node* area, std::function<bool(const engine::Vec2&)> began);

} // namespace mypagenotice
