/*
 * Renders single characters with FreeType and keeps the bitmaps, keyed by font file, size,
 * character and outline width. glyph looks in that table first; on a miss it gets the opened font
 * from face, renders, widens the shape for an outline and stores the result. Fonts are opened once
 * and stay open until the cache is destroyed. If FreeType did not start, no font opens, so glyph
 * returns null and ascender falls back to the pixel size.
 */
#include "engine/renderer/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
GlyphCache* g_cache = nullptr;
constexpr std::size_t kMaxGlyphs = 8192;
} // namespace

struct GlyphCache::Face {
    std::string path;
    // FreeType reads from these bytes without copying them, so they must outlive face; the
    // destructor calls FT_Done_Face before it deletes the Face.
    Data bytes;
    FT_Face face = nullptr;
    float lastSize = -1.f;
};

GlyphCache* GlyphCache::getInstance() {
    if (!g_cache) g_cache = new GlyphCache();
    return g_cache;
}

void GlyphCache::destroyInstance() {
    delete g_cache;
    g_cache = nullptr;
}

GlyphCache::GlyphCache() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        log(LogLevel::Error, "GlyphCache: FreeType did not start");
        lib = nullptr;
    }
    _library = lib;
}

GlyphCache::~GlyphCache() {
    for (Face* f : _faces) {
        if (f->face) FT_Done_Face(f->face);
        delete f;
    }
    if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

GlyphCache::Face* GlyphCache::face(const std::string& path) {
    for (Face* f : _faces)
        if (f->path == path) return f->face ? f : nullptr;
    auto* f = new Face();
    f->path = path;
    f->bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (!_library || f->bytes.isNull() ||
        FT_New_Memory_Face(static_cast<FT_Library>(_library), f->bytes.getBytes(),
                           static_cast<FT_Long>(f->bytes.getSize()), 0, &f->face) != 0) {
        f->face = nullptr;
    }
    // Failures are kept too, with a null face, so a missing or broken font is loaded once and not
    // again for each glyph.
    _faces.push_back(f);
    return f->face ? f : nullptr;
}

std::string GlyphCache::drawFontFor(const std::string& metricsFont, bool namedFileFound) {
    if (namedFileFound) return metricsFont;
    if (face(kFallbackDrawFontPath)) return kFallbackDrawFontPath;
    return metricsFont;
}

float GlyphCache::ascender(const std::string& fontFile, float pixelSize) {
    Face* f = face(fontFile);
    // Fonts without scalable outlines can have units_per_EM at 0, which must not reach the
    // division. Otherwise an ascender of 800 in 1000 units at 20 pixels gives 16.
    if (!f || f->face->units_per_EM == 0) return pixelSize;
    return static_cast<float>(f->face->ascender) * pixelSize / static_cast<float>(f->face->units_per_EM);
}

const GlyphBitmap* GlyphCache::glyph(const std::string& fontFile, float pixelSize, char32_t c, int outline) {
    // Sizes are kept to a quarter pixel so a label scaled a little reuses its glyphs.
    float size = std::max(1.f, std::round(pixelSize * 4.f) / 4.f);
    outline = std::clamp(outline, 0, 64);
    char key[64];
    // A size of 12.2 has become 12.25 by now, so 'A' with an outline of 2 gives "|12.25|65|2".
    std::snprintf(key, sizeof key, "|%g|%u|%d", static_cast<double>(size), static_cast<unsigned>(c), outline);
    std::string k = fontFile + key;
    auto it = _glyphs.find(k);
    if (it != _glyphs.end()) return &it->second;
    Face* f = face(fontFile);
    if (!f) return nullptr;
    // Emptying the table ends the life of bitmaps returned earlier, so a caller must finish with
    // one before asking for the next.
    if (_glyphs.size() >= kMaxGlyphs) _glyphs.clear();
    if (f->lastSize != size) {
        // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: 12.25
        // becomes 784.
        FT_Set_Char_Size(f->face, 0, static_cast<FT_F26Dot6>(size * 64.f), 72, 72);
        f->lastSize = size;
    }
    GlyphBitmap out;
    // A character that fails to load or has no pixels, such as a space, is stored as an untouched
    // GlyphBitmap. Null therefore means only that the font could not be opened.
    if (FT_Load_Char(f->face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0) {
        FT_GlyphSlot g = f->face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && w > 0 && h > 0) {
            int W = w + 2 * outline, H = h + 2 * outline;
            std::vector<std::uint8_t> a(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    a[static_cast<std::size_t>(y + outline) * static_cast<std::size_t>(W) +
                      static_cast<std::size_t>(x + outline)] = bm.buffer[y * bm.pitch + x];
            if (outline > 0) {
                // Grown by a disc: each pixel takes the strongest coverage within the radius.
                std::vector<std::uint8_t> grown(a.size(), 0);
                // Distances are compared as squares: for a radius of 2 the limit is 4, so offset
                // (1, 1) with 2 is inside and (2, 1) with 5 is outside.
                const int r2 = outline * outline;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        std::uint8_t best = 0;
                        for (int dy = -outline; dy <= outline && best < 255; ++dy) {
                            int yy = y + dy;
                            if (yy < 0 || yy >= H) continue;
                            for (int dx = -outline; dx <= outline; ++dx) {
                                int xx = x + dx;
                                if (xx < 0 || xx >= W || dx * dx + dy * dy > r2) continue;
                                best = std::max(best,
                                                a[static_cast<std::size_t>(yy) * static_cast<std::size_t>(W) +
                                                  static_cast<std::size_t>(xx)]);
                            }
                        }
                        grown[static_cast<std::size_t>(y) * static_cast<std::size_t>(W) +
                              static_cast<std::size_t>(x)] = best;
                    }
                a.swap(grown);
            }
            out.width = W;
            out.height = H;
            // The border moves the origin out by the outline: left 1 and top 9 with an outline of
            // 2 become -1 and 11, top being measured upwards.
            out.left = g->bitmap_left - outline;
            out.top = g->bitmap_top + outline;
            out.pixels.resize(a.size());
            // The product copies the coverage into all four bytes, 0x80 becoming 0x80808080, which
            // is white with premultiplied alpha in whatever channel order.
            for (std::size_t i = 0; i < a.size(); ++i)
                out.pixels[i] = static_cast<std::uint32_t>(a[i]) * 0x01010101u;
        }
    }
    return &_glyphs.emplace(std::move(k), std::move(out)).first->second;
}

} // namespace engine
