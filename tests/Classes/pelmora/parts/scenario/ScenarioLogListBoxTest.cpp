// The log's rows from their layout: heights by speaker kind and line count (a voiced
// narration row never lower than 40), and the latest lines shown when the log is long; a touch
// that moves more than 6 points, or begins while the list is dragged, is no tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogListBox.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Builds log rows from the game's own layout and checks their heights, label places, voice button
// and speaker picture, and also the checker that tells a tap from a drag. The custom class loaders
// are registered before a test makes its first row. List tests hand a box its row generator and
// entries, call buildListView, and then read back the stored entries or the table. Row tests call
// one setter at a time on a ScenarioLogListItem and look its parts up by their layout names. Most
// expected numbers come from a fresh row's own size and font sizes, not from fixed values.
class ScenarioLogListBoxTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useGameResourcesAndWindow();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    // Undoes SetUp from the inside out: the loader libraries go while the engine still runs, then
    // the engine, then the base fixture. The next test can then register its loaders afresh.
    void TearDown() override {
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::shutdownEngine();
        CoreTest::TearDown();
    }
    // The name is the same in every entry, so cases differ only in kind, text and voice cue.
    // Fields not set here keep the struct's defaults.
    static ScenarioLogListBox::_LogStruct entry(ScenarioLogPrinceNode::DispType type, const std::string& log,
                                                const std::string& voice = "") {
        ScenarioLogListBox::_LogStruct e;
        e.name = "n";
        e.log = log;
        e.dispType = type;
        e.voice = voice;
        return e;
    }
};

