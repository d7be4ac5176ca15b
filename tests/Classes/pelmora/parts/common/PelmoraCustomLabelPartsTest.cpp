/*
 * Builds label parts from text pieces and line breaks, makes them visible, and compares each
 * piece's position with one worked out again from the measured label widths and the height of the
 * break marker. The first test covers the alignments and line counts, the second a repeated layout
 * and clearing, the third a widened line spacing. Breaks are kept as pieces with the text
 * "__NEWLINE__", so the tests reach them through the piece list, while the visible pieces are read
 * line by line.
 */
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// One markup: "|" is a new line; every other token a piece of size 12.
PelmoraCustomLabelParts* build(const std::vector<std::string>& tokens, int alignment) {
    auto* parts = new PelmoraCustomLabelParts();
    parts->init();
    parts->autorelease();
    parts->close();
    for (const std::string& t : tokens) {
        if (t == "|")
            parts->newLine();
        else
            parts->append(t, engine::Color3B(64, 38, 0), 12);
    }
    // Alignment is set before the parts are shown, since the tests read positions right after
    // setVisible(true).
    parts->alignment = alignment;
    parts->setVisible(true);
    return parts;
}

float width(engine::Label* l) {
    return l->getContentSize().width;
}

} // namespace

class PelmoraCustomLabelPartsTest : public EngineFixture {};

TEST_F(PelmoraCustomLabelPartsTest, LaysPiecesOutInCentredLines) {
    struct Case {
        std::vector<std::string> tokens;
        int alignment;
        std::size_t lines;
    };
    const std::vector<Case> cases = {
        {{"Gold", "x5"}, 0, 1},
        {{"Gold", "x5", "|", "Ok?"}, 0, 2},
        {{"Gold", "x5", "|", "Ok?"}, 1, 2},
        {{"Gold", "x5", "|", "Ok?"}, 2, 2},
        {{"|", "Ok?"}, 0, 2},
        {{"A", "|", "B", "C", "|", "D"}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.tokens) + " alignment " + std::to_string(c.alignment));
        PelmoraCustomLabelParts* parts = build(c.tokens, c.alignment);
        ASSERT_EQ(parts->getLines().size(), c.lines);
        // The marker height and the block width, as the layout sees them.
        float markerHeight = 0;
        // Without a "|" there is no marker and the height stays 0, which does no harm: the only
        // line has k = 0.
        for (engine::Label* p : testsupport::TestAccess::piecesOf(*parts))
            if (p->getString() == "__NEWLINE__") markerHeight = p->getContentSize().height;
        // The block is the widest line's sum of full label widths, with the one-unit overlaps not
        // taken off.
        float block = 0;
        for (const auto& line : parts->getLines()) {
            float w = 0;
            for (engine::Label* p : line)
                w += width(p);
            block = std::max(block, w);
        }
        for (std::size_t k = 0; k < parts->getLines().size(); ++k) {
            const auto& line = parts->getLines()[k];
            float lineWidth = 0;
            for (engine::Label* p : line)
                lineWidth += width(p);
            // With a block of 50 and a line of 10, alignment 0 starts the line at -25, alignment 1
            // at -5 and alignment 2 at 15.
            const float shift = c.alignment == 1   ? (block - lineWidth) / 2
                                : c.alignment == 2 ? block - lineWidth
                                                   : 0;
            float x = -block / 2 + shift;
            for (engine::Label* p : line) {
                EXPECT_FLOAT_EQ(p->getPositionX(), x);
                // An empty line still takes its height: in {"|", "Ok?"} the text has k = 1 and
                // sits one marker height down.
                EXPECT_FLOAT_EQ(p->getPositionY(), -markerHeight * static_cast<float>(k));
                EXPECT_EQ(p->getParent(), parts);
                x += width(p) - 1; // each later piece overlaps the one before by one unit
            }
        }
        for (engine::Label* p : testsupport::TestAccess::piecesOf(*parts))
            if (p->getString() == "__NEWLINE__") {
                // Markers serve for measuring and breaking only, so they must not become children
                // and be drawn.
                EXPECT_EQ(p->getParent(), nullptr);
            }
        EXPECT_TRUE(parts->isVisible());
    }
}

TEST_F(PelmoraCustomLabelPartsTest, MessageHeightAndRepeatedLayout) {
    PelmoraCustomLabelParts* parts = build({"a", "b", "|", "c"}, 1);
    EXPECT_EQ(parts->getMessageHeight(), 27.f);
    // Index 3 is "c", because the marker takes index 2.
    const float x = testsupport::TestAccess::piecesOf(*parts)[3]->getPositionX();
    parts->setVisible(true); // again: no second attach, same places
    // Four pieces give three children, as the marker is not attached.
    EXPECT_EQ(parts->getChildrenCount(), 3u);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::piecesOf(*parts)[3]->getPositionX(), x);
    parts->close();
    EXPECT_EQ(parts->getChildrenCount(), 0u);
    EXPECT_EQ(parts->getContentSize().width, 0.f);
    EXPECT_EQ(parts->getMessageHeight(), 0.f);
}

// A line spacing set by newLine(factor) holds for every later break, and the breaks add up:
// the k-th line sits k × factor marker heights below the first.
TEST_F(PelmoraCustomLabelPartsTest, ALineSpacingFactorAddsUpOverTheLines) {
    auto* parts = new PelmoraCustomLabelParts();
    parts->init();
    parts->autorelease();
    parts->append("A", engine::Color3B(64, 38, 0), 12);
    parts->newLine(2.0f);
    parts->append("B", engine::Color3B(64, 38, 0), 12);
    parts->newLine();
    parts->append("C", engine::Color3B(64, 38, 0), 12);
    parts->setVisible(true);
    // The loop below indexes three lines, so a wrong count has to stop the test here.
    ASSERT_EQ(parts->getLines().size(), 3u);
    float markerHeight = 0;
    for (engine::Label* p : testsupport::TestAccess::piecesOf(*parts))
        if (p->getString() == "__NEWLINE__") markerHeight = p->getContentSize().height;
    // With a height of 0 every expected position would be 0 and the factor would go unchecked.
    ASSERT_GT(markerHeight, 0.f);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(parts->getLines()[k].front()->getPositionY(),
                        -markerHeight * 2.0f * static_cast<float>(k))
            << k;
}
