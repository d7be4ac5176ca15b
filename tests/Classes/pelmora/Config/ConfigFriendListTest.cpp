// The friend list and search replies; supporters shared between the lists and the
// copies screens hold, so refills and removals neither free what a copy still reads
// nor leak what nobody holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigFriendList.h"
#include "Classes/pelmora/Config/ConfigFriendSearch.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "engine/base/Log.h"

namespace {

// One account entry of a reply. The supporter's dearnessLevel is id % 7, so a test can work out
// from the account id which supporter a copy should hold (1100 gives 1); the entry's own level is
// a fixed 3. Without support the map is there but empty.
std::string account(int id, bool withSupport) {
    std::string s =
        R"({"accountId":")" + std::to_string(id) + R"(","nickName":"n)" + std::to_string(id) +
        R"(","rank":)" + std::to_string(id % 100) + R"(,"message":"m","lastPlayTime":"t",)" +
        R"("isLove":true,"dearnessLevel":3,"card":{"userCardId":"5","cardId":"1001"},"supportInfo":)";
    s += withSupport ? R"({"supportUserDto":{"dearnessLevel":)" + std::to_string(id % 7) + R"(}})" : "{}";
    return s + "}";
}

// Friends are numbered from base and received requests from base + 100, so the two ranges stay
// apart for up to 100 friends. Each friend has a supporter, but only the first request does:
// listReply(1000, 3, 2) gives friends 1000 to 1002 and requests 1100 and 1101, with 1101 lacking
// one.
std::string listReply(int base, int friends, int received) {
    std::string f, r;
    for (int i = 0; i < friends; ++i)
        f += (i ? "," : "") + account(base + i, true);
    for (int i = 0; i < received; ++i)
        r += (i ? "," : "") + account(base + 100 + i, i == 0);
    return R"({"status":0,"result":{"friendList":[)" + f + R"(],"receivedList":[)" + r +
           R"(],"receiveSwitch":1,"setting":{"maxFriend":50,"maxMessageCount":9}}})";
}

class ConfigFriendListTest : public ::testing::Test {
protected:
    // Reading a reply sets the badge count in the ConfigMypage singleton, which would otherwise
    // carry over into the next test.
    void TearDown() override {
        ConfigMypage::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }
};

TEST_F(ConfigFriendListTest, ListsSettingsAndBadge) {
    engine::RefPtr<ConfigFriendList> list(new ConfigFriendList());
    list->release();
    ASSERT_TRUE(list->fromJSON(listReply(1000, 3, 2)));
    EXPECT_EQ(list->getFriendCount(), 3);
    EXPECT_EQ(list->getFriendUnApprovedCount(), 2);
    const auto all = list->getAllFriendList();
    ASSERT_EQ(all.size(), 5u);
    const std::int64_t order[] = {1000, 1001, 1002, 1100, 1101};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(all[i].accountId, order[i]);
    EXPECT_EQ(all[0].friendType, FriendData::FRIEND_TYPE_FRIEND);
    EXPECT_EQ(all[3].friendType, FriendData::FRIEND_TYPE_RECEIVED);
    EXPECT_EQ(all[0].card.cardId, 1001);
    ASSERT_TRUE(all[0].supportInfo);
    // The reply has no such flag in its support map: it follows from the list the entry came in.
    EXPECT_TRUE(all[0].supportInfo->isFriend);
    ASSERT_TRUE(all[3].supportInfo);
    EXPECT_FALSE(all[3].supportInfo->isFriend);
    EXPECT_FALSE(all[4].supportInfo); // an empty "supportInfo" map gives none
    // The friend entry and its copy in the all list share one supporter.
    EXPECT_EQ(list->getFriendList()[0].supportInfo.get(), all[0].supportInfo.get());
    ASSERT_EQ(list->getSettingList().size(), 1u);
    EXPECT_EQ(list->getSettingList()[0].maxFriend, 50);
    EXPECT_EQ(list->getSettingList()[0].friendType, FriendData::FRIEND_TYPE_SETTING);
    EXPECT_EQ(CNUserDefault::getIntegerForKey(ConfigFriendList::kReceiveSwitchKey), 1);
    EXPECT_EQ(ConfigMypage::getInstance()->friendReceivedCount, 2);

    // Empty lists are a full reply and not a missing one: they clear both lists and the badge,
    // while the setting entry is replaced, not added to.
    ASSERT_TRUE(list->fromJSON(listReply(2000, 0, 0)));
    EXPECT_TRUE(list->getAllFriendList().empty());
    EXPECT_EQ(list->getSettingList().size(), 1u);
    EXPECT_EQ(ConfigMypage::getInstance()->friendReceivedCount, 0);
}

