/*
 * Loads the prince gacha cell from rows of gacha entries and checks what it shows, which popup its
 * draw buttons open and what it hands over. A row goes through setDispData, which settles the
 * active entry, prices, counts and banner; a tap then opens a popup whose right button either
 * hands the draw to the recorded callback or asks for the coin shop. One fixture covers buttons
 * and labels, the other the paged banner under a stepped clock. Balances, master rows and the
 * device clock are shared state, so tests write them before building a cell, and those that change
 * the clock put it back.
 */
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

// One tap on a draw button and everything that has to follow from it. A warning case hands nothing
// over and ends in a scene; a confirm case hands an id over and asks for no scene.
struct DrawCase {
    const char* name;
    std::vector<engine::ValueMap> row;
    // coin is the paid balance and fCoin the free one. Ordinary draws count both, so 100 and 200
    // show as 300 stones; paid-only entries weigh coin alone and list the two apart.
    int coin, fCoin;
    const char* button;
    unsigned int kind;
    bool warning;
    int dispType;         // 2: left and right buttons at 323 high; 5: the same at 228 high
    const char* shown;    // a text the content must show
    int animMode;         // -1: no hand-off
    const char* handedId; // "gachaId" handed over, as text
    int scene;            // scene asked for after the right button, 0: none
};

constexpr int kNone = -1;

// The arguments of gachaEntry are the id, the expend type, the detail type, the price of one draw
// and the number of draws, then extra keys. In these rows detail 1 lands on the single button and
// 2 on the multi button, unless the entry is a free one.
std::vector<DrawCase> princeDrawCases() {
    const auto single = gachaEntry(1101, 2, 1, 30, 1);
    const auto multi = gachaEntry(1102, 2, 2, 30, 10);
    // The single draw is judged by its price: 29 stones against 30 warn. The multi draw is judged
    // by its draws number, so 299 stones against 300 still confirm, while 0 draws warn even with
    // 5000 stones held. That warning quotes 30 x 10 = 300, or the step-up's own price of 50 when
    // the entry has one.
    return {
        {"single with stones to spare",
         {single, multi},
         0,
         30,
         "btn_normal",
         GachaPrinceNormal::kDrawSingle,
         false,
         2,
         "You hold 30 stones",
         0,
         "1101",
         0},
        {"single one stone short",
         {single, multi},
         0,
         29,
         "btn_normal",
         GachaPrinceNormal::kDrawShortOfStones,
         true,
         5,
         "Needs 30, you hold 29",
         kNone,
         nullptr,
         SCENE_SHOP_COIN},
        {"free beats every entry",
         {gachaEntry(1103, 5, 1, 0, 1), single, multi},
         0,
         0,
         "btn_free",
         GachaPrinceNormal::kDrawFree,
         false,
         2,
         "Free",
         0,
         "1103",
         0},
        {"multi with stones to spare",
         {single, multi},
         100,
         200,
         "btn_sequence",
         GachaPrinceNormal::kDrawMulti,
         false,
         2,
         "You hold 300 stones",
         1,
         "1102",
         0},
        // Only a multi draw without draws left warns; the price is the server's to judge.
        {"multi one stone short",
         {single, multi},
         100,
         199,
         "btn_sequence",
         GachaPrinceNormal::kDrawMulti,
         false,
         2,
         "You hold 299 stones",
         1,
         "1102",
         0},
        {"multi without draws left",
         {single, gachaEntry(1102, 2, 2, 30, 0)},
         0,
         5000,
         "btn_sequence",
         GachaPrinceNormal::kDrawShortOfStones,
         true,
         5,
         "Needs 300, you hold 5000",
         kNone,
         nullptr,
         SCENE_SHOP_COIN},
        {"step-up without draws left",
         {gachaEntry(1102, 2, 2, 30, 0,
                     {{"gachaSubType", engine::Value(10)}, {"stepUpExpendNum", engine::Value(50)}})},
         0,
         10,
         "btn_sequence",
         GachaPrinceNormal::kDrawShortOfStones,
         true,
         5,
         "Needs 50, you hold 10",
         kNone,
         nullptr,
         SCENE_SHOP_COIN},
        {"paid-only with paid stones",
         {gachaEntry(1104, 8, 1, 30, 1)},
         30,
         0,
         "btn_normal",
         GachaPrinceNormal::kDrawSingle,
         false,
         2,
         "Paid 30|/|Free 0",
         0,
         "1104",
         0},
        {"paid-only short of paid stones",
         {gachaEntry(1104, 8, 1, 30, 1)},
         10,
         300,
         "btn_normal",
         GachaPrinceNormal::kDrawShortOfPaidStones,
         true,
         5,
         "10 (free 300)",
         kNone,
         nullptr,
         SCENE_SHOP_COIN},
        {"paid-only multi short of paid stones",
         {gachaEntry(1105, 8, 2, 30, 10)},
         100,
         300,
         "btn_sequence",
         GachaPrinceNormal::kDrawMulti,
         false,
         2,
         "Paid 100|/|Free 300",
         1,
         "1105",
         0},
        {"single ticket",
         {gachaEntry(1106, 1, 1, 0, 1, {{"expendId", engine::Value(9001)}}), multi},
         0,
         0,
         "btn_normal",
         GachaPrinceNormal::kDrawSingleTicket,
         false,
         2,
         "You hold 3",
         0,
         "1106",
         0},
        {"multi ticket",
         {single, gachaEntry(1107, 7, 2, 0, 10, {{"expendId", engine::Value(9001)}})},
         0,
         0,
         "btn_sequence",
         GachaPrinceNormal::kDrawMultiTicket,
         false,
         2,
         "You hold 3",
         1,
         "1107",
         0},
    };
}

} // namespace

class GachaPrinceNormalTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        // Covers every id the table hands out, 1101 to 1107, so that each entry finds its gacha
        // row.
        for (long long id = 1101; id <= 1107; ++id)
            addGacha(id, "G" + std::to_string(id));
        // The ticket cases point to this id with expendId, and the three tickets held are what
        // their popup shows as "You hold 3".
        addTickets(9001, "Gold ticket", 3);
    }
    // Display data is set before the callback, and the callback only records, so a test can
    // compare the handed parameters without a screen behind the cell. The third argument of
    // setDispData is false here: no banner pages.
    GachaPrinceNormal* makeCell(const std::vector<engine::ValueMap>& row) {
        return loadCell<GachaPrinceNormal>(
            GachaPrinceNormal::kLayout, row,
            [this](GachaPrinceNormal* cell, const engine::ValueVector& entries) {
                cell->setDispData(entries, 0, false, false);
                cell->setCbGacha(recorder<GachaPrinceNormal>());
            });
    }
    // A pickup gacha's data with one registered prince (51).
    static engine::ValueMap pickupWithOnePrince() {
        engine::ValueMap registered;
        registered["seqNo"] = engine::Value(1);
        registered["cardId"] = engine::Value(51);
        engine::ValueMap pickup;
        pickup["pickupCustomGachaPrinceList"] = engine::Value(engine::ValueVector{engine::Value(registered)});
        return pickup;
    }
    // The row has a single entry and the pickup data hangs on it, so what differs between the
    // tests that use this comes from the pickup map alone.
    GachaPrinceNormal* makePickupCell(const engine::ValueMap& pickup) {
        return makeCell({gachaEntry(1101, 2, 1, 30, 1, {{"pickupCustomGachaDto", engine::Value(pickup)}})});
    }
};

TEST_F(GachaPrinceNormalTest, DrawButtonsOpenTheRightPopupAndHandOver) {
    for (const DrawCase& c : princeDrawCases()) {
        SCOPED_TRACE(c.name);
        setBalances(c.coin, c.fCoin);
        GachaPrinceNormal* cell = makeCell(c.row);
        ASSERT_NE(cell, nullptr);
        // The helper taps the button and presses the popup's right button, so the outcome covers
        // the opened popup as well as the hand-off or scene change after it.
        const DrawOutcome out = tapAndConfirm(cell, c.button);
        ASSERT_TRUE(out.opened);
        EXPECT_EQ(cell->getDrawKind(), c.kind);
        EXPECT_EQ(out.warning, c.warning);
        // Exactly one of the two popup kinds may be up, so confirm has to be the opposite of
        // warning.
        EXPECT_EQ(out.confirm, !c.warning);
        EXPECT_TRUE(out.leftRight);
        EXPECT_EQ(out.window, engine::Size(310, c.dispType == 5 ? 228 : 323));
        // The collected texts are joined with a bar after each one. Searching with the bar finds a
        // label that ends there, and an expected "Paid 30|/|Free 0" runs over three neighbouring
        // labels.
        EXPECT_NE(out.texts.find(text("02038") + "|"), std::string::npos);
        EXPECT_NE(out.texts.find(text("02039") + "|"), std::string::npos);
        EXPECT_NE(out.texts.find(c.shown), std::string::npos) << out.texts;
        expectTextHandOff(out, c.animMode, c.handedId);
        EXPECT_EQ(out.scenes, c.scene ? std::vector<int>{c.scene} : std::vector<int>{});
        EXPECT_EQ(drawPopup(), nullptr) << "the popup closes after its button";
        cell->removeFromParent();
    }
}

TEST_F(GachaPrinceNormalTest, ChoosingRegisteredPickupPrincesAgainAsksFirstAndClosingGivesTheButtonBack) {
    // The popup is created from a layout by class name, so its loader has to be registered before
    // the button is pressed.
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
        "PickupCustomGachaPopup", BaseNodeLoader<PickupCustomGachaPopup>::loader());
    engine::ValueMap master;
    master["pickupCustomGachaId"] = engine::Value(77);
    master["highRareNeedPlayCnt"] = engine::Value(50);
    master["sRareNeedPlayCnt"] = engine::Value(100);
    engine::ValueMap pickup = pickupWithOnePrince();
    pickup["mPickupCustomGacha"] = engine::Value(master);
    // 70 draws lie between the two limits of 50 and 100; the gauge in the popup shows the count
    // itself, "70 draws".
    pickup["playCnt"] = engine::Value(70);
    GachaPrinceNormal* cell = makePickupCell(pickup);
    ASSERT_NE(cell, nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(cell->getObject("btn_pickup_custom"));
    ASSERT_NE(button, nullptr);
    engine::Node* running = engine::Director::getInstance()->getRunningScene();
    // Looks the popup up by name at each call instead of keeping a pointer, so it gives null once
    // the popup has left the running scene.
    auto reselect = [&] {
        return dynamic_cast<PickupCustomGachaPopup*>(
            running->getChildByName(GachaPrinceNormal::kReselectionConfirmName));
    };
    cell->invokeButtonEvent("btn_pickup_custom");
    PickupCustomGachaPopup* popup = reselect();
    ASSERT_NE(popup, nullptr);
    // The button stays off while the question is open, so a second tap cannot stack another popup
    // on the first.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(scenes.changes.empty()) << "the picker waits for the answer";
    EXPECT_EQ(dynamic_cast<PartsBase*>(popup->getObject("PickupCustomGage"))->getText("txt"), "70 draws");
    popup->close();
    EXPECT_TRUE(button->isEnabled());
    // close() gives the button back at once, but the popup node leaves later. Without this wait
    // the next lookup could return the closing popup instead of the new one.
    seconds(1);
    EXPECT_EQ(reselect(), nullptr);
    cell->invokeButtonEvent("btn_pickup_custom");
    popup = reselect();
    ASSERT_NE(popup, nullptr);
    popup->invokeButtonEvent("btn_right");
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_PICKUP_PRINCE_SELECT});
}

