/*
 * Opens message windows in a scene, gives them text and a speaker id, steps the engine by frames,
 * and checks how many letters are out, when the end is reported, whose name is shown and how marks
 * and placeholders in the text are treated. The text speed and the card, style and account tables
 * live in singletons, so the fixture resets them around every window test. A window has no label
 * until initializeParts has run, and its letters appear only as frames pass. The last suite needs
 * no window: it feeds strings straight to the label's mark stripping.
 */
#include "Classes/pelmora/parts/common/MessageWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/tutorial/TutorialCustomCharByChar.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/GuideFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// These tables outlive a test, so a row left behind by one case would change the names seen by the
// next.
void emptyTables() {
    MCardDao::getInstance()->resetEntities(nullptr, false, false);
    MPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace

class MessageWndTest : public GuideFixture {
protected:
    // The base fixture is set up first and torn down last, so both resets run between its two
    // halves. The speed needs resetting too, because one test changes it.
    void SetUp() override {
        GuideFixture::SetUp();
        emptyTables();
        PelmoraOptionManager::getInstance()->setDrawTextSpeed(DRAW_TEXT_SPEED_NORMAL, false);
    }
    void TearDown() override {
        emptyTables();
        PelmoraOptionManager::getInstance()->setDrawTextSpeed(DRAW_TEXT_SPEED_NORMAL, false);
        GuideFixture::TearDown();
    }
    // Returns null when the window cannot be made, so callers assert on it before use. A window
    // that was made is already in the scene, and so takes part in the frames that follow.
    MessageWnd* open() {
        MessageWnd* wnd = MessageWnd::createMsgWnd();
        if (wnd) scene->addChild(wnd);
        return wnd;
    }
    static std::string nameLabel(MessageWnd* wnd) { return line(find(wnd, "speaker")); }
};

TEST_F(MessageWndTest, TypesAtThePlayersTextSpeed) {
    struct Case {
        DrawTextSpeed speed;
        int shownAfterTwoFrames;
    };
    // 0.025 s, 0.0125 s and no wait between characters; two frames at 30 a second are 67 ms.
    for (const Case& c :
         {Case{DRAW_TEXT_SPEED_NORMAL, 2}, Case{DRAW_TEXT_SPEED_FAST, 5}, Case{DRAW_TEXT_SPEED_ALL, 8}}) {
        PelmoraOptionManager::getInstance()->setDrawTextSpeed(c.speed, false);
        MessageWnd* wnd = open();
        ASSERT_NE(wnd, nullptr);
        wnd->initializeParts("ABCDEFGH", 0, MessageWnd::MSG_WND_POS_LOW);
        TutorialCustomCharByChar* label = wnd->getMessageLabel();
        ASSERT_NE(label, nullptr);
        frames(1); // lays the text out
        // The first frame shows nothing, yet its time counts towards typing. After the second, 67
        // ms have passed: 67 / 25 gives 2 letters, 67 / 12.5 gives 5, and with no wait all 8 are
        // out. Counting from the second frame alone would give 1 and 2 for the first two speeds.
        EXPECT_EQ(shownLetters(label), 0) << c.speed;
        frames(1);
        EXPECT_EQ(shownLetters(label), c.shownAfterTwoFrames) << c.speed;
        // The label sits at the top-left corner of the message area and wraps to its width.
        EXPECT_NE(line(label).find("pos=(0,60)"), std::string::npos) << line(label);
        EXPECT_EQ(label->getParent()->getName(), "messageArea");
        // Each speed gets a window of its own; the old one leaves the scene before the next is
        // opened.
        wnd->removeFromParent();
    }
}

TEST_F(MessageWndTest, DisplayAllCompletesOnTheNextFrameAndBlinksTheNextMark) {
    MessageWnd* wnd = open();
    ASSERT_NE(wnd, nullptr);
    engine::Node* next = find(wnd, "next");
    ASSERT_NE(next, nullptr);
    int finished = 0;
    // The callback captures locals of this test by reference, so it may only run while the test
    // body is running.
    wnd->setCallbackMessageFinish([&](MessageWnd* w) {
        EXPECT_EQ(w, wnd);
        // The mark is already shown and blinking when the owner hears of the end,
        // while the window does not count as all shown yet.
        EXPECT_TRUE(next->isVisible());
        EXPECT_EQ(next->getNumberOfRunningActions(), 1u);
        EXPECT_FALSE(w->isDisplayedAll());
        ++finished;
    });
    EXPECT_FALSE(wnd->isDisplayedAll()); // no label yet
    wnd->displayAll();                   // nothing to finish
    wnd->initializeParts("Hello there", 0, MessageWnd::MSG_WND_POS_LOW);
    EXPECT_FALSE(next->isVisible());
    // 0.03 s is just over one 0.025 s step, far too short for 11 characters, so displayAll
    // interrupts typing that is still under way.
    typeFor(0.03);
    wnd->displayAll();
    // displayAll only asks for the end. The flag and the callback follow with the next frame, so
    // code that needs the finished state must wait for it.
    EXPECT_FALSE(wnd->isDisplayedAll());
    frames(1);
    EXPECT_TRUE(wnd->isDisplayedAll());
    EXPECT_EQ(finished, 1);
    // The space counts as a letter: 5 + 1 + 5 = 11.
    EXPECT_EQ(shownLetters(wnd->getMessageLabel()), 11);
    EXPECT_EQ(next->getNumberOfRunningActions(), 1u);
    // Blinking: 10 blinks in 6.5 s, so within 0.65 s the mark is hidden once.
    bool hidden = false;
    // 20 frames at 30 a second are 0.67 s, slightly more than one blink of 0.65 s. The result is
    // gathered over all frames because the exact frame on which the mark is hidden does not
    // matter.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        hidden = hidden || line(next).find("visible=false") != std::string::npos;
    }
    EXPECT_TRUE(hidden);
    wnd->stopNextImageAnime();
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
}

