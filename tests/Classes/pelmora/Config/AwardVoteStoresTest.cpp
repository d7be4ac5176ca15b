// The award vote's local stores as the top reply fills them: reward steps replaced whole (the
// first of two equal keys stays, received marks written even then), the step after the last
// absent, the ranking keyed alike for text and number ids, category names kept once known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/Config/ConfigAwardTop.h"
#include "Classes/pelmora/data/event/AwardEventContributionRankingDao.h"
#include "Classes/pelmora/data/event/AwardEventVotesRankingDao.h"
#include "Classes/pelmora/data/event/TReceivedVotingRewardDao.h"
#include "Classes/pelmora/data/event/VotingRewardDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// The inherited setup gets a dictionary parsed from the given text, so a test can feed a reply
// straight in without sending a request.
struct Top : ConfigAwardTop {
    void reply(const std::string& text) {
        setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
};

// The result argument must be the JSON text of an object, since it is pasted in as the value of
// "result". The Top object is released before returning, so whatever a test reads afterwards comes
// from the static stores and not from the reply object. Nothing here clears those stores between
// tests.
void topReply(const std::string& result) {
    auto* top = new Top();
    top->reply(R"({"result":)" + result + "}");
    top->release();
}

// Keeps the order in which selectAll returns the rows. Step numbers repeat across voting types, so
// the result can hold the same number twice.
std::vector<int> seqNos() {
    std::vector<int> out;
    for (const VotingRewardDto& step : VotingRewardDao::selectAll())
        out.push_back(step.seqNo);
    return out;
}

TEST(AwardVoteStoresTest, RewardStepsAreReplacedByEachTopReplyThatListsThem) {
    // Four elements carry three distinct keys, listed out of order. Sorted by event, type and step
    // they are (12,1,1), (12,1,2) and (12,2,1), which gives the step numbers 1, 2, 1.
    topReply(R"({"votingRewardList":[
        {"awardEventId":12,"votingType":2,"seqNo":1,"requiredVoteCount":5},
        {"awardEventId":12,"votingType":1,"seqNo":2,"requiredVoteCount":20,
         "rewardObjectList":[{"objectType":2,"objectId":"94002","rewardCount":3}]},
        {"awardEventId":12,"votingType":1,"seqNo":1,"requiredVoteCount":10},
        {"awardEventId":12,"votingType":1,"seqNo":2,"requiredVoteCount":99,
         "tReceivedVotingReward":{"accountId":"100001","awardEventId":12,"votingType":1,"seqNo":2}}]})");
    EXPECT_EQ(seqNos(), (std::vector<int>{1, 2, 1})) << "grand prix first, then by step";
    const VotingRewardDto second = VotingRewardDao::selectById(12, VotingType::Main, 2);
    EXPECT_EQ(second.requiredVoteCount, 20) << "the first of two equal keys stays";
    // ASSERT stops the test here, before an index into an empty list. The dropped duplicate has no
    // reward list, so a size of 1 also shows that it did not overwrite the first row.
    ASSERT_EQ(second.rewardObjectList.size(), 1u);
    EXPECT_EQ(second.rewardObjectList[0].objectId, 94002);
    // The received mark is nested only in the fourth element, whose step row is dropped. Storing
    // the mark must therefore not depend on the step being stored. The account id arrives as text
    // and is looked up as a number.
    EXPECT_TRUE(TReceivedVotingRewardDao::isById(100001, 12, VotingType::Main, 2))
        << "the dropped duplicate still marks the player's row";
    // The step after the last: absent, an empty row.
    EXPECT_FALSE(VotingRewardDao::isById(12, VotingType::Main, 3));
    // For an absent key selectById hands back a default row, so a count of 0 alone does not prove
    // the step is missing; isById tells the two apart.
    EXPECT_EQ(VotingRewardDao::selectById(12, VotingType::Main, 3).requiredVoteCount, 0);
    EXPECT_TRUE(VotingRewardDao::selectById(12, VotingType::Main, 3).rewardObjectList.empty());

    // A missing list and an empty list mean different things: the first leaves the three steps
    // alone, the second clears them.
    topReply(R"({"eventPeriod":"6/1-6/7"})");
    EXPECT_EQ(seqNos().size(), 3u) << "a reply without the list keeps the steps";
    topReply(R"({"votingRewardList":[]})");
    EXPECT_TRUE(seqNos().empty()) << "an empty list empties them";
}

