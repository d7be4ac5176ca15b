// The mission pass's state: each key read only when the reply has it, the lists kept when
// the reply's reward map is empty, and each reward's points from the reward table.
#include "Classes/pelmora/Config/ConfigMissionPass.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Returns the reply as a whole, because setup() itself looks for "result" and has to cope when it
// is missing.
engine::ValueMap reply(const char* json) {
    return CCJSONConverter::getInstance()->dictionaryFrom(json);
}

TEST(ConfigMissionPassTest, KeysOnlyWhenPresentAndListsOnlyFromAFilledRewardMap) {
    // The points are not part of the reply. They come from this row, so it has to be in the table
    // beforehand. The first reward names its id and gets 40; the second has no id, finds no row
    // and gets 0.
    MMissionPassReward row;
    row.missionPassRewardGroupId = 3;
    row.missionPassRewardId = 9000000000001LL;
    row.needPoint = 40;
    MMissionPassRewardDao::updateEntity(row);
    auto pass = engine::RefPtr<ConfigMissionPass>(ConfigMissionPass::create());
    pass->setup(
        reply(R"({"result":{"missionPassRewardGroupId":3,"totalMissionPoint":-5,"missionPassRewardType":1,
        "bgImageId":"bg.png","missionPassRewardDto":{"normalRewardList":[
        {"missionPassRewardId":"9000000000001","missionPassRewardStatus":1},{"missionPassRewardStatus":2}]}}})"));
    EXPECT_EQ(pass->getTotalMissionPoint(), -5);
    EXPECT_EQ(pass->getMissionPassRewardType(), ConfigMissionPass::kPremium);
    const auto normal = pass->getNormalRewardList();
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0].missionPassRewardId, 9000000000001LL);
    EXPECT_EQ(normal[0].needPoint, 40);
    EXPECT_EQ(normal[1].missionPassRewardId, 0);
    EXPECT_EQ(normal[1].missionPassRewardStatus, 2);
    EXPECT_EQ(normal[1].needPoint, 0);
    EXPECT_TRUE(pass->getPremiumRewardList().empty());

    // Sent to the same object: the total changes to 7, the missing group id stays 3, and the empty
    // reward map leaves both normal rewards in place.
    pass->setup(reply(R"({"result":{"totalMissionPoint":7,"missionPassRewardDto":{}}})"));
    EXPECT_EQ(pass->getTotalMissionPoint(), 7);
    EXPECT_EQ(pass->getMissionPassRewardGroupId(), 3);
    EXPECT_EQ(pass->getNormalRewardList().size(), 2u);
    // Without "result" nothing is touched, so even the image id from the first reply is still
    // there.
    pass->setup(reply(R"({"status":0})"));
    EXPECT_EQ(pass->getTotalMissionPoint(), 7);
    EXPECT_EQ(pass->getBgImageId(), "bg.png");
    // The reward table is a singleton, so its row would otherwise reach the tests that run later.
    MMissionPassRewardDao::destroyInstance();
}

// The total keeps its sign and every bit the reply gives, past 32 bits too.
TEST(ConfigMissionPassTest, TheTotalIsReadWhole) {
    // 3000000000 does not fit into a signed 32-bit number and would come out as -1294967296 if it
    // were cut. The value 2147483647 is the last one that fits.
    const struct {
        const char* json;
        long long total;
    } cases[] = {
        {"-5", -5},
        {"2147483647", 2147483647LL},
        {"3000000000", 3000000000LL},
        {"-3000000000", -3000000000LL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh object per case, so that a total which was not read shows up instead of the
        // previous one passing for it.
        auto pass = engine::RefPtr<ConfigMissionPass>(ConfigMissionPass::create());
        pass->setup(reply((std::string(R"({"result":{"totalMissionPoint":)") + c.json + "}}").c_str()));
        EXPECT_EQ(pass->getTotalMissionPoint(), c.total);
    }
}

} // namespace
