#pragma once
// Frees what only the engine's caches still hold; remembers the texture set on entry
// to a map screen so that what it loaded is dropped on the next screen change.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Node;
class Texture2D;
} // namespace engine
enum class CardViewSituationType : int;

class PurgeUtil {
public:
    PurgeUtil() = delete;

    // Frames and textures only the caches still hold, and the cached path lookups; not fonts.
    static void purgeCachedDataWithoutFont();
    static void purgeFontCachedData();
    static bool hasCachedTextures() { return !_cachedTextures.empty(); }
    static void setCachedTextures(const std::map<std::string, engine::Texture2D*>& textures);
    static void clearCachedTextures() { _cachedTextures.clear(); }
    static void purgeTextures(const std::vector<std::string>& keys);
    // Removes the textures of current whose keys the snapshot lacks, then drops the snapshot.
    static void purgeTexturesByDifference(const std::map<std::string, engine::Texture2D*>& current);

private:
    // Keys only matter; the pointers are never followed.
    static std::unordered_map<std::string, engine::Texture2D*> _cachedTextures;
};

class NodeUtility {
public:
    NodeUtility() = delete;
    // Post-order: every child (in child order) before the node itself.
    static void recursiveFunction(engine::Node* node, const std::function<void(engine::Node*)>& function);
};

class PrinceImageUtil {
public:
    PrinceImageUtil() = delete;
    static float getImageScaleFromFractionToDecimal(float scale, int resizeScale);
    static float getImageScale(std::int64_t cardId, CardViewSituationType situation, float scale);
    static int getBlackBackgroundFlg(std::int64_t cardId, CardViewSituationType situation);
};
