#pragma once
// A fragment program that fades a node's texture out towards its edges (gacha banners,
// story cells). Range: the texture-coordinate distance from the edge where full
// colour starts; margin: the distance within which the node is fully transparent.
namespace engine {
class Node;
}

class SideFadeShader {
public:
    enum SideFadeType { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };

    // Fades already set on other sides stay. False for a node that cannot take it.
    static bool applySideFade(engine::Node* node, SideFadeType type, float range, float margin);
};
