/*
 * Converts text between UTF-8 and code points and measures it with FreeType in unscaled font
 * units. A measurement goes from font name to file through resolveFont(), from file to an opened
 * face through face(), and then to a number scaled by size / unitsPerEm. Names, faces and advances
 * are cached, failures included, so a font file that did not open is not read again. Nothing here
 * locks, so calls from several threads need ordering from outside.
 */
#include "engine/2d/TextMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cctype>
#include <filesystem>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/ResourcePath.h"

namespace engine {

// The lead byte gives the length, and min is the smallest value that length may carry, which
// exposes overlong forms. For E2 82 AC, cp goes 0x2, 0x82, 0x20AC and passes, being at least
// 0x800; C0 80 gives 0, below 0x80, and becomes one U+FFFD.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0, min = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
            min = 0x10000;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        int k = 1;
        for (; k < len && i + static_cast<std::size_t>(k) < n; ++k) {
            unsigned char cc = p[i + static_cast<std::size_t>(k)];
            if ((cc & 0xC0) != 0x80) break;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (k < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // The bytes read so far are one bad character; the next byte starts afresh.
            out.push_back(0xFFFD);
            // k is at least 1, so the loop always moves on. For E2 41 it is 1, and 41 is then read
            // as the letter A.
            i += static_cast<std::size_t>(k);
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// A bad sequence re-encodes as EF BF BD, which cannot match the bytes it came from, since those
// three are well formed; a U+FFFD that was in the text comes back unchanged.
bool isValidUtf8(const std::string& text) {
    std::u32string decoded = decodeUtf8(text);
    for (char32_t c : decoded)
        if (c == 0xFFFD) return encodeUtf8(decoded) == text; // a U+FFFD may be in the text itself
    return true;
}

// Expects code points up to 0x10FFFF, as decodeUtf8() yields, and checks nothing itself. U+20AC is
// split into 4, 6 and 6 bits: E2 82 AC.
std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::size_t utf16Length(const std::u32string& text) {
    std::size_t n = 0;
    for (char32_t c : text)
        n += c >= 0x10000 ? 2 : 1;
    return n;
}

// advance() uses these ranges too, for characters the font lacks, so a change here alters widths
// as well as line breaks.
bool isCJKBreakable(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || // kana
           (c >= 0x3000 && c <= 0x303F) || // CJK punctuation
           (c >= 0x3400 && c <= 0x4DBF) || // ideographs ext A
           (c >= 0x4E00 && c <= 0x9FFF) || // ideographs
           (c >= 0xAC00 && c <= 0xD7AF) || // Hangul
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);
}

// FreeType does not copy a font opened from memory, so bytes must outlive face. A null face marks
// a file that could not be used. advanceUnits holds font units, so one entry serves every size.
struct TextMetrics::Face {
    std::string path;
    Data bytes; // the face reads from memory, so fonts inside archives work too
    FT_Face face = nullptr;
    float unitsPerEm = 1000.f;
    std::unordered_map<char32_t, float> advanceUnits;
};

namespace {
TextMetrics* g_metrics = nullptr;
}

TextMetrics* TextMetrics::getInstance() {
    if (!g_metrics) g_metrics = new TextMetrics();
    return g_metrics;
}

void TextMetrics::destroyInstance() {
    delete g_metrics;
    g_metrics = nullptr;
}

TextMetrics::TextMetrics() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        log(LogLevel::Error, "TextMetrics: FreeType did not start");
        lib = nullptr;
    }
    _library = lib;
}

