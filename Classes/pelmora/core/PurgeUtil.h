#pragma once
// Frees what only the engine's caches still hold; remembers the texture set on entry
// to a map screen so that what it loaded is dropped on the next screen change.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Texture2D;
}

class PurgeUtil {
public:
    PurgeUtil() = delete;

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
