// The finished-story popup from its layout: which finished stories of a prince are listed in
// which block, the divider's form mark, the popup's growth up to its largest height, the
// selection that enables reading (never for a held-back story) and one close per popup.
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryCell.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Popup = PrinceFinishedStoryPopup;
constexpr long kUserCard = 500;
constexpr std::int64_t kCard = 1001;

// Supplies one owned card and helpers that write its stories, open the popup and look into its
// table. Data has to be written before open(), since the popup builds its list as it is created.
class PrinceFinishedStoryPopupTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        TUserCard owned;
        owned.userCardId = kUserCard;
        owned.cardId = kCard;
        TUserCardDao::updateEntity(owned);
    }
    // A card story with its header, and the player's status of it.
    static void finished(int seqNo, int totalSeqNo, int playStatus = 2, int subType = 0,
                         std::int64_t userCardId = kUserCard, bool withHeader = true) {
        // Writes up to three linked records. The status names the card and episode number, the
        // card story carries the story id, and the header found under that id carries the title.
        MCardStory story;
        story.cardId = kCard;
        story.cardStorySeqNo = seqNo;
        story.cardStoryTotalSeqNo = totalSeqNo;
        story.cardStorySubType = subType;
        // This is the story id that leads to the header: episode 2 gives 9002, the id the read
        // callback later reports.
        story.cardStoryTypeParam = 9000 + seqNo;
        MCardStoryDao::updateEntity(story);
        // Leaving out the header keeps the row in the list but without title and story id.
        if (withHeader) {
            MStory header;
            header.storyId = story.cardStoryTypeParam;
            header.storyTitle = "S" + std::to_string(seqNo);
            MStoryDao::updateEntity(header);
        }
        TUserCardStoryStatus status;
        status.userCardId = userCardId;
        status.cardId = kCard;
        status.cardStorySeqNo = seqNo;
        // Of the values used here, 2 and 3 count as finished and 1 as only begun.
        status.playStatus = static_cast<PlayStatus>(playStatus);
        TUserCardStoryStatusDao::updateEntity(status);
    }
    // Creates a new popup on each call, so a test can change the data and open another beside the
    // first. A null result is returned for the caller to assert.
    Popup* open() {
        Popup* popup = Popup::createFromFile(kUserCard);
        if (popup) scene->addChild(popup);
        return popup;
    }
    static std::vector<std::string> titles(const std::vector<PrinceFinishedStoryCellInfo>& block) {
        std::vector<std::string> out;
        for (const PrinceFinishedStoryCellInfo& row : block)
            out.push_back(row.storyTitle);
        return out;
    }
    // Null has two meanings here: there is no cell at the index, or its part is not a story row.
    // The tests use the second to recognise the divider.
    static PrinceFinishedStoryCell* rowAt(Popup* popup, int index) {
        engine::TableViewCell* cell = popup->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<PrinceFinishedStoryCell*>(cell->getChildByTag(Popup::kPartTag)) : nullptr;
    }
    // Calls the table's callback directly, so no real touch or position on the screen is needed.
    static void touch(Popup* popup, int index) {
        popup->tableCellTouched(popup->getTableView(), popup->getTableView()->cellAtIndex(index));
    }
    static bool hasScrollBar(Popup* popup) {
        for (engine::Node* child : popup->getObject("node_scroll")->getChildren())
            if (dynamic_cast<SpriteBuilderScrollBar*>(child)) return true;
        return false;
    }
    using Titles = std::vector<std::string>;
};

