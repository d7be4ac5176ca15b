/*
 * Lays a text out as a grid of one-character cells and shows them one by one as time passes. The
 * base label's setters only mark the content dirty. The next visit or size query rebuilds it: the
 * text is converted to UTF-16, broken into lines, turned into cells and aligned. While playing,
 * update reveals cells from m_letterSprites by elapsed time. Once the last fade ends, or finish is
 * called, a later update shows everything and calls the owner's callback.
 */
#include "Classes/zelklib/widget/CharByCharLabel.h"

#include <algorithm>

#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/FontAtlas.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/FileUtils.h"

using engine::Node;

namespace {
// A revealed letter turns visible at about a quarter of full opacity (64 of 255) and fades in over
// 0.04 seconds.
constexpr unsigned char kRevealStartOpacity = 64;
constexpr float kRevealFade = 0.04f;
} // namespace

CharByCharLabel::CharByCharLabel(engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment)
    : Label(nullptr, hAlignment, vAlignment) {
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

CharByCharLabel::~CharByCharLabel() {
    m_finishCallback = nullptr;
    // The list holds bare pointers to children of the text sprite, so clearing it destroys no
    // node.
    m_letterSprites.clear();
}

CharByCharLabel* CharByCharLabel::createWithSysData(const std::string& text, const std::string& fontName,
                                                    float fontSize, const engine::Color4B& textColor,
                                                    const engine::Size& dimensions, float intervalTime,
                                                    engine::TextHAlignment hAlignment,
                                                    engine::TextVAlignment vAlignment) {
    auto* label = new CharByCharLabel(hAlignment, vAlignment);
    label->initWithSysData(text, fontName, fontSize, textColor, dimensions, intervalTime);
    return label;
}

void CharByCharLabel::initWithSysData(const std::string& text, const std::string& fontName, float fontSize,
                                      const engine::Color4B& textColor, const engine::Size& dimensions,
                                      float intervalTime) {
    // Hands the reference from new to the autorelease pool, so this runs once for a label and a
    // caller that wants to keep the label must add or retain it.
    init();
    autorelease();
    setSystemFontName(fontName);
    setSystemFontSize(fontSize);
    // Every caller names a TrueType file; whether it loads is not checked here.
    setTTFConfig(engine::TTFConfig(fontName, static_cast<float>(static_cast<int>(fontSize))));
    setTextColor(textColor);
    // Negative sizes become 0 before the cast, because converting a negative float to unsigned is
    // undefined. Fractions are cut, so 320.7 gives 320. A size of 0 means no limit: lines are not
    // broken and the content size follows the text.
    setDimensions(static_cast<float>(static_cast<unsigned>(std::max(0.f, dimensions.width))),
                  static_cast<float>(static_cast<unsigned>(std::max(0.f, dimensions.height))));
    setString(text);
    setIntervalTime(intervalTime);
}

CharByCharLabel* CharByCharLabel::createWithTTFData(const std::string& text, const std::string& fontFile,
                                                    float fontSize, const engine::Color4B& textColor,
                                                    const engine::Size& dimensions, float intervalTime,
                                                    engine::TextHAlignment hAlignment,
                                                    engine::TextVAlignment vAlignment) {
    if (!engine::FileUtils::getInstance()->isFileExist(fontFile)) return nullptr;
    auto* label = new CharByCharLabel(hAlignment, vAlignment);
    label->init();
    // Already in the pool when the font is loaded, so returning null below does not leak the
    // label.
    label->autorelease();
    if (!label->setTTFConfig(engine::TTFConfig(fontFile, static_cast<float>(static_cast<int>(fontSize)))))
        return nullptr;
    // Needed for a font file as well: updateContent copies this size to _fontDefinition, and the
    // grid takes its advance and line height from there.
    label->setSystemFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setTextColor(textColor);
    label->setString(text);
    label->setIntervalTime(intervalTime);
    return label;
}

// --- line breaking ---

std::u16string CharByCharLabel::lineBreakU16(float maxWidth, float advance, const std::u16string& text) {
    // Every character counts as one advance. With a width of 50 and an advance of 20, "abcde"
    // becomes "ab\ncd\ne", since a third character would reach 60. Newlines already in the text
    // reset the width.
    std::u16string out = text;
    // Written as a negation so that zero, negative and NaN widths all mean no breaking.
    if (!(maxWidth > 0)) return out;
    float width = 0;
    std::size_t i = 0;
    while (i < out.size()) {
        const char16_t c = out[i];
        if (c == u'\n') {
            width = 0;
            ++i;
            continue;
        }
        // A character wider than the box stays alone on its line instead of breaking forever.
        if (width + advance > maxWidth && width > 0) {
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(i), u'\n');
            width = 0;
            // Steps over the inserted newline back to the same character, which is then measured
            // as the first of its line.
            ++i;
            continue;
        }
        width += advance;
        // A surrogate pair is stepped over whole: it takes one advance and no newline can land
        // between its halves.
        i += (c >= 0xD800 && c <= 0xDBFF && i + 1 < out.size()) ? 2 : 1;
    }
    return out;
}

