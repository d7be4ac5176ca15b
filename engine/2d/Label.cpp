/*
 * Lays out a string in a TrueType, bitmap or system font and paints it character by character.
 * Text enters through assignText, which decodes it to UTF-32; updateContent then picks the font
 * size and runs layoutAt, which breaks lines, sets the content size and fills _lettersInfo, one
 * entry per UTF-16 unit. Painting and getLetter read only that table, so a change that affects the
 * layout has to reach updateContent before it shows. Letters handed out as child nodes sit in
 * _letters under their UTF-16 index, and paint skips them because they paint themselves through
 * the label.
 */
#include "engine/2d/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/2d/BMFontConfiguration.h"
#include "engine/2d/FontAtlas.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextMetrics.h"
#include "engine/base/Log.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GlyphCache.h"
#include "engine/renderer/NodePaint.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {

// A character of a label as a node of its own.
class LabelLetter : public Sprite {
public:
    static LabelLetter* create(char32_t ch) {
        auto* l = new LabelLetter();
        if (l->init()) {
            l->_ch = ch;
            l->autorelease();
            return l;
        }
        delete l;
        return nullptr;
    }
    // Borrows the parent label's font, effects and text colour but applies the letter's own
    // displayed colour and opacity. The cell starts at zero because the letter paints in its own
    // space. A letter whose parent is not a label paints nothing.
    void paint(Canvas& canvas) override {
        auto* label = dynamic_cast<Label*>(getParent());
        if (!label || !_visible) return;
        const Size cell = getContentSize();
        if (label->getLabelType() == Label::LabelType::BMFONT) {
            label->paintBMFontChar(canvas, _ch, Vec2::ZERO, cell.height, _displayedColor, _displayedOpacity);
            return;
        }
        // Shadow, outline and fill, in the same order as Label::paint.
        for (int pass = 0; pass < 3; ++pass)
            label->paintCharPass(canvas, pass, _ch, Vec2::ZERO, cell.height, _displayedColor,
                                 _displayedOpacity);
    }
    const char* getTypeName() const override { return "LabelLetter"; }
    void dumpProperties(DumpWriter& out) const override {
        out.add("char", encodeUtf8(std::u32string(1, _ch)));
        if (_realColor != Color3B::WHITE) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x", _realColor.r, _realColor.g, _realColor.b);
            out.add("color", buf);
        }
    }

private:
    char32_t _ch = 0;
};

// Spaces at which a line may break and which are trimmed from its measured end; 0x3000 is the
// ideographic space. The line break is left out because layoutAt treats it separately.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

} // namespace

Label::Label(FontAtlas* atlas, TextHAlignment h, TextVAlignment v, bool useDistanceField, bool useA8Shader)
    : _hAlignment(h), _vAlignment(v), _useDistanceField(useDistanceField), _useA8Shader(useA8Shader) {
    _anchorPoint = Vec2(0.5f, 0.5f);
    _cascadeColorEnabled = true;
    _cascadeOpacityEnabled = true;
    setFontAtlas(atlas);
}

// Gives back the references this label took itself: one per entry in the letter map and one on the
// atlas.
Label::~Label() {
    for (auto& [i, letter] : _letters)
        letter->release();
    if (_fontAtlas) _fontAtlas->release();
}

// Retains the new atlas before releasing the old one. Null is accepted and leaves the label
// without an atlas; measuring goes through TextMetrics and does not need one.
void Label::setFontAtlas(FontAtlas* atlas) {
    if (atlas == _fontAtlas) return;
    if (atlas) atlas->retain();
    if (_fontAtlas) _fontAtlas->release();
    _fontAtlas = atlas;
}

// Takes over font, size, alignment, dimensions and colour in one go, so the text is laid out once
// at the end instead of once per property.
void Label::setFontDefinition(const FontDefinition& definition) {
    _fontDefinition = definition;
    _compatibleMode = true;
    _currentLabelType = LabelType::STRING_TEXTURE;
    _systemFont = definition._fontName;
    _systemFontSize = static_cast<float>(definition._fontSize);
    _hAlignment = definition._alignment;
    _vAlignment = definition._vertAlignment;
    _labelWidth = definition._dimensions.width;
    _labelHeight = definition._dimensions.height;
    _textColor = Color4B(definition._fontFillColor, definition._fontAlpha);
    updateContent();
}

