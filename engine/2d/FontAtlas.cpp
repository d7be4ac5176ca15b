/*
 * Builds glyph definitions for one font configuration and shares the resulting atlases between
 * labels. An atlas resolves its font once, when constructed, then fills its letter table on
 * demand: preparing text adds the characters not yet known, and lookups only read the table. The
 * cache keeps one reference to each atlas in a function-local map, so a user of an atlas has to
 * retain it to keep it past a purge.
 */
#include "engine/2d/FontAtlas.h"

#include <cmath>
#include <map>

#include "engine/2d/TextMetrics.h"

namespace engine {

FontAtlas::FontAtlas(const TTFConfig& config) : _config(config) {
    _fontFile = TextMetrics::getInstance()->resolveFont(config.fontFilePath);
    _lineHeight = TextMetrics::getInstance()->lineHeight(_fontFile, config.fontSize);
}

bool FontAtlas::prepareLetterDefinitions(const std::u16string& text) {
    std::u32string cps;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600. An unpaired surrogate falls through and is kept as it stands.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        cps.push_back(c);
    }
    return prepareLetterDefinitions(cps);
}

bool FontAtlas::prepareLetterDefinitions(const std::u32string& text) {
    TextMetrics* m = TextMetrics::getInstance();
    for (char32_t c : text) {
        if (_letters.count(c)) continue;
        FontLetterDefinition d;
        // A line break still gets an entry, marked invalid, so it is not measured again on the
        // next call.
        d.validDefinition = c != U'\n' && m->hasGlyph(_fontFile, c);
        float adv = m->advance(_fontFile, _config.fontSize, c);
        d.width = adv;
        d.height = _lineHeight;
        d.xAdvance = static_cast<int>(std::lround(adv));
        _letters.emplace(c, d);
    }
    return true;
}

// For a known character without a glyph, out is filled although the result is false.
bool FontAtlas::getLetterDefinitionForChar(char32_t c, FontLetterDefinition& out) const {
    auto it = _letters.find(c);
    if (it == _letters.end()) return false;
    out = it->second;
    return out.validDefinition;
}

namespace {
std::map<std::string, FontAtlas*>& atlases() {
    static std::map<std::string, FontAtlas*> m;
    return m;
}
} // namespace

FontAtlas* FontAtlasCache::getFontAtlasTTF(const TTFConfig* config) {
    if (!config) return nullptr;
    TextMetrics* metrics = TextMetrics::getInstance();
    std::string file = metrics->resolveFont(config->fontFilePath);
    // A missing font is no atlas (labels still measure with the default font); a font
    // given a substitute is one.
    if (!metrics->hasFontOfItsOwn(config->fontFilePath)) return nullptr;
    // The key uses the resolved file, so two names that resolve to the same file share an atlas at
    // equal size and outline.
    std::string key =
        file + "#" + std::to_string(config->fontSize) + "#" + std::to_string(config->outlineSize);
    auto& m = atlases();
    auto it = m.find(key);
    if (it != m.end()) return it->second;
    auto* atlas = new FontAtlas(*config);
    m.emplace(key, atlas); // the cache's reference
    return atlas;
}

// Drops the atlas only when the cache holds the last reference; while a label still retains it,
// nothing changes and the result is false.
bool FontAtlasCache::releaseFontAtlas(FontAtlas* atlas) {
    auto& m = atlases();
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (it->second != atlas) continue;
        if (atlas->getReferenceCount() == 1) {
            atlas->release();
            m.erase(it);
            return true;
        }
        return false;
    }
    return false;
}

void FontAtlasCache::purgeCachedData() {
    auto& m = atlases();
    for (auto& [k, a] : m)
        a->release();
    m.clear();
}

std::size_t FontAtlasCache::size() {
    return atlases().size();
}

} // namespace engine
