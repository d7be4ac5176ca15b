// The end of a pack purchase in the coin list: the pack's popup, and on its OK either the
// spending alert over it (the pack popup stays until the list goes back) or, without an
// alert, the pack popup closing and the list going back at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class ShopCoinListPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    void TearDown() override {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        PelmoraPurchaseManager::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    static void config(const char* name, const char* value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    template <class T> static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
};

TEST_F(ShopCoinListPopupTest, ThePackPopupStaysUnderTheSpendingAlertUntilTheListGoesBack) {
    const struct {
        const char* name;
        const char* threshold; // 0: no alert
        bool alert;
    } cases[] = {{"above the threshold", "1000", true}, {"no threshold", "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gate on, no birth registered: the list waits and sends nothing.
        config("payment_limit_func_enable", "1");
        config("payment_limit_alert_threshold", c.threshold);
        PaymentLimitLogic::changeAlertPopupSetting(true, false);
        SendPayment paid;
        paid.paymentMoney = 1500;
        PelmoraPurchaseManager::getInstance()->setSendPayment(paid);

        ShopCoinListPopup* list = ShopCoinListPopup::createPopup();
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
        frames(2);
        int backs = 0;
        list->setCallbackOnBack([&backs](ShopCoinListPopup*) { ++backs; });
        engine::RefPtr<ConfigSalesPurchasePut> put(new ConfigSalesPurchasePut());
        put->release();
        list->finishCoinPackBuy(put.get());
        auto* pack = childOf<ShopCoinPackBuyPopup>(list);
        ASSERT_NE(pack, nullptr);
        engine::RefPtr<ShopCoinPackBuyPopup> keep(pack);
        frames(20);
        pack->invokeClickOkButton();
        pack->invokeClickOkButton(); // a second press: the list takes its OK once
        frames(20);
        auto* alert = dynamic_cast<ShopPaymentAlertPopup*>(list->getChildByName(shopgate::kPaymentAlertName));
        EXPECT_EQ(alert != nullptr, c.alert);
        if (alert) {
            EXPECT_EQ(backs, 0) << "the alert's OK goes back";
            EXPECT_TRUE(pack->isOpen()) << "the pack popup stays beneath the alert";
            alert->invokeOkButton();
            frames(20);
            EXPECT_EQ(backs, 1);
            EXPECT_TRUE(pack->isOpen());
        } else {
            EXPECT_EQ(backs, 1);
            EXPECT_FALSE(pack->isOpen()) << "without an alert the pack popup closes";
        }
        list->removeFromParent();
        frames(2);
    }
}

} // namespace