// Limits, ranks and levels are quantities: one below 0 reads as 0, and each says so in a line
// with its key.
TEST_F(ConfigFriendListTest, QuantitiesBelowZeroReadAsZeroAndAreSaid) {
    std::vector<std::string> lines;
    const int sink =
        engine::addLogSink([&lines](engine::LogLevel, const std::string& l) { lines.push_back(l); });
    engine::RefPtr<ConfigFriendList> list(new ConfigFriendList());
    list->release();
    // -1e308 is far outside the range of int, so it has to be checked before it is converted;
    // casting it directly is undefined. The friend entry also has no card and no supportInfo, and
    // is still read.
    const bool read = list->fromJSON(
        R"({"status":0,"result":{"friendList":[{"accountId":"7","rank":-5,"dearnessLevel":-3}],"receivedList":[],
            "receiveSwitch":1,"setting":{"maxFriend":-30,"maxMessageCount":-1e308}}})");
    // Taken out before the first ASSERT, which leaves the function when it fails: the sink writes
    // into the local lines and must not outlive it.
    engine::removeLogSink(sink);
    ASSERT_TRUE(read);
    ASSERT_EQ(list->getSettingList().size(), 1u);
    EXPECT_EQ(list->getSettingList()[0].maxFriend, 0);
    EXPECT_EQ(list->getSettingList()[0].maxMessageCount, 0);
    ASSERT_EQ(list->getFriendList().size(), 1u);
    EXPECT_EQ(list->getFriendList()[0].rank, 0);
    EXPECT_EQ(list->getFriendList()[0].dearnessLevel, 0);
    for (const char* key : {"maxFriend", "maxMessageCount", "rank", "dearnessLevel"}) {
        const bool said = std::any_of(lines.begin(), lines.end(), [key](const std::string& l) {
            return l.find(key) != std::string::npos && l.find("out of range") != std::string::npos;
        });
        EXPECT_TRUE(said) << key;
    }
}

TEST_F(ConfigFriendListTest, RefilledTwiceWhileCopiesAreHeld) {
    engine::RefPtr<ConfigFriendList> list(new ConfigFriendList());
    list->release();
    ASSERT_TRUE(list->fromJSON(listReply(1000, 3, 2)));
    // What the screens keep: cell copies of the first reply and of the all list.
    std::vector<FriendData> cells = list->getFriendList();
    std::vector<FriendData> allCells = list->getAllFriendList();
    // Watches the first supporter without keeping it alive, so expired() at the end can tell
    // whether the last copy let it go.
    std::weak_ptr<ConfigSupporter> first = cells[0].supportInfo;

    ASSERT_TRUE(list->fromJSON(listReply(2000, 4, 1)));
    ASSERT_TRUE(list->fromJSON(listReply(3000, 2, 2)));
    // The held copies still read their supporters (under ASan a freed one would fail here).
    for (const FriendData& cell : cells) {
        ASSERT_TRUE(cell.supportInfo);
        // Friends 1000, 1001 and 1002 must still read 6, 0 and 1, whatever the two later replies
        // brought.
        EXPECT_EQ(cell.supportInfo->dearnessLevel, static_cast<int>(cell.accountId % 7));
    }
    EXPECT_EQ(allCells[3].supportInfo->dearnessLevel, 1100 % 7);
    EXPECT_EQ(list->getFriendList()[0].accountId, 3000);

    // Removing a friend keeps its copy in the all list usable; letting every copy go frees it.
    FriendData gone = list->getFriendList()[0];
    list->eraseFriendList(gone);
    EXPECT_EQ(list->getFriendCount(), 1);
    EXPECT_EQ(list->getAllFriendList()[0].supportInfo.get(), gone.supportInfo.get());
    // Both go, since cells[0] and allCells[0] share that supporter; the list itself dropped it
    // when it was refilled.
    cells.clear();
    allCells.clear();
    EXPECT_TRUE(first.expired());
}