// Counts explicit line breaks only, so "a\nb" gives 2 and empty text gives 0. The next layoutAt
// overwrites the result with the count after wrapping.
void Label::computeStringNumLines() {
    if (_currentUTF16String.empty()) {
        _numberOfLines = 0;
        return;
    }
    int lines = 1;
    for (char16_t c : _currentUTF16String)
        if (c == u'\n') ++lines;
    _numberOfLines = lines;
}

// Stores a zero for each UTF-16 unit; the pair kerning used in the layout comes from kerningOf.
void Label::computeHorizontalKernings(const std::u16string& text) {
    _horizontalKernings.assign(text.size(), 0.f);
}

bool Label::init() {
    // Made once: the name is too long for a string's own buffer, and every label names it.
    static const std::string kProgram = GLProgram::SHADER_NAME_LABEL_NORMAL;
    setGLProgramName(kProgram);
    updateContent();
    return Node::init();
}

Label* Label::create() {
    auto* l = new Label();
    if (l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

// Fields are set directly and the text goes through assignText, neither of which lays anything
// out, so the single updateContent at the end sees the complete state.
Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = new Label(nullptr, h, v);
    l->init();
    l->_currentLabelType = LabelType::STRING_TEXTURE;
    l->_systemFont = font;
    l->_systemFontSize = fontSize;
    l->_labelWidth = dimensions.width;
    l->_labelHeight = dimensions.height;
    l->assignText(text);
    l->updateContent();
    l->autorelease();
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = new Label(nullptr, h, v);
    l->init();
    TTFConfig cfg(fontFilePath, fontSize);
    l->_labelWidth = dimensions.width;
    l->_labelHeight = dimensions.height;
    // The text has to be in place before setTTFConfig, which does the layout. Its result is
    // ignored: a missing font still gives a label, measured with the default font.
    l->assignText(text);
    l->setTTFConfig(cfg);
    l->autorelease();
    return l;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment h,
                            int maxLineWidth) {
    auto* l = new Label(nullptr, h);
    l->init();
    l->_maxLineWidth = static_cast<float>(maxLineWidth);
    l->assignText(text);
    l->setTTFConfig(config);
    l->autorelease();
    return l;
}

Label* Label::createWithBMFont(const std::string& path, const std::string& text, TextHAlignment h,
                               int maxLineWidth, const Vec2& imageOffset) {
    auto* l = new Label(nullptr, h);
    l->init();
    l->_maxLineWidth = static_cast<float>(maxLineWidth);
    l->assignText(text);
    // Unlike a missing TrueType font, a missing bitmap font fails the creation. The label has not
    // been autoreleased yet, so it can be deleted directly.
    if (!l->setBMFontFilePath(path, imageOffset)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

// Switches the label to TrueType and lays it out again whether or not an atlas was found, so a
// false result still leaves a usable layout.
bool Label::setTTFConfig(const TTFConfig& config) {
    _ttfConfig = config;
    _currentLabelType = LabelType::TTF;
    FontAtlas* atlas = FontAtlasCache::getFontAtlasTTF(&config);
    setFontAtlas(atlas);
    if (!atlas)
        log(LogLevel::Debug, "Label: font %s not found, measuring with the default font",
            config.fontFilePath.c_str());
    if (config.outlineSize > 0) {
        _outlineSize = config.outlineSize;
        _currLabelEffect = LabelEffect::OUTLINE;
    }
    updateContent();
    // The label still measures with the default font, but the font asked for did not load.
    return atlas != nullptr;
}

// Returns false before touching any member when the configuration cannot be had, so the label
// keeps its former font. A fontSize of zero or less selects the size the bitmap font was made at.
bool Label::setBMFontFilePath(const std::string& path, const Vec2& imageOffset, float fontSize) {
    BMFontConfiguration* cfg = BMFontConfiguration::get(path);
    if (!cfg) return false;
    _bmFont = cfg;
    _bmFontPath = path;
    _imageOffset = imageOffset;
    _currentLabelType = LabelType::BMFONT;
    _bmFontSize = fontSize > 0 ? fontSize : cfg->fontSize;
    // The page image is loaded for the texture of the letters; metrics need none.
    if (!cfg->pageFiles.empty() && !cfg->pageFiles[0].empty())
        TextureCache::getInstance()->addImage(cfg->pageFiles[0]);
    updateContent();
    return true;
}

void Label::setSystemFontName(const std::string& font) {
    _systemFont = font;
    // The name is remembered for any label type, but only a system-font label is measured with it
    // and needs a new layout.
    if (_currentLabelType == LabelType::STRING_TEXTURE) updateContent();
}

void Label::setSystemFontSize(float size) {
    _systemFontSize = size;
    if (_currentLabelType == LabelType::STRING_TEXTURE) updateContent();
}

void Label::setBMFontSize(float size) {
    if (size <= 0) return;
    _bmFontSize = size;
    updateContent();
}

float Label::getRenderingFontSize() const {
    return _renderingFontSize;
}

// Names the font that the current type measures with. The bitmap path is not meant for
// TextMetrics: advanceOf, kerningOf and fontLineHeight handle that type before they ask here.
std::string Label::getMetricsFontFile() const {
    switch (_currentLabelType) {
    case LabelType::TTF:
        return TextMetrics::getInstance()->resolveFont(_ttfConfig.fontFilePath);
    case LabelType::BMFONT:
        return _bmFontPath;
    default:
        return TextMetrics::getInstance()->resolveFont(_systemFont);
    }
}

void Label::setString(const std::string& text) {
    // Compares with the last text given, even if that text was invalid and is not the one shown.
    if (text == _originalUTF8String) return;
    assignText(text);
    _contentDirty = true;
    // Handed-out letters are indexed by position in the old text, so they have to go before the
    // new layout would move them to unrelated characters.
    removeLetters();
    updateContent();
}

// Stores and decodes the text without laying it out; callers follow up with updateContent or a
// font setter that calls it.
void Label::assignText(const std::string& text) {
    _originalUTF8String = text;
    // Text that is not valid UTF-8 leaves the shown characters as they were; measuring
    // code that feeds a character byte by byte relies on the width not moving until
    // the character is complete.
    if (!isValidUtf8(text)) {
        log(LogLevel::Debug, "Label: the text is not valid UTF-8; the previous text stays shown");
        return;
    }
    _utf32Text = decodeUtf8(text);
    _utf16Length = utf16Length(_utf32Text);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlignment = h;
    _vAlignment = v;
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    _hAlignment = h;
    updateContent();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    _vAlignment = v;
    updateContent();
}

// Zero or a negative value means that side is not fixed, and the content size then follows the
// text.
void Label::setDimensions(float width, float height) {
    _labelWidth = width > 0 ? width : 0.f;
    _labelHeight = height > 0 ? height : 0.f;
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = width > 0 ? width : 0.f;
    updateContent();
}

void Label::setLineBreakWithoutSpace(bool b) {
    _lineBreakWithoutSpaces = b;
    updateContent();
}

void Label::enableWrap(bool enable) {
    _enableWrap = enable;
    updateContent();
}

void Label::setOverflow(Overflow overflow) {
    _overflow = overflow;
    updateContent();
}

void Label::setLineHeight(float height) {
    _lineHeight = height > 0 ? height : 0.f;
    updateContent();
}

// An explicit height wins over the font's own. The 12 stands in while no layout has set a
// rendering size.
float Label::getLineHeight() const {
    return _lineHeight > 0 ? _lineHeight : fontLineHeight(_renderingFontSize > 0 ? _renderingFontSize : 12.f);
}

void Label::setLineSpacing(float spacing) {
    _lineSpacing = spacing;
    updateContent();
}

void Label::setAdditionalKerning(float space) {
    _additionalKerning = space;
    updateContent();
}

void Label::setTextColor(const Color4B& color) {
    _textColor = color;
    // A text picture has the colour drawn into it.
    if (_currentLabelType == LabelType::STRING_TEXTURE && _usesTextSprite) updateContent();
}

// A size of zero or less changes the colour but keeps the earlier outline size, and the outline
// pass paints only while that size is above zero. Glow stores its colour in the same _effectColor,
// so the later call decides it.
void Label::enableOutline(const Color4B& color, int size) {
    _effectColor = color;
    if (size > 0) _outlineSize = size;
    _currLabelEffect = LabelEffect::OUTLINE;
    if (_currentLabelType == LabelType::TTF && size > 0) _ttfConfig.outlineSize = size;
    setGLProgramName("ShaderLabelOutline");
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _shadowEnabled = true;
    _currLabelEffect = LabelEffect::SHADOW;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlurRadius = blurRadius;
}

void Label::enableGlow(const Color4B& color) {
    _glowEnabled = true;
    _currLabelEffect = LabelEffect::GLOW;
    _effectColor = color;
}

void Label::disableEffect() {
    disableEffect(LabelEffect::ALL);
}

void Label::disableEffect(LabelEffect effect) {
    if (effect == LabelEffect::OUTLINE || effect == LabelEffect::ALL) {
        _outlineSize = 0;
        _ttfConfig.outlineSize = 0;
        setGLProgramName("ShaderLabelNormal");
    }
    if (effect == LabelEffect::SHADOW || effect == LabelEffect::ALL) _shadowEnabled = false;
    if (effect == LabelEffect::GLOW || effect == LabelEffect::ALL) _glowEnabled = false;
    // The current effect is reset only if it is the one being disabled: after an outline and then
    // a shadow, disabling the outline leaves SHADOW current.
    if (effect == LabelEffect::ALL || effect == _currLabelEffect) _currLabelEffect = LabelEffect::NORMAL;
}

void Label::setBlendFunc(const BlendFunc& blend) {
    _blendFunc = blend;
    _blendFuncDirty = true;
}

// Horizontal advance in node units. Bitmap metrics are scaled from the font's own size and divided
// by the content scale: an advance of 20 in a size 32 font, drawn at 16 with a content scale of 2,
// gives 20 * 0.5 / 2 = 5. A character missing from the bitmap font takes no width.
float Label::advanceOf(char32_t c, float size) const {
    if (_currentLabelType == LabelType::BMFONT) {
        if (!_bmFont) return 0.f;
        const BMFontDef* d = _bmFont->find(c);
        float scale = _bmFont->fontSize > 0 ? size / _bmFont->fontSize : 1.f;
        return d ? d->xAdvance * scale / Director::getInstance()->getContentScaleFactor() : 0.f;
    }
    return TextMetrics::getInstance()->advance(getMetricsFontFile(), size, c);
}

// Kerning is applied for bitmap fonts only, with the same scaling as advanceOf so that both can be
// added.
float Label::kerningOf(char32_t a, char32_t b, float size) const {
    if (_currentLabelType != LabelType::BMFONT || !_bmFont) return 0.f;
    float scale = _bmFont->fontSize > 0 ? size / _bmFont->fontSize : 1.f;
    return _bmFont->kerningFor(a, b) * scale / Director::getInstance()->getContentScaleFactor();
}

float Label::fontLineHeight(float size) const {
    if (_currentLabelType == LabelType::BMFONT) {
        if (!_bmFont) return 0.f;
        float scale = _bmFont->fontSize > 0 ? size / _bmFont->fontSize : 1.f;
        return _bmFont->lineHeight * scale / Director::getInstance()->getContentScaleFactor();
    }
    return TextMetrics::getInstance()->lineHeight(getMetricsFontFile(), size);
}

// Returns the width at which lines wrap, with zero meaning no wrapping. A fixed label width takes
// precedence over the maximum line width.
float Label::wrapWidth() const {
    if (!_enableWrap) return 0.f;
    if (_labelWidth > 0) return _labelWidth;
    return _maxLineWidth;
}

// Breaks the text into lines at the given size, sets the content size and places each character.
// It returns the height of the whole text even when the content height is fixed, because the
// shrink loop in updateContent compares that height with the label's. Calling it again replaces
// the earlier results completely.
float Label::layoutAt(float size) {
    const std::u32string& text = _utf32Text;
    const std::size_t n = text.size();
    const float W = wrapWidth();
    const std::size_t npos = std::string::npos;
    struct Line {
        // A line shows [start, end) and the following line begins at next. The two differ when the
        // character at the break, a space or a line break, is swallowed.
        std::size_t start, end, next;
    };
    std::vector<Line> lines;
    std::vector<float> adv(n, 0.f);
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == U'\n') continue;
        // Advances are computed once per layout, each including the kerning towards the character
        // before it. Line breaks keep zero, and no kerning is taken across them.
        adv[i] = advanceOf(text[i], size) + _additionalKerning;
        if (i > 0 && text[i - 1] != U'\n') adv[i] += kerningOf(text[i - 1], text[i], size);
    }
    std::size_t start = 0;
    while (start < n) {
        float x = 0.f;
        // The latest place where this line could be broken; npos means none so far.
        std::size_t breakEnd = npos, breakNext = npos;
        std::size_t i = start;
        bool emitted = false;
        for (; i < n; ++i) {
            char32_t c = text[i];
            if (c == U'\n') {
                lines.push_back({start, i, i + 1});
                emitted = true;
                break;
            }
            bool space = isSpace(c);
            bool cjk = isCJKBreakable(c) && !space;
            // The line may break in front of this character, which then starts the next line, so
            // end and next are the same. Requiring i > start prevents an empty line.
            if ((cjk || _lineBreakWithoutSpaces) && i > start) {
                breakEnd = i;
                breakNext = i;
            }
            // Spaces may run past the width, since they are trimmed later. At least one character
            // is taken per line, so the loop advances even when W is narrower than a glyph. With
            // advances of 10 and W = 50, "hello world" overflows at "w" and breaks at the space,
            // giving {0, 5, 6} and then {6, 11, 11}. The small tolerance absorbs rounding in the
            // summed advances.
            if (W > 0 && !space && i > start && x + adv[i] > W + 1e-3f) {
                if (breakEnd != npos && breakEnd > start) {
                    lines.push_back({start, breakEnd, breakNext});
                } else {
                    lines.push_back({start, i, i}); // a word longer than the line is cut
                }
                emitted = true;
                break;
            }
            x += adv[i];
            if (space) {
                breakEnd = i;
                breakNext = i + 1;
            } else if (cjk) {
                // A break is also allowed after such a character, so Latin text following it can
                // move to the next line whole.
                breakEnd = i + 1;
                breakNext = i + 1;
            }
        }
        if (!emitted) {
            lines.push_back({start, n, n});
            break;
        }
        start = lines.back().next;
        if (start >= n && text[n - 1] == U'\n' && lines.back().end == n - 1) {
            lines.push_back({n, n, n}); // text ending in a line break has an empty last line
            break;
        }
    }

    _numberOfLines = static_cast<int>(lines.size());
    _linesWidth.assign(lines.size(), 0.f);
    float maxWidth = 0.f;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::size_t e = lines[k].end;
        // Trailing spaces do not count towards the width, otherwise centred and right-aligned
        // lines would look shifted to the left.
        while (e > lines[k].start && isSpace(text[e - 1]))
            --e;
        float w = 0.f;
        for (std::size_t i = lines[k].start; i < e; ++i)
            w += adv[i];
        _linesWidth[k] = w;
        maxWidth = std::max(maxWidth, w);
    }
    float lh = _lineHeight > 0 ? _lineHeight : fontLineHeight(size);
    // Spacing goes between lines only: three lines of 20 with a spacing of 5 make 70. Empty text
    // is handled apart, because lines.size() - 1 would wrap around.
    float total = lines.empty() ? 0.f
                                : static_cast<float>(lines.size()) * lh +
                                      static_cast<float>(lines.size() - 1) * _lineSpacing;
    float cw = _labelWidth > 0 ? _labelWidth : maxWidth;
    // RESIZE_HEIGHT ignores the fixed height and lets the box follow the text.
    float ch = (_labelHeight > 0 && _overflow != Overflow::RESIZE_HEIGHT) ? _labelHeight : total;
    setContentSize(Size(cw, ch));

    // Places of the characters, by UTF-16 index.
    float vOffset = 0.f;
    // Vertical alignment matters only when there is room to spare; text taller than the box starts
    // at its top and runs out below.
    if (ch > total) {
        if (_vAlignment == TextVAlignment::CENTER) vOffset = (ch - total) / 2;
        if (_vAlignment == TextVAlignment::BOTTOM) vOffset = ch - total;
    }
    std::vector<LetterInfo> infos(n);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        float lineX = 0.f;
        if (_hAlignment == TextHAlignment::CENTER) lineX = (cw - _linesWidth[k]) / 2;
        if (_hAlignment == TextHAlignment::RIGHT) lineX = cw - _linesWidth[k];
        // The y axis points up, so lines count down from the top. With ch = 100, two lines of 20
        // and centring, vOffset is 30: the first line's top is 70 and its cells start at y = 50,
        // the second line's at 30.
        float top = ch - vOffset - static_cast<float>(k) * (lh + _lineSpacing);
        float x = lineX;
        // Runs up to the next line's start rather than this line's end, so that a swallowed space
        // or line break also gets an entry. Such characters do not move x.
        std::size_t last = k + 1 < lines.size() ? lines[k + 1].start : n;
        for (std::size_t i = lines[k].start; i < last && i < n; ++i) {
            LetterInfo& li = infos[i];
            li.ch = text[i];
            li.line = static_cast<int>(k);
            li.position = Vec2(x, top - lh);
            li.size = Size(adv[i], lh);
            li.valid = text[i] != U'\n';
            if (i < lines[k].end) x += adv[i];
        }
    }
    _lettersInfo.clear();
    for (std::size_t i = 0; i < n; ++i) {
        _lettersInfo.push_back(infos[i]);
        // A character outside the 16-bit range takes two UTF-16 units, so its entry is repeated
        // and the second one marked as trail. This keeps the table's indexes equal to those of
        // _currentUTF16String.
        if (text[i] >= 0x10000) {
            _lettersInfo.push_back(infos[i]);
            _lettersInfo.back().trail = true;
        }
    }
    return total;
}

