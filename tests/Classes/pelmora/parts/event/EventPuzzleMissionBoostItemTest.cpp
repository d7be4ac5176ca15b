// The boost item selection from its layouts: the items of each effect type laid out, a
// selection held within the tickets left (the shortage popup past them), the currency switch,
// the description in full width, and a start that happens once, with the chosen ids.
#include "Classes/pelmora/parts/event/EventPuzzleMissionBoostItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

using Popup = EventPuzzleMissionBoostItemSelectPopup;

// Every test starts as account 100001 in event 9001, whose ticket is item 700, with five tickets
// held. The boost effects are left to each test, which stores its rows with effect() and only then
// calls open(), because the items are laid out from the rows present when the popup is filled.
class EventPuzzleMissionBoostItemTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        PlatformUtils::resetForTests();
        // The same account as the ticket row below, so its five tickets are the ones the popup
        // counts.
        PlatformUtils::set64AccoutId("100001");
        ConfigEvent::getInstance()->setEventId(9001);
        MPuzzleEvent event;
        event.planEventId = 9001;
        event.ticketItemId = 700;
        MPuzzleEventDao::updateEntity(event);
        MItem ticket;
        ticket.itemId = 700;
        ticket.itemName = "Ticket";
        MItemDao::updateEntity(ticket);
        TUserItem tickets;
        tickets.accountId = 100001;
        tickets.itemId = 700;
        tickets.num = 5;
        TUserItemDao::updateEntity(tickets);
    }
    // The event id and the parser live in singletons, so they are dropped here and cannot carry
    // over into the next test.
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        ConfigEvent::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // Stores one priced effect row. Rows of one effect type share a single item: 12 for tickets
    // and 13 for stones, both of type 2, give one item with two prices.
    static void effect(int id, int type, PuzzleBonusCostType cost, int price) {
        MPuzzleBonusEffect row;
        row.bonusEffectId = id;
        row.effectType = type;
        row.costType = cost;
        row.costNum = price;
        row.bonusText = "<effect_val>";
        MPuzzleBonusEffectDao::updateEntity(row);
    }
    // Returns null when the layout does not load as this popup, so callers assert on it first. The
    // scene holds the popup; a test that closes it and still reads it needs its own reference.
    Popup* open() {
        auto* popup = dynamic_cast<Popup*>(PartsBase::loadUI(Popup::kLayout));
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->setDispData();
        return popup;
    }
    // Calls the handler directly, without touch dispatch, so a button covered by another popup can
    // be pressed too. The double tap on the start button relies on this.
    static void press(PartsBase* part, const char* button) {
        part->btnEvent(part->getObject(button), PartsBase::kTouchUpInside);
    }
    static void click(EventPuzzleMissionBoostItem* item) { press(item, "btn_item"); }
};

