// A stamina refill reply writes the balance only when it names both coin columns.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// Feeds one request object three stamina refill replies in a row and reads the rows of account 42
// back after each. The cases share those rows, so their order matters: the second reply has no
// "fcoin", so the coins stay 3 and 4 from the first while its stamina of 60 is stored, and the
// empty result then keeps 3, 4 and 60. Destroying the stores at the end keeps these rows out of
// later tests.
TEST(ConfigShopRecoverStaminaTest, BalancesAndStamina) {
    PlatformUtils::resetForTests();
    PlatformUtils::set64AccoutId("42");
    engine::RefPtr<ConfigShopRecoverStamina> request = ConfigShopRecoverStamina::create();
    const struct {
        const char* reply;
        long long coin, fCoin;
        int stamina;
    } cases[] = {
        {R"({"status":0,"result":{"user":{"coin":3,"fcoin":4,"stamina":50,"lastStaminaUpdDate":"2026-01-01 00:00:00"}}})",
         3, 4, 50},
        {R"({"status":0,"result":{"user":{"coin":0,"stamina":60}}})", 3, 4, 60},
        {R"({"status":0,"result":{}})", 3, 4, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        request->fromJSON(c.reply);
        EXPECT_EQ(TCoinDao::selectById(42).coin, c.coin);
        EXPECT_EQ(TCoinDao::selectById(42).fCoin, c.fCoin);
        EXPECT_EQ(TAccountDao::selectById(42).stamina, c.stamina);
    }
    TCoinDao::destroyInstance();
    TAccountDao::destroyInstance();
    PlatformUtils::resetForTests();
}

} // namespace