std::string CharByCharLabel::lineBreak(float maxWidth, float advance, const std::string& text) {
    std::u16string u16;
    // A text that cannot be converted either way is returned unbroken.
    if (!engine::StringUtils::UTF8ToUTF16(text, u16)) return text;
    std::string out;
    if (!engine::StringUtils::UTF16ToUTF8(lineBreakU16(maxWidth, advance, u16), out)) return text;
    return out;
}

// --- content ---

void CharByCharLabel::updateContent() {
    if (!m_rebuilding) {
        _contentDirty = true;
        return;
    }
    std::u16string u16;
    // Starting from the original text keeps the breaks of an earlier rebuild from piling up. If it
    // does not decode, the former units stay in use.
    if (engine::StringUtils::UTF8ToUTF16(_originalUTF8String, u16)) _currentUTF16String = u16;
    computeStringNumLines();
    if (_fontAtlas) {
        computeHorizontalKernings(_currentUTF16String);
        _fontAtlas->prepareLetterDefinitions(_currentUTF16String);
    }
    // Removing the old container can destroy its cells, so m_letterSprites must not be touched
    // from here until createCharByCharSprite clears it.
    if (_textSprite) {
        _textSprite->removeFromParentAndCleanup(true);
        _textSprite = nullptr;
    }
    if (_shadowNode) {
        _shadowNode->removeFromParentAndCleanup(true);
        _shadowNode = nullptr;
    }
    if (!_compatibleMode) {
        _fontDefinition._fontName = _systemFont;
        // The size is cut to a whole number, so a font size of 24.8 gives cells 24 wide.
        _fontDefinition._fontSize = static_cast<int>(_systemFontSize);
        _fontDefinition._alignment = _hAlignment;
        _fontDefinition._vertAlignment = _vAlignment;
        _fontDefinition._dimensions = engine::Size(_labelWidth, _labelHeight);
        _fontDefinition._fontFillColor = engine::Color3B(_textColor.r, _textColor.g, _textColor.b);
        _fontDefinition._shadow = {};
        _fontDefinition._stroke = {};
    }
    createCharByCharSprite();
    _contentDirty = false;
}

// Cells are first placed below the origin, then shifted into the box. With a font size of 20,
// "ab\nc" puts a at (0, -24), b at (20, -24) and c at (0, -48), which makes a block 40 wide and 48
// high.
void CharByCharLabel::createCharByCharSprite() {
    const float a = static_cast<float>(_fontDefinition._fontSize);
    const float lineHeight = 1.2f * a;

    _usesTextSprite = true;
    engine::Sprite* container = ImageManager::createSprite();
    container->setAnchorPoint(engine::Vec2(0, 0));
    _textSprite = container;
    m_letterSprites.clear();

    _currentUTF16String = lineBreakU16(_labelWidth, a, _currentUTF16String);
    const std::u16string& s = _currentUTF16String;
    // The result is compared with positions in the broken string, where newlines count too, and
    // not with indexes in m_letterSprites. Counts of 10, 1, 3, 1 and 2 with a next-page code give
    // 17, so positions 0 to 16 show. With all of them zero it is -1 and nothing shows.
    const int shownInMemopi = m_displayedCount + m_emptyLineCount + m_speakerNameLength + m_speakerNameCount +
                              m_rtnCodeCount + (m_hasNextPageCode ? 1 : 0) - 1;

    float x = 0, y = 0;
    int lineChars = 0, widest = 0;
    for (std::size_t pos = 0; pos < s.size(); ++pos) {
        // The first line's step down is made here, even when the text starts with a newline. That
        // newline then makes no step of its own, so it adds no blank line.
        if (pos == 0) y -= lineHeight;
        const char16_t c = s[pos];
        if (c == u'\n') {
            if (pos != 0) {
                x = 0;
                y -= lineHeight;
            }
            lineChars = 0;
            continue;
        }
        std::u16string unit(1, c);
        if (c >= 0xD800 && c <= 0xDBFF && pos + 1 < s.size()) unit.push_back(s[pos + 1]);
        std::string utf8;
        // A unit that does not convert gets no cell and takes no advance. Like newlines, it makes
        // cell indexes differ from string positions.
        if (!engine::StringUtils::UTF16ToUTF8(unit, utf8) || utf8.empty()) continue;

        engine::FontLetterDefinition glyph;
        engine::Label* letter = nullptr;
        if (_fontAtlas && _fontAtlas->getLetterDefinitionForChar(c, glyph)) {
            letter = engine::Label::createWithTTF(_ttfConfig, utf8, engine::TextHAlignment::LEFT, 0);
        } else {
            letter = engine::Label::create();
            if (letter) letter->setString(utf8);
        }
        // The cell is added even when there is no letter label, so the character keeps its place
        // in the grid and its turn in the reveal.
        engine::Sprite* cell = engine::Sprite::create();
        cell->setAnchorPoint(engine::Vec2(0, 0));
        cell->setPosition(engine::Vec2(x, y));
        if (letter) {
            letter->setAnchorPoint(engine::Vec2(0, 0));
            letter->setColor(_fontDefinition._fontFillColor);
            cell->addChild(letter);
        }
        // Outside memopi mode every new cell starts hidden and waits for reveal or the finishing
        // step.
        cell->setVisible(m_memopiMode && static_cast<int>(pos) < shownInMemopi);
        m_letterSprites.push_back(cell);
        container->addChild(cell);
        x += a;
        widest = std::max(widest, ++lineChars);
    }

    const float blockHeight = -y;
    const float blockWidth = static_cast<float>(widest) * a;
    const engine::Size content(_labelWidth > 0 ? _labelWidth : blockWidth,
                               _labelHeight > 0 ? _labelHeight : blockHeight);
    setContentSize(content);
    alignDispSprites(engine::Rect(0, -blockHeight, blockWidth, blockHeight), content, a);

    if (_blendFuncDirty) container->setBlendFunc(_blendFunc);
    addChild(container, 0);
    // The container is newly made, so the label's current displayed colour has to be passed on to
    // it.
    container->updateDisplayedColor(getDisplayedColor());
}

