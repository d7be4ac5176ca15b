// The prince choice of a story line: which princes it offers and in what order, its rows of
// four, the confirmation and what it records, and the choice kept on the device.
#include "Classes/pelmora/parts/scenario/ScenarioPrinceChoice.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/2d/Label.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Ids = std::vector<int>;
constexpr std::int64_t kAccount = 100001;
// The text unit that ties everything together: offers, earlier choices and the device key all
// carry it, and kUnit + 1 stands for another line.
constexpr std::int64_t kUnit = 880001;

// Shows the prince choice under a holder node, over tables that are emptied before and after each
// test. A test first offers princes, then calls picker, and then reads the lists through
// TestAccess or sends touches. The confirmation popups appear under the same holder, where they
// are found by name.
class ScenarioPrinceChoiceTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        clearTables();
        savedTime = ConfigBase::_ttServerTime;
        // The fixed clock lies after the default release date in 2020 and before the 2040 one, so
        // both stay on their sides whatever the machine's date. TearDown puts the saved value
        // back.
        ConfigBase::_ttServerTime = 2000000000; // 2033
        holder = engine::Node::create();
        addToScene(holder);
        line.unitId = kUnit;
        line.textString = "Who goes with you?";
    }
    void TearDown() override {
        // The holder goes while the base fixture's scene still stands, and the tables are emptied
        // last, when no picker is on screen any more.
        holder->removeFromParent();
        RecordedScreenTest::TearDown();
        ConfigBase::_ttServerTime = savedTime;
        clearTables();
    }
    static void clearTables() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MStoryPrinceChoiceDao::getInstance()->resetEntities(nullptr, false, false);
        TSelectedStoryPrinceChoiceDao::getInstance()->resetEntities(nullptr, false, false);
        // These singletons carry the search, the map of choices and the next unit; dropping them
        // keeps one test's choice out of the next.
        ConfigPrinceStory::destroyInstance();
        ConfigQuest::destroyInstance();
        ConfigScenario::destroyInstance();
        // "0" is the stored form of no choice: loadPrinceChoiceId gives 0 for it.
        CNUserDefault::setStringForKey(("ScenarioPrinceChoice_" + std::to_string(kUnit)).c_str(), "0");
    }
    // A prince offered at the line: choice id, card, kana name, release date, rarity.
    static void offer(int choiceId, std::int64_t cardId, const std::string& kana,
                      const std::string& release = "2020-01-01 00:00:00", int rare = 3,
                      std::int64_t unit = kUnit) {
        MCard card;
        card.cardId = cardId;
        card.name = "Prince " + std::to_string(cardId);
        // The popup joins this text and the name, so kana "a" on card 107 reads "the a Prince
        // 107".
        card.shortDetail = "the " + kana;
        card.kanaName = kana;
        card.releaseDate = release;
        card.rare = rare;
        MCardDao::updateEntity(card);
        MStoryPrinceChoice row;
        row.choicePrinceStoryId = choiceId;
        row.textUnitId = unit;
        row.cardId = cardId;
        // The next unit follows from the choice id: choice 7 leads to 990007.
        row.nextTextUnitId = 990000 + choiceId;
        MStoryPrinceChoiceDao::updateEntity(row);
    }
    // The world centre of the first prince's select button.
    static engine::Vec2 firstButtonCentre(ScenarioPrinceChoice* p) {
        // ASSERT macros cannot be used in a function that returns a value, so each check is an
        // EXPECT followed by a return of the zero point.
        engine::TableViewCell* row = p->getTableView()->cellAtIndex(0);
        EXPECT_NE(row, nullptr);
        if (!row || row->getChildren().empty()) return {};
        auto* cell = dynamic_cast<ScenarioPrinceChoiceCell*>(row->getChildren().front());
        engine::Node* button = cell ? cell->getObject("btn_select") : nullptr;
        EXPECT_NE(button, nullptr);
        if (!button) return {};
        // Half the size is the centre in the button's own coordinates. The conversion takes in
        // every parent's place, so the result follows the grid as it scrolls.
        return button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    }
    // One finger down at `from`, moved to and lifted at `to`.
    static void drag(engine::Vec2 from, engine::Vec2 to) {
        // One touch object serves all three events, so listeners see the same finger from start to
        // end. No frame passes between them.
        engine::Touch touch;
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        const std::pair<engine::EventTouch::EventCode, engine::Vec2> steps[] = {
            {engine::EventTouch::EventCode::BEGAN, from},
            {engine::EventTouch::EventCode::MOVED, to},
            {engine::EventTouch::EventCode::ENDED, to}};
        for (const auto& [code, point] : steps) {
            touch.setTouchInfo(0, point);
            event.setEventCode(code);
            engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
    }
    // Records an earlier choice for this line. It marks the prince as selected, and a display with
    // openAll false offers only princes recorded this way.
    static void chosenBefore(int choiceId) {
        TSelectedStoryPrinceChoice chosen;
        chosen.accountId = kAccount;
        chosen.choicePrinceStoryId = choiceId;
        chosen.textUnitId = kUnit;
        TSelectedStoryPrinceChoiceDao::updateEntity(chosen);
    }
    ScenarioPrinceChoice* picker(bool openAll = true, bool once = false) {
        ScenarioPrinceChoice* p = ScenarioPrinceChoice::createFromFile();
        if (!p) return nullptr;
        // Joined to the holder before it is displayed, so the popups it opens later can be found
        // there too.
        holder->addChild(p);
        p->setDispData(line, openAll, once);
        return p;
    }
    // Keeps the list's order, so a single comparison checks both who is offered and in which
    // place.
    static Ids ids(const std::vector<PrincechoiceData>& list) {
        Ids out;
        for (const PrincechoiceData& d : list)
            out.push_back(d.choice.choicePrinceStoryId);
        return out;
    }
    // Null while no confirmation is open, which is how the drag tests tell that no prince was
    // picked.
    ScenarioPrinceChoiceConfirmPopup* confirmPopup() const {
        return dynamic_cast<ScenarioPrinceChoiceConfirmPopup*>(
            holder->getChildByName(ScenarioPrinceChoice::kConfirmPopupName));
    }

    engine::Node* holder = nullptr;
    MStoryText line;
    std::int64_t savedTime = 0;
};

