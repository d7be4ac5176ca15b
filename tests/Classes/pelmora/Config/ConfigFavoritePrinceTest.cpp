// The favourite-prince requests against the fixture server: the save's body and what it
// writes; another player's set and summary read from the reply.
#include "Classes/pelmora/Config/ConfigFavoritePrince.h"

#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/RecordValues.h"

namespace {

using requestfixture::GameRequestTest;

constexpr std::int64_t kAccount = 100001;

class ConfigFavoritePrinceTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        // The account starts with profile card 10009, while user card 1002 stands for card 10021.
        // A save that leaves the profile prince alone therefore still shows 10009 afterwards, and
        // one that picks 1002 shows 10021.
        TAccount a;
        a.accountId = kAccount;
        a.profileUserCardId = 9;
        a.profileCardId = 10009;
        TAccountDao::updateEntity(a);
        TUserCard c;
        c.userCardId = 1002;
        c.cardId = 10021;
        TUserCardDao::updateEntity(c);
    }
    // Used both for the set handed to the save and for the row expected afterwards, so two calls
    // with the same ids must give equal sets. Slots follow the order of ids: {1002, 1001} puts
    // 1002 in slot 1 and 1001 in slot 2. No ids give an empty cardJson with the theme still set.
    static TUserFavoritePrince set(std::initializer_list<std::int64_t> ids) {
        TUserFavoritePrince f;
        f.accountId = kAccount;
        f.seqNo = 1;
        f.themeName = "Spring";
        int slot = 0;
        for (std::int64_t id : ids) {
            TUserFavoritePrinceCard e;
            e.slotNo = ++slot;
            e.userCardId = id;
            f.cardJson.push_back(e);
        }
        return f;
    }
};

TEST_F(ConfigFavoritePrinceTest, ASaveWritesTheSetItWasGivenAndTheProfilePrince) {
    struct Case {
        const char* what;
        // An initializer_list only points at its elements. Those written inside the cases array
        // live as long as that array, but a Case built in a helper and returned would point at
        // elements already gone.
        std::initializer_list<std::int64_t> ids;
        // 0 stands for no choice: the body then has no profilePrinceUserCardId key at all and the
        // account row keeps its card.
        std::int64_t profile;
        const char* body;
        std::int64_t profileCardId;
    };
    // The order matters, as the cases share one account row: the first must run while it still
    // holds 10009. The second looks up user card 1002 and stores its card 10021; the third finds
    // no row for 4444 and stores 0 instead of keeping 10021.
    const Case cases[] = {
        {"no profile prince", {1002, 1001}, 0, R"({"princeList":["1002","1001"],"theme":"Spring"})", 10009},
        {"an owned profile prince",
         {},
         1002,
         R"({"princeList":[],"profilePrinceUserCardId":"1002","theme":"Spring"})",
         10021},
        {"a profile prince not in the table",
         {1002},
         4444,
         R"({"princeList":["1002"],"profilePrinceUserCardId":"4444","theme":"Spring"})",
         0},
    };
    // The reply's own set is not what is written.
    server->setReply("card/favorite-prince/exec", R"({"status":0,"result":{"themeName":"Winter"}})");
    ConfigFavoritePrinceUpdate* update = ConfigFavoritePrinceUpdate::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The instance is shared by all cases, so the set and the profile prince are both assigned
        // on each pass; otherwise the last choice would be sent again.
        update->setUserFavoritePrince(set(c.ids));
        update->profilePrinceUserCardId = c.profile;
        ASSERT_TRUE(update->sendTo(ConfigFavoritePrinceUpdate::RequestTag, false, false));
        waitIdle();
        EXPECT_EQ(lastBody(), c.body);
        // The second case has no cards, so this also shows an empty list replacing the two stored
        // before it.
        EXPECT_TRUE(recordvalues::same(TUserFavoritePrinceDao::selectById(kAccount, 1), set(c.ids)));
        EXPECT_EQ(TAccountDao::selectById(kAccount).profileCardId, c.profileCardId);
    }
    // A refused save writes nothing; resetCache forgets the edit.
    server->setReply("card/favorite-prince/exec", R"({"status":12,"result":{}})");
    update->setUserFavoritePrince(set({7, 8, 9}));
    ASSERT_TRUE(update->sendTo(ConfigFavoritePrinceUpdate::RequestTag, false, false));
    waitIdle();
    // The one card is the 1002 of the last case; 3 would mean the refused set had been stored.
    EXPECT_EQ(TUserFavoritePrinceDao::selectById(kAccount, 1).cardJson.size(), 1u);
    update->resetCache();
    EXPECT_TRUE(update->getUserFavoritePrince().cardJson.empty());
    EXPECT_EQ(update->profilePrinceUserCardId, 0);
}