// The single pickup header stands still in the banner's scroll, which keeps its touches.
TEST_F(GachaPrinceNormalTest, APickupHeaderLocksTheBannersScrollingOnly) {
    MGacha gacha;
    gacha.gachaId = 1101;
    gacha.headerImageId = "gacha_header_1101.png";
    MGachaDao::updateEntity(gacha);
    GachaPrinceNormal* cell = makePickupCell(pickupWithOnePrince());
    ASSERT_NE(cell, nullptr);
    auto* scroll = dynamic_cast<engine::ScrollView*>(cell->getObject("scroll_banner"));
    ASSERT_NE(scroll, nullptr);
    // Lock and touch are two separate switches on the scroll view. Only the movement is stopped;
    // turning touch off as well would fail the second check.
    EXPECT_TRUE(scroll->isScrollLock());
    EXPECT_TRUE(scroll->isTouchEnabled());
}

// A layout without the banner's scroll: the pickup header has nowhere to stand and is not
// kept, so the animations that restart it later find nothing instead of a freed header.
TEST_F(GachaPrinceNormalTest, APickupHeaderWithoutTheBannerScrollIsNotKept) {
    // With these layouts getObject finds no named member, so the cell is built with every optional
    // node absent; the assertion below confirms that for the scroll.
    useLayoutsWithoutMembers();
    GachaPrinceNormal* cell = makePickupCell(pickupWithOnePrince());
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getObject("scroll_banner"), nullptr) << "the layout without the scroll";
    frames(3); // past the frame that frees what nothing holds
    // No expectation follows these two calls. The test passes when both run through without a
    // header to restart, and a pointer kept to a freed header would be used right here.
    cell->restartAnimation();
    cell->showDreamGachaBannerPrincesAnim("Default Timeline");
    frames(3);
}

TEST_F(GachaPrinceNormalTest, CoinShopIsAskedForOnceAndCancelHandsNothing) {
    setBalances(0, 0);
    GachaPrinceNormal* cell = makeCell({gachaEntry(1101, 2, 1, 30, 1)});
    ASSERT_NE(cell, nullptr);
    // With no stones both rounds open the warning popup, and both press its right button. The
    // second round shows that the popup still opens and closes while the scene request stays a
    // single one.
    for (int i = 0; i < 2; ++i) {
        cell->invokeButtonEvent("btn_normal");
        ASSERT_NE(drawPopup(), nullptr);
        drawPopup()->invokeButtonEvent("btn_right");
        seconds(0.3f);
    }
    EXPECT_EQ(scenes.changes, (std::vector<int>{SCENE_SHOP_COIN}));

    // 100 stones cover the price of 30, so this popup is the confirm one and its left button means
    // cancel. The empty handedParams below speaks for the two shop rounds too.
    setBalances(0, 100);
    GachaPrinceNormal* paying = makeCell({gachaEntry(1101, 2, 1, 30, 1)});
    paying->invokeButtonEvent("btn_normal");
    drawPopup()->invokeButtonEvent("btn_left");
    seconds(0.3f);
    EXPECT_TRUE(handedParams.empty());
    EXPECT_EQ(drawPopup(), nullptr);
}

TEST_F(GachaPrinceNormalTest, ButtonsIgnoreATouchThatBeganOutsideTheList) {
    setBalances(0, 100);
    GachaPrinceNormal* cell = makeCell({gachaEntry(1101, 2, 1, 30, 1)});
    ASSERT_NE(cell, nullptr);
    // Other control events and senders that are no buttons do nothing either.
    cell->btnEvent(cell->getObject("btn_normal"), 1);
    // The two calls differ from a valid press in one thing each: the first has the right sender
    // with another event, this one the right event with a sender that is no button. Either check
    // alone would let the other call through.
    cell->btnEvent(cell, PartsBase::kTouchUpInside);
    EXPECT_EQ(drawPopup(), nullptr);
    // A touch released outside the button counts as a press in btnEvent and opens the draw popup,
    // so it must not be treated like the other events above.
    cell->btnEvent(cell->getObject("btn_normal"), PartsBase::kTouchUpOutside);
    EXPECT_NE(drawPopup(), nullptr);
}

