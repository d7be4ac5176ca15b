#pragma once
// A bitmap font of the text ".fnt" format: "info", "common", "page", "char" and
// "kerning" lines. Values are in pixels of the page image.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

struct BMFontDef {
    char32_t id = 0;
    Rect rect; // in the page image, pixels
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration {
public:
    // Cached by path; null (logged) when the file is missing or has no characters.
    static BMFontConfiguration* get(const std::string& fntFile);
    static void purgeCachedData();

    bool parse(const std::string& text, const std::string& fntPath);

    std::string face;
    float fontSize = 0;
    float lineHeight = 0;
    float base = 0;
    std::vector<std::string> pageFiles; // beside the .fnt
    std::unordered_map<char32_t, BMFontDef> chars;
    std::map<std::pair<char32_t, char32_t>, float> kerning;

    const BMFontDef* find(char32_t c) const;
    float kerningFor(char32_t first, char32_t second) const;
};

} // namespace engine
