#pragma once
// Frame animations: frames with their delay in units, the delay of one unit, loops
// and the restore-original-frame option; and the cache of them by name.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;
    SpriteFrame* getSpriteFrame() const { return _frame; }
    void setSpriteFrame(SpriteFrame* frame); // retains it; releases the old one
    float getDelayUnits() const { return _delayUnits; }
    void setDelayUnits(float units) { _delayUnits = units; }

private:
    SpriteFrame* _frame = nullptr; // retained
    float _delayUnits = 1.f;
};

class Animation : public Ref {
public:
    static Animation* create();
    // Every frame one unit long.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.f, unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1); // retains each frame, as addSpriteFrame does
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFile(const std::string& filename);
    const std::vector<AnimationFrame*>& getFrames() const { return _frames; }

    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    // One loop.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

    Animation* clone() const;

private:
    std::vector<AnimationFrame*> _frames; // retained
    float _delayPerUnit = 0.f;
    float _totalDelayUnits = 0.f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

class AnimationCache : public Ref {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();
    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    // "animations" of a plist: {name: {"frames": [...], "delay" | "delayPerUnit", "loops",
    // "restoreOriginalFrame"}}; frames are names of the sprite-frame cache, as plain strings
    // or {"spriteframe", "delayUnits"} dictionaries.
    void addAnimationsWithFile(const std::string& plist);
    std::size_t size() const { return _animations.size(); }

private:
    AnimationCache() = default;
    ~AnimationCache() override;
    std::unordered_map<std::string, Animation*> _animations; // retained
};

} // namespace engine
