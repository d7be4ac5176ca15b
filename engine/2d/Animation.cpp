/*
 * Builds frame animations from reference-counted parts and keeps named ones in one shared cache.
 * An Animation holds a reference to each frame in its list and adds up the delay units as frames
 * are appended, so the length of a loop needs no walk over the list. Loading a plist first loads
 * its sprite sheets, then resolves frame names through SpriteFrameCache, builds one Animation per
 * usable entry and hands it to addAnimation, which takes the cache's own reference. What the
 * create functions return is autoreleased, so a caller that keeps it must retain it.
 */
#include "engine/2d/Animation.h"

#include <algorithm>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/ValueLookup.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    auto* f = new AnimationFrame();
    f->setSpriteFrame(frame);
    f->_delayUnits = delayUnits;
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() {
    if (_frame) _frame->release();
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
    // Retaining the new frame before releasing the old one keeps the count above zero when both
    // are the same object.
    if (frame) frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
}

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    auto* a = new Animation();
    for (SpriteFrame* f : frames)
        if (f) a->addSpriteFrame(f);
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    a->autorelease();
    return a;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops) {
    auto* a = new Animation();
    for (AnimationFrame* f : frames) {
        if (!f) continue;
        f->retain();
        a->_frames.push_back(f);
        // Frames of 1, 2 and 0.5 units sum to 3.5, so a delay per unit of 0.1 makes one loop last
        // 0.35.
        a->_totalDelayUnits += f->getDelayUnits();
    }
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    a->autorelease();
    return a;
}

Animation::~Animation() {
    for (AnimationFrame* f : _frames)
        f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    AnimationFrame* f = AnimationFrame::create(frame, 1.f);
    // The list needs a reference of its own, because the one from create is dropped by the
    // autorelease pool; the destructor gives this one back.
    f->retain();
    _frames.push_back(f);
    _totalDelayUnits += 1.f;
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    if (!t) {
        log(LogLevel::Warn, "Animation: cannot load %s", filename.c_str());
        return;
    }
    addSpriteFrame(SpriteFrame::createWithTexture(t, Rect(Vec2::ZERO, t->getContentSize())));
}

Animation* Animation::clone() const {
    // Copies the list of pointers, not the frames: both animations share the AnimationFrame
    // objects, so a change to one frame shows in both.
    Animation* a = create(_frames, _delayPerUnit, _loops);
    a->_restoreOriginalFrame = _restoreOriginalFrame;
    return a;
}

namespace {
AnimationCache* g_animationCache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!g_animationCache) g_animationCache = new AnimationCache();
    return g_animationCache;
}

void AnimationCache::destroyInstance() {
    if (!g_animationCache) return;
    AnimationCache* c = g_animationCache;
    // Cleared before the release, so that the global never points at a cache that is being
    // destroyed.
    g_animationCache = nullptr;
    c->release();
}

AnimationCache::~AnimationCache() {
    for (auto& [name, a] : _animations)
        a->release();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // Comes before the release of the entry it replaces, so adding the same animation again under
    // its name does not destroy it.
    animation->retain();
    auto it = _animations.find(name);
    if (it != _animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        _animations.emplace(name, animation);
    }
}

// The result still belongs to the cache: removing or replacing the name may destroy it unless the
// caller has retained it.
Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = _animations.find(name);
    if (it == _animations.end()) return;
    it->second->release();
    _animations.erase(it);
}

void AnimationCache::addAnimationsWithFile(const std::string& plistName) {
    ValueMap root = FileUtils::getInstance()->getValueMapFromFile(plistName);
    const ValueMap* anims = values::mapFor(root, "animations");
    if (!anims) {
        log(LogLevel::Error, "AnimationCache: %s has no animations", plistName.c_str());
        return;
    }
    // The sheets have to be loaded before the loop below, which looks the frames up by name in the
    // same cache.
    if (const ValueMap* props = values::mapFor(root, "properties"))
        if (const ValueVector* sheets = values::vectorFor(*props, "spritesheets"))
            for (const Value& s : *sheets)
                SpriteFrameCache::getInstance()->addSpriteFramesWithFile(s.asString());
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const auto& [name, av] : *anims) {
        if (av.getType() != Value::Type::MAP) continue;
        const ValueMap& a = av.asValueMap();
        const ValueVector* fs = values::vectorFor(a, "frames");
        if (!fs) continue;
        std::vector<AnimationFrame*> list;
        for (const Value& f : *fs) {
            // A plain string is a frame of one unit; a dictionary can set its own units.
            bool dict = f.getType() == Value::Type::MAP;
            std::string frameName = dict ? values::stringFor(f.asValueMap(), "spriteframe") : f.asString();
            float units = dict ? values::floatFor(f.asValueMap(), "delayUnits", 1.f) : 1.f;
            SpriteFrame* sf = frames->getSpriteFrameByName(frameName);
            if (!sf) {
                log(LogLevel::Warn, "AnimationCache: animation %s names a missing frame %s", name.c_str(),
                    frameName.c_str());
                // Only this frame is dropped, so the animation is still built from the rest and
                // runs shorter.
                continue;
            }
            list.push_back(AnimationFrame::create(sf, units));
        }
        // With no frame left nothing is added, and an animation already cached under this name
        // stays.
        if (list.empty()) continue;
        float delay = values::find(a, "delayPerUnit") ? values::floatFor(a, "delayPerUnit")
                                                      : values::floatFor(a, "delay");
        // Loops are raised to at least 1 before the cast, since -1 as unsigned would become a huge
        // count.
        Animation* anim =
            Animation::create(list, delay, static_cast<unsigned>(std::max(1, values::intFor(a, "loops", 1))));
        anim->setRestoreOriginalFrame(values::boolFor(a, "restoreOriginalFrame"));
        addAnimation(anim, name);
    }
}

} // namespace engine