TEST_F(MessageWndTest, TypingToTheEndAlsoReportsTheEnd) {
    MessageWnd* wnd = open();
    ASSERT_NE(wnd, nullptr);
    int finished = 0;
    wnd->setCallbackMessageFinish([&](MessageWnd*) { ++finished; });
    wnd->initializeParts("ABC", 0, MessageWnd::MSG_WND_POS_LOW);
    // Three letters need about 0.075 s. The limit of 10 steps keeps the test from hanging if the
    // end is never reported.
    for (int i = 0; i < 10 && !wnd->isDisplayedAll(); ++i)
        typeFor(0.03);
    EXPECT_TRUE(wnd->isDisplayedAll());
    EXPECT_EQ(finished, 1);
}

TEST_F(MessageWndTest, SpeakerName) {
    MCard card;
    card.cardId = 1001;
    card.name = "Alto";
    MCardDao::updateEntity(card);
    MPrinceStyle style;
    style.princeStyleId = 5001;
    // Links the style to the card above, so that id 5001 leads to the name of card 1001.
    style.baseCardId = 1001;
    MPrinceStyleDao::updateEntity(style);

    struct Case {
        std::int64_t charaId;
        std::string shown;
    };
    // The rows share one window and depend on their order: an id of 0 or below keeps whatever name
    // the row before it left, first "Alto" and later the navigator's.
    const Case cases[] = {
        {1001, "Alto"},                  // a card
        {0, "Alto"},                     // no id: the name stays
        {-3, "Alto"},                    // likewise
        {99000, "纳比"},                 // the navigator
        {0, "纳比"},     {5001, "Alto"}, // a style: its card's name
        {7777, ""},                      // neither: the empty record's name
    };
    MessageWnd* wnd = open();
    ASSERT_NE(wnd, nullptr);
    for (const Case& c : cases) {
        wnd->initializeParts("x", c.charaId, MessageWnd::MSG_WND_POS_LOW);
        const std::string l = nameLabel(wnd);
        // An empty name has to be matched with its quotes, since a bare "text=" would be found in
        // front of any name.
        const std::string want = c.shown.empty() ? "text=\"\"" : "text=" + c.shown;
        EXPECT_NE(l.find(want), std::string::npos) << c.charaId << ": " << l;
    }
}

TEST_F(MessageWndTest, PlayerNameReplacesEveryPlaceholder) {
    MessageWnd* wnd = open();
    ASSERT_NE(wnd, nullptr);
    wnd->initializeParts("${USER_NAME}, hi", 0, MessageWnd::MSG_WND_POS_LOW);
    EXPECT_EQ(wnd->getMessageLabel()->getString(), ", hi"); // no account row yet: no name

    TAccount account;
    account.accountId = 7;
    // The name itself contains the placeholder, so a replacement that searched its own output
    // again would give a different text or never end.
    account.characterName = "${USER_NAME}Mia";
    TAccountDao::updateEntity(account);
    // The account row was added after initializeParts, so the name must be looked up afresh for
    // this message. Two placeholders check that replacing does not stop at the first.
    wnd->setMessage("${USER_NAME} and ${USER_NAME}!");
    // The inserted name is not searched again.
    EXPECT_EQ(wnd->getMessageLabel()->getString(), "${USER_NAME}Mia and ${USER_NAME}Mia!");
    wnd->setMessage("plain");
    EXPECT_EQ(wnd->getMessageLabel()->getString(), "plain");
}

