// The gacha top's lists: grouping by parent, the ticket gachas the player cannot pay, and the
// tables the reply refreshes; a reply without the keys the lists need keeps the last state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/data/LimitExchangeTicketDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

constexpr long long kMe = 42;

class ConfigGachaListTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId(std::to_string(kMe));
    }
    // The list and the tables are singletons, so rows left here would be found by the next test.
    void TearDown() override {
        ConfigGachaList::destroyInstance();
        LimitExchangeTicketDao::destroyInstance();
        TCoinDao::destroyInstance();
        TAccountDao::destroyInstance();
        TUserItemDao::destroyInstance();
        PlatformUtils::resetForTests();
    }
    // extra is put in just before the closing brace, so it has to start with a comma. The id is
    // written as text and the parent as a number.
    static std::string gacha(int id, int parent, int priority, const std::string& extra = "") {
        return "{\"gachaId\":\"" + std::to_string(id) + "\",\"gachaParentId\":" + std::to_string(parent) +
               ",\"displayPriority\":" + std::to_string(priority) + extra + "}";
    }
    // All four lists are present even when empty, because a list without its gachaList gets the
    // whole reply refused. Only the prince list carries newGachaFlag. user is the whole
    // userGachaDto object, by default 5 coin and 7 fCoin.
    static std::string reply(const std::string& prince, const std::string& user = R"({"coin":5,"fCoin":7})",
                             const std::string& friendPoint = "") {
        return R"({"status":0,"result":{"princeGachaListDto":{"newGachaFlag":1,"gachaList":[)" + prince +
               R"(]},"memoryPieceGachaListDto":{"gachaList":[]},"friendPointGachaListDto":{"gachaList":[)" +
               friendPoint + R"(]},"eventGachaListDto":{"gachaList":[]},"userGachaDto":)" + user + "}}";
    }
    // Each group as its gacha ids.
    static std::vector<std::vector<std::string>> groups(const engine::ValueVector& list) {
        std::vector<std::vector<std::string>> out;
        for (const engine::Value& g : list) {
            out.emplace_back();
            for (const engine::Value& e : g.asValueVector())
                out.back().push_back(e.asValueMap().at("gachaId").asString());
        }
        return out;
    }
};

