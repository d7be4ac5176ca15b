#include "Classes/pelmora/battle/EffectObject.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"

namespace {
struct Kind {
    const char* sheet;
    const char* framePrefix; // frames are "<prefix>NN.png", the number at least two digits
    int frames;
};
constexpr Kind kKinds[] = {
    {"questclear_effect_01", "questclear_effect_01_", 30},
    {"questclear_effect_02", "questclear_effect_02_", 51},
    {"q008_puzzle", "q008_puzzle_", 20},
    {"50_aef_zangeki_L", "aef_zangeki_L_", 12},
    {"55_aef_dageki_L", "aef_dageki_L_", 11},
    {"hiteffect", "hiteffect_", 10},
};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));
const Kind* kindOf(int kind) {
    return (kind >= 1 && kind <= kKindCount) ? &kKinds[kind - 1] : nullptr;
}
} // namespace

std::string EffectObject::getEffectName(int kind, int number) {
    const Kind* k = kindOf(kind);
    if (!k) return "";
    // Built by hand: every hit effect asks for its frames by name.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    std::string name = k->framePrefix;
    if (number >= 0 && number < 10) name += '0';
    name.append(digits, written.ptr);
    name += ".png";
    return name;
}

std::string EffectObject::getEffectPlistName(int kind) {
    const Kind* k = kindOf(kind);
    if (!k) return "";
    char path[128];
    std::snprintf(path, sizeof path, "%s%s.plist", "pelmora/images/quest/", k->sheet);
    return path;
}

namespace {
// The names of each kind's frames and sheet, made once: every burst asks for all of them, and
// most are too long for a string's own buffer.
struct KindNames {
    std::vector<std::string> frames; // frame n at n - 1
    std::string plist;
};
const KindNames* namesOf(int kind) {
    static const std::array<KindNames, kKindCount> names = [] {
        std::array<KindNames, kKindCount> all;
        for (int k = 1; k <= kKindCount; ++k) {
            KindNames& n = all[static_cast<std::size_t>(k - 1)];
            for (int i = 1; i <= kindOf(k)->frames; ++i)
                n.frames.push_back(EffectObject::getEffectName(k, i));
            n.plist = EffectObject::getEffectPlistName(k);
        }
        return all;
    }();
    return kindOf(kind) ? &names[static_cast<std::size_t>(kind - 1)] : nullptr;
}
} // namespace

engine::SpriteFrame* EffectObject::getEffectFrame(int kind, int frameIndex) {
    const KindNames* names = namesOf(kind);
    if (!names) return nullptr;
    const bool known = frameIndex >= 0 && static_cast<std::size_t>(frameIndex) < names->frames.size();
    const std::string other = known ? std::string() : getEffectName(kind, frameIndex + 1);
    const std::string& name = known ? names->frames[static_cast<std::size_t>(frameIndex)] : other;
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

engine::Sprite* EffectObject::getEffectSprite(int kind, int frameIndex) {
    engine::SpriteFrame* frame = getEffectFrame(kind, frameIndex);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}

void EffectObject::preloadSpriteSheet(int kind) {
    if (const KindNames* names = namesOf(kind))
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(names->plist);
}

void EffectObject::unloadSpriteSheet(int kind) {
    const std::string plist = getEffectPlistName(kind);
    if (!plist.empty()) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
}

engine::Animate* EffectObject::getSpriteSheetEffect(int kind) {
    const KindNames* names = namesOf(kind);
    if (!names) return nullptr;
    preloadSpriteSheet(kind);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> frames;
    frames.reserve(names->frames.size());
    for (const std::string& name : names->frames)
        if (engine::SpriteFrame* f = cache->getSpriteFrameByName(name)) frames.push_back(f);
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, 0.0333333f);
    if (!animation) return nullptr;
    animation->setLoops(1);
    return engine::Animate::create(animation);
}

engine::Animate* EffectObject::getSpriteSheetEffect(int kind, EffectSheetRun& run) {
    const KindNames* names = namesOf(kind);
    // Loaded when the run found its frames and still loaded: preloading would do nothing, and
    // the same names find the same frames. A sheet that is not loaded is read again each time.
    if (names && run.animation && run.kind == kind &&
        engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(names->plist))
        return engine::Animate::create(run.animation.get());
    engine::Animate* effect = getSpriteSheetEffect(kind);
    run.kind = kind;
    // A run keeps only frames it found: without any, the next call looks again.
    run.animation = effect && !effect->getAnimation()->getFrames().empty() ? effect->getAnimation() : nullptr;
    return effect;
}
