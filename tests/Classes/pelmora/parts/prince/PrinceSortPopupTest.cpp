// The prince sort popup from its layout: the change test against the sort state, key orders,
// the sort tab's reset, the drag rule of the filter sheet and the module's back key.
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/logic/TypedLists.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using typedlists::ints;
using typedlists::typed;

// Shared ground for the popup and its filter sheet. Tests open the popup on a ConfigSortPrince,
// press buttons by their layout names and compare the popup's answers with the state it was given.
class PrinceSortPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // The layouts are looked up under the source directory named by the environment, or under
        // the working directory when the variable is not set.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The map of scroll places is static and survives the popups, so a place left by one test
        // would change where the sheet opens in the next.
        PrinceSortPopup::s_filterScrollOffsetYMap.clear();
    }
    // Opens the popup for box 0. The state is handed over by address and is what isDirty()
    // compares with, so it has to stay alive while the popup is being questioned.
    PrinceSortPopup* open(ConfigSortPrince& state) {
        PrinceSortPopup* popup = PrinceSortPopup::createFromFile(&state, 0);
        if (popup) scene->addChild(popup);
        return popup;
    }
    // Sends the button's event directly, with no touch involved, so position and scrolling play no
    // part. A failed assertion leaves this helper alone and not the calling test, which then goes
    // on with the button unpressed.
    static void press(PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // Answers false for a button that is missing as well as for one that is not selected.
    static bool selected(PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        return button && button->isSelected();
    }
};

// A member the popup binds, given as another kind or left out of the layout, is the assertion
// line and stays empty; the layout as shipped gives every one.
TEST_F(PrinceSortPopupTest, AWrongOrMissingMemberIsTheAssertionLine) {
    // The part that the assertion lines have in common, so a line about any member is counted.
    const std::string needle =
        "Classes/pelmora/parts/prince/PrinceSortPopup function:onAssignCCBMemberVariable";
    {
        // The inner block ends this capture before the cases start, and the count of zero shows
        // that the later lines come from the changed layouts.
        LogLines asserts(needle);
        ASSERT_NE(PartsBase::loadUI(PrinceSortPopup::kLayout), nullptr);
        EXPECT_TRUE(asserts.lines().empty());
    }
    // Both ways a member can fail: present but of another class, and absent altogether.
    // _scrollView is tried in both ways.
    struct Case {
        const char* member;
        bool leftOut;
    } cases[] = {
        {"_scrollView", false}, {"_btnLevel", false}, {"img_windowOpen", true}, {"_scrollView", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + (c.leftOut ? " left out" : " of another kind"));
        const std::string doc = c.leftOut ? layoutWithoutMember(PrinceSortPopup::kLayout, c.member)
                                          : layoutWithMemberAs(PrinceSortPopup::kLayout, c.member, "Node");
        ASSERT_FALSE(doc.empty());
        // The capture has to exist before the layout is read, since that is when the lines are
        // written. The popup itself must still come out of the reading, with exactly one line for
        // the one bad member.
        LogLines asserts(needle);
        auto* popup = dynamic_cast<PrinceSortPopup*>(readLayoutText(doc));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
    }
}

// Closing twice runs the closed action once; a popup opened without a state answers empty
// choices and is never dirty.
TEST_F(PrinceSortPopupTest, ClosedOnceAndWithoutAStateNeverDirty) {
    ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
    PrinceSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    // The second argument is the action that runs once the popup has closed; counting its runs
    // shows whether the second close() did anything.
    popup->setCallback(nullptr, engine::CallFunc::create([&closed] { ++closed; }));
    popup->close();
    popup->close();
    // An action needs frames to run. Several are turned so that a second run of the closed action
    // would have time to show as well.
    for (int i = 0; i < 3; ++i)
        engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(closed, 1);

    // With a null state there is nothing to restore or compare, so the getters must answer without
    // reaching for it: empty lists, prince id 0 and no change.
    PrinceSortPopup* stateless = PrinceSortPopup::createFromFile(nullptr, 0);
    ASSERT_NE(stateless, nullptr);
    scene->addChild(stateless);
    EXPECT_FALSE(stateless->isDirty());
    EXPECT_TRUE(stateless->getPrinceSortRareType().empty());
    EXPECT_TRUE(stateless->getSelectCardAttrList().empty());
    EXPECT_EQ(stateless->getPrinceBaseCardId(), 0);
}

