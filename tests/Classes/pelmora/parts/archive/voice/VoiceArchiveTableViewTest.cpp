// The archive's voice list over small tables: which voices are listed, which are open, the
// order, an evolved form without its earlier form's voices, the cells' texts, the touches
// and the scroll bar that comes with a long list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolution.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardVoice.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/parts/archive/voice/VoiceArchiveTableView.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Each test starts with two forms, 100 and the form 200 it evolves into, with no voices and
// neither of them met. The tests add voices and meetings through the static helpers, which write
// straight to the shared tables that the list reads.
class VoiceArchiveTableViewTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The texts are written to a temporary folder with a bracketed phrase for each key, so an
        // expected string shows which key it came from. The file must exist before anything looks
        // up a text.
        texts.write(testsupport::kLanguageFile,
                    "01768=[greet %type% %type%]\n01793=[bond]\n01762=[bond rank]\n01765=[meet him]\n"
                    "10483=[ to open]\n00321=[base]\n00322=[sun]\n");
        files->addSearchPath(texts.path() + "/", true);
        // Drops any texts parsed by an earlier test, so that the next lookup reads the file just
        // written.
        CCINIParserManager::destroyInstance();
        // Must match the accountId that meet() writes; with another account the book rows would
        // not count as this player's.
        PlatformUtils::set64AccoutId("5");
        card(100);
        card(200); // 100 grows into 200 (sun)
        MCardEvolution e;
        e.cardId = 100;
        e.characterType = CharacterType::Sun;
        e.evoAfterCardId = 200;
        MCardEvolutionDao::updateEntity(e);
    }
    void TearDown() override {
        // All five tables, the parsed texts and the account id are shared by the whole process, so
        // each is put back before the base class tears down.
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardVoiceDao::getInstance()->resetEntities(nullptr, false, false);
        MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        CCINIParserManager::destroyInstance();
        PlatformUtils::resetForTests();
        CustomClassPartsFixture::TearDown();
    }
    static void card(std::int64_t id) {
        MCard c;
        c.cardId = id;
        c.deckAssignType = 1;
        MCardDao::updateEntity(c);
    }
    // Writes both halves of a voice: the row that ties it to a card with its type and order, and
    // the row that holds its spoken line. Using one voiceId for two cards, as with 11 below, makes
    // them share the voice.
    static void voice(std::int64_t cardId, int type, int seq, std::int64_t voiceId, const char* line = "") {
        testsupport::cardVoiceLine(cardId, type, seq, voiceId);
        MVoice m;
        m.voiceId = voiceId;
        m.voiceText = line;
        MVoiceDao::updateEntity(m);
    }
    // A form counts as met once the account's card book has a row for it. There is no way back
    // short of emptying the whole table.
    static void meet(std::int64_t cardId) {
        TUserCardBook book;
        book.accountId = 5;
        book.cardId = cardId;
        TUserCardBookDao::updateEntity(book);
    }
    static std::vector<std::int64_t> voiceIds(const std::vector<VoiceArchiveCellData>& rows) {
        std::vector<std::int64_t> out;
        for (const VoiceArchiveCellData& r : rows)
            out.push_back(r.voiceId);
        return out;
    }
    testsupport::TempDir texts;
};

TEST_F(VoiceArchiveTableViewTest, ListedTypesOpenRowsFirstAndAnEvolvedFormKeepsOnlyItsOwnVoices) {
    voice(100, 1, 1, 11);  // opens when met
    voice(100, 8, 1, 12);  // never listed
    voice(100, 20, 1, 13); // never listed
    voice(100, 16, 1, 14); // always open
    voice(100, 31, 1, 15); // opened by the server's map
    voice(100, 36, 1, 16); // opened by the server's map
    voice(200, 1, 1, 11);  // the same voice as the earlier form's
    voice(200, 2, 1, 21);
    // The server's map is for card 100 and names type 36 only. Voice 16 is therefore open, while
    // voice 15 of type 31, absent from the map, stays locked.
    ConfigCardArchiveInfo info;
    info.setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":[{"cardId":100,"voiceEnableMap":{"36":true}}]})"));

    // Open rows come first, and within the open and the locked group the types ascend. Unmet, card
    // 100 has 14 and 16 open, then 11 and 15 locked; once it is met, 11 opens and moves to the
    // front. For 200, voice 11 is dropped because card 100 already has it, which leaves 21.
    struct Case {
        const char* name;
        std::int64_t id;
        bool met;
        std::vector<std::int64_t> voices;
        std::vector<bool> open;
    } cases[] = {
        {"unmet base", 100, false, {14, 16, 11, 15}, {true, true, false, false}},
        {"met base", 100, true, {11, 14, 16, 15}, {true, true, true, false}},
        {"evolved form", 200, true, {21}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A meeting stays in the book for the cases that follow, so the unmet case for card 100
        // has to run before the met one.
        if (c.met) meet(c.id);
        const std::vector<VoiceArchiveCellData> rows = VoiceArchiveTableView::buildRows(c.id, &info);
        EXPECT_EQ(voiceIds(rows), c.voices);
        std::vector<bool> open;
        for (const VoiceArchiveCellData& r : rows)
            open.push_back(r.unlocked);
        EXPECT_EQ(open, c.open);
    }
    // Only the first "%type%" of a header takes the form's name.
    const auto rows = VoiceArchiveTableView::buildRows(100, nullptr);
    // Card 100 was met in the loop, so its type 1 voice is in front even without server data. Its
    // header "[greet %type% %type%]" takes "[base]" once, and the second mark is left as it
    // stands.
    EXPECT_EQ(rows[0].header, "[greet [base] %type%]");
}

