/*
 * Loads a picture through the texture cache onto a sprite and tests taps against a popup's window,
 * keeping no state of its own between calls.
 */
#include "Classes/pelmora/parts/webAnim/WebAnimSupport.h"

#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "file-magic-pro/SafePathJoin.h"

namespace webanim {

bool setThumbnail(engine::Sprite* sprite, const std::string& path) {
    // The name comes from the master data: only a plain name inside the caches is read.
    if (!sprite || !SafePathJoin::isSafeRelativeName(path)) return false;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) return false;
    const engine::Size size = texture->getContentSize();
    sprite->setTexture(texture);
    // The rectangle follows the new texture; left at the old size, a larger picture would show
    // cropped.
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    return true;
}

bool isOutsideWindow(engine::Node* window, const engine::Vec2& point) {
    if (!window) return false;
    engine::Node* parent = window->getParent();
    const engine::Vec2 centre =
        parent ? parent->convertToWorldSpace(window->getPosition()) : window->getPosition();
    const engine::Size size = window->getContentSize();
    // A 200 x 100 window at (240, 160) covers x 140 to 340, so a tap at (350, 160) is outside.
    return !engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height)
                .containsPoint(point);
}

} // namespace webanim