// The test for a change compares the end result with the state and does not count presses: a
// rarity pressed twice is no change, while dropping the saved attribute 2 is one. Moving to the
// other tab counts too, since the state also remembers the tab.
TEST_F(PrinceSortPopupTest, TheChangeTestFollowsWhatThePlayerEndsWith) {
    const struct {
        const char* what;
        std::function<void(PrinceSortPopup*)> act;
        bool dirty;
    } cases[] = {
        {"nothing", [](PrinceSortPopup*) {}, false},
        {"other tab", [](PrinceSortPopup* p) { press(p, "_sortTabButton"); }, true},
        {"a rarity",
         [](PrinceSortPopup* p) {
             press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(p), "_btnRare3");
         },
         true},
        {"a rarity undone",
         [](PrinceSortPopup* p) {
             press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(p), "_btnRare3");
             press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(p), "_btnRare3");
         },
         false},
        {"a saved attribute dropped",
         [](PrinceSortPopup* p) {
             press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(p), "_btnCool");
         },
         true},
        {"the grow limit", [](PrinceSortPopup* p) { p->onClickedGrowLimitButton(nullptr, 32); }, true},
        {"the key", [](PrinceSortPopup* p) { p->selectExclusiveBtn(ConfigSortPrince::SortType::Hp); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state and popup for each case, so that one case's choice cannot make the next one
        // dirty.
        ConfigSortPrince state(ConfigSortPrince::SortType::Attr, true, false);
        state.setPrinceSortAttrType(typed<CardAttr>({2}));
        PrinceSortPopup* popup = open(state);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), nullptr);
        // The case that drops an attribute needs this button to be on at the start; otherwise its
        // press would add the attribute instead.
        EXPECT_TRUE(selected(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), "_btnCool"))
            << "restored from the state";
        c.act(popup);
        EXPECT_EQ(popup->isDirty(), c.dirty);
        popup->removeFromParent();
    }
}

// The saved id 12345 finds no owned card, so the popup starts with 0. As 0 differs from the saved
// 12345, the popup reports a change before anything is pressed.
TEST_F(PrinceSortPopupTest, ASavedPrinceNoLongerOwnedIsDirtyFromTheStart) {
    ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
    state.princeBaseCardId = 12345; // no card in scope
    PrinceSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPrinceBaseCardId(), 0);
    EXPECT_TRUE(popup->isDirty());
}

TEST_F(PrinceSortPopupTest, KeysSetTheirOrderAndTheSortResetKeepsTheToggles) {
    ConfigSortPrince state(ConfigSortPrince::SortType::Attr, true, true);
    // The popup must open on the sort tab, because the button named _cancelButton resets whatever
    // tab is showing.
    state.setSelectFilterTab(false);
    PrinceSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    // Choosing a key also sets the direction that belongs to it: Level goes downwards, Attr
    // upwards. A direction picked by hand therefore has to come after the key, as below.
    popup->selectExclusiveBtn(ConfigSortPrince::SortType::Level);
    EXPECT_FALSE(popup->isSelectAsc());
    popup->selectExclusiveBtn(ConfigSortPrince::SortType::Attr);
    EXPECT_TRUE(popup->isSelectAsc());
    // Moves the order away from the default and switches the grow limit on, so the reset has
    // something to undo and something to leave alone.
    popup->selectAscButton(false);
    popup->onClickedGrowLimitButton(nullptr, 32);
    press(popup, "_cancelButton"); // on the sort tab: the state's default key and order
    EXPECT_EQ(popup->getPrinceSortType(), ConfigSortPrince::SortType::Attr);
    EXPECT_TRUE(popup->isSelectAsc());
    EXPECT_TRUE(popup->isSelectGrowLimit());
    EXPECT_TRUE(popup->isSelectHighPriorityMembar());

    // The config made from the popup takes over its key and toggles. Its tab is the filter tab
    // even though this popup was opened on the sort tab, and its own default is Level downwards,
    // not the Attr upwards that the reset has just used.
    const ConfigSortPrince built = ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(popup);
    EXPECT_EQ(built.getSortType(), ConfigSortPrince::SortType::Attr);
    EXPECT_TRUE(built.isSelectGrowLimit());
    EXPECT_TRUE(built.isSelectFilterTab());
    EXPECT_EQ(built.getDefaultSortType(), ConfigSortPrince::SortType::Level);
    EXPECT_FALSE(built.getDefaultIsSelectAsc());
}

