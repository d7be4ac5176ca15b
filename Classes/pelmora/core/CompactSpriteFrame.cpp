/*
 * Draws chosen frames of a sprite sheet once into small textures of their own, so the sheet need
 * not stay loaded. An accessor works on one plist: names are added first, load or loadAsync then
 * fetches the sheet, createCompactSpriteFrames draws the names still lacking a frame, and
 * releaseBaseTexture drops the sheet. takeCached looks first in the process-wide cache, which
 * shares frames by name alone and counts holders. An accessor's reference to a frame is separate
 * from its hold on the cache entry, and its destructor gives back both.
 */
#include "Classes/pelmora/core/CompactSpriteFrame.h"

#include <algorithm>

#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

// --- CompactSpriteFrame

CompactSpriteFrame* CompactSpriteFrame::create(engine::SpriteFrame* frame, float scale, bool forceCompact) {
    auto* f = new CompactSpriteFrame();
    if (f->initWithSpriteFrame(frame, scale, forceCompact)) {
        f->autorelease();
        return f;
    }
    f->release();
    return nullptr;
}

CompactSpriteFrame::~CompactSpriteFrame() {
    if (spriteFrame) spriteFrame->release();
}

bool CompactSpriteFrame::initWithSpriteFrame(engine::SpriteFrame* frame, float s, bool forceCompact) {
    // A missing frame would crash the drawing below.
    if (!frame) return false;
    // At full size there is nothing to shrink, so the sheet's own frame is shared, which keeps the
    // sheet's texture in use. forceCompact draws a copy even then, with s capped at 1: asking for
    // 1.5 gives a copy at 1.
    if (s >= 1.f && !forceCompact) {
        spriteFrame = frame;
        spriteFrame->retain();
        scale = 1.f;
        return true;
    }
    s = std::min(s, 1.f);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
    const engine::Size w = frame->getRect().size;
    const engine::Vec2 o = frame->getOffset();
    const engine::Size W = frame->getOriginalSize();
    engine::Rect r(o.x - 0.5f * w.width, o.y - 0.5f * w.height, w.width, w.height);
    sprite->setScale(s);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    // Shifts the sprite so that the trimmed picture starts at the target's origin. With W.width
    // 100, w.width 40 and o.x 10, r starts at -10, the left margin is 50 - 10 = 40, and at s 0.5 x
    // becomes -20. The vertical margin uses getMaxY because the sprite is drawn flipped, which
    // swaps the top and bottom margins.
    sprite->setPosition(-(0.5f * W.width + r.getMinX()) * s, -(0.5f * W.height - r.getMaxY()) * s);
    sprite->setFlippedY(true);
    // At least one pixel a side: a frame that shrinks to nothing at this scale would get no
    // texture, never get a frame, and every later load would read the whole sheet again.
    engine::RenderTexture* target = engine::RenderTexture::create(
        std::max(1, static_cast<int>(s * w.width)), std::max(1, static_cast<int>(s * w.height)),
        engine::Texture2D::getDefaultAlphaPixelFormat());
    // A render texture that cannot be made would crash the drawing into it.
    if (!target) return false;
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    engine::Texture2D* texture = target->getSprite()->getTexture();
    texture->setAntiAliasTexParameters();
    const engine::Size px = texture->getContentSizeInPixels();
    // Offset and original size shrink with the picture, so it keeps its place within the untrimmed
    // frame: offset 10 in a width of 100 becomes 5 in 50 at s 0.5. The rect takes the texture's
    // real size instead, since the target's sides were cut to whole numbers.
    const engine::Vec2 offset = frame->getOffsetInPixels() * s;
    const engine::Size original(frame->getOriginalSizeInPixels().width * s,
                                frame->getOriginalSizeInPixels().height * s);
    spriteFrame = engine::SpriteFrame::createWithTextureInPixels(
        texture, engine::Rect(0, 0, px.width, px.height), false, offset, original);
    if (!spriteFrame) return false;
    spriteFrame->retain();
    scale = s;
    return true;
}

// --- CompactSpriteFrameAccessor

CompactSpriteFrameAccessor* CompactSpriteFrameAccessor::create(const std::string& plist, float s) {
    auto* a = new CompactSpriteFrameAccessor();
    a->initWithFile(plist, s);
    a->autorelease();
    return a;
}

