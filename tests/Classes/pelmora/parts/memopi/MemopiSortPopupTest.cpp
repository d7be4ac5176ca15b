// The memory-piece sort popup and its filter tab from their layouts: keys start descending,
// restoring from the state, ascending getters, reset, the disabled category and the built state.
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

// Opens the sort popup over a saved state and follows the player's choices both ways: from the
// state into the sort keys and the filter sheet, and from the popup's getters into a new state.
// The sheet is a node of its own inside the popup, and its buttons change what the popup's getters
// return. A related prince is picked in a further name popup, which answers with an index into its
// list. The sheet's scroll position is a static shared between popups, so SetUp puts it back to
// -1, which stands for no position.
class MemopiSortPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        MemopiSortPopup::s_filterScrollOffsetY = -1.f;
    }
    // The popup is handed the state's address, so the caller passes a named state that stays
    // around while the popup is open.
    MemopiSortPopup* open(ConfigSortMemopi& state) {
        MemopiSortPopup* popup = MemopiSortPopup::createFromFile(&state);
        if (popup) scene->addChild(popup);
        return popup;
    }
    // A missing button fails the test but ends only this helper, so the lines after the call still
    // run.
    static void press(PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // A button that is missing or of another class reads as not selected.
    static bool selected(PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        return button && button->isSelected();
    }
};

// "_scrollView" given as another kind or left out of the layout is the assertion line, and the
// popup opens without a filter sheet; the layout as shipped gives it.
TEST_F(MemopiSortPopupTest, AWrongOrMissingScrollViewIsTheAssertionLine) {
    const std::string needle =
        "Classes/pelmora/parts/memopi/MemopiSortPopup function:onAssignCCBMemberVariable";
    {
        // The collector has to exist before the load, since members are bound while the layout is
        // read. The block ends it before the altered layouts are tried.
        LogLines asserts(needle);
        ASSERT_NE(PartsBase::loadUI(MemopiSortPopup::kLayout), nullptr);
        EXPECT_TRUE(asserts.lines().empty());
    }
    for (bool leftOut : {false, true}) {
        SCOPED_TRACE(leftOut ? "left out" : "of another kind");
        const std::string doc = leftOut ? layoutWithoutMember(MemopiSortPopup::kLayout, "_scrollView")
                                        : layoutWithMemberAs(MemopiSortPopup::kLayout, "_scrollView", "Node");
        ASSERT_FALSE(doc.empty());
        LogLines asserts(needle);
        auto* popup = dynamic_cast<MemopiSortPopup*>(readLayoutText(doc));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        ConfigSortMemopi state(ConfigSortMemopi::SortType::Level, false, false);
        // Reading the layout text directly bypasses createFromFile, which takes the state, so the
        // state is given by hand here.
        popup->initPopup(&state);
        scene->addChild(popup);
        EXPECT_FLOAT_EQ(popup->getScrollViewOffsetY(), -1.f) << "no sheet to scroll";
        popup->removeFromParent();
    }
}

TEST_F(MemopiSortPopupTest, EveryKeyStartsDescendingAndTheSortResetRestoresTheDefaults) {
    ConfigSortMemopi state(ConfigSortMemopi::SortType::Rarity, true, false);
    // Opens the popup on the sort tab, where the keys are, instead of the filter tab.
    state.setSelectFilterTab(false);
    MemopiSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMemopiSortType(), ConfigSortMemopi::SortType::Rarity);
    EXPECT_TRUE(popup->isSelectAsc()) << "the state's order wins over the key's";
    // Choosing another key does not carry the order over: Rarity was ascending, and Cost starts
    // descending.
    press(popup, "_btnCost");
    EXPECT_EQ(popup->getMemopiSortType(), ConfigSortMemopi::SortType::Cost);
    EXPECT_FALSE(popup->isSelectAsc());
    popup->onClickedGrowLimitButton(nullptr, 32);
    press(popup, "_resetButton");
    // The reset ends at Rarity, ascending, with the grow limit on. Ascending can only come from
    // the reset here, as the press on Cost had just turned it off.
    EXPECT_EQ(popup->getMemopiSortType(), ConfigSortMemopi::SortType::Rarity);
    EXPECT_TRUE(popup->isSelectAsc());
    EXPECT_TRUE(popup->isSelectGrowLimit());
}

