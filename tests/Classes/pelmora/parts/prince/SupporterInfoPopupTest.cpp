// Another player's supporters read from the popup's layout: slots by support type, the
// details of the selected slot, the tab kept from one popup to the next, taps on the
// other row, and the close button answered once.
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/SupporterEditList.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TestAccess.h"

namespace {

// Fills the master-data DAOs with one card, its voice and one memory piece, opens the popup in a
// scene, and checks it through named layout nodes and TestAccess. SetUp sets the search path and
// registers the class loaders before any popup is built from the layout. open() stores the popup
// in the fixture, and text(), visible() and TearDown work on that pointer, so a test that gets rid
// of its popup must also clear it. Supporters are handed over by address and live in the fixture,
// so they outlast the popup that was given them.
class SupporterInfoPopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Without PELMORA_SOURCE_DIR the resources are looked for below the working directory, as
        // "./resources/".
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The flag is static and survives from one test to the next. Without this reset, a test
        // that ends on the memory-piece tab would decide which tab the next one opens on.
        SupporterInfoPopup::_isPrinceTab = true;
        MCard card;
        card.cardId = 103;
        card.name = "Third";
        card.attr = 3;
        card.cost = 1200;
        card.maxLimitBreakCount = 4;
        MCardDao::updateEntity(card);
        // The voice is reached in two steps: card 103 leads to voice 7 through this row, and voice
        // 7 leads to its name. The "CV:Voice" label needs both rows.
        MCvInside inside;
        inside.cvId = 7;
        inside.cardId = 103;
        MCvInsideDao::updateEntity(inside);
        MCv cv;
        cv.cvId = 7;
        cv.cvName = "Voice";
        MCvDao::updateEntity(cv);
        MMemoryPiece piece;
        piece.memoryPieceId = 500;
        piece.name = "Piece";
        piece.maxLimitBreakCount = 4;
        MMemoryPieceDao::updateEntity(piece);

