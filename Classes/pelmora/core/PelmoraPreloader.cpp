/*
 * Queues files with the FilePreloader and keeps count of how many are still to come.
 * preloadTexture and preloadItem raise both counters, and each arrival fills a cache and reports
 * to finishOne, from which isFinished and getProgress follow. preloadSceneItems opens a new count,
 * and each queued item carries the number of the count it belongs to.
 */
#include "Classes/pelmora/core/PelmoraPreloader.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/TextureCache.h"
#include "file-magic-pro/FilePreloader.h"

namespace {
PelmoraPreloader* s_pelmoraPreloader = nullptr;
} // namespace

PelmoraPreloader* PelmoraPreloader::getInstance() {
    if (!s_pelmoraPreloader) s_pelmoraPreloader = new PelmoraPreloader();
    return s_pelmoraPreloader;
}

void PelmoraPreloader::destroyInstance() {
    if (s_pelmoraPreloader) s_pelmoraPreloader->release();
    s_pelmoraPreloader = nullptr;
}

// With 8 items queued and 2 pending this gives 0.75. An empty count reads as complete, in step
// with isFinished, and avoids a division by zero.
float PelmoraPreloader::getProgress() const {
    if (totalItems <= 0) return 1.f;
    return 1.f - static_cast<float>(pendingItems) / static_cast<float>(totalItems);
}

void PelmoraPreloader::preloadTexture(const char* path, engine::Texture2D::PixelFormat format) {
    if (!path) return;
    ++pendingItems;
    ++totalItems;
    // Copied because the callback runs later, when the caller's pointer may be gone.
    std::string file = path;
    const unsigned call = generation;
    FilePreloader::getInstance()->addAsync(file, [this, file, format, call](const std::string&) {
        // The default alpha format is shared by all texture loading, so it is set for this one
        // image and put back at once.
        engine::Texture2D::PixelFormat previous = engine::Texture2D::getDefaultAlphaPixelFormat();
        engine::Texture2D::setDefaultAlphaPixelFormat(format);
        engine::TextureCache::getInstance()->addImage(file);
        engine::Texture2D::setDefaultAlphaPixelFormat(previous);
        finishOne(call);
    });
}

void PelmoraPreloader::preloadItem(const char* path) {
    if (!path) return;
    ++pendingItems;
    ++totalItems;
    std::string file = path;
    const unsigned call = generation;
    FilePreloader::getInstance()->addAsync(file, [this, file, call](const std::string&) {
        // The last dot decides: "images/a.plist" gives ".plist". A name without a dot gets no
        // cache entry but still counts as finished.
        size_t dot = file.rfind('.');
        std::string ext = dot == std::string::npos ? std::string() : file.substr(dot);
        if (ext == ".png")
            engine::TextureCache::getInstance()->addImage(file);
        else if (ext == ".plist")
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
        // Other files stay in the file preloader's store for the reader that needs them.
        finishOne(call);
    });
}

// Sprite frames hold their textures, so they go first; only then can those textures count as
// unused. The progress counters are not touched.
void PelmoraPreloader::removeAll() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    FilePreloader::getInstance()->removeAll();
}

void PelmoraPreloader::finishOne(unsigned call) {
    // Items of an earlier count still arrive (and fill the caches), but count no more.
    if (call == generation && pendingItems > 0) --pendingItems;
}

void PelmoraPreloader::preloadSceneItems(int sceneType) {
    // Raised before the counters restart, so late arrivals cannot lower the new count. A scene
    // type not listed below queues nothing and is finished at once.
    ++generation;
    pendingItems = 0;
    totalItems = 0;
    if (sceneType == 12 || sceneType == 136 || sceneType == 137 || sceneType == 266) preloadQuestBattle();
}

// Adds to the current count without restarting it.
void PelmoraPreloader::preloadFixedQuestBattleItems() {
    for (const TextureEntry& t : questBattleTextures())
        preloadTexture(t.path, t.format);
    for (const std::string& item : questBattleItems())
        preloadItem(item.c_str());
}