// Brings everything derived from the text and font up to date: the UTF-16 copy, the atlas letters,
// the rendering size, the layout and the letters already handed out.
void Label::updateContent() {
    _currentUTF16String.clear();
    for (char32_t c : _utf32Text) {
        if (c >= 0x10000) {
            // Splits into a surrogate pair: for 0x1F600 the offset is 0xF600, whose upper bits
            // give D83D and whose lower ten give DE00.
            _currentUTF16String.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            _currentUTF16String.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            _currentUTF16String.push_back(static_cast<char16_t>(c));
        }
    }
    if (_fontAtlas) _fontAtlas->prepareLetterDefinitions(_utf32Text);
    _contentDirty = false;
    float size = _currentLabelType == LabelType::TTF      ? _ttfConfig.fontSize
                 : _currentLabelType == LabelType::BMFONT ? _bmFontSize
                                                          : _systemFontSize;
    if (size <= 0) size = 1.f;
    _renderingFontSize = size;
    float total = layoutAt(size);
    // Shrinking needs at least one fixed side, as there is nothing to fit into otherwise.
    if (_overflow == Overflow::SHRINK && (_labelWidth > 0 || _labelHeight > 0)) {
        auto fits = [&](float needed) {
            bool widthOk = true;
            for (float w : _linesWidth)
                widthOk = widthOk && (_labelWidth <= 0 || w <= _labelWidth + 1e-3f);
            return widthOk && (_labelHeight <= 0 || needed <= _labelHeight + 1e-3f);
        };
        // Each step lays out the whole text again, since a smaller size can wrap differently. The
        // size drops by 1 and is held at 1: 2.5 goes to 1.5, then to 1, where the loop stops even
        // if the text still does not fit.
        while (!fits(total) && size > 1.f) {
            size = std::max(1.f, size - 1.f);
            _renderingFontSize = size;
            total = layoutAt(size);
        }
    }
    // Letters already handed out follow the new layout.
    for (auto& [index, letter] : _letters) {
        if (index < 0 || static_cast<std::size_t>(index) >= _lettersInfo.size()) continue;
        const LetterInfo& li = _lettersInfo[static_cast<std::size_t>(index)];
        letter->setTextureRect(Rect(0, 0, li.size.width, li.size.height));
        // The layout stores a cell's lower left corner; half the cell is added to place the letter
        // by its centre.
        letter->setPosition(li.position + Vec2(li.size.width / 2, li.size.height / 2));
    }
}

