/*
 * Loads a picture before touching the sprite, so an empty path, a failed load or a missing sprite
 * changes nothing and returns false, which lets callers choose a fallback.
 */
#include "Classes/pelmora/parts/present/PresentParts.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Sprite.h"

namespace presentparts {

bool setImgIfLoads(PartsBaseObj& owner, const char* member, const std::string& path) {
    auto* sprite = dynamic_cast<engine::Sprite*>(owner.getObject(member));
    if (!sprite || path.empty()) return false;
    engine::Texture2D* texture = ImageManager::addTextureToCache(path);
    if (!texture) return false;
    owner.setImg(sprite, texture);
    return true;
}

} // namespace presentparts
