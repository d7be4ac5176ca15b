/*
 * Drives the friend-point gacha cell through its real layout: which popup a draw button opens,
 * what a confirmed draw hands over, and how prices, positions and colours follow the row. A test
 * sets the balances, builds the cell from gachaEntry rows, then taps or reads it and removes it
 * before the next case. Draws go through tapAndConfirm, which presses the popup's right button and
 * returns what the recording callback and the scene recorder collected. The full card box test
 * presses the buttons directly, because no popup is expected there.
 */
#include "Classes/pelmora/parts/gacha/friend/GachaFriendNormal.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

class GachaFriendNormalTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        // The shared fixture does not register this cell's loader, so it is added here before a
        // test loads the layout.
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "GachaFriendNormal", BaseNodeLoader<GachaFriendNormal>::loader());
        for (long long id = 3101; id <= 3104; ++id)
            addGacha(id, "F" + std::to_string(id));
        // The ticket case expects "You hold 4", which is this owned count, and its entry names
        // item 9201 as its expendId.
        addTickets(9201, "Friend ticket", 4);
    }
    GachaFriendNormal* makeCell(const std::vector<engine::ValueMap>& row) {
        return loadCell<GachaFriendNormal>(
            GachaFriendNormal::kLayout, row,
            [this](GachaFriendNormal* cell, const engine::ValueVector& entries) {
                cell->setDispData(entries);
                cell->setCbGacha(recorder<GachaFriendNormal>());
                // Counts the calls only, so a test can tell one call per tap from none or several.
                cell->setUserCardLimitOverCallBack([this] { ++limitCalls; });
            });
    }
    // The window a draw popup of that display type is laid out with.
    static engine::Size windowOf(int dispType) {
        // The popup is not added to the scene, so this reference is what holds it while it is
        // measured.
        engine::RefPtr<GachaPopupBase> popup(GachaPopupBase::createFromFile());
        if (!popup) return {};
        engine::ValueMap disp;
        disp[paramGachaPopupBase[GachaPopupBase::kDispType]] = engine::Value(dispType);
        popup->setDispData(disp, nullptr);
        return popup->getNodeContentSize("node_window");
    }
    int limitCalls = 0;
};

