#pragma once
// Glyph definitions of a TrueType font at one size, prepared for the characters a
// label needs. Headless there is no glyph texture; a definition is valid when the
// font has the glyph, and carries its advance and cell.
#include <string>
#include <unordered_map>

#include "engine/2d/Label.h"
#include "engine/base/Ref.h"

namespace engine {

struct FontLetterDefinition {
    float U = 0, V = 0;
    float width = 0, height = 0;
    float offsetX = 0, offsetY = 0;
    int textureID = 0;
    bool validDefinition = false;
    int xAdvance = 0;
};

class FontAtlas : public Ref {
public:
    explicit FontAtlas(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _config; }
    // The file the glyphs come from (the default font when the named one is missing).
    const std::string& getFontFile() const { return _fontFile; }
    bool prepareLetterDefinitions(const std::u16string& text);
    bool prepareLetterDefinitions(const std::u32string& text);
    bool getLetterDefinitionForChar(char32_t c, FontLetterDefinition& out) const;
    float getLineHeight() const { return _lineHeight; }
    std::size_t getLetterCount() const { return _letters.size(); }

private:
    TTFConfig _config;
    std::string _fontFile;
    float _lineHeight = 0;
    std::unordered_map<char32_t, FontLetterDefinition> _letters;
};

class FontAtlasCache {
public:
    // Null when the font file cannot be opened as a TrueType font.
    static FontAtlas* getFontAtlasTTF(const TTFConfig* config);
    static bool releaseFontAtlas(FontAtlas* atlas);
    static void purgeCachedData();
    static std::size_t size();
};

} // namespace engine