TEST_F(ScenarioLogListBoxTest, RowsAreAsHighAsTheirTextNeeds) {
    engine::RefPtr<ScenarioLogListItem> row(ScenarioLogListItem::createNode());
    ASSERT_TRUE(row);
    // The sums below rest on this: h is the height of a row with three lines, so one line of text
    // takes two lines off it and five lines add two.
    ASSERT_EQ(row->getMaxLineNumOfLogLabel(), 3) << "the layout's own text";
    const float h = row->getContentSize().height;
    // A line counts as the font size plus 2 points, and the name row has 2.5 more. With a 12 point
    // font a line would be 14, and the five-line row h + 28.
    const float line = row->getLogLabelFontSize() + 2.f;
    const float name = row->getNameLabelFontSize() + 2.f + 2.5f;
    // The prince keeps h although his text has one line, while the player's row shrinks. The
    // voiced narration has empty text, which counts as no line at all: it loses three lines and
    // the name row, and 40 takes over if the rest is lower.
    struct Case {
        const char* what;
        ScenarioLogListBox::_LogStruct e;
        float height;
    } cases[] = {
        {"a prince keeps the full row", entry(ScenarioLogPrinceNode::PRINCE, "a"), h},
        {"the player's one line", entry(ScenarioLogPrinceNode::PLAYER, "a"), h - 2 * line},
        {"five lines grow the row", entry(ScenarioLogPrinceNode::HIDDEN, "a\nb\nc\nd\ne"), h + 2 * line},
        {"narration loses the name row", entry(ScenarioLogPrinceNode::NARRATION, "a"), h - 2 * line - name},
        {"a voiced narration keeps 40", entry(ScenarioLogPrinceNode::NARRATION, "", "v"),
         std::max(40.f, h - 3 * line - name)},
    };
    ScenarioLogListBox* box = ScenarioLogListBox::create();
    std::vector<ScenarioLogListBox::_LogStruct> entries;
    for (const Case& c : cases)
        entries.push_back(c.e);
    box->setNodeGenerator([] { return ScenarioLogListItem::createNode(); });
    box->setLog(entries);
    box->buildListView(engine::Size(300, 200));
    // The count must hold before the loop, which reads five entries by index.
    ASSERT_EQ(testsupport::TestAccess::logEntriesOf(*box).size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(testsupport::TestAccess::logEntriesOf(*box)[i].cellHeight, cases[i].height)
            << cases[i].what;
    ASSERT_NE(box->getTableView(), nullptr);
    EXPECT_EQ(box->numberOfCellsInTableView(box->getTableView()), 5);
}

// A log taller than the view opens at its end (the latest lines); a short one at its top.
TEST_F(ScenarioLogListBoxTest, ALongLogOpensAtItsLatestLinesAndAShortOneAtItsTop) {
    // Eight rows overflow the 200 point view, one fits, and none must still give a table.
    for (int rows : {8, 1, 0}) {
        SCOPED_TRACE(rows);
        ScenarioLogListBox* box = ScenarioLogListBox::create();
        box->setNodeGenerator([] { return ScenarioLogListItem::createNode(); });
        box->setLog(std::vector<ScenarioLogListBox::_LogStruct>(static_cast<std::size_t>(rows),
                                                                entry(ScenarioLogPrinceNode::PRINCE, "a")));
        box->buildListView(engine::Size(300, 200));
        engine::TableView* table = box->getTableView();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(box->numberOfCellsInTableView(table), rows);
        const float content = table->getContainer()->getContentSize().height;
        // Makes sure the row counts really fall on both sides of the view's height; otherwise one
        // branch below would never run.
        EXPECT_EQ(content > 200.f, rows == 8);
        // The offset is measured upwards from the view's bottom. At 0 the content's lower end, the
        // latest line, sits on the bottom edge. Content 80 high in the 200 point view needs 120 to
        // touch the top edge.
        if (content > 200.f)
            EXPECT_FLOAT_EQ(table->getContentOffset().y, 0.f) << "the end of the log";
        else
            EXPECT_FLOAT_EQ(table->getContentOffset().y, 200.f - content) << "the top of the log";
    }
}

TEST_F(ScenarioLogListBoxTest, TheVoiceButtonShowsOnlyForACueABankHoldsAndTakesTouchesAroundIt) {
    // Only v1 is listed, so v9 stands for a cue that no bank holds. The object lives until the
    // test ends, over all the rows made below.
    SoundCues cues({{1, "v1", 500, false, 2, 0}});
    struct Case {
        const char* what;
        const char* voice;
        bool shown;
    } cases[] = {
        {"a cue a bank holds", "v1", true}, {"a cue no bank holds", "v9", false}, {"no voice", "", false}};
    for (const Case& c : cases) {
        // A new row for each case, so that a button shown for one voice cannot still be showing
        // for the next.
        engine::RefPtr<ScenarioLogListItem> row(ScenarioLogListItem::createNode());
        ASSERT_TRUE(row);
        row->setVoiceBtn(c.voice);
        auto* button = dynamic_cast<engine::ControlButton*>(row->getObject("btn_voice"));
        ASSERT_NE(button, nullptr) << c.what;
        EXPECT_EQ(button->isVisible(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_FLOAT_EQ(button->getTouchExtendMargin(), 10.f) << c.what;
        }
    }
}

// The limit itself still counts as a tap: 6 points pass and 6.5 do not. The negative cases show
// that the direction makes no difference, as -6 is no move and -7 is one.
TEST_F(ScenarioLogListBoxTest, ATouchMovedPastSixPointsIsNoTapUntilReset) {
    const struct {
        float dx, dy;
        bool moved;
    } cases[] = {
        {6.f, 0.f, false}, {0.f, -6.f, false}, {6.5f, 0.f, true}, {0.f, 6.5f, true}, {-7.f, 3.f, true}};
    engine::Scene* scene = startTestScene();
    auto* checker = ScenarioLogTouchChecker::create();
    ASSERT_NE(checker, nullptr);
    // The checker has to be in the running scene for the touches sent through engine::input to
    // reach it.
    scene->addChild(checker);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // The flag outlives the touch, as it is read after touchEnded. Without this reset a moved
        // case would spoil the one after it.
        checker->resetFlag();
        engine::input::touchBegan(0, 100.f, 200.f);
        engine::input::touchMoved(0, 100.f + c.dx, 200.f + c.dy);
        engine::input::touchEnded(0, 100.f + c.dx, 200.f + c.dy);
        EXPECT_EQ(checker->wasMoved(), c.moved);
    }
    checker->resetFlag();
    // The last case left the flag set, so this shows that resetFlag clears it without a new touch.
    EXPECT_FALSE(checker->wasMoved());
    checker->removeFromParent();
}

// One row reused for kinds in turn: the player's short lines move log and name down, narration
// centres the log and leaves the name, a prince puts all three back where the layout had them.
TEST_F(ScenarioLogListBoxTest, ARowPlacesItsLabelsByKindAndLineCount) {
    engine::RefPtr<ScenarioLogListItem> row(ScenarioLogListItem::createNode());
    ASSERT_TRUE(row);
    engine::Node* name = row->getObject("_nameLabel");
    engine::Node* log = row->getObject("_logLabel");
    engine::Node* voice = row->getObject("btn_voice");
    ASSERT_TRUE(name && log && voice);
    // Read before the first setLogLabel call moves anything, since later steps must come back to
    // exactly these places.
    const float name0 = name->getPositionY(), log0 = log->getPositionY(), voice0 = voice->getPositionY();
    const float line = row->getLogLabelFontSize() + 2.f;
    // With a cell 80 high the middle is 40, which is where the voice button is expected for the
    // player, narration and hidden speakers.
    row->setCellSize(engine::Size(300, 80));
    using K = ScenarioLogPrinceNode;
    // The order of the steps matters, because narration leaves the name where the player's step
    // put it. Its two lines put the log at 40 + line, the middle plus half the text's height. Four
    // lines are one more than the layout's three, so the player's labels rise by one line, while
    // an unknown speaker's stay at the layout's places.
    const struct {
        K::DispType type;
        const char* text;
        float log, name, voice;
    } steps[] = {
        {K::PLAYER, "a", log0 - 2 * line, name0 - 2 * line, 40.f},
        {K::NARRATION, "a\nb", 40.f + line, name0 - 2 * line, 40.f},
        {K::PRINCE, "a", log0, name0, voice0},
        {K::HIDDEN, "a\nb\nc", log0, name0, 40.f},
        {K::UNKNOWN, "a\nb\nc\nd", log0, name0, voice0},
        {K::PLAYER, "a\nb\nc\nd", log0 + line, name0 + line, 40.f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.type) + " " + s.text);
        row->setLogLabel(s.text, s.type);
        EXPECT_FLOAT_EQ(log->getPositionY(), s.log);
        EXPECT_FLOAT_EQ(name->getPositionY(), s.name);
        EXPECT_FLOAT_EQ(voice->getPositionY(), s.voice);
    }
}

