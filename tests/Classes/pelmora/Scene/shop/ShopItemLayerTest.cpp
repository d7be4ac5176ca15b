// The item shop: the list it offers, the stone check before a purchase, and a purchase that
// spends once and keeps the shop busy until its popup is closed.
#include "Classes/pelmora/Scene/shop/ShopItemLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Serves both as the path the fixture server answers and as the path counted in its record, so the
// two cannot drift apart.
constexpr const char* kBuyItem = "sales/shop/buy/item";

class ShopItemLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The two DAO instances are shared by the whole process. Dropping them after the base teardown
    // keeps one test's units and stones out of the next.
    void TearDown() override {
        ScreenRequestTest::TearDown();
        TCoinDao::destroyInstance();
        MShopItemUnitDao::destroyInstance();
    }
    // The name is built from the id, so unit 41 is called "Unit 41"; the detail popup test looks
    // for exactly that text.
    static void unit(std::int64_t id, int shopId, int sortNo, int coin) {
        MShopItemUnit u;
        u.shopItemUnitId = id;
        u.shopId = shopId;
        u.sortNo = sortNo;
        u.itemUnitName = "Unit " + std::to_string(id);
        u.coin = coin;
        MShopItemUnitDao::updateEntity(u);
    }
    // The account id is fixed, so a second call sets the balance of the same account again; the
    // shortage test relies on this between its cases.
    static void stones(int paid, int free) {
        TCoin coin;
        coin.accountId = 100001;
        coin.coin = paid;
        coin.fCoin = free;
        TCoinDao::updateEntity(coin);
    }
    // Depth first, a child before its own subtree. The root itself is never compared, and a null
    // root gives null, so a lookup with no running scene fails quietly.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (!root) return nullptr;
        for (engine::Node* child : root->getChildren()) {
            if (child->getName() == name) return child;
            if (engine::Node* hit = find(child, name)) return hit;
        }
        return nullptr;
    }
    static engine::Node* root() { return engine::Director::getInstance()->getRunningScene(); }
    // True only for a visible current popup that holds the text as one whole entry; a partial
    // match or a hidden popup counts as not said.
    static bool says(PelmoraCoreLayer* screen, const std::string& text) {
        PelmoraPopupBase* popup = screen->getCurrentPopup();
        if (!popup || !popup->isVisible()) return false;
        const std::vector<std::string> texts = popup->getTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// Unit 12 belongs to shop 2 and is left out although its sort number is the lowest. The rest
// follow sortNo, not id or insertion: 14 (1), 13 (2), 11 (3).
TEST_F(ShopItemLayerTest, EveryShopButTheSecondInSortOrder) {
    unit(11, 1, 3, 10);
    unit(12, 2, 1, 10);
    unit(13, 3, 2, 10);
    unit(14, 1, 1, 10);
    // With no stones at all the units priced 10 are still expected, so the list does not depend on
    // what the player can pay.
    stones(0, 0);
    auto* shop = openScreen<ShopItemLayer>(ShopItemLayer::kLayout);
    ASSERT_NE(shop, nullptr);
    std::vector<std::int64_t> ids;
    for (const MShopItemUnit& u : testsupport::TestAccess::unitsOf(*shop))
        ids.push_back(u.shopItemUnitId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{14, 13, 11}));
    shop->removeFromParent();
}

TEST_F(ShopItemLayerTest, TheDetailPopupNamesTheUnitItsPriceAndTheStonesHeld) {
    unit(41, 1, 1, 300);
    stones(120, 30);
    auto* shop = openScreen<ShopItemLayer>(ShopItemLayer::kLayout);
    ASSERT_NE(shop, nullptr);
    waitIdle();
    frames(30);
    // The argument is a row in the offered list, not a unit id; unit 41 is the one unit, hence row
    // 0.
    shop->buyItem(0);
    frames(2);
    engine::Node* popup = find(root(), "pelmora-popup-ShopTendingPopup");
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> texts;
    testsupport::labelTexts(popup, texts);
    CCINIParserManager* lang = CCINIParserManager::getInstance();
    // The stones held are paid and free together, 120 + 30 = 150, in one line; the price line
    // carries the unit's 300.
    for (const std::string& wanted :
         {std::string("Unit 41"), PelmoraFormat::format(lang->getCNLang("10365"), 300),
          PelmoraFormat::format(lang->getCNLang("02529"), 150LL)})
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
    popup->removeFromParent();
    shop->removeFromParent();
}

