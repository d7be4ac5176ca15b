#pragma once
// Sprites, sprite sheets and textures, preferring a downloaded copy under the
// writable folder to the file of the same name found through the search paths.
#include <string>

#include "engine/math/Geometry.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

class ImageManager {
public:
    static engine::Sprite* createSprite();
    static engine::Sprite* createSprite(const std::string& file);
    static engine::Sprite* createSpriteFromSSheet(const std::string& frameName);
    static engine::Sprite* createSpriteWithTexture(engine::Texture2D* texture);
    static engine::Sprite* createSpriteWithTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                                   bool rotated);
    static bool addSpriteFramesWithFile(const std::string& name);
    static void removeSpriteFramesFromFile(const std::string& name);
    static engine::Texture2D* addTextureToCache(const std::string& file);
    static void removeTextureFromCache(const std::string& key);
    static bool LoadAnimFileExt(const std::string& file);
    static void UnloadAnimFileExt(const std::string& file);
};