TEST_F(MessageWndTest, ASecondMessageReusesTheLabelAndTypesAgain) {
    MessageWnd* wnd = open();
    ASSERT_NE(wnd, nullptr);
    wnd->setMessage("before any label"); // nothing to show it in
    EXPECT_EQ(wnd->getMessageLabel(), nullptr);
    wnd->initializeParts("first", 0, MessageWnd::MSG_WND_POS_LOW);
    TutorialCustomCharByChar* label = wnd->getMessageLabel();
    wnd->displayAll();
    frames(2); // laid out by the first draw, then shown whole
    ASSERT_TRUE(wnd->isDisplayedAll());
    // Filling a finished window again must clear its finished state and start from no letters,
    // while keeping the label: the same pointer, and still the only child of its parent.
    wnd->initializeParts("second one", 0, MessageWnd::MSG_WND_POS_LOW);
    EXPECT_EQ(wnd->getMessageLabel(), label);
    EXPECT_EQ(label->getParent()->getChildrenCount(), 1u);
    EXPECT_FALSE(wnd->isDisplayedAll());
    frames(1);
    EXPECT_EQ(shownLetters(label), 0);
    EXPECT_EQ(label->getString(), "second one");
}

TEST_F(MessageWndTest, ColourMarksColourTheirRunsAndAreNotShown) {
    MessageWnd* wnd = open();
    ASSERT_NE(wnd, nullptr);
    // PINK is never closed and so runs to the end of the text, while the closing mark after "bc"
    // returns "d" to the default colour.
    wnd->initializeParts("a<RED>bc</>d<PINK>e", 0, MessageWnd::MSG_WND_POS_LOW);
    TutorialCustomCharByChar* label = wnd->getMessageLabel();
    EXPECT_EQ(label->getString(), "abcde");
    frames(1);
    const std::vector<engine::Node*> letters = testsupport::letterCells(label);
    ASSERT_EQ(letters.size(), 5u);
    // The colour is read from the first child of a letter's cell, not from the cell.
    auto colourOf = [&](std::size_t i) { return letters[i]->getChildren()[0]->getColor(); };
    EXPECT_EQ(colourOf(0), engine::Color3B(60, 38, 0));
    EXPECT_EQ(colourOf(1), engine::Color3B(193, 14, 1));
    EXPECT_EQ(colourOf(2), engine::Color3B(193, 14, 1));
    EXPECT_EQ(colourOf(3), engine::Color3B(60, 38, 0));
    EXPECT_EQ(colourOf(4), engine::Color3B(228, 124, 157));
}

TEST_F(MessageWndTest, EachMemberLeftOutOrOfTheWrongKindIsLoggedAndTheWindowStillOpens) {
    useLayoutsWithoutMembers();
    std::vector<std::string> lines;
    MessageWnd* wnd = nullptr;
    {
        // Logging is captured only inside this block, so the lines are copied out before the
        // capture ends and later messages are not counted.
        const LogLines logged("Classes/pelmora/parts/common/MessageWnd");
        wnd = open();
        lines = logged.lines();
    }
    ASSERT_NE(wnd, nullptr);
    // The label given as a sprite when it is bound; the message area and the next mark, which
    // the layout leaves out, once it is read.
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& l : lines)
        EXPECT_NE(l.find("function:onAssignCCBMemberVariable line:"), std::string::npos) << l;
    wnd->initializeParts("hello", 0, MessageWnd::MSG_WND_POS_LOW);
    // Without a message area no label is made, and initializeParts has to get through that without
    // one.
    EXPECT_EQ(wnd->getMessageLabel(), nullptr);
}

TEST(TutorialCustomCharByCharMarks, StripsKnownMarksOnly) {
    struct Case {
        std::string in, out;
        // Number of colour entries, one for each coloured letter. Spaces take one too: "open to
        // the end" gives 15.
        std::size_t coloured;
    };
    const Case cases[] = {
        {"plain", "plain", 0},
        {"<BLUE>ab</>c", "abc", 2},
        {"1 < 2 <b>", "1 < 2 <b>", 0}, // not marks
        {"<GREEN>open to the end", "open to the end", 15},
        {"<MEMU>x\ny</>", "x\ny", 2}, // line ends take no colour entry
        {"</>", "", 0},
    };
    for (const Case& c : cases) {
        // An unknown mark such as <b> stays in the text as it is, whereas a stray closing mark is
        // removed even with nothing open.
        const auto [plain, coloured] = testsupport::TestAccess::stripMarksOf<TutorialCustomCharByChar>(c.in);
        EXPECT_EQ(plain, c.out) << c.in;
        EXPECT_EQ(coloured, c.coloured) << c.in;
    }
}
