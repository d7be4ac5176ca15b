// The stamina screen base: its recovery popup goes to the scene's root under its name, a stone
// recovery without stones offers the coin shop instead of the reminder, and the back key
// closes what the base opened.
#include <string>

#include "Classes/pelmora/Scene/shop/StaminaRecoverLayerBase.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

constexpr long long kMe = 42;

class StaminaRecoverLayerBaseTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        TAccount account;
        account.accountId = kMe;
        account.stamina = 3;
        account.staminaLimit = 20;
        TAccountDao::updateEntity(account);
        layer = engine::createAutoreleased<StaminaRecoverLayerBase>();
        scene->addChild(layer);
        frames(1);
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        TAccountDao::destroyInstance();
        TCoinDao::destroyInstance();
    }
    void coins(int paid, int free) {
        TCoin coin;
        coin.accountId = kMe;
        coin.coin = paid;
        coin.fCoin = free;
        TCoinDao::updateEntity(coin);
    }
    StaminaRecoverLayerBase* layer = nullptr;
};

TEST_F(StaminaRecoverLayerBaseTest, ARecoveryWithoutStonesOffersTheShopAndTheBackKeyClosesTheReminder) {
    const struct {
        int paid, free;
        bool remind;
    } cases[] = {{0, 0, false}, {0, 1, true}, {5, 0, true}};
    for (const auto& c : cases) {
        coins(c.paid, c.free);
        layer->showStaminaRecoveryPopup(STAMINA_RECOVER_CONSUME_STONE, 1);
        engine::Node* offer = scene->getChildByName(StaminaRecoverPopup::getPopupName());
        ASSERT_NE(offer, nullptr) << "at the scene's root";
        // The key is taken; the popup closes itself on it (its own listener).
        EXPECT_TRUE(layer->processBackKey());
        offer->removeFromParent();
        // The answer as the popup's yes gives it: the coins read now.
        if (c.remind)
            layer->showRemindForRecoverStaminaAtStone();
        else
            layer->showStoneShortage();
        seconds(0.5f);
        EXPECT_EQ(scene->getChildByName("pelmora-popup-CommonRemindPopup") != nullptr, c.remind);
        if (c.remind) {
            EXPECT_TRUE(layer->processBackKey());
            seconds(0.5f);
            EXPECT_EQ(scene->getChildByName("pelmora-popup-CommonRemindPopup"), nullptr);
        } else {
            ASSERT_NE(layer->getCurrentPopup(), nullptr) << "the coin shop question";
            layer->hidePopup(false);
            seconds(0.5f);
        }
    }
    EXPECT_FALSE(layer->processBackKey()) << "nothing of the base open";
}

} // namespace
