#pragma once
// Prince body and face frames kept at reduced size: each wanted frame of a sheet is
// drawn once into a small texture of its own, the sheet leaves the caches, and a
// process-wide cache shares the small frames by frame name with a count of holders.
#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class SpriteFrame;
class Texture2D;
} // namespace engine

class CompactSpriteFrame : public engine::Ref {
public:
    static CompactSpriteFrame* create(engine::SpriteFrame* spriteFrame, float scale, bool forceCompact);
    bool initWithSpriteFrame(engine::SpriteFrame* frame, float scale, bool forceCompact);
    ~CompactSpriteFrame() override;

    engine::SpriteFrame* getSpriteFrame() const { return spriteFrame; }
    // Show the frame at 1 / scale for the sheet frame's size.
    float getScale() const { return scale; }

private:
    engine::SpriteFrame* spriteFrame = nullptr;
    float scale = 1.f;
};

class CompactSpriteFrameAccessor : public engine::Ref {
public:
    struct SpriteFrameInfo {
        virtual ~SpriteFrameInfo() = default;
        std::string name;
        bool forceCompact = false;
        CompactSpriteFrame* compactFrame = nullptr; // retained
        // This accessor counts as one holder of the cache entry of the name. Releases follow
        // it, so each accessor gives back only the holders it added: one that never counted
        // on an entry would otherwise take another's holder and free a frame still in use.
        bool holding = false;
    };

    static CompactSpriteFrameAccessor* create(const std::string& plistPath, float scale);
    bool initWithFile(const std::string& plistPath, float scale);
    ~CompactSpriteFrameAccessor() override;

    std::string getTexturePath() const;
    void addSpriteFrameName(const std::string& name, bool forceCompact);
    bool isNeededToLoad() const;
    void load();
    void loadAsync(const std::function<void()>& callback, int attempts);
    void createCompactSpriteFrames(engine::Texture2D* texture);
    void releaseBaseTexture(engine::Texture2D* texture);
    CompactSpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isLoading() const { return loading; }
    float getScale() const { return scale; }

private:
    void takeCached(SpriteFrameInfo* info);

    std::string plistPath;
    float scale = 1.f;
    std::string texturePath;
    std::map<std::string, SpriteFrameInfo*> frameInfos;
    bool loading = false;
};

class CompactSpriteFrameCache : public engine::Ref {
public:
    static CompactSpriteFrameCache* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    CompactSpriteFrame* findCache(const std::string& name, bool holder);
    void addCache(const std::string& name, CompactSpriteFrame* frame);
    void releaseCache(const std::string& name);
    int holderCount(const std::string& name) const;

    static CompactSpriteFrameCache* s_instance;

private:
    struct Entry {
        CompactSpriteFrame* frame = nullptr;
        int holderCount = 0;
    };
    std::map<std::string, Entry> entries;
};
