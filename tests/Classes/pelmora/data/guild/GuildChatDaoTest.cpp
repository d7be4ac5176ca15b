// The guild chat store: pages merge in newest first without touching a held post, the list
// leaves out type 0 while the id bounds count it, and a delete reply changes only its keys.
#include "Classes/pelmora/data/guild/GuildChatDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/data/guild/GuildHistoryDao.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Fills the guild chat store with small posts and checks which ids it lists, in what order and
// with what text. Posts come in through a full reset, an appended page, a partial update or a
// whole guild refresh, and are read back through findAll() and the two id bounds. idsOf() reduces
// a result to its ids for comparison. The store is shared through getInstance(), so a reset at the
// start of a case is what gives it a known content.
Value post(long long id, const char* message = "", int type = 1) {
    return Value(ValueMap{
        {"guildChatId", Value(std::to_string(id))}, {"message", Value(message)}, {"chatType", Value(type)}});
}

// Page posts all carry the text "new" while the held ones carry "old", so the message tells where
// a listed post came from.
ValueVector posts(const std::vector<long long>& ids) {
    ValueVector out;
    for (long long id : ids)
        out.push_back(post(id, "new"));
    return out;
}

// Being a template, this accepts the result of findAll() and that of appendEntities() without
// needing them to be the same container type.
template <class List> std::vector<long long> idsOf(const List& list) {
    std::vector<long long> out;
    for (const GuildChatDto& p : list)
        out.push_back(p.guildChatId);
    return out;
}

TEST(GuildChatDaoTest, APageMergesNewestFirstAndNeverChangesAHeldPost) {
    const struct {
        const char* what;
        std::vector<long long> page;
        std::vector<long long> store;
        std::vector<long long> added;
    } cases[] = {
        {"newer, between and held", {8, 10, 7}, {10, 9, 8, 7, 5}, {10, 8}},
        {"all held", {9, 5, 7}, {9, 7, 5}, {}},
        {"older ones go to the end", {3, 1, 4}, {9, 7, 5, 4, 3, 1}, {4, 3, 1}},
        {"an empty page", {}, {9, 7, 5}, {}},
        {"a new line listed twice comes in twice", {8, 8, 6}, {9, 8, 8, 7, 6, 5}, {8, 8, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuildChatDao* dao = GuildChatDao::getInstance();
        dao->resetEntities({post(5, "old"), post(9, "old"), post(7, "old")});
        // With 9, 7 and 5 held, the page 8, 10, 7 returns 10, 8: the held 7 is dropped and the
        // rest come back sorted. Ids are compared with the posts held before the page, not within
        // it, so a new 8 listed twice is added twice.
        EXPECT_EQ(idsOf(dao->appendEntities(posts(c.page))), c.added);
        EXPECT_EQ(idsOf(dao->findAll()), c.store);
        for (const GuildChatDto& held : dao->findAll()) {
            const bool wasHeld = held.guildChatId == 5 || held.guildChatId == 7 || held.guildChatId == 9;
            EXPECT_EQ(held.message, wasHeld ? "old" : "new") << held.guildChatId;
        }
    }
}

TEST(GuildChatDaoTest, TypeZeroIsNotListedButCountsForTheBounds) {
    GuildChatDao* dao = GuildChatDao::getInstance();
    EXPECT_EQ(dao->findMaxGuildChatId(), 0);
    EXPECT_EQ(dao->findMinGuildChatId(), 0);
    // The two type 0 posts are hidden yet 10 is still the lowest id. The text element gives no
    // listed post and does not pull the minimum down to 0.
    dao->resetEntities({post(20, "", 0), post(30), post(10, "", 0), Value("no post")});
    EXPECT_EQ(idsOf(dao->findAll()), (std::vector<long long>{30}));
    EXPECT_EQ(dao->findMaxGuildChatId(), 30);
    EXPECT_EQ(dao->findMinGuildChatId(), 10);
    // With nothing but a type 0 post the list is empty, but the upper bound is still 40, so an
    // empty list does not mean bounds of 0.
    dao->resetEntities({post(40, "", 0)});
    EXPECT_TRUE(dao->findAll().empty());
    EXPECT_EQ(dao->findMaxGuildChatId(), 40);
}

TEST(GuildChatDaoTest, AnUpdateChangesOnlyTheKeysItBrings) {
    GuildChatDao* dao = GuildChatDao::getInstance();
    dao->resetEntities({post(3, "later"), post(2, "hello"), post(1, "first")});
    // The updates pile up in one store: the text "edited" from the second case is still expected
    // in the third.
    const struct {
        const char* what;
        ValueMap change;
        std::vector<long long> listed;
        std::string messageOf3;
    } cases[] = {
        {"an id not held changes nothing",
         {{"guildChatId", Value("4")}, {"chatType", Value(0)}},
         {3, 2, 1},
         "later"},
        {"the message alone",
         {{"guildChatId", Value("3")}, {"message", Value("edited")}},
         {3, 2, 1},
         "edited"},
        {"the type alone", {{"guildChatId", Value(2)}, {"chatType", Value(0)}}, {3, 1}, "edited"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Changing post 2 to type 0 takes it off the list without a removal. An update for the
        // unknown id 4 is not stored, or the maximum checked below would be 4.
        dao->updateEntities(c.change);
        const std::list<GuildChatDto> listed = dao->findAll();
        EXPECT_EQ(idsOf(listed), c.listed);
        EXPECT_EQ(listed.front().message, c.messageOf3);
        // The second update brings no chatType, so post 3 must keep its 1; a type reset to 0 would
        // hide it.
        EXPECT_EQ(listed.front().chatType, 1);
        EXPECT_EQ(dao->findMaxGuildChatId(), 3);
    }
}

TEST(GuildChatDaoTest, TheRefreshFillsChatAndHistoryForAMemberOnly) {
    ConfigGuildInclusive member;
    // The chat lines arrive oldest first and are listed newest first, whereas the history keeps
    // the order in which it was sent.
    member.fromJSON(R"({"status":0,"result":{"joinedGuild":true,
        "chatList":[{"guildChatId":"5001","chatType":1},{"guildChatId":"5002","chatType":1}],
        "historyList":[{"message":"b","date":"2026-05-02 00:00:00"},{"message":"a","date":"2026-05-01 00:00:00"}]}})");
    EXPECT_EQ(idsOf(GuildChatDao::getInstance()->findAll()), (std::vector<long long>{5002, 5001}));
    ASSERT_EQ(GuildHistoryDao::getInstance()->findAll().size(), 2u);
    EXPECT_EQ(GuildHistoryDao::getInstance()->findAll().front().message, "b") << "the server's order";

    ConfigGuildInclusive outsider;
    // The reply does carry a chat line, but joinedGuild is false, so it is not stored, and the
    // chat and history left by the member's reply are emptied.
    outsider.fromJSON(
        R"({"status":0,"result":{"joinedGuild":false,"chatList":[{"guildChatId":"1","chatType":1}]}})");
    EXPECT_TRUE(GuildChatDao::getInstance()->findAll().empty());
    EXPECT_TRUE(GuildHistoryDao::getInstance()->findAll().empty());
}

} // namespace
