// Buying a box: the confirmation's two views and their labels, its single answer, the coin check after it
// closes, and the first-purchase results leaving the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseAddPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the purchase of a box from the confirmation to its outcome. The first tests use the
// confirmation popup alone, for its labels and its single answer; the later ones go through the
// module installed on a core layer, which opens popups under fixed names so that the tests can
// look them up on that layer. Prices, coins and owned boxes come from shared tables, which the
// fixture empties before and after each test, so a test stores its rows before it opens a popup.
// Frames are run between inputs to let popups open and close.
class PrinceWarehouseAddPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The tables are emptied before the prices go in; the other order would wipe the two
        // prices as well.
        reset();
        config("card_warehouse_first_time_price", "100");
        config("card_warehouse_price", "300");
        host = engine::createAutoreleased<PelmoraCoreLayer>();
        scene->addChild(host);
    }
    void TearDown() override {
        reset();
        CustomClassPartsFixture::TearDown();
    }
    static void reset() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        TCoinDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void config(const char* name, const char* value) {
        MAppConfig r;
        r.name = name;
        r.val = value;
        MAppConfigDao::updateEntity(r);
    }
    static void coins(long long paid, long long free) {
        TCoin c;
        // The coins are stored under the account id that the platform reports, not under a fixed
        // one.
        c.accountId = PlatformUtils::getAccountId<long long>();
        c.coin = paid;
        c.fCoin = free;
        TCoinDao::updateEntity(c);
    }
    static void box(int houseId) {
        TUserCardWarehouse row;
        row.accountId = 1;
        row.houseId = houseId;
        TUserCardWarehouseDao::updateEntity(row);
    }
    PelmoraCoreLayer* host = nullptr;
    testsupport::TempDir tmp{"pelmora-warehouse-add"};
};