TEST_F(ConfigGachaListTest, GroupsByParentOrderedByTheGroupsLastPriority) {
    // Groups with the higher priority come first. In the first case parent 500 has priority 3
    // after gacha 1 and 9 after gacha 3, so it goes ahead of parent 700 with 5; inside the group
    // the gachas keep the reply's order. In the second both have 2, and parent 20 goes before 10.
    const struct {
        const char* name;
        std::string list;
        std::vector<std::vector<std::string>> groups;
    } cases[] = {
        {"a later gacha sets its group's priority",
         gacha(1, 500, 3) + "," + gacha(2, 700, 5) + "," + gacha(3, 500, 9),
         {{"1", "3"}, {"2"}}},
        {"equal priority: the larger parent first", gacha(4, 10, 2) + "," + gacha(5, 20, 2), {{"5"}, {"4"}}},
        {"no parent is parent 0", gacha(6, 0, 1) + "," + gacha(7, 30, 0), {{"6"}, {"7"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ConfigGachaList::getInstance()->fromJSON(reply(c.list)));
        EXPECT_EQ(groups(ConfigGachaList::getInstance()->getPrinceGachaList()), c.groups);
    }
}

TEST_F(ConfigGachaListTest, TicketGachasThePlayerCannotPayAreLeftOutOfThePrinceList) {
    // Two of item 3001 are held, so gacha 1 at a price of 3 is dropped and gacha 2 at exactly 2
    // stays. Gacha 3 has another gachaExpendType and is not measured against the items, whatever
    // its amount.
    TUserItem held;
    held.accountId = kMe;
    held.itemId = 3001;
    held.num = 2;
    TUserItemDao::updateEntity(held);
    const std::string ticket =
        R"(,"gachaDetailType":60,"gachaExpendType":12,"oneExpendAmount":3,"expendId":3001)";
    const std::string cheap =
        R"(,"gachaDetailType":75,"gachaExpendType":12,"oneExpendAmount":2,"expendId":3001)";
    const std::string other = R"(,"gachaDetailType":75,"gachaExpendType":1,"oneExpendAmount":99)";
    auto* list = ConfigGachaList::getInstance();
    ASSERT_TRUE(list->fromJSON(
        reply(gacha(1, 1, 1, ticket) + "," + gacha(2, 2, 1, cheap) + "," + gacha(3, 3, 1, other),
              R"({"coin":5,"fCoin":7})", gacha(4, 4, 1, ticket))));
    // All have priority 1, so the larger parent, 3, comes first.
    EXPECT_EQ(groups(list->getPrinceGachaList()), (std::vector<std::vector<std::string>>{{"3"}, {"2"}}));
    // The friend-point list is not checked for tickets.
    EXPECT_EQ(groups(list->getFriendPointGachaList()), (std::vector<std::vector<std::string>>{{"4"}}));
    // The search takes a number although the reply has the id as text, and stays within its own
    // list: in the event list the same id gives an empty map.
    EXPECT_EQ(list->findPrinceGacha(2).at("gachaId").asString(), "2");
    EXPECT_TRUE(list->findEventGacha(2).empty());
    EXPECT_TRUE(list->getPrinceGachaNewFlag());
    EXPECT_FALSE(list->getMemoryGachaNewFlag());
}

TEST_F(ConfigGachaListTest, TheReplyRefreshesBalancesItemsAndTickets) {
    // A ticket from before the reply: finding only ticket 20 afterwards shows that the table is
    // replaced, not added to.
    LimitExchangeTicketDto old;
    old.userLimitItemId = 9;
    LimitExchangeTicketDao::updateEntity(old);
    auto* list = ConfigGachaList::getInstance();
    ASSERT_TRUE(list->fromJSON(
        reply(gacha(1, 1, 1),
              R"({"coin":100,"fCoin":300,"ownFriendPoint":8,"cacheData":{"itemCountMap":{"1203":"15"}},)"
              R"("limitExchangeTicketDtoList":[{"userLimitItemId":"20","itemId":"1203","conditionType":"1",)"
              R"("remainTime":7200000,"displayName":"T"}]})")));
    // No coin or account row was stored in this test before, so the reply has to bring them about;
    // ownFriendPoint is kept as the account's freeGachaPoint.
    EXPECT_EQ(TCoinDao::selectById(kMe).coin, 100);
    EXPECT_EQ(TCoinDao::selectById(kMe).fCoin, 300);
    EXPECT_EQ(TAccountDao::selectById(kMe).freeGachaPoint, 8);
    EXPECT_EQ(TUserItemDao::selectById(kMe, 1203).num, 15);
    const auto tickets = LimitExchangeTicketDao::selectAll();
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].userLimitItemId, 20);
    EXPECT_EQ(tickets[0].conditionType, 1);

    // A missing key reads as 0: the list's balance and friend points replace the stored ones.
    // No ticket list: the tickets are gone; no "cacheData": the item counts stay.
    ASSERT_TRUE(list->fromJSON(reply(gacha(1, 1, 1), R"({"coin":40})")));
    EXPECT_EQ(TCoinDao::selectById(kMe).coin, 40);
    EXPECT_EQ(TCoinDao::selectById(kMe).fCoin, 0);
    EXPECT_EQ(TAccountDao::selectById(kMe).freeGachaPoint, 0);
    EXPECT_EQ(TUserItemDao::selectById(kMe, 1203).num, 15);
    EXPECT_TRUE(LimitExchangeTicketDao::selectAll().empty());
    // An empty userGachaDto is still a complete reply, unlike a missing one, so the balance drops
    // to 0.
    ASSERT_TRUE(list->fromJSON(reply(gacha(1, 1, 1), "{}")));
    EXPECT_EQ(TCoinDao::selectById(kMe).coin, 0);
}