TEST_F(ConfigFriendListTest, EraseCases) {
    engine::RefPtr<ConfigFriendList> list(new ConfigFriendList());
    list->release();
    FriendData nobody;
    list->eraseFriendList(nobody); // empty list
    std::string twice = R"({"status":0,"result":{"friendList":[)" + account(5, false) + "," +
                        account(6, false) + "," + account(5, true) + R"(],"receivedList":[],"setting":{}}})";
    ASSERT_TRUE(list->fromJSON(twice));
    nobody.accountId = 99;
    list->eraseFriendList(nobody);
    EXPECT_EQ(list->getFriendCount(), 3);
    FriendData five;
    five.accountId = 5;
    // Matched by account id alone, and only the first match goes: 5, 6, 5 becomes 6, 5. The all
    // list is left at three entries.
    list->eraseFriendList(five);
    ASSERT_EQ(list->getFriendCount(), 2);
    EXPECT_EQ(list->getFriendList()[0].accountId, 6);
    EXPECT_EQ(list->getFriendList()[1].accountId, 5);
    EXPECT_EQ(list->getAllFriendList().size(), 3u);
    EXPECT_TRUE(list->init());
    EXPECT_TRUE(list->getAllFriendList().empty());
}

TEST_F(ConfigFriendListTest, SearchResultsAndRefusals) {
    struct Case {
        const char* name;
        std::string json;
        int resultCode;
        std::int64_t accountId;
        int friendType;
    };
    // The result object is left open here, so each case can add its flags before closing it.
    const std::string found = R"("result":{"accountId":"1234567890123","nickName":"x","card":{},)"
                              R"("supportInfo":{"supportUserDto":{"isLove":true}})";
    // isFriend wins over isRequested (1, then 2, else 3). The refused case follows successful ones
    // on the same object, and though its reply holds a full account, the search result must be
    // back to id 0 and type 0.
    const Case cases[] = {
        {"friend and requested", R"({"status":0,)" + found + R"(,"isFriend":true,"isRequested":true}})", 0,
         1234567890123LL, 1},
        {"requested", R"({"status":0,)" + found + R"(,"isRequested":true}})", 0, 1234567890123LL, 2},
        {"neither", R"({"status":0,)" + found + "}}", 0, 1234567890123LL, 3},
        {"refused", R"({"status":25,)" + found + "}}", 25, 0, 0},
    };
    engine::RefPtr<ConfigFriendSearch> search(new ConfigFriendSearch());
    search->release();
    // -1 until a reply is read, as 0 is the status of success.
    EXPECT_EQ(search->getResultCode(), -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal is still a reply that was read: true here, with the refusal in
        // getResultCode().
        ASSERT_TRUE(search->fromJSON(c.json));
        EXPECT_EQ(search->getResultCode(), c.resultCode);
        FriendData r = search->getSearchResult();
        EXPECT_EQ(r.accountId, c.accountId);
        EXPECT_EQ(r.friendType, c.friendType);
        EXPECT_EQ(static_cast<bool>(r.supportInfo), c.resultCode == 0);
        if (r.supportInfo) {
            // Stays false even for the case whose friendType is 1.
            EXPECT_FALSE(r.supportInfo->isFriend);
        }
    }

    engine::RefPtr<ConfigFriendApproach> approach(new ConfigFriendApproach());
    approach->release();
    approach->setAccountId(42);
    EXPECT_EQ(approach->getResultCode(), -1);
    ASSERT_TRUE(approach->fromJSON(R"({"status":11})"));
    EXPECT_EQ(approach->getResultCode(), 11);
    // The reply names no account; the id set by the caller is kept.
    EXPECT_EQ(approach->getAccountId(), 42);
}

} // namespace