void CharByCharLabel::rebuildIfDirty() {
    // The second test stops re-entry: a size query made during the rebuild returns here instead of
    // starting another one.
    if (!_contentDirty || m_rebuilding) return;
    m_rebuilding = true;
    updateContent();
    m_rebuilding = false;
}

void CharByCharLabel::visit() {
    rebuildIfDirty();
    Label::visit();
}

const engine::Size& CharByCharLabel::getContentSize() const {
    // The size is set by createCharByCharSprite, so with dirty content the stored value would
    // still be that of the former text.
    const_cast<CharByCharLabel*>(this)->rebuildIfDirty();
    return Label::getContentSize();
}

engine::Rect CharByCharLabel::getBoundingBox() const {
    const_cast<CharByCharLabel*>(this)->rebuildIfDirty();
    return Label::getBoundingBox();
}

// --- alignment ---

void CharByCharLabel::alignDispSprites(const engine::Rect& rect, const engine::Size& size, float advance) {
    // The vertical pass moves all cells by the same amount, so the horizontal pass can still tell
    // lines apart by their falling y.
    alignDispSpritesVertical(rect, size, 0, m_letterSprites.size());
    alignDispSpritesHorizonal(rect, size, 0, m_letterSprites.size(), advance);
}

void CharByCharLabel::alignDispSpritesVertical(const engine::Rect& rect, const engine::Size& size,
                                               std::size_t first, std::size_t end) {
    // Bottom alignment keeps offset 0. For a block 48 high in a box of 100, top adds 52 and centre
    // 26. A text taller than its box gives a negative spare, so top alignment overflows downwards
    // and centre overflows on both sides.
    float offset = 0;
    const float spare = size.height - rect.size.height;
    if (_vAlignment == engine::TextVAlignment::TOP)
        offset = spare;
    else if (_vAlignment == engine::TextVAlignment::CENTER)
        offset = spare / 2;
    for (std::size_t i = first; i < end && i < m_letterSprites.size(); ++i) {
        Node* s = m_letterSprites[i];
        s->setPositionY(s->getPosition().y - rect.origin.y + offset);
    }
}