TEST_F(PrinceSortPopupTest, TheFilterSheetIsRememberedPerScreenAndBoxUntilTheScreenForgetsIt) {
    ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
    // Opens the popup for a given box on the one shared state, so a difference in the scroll place
    // comes from the box alone.
    auto openOn = [&](long box) {
        PrinceSortPopup* popup = PrinceSortPopup::createFromFile(&state, box);
        if (popup) scene->addChild(popup);
        return popup;
    };
    PrinceSortPopup* first = openOn(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(testsupport::findOfClass<engine::ScrollView>(first), nullptr);
    first->setScrollViewOffsetY(-120.f);
    first->removeFromParent();
    frames(1); // the popup goes with the frame's pool and leaves its place behind

    // The same box finds its place of -120 again, while box 0, opened beside it, starts at the
    // minimum offset because nothing was stored under its key.
    PrinceSortPopup* again = openOn(3);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->getScrollViewOffsetY(), -120.f);
    PrinceSortPopup* otherBox = openOn(0);
    ASSERT_NE(otherBox, nullptr);
    ASSERT_NE(testsupport::findOfClass<engine::ScrollView>(otherBox), nullptr);
    EXPECT_FLOAT_EQ(otherBox->getScrollViewOffsetY(),
                    testsupport::findOfClass<engine::ScrollView>(otherBox)->minContainerOffset().y);
    again->removeFromParent();
    otherBox->removeFromParent();
    frames(1);

    // Places are kept under the screen and the box: screen 0 with box 3 gives "OffsetKey:0_3".
    // Forgetting sets a stored place to -1 instead of erasing it, and a box that never had a place
    // gets no entry.
    auto& offsets = PrinceSortPopup::s_filterScrollOffsetYMap;
    const auto screen = static_cast<PelmoraSceneType>(0);
    PrinceSortPopup::resetScrollViewOffsetY(screen, 3);
    // Asserted before the map is indexed, as the index operator would itself create a missing
    // entry with 0.
    ASSERT_EQ(offsets.count("OffsetKey:0_3"), 1u);
    EXPECT_FLOAT_EQ(offsets["OffsetKey:0_3"], -1.f);
    PrinceSortPopup::resetScrollViewOffsetY(screen, 7);
    EXPECT_EQ(offsets.count("OffsetKey:0_7"), 0u);
    // The stored -1 is not taken as a place: the popup opens at the minimum offset, like one that
    // was never scrolled.
    PrinceSortPopup* afterReset = openOn(3);
    ASSERT_NE(afterReset, nullptr);
    EXPECT_FLOAT_EQ(afterReset->getScrollViewOffsetY(),
                    testsupport::findOfClass<engine::ScrollView>(afterReset)->minContainerOffset().y);

    // A screen that forgets while its popup is still open (the popup goes after the screen's own
    // clean-up): the popup does not write its place back.
    afterReset->setScrollViewOffsetY(-120.f);
    PrinceSortPopup::resetScrollViewOffsetY(screen, 3);
    afterReset->removeFromParent();
    frames(1);
    // Still -1 after the popup has gone. Had it written its -120 back, the next visit to the
    // screen would open at a place the screen had asked to forget.
    EXPECT_FLOAT_EQ(offsets["OffsetKey:0_3"], -1.f);
}

