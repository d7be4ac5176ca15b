// This month's spending reply: what a reply without a result, an empty result or a result with
// only some keys leaves, and the mission-pass type passed on to the home screen.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigPaymentAmountStatus.h"

namespace {

struct AmountCase {
    const char* name;
    const char* reply;
    int amount;
    int returning;
    int passType;
    int homePassType;
};

TEST(ConfigPaymentAmountStatusTest, EachReplyShapeOverAnEarlierFullReply) {
    const AmountCase cases[] = {
        {"no result", R"({"status":0})", 5000, 1, 2, 2},
        {"empty result", R"({"status":0,"result":{}})", 5000, 1, 2, 2},
        {"amount only", R"({"status":0,"result":{"thisMonthPaymentAmount":700}})", 700, 0, 2, 2},
        {"pass type only", R"({"status":0,"result":{"missionPassRewardType":3}})", 0, 0, 3, 3},
        {"returning only", R"({"status":0,"result":{"isReturnAccount":1}})", 0, 1, 2, 2},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigMypage::getInstance()->setMissionPassStatus(0);
        auto* status = ConfigPaymentAmountStatus::create();
        ASSERT_NE(status, nullptr);
        ASSERT_TRUE(status->fromJSON(
            R"({"status":0,"result":{"thisMonthPaymentAmount":5000,"isReturnAccount":1,"missionPassRewardType":2}})"));
        status->fromJSON(c.reply);
        EXPECT_EQ(status->getThisMonthPaymentAmount(), c.amount);
        EXPECT_EQ(status->getThisReturnAccounts(), c.returning);
        EXPECT_EQ(status->getMissionPassRewardTypeVal(), c.passType);
        EXPECT_EQ(ConfigMypage::getInstance()->getMissionPassStatus(), c.homePassType);
    }
    ConfigMypage::destroyInstance();
}

} // namespace
