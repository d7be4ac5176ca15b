#pragma once
// Text labels: TrueType, bitmap-font (.fnt) and system-font, measured by the
// engine's text-metrics model. Lines break at "\n", at spaces and between CJK
// characters when a width is set. Each character can be had as its own node
// (getLetter) to hide, fade or colour it.
#include <map>
#include <string>
#include <vector>

#include "engine/renderer/FontDefinition.h"
#include "engine/renderer/GLNode.h"
#include "engine/scene/Node.h"

namespace engine {

class BMFontConfiguration;
class Canvas;
class FontAtlas;
class Sprite;

enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
    GlyphCollection glyphs = GlyphCollection::DYNAMIC;
    const char* customGlyphs = nullptr;
    bool distanceFieldEnabled = false;
    int outlineSize = 0;
    bool italics = false, bold = false, underline = false, strikethrough = false;

    TTFConfig() = default;
    TTFConfig(const std::string& path, float size = 12.f, GlyphCollection g = GlyphCollection::DYNAMIC,
              const char* custom = nullptr, bool distanceField = false, int outline = 0)
        : fontFilePath(path), fontSize(size), glyphs(g), customGlyphs(custom),
          distanceFieldEnabled(distanceField), outlineSize(outline) {}
};

class Label : public Node, public GLNode {
public:
    enum class LabelType { TTF, BMFONT, CHARMAP, STRING_TEXTURE };
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };
    enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ALL };

    // Where one character sits (UTF-16 index order; the second unit of a pair repeats it).
    struct LetterInfo {
        char32_t ch = 0;
        Vec2 position; // bottom-left of its cell, label space
        Size size;     // advance x line height
        int line = 0;
        bool valid = false; // false for line breaks
        bool trail = false; // the second unit of a surrogate pair
    };

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    // Null when the .fnt file cannot be read.
    static Label* createWithBMFont(const std::string& bmfontPath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);

    explicit Label(FontAtlas* atlas = nullptr, TextHAlignment hAlignment = TextHAlignment::LEFT,
                   TextVAlignment vAlignment = TextVAlignment::TOP, bool useDistanceField = false,
                   bool useA8Shader = false);
    ~Label() override;
    bool init() override;

    // --- font ---
    virtual bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    virtual bool setBMFontFilePath(const std::string& path, const Vec2& imageOffset = Vec2::ZERO,
                                   float fontSize = 0);
    const std::string& getBMFontFilePath() const { return _bmFontPath; }
    virtual void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _systemFont; }
    virtual void setSystemFontSize(float size);
    float getSystemFontSize() const { return _systemFontSize; }
    // The bitmap font drawn at another size (scaled).
    void setBMFontSize(float size);
    float getBMFontSize() const { return _bmFontSize; }
    // The size the text is measured at now (after a shrink overflow).
    float getRenderingFontSize() const;
    LabelType getLabelType() const { return _currentLabelType; }
    // The font file the metrics come from.
    std::string getMetricsFontFile() const;

    // --- text ---
    // Text that is not valid UTF-8 is kept as the string but not shown: the label
    // keeps showing (and measuring) the characters it had.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _originalUTF8String; }
    // UTF-16 units.
    int getStringLength() const { return static_cast<int>(_utf16Length); }
    int getStringNumLines() const { return _numberOfLines; }
    const std::u32string& getUTF32String() const { return _utf32Text; }

    // --- layout ---
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment v);
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(_labelWidth, _labelHeight); }
    void setWidth(float width) { setDimensions(width, _labelHeight); }
    float getWidth() const { return _labelWidth; }
    void setHeight(float height) { setDimensions(_labelWidth, height); }
    float getHeight() const { return _labelHeight; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    void enableWrap(bool enable);
    bool isWrapEnabled() const { return _enableWrap; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }
    // A line height of its own (points); 0 goes back to the font's.
    void setLineHeight(float height);
    float getLineHeight() const;
    // Extra space between lines.
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return _lineSpacing; }
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return _additionalKerning; }
    // Width of each line, in order.
    const std::vector<float>& getLinesWidth() const { return _linesWidth; }
    const std::vector<LetterInfo>& getLettersInfo() const { return _lettersInfo; }

    // --- colour and effects ---
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void enableGlow(const Color4B& glowColor);
    void disableEffect();
    void disableEffect(LabelEffect effect);
    bool isShadowEnabled() const { return _shadowEnabled; }
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getEffectColor() const { return _effectColor; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    Size getShadowOffset() const { return _shadowOffset; }
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // --- letters ---
    // The node of the character at a UTF-16 index (made on first request, kept as a
    // child until the text changes); null for line breaks and out-of-range indexes.
    virtual Sprite* getLetter(int letterIndex);

    // Lays the text out again (runs after every change; subclasses may replace it).
    virtual void updateContent();
    bool isContentDirty() const { return _contentDirty; }
    // The glyph definitions of the TrueType font; null for other labels and missing fonts.
    FontAtlas* getFontAtlas() const { return _fontAtlas; }
    // Draws as the definition says (the label's own settings are then not copied into it).
    void setFontDefinition(const FontDefinition& definition);
    const FontDefinition& getFontDefinition() const { return _fontDefinition; }
    const std::u16string& getUTF16String() const { return _currentUTF16String; }
    LabelEffect getLabelEffectType() const { return _currLabelEffect; }

    void paint(Canvas& canvas) override;
    // One drawing pass (0 shadow, 1 outline, 2 fill) of a character whose cell has its
    // bottom-left at a point of the current transform; the tint and opacity are the
    // drawing node's (the label's or its letter's).
    void paintCharPass(Canvas& canvas, int pass, char32_t c, const Vec2& cell, float cellHeight,
                       const Color3B& tint, unsigned char opacity);
    void paintBMFontChar(Canvas& canvas, char32_t c, const Vec2& cell, float cellHeight, const Color3B& tint,
                         unsigned char opacity);
    const char* getTypeName() const override { return "Label"; }
    std::string getDescription() const override;
    void dumpProperties(DumpWriter& out) const override;

protected:
    float advanceOf(char32_t c, float size) const;
    float kerningOf(char32_t a, char32_t b, float size) const;
    float fontLineHeight(float size) const;
    // Breaks and places the text at a size; returns the height it needs.
    float layoutAt(float size);
    float wrapWidth() const;
    void removeLetters();
    void assignText(const std::string& text);
    void setFontAtlas(FontAtlas* atlas); // retains it; releases the old one
    // Lines by line breaks in the current UTF-16 string.
    void computeStringNumLines();
    // Kerning between each character and the one before it (none in the metrics model).
    void computeHorizontalKernings(const std::u16string& text);

    LabelType _currentLabelType = LabelType::STRING_TEXTURE;
    TTFConfig _ttfConfig;
    std::string _systemFont = "Helvetica";
    float _systemFontSize = 12.f;
    std::string _bmFontPath;
    BMFontConfiguration* _bmFont = nullptr;
    float _bmFontSize = 0.f;
    Vec2 _imageOffset;

    std::string _originalUTF8String;
    std::u32string _utf32Text;
    std::size_t _utf16Length = 0;

    TextHAlignment _hAlignment;
    TextVAlignment _vAlignment;
    float _labelWidth = 0.f, _labelHeight = 0.f;
    float _maxLineWidth = 0.f;
    bool _enableWrap = true;
    bool _lineBreakWithoutSpaces = false;
    Overflow _overflow = Overflow::NONE;
    float _lineHeight = 0.f; // own line height; 0: the font's
    float _lineSpacing = 0.f;
    float _additionalKerning = 0.f;
    float _renderingFontSize = 0.f;

    Color4B _textColor = Color4B::WHITE;
    int _outlineSize = 0;
    Color4B _effectColor = Color4B::BLACK;
    bool _shadowEnabled = false;
    Color4B _shadowColor = Color4B::BLACK;
    Size _shadowOffset;
    int _shadowBlurRadius = 0;
    bool _glowEnabled = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _blendFuncDirty = false;

    int _numberOfLines = 0;
    std::vector<float> _linesWidth;
    std::vector<LetterInfo> _lettersInfo;
    std::map<int, Sprite*> _letters; // children
    bool _contentDirty = false;

    // For labels that build their own picture (per-character sprites under one text sprite).
    FontAtlas* _fontAtlas = nullptr; // retained
    std::u16string _currentUTF16String;
    std::vector<float> _horizontalKernings;
    Sprite* _textSprite = nullptr; // a child when set
    Node* _shadowNode = nullptr;   // a child when set
    bool _usesTextSprite = false;  // the picture comes from the text sprite, not the glyphs
    bool _compatibleMode = false;  // the font definition was set directly
    FontDefinition _fontDefinition;
    LabelEffect _currLabelEffect = LabelEffect::NORMAL;
    bool _useDistanceField = false, _useA8Shader = false;
};

} // namespace engine