// The order of choice is free, dream multi (gachaSubType 90), single, plain multi, whatever the
// order in the row. Place in the row matters only between entries of one kind, where the later one
// wins: 1101 then 1104 gives 1104. An entry that fits no button leaves the id at 0.
TEST_F(GachaPrinceNormalTest, ActiveEntryDecidesTheGachaId) {
    struct Case {
        const char* name;
        std::vector<engine::ValueMap> row;
        long long id;
    } cases[] = {
        {"free wins", {gachaEntry(1101, 2, 1, 30, 1), gachaEntry(1103, 5, 1, 0, 1)}, 1103},
        {"dream multi before single",
         {gachaEntry(1101, 2, 1, 30, 1),
          gachaEntry(1102, 2, 2, 30, 10, {{"gachaSubType", engine::Value(90)}})},
         1102},
        {"single before plain multi", {gachaEntry(1102, 2, 2, 30, 10), gachaEntry(1101, 2, 1, 30, 1)}, 1101},
        {"a later entry of a kind replaces the earlier",
         {gachaEntry(1101, 2, 1, 30, 1), gachaEntry(1104, 2, 1, 30, 1)},
         1104},
        {"no placed entry", {gachaEntry(1101, 3, 1, 30, 1)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaPrinceNormal* cell = makeCell(c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getGachaId(), c.id);
    }
}

// Gacha-list balances beyond their fields (past 2^63, 1e308, negative or no number): the cell
// reads them kept within [0, 2^31) and its total does not overflow.
TEST_F(GachaPrinceNormalTest, BalancesBeyondTheirFieldsAreKeptAtTheirLimits) {
    // The balances are raw Values because the type is part of the case: digits too long for 64
    // bits, a double, a 64-bit integer and a text that is no number each take another way into an
    // int.
    struct Case {
        const char* name;
        engine::Value coin, fCoin;
        int total;
        bool affordable;
    } cases[] = {
        {"past 2^63", engine::Value("9223372036854775808"), engine::Value("18446744073709551617"), INT_MAX,
         true},
        {"1e308", engine::Value(1e308), engine::Value(1e308), INT_MAX, true},
        {"past 32 bits", engine::Value(4294967296LL), engine::Value(2147483647), INT_MAX, true},
        {"negative and no number", engine::Value(-300), engine::Value("abc"), 0, false},
    };
    // Plain narrowing would turn 4294967296, which is 2^32, into 0 and 18446744073709551617, which
    // is 2^64 + 1, into 1. Kept at the limit, each balance is at most INT_MAX, and the sum of two
    // such values has to stop at INT_MAX again. Negative and non-numeric values count as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ValueMap list;
        list["gachaList"] = engine::Value(engine::ValueVector{});
        engine::ValueMap result;
        // The reply is written out by hand to get the odd balances in. The four lists are present
        // but empty, so only the user's balances matter to the cell.
        for (const char* key : {"princeGachaListDto", "memoryPieceGachaListDto", "eventGachaListDto",
                                "friendPointGachaListDto"})
            result[key] = engine::Value(list);
        result["userGachaDto"] = engine::Value(engine::ValueMap{{"coin", c.coin}, {"fCoin", c.fCoin}});
        engine::ValueMap reply;
        reply["result"] = engine::Value(result);
        ConfigGachaList::getInstance()->setup(reply);
        GachaPrinceNormal* cell = makeCell({gachaEntry(1101, 2, 1, 30, 1), gachaEntry(1102, 2, 2, 30, 10)});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTotalStones(), c.total);
        // Ten draws at 30 need 300 stones. A total of INT_MAX leaves the button coloured, a total
        // of 0 turns it grey.
        EXPECT_EQ(cell->getObject("btn_sequence")->getColor() != PartsBaseObj::_color3BGray, c.affordable);
        cell->removeFromParent();
    }
}

TEST_F(GachaPrinceNormalTest, PricesGreyAndPaidStoneImages) {
    // 100 paid and 199 free make 299, one short of 30 x 10 = 300 but enough for the single draw at
    // 30. The two sides of the cell therefore have to differ in colour.
    setBalances(100, 199);
    GachaPrinceNormal* cell = makeCell({gachaEntry(1101, 2, 1, 30, 1), gachaEntry(1102, 2, 2, 30, 10)});
    ASSERT_NE(cell, nullptr);
    // 299 stones cannot pay the ten draws: the multi side turns grey and shows the ten-draw price.
    EXPECT_EQ(cell->getText("txt_sequence"), "300 stones for 10");
    EXPECT_EQ(cell->getText("txt_normal"), "30 stones");
    EXPECT_EQ(cell->getObject("btn_sequence")->getColor(), PartsBaseObj::_color3BGray);
    EXPECT_NE(cell->getObject("btn_normal")->getColor(), PartsBaseObj::_color3BGray);
    EXPECT_EQ(cell->getObject("img_stone")->getColor(), PartsBaseObj::_color3BGray);

    // Together the balances are 400 and would cover the 300 for ten draws. The button still has to
    // be grey, because a paid-only entry looks at the 100 paid stones alone.
    setBalances(100, 300);
    GachaPrinceNormal* paid = makeCell({gachaEntry(1104, 8, 2, 30, 10)});
    EXPECT_TRUE(paid->isPaidOnly());
    EXPECT_FALSE(paid->getNodeVisible("img_stone"));
    EXPECT_FALSE(paid->getNodeVisible("img_stoneNormal"));
    // Paid stones count alone; their image is never greyed.
    EXPECT_EQ(paid->getObject("btn_sequence")->getColor(), PartsBaseObj::_color3BGray);
    EXPECT_NE(paid->getObject("img_stone_paid")->getColor(), PartsBaseObj::_color3BGray);

    // The price loses its fraction before it is multiplied: 25.5 becomes 25, and 25 x 10 gives
    // 250. Multiplying first would show 255.
    GachaPrinceNormal* dream = makeCell({gachaEntry(
        1102, 2, 2, 25.5, 10, {{"gachaSubType", engine::Value(90)}, {"gachaCount", engine::Value(10)}})});
    EXPECT_EQ(dream->getText("txt_sequence"), "使用250stones抽取10连");
}

