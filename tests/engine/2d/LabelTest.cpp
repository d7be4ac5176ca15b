/*
 * Checks how labels turn text into lines, sizes and letter sprites. Most tests build a label,
 * change one setting and read the measured box straight back, since no frame is needed for a new
 * layout. The expected widths come from the default font's metrics, so they hold on any machine
 * without installed fonts. Later tests cover the parts around this: UTF-8 decoding, bitmap fonts,
 * the shared font atlas cache, font substitutes, subclasses that build their own content, and text
 * textures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/FontAtlas.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextMetrics.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class LabelTest : public WidgetFixture {};

namespace {

// One text with the width it must measure. A changed value here means that every layout using this
// font shifts too.
struct WidthCase {
    const char* text;
    float width; // at size 20 in the default font
};

// Pinned from the metrics model: DejaVu Sans advances (2048 units per em) scaled to 20.
const WidthCase kWidths[] = {
    {"A", 13.6816f},
    {"Hello", 50.6934f},
    {"Hello world", 112.1191f},
    {"WWW", 59.3262f},
    {"iii", 16.6699f},
    {"0123456789", 127.2461f},
    {"Pelmora!", 90.1367f},
    {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86", 60.f}, // three kana the font lacks: one em each
};

} // namespace

TEST_F(LabelTest, DefaultFontWidthsArePinnedAndRepeat) {
    for (const WidthCase& c : kWidths) {
        SCOPED_TRACE(c.text);
        Label* a = Label::createWithSystemFont(c.text, "Arial", 20);
        // Neither the system font name nor the missing font file has metrics of its own here, so
        // both labels measure with the default font and must agree exactly, not just within a
        // tolerance.
        Label* b = Label::createWithTTF(c.text, "fonts/no-such-font.ttf", 20);
        EXPECT_NEAR(a->getContentSize().width, c.width, 1e-3f);
        EXPECT_EQ(a->getContentSize().width, b->getContentSize().width);
        EXPECT_NEAR(a->getContentSize().height, 23.2812f, 1e-3f);
        EXPECT_EQ(a->getStringNumLines(), 1);
    }
}

// Each longer prefix may be no narrower than the one before. The second half checks that width
// scales linearly with the font size: from 10 to 24 is a factor of 2.4.
TEST_F(LabelTest, WidthGrowsWithTextAndSize) {
    const std::string text = "The quick brown fox";
    float last = 0.f;
    for (std::size_t n = 1; n <= text.size(); ++n) {
        float w = Label::createWithSystemFont(text.substr(0, n), "Arial", 16)->getContentSize().width;
        EXPECT_GE(w, last) << n;
        last = w;
    }
    Label* label = Label::createWithTTF(text, "fonts/ModeMinAStd-B.ttf", 10);
    float w10 = label->getContentSize().width;
    label->setTTFConfig(TTFConfig("fonts/ModeMinAStd-B.ttf", 24));
    EXPECT_NEAR(label->getContentSize().width, w10 * 2.4f, 1e-3f);
    label->setSystemFontSize(40); // not a system-font label: no change
    EXPECT_NEAR(label->getContentSize().width, w10 * 2.4f, 1e-3f);
    EXPECT_EQ(label->getRenderingFontSize(), 24.f);
}

TEST_F(LabelTest, LinesBreakAtSpacesAndBetweenCjkCharacters) {
    // A width of 0 means no limit, so only line breaks in the text split it. At size 20 "Hello" is
    // about 50.7 wide and "Hello world" about 112.1, so a limit of 60 puts each word on its own
    // line. A trailing line break opens a second, empty line, while an empty text has no line at
    // all.
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"Hello world", 0, 1},
        {"Hello world", 200, 1},
        {"Hello world", 60, 2}, // "Hello" | "world"
        {"Hello world again", 60, 3},
        {"a\nb\nc", 0, 3},
        {"a\n", 0, 2},
        {"", 100, 0},
        {"Supercalifragilistic", 50, 5}, // no space: cut where it overflows
        {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b", 40,
         3}, // 6 kana, 2 per line at 20
        {"ab \xe3\x81\x82\xe3\x81\x84", 45, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* l = Label::createWithSystemFont(c.text, "Arial", 20, Size(c.width, 0));
        EXPECT_EQ(l->getStringNumLines(), c.lines);
        // No line may be wider than the limit. Without a limit the bound is just a huge number.
        for (float w : l->getLinesWidth()) {
            EXPECT_LE(w, c.width > 0 ? c.width : 1e9f);
        }
        float lh = l->getLineHeight();
        EXPECT_NEAR(l->getContentSize().height, lh * static_cast<float>(c.lines), 1e-3f);
        // With a limit the box takes the given width, however short the lines are. Its height
        // still follows the line count, so the empty text is 0 high.
        if (c.width > 0) {
            EXPECT_EQ(l->getContentSize().width, c.width);
        }
    }
}

TEST_F(LabelTest, MaxLineWidthAndLineSpacingShapeTheBox) {
    Label* l = Label::createWithTTF(TTFConfig("x.ttf", 20), "Hello world again", TextHAlignment::CENTER, 60);
    EXPECT_EQ(l->getStringNumLines(), 3);
    float lh = l->getLineHeight();
    l->setLineSpacing(4);
    // Spacing goes between lines, not after the last one: three lines have two gaps. With a line
    // height of 30 this makes 3 * 30 + 2 * 4 = 98.
    EXPECT_NEAR(l->getContentSize().height, 3 * lh + 2 * 4, 1e-3f);
    l->setLineHeight(30);
    EXPECT_NEAR(l->getContentSize().height, 3 * 30 + 2 * 4, 1e-3f);
    l->setMaxLineWidth(0);
    EXPECT_EQ(l->getStringNumLines(), 1);
    // Fixed dimensions override the measured box on both axes.
    l->setDimensions(300, 100);
    EXPECT_EQ(l->getContentSize(), Size(300, 100));
}

TEST_F(LabelTest, InvalidUtf8DecodesToReplacementCharacters) {
    struct Case {
        // A std::string and not a char pointer, so that the case with an embedded zero byte keeps
        // its full length of 3.
        std::string bytes;
        std::u32string expected;
        // Cannot be derived from the expected text: a genuine U+FFFD in the input decodes to the
        // same character as a bad byte does, but is valid.
        bool valid;
    };
    const Case cases[] = {
        {"abc", U"abc", true},
        {"\xff", U"\uFFFD", false},
        {"a\xc3", U"a\uFFFD", false},           // truncated two-byte sequence
        {"\xe3\x81", U"\uFFFD", false},         // truncated three-byte sequence
        {"\xc0\xaf", U"\uFFFD", false},         // overlong: one bad character
        {"\xed\xa0\x80x", U"\uFFFDx", false},   // encoded surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD", false}, // above U+10FFFF
        {"\x80\x80", U"\uFFFD\uFFFD", false},
        {"\xf0\x9f\x98\x80", U"\U0001F600", true},
        {"\xef\xbf\xbd", U"\uFFFD", true}, // a real U+FFFD
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3), true},
    };
    // A broken or truncated sequence collapses into one replacement character, while two stray
    // continuation bytes give two. Decoding goes on after the bad part, as the "x" behind the
    // encoded surrogate shows.
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected);
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid);
        // A label keeps showing its last valid text.
        Label* l = Label::createWithSystemFont("ok", "Arial", 12);
        // The width of "ok" is taken before the new text is set, to compare with after a refused
        // one.
        float okWidth = l->getContentSize().width;
        l->setString(c.bytes);
        // The raw string is stored even when it is invalid. Only the decoded text and the layout
        // stay behind.
        EXPECT_EQ(l->getString(), c.bytes);
        if (c.valid) {
            // Length counts UTF-16 units, so the single emoji, a surrogate pair, counts as 2.
            EXPECT_EQ(l->getStringLength(), static_cast<int>(utf16Length(c.expected)));
        } else {
            EXPECT_EQ(l->getStringLength(), 2);
            EXPECT_EQ(l->getContentSize().width, okWidth);
        }
    }
}

// The literal is split before "b" because a hex escape takes every hex digit that follows, and "b"
// is one. The five bytes are "a", three for the kana, and "b". Prefixes of two and three bytes are
// invalid UTF-8, so the label stays at the width of "a" until the fourth byte arrives.
TEST_F(LabelTest, WidthWaitsForTheLastByteOfACharacter) {
    // Measuring byte by byte: the width changes only once a character is complete.
    const std::string text = "a\xe3\x81\x82"
                             "b";
    Label* probe = Label::createWithTTF("", "fonts/ModeMinAStd-B.ttf", 20);
    std::vector<float> widths;
    for (std::size_t n = 1; n <= text.size(); ++n) {
        probe->setString(text.substr(0, n));
        widths.push_back(probe->getContentSize().width);
    }
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_EQ(widths[1], widths[0]);
    EXPECT_EQ(widths[2], widths[0]);
    EXPECT_NEAR(widths[3], widths[0] + 20, 1e-3f); // the kana: one em
    EXPECT_GT(widths[4], widths[3]);
}

// Letters are indexed by their place in the text, line break included: in "ab\ncd" index 2 is the
// break, 3 is "c" and 4 is "d". Indexes outside the text, negative ones too, give null.
TEST_F(LabelTest, LettersCanBeHiddenFadedAndColouredOneByOne) {
    Label* l = Label::createWithSystemFont("ab\ncd", "Arial", 20);
    scene->addChild(l);
    EXPECT_EQ(l->getStringLength(), 5);
    EXPECT_EQ(l->getLetter(2), nullptr); // the line break
    EXPECT_EQ(l->getLetter(5), nullptr);
    EXPECT_EQ(l->getLetter(-1), nullptr);
    Sprite* a = l->getLetter(0);
    Sprite* d = l->getLetter(4);
    ASSERT_TRUE(a && d);
    // Asking again must return the same sprite, or changes made to a letter would be lost.
    EXPECT_EQ(l->getLetter(0), a);
    a->setVisible(false);
    d->setOpacity(64);
    d->setColor(Color3B(255, 0, 0));
    // 'd' sits on the second line, after 'c'.
    EXPECT_LT(d->getPositionY(), a->getPositionY());
    EXPECT_GT(d->getPositionX(), l->getLetter(3)->getPositionX());
    std::string dump = dumpSceneText(scene);
    EXPECT_NE(dump.find("LabelLetter"), std::string::npos);
    EXPECT_NE(dump.find("visible=false char=a"), std::string::npos) << dump;
    EXPECT_NE(dump.find("opacity=64 char=d color=#ff0000"), std::string::npos) << dump;
    // A letter taken off the label is replaced by a fresh one on the next request.
    a->removeFromParent();
    // Index 0 still belongs to "a", and the new sprite is again a child of the label.
    Sprite* again = l->getLetter(0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getParent(), l);
    l->setAlignment(TextHAlignment::RIGHT); // re-lays out the letters handed out
    // A surrogate pair is two UTF-16 units with one letter.
    l->setString("x\xf0\x9f\x98\x80");
    EXPECT_EQ(l->getStringLength(), 3);
    // Both halves of the pair, indexes 1 and 2, lead to the one sprite of that character.
    EXPECT_EQ(l->getLetter(1), l->getLetter(2));
}

TEST_F(LabelTest, AlignmentMovesLettersWithinTheDimensions) {
    const TextHAlignment aligns[] = {TextHAlignment::LEFT, TextHAlignment::CENTER, TextHAlignment::RIGHT};
    // An unbounded label gives the natural width of the text, from which the free space in the 100
    // wide box is worked out.
    float textWidth = Label::createWithSystemFont("ab", "Arial", 20)->getContentSize().width;
    for (int i = 0; i < 3; ++i) {
        Label* l =
            Label::createWithSystemFont("ab", "Arial", 20, Size(100, 50), aligns[i], TextVAlignment::TOP);
        Sprite* a = l->getLetter(0);
        // A letter's position is its centre, so half its width is taken off to get the left edge.
        float left = a->getPositionX() - a->getContentSize().width / 2;
        // The index doubles as a factor: LEFT leaves 0 of the free space on the left, CENTER half
        // of it and RIGHT all of it.
        EXPECT_NEAR(left, (100 - textWidth) * 0.5f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(a->getPositionY() + a->getContentSize().height / 2, 50, 1e-3f); // top line at the top
    }
}

TEST_F(LabelTest, ShrinkOverflowLowersTheSizeUntilItFits) {
    Label* l = Label::createWithSystemFont("Hello world again and again", "Arial", 20, Size(80, 30));
    // Makes sure there is something to shrink: a line at size 20 is about 23.3 high, so two lines
    // already need more than the 30 available.
    EXPECT_GT(l->getStringNumLines(), 1);
    l->setOverflow(Label::Overflow::SHRINK);
    EXPECT_LT(l->getRenderingFontSize(), 20.f);
    float used = static_cast<float>(l->getStringNumLines()) * l->getLineHeight();
    EXPECT_LE(used, 30.f + 1e-3f);
    // The original size is kept through the shrinking and comes back here. Now the box grows in
    // height instead of the text getting smaller.
    l->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    EXPECT_EQ(l->getRenderingFontSize(), 20.f);
    EXPECT_GT(l->getContentSize().height, 30.f);
}

// Character ids are code points: 49 is "1", 50 is "2" and 32 is the space. Widths add up the
// xadvance values, not the glyph widths, and kerning applies to a pair in the given order only.
TEST_F(LabelTest, BitmapFontMeasuresFromAdvancesAndKerning) {
    widgets_test::writeText(path("digits.fnt"),
                            "info face=\"Digits\" size=32 bold=0\n"
                            "common lineHeight=40 base=30 scaleW=64 scaleH=64 pages=1\n"
                            "page id=0 file=\"digits.png\"\n"
                            "chars count=3\n"
                            "char id=49 x=0 y=0 width=10 height=30 xoffset=0 yoffset=0 xadvance=12 page=0\n"
                            "char id=50 x=10 y=0 width=16 height=30 xoffset=0 yoffset=0 xadvance=18 page=0\n"
                            "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n"
                            "kernings count=1\n"
                            "kerning first=49 second=50 amount=-2\n");
    Label* l = Label::createWithBMFont(path("digits.fnt"), "12 1");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getLabelType(), Label::LabelType::BMFONT);
    // For "12 1": 12 for "1", 18 for "2", less 2 for that pair, 8 for the space and 12 for the
    // last "1", which makes 48.
    EXPECT_NEAR(l->getContentSize().width, 12 + 18 - 2 + 8 + 12, 1e-3f);
    EXPECT_NEAR(l->getContentSize().height, 40, 1e-3f);
    l->setString("3"); // not in the font: no width
    EXPECT_EQ(l->getContentSize().width, 0.f);
    l->setString("11");
    // The font was made for size 32, so 64 doubles everything: "11" goes from 24 to 48. There is
    // no kerning for this pair.
    l->setBMFontSize(64);
    EXPECT_NEAR(l->getContentSize().width, 48, 1e-3f);
    EXPECT_EQ(Label::createWithBMFont(path("missing.fnt"), "1"), nullptr);
    // This file exists but defines no characters, which fails creation just as a missing file
    // does.
    widgets_test::writeText(path("empty.fnt"), "info face=\"x\" size=10\n");
    EXPECT_EQ(Label::createWithBMFont(path("empty.fnt"), "1"), nullptr);
}

TEST_F(LabelTest, DumpShowsTextFontAndSize) {
    Label* l = Label::createWithTTF("Start game", "fonts/ModeMinAStd-B.ttf", 16);
    l->setName("title");
    l->enableOutline(Color4B::BLACK, 2);
    scene->addChild(l);
    std::string dump = dumpSceneText(scene);
    EXPECT_NE(dump.find("Label name=title"), std::string::npos) << dump;
    // The dump quotes the text and gives the font path as it was passed in, so a label can be
    // found by either.
    EXPECT_NE(dump.find("text=\"Start game\" font=fonts/ModeMinAStd-B.ttf fontSize=16"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("outline=2"), std::string::npos) << dump;
}

TEST_F(LabelTest, FontAtlasTellsWhichCharactersTheFontHas) {
    Label* l = Label::createWithTTF("a\xe3\x81\x82", kDefaultFontPath, 14);
    FontAtlas* atlas = l->getFontAtlas();
    ASSERT_NE(atlas, nullptr);
    FontLetterDefinition def;
    // The label's own characters were prepared when its text was laid out. Others become known
    // only once they are asked for, as "z" shows below, and a character the font lacks stays
    // unknown even though the label contains it.
    EXPECT_TRUE(atlas->getLetterDefinitionForChar(U'a', def));
    EXPECT_TRUE(def.validDefinition);
    EXPECT_FALSE(atlas->getLetterDefinitionForChar(U'\u3042', def)); // DejaVu Sans has no kana
    EXPECT_FALSE(atlas->getLetterDefinitionForChar(U'z', def));      // not prepared yet
    atlas->prepareLetterDefinitions(std::u16string(u"z"));
    EXPECT_TRUE(atlas->getLetterDefinitionForChar(U'z', def));
    Label* missing = Label::create();
    // A font that cannot be resolved is reported by the return value, and the label is left
    // without an atlas. This is stricter than a label created with a missing font, which still
    // gets measured.
    EXPECT_FALSE(missing->setTTFConfig(TTFConfig("fonts/missing.ttf", 14)));
    EXPECT_EQ(missing->getFontAtlas(), nullptr);
    EXPECT_GT(FontAtlasCache::size(), 0u);
    // Empties the cache only. Atlases still in use must outlive it.
    FontAtlasCache::purgeCachedData();
    EXPECT_EQ(FontAtlasCache::size(), 0u);
    EXPECT_NE(l->getFontAtlas(), nullptr); // the label keeps its own
}

TEST_F(LabelTest, AFontGivenASubstituteMeasuresWithItAndSaysSoOnce) {
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it has to be removed before the test
    // returns.
    const int sink = addLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    TextMetrics::getInstance()->substituteFont("fonts/ModeMinAStd-B.ttf", kDefaultFontPath);
    Label* first = Label::createWithTTF("Hello", "fonts/ModeMinAStd-B.ttf", 20);
    Label* second = Label::createWithTTF("Hello", "fonts/ModeMinAStd-B.ttf", 20);
    removeLogSink(sink);
    EXPECT_NE(first->getFontAtlas(), nullptr);
    // Two labels with the same font and size share one atlas, so the substitution happens, and is
    // logged, once for both.
    EXPECT_EQ(first->getFontAtlas(), second->getFontAtlas());
    // The pinned width of "Hello" in the default font at size 20, which shows that the
    // substitute's metrics are used.
    EXPECT_NEAR(first->getContentSize().width, 50.6934f, 1e-3f);
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.back());
    EXPECT_NE(lines[0].find("fonts/ModeMinAStd-B.ttf is not bundled"), std::string::npos) << lines[0];
    // A font without a substitute still has no atlas of its own.
    Label* other = Label::create();
    EXPECT_FALSE(other->setTTFConfig(TTFConfig("fonts/missing.ttf", 14)));
}

namespace {
// A label that lays its characters out itself on a fixed grid, under one text sprite.
class GridLabel : public Label {
public:
    // The font size is set before the text, since setting the text rebuilds the content and the
    // grid step is taken from that size. The label is handed to the autorelease pool last, so the
    // caller owns nothing.
    static GridLabel* create(const std::string& text) {
        auto* l = new GridLabel();
        l->init();
        l->setSystemFontSize(10);
        l->setString(text);
        l->autorelease();
        return l;
    }
    void updateContent() override {
        ++rebuilds;
        Label::updateContent();
        // The sprite of the previous rebuild goes first. Otherwise every new text would add
        // another child and leave the old cells on screen.
        if (_textSprite) removeChild(_textSprite, true);
        _textSprite = Sprite::create();
        _usesTextSprite = true;
        float x = 0;
        for (char16_t c : _currentUTF16String) {
            // A line break gets no cell and does not move x back either: all cells stand in one
            // row.
            if (c == u'\n') continue;
            Sprite* cell = Sprite::create();
            cell->setPosition(Vec2(x, 0));
            _textSprite->addChild(cell);
            x += _systemFontSize;
        }
        // The base class keeps the line count separately from the layout, so it is refreshed here
        // for the new text.
        computeStringNumLines();
        setContentSize(Size(x, _systemFontSize * 1.2f));
        addChild(_textSprite, 0);
    }
    // Counts rebuilds, to prove that one new text causes exactly one.
    int rebuilds = 0;
};
} // namespace

TEST_F(LabelTest, SubclassesCanRebuildTheContentThemselves) {
    GridLabel* g = GridLabel::create("ab\ncd");
    // Four cells at 10 each, as the break takes no room. The line count is still 2 because it
    // comes from the text and not from the cells.
    EXPECT_EQ(g->getContentSize().width, 40.f);
    EXPECT_EQ(g->getStringNumLines(), 2);
    EXPECT_EQ(g->getUTF16String(), u"ab\ncd");
    ASSERT_EQ(g->getChildrenCount(), 1u);
    EXPECT_EQ(g->getChildren()[0]->getChildrenCount(), 4u);
    int before = g->rebuilds;
    g->setString("xyz");
    EXPECT_EQ(g->rebuilds, before + 1);
    EXPECT_EQ(g->getChildrenCount(), 1u);
    EXPECT_EQ(g->getContentSize().width, 30.f);
}

TEST_F(LabelTest, TextTextureTakesTheMeasuredSize) {
    FontDefinition def;
    def._fontName = "Arial";
    def._fontSize = 20;
    Texture2D tex;
    ASSERT_TRUE(tex.initWithString("Hello", def));
    EXPECT_NEAR(tex.getContentSize().width, 50.6934f, 1e-3f);
    // The content size keeps its fraction, but pixels are whole: 50.6934 becomes 51.
    EXPECT_EQ(tex.getPixelsWide(), 51);
}
