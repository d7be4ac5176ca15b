/*
 * Builds a block of text from separately coloured labels and arranges them in lines. append()
 * collects the pieces without attaching them, and newLine() collects a marker piece whose text
 * stands for a break. Placement waits for setVisible(true), which runs coordinate() to position
 * and attach the pieces and then alignLines() to shift the lines within the block's width. close()
 * drops the pieces so that the block can be filled again.
 */
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"

#include <algorithm>

#include "engine/2d/Label.h"
#include "engine/actions/Action.h"

namespace {

constexpr float kDefaultSize = 15.f;

} // namespace

namespace {
// The piece that breaks the line.
constexpr const char* kNewLine = "__NEWLINE__";
const engine::Color3B kWhite(255, 255, 255);

// Adds the full widths and leaves the overlap out: pieces of 40 and 30 measure 70, although they
// span 69 once laid out.
float widthOf(const std::vector<engine::Label*>& line) {
    float w = 0;
    for (engine::Label* piece : line)
        w += piece->getContentSize().width;
    return w;
}
} // namespace

PelmoraCustomLabelParts::~PelmoraCustomLabelParts() {
    for (engine::Label* piece : m_pieces)
        piece->release();
}

// A break is recognised by its text alone, so an ordinary piece with exactly this text would also
// end the line and stay undrawn.
bool PelmoraCustomLabelParts::isMarker(const engine::Label* piece) {
    return piece->getString() == kNewLine;
}

PelmoraCustomLabelParts* PelmoraCustomLabelParts::append(std::string text, const engine::Color3B& colour,
                                                         float size, engine::Action* action) {
    m_overlap = 1;
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    if (!label) return this;
    // With the anchor at the bottom left, a piece's x is its left edge, which coordinate() relies
    // on when it adds widths.
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setColor(colour);
    if (action) label->runAction(action);
    // The block keeps its own reference because a piece has no parent until coordinate() attaches
    // it, and a marker is not attached there at all. close() or the destructor gives the reference
    // back.
    label->retain();
    m_pieces.push_back(label);
    // Must stay parallel to m_pieces, since getMessageHeight() uses one index for both.
    m_sizes.push_back(size);
    const engine::Size content = getContentSize();
    setContentSize(engine::Size(content.width + label->getContentSize().width, content.height));
    return this;
}

PelmoraCustomLabelParts* PelmoraCustomLabelParts::append(std::string text, const engine::Color3B& colour,
                                                         float size) {
    return append(std::move(text), colour, size, nullptr);
}
PelmoraCustomLabelParts* PelmoraCustomLabelParts::append(std::string text, float size) {
    return append(std::move(text), kWhite, size, nullptr);
}
PelmoraCustomLabelParts* PelmoraCustomLabelParts::append(std::string text, const engine::Color3B& colour) {
    return append(std::move(text), colour, kDefaultSize, nullptr);
}
PelmoraCustomLabelParts* PelmoraCustomLabelParts::append(std::string text) {
    return append(std::move(text), kWhite, kDefaultSize, nullptr);
}

PelmoraCustomLabelParts* PelmoraCustomLabelParts::newLine() {
    return append(kNewLine, kWhite, kDefaultSize);
}

PelmoraCustomLabelParts* PelmoraCustomLabelParts::newLine(float factor) {
    // The factor belongs to the whole block and is read at layout, so the last one set applies to
    // the earlier breaks too.
    m_lineSpacing = factor;
    return newLine();
}

void PelmoraCustomLabelParts::close() {
    for (engine::Label* piece : m_pieces) {
        piece->removeFromParentAndCleanup(true);
        piece->release();
    }
    m_pieces.clear();
    m_sizes.clear();
    m_lines.clear();
    setContentSize(engine::Size(0, getContentSize().height));
}

// Adds the first piece's font size and the size of each later marker: a first piece of 20 with two
// breaks of 15 gives 50. The line spacing factor does not enter into it.
float PelmoraCustomLabelParts::getMessageHeight() const {
    if (m_pieces.empty()) return 0;
    float h = m_sizes.front();
    for (std::size_t i = 1; i < m_pieces.size(); ++i)
        if (isMarker(m_pieces[i])) h += m_sizes[i];
    return h;
}

void PelmoraCustomLabelParts::setVisible(bool visible) {
    if (visible) {
        // The order matters: alignLines() works from the lines, block width and positions that
        // coordinate() has just set.
        coordinate();
        alignLines();
    }
    Node::setVisible(visible);
}

void PelmoraCustomLabelParts::coordinate() {
    // A second layout starts afresh from the pieces' own origin.
    for (engine::Label* piece : m_pieces)
        piece->setPosition(engine::Vec2::ZERO);
    m_lines.clear();
    std::vector<engine::Label*> line;
    engine::Label* previous = nullptr;
    float lineStartX = 0;
    float spacingSum = 0;
    auto attach = [this](engine::Label* piece) {
        if (!piece->getParent()) addChild(piece);
    };
    for (engine::Label* piece : m_pieces) {
        if (isMarker(piece)) {
            m_lines.push_back(line);
            line.clear();
            previous = piece;
            continue;
        }
        if (!previous) {
            lineStartX = piece->getPositionX();
        } else if (isMarker(previous)) {
            previous->setPositionX(0);
            spacingSum += m_lineSpacing;
            // A marker's y stays 0, so the drop is measured from the first line by the running
            // sum. With a marker height of 20 and a factor of 1.5, the second line lies at -30 and
            // the third at -60.
            piece->setPosition(engine::Vec2(lineStartX, previous->getPositionY() -
                                                            previous->getContentSize().height * spacingSum));
        } else {
            piece->setPosition(
                engine::Vec2(previous->getPositionX() + previous->getContentSize().width - m_overlap,
                             previous->getPositionY()));
        }
        attach(piece);
        line.push_back(piece);
        previous = piece;
    }
    if (!line.empty()) m_lines.push_back(line);
    m_blockWidth = 0;
    for (const auto& l : m_lines)
        m_blockWidth = std::max(m_blockWidth, widthOf(l));
    for (engine::Label* piece : m_pieces)
        piece->setPositionX(piece->getPositionX() - m_blockWidth / 2);
}

void PelmoraCustomLabelParts::alignLines() {
    if (alignment != 1 && alignment != 2) return;
    for (const auto& l : m_lines) {
        // In a block 100 wide, a line of 60 moves right by 20 when centred and by 40 when
        // right-aligned.
        const float shift = alignment == 1 ? (m_blockWidth - widthOf(l)) / 2 : m_blockWidth - widthOf(l);
        for (engine::Label* piece : l)
            piece->setPositionX(piece->getPositionX() + shift);
    }
}