// The map is emptied first, so nothing reached while the letters are being removed can find them
// in it. Letters that have moved to another parent stay there and lose only the map's reference.
void Label::removeLetters() {
    auto letters = std::move(_letters);
    _letters.clear();
    for (auto& [i, letter] : letters) {
        if (letter->getParent() == this) letter->removeFromParentAndCleanup(true);
        letter->release();
    }
}

// Returns the node for a UTF-16 index, creating it on first use, or null for an index out of range
// or a line break. The label holds its own reference, and repeated calls give the same node while
// it remains a child. From then on the label leaves that character to the node.
Sprite* Label::getLetter(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _lettersInfo.size()) return nullptr;
    // The two units of a surrogate pair share one letter, kept under the first.
    if (_lettersInfo[static_cast<std::size_t>(index)].trail) --index;
    const LetterInfo& li = _lettersInfo[static_cast<std::size_t>(index)];
    if (!li.valid) return nullptr;
    auto it = _letters.find(index);
    if (it != _letters.end()) {
        if (it->second->getParent() == this) return it->second;
        // Taken off the label by its holder: make a fresh one.
        it->second->release();
        _letters.erase(it);
    }
    LabelLetter* letter = LabelLetter::create(li.ch);
    if (!letter) return nullptr;
    letter->setTextureRect(Rect(0, 0, li.size.width, li.size.height));
    letter->setPosition(li.position + Vec2(li.size.width / 2, li.size.height / 2));
    addChild(letter);
    letter->retain(); // the map's reference, so a letter taken off the label is never left dangling
    _letters[index] = letter;
    return letter;
}