TEST_F(EventPuzzleMissionBoostItemTest, ItemsStandInARowByEffectType) {
    struct Case {
        int types;
        // Neighbours stand 68.33 apart in both longer rows. Three items are centred on 0, while
        // two run from -32.5 to 35.83, so their middle lies at about 1.67.
        std::vector<float> xs;
    } cases[] = {{1, {0.f}}, {2, {-32.5f, 35.833336f}}, {3, {-68.333336f, 0.f, 68.333336f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types);
        // Empties the effect table, so the number of items depends on this case alone and not on
        // the order of the cases.
        MPuzzleBonusEffectDao::destroyInstance();
        for (int t = 0; t < c.types; ++t)
            effect(10 + t, t + 1, PuzzleBonusCostType::Ticket, 1);
        Popup* popup = open();
        ASSERT_NE(popup, nullptr);
        // Stops the test on a wrong count, since the loop below indexes the items by the expected
        // positions.
        ASSERT_EQ(popup->getItems().size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(popup->getItems()[i]->getPositionX(), c.xs[i], 1e-3);
        popup->removeFromParent();
    }
}

TEST_F(EventPuzzleMissionBoostItemTest, ASelectionStaysWithinTheTicketsLeft) {
    effect(11, 1, PuzzleBonusCostType::Ticket, 5);
    effect(12, 2, PuzzleBonusCostType::Ticket, 1);
    effect(13, 2, PuzzleBonusCostType::Stone, 30);
    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Three rows but two types: 12 and 13 stand behind the second item.
    ASSERT_EQ(popup->getItems().size(), 2u);
    click(popup->getItems()[0]); // 5 of 5 tickets
    EXPECT_EQ(popup->getText("txt_ticket_count"), "0");
    click(popup->getItems()[1]); // one more than is left
    EXPECT_NE(popup->getChildByName("not-enough-ticket-popup"), nullptr);
    // The refused click leaves the earlier choice as it was: 11 stays and 12 is not added.
    EXPECT_EQ(popup->getSelectedBonusEffectIdList(), std::vector<int>{11});
    click(popup->getItems()[0]); // deselecting is always possible
    EXPECT_TRUE(popup->getSelectedBonusEffectIdList().empty());
    EXPECT_EQ(popup->getText("txt_ticket_count"), "5");
    // Stones: the first type has no stone price and hides; the switch drops the selection.
    click(popup->getItems()[1]);
    // The click above chose 12 for one of the five tickets, so the empty list below comes from the
    // switch and not from a list with nothing in it.
    press(popup, "btn_checkbox");
    EXPECT_TRUE(popup->getSelectedBonusEffectIdList().empty());
    // A hidden item keeps its place in the list, so index 0 is still the first type.
    EXPECT_FALSE(popup->getItems()[0]->isVisible());
    EXPECT_TRUE(popup->getItems()[1]->isVisible());
}

TEST_F(EventPuzzleMissionBoostItemTest, TheStartHappensOnceWithTheChosenIds) {
    effect(11, 1, PuzzleBonusCostType::Ticket, 2);
    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Keeps the ids of every call, so one comparison at the end checks both how often the start
    // ran and what it was given.
    std::vector<std::vector<int>> starts;
    popup->callbackOnStart = [&starts](Popup* shown) {
        starts.push_back(shown->getSelectedBonusEffectIdList());
    };
    click(popup->getItems()[0]);
    press(popup, "btn_start");
    press(popup, "btn_start"); // a double tap: two confirmations
    // Collected by class, since a lookup by name would return just one of two confirmations. With
    // a single one, front and back are the same popup and the presses below still hold.
    std::vector<EventPuzzleMissionBoostItemSelectConfirmPopup*> confirms;
    for (engine::Node* child : popup->getChildren())
        if (auto* c = dynamic_cast<EventPuzzleMissionBoostItemSelectConfirmPopup*>(child))
            confirms.push_back(c);
    ASSERT_FALSE(confirms.empty());
    // Opening the confirmation starts nothing; the callback waits for the confirmation's own
    // button.
    EXPECT_TRUE(starts.empty());
    press(confirms.front(), "btn_start");
    press(confirms.front(), "btn_start"); // a second press before the battle starts spends nothing more
    press(confirms.back(), "btn_start");  // nor the start of another confirmation
    press(popup, "btn_start");
    // Four presses after the confirmation opened, on three buttons at most, and one recorded call
    // with the id 11.
    EXPECT_EQ(starts, (std::vector<std::vector<int>>{{11}}));
    EXPECT_EQ(popup->getPopupState(), 2);
}

// The back key closes the innermost popup first: a shortage popup, then the confirmation
// (nothing started), and only then the selection itself.
TEST_F(EventPuzzleMissionBoostItemTest, TheBackKeyClosesTheInnermostPopupFirst) {
    effect(11, 1, PuzzleBonusCostType::Ticket, 5);
    effect(12, 2, PuzzleBonusCostType::Ticket, 1);
    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The last back key closes the popup, and this reference keeps it readable for the checks that
    // follow.
    engine::RefPtr<Popup> keep(popup);
    int starts = 0;
    popup->callbackOnStart = [&starts](Popup*) { ++starts; };
    click(popup->getItems()[0]);
    click(popup->getItems()[1]); // past the tickets left
    ASSERT_NE(popup->getChildByName("not-enough-ticket-popup"), nullptr);
    popup->keyBackClicked();
    // Gives the closing popup time to leave its parent before it is looked up by name.
    seconds(1);
    EXPECT_EQ(popup->getChildByName("not-enough-ticket-popup"), nullptr);
    EXPECT_EQ(popup->getPopupState(), 0);

    press(popup, "btn_start");
    ASSERT_NE(popup->getChildByName("confirm-popup"), nullptr);
    popup->keyBackClicked();
    seconds(1);
    EXPECT_EQ(popup->getChildByName("confirm-popup"), nullptr);
    EXPECT_EQ(popup->getPopupState(), 0);
    EXPECT_EQ(starts, 0);

    popup->keyBackClicked();
    // Read without waiting, so the state has to change within the key call itself.
    EXPECT_EQ(popup->getPopupState(), 1);
    EXPECT_EQ(starts, 0);
}

// Stones chosen and too few of them: the shortage popup opens over the list, and the back key
// cancels it without choosing the item.
TEST_F(EventPuzzleMissionBoostItemTest, TooFewStonesOpenTheShortagePopupWhichTheBackKeyCancels) {
    effect(12, 2, PuzzleBonusCostType::Ticket, 1);
    effect(13, 2, PuzzleBonusCostType::Stone, 30); // no stones held
    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<Popup> keep(popup);
    // Needed before the click: in tickets the item costs 1 of the 5 held and would simply be
    // chosen.
    press(popup, "btn_checkbox");
    ASSERT_EQ(popup->getItems().size(), 1u);
    click(popup->getItems()[0]);
    ASSERT_NE(popup->getChildByName("not-enough-stone-popup"), nullptr);
    EXPECT_EQ(popup->getChildByName("not-enough-ticket-popup"), nullptr);
    EXPECT_TRUE(popup->getSelectedBonusEffectIdList().empty());
    popup->keyBackClicked();
    seconds(1);
    EXPECT_EQ(popup->getChildByName("not-enough-stone-popup"), nullptr);
    EXPECT_EQ(popup->getPopupState(), 0) << "the list stays open";
    EXPECT_TRUE(popup->getSelectedBonusEffectIdList().empty());
}

TEST_F(EventPuzzleMissionBoostItemTest, TheDescriptionInFullWidthOutsideMarkup) {
    MPuzzleBonusEffect row;
    row.effectVal = 30;
    // The value goes in before the widening, so the digits of 30 come out wide like the letter
    // before them. The percent sign, the space and the colour tags stay as they are, and so does
    // the second placeholder.
    row.bonusText = "<c=red>A<effect_val>%</c> x<effect_val>";
    EXPECT_EQ(Popup::descriptionOf(row),
              "<c=red>\xEF\xBC\xA1\xEF\xBC\x93\xEF\xBC\x90%</c> \xEF\xBD\x98<effect_val>");
}

} // namespace