// Each case checks both sides of a tap: the popup's window, content and labels, then the hand-off
// after the right button.
TEST_F(GachaFriendNormalTest, DrawButtonsByFriendPoints) {
    struct Case {
        const char* name;
        std::vector<engine::ValueMap> row;
        int points;
        const char* button;
        // Compared through the window size, since windowOf lays out a fresh popup of this type as
        // the yardstick.
        int dispType; // of the draw popup
        bool confirm;
        const char* shown;
        const char* price; // the popup's price text; nullptr: none
        int animMode;      // -1: no hand-off
        const char* id;
    };
    // With 200 points a draw, the single costs 200 and the multi 200 x 10 = 2000, so 199 and 1999
    // points are each one short.
    const auto single = gachaEntry(3101, 4, 30, 200, 1);
    const auto multi = gachaEntry(3102, 4, 31, 200, 10);
    const Case cases[] = {
        {"single", {single, multi}, 200, "btn_normal", 2, true, "You hold 200 points", "200", 3, "3101"},
        {"single short",
         {single, multi},
         199,
         "btn_normal",
         7,
         false,
         "Not enough friend points",
         nullptr,
         -1,
         nullptr},
        {"multi", {single, multi}, 2000, "btn_sequence", 2, true, "You hold 2000 points", "2000", 4, "3102"},
        // Ten draws with a count left are confirmed; the price is the server's to judge.
        {"multi short",
         {single, multi},
         1999,
         "btn_sequence",
         2,
         true,
         "You hold 1999 points",
         "2000",
         4,
         "3102"},
        {"free", {gachaEntry(3103, 5, 30, 0, 1), single}, 0, "btn_free", 2, true, "Free", nullptr, 3, "3103"},
        {"ticket",
         {gachaEntry(3104, 1, 30, 0, 1, {{"expendId", engine::Value(9201)}})},
         0,
         "btn_free",
         5,
         true,
         "You hold 4",
         "1",
         3,
         "3104"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the cell is built, so filling it and tapping it both see this case's points.
        setBalances(0, 0, c.points);
        GachaFriendNormal* cell = makeCell(c.row);
        ASSERT_NE(cell, nullptr);
        const DrawOutcome out = tapAndConfirm(cell, c.button);
        ASSERT_TRUE(out.opened);
        EXPECT_EQ(out.window, windowOf(c.dispType));
        EXPECT_EQ(out.confirm, c.confirm);
        EXPECT_NE(out.texts.find(c.shown), std::string::npos) << out.texts;
        // Single, multi and free share one window: the price tells them apart.
        const std::string labels = "|" + out.texts;
        // The bars make this a whole-label match: "|200|" is not found in "|2000|", and the bar
        // put in front lets the first label match too. Each price must be present exactly when it
        // is the case's own, so a case with a null price must show none of the three.
        for (const char* price : {"200", "2000", "1"})
            EXPECT_EQ(labels.find("|" + std::string(price) + "|") != std::string::npos,
                      c.price && std::string_view(c.price) == price)
                << price << " in " << out.texts;
        expectTextHandOff(out, c.animMode, c.id);
        // Holds for the short single draw as well: its popup's right button leads to no other
        // scene.
        EXPECT_TRUE(out.scenes.empty());
        cell->removeFromParent();
    }
}

TEST_F(GachaFriendNormalTest, FullPrinceBoxCallsTheLimitCallbackInstead) {
    TUserCard card;
    card.userCardId = 1;
    card.cardId = 10;
    TUserCardDao::updateEntity(card); // one prince over a limit of none
    // 5000 points cover both the 200 and the 2000 draw, so a lack of points cannot be what keeps
    // the popup away.
    setBalances(0, 0, 5000);
    GachaFriendNormal* cell = makeCell({gachaEntry(3101, 4, 30, 200, 1), gachaEntry(3102, 4, 31, 200, 10)});
    ASSERT_NE(cell, nullptr);
    for (const char* button : {"btn_normal", "btn_sequence"}) {
        cell->invokeButtonEvent(button);
        EXPECT_EQ(drawPopup(), nullptr) << button;
    }
    // One call for each of the two buttons.
    EXPECT_EQ(limitCalls, 2);
    EXPECT_TRUE(handedParams.empty());
}

TEST_F(GachaFriendNormalTest, PricesAndHiddenMultiButton) {
    struct Case {
        const char* name;
        std::vector<engine::ValueMap> row;
        int points;
        // Whether the multi button shows: it takes a multi entry, more than one draw and points
        // for the full price, so 2000 points show ten draws at 200 and 1999 hide them.
        bool sequence;
        // The single button takes the free button's place only when the row has no multi entry; a
        // multi button hidden for its price or count leaves it where it was.
        bool normalOnFree;
    } cases[] = {
        {"affordable ten",
         {gachaEntry(3101, 4, 30, 200, 1), gachaEntry(3102, 4, 31, 200, 10)},
         2000,
         true,
         false},
        {"one draw is no multi",
         {gachaEntry(3101, 4, 30, 200, 1), gachaEntry(3102, 4, 31, 200, 1)},
         2000,
         false,
         false},
        {"too dear", {gachaEntry(3101, 4, 30, 200, 1), gachaEntry(3102, 4, 31, 200, 10)}, 1999, false, false},
        {"no multi entry", {gachaEntry(3101, 4, 30, 200, 1)}, 2000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBalances(0, 0, c.points);
        GachaFriendNormal* cell = makeCell(c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNodeVisible("node_sequence"), c.sequence);
        EXPECT_EQ(cell->getNodePosition("node_normal") == cell->getNodePosition("node_free"), c.normalOnFree);
        cell->removeFromParent();
    }
    // The multi price is the float product of one draw's amount and the count, cut to an int.
    struct Price {
        double amount;
        int count;
        int price;
    };
    // 2.5 x 3 = 7.5 is cut to 7. The second case tells float from double: 1.6666666 x 3 rounds to
    // 5 as a float, while a double stays just under 5 and would be cut to 4.
    for (const Price& p : {Price{2.5, 3, 7}, Price{1.6666666, 3, 5}}) {
        SCOPED_TRACE(p.amount);
        // Ten points cover both prices, so the multi button stays visible and its text can be
        // read.
        setBalances(0, 0, 10);
        GachaFriendNormal* cell =
            makeCell({gachaEntry(3101, 4, 30, 200, 1), gachaEntry(3102, 4, 31, p.amount, p.count)});
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->getNodeVisible("node_sequence"));
        // A find from the back limited to position 0 is a starts-with test, and the space after
        // the number keeps 7 from matching 75.
        EXPECT_EQ(cell->getText("txt_sequence").rfind(std::to_string(p.price) + " ", 0), 0u)
            << cell->getText("txt_sequence");
        cell->removeFromParent();
    }
}

// A five-digit single price moves its stone and text 9 left; a single draw left no times
// greys its four members.
TEST_F(GachaFriendNormalTest, AFiveDigitSinglePriceMovesLeftAndNoDrawsLeftGreys) {
    setBalances(0, 0, 100000);
    // The baseline is a one-entry row like the cases below, so a difference in position comes from
    // the price or count and not from the row's shape.
    GachaFriendNormal* base = makeCell({gachaEntry(3101, 4, 30, 200, 1)});
    ASSERT_NE(base, nullptr);
    const float stoneX = base->getNodePositionX("img_stoneNormal");
    const float textX = base->getNodePositionX("txt_normal");
    base->removeFromParent();
    struct Case {
        double price;
        int count;
        float shift;
        bool grey;
    } cases[] = {{9999, 1, 0, false}, {10000, 1, 9, false}, {200, 0, 0, true}};
    // 9999 is the last price that stays in place and 10000 the first that moves; the count of 0
    // greys the members without moving them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        GachaFriendNormal* cell = makeCell({gachaEntry(3101, 4, 30, c.price, c.count)});
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->getNodePositionX("img_stoneNormal"), stoneX - c.shift);
        EXPECT_FLOAT_EQ(cell->getNodePositionX("txt_normal"), textX - c.shift);
        for (const char* member : {"btn_normal", "txt_normal", "img_stoneNormal", "img_sale"})
            EXPECT_EQ(cell->getObject(member)->getColor() == PartsBaseObj::_color3BGray, c.grey) << member;
        cell->removeFromParent();
    }
}