// Eight stories and one stray status, each there for its own reason to be listed, sorted or left
// out.
TEST_F(PrinceFinishedStoryPopupTest, FinishedStoriesFallBeforeOrAfterTheDividerAndOneSecretIsListed) {
    // Stories 1, 2, 5 and 8, whose total number equals their own, end up in the first block. Story
    // 3, with total 1, ends up in the second.
    finished(1, 1);
    finished(2, 2);
    finished(3, 1);
    finished(4, 2, 1);                      // begun, not finished
    finished(5, 5, 2, 3);                   // the first secret story
    finished(6, 6, 2, 3);                   // a second secret story: left out
    finished(7, 7, 2, 0, 501);              // another prince's
    finished(8, 8, 3, 0, kUserCard, false); // no story header: an empty row
    TUserCardStoryStatus orphan;            // a status without its card story: left out
    orphan.userCardId = kUserCard;
    orphan.cardId = kCard;
    orphan.cardStorySeqNo = 40;
    orphan.playStatus = PLAY_STATUS_CLEARED;
    TUserCardStoryStatusDao::updateEntity(orphan);

    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Only S5 of the two secret stories is listed, and the last entry is the row of story 8, whose
    // title is empty for want of a header.
    EXPECT_EQ(titles(testsupport::TestAccess::firstBlockOf(*popup)), (Titles{"S1", "S2", "S5", ""}));
    EXPECT_EQ(titles(testsupport::TestAccess::secondBlockOf(*popup)), (Titles{"S3"}));
    EXPECT_EQ(testsupport::TestAccess::firstBlockOf(*popup)[0].userCardId, kUserCard);
    EXPECT_EQ(testsupport::TestAccess::firstBlockOf(*popup)[0].storyId, 9001);
    EXPECT_TRUE(testsupport::TestAccess::firstBlockOf(*popup)[2].isSecretStory);
    EXPECT_EQ(testsupport::TestAccess::firstBlockOf(*popup)[3].storyId, 0)
        << "a row without its header stays empty";
    ASSERT_NE(popup->getTableView(), nullptr);
    // Four rows of the first block, the divider, and one row of the second block.
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTableView()), 6);
    // Table rows after the divider are shifted by one. With four rows in the first block, table
    // row 4 is the divider and row 5 is entry 0 of the second block (5 - 4 - 1).
    EXPECT_FLOAT_EQ(popup->tableCellSizeForIndex(popup->getTableView(), 4).height, 30.0f);
    EXPECT_FLOAT_EQ(popup->tableCellSizeForIndex(popup->getTableView(), 5).height, Popup::kRowHeight);
    EXPECT_EQ(rowAt(popup, 4), nullptr) << "row 4 is the divider";
    ASSERT_NE(rowAt(popup, 5), nullptr);
    EXPECT_EQ(rowAt(popup, 5)->getCellInfo().storyTitle, "S3");
}

TEST_F(PrinceFinishedStoryPopupTest, TheDividerIsRowZeroWhenOnlyLaterStoriesAreFinishedAndNoneWithoutThem) {
    // Only the second block has an entry, so the divider leads the table and the story follows as
    // row 1.
    finished(3, 1);
    Popup* after = open();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->numberOfCellsInTableView(after->getTableView()), 2);
    EXPECT_EQ(rowAt(after, 0), nullptr);
    ASSERT_NE(rowAt(after, 1), nullptr);

    // Forgets that story 3 was finished. Its card story stays in the store, but without a status
    // it is no longer listed.
    TUserCardStoryStatusDao::destroyInstance();
    finished(1, 1);
    Popup* before = open();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->numberOfCellsInTableView(before->getTableView()), 1) << "no divider";
}

