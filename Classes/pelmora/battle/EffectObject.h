#pragma once
// The sprite-sheet effects of battles and cut-ins by kind: 1 and 2 quest clear bursts,
// 3 the puzzle piece burst, 4 slash, 5 blow, 6 hit.
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Animate;
class Animation;
class Sprite;
class SpriteFrame;
} // namespace engine

// The frames of a run of effects started together, found once: a caller keeps it only while
// nothing it calls between the effects changes the frame cache. Users include Animation.h.
struct EffectSheetRun {
    int kind = 0;
    engine::RefPtr<engine::Animation> animation;
};

class EffectObject {
public:
    EffectObject() = delete;
    static std::string getEffectName(int kind, int number);
    static std::string getEffectPlistName(int kind);
    // The frame must be in the cache already; none otherwise.
    static engine::Sprite* getEffectSprite(int kind, int frameIndex);
    static void preloadSpriteSheet(int kind);
    static void unloadSpriteSheet(int kind);
    // The kind's frames at 1/30 s each, played once (without any frame, an animate that shows
    // nothing); none for an unknown kind.
    static engine::Animate* getSpriteSheetEffect(int kind);
    // As above; a kind whose sheet is loaded plays the frames the run found first.
    static engine::Animate* getSpriteSheetEffect(int kind, EffectSheetRun& run);

private:
    // The cached frame getEffectSprite would show; none when it is not in the cache.
    static engine::SpriteFrame* getEffectFrame(int kind, int frameIndex);
};