// Paints one character for one pass: 0 is the shadow, 1 the outline, 2 the fill. Passes whose
// effect is off return at once, so callers can run all three unconditionally.
void Label::paintCharPass(Canvas& canvas, int pass, char32_t c, const Vec2& cell, float cellHeight,
                          const Color3B& tint, unsigned char opacity) {
    if (c == U' ' || c == U'\n' || c == U'\t') return;
    if (pass == 0 && !_shadowEnabled) return;
    if (pass == 1 && _outlineSize <= 0) return;
    const std::string metrics = getMetricsFontFile();
    // A named font file that was found draws itself; any other name draws with the
    // fallback font that covers Chinese and Latin text.
    bool named = _currentLabelType == LabelType::TTF && metrics != kDefaultFontPath;
    const std::string font = GlyphCache::getInstance()->drawFontFor(metrics, named);
    const float size = _renderingFontSize > 0 ? _renderingFontSize : getRenderingFontSize();
    if (size <= 0) return;
    const float ascender = TextMetrics::getInstance()->ascender(metrics, size);
    // The pen sits on the baseline, one ascender below the cell's top: a cell 24 high with an
    // ascender of 18 puts it 6 above the cell's bottom.
    Vec2 pen(cell.x, cell.y + cellHeight - ascender);
    const float scale = paintScale(canvas);
    // The outline is given in node units and converted to pixels, with a minimum of 1 so that a
    // thin outline does not vanish when scaled down.
    const int outlinePixels =
        _outlineSize > 0 ? std::max(1, static_cast<int>(std::lround(_outlineSize * scale))) : 0;
    Color4B base = pass == 0 ? _shadowColor : pass == 1 ? _effectColor : _textColor;
    // Tint and opacity multiply the base colour in the 0 to 255 range: 200 tinted by 128 gives
    // 100.
    Color3B rgb(static_cast<unsigned char>(base.r * tint.r / 255),
                static_cast<unsigned char>(base.g * tint.g / 255),
                static_cast<unsigned char>(base.b * tint.b / 255));
    auto alpha = static_cast<unsigned char>(base.a * opacity / 255);
    if (pass == 0) pen += Vec2(_shadowOffset.width, _shadowOffset.height);
    // The shadow pass keeps the outline width, so the shadow has the shape of the outlined text;
    // only the fill is drawn without it.
    const int outline = pass == 2 ? 0 : outlinePixels;
    BlendFunc blend = _blendFunc;
    paintGlyph(canvas, font, size, pen, c, paintColor(rgb, alpha, blend.src == GL_ONE), outline, blend);
}