// Opens a new popup for each evolution and looks at the three marks of its divider.
TEST_F(PrinceFinishedStoryPopupTest, TheDividerShowsTheMarkOfTheEvolutionThatMadeTheCard) {
    struct Case {
        const char* what;
        bool evolution;
        CharacterType type;
        int sun, moon;
        // An even Twinkle card shows no mark on the divider, unlike a finished-story cell, which
        // shows the star for it.
        const char* shown; // null for no mark
    };
    const Case cases[] = {
        {"sun", true, CharacterType::Sun, 0, 0, "node_sun_story_break"},
        {"moon", true, CharacterType::Moon, 0, 0, "node_moon_story_break"},
        {"star", true, CharacterType::Star, 0, 0, "node_star_story_break"},
        {"twinkle, more sun", true, CharacterType::Twinkle, 3, 1, "node_sun_story_break"},
        {"twinkle, more moon", true, CharacterType::Twinkle, 1, 3, "node_moon_story_break"},
        {"twinkle, even", true, CharacterType::Twinkle, 2, 2, nullptr},
        {"no evolution record", false, CharacterType::Sun, 0, 0, nullptr},
    };
    // One story after the divider is enough to have a divider at all, and as nothing comes before
    // it the divider is row 0 in each case.
    finished(3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the evolution left by the case before, which the last case, without any record,
        // depends on.
        MCardEvolutionDao::destroyInstance();
        if (c.evolution) {
            MCardEvolution evo;
            evo.cardId = 1000;
            evo.evoAfterCardId = kCard;
            evo.characterType = c.type;
            MCardEvolutionDao::updateEntity(evo);
        }
        // Reads the stored card and changes only its points, so the link to kCard written in SetUp
        // is kept.
        TUserCard owned = TUserCardDao::selectById(kUserCard);
        owned.characterSun = c.sun;
        owned.characterMoon = c.moon;
        TUserCardDao::updateEntity(owned);
        Popup* popup = open();
        ASSERT_NE(popup, nullptr);
        engine::TableViewCell* cell = popup->getTableView()->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        // Cast to the common base, because the divider is a part of the layout but not a story
        // cell.
        auto* divider = dynamic_cast<PartsBase*>(cell->getChildByTag(Popup::kPartTag));
        ASSERT_NE(divider, nullptr);
        // Checks all three marks, so a second one left visible is noticed too. With a null
        // expectation each of them must be hidden.
        for (const char* mark : {"node_sun_story_break", "node_moon_story_break", "node_star_story_break"})
            EXPECT_EQ(divider->getNodeVisible(mark), c.shown && std::string(mark) == c.shown) << mark;
        popup->removeFromParent();
    }
}

TEST_F(PrinceFinishedStoryPopupTest, ThePopupGrowsWithItsListUpToItsLargestHeightAndThenScrolls) {
    // Loaded straight from the layout without a prince, so its measures are the untouched ones the
    // filled popups are compared with.
    auto* plain = dynamic_cast<Popup*>(PartsBase::loadUI(Popup::kLayout));
    ASSERT_NE(plain, nullptr);
    scene->addChild(plain);
    const float view = plain->getNodeContentSizeHeight("node_scroll");
    const float largest = plain->getNodeContentSizeHeight("node_max");
    // The test has no meaning unless the layout leaves room to grow and shows at least one row
    // without growing.
    ASSERT_LT(view, largest);
    const int fitting = static_cast<int>(view / Popup::kRowHeight);
    ASSERT_GE(fitting, 1);

    Popup* empty = open();
    ASSERT_NE(empty, nullptr);
    EXPECT_FLOAT_EQ(empty->getModifiedHeight(), 0.0f);
    EXPECT_FLOAT_EQ(empty->getNodeContentSizeHeight("popupFrame"),
                    plain->getNodeContentSizeHeight("popupFrame"));
    EXPECT_FALSE(empty->getBtnEnable("_btnRead"));
    EXPECT_FALSE(hasScrollBar(empty));

    // Always more rows than the largest height can hold. If that were 300 and a row 60, this would
    // give 5 + 3 = 8 rows, or 480, so the popup must stop at 300 and scroll.
    const int many = static_cast<int>(largest / Popup::kRowHeight) + 3;
    for (int seq = 1; seq <= many; ++seq)
        finished(seq, seq);
    Popup* tall = open();
    ASSERT_NE(tall, nullptr);
    // The growth stops at the largest height, however long the list is. The frame gains all of it,
    // while the title moves up and the buttons move down by half each, so the popup grows evenly
    // around its middle.
    const float e = largest - view;
    EXPECT_FLOAT_EQ(tall->getNodeContentSizeHeight("node_scroll"), largest);
    EXPECT_FLOAT_EQ(tall->getNodeContentSizeHeight("popupFrame"),
                    plain->getNodeContentSizeHeight("popupFrame") + e);
    EXPECT_FLOAT_EQ(tall->getNodePositionY("node_title"), plain->getNodePositionY("node_title") + e / 2);
    EXPECT_FLOAT_EQ(tall->getNodePositionY("node_button"), plain->getNodePositionY("node_button") - e / 2);
    EXPECT_TRUE(hasScrollBar(tall));
}

