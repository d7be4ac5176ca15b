// The personal and guild reward lists: the body names the event in 64 bits, and a reply
// replaces only the list of its reward type.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventGuildReward.h"
#include "Classes/pelmora/Config/ConfigEventReward.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// setup() judges a reply by the code held at that moment, so code() has to come before the reply
// it is meant for and stays in force until it is changed.
template <class Base> struct Probe : Base {
    void code(int c) { this->m_resultCode = c; }
    void reply(const std::string& text) {
        this->setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
};

class ConfigEventRewardTest : public ::testing::Test {
protected:
    // The bodies fall back on the event id held by the shared ConfigEvent, so it is dropped after
    // each test.
    void TearDown() override { ConfigEvent::destroyInstance(); }
    template <class T> static engine::RefPtr<Probe<T>> make() {
        auto* p = new Probe<T>();
        p->init();
        engine::RefPtr<Probe<T>> kept(p);
        p->release();
        return kept;
    }
};

TEST_F(ConfigEventRewardTest, TheBodyNamesTheCurrentEventUnlessOneIsSet) {
    ConfigEvent::getInstance()->setEventId(5000000003LL);
    auto reward = make<ConfigEventReward>();
    engine::ValueMap body = reward->putBack();
    EXPECT_EQ(body.at("eventId").asString(), "5000000003");
    // Type 3 and reward type 1 are what the personal request sends before any setter is called.
    EXPECT_EQ(body.at("planEventType").asInt(), 3);
    EXPECT_EQ(body.at("rewardType").asInt(), 1);
    // An id set on the request wins over the shared event's id, so the body changes from
    // 5000000003 to 42.
    reward->setPlanEventId(42);
    reward->setPlanEventType(4);
    reward->setRewardType(3);
    body = reward->putBack();
    EXPECT_EQ(body.at("eventId").asString(), "42");
    EXPECT_EQ(body.at("planEventType").asInt(), 4);
    EXPECT_EQ(body.at("rewardType").asInt(), 3);
    auto guild = make<ConfigEventGuildReward>();
    guild->setPlanEventType(1);
    guild->setRewardType(2);
    body = guild->putBack();
    // No id was set on the guild request, so it still names the shared event.
    EXPECT_EQ(body.at("eventId").asString(), "5000000003");
    EXPECT_EQ(body.at("rewardType").asInt(), 2);
}

TEST_F(ConfigEventRewardTest, AReplyReplacesOnlyTheListOfItsRewardType) {
    auto reward = make<ConfigEventReward>();
    // The reward type is still the initial 1, which sends the two rewards to the event list.
    reward->reply(
        R"({"result":{"rewardList":[{"rewardText":"a"},{"rewardText":"b"}],"loopRewardList":[{}]}})");
    EXPECT_EQ(reward->getRewardListEvent().size(), 2u);
    EXPECT_EQ(reward->getLoopRewardList().size(), 1u);
    reward->setRewardType(2);
    // The result has content but no rewardList, so the list of type 2 becomes empty. The loop list
    // follows a rule of its own and changes only when the reply carries it.
    reward->reply(R"({"result":{"other":1}})");
    EXPECT_TRUE(reward->getRewardListRanking().empty());
    EXPECT_EQ(reward->getRewardListEvent().size(), 2u) << "the other tab's list stays";
    EXPECT_EQ(reward->getLoopRewardList().size(), 1u) << "no loop list keeps the last";
    reward->reply(R"({"result":{}})");
    reward->code(1);
    reward->reply(R"({"result":{"rewardList":[],"loopRewardList":[]}})");
    EXPECT_EQ(reward->getLoopRewardList().size(), 1u) << "an empty result or a failure changes nothing";
    reward->code(0);
    reward->setRewardType(3);
    reward->reply(R"({"result":{"coinEventRewardDto":{"coinEventStatusDto":{"gachaRemainCount":3}}}})");
    EXPECT_FALSE(reward->getCoinReward().empty());
    // Under type 3 a result without the coin reward clears the one held, and the loop list,
    // present but empty, replaces its single entry.
    reward->reply(R"({"result":{"loopRewardList":[]}})");
    EXPECT_TRUE(reward->getCoinReward().empty());
    EXPECT_TRUE(reward->getLoopRewardList().empty());
}

TEST_F(ConfigEventRewardTest, TheGuildListsKeepTheStandingALaterReplyLeavesOut) {
    auto guild = make<ConfigEventGuildReward>();
    guild->setRewardType(1);
    // The needed points are sent as text and go beyond 32 bits, so they have to be read as a
    // 64-bit number.
    guild->reply(
        R"({"result":{"rewardList":[{}],"joinGuildFlg":true,"needPointInfoFlg":true,"needPoint":"5000000000"}})");
    EXPECT_EQ(guild->getRewardListEvent().size(), 1u);
    EXPECT_TRUE(guild->getJoinGuildFlg());
    EXPECT_EQ(guild->getNeedPoint(), 5000000000LL);
    guild->setRewardType(2);
    // Only the needed points are in this reply. The ranking list of type 2 is emptied, while the
    // flags for membership and point info keep the true of the reply before.
    guild->reply(R"({"result":{"needPoint":"7"}})");
    EXPECT_TRUE(guild->getRewardListRanking().empty());
    EXPECT_EQ(guild->getRewardListEvent().size(), 1u);
    EXPECT_EQ(guild->getNeedPoint(), 7);
    EXPECT_TRUE(guild->getNeedPointInfoFlg());
    guild->reply(R"({"result":{"needPoint":"-3"}})");
    EXPECT_EQ(guild->getNeedPoint(), -3) << "stored as the server says";
    // Puts a known value back, so that the 9 in the failed reply below would show if it were
    // taken.
    guild->reply(R"({"result":{"needPoint":"7"}})");
    guild->code(85);
    guild->reply(R"({"result":{"needPoint":"9","joinGuildFlg":false}})");
    EXPECT_EQ(guild->getNeedPoint(), 7);
    EXPECT_TRUE(guild->getJoinGuildFlg());
}

} // namespace