// A multi-ticket entry whose detail type is 60 puts the cell in ticket-amount mode: only the
// multi button stays, centred, with the tickets it takes and the draws it gives; without 60 the
// same entry is an ordinary ticket button beside the single one.
TEST_F(GachaPrinceNormalTest, TicketAmountModeLeavesOnlyTheCentredMultiButton) {
    setBalances(0, 300);
    struct Case {
        int detail;
        const char* multiText;
        bool singleShown;
    } cases[] = {{60, "Use 5 for 10", false}, {2, "ticket x10", true}};
    // Only the detail type changes between the passes. With 60 the text joins the 5 tickets of
    // afterExpendAmount and the 10 draws, and the single side is hidden although its entry is in
    // the row; with 2 the same entry reads "ticket x10" and the single side stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        GachaPrinceNormal* cell =
            makeCell({gachaEntry(1101, 2, 1, 30, 1),
                      gachaEntry(1103, 6, c.detail, 0, 10, {{"afterExpendAmount", engine::Value(5)}})});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getText("txt_sequence"), c.multiText);
        // The same text has to stand in both labels of the multi button, so a change to one must
        // reach the other.
        EXPECT_EQ(cell->getText("_sequenceLabel"), c.multiText);
        EXPECT_EQ(cell->getNodeVisible("node_normal"), c.singleShown);
        EXPECT_FALSE(cell->getNodeVisible("node_free"));
        EXPECT_TRUE(cell->getNodeVisible("img_ticket"));
        EXPECT_FALSE(cell->getNodeVisible("img_stone"));
        EXPECT_NE(cell->getObject("btn_sequence")->getColor(), PartsBaseObj::_color3BGray);
        cell->removeFromParent();
    }
}

TEST_F(GachaPrinceNormalTest, SetEnableBtnTurnsTheThreeDrawButtons) {
    GachaPrinceNormal* cell = makeCell({gachaEntry(1101, 2, 1, 30, 1), gachaEntry(1102, 2, 2, 30, 10)});
    ASSERT_NE(cell, nullptr);
    cell->setEnableBtn(false);
    // btn_free is switched as well although this row has no free entry: the call does not look at
    // which buttons are in use.
    for (const char* name : {"btn_normal", "btn_sequence", "btn_free"})
        EXPECT_FALSE(cell->getBtnEnable(name)) << name;
    cell->setEnableBtn(true);
    for (const char* name : {"btn_normal", "btn_sequence", "btn_free"})
        EXPECT_TRUE(cell->getBtnEnable(name)) << name;
}

namespace {

engine::ValueMap coverOf(long long cardId, int sortNo) {
    engine::ValueMap m;
    // The id is fixed to the one gacha that the banner fixture writes; covers differ only in their
    // card and their place in the order.
    m["gachaId"] = engine::Value(1102LL);
    m["cardId"] = engine::Value(cardId);
    m["sortNo"] = engine::Value(sortNo);
    return m;
}

} // namespace

// Pages turn by time, so this fixture replaces the wall clock with one that advances with the
// frames, which makes the turns repeatable. Its cell is built from one multi entry that carries
// the cover list.
class GachaPrinceNormalBannerTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        // The scrollers' clock follows the frames.
        engine::clock::useSteppedTime();
        MGacha gacha;
        gacha.gachaId = 1102;
        gacha.gachaName = "G";
        gacha.headerImageId = "gacha_header_1102.png";
        gacha.saleEndDate = "2099-01-01 00:00:00";
        MGachaDao::updateEntity(gacha);
    }
    void TearDown() override {
        // The clock setting is global. Left stepped, it would hold for every later test in the
        // same run.
        engine::clock::useWallTime();
        GachaFixture::TearDown();
    }
    GachaPrinceNormal* makeCell(const engine::ValueVector& covers, bool pages) {
        auto* cell = dynamic_cast<GachaPrinceNormal*>(PartsBase::loadUI(GachaPrinceNormal::kLayout));
        if (!cell) return nullptr;
        scene->addChild(cell);
        engine::ValueVector row{
            engine::Value(gachaEntry(1102, 2, 2, 30, 10, {{"mGachaCoverList", engine::Value(covers)}}))};
        cell->setDispData(row, 0, pages, false);
        // Starts the header's timeline, whose end is what turns the page. There is no gacha
        // callback on this cell, so these tests must not press a draw through to its hand-off.
        cell->restartAnimation();
        return cell;
    }
    // The index of the only visible banner page, or -1.
    static int shownPage(GachaPrinceNormal* cell) {
        int shown = -1;
        const auto& nodes = cell->getBannerPageNodes();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!nodes[i]->isVisible()) continue;
            // Two visible pages give -2, which equals no page index, so a comparison with the
            // current page fails instead of accepting the first one found.
            if (shown >= 0) return -2;
            shown = static_cast<int>(i);
        }
        return shown;
    }
};