// The speaker picture: hidden for the player, unnamed speakers and narration; the default
// picture for another speaker and for a prince whose small picture is missing.
TEST_F(ScenarioLogListBoxTest, TheSpeakerPictureFollowsTheKind) {
    engine::RefPtr<ScenarioLogListItem> row(ScenarioLogListItem::createNode());
    ASSERT_TRUE(row);
    auto* icon = dynamic_cast<ScenarioLogPrinceNode*>(row->getObject("_princeIcon"));
    ASSERT_NE(icon, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(icon->getChildByName("_cardImage"));
    ASSERT_NE(picture, nullptr);
    using K = ScenarioLogPrinceNode;
    const struct {
        K::DispType type;
        bool shown;
    } cases[] = {{K::PLAYER, false}, {K::HIDDEN, false}, {K::NARRATION, false},
                 {K::UNKNOWN, true}, {K::PRINCE, true},  {K::MOB, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts from the opposite state, so a case passes only if setCardIcon sets the visibility
        // itself.
        icon->setVisible(!c.shown);
        row->setCardIcon(987654321, c.type); // no picture of this card
        EXPECT_EQ(icon->isVisible(), c.shown);
        if (c.shown) {
            ASSERT_NE(picture->getTexture(), nullptr);
            // The texture's path is compared with the full path of the default picture, since the
            // layout name alone would not match a resolved path.
            EXPECT_EQ(picture->getTexture()->getPath(), engine::FileUtils::getInstance()->fullPathForFilename(
                                                            names::ScenarioLogPrinceNode::CARD_IMAGE));
        }
    }
}

} // namespace
