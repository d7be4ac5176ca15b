// The per-card story progress: ids read from each entry's card story status, the level of
// the owned card, the two flags only for the value 1, answered from the first entry of a
// card story, and a refused reply that leaves the last lists and one without result that empties them.
#include <gtest/gtest.h>

#include <ctime>

#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

// Feeds replies to the story list singleton and reads back its entries, flags and dates. Ids come
// from the nested status map, flags from the entry around it, and the level from the stored user
// card with that id, so a card has to be stored before the reply is parsed. The list and the card
// table outlive a single test, so both are destroyed before the base class cleans up.
class ConfigPrinceStoryListTest : public coretest::CoreTest {
protected:
    void TearDown() override {
        testsupport::TestAccess::destroy<ConfigPrinceStoryList>();
        TUserCardDao::destroyInstance();
        CoreTest::TearDown();
    }
};

TEST_F(ConfigPrinceStoryListTest, EntriesAndTheirFlags) {
    TUserCard card;
    card.userCardId = 5000001;
    card.cardId = 10001;
    card.cardLevel = 40;
    TUserCardDao::updateEntity(card);
    ConfigPrinceStoryList* list = ConfigPrinceStoryList::getInstance();
    // The first two entries share card 10001 and story 1 but carry opposite flags, which shows
    // which of them answers a lookup. The flags arrive as texts, and the third entry's "2" tests a
    // value that is neither 0 nor 1.
    ASSERT_TRUE(list->fromJSON(R"({"status":0,"result":{"cardStoryStatusList":[
        {"tUserCardStoryStatus":{"userCardId":"5000001","cardId":"10001","cardStorySeqNo":1,
                                 "updDate":"2024-01-01 00:00:00"},"isReadBackFlg":"1","hasAdditionalReward":"0"},
        {"tUserCardStoryStatus":{"userCardId":"5000002","cardId":"10001","cardStorySeqNo":1},
         "isReadBackFlg":"0","hasAdditionalReward":"1"},
        {"tUserCardStoryStatus":{"userCardId":"5000001","cardId":"10001","cardStorySeqNo":2},"isReadBackFlg":"2"}],
        "memoryPieceStoryList":[{"userMemoryPieceId":"8","memoryPieceId":"31","storyId":"7201","playStatus":"0"}]}})"));
    const auto& infos = list->getPrinceStoryInfoList();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].userCardId, 5000001);
    // Looked up from the card stored above; the reply itself carries no level.
    EXPECT_EQ(infos[0].cardLevel, 40);
    EXPECT_NE(infos[0].updDate, 0);
    EXPECT_EQ(infos[1].cardLevel, 0) << "a card the player does not hold";
    EXPECT_FALSE(infos[2].isReadBackFlg) << "only 1 counts";
    ASSERT_EQ(list->getMemoryPieceStoryList().size(), 1u);
    EXPECT_EQ(list->getMemoryPieceStoryList()[0].storyId, 7201);
    EXPECT_TRUE(list->getIsReadBackFlgByCardIdAndCardStorySeqNo(10001, 1));
    EXPECT_FALSE(list->getHasAdditionalRewardByCardIdAndCardStorySeqNo(10001, 1))
        << "the first entry answers";
    EXPECT_FALSE(list->getIsReadBackFlgByCardIdAndCardStorySeqNo(10001, 2));
    // No entry has story 3, and a lookup without a match answers false.
    EXPECT_FALSE(list->getIsReadBackFlgByCardIdAndCardStorySeqNo(10001, 3));

    // The call returns true for a refused reply too, so its return value does not tell whether the
    // lists were replaced.
    ASSERT_TRUE(list->fromJSON(R"({"status":3,"result":{"cardStoryStatusList":[]}})"));
    EXPECT_EQ(list->getPrinceStoryInfoList().size(), 3u) << "a refused reply changes nothing";

    list->fromJSON(R"({"status":0})");
    EXPECT_TRUE(list->getPrinceStoryInfoList().empty()) << "a reply without result empties the lists";
    EXPECT_TRUE(list->getMemoryPieceStoryList().empty());
}

