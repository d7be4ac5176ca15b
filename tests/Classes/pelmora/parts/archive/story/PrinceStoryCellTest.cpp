// A prince story row from its layout: the new mark, the read button held back for a read-back
// or rewarded story, and for a closed story the card that may open it and the condition text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/parts/archive/story/PrinceStoryCell.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// Stands in for the owner of the row and notes each call with its arguments, so a test can check
// both how often a button reached the delegate and what it passed on.
class Recorder : public IPrinceStoryCellDelegate {
public:
    void readStory(int index) override { reads.push_back(index); }
    void gotoNewStoryScene(long userCardId, long cardId, int seq) override {
        newStories.emplace_back(userCardId, cardId, seq);
    }
    std::vector<int> reads;
    std::vector<std::tuple<long, long, int>> newStories;
};

class PrinceStoryCellTest : public CustomClassPartsFixture {
protected:
    // Layouts come from the source tree, taken from the environment or else from the current
    // directory. The language lines are written and their folder added before the parser is
    // dropped, so its next use can find them.
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        texts.write(testsupport::kLanguageFile, "10479=[ok]\n10482=[part 1]\n10489=[new]\n"
                                                "10526=[held]\n10537=[Lv]\n10538=[secret]\n"
                                                "10539=[sun/moon]\n");
        files->addSearchPath(texts.path() + "/", true);
        CCINIParserManager::destroyInstance();
        // The same account that owned() writes into its cards; the two have to change together for
        // those cards to be the player's.
        PlatformUtils::set64AccoutId("5");
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        PlatformUtils::resetForTests();
        CustomClassPartsFixture::TearDown();
    }
    // The cell gets the recorder as its delegate. The recorder is a member of the fixture, so it
    // is still alive while TearDown takes the scene apart.
    PrinceStoryCell* cell() {
        PrinceStoryCell* c = PrinceStoryCell::createNode(&recorder);
        if (c) scene->addChild(c);
        return c;
    }
    static void story(int seq, int total, int subType = 0) {
        MCardStory s;
        s.cardId = 100;
        s.cardStorySeqNo = seq;
        s.cardStoryTotalSeqNo = total;
        s.cardStorySubType = subType;
        MCardStoryDao::updateEntity(s);
    }
    // Every card made here is a copy of card 100 and differs in its id, level and sun and moon
    // points, which are what the cell chooses between.
    static void owned(std::int64_t id, int level, int sun = 0, int moon = 0) {
        TUserCard c;
        c.userCardId = id;
        c.cardId = 100;
        c.accountId = 5;
        c.cardLevel = level;
        c.characterSun = sun;
        c.characterMoon = moon;
        TUserCardDao::updateEntity(c);
    }
    // A row that is not marked readable, so it shows its condition. A userCardId of 0 means the
    // row names no card, and the cell then looks through the player's own cards; otherwise
    // cardLevel is the level of the named card.
    static CellQuestStory closed(int seq, int needLevel, std::int64_t userCardId = 0, int cardLevel = 0) {
        CellQuestStory row;
        row.cardId = 100;
        row.cardStorySeqNo = seq;
        row.requiredLevel = needLevel;
        row.userCardId = userCardId;
        row.levelValue = cardLevel;
        row.isNewStoryAllowed = true;
        return row;
    }
    testsupport::TempDir texts{"story-cell-texts"};
    Recorder recorder;
};

TEST_F(PrinceStoryCellTest, AClosedRowSaysWhatOpensItOrOffersTheNewStory) {
    story(1, 3);
    story(2, 3);
    story(4, 4, 4);
    struct Case {
        const char* what;
        CellQuestStory row;
        const char* text;
        bool newStory;
    };
    CellQuestStory notAllowed = closed(2, 20, 7, 25);
    notAllowed.isNewStoryAllowed = false;
    CellQuestStory noLevelFirst = closed(1, 0, 7, 25);
    noLevelFirst.isNewStoryAllowed = false;
    CellQuestStory noLevelLater = closed(2, 0, 7, 25);
    noLevelLater.isNewStoryAllowed = false;
    const Case cases[] = {
        {"its card below the level", closed(2, 20, 7, 10), "[Lv]20", false},
        {"the level reached, new stories not allowed yet", notAllowed, "[Lv][ok]", false},
        {"the level reached", closed(2, 20, 7, 25), "[new]", true},
        {"no level: the first part of several", noLevelFirst, "[part 1]", false},
        {"no level: a later part", noLevelLater, "", false},
        {"no card of the player at the level", closed(2, 30), "[Lv]30", false},
    };
    // Serves the last case, which names no card: level 12 is below 30, so the condition stays. The
    // cases naming card 7 have no such card in the table and go by the level in the row itself.
    owned(8, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrinceStoryCell* row = cell();
        ASSERT_NE(row, nullptr);
        row->applyData(c.row);
        EXPECT_EQ(row->getText("textDisable"), c.text);
        EXPECT_EQ(row->getNodeVisible("nodeButtonNewStory"), c.newStory);
        EXPECT_TRUE(row->getNodeVisible("nodeDisable"));
        EXPECT_FALSE(row->getNodeVisible("nodeButtonRead"));
        // Takes the row off the scene before the next case makes its own; row must not be used
        // after this.
        row->removeFromParent();
    }
}

