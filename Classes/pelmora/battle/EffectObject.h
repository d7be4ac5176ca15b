#pragma once
// The sprite-sheet effects of battles and cut-ins by kind: 1 and 2 quest clear bursts,
// 3 the puzzle piece burst, 4 slash, 5 blow, 6 hit.
#include <string>

namespace engine {
class Animate;
class Sprite;
} // namespace engine

class EffectObject {
public:
    EffectObject() = delete;
    static std::string getEffectName(int kind, int number);
    static std::string getEffectPlistName(int kind);
    // The frame must be in the cache already; none otherwise.
    static engine::Sprite* getEffectSprite(int kind, int frameIndex);
    static void preloadSpriteSheet(int kind);
    static void unloadSpriteSheet(int kind);
    // The kind's frames at 1/30 s each, played once; none for an unknown kind or no frames.
    static engine::Animate* getSpriteSheetEffect(int kind);
};