bool CompactSpriteFrameAccessor::initWithFile(const std::string& plist, float s) {
    plistPath = plist;
    scale = s;
    texturePath = getTexturePath();
    // Compact frames never have a scale above 1, so the wish is capped too: with 1.5 the test in
    // takeCached would turn down even a cached full-size frame.
    if (scale > 1.f) scale = 1.f;
    return true;
}

CompactSpriteFrameAccessor::~CompactSpriteFrameAccessor() {
    for (auto& [name, info] : frameInfos) {
        // Only the holders this accessor added: releasing a name it never counted on would take
        // another accessor's holder, and the entry would go while still in use.
        if (info->holding) CompactSpriteFrameCache::getInstance()->releaseCache(name);
        if (info->compactFrame) info->compactFrame->release();
        delete info;
    }
}

// Reads the picture's name from the plist's metadata and resolves it relative to the plist. The
// path is empty when the metadata or the name is missing.
std::string CompactSpriteFrameAccessor::getTexturePath() const {
    auto* fu = engine::FileUtils::getInstance();
    engine::ValueMap sheet = fu->getValueMapFromFile(fu->fullPathForFilename(plistPath));
    auto meta = sheet.find("metadata");
    if (meta == sheet.end() || meta->second.getType() != engine::Value::Type::MAP) return {};
    const engine::ValueMap& m = meta->second.asValueMap();
    auto name = m.find("textureFileName");
    std::string file = name == m.end() ? std::string() : name->second.asString();
    if (file.empty()) return {};
    return fu->fullPathFromRelativeFile(file, plistPath);
}

void CompactSpriteFrameAccessor::takeCached(SpriteFrameInfo* info) {
    // One holder per accessor and name, however often it looks: a failed load looks again,
    // and a holder per look would outnumber the one release per name in the destructor, so
    // the shared frame would never be freed.
    CompactSpriteFrame* cached =
        CompactSpriteFrameCache::getInstance()->findCache(info->name, !info->holding);
    if (cached) info->holding = true;
    // A cached frame smaller than wanted is not used, though the hold on it stays: with 0.5 cached
    // and 0.75 wanted, this accessor later draws its own frame and leaves the shared entry as it
    // is.
    if (cached && cached->getScale() >= scale && !info->compactFrame) {
        info->compactFrame = cached;
        cached->retain();
    }
}

void CompactSpriteFrameAccessor::addSpriteFrameName(const std::string& name, bool forceCompact) {
    // Adding a name again changes nothing, not even forceCompact.
    if (frameInfos.count(name)) return;
    auto* info = new SpriteFrameInfo();
    info->name = name;
    info->forceCompact = forceCompact;
    takeCached(info);
    frameInfos[name] = info;
}

bool CompactSpriteFrameAccessor::isNeededToLoad() const {
    for (const auto& [name, info] : frameInfos)
        if (!info->compactFrame) return true;
    return false;
}

void CompactSpriteFrameAccessor::load() {
    if (!isNeededToLoad()) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(texturePath);
    if (!texture) return;
    createCompactSpriteFrames(texture);
    releaseBaseTexture(texture);
}

void CompactSpriteFrameAccessor::loadAsync(const std::function<void()>& callback, int attempts) {
    // The callback also runs when no load is needed or the attempts are used up, so it must check
    // getSpriteFrameByName for null. It may run before loadAsync returns.
    if (attempts < 1 || !isNeededToLoad()) {
        if (callback) callback();
        return;
    }
    loading = true;
    // The pending request holds a reference, so the accessor lives until the lambda ends, even if
    // the callback lets go of it. A retry takes its own reference before this one is released.
    retain();
    engine::TextureCache::getInstance()->addImageAsync(
        texturePath, [this, callback, attempts](engine::Texture2D* texture) {
            if (texture) {
                createCompactSpriteFrames(texture);
                releaseBaseTexture(texture);
                loading = false;
                if (callback) callback();
            } else {
                // Another picture may have drawn the frames meanwhile.
                for (auto& [name, info] : frameInfos)
                    if (!info->compactFrame) takeCached(info);
                loadAsync(callback, attempts - 1);
            }
            release();
        });
}