TEST_F(PrinceWarehouseAddPopupTest, TheFirstAndTheLaterPurchaseHaveTheirOwnViewAndLabels) {
    tmp.write(testsupport::kLanguageFile,
              "02553=normal %d\n02554=price %d\n02555=held %d\n02558=%d boxes\n02560=holds %d\\nprinces\n");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The temporary folder stands first, so its language file is found before one under
    // resources/. The paths must be in place before readLanguageFile runs.
    engine::FileUtils::getInstance()->setSearchPaths(
        {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
    CCINIParserManager::getInstance()->readLanguageFile();
    config("card_warehouse_capacity", "40");
    // Paid and free coins are stored apart, but the popup shows their sum: 60 and 40 give "held
    // 100".
    coins(60, 40);
    const struct {
        int owned;
        std::vector<std::pair<const char*, const char*>> labels;
    } cases[] = {
        {0,
         {{"txt_normal_price", "normal 300"},
          {"txt_sale_price", "price 100"},
          {"have_count_1st", "held 100"},
          {"now_warehouse_num", "0 boxes"},
          {"after_warehouse_num", "1 boxes"}}},
        {2,
         {{"price_2nd", "price 300"},
          {"have_count_2nd", "held 100"},
          {"now_warehouse_num", "2 boxes"},
          {"after_warehouse_num", "3 boxes"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        // Boxes stay in the table from one case to the next, so the case with none must come
        // first; the second case then adds ids 1 and 2 and gets "2 boxes" now and "3 boxes" after.
        for (int id = 1; id <= c.owned; ++id)
            box(id);
        PrinceWarehouseAddPopup* popup = PrinceWarehouseAddPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        host->addChild(popup);
        // Exactly one of the two views may show, chosen by whether a box is owned already.
        EXPECT_EQ(popup->getObject("node_1st")->isVisible(), c.owned == 0);
        EXPECT_EQ(popup->getObject("node_2nd")->isVisible(), c.owned != 0);
        auto text = [popup](const char* name) {
            auto* label = dynamic_cast<engine::Label*>(popup->getObject(name));
            return label ? label->getString() : std::string("(no label)");
        };
        for (const auto& [name, expected] : c.labels)
            EXPECT_EQ(text(name), expected) << name;
        EXPECT_EQ(text("txt_notice"), "holds 40\nprinces");
        popup->removeFromParent();
    }
    // Dropping the parser keeps the short captions away from the tests that follow.
    CCINIParserManager::destroyInstance();
}

TEST_F(PrinceWarehouseAddPopupTest, OkIsTheOnlyAnswerAndTheBackKeyAfterItDoesNothing) {
    PrinceWarehouseAddPopup* popup = PrinceWarehouseAddPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    int oks = 0;
    int cancels = 0;
    popup->setCallbackOnOk([&](PrinceWarehouseAddPopup*) { ++oks; });
    popup->setCallbackOnCancel([&](PrinceWarehouseAddPopup*) { ++cancels; });
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpOutside); // not a release inside
    EXPECT_EQ(oks, 0);
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // The first release inside has used up the popup, so neither this second OK nor the cancel
    // after it may run a callback.
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    popup->invokeButtonEventCancel();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
}

TEST_F(PrinceWarehouseAddPopupTest, TooFewCoinsOfferTheShopAndItsDeclineGoesBack) {
    coins(60, 39); // one short of the first-time price
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    int cancelled = 0;
    int declined = 0;
    // The first callback belongs to cancelling the confirmation, the second to turning down the
    // shop offer. No box is stored, so the price is 100 and not 300, and the 99 coins held do not
    // cover it.
    module->openExpandPopup([&] { ++cancelled; }, [&] { ++declined; });
    auto* confirm = dynamic_cast<PrinceWarehouseAddPopup*>(
        host->getChildByName("PrinceWarehouseModule::POPUP_EXPAND_WAREHOUSE"));
    ASSERT_NE(confirm, nullptr);
    frames(30);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // The coin check comes only after the confirmation has closed, so these frames must pass
    // before the shortage popup can be expected under its own name.
    frames(30);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_EXPAND_WAREHOUSE"), nullptr);
    ASSERT_NE(host->getChildByName("PrinceWarehouseModule::POPUP_NOT_ENOUGH_COIN"), nullptr);
    // The module takes the back key for the popup it has open and returns true; on the shortage
    // popup this counts as declining the shop.
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    frames(30);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_NOT_ENOUGH_COIN"), nullptr);
    EXPECT_EQ(declined, 1);

    // After the refusal the confirmation can be opened again. This time the back key comes before
    // OK, so it runs the cancel callback and no coin check follows.
    module->openExpandPopup([&] { ++cancelled; }, [&] { ++declined; });
    frames(30);
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    frames(30);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_EXPAND_WAREHOUSE"), nullptr);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(PrinceWarehouseAddPopupTest, AFirstPurchaseShowsTheResultOfItsModeAndItsCancelLeavesTheScreen) {
    box(1); // the reply has stored the new box
    const struct {
        int dispType;
        const char* shown;
    } cases[] = {
        {PrinceWarehouseItem::DISP_TYPE_JUMP, "PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_1ST"},
        {PrinceWarehouseItem::DISP_TYPE_GET_PRESENT,
         "PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_PRESENT_1ST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each case gets its own layer and module, so the popup and mode of one case cannot affect
        // the next.
        auto* screen = engine::createAutoreleased<PelmoraCoreLayer>();
        scene->addChild(screen);
        PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(screen);
        // The mode is written straight into the module and the end of the purchase request is
        // reported by hand with a null second argument, so no server takes part. The mode alone
        // decides which of the two result popups appears.
        module->_dispType = c.dispType;
        module->networkDelegate()->eventConnectionEnd("sales/shop/plus/warehouse", nullptr);
        ASSERT_NE(screen->getChildByName(c.shown), nullptr);
        frames(30);
        EXPECT_TRUE(module->keyBackClicked(nullptr));
        frames(30);
        EXPECT_EQ(screen->getChildByName(c.shown), nullptr);
        // With the result gone the module has nothing left to close, so it returns false and
        // leaves the back key to others.
        EXPECT_FALSE(module->keyBackClicked(nullptr));
    }
}

} // namespace