// Two covers make three pages, one more than the covers. The dots are 10 apart and centred on 0,
// which gives -10, 0 and 10 for three of them.
TEST_F(GachaPrinceNormalBannerTest, PagesTurnAfterEachAnimationAndWrapAround) {
    GachaPrinceNormal* cell =
        makeCell({engine::Value(coverOf(501, 1)), engine::Value(coverOf(502, 2))}, true);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getPageView(), nullptr);
    ASSERT_EQ(cell->getPageView()->getPages().size(), 3u);
    engine::Node* dots = cell->getObject("_guideRootNode");
    ASSERT_NE(dots, nullptr);
    std::vector<float> xs;
    for (engine::Node* dot : dots->getChildren())
        xs.push_back(dot->getPositionX());
    EXPECT_EQ(xs, (std::vector<float>{-10, 0, 10}));

    // Each page's timeline lasts a second; the turn follows 0.3 s later and settles.
    std::vector<long long> seen{cell->getPageView()->getCurPageIndex()};
    // Counting 30 frames to a second, the limit is 8 seconds. Four turns at about 1.3 s each take
    // some 5.2 s plus the scrolling, so the loop normally ends at the fifth entry, and the limit
    // only stops a banner that no longer turns.
    for (int frame = 0; frame < 30 * 8 && seen.size() < 5; ++frame) {
        frames(1);
        const long long now = cell->getPageView()->getCurPageIndex();
        // Records changes and not frames, so the list reads as the order of the pages; 0 after 2
        // is the wrap-around.
        if (now != seen.back()) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<long long>{0, 1, 2, 0, 1}));
    frames(15); // the turned page shows once the scroll has settled
    EXPECT_EQ(shownPage(cell), static_cast<int>(cell->getPageView()->getCurPageIndex()));
}

TEST_F(GachaPrinceNormalBannerTest, EmptyCoverListGivesASingleHeader) {
    // Pages are asked for, but an empty cover list leaves nothing to turn, so the cell falls back
    // to one header without page view and dots.
    GachaPrinceNormal* cell = makeCell({}, true);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPageView(), nullptr);
    EXPECT_TRUE(cell->getBannerPageNodes().empty());
    EXPECT_FALSE(cell->getNodeVisible("_guideRootNode"));
    engine::Node* banner = cell->getObject("scroll_banner");
    ASSERT_NE(banner, nullptr);
    bool header = false;
    // The single header is not reached by a member name, so the whole tree under the scroll is
    // searched for a part that holds img_banner. The lambda calls itself, which is why it is a
    // std::function taken by reference.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* part = dynamic_cast<PartsBase*>(n)) header |= part->getObject("img_banner") != nullptr;
        for (engine::Node* c : n->getChildren())
            walk(c);
    };
    walk(banner);
    EXPECT_TRUE(header);
    // Three seconds are well past the one-second timeline, so a page view made late, at the end of
    // the animation, would be noticed.
    frames(30 * 3);
    EXPECT_EQ(cell->getPageView(), nullptr);

    // Pages are not wanted beyond the first row either.
    GachaPrinceNormal* second = makeCell({engine::Value(coverOf(501, 1))}, false);
    EXPECT_EQ(second->getPageView(), nullptr);
    EXPECT_TRUE(second->getNodeVisible("_guideRootNode")) << "covers exist, so the dot root shows";
}

// A beginner gacha's remaining time: the sooner of the sale's end and the player's beginner
// window, in hours and minutes above an hour, else in minutes; a window set but over, or none
// set, shows 0 minutes.
TEST_F(GachaPrinceNormalTest, TheBeginnerRemainingTimeIsTheSoonerOfTheSaleAndTheWindow) {
    // The clock function below captures nothing, and such a lambda can read a local variable only
    // if it is static. The assignment on the next line also resets it when the test is run again.
    static std::int64_t now = 0;
    now = DateUtil::timeValueOf("2026-06-15 12:00:00");
    // The device clock is expected in milliseconds while now is in seconds, hence the factor of
    // 1000.
    TimeSyncLogic::setDeviceClockForTesting([] { return now * 1000; });
    TimeSyncLogic::getInstance()->resetForTesting();
    // The hour form needs more than 3600 seconds: 3601 gives "1h 0m", 3600 gives "60m". A 48-hour
    // window begun 47.5 hours ago has 172800 - 171000 = 1800 seconds left, which beats the sale's
    // 90000 and shows 30 minutes. Begun 49 hours ago it is over, and with a term of 0 there is
    // none; both show 0 although the sale still runs.
    const struct {
        const char* name;
        std::int64_t saleLeft; // seconds to the sale's end
        int termHours;         // 0: no window
        std::int64_t startedAgo;
        std::string shown;
    } cases[] = {
        {"an hour and a second, window open", 3601, 48, 0, "1h 0m left"},
        {"exactly an hour", 3600, 48, 0, "60m left"},
        {"the window ends first", 90000, 48, 47 * 3600 + 1800, "30m left"},
        {"the window is over", 90000, 48, 49 * 3600, "0m left"},
        {"no window set", 90000, 0, 0, "0m left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the stored row and changes only the sale's end, so the other fields of the gacha
        // stay as they were.
        MGacha gacha = MGachaDao::selectById(1102);
        gacha.saleEndDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now + c.saleLeft);
        MGachaDao::updateEntity(gacha);
        MAppConfig term;
        term.name = "beginner_term_hour";
        term.val = std::to_string(c.termHours);
        MAppConfigDao::updateEntity(term);
        TAccount account;
        // The row must carry the current player's id, since the start of the window is looked up
        // for that account.
        account.accountId = PlatformUtils::getAccountId<long long>();
        account.startGameDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now - c.startedAgo);
        TAccountDao::updateEntity(account);
        GachaPrinceNormal* cell =
            makeCell({gachaEntry(1101, 2, 1, 30, 1),
                      gachaEntry(1102, 2, 2, 30, 10, {{"beginnerFlg", engine::Value(1)}})});
        ASSERT_NE(cell, nullptr);
        auto* part = dynamic_cast<PartsBase*>(cell->getObject("_remainTimeParts"));
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->isVisible());
        auto* label = dynamic_cast<engine::Label*>(part->getObject("_txtRemainTime"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.shown);
        cell->removeFromParent();
    }
    // The device clock, the beginner term and the account outlast the test. They are taken back
    // here so that later tests run on the real time and without a beginner window.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
    MAppConfigDao::destroyInstance();
    TAccountDao::destroyInstance();
}

