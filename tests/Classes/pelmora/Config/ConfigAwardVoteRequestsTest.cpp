// The two award-vote requests: their bodies (a card id past 32 bits, the story list always
// a list) and their replies (failed ones change nothing; lists in reply or rank order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigAwardEventVote.h"
#include "Classes/pelmora/Config/ConfigAwardTop.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/TReadAwardStoryDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Opens a request class to the tests: code() sets the result code and reply() runs setup() on
// parsed text, with no server involved. Since setup() looks at the code, code() has to come before
// reply(). The this-> is needed because the base depends on the template parameter.
template <class C> struct Probe : C {
    void code(int c) { this->m_resultCode = c; }
    void reply(const std::string& text) {
        this->setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
};

// Gives back a request owned by the RefPtr alone: the reference from new is released once the
// RefPtr holds its own.
template <class C> engine::RefPtr<Probe<C>> make() {
    auto* p = new Probe<C>();
    engine::RefPtr<Probe<C>> held(p);
    p->release();
    return held;
}

TEST(ConfigAwardTopTest, TheStoryListIsAlwaysAListOfIds) {
    auto top = make<ConfigAwardTop>();
    top->awardEventId = 12;
    engine::ValueMap body = top->putBack();
    EXPECT_EQ(body["awardEventId"], engine::Value(12));
    // The type is checked first, because an unset value could also read as having no entries.
    ASSERT_EQ(body["completeAwardStoryIdList"].getType(), engine::Value::Type::VECTOR);
    EXPECT_TRUE(body["completeAwardStoryIdList"].asValueVector().empty());
    // The first id does not fit in 32 bits; cut to its low 32 bits it would read 705032705. The
    // small one shows that both sizes keep their place.
    top->completeAwardStoryIdList = {5000000001LL, 3};
    body = top->putBack();
    const engine::ValueVector& ids = body["completeAwardStoryIdList"].asValueVector();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].asInt64(), 5000000001LL);
    EXPECT_EQ(ids[1].asInt64(), 3);
}

TEST(ConfigAwardTopTest, ReadsTheRowStoriesResultsByRankAndPeriod) {
    auto top = make<ConfigAwardTop>();
    // The rows are uneven on purpose: the 7 among the stories is no map, ids and ranks come as
    // text and as numbers, and the last effect has no rank.
    top->reply(R"({"result":{"mAwardEvent":{"awardEventId":12,"eventName":"Vote"},
        "awardStoryStatusList":[{"accountId":"100001","awardEventId":12,"seqNo":2},7],
        "specialEffectList":[{"rank":"3","cardId":"5000000003","itemId":9},{"rank":1,"cardId":1},
                             {"rank":2,"cardId":2},{"cardId":4}],
        "eventPeriod":"6/1-6/7"}})");
    EXPECT_EQ(top->mAwardEvent.awardEventId, 12);
    EXPECT_EQ(std::string(top->mAwardEvent.eventName), "Vote");
    // The stories are not kept on the request but stored in their table, under account, event and
    // sequence number.
    EXPECT_TRUE(TReadAwardStoryDao::isById(100001, 12, 2));
    std::vector<int> ranks;
    for (const auto& e : top->specialEffectList)
        ranks.push_back(e.rank);
    // The reply gives 3, 1, 2 and none; the list is sorted upwards with the missing rank as 0.
    // That puts the reply's first row, rank 3, at the back, where the next two checks read it.
    EXPECT_EQ(ranks, (std::vector<int>{0, 1, 2, 3})) << "a missing rank is 0 and comes first";
    EXPECT_EQ(top->specialEffectList.back().cardId, 5000000003LL);
    EXPECT_EQ(top->specialEffectList.back().itemId, 9);
    EXPECT_EQ(top->eventPeriod, "6/1-6/7");
}

TEST(ConfigAwardTopTest, AFailedReplyChangesNothing) {
    auto top = make<ConfigAwardTop>();
    // Set before the reply, as setup() decides by this code whether to read the result at all.
    top->code(66);
    top->reply(R"({"result":{"mAwardEvent":{"awardEventId":12},"eventPeriod":"x",
        "awardStoryStatusList":[{"accountId":"1","awardEventId":12,"seqNo":1}]}})");
    // 0 is the value of a request that has read no event, so the 12 in the refused reply was not
    // taken.
    EXPECT_EQ(top->mAwardEvent.awardEventId, 0);
    EXPECT_TRUE(top->eventPeriod.empty());
    EXPECT_FALSE(TReadAwardStoryDao::isById(1, 12, 1));
}