// Used-up items come back in "removeItemList" as rows with their count, which are written,
// not deleted; an element without its row stores nothing. The undecided princes follow each
// reply, so a reply without them empties both.
TEST_F(ConfigGachaListTest, RemovedItemsAreWrittenAndTheUndecidedPrincesFollowEachReply) {
    TUserItem held;
    held.accountId = kMe;
    held.itemId = 1203;
    held.num = 4;
    TUserItemDao::updateEntity(held);
    auto* list = ConfigGachaList::getInstance();
    // Three elements: a full row with count 0, one without tUserItem, and one whose tUserItem is
    // empty. Only the first may be written.
    std::string text = reply(gacha(1, 1, 1),
                             R"({"removeItemList":[{"tUserItem":{"accountId":"42","itemId":"1203","num":0}},)"
                             R"({"other":1},{"tUserItem":{}}]})");
    // The text ends in two braces, closing the result and the reply, so inserting two characters
    // from the end puts the keys inside the result beside userGachaDto.
    text.insert(text.size() - 2, R"(,"undecidedCustomPrinceDto":{"gachaId":"5"},)"
                                 R"("undecidedChoicePrinceDto":{"gachaId":"6"})");
    ASSERT_TRUE(list->fromJSON(text));
    // Checked before the count, since a 0 alone might not tell a kept row from a missing one.
    ASSERT_TRUE(TUserItemDao::isById(kMe, 1203));
    EXPECT_EQ(TUserItemDao::selectById(kMe, 1203).num, 0);
    EXPECT_FALSE(TUserItemDao::isById(0, 0)) << "no junk row under item 0";
    EXPECT_EQ(list->getUndecidedCustomPrinceInfo().at("gachaId").asString(), "5");
    EXPECT_EQ(list->getUndecidedChoicePrinceInfo().at("gachaId").asString(), "6");

    ASSERT_TRUE(list->fromJSON(reply(gacha(1, 1, 1))));
    EXPECT_TRUE(list->getUndecidedCustomPrinceInfo().empty());
    EXPECT_TRUE(list->getUndecidedChoicePrinceInfo().empty());
}

TEST_F(ConfigGachaListTest, AnEmptyOrIncompleteReplyKeepsTheLastState) {
    auto* list = ConfigGachaList::getInstance();
    ASSERT_TRUE(list->fromJSON(reply(gacha(1, 1, 1))));
    // accepted is the value fromJSON returns. Only the empty result counts as a reply with nothing
    // new; one gacha without its displayPriority is enough to refuse the whole reply.
    const struct {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"empty result", R"({"status":0,"result":{}})", true},
        {"no user data",
         R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[]},"memoryPieceGachaListDto":{"gachaList":[]},)"
         R"("friendPointGachaListDto":{"gachaList":[]},"eventGachaListDto":{"gachaList":[]}}})",
         false},
        {"a list without its gachas",
         R"({"status":0,"result":{"princeGachaListDto":{},"memoryPieceGachaListDto":{"gachaList":[]},)"
         R"("friendPointGachaListDto":{"gachaList":[]},"eventGachaListDto":{"gachaList":[]},"userGachaDto":{}}})",
         false},
        {"a gacha without priority", reply(R"({"gachaId":"2","gachaParentId":1})"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list->fromJSON(c.text), c.accepted);
        EXPECT_EQ(groups(list->getPrinceGachaList()), (std::vector<std::vector<std::string>>{{"1"}}));
        // The third case brings an empty userGachaDto, which a complete reply would turn into 0
        // coins; the 5 shows that a refused reply is turned down before its balances are written.
        EXPECT_EQ(TCoinDao::selectById(kMe).coin, 5);
    }
}

} // namespace