TEST_F(GachaPrinceNormalTest, DrawButtonsStayOffFromTheTapUntilTheAnswer) {
    // 1000 stones cover both draws, so the popup is the confirm one. In a warning popup the right
    // button would ask for the shop instead of handing the draw over.
    setBalances(0, 1000);
    const std::vector<engine::ValueMap> row{gachaEntry(1101, 2, 1, 30, 1), gachaEntry(1102, 2, 2, 30, 10)};
    struct Case {
        const char* press;
        bool backOn;
    } cases[] = {{"btn_left", true}, {"btn_dummy2", true}, {"btn_right", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        GachaPrinceNormal* cell = makeCell(row);
        ASSERT_NE(cell, nullptr);
        cell->invokeButtonEvent("btn_sequence");
        ASSERT_NE(drawPopup(), nullptr);
        // One tap switches off all three buttons, not just the pressed one, so no second draw can
        // be started beside the open popup.
        for (const char* name : {"btn_normal", "btn_sequence", "btn_free"})
            EXPECT_FALSE(cell->getBtnEnable(name));
        drawPopup()->invokeButtonEvent(c.press);
        seconds(0.3f);
        EXPECT_EQ(drawPopup(), nullptr);
        // A handed draw waits for the screen's setEnableBtn; a cancel gives the buttons back.
        EXPECT_EQ(cell->getBtnEnable("btn_sequence"), c.backOn);
        cell->removeFromParent();
    }
}

namespace {

// Gives a fixed text when the part or its label is absent, so the test reports a readable mismatch
// instead of following a null pointer.
std::string limitLabel(GachaPrinceNormal* cell, const char* part) {
    auto* parts = dynamic_cast<PartsBase*>(cell->getObject(part));
    auto* label = parts ? dynamic_cast<engine::Label*>(parts->getObject("_limitCountLabel")) : nullptr;
    return label ? label->getString() : "(no label)";
}

} // namespace

// Draws left: the single entry's count, else the free entry's in its own part; the multi part
// shows while draws are left, and a step-up multi tells its one step, not the count.
TEST_F(GachaPrinceNormalTest, TheDrawsLeftAreShownOnThePartOfTheirEntry) {
    // The two parts for single and free never show together here: the count goes to the part of
    // the entry that carries it. In the last case three draws are left, yet the multi label has to
    // say 1, since a step-up counts one step.
    const struct {
        const char* name;
        std::vector<engine::ValueMap> row;
        const char* part; // null: neither single nor free part
        int count;
        bool multiPart;
        int multiShown; // 0: the multi part's label is not set
    } cases[] = {
        {"a single entry's count",
         {gachaEntry(1101, 2, 1, 30, 1, {{"repeatRemainCount", engine::Value(2)}}),
          gachaEntry(1102, 2, 2, 30, 10)},
         "_limitCountParts",
         2,
         false,
         0},
        {"a free entry's count",
         {gachaEntry(1103, 5, 1, 0, 1, {{"repeatRemainCount", engine::Value(4)}}),
          gachaEntry(1101, 2, 1, 30, 1), gachaEntry(1102, 2, 2, 30, 10)},
         "_limitCountFreeParts",
         4,
         false,
         0},
        {"no count", {gachaEntry(1101, 2, 1, 30, 1), gachaEntry(1102, 2, 2, 30, 10)}, nullptr, 0, false, 0},
        {"a step-up multi with three left",
         {gachaEntry(1101, 2, 1, 30, 1),
          gachaEntry(1102, 2, 2, 30, 10,
                     {{"repeatRemainCount", engine::Value(3)}, {"gachaSubType", engine::Value(10)}})},
         nullptr,
         0,
         true,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GachaPrinceNormal* cell = makeCell(c.row);
        ASSERT_NE(cell, nullptr);
        // The null test comes first because a std::string must not be built from null; for a null
        // part both nodes have to be hidden.
        for (const char* part : {"_limitCountParts", "_limitCountFreeParts"})
            EXPECT_EQ(cell->getNodeVisible(part), c.part && std::string(part) == c.part) << part;
        if (c.part) {
            // The expected text is formatted from the same text id as the label, so the check
            // depends on the number and not on the wording.
            EXPECT_EQ(limitLabel(cell, c.part), PelmoraFormat::format(text("02078"), c.count));
        }
        EXPECT_EQ(cell->getNodeVisible("_limitCountPartsSeq"), c.multiPart);
        if (c.multiShown) {
            EXPECT_EQ(limitLabel(cell, "_limitCountPartsSeq"),
                      PelmoraFormat::format(text("02078"), c.multiShown));
        }
        cell->removeFromParent();
    }
}

// The pickup and stamp-card data are those of the first entry that carries the key, even when
// that entry's value is empty or no map: a later entry's data never stands in for it.
TEST_F(GachaPrinceNormalTest, ThePickupAndStampCardComeFromTheFirstEntryWithTheKey) {
    // Card 700 has a second parent, 5, and makes the stamp card a shared one; 701 has 0 there and
    // does not.
    for (auto [id, parent] : {std::pair<std::int64_t, std::int64_t>{700, 5}, {701, 0}}) {
        MStampCard card;
        card.stampCardId = id;
        card.gachaParentId2 = parent;
        MStampCardDao::updateEntity(card);
    }
    engine::ValueMap master;
    master["pickupCustomGachaId"] = engine::Value(77);
    // The two maps differ only in the prince list. Without it node_pickup_custom shows, with it
    // that node is hidden, so the visible node tells which entry's data was taken.
    engine::ValueMap unchosen;
    unchosen["mPickupCustomGacha"] = engine::Value(master);
    engine::ValueMap chosen = unchosen;
    chosen["pickupCustomGachaPrinceList"] = engine::Value(engine::ValueVector{
        engine::Value(engine::ValueMap{{"seqNo", engine::Value(1)}, {"cardId", engine::Value(51)}})});
    auto stamp = [](std::int64_t id) {
        return engine::Value(engine::ValueMap{{"stampCardId", engine::Value(id)}});
    };
    const engine::Value none;
    const struct {
        const char* what;
        engine::Value firstPickup, firstStamp; // null: the first entry has no such key
        engine::Value laterPickup, laterStamp;
        bool choosing, shared;
    } cases[] = {
        {"the first entry's data", engine::Value(unchosen), stamp(700), engine::Value(chosen), stamp(701),
         true, true},
        {"an empty first value", engine::Value(engine::ValueMap{}), engine::Value(engine::ValueMap{}),
         engine::Value(unchosen), stamp(700), false, false},
        {"a first value that is no map", engine::Value("x"), engine::Value(0), engine::Value(unchosen),
         stamp(700), false, false},
        {"no first key", none, none, engine::Value(unchosen), stamp(700), true, true},
    };
    // In the first case the later entry would give the opposite answer on both checks, and in the
    // next two it would turn both to true. Each pass therefore shows whether the later entry was
    // wrongly consulted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ValueMap first = gachaEntry(1101, 2, 1, 30, 1);
        // A null Value leaves the key out altogether, while an empty map or a plain text is still
        // stored under it. That difference decides the result: only an absent key lets the search
        // go on to the later entry.
        if (!c.firstPickup.isNull()) first["pickupCustomGachaDto"] = c.firstPickup;
        if (!c.firstStamp.isNull()) first["gachaStampCardDto"] = c.firstStamp;
        engine::ValueMap later = gachaEntry(1102, 2, 2, 300, 10);
        later["pickupCustomGachaDto"] = c.laterPickup;
        later["gachaStampCardDto"] = c.laterStamp;
        GachaPrinceNormal* cell = makeCell({first, later});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNodeVisible("node_pickup_custom"), c.choosing);
        EXPECT_EQ(cell->isSharedStampCard(), c.shared);
        cell->removeFromParent();
    }
    // The stamp cards are held by a shared instance, so the two rows written above are cleared
    // before the next test.
    MStampCardDao::getInstance()->resetEntities(nullptr, false, false);
}

