#include "engine/2d/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/ValueLookup.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MissingFiles.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/NodePaint.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

namespace {
SpriteFrameCache* g_frameCache = nullptr;

// Numbers of "{{1,2},{3,4}}" / "{1,2}" in order; missing ones are 0.
std::vector<float> numbersOf(const std::string& s) {
    // Collects characters that can belong to a number and converts them at the first one that
    // cannot, so braces, commas and spaces all separate: "{{1,2},{3,4}}" gives 1, 2, 3, 4.
    std::vector<float> out;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(std::strtof(cur.c_str(), nullptr));
        cur.clear();
    };
    for (char c : s) {
        if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+' || c == 'e' || c == 'E') {
            cur += c;
        } else {
            flush();
        }
    }
    // Catches a number that ends the text with no brace after it, as in "480,320".
    flush();
    return out;
}

Rect rectFrom(const std::string& s) {
    auto n = numbersOf(s);
    // Pads a short list with zeros and cuts a long one, so the four reads below stay in range.
    n.resize(4, 0.f);
    return Rect(n[0], n[1], n[2], n[3]);
}

Vec2 vecFrom(const std::string& s) {
    auto n = numbersOf(s);
    n.resize(2, 0.f);
    return Vec2(n[0], n[1]);
}

Size sizeFrom(const std::string& s) {
    Vec2 v = vecFrom(s);
    return Size(v.x, v.y);
}

std::string directoryOf(const std::string& path) {
    // The slash is kept so that a file name can be appended: "ui/icons.plist" gives "ui/", and
    // "icons.plist" gives an empty string.
    auto pos = path.find_last_of('/');
    return pos == std::string::npos ? "" : path.substr(0, pos + 1);
}
} // namespace

namespace {
// A picture of the sheet's size with a placeholder over every frame (named by the frame):
// the sheet's own picture is not there. Null for a sheet too large to stand in for.
Texture2D* placeholderSheet(const ValueMap& root, const std::string& textureFile) {
    // The entries are read by the same format rules as in addFramesFromDictionary. The two must
    // agree, or the placeholders would not lie where the frames look for them.
    const ValueMap* frames = values::mapFor(root, "frames");
    if (!frames) return nullptr;
    int format = 0;
    Size size;
    if (const ValueMap* meta = values::mapFor(root, "metadata")) {
        format = values::intFor(*meta, "format", 0);
        size = sizeFrom(values::stringFor(*meta, "size"));
    }
    std::vector<std::pair<std::string, Rect>> rects;
    for (const auto& [name, v] : *frames) {
        if (v.getType() != Value::Type::MAP) continue;
        const ValueMap& f = v.asValueMap();
        Rect r;
        bool rotated = false;
        if (format == 0) {
            r = Rect(values::floatFor(f, "x"), values::floatFor(f, "y"), values::floatFor(f, "width"),
                     values::floatFor(f, "height"));
        } else if (format == 1 || format == 2) {
            r = rectFrom(values::stringFor(f, "frame"));
            rotated = format == 2 && values::boolFor(f, "rotated");
        } else {
            const Rect tr = rectFrom(values::stringFor(f, "textureRect"));
            const Size spriteSize = sizeFrom(values::stringFor(f, "spriteSize"));
            r = Rect(tr.origin, spriteSize.width > 0 ? spriteSize : tr.size);
            rotated = values::boolFor(f, "textureRotated");
        }
        // A rotated frame lies on its side in the sheet: one of 30 x 50 covers 50 x 30 there.
        if (rotated) std::swap(r.size.width, r.size.height);
        // The size in the metadata is only a lower bound; the picture grows until it holds each
        // frame, also when no size is given.
        size.width = std::max(size.width, r.getMaxX());
        size.height = std::max(size.height, r.getMaxY());
        rects.emplace_back(name, r);
    }
    const int w = static_cast<int>(std::ceil(size.width)), h = static_cast<int>(std::ceil(size.height));
    // The limit is on the area, not the sides: 8192 x 2048 equals 4096 x 4096 and still passes.
    // The product is taken in long long because it could overflow an int.
    if (rects.empty() || w <= 0 || h <= 0 || static_cast<long long>(w) * h > 4096LL * 4096) return nullptr;
    Canvas canvas(w, h);
    canvas.clear(Color4F(0, 0, 0, 0));
    // Frame rectangles count from the top; the placeholder draws y up.
    AffineTransform flip;
    // Maps y to h - y. In a sheet 100 high, a frame at y 10 with height 20 is painted at 100 - 30
    // = 70, and its span 70 to 90 lands on 30 to 10 from the top, its place in the sheet.
    flip.d = -1.f;
    flip.ty = static_cast<float>(h);
    canvas.setBaseTransform(flip);
    for (const auto& [name, r] : rects)
        paintMissingArt(
            canvas, Rect(r.origin.x, static_cast<float>(h) - r.getMaxY(), r.size.width, r.size.height), name);
    std::unique_ptr<Image> picture = canvas.toImage();
    auto* texture = new Texture2D();
    if (!texture->initWithImage(picture.get())) {
        texture->release();
        return nullptr;
    }
    log(LogLevel::Debug, "SpriteFrameCache: %s is missing; its frames draw as placeholders",
        textureFile.c_str());
    // The caller owns this reference and must release it.
    return texture;
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_frameCache) g_frameCache = new SpriteFrameCache();
    return g_frameCache;
}