TEST_F(VoiceArchiveTableViewTest, CellsShowTheLineOrWhatOpensItAndOnlyOpenRowsReportTheirVoice) {
    // The line has spaces, a line break and a tab around its words; the cell is expected to show
    // them run together as "hellothere".
    voice(100, 1, 1, 11, " hello \n there\t");
    voice(100, 31, 1, 15, "bond line");
    VoiceArchiveTableView* view = VoiceArchiveTableView::create(engine::Size(320, 110));
    ASSERT_TRUE(view);
    scene->addChild(view);
    std::vector<long> clicked;
    view->setCallbackOnClicked([&](long id) { clicked.push_back(id); });
    // The meeting is recorded before the rows are built, which makes voice 11 the open row 0.
    // Voice 15 has no server data to open it and becomes the locked row 1.
    meet(100);
    view->setupDataSource(100, nullptr);
    view->reloadData();
    view->setupScrollBar(0);
    EXPECT_EQ(view->getScrollBar(), nullptr); // two rows fit

    // Finds the custom part inside a table cell by its name. It gives null when the row has no
    // cell at the moment or the part is missing, which is why both results are asserted before
    // use.
    auto partOf = [&](ssize_t idx) {
        engine::TableViewCell* cell = view->cellAtIndex(idx);
        return cell ? dynamic_cast<VoiceArchiveTableCell*>(cell->getChildByName(VoiceArchiveTableCell::kName))
                    : nullptr;
    };
    VoiceArchiveTableCell* open = partOf(0);
    VoiceArchiveTableCell* locked = partOf(1);
    ASSERT_TRUE(open && locked);
    EXPECT_EQ(open->getText("_textVoiceText"), "hellothere");
    EXPECT_TRUE(open->getNodeVisible("_textVoiceText"));
    EXPECT_FALSE(open->getNodeVisible("_textUnreleased"));
    EXPECT_EQ(locked->getText("_textRequiredCondition"), "[bond rank]");
    EXPECT_FALSE(locked->getNodeVisible("_textVoiceText"));
    EXPECT_TRUE(locked->getNodeVisible("_textUnreleased"));
    // The locked row is touched first: if it reported its voice, 15 would stand in front of 11 in
    // the list.
    view->cellTouched(view->cellAtIndex(1));
    view->cellTouched(view->cellAtIndex(0));
    EXPECT_EQ(clicked, std::vector<long>{11});

    // Unmet: a base form asks to be met; an evolved one names the form to grow into.
    EXPECT_EQ(testsupport::TestAccess::requiredConditionTextOf<VoiceArchiveTableCell>(200, 1),
              "[sun][ to open]");
    // Type 16 is open from the start, so there is no condition to show.
    EXPECT_EQ(testsupport::TestAccess::requiredConditionTextOf<VoiceArchiveTableCell>(100, 16), "");
    // Card 100 was met earlier in this test. Emptying the book makes it unmet again, so that the
    // next check gets the text asking for a meeting.
    TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
    EXPECT_EQ(testsupport::TestAccess::requiredConditionTextOf<VoiceArchiveTableCell>(100, 1), "[meet him]");

    // A list taller than the view gets its bar, once.
    for (int seq = 2; seq <= 6; ++seq)
        voice(100, 16, seq, 100 + seq);
    // The five voices just added bring the list from two rows to seven. The data source is set up
    // again so that the view takes them in, and the bar is asked for after the reload, when the
    // new length is known.
    view->setupDataSource(100, nullptr);
    view->reloadData();
    view->setupScrollBar(0);
    ASSERT_NE(view->getScrollBar(), nullptr);
    // The bar hangs beside the view, on the view's own parent, so the view must already be in a
    // scene when the bar is set up.
    EXPECT_EQ(view->getScrollBar()->getParent(), scene);
}

} // namespace