TEST_F(ConfigFavoritePrinceTest, AnotherPlayersSetAndSummary) {
    struct Case {
        const char* what;
        bool isFriend, isRequested;
        // Derived from both flags, and isFriend wins: true and true give 1, isRequested alone
        // gives 2, neither gives 3.
        int friendType;
    };
    const Case cases[] = {{"friend", true, true, 1}, {"asked", false, true, 2}, {"neither", false, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string b = [](bool v) { return v ? "true" : "false"; }(c.isFriend);
        server->setReply(
            "card/favorite-prince/others",
            std::string(R"({"status":0,"result":{"isRequested":)") + (c.isRequested ? "true" : "false") +
                R"(,"friendData":{"accountId":"300","nickName":"Ren","isFriend":)" + b +
                R"(,"card":{},"supportInfo":{}},"accountId":300,"themeName":"Moon",)"
                R"("princeList":[{"slotNo":1,"userCardId":"5000000001","cardId":10021,"princeStyleId":0},)"
                R"({"slotNo":2,"userCardId":5000000002,"cardId":"10022","princeStyleId":"70001"}],)"
                R"("isGuildJoined":true,"guildId":77}})");
        engine::RefPtr<ConfigOtherFavoritePrince> other(new ConfigOtherFavoritePrince());
        // The RefPtr holds its own reference, so the one from new is given back here; without this
        // the object would never be freed.
        other->release();
        other->otherAccountId = 300;
        ASSERT_TRUE(other->sendTo(ConfigOtherFavoritePrince::RequestTag, false, false));
        waitIdle();
        EXPECT_EQ(lastBody(), R"({"otherAccountId":"300"})");
        EXPECT_EQ(other->friendData.friendType, c.friendType);
        EXPECT_EQ(other->friendData.accountId, 300);
        EXPECT_EQ(other->friendData.supportInfo, nullptr) << "an empty support map gives none";
        const TUserFavoritePrince got = other->getUserFavoritePrince();
        ASSERT_EQ(got.cardJson.size(), 2u);
        // Above 4294967295, so an id squeezed through 32 bits on the way would not match.
        EXPECT_EQ(got.cardJson[0].userCardId, 5000000001LL);
        EXPECT_EQ(got.cardJson[1].userCardId, 5000000002LL) << "text and number alike";
        EXPECT_EQ(got.cardJson[1].princeStyleId, 70001);
        EXPECT_EQ(got.seqNo, 0);
        EXPECT_TRUE(other->isGuildJoined);
        EXPECT_EQ(other->guildId, 77);
        EXPECT_EQ(TUserFavoritePrinceDao::countAll(), 0) << "nothing written";
        // The same object sent again holds the new list only.
        ASSERT_TRUE(other->sendTo(ConfigOtherFavoritePrince::RequestTag, false, false));
        waitIdle();
        // Appending to the first reply's list would give 4.
        EXPECT_EQ(other->getUserFavoritePrince().cardJson.size(), 2u);
    }
}

// Ids beyond 64 bits, as text or as a number, are kept at the 64-bit limit (a C library
// conversion would leave them undefined).
TEST_F(ConfigFavoritePrinceTest, IdsBeyondSixtyFourBitsAreKeptAtTheLimit) {
    // Twenty nines lie above INT64_MAX, which has nineteen digits (9223372036854775807), and the
    // negative cardId lies below INT64_MIN, so both limits are reached.
    server->setReply(
        "card/favorite-prince/others",
        R"({"status":0,"result":{"friendData":{"accountId":"99999999999999999999","nickName":"Ren",)"
        R"("isFriend":false,"card":{},"supportInfo":{}},"accountId":300,"themeName":"Moon",)"
        R"("princeList":[{"slotNo":1,"userCardId":"99999999999999999999",)"
        R"("cardId":"-99999999999999999999","princeStyleId":0}]}})");
    engine::RefPtr<ConfigOtherFavoritePrince> other(new ConfigOtherFavoritePrince());
    other->release();
    other->otherAccountId = 300;
    ASSERT_TRUE(other->sendTo(ConfigOtherFavoritePrince::RequestTag, false, false));
    waitIdle();
    EXPECT_EQ(other->friendData.accountId, INT64_MAX);
    const TUserFavoritePrince got = other->getUserFavoritePrince();
    ASSERT_EQ(got.cardJson.size(), 1u);
    EXPECT_EQ(got.cardJson[0].userCardId, INT64_MAX);
    EXPECT_EQ(got.cardJson[0].cardId, INT64_MIN);
}

} // namespace
