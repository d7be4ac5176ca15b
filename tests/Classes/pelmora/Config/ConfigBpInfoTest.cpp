// The celebration pass's requests: the state read whole from each reply (never added to), the
// local marking after a receive, the receive's two fields and the purchase offer with its
// ids past 32 bits.
#include "Classes/pelmora/Config/ConfigBpInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigBpPurchase.h"
#include "Classes/pelmora/Config/ConfigBpReceive.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

engine::ValueMap reply(const char* json) {
    return CCJSONConverter::getInstance()->dictionaryFrom(json);
}

// Reduces the rewards to their states in list order, so that a single comparison shows which ones
// changed and that the rest did not.
std::vector<int> states(const ConfigBpInfo& info) {
    std::vector<int> out;
    for (const BpInfoRewardDto& dto : info.getRewardDtoList())
        out.push_back(dto.state);
    return out;
}

// Level 5 has two rewards, one receivable (state 1) and one not (state 0). Level 4 has one already
// received (state 2). That lets the marking be checked by level and by state.
constexpr const char* kInfo =
    R"({"result":{"informationId":7,"isPurchase":true,"crownNum":35,"dateInfo":"1/1-1/31",
 "bannerId":3,"startDate":"2027-01-01 00:00:00","endDate":"2027-01-31 23:59:59","rewardDtoList":[
 {"lv":5,"type":1,"state":1},{"lv":5,"type":2,"state":0},{"lv":6,"type":1,"state":1},{"lv":4,"type":2,"state":2}]}})";

TEST(ConfigBpInfoTest, EachReplyReplacesTheStateAndReceivesMarkOnlyReceivableRewards) {
    auto info = engine::RefPtr<ConfigBpInfo>(ConfigBpInfo::create());
    info->setup(reply(kInfo));
    // The same reply a second time: the list must still have four rewards, where adding to it
    // would give eight.
    info->setup(reply(kInfo));
    EXPECT_EQ(info->getInformationId(), 7);
    EXPECT_TRUE(info->getIsPurchase());
    EXPECT_EQ(info->getCrownNum(), 35);
    EXPECT_EQ(info->getDateInfo(), "1/1-1/31");
    // The dates arrive as text; the comparison holds if both were read and kept in order.
    EXPECT_LT(info->getStartDate(), info->getEndDate());
    EXPECT_EQ(states(*info), (std::vector<int>{1, 0, 1, 2}));
    info->receiveLogic(9); // no such level
    EXPECT_EQ(states(*info), (std::vector<int>{1, 0, 1, 2}));
    // Both level 5 rewards match the level, but just the one in state 1 moves to 2; the one in
    // state 0 stays closed.
    info->receiveLogic(5);
    EXPECT_EQ(states(*info), (std::vector<int>{2, 0, 1, 2}));
    // Takes what is still receivable on any level, here the level 6 reward, and again passes over
    // the 0.
    info->receiveAllLogic();
    EXPECT_EQ(states(*info), (std::vector<int>{2, 0, 2, 2}));

    // An empty result also resets the purchase flag and the crowns, so nothing from the pass shown
    // before lingers.
    info->setup(reply(R"({"result":{}})"));
    EXPECT_TRUE(info->getRewardDtoList().empty());
    EXPECT_FALSE(info->getIsPurchase());
    EXPECT_EQ(info->getCrownNum(), 0);
    EXPECT_EQ(ConfigBpInfo::toApiTag(), "event/bp/getBpInfo");
    EXPECT_TRUE(info->putBack().empty());
}

TEST(ConfigBpInfoTest, TheReceiveSendsItsLevelAndKind) {
    auto receive = engine::RefPtr<ConfigBpReceive>(ConfigBpReceive::create());
    // Zeros are sent like any other value: both keys have to be in the body even when neither is
    // set to anything useful.
    receive->setRequestParam(0, 0);
    engine::ValueMap body = receive->putBack();
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body["lv"].asInt(), 0);
    EXPECT_EQ(body["type"].asInt(), 0);
    // The kind goes out as the number of its constant, 1 for a single level.
    receive->setRequestParam(12, ConfigBpReceive::BP_RECEIVE_LEVEL);
    body = receive->putBack();
    EXPECT_EQ(body["lv"].asInt(), 12);
    EXPECT_EQ(body["type"].asInt(), 1);
    EXPECT_EQ(ConfigBpReceive::toApiTag(), "event/bp/receiveReward");
}

TEST(ConfigBpInfoTest, ThePurchaseOfferKeepsLongIdsWhole) {
    auto purchase = engine::RefPtr<ConfigBpPurchase>(ConfigBpPurchase::create());
    // The first id comes as text and needs more than 32 bits, the second is a plain number. Both
    // end up in the same 64-bit field.
    purchase->setup(reply(R"({"result":{"rewardDtoList":[{"objectType":2,"objectId":"9000000000001","num":3},
        {"objectType":1,"objectId":42,"num":1}],"paymentItem":{"paymentItemId":501,"productId":"pass.1",
        "amount":980,"itemName":"Pass"}}})"));
    const auto rewards = purchase->getRewardDtoList();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].objectId, 9000000000001LL);
    EXPECT_EQ(rewards[0].num, 3);
    EXPECT_EQ(rewards[1].objectId, 42);
    EXPECT_EQ(purchase->getPayItem().paymentItemId, 501);
    EXPECT_EQ(purchase->getPayItem().productId, "pass.1");
    EXPECT_EQ(purchase->getPayItem().amount, 980);
    // A reply with no result empties the offer, so old rewards can't be shown beside a new answer.
    purchase->setup(reply(R"({"status":0})"));
    EXPECT_TRUE(purchase->getRewardDtoList().empty());
    EXPECT_EQ(ConfigBpPurchase::toApiTag(), "event/bp/getPurchase");
}

} // namespace
