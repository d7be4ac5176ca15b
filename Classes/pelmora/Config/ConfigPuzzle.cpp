/*
 * Builds a tree of reference-counted objects, puzzle to pieces to patterns, from the piece
 * library's map, and writes it back through putBack. Parsing loads no pictures: the first query
 * for an index asks the engine's cache, and the pattern then holds what was found until its own
 * setup runs again. Piece types and image indexes are plain list positions, so which elements the
 * parsing skips or keeps decides what later look-ups return.
 */
#include "Classes/pelmora/Config/ConfigPuzzle.h"

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

void ConfigPeacePattern::setup(const ValueMap& map) {
    auto t = map.find("type");
    type = t == map.end() ? 0 : t->second.asInt();
    auto u = map.find("url");
    url = u == map.end() ? std::string() : u->second.asString();
    texture = nullptr;
    spriteFrame = nullptr;
}

ValueMap ConfigPeacePattern::putBack() {
    return ValueMap{{"type", Value(type)}, {"url", Value(url)}};
}

// A url "ui/piece/red.png" gives "red.png"; one without a slash is the name as it stands, and one
// ending in a slash gives an empty name.
std::string ConfigPeacePattern::frameName() const {
    const auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

ConfigPeaceLib::ConfigPeaceLib() = default;
ConfigPeaceLib::~ConfigPeaceLib() = default;

void ConfigPeaceLib::setup(const ValueMap& map) {
    // A missing key reads as 0, so a second setup resets the field instead of keeping its earlier
    // value.
    auto intOf = [&](const char* key) {
        auto it = map.find(key);
        return it == map.end() ? 0 : it->second.asInt();
    };
    colorType = intOf("colorType");
    attr = intOf("attr");
    kind = intOf("kind");
    patterns.clear();
    // An entry without "patterns" is a piece without pictures.
    if (auto it = map.find("patterns"); it != map.end()) {
        // An element that is no map is an empty pattern: it keeps its place, so the image
        // indexes after it stay the ones the board asks for.
        for (const Value& v : it->second.asValueVector()) {
            auto* pattern = new ConfigPeacePattern();
            pattern->setup(v.asValueMap());
            patterns.emplace_back(pattern);
            // The list's RefPtr holds its own reference by now; this gives up the one that came
            // with new, or the pattern would outlive the list.
            pattern->release();
        }
    }
}

ValueMap ConfigPeaceLib::putBack() {
    ValueVector list;
    // A null entry is written as an empty map, so the patterns after it keep their indexes when
    // the result is read again.
    for (const auto& p : patterns)
        list.emplace_back(p ? p->putBack() : ValueMap{});
    return ValueMap{{"colorType", Value(colorType)},
                    {"attr", Value(attr)},
                    {"kind", Value(kind)},
                    {"patterns", Value(std::move(list))}};
}

std::string ConfigPeaceLib::queryImagePath(int index) const {
    if (index < 0 || index >= static_cast<int>(patterns.size())) return "";
    const auto& p = patterns[static_cast<std::size_t>(index)];
    return p ? p->url : "";
}

engine::Texture2D* ConfigPeaceLib::queryImage(int index) const {
    if (index < 0 || index >= static_cast<int>(patterns.size())) return nullptr;
    ConfigPeacePattern* p = patterns[static_cast<std::size_t>(index)].get();
    if (!p || p->url.empty()) return nullptr;
    // While the texture is null, each query asks the cache again; once found, the held reference
    // answers without a look-up.
    if (!p->texture) p->texture = engine::TextureCache::getInstance()->addImage(p->url);
    return p->texture.get();
}

engine::SpriteFrame* ConfigPeaceLib::queryImageBySpriteFrame(int index) const {
    if (index < 0 || index >= static_cast<int>(patterns.size())) return nullptr;
    ConfigPeacePattern* p = patterns[static_cast<std::size_t>(index)].get();
    if (!p || p->url.empty()) return nullptr;
    // A miss is asked again: a sheet loaded later then supplies the frame.
    if (!p->spriteFrame)
        p->spriteFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(p->frameName());
    return p->spriteFrame.get();
}

ConfigPuzzle::ConfigPuzzle() = default;
ConfigPuzzle::~ConfigPuzzle() = default;

void ConfigPuzzle::setup(const ValueMap& map) {
    if (map.empty()) return;
    if (auto it = map.find("peaceBoard"); it != map.end() && it->second.getType() == Value::Type::MAP) {
        auto* board = new ConfigPeaceBoard();
        board->setup(it->second.asValueMap());
        _board = board;
        board->release();
    }
    // Unlike the board, the pieces are dropped even when the map has no "peacelist". A piece
    // pointer kept across a setup therefore needs its own reference.
    _peaceLibList.clear();
    if (auto it = map.find("peacelist"); it != map.end()) {
        // For the elements {}, A, 5, B the result is A as type 0 and B as type 1.
        for (const Value& v : it->second.asValueVector()) {
            // Empty objects take no index.
            if (v.getType() != Value::Type::MAP || v.asValueMap().empty()) continue;
            auto* lib = new ConfigPeaceLib();
            lib->setup(v.asValueMap());
            _peaceLibList.emplace_back(lib);
            lib->release();
        }
    }
}

ValueMap ConfigPuzzle::putBack() {
    // Parts that are not there get no key. With neither board nor pieces the map is empty, and
    // setup ignores such a map.
    ValueMap map;
    if (_board) map.emplace("peaceBoard", Value(_board->putBack()));
    if (!_peaceLibList.empty()) {
        ValueVector list;
        for (const auto& lib : _peaceLibList)
            list.emplace_back(lib->putBack());
        map.emplace("peacelist", Value(std::move(list)));
    }
    return map;
}

ConfigPeaceLib* ConfigPuzzle::getPeaceLib(int type) const {
    // With three pieces, types 0 to 2 pass. Negative values must be stopped before the cast, which
    // would turn them into huge indexes.
    if (type < 0 || type >= getPeaceLibCount()) return nullptr;
    return _peaceLibList[static_cast<std::size_t>(type)].get();
}