TEST_F(ScenarioPrinceChoiceTest, TheGridOffersReleasedPrincesByKanaNameFourARow) {
    // The names run against the choice ids to make the sorting visible: "a" belongs to choice 5,
    // "b" to 2, "c" to 4 and "i" to 1.
    const char* kana[] = {"i", "b", "h", "c", "a", "g", "f", "e", "d"};
    for (int i = 0; i < 9; ++i)
        offer(i + 1, 100 + i, kana[i]);
    // The kana "0" sorts before every letter, so this prince or the next one would head the list
    // if let in.
    offer(20, 120, "0", "2040-01-01 00:00:00");               // not released yet
    offer(21, 121, "0", "2020-01-01 00:00:00", 3, kUnit + 1); // another line
    chosenBefore(2);
    ScenarioPrinceChoice* p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ids(testsupport::TestAccess::choiceDataListOf(*p)), (Ids{5, 2, 4, 9, 8, 7, 6, 3, 1}));
    // Nine princes in rows of four make 4, 4 and 1; the last row is simply shorter.
    ASSERT_EQ(testsupport::TestAccess::cellDataListOf(*p).size(), 3u);
    EXPECT_EQ(testsupport::TestAccess::cellDataListOf(*p)[0].size(), 4u);
    EXPECT_EQ(testsupport::TestAccess::cellDataListOf(*p)[1].size(), 4u);
    EXPECT_EQ(testsupport::TestAccess::cellDataListOf(*p)[2].size(), 1u);
    // Choice 2 has the kana "b" and so stands second, at index 1.
    EXPECT_TRUE(testsupport::TestAccess::choiceDataListOf(*p)[1].selected);
    EXPECT_FALSE(testsupport::TestAccess::choiceDataListOf(*p)[0].selected);
    ASSERT_NE(p->getTableView(), nullptr);
    EXPECT_EQ(p->numberOfCellsInTableView(p->getTableView()), 3);
    EXPECT_EQ(p->tableCellSizeForIndex(p->getTableView(), 0).height, 90);

    // Only the princes chosen here before, and a search that leaves out the rare ones.
    p->setDispData(line, false, false);
    EXPECT_EQ(ids(testsupport::TestAccess::choiceDataListOf(*p)), (Ids{2}));
    SearchParameter search;
    // The predicate names the cards to keep. Even ids 100 to 108 belong to choices 1, 3, 5, 7 and
    // 9, which stay in kana order: a, d, f, h, i.
    search.rarityCondition.predicate = [](const MCard& card) { return card.cardId % 2 == 0; };
    // The search is held by the config singleton and takes effect at the next setDispData.
    ConfigPrinceStory::getInstance()->setSearchParamStoryPrinceChoice(search);
    p->setDispData(line, true, false);
    EXPECT_EQ(ids(testsupport::TestAccess::choiceDataListOf(*p)), (Ids{5, 9, 7, 3, 1}));

    // Nobody offered: no rows and no scroll bar.
    MStoryPrinceChoiceDao::getInstance()->resetEntities(nullptr, false, false);
    // The picker is the one that just showed five princes, so its old rows have to go as well.
    p->setDispData(line, true, false);
    EXPECT_TRUE(testsupport::TestAccess::cellDataListOf(*p).empty());
    EXPECT_EQ(p->getScrollBar(), nullptr);
}

