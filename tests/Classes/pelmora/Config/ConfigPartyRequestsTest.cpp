// The bodies of the welcome party requests (texts where the server reads texts, the
// celebrated id a JSON integer past 2^53), and what their replies read and credit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPartyRequests.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Ref.h"

namespace {

constexpr std::int64_t kMe = 100001;
// 9007199254740993 is the first whole number a double cannot hold. An id that passed through a
// double on its way would come out ending in 992, which the comparisons of digits below would
// catch.
constexpr std::int64_t kPast53 = (1LL << 53) + 1;

class ConfigPartyRequestsTest : public ::testing::Test {
protected:
    // Writes the row with 100 coins again each time it runs. The table tests call it inside their
    // loops so that one case's payout does not carry over into the next.
    void SetUp() override {
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        TAccount a;
        a.accountId = kMe;
        a.freeGachaPoint = 100;
        TAccountDao::updateEntity(a);
    }
    void TearDown() override {
        PlatformUtils::set64AccoutId("");
        engine::AutoreleasePool::getInstance()->clear();
    }
    static int coins() { return TMyAccountDao::selectMyTAccount().freeGachaPoint; }
    // Hands the only reference to the autorelease pool. The tests can keep the plain pointer
    // without releasing it, but only until the pool is cleared in TearDown.
    template <class T> static T* make() {
        T* request = new T();
        request->autorelease();
        return request;
    }
    // Gives the body as the text the converter writes, which shows the digits of a number as sent
    // and not just the type of the value in the map.
    static std::string json(const engine::ValueMap& body) {
        std::string out;
        CCJSONConverter::appendText(body, out);
        return out;
    }
};

TEST_F(ConfigPartyRequestsTest, BodiesKeepTheirTypes) {
    auto* detail = make<ConfigPartyDispDetail>();
    detail->welcomePartyId = kPast53;
    detail->welcomePartyAccountId = 100004;
    auto* comment = make<ConfigPartyDispComment>();
    comment->welcomePartyId = 9002;
    comment->partyComment = "hi";
    auto* one = make<ConfigPartyCelebrate>();
    one->welcomePartyId = kPast53;
    auto* small = make<ConfigPartyCelebrate>();
    small->welcomePartyId = 9002;
    auto* all = make<ConfigPartyCelebrate>();
    all->welcomePartyId = 9002;
    // The id is set here as well, to show that the flag wins: the bulk request sends an empty body
    // and ignores the party id.
    all->setIsCelebrateAll(true);
    using T = engine::Value::Type;
    struct Field {
        const char* key;
        T type;
        std::string text; // a text's own value, a number's decimal digits
    };
    struct Case {
        const char* name;
        engine::ValueMap body;
        std::vector<Field> fields;
    } cases[] = {
        {"detail",
         detail->putBack(),
         {{"welcomePartyId", T::STRING, "9007199254740993"}, {"welcomePartyAccountId", T::STRING, "100004"}}},
        {"comment",
         comment->putBack(),
         {{"welcomePartyId", T::STRING, "9002"}, {"partyComment", T::STRING, "hi"}}},
        {"single celebration past 2^53", one->putBack(), {{"welcomePartyId", T::INT64, "9007199254740993"}}},
        {"single celebration", small->putBack(), {{"welcomePartyId", T::INT64, "9002"}}},
        {"celebrate all", all->putBack(), {}},
    };
    for (const Case& c : cases) {
        // Comparing the sizes first catches extra keys, which the loop over the expected fields
        // would not notice.
        EXPECT_EQ(c.body.size(), c.fields.size()) << c.name;
        for (const Field& f : c.fields) {
            ASSERT_TRUE(c.body.count(f.key)) << c.name << " " << f.key;
            const engine::Value& v = c.body.at(f.key);
            EXPECT_EQ(v.getType(), f.type) << c.name << " " << f.key;
            // A text is compared as it stands, a number through its 64-bit value, so a text id and
            // a number id with equal digits are told apart only by the type check above.
            EXPECT_EQ(f.type == T::STRING ? v.asString() : std::to_string(v.asInt64()), f.text) << c.name;
        }
    }
    // The number is written with its own digits, below 2^53 and past it.
    EXPECT_NE(json(small->putBack()).find("\"welcomePartyId\":\t9002\n"), std::string::npos);
    EXPECT_NE(json(one->putBack()).find("\"welcomePartyId\":\t9007199254740993\n"), std::string::npos);
    // One class serves both addresses; the celebrate-all flag switches the path together with the
    // body.
    EXPECT_EQ(one->pathToSend(), "party/disp/celebrate");
    EXPECT_EQ(all->pathToSend(), "party/disp/celebrateall");
}

TEST_F(ConfigPartyRequestsTest, CelebrationReplies) {
    struct Case {
        const char* name;
        const char* reply;
        // Expected results: the balance after the reply, the amount kept in the request, and the
        // number of party ids read.
        int coins;
        int reward;
        int listed;
    } cases[] = {
        {"coins", R"({"result":{"rewardCoinAmount":30}})", 130, 30, 0},
        {"no coins still rewrites the row", R"({"result":{"rewardCoinAmount":0}})", 100, 0, 0},
        {"bulk ids", R"({"result":{"rewardCoinAmount":6,"partyId":[1,"2",3]}})", 106, 6, 3},
        {"silently accepted code", R"({"status":76,"result":{"rewardCoinAmount":30,"partyId":[1]}})", 100, 0,
         0},
        {"refused", R"({"status":11,"result":{"rewardCoinAmount":30}})", 100, 0, 0},
        {"past 32 bits", R"({"result":{"rewardCoinAmount":1e12}})", 2147483647, 2147483647, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        auto* request = make<ConfigPartyCelebrate>();
        ASSERT_TRUE(request->fromJSON(c.reply)) << c.name;
        // The 1e12 case stops at 2147483647 twice: once when the amount is read into 32 bits, and
        // again when it is added to the 100 coins already held, where a plain sum would wrap.
        EXPECT_EQ(coins(), c.coins) << c.name;
        // With status 76 or 11 the amount stays 0 although the reply names 30 coins: a non-zero
        // status keeps the result from being read, even where the code is accepted silently.
        EXPECT_EQ(request->rewardCoinAmount, c.reward) << c.name;
        // Ids may come as numbers or texts in the same array: [1,"2",3] counts as three. The size
        // getter and the list itself must agree.
        EXPECT_EQ(request->getPartyListSize(), c.listed) << c.name;
        EXPECT_EQ(request->getPartyList().size(), static_cast<std::size_t>(c.listed)) << c.name;
    }
}

TEST_F(ConfigPartyRequestsTest, DetailEntriesSortedAndReadOnce) {
    auto* detail = make<ConfigPartyDispDetail>();
    const char* reply = R"({"result":{"tUserCard":{"userCardId":"55","cardId":"46","accountId":"100004"},)"
                        R"("welcomePartyJoinList":[{"welcomePartyCommentId":"3","joinType":1},)"
                        R"({"welcomePartyCommentId":"10","partyComment":"c","nickname":"F"},)"
                        R"({"welcomePartyCommentId":"5","isRetiredAccount":true}]}})";
    ASSERT_TRUE(detail->fromJSON(reply));
    ASSERT_TRUE(detail->fromJSON(reply)); // a second read replaces the first
    const auto& list = detail->getPartyCommentDtoList();
    ASSERT_EQ(list.size(), 3u);
    // Entries are ordered by comment id from high to low, compared as numbers: 10, 5, 3. Compared
    // as texts, "10" would have come last.
    EXPECT_EQ(list[0].welcomePartyCommentId, 10);
    EXPECT_EQ(list[0].partyComment, "c");
    EXPECT_EQ(list[1].welcomePartyCommentId, 5);
    EXPECT_TRUE(list[1].isRetiredAccount);
    EXPECT_EQ(list[2].joinType, 1);
    // This entry has no "remainTime", and an absent number reads as 0.
    EXPECT_EQ(list[0].remainTime, 0);
    EXPECT_EQ(detail->getTUserCard().userCardId, 55);

    // Without a join list the card is still read and the comment list is simply empty.
    auto* bare = make<ConfigPartyDispDetail>();
    ASSERT_TRUE(bare->fromJSON(R"({"result":{"tUserCard":{"userCardId":"7"}}})"));
    EXPECT_TRUE(bare->getPartyCommentDtoList().empty());
    EXPECT_EQ(bare->getTUserCard().userCardId, 7);
    ASSERT_TRUE(bare->fromJSON(R"({"status":3,"result":{}})"));
    EXPECT_EQ(bare->getTUserCard().userCardId, 7); // a refusal changes nothing
}

TEST_F(ConfigPartyRequestsTest, RewardReadersPayOnlyWhatTheyFind) {
    struct Case {
        const char* name;
        const char* reply;
        // Balances after ConfigPartyDetail and ConfigPartyComment have each read the same reply,
        // both starting from 100.
        int detailCoins;
        int commentCoins;
    } cases[] = {
        {"no result", R"({"status":0})", 100, 100},
        {"first reward counted",
         R"({"result":{"newCommentRewardList":[{"count":5},{"count":9}],)"
         R"("partyRewardList":[{"objectType":9,"gachaPointCount":1,"count":5}]}})",
         105, 105},
        {"no count",
         R"({"result":{"newCommentRewardList":[{}],"partyRewardList":[{"objectType":9,"gachaPointCount":1}]}})",
         100, 100},
        {"no object type or point count",
         R"({"result":{"partyRewardList":[{"gachaPointCount":1,"count":5},{"objectType":9,"count":5}]}})",
         100, 100},
    };
    for (const Case& c : cases) {
        SetUp();
        // The detail reader is a shared object, so it is destroyed before each case to begin
        // without anything read earlier.
        ConfigPartyDetail::destroyInstance();
        ASSERT_TRUE(ConfigPartyDetail::getInstance()->fromJSON(c.reply)) << c.name;
        // In the counted case only 5 is paid: not 14, the sum of both comment rewards, and not 10,
        // one from each list. A party reward lacking its count, object type or point count pays
        // nothing.
        EXPECT_EQ(coins(), c.detailCoins) << c.name;
        // The balance goes back to 100 before the second reader runs; otherwise the two payouts
        // would add up to 110.
        SetUp();
        auto* comment = make<ConfigPartyComment>();
        ASSERT_TRUE(comment->fromJSON(c.reply)) << c.name;
        EXPECT_EQ(coins(), c.commentCoins) << c.name;
    }
}

TEST_F(ConfigPartyRequestsTest, SharedMessageGoesWithDestroy) {
    ConfigPartyDetail::getInstance()->setStrDetailTile("Welcome");
    ConfigPartyDetail::getInstance()->setCardIdOfParty(46);
    EXPECT_EQ(ConfigPartyDetail::getInstance()->getStrDetailTile(), "Welcome");
    // The title and card id live in the shared object, so they last across getInstance calls until
    // this call; the next instance starts with an empty title and card id 0.
    ConfigPartyDetail::destroyInstance();
    EXPECT_EQ(ConfigPartyDetail::getInstance()->getStrDetailTile(), "");
    EXPECT_EQ(ConfigPartyDetail::getInstance()->getCardIdOfParty(), 0);
}

} // namespace
