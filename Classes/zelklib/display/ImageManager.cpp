/*
 * Creates sprites and feeds the engine's texture, sprite frame and animation caches. Images and
 * sheets named by file are first looked for under the writable folder, so a downloaded copy
 * replaces the one of the same name. Animation files go by the name given, and their sheet's name
 * is derived from it.
 */
#include "Classes/zelklib/display/ImageManager.h"

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/anim/SpriteAnimationNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

namespace {
// The downloaded copy's path when it exists, else the name itself.
std::string preferredPath(const std::string& file) {
    // Existence is checked on each call, so a copy downloaded during the run is picked up by the
    // next request.
    auto* fu = engine::FileUtils::getInstance();
    const std::string downloaded = fu->getWritablePath() + file;
    return fu->isFileExist(downloaded) ? downloaded : file;
}

// "dir/name.anim" gives "dir/name.plist"; a name without a dot gives "plist".
std::string animPlistName(const std::string& file) {
    // The last dot counts and is kept: "a.b.anim" gives "a.b.plist".
    const std::size_t dot = file.rfind('.');
    return (dot == std::string::npos ? std::string() : file.substr(0, dot + 1)) + "plist";
}
} // namespace

engine::Sprite* ImageManager::createSprite() {
    return engine::Sprite::create();
}

engine::Sprite* ImageManager::createSprite(const std::string& file) {
    return engine::Sprite::create(preferredPath(file));
}

// Looks the frame up by name among those already cached, so its sheet has to be added first, for
// instance with addSpriteFramesWithFile.
engine::Sprite* ImageManager::createSpriteFromSSheet(const std::string& frameName) {
    return engine::Sprite::createWithSpriteFrameName(frameName);
}

engine::Sprite* ImageManager::createSpriteWithTexture(engine::Texture2D* texture) {
    return engine::Sprite::createWithTexture(texture);
}

engine::Sprite* ImageManager::createSpriteWithTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                                      bool rotated) {
    return engine::Sprite::createWithTexture(texture, rect, rotated);
}

// Takes the name without extension: "ui/shop" looks for "ui/shop.plist" under the writable folder,
// then through the search paths.
bool ImageManager::addSpriteFramesWithFile(const std::string& name) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string writable = fu->getWritablePath();
    const std::string downloadedList = writable + name + ".plist";
    if (fu->isFileExist(downloadedList)) {
        // The downloaded sheet goes with the downloaded image, whatever the list names.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(downloadedList,
                                                                         writable + name + ".png");
    } else {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
    }
    // True says only that a list was handed to the cache, not that its frames were loaded.
    return true;
}

void ImageManager::removeSpriteFramesFromFile(const std::string& name) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name + ".plist");
}

engine::Texture2D* ImageManager::addTextureToCache(const std::string& file) {
    // An empty name would otherwise be joined to the writable path and ask about the folder
    // itself.
    if (file.empty()) return nullptr;
    return engine::TextureCache::getInstance()->addImage(preferredPath(file));
}

// The key goes to the cache as it is, without the preferredPath step that addTextureToCache
// applies.
void ImageManager::removeTextureFromCache(const std::string& key) {
    engine::TextureCache::getInstance()->removeTextureForKey(key);
}

// The sheet is optional; when present, its frames are cached before the animation is loaded, so
// they are there for it to use. The result is that of the animation file alone.
bool ImageManager::LoadAnimFileExt(const std::string& file) {
    const std::string plist = animPlistName(file);
    if (engine::SpriteAnimationNode::isFileExist(plist))
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    return engine::SpriteAnimationNode::loadAnimFile(file);
}

// Derives the sheet's name in the same way as LoadAnimFileExt, so both calls must be given the
// same file name.
void ImageManager::UnloadAnimFileExt(const std::string& file) {
    const std::string plist = animPlistName(file);
    if (engine::SpriteAnimationNode::isFileExist(plist))
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
    engine::SpriteAnimationNode::unloadAnimFile(file);
}