// The sub-title and the lower search belong to a final choice's first display; the grid is
// shortened on every final display.
TEST_F(ScenarioPrinceChoiceTest, AFinalChoiceShortensTheGridEveryTimeButMovesTheSearchOnlyOnItsFirstDisplay) {
    offer(1, 101, "a");
    ScenarioPrinceChoice* plain = picker(true, false);
    ASSERT_NE(plain, nullptr);
    // Both measures come from a plain display and serve as the yardstick for the two pickers.
    const float fullHeight = plain->getTableView()->getViewSize().height;
    const float searchY = plain->getObject("_nodeSearch")->getPositionY();
    EXPECT_FALSE(plain->getObject("_txtSubTitle")->isVisible());
    // Final only from the second display on: a table view stood already.
    plain->setDispData(line, true, true);
    EXPECT_FLOAT_EQ(plain->getTableView()->getViewSize().height, fullHeight - 26);
    EXPECT_FLOAT_EQ(plain->getObject("_nodeSearch")->getPositionY(), searchY);
    EXPECT_FALSE(plain->getObject("_txtSubTitle")->isVisible());

    ScenarioPrinceChoice* once = picker(true, true);
    ASSERT_NE(once, nullptr);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        if (i) once->setDispData(line, true, true);
        // The cut is always made from the full height, so a second final display gives fullHeight
        // - 26 again and not - 52. In the same way the search stays at searchY - 13.
        EXPECT_FLOAT_EQ(once->getTableView()->getViewSize().height, fullHeight - 26);
        EXPECT_FLOAT_EQ(once->getObject("_nodeSearch")->getPositionY(), searchY - 13);
        EXPECT_TRUE(once->getObject("_txtSubTitle")->isVisible());
    }
}

