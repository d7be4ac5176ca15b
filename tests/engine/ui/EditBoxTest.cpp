/*
 * Checks EditBox text handling and the order of its delegate calls by simulating taps, typing,
 * backspace and return. Boxes made by makeBox() all report to the fixture's one log, which stores
 * each call as a string, so a test can compare a whole sequence at once. Only one box can be
 * editing at a time, so the looping tests close the keyboard and remove their box before making
 * the next. The length test at the top needs no box, as it calls static helpers.
 */
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "tests/engine/ui/WidgetTestSupport.h"

namespace engine::testing {
namespace {

// Keeps all four callbacks in a single list, so the order between different kinds of call can be
// checked. Text changes also carry the new text.
struct Log : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        calls.push_back("changed:" + text);
    }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    std::vector<std::string> calls;
};

// A 200x40 box at (60, 200): it covers x 60..260, y 200..240.
class EditBoxTest : public UiTest {
protected:
    EditBox* makeBox() {
        EditBox* box = EditBox::create(Size(200, 40), Scale9Sprite::create());
        // With the anchor at the lower left corner, the position is that corner and not the
        // centre.
        box->setAnchorPoint(Vec2::ZERO);
        box->setPosition(60, 200);
        box->setDelegate(&log);
        scene->addChild(box);
        return box;
    }
    Log log;
};

TEST(EditBoxText, MaxLengthCutsWholeCharacters) {
    struct Case {
        const char* text;
        int max;
        const char* expected;
    };
    // The limit counts characters, not bytes: five Japanese characters of three bytes each are 15
    // bytes, and a limit of 4 keeps 12. A cut at a byte count could split a character. The literal
    // with "b" is in two pieces because b is a hex digit and would otherwise join the escape
    // before it.
    const Case cases[] = {
        {"abcdef", 4, "abcd"},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xAD", 4,
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86"}, // 日本語テキ -> 日本語テ
        {"a\xC3\xA9"
         "b",
         2, "a\xC3\xA9"}, // aéb -> aé
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2,
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}, // three emoji -> two
        {"ab", 5, "ab"},
        {"", 3, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditBox::truncateUtf8(c.text, c.max), c.expected) << c.text;
        EXPECT_LE(EditBox::countUtf8Chars(EditBox::truncateUtf8(c.text, c.max)), c.max);
    }
}

TEST_F(EditBoxTest, TypingStopsAtTheMaximumLength) {
    struct Case {
        int max;
        std::vector<std::string> typed;
        std::string expected;
        int changes;
    };
    // Typing into a full box leaves the text alone and reports no change, so three characters
    // against a limit of 2 give two changes. A piece that only partly fits is cut and reported
    // once: six characters against 4 keep the first four. Zero and negative limits mean no limit.
    const Case cases[] = {
        {2,
         {"\xE3\x81\x82", "\xE3\x81\x84", "\xE3\x81\x86"},
         "\xE3\x81\x82\xE3\x81\x84",
         2}, // あいう -> あい
        {4,
         {"ab\xC3\xA9\xC3\xA9"
          "cd"},
         "ab\xC3\xA9\xC3\xA9",
         1},
        {0, {"no", " limit"}, "no limit", 2},
        {-1, {"x"}, "x", 1},
    };
    for (const Case& c : cases) {
        EditBox* box = makeBox();
        box->setMaxLength(c.max);
        log.calls.clear();
        for (const std::string& t : c.typed)
            box->simulateTyping(t);
        EXPECT_EQ(box->getText(), c.expected) << c.max;
        int changes = 0;
        // Searching backwards from index 0 can only match at the very start, so this counts the
        // calls that begin with the prefix.
        for (const std::string& call : log.calls)
            changes += call.rfind("changed:", 0) == 0;
        EXPECT_EQ(changes, c.changes) << c.max;
        // Closed and removed so that the next case's box, placed at the same spot, starts with no
        // other box editing or lying under it.
        box->closeKeyboard();
        box->removeFromParent();
    }
}

TEST_F(EditBoxTest, TapTypeReturnReachTheDelegateInOrder) {
    EditBox* box = makeBox();
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    input::tap(100, 220);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::getEditingBox(), box);
    box->simulateTyping("ab");
    box->simulateBackspace();
    box->simulateReturn();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
    // Return ends the editing first, so "ended" comes before "return". Backspace counts as a text
    // change and reports the shortened text.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"began", "changed:ab", "changed:a", "ended", "return"}));
    EXPECT_EQ(box->getText(), "a");
    box->simulateReturn(); // not editing: nothing
    EXPECT_EQ(log.calls.size(), 5u);

    log.calls.clear();
    input::tap(10, 10); // outside the box
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(EditBoxTest, InputModesFilterWhatIsTyped) {
    struct Case {
        EditBox::InputMode mode;
        const char* typed;
        const char* expected;
    };
    // Characters that don't fit the mode are dropped one by one and the rest of the piece is kept.
    // The phone mode lets the plus sign, space, brackets and hyphen through, and the single line
    // mode loses just the line break.
    const Case cases[] = {
        {EditBox::InputMode::NUMERIC, "12ab3", "123"},
        {EditBox::InputMode::PHONE_NUMBER, "+81 (0)3-x", "+81 (0)3-"},
        {EditBox::InputMode::SINGLE_LINE, "one\ntwo", "onetwo"},
        {EditBox::InputMode::ANY, "one\ntwo", "one\ntwo"},
    };
    for (const Case& c : cases) {
        EditBox* box = makeBox();
        box->setInputMode(c.mode);
        box->simulateTyping(c.typed);
        EXPECT_EQ(box->getText(), c.expected);
        box->closeKeyboard();
        box->removeFromParent();
    }
}

TEST_F(EditBoxTest, PasswordShowsBulletsAndEmptyShowsThePlaceholder) {
    EditBox* box = makeBox();
    box->setPlaceHolder("Name");
    box->setPlaceholderFontColor(Color3B::GRAY);
    box->setFontColor(Color3B::BLACK);
    EXPECT_EQ(box->getDisplayedText(), "Name");
    EXPECT_EQ(box->getTextLabel()->getColor(), Color3B::GRAY);
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("p\xC3\xA4ss");
    // One bullet for each character, not each byte: the text has four characters in five bytes, so
    // four bullets appear.
    EXPECT_EQ(box->getDisplayedText(), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F");
    EXPECT_EQ(box->getTextLabel()->getColor(), Color3B::BLACK);
    std::string d = dump(box);
    // The dump must show the bullets and not the password, while getText() still returns the real
    // text.
    EXPECT_EQ(d.find("p\xC3\xA4ss"), std::string::npos) << d;
    EXPECT_NE(d.find("\xE2\x97\x8F\xE2\x97\x8F"), std::string::npos) << d;
    EXPECT_EQ(box->getText(), "p\xC3\xA4ss");
}

TEST_F(EditBoxTest, OneBoxEditsAtATime) {
    EditBox* first = makeBox();
    EditBox* second = makeBox();
    // Moved up to y 300..340 so that the two boxes don't overlap.
    second->setPositionY(300);
    first->openKeyboard();
    second->openKeyboard();
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    // Both boxes write to the same log: opening the second ends the first, which gives the "ended"
    // between the two "began" entries.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"began", "ended", "began"}));
    second->removeFromParent(); // leaving the stage closes the keyboard quietly
    frames(1);
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
    first->setEnabled(false);
    // A disabled box ignores typed text, so its text stays empty.
    first->simulateTyping("x");
    EXPECT_EQ(first->getText(), "");
}

} // namespace
} // namespace engine::testing