void CompactSpriteFrameAccessor::createCompactSpriteFrames(engine::Texture2D* texture) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(plistPath, texture);
    for (auto& [name, info] : frameInfos) {
        if (info->compactFrame) continue;
        engine::SpriteFrame* found = frames->getSpriteFrameByName(name);
        if (!found) continue;
        info->compactFrame = CompactSpriteFrame::create(found, scale, info->forceCompact);
        if (!info->compactFrame) continue;
        info->compactFrame->retain();
        CompactSpriteFrameCache* cache = CompactSpriteFrameCache::getInstance();
        if (!info->holding) {
            // A new entry counts us once; an entry another accessor made meanwhile is held too, so
            // our release in the destructor is matched by a holder of our own and never takes
            // the other accessor's (the entry would go while in use, and be drawn again).
            if (cache->findCache(name, false))
                cache->findCache(name, true);
            else
                cache->addCache(name, info->compactFrame);
            info->holding = true;
        }
    }
}

// Sheet frames that someone still holds would keep the large texture in use, so they are pointed
// at a blank one before the sheet leaves the caches. A frame shared whole by initWithSpriteFrame
// is spared, because it is still drawn from the sheet. Must run after createCompactSpriteFrames,
// which draws from these frames.
void CompactSpriteFrameAccessor::releaseBaseTexture(engine::Texture2D* texture) {
    auto* fu = engine::FileUtils::getInstance();
    engine::ValueMap sheet = fu->getValueMapFromFile(fu->fullPathForFilename(plistPath));
    auto framesEntry = sheet.find("frames");
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (framesEntry != sheet.end() && framesEntry->second.getType() == engine::Value::Type::MAP) {
        engine::Texture2D* blank = engine::Sprite::create()->getTexture();
        for (const auto& [name, value] : framesEntry->second.asValueMap()) {
            engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
            if (!frame) continue;
            auto it = frameInfos.find(name);
            bool keptWhole = it != frameInfos.end() && it->second->compactFrame &&
                             it->second->compactFrame->getSpriteFrame() == frame;
            if (!keptWhole) frame->setTexture(blank);
        }
    }
    cache->removeSpriteFramesFromFile(plistPath);
    if (texture) engine::TextureCache::getInstance()->removeTexture(texture);
}

CompactSpriteFrame* CompactSpriteFrameAccessor::getSpriteFrameByName(const std::string& name) const {
    auto it = frameInfos.find(name);
    return it == frameInfos.end() ? nullptr : it->second->compactFrame;
}

// --- CompactSpriteFrameCache

CompactSpriteFrameCache* CompactSpriteFrameCache::s_instance = nullptr;

CompactSpriteFrameCache* CompactSpriteFrameCache::getInstance() {
    if (!s_instance) s_instance = new CompactSpriteFrameCache();
    return s_instance;
}

void CompactSpriteFrameCache::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

// With holder false this only looks and leaves the count alone. The pointer carries no reference,
// so a caller that keeps it must retain it.
CompactSpriteFrame* CompactSpriteFrameCache::findCache(const std::string& name, bool holder) {
    auto it = entries.find(name);
    if (it == entries.end()) return nullptr;
    if (holder) ++it->second.holderCount;
    return it->second.frame;
}

void CompactSpriteFrameCache::addCache(const std::string& name, CompactSpriteFrame* frame) {
    // An existing entry is left as it is and its count is not raised, so a second holder has to
    // come through findCache.
    if (entries.count(name) || !frame) return;
    frame->retain();
    entries[name] = Entry{frame, 1};
}

void CompactSpriteFrameCache::releaseCache(const std::string& name) {
    auto it = entries.find(name);
    if (it == entries.end()) return;
    // Compares the count before lowering it: 2 becomes 1 and the entry stays, while 1 ends the
    // entry and gives back the reference taken in addCache.
    if (it->second.holderCount-- <= 1) {
        it->second.frame->release();
        entries.erase(it);
    }
}

int CompactSpriteFrameCache::holderCount(const std::string& name) const {
    auto it = entries.find(name);
    return it == entries.end() ? 0 : it->second.holderCount;
}