TEST_F(MemopiSortPopupTest, TheSavedChoicesComeBackAndTheGettersAreAscending) {
    ConfigSortMemopi state(ConfigSortMemopi::SortType::Level, false, false);
    using Skill = ConfigSortMemopi::MemopiSkillFilterType;
    state.setSkillFilterType(
        {Skill::RecoverUp, Skill::AddRecoverByPiece, Skill::ProbGuardReduce}); // 10 has no button
    // Saved ids come back as selected buttons: 1 and 5 here light "_passionStatusBtn" and
    // "_sexyStatusBtn", and the 2 below lights "_changeGuardTurnSkill".
    state.setSkillStatusAttr({1, 5});
    state.setSkillChangeGuardReduce({2});
    MemopiSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    MemopiSortPopupFilterCellNode* sheet = testsupport::findOfClass<MemopiSortPopupFilterCellNode>(popup);
    ASSERT_NE(sheet, nullptr);
    for (const char* name : {"_recoverUpSkill", "_addRecoverByPieceSkill", "_passionStatusBtn",
                             "_sexyStatusBtn", "_changeGuardTurnSkill"})
        EXPECT_TRUE(selected(sheet, name)) << name;
    EXPECT_FALSE(selected(sheet, "_hpUpSkill"));
    press(sheet, "_btnRarity5");
    press(sheet, "_btnRarity3");
    const ConfigSortMemopi built = ConfigSortMemopi::createConfigSortMemopiByMemopiSortPopup(popup);
    // The rarities come out in ascending order and not in the order of the presses, which was 5
    // and then 3.
    EXPECT_EQ(built.getSortRarityType(),
              (std::vector<MemoryPieceRarityType>{static_cast<MemoryPieceRarityType>(3),
                                                  static_cast<MemoryPieceRarityType>(5)}));
    // Three skill types went in and two come back: ProbGuardReduce has no button on the sheet, so
    // it does not survive the trip.
    EXPECT_EQ(built.getSkillFilterType(), (std::vector<Skill>{Skill::RecoverUp, Skill::AddRecoverByPiece}));
    EXPECT_EQ(built.getSkillStatusAttr(), (std::vector<int>{1, 5}));
    EXPECT_TRUE(built.isSelectFilterTab());
    // The sort key was never touched, so the new state keeps the Level it was opened with.
    EXPECT_EQ(built.getDefaultSortType(), ConfigSortMemopi::SortType::Level);

    // The reset is called on the sheet but has to empty the popup's getters as well. It clears
    // choices made by a press, such as "_btnRarity5", along with those restored from the state,
    // such as "_recoverUpSkill".
    sheet->allReset();
    EXPECT_TRUE(popup->getMemopiRarityFilter().empty());
    EXPECT_TRUE(popup->getMemopiSkillFilterType().empty());
    EXPECT_TRUE(popup->getSkillStatusAttr().empty());
    for (const char* name : {"_btnRarity5", "_recoverUpSkill", "_changeGuardTurnSkill", "_btnPrinceName"})
        EXPECT_FALSE(selected(sheet, name)) << name;
}

// A saved event that is no longer running and a saved prince the list no longer offers are
// not kept: the filter would otherwise match nothing while the sheet shows no choice.
TEST_F(MemopiSortPopupTest, AStaleSavedEventOrPrinceIsDroppedAndItsButtonIsOff) {
    ConfigSortMemopi state(ConfigSortMemopi::SortType::Level, false, false);
    state.setEventId(777);               // no such event runs
    state.relationShipCardId = 99999999; // no such prince
    MemopiSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    MemopiSortPopupFilterCellNode* sheet = testsupport::findOfClass<MemopiSortPopupFilterCellNode>(popup);
    ASSERT_NE(sheet, nullptr);
    // For both ids 0 means no choice. The stale values are gone as soon as the popup is open,
    // before any button is pressed.
    EXPECT_EQ(popup->getSelectEventId(), 0);
    EXPECT_EQ(popup->getRelationShipCardId(), 0);
    EXPECT_FALSE(selected(sheet, "_btnEventSkill"));
    EXPECT_FALSE(selected(sheet, "_btnPrinceName"));
    EXPECT_EQ(sheet->getText("_txtPrinceName"), CCINIParserManager::getInstance()->getCNLang("02748"));
    // The new state carries the zeros too, so the stale ids are not saved again.
    const ConfigSortMemopi built = ConfigSortMemopi::createConfigSortMemopiByMemopiSortPopup(popup);
    EXPECT_EQ(built.getEventId(), 0);
    EXPECT_EQ(built.relationShipCardId, 0);
}

