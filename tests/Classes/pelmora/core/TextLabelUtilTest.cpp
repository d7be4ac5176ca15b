#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/TextMetrics.h"
#include "engine/scene/Node.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(TextLabelUtil, CharacterCounts) {
    EXPECT_EQ(TextLabelUtil::utf8StrLength("a\xE3\x81\x82"), 2); // a, hiragana a
    EXPECT_EQ(TextLabelUtil::getStrLengthUTF8byHalfCharacter("a\xE3\x81\x82"), 3);
    const std::pair<unsigned char, int> sizes[] = {{0x41, 1}, {0x80, 1}, {0xC3, 2},
                                                   {0xE3, 3}, {0xF0, 4}, {0xFF, 8}};
    for (auto [lead, size] : sizes)
        EXPECT_EQ(TextLabelUtil::getStringBytesize(lead), size) << int(lead);
}

TEST(TextLabelUtil, TrimLineCount) {
    const char16_t ellipsis = u'\u2026';
    EXPECT_EQ(TextLabelUtil::trimLineCount("ab\ncd\nef", 2, ellipsis), "ab\nc\xE2\x80\xA6");
    EXPECT_EQ(TextLabelUtil::trimLineCount("ab\ncd\nef", 3, ellipsis), "ab\ncd\nef");
    EXPECT_EQ(TextLabelUtil::trimLineCount("ab", 1, ellipsis), "ab");
}

TEST(TextLabelUtil, LineBreakingRules) {
    // あいう。え: the break at 。 (may not begin a line) moves back, or forward.
    const std::string text = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x80\x82\xE3\x81\x88";
    EXPECT_EQ(TextLabelUtil::convertLineBreakedString(35, 10, text, false),
              "\xE3\x81\x82\xE3\x81\x84\n\xE3\x81\x86\xE3\x80\x82\xE3\x81\x88");
    EXPECT_EQ(TextLabelUtil::convertLineBreakedString(35, 10, text, true),
              "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x80\x82\n\xE3\x81\x88");
    // A line feed resets the count and gets no break of its own.
    EXPECT_EQ(TextLabelUtil::convertLineBreakedString(25, 10, "ab\ncd", false), "ab\ncd");
    EXPECT_EQ(TextLabelUtil::convertLineBreakedString(25, 10, "abcde", false), "ab\ncd\ne");
    // 「 may not end a line: the break moves before it.
    EXPECT_EQ(TextLabelUtil::convertLineBreakedString(25, 10,
                                                      "a\xE3\x80\x8C"
                                                      "bc",
                                                      false),
              "a\n\xE3\x80\x8C"
              "b\nc");
    // A line narrower than one character (a label without a width): one character a line,
    // in both directions, and the text ends.
    EXPECT_EQ(TextLabelUtil::convertLineBreakedString(0, 12, "abc", false), "a\nb\nc");
    EXPECT_EQ(TextLabelUtil::convertLineBreakedString(5, 12, "abc", true), "a\nb\nc");
}