// The limit holds for each axis separately and includes 6: a move of (6, 6) is about 8.5 points
// long and still a press, while 6.5 along one axis is a drag. The negative case shows that the
// direction does not matter.
TEST_F(PrinceSortPopupTest, AMoveOfSixPointsIsStillAPressAndMoreIsADrag) {
    const struct {
        float dx, dy;
        bool pressed;
    } cases[] = {{6.f, 6.f, true}, {6.5f, 0.f, false}, {0.f, -6.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
        PrinceSortPopup* popup = open(state);
        ASSERT_NE(popup, nullptr);
        PrinceSortPopupFilterCellNode* sheet = testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup);
        ASSERT_NE(sheet, nullptr);
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(100, 100));
        // The start of the touch has to be given first, since the move is measured from it. The
        // button event that follows is then taken or dropped by the sheet according to that move.
        sheet->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(0, engine::Vec2(100 + c.dx, 100 + c.dy));
        sheet->onTouchMoved(&touch, nullptr);
        press(sheet, "_btnPrince");
        // The prince button stands for four card types, so a press that counts adds 4 and a drag
        // adds none.
        EXPECT_EQ(sheet->getSelectCardTypeNList().size(), c.pressed ? 4u : 0u);
        EXPECT_EQ(selected(sheet, "_btnPrince"), c.pressed);
        popup->removeFromParent();
    }
}

// The chosen types form a list in the order of choosing. The saved 7 stays in front, and the
// prince button appends 0, 2, 1 and 5 behind it.
TEST_F(PrinceSortPopupTest, ThePrinceButtonTogglesItsFourSeriesAndResetClearsEverything) {
    ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
    state.setPrinceSortCardType(typed<ConfigSortPrince::CardTypeN>({7}));
    PrinceSortPopup* popup = open(state);
    ASSERT_NE(popup, nullptr);
    PrinceSortPopupFilterCellNode* sheet = testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(selected(sheet, "_btnTrainer"));
    press(sheet, "_btnPrince");
    using N = ConfigSortPrince::CardTypeN;
    EXPECT_EQ(sheet->getSelectCardTypeNList(), (std::vector<N>{N(7), N(0), N(2), N(1), N(5)}));
    // The trainer button covers types 7 and 9 and switches each by itself: 7 was in the list and
    // leaves, 9 was not and is added at the end. The four prince types are not touched.
    press(sheet, "_btnTrainer"); // 7 out, 9 in
    EXPECT_EQ(sheet->getSelectCardTypeNList(), (std::vector<N>{N(0), N(2), N(1), N(5), N(9)}));
    // A leader skill choice is added so that the reset has more than card types to clear; the
    // button states are checked as well, not just the lists.
    press(sheet, "_otherSkill");
    sheet->allReset();
    EXPECT_TRUE(sheet->getSelectCardTypeNList().empty());
    EXPECT_TRUE(sheet->getSelectLeaderSkillFilterTypeList().empty());
    for (const char* name : {"_btnPrince", "_btnTrainer", "_otherSkill", "_btnPrinceName"})
        EXPECT_FALSE(selected(sheet, name)) << name;
}

// The module serves one popup per back key, the uppermost first. With nothing open it answers
// false, which leaves the key to others.
TEST_F(PrinceSortPopupTest, TheModuleTakesTheBackKeyForTheChoicePopupThenForTheSortPopup) {
    auto* layer = engine::createAutoreleased<PelmoraCoreLayer>();
    scene->addChild(layer);
    PrinceSortPopupModule* module = PrinceSortPopupModule::installOn(layer);
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->keyBackClicked(nullptr));
    ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
    module->openSortPopup(&state, 0);
    PrinceSortPopup* popup = module->getSortPopup();
    ASSERT_NE(popup, nullptr);
    PrinceSortPopupFilterCellNode* sheet = testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup);
    ASSERT_NE(sheet, nullptr);
    // The name search opens on the screen's layer and not inside the sort popup, so the module has
    // to look for it there when the key arrives.
    press(sheet, "_btnPrinceName");
    auto* search =
        dynamic_cast<PrinceNameSearchPopup*>(layer->getChildByName(PrinceNameSearchPopup::kNodeName));
    ASSERT_NE(search, nullptr) << "the choice popup sits on the screen's layer";
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    // The choice popup needs time to close. The sort popup must still be the same object
    // afterwards, which shows that the first key did not go through to it.
    seconds(0.5f);
    EXPECT_EQ(layer->getChildByName(PrinceNameSearchPopup::kNodeName), nullptr);
    EXPECT_EQ(module->getSortPopup(), popup);
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    // Checked without turning a frame: the module lets go of the sort popup within the call.
    EXPECT_EQ(module->getSortPopup(), nullptr);
}

