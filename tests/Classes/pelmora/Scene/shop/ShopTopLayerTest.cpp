// The shop top's back key: the screen's own popup first, then the coin stamina popup at the
// scene's root (closed without a sound), then the item stamina popup or the reminder (with the
// back cue), and only with none of them open the way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/shop/ShopTopLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/shop/ShopUseCoinStaminaRecoverPopup.h"
#include "engine/actions/ActionInstant.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

using namespace std::chrono_literals;

// Opens the shop top screen, calls its click and back key handlers directly, and judges the result
// by three things: the popups found by name, the request paths the server recorded and the scene
// types the manager recorded. What the player owns is written into the DAO singletons before a
// screen opens, and the handlers under test decide from those rows. Popups hang either on the
// screen or on the running scene, so a lookup has to use the right parent. Each screen test lets
// the opening settle before it acts, so that requests, sounds and scene changes seen afterwards
// come from the press itself.
class ShopTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The rows written by holdings() sit in singletons that outlive a test object. Without these
    // calls the next test would start with this one's stamina, stones and items.
    void TearDown() override {
        ScreenRequestTest::TearDown();
        TAccountDao::destroyInstance();
        TCoinDao::destroyInstance();
        TUserItemDao::destroyInstance();
        MItemDao::destroyInstance();
    }
    // Writes the whole state at once under the same account and item ids, so a later call replaces
    // the earlier one, even while a screen is open. With items at 0 a row is still written, with
    // num 0: "none held" here means a zero count, not an absent row.
    static void holdings(int stamina, int limit, int items, int coin, int fCoin) {
        TAccount account;
        account.accountId = 100001;
        // Counted from now: no stamina comes back while the test runs.
        account.lastStaminaUpdDate =
            DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime());
        account.stamina = stamina;
        account.staminaLimit = limit;
        TAccountDao::updateEntity(account);
        TCoin coins;
        coins.accountId = 100001;
        coins.coin = coin;
        coins.fCoin = fCoin;
        TCoinDao::updateEntity(coins);
        MItem potion;
        potion.itemId = 3001;
        potion.itemType = 10;
        potion.itemName = "Potion";
        MItemDao::updateEntity(potion);
        TUserItem held;
        held.accountId = 100001;
        held.itemId = 3001;
        held.num = items;
        TUserItemDao::updateEntity(held);
    }
    static engine::Node* root() { return engine::Director::getInstance()->getRunningScene(); }
    // True only when one of the visible popup's texts equals the whole text for the key. The
    // expected text comes from the same language table, so rewording an entry there does not break
    // the tests.
    static bool says(PelmoraCoreLayer* screen, const char* key) {
        PelmoraPopupBase* popup = screen->getCurrentPopup();
        if (!popup || !popup->isVisible()) return false;
        const std::vector<std::string> texts = popup->getTexts();
        const std::string text = CCINIParserManager::getInstance()->getCNLang(key);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// The stamina button: full stamina says so, a held item is offered first, then the stones,
// and with neither the coin shop.
TEST_F(ShopTopLayerTest, TheStaminaButtonOffersWhatThePlayerHolds) {
    // The rows run in the order of the decision. 60 of 50 counts as full although an item and 10
    // stones are there; at 10 of 50 the item wins over the stones; without an item, 3 free stones
    // are enough even with 0 paid ones.
    const struct {
        const char* name;
        int stamina, limit, items, coin, fCoin;
        const char* told; // the screen's own popup text, or nullptr
        bool itemPopup, coinPopup;
    } cases[] = {
        {"full", 50, 50, 1, 10, 0, "01423", false, false},
        {"above the limit", 60, 50, 1, 10, 0, "01423", false, false},
        {"an item held", 10, 50, 1, 10, 0, nullptr, true, false},
        {"free stones only", 10, 50, 0, 0, 3, nullptr, false, true},
        {"nothing", 10, 50, 0, 0, 0, "01424", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        holdings(c.stamina, c.limit, c.items, c.coin, c.fCoin);
        auto* top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
        ASSERT_NE(top, nullptr);
        waitIdle();
        frames(30);
        // Drops the requests made while the screen opened, so the check for an empty list below
        // covers the button alone.
        server->reset();
        top->onClickedBtnCureStamina(nullptr, 32);
        frames(30);
        // The && keeps a null key away from says(); a row without a text compares false with
        // false.
        EXPECT_EQ(c.told != nullptr && says(top, c.told), c.told != nullptr);
        EXPECT_EQ(top->getChildByName(ShopUseCoinStaminaRecoverPopup::kPopupName) != nullptr, c.itemPopup);
        EXPECT_EQ(root()->getChildByName("pelmora-popup") != nullptr, c.coinPopup);
        EXPECT_TRUE(server->apiPaths().empty()) << "nothing is spent before the answer";
        // This popup is a child of the scene, so removing the screen would leave it behind. The
        // "nothing" row, which follows "free stones only" and expects no coin popup, would then
        // find the old one.
        if (auto* coin = root()->getChildByName("pelmora-popup")) coin->removeFromParent();
        top->removeFromParent();
        frames(2);
    }
}

// Stones: the popup's OK asks once more through the reminder, and only its yes spends them.
// An item: its OK with the items gone since the popup opened sends nothing.
TEST_F(ShopTopLayerTest, ARecoverySpendsOnlyAfterEveryAnswer) {
    holdings(10, 50, 0, 5, 0);
    auto* top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
    ASSERT_NE(top, nullptr);
    waitIdle();
    frames(30);
    server->reset();
    server->setReply("sales/shop/recover/stamina", R"({"status":0,"result":{}})");
    top->onClickedBtnCureStamina(nullptr, 32);
    frames(30);
    // The stone and the item popup are both cast to this class; only parent and name tell them
    // apart. The stone one hangs on the scene, the item one further down on the screen.
    auto* coin = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(root()->getChildByName("pelmora-popup"));
    ASSERT_NE(coin, nullptr);
    coin->onClickedOkButton(nullptr, 32);
    frames(30);
    auto* remind =
        dynamic_cast<CommonRemindPopup*>(root()->getChildByName("pelmora-popup-CommonRemindPopup"));
    ASSERT_NE(remind, nullptr);
    EXPECT_TRUE(server->apiPaths().empty());
    remind->onClickedOkButton(nullptr, 32);
    // A second press with no frame in between, like a double tap. The list expected below holds
    // the path once, so two presses must spend only once.
    remind->onClickedOkButton(nullptr, 32);
    waitIdle();
    frames(10);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"sales/shop/recover/stamina"});
    EXPECT_TRUE(says(top, "01421"));
    top->removeFromParent();
    frames(30);

    holdings(10, 50, 2, 5, 0);
    top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
    ASSERT_NE(top, nullptr);
    waitIdle();
    frames(30);
    server->reset();
    top->onClickedBtnCureStamina(nullptr, 32);
    frames(30);
    auto* item = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(
        top->getChildByName(ShopUseCoinStaminaRecoverPopup::kPopupName));
    ASSERT_NE(item, nullptr);
    // Changes the rows under the open popup, from 2 items to 0. The count has to be read again at
    // OK; one remembered from the opening would still be 2 and send a request.
    holdings(10, 50, 0, 5, 0); // used up elsewhere meanwhile
    item->onClickedOkButton(nullptr, 32);
    waitIdle();
    frames(10);
    EXPECT_TRUE(server->apiPaths().empty());
    top->removeFromParent();
}

