/*
 * Rebuilds a label as one sprite per character, so that inline tags can recolour parts of the
 * text. updateContent refreshes the font definition from the label's settings, then
 * createColorChangedSprite walks the UTF-16 text, consumes tags, wraps rows and records the
 * sprites in drawing order. The align methods then shift those sprites, first vertically as a
 * block and then row by row. All sizes come from the fixed cell, not from the measured width of a
 * character.
 */
#include "Classes/pelmora/parts/common/PartialColorChangeLabel.h"

#include <algorithm>
#include <cstdint>

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "engine/2d/Sprite.h"
#include "engine/base/StringUtils.h"
#include "engine/renderer/Texture2D.h"

namespace {

// The range 0xD800 to 0xDBFF holds the first halves of UTF-16 pairs, which encode the characters
// above U+FFFF.
bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

PartialColorChangeLabel::PartialColorChangeLabel(engine::FontAtlas* atlas, engine::TextHAlignment h,
                                                 engine::TextVAlignment v, bool useDistanceField,
                                                 bool useA8Shader)
    : engine::Label(atlas, h, v, useDistanceField, useA8Shader) {}

PartialColorChangeLabel::~PartialColorChangeLabel() = default;

PartialColorChangeLabel* PartialColorChangeLabel::create() {
    auto* label = new PartialColorChangeLabel(nullptr, engine::TextHAlignment::LEFT,
                                              engine::TextVAlignment::TOP, false, false);
    label->autorelease();
    return label;
}

// Sizes lose their fraction on the way in: a font size of 24.6 gives a TTF size of 24, and the box
// sides are cut likewise.
PartialColorChangeLabel* PartialColorChangeLabel::createWithSysData(
    const std::string& text, const std::string& fontName, float fontSize, const engine::Color4B& colour,
    const engine::Size& dimensions, engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment) {
    auto* label = new PartialColorChangeLabel(nullptr, hAlignment, vAlignment, false, false);
    label->autorelease();
    label->setSystemFontName(fontName);
    label->setSystemFontSize(fontSize);
    label->setTTFConfig(engine::TTFConfig(fontName, static_cast<float>(static_cast<int>(fontSize)),
                                          engine::GlyphCollection::DYNAMIC, nullptr, false, 0));
    label->setTextColor(colour);
    label->setDimensions(static_cast<float>(static_cast<int>(dimensions.width)),
                         static_cast<float>(static_cast<int>(dimensions.height)));
    label->setString(text);
    return label;
}

void PartialColorChangeLabel::updateContent() {
    // The size the label draws at, as the stock label keeps it (line height, dump).
    const float size = _currentLabelType == LabelType::TTF ? _ttfConfig.fontSize : _systemFontSize;
    // A size of 0 or less becomes 1, so the rendering size stays positive.
    _renderingFontSize = size > 0 ? size : 1.f;
    std::u16string utf16;
    // Text that fails to convert leaves the previous UTF-16 text in place, and that is then drawn
    // again.
    if (engine::StringUtils::UTF8ToUTF16(_originalUTF8String, utf16)) _currentUTF16String = utf16;
    computeStringNumLines();
    if (_fontAtlas) computeHorizontalKernings(_currentUTF16String);

    // The character sprites are children of the text sprite, so they leave with it. The pointers
    // in m_sprites must be dropped in the same pass, or they would outlive their sprites.
    if (_textSprite) {
        _textSprite->removeFromParentAndCleanup(true);
        _textSprite = nullptr;
        if (_shadowNode) {
            _shadowNode->removeFromParentAndCleanup(true);
            _shadowNode = nullptr;
        }
    }
    m_sprites.clear();

    // In compatible mode the font definition is used as it already stands; otherwise it is filled
    // afresh from the label's own settings on each rebuild.
    if (!_compatibleMode) {
        _fontDefinition._fontName = _systemFont;
        _fontDefinition._fontSize = static_cast<int>(_systemFontSize);
        _fontDefinition._alignment = _hAlignment;
        _fontDefinition._vertAlignment = _vAlignment;
        _fontDefinition._dimensions = engine::Size(_labelWidth, _labelHeight);
        _fontDefinition._fontFillColor = engine::Color3B(_textColor.r, _textColor.g, _textColor.b);
        _fontDefinition._shadow._shadowEnabled = false;
        // A stroke needs both the outline effect and a width above 0; it is switched off
        // explicitly otherwise, so an earlier outline does not linger.
        if (_currLabelEffect == LabelEffect::OUTLINE && _outlineSize > 0) {
            _fontDefinition._stroke._strokeEnabled = true;
            _fontDefinition._stroke._strokeSize = static_cast<float>(_outlineSize);
            _fontDefinition._stroke._strokeColor =
                engine::Color3B(_effectColor.r, _effectColor.g, _effectColor.b);
        } else {
            _fontDefinition._stroke._strokeEnabled = false;
        }
    }
    createColorChangedSprite();
    _contentDirty = false;
}

// Places the characters from the top row downwards with y below zero, then hands the lowest row's
// y to the align methods, which lift the whole block. With a font size of 20 a row is 24 high, so
// two rows have their bottoms at -24 and -48.
void PartialColorChangeLabel::createColorChangedSprite() {
    const float F = static_cast<float>(_fontDefinition._fontSize);
    const float H = 1.2f * F;
    const float W = _fontDefinition._dimensions.width;

    _currentLabelType = LabelType::STRING_TEXTURE;
    _usesTextSprite = true;
    _textSprite = engine::Sprite::create();
    _textSprite->setAnchorPoint(engine::Vec2::ZERO);
    m_sprites.clear();

    // Each character's texture fits its glyph.
    engine::FontDefinition working = _fontDefinition;
    // Centring without fixed dimensions leaves wrapping and alignment to the grid rather than to
    // the text renderer.
    working._alignment = engine::TextHAlignment::CENTER;
    working._vertAlignment = engine::TextVAlignment::CENTER;
    working._dimensions = engine::Size::ZERO;
    // The untagged colour is kept apart because working changes with each colour tag.
    m_defaultColor = working._fontFillColor;

    std::u16string text = _currentUTF16String;
    float x = 0.f, y = -H;
    int lines = 1;
    int drawnInLine = 0, widestCount = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        if (c == u'\n') {
            // A leading line feed keeps the first line: it only returns to the start.
            if (i > 0) {
                y -= H;
                ++lines;
                drawnInLine = 0;
            }
            x = 0.f;
            ++i;
            continue;
        }
        // From the second position on, a full line starts a new one before whatever stands
        // here (a tag, or a pair's second half, too).
        if (i > 0 && W > 0 && x + F > W) {
            y -= H;
            ++lines;
            drawnInLine = 0;
            x = 0.f;
        }
        if (c == u'<') {
            const std::size_t close = text.find(u'>', i + 1);
            // A '<' without a later '>' is no tag and is drawn like other characters.
            if (close != std::u16string::npos) {
                std::string tag;
                if (engine::StringUtils::UTF16ToUTF8(text.substr(i, close - i + 1), tag)) {
                    const auto& tags = palette::PartialColorChangeLabel::TAG_COLORS;
                    if (tag == palette::PartialColorChangeLabel::CLOSE_TAG) {
                        // Tags do not nest: the closing tag goes back to the label's own colour,
                        // not to the colour before the last tag.
                        working._fontFillColor = m_defaultColor;
                    } else if (const auto it = tags.find(tag); it != tags.end()) {
                        working._fontFillColor = it->second;
                    }
                }
                // Unknown tags are dropped too; the character now here is handled afresh.
                text.erase(i, close - i + 1);
                continue;
            }
        }
        // A high surrogate takes its pair's second unit with it; that unit then comes up as a
        // position of its own and draws nothing.
        const std::size_t units = isHighSurrogate(c) && i + 1 < text.size() ? 2 : 1;
        std::string utf8;
        if (engine::StringUtils::UTF16ToUTF8(text.substr(i, units), utf8)) {
            auto* texture = new engine::Texture2D();
            engine::Sprite* sprite = nullptr;
            if (texture->initWithString(utf8.c_str(), working))
                sprite = engine::Sprite::createWithTexture(texture);
            // The reference from new is given up on both paths; a sprite made from the texture
            // holds its own.
            texture->release();
            if (sprite) {
                sprite->setAnchorPoint(engine::Vec2::ZERO);
                sprite->setPosition(engine::Vec2(x, y));
                sprite->setVisible(true);
                m_sprites.push_back(sprite);
                _textSprite->addChild(sprite);
                // The cell is used up only when a sprite was made, so a character that cannot be
                // drawn leaves no gap.
                x += F;
                widestCount = std::max(widestCount, ++drawnInLine);
            }
        }
        ++i;
    }

