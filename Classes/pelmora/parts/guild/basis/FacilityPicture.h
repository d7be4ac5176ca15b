#pragma once
// A facility's picture as a master row names it. A name that would leave the resources (a
// "..", an absolute path, a backslash) loads nothing.
#include <string>

namespace engine {
class Sprite;
}

namespace facilitypicture {

// The path to load: the name itself; "" for an empty name, and "" (logged) for one that would
// leave the resources.
std::string path(const std::string& imageName);

// The sprite shows the picture, or is hidden when there is none to load: a sprite that kept
// its texture would go on showing the picture of another level or facility.
void show(engine::Sprite* sprite, const std::string& imageName);

} // namespace facilitypicture