// The related prince is chosen among the princes of the groups of the pieces the player owns;
// a piece outside any group (group 0) and a group no owned piece belongs to add nobody.
TEST_F(MemopiSortPopupTest, TheRelatedPrincesAreThoseOfTheOwnedPiecesGroups) {
    const struct {
        std::int64_t cardId;
        const char* name;
        int group;
        bool owned;
    } pieces[] = {
        {501, "Aoi", 10, true},
        {502, "Ben", 0, true},
        {503, "Cai", 20, false},
    };
    std::int64_t id = 0;
    for (const auto& p : pieces) {
        ++id;
        MCard card;
        card.cardId = p.cardId;
        card.name = p.name;
        card.kanaName = p.name;
        card.deckAssignType = 1;
        MCardDao::updateEntity(card);
        // These rows form the chain that leads to a name: an owned piece gives memoryPieceId, the
        // piece gives its group, the group's relation row gives mainCardId, and the card gives the
        // name.
        MMemoryPiece piece;
        piece.memoryPieceId = id;
        piece.relationshipCardGroupId = p.group;
        MMemoryPieceDao::updateEntity(piece);
        MMemoryPieceRelationshipCard related;
        related.relationshipCardGroupId = p.group;
        related.seqNo = 1;
        related.mainCardId = p.cardId;
        MMemoryPieceRelationshipCardDao::updateEntity(related);
        if (p.owned) {
            TUserMemoryPiece mine;
            // Keeps the id of the owned row apart from the id of the piece, 901 against 1, so a
            // lookup that mixed them up would find nothing.
            mine.userMemoryPieceId = 900 + id;
            mine.memoryPieceId = id;
            TUserMemoryPieceDao::updateEntity(mine);
        }
    }
    // Opened only now that all the rows the prince list depends on are stored.
    ConfigSortMemopi state(ConfigSortMemopi::SortType::Level, false, false);
    MemopiSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    MemopiSortPopupFilterCellNode* sheet = testsupport::findOfClass<MemopiSortPopupFilterCellNode>(popup);
    ASSERT_NE(sheet, nullptr);
    press(sheet, "_btnPrinceName");
    // The name popup is searched for from the scene down, so the test does not depend on which
    // node it was added to.
    auto* names =
        dynamic_cast<PrinceNameSearchPopup*>(testsupport::findNamed(scene, PrinceNameSearchPopup::kNodeName));
    ASSERT_NE(names, nullptr);
    press(names, "btn_filter_ok"); // nothing typed: every name
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*names), std::vector<std::string>{"Aoi"});
    ASSERT_NE(names->getTableView(), nullptr);
    // Row 0 is Aoi, the only name in the list, and the answer has to lead from that index back to
    // card 501.
    names->tableCellTouched(names->getTableView(), names->getTableView()->cellAtIndex(0));
    press(names, "_btnOk");
    EXPECT_EQ(popup->getRelationShipCardId(), 501);
    EXPECT_TRUE(selected(sheet, "_btnPrinceName"));
    EXPECT_EQ(sheet->getText("_txtPrinceName"), "Aoi");
}

// The name popup's answer: a prince of its list is the filter; no choice, or an index outside the
// list, is none, and the button stays off with it.
TEST_F(MemopiSortPopupTest, ANameAnswerOutsideTheListChoosesNobody) {
    // One owned piece in one group with one card makes a list of exactly one prince, so 0 is the
    // only valid index below.
    MCard card;
    card.cardId = 501;
    card.name = card.kanaName = "Aoi";
    card.deckAssignType = 1;
    MCardDao::updateEntity(card);
    MMemoryPiece piece;
    piece.memoryPieceId = 1;
    piece.relationshipCardGroupId = 10;
    MMemoryPieceDao::updateEntity(piece);
    MMemoryPieceRelationshipCard related;
    related.relationshipCardGroupId = 10;
    related.seqNo = 1;
    related.mainCardId = 501;
    MMemoryPieceRelationshipCardDao::updateEntity(related);
    TUserMemoryPiece mine;
    mine.userMemoryPieceId = 901;
    mine.memoryPieceId = 1;
    TUserMemoryPieceDao::updateEntity(mine);
    ConfigSortMemopi state(ConfigSortMemopi::SortType::Level, false, false);
    MemopiSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    MemopiSortPopupFilterCellNode* sheet = testsupport::findOfClass<MemopiSortPopupFilterCellNode>(popup);
    ASSERT_NE(sheet, nullptr);
    // The text the button's label shows while no prince is chosen.
    const std::string none = CCINIParserManager::getInstance()->getCNLang("02748");
    // Index 1 is just past the end of the one-name list and -1 lies before its start. The last
    // case has a valid index but no choice. The first case sets a prince, so the next one also
    // shows that an earlier choice is cleared and not kept.
    const struct {
        std::int64_t index;
        bool chosen;
        std::int64_t card;
        std::string label;
    } cases[] = {
        {0, true, 501, "Aoi"},
        {1, true, 0, none},
        {-1, true, 0, none},
        {0, false, 0, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.chosen ? " chosen" : " not chosen"));
        press(sheet, "_btnPrinceName");
        auto* names = dynamic_cast<PrinceNameSearchPopup*>(
            testsupport::findNamed(scene, PrinceNameSearchPopup::kNodeName));
        ASSERT_NE(names, nullptr);
        // Taking the callback itself lets the test send answers that tapping the list could not
        // produce, such as -1.
        const auto answer = testsupport::TestAccess::clickCallbackOf(*names);
        ASSERT_TRUE(answer);
        // The answer is held as a copy, so it can still be called after the popup has left the
        // scene.
        names->removeFromParent();
        answer(c.index, c.chosen);
        EXPECT_EQ(popup->getRelationShipCardId(), c.card);
        // The button follows the prince that results and not the press that opened the list: it is
        // on only when the card id is not 0.
        EXPECT_EQ(selected(sheet, "_btnPrinceName"), c.card != 0);
        EXPECT_EQ(sheet->getText("_txtPrinceName"), c.label);
        // Lets the removed name popup go before the next round opens another under the same node
        // name.
        frames(1);
    }
}