// Paints a bitmap character in a single pass, as a rectangle cut from its page image. Characters
// without a picture, such as spaces, or with a page that cannot be used are skipped.
void Label::paintBMFontChar(Canvas& canvas, char32_t c, const Vec2& cell, float cellHeight,
                            const Color3B& tint, unsigned char opacity) {
    if (!_bmFont) return;
    const BMFontDef* d = _bmFont->find(c);
    if (!d || d->rect.size.width <= 0 || d->rect.size.height <= 0) return;
    if (d->page < 0 || static_cast<std::size_t>(d->page) >= _bmFont->pageFiles.size()) return;
    Texture2D* page =
        TextureCache::getInstance()->addImage(_bmFont->pageFiles[static_cast<std::size_t>(d->page)]);
    if (!page || page->getPixelsWide() <= 0 || page->getPixelsHigh() <= 0) return;
    const float size = _renderingFontSize > 0 ? _renderingFontSize : _bmFont->fontSize;
    const float k = (_bmFont->fontSize > 0 ? size / _bmFont->fontSize : 1.f) /
                    Director::getInstance()->getContentScaleFactor();
    // The cell's top is the line's top; the picture sits yoffset below it.
    const Rect quad(cell.x + d->xOffset * k, cell.y + cellHeight - (d->yOffset + d->rect.size.height) * k,
                    d->rect.size.width * k, d->rect.size.height * k);
    const float tw = static_cast<float>(page->getPixelsWide()),
                th = static_cast<float>(page->getPixelsHigh());
    // Texture corners in the order lower left, lower right, upper left. Image rows count
    // downwards, so the lower edge of the glyph is the rectangle's maximum y.
    const Vec2 uv[3] = {Vec2(d->rect.getMinX() / tw, d->rect.getMaxY() / th),
                        Vec2(d->rect.getMaxX() / tw, d->rect.getMaxY() / th),
                        Vec2(d->rect.getMinX() / tw, d->rect.getMinY() / th)};
    Color3B rgb(static_cast<unsigned char>(_textColor.r * tint.r / 255),
                static_cast<unsigned char>(_textColor.g * tint.g / 255),
                static_cast<unsigned char>(_textColor.b * tint.b / 255));
    // The page decides both how the colour is prepared and how it is blended; the two have to
    // agree or the glyph edges get the wrong brightness.
    const bool premultiplied = page->hasPremultipliedAlpha();
    paintTexturedRect(
        canvas, quad, uv, page,
        paintColor(rgb, static_cast<unsigned char>(_textColor.a * opacity / 255), premultiplied),
        premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void Label::paint(Canvas& canvas) {
    // Labels that build their own picture draw through their text sprite.
    if (_usesTextSprite) return;
    if (_currentLabelType == LabelType::BMFONT) {
        for (std::size_t i = 0; i < _lettersInfo.size(); ++i) {
            const LetterInfo& li = _lettersInfo[i];
            if (!li.valid || li.trail || _letters.count(static_cast<int>(i))) continue;
            paintBMFontChar(canvas, li.ch, li.position, li.size.height, _displayedColor, _displayedOpacity);
        }
        return;
    }
    // Each pass covers the whole text before the next begins, so the shadow or outline of one
    // letter does not cover the fill of its neighbour.
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t i = 0; i < _lettersInfo.size(); ++i) {
            const LetterInfo& li = _lettersInfo[i];
            // Letters handed out as nodes draw themselves.
            if (!li.valid || li.trail || _letters.count(static_cast<int>(i))) continue;
            paintCharPass(canvas, pass, li.ch, li.position, li.size.height, _displayedColor,
                          _displayedOpacity);
        }
}

std::string Label::getDescription() const {
    return "<Label | Tag = " + std::to_string(_tag) + ", Label = '" + _originalUTF8String + "'>";
}

void Label::dumpProperties(DumpWriter& out) const {
    out.add("text", _originalUTF8String);
    switch (_currentLabelType) {
    case LabelType::TTF:
        out.add("font", _ttfConfig.fontFilePath);
        break;
    case LabelType::BMFONT:
        out.add("font", _bmFontPath);
        break;
    default:
        out.add("font", _systemFont);
        break;
    }
    out.add("fontSize", _renderingFontSize);
    if (_numberOfLines > 1) out.add("lines", _numberOfLines);
    if (_hAlignment != TextHAlignment::LEFT)
        out.add("align", _hAlignment == TextHAlignment::CENTER ? "center" : "right");
    Color3B c = _realColor;
    // A text colour other than white is reported in place of the node colour; when both are white,
    // the entry is left out.
    if (_textColor != Color4B::WHITE) c = Color3B(_textColor.r, _textColor.g, _textColor.b);
    if (c != Color3B::WHITE) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
        out.add("color", buf);
    }
    if (_outlineSize > 0) out.add("outline", _outlineSize);
    if (_shadowEnabled) out.add("shadow", true);
}

} // namespace engine
