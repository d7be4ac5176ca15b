// A fund receipt sends its level and kind as texts and keeps its answer through a refusal.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigPrinceFundReceiveReward.h"

namespace {

TEST(ConfigPrinceFundReceiveRewardTest, BodyAndReply) {
    engine::RefPtr<ConfigPrinceFundReceiveReward> receive = new ConfigPrinceFundReceiveReward();
    receive->release();
    receive->lv = 10;
    receive->type = 0;
    engine::ValueMap body = receive->putBack();
    EXPECT_EQ(body.at("lv").getType(), engine::Value::Type::STRING);
    EXPECT_EQ(body.at("lv").asString(), "10");
    EXPECT_EQ(body.at("type").asString(), "0");
    receive->fromJSON(R"({"status":0,"result":{"type":1,"amount":5}})");
    EXPECT_EQ(receive->getFoundType(), 1);
    EXPECT_EQ(receive->getFoundAmount(), 5);
    receive->fromJSON(R"({"status":3,"result":{"type":2,"amount":9}})");
    EXPECT_EQ(receive->getFoundType(), 1);
    EXPECT_EQ(receive->getFoundAmount(), 5);
}

} // namespace