// OK asks the screen's callback only when something has changed, and an answer of false brings up
// the no-card message. The first round presses OK without a change, so there is neither a call nor
// a message.
TEST_F(PrinceSortPopupTest, AChangeTheScreenCannotShowEndsInTheNoCardMessage) {
    auto* layer = engine::createAutoreleased<PelmoraCoreLayer>();
    scene->addChild(layer);
    PrinceSortPopupModule* module = PrinceSortPopupModule::installOn(layer);
    ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
    int calls = 0;
    for (bool change : {false, true}) {
        module->openSortPopup(&state, 0);
        module->setCallbackOnChanged([&](const PrinceSortPopup*) {
            ++calls;
            return false;
        });
        PrinceSortPopup* popup = module->getSortPopup();
        ASSERT_NE(popup, nullptr);
        if (change) press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), "_btnRare1");
        press(popup, "_okButton");
        // The popup does not close within the OK press itself but in a following frame, so the
        // module has to be given frames before it is questioned.
        frames(2);
        EXPECT_EQ(module->getSortPopup(), nullptr);
        EXPECT_EQ(calls, change ? 1 : 0);
        EXPECT_EQ(layer->getChildByName("PrinceSortPopupModule::NoCard") != nullptr, change);
    }
    // The message takes the back key as well. It has to be gone before the last part, or the final
    // check would find the old message instead of a new one.
    EXPECT_TRUE(module->keyBackClicked(nullptr)); // presses the message's button
    frames(30);
    ASSERT_EQ(layer->getChildByName("PrinceSortPopupModule::NoCard"), nullptr);

    // A change with no screen callback at all is no change shown either.
    module->setCallbackOnChanged(nullptr);
    // The missing callback is treated like one that answers false, so the changed choice ends in
    // the message again.
    module->openSortPopup(&state, 0);
    ASSERT_NE(module->getSortPopup(), nullptr);
    press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(module->getSortPopup()), "_btnRare1");
    press(module->getSortPopup(), "_okButton");
    frames(2);
    EXPECT_NE(layer->getChildByName("PrinceSortPopupModule::NoCard"), nullptr);
}

// The prince names on offer and the saved prince come from the box the popup sorts: a box's
// own princes, or for box 0 the princes in no box; a twice-evolved prince offers its first form.
TEST_F(PrinceSortPopupTest, ThePrinceNamesComeFromTheSortedBoxOnly) {
    // The test fills these four shared tables itself. They are emptied before, so that no other
    // card is offered, and after, so that these cards do not reach later tests.
    auto reset = [] {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
    };
    reset();
    // The names of the evolved forms are split into two literals because a hexadecimal escape
    // takes in every hex digit that follows; written in one piece, the letters a and b would
    // become part of the escape.
    for (auto [cardId, name] : {std::pair<std::int64_t, const char*>{10001, "Aki"},
                                {20001, "Ben"},
                                {30000, "Cid"},
                                {30001, "Cid\xEF\xBC\x9A"
                                        "a"},
                                {30002, "Cid\xEF\xBC\x9A"
                                        "b"}}) {
        MCard m;
        m.cardId = cardId;
        m.name = name;
        m.kanaName = name;
        m.deckAssignType = 1;
        MCardDao::updateEntity(m);
    }
    // A chain of two steps, 30000 to 30001 to 30002. The player owns the last form, so "Cid"
    // appears only if the popup follows the chain back to its start.
    for (auto [from, to] : {std::pair<std::int64_t, std::int64_t>{30000, 30001}, {30001, 30002}}) {
        MCardEvolution e;
        e.cardId = from;
        e.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(e);
    }
    for (auto [userCardId, cardId] :
         {std::pair<std::int64_t, std::int64_t>{1, 10001}, {2, 20001}, {3, 30002}}) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardCount = 1;
        TUserCardDao::updateEntity(c);
    }
    // Card 1 is stored in box 5. The other two have no such row, which makes them the princes of
    // box 0.
    TUserCardWarehouseStatus stored;
    stored.userCardId = 1;
    stored.houseId = 5;
    TUserCardWarehouseStatusDao::updateEntity(stored);
    // Prince 10001 is saved in both cases but lies in box 5. For box 0 the popup therefore starts
    // with 0, for box 5 it keeps the id.
    const struct {
        long box;
        std::vector<std::string> names;
        long savedPrince; // 10001 saved: restored only where it is owned
    } cases[] = {{0, {"Ben", "Cid"}, 0}, {5, {"Aki"}, 10001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
        state.princeBaseCardId = 10001;
        PrinceSortPopup* popup = PrinceSortPopup::createFromFile(&state, c.box);
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        ASSERT_NE(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), nullptr);
        std::vector<std::string> names;
        for (const CardSelectCondtion& row :
             testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup)->getUniquePrinceCondList())
            names.push_back(row.label);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(popup->getPrinceBaseCardId(), c.savedPrince);
        popup->removeFromParent();
    }
    reset();
}

