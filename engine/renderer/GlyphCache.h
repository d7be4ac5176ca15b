#pragma once
// Glyph pictures for drawn text: FreeType renders each character of a font at a pixel
// size (unhinted, so shapes follow the same outlines the text metrics measure), kept
// as premultiplied white so a vertex colour tints them. Outlines are the glyph grown
// by a disc of the outline's radius.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The font drawn when a label names one that is not bundled: a compact font that
// covers Chinese and Latin text (the Debian package fonts-wqy-microhei).
inline constexpr const char* kFallbackDrawFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0; // pen to the picture's left edge, pixels
    int top = 0;  // baseline up to the picture's top row, pixels
    std::vector<std::uint32_t> pixels;
};

class GlyphCache {
public:
    static GlyphCache* getInstance();
    static void destroyInstance();

    // The font file to draw a label with: the metrics' font when it is the file the
    // label named, else the fallback font (when installed).
    std::string drawFontFor(const std::string& metricsFont, bool namedFileFound);
    // Null when the font cannot be opened; an empty bitmap for blank characters.
    const GlyphBitmap* glyph(const std::string& fontFile, float pixelSize, char32_t c, int outlinePixels);
    // Ascender of the face at a pixel size (size when the font cannot be opened).
    float ascender(const std::string& fontFile, float pixelSize);

private:
    GlyphCache();
    ~GlyphCache();
    struct Face;
    Face* face(const std::string& path);
    void* _library = nullptr;
    std::vector<Face*> _faces;
    std::unordered_map<std::string, GlyphBitmap> _glyphs;
};

} // namespace engine