TEST_F(ScenarioPrinceChoiceTest, ConfirmingRecordsTheChoiceOnceAndHandsOnTheNextUnit) {
    offer(7, 107, "a");
    ScenarioPrinceChoice* p = picker();
    ASSERT_NE(p, nullptr);
    int confirmed = 0;
    p->setCallbackOnConfirm([&] { ++confirmed; });
    // Opens the confirmation directly, without a touch; the way there by a tap is covered by the
    // drag tests.
    testsupport::TestAccess::openConfirm(*p, testsupport::TestAccess::choiceDataListOf(*p).front());
    ScenarioPrinceChoiceConfirmPopup* popup = confirmPopup();
    ASSERT_NE(popup, nullptr);
    auto* name = dynamic_cast<engine::Label*>(popup->getObject("_txtPrinceName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "the a Prince 107");
    auto* caution = dynamic_cast<engine::Label*>(popup->getObject("_txtCaution"));
    ASSERT_NE(caution, nullptr);
    EXPECT_EQ(caution->getString(), CCINIParserManager::getInstance()->getCNLang("02448"));

    popup->onClickedOkButton(nullptr, 0);
    popup->onClickedOkButton(nullptr, 0); // before the reader closes it
    EXPECT_EQ(confirmed, 1);
    // Confirming writes in two places: the unit the story goes on with, 990000 + 7, and the choice
    // itself under the line's unit.
    EXPECT_EQ(ConfigScenario::getInstance()->choiceUnitId, 990007);
    // The at call throws when nothing was recorded, where the index operator would add an entry
    // and hide the gap.
    EXPECT_EQ(ConfigQuest::getInstance()->storyPrinceChoiceMap.at(kUnit), 7);
    EXPECT_EQ(confirmPopup(), popup) << "the reader closes it once the next unit is in";
}

TEST_F(ScenarioPrinceChoiceTest, AFinalChoiceAsksOnceMoreBeforeTheStoryGoesOn) {
    offer(7, 107, "a");
    ScenarioPrinceChoice* p = picker(true, true);
    ASSERT_NE(p, nullptr);
    int confirmed = 0;
    p->setCallbackOnConfirm([&] { ++confirmed; });
    testsupport::TestAccess::openConfirm(*p, testsupport::TestAccess::choiceDataListOf(*p).front());
    ScenarioPrinceChoiceConfirmPopup* popup = confirmPopup();
    ASSERT_NE(popup, nullptr);
    auto* caution = dynamic_cast<engine::Label*>(popup->getObject("_txtCaution"));
    ASSERT_NE(caution, nullptr);
    EXPECT_EQ(caution->getString(), "This prince cannot be changed later")
        << "the once-only layout's own text";
    // For a final choice this OK only opens the second popup, so the count stays 0 until that one
    // is answered too.
    popup->onClickedOkButton(nullptr, 0);
    EXPECT_EQ(confirmed, 0);
    auto* last = dynamic_cast<CommonDoubleButtonPopup*>(
        holder->getChildByName(ScenarioPrinceChoice::kLastConfirmPopupName));
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->getCallbackOnNext());
    // Runs the popup's own callback with the popup as its argument, in place of a tap on its
    // button.
    last->getCallbackOnNext()(last);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ScenarioPrinceChoiceTest, TheDeviceKeepsAChoiceUntilItIsSavedAgain) {
    EXPECT_EQ(ScenarioPrinceChoice::loadPrinceChoiceId(kUnit), 0);
    ScenarioPrinceChoice::savePrinceChoiceId(kUnit); // no choice in the quest: "0"
    EXPECT_EQ(ScenarioPrinceChoice::loadPrinceChoiceId(kUnit), 0);
    ConfigQuest::getInstance()->storyPrinceChoiceMap[kUnit] = 12;
    ScenarioPrinceChoice::savePrinceChoiceId(kUnit);
    EXPECT_EQ(ScenarioPrinceChoice::loadPrinceChoiceId(kUnit), 12);
    // The quest still holds 12, yet the load gives 0 afterwards: saving over a kept choice empties
    // it and does not write it again.
    ScenarioPrinceChoice::savePrinceChoiceId(kUnit);
    EXPECT_EQ(ScenarioPrinceChoice::loadPrinceChoiceId(kUnit), 0) << "a second save clears it";
    // Put straight into the device store under the same key. The text starts with a letter, so the
    // 7 behind it must not be read as a choice.
    CNUserDefault::setStringForKey(("ScenarioPrinceChoice_" + std::to_string(kUnit)).c_str(), "x7");
    EXPECT_EQ(ScenarioPrinceChoice::loadPrinceChoiceId(kUnit), 0) << "no number: nothing kept";
}

TEST_F(ScenarioPrinceChoiceTest, ADragOfTenPointsStillPicksThePrinceAndALongerOneDoesNot) {
    offer(7, 107, "a");
    ScenarioPrinceChoice* p = picker();
    ASSERT_NE(p, nullptr);
    frames(1);
    // Ten points are still within the limit and 10.5 are not, both sideways and up or down.
    const struct {
        float dx, dy;
        bool picks;
    } cases[] = {{0, 0, true}, {10, 0, true}, {0, -10, true}, {10.5f, 0, false}, {0, 10.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // Worked out anew for each case, as the drag before may have scrolled the grid.
        const engine::Vec2 at = firstButtonCentre(p);
        drag(at, at + engine::Vec2(c.dx, c.dy));
        frames(1);
        ScenarioPrinceChoiceConfirmPopup* popup = confirmPopup();
        EXPECT_EQ(popup != nullptr, c.picks);
        // A popup left open would be found by the next case and pass for its own.
        if (popup) popup->removeFromParent();
        // The smallest offset shows the first row at the top again. It is set without animation,
        // so the grid is in place before the next touch.
        p->getTableView()->setContentOffset(p->getTableView()->minContainerOffset(), false);
        frames(1);
    }
}

// A prince scrolled up out of the grid's view takes no tap where its button still lies.
TEST_F(ScenarioPrinceChoiceTest, APrinceScrolledOutOfTheGridTakesNoTap) {
    // Forty princes fill ten rows, 900 points at 90 a row, enough to scroll. The numbers all have
    // three digits, so the names sort as text in the order of their numbers.
    for (int i = 0; i < 40; ++i)
        offer(100 + i, 2000 + i, "k" + std::to_string(100 + i));
    ScenarioPrinceChoice* p = picker();
    ASSERT_NE(p, nullptr);
    frames(1);
    engine::TableView* table = p->getTableView();
    const float rowHeight = p->tableCellSizeForIndex(table, 0).height;
    // Raises the grid by 54 of the first row's 90 points. The row's lower part stays in view, so
    // its cell still exists, while the button's centre passes the upper edge.
    table->setContentOffset(table->minContainerOffset() + engine::Vec2(0, rowHeight * 0.6f), false);
    frames(1);
    const engine::Vec2 at = firstButtonCentre(p);
    // In the table's own coordinates the upper edge of the view lies at its height, which makes
    // the next check a plain comparison.
    const engine::Vec2 inTable = table->convertToNodeSpace(at);
    ASSERT_GT(inTable.y, table->getViewSize().height) << "the button's centre lies above the grid";
    drag(at, at);
    frames(1);
    // A touch without any movement picks a prince inside the grid, so only the button's place can
    // keep the popup from opening here.
    EXPECT_EQ(confirmPopup(), nullptr);
}

} // namespace