TEST_F(ShopTopLayerTest, TheBackKeyClosesTheTopmostPopupInItsOrderAndLeavesLast) {
    SoundCues cues;
    auto* top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
    ASSERT_NE(top, nullptr);
    waitIdle();
    frames(30);
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    // Stand-ins for the popups, each under the name and parent the key looks for.
    auto place = [](engine::Node* parent, const char* name) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        parent->addChild(node);
        return node;
    };
    // All four popups stand at once, added in the reverse of the order in which they must close,
    // so each press has to choose one and leave the rest. Plain nodes suffice because the key
    // finds these three by name.
    place(root, "pelmora-popup-CommonRemindPopup");
    place(top, "pelmora-popup-QuestStaminaRecoverConfirmPopup");
    place(root, "pelmora-popup");
    top->viewSingleButtonPopup("message", "OK", engine::CallFunc::create([] {}), "");
    frames(30);
    ASSERT_TRUE(top->getCurrentPopup() && top->getCurrentPopup()->isOpen());
    cues.started();

    const struct {
        const char* closed; // the node gone after this press; "" for the screen's popup
        engine::Node* parent;
        std::vector<std::string> cues;
    } presses[] = {
        {"", nullptr, {}},
        {"pelmora-popup", root, {}},
        {"pelmora-popup-QuestStaminaRecoverConfirmPopup", top, {"11002"}},
        {"pelmora-popup-CommonRemindPopup", root, {"11002"}},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(*p.closed ? p.closed : "the screen's popup");
        top->keyBackClicked(nullptr);
        frames(30);
        if (p.parent) {
            EXPECT_EQ(p.parent->getChildByName(p.closed), nullptr);
        } else {
            EXPECT_FALSE(top->getCurrentPopup() && top->getCurrentPopup()->isOpen());
        }
        EXPECT_TRUE(manager->types.empty()) << "the shop top stays";
        // started() hands over the cues since its previous call. The first press is not collected
        // here, so a sound it made would show up in the second row, which expects none.
        if (p.parent) {
            EXPECT_EQ(cues.started(), p.cues);
        }
    }
    cues.started();
    top->keyBackClicked(nullptr);
    // Read without running a frame, so the cue has to start inside the key handler, while the
    // scene change may follow later.
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11002"});
    ASSERT_TRUE(pumpUntil([this] { return !manager->types.empty(); }, 10s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    top->removeFromParent();
}

// The beginner sale's time left: hours past a whole hour, else minutes, never below 0.
TEST(ShopTopLayerTexts, TheBeginnerTimeLeftIsInHoursPastAnHourElseInMinutes) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // 3601 s is past the hour and gives 3601 / 3600 = 1 hour, but exactly 3600 s is still told as
    // 60 minutes. 7259 s rounds down to 2 hours, 59 s to 0 minutes, and -500 s is held at 0. The
    // flag picks the first or second text of the pair, never the number.
    const struct {
        long long seconds;
        const char *first, *second, *value;
    } cases[] = {
        {3601, "10287", "10288", "1"}, {3600, "10289", "10290", "60"}, {7200 + 59, "10287", "10288", "2"},
        {59, "10289", "10290", "0"},   {0, "10289", "10290", "0"},     {-500, "10289", "10290", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ShopTopLayer::remainTimeText(c.seconds, false), texts->getCNLang(c.first, "1", c.value));
        EXPECT_EQ(ShopTopLayer::remainTimeText(c.seconds, true), texts->getCNLang(c.second, "1", c.value));
    }
}

// A button stores where it leads; the scene changes only once the caption has hidden.
TEST_F(ShopTopLayerTest, AButtonLeavesOnlyWhenTheCaptionHasHidden) {
    auto* top = openScreen<ShopTopLayer>(ShopTopLayer::kLayout);
    ASSERT_NE(top, nullptr);
    waitIdle();
    frames(30);
    top->onClickedBtnToItemShop(nullptr, 32);
    // No frame has run since the click, so a scene change made directly in the handler would
    // already be recorded and fail here.
    EXPECT_TRUE(manager->types.empty()) << "the caption hides first";
    ASSERT_TRUE(pumpUntil([this] { return !manager->types.empty(); }, 10s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SHOP_ITEM});
    top->removeFromParent();
}

} // namespace
