// Presents received together: the summary entries each kind is counted in (a table), the
// grants made on the way, status 56 skipping only the refused elements, the orb reply, and
// the texts of the totals.
#include "Classes/pelmora/Config/ConfigPresentReceiveTogether.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "tests/Classes/pelmora/Config/PresentRequestFixture.h"

namespace {

using namespace presentfixture;

class ConfigPresentReceiveTogetherTest : public PresentRequestTest {
protected:
    ConfigPresentReceiveTogether* together = ConfigPresentReceiveTogether::getInstance();
    // The list must be a JSON array. The text in more is placed right behind it inside result, so
    // it has to begin with a comma, as in ,"memoryPieceInfo":{...}.
    void select(const std::string& list, int status = 0, const std::string& more = "") {
        send(together, reqpath::ConfigPresentReceiveTogether::receiveSelect,
             R"({"status":)" + std::to_string(status) + R"(,"result":{"list":)" + list + more + "}}");
    }
};

TEST_F(ConfigPresentReceiveTogetherTest, BeforeAnyReplyEveryTotalIsZero) {
    // All 40 entries exist from the start, so a fixed index such as 26 can be read before the
    // first reply.
    EXPECT_EQ(together->getReceiveInfo(), std::vector<std::int64_t>(40, 0));
    EXPECT_EQ(together->getReceiveInfoStr(), std::vector<std::string>(40, "0"));
    EXPECT_EQ(together->messageTemplateId, -1);
}

TEST_F(ConfigPresentReceiveTogetherTest, EachKindIsCountedInItsEntry) {
    struct Case {
        const char* element;
        int entry; // -1: counted nowhere
        std::int64_t total;
    };
    // The entry cannot be worked out from the item type by one rule. Types 0, 1, 8, 10 and 15 land
    // three places further on, but 17 goes to 19, 24 to 33 and 1001 to 39, while 9 and 19 have no
    // entry. Object types 3 and 6 share entry 26.
    const Case cases[] = {
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":1}})", 4, 3},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":0}})", 3, 3},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":8}})", 11, 3},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":10}})", 13, 3},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":15}})", 18, 3},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":17}})", 19, 3},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":24}})", 33, 3},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":1001}})", 39, 3},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":9}})", -1, 0},
        {R"({"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":19}})", -1, 0},
        {R"({"objectType":3,"count":1500})", 26, 1500},
        {R"({"objectType":6,"count":1500})", 26, 1500},
        {R"({"objectType":5,"count":2})", 27, 2},
        {R"({"objectType":7,"count":2})", 25, 2},
        {R"({"objectType":9,"count":2})", 28, 2},
        {R"({"objectType":10,"count":2})", 29, 2},
        {R"({"objectType":16,"count":2})", 2, 2},
        {R"({"objectType":26,"count":2})", 34, 2},
        {R"({"objectType":999,"count":2})", 37, 2},
        {R"({"objectType":15,"count":1,"mPrinceStyle":{"princeStyleId":1}})", 1, 1},
        {R"({"objectType":8,"count":2})", -1, 0},
    };
    // Set once before the loop and not in each turn, because the check after it relies on the
    // grants of all item cases adding up.
    holdItems(801, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        select(std::string("[") + c.element + "]");
        std::vector<std::int64_t> expected(40, 0);
        // The guard matters: -1 converted to std::size_t would be a huge index.
        if (c.entry >= 0) expected[static_cast<std::size_t>(c.entry)] = c.total;
        // The whole list is compared, so an amount that is also counted in a second entry fails
        // too. It also shows that the totals start again with each reply; otherwise the second
        // case would still hold the 3 of the first.
        EXPECT_EQ(together->getReceiveInfo(), expected);
        EXPECT_EQ(together->getReceiveCount(), 1); // counted as received in any case
    }
    // Items are granted whether or not their type is counted: ten items of 3.
    EXPECT_EQ(items(801), 33);
}

TEST_F(ConfigPresentReceiveTogetherTest, ItemsAddUpAndRefusedElementsAreSkipped) {
    holdItems(801, 3);
    setAccount(100, 0);
    box(R"([{"presentId":1,"objectType":2},{"presentId":2,"objectType":2},{"presentId":3,"objectType":3},
            {"presentId":4,"objectType":1}])");
    // Under status 56 the first three elements are still applied, and just the one with a message
    // is refused.
    select(R"([{"presentId":1,"objectType":2,"count":3,"mItem":{"itemId":801,"itemType":1}},
               {"presentId":2,"objectType":2,"count":4,"mItem":{"itemId":801,"itemType":1}},
               {"presentId":3,"objectType":3,"count":1500},
               {"presentId":4,"messageTemplateId":7}])",
           56);
    // The two item elements share one entry: 3 + 4 = 7.
    EXPECT_EQ(together->getReceiveInfo()[4], 7);
    EXPECT_EQ(together->getReceiveInfoStr()[4], "7");
    EXPECT_EQ(together->getReceiveInfo()[26], 1500);
    // The text form groups the digits in thousands, while getReceiveInfo keeps the plain number.
    EXPECT_EQ(together->getReceiveInfoStr()[26], "1,500");
    EXPECT_EQ(together->getReceiveCount(), 3);
    EXPECT_EQ(together->messageTemplateId, 7);
    EXPECT_EQ(together->getDidNotReceiveCount(), 1); // the refused prince stays
    // The 3 held plus 3 and 4; the gold on the next line is 100 + 1500.
    EXPECT_EQ(items(801), 10);
    EXPECT_EQ(account().gold, 1600);
    // Without status 56 the element with a message is an element like any other.
    select(R"([{"presentId":4,"messageTemplateId":7}])");
    EXPECT_EQ(together->messageTemplateId, -1);
    EXPECT_EQ(together->getReceiveCount(), 1);
    // Present 4 was the last one in the box and now counts as received, so nothing remains.
    EXPECT_EQ(together->getDidNotReceiveCount(), 0);
}