    // An empty text has no line at all.
    const float textHeight = _currentUTF16String.empty() ? 0.f : static_cast<float>(lines) * H;
    const float widest = static_cast<float>(widestCount) * F;
    // Each side is taken from the requested box when that is above 0, and from the drawn rows
    // otherwise.
    const engine::Size size(W > 0 ? W : widest, _fontDefinition._dimensions.height > 0
                                                    ? _fontDefinition._dimensions.height
                                                    : textHeight);
    setContentSize(size);
    // After the loop y is the bottom of the last row, which makes it the lower edge of the block.
    alignDispSprites(engine::Rect(0, y, widest, textHeight), size, F);

    if (_blendFuncDirty) _textSprite->setBlendFunc(_blendFunc);
    addChild(_textSprite, 0, -1);
    _textSprite->setColor(getDisplayedColor());
}

// The sprites are in reading order and the vertical shift is the same for all, so a drop in y
// still marks the start of a new row. The extra pass at k == count closes the last row.
void PartialColorChangeLabel::alignDispSprites(const engine::Rect& rect, const engine::Size& size,
                                               float fontSize) {
    const int count = static_cast<int>(m_sprites.size());
    alignDispSpritesVertical(rect, size, 0, count);
    int start = 0;
    for (int k = 1; k <= count; ++k) {
        if (k == count || m_sprites[k]->getPositionY() < m_sprites[k - 1]->getPositionY()) {
            alignDispSpritesHorizonal(rect, size, start, k, fontSize);
            start = k;
        }
    }
}

