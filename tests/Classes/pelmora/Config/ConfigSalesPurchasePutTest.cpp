// The receipt reply: the balance and then a pack only when both coin keys came; a reply
// without them leaves the pack id of the reset and the reward list as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

constexpr long long kMe = 42;

// The reward list as "o:i:c" per entry.
std::vector<std::string> rewards(const ConfigSalesPurchasePut& put) {
    std::vector<std::string> out;
    for (const engine::Value& v : put.getRewardList()) {
        const auto& m = v.asValueMap();
        out.push_back(m.at("o").asString() + ":" + m.at("i").asString() + ":" + m.at("c").asString());
    }
    return out;
}

TEST(ConfigSalesPurchasePutTest, ReadsCoinsPacksAndTheRemainingCount) {
    PlatformUtils::resetForTests();
    PlatformUtils::set64AccoutId(std::to_string(kMe));
    engine::RefPtr<ConfigSalesPurchasePut> put = ConfigSalesPurchasePut::create();
    const std::string pack =
        R"({\"packId\":5,\"rewardList\":[{\"o\":3,\"i\":0,\"c\":100},{\"o\":1,\"i\":7,\"c\":1},{\"o\":2,\"i\":20,\"c\":2}]})";
    const struct {
        const char* name;
        std::string reply;
        int remain, packId;
        long long coin, fCoin; // the stored balance afterwards
        std::vector<std::string> rewards;
    } cases[] = {
        {"empty result: no limit", R"({"status":0,"result":{}})", 10000, 0, 1, 2, {}},
        {"coins, no pack",
         R"({"status":0,"result":{"coin":120,"fcoin":30,"remainBuyCount":4}})",
         4,
         0,
         120,
         30,
         {}},
        {"a pack: others, then cards, then items",
         R"({"status":0,"result":{"coin":160,"fcoin":300,"packReward":")" + pack + R"("}})",
         10000,
         5,
         160,
         300,
         {"3:0:100", "1:7:1", "2:20:2"}},
        {"a pack without coin keys is not read, the balance stays",
         R"({"status":0,"result":{"packReward":")" + pack + R"("}})",
         10000,
         0,
         1,
         2,
         {}},
        {"one coin key is no balance and no pack",
         R"({"status":0,"result":{"fcoin":999,"packReward":")" + pack + R"("}})",
         10000,
         0,
         1,
         2,
         {}},
        {"one coin key is no balance", R"({"status":0,"result":{"coin":999}})", 10000, 0, 1, 2, {}},
        {"a pack text that is no object",
         R"({"status":0,"result":{"coin":1,"fcoin":2,"packReward":"[1]"}})",
         10000,
         0,
         1,
         2,
         {}},
        {"a refusal reads nothing",
         R"({"status":10,"result":{"coin":5,"fcoin":5,"remainBuyCount":1}})",
         0,
         0,
         1,
         2,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCoin before;
        before.accountId = kMe;
        before.coin = 1;
        before.fCoin = 2;
        TCoinDao::updateEntity(before);
        put = ConfigSalesPurchasePut::create();
        put->fromJSON(c.reply);
        EXPECT_EQ(put->remainBuyCount, c.remain);
        EXPECT_EQ(put->packId, c.packId);
        EXPECT_EQ(TCoinDao::selectById(kMe).coin, c.coin);
        EXPECT_EQ(TCoinDao::selectById(kMe).fCoin, c.fCoin);
        EXPECT_EQ(rewards(*put), c.rewards);
    }
    // Reused as the manager reuses it: the reset clears the pack id, and a reply without the
    // balance leaves the last reward list for the next reply with coins to replace.
    put->fromJSON(R"({"status":0,"result":{"coin":3,"fcoin":4,"packReward":")" + pack + R"("}})");
    put->resetDate();
    EXPECT_EQ(put->packId, 0);
    EXPECT_EQ(rewards(*put).size(), 3u);
    put->fromJSON(R"({"status":0,"result":{"coin":5,"packReward":")" + pack + R"("}})");
    EXPECT_EQ(put->packId, 0);
    EXPECT_EQ(rewards(*put).size(), 3u);
    EXPECT_EQ(TCoinDao::selectById(kMe).coin, 3);
    put->fromJSON(R"({"status":0,"result":{"coin":5,"fcoin":6}})");
    EXPECT_TRUE(rewards(*put).empty());
    TCoinDao::destroyInstance();
    PlatformUtils::resetForTests();
}

} // namespace