TEST_F(PrinceFinishedStoryPopupTest, ASecondTouchClearsTheSelectionAndAHeldBackStoryIsNeverReadable) {
    finished(1, 1);
    finished(2, 2);
    // Marks episode 2 as held back in the story list configuration. The entry is matched by owned
    // card, card and episode number, so these three have to agree with the story written above.
    TUserCardStoryStatusInfo heldBack(0, 0, 0);
    heldBack.userCardId = kUserCard;
    heldBack.cardId = kCard;
    heldBack.cardStorySeqNo = 2;
    heldBack.isReadBackFlg = true;
    // Set before open(), as the rows take the held-back flag while the list is built.
    testsupport::TestAccess::setStoryInfos(*ConfigPrinceStoryList::getInstance(),
                                           std::vector<TUserCardStoryStatusInfo>{heldBack});
    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getBtnEnable("_btnRead"));

    touch(popup, 0);
    EXPECT_EQ(popup->getSelectedIndex(), 0);
    EXPECT_TRUE(popup->getBtnEnable("_btnRead"));
    // The row is fetched again after the touch and not kept from before, because the table may
    // draw a selection with another cell.
    ASSERT_NE(rowAt(popup, 0), nullptr);
    EXPECT_TRUE(rowAt(popup, 0)->isSelected()) << "redrawn as selected";

    // Touching the selected row again clears the choice: the index goes back to -1 and reading is
    // disabled.
    touch(popup, 0);
    EXPECT_EQ(popup->getSelectedIndex(), -1);
    EXPECT_FALSE(popup->getBtnEnable("_btnRead"));

    // Row 1 is the held-back story. The touch arrives, but it selects nothing and the button stays
    // off.
    touch(popup, 1);
    EXPECT_EQ(popup->getSelectedIndex(), -1) << "a held-back story is not selectable for reading";
    EXPECT_FALSE(popup->getBtnEnable("_btnRead"));
}

TEST_F(PrinceFinishedStoryPopupTest, ReadHandsOverTheSelectedStoryOnceAndThePopupGoesAfterItsEnd) {
    finished(1, 1);
    finished(2, 2);
    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Removing the popup from the scene drops the scene's reference. This extra one keeps it alive
    // for the parent check at the end.
    popup->retain();
    std::vector<std::tuple<long, long, int>> read;
    // The callback writes into a local by reference, so it must not be called after this test
    // returns.
    popup->setCallbackOnClick([&](long story, long card, int seq) { read.emplace_back(story, card, seq); });
    touch(popup, 1);
    auto* button = dynamic_cast<engine::ControlButton*>(popup->getObject("_btnRead"));
    ASSERT_NE(button, nullptr);
    // Reading twice and then cancelling must still give one report, because the first press
    // already starts the closing.
    popup->btnEvent(button, PartsBase::kTouchUpInside);
    popup->btnEvent(button, PartsBase::kTouchUpInside);
    auto* cancel = dynamic_cast<engine::ControlButton*>(popup->getObject("_btnCancel"));
    ASSERT_NE(cancel, nullptr);
    popup->btnEvent(cancel, PartsBase::kTouchUpInside);
    // Row 1 is episode 2, so its story id is 9000 + 2.
    EXPECT_EQ(read, (std::vector<std::tuple<long, long, int>>{{9002, kCard, 2}}));
    // Stands in for the end of the closing animation. The popup leaves the scene on this signal
    // and not at the button press, so the animation can be seen to its end.
    popup->completedAnimationSequenceNamed("end");
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

} // namespace
