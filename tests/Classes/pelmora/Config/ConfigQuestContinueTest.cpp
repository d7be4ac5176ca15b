// The continue reply takes only the balances it carries.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigQuestContinue.h"

namespace {

// Feeds a series of replies to one shared instance, so each row's expected balances build on what
// the rows before it left. The instance is destroyed at both ends to keep other tests apart.
TEST(ConfigQuestContinueTest, BodyAndBalances) {
    ConfigQuestContinue::destroyInstance();
    auto* c = ConfigQuestContinue::getInstance();
    c->setQuestId(3000000001LL);
    // The id exceeds 32 bits and goes out as a string.
    EXPECT_EQ(c->putBack()["questId"].asString(), "3000000001");

    const struct {
        const char* reply;
        int coin, fCoin;
        bool balances;
    } cases[] = {
        {R"({"status":0,"result":{"coin":5,"fcoin":7}})", 5, 7, true},
        {R"({"status":0,"result":{}})", 5, 7, false},
        {R"({"status":0,"result":{"coin":0}})", 0, 7, false},
        {R"({"status":0})", 0, 7, false},
        {R"({"status":0,"result":{"coin":0,"fcoin":0}})", 0, 0, true},
        {R"({"status":0,"result":{"coin":-5,"fcoin":3000000000}})", -5, 2147483647, true},
    };
    // Row order matters: the empty result keeps 5 and 7, and 3000000000 is capped at the int
    // maximum.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.reply);
        c->fromJSON(k.reply);
        EXPECT_EQ(c->getCoin(), k.coin);
        EXPECT_EQ(c->getFCoin(), k.fCoin);
        EXPECT_EQ(c->hasBalances(), k.balances);
    }
    ConfigQuestContinue::destroyInstance();
}

} // namespace