void SpriteFrameCache::destroyInstance() {
    if (!g_frameCache) return;
    SpriteFrameCache* c = g_frameCache;
    // The global is cleared before the release, so a getInstance call made during destruction
    // cannot return the dying object.
    g_frameCache = nullptr;
    c->release();
}

SpriteFrameCache::SpriteFrameCache() = default;

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    // An entry with an empty set of names counts as loaded too.
    return _framesOfFile.count(plist) != 0;
}

bool SpriteFrameCache::readSheet(const std::string& plistName, ValueMap& root) const {
    root = FileUtils::getInstance()->getValueMapFromFile(plistName);
    // An empty map stands for failure, so a sheet that exists but holds nothing is refused as
    // well. Such a sheet is reported at each attempt.
    if (root.empty()) {
        // A sheet that is not there is logged once, where it was first missed.
        if (FileUtils::getInstance()->isFileExist(plistName) || firstReportOfMissingFile(plistName))
            log(LogLevel::Error, "SpriteFrameCache: cannot read the sheet %s", plistName.c_str());
        return false;
    }
    return true;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    if (isSpriteFramesWithFileLoaded(plistName)) return;
    ValueMap root;
    if (!readSheet(plistName, root)) return;
    std::string textureFile;
    if (const ValueMap* meta = values::mapFor(root, "metadata"))
        textureFile = values::stringFor(*meta, "textureFileName");
    if (textureFile.empty()) {
        textureFile = plistName;
        auto dot = textureFile.find_last_of('.');
        auto slash = textureFile.find_last_of('/');
        // The dot must come after the last slash to be an extension: "ui/icons.plist" becomes
        // "ui/icons.png", while "v1.2/icons" is not cut and becomes "v1.2/icons.png".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) textureFile.resize(dot);
        textureFile += ".png";
    } else {
        // The name in the metadata is relative to the sheet's own directory.
        textureFile = directoryOf(plistName) + textureFile;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        // The sheet without its picture: its frames keep their sizes and show where they
        // are, each a placeholder with its name.
        Texture2D* stand = placeholderSheet(root, textureFile);
        if (!stand) {
            if (firstReportOfMissingFile(textureFile))
                log(LogLevel::Error, "SpriteFrameCache: cannot load the texture %s of %s",
                    textureFile.c_str(), plistName.c_str());
            // No entry was made for the sheet, so a later call tries again.
            return;
        }
        addFramesFromDictionary(root, stand, plistName);
        stand->release();
        return;
    }
    addFramesFromDictionary(root, texture, plistName);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName,
                                               const std::string& textureFileName) {
    if (isSpriteFramesWithFileLoaded(plistName)) return;
    // The texture comes first: if it cannot be loaded, the sheet is not read and no placeholders
    // are made.
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFileName);
    if (!texture) {
        log(LogLevel::Error, "SpriteFrameCache: cannot load the texture %s", textureFileName.c_str());
        return;
    }
    addSpriteFramesWithFile(plistName, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, Texture2D* texture) {
    if (!texture || isSpriteFramesWithFileLoaded(plistName)) return;
    ValueMap root;
    if (!readSheet(plistName, root)) return;
    addFramesFromDictionary(root, texture, plistName);
}