TEST_F(ConfigPrinceStoryListTest, AnEntryWithoutItsStatusHasNoIdsButKeepsItsFlags) {
    TUserCard card;
    card.userCardId = 5000001;
    card.cardLevel = 40;
    TUserCardDao::updateEntity(card);
    ConfigPrinceStoryList* list = ConfigPrinceStoryList::getInstance();
    // The ids sit directly on the entry instead of in the nested map. They are not picked up from
    // there, so card 5000001 is not looked up and its stored level 40 does not appear.
    ASSERT_TRUE(list->fromJSON(R"({"status":0,"result":{"cardStoryStatusList":[
        {"userCardId":"5000001","cardId":"10001","cardStorySeqNo":1,"updDate":"2024-01-01 00:00:00",
         "isReadBackFlg":"1"}]}})"));
    ASSERT_EQ(list->getPrinceStoryInfoList().size(), 1u);
    const TUserCardStoryStatusInfo info = list->getPrinceStoryInfoList()[0];
    EXPECT_EQ(info.userCardId, 0);
    EXPECT_EQ(info.cardId, 0);
    EXPECT_EQ(info.cardStorySeqNo, 0);
    EXPECT_EQ(info.cardLevel, 0);
    EXPECT_EQ(info.updDate, 0);
    EXPECT_TRUE(info.isReadBackFlg);
}

// Noon of 1 May 2019 in the local zone, as the dates are read.
std::int64_t localNoonFirstMay2019() {
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, so 119 and 4 are May 2019. The -1 below lets
    // mktime work out whether daylight saving applies.
    tm.tm_year = 119;
    tm.tm_mon = 4;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

TEST_F(ConfigPrinceStoryListTest, EveryElementGivesAnEntryAndDatesAreLocal) {
    ConfigPrinceStoryList* list = ConfigPrinceStoryList::getInstance();
    // The 7 and the null are no maps, yet they keep their places as empty entries, so the second
    // real one lands at index 3. Its flag is the number 1, where the first test sends text.
    ASSERT_TRUE(list->fromJSON(R"({"status":0,"result":{"cardStoryStatusList":[
        {"tUserCardStoryStatus":{"cardId":"10001","cardStorySeqNo":1,"updDate":"2019-05-01 12:00:00"}},
        7, null,
        {"tUserCardStoryStatus":{"cardId":"10002","cardStorySeqNo":1},"hasAdditionalReward":1}],
        "memoryPieceStoryList":["x",{"storyId":"9007199254740993","playStatus":1,"updDate":"2019-05-01 12:00:00"}]}})"));
    // Taken by value: the check at the end needs a copy that the next reply cannot change.
    const std::vector<TUserCardStoryStatusInfo> infos = list->getPrinceStoryInfoList();
    ASSERT_EQ(infos.size(), 4u) << "one entry per element, in reply order";
    EXPECT_EQ(infos[0].updDate, localNoonFirstMay2019());
    for (int i : {1, 2}) {
        EXPECT_EQ(infos[i].cardId, 0) << i;
        EXPECT_FALSE(infos[i].isReadBackFlg || infos[i].hasAdditionalReward) << i;
    }
    EXPECT_EQ(infos[3].cardId, 10002);
    EXPECT_TRUE(list->getHasAdditionalRewardByCardIdAndCardStorySeqNo(10002, 1));

    const std::vector<MemoryPieceStory> stories = list->getMemoryPieceStoryList();
    ASSERT_EQ(stories.size(), 2u);
    EXPECT_EQ(stories[0].storyId, 0);
    // This is 2^53 + 1, which a double cannot hold: read through one, it would come out as
    // 9007199254740992.
    EXPECT_EQ(stories[1].storyId, 9007199254740993LL);
    EXPECT_EQ(stories[1].playStatus, 1);
    EXPECT_EQ(stories[1].updDate, localNoonFirstMay2019());

    // What a screen took stays as it was when the next reply arrives.
    ASSERT_TRUE(list->fromJSON(R"({"status":0,"result":{"cardStoryStatusList":[]}})"));
    EXPECT_EQ(infos.size(), 4u);
    EXPECT_TRUE(list->getPrinceStoryInfoList().empty());
}

} // namespace