// Six characters still fit, and the seventh brings the shortening to 5. The shortening touches the
// label alone: the sheet keeps the whole name for filtering.
TEST_F(PrinceSortPopupTest, AChosenCountryIsKeptWholeAndShownShortenedPastSixCharacters) {
    const struct {
        const char* name;
        bool shortened;
    } cases[] = {{"Abcdef", false}, {"Abcdefg", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* layer = engine::createAutoreleased<PelmoraCoreLayer>();
        scene->addChild(layer);
        PrinceSortPopupModule* module = PrinceSortPopupModule::installOn(layer);
        ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
        module->openSortPopup(&state, 0);
        PrinceSortPopupFilterCellNode* sheet =
            testsupport::findOfClass<PrinceSortPopupFilterCellNode>(module->getSortPopup());
        ASSERT_NE(sheet, nullptr);
        press(sheet, "_btnCountryName");
        auto* popup = dynamic_cast<PrinceCountrySearchPopup*>(
            layer->getChildByName(PrinceCountrySearchPopup::kNodeName));
        ASSERT_NE(popup, nullptr);
        // Replaces the countries on offer by a single one, given as reading and name, so the first
        // cell of the table is known to be the one to choose.
        popup->setDispData({{"abc", c.name}}, "");
        press(popup, "btn_filter_ok"); // nothing typed: every country
        ASSERT_NE(popup->getTableView(), nullptr);
        // Touching the cell marks the country; the sheet receives it with the OK press that
        // follows.
        popup->tableCellTouched(popup->getTableView(), popup->getTableView()->cellAtIndex(0));
        press(popup, "_btnOk");
        EXPECT_EQ(sheet->getSelectCountryName(), c.name);
        EXPECT_TRUE(selected(sheet, "_btnCountryName"));
        EXPECT_EQ(sheet->getText("_txtCountryName"),
                  c.shortened ? StrUtil::toShortNameString(c.name, 5) : std::string(c.name));
        EXPECT_TRUE(module->getSortPopup()->isDirty());
        // Takes the whole screen layer away, so the next round starts with a new layer and module.
        layer->removeFromParent();
    }
}

// The country chosen before is marked only while it is one of the listed countries; one
// that is gone is neither marked nor handed back by OK.
TEST_F(PrinceSortPopupTest, TheCountryPopupMarksTheCurrentCountryOnlyWhenItIsListed) {
    struct Case {
        const char* name;
        const char* current;
        const char* answered;
        bool found;
    };
    const Case cases[] = {
        {"listed", "Nordmark", "Nordmark", true},
        {"no longer listed", "Sudland", "", false},
        {"none chosen", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinceCountrySearchPopup* popup = PrinceCountrySearchPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        popup->setDispData({{"nordmaku", "Nordmark"}, {"ostoria", "Ostoria"}}, c.current);
        // Both values start as something the case does not expect, so a callback that is never
        // called fails the test instead of passing by chance.
        std::string answered = "unanswered";
        bool found = !c.found;
        popup->setCallbackOnClick([&](std::string name, bool listed) {
            answered = name;
            found = listed;
        });
        scene->addChild(popup);
        EXPECT_EQ(popup->getSelectedName(), c.answered);
        press(popup, "_btnOk");
        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(found, c.found);
        popup->removeFromParent();
    }
}

// The typed text is compared with the start of both the name and the reading. Nordmark has the
// unlike reading "kita", so finding it by "ki" cannot come from its name, and "land" finds nothing
// although Sudland ends in it.
TEST_F(PrinceSortPopupTest, TheCountryFilterMatchesANameOrItsReadingAtTheStartAndResetListsAllUnmarked) {
    PrinceCountrySearchPopup* popup = PrinceCountrySearchPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    popup->setDispData({{"kita", "Nordmark"}, {"ostoria", "Ostoria"}, {"sudo", "Sudland"}}, "Nordmark");
    std::string answered = "unanswered";
    bool found = true;
    popup->setCallbackOnClick([&](std::string name, bool listed) {
        answered = name;
        found = listed;
    });
    scene->addChild(popup);
    auto* field = dynamic_cast<engine::EditBox*>(popup->getObject("input_field"));
    ASSERT_NE(field, nullptr);
    struct Step {
        const char* typed;
        const char* button;
        std::vector<std::string> shown;
    };
    // The steps run on one popup in this order. Nordmark is marked at first, loses its mark with
    // the first new list and does not get it back when the second step lists it again. The last
    // step leaves "land" in the field, so the reset must list everything regardless of the typed
    // text.
    const Step steps[] = {
        {"Ost", "btn_filter_ok", {"Ostoria"}}, // by the name
        {"ki", "btn_filter_ok", {"Nordmark"}}, // by the reading
        {"land", "btn_filter_ok", {}},         // never in the middle
        {"land", "_btnReset", {"Nordmark", "Ostoria", "Sudland"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.typed) + " " + step.button);
        field->setText(step.typed);
        press(popup, step.button);
        EXPECT_EQ(testsupport::TestAccess::rowsOf(*popup), step.shown);
        EXPECT_EQ(popup->getSelectedName(), "") << "a new list marks nothing";
        // The note node shows exactly when no country is listed.
        EXPECT_EQ(popup->getNodeVisible("node_info"), step.shown.empty());
    }
    // After the reset the list holds all three, so Sudland is at index 2. An unknown name gives
    // -1, and its reading falls back to the name itself.
    EXPECT_EQ(popup->getItemListIndex("Sudland"), 2);
    EXPECT_EQ(popup->getItemListIndex("Westmark"), -1);
    EXPECT_EQ(popup->getKanaName("Westmark"), "Westmark");
    // With nothing marked OK still answers, with an empty name and false; found began as true so
    // that the answer can be seen.
    press(popup, "_btnOk");
    EXPECT_EQ(answered, "");
    EXPECT_FALSE(found);
}

// Writes an event with the fields the filter looks at: its type and the dates between which it is
// shown.
MPlanEvent planEvent(std::int64_t id, int type, const char* showStart, const char* end, const char* name) {
    MPlanEvent e;
    e.planEventId = id;
    e.planEventType = type;
    e.planEventShowStartDate = showStart;
    e.planEventEndDate = end;
    e.planEventName = name;
    MPlanEventDao::updateEntity(e);
    return e;
}

// An event is offered when its type is accepted and the clock lies between its dates, both ends
// included: event 3 begins and ends at exactly this second and is in. Event 4 begins one second
// later and is out; events 2 and 5 have fitting dates and are out by their types 2 and 7.
TEST_F(PrinceSortPopupTest, TheEventFilterOffersTheCurrentEventsAndShowsTheChosenNameShortened) {
    const std::int64_t now = DateUtil::timeValueOf("2030-06-01 12:00:00");
    // The clock answers in milliseconds and the date value is in seconds, hence the factor of
    // 1000. TimeSyncLogic is reset after the clock is set, so that it starts from the fixed time.
    TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; });
    TimeSyncLogic::getInstance()->resetForTesting();
    MPlanEventDao::getInstance()->resetEntities(nullptr, false, false);
    planEvent(1, 3, "2030-01-01 00:00:00", "2030-12-31 00:00:00", "Elevenchars");
    planEvent(2, 2, "2030-01-01 00:00:00", "2030-12-31 00:00:00", "Of type two");
    planEvent(3, 4, "2030-06-01 12:00:00", "2030-06-01 12:00:00", "Both ends");
    planEvent(4, 6, "2030-06-01 12:00:01", "2030-12-31 00:00:00", "Not yet");
    planEvent(5, 7, "2030-01-01 00:00:00", "2030-12-31 00:00:00", "Type seven");
    std::vector<std::int64_t> ids;
    for (const auto& [id, name] : testsupport::TestAccess::currentEventsOf<PrinceSortPopupFilterCellNode>())
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 3}));

    auto* layer = engine::createAutoreleased<PelmoraCoreLayer>();
    scene->addChild(layer);
    PrinceSortPopupModule* module = PrinceSortPopupModule::installOn(layer);
    ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
    module->openSortPopup(&state, 0);
    PrinceSortPopupFilterCellNode* sheet =
        testsupport::findOfClass<PrinceSortPopupFilterCellNode>(module->getSortPopup());
    ASSERT_NE(sheet, nullptr);
    press(sheet, "_btnEventSkill");
    auto* popup =
        dynamic_cast<EventSkillSearchPopup*>(layer->getChildByName(EventSkillSearchPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTableView(), nullptr);
    // The first cell is event 1, the first of the offered events. Its name has eleven characters,
    // so the label shows the form shortened with 9 while the sheet stores the id.
    popup->tableCellTouched(popup->getTableView(), popup->getTableView()->cellAtIndex(0));
    press(popup, "_btnOk");
    EXPECT_EQ(sheet->getSelectEventId(), 1);
    EXPECT_EQ(sheet->getText("_txtEventName"), StrUtil::toShortNameString("Elevenchars", 9));
    EXPECT_TRUE(module->getSortPopup()->isDirty());
    MPlanEventDao::getInstance()->resetEntities(nullptr, false, false);
    // The fixed clock is shared with other tests, so it is removed and the time logic reset once
    // more.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
}

} // namespace