TEST_F(PrinceStoryCellTest, WithoutAUserCardTheFirstCardOfTheHighestLevelOpensTheNewStory) {
    story(2, 3);
    // Cards 12 and 9 tie at level 40 and the higher id is written first, so the expected 9 shows
    // that a tie goes to the lower id and not to the order of writing. Card 5 reaches the required
    // 20 too but loses on level.
    owned(12, 40);
    owned(9, 40);
    owned(5, 30);
    PrinceStoryCell* row = cell();
    ASSERT_NE(row, nullptr);
    row->applyData(closed(2, 20));
    EXPECT_EQ(row->getText("textDisable"), "[new]");
    row->onClickButtonNewStory(nullptr, PartsBase::kTouchUpInside);
    ASSERT_EQ(recorder.newStories.size(), 1u);
    // The order is user card, card, story seq, as in gotoNewStoryScene.
    EXPECT_EQ(recorder.newStories[0], std::make_tuple(9L, 100L, 2));
}

TEST_F(PrinceStoryCellTest, ASunSecretStoryTakesACardWithAsMuchMoonAsSun) {
    story(4, 4, 4);
    // Equal points, 3 and 3, are enough for the sun story. Card 8 would win on level, 50 against
    // 40, so the expected 7 shows that the balance is checked before the highest level is taken.
    owned(7, 40, 3, 3);
    owned(8, 50, 2, 5); // leans to the moon: not for a sun story
    PrinceStoryCell* row = cell();
    ASSERT_NE(row, nullptr);
    row->applyData(closed(4, 20));
    row->onClickButtonNewStory(nullptr, PartsBase::kTouchUpInside);
    ASSERT_EQ(recorder.newStories.size(), 1u);
    EXPECT_EQ(std::get<0>(recorder.newStories[0]), 7L);
}

TEST_F(PrinceStoryCellTest, AReadBackRowHoldsItsReadButtonAndTheNextRowShowsItsOutlineAgain) {
    story(1, 1);
    // Readable and read-back at once: the hold wins, so the read button gives way to the [held]
    // text and the outline is hidden although it has a text. The new mark follows isRead alone.
    CellQuestStory held;
    held.cardId = 100;
    held.cardStorySeqNo = 1;
    held.isReadable = true;
    held.isReadBack = true;
    held.outlineText = "told";
    held.userCardId = 7;
    held.isRead = false;
    PrinceStoryCell* row = cell();
    ASSERT_NE(row, nullptr);
    row->applyData(held);
    EXPECT_FALSE(row->getNodeVisible("nodeButtonRead"));
    EXPECT_TRUE(row->getNodeVisible("nodeDisable"));
    EXPECT_EQ(row->getText("textDisable"), "[held]");
    EXPECT_TRUE(row->getNodeVisible("nodeButtonNewStory"));
    EXPECT_FALSE(row->getNodeVisible("labelOutline"));
    EXPECT_TRUE(row->getNodeVisible("iconNew"));

    // A copy that changes two flags, applied to the same row object, so whatever the held row hid
    // or showed has to be set back.
    CellQuestStory open = held;
    open.isReadBack = false;
    open.isRead = true;
    // Taken between the two calls of applyData, so it is the place given by the first one. A row
    // that shifted its label from the current position would drift with each reuse.
    const float y = row->getNodePositionY("labelOutline");
    row->applyData(open);
    EXPECT_TRUE(row->getNodeVisible("labelOutline"));
    EXPECT_TRUE(row->getNodeVisible("nodeButtonRead"));
    EXPECT_FALSE(row->getNodeVisible("nodeDisable"));
    EXPECT_FALSE(row->getNodeVisible("iconNew"));
    EXPECT_FLOAT_EQ(row->getNodePositionY("labelOutline"), y)
        << "placed from the first measure, not moved again";
}

TEST_F(PrinceStoryCellTest, ABareRecordShowsNoRewardBalloonAndADisabledBalanceNeverShows) {
    // A base card with a sun and a moon form, owned with points on both sides.
    for (CharacterType type : {CharacterType::Sun, CharacterType::Moon}) {
        MCardEvolution evo;
        evo.cardId = 100;
        // Adding the enum's value gives each form an id of its own next to the base card 100.
        evo.evoAfterCardId = 100 + static_cast<int>(type);
        evo.characterType = type;
        MCardEvolutionDao::updateEntity(evo);
    }
    // Sun 3 and moon 2 differ, so the labels checked below would show it if the two sides were
    // swapped.
    owned(7, 10, 3, 2);
    story(1, 1);
    story(2, 2);
    CellQuestStory row;
    row.cardId = 100;
    row.cardStorySeqNo = 1;
    row.userCardId = 7;
    row.isReadable = true;
    row.hasBalance = true;
    PrinceStoryCell* c = cell();
    ASSERT_NE(c, nullptr);
    c->applyData(row);
    EXPECT_FALSE(c->getNodeVisible("balloonStone")) << "neither held back nor rewarded";
    EXPECT_TRUE(c->getNodeVisible("nodeButtonRead"));
    EXPECT_TRUE(c->getNodeVisible("nodeBalance"));
    EXPECT_EQ(c->getText("labelBalancePoint1"), ":3");
    EXPECT_EQ(c->getText("labelBalancePoint2"), ":2");

    // hasBalance stays true and the same cell is filled again, so this flag alone has to hide a
    // balance that was showing a moment ago.
    row.storyFlagC = false;
    c->applyData(row);
    EXPECT_FALSE(c->getNodeVisible("nodeBalance"));
    EXPECT_FALSE(c->setBalancePoint(true)) << "not even when forced";
}

} // namespace