TEST_F(MemopiSortPopupTest, ADisabledCategoryIsEmptiedAndTakesNoTaps) {
    ConfigSortMemopi state(ConfigSortMemopi::SortType::Level, false, false);
    // Two categories are restored first, so that the empty list further down is the work of
    // setCategoryButtonDisable and not just how the popup started.
    state.setSortCategoryType(
        {ConfigSortMemopi::CategoryType::Memopi, ConfigSortMemopi::CategoryType::MemopiMaterial});
    MemopiSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMemopiCategory().size(), 2u);
    popup->setCategoryButtonDisable();
    EXPECT_TRUE(popup->getMemopiCategory().empty());
    auto* button = dynamic_cast<engine::ControlButton*>(
        testsupport::findOfClass<MemopiSortPopupFilterCellNode>(popup)->getObject("_btnMemopi"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(MemopiSortPopupTest, TheSheetPositionSurvivesTheSortTabAndTheNextPopup) {
    ConfigSortMemopi state(ConfigSortMemopi::SortType::Level, false, false);
    MemopiSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    // The offset means something only with a scroll view in place; without one the getter answers
    // -1.
    ASSERT_NE(testsupport::findOfClass<engine::ScrollView>(popup), nullptr);
    popup->setScrollViewOffsetY(-120.f);
    // Leaving the filter tab and coming back must put the sheet where it was and not at its top.
    popup->selectSortTabButton();
    popup->selectFilterTabButton();
    EXPECT_FLOAT_EQ(popup->getScrollViewOffsetY(), -120.f);
    // The position passes to the next popup through the static, and the old popup has to be fully
    // gone before the new one opens and reads it.
    popup->removeFromParent();
    frames(1); // the popup goes with the frame's pool
    MemopiSortPopup* again = open(state);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->getScrollViewOffsetY(), -120.f);
}

// A screen that goes with its popup still open forgets the position: the popup, released after the
// screen's own clean-up, does not write it back, and the next popup shows the top.
TEST_F(MemopiSortPopupTest, AScreenGoingWithItsPopupOpenLeavesTheNextAtTheTop) {
    ConfigSortMemopi state(ConfigSortMemopi::SortType::Level, false, false);
    // The popup hangs under a screen node of its own and not directly under the scene, so open is
    // not used here.
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen);
    MemopiSortPopup* popup = MemopiSortPopup::createFromFile(&state);
    ASSERT_NE(popup, nullptr);
    screen->addChild(popup);
    ASSERT_NE(testsupport::findOfClass<engine::ScrollView>(popup), nullptr);
    popup->setScrollViewOffsetY(-120.f);
    // Called while the popup is still a child of the screen. Setting the static back would not be
    // enough by itself, because the popup is released later and must not store its -120 again.
    MemopiSortPopup::forgetFilterScrollOffset(screen); // the screen's destructor
    screen->removeFromParent();
    frames(1); // the screen and then its children go
    // Read after the popup has been released, so a late write of the old position would show here.
    EXPECT_FLOAT_EQ(MemopiSortPopup::s_filterScrollOffsetY, -1.f);
    MemopiSortPopup* next = open(state);
    ASSERT_NE(next, nullptr);
    // The offset of the top is not a fixed number in this test, so the check is only that the old
    // position has not come back.
    EXPECT_NE(next->getScrollViewOffsetY(), -120.f);
}

} // namespace