TEST_F(ShopItemLayerTest, TooFewStonesSaysHowManyAreMissingAndEnoughAsksFirst) {
    const struct {
        const char* name;
        int paid, free;
        // The price of 300 less both kinds of stone: 300 - (120 + 100) = 80, and 300 - 299 = 1. A
        // total of exactly 300 is enough, whichever kind it comes from.
        int missing; // 0: enough
    } cases[] = {
        {"80 short", 120, 100, 80},
        {"one short", 299, 0, 1},
        {"exactly enough", 200, 100, 0},
        {"free stones count", 0, 300, 0},
    };
    unit(21, 1, 1, 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stones(c.paid, c.free);
        // Clears the recorded requests, so the purchase count below covers this case alone.
        server->reset();
        auto* shop = openScreen<ShopItemLayer>(ShopItemLayer::kLayout);
        ASSERT_NE(shop, nullptr);
        waitIdle();
        frames(30);
        testsupport::TestAccess::confirmPurchaseOf(*shop, 0);
        frames(30);
        // Formatted for the enough cases too, with 0 missing; there the check below expects that
        // this text does not appear.
        const std::string shortText =
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01401"), c.missing);
        EXPECT_EQ(says(shop, shortText), c.missing > 0);
        // The shortage message and the reminder exclude each other: each case must show exactly
        // one of them.
        EXPECT_EQ(find(root(), ShopItemLayer::kRemindName) != nullptr, c.missing == 0);
        const std::vector<std::string> sent = server->apiPaths();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(kBuyItem)), 0)
            << "nothing is spent before the answer";
        // The reminder is looked up from the running scene and removed by itself. One left behind
        // could satisfy the next case's search and hide that its own reminder never opened.
        if (engine::Node* remind = find(root(), ShopItemLayer::kRemindName)) remind->removeFromParent();
        shop->removeFromParent();
        frames(2);
    }
}

TEST_F(ShopItemLayerTest, APurchaseSpendsOnceAndTheShopStaysBusyUntilItsPopupCloses) {
    unit(31, 1, 1, 50);
    stones(100, 0);
    server->setReply(kBuyItem, R"({"status":0,"result":{"coin":50,"fCoin":0}})");
    auto* shop = openScreen<ShopItemLayer>(ShopItemLayer::kLayout);
    ASSERT_NE(shop, nullptr);
    waitIdle();
    frames(30);
    // Forgets the requests made while the shop opened; the purchase reply is therefore set again
    // right after it.
    server->reset();
    server->setReply(kBuyItem, R"({"status":0,"result":{"coin":50,"fCoin":0}})");
    testsupport::TestAccess::confirmPurchaseOf(*shop, 0);
    frames(30);
    auto* remind = dynamic_cast<CommonRemindPopup*>(find(root(), ShopItemLayer::kRemindName));
    ASSERT_NE(remind, nullptr);
    // Two presses with no frame between them, as from a fast double tap. The count further down
    // must still be one request.
    remind->onClickedOkButton(nullptr, 32);
    remind->onClickedOkButton(nullptr, 32);
    // Checked before any frame runs: the press itself marks the shop busy, not the arrival of the
    // reply.
    EXPECT_TRUE(testsupport::TestAccess::purchaseBusyOf(*shop));
    shop->buyItem(0); // a tap meanwhile
    EXPECT_EQ(find(root(), "pelmora-popup-ShopTendingPopup"), nullptr) << "no second purchase opens";
    // Waits for the popup to exist instead of for a fixed number of frames, since its time depends
    // on the reply.
    ASSERT_TRUE(pumpUntil(
        [shop] { return shop->getChildByName(ShopItemLayer::kAfterPurchaseName) != nullptr; }, 10s));
    waitIdle();
    std::vector<std::string> sent = server->apiPaths();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(kBuyItem)), 1);
    auto* bought =
        dynamic_cast<CommonDoubleButtonPopup*>(shop->getChildByName(ShopItemLayer::kAfterPurchaseName));
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::purchaseBusyOf(*shop)) << "busy until the popup is closed";
    frames(30);
    // The flag is read straight after the close handler, with no frame between, so the handler
    // must clear it itself and not leave it to a closing animation.
    bought->onClickedCloseButton(nullptr, 32);
    EXPECT_FALSE(testsupport::TestAccess::purchaseBusyOf(*shop));
    frames(30);
    shop->removeFromParent();
}

} // namespace