// The card id is past 32 bits and travels as text, so no reader has to fit it into a number. The
// two enum fields go out as their numbers: Category as 2, and a sub type built from 4 as 4.
TEST(ConfigAwardEventVoteTest, SendsTheCardIdAsFullTextAndTheRestAsNumbers) {
    auto vote = make<ConfigAwardEventVote>();
    vote->awardEventId = 12;
    vote->cardId = 5000000001LL;
    vote->voteCount = 3;
    vote->votingType = VotingType::Category;
    vote->votingSubType = VotingSubType{4};
    const engine::ValueMap body = vote->putBack();
    EXPECT_EQ(body.at("cardId"), engine::Value("5000000001"));
    EXPECT_EQ(body.at("awardEventId"), engine::Value(12));
    EXPECT_EQ(body.at("voteCount"), engine::Value(3));
    EXPECT_EQ(body.at("votingType"), engine::Value(2));
    EXPECT_EQ(body.at("votingSubType"), engine::Value(4));
}

// Shared by the good and the refused case. The two vote counts differ, 3 beside the status row and
// 7 inside it, so a mix-up would show. The empty map at the end stands for an extra item with no
// fields.
const char* kVoteReply = R"({"result":{"voteCount":3,
    "votingStatus":{"accountId":"100001","awardEventId":12,"votingType":"1","votingSubType":"0",
                    "cardId":"5000000001","voteCount":7,"lastVoteDate":"2026-06-01 12:00:00"},
    "userItemList":[{"accountId":"100001","itemId":"94001","num":22}],
    "rewardList":[{"seqNo":1,"requiredVoteCount":5},{"seqNo":2,"requiredVoteCount":7}],
    "subVoteItemList":[{"count":2,"itemId":"94002",
                        "tUserItem":{"accountId":"100001","itemId":"94002","num":2}},{}]}})";

TEST(ConfigAwardEventVoteTest, ReadsTotalsItemsRewardsAndExtraItems) {
    auto vote = make<ConfigAwardEventVote>();
    // voteCount serves both ways: it holds the count to send and then the count the reply gives.
    // Starting at 1 makes the change to 3 visible.
    vote->voteCount = 1;
    vote->reply(kVoteReply);
    EXPECT_EQ(vote->voteCount, 3);
    // The row is found by all five parts of its key; the reply's texts "1" and "0" have become
    // VotingType::Main and the default sub type.
    EXPECT_EQ(
        TVotingStatusDao::selectById(100001, 12, VotingType::Main, VotingSubType{}, 5000000001LL).voteCount,
        7);
    EXPECT_EQ(TUserItemDao::selectById(100001, 94001).num, 22);
    // This row is nested in the extra item's tUserItem, not in userItemList, and has to reach the
    // same table.
    EXPECT_EQ(TUserItemDao::selectById(100001, 94002).num, 2);
    ASSERT_EQ(vote->rewardList.size(), 2u);
    EXPECT_EQ(vote->rewardList.front().seqNo, 1) << "reply order";
    EXPECT_EQ(vote->rewardList.back().requiredVoteCount, 7);
    ASSERT_EQ(vote->subVoteItemList.size(), 2u);
    EXPECT_EQ(vote->subVoteItemList.front().count, 2);
    EXPECT_EQ(vote->subVoteItemList.front().itemId, 94002);
    EXPECT_EQ(vote->subVoteItemList.back().itemId, 0) << "missing numbers read as 0";
}

// With code 66 the full reply is ignored, so the count stays at the 1 that was to be sent, not the
// 3 in the reply.
TEST(ConfigAwardEventVoteTest, AFailedReplyKeepsTheCountSentAndTouchesNoTable) {
    auto vote = make<ConfigAwardEventVote>();
    vote->voteCount = 1;
    vote->code(66);
    vote->reply(kVoteReply);
    EXPECT_EQ(vote->voteCount, 1);
    EXPECT_TRUE(vote->rewardList.empty());
    EXPECT_FALSE(TUserItemDao::isById(100001, 94001));
    // Back to success, to tell a reply that was refused from one that was read but holds no
    // rewards.
    vote->code(0);
    vote->reply(R"({"result":{}})");
    EXPECT_TRUE(vote->rewardList.empty()) << "no key, no rewards";
}

} // namespace