TEST(AwardVoteStoresTest, RankingIdsAsTextOrNumberMeetAndCategoryNamesStayFirst) {
    // The id 5000000001 does not fit in 32 bits, so the key has to stay 64 bits wide from parsing
    // to lookup. The four elements become three rows with the ids 0, 12 and 5000000001, in that
    // order although the element without an id came last.
    topReply(R"({"votesRankingList":[{"cardId":"5000000001","ranking":2},{"cardId":5000000001,"ranking":9},
                                      {"cardId":"12abc","ranking":1},{"ranking":4}],
        "voteNameList":[{"votingSubType":5,"name":"Love letter","shortName":"Letter"}]})");
    const auto rows = AwardEventVotesRankingDao::selectAll();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cardId, 0) << "no id";
    EXPECT_EQ(rows[1].cardId, 12) << "the leading digits";
    EXPECT_EQ(AwardEventVotesRankingDao::selectById(5000000001L).ranking, 2) << "text and number: one key";
    // Sub-type 5 is already known and keeps its first names, while 6 is new and is added. This
    // reply has no ranking list, which sets up the last check of the test.
    topReply(R"({"voteNameList":[{"votingSubType":5,"name":"Renamed","shortName":"R"},
                                  {"votingSubType":6,"name":"Hero","shortName":"H"}]})");
    auto* names = AwardCategoryNameDataManager::getInstance();
    EXPECT_EQ(names->getCategoryName(VotingSubType{5}), "Love letter");
    EXPECT_EQ(names->getCategoryShortName(VotingSubType{5}), "Letter");
    EXPECT_EQ(names->getCategoryShortName(VotingSubType{6}), "H");
    // An unknown sub-type yields an empty string.
    EXPECT_EQ(names->getCategoryName(VotingSubType{7}), "");
    EXPECT_EQ(AwardEventVotesRankingDao::selectAll().size(), 3u) << "no ranking list: kept";
}

TEST(AwardVoteStoresTest, AnElementThatIsNotAMapIsARowAtItsDefaults) {
    // Each list mixes maps with values of other kinds. Such a value is not skipped: it takes a row
    // with id 0 and can block a later element with the same key.
    topReply(
        R"({"votingRewardList":[7,{"awardEventId":12,"votingType":1,"seqNo":1,"requiredVoteCount":10},null],
        "votesRankingList":["x",{"cardId":40,"ranking":3}],
        "voteNameList":[1,{"votingSubType":0,"name":"Later","shortName":"L"}]})");
    // The two non-maps of the reward list share the default key: the first stays.
    EXPECT_EQ(seqNos(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(VotingRewardDao::isById(0, VotingType{0}, 0));
    const auto rows = AwardEventVotesRankingDao::selectAll();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cardId, 0);
    EXPECT_EQ(rows[0].ranking, 0);
    // Names outlive a reply, so this check relies on sub-type 0, which the other tests leave
    // unused.
    EXPECT_EQ(AwardCategoryNameDataManager::getInstance()->getCategoryName(VotingSubType{0}), "")
        << "the empty element came first, so its sub-type 0 keeps an empty name";
}

TEST(AwardVoteStoresTest, TheContributionRankingKeepsItsRowsApartAndItsDateThroughAReset) {
    topReply(R"({"votesRankingList":[{"cardId":"7","ranking":1}]})");
    using C = AwardEventContributionRankingDao;
    // This has to come before resetEntities below, which fills the contribution rows.
    EXPECT_TRUE(C::selectAll().empty()) << "the top reply fills the vote ranking only";
    // The date is set before the reset so that a reset which cleared it would be caught by the
    // check further down.
    C::setRecordDate(1700000000123L);
    C::resetEntities(CCJSONConverter::getInstance()
                         ->dictionaryFrom(R"({"l":[{"cardId":"30","ranking":2},{"cardId":30,"ranking":5},
                                                  {"cardId":"9","ranking":1}]})")
                         .at("l")
                         .asValueVector());
    const auto rows = C::selectAll();
    // "30" and 30 are one id, so three elements leave two rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cardId, 9) << "ascending card id";
    EXPECT_EQ(C::selectById(30).ranking, 2) << "the first of two equal ids stays";
    EXPECT_EQ(C::selectById(31).cardId, 0) << "absent: a row at its defaults";
    EXPECT_FALSE(C::isById(31));
    EXPECT_EQ(C::getRecordDate(), 1700000000123L) << "the rows' operations leave the date alone";
    // Id 30 was given only to the contribution ranking and 7 only to the vote ranking. If the two
    // shared their rows, 30 would be found here or 7 would have gone with the reset.
    EXPECT_FALSE(AwardEventVotesRankingDao::isById(30));
    EXPECT_TRUE(AwardEventVotesRankingDao::isById(7));
}

} // namespace