        third.attributeSupportType = 2;
        // The player's ids (9003, 8001) differ from the master ids (103, 500), so a slot list that
        // held the wrong kind of id would fail its comparison.
        third.supportCardDto.userCardId = 9003;
        third.supportCardDto.cardId = 103;
        third.supportCardDto.cardLevel = 40;
        third.supportCardDto.maxCardLevel = 60;
        third.supportCardDto.limitBreakCount = 2;
        third.supportMemoryPiece.userMemoryPieceId = 8001;
        third.supportMemoryPiece.memoryPieceId = 500;
        third.supportMemoryPiece.hp = 1500;
        // Type 99 belongs to no slot, so the recognisable id 9999 must not turn up in the slot
        // list.
        noSlot.attributeSupportType = 99;
        noSlot.supportCardDto.userCardId = 9999;
        noSlot.supportCardDto.cardId = 103;
    }
    void TearDown() override {
        // The popup leaves the scene and a frame runs before the DAOs are emptied and the loader
        // libraries destroyed, so no popup is on show while its data goes away.
        if (popup) popup->removeFromParent();
        frames(1);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
        MCvDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        EngineFixture::TearDown();
        // The shared loader and parser instances go last, after the base fixture is done; the next
        // SetUp registers its class loaders again.
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    SupporterInfoPopup* open(const std::vector<ConfigSupporter*>& supporters) {
        popup = SupporterInfoPopup::createPopup(supporters);
        // One below the largest 32-bit integer, which puts the popup above practically everything
        // else in the scene.
        if (popup) scene->addChild(popup, 2147483646);
        frames(1);
        return popup;
    }
    std::string text(const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
    // A node the layout does not have also counts as not visible, so a false result alone does not
    // prove that the name exists.
    bool visible(const char* member) {
        engine::Node* node = popup->getObject(member);
        return node && node->isVisible();
    }

    ConfigSupporter third;  // slot 3
    ConfigSupporter noSlot; // no attribute support type
    // Null whenever no popup is left to remove; TearDown relies on that.
    SupporterInfoPopup* popup = nullptr;
};

// The slot list is bound outside the name map: a layout that leaves it out writes the member
// assertion once, as one that gives it as another kind does; the real layout writes none.
TEST_F(SupporterInfoPopupTest, ASlotListTheLayoutLeavesOutIsReported) {
    const std::string source = "Classes/pelmora/parts/prince/SupporterInfoPopup";
    ErrorLines errors;
    // Counts afresh from errors.lines on each call, so clearing the lines is enough to start the
    // next case at zero.
    auto reports = [&] {
        int n = 0;
        for (const std::string& line : errors.lines)
            if (ErrorLines::isMemberReport(line, source)) ++n;
        return n;
    };
    ASSERT_NE(open({&third}), nullptr);
    EXPECT_EQ(reports(), 0) << "the layout has its list";

    const struct {
        const char* name;
        engine::Node* offered; // null: the name is never offered
        int expected;
    } cases[] = {{"left out", nullptr, 1},
                 {"of another kind", engine::Node::create(), 1},
                 {"a slot list", SupporterEditList::create(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.lines.clear();
        // Made with create() instead of createPopup(), so the only member it is offered by name is
        // the one of the case.
        engine::RefPtr<SupporterInfoPopup> bare(SupporterInfoPopup::create());
        // The name is right in both offered cases and only the kind of node differs; a plain Node
        // must still count as a missing list.
        if (c.offered) bare->onAssignCCBMemberVariable(bare.get(), "supporter_edit_list", c.offered);
        bare->reportMissingMembers();
        EXPECT_EQ(reports(), c.expected);
    }
}

TEST_F(SupporterInfoPopupTest, SlotsFollowTheSupportTypeAndTheEmptyFirstSlotShowsNothing) {
    ASSERT_NE(open({&third, &noSlot}), nullptr);
    ASSERT_NE(popup->getSupporterEditList(), nullptr);
    // The lists start at index 0 while slots start at 1: support type 2 is slot 3 and therefore
    // index 2. Slots without a supporter hold 0.
    EXPECT_EQ(testsupport::TestAccess::princeIdsOf(*popup),
              (std::vector<std::int64_t>{0, 0, 9003, 0, 0, 0, 0}));
    EXPECT_EQ(testsupport::TestAccess::memopiIdsOf(*popup),
              (std::vector<std::int64_t>{0, 0, 8001, 0, 0, 0, 0}));
    // Slot 1 is selected on opening whether or not it is filled. Here it is empty, so the
    // "unselected" node stands in for the details.
    EXPECT_EQ(testsupport::TestAccess::selectedSlotOf(*popup), 1);
    EXPECT_TRUE(visible("node_unselected"));
    EXPECT_FALSE(visible("node_prince"));

    // Selecting and showing are called by hand here. The tab test goes through the thumbnail's
    // delegate instead and needs neither call.
    popup->callbackOnPrinceClicked(popup->getSupporterEditList()->getPrinceThumbnail(3), 3);
    popup->showPrinceInfo();
    EXPECT_TRUE(visible("node_prince"));
    EXPECT_FALSE(visible("node_unselected"));
    EXPECT_EQ(text("txt_prince_name"), "Third");
    EXPECT_EQ(text("txt_cv"), "CV:Voice");
    // The two halves come from different places: 2 is the supporter's own count, 4 the maximum in
    // the card's master row. Both halves of the level, 40 and 60, come from the supporter.
    EXPECT_EQ(text("txt_limit_breakValue"), "2/4");
    EXPECT_EQ(text("txt_prince_level"), "40/60");
    // The cost is the master row's 1200, written with a thousands separator.
    EXPECT_EQ(text("txt_costValue"), "1,200");
    EXPECT_FALSE(visible("_dearnessLevelLabel"));
    EXPECT_TRUE(visible("ccb_prince_rare"));
    EXPECT_FALSE(visible("ccb_prince_limit_break_rare"));
}

TEST_F(SupporterInfoPopupTest, TooManySupportersLeaveThePopupUnfilled) {
    // One more than the seven slots. The same supporter eight times is enough, as the number alone
    // is what differs from a list that fits.
    std::vector<ConfigSupporter*> eight(8, &third);
    ASSERT_NE(open(eight), nullptr);
    // Unfilled means an empty list, not seven zeros, and selected slot 0 instead of the 1 of a
    // filled popup. The popup is still created.
    EXPECT_TRUE(testsupport::TestAccess::princeIdsOf(*popup).empty());
    EXPECT_EQ(testsupport::TestAccess::selectedSlotOf(*popup), 0);
}

TEST_F(SupporterInfoPopupTest, TheTabOutlivesThePopupAndATapOnTheOtherRowSwitchesBack) {
    ASSERT_NE(open({&third}), nullptr);
    popup->switchTab();
    EXPECT_FALSE(SupporterInfoPopup::_isPrinceTab);
    // The first popup is gone before the second is made, so only the static flag can carry the tab
    // over.
    popup->removeFromParent();
    popup = nullptr;
    frames(1);

    ASSERT_NE(open({&third}), nullptr);
    EXPECT_FALSE(SupporterInfoPopup::_isPrinceTab) << "opens on the memory-piece tab";
    auto* tab = dynamic_cast<MemopiTab*>(popup->getObject("memopi_tab"));
    ASSERT_NE(tab, nullptr);
    // In this strip "active" belongs to the tab that is not on show: while memory pieces are
    // displayed the prince tab is active, and after the switch back it is the other way round.
    EXPECT_TRUE(tab->isPrinceTabActive());
    EXPECT_FALSE(tab->isMemopiTabActive());
    SupporterEditList* list = popup->getSupporterEditList();
    ASSERT_NE(list, nullptr);
    // A tap on the row of the current tab selects slot 3 and fills the details by itself, without
    // a call to showMemopiInfo().
    list->getMemopiThumbnail(3)->getDelegate()->onTap(list->getMemopiThumbnail(3), 0, 0);
    EXPECT_EQ(testsupport::TestAccess::selectedSlotOf(*popup), 3);
    EXPECT_TRUE(visible("node_memopi"));
    EXPECT_EQ(text("txt_memopi_name"), "Piece");
    EXPECT_EQ(text("txt_memopi_hp"), "1,500");

    // This row belongs to the other tab, so one tap has to do two things: flip the static flag and
    // keep slot 3 as the selected one.
    list->getPrinceThumbnail(3)->getDelegate()->onTap(list->getPrinceThumbnail(3), 0, 0);
    EXPECT_TRUE(SupporterInfoPopup::_isPrinceTab);
    EXPECT_FALSE(tab->isPrinceTabActive()); // the strip follows the tap on the other row
    EXPECT_TRUE(tab->isMemopiTabActive());
    EXPECT_EQ(testsupport::TestAccess::selectedSlotOf(*popup), 3);
    EXPECT_TRUE(visible("node_prince"));
}

TEST_F(SupporterInfoPopupTest, CloseIsAnsweredOnceAndTheOwnerRemovesThePopup) {
    ASSERT_NE(open({&third}), nullptr);
    int closes = 0;
    popup->setCallbackOnClose([&](SupporterInfoPopup*) { ++closes; });
    // With a close callback set, the popup answers the first key and stays in the scene until its
    // owner removes it, so the second key still reaches it and must be ignored.
    popup->keyBackClicked();
    popup->keyBackClicked();
    EXPECT_EQ(closes, 1);

    // Without a close callback the end timeline runs; at its end the closed callback.
    popup->removeFromParent();
    popup = nullptr;
    // A new popup is needed, as the first one has already answered its close.
    ASSERT_NE(open({&third}), nullptr);
    int closed = 0;
    popup->setCallbackOnClosed([&](SupporterInfoPopup* p) {
        ++closed;
        // The popup is removed from inside its own callback, which it has to survive.
        p->removeFromParent();
    });
    popup->keyBackClicked();
    // Enough frames for the end timeline to finish; the closed callback comes only after it.
    frames(30);
    EXPECT_EQ(closed, 1);
    // The callback has already removed the popup, so TearDown must not touch the pointer.
    popup = nullptr;
}

TEST_F(SupporterInfoPopupTest, TheLargeThumbnailsOpenSkillPopupsThatTakeTheBackKeyFirst) {
    ASSERT_NE(open({&third}), nullptr);
    int closes = 0;
    popup->setCallbackOnClose([&](SupporterInfoPopup*) { ++closes; });
    // Slot 1, selected on opening, is empty; slot 3 gives the large thumbnail a card to open the
    // skills of.
    popup->callbackOnPrinceClicked(popup->getSupporterEditList()->getPrinceThumbnail(3), 3);
    popup->showPrinceInfo();
    auto* princeThumb = dynamic_cast<PrinceThumbnailViewItem*>(popup->getObject("ccb_prince_thumb"));
    ASSERT_NE(princeThumb, nullptr);
    ASSERT_NE(princeThumb->getDelegate(), nullptr);
    princeThumb->getDelegate()->onTap(princeThumb, 0, 0);
    // The skill popup is a child of the info popup, not of the scene, and is found by its node
    // name.
    auto* skills = dynamic_cast<PrinceSkillPopup*>(popup->getChildByName(PrinceSkillPopup::kNodeName));
    ASSERT_NE(skills, nullptr);
    // Waits until the popup is open, but for 60 frames at most, so a popup that never opens fails
    // the next check instead of hanging the test.
    for (int i = 0; i < 60 && skills->getState() != PelmoraPopupBase::kOpen; ++i)
        frames(1);
    ASSERT_EQ(skills->getState(), PelmoraPopupBase::kOpen);
    // The key is given to the info popup, which passes it on: the skill popup starts closing while
    // the info popup's close count stays at 0.
    popup->keyBackClicked();
    EXPECT_EQ(skills->getState(), PelmoraPopupBase::kClosing);
    frames(60);
    EXPECT_EQ(popup->getChildByName(PrinceSkillPopup::kNodeName), nullptr);
    EXPECT_EQ(closes, 0) << "the info popup stays open";

    popup->switchTab();
    popup->callbackOnMemopiClicked(popup->getSupporterEditList()->getMemopiThumbnail(3), 3);
    popup->showMemopiInfo();
    auto* pieceThumb = dynamic_cast<MemopiThumbnailViewItem*>(popup->getObject("ccb_memopi_thumb"));
    ASSERT_NE(pieceThumb, nullptr);
    ASSERT_NE(pieceThumb->getDelegate(), nullptr);
    // The piece is opened with a long tap, where the card above took a plain one.
    pieceThumb->getDelegate()->onLongTap(pieceThumb, 0, 0);
    ASSERT_NE(dynamic_cast<MemopiSkillPopup*>(popup->getChildByName(MemopiSkillPopup::kNodeName)), nullptr);
    // The opening is not polled here; a fixed 30 frames are allowed before the key is sent.
    frames(30);
    popup->keyBackClicked();
    frames(60);
    EXPECT_EQ(popup->getChildByName(MemopiSkillPopup::kNodeName), nullptr);
    EXPECT_EQ(closes, 0);
    popup->keyBackClicked();
    EXPECT_EQ(closes, 1) << "with no skill popup left the key closes the info popup";
}

} // namespace
