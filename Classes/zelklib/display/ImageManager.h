#pragma once
// Sprites from image paths, preferring downloaded resources. Only sprite creation is
// here so far.
#include <string>

namespace engine {
class Sprite;
}

class ImageManager {
public:
    // A file of that path under the writable directory wins over the search paths;
    // null when the engine cannot make a sprite of it.
    static engine::Sprite* createSprite(const std::string& path);
};
