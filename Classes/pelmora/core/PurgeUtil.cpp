#include "Classes/pelmora/core/PurgeUtil.h"

#include "engine/renderer/TextureCache.h"

std::unordered_map<std::string, engine::Texture2D*> PurgeUtil::_cachedTextures;

void PurgeUtil::setCachedTextures(const std::map<std::string, engine::Texture2D*>& textures) {
    _cachedTextures = std::unordered_map<std::string, engine::Texture2D*>(textures.begin(), textures.end());
}

void PurgeUtil::purgeTextures(const std::vector<std::string>& keys) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const std::string& key : keys) cache->removeTextureForKey(key);
}

void PurgeUtil::purgeTexturesByDifference(const std::map<std::string, engine::Texture2D*>& current) {
    std::vector<std::string> added;
    for (const auto& [key, texture] : current) // already in key order
        if (!_cachedTextures.count(key)) added.push_back(key);
    purgeTextures(added);
    clearCachedTextures();
}
