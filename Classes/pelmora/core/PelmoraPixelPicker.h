#pragma once
// Whether a node is transparent at a screen point, found by rendering it off screen
// and reading back that pixel; and the first opaque node of a list (photo studio
// stickers). Each test renders a window-sized target: for single touches only.
#include <vector>

namespace engine {
class Node;
struct Vec2;
} // namespace engine

class PelmoraPixelPicker {
public:
    // point in world points.
    static bool isPointTransparent(engine::Node* node, const engine::Vec2& point);
    // The index of the first node opaque at the point; nodes.size() when none is.
    // Null entries count as transparent.
    static int nodePick(const std::vector<engine::Node*>& nodes, const engine::Vec2& point);
};
