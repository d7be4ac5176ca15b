// The welcome party list reply: the split into own and invited parties, their order and
// new counts, the minutes made seconds, and the friend-coin payout credited once per read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPartyDispList.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"

namespace {

// The id is both the signed-in account and the key of the stored row, so the row written in SetUp
// is the one that coins() reads back.
constexpr std::int64_t kMe = 100001;

// Builds one list entry as the server words it: ids are quoted texts, minutes and type are bare
// numbers. The new flag is left out altogether when false, so the reader also meets entries
// without that key. All entries share one account id, which means only "partyType" can decide
// whether a party counts as own or invited.
std::string party(long long id, int type, long long minutes, bool isNew) {
    return R"({"accountId":"100004","welcomePartyId":")" + std::to_string(id) +
           R"(","cardId":"46","remainTime":)" + std::to_string(minutes) +
           R"(,"nickname":"N","partyMessage":"M",)" + (isNew ? R"("partyNewFlg":true,)" : "") +
           R"("joinNum":1,"celebrationNum":2,"partyType":)" + std::to_string(type) +
           R"(,"joinType":0,"partyViewFlg":true})";
}

class ConfigPartyDispListTest : public ::testing::Test {
protected:
    // Puts the balance back to 100 and makes an unread list. It overwrites the pointer without
    // releasing the old object, so a test that calls it again must release the list first.
    void SetUp() override {
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        TAccount a;
        a.accountId = kMe;
        a.freeGachaPoint = 100;
        TAccountDao::updateEntity(a);
        list = new ConfigPartyDispList();
    }
    // The list comes from new and holds one reference that is given up here; clearing the pool
    // then drops whatever was autoreleased during the test.
    void TearDown() override {
        PlatformUtils::set64AccoutId("");
        list->release();
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Reads the stored row afresh on each call, so the expectations see what a reply wrote to the
    // account and not a figure kept in the list.
    static int coins() { return TMyAccountDao::selectMyTAccount().freeGachaPoint; }
    ConfigPartyDispList* list = nullptr;
};

TEST_F(ConfigPartyDispListTest, SplitsSortsCountsAndPays) {
    const std::string reply =
        R"({"status":0,"result":{"welcomePartyGetFriendCoinDto":{"totalFriendCoin":20,"unpaidCommentCount":1,)"
        R"("unpaidCelebrationCount":2},"welcomePartyDtoList":[)" +
        party(7, 1, 90, true) + "," + party(12, 2, -1, false) + "," + party(9, 1, 0, true) + "," +
        party(3, 0, 5, true) + "," + party(30, 0, 5, false) + "]}}";
    ASSERT_TRUE(list->fromJSON(reply));
    const auto& invited = list->getInvitePartyList();
    ASSERT_EQ(invited.size(), 3u);
    EXPECT_EQ(invited[0].welcomePartyId, 12); // "partyType" 2 is invited too
    EXPECT_EQ(invited[1].welcomePartyId, 9);
    EXPECT_EQ(invited[2].welcomePartyId, 7);
    // Minutes are multiplied by 60 with the sign kept: -1 becomes -60 and is not raised to zero,
    // while 90 becomes 5400.
    EXPECT_EQ(invited[0].remainTime, -60);
    EXPECT_EQ(invited[2].remainTime, 5400);
    EXPECT_EQ(invited[2].nickname, "N");
    EXPECT_TRUE(invited[2].partyViewFlg);
    const auto& mine = list->getMyPartyList();
    ASSERT_EQ(mine.size(), 2u);
    // Both lists run from the highest id down: the entries came as 7, 12, 9 and 3, 30 and are read
    // as 12, 9, 7 and 30, 3.
    EXPECT_EQ(mine[0].welcomePartyId, 30);
    // Of the own parties only 3 carries the flag; of the invited ones 7 and 9 do and 12 does not,
    // hence 1 and 2.
    EXPECT_EQ(list->getHostNewPartyCount(), 1);
    EXPECT_EQ(list->getInviteNewPartyCount(), 2);
    EXPECT_EQ(list->getRewardDto().totalFriendCoin, 20);
    EXPECT_EQ(list->getRewardDto().unpaidCelebrationCount, 2);
    // Only the total is credited, 100 + 20; the unpaid comment and celebration counts add nothing
    // to it.
    EXPECT_EQ(coins(), 120);

    // The same object read again (a re-send) holds one set, not two.
    ASSERT_TRUE(list->fromJSON(reply));
    EXPECT_EQ(list->getInvitePartyList().size(), 3u);
    EXPECT_EQ(list->getMyPartyList().size(), 2u);
    EXPECT_EQ(list->getInviteNewPartyCount(), 2);
    EXPECT_EQ(coins(), 140); // each reply pays what it says
}

TEST_F(ConfigPartyDispListTest, RepliesThatReadLittleOrNothing) {
    struct Case {
        const char* name;
        std::string reply;
        // The whole balance after the reply, starting from 100, not the amount paid.
        int coins;
        std::size_t invited;
    } cases[] = {
        {"payout without list", R"({"result":{"welcomePartyGetFriendCoinDto":{"totalFriendCoin":5}}})", 105,
         0},
        {"zero payout still rewrites the row", R"({"result":{"welcomePartyGetFriendCoinDto":{}}})", 100, 0},
        {"refused with a full result",
         R"({"status":11,"result":{"welcomePartyGetFriendCoinDto":{"totalFriendCoin":5},"welcomePartyDtoList":[)" +
             party(1, 1, 9, true) + "]}}",
         100, 0},
        {"no result", R"({"status":0})", 100, 0},
    };
    for (const Case& c : cases) {
        list->release();
        SetUp();
        // The read answers true for a refused or empty reply too, so its return value does not
        // tell whether anything was taken over; the balance and the list size do.
        ASSERT_TRUE(list->fromJSON(c.reply)) << c.name;
        EXPECT_EQ(coins(), c.coins) << c.name;
        EXPECT_EQ(list->getInvitePartyList().size(), c.invited) << c.name;
    }
    ASSERT_TRUE(list->fromJSON(
        R"({"result":{"welcomePartyDtoList":[{"welcomePartyId":"1","partyType":1,"remainTime":9223372036854775807}]}})"));
    ASSERT_EQ(list->getInvitePartyList().size(), 1u);
    // The largest 64-bit count of minutes cannot be multiplied by 60 without overflow, so the
    // seconds stop at the maximum instead of wrapping to a negative time.
    EXPECT_EQ(list->getInvitePartyList()[0].remainTime, INT64_MAX);
}

TEST_F(ConfigPartyDispListTest, SharedListsStartAgainAfterDestroy) {
    ConfigPartyList* shared = ConfigPartyList::getInstance();
    shared->setPartyType(ConfigPartyList::PARTY_TYPE_GUILD);
    ASSERT_TRUE(
        shared->fromJSON(R"({"result":{"myWelcomePartyList":{"a":1},"inviteWelcomePartyList":{"b":2}}})"));
    EXPECT_EQ(shared->getMyWelcomePartyList().size(), 1u);
    EXPECT_EQ(shared->getFriendList().size(), 1u);
    EXPECT_TRUE(shared->getFinishList().empty());
    // Destroying the shared object drops its type and lists; the checks below fetch the instance
    // again, since the earlier pointer must not be used past this call.
    ConfigPartyList::destroyInstance();
    EXPECT_EQ(ConfigPartyList::getInstance()->getPartyType(), ConfigPartyList::PARTY_TYPE_NONE);
    EXPECT_TRUE(ConfigPartyList::getInstance()->getMyWelcomePartyList().empty());
}

} // namespace
