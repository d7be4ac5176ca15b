/*
 * Draws coloured passages in a label that types its text. setString() cuts the colour tags out,
 * stores one run entry per drawn character and hands only the plain text to the base label.
 * createCharByCharSprite() lets the base build the letter sprites and then colours them from those
 * entries. Sprites and entries are matched purely by index, so both must count characters in the
 * same way.
 */
#include "Classes/pelmora/parts/tutorial/TutorialCustomCharByChar.h"

#include <algorithm>
#include <cstring>

#include "engine/base/StringUtils.h"

namespace {

struct Mark {
    const char* tag;
    engine::Color3B colour;
};
// Tags match exactly, capitals included. None is the beginning of another, so at most one fits at
// any position.
const Mark kMarks[] = {
    {"<RED>", engine::Color3B(193, 14, 1)},      {"<BLUE>", engine::Color3B(64, 94, 175)},
    {"<YELLOW>", engine::Color3B(228, 119, 12)}, {"<PURPLE>", engine::Color3B(224, 126, 232)},
    {"<GREEN>", engine::Color3B(68, 153, 85)},   {"<MEMU>", engine::Color3B(100, 17, 204)},
    {"<PINK>", engine::Color3B(228, 124, 157)},
};
constexpr const char* kClose = "</>";

// UTF-16 stores a character above U+FFFF as a high and then a low unit: U+1F600 becomes D83D DE00,
// two units but one drawn letter.
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

TutorialCustomCharByChar::TutorialCustomCharByChar(engine::TextHAlignment hAlignment,
                                                   engine::TextVAlignment vAlignment)
    : CharByCharLabel(hAlignment, vAlignment) {}

TutorialCustomCharByChar* TutorialCustomCharByChar::createWithSysData(
    const std::string& text, const std::string& fontName, float fontSize, const engine::Color4B& textColor,
    const engine::Size& dimensions, float intervalTime, engine::TextHAlignment hAlignment,
    engine::TextVAlignment vAlignment) {
    auto* label = new TutorialCustomCharByChar(hAlignment, vAlignment);
    label->initWithSysData(text, fontName, fontSize, textColor, dimensions, intervalTime);
    return label;
}

// Scans for tags and copies the text between them. "A<RED>BC</>D" gives "ABCD" with four entries:
// none, red, red, none.
std::string TutorialCustomCharByChar::stripMarks(const std::string& text, std::vector<Run>& perCharacter) {
    std::string plain;
    perCharacter.clear();
    // The colour in force at the scan position. Tags do not nest: an opening tag replaces the
    // current colour and a closing tag always returns to none, so in "<RED>a<BLUE>b</>c" the c is
    // uncoloured.
    Run current;
    std::size_t i = 0;
    auto appendPlain = [&](std::size_t from, std::size_t to) {
        const std::string piece = text.substr(from, to - from);
        plain += piece;
        std::u16string u16;
        if (!engine::StringUtils::UTF8ToUTF16(piece, u16)) return;
        for (std::size_t k = 0; k < u16.size(); ++k) {
            // One entry per character the label draws: no line ends, one per surrogate pair.
            if (u16[k] == u'\n') continue;
            if (isLowSurrogate(u16[k]) && k > 0 && isHighSurrogate(u16[k - 1])) continue;
            perCharacter.push_back(current);
        }
    };
    std::size_t plainFrom = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const Mark* opened = nullptr;
        // Near the end of the text compare() looks at the shorter remainder, which simply does not
        // match, so a cut-off tag stays as text.
        for (const Mark& m : kMarks)
            if (text.compare(i, std::strlen(m.tag), m.tag) == 0) opened = &m;
        const bool closing = text.compare(i, std::strlen(kClose), kClose) == 0;
        if (!opened && !closing) {
            ++i; // a lone "<" is text
            continue;
        }
        // The text before the tag belongs to the old colour, so it has to be added before current
        // changes.
        appendPlain(plainFrom, i);
        if (opened) {
            current = Run{true, opened->colour};
            i += std::strlen(opened->tag);
        } else {
            current = Run{};
            i += std::strlen(kClose);
        }
        plainFrom = i;
    }
    // Adds what follows the last tag. A run that was never closed colours everything up to the
    // end.
    appendPlain(plainFrom, text.size());
    return plain;
}

// The runs are replaced before the base gets the text, so sprites built from the new text find the
// entries that belong to it.
void TutorialCustomCharByChar::setString(const std::string& text) {
    std::string plain = stripMarks(text, m_runs);
    CharByCharLabel::setString(plain);
}

void TutorialCustomCharByChar::createCharByCharSprite() {
    CharByCharLabel::createCharByCharSprite();
    // The smaller count keeps the index inside both lists if they differ in length.
    const std::size_t n = std::min(m_letterSprites.size(), m_runs.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!m_runs[i].hasColour) continue;
        // The colour goes to the children of each entry in m_letterSprites, not to the entry
        // itself.
        for (engine::Node* letter : m_letterSprites[i]->getChildren())
            letter->setColor(m_runs[i].colour);
    }
}
