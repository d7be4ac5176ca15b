#pragma once
// The one text-metrics model of the engine (docs/formats/text-metrics.md): advances
// and line heights from a TrueType font's own units (FreeType, no hinting), scaled
// to the font size; the default font when the named one cannot be opened. The same
// text in the same font and size always measures the same.
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Code points of UTF-8 text; every invalid or truncated sequence becomes one U+FFFD.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);
// Whether every sequence is well formed (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(const std::string& text);
// Length in UTF-16 code units.
std::size_t utf16Length(const std::u32string& text);

// Characters between which a line may break without a space (CJK ideographs, kana, Hangul, full-width forms).
bool isCJKBreakable(char32_t c);

class TextMetrics {
public:
    static TextMetrics* getInstance();
    static void destroyInstance();

    // The file actually used for a font name: the name when it is a readable font
    // file, else the default font.
    std::string resolveFont(const std::string& fontPathOrName);
    // A font file the app names but the package does not carry resolves to `file`
    // instead, without a lookup of the missing file; the first use is logged once.
    void substituteFont(const std::string& fontFile, const std::string& file);
    // True when the name resolves to a font of its own or to its substitute, false when
    // it falls back to the default font.
    bool hasFontOfItsOwn(const std::string& fontPathOrName);

    // In points, for a font size in points.
    float advance(const std::string& font, float size, char32_t c);
    float lineHeight(const std::string& font, float size);
    float ascender(const std::string& font, float size);
    bool hasGlyph(const std::string& font, char32_t c);
    float measure(const std::string& font, float size, const std::u32string& text);

private:
    TextMetrics();
    ~TextMetrics();
    struct Face;
    Face* face(const std::string& resolvedPath);
    void* _library = nullptr;
    std::vector<Face*> _faces;
    std::unordered_map<std::string, std::string> _resolved;
    std::unordered_map<std::string, std::string> _substitutes;
};

} // namespace engine