void CharByCharLabel::alignDispSpritesHorizonal(const engine::Rect& rect, const engine::Size& size,
                                                std::size_t first, std::size_t end, float advance) {
    end = std::min(end, m_letterSprites.size());
    std::size_t lineStart = first;
    while (lineStart < end) {
        // Cells are in text order, so a line runs until the y of the next cell drops. Blank lines
        // have no cells and form no group. Three cells with an advance of 20 in a width of 100
        // move by 40 for right alignment and by 20 for centre.
        std::size_t lineEnd = lineStart + 1;
        while (lineEnd < end &&
               !(m_letterSprites[lineEnd]->getPosition().y < m_letterSprites[lineEnd - 1]->getPosition().y))
            ++lineEnd;
        const float lineWidth = static_cast<float>(lineEnd - lineStart) * advance;
        float offset = 0;
        if (_hAlignment == engine::TextHAlignment::RIGHT)
            offset = size.width - lineWidth;
        else if (_hAlignment == engine::TextHAlignment::CENTER)
            offset = (size.width - lineWidth) / 2;
        for (std::size_t i = lineStart; i < lineEnd; ++i) {
            Node* s = m_letterSprites[i];
            s->setPositionX(s->getPosition().x - rect.origin.x + offset);
        }
        lineStart = lineEnd;
    }
}

// --- revealing ---

bool CharByCharLabel::start() {
    m_displayedCount = 0;
    // The first letter appears one interval after the start, not at once.
    m_lastRevealTime = TimeUtil::getTime();
    for (Node* s : m_letterSprites)
        s->setVisible(false);
    scheduleUpdate(); // a second start keeps the one update
    m_playState = kPlaying;
    return true;
}

void CharByCharLabel::onEnter() {
    m_inEngineStep = true;
    Label::onEnter();
    m_inEngineStep = false;
}

void CharByCharLabel::onExit() {
    m_inEngineStep = true;
    Label::onExit();
    m_inEngineStep = false;
}

void CharByCharLabel::pause() {
    if (m_inEngineStep) {
        Label::pause();
        return;
    }
    // Only the reveal stops. The update stays scheduled and does nothing in this state, and fades
    // already running go on.
    m_playState = kPaused;
}

void CharByCharLabel::resume() {
    if (m_inEngineStep) {
        Label::resume();
        return;
    }
    // A label that is idle or has shown everything must not begin playing here.
    if (m_playState != kPaused) return;
    // Without this reset the time spent paused would count as elapsed and release a burst of
    // letters.
    m_lastRevealTime = TimeUtil::getTime();
    m_playState = kPlaying;
}

void CharByCharLabel::finish() {
    // Only a request: the letters and the callback are handled by the next update that finds the
    // content clean, never inside this call. It relies on the update that start schedules.
    m_playState = kFinishRequested;
}

void CharByCharLabel::reveal(int index) {
    // In memopi mode the index is shifted by the speaker name's length and can pass the end. With
    // 10 cells and a length of 3, counts 7 to 9 reveal nothing but still bring the count to the
    // end.
    if (index < 0 || index >= static_cast<int>(m_letterSprites.size())) return;
    Node* s = m_letterSprites[static_cast<std::size_t>(index)];
    s->setOpacity(kRevealStartOpacity);
    s->setVisible(true);
    s->runAction(engine::FadeIn::create(kRevealFade));
}

void CharByCharLabel::update(float) {
    // The cells still belong to the former text until visit rebuilds them, so both the reveal and
    // a finish request wait. An empty text does not wait.
    if (_contentDirty && !_originalUTF8String.empty()) return;
    const int n = static_cast<int>(m_letterSprites.size());
    if (m_playState == kPlaying) {
        if (n == 0) {
            m_playState = kFinishRequested;
        } else if (m_displayedCount >= n) {
            // The last letter completes its fade before the finish is requested, and the following
            // update carries it out.
            if (m_letterSprites.back()->getNumberOfRunningActions() == 0) m_playState = kFinishRequested;
        } else {
            const double t = TimeUtil::getTime();
            // Catches up after a slow frame. With an interval of 0.2 and 0.5 seconds elapsed, two
            // letters appear and the remaining 0.1 counts towards the next. The bound on n ends
            // the loop when the interval is zero.
            while (t - m_lastRevealTime > m_intervalTime && m_displayedCount < n) {
                int index = m_displayedCount;
                if (m_memopiMode && m_speakerNameCount > 0) index += m_speakerNameLength;
                reveal(index);
                m_lastRevealTime += m_intervalTime;
                ++m_displayedCount;
            }
        }
        return;
    }
    if (m_playState == kFinishRequested) {
        for (Node* s : m_letterSprites) {
            // A fade left running would go on changing the opacity after it is set to full below.
            s->stopAllActions();
            s->setVisible(true);
            s->setOpacity(255);
        }
        // Still not "all displayed" while the owner's callback runs.
        // The owner may remove the label in its callback: it stays alive to the end of this step.
        engine::RefPtr<CharByCharLabel> self(this);
        if (m_finishCallback) m_finishCallback(this);
        // Written after the callback, so these two values replace any play state or count that the
        // callback set.
        m_playState = kDisplayedAll;
        m_displayedCount = n;
    }
}
