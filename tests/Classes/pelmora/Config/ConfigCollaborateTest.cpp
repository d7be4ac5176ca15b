// The collaboration code's requests: the list rebuilt by each reply, the join flag kept
// across a reply without result, the verdict of a join and the bodies.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigCollaborateJoin.h"
#include "Classes/pelmora/Config/ConfigCollaborateList.h"
#include "Classes/pelmora/Config/ConfigCollaborateReward.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Parses a reply text into the map that setup() takes, so these tests feed replies in directly and
// need no server.
engine::ValueMap json(const char* text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text);
}

// The list is a shared instance and the steps build on each other: every setup() starts from the
// flag the step before left.
TEST(ConfigCollaborateTest, TheListIsRebuiltAndTheJoinFlagKept) {
    ConfigCollaborateList* list = ConfigCollaborateList::getInstance();
    const char* reply = R"({"result":{"isJoin":1,"collaborateBonusStatusDtoList":[
        {"collaborateBonusId":1,"collaborateBonusStatus":2,"messageText":"m","objectType":2,
         "objectId":"5000000001","objectCount":3}]}})";
    list->setup(json(reply));
    list->setup(json(reply));
    ASSERT_EQ(list->getDispCollaborateRewardList().size(), 1u) << "replies do not accumulate";
    // Taken as a copy, because the next setup() rebuilds the list it comes from.
    const DispCollaborateReward bonus = list->getDispCollaborateRewardList()[0];
    EXPECT_EQ(bonus.objectId, 5000000001LL) << "read whole";
    EXPECT_EQ(bonus.objectCount, 3);
    EXPECT_TRUE(list->isJoinCampaign());
    // A reply without a result treats the two parts differently: the flag stays as it was, while
    // the list is emptied.
    list->setup(json(R"({"status":0})"));
    EXPECT_TRUE(list->isJoinCampaign());
    EXPECT_TRUE(list->getDispCollaborateRewardList().empty());
    list->setup(json(R"({"result":{"isJoin":0,"collaborateBonusStatusDtoList":[]}})"));
    EXPECT_FALSE(list->isJoinCampaign());
    // Sets the flag locally, with no reply involved, after the reply above cleared it.
    list->JoinCampaign();
    EXPECT_TRUE(list->isJoinCampaign());
    // An empty serial code is still sent under its key, and the campaign code goes as a number.
    list->setSendCollaborateCampaign({"", 6});
    EXPECT_EQ(list->putBack(),
              (engine::ValueMap{{"serialCode", engine::Value("")}, {"campaignCd", engine::Value(6)}}));
}

TEST(ConfigCollaborateTest, AJoinIsAcceptedOnlyOnZero) {
    auto* join = new ConfigCollaborateJoin();
    // The RefPtr holds its own reference, so the one from new is released right away and the
    // object lives until the end of the test.
    engine::RefPtr<ConfigCollaborateJoin> held(join);
    join->release();
    join->setSendCollaborateSerial({"AB-12", 6});
    EXPECT_EQ(join->putBack(),
              (engine::ValueMap{{"serialCode", engine::Value("AB-12")}, {"campaignCd", engine::Value(6)}}));
    // The 0 has to be stored first: it lets the next step show that a missing result keeps the
    // value, and the one after that an empty result overwrites it with 1.
    join->setup(json(R"({"result":{"serialCodeResultStatus":0}})"));
    EXPECT_EQ(join->joinResult, 0);
    join->setup(json(R"({"status":0})"));
    EXPECT_EQ(join->joinResult, 0) << "no result: kept";
    join->setup(json(R"({"result":{}})"));
    EXPECT_EQ(join->joinResult, 1) << "no verdict is no success";
    join->setup(json(R"({"result":{"serialCodeResultStatus":3}})"));
    EXPECT_EQ(join->joinResult, 3);

    auto* reward = new ConfigCollaborateReward();
    engine::RefPtr<ConfigCollaborateReward> rewardHeld(reward);
    reward->release();
    // The first number is the bonus id and the second the campaign code, as the body below shows.
    reward->setSendCollaborateBonusId({4, 6});
    EXPECT_EQ(reward->putBack(),
              (engine::ValueMap{{"collaborateBonusId", engine::Value(4)}, {"campaignCd", engine::Value(6)}}));
}

} // namespace
