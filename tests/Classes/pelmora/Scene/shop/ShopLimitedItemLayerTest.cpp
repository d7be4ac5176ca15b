// The rows of the limited-item shop: the beginner and normal sections with their titles, the
// unit each row shows and the row heights; and the beginner cell's term line. Against the
// fixture server: the popup a coin shortage opens for each kind of payment, a purchase in
// flight, refused or lost (sent once, the buy button free again after its message), the buy
// count of the last unit left, the list shown only once both the transition and the reply are
// done, and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/shop/ShopLimitedItemLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TShopBuyCountDao.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"
#include "engine/2d/Label.h"
#include "engine/scene/Transition.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Needs the engine but no server: these tests fill the fields of layers and cells by hand and ask
// them directly.
class ShopLimitedItemLayerTest : public EngineFixture {};

TEST_F(ShopLimitedItemLayerTest, SectionsTitlesAndRows) {
    const struct {
        const char* name;
        // Type 2 marks a beginner unit. Order matters: with {0, 2} no beginner unit leads the
        // list, so the second title follows the first at once and both units land beneath it.
        std::vector<int> coinTypes; // paymentCoinType of the units, in display order
        bool beginner;
        // Rows that are not units, such as titles and the closing row. The row count is units plus
        // this number: 4 units and 3 extra rows give the 7 heights of "both sections".
        int extra;
        // A title is 35 high, a unit 125 and the last row 70. The empty shop has a row of 50 in
        // place of a title.
        std::vector<int> heights;
        std::vector<int> titles;                  // rows that are titles
        // The unit is the row less the titles above it: in "both sections" row 2 has one title
        // above and gives unit 1, row 4 has two and gives unit 2. Row 0 is a title and must give
        // 0, not wrap below zero.
        std::vector<std::pair<int, int>> indexes; // row, unit
    } cases[] = {
        {"empty", {}, false, 2, {50, 70}, {}, {}},
        {"normal only", {0, 1}, false, 2, {35, 125, 125, 70}, {0}, {{0, 0}, {1, 0}, {2, 1}}},
        {"both sections",
         {2, 2, 0, 0},
         true,
         3,
         {35, 125, 125, 35, 125, 125, 70},
         {0, 3},
         {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {5, 3}}},
        {"one beginner unit", {2}, true, 2, {35, 125, 70}, {0}, {{1, 0}}},
        {"beginners only", {2, 2}, true, 3, {35, 125, 125, 70, 70}, {0}, {{1, 0}, {2, 1}}},
        {"a normal unit first", {0, 2}, true, 3, {35, 35, 125, 125, 70}, {0, 1}, {{2, 0}, {3, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopLimitedItemLayer* layer = ShopLimitedItemLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->itemList.clear();
        for (int type : c.coinTypes) {
            ConfigSalesShopList::ShopLimitedItemInfo unit;
            unit.paymentCoinType = type;
            layer->itemList.push_back(unit);
        }
        // No reply is parsed here, so the section flag and the extra row count are set by hand and
        // have to agree with the units of the case.
        layer->hasBeginnerSection = c.beginner;
        layer->extraRowCount = c.extra;
        // Fatal on a mismatch, so that the loop below never asks for a row the layer does not
        // have.
        ASSERT_EQ(layer->numberOfCellsInTableView(nullptr), static_cast<ssize_t>(c.heights.size()));
        for (std::size_t row = 0; row < c.heights.size(); ++row) {
            EXPECT_EQ(layer->tableCellSizeForIndex(nullptr, row).height, c.heights[row]) << "row " << row;
            const bool title =
                std::find(c.titles.begin(), c.titles.end(), static_cast<int>(row)) != c.titles.end();
            EXPECT_EQ(layer->isTitle(row), title) << "row " << row;
        }
        for (const auto& [row, unit] : c.indexes)
            EXPECT_EQ(layer->getIndex(row), static_cast<std::size_t>(unit)) << row;
    }
}

TEST_F(ShopLimitedItemLayerTest, TheBeginnerTermLine) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // The minutes form has its own leading text as well as its own format, so switching from hours
    // to minutes changes both parts of the line.
    auto minutes = [texts](long long n) {
        return texts->getCNLang("02678") + PelmoraFormat::format(texts->getCNLang("02521"), n);
    };
    // Hours appear only above 3600 seconds: 3601 gives 1 hour 0 minutes, while 3600 is still
    // written as 60 minutes. Seconds are dropped, so 59 gives 0 minutes, and a term already over
    // also shows 0, never a negative number.
    const struct {
        long long secondsLeft;
        std::string expected;
    } cases[] = {
        {3601, texts->getCNLang("02677") + PelmoraFormat::format(texts->getCNLang("02520"), 1LL, 0LL)},
        {3600, minutes(60)},
        {59, minutes(0)},
        {-5, minutes(0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::TestAccess::termTextOf<ShopLimitedItemBeginnerCell>(c.secondsLeft), c.expected)
            << c.secondsLeft;
}

// The buy condition line, by the kinds of condition a unit carries (sorted by kind): a per-limit
// text, a remaining count, a period's end, a type 7 limit; in the cell and in the menu item.
TEST_F(ShopLimitedItemLayerTest, TheConditionLineFollowsTheConditionKinds) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    using Conditions = std::vector<std::pair<ShopConditionType, std::string>>;
    const auto kind = [](int n) { return static_cast<ShopConditionType>(n); };
    const struct {
        const char* name;
        Conditions conditions;
        // The cell and the menu item word the same conditions differently, so each has its own
        // expected line; for a period the menu item puts a text before the end date and the cell
        // shows the date alone.
        std::string cellLine, menuLine;
    } cases[] = {
        {"a per-limit text and a count",
         {{kind(3), "5"}, {kind(1), "P"}},
         "P" + texts->getCNLang("02758"),
         "P" + texts->getCNLang("02672")},
        {"a period's end replaces its start",
         {{kind(6), "S2-E2"}, {kind(2), "S1-E1"}},
         "E2",
         texts->getCNLang("02674") + "E2"},
        {"a period without its dash", {{kind(2), "S1E1"}}, "", ""},
        {"a type 7 without an end date", {{kind(7), "90"}}, texts->getCNLang(""), texts->getCNLang("02675")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopLimitedItemNormalCell* cell = ShopLimitedItemNormalCell::create();
        ASSERT_NE(cell, nullptr);
        // The cell is given one condition per call and builds its line in call order, so the
        // caller must sort by kind first. In the first case kind 1 comes before kind 3 and "P"
        // leads; in the second, kind 6 comes last and its E2 replaces the E1 of kind 2.
        Conditions sorted = c.conditions;
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [type, param] : sorted)
            cell->setBuyCondition(static_cast<int>(type), param);
        EXPECT_EQ(cell->buyConditionText, c.cellLine);
        ShopLimitedItemMenuItem* menu = ShopLimitedItemMenuItem::create();
        ASSERT_NE(menu, nullptr);
        ConfigSalesShopList::ShopLimitedItemInfo info;
        // The menu item gets the conditions in their unsorted order, yet its expected line also
        // starts with "P": it has to do the ordering itself.
        info.conditions = c.conditions;
        menu->setItemLabel(info);
        EXPECT_EQ(menu->buyConditionText, c.menuLine);
    }
}

// ---- against the fixture server

using namespace std::chrono_literals;

constexpr const char* kList = "sales/shop/list";
constexpr const char* kBuy = "sales/shop/buy/item";
// The account whose stones and buy counts the tests store and read back; a row under another id
// would not be found by the selects below.
constexpr long long kMe = 100001;

// One unit, 31 "Crown"; remained < 0: no remaining-count condition.
std::string listReply(int coinType, int price, int remained) {
    // Left empty for a negative count, which makes the reply's conditions an empty array. A count
    // of 0 still produces a condition, so "none left" and "no limit" stay different cases.
    std::string conditions;
    if (remained >= 0)
        conditions = R"({"master":{"conditionType":"3","conditionParam":""},"remainedCount":)" +
                     std::to_string(remained) + "}";
    // The id 31 and the name "Crown" are fixed because the tests look for both, in the stored buy
    // count and in the popup texts.
    return R"({"status":0,"result":{"userMonthCard":{},"shopItems":[{"master":{"shopItemUnitId":31,)"
           R"("shopId":3,"sortNo":1,"itemUnitName":"Crown","itemUnitText":"","itemUnitImageId":"",)"
           R"("coin":)" +
           std::to_string(price) + R"(,"paymentCoinType":)" + std::to_string(coinType) +
           R"(},"items":[{"shopItemNum":1}],"conditions":[)" + conditions + "]}]}}";
}

// The balance is fixed at 3 whatever the price. With 10 stones stored beforehand, reading 3
// afterwards shows that the reply was applied.
constexpr const char* kBought = R"({"status":0,"result":{"user":{"coin":3,"fcoin":0}}})";

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// Compares the root too, then its subtree depth first, so it can be given the node in question as
// well as a whole scene.
engine::Node* named(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = named(child, name)) return found;
    return nullptr;
}

// Matches a label's whole string and ignores visibility, so a hidden label counts as well. Callers
// that need the popup on screen check isOpen besides.
bool showsText(engine::Node* root, const std::string& wanted) {
    if (!root) return false;
    if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == wanted) return true;
    for (engine::Node* child : root->getChildren())
        if (showsText(child, wanted)) return true;
    return false;
}

class ShopLimitedItemBuyTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        setCoins(10, 5);
    }
    // Purchases write to both the stones and the buy counts; both instances are dropped so that
    // the next test starts without them.
    void TearDown() override {
        ScreenRequestTest::TearDown();
        TCoinDao::destroyInstance();
        TShopBuyCountDao::destroyInstance();
    }
    static void setCoins(long long paid, long long free) {
        TCoin coin;
        coin.accountId = kMe;
        coin.coin = paid;
        coin.fCoin = free;
        TCoinDao::updateEntity(coin);
    }
    static engine::Node* root() { return engine::Director::getInstance()->getRunningScene(); }
    // Counts since the last server reset, so a loop that resets at the start of each case gets
    // that case's purchases alone.
    long buys() const {
        const auto paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), std::string(kBuy));
    }
    // The list reply has to be in place before the screen opens, because opening is what requests
    // it. Gives null if the screen did not open; callers assert on that.
    ShopLimitedItemLayer* open(const std::string& list) {
        server->setReply(kList, list);
        auto* shop = openScreen<ShopLimitedItemLayer>(ShopLimitedItemLayer::kLayout);
        if (!shop) return nullptr;
        waitIdle();
        frames(30);
        return shop;
    }
    // The buy button of the one unit and the confirmation's OK; the confirmation is gone after.
    void buyAndConfirm(ShopLimitedItemLayer* shop) {
        shop->buyLimitedItem(0);
        auto* confirm = dynamic_cast<ShopLimitedItemConfirmPopup*>(
            shop->getChildByName(ShopLimitedItemLayer::kConfirmName));
        // A fatal assertion leaves just this helper, not the test that called it; the caller runs
        // on and meets its own checks.
        ASSERT_NE(confirm, nullptr);
        // Holds a reference across the close, so that isOpen can still be read even if the shop
        // has let go of the popup by then.
        engine::RefPtr<ShopLimitedItemConfirmPopup> keep(confirm);
        frames(30);
        confirm->onClickedOkButton(nullptr, 0);
        frames(30);
        EXPECT_FALSE(confirm->isOpen()) << "the confirmation closes in every case";
    }
    // Through the confirmation and the reminder's select: the purchase is sent.
    void purchase(ShopLimitedItemLayer* shop) {
        buyAndConfirm(shop);
        auto* remind = dynamic_cast<CommonRemindPopup*>(named(root(), ShopLimitedItemLayer::kRemindName));
        ASSERT_NE(remind, nullptr);
        // Returns right after the press without running a frame, which lets the caller look at the
        // shop while the request is still in flight.
        remind->onClickedOkButton(nullptr, 0);
    }
};