// A pickup gacha whose princes are not chosen yet shows only its choose button, with no draw
// button; once chosen, the draws come back with the button to choose again.
TEST_F(GachaPrinceNormalTest, AnUnchosenPickupShowsOnlyItsChooseButton) {
    // Both passes carry the same master data; the registered prince list alone makes the pickup
    // count as chosen.
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen" : "not chosen");
        engine::ValueMap master;
        master["pickupCustomGachaId"] = engine::Value(77);
        engine::ValueMap pickup;
        pickup["mPickupCustomGacha"] = engine::Value(master);
        if (chosen) {
            engine::ValueMap registered;
            registered["seqNo"] = engine::Value(1);
            registered["cardId"] = engine::Value(51);
            pickup["pickupCustomGachaPrinceList"] =
                engine::Value(engine::ValueVector{engine::Value(registered)});
        }
        GachaPrinceNormal* cell =
            makeCell({gachaEntry(1101, 2, 1, 30, 1, {{"pickupCustomGachaDto", engine::Value(pickup)}})});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNodeVisible("node_normal"), chosen);
        // The choose button and the choose-again button exclude each other, in visibility as well
        // as in being enabled, so a hidden one cannot be pressed.
        EXPECT_EQ(cell->getNodeVisible("node_pickup_custom"), !chosen);
        EXPECT_EQ(cell->getBtnEnable("btn_pickup_custom"), !chosen);
        EXPECT_EQ(cell->getNodeVisible("node_re_pickup_custom"), chosen);
        EXPECT_EQ(cell->getBtnEnable("btn_re_pickup_custom"), chosen);
        // Checked only while nothing is chosen. The row has a single entry alone, so these two
        // sides say nothing about the chosen state.
        if (!chosen) {
            EXPECT_FALSE(cell->getNodeVisible("node_sequence"));
            EXPECT_FALSE(cell->getNodeVisible("node_free"));
        }
        cell->removeFromParent();
    }
}