TEST_F(ConfigPresentReceiveTogetherTest, ATotalPastThirtyTwoBitsIsWrittenWhole) {
    // Each count fits a signed 32-bit number, whose limit is 2147483647, but their sum does not.
    // Both the addition and the text form therefore have to work in 64 bits.
    select(R"([{"presentId":1,"objectType":7,"count":2000000000},
               {"presentId":2,"objectType":7,"count":2000000000}])");
    EXPECT_EQ(together->getReceiveInfo()[25], 4000000000LL);
    EXPECT_EQ(together->getReceiveInfoStr()[25], "4,000,000,000");
}

TEST_F(ConfigPresentReceiveTogetherTest, OnlyPrincesOfTheCardBoxGetABookRowAndAParty) {
    // Both cards carry the same party reward and differ in deckAssignType, so it is that field
    // which decides about the book row and the party.
    select(R"([{"presentId":1,"objectType":1,"count":2,"cardGameObjects":[
        {"masterObject":{"mCard":{"cardId":10001,"deckAssignType":1}},"tUserCard":{"userCardId":5,"cardId":10001},
         "cardStoryPartyResultDto":{"welcomePartyRewardDto":{"x":1}}},
        {"masterObject":{"mCard":{"cardId":10002,"deckAssignType":2}},
         "cardStoryPartyResultDto":{"welcomePartyRewardDto":{"x":1}}}]}])",
           0, R"(,"memoryPieceInfo":{"firstGetMemoryPieceIdList":[70001]})");
    // Both cards are listed as received; deckAssignType has no influence on this list.
    EXPECT_EQ(together->receivedCardIdList, (std::vector<std::int64_t>{10001, 10002}));
    EXPECT_TRUE(TUserCardBookDao::isById(kMe, 10001));
    EXPECT_FALSE(TUserCardBookDao::isById(kMe, 10002));
    EXPECT_EQ(ConfigGacha::getInstance()->getPartyList().size(), 1u);
    EXPECT_EQ(together->getReceiveInfo()[0], 2);
}

TEST_F(ConfigPresentReceiveTogetherTest, AllOrbsAreErasedCountedAndTheirPointsAdded) {
    setAccount(0, 5, 4);
    box(R"([{"presentId":1,"objectType":7},{"presentId":2,"objectType":7},{"presentId":3,"objectType":7},
            {"presentId":4,"objectType":7}])");
    together->selectCategory = 15;
    // The ids come as numbers and as text in the same list, and both forms must be read, or
    // present 2 would stay in the box.
    send(together, reqpath::ConfigPresentReceiveTogether::receiveAllOrbEx,
         R"({"status":0,"result":{"one":{"presentIdList":[1,"2",3],"orbCount":3,"orbSubPresentCount":30}}})");
    EXPECT_EQ(lastBody(), R"({"selectCategory":15})");
    EXPECT_EQ(together->getReceiveCount(), 3);
    EXPECT_EQ(together->getReceiveInfo()[25], 3);
    // Four orb presents were in the box and three were named.
    EXPECT_EQ(together->getDidNotReceiveCount(), 1);
    // The 5 points held plus the 30 of the reply.
    EXPECT_EQ(account().freeGachaPoint, 35);
    EXPECT_EQ(account().orb, 4); // the reply names no orbs of the player
    // A refusal's message is taken only under status 56.
    send(together, reqpath::ConfigPresentReceiveTogether::receiveAllOrbEx,
         R"({"status":0,"result":{"one":{"messageTemplateId":9}}})");
    EXPECT_EQ(together->messageTemplateId, -1);
    // The same result as in the send before, so the status alone makes the difference.
    send(together, reqpath::ConfigPresentReceiveTogether::receiveAllOrbEx,
         R"({"status":56,"result":{"one":{"messageTemplateId":9}}})");
    EXPECT_EQ(together->messageTemplateId, 9);
    // The count starts again with each reply, so the 3 of the first send is gone.
    EXPECT_EQ(together->getReceiveCount(), 0);
}

} // namespace
