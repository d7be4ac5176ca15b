/*
 * Builds labels from text with colour tags and compares every character's text, colour and
 * position with an expected string. Each character is a sprite of its own under one text sprite,
 * so a test makes a label, collects those sprites and has them written out as one line. Wrapping,
 * alignment, odd tags, rebuilding and loading from a layout are all checked through that same
 * line. The expected positions rest on a font size of 20, with cells 20 by 24.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartialColorChangeLabel.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

using engine::TextHAlignment;
using engine::TextVAlignment;

namespace {

const engine::Color4B kText(10, 20, 30, 255);

// The character sprites of the last build: the children of the label's text sprite, in text order.
std::vector<engine::Sprite*> characterSprites(const PartialColorChangeLabel* label) {
    // Looks two levels down: the label's sprite children first, then their sprite children. Other
    // kinds of node are skipped at both levels.
    std::vector<engine::Sprite*> sprites;
    for (engine::Node* child : label->getChildren()) {
        auto* text = dynamic_cast<engine::Sprite*>(child);
        if (!text) continue;
        for (engine::Node* character : text->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(character)) sprites.push_back(s);
    }
    return sprites;
}

// "char:colour@x,y" per character sprite; colours R, R2, B for the tags, d for the
// label's own colour, the hex value otherwise.
std::string describe(const PartialColorChangeLabel* label) {
    std::string out;
    // Read from the label on every call, so "d" follows a later colour change. The tag colours are
    // compared first, so an own colour equal to one of them would be written as that tag.
    const engine::Color4B own = label->getTextColor();
    for (engine::Sprite* s : characterSprites(label)) {
        const engine::Texture2D* t = s->getTexture();
        const engine::Color3B c = t->getStringFillColor();
        std::string colour;
        if (c == engine::Color3B(204, 85, 68))
            colour = "R";
        else if (c == engine::Color3B(251, 2, 0))
            colour = "R2";
        else if (c == engine::Color3B(187, 136, 68))
            colour = "B";
        else if (c == engine::Color3B(own.r, own.g, own.b))
            colour = "d";
        else {
            // Six hex digits and the closing null fit in 8 bytes.
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02x%02x%02x", c.r, c.g, c.b);
            colour = hex;
        }
        char pos[48];
        std::snprintf(pos, sizeof pos, "@%g,%g", s->getPositionX(), s->getPositionY());
        if (!out.empty()) out += ' ';
        out += t->getStringText() + ":" + colour + pos;
    }
    return out;
}

PartialColorChangeLabel* make(const std::string& text, float width, TextHAlignment h = TextHAlignment::LEFT,
                              TextVAlignment v = TextVAlignment::TOP, float height = 0) {
    // A width of 0 means no wrapping, and the label is then as wide as its longest row. A height
    // of 0 lets the number of rows decide: two rows give 48.
    return PartialColorChangeLabel::createWithSysData(text, "Arial", 20, kText, engine::Size(width, height),
                                                      h, v);
}

} // namespace

class PartialColorChangeLabelTest : public PartsFixture {};

// Font size 20: cells are 20 wide and 24 high.
TEST_F(PartialColorChangeLabelTest, MarkupColoursExactlyItsRanges) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        TextHAlignment align;
        std::string expected;
        float contentWidth, contentHeight;
    };
    const TextHAlignment L = TextHAlignment::LEFT, C = TextHAlignment::CENTER, Rt = TextHAlignment::RIGHT;
    // Positions count up from the bottom, so with two rows the first is at y 24 and the last at 0.
    // A width of 100 holds five cells; a single cell centred in it starts at (100 - 20) / 2 = 40,
    // and three cells aligned right start at 100 - 60 = 40. A tag reaches from a "<" to the next
    // ">", whatever lies between, so "1<2 and 3>0" keeps only "1" and "0", and "<<RED>>x" keeps
    // ">x".
    const Case cases[] = {
        {"a range and back", "<RED>abc</>def", 0, L, "a:R@0,0 b:R@20,0 c:R@40,0 d:d@60,0 e:d@80,0 f:d@100,0",
         120, 24},
        {"reset then red", "</><RED>x", 0, L, "x:R@0,0", 20, 24},
        {"all three colours", "<RED2>a<BROWN>b<RED>c", 0, L, "a:R2@0,0 b:B@20,0 c:R@40,0", 60, 24},
        {"unknown tag is dropped", "a<FOO>b", 0, L, "a:d@0,0 b:d@20,0", 40, 24},
        {"tags are case-sensitive", "<red>x", 0, L, "x:d@0,0", 20, 24},
        {"a comparison reads as a tag", "1<2 and 3>0", 0, L, "1:d@0,0 0:d@20,0", 40, 24},
        {"< without > is a character", "a<b", 0, L, "a:d@0,0 <:d@20,0 b:d@40,0", 60, 24},
        {"unclosed tag at the end", "x<RED", 0, L, "x:d@0,0 <:d@20,0 R:d@40,0 E:d@60,0 D:d@80,0", 100, 24},
        {"nested brackets", "<<RED>>x", 0, L, ">:d@0,0 x:d@20,0", 40, 24},
        {"empty tag", "a<>b", 0, L, "a:d@0,0 b:d@20,0", 40, 24},
        {"colour runs to the end", "a<RED>bc", 0, L, "a:d@0,0 b:R@20,0 c:R@40,0", 60, 24},
        {"wraps at the width", "abcdef", 100, L, "a:d@0,24 b:d@20,24 c:d@40,24 d:d@60,24 e:d@80,24 f:d@0,0",
         100, 48},
        {"a closing tag adds no cell", "abcdef</>", 100, C,
         "a:d@0,24 b:d@20,24 c:d@40,24 d:d@60,24 e:d@80,24 f:d@40,0", 100, 48},
        {"right aligned", "abc", 100, Rt, "a:d@40,0 b:d@60,0 c:d@80,0", 100, 24},
        {"line feeds", "ab\ncd", 0, L, "a:d@0,24 b:d@20,24 c:d@0,0 d:d@20,0", 40, 48},
        {"a leading line feed adds no line", "\nab", 0, L, "a:d@0,0 b:d@20,0", 40, 24},
        {"each row centred on its own", "a\nbcd", 100, C, "a:d@40,24 b:d@20,0 c:d@40,0 d:d@60,0", 100, 48},
        {"multi-byte text", "日本<RED>語", 0, L, "日:d@0,0 本:d@20,0 語:R@40,0", 60, 24},
        {"a surrogate pair is one cell", "a😀<RED>b", 0, L, "a:d@0,0 😀:d@20,0 b:R@40,0", 60, 24},
        // A full row breaks before every position that follows, also a pair's second half or a
        // tag: such a line may stay empty.
        {"a pair ending a full row opens a line", "ab😀", 60, L, "a:d@0,24 b:d@20,24 😀:d@40,24", 60, 48},
        {"a pair wraps whole", "abc😀", 60, L, "a:d@0,24 b:d@20,24 c:d@40,24 😀:d@0,0", 60, 48},
        {"a tag ending a full row opens a line", "abc<RED>", 60, L, "a:d@0,24 b:d@20,24 c:d@40,24", 60, 48},
        {"a leading line feed in a label narrower than a cell", "\nab", 10, L, "a:d@0,24 b:d@0,0", 10, 72},
        {"empty text", "", 0, L, "", 0, 0},
        {"empty text keeps its width", "", 100, L, "", 100, 0},
    };
    for (const Case& c : cases) {
        PartialColorChangeLabel* label = make(c.text, c.width, c.align);
        ASSERT_NE(label, nullptr) << c.name;
        // The row's name is added to each message, because a failed comparison does not stop the
        // loop.
        EXPECT_EQ(describe(label), c.expected) << c.name;
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.contentWidth) << c.name;
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.contentHeight) << c.name;
    }
}

TEST_F(PartialColorChangeLabelTest, BlockRestsByTheVerticalAlignment) {
    struct Case {
        TextVAlignment v;
        float y;
    };
    // One row of 24 in a height of 60 leaves 36 free: all of it lies below the text for TOP, half
    // of it, 18, for CENTER, and none for BOTTOM.
    for (const Case& c :
         {Case{TextVAlignment::TOP, 36}, Case{TextVAlignment::CENTER, 18}, Case{TextVAlignment::BOTTOM, 0}}) {
        PartialColorChangeLabel* label = make("ab", 100, TextHAlignment::LEFT, c.v, 60);
        // The cast to int matters: std::to_string of a float would give "36.000000", while
        // describe prints "36".
        EXPECT_EQ(describe(label), "a:d@0," + std::to_string(static_cast<int>(c.y)) + " b:d@20," +
                                       std::to_string(static_cast<int>(c.y)));
        EXPECT_FLOAT_EQ(label->getContentSize().height, 60);
    }
}

TEST_F(PartialColorChangeLabelTest, RebuildsFromTheLabelsOwnColourAndKeepsTextThatIsNotUtf8) {
    PartialColorChangeLabel* label = make("a<RED>b</>c", 0);
    scene->addChild(label);
    // Setting the colour rebuilds the characters at once. "b" keeps its tag's red, and only the
    // untagged letters take the new colour.
    label->setTextColor(engine::Color4B(1, 2, 3, 255));
    EXPECT_EQ(describe(label), "a:d@0,0 b:R@20,0 c:d@40,0"); // "d" is now 1, 2, 3
    // One text picture at a time: the previous one leaves with the rebuild.
    int textSprites = 0;
    for (engine::Node* child : label->getChildren())
        if (dynamic_cast<engine::Sprite*>(child)) ++textSprites;
    EXPECT_EQ(textSprites, 1);

    // The byte 0xff never occurs in UTF-8, so this text cannot be decoded and the characters of
    // the last good build stay.
    label->setString("x\xff");
    EXPECT_EQ(describe(label), "a:d@0,0 b:R@20,0 c:d@40,0");
    // An empty string, by contrast, is valid text and does clear the characters.
    label->setString("");
    EXPECT_EQ(describe(label), "");
}

TEST_F(PartialColorChangeLabelTest, LayoutPlacesItThroughTheTextLabelProperties) {
    // The loader has to be registered before the layout is read, or the layout's label could not
    // be created as this class.
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartialColorChangeLabel",
                                                                 PartialColorChangeLabelLoader::loader());
    engine::Node* root = PartsBase::loadUI("ccbi/parts/common/TestPartialColorLabel");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    // The cast gives null if the layout made a node of another class under this name.
    auto* label = dynamic_cast<PartialColorChangeLabel*>(root->getChildByName("rule"));
    ASSERT_NE(label, nullptr);
    // Five cells fill the first row. The two left over are centred in the same width of 100,
    // starting at (100 - 40) / 2 = 30.
    EXPECT_EQ(describe(label), "a:d@0,24 b:d@20,24 c:R2@40,24 d:R2@60,24 e:d@80,24 f:d@30,0 g:d@50,0");
    // The dump shows each character's own string and fill colour; fb0200 is 251, 2, 0, the colour
    // written as R2 above.
    const std::string dump = engine::dumpSceneText(root);
    EXPECT_NE(dump.find("string=c"), std::string::npos) << dump;
    EXPECT_NE(dump.find("fill=#fb0200"), std::string::npos) << dump;
}