// Faces are closed before the library, which would otherwise free them itself, and each one before
// the bytes it reads.
TextMetrics::~TextMetrics() {
    for (Face* f : _faces) {
        if (f->face) FT_Done_Face(f->face);
        delete f;
    }
    if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

TextMetrics::Face* TextMetrics::face(const std::string& path) {
    for (Face* f : _faces)
        if (f->path == path) return f;
    auto* f = new Face();
    f->path = path;
    f->bytes = FileUtils::getInstance()->getDataFromFile(path);
    // unitsPerEm later divides the metrics, hence the demand for a scalable face with a positive
    // value. Index 0 takes the first font of a collection.
    if (_library && !f->bytes.isNull() &&
        FT_New_Memory_Face(static_cast<FT_Library>(_library), f->bytes.getBytes(),
                           static_cast<FT_Long>(f->bytes.getSize()), 0, &f->face) == 0 &&
        f->face && FT_IS_SCALABLE(f->face) && f->face->units_per_EM > 0) {
        f->unitsPerEm = static_cast<float>(f->face->units_per_EM);
    } else {
        if (f->face) FT_Done_Face(f->face);
        f->face = nullptr;
    }
    _faces.push_back(f);
    return f;
}

std::string TextMetrics::resolveFont(const std::string& name) {
    auto cached = _resolved.find(name);
    if (cached != _resolved.end()) return cached->second;
    // Only the extension test ignores case; both maps are keyed by the name as written.
    std::string lower = name;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool fontFile = lower.ends_with(".ttf") || lower.ends_with(".otf") || lower.ends_with(".ttc");
    auto substitute = _substitutes.find(name);
    if (substitute != _substitutes.end()) {
        log(LogLevel::Info, "TextMetrics: font %s is not bundled; it measures and draws with %s",
            name.c_str(), substitute->second.c_str());
        return _resolved[name] = substitute->second;
    }
    if (fontFile) {
        std::string full = resolveResourcePath(name);
        if (!full.empty() && face(full)->face) return _resolved[name] = full;
    }
    // Names without a font extension arrive here with no file lookup.
    return _resolved[name] = kDefaultFontPath;
}

void TextMetrics::substituteFont(const std::string& fontFile, const std::string& file) {
    _substitutes[fontFile] = file;
    // Drops an earlier answer, which would otherwise hide the new substitute.
    _resolved.erase(fontFile);
}

bool TextMetrics::hasFontOfItsOwn(const std::string& name) {
    // The last test matters when the substitute is the default font itself.
    return resolveFont(name) != kDefaultFontPath || name == kDefaultFontPath || _substitutes.count(name) != 0;
}

float TextMetrics::advance(const std::string& font, float size, char32_t c) {
    Face* f = face(resolveFont(font));
    if (!f->face) return size * 0.5f; // no font at all: half an em, still deterministic
    if (c == '\t') return advance(font, size, U' ') * 4.f;
    auto it = f->advanceUnits.find(c);
    if (it == f->advanceUnits.end()) {
        // Glyph 0 is the font's missing-glyph shape; outside the CJK ranges its advance is used.
        FT_UInt glyph = FT_Get_Char_Index(f->face, static_cast<FT_ULong>(c));
        FT_Fixed adv = 0;
        if (glyph == 0 && isCJKBreakable(c)) {
            // A wide character the font lacks still takes a full em, as a CJK font would give it.
            adv = static_cast<FT_Fixed>(f->face->units_per_EM);
        } else if (FT_Get_Advance(f->face, glyph, FT_LOAD_NO_SCALE, &adv) != 0) {
            adv = 0;
        }
        it = f->advanceUnits.emplace(c, static_cast<float>(adv)).first;
    }
    // 1024 units in a font of 2048 units per em, at size 20, give 1024 * 20 / 2048 = 10.
    return it->second * size / f->unitsPerEm;
}

float TextMetrics::lineHeight(const std::string& font, float size) {
    Face* f = face(resolveFont(font));
    if (!f->face) return size * 1.2f;
    return static_cast<float>(f->face->height) * size / f->unitsPerEm;
}

float TextMetrics::ascender(const std::string& font, float size) {
    Face* f = face(resolveFont(font));
    if (!f->face) return size;
    return static_cast<float>(f->face->ascender) * size / f->unitsPerEm;
}

bool TextMetrics::hasGlyph(const std::string& font, char32_t c) {
    Face* f = face(resolveFont(font));
    return f->face && FT_Get_Char_Index(f->face, static_cast<FT_ULong>(c)) != 0;
}

// A plain sum of advances without kerning; a line feed is measured like other characters, so lines
// have to be split beforehand.
float TextMetrics::measure(const std::string& font, float size, const std::u32string& text) {
    float w = 0.f;
    for (char32_t c : text)
        w += advance(font, size, c);
    return w;
}

} // namespace engine