// A story line of a megabyte is broken in one pass: each break once, not a copy of the
// rest of the text per break (which took minutes).
TEST(TextLabelUtil, ALongTextBreaksInLinearTime) {
    std::string text;
    text.reserve(1 << 20);
    while (text.size() < (1u << 20))
        text += "abcdefghi\xE3\x80\x82"; // nine letters and 。, which may not begin a line
    const auto start = std::chrono::steady_clock::now();
    const std::string broken = TextLabelUtil::convertLineBreakedString(95, 10, text, false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Nine characters a line: 。 moves back with the letter before it.
    EXPECT_EQ(broken.substr(0, 22), "abcdefgh\ni\xE3\x80\x82"
                                    "abcdefg\nh");
    std::size_t breaks = 0;
    for (char c : broken)
        breaks += c == '\n';
    EXPECT_GT(breaks, (1u << 20) / 12 / 2);
    EXPECT_EQ(broken.size(), text.size() + breaks);
}

TEST(ProbabilityUtility, WeightedPick) {
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ProbabilityUtility::getRandomIndexFromVectorInt({0, 5, 0}), 1);
    EXPECT_EQ(ProbabilityUtility::getRandomIndexFromVectorInt({}), -1);
    EXPECT_EQ(ProbabilityUtility::getRandomIndexFromVectorInt({0, 0}), -1);
    int seen[2] = {0, 0};
    for (int i = 0; i < 200; ++i)
        ++seen[ProbabilityUtility::getRandomIndexFromVectorInt({1, 1})];
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

class LabelHelpersTest : public EngineFixture {};

TEST_F(LabelHelpersTest, EllipsisKeepsTheLabelAsItWas) {
    engine::Label* label = engine::Label::createWithTTF("keep", "fonts/none.ttf", 20);
    ASSERT_NE(label, nullptr);
    label->setDimensions(1000, 40);
    EXPECT_EQ(TextLabelUtil::getEllipsisString(label, "short", 1), "short");
    EXPECT_EQ(label->getString(), "keep");
    EXPECT_EQ(label->getDimensions().width, 1000);
    label->setDimensions(60, 40);
    std::string cut = TextLabelUtil::getEllipsisString(label, "a rather long name of a prince", 1);
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
    EXPECT_LT(cut.size(), std::string("a rather long name of a prince").size());
    EXPECT_EQ(label->getString(), "keep");
    EXPECT_EQ(label->getDimensions().width, 60);
}

// Line feeds go where the measured width passes the label's: every line but a lone
// character fits, no character is cut between its bytes, and a text that has its own line
// feeds comes back as it is.
TEST_F(LabelHelpersTest, LineFeedsOnTheLabelsWidthKeepWholeCharacters) {
    engine::Label* label = engine::Label::createWithSystemFont("", "fonts/none.ttf", 20);
    ASSERT_NE(label, nullptr);
    label->setDimensions(70, 200);
    engine::Label* probe = engine::Label::createWithTTF("", "fonts/none.ttf", 20);
    const std::string texts[] = {
        "a rather long name of a prince",
        "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D",
        "ab\xE3\x81\x82"
        "cd\xE3\x81\x84"
        "ef\xE3\x81\x86"
        "gh",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string out = TextLabelUtil::insertLinefeedOnWidth(text, label);
        std::string joined;
        std::size_t lines = 0, start = 0;
        while (true) {
            const std::size_t end = out.find('\n', start);
            const std::string line = out.substr(start, end == std::string::npos ? end : end - start);
            ++lines;
            joined += line;
            ASSERT_FALSE(line.empty());
            EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80) << "a line starts inside a character";
            probe->setString(line);
            if (TextLabelUtil::utf8StrLength(line.c_str()) > 1) {
                EXPECT_LE(probe->getContentSize().width, 70.f);
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
        EXPECT_EQ(joined, text);
        EXPECT_GT(lines, 1u);
    }
    EXPECT_EQ(TextLabelUtil::insertLinefeedOnWidth("a long\nline of text that is wide", label),
              "a long\nline of text that is wide");
}

TEST_F(LabelHelpersTest, CenteringLaysLabelsSideBySide) {
    engine::Label* a = engine::Label::createWithTTF("aaaa", "fonts/none.ttf", 20);
    engine::Label* b = engine::Label::createWithTTF("bb", "fonts/none.ttf", 20);
    float wa = a->getContentSize().width, wb = b->getContentSize().width;
    TextLabelUtil::centering({a, b});
    EXPECT_FLOAT_EQ(a->getPositionX(), -(wa + wb) / 2 + wa / 2);
    EXPECT_FLOAT_EQ(b->getPositionX(), -(wa + wb) / 2 + wa + wb / 2);
    b->setPositionX(123);
    TextLabelUtil::centering({a, nullptr});
    EXPECT_FLOAT_EQ(b->getPositionX(), 123);
}

TEST_F(LabelHelpersTest, ANumberAboveItsReferenceShrinksToTheReferenceWidth) {
    engine::Label* reference = engine::Label::createWithTTF("9,999,999", "fonts/none.ttf", 20);
    engine::Label* label = engine::Label::createWithTTF("", "fonts/none.ttf", 20);
    TextLabelUtil::setProportionalNumText(label, 12345678, 9999999);
    EXPECT_EQ("12,345,678", label->getString());
    EXPECT_FLOAT_EQ(reference->getContentSize().width, label->getContentSize().width * label->getScale());
    EXPECT_LT(label->getScale(), 1.f);
    TextLabelUtil::setProportionalNumText(label, 1234, 9999999);
    EXPECT_EQ("1,234", label->getString());
    EXPECT_FLOAT_EQ(1.f, label->getScale());
    TextLabelUtil::setProportionalNumText(nullptr, 1, 0); // nothing to show it on
}

TEST_F(LabelHelpersTest, ScheduledOnceAndByInterval) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    int once = 0, interval = 0;
    ScheduleUtil::scheduleOne(node, 0.f, "one", [&](float) { ++once; });
    ScheduleUtil::scheduleInterval(node, 0.f, "many", [&](float) { ++interval; });
    frames(5);
    EXPECT_EQ(once, 1);
    EXPECT_GE(interval, 4);
    ScheduleUtil::unschedule(node, "many");
    int after = interval;
    frames(3);
    EXPECT_EQ(interval, after);
}

// A part with a row of member labels.
class TextLabelUtilPartTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        part = addPart("ccbi/parts/common/TestPart");
        ASSERT_NE(part, nullptr);
    }
    PartsBase* part = nullptr;
};