TEST_F(ShopLimitedItemBuyTest, ACoinShortageOpensThePopupOfThePaymentKind) {
    // A price of 20 against 10 paid and 5 free stones leaves 5 missing.
    const std::string shortMessage = PelmoraFormat::format(text("01408"), 5LL);
    const struct {
        const char* name;
        // 0 may be paid with both kinds of stone, 1 with paid ones alone. That is why 12 is too
        // much for type 1 although 15 stones are held, while 15 is just affordable for type 0.
        int coinType;
        int price;
        const char* popup; // "": none of the three
        std::string message;
    } cases[] = {
        // 10 paid and 5 free stones held.
        {"either kind, five short", 0, 20, ShopLimitedItemLayer::kChangeShopCoinName, shortMessage},
        {"paid only: the free stones do not count", 1, 12, ShopLimitedItemLayer::kUnableName, ""},
        {"either kind, exactly enough", 0, 15, ShopLimitedItemLayer::kRemindName,
         PelmoraFormat::format(text("03186"), 15)},
        {"paid only, exactly enough paid", 1, 10, ShopLimitedItemLayer::kRemindName,
         PelmoraFormat::format(text("03186"), 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        ShopLimitedItemLayer* shop = open(listReply(c.coinType, c.price, -1));
        ASSERT_NE(shop, nullptr);
        buyAndConfirm(shop);
        engine::Node* shown = nullptr;
        // The shortage popup with the amount is the shop's own current popup; the other two are
        // found by name in the running scene, and then no current popup may be open.
        if (c.popup == std::string(ShopLimitedItemLayer::kChangeShopCoinName)) {
            ASSERT_NE(shop->getCurrentPopup(), nullptr);
            EXPECT_TRUE(shop->getCurrentPopup()->isOpen());
            EXPECT_EQ(shop->getCurrentPopup()->getName(), c.popup);
            shown = shop->getCurrentPopup();
        } else {
            shown = named(root(), c.popup);
            ASSERT_NE(shown, nullptr) << c.popup;
            EXPECT_EQ(shop->getCurrentPopup() && shop->getCurrentPopup()->isOpen(), false);
        }
        // The popup the case did not ask for must be absent, so an extra popup fails the case as
        // much as a missing one.
        for (const char* other : {ShopLimitedItemLayer::kUnableName, ShopLimitedItemLayer::kRemindName}) {
            if (other != std::string(c.popup)) {
                EXPECT_EQ(named(root(), other), nullptr) << other;
            }
        }
        if (!c.message.empty()) {
            EXPECT_TRUE(showsText(shown, c.message)) << c.message;
        }
        EXPECT_EQ(buys(), 0) << "nothing is bought before the reminder's select";
        shop->removeFromParent();
        // Taken away separately from the shop, since a leftover reminder would be found by the
        // next case's search of the scene.
        if (engine::Node* left = named(root(), ShopLimitedItemLayer::kRemindName)) left->removeFromParent();
        frames(2);
    }
}

TEST_F(ShopLimitedItemBuyTest, AFailedPurchaseIsSentOnceAndFreesTheBuyButtonAfterItsMessage) {
    const struct {
        const char* name;
        fixture::FaultKind kind;
        int replyStatus; // 0: none
        int httpStatus;  // 0: none
    } cases[] = {
        {"refused", fixture::FaultKind::None, 40, 0},
        {"reply lost", fixture::FaultKind::Drop, 0, 0},
        {"server error", fixture::FaultKind::None, 0, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        // The previous case ended with a successful purchase that left 3 stones, so the balance is
        // put back to 10 and 5.
        setCoins(10, 5);
        // That purchase also raised the buy count to 1; without this the check for 0 below would
        // fail from the second case on.
        TShopBuyCountDao::destroyInstance();
        // One unit remains, the situation in which a successful purchase raises the buy count. A
        // count still at 0 therefore shows that the failure stored nothing.
        ShopLimitedItemLayer* shop = open(listReply(0, 12, 1));
        ASSERT_NE(shop, nullptr);
        fixture::Fault fault;
        fault.delay = 300ms; // the purchase stays in flight for some frames
        fault.kind = c.kind;
        // Overwritten only when the case names a status, so the fault otherwise keeps its own
        // default.
        if (c.replyStatus) fault.replyStatus = c.replyStatus;
        fault.httpStatus = c.httpStatus;
        // The fault hits the first purchase alone; the second one, further down, gets the normal
        // reply.
        fault.count = 1;
        server->setReply(kBuy, kBought);
        server->setFault(kBuy, fault);
        purchase(shop);
        EXPECT_TRUE(shop->isBuying);
        frames(2);
        shop->buyLimitedItem(0); // a second tap while it is in flight
        EXPECT_EQ(shop->getChildByName(ShopLimitedItemLayer::kConfirmName), nullptr);
        waitIdle();
        frames(30);
        EXPECT_FALSE(shop->isBuying);
        ASSERT_NE(shop->getCurrentPopup(), nullptr);
        EXPECT_TRUE(shop->getCurrentPopup()->isOpen());
        // A refusal, a lost reply and a server error all end in the same message, with the unit's
        // name filled in.
        EXPECT_TRUE(
            showsText(shop->getCurrentPopup(), PelmoraFormat::format(text("01413"), std::string("Crown"))));
        EXPECT_EQ(shop->getChildByName(ShopLimitedItemLayer::kAfterPurchaseName), nullptr)
            << "nothing bought";
        EXPECT_EQ(TCoinDao::selectById(kMe).coin, 10);
        EXPECT_EQ(TShopBuyCountDao::selectById(kMe, 31).buyCount, 0);
        shop->hidePopup(false);
        // Leaves time for an automatic resend to show up before the requests are counted.
        frames(60);
        EXPECT_EQ(buys(), 1) << "a paying request is never sent again by itself";
        // The button works again: the next purchase goes through.
        purchase(shop);
        waitIdle();
        frames(30);
        // The failed purchase and the repeated one, both counted since the reset at the start of
        // the case.
        EXPECT_EQ(buys(), 2);
        EXPECT_NE(shop->getChildByName(ShopLimitedItemLayer::kAfterPurchaseName), nullptr);
        EXPECT_EQ(TCoinDao::selectById(kMe).coin, 3);
        shop->removeFromParent();
        frames(2);
    }
}

TEST_F(ShopLimitedItemBuyTest, TheLastUnitLeftRaisesItsBuyCountAndTheCloseEntersTheShopAgain) {
    const struct {
        const char* name;
        int remained; // -1: no remaining-count condition
        int countBefore;
        // One more when a remaining-count condition says 1 or 0; unchanged at 2 or without the
        // condition. A count already at INT_MAX stays there, since adding one would overflow.
        int countAfter;
    } cases[] = {
        {"the last one", 1, 0, 1},       {"the last one, bought before", 1, 2, 3},
        {"none left", 0, 0, 1},          {"two left", 2, 0, 0},
        {"no such condition", -1, 0, 0}, {"the last one, the stored count at its limit", 1, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        setCoins(10, 5);
        TShopBuyCountDao::destroyInstance();
        // With a count of 0 no row is stored at all, so these cases also cover a first purchase,
        // where the select must give 0 for a missing row.
        if (c.countBefore) {
            TShopBuyCount row;
            row.accountId = kMe;
            row.shopItemUnitId = 31;
            row.buyCount = c.countBefore;
            TShopBuyCountDao::updateEntity(row);
        }
        server->setReply(kBuy, kBought);
        ShopLimitedItemLayer* shop = open(listReply(0, 12, c.remained));
        ASSERT_NE(shop, nullptr);
        // Forgets scene changes recorded while the shop opened, so the list compared after the
        // close holds just what the close caused.
        manager->types.clear();
        purchase(shop);
        waitIdle();
        frames(30);
        EXPECT_EQ(TShopBuyCountDao::selectById(kMe, 31).buyCount, c.countAfter);
        EXPECT_EQ(TCoinDao::selectById(kMe).coin, 3);
        auto* after = dynamic_cast<CommonDoubleButtonPopup*>(
            shop->getChildByName(ShopLimitedItemLayer::kAfterPurchaseName));
        ASSERT_NE(after, nullptr);
        EXPECT_TRUE(showsText(after, "Crown"));
        EXPECT_TRUE(showsText(shop, "3")) << "the paid stones shown are the reply's";
        EXPECT_TRUE(shop->isBuying) << "until the popup closes";
        shop->buyLimitedItem(0);
        EXPECT_EQ(shop->getChildByName(ShopLimitedItemLayer::kConfirmName), nullptr);
        // Runs the popup's close callback directly: it is the callback that must free the shop and
        // request the scene, not the button or the animation.
        after->getCallbackOnClose()(after);
        frames(5);
        EXPECT_FALSE(shop->isBuying);
        // Compares the whole list, so the shop must be entered again exactly once and no other
        // scene requested.
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_SHOP_LIMITED_ITEM});
        EXPECT_EQ(buys(), 1);
        shop->removeFromParent();
        frames(2);
    }
}

TEST_F(ShopLimitedItemBuyTest, TheListShowsOnceBothTheTransitionAndTheReplyAreDone) {
    // Separates two states: null means the table has not been built yet, while a table that is not
    // visible was built from the reply and waits for the transition.
    auto table = [](ShopLimitedItemLayer* shop) { return named(shop, "item_table"); };
    {
        SCOPED_TRACE("the transition first");
        fixture::Fault slow;
        // Holds the reply back long enough for the screen to finish opening first.
        slow.delay = 300ms;
        server->setFault(kList, slow);
        server->setReply(kList, listReply(0, 12, -1));
        auto* shop = openScreen<ShopLimitedItemLayer>(ShopLimitedItemLayer::kLayout);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(table(shop), nullptr) << "no list before the reply";
        waitIdle();
        frames(2);
        ASSERT_NE(table(shop), nullptr);
        EXPECT_TRUE(table(shop)->isVisible());
        shop->removeFromParent();
        // The delay would otherwise also apply to the second opening, where the reply has to come
        // first.
        server->clearFault(kList);
        frames(2);
    }
    {
        SCOPED_TRACE("the reply first");
        server->setReply(kList, listReply(0, 12, -1));
        // Loaded and placed in a scene by hand, because this half needs the shop while its
        // transition is still running.
        auto* shop = dynamic_cast<ShopLimitedItemLayer*>(PartsBase::loadUI(ShopLimitedItemLayer::kLayout));
        ASSERT_NE(shop, nullptr);
        engine::Scene* next = engine::Scene::create();
        next->addChild(shop);
        // The 30 second transition far outlasts the few frames and the request below, so the reply
        // is sure to arrive while it runs.
        engine::Director::getInstance()->replaceScene(engine::TransitionScene::create(30.0f, next));
        frames(2);
        waitIdle();
        frames(2);
        ASSERT_NE(table(shop), nullptr) << "the reply was handled";
        EXPECT_FALSE(table(shop)->isVisible()) << "the transition still runs";
        // Calls the end-of-transition hook itself instead of waiting 30 seconds; with the reply
        // already handled, this alone must reveal the table.
        shop->onEnterTransitionDidFinish();
        EXPECT_TRUE(table(shop)->isVisible());
    }
}

TEST_F(ShopLimitedItemBuyTest, TheBackKeyClosesTheTopmostPopupFirstAndLeavesLast) {
    // A price of 20 exceeds the 15 stones held, so the first purchase attempt ends in the shortage
    // popup.
    ShopLimitedItemLayer* shop = open(listReply(0, 20, -1));
    ASSERT_NE(shop, nullptr);
    // With a previous scene in the history the last back press could lead there; emptied, the
    // expected target is the shop top.
    ApplicationManager::getInstance()->clearSceneHistory();
    // The shortage popup: closed, and the shop stays.
    buyAndConfirm(shop);
    ASSERT_NE(shop->getCurrentPopup(), nullptr);
    ASSERT_EQ(shop->getCurrentPopup()->getName(), ShopLimitedItemLayer::kChangeShopCoinName);
    // From here on an empty list proves that a back press closed a popup without leaving the shop.
    manager->types.clear();
    shop->keyBackClicked(nullptr);
    frames(30);
    EXPECT_FALSE(shop->getCurrentPopup() && shop->getCurrentPopup()->isOpen());
    EXPECT_TRUE(manager->types.empty());
    // The confirmation: closed, and the shop stays.
    shop->buyLimitedItem(0);
    auto* confirm =
        dynamic_cast<ShopLimitedItemConfirmPopup*>(shop->getChildByName(ShopLimitedItemLayer::kConfirmName));
    ASSERT_NE(confirm, nullptr);
    // Keeps the confirmation alive past its closing, so its state can be read after the back key.
    engine::RefPtr<ShopLimitedItemConfirmPopup> keep(confirm);
    frames(30);
    shop->keyBackClicked(nullptr);
    frames(30);
    EXPECT_FALSE(confirm->isOpen());
    EXPECT_TRUE(manager->types.empty());
    // Nothing open: with an empty history the shop top.
    shop->keyBackClicked(nullptr);
    // The scene change may come some frames after the key press, so it is awaited, unlike the
    // popups above, which get a fixed number of frames.
    ASSERT_TRUE(pumpUntil([this] { return !manager->types.empty(); }, 10s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SHOP_TOP});
    shop->removeFromParent();
}

} // namespace