void SpriteFrameCache::addFramesFromDictionary(const ValueMap& root, Texture2D* texture,
                                               const std::string& plistName) {
    const ValueMap* frames = values::mapFor(root, "frames");
    int format = 0;
    if (const ValueMap* meta = values::mapFor(root, "metadata")) format = values::intFor(*meta, "format", 0);
    // Creates the entry that marks the sheet as loaded, ahead of the checks below. A sheet with no
    // frames or an unknown format is therefore not read again on the next call.
    auto& names = _framesOfFile[plistName];
    if (!frames) {
        log(LogLevel::Warn, "SpriteFrameCache: %s has no frames", plistName.c_str());
        return;
    }
    if (format < 0 || format > 3) {
        log(LogLevel::Error, "SpriteFrameCache: %s has an unknown format %d", plistName.c_str(), format);
        return;
    }
    // Sorted, so aliases and repeated names resolve the same way every time.
    std::map<std::string, const ValueMap*> sorted;
    for (const auto& [name, v] : *frames)
        if (v.getType() == Value::Type::MAP) sorted.emplace(name, &v.asValueMap());
    for (const auto& [name, fp] : sorted) {
        const ValueMap& f = *fp;
        // The frame that came first stays. The name is noted for this sheet as well, so removing
        // either sheet drops the frame.
        if (_frames.count(name)) {
            names.insert(name);
            continue;
        }
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size source;
        if (format == 0) {
            rect = Rect(values::floatFor(f, "x"), values::floatFor(f, "y"), values::floatFor(f, "width"),
                        values::floatFor(f, "height"));
            offset = Vec2(values::floatFor(f, "offsetX"), values::floatFor(f, "offsetY"));
            // The sign is discarded, so -64 is read as a width of 64.
            source = Size(std::fabs(values::floatFor(f, "originalWidth")),
                          std::fabs(values::floatFor(f, "originalHeight")));
        } else if (format == 1 || format == 2) {
            rect = rectFrom(values::stringFor(f, "frame"));
            if (format == 2) rotated = values::boolFor(f, "rotated");
            offset = vecFrom(values::stringFor(f, "offset"));
            source = sizeFrom(values::stringFor(f, "sourceSize"));
        } else {
            Size spriteSize = sizeFrom(values::stringFor(f, "spriteSize"));
            Rect tr = rectFrom(values::stringFor(f, "textureRect"));
            // spriteSize wins when its width is positive; otherwise the size in textureRect is
            // used.
            rect = Rect(tr.origin, spriteSize.width > 0 ? spriteSize : tr.size);
            rotated = values::boolFor(f, "textureRotated");
            offset = vecFrom(values::stringFor(f, "spriteOffset"));
            source = sizeFrom(values::stringFor(f, "spriteSourceSize"));
            // When two frames claim one alias, the later name in sorted order gets it.
            if (const ValueVector* aliases = values::vectorFor(f, "aliases"))
                for (const Value& a : *aliases)
                    _aliases[a.asString()] = name;
        }
        // A missing size was read as 0 x 0; the frame is then treated as untrimmed.
        if (source.width <= 0 || source.height <= 0) source = rect.size;
        SpriteFrame* frame = SpriteFrame::createWithTextureInPixels(texture, rect, rotated, offset, source);
        frame->setName(name);
        // The factory returned an autoreleased frame; this reference is the one the cache owns.
        frame->retain();
        _frames[name] = frame;
        names.insert(name);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // Retained before the old frame is released, so adding the same frame under the same name
    // again cannot destroy it.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames.emplace(name, frame);
    }
    // A frame stored under a second name keeps its first one.
    if (frame->getName().empty()) frame->setName(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    // Real names are searched before aliases, so a frame hides an alias spelled the same. The
    // result is not retained for the caller.
    auto it = _frames.find(name);
    if (it != _frames.end()) return it->second;
    auto a = _aliases.find(name);
    if (a != _aliases.end()) {
        it = _frames.find(a->second);
        if (it != _frames.end()) return it->second;
    }
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // A copy, because the argument may be the frame's own name, which can vanish with the release
    // below while the key is still needed.
    std::string key = name;
    auto a = _aliases.find(name);
    // Given an alias, this removes the frame behind it. The target must be read before the alias
    // is erased.
    if (!_frames.count(name) && a != _aliases.end()) key = a->second;
    if (a != _aliases.end()) _aliases.erase(a);
    auto it = _frames.find(key);
    if (it == _frames.end()) return;
    it->second->release();
    _frames.erase(it);
    for (auto& [file, set] : _framesOfFile)
        set.erase(key);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
    auto it = _framesOfFile.find(plistName);
    if (it == _framesOfFile.end()) return;
    // Moved out because the names are needed after the entry is gone, for the frames and then for
    // the aliases.
    std::set<std::string> names = std::move(it->second);
    _framesOfFile.erase(it);
    for (const std::string& n : names) {
        auto f = _frames.find(n);
        if (f == _frames.end()) continue;
        f->second->release();
        _frames.erase(f);
    }
    // erase returns the next iterator, so the loop header does not advance by itself.
    for (auto a = _aliases.begin(); a != _aliases.end();)
        a = names.count(a->second) ? _aliases.erase(a) : std::next(a);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    // Names are gathered first, since removeSpriteFrameByName erases from the map this loop walks.
    // getTexture may load a frame's file just to compare it.
    std::vector<std::string> names;
    for (auto& [name, f] : _frames)
        if (f->getTexture() == texture) names.push_back(name);
    for (const std::string& n : names)
        removeSpriteFrameByName(n);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> names;
    for (auto& [name, f] : _frames)
        if (f->getReferenceCount() == 1) names.push_back(name);
    for (const std::string& n : names)
        removeSpriteFrameByName(n);
    // A sheet with no frame left may be added again.
    for (auto it = _framesOfFile.begin(); it != _framesOfFile.end();)
        it = (it->second.empty() && !names.empty()) ? _framesOfFile.erase(it) : std::next(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    // Gives up only the cache's references; frames retained elsewhere live on.
    for (auto& [name, f] : _frames)
        f->release();
    _frames.clear();
    _aliases.clear();
    _framesOfFile.clear();
}

} // namespace engine
