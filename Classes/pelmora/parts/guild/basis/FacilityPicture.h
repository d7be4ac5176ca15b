#pragma once
// A facility's picture as a master row names it: a whole path that must lie under "images/".
// A row naming a place outside it ("..", an absolute path, another folder) loads nothing.
#include <string>

namespace engine {
class Sprite;
}

namespace facilitypicture {

inline constexpr const char* kFolder = "images/";

// The path to load; "" for an empty name, and "" (logged) for one outside the folder.
std::string path(const std::string& imageName);

// The sprite shows the picture, or is hidden when there is none to load: a sprite that kept
// its texture would go on showing the picture of another level or facility.
void show(engine::Sprite* sprite, const std::string& imageName);

} // namespace facilitypicture
