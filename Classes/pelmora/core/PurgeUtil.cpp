/*
 * Empties engine caches on request and holds a snapshot of texture keys, against which a later
 * texture list is compared to drop what was added in between. Alongside stand a post-order walk
 * over a node tree and lookups of per-card display options, which fall back to neutral values when
 * a card has no row.
 */
#include "Classes/pelmora/core/PurgeUtil.h"

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "engine/2d/BMFontConfiguration.h"
#include "engine/2d/FontAtlas.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

std::unordered_map<std::string, engine::Texture2D*> PurgeUtil::_cachedTextures(10);

void PurgeUtil::setCachedTextures(const std::map<std::string, engine::Texture2D*>& textures) {
    _cachedTextures =
        std::unordered_map<std::string, engine::Texture2D*>(textures.begin(), textures.end(), 10);
}

void PurgeUtil::purgeTextures(const std::vector<std::string>& keys) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const std::string& key : keys)
        cache->removeTextureForKey(key);
}

// With a snapshot of a and b and a current set of a, b and c, only c is removed. An empty snapshot
// removes everything in current.
void PurgeUtil::purgeTexturesByDifference(const std::map<std::string, engine::Texture2D*>& current) {
    std::vector<std::string> added;
    for (const auto& [key, texture] : current) // already in key order
        if (!_cachedTextures.count(key)) added.push_back(key);
    purgeTextures(added);
    clearCachedTextures();
}

void PurgeUtil::purgeCachedDataWithoutFont() {
    if (engine::Director::getInstance()->getOpenGLView()) {
        // Frames go first, so that a texture held only by an unused frame can go in the same call.
        engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        engine::TextureCache::getInstance()->removeUnusedTextures();
    }
    engine::FileUtils::getInstance()->purgeCachedEntries();
}

void PurgeUtil::purgeFontCachedData() {
    engine::BMFontConfiguration::purgeCachedData();
    engine::FontAtlasCache::purgeCachedData();
}

void NodeUtility::recursiveFunction(engine::Node* node, const std::function<void(engine::Node*)>& function) {
    if (!node || !function) return;
    // A copy: the function may change the child list.
    std::vector<engine::Node*> children = node->getChildren();
    // The copy holds plain pointers, so the function must not free a sibling that is still to be
    // visited.
    for (engine::Node* child : children)
        recursiveFunction(child, function);
    function(node);
}

// The configured value is the denominator: 100 with a resizeScale of 150 turns a scale of 2 into
// 3. If either is zero or negative, the scale is returned unchanged, which also avoids a division
// by zero.
float PrinceImageUtil::getImageScaleFromFractionToDecimal(float scale, int resizeScale) {
    int d = PelmoraAppConfig::getAsInt(APP_CONFIG_PRINCE_IMAGE_SCALE_FRACTION, 0);
    if (d > 0 && resizeScale > 0) return static_cast<float>(resizeScale) * scale / static_cast<float>(d);
    return scale;
}

// The row is checked for first, so selectById runs only for a card that has one.
float PrinceImageUtil::getImageScale(std::int64_t cardId, CardViewSituationType situation, float scale) {
    if (!MCardViewOptionDao::isById(cardId, situation)) return scale;
    return getImageScaleFromFractionToDecimal(scale,
                                              MCardViewOptionDao::selectById(cardId, situation).resizeScale);
}

int PrinceImageUtil::getBlackBackgroundFlg(std::int64_t cardId, CardViewSituationType situation) {
    return MCardViewOptionDao::isById(cardId, situation)
               ? MCardViewOptionDao::selectById(cardId, situation).blackBackgroundFlg
               : 0;
}