void PartialColorChangeLabel::alignDispSpritesVertical(const engine::Rect& rect, const engine::Size& size,
                                                       int start, int end) {
    // Bottom alignment keeps the offset at 0. A block 48 high in a box of 100 moves up by 52 for
    // top and 26 for centre; in a box of 30 the top offset is -18, so the first row stays at the
    // upper edge and the rest hangs out below.
    float offset = 0.f;
    if (_vAlignment == engine::TextVAlignment::TOP) offset = size.height - rect.size.height;
    if (_vAlignment == engine::TextVAlignment::CENTER) offset = (size.height - rect.size.height) * 0.5f;
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(m_sprites.size()));
    for (int k = start; k < end; ++k) {
        engine::Sprite* s = m_sprites[k];
        // Taking off the block's lower edge puts the last row at 0 before the offset is added.
        s->setPositionY(s->getPositionY() - rect.origin.y + offset);
    }
}

void PartialColorChangeLabel::alignDispSpritesHorizonal(const engine::Rect&, const engine::Size& size,
                                                        int start, int end, float fontSize) {
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(m_sprites.size()));
    if (start >= end) return;
    // A row's width is its number of sprites times the cell. Three cells of 20 in a box of 100
    // move by 40 for right and 20 for centre, while left stays put.
    const float rowWidth = static_cast<float>(end - start) * fontSize;
    float offset = 0.f;
    if (_hAlignment == engine::TextHAlignment::RIGHT) offset = size.width - rowWidth;
    if (_hAlignment == engine::TextHAlignment::CENTER) offset = (size.width - rowWidth) * 0.5f;
    for (int k = start; k < end; ++k) {
        engine::Sprite* s = m_sprites[k];
        s->setPositionX(s->getPositionX() + offset);
    }
}