// The back key in the frame between OK and the popup's close still applies the confirmed
// change; a second tap on the sort button does not stack a second popup.
TEST_F(PrinceSortPopupTest, TheBackKeyRightAfterOkKeepsTheChangeAndASecondOpenIsIgnored) {
    auto* layer = engine::createAutoreleased<PelmoraCoreLayer>();
    scene->addChild(layer);
    PrinceSortPopupModule* module = PrinceSortPopupModule::installOn(layer);
    ConfigSortPrince state(ConfigSortPrince::SortType::Level, false, false);
    int calls = 0;
    module->openSortPopup(&state, 0);
    PrinceSortPopup* popup = module->getSortPopup();
    ASSERT_NE(popup, nullptr);
    // The module already has a popup, so this call changes nothing. The pointer alone would not
    // prove it, which is why the popups on the layer are counted as well.
    module->openSortPopup(&state, 0);
    EXPECT_EQ(module->getSortPopup(), popup);
    int shown = 0;
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<PrinceSortPopup*>(child)) ++shown;
    EXPECT_EQ(shown, 1);
    // Answers true, meaning that the screen could show the change, so no message may follow.
    module->setCallbackOnChanged([&](const PrinceSortPopup*) {
        ++calls;
        return true;
    });
    press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), "_btnRare1");
    press(popup, "_okButton");
    // No frame is turned between OK and the back key, so the popup is confirmed but still there.
    // The key has to finish the confirmed change at once, not drop it as a cancelled one.
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(module->getSortPopup(), nullptr);
    // The frames in which the popup would have closed by itself pass now. The count stays at 1, so
    // the change is not applied a second time.
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer->getChildByName("PrinceSortPopupModule::NoCard"), nullptr);
}
