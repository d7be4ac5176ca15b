#pragma once
// Sprite frames by name, loaded from sheet plists (formats 0 to 3: plain numbers,
// "{{x,y},{w,h}}" frames, and the "textureRect"/"spriteOffset" form with aliases).
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache : public Ref {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The texture is "metadata"/"textureFileName" beside the plist, else the plist
    // name with ".png". A sheet already added is not read again.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name); // retained until removed or purged

    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    SpriteFrame* spriteFrameByName(const std::string& name) const { return getSpriteFrameByName(name); }

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Frames that nobody but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache();
    ~SpriteFrameCache() override;
    // The sheet's dictionary, or false (logged) when it cannot be read.
    bool readSheet(const std::string& plist, ValueMap& root) const;
    void addFramesFromDictionary(const ValueMap& dict, Texture2D* texture, const std::string& plist);

    std::unordered_map<std::string, SpriteFrame*> _frames; // retained
    std::unordered_map<std::string, std::string> _aliases; // alias -> frame name
    std::map<std::string, std::set<std::string>> _framesOfFile;
};

} // namespace engine