TEST_F(TextLabelUtilPartTest, MemberLabelsAreCentred) {
    auto* name = dynamic_cast<engine::Label*>(part->getObject("txt_name"));
    ASSERT_NE(name, nullptr);
    name->setPositionX(77);
    TextLabelUtil::centering(part, {"txt_name", "missing"});
    EXPECT_FLOAT_EQ(77, name->getPositionX());
    TextLabelUtil::centering(part, {"txt_name", "btn_ok"}); // not a label
    EXPECT_FLOAT_EQ(77, name->getPositionX());
    TextLabelUtil::centering(part, {"txt_name"});
    const float w = name->getContentSize().width * name->getScale();
    EXPECT_FLOAT_EQ(-w / 2 + (1 - name->getAnchorPoint().x) * w, name->getPositionX());
}

} // namespace

// Every character here is one em (20) wide, "…" too; the label takes three and a half.
// A break never leaves "。" at a line's start nor "（" at a line's end, and on the last
// line the character that would not leave room for "…" goes with all the rest.
TEST_F(LabelHelpersTest, EllipsisOverSeveralLinesMovesBreaksOffPunctuation) {
    engine::Label* label = engine::Label::createWithTTF("keep", "fonts/none.ttf", 20);
    ASSERT_NE(label, nullptr);
    for (const char* c : {"\xE3\x81\x82", "\xE3\x80\x82", "\xEF\xBC\x88", "\xE2\x80\xA6"}) {
        label->setString(c);
        ASSERT_EQ(label->getContentSize().width, 20.f) << c;
    }
    label->setString("keep");
    label->setDimensions(70, 200);
    const std::string a = "\xE3\x81\x82", i = "\xE3\x81\x84", u = "\xE3\x81\x86", e = "\xE3\x81\x88",
                      o = "\xE3\x81\x8A", ka = "\xE3\x81\x8B", ki = "\xE3\x81\x8D";
    const std::string stop = "\xE3\x80\x82", open = "\xEF\xBC\x88", dots = "\xE2\x80\xA6";
    struct Case {
        const char* name;
        std::string text;
        int maxLines;
        std::string expected;
    };
    const Case cases[] = {
        {"no-line-start", a + i + u + stop + e + o + ka, 0, a + i + "\n" + u + stop + e + "\n" + o + ka},
        {"negative limit: no ellipsis", a + i + u + stop + e + o + ka, -1,
         a + i + "\n" + u + stop + e + "\n" + o + ka},
        {"no-line-end", a + i + open + u + e + o, 0, a + i + "\n" + open + u + e + "\n" + o},
        {"last line", a + i + u + stop + e + o + ka + ki, 2, a + i + "\n" + u + stop + dots},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextLabelUtil::getEllipsisString(label, c.text, c.maxLines), c.expected);
        EXPECT_EQ(label->getString(), "keep");
        EXPECT_EQ(label->getDimensions().width, 70);
    }
}

TEST_F(LabelHelpersTest, LineFeedsWhenOneCharacterIsWiderThanTheLabel) {
    engine::Label* label = engine::Label::createWithSystemFont("", "fonts/none.ttf", 20);
    ASSERT_NE(label, nullptr);
    label->setDimensions(10, 200);
    // Each is wider than the line: a line feed goes before each, the first included.
    EXPECT_EQ(TextLabelUtil::insertLinefeedOnWidth("\xE3\x81\x82\xE3\x81\x84", label),
              "\n\xE3\x81\x82\n\xE3\x81\x84");
}

TEST_F(LabelHelpersTest, CharactersTheFontLacksAreDropped) {
    engine::Label* withFont = engine::Label::createWithTTF("", engine::kDefaultFontPath, 20);
    engine::Label* noFont = engine::Label::createWithTTF("", "fonts/none.ttf", 20);
    ASSERT_NE(withFont, nullptr);
    ASSERT_NE(withFont->getFontAtlas(), nullptr);
    ASSERT_EQ(noFont->getFontAtlas(), nullptr);
    const std::string ideograph = "a\xE4\xB8\x80"
                                  "b";
    EXPECT_EQ(TextLabelUtil::removeUndefinedCharacter(withFont, ideograph), "ab");
    EXPECT_EQ(TextLabelUtil::removeUndefinedCharacter(noFont, ideograph), ideograph);
    EXPECT_EQ(TextLabelUtil::removeUndefinedCharacter(withFont, "a\xFF"), "a\xFF");
}
