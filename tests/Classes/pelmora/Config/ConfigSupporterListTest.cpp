// The supporter entry's map form and the supporter lists: tabs replaced by what an
// answer carries, limited lists per quest group, and the friends left out.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <string>

#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "tests/support/RecordValues.h"

using engine::Value;
using engine::ValueMap;

namespace {

// Checks how supporter records and lists are read from replies, held, and turned into request
// bodies. The helpers build reply text and maps, which the tests pass to setup or fromJSON and
// then read back by tab or by quest group. The list and the row stores are singletons, so the
// fixture destroys them to keep tests apart. The record tests work on single ConfigSupporter
// objects, and one test covers the one-time hand-over of saved deck edits.
ValueMap parse(const std::string& json) {
    cJSON* doc = cJSON_Parse(json.c_str());
    EXPECT_NE(doc, nullptr) << json;
    ValueMap m = CCJSONConverter::getInstance()->convertJsonToDictionary(doc);
    cJSON_Delete(doc);
    return m;
}

// Makes one list element from an account id and a login date. It names no play time and no rank,
// so the login date decides its place in a sorted list.
std::string entry(const char* account, const char* date) {
    return std::string(R"({"supportUserDto":{"accountId":")") + account + R"(","lastLoginDate":")" + date +
           R"(","lv":3},"supportCardDto":{"userCardId":"1","cardId":"2"}})";
}

class ConfigSupporterListTest : public ::testing::Test {
protected:
    // Tests outside this fixture can leave a list behind, so it is destroyed before each test as
    // well as after.
    void SetUp() override { ConfigSupporterList::destroyInstance(); }
    void TearDown() override {
        ConfigSupporterList::destroyInstance();
        MAppConfigDao::destroyInstance();
        MQuestDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
    }
    // The row is stored by name, so a second call with the same name replaces the value; the body
    // test relies on this to go from a count of 2 to 0.
    static void appConfig(const char* name, const char* val) {
        MAppConfig row;
        row.name = name;
        row.val = val;
        MAppConfigDao::updateEntity(row);
    }
};

// One record is read several times without a reset, because setup merges: a key that is absent
// from the map leaves its field as it was. The account id lies past 2^31, so it would not survive
// a cut to 32 bits.
TEST(ConfigSupporterTest, MapFormReadAndWrittenBack) {
    ConfigSupporter s;
    s.setup(parse(R"({"supportUserDto":{"accountId":"3000000001","nickname":"n","lastLoginDate":"a","lv":12,)"
                  R"("lastPlayTime":"b","isLove":true},"supportCardDto":{"userCardId":"7","cardId":"8"},)"
                  R"("supportMemoryPiece":{"userMemoryPieceId":"9"},"attributeSupportType":7})"));
    EXPECT_EQ(s.accountId, 3000000001LL);
    EXPECT_EQ(s.rank, 12);
    EXPECT_EQ(s.lastPlayTime, "b");
    EXPECT_TRUE(s.isLove);
    EXPECT_EQ(s.supportCardDto.cardId, 8);
    EXPECT_EQ(s.supportMemoryPiece.userMemoryPieceId, 9);
    // The 7 in the map is not taken over: the field reads 99, the same value as in an entry that
    // names no type. The 6 read next is kept as it is.
    EXPECT_EQ(s.attributeSupportType, 99);
    // The rank here stands beside the lender's map, not inside it, and is not read; the record
    // written back below still has 12.
    s.setup(parse(R"({"supportUserDto":{},"attributeSupportType":6,"rank":1})"));
    EXPECT_EQ(s.accountId, 3000000001LL); // an empty lender map keeps the lender
    EXPECT_EQ(s.attributeSupportType, 6);
    // A card or piece map read into a used object changes only the keys it holds.
    s.setup(parse(R"({"supportCardDto":{"cardLevel":40},"supportMemoryPiece":{"memoryPieceId":"11"}})"));
    EXPECT_EQ(s.supportCardDto.cardLevel, 40);
    EXPECT_EQ(s.supportCardDto.cardId, 8);
    EXPECT_EQ(s.supportCardDto.userCardId, 7);
    EXPECT_EQ(s.supportMemoryPiece.memoryPieceId, 11);
    EXPECT_EQ(s.supportMemoryPiece.userMemoryPieceId, 9);

    // putBack is not a full copy. The lender's data and the card make the round trip, while isLove
    // and the memory piece come back as defaults although the source has both set.
    ConfigSupporter back;
    back.setup(s.putBack());
    EXPECT_EQ(back.accountId, 3000000001LL);
    EXPECT_EQ(back.nickname, "n");
    EXPECT_EQ(back.lastPlayTime, "b");
    EXPECT_EQ(back.rank, 12);
    EXPECT_EQ(back.supportCardDto.userCardId, 7);
    EXPECT_FALSE(back.isLove);
    EXPECT_EQ(back.supportMemoryPiece.userMemoryPieceId, 0);

    ConfigSupporter copy(s);
    // The copy is a new object with its own lifetime, so it starts at one reference whatever the
    // source's count is.
    EXPECT_EQ(copy.getReferenceCount(), 1u);
    EXPECT_TRUE(recordvalues::same(copy.supportCardDto, s.supportCardDto));
}

// The rank inside the lender's map wins over its level.
TEST(ConfigSupporterTest, TheLendersRankWinsOverItsLevel) {
    ConfigSupporter s;
    s.setup(parse(R"({"supportUserDto":{"accountId":"5","lv":12,"rank":30}})"));
    EXPECT_EQ(s.rank, 30);
    s.setup(parse(R"({"supportUserDto":{"accountId":"5","lv":12}})"));
    EXPECT_EQ(s.rank, 12);
}

namespace {
// A supporter record whose last request has an outcome of its own.
class AnsweredSupporter : public ConfigSupporter {
public:
    // Gives each of the base's request fields a recognisable value, so that one forgotten by the
    // assignment shows up by itself in the checks.
    void answer() {
        m_resultCode = 71;
        m_apiPath = "quest/play/support";
        m_errorCode = 3;
        m_errorMessage = "busy";
        m_retryAble = true;
    }
};
} // namespace

// Assignment copies the request state of the base with the supporter's data, but never the
// reference count; assigning a record to itself changes nothing.
TEST(ConfigSupporterTest, AssignmentCopiesTheRequestStateToo) {
    AnsweredSupporter source;
    source.answer();
    source.accountId = 8;
    // This raises the source to two references. Had the assignment copied the count, the target
    // would show 2 and not 1. The release further down must match it.
    source.retain();
    ConfigSupporter target;
    target = source;
    EXPECT_EQ(target.getResultCode(), 71);
    EXPECT_EQ(target.getApiPath(), "quest/play/support");
    EXPECT_EQ(target.getErrorCode(), 3);
    EXPECT_EQ(target.getErrorMessage(), "busy");
    EXPECT_TRUE(target.getRetryAble());
    EXPECT_EQ(target.accountId, 8);
    EXPECT_EQ(target.getReferenceCount(), 1u);
    source.release();
    ConfigSupporter& same = target;
    target = same;
    EXPECT_EQ(target.getResultCode(), 71);
    EXPECT_EQ(target.accountId, 8);
}

TEST(ConfigSupporterTest, NpcAndTutorialSupporters) {
    // The one master row serves both halves of the test: the NPC takes its name from it, and the
    // tutorial supporter's card shows the same level limit, points and sale gold.
    MCard card;
    card.cardId = 37;
    card.name = "Master37";
    card.maxCardLevel = 50;
    card.baseHp = 300;
    card.baseAttackPoint = 120;
    card.baseRecoveryPoint = 40;
    card.baseSaleGold = 90;
    MCardDao::updateEntity(card);

    ConfigSupporter npc;
    // Both fields are set beforehand to show that the NPC set-up overwrites them: the id goes back
    // to 0 and the friend mark is cleared.
    npc.accountId = 5;
    npc.isFriend = true;
    npc.setupNpcSupporter(37, 10, 9001, false, true, false, 2);
    EXPECT_EQ(npc.accountId, 0);
    EXPECT_EQ(npc.nickname, "Master37");
    EXPECT_EQ(npc.lastPlayTime, "-");
    EXPECT_TRUE(npc.isNpc);
    EXPECT_FALSE(npc.isFriend);
    EXPECT_TRUE(npc.isOtherFriendList);
    EXPECT_FALSE(npc.isSpecialUpEffectTarget);
    EXPECT_EQ(npc.npcId, 9001);
    EXPECT_EQ(npc.dearnessLevel, 2);
    // The same object is set up again with a card that has no master row. The name "Master37" and
    // the card of the first call must not linger, which is why the whole card is compared with an
    // empty one.
    npc.setupNpcSupporter(999, 1, 9002, true, false, false, 0);
    EXPECT_EQ(npc.nickname, ""); // no master row
    EXPECT_TRUE(recordvalues::same(npc.supportCardDto, TUserCard{}))
        << "an NPC without rows has the empty card";

    ConfigSupporter tutorial;
    tutorial.isLove = true;
    tutorial.setTutorialSupporterData();
    EXPECT_EQ(tutorial.accountId, 99999);
    EXPECT_EQ(tutorial.rank, 3);
    EXPECT_EQ(tutorial.lastPlayTime, "2014/11/11 11:11:11");
    EXPECT_EQ(tutorial.supportCardDto.userCardId, 99999);
    // The card's account id is not the supporter's own: 99999999 here against 99999 above.
    EXPECT_EQ(tutorial.supportCardDto.accountId, 99999999);
    EXPECT_EQ(tutorial.supportCardDto.maxCardLevel, 50);
    EXPECT_EQ(tutorial.supportCardDto.hp, 300);
    EXPECT_EQ(tutorial.supportCardDto.attackPoint, 120);
    EXPECT_EQ(tutorial.supportCardDto.recoveryPoint, 40);
    EXPECT_EQ(tutorial.supportCardDto.saleGold, 90);
    EXPECT_TRUE(tutorial.isLove); // not named: kept
    MCardDao::destroyInstance();
}

// Reading the store changes it: getDeckData hands the decks back and also ends both the need to
// read and the change flag. A caller must therefore test isNeedReadData before fetching the decks,
// not after.
TEST(ConfigDeckSaveTemporaryTest, SavedEditsAreHandedBackOnce) {
    ConfigDeckSaveTemporary::destroyInstance();
    ConfigDeckSaveTemporary* store = ConfigDeckSaveTemporary::getInstance();
    EXPECT_TRUE(store->getDeckData().empty());
    EXPECT_FALSE(store->isNeedReadData());
    TUserDeck deck;
    deck.deckNo = 2;
    deck.deckCardList.resize(3);
    store->setDeckData({deck});
    store->setDeckChangeFlag(true);
    EXPECT_TRUE(store->isNeedReadData());
    const std::vector<TUserDeck> back = store->getDeckData();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].deckCardList.size(), 3u);
    EXPECT_FALSE(store->isNeedReadData());
    EXPECT_FALSE(store->isDeckChage());
    ConfigDeckSaveTemporary::destroyInstance();
    EXPECT_EQ(ConfigDeckSaveTemporary::getInstance()->deckNo, 1); // a fresh store
    ConfigDeckSaveTemporary::destroyInstance();
}

// Tab 1 is filled first and is absent from the second answer, which shows that an answer replaces
// tab by tab. That second answer also holds odd elements: an empty entry, tab 9, an element
// without a tab, and tab 6 without lists. None of them stops the good entries from being read.
TEST_F(ConfigSupporterListTest, CommonAnswerReplacesOnlyItsTabsInDateOrder) {
    auto* list = ConfigSupporterList::getInstance();
    list->setup(parse(R"({"result":{"attributeSupportList":[{"attributeSupportTab":1,"supporterList":[)" +
                      entry("5", "2024-05-01 10:00:00") + "]}]}}"));
    ASSERT_EQ(list->getSupporterListByTab(1).size(), 1u);
    list->setup(
        parse(R"({"result":{"attributeSupportList":[{"attributeSupportTab":0,"friendList":[)" +
              entry("11", "2024-05-01 10:00:00") + "," + entry("12", "2024-05-03 09:00:00") + "," +
              entry("13", "2024-05-02 12:00:00") + R"(,{}]},{"attributeSupportTab":9,"supporterList":[)" +
              entry("1", "2024-05-01 10:00:00") + R"(]},{"supporterList":[]},{"attributeSupportTab":6}]}})"));
    auto friends = list->getFriendShowListByTab(0);
    // Four elements were sent, but the empty one is dropped. The rest come newest login first: the
    // 3rd of May (12), the 2nd (13), then the 1st (11).
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0]->accountId, 12);
    EXPECT_EQ(friends[1]->accountId, 13);
    EXPECT_EQ(friends[2]->accountId, 11);
    EXPECT_TRUE(friends[0]->isFriend);
    EXPECT_EQ(list->getSupporterListByTab(1).size(), 1u); // not in the answer: kept
    EXPECT_TRUE(list->getSupporterListByTab(6).empty());
    // Tabs outside the held range, on either side, give an empty list, so a caller need not check
    // the number first.
    EXPECT_TRUE(list->getSupporterListByTab(-1).empty());
    EXPECT_TRUE(list->getSupporterListByTab(7).empty());
    // No list at all changes nothing.
    list->setup(parse(R"({"result":{}})"));
    EXPECT_EQ(list->getFriendListByTab(0).size(), 3u);
}

// A friend list's entries are friends: the supporter-only keys of their element are not
// read, so they sort by their login date and keep the default rank and tab.
TEST_F(ConfigSupporterListTest, FriendEntriesReadOnlyTheFriendKeys) {
    // The values are chosen to tell the two readings apart. By play time, 1 June, this entry would
    // sort before account 22; by login, 1 May, it comes after. The rank is 4 from "lv" or 40 from
    // "rank".
    const std::string friendEntry =
        R"({"supportUserDto":{"accountId":"21","nickname":"f",)"
        R"("lastLoginDate":"2024-05-01 10:00:00","lv":4,"rank":40,)"
        R"("lastPlayTime":"2024-06-01 10:00:00","isFriendFull":true,"isLove":true},)"
        R"("supportCardDto":{"userCardId":"1","cardId":"2"},"attributeSupportType":3})";
    auto* list = ConfigSupporterList::getInstance();
    list->setup(parse(R"({"result":{"attributeSupportList":[{"attributeSupportTab":0,"friendList":[)" +
                      friendEntry + "," + entry("22", "2024-05-02 10:00:00") + R"(],"supporterList":[)" +
                      friendEntry + "]}]}}"));
    auto friends = list->getFriendListByTab(0);
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0]->accountId, 22); // by login date: the play time is not the friend's
    const ConfigSupporter* f = friends[1];
    // Friends and supporters share one list type, so the object's class is what tells them apart;
    // the cast succeeds here and fails for the supporter read from the same text below.
    EXPECT_NE(dynamic_cast<const ConfigFriend*>(f), nullptr);
    // A friend's play time is filled from the login date, so code that shows or sorts by
    // lastPlayTime still has a value to work with.
    EXPECT_EQ(f->lastPlayTime, "2024-05-01 10:00:00");
    EXPECT_EQ(f->rank, 4);
    EXPECT_FALSE(f->isFriendFull);
    EXPECT_TRUE(f->isLove);
    EXPECT_EQ(f->attributeSupportType, 99);
    EXPECT_TRUE(f->isFriend);
    EXPECT_EQ(f->supportCardDto.cardId, 2);
    // The same element as a supporter reads them all.
    auto supporters = list->getSupporterListByTab(0);
    ASSERT_EQ(supporters.size(), 1u);
    EXPECT_EQ(dynamic_cast<const ConfigFriend*>(supporters[0]), nullptr);
    EXPECT_EQ(supporters[0]->rank, 40);
    EXPECT_EQ(supporters[0]->lastPlayTime, "2024-06-01 10:00:00");
    EXPECT_EQ(supporters[0]->attributeSupportType, 3);
}

// The answer itself names no quest. The list goes from _questId 100 through the quest row to group
// 5001 and files the friends under that group and tab 2, so the ordinary friend list of tab 2
// stays empty. This needs the quest and group rows and _questId in place before setup runs.
TEST_F(ConfigSupporterListTest, LimitedListsPerQuestGroup) {
    MQuest quest;
    quest.questId = 100;
    quest.questGroupId = 5001;
    MQuestDao::updateEntity(quest);
    MQuestGroup group;
    group.questGroupId = 5001;
    group.joinConditionType = 1;
    group.planEventId = 9;
    MQuestGroupDao::updateEntity(group);
    auto* list = ConfigSupporterList::getInstance();
    list->_questId = 100;
    const std::string answer =
        R"({"result":{"attributeSupportList":[{"attributeSupportTab":2,"friendList":[)" +
        entry("11", "2024-05-01 10:00:00") + "," + entry("12", "2024-05-03 09:00:00") + "]}]}}";
    list->setup(parse(answer));
    EXPECT_TRUE(list->isExistLimitFriendShowList(2, 5001));
    // The answer has a friend list but no supporter list for this tab, and the two are tracked
    // apart, so one can exist without the other.
    EXPECT_FALSE(list->isExistLimitSupporterList(2, 5001));
    auto shown = list->getLimitFriendShowList(2, 5001);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->accountId, 12);
    EXPECT_TRUE(list->getFriendListByTab(2).empty());
    EXPECT_EQ(list->_planEventId, 9);
    // The time is noted when a group's limited list first arrives. A later answer for the same
    // group must not move it.
    const double first = list->_limitListTimes.at(5001);
    list->setup(parse(answer));
    EXPECT_EQ(list->_limitListTimes.at(5001), first);
}

// Uses older than the term of 30 minutes no longer count. Account 11 was used 40, 20 and 5 minutes
// ago, which leaves two uses and reaches the limit of 2, so it is left out. Account 12 has one use
// and may still be offered.
TEST_F(ConfigSupporterListTest, BodyLeavesOutFriendsUsedTooOften) {
    appConfig("same_support_ignore_term_min", "30");
    appConfig("same_support_enabled_count", "2");
    auto* list = ConfigSupporterList::getInstance();
    // The time is read once so that all the uses are placed against the same moment; usedTime is
    // in seconds, hence the factor of 60.
    const double now = TimeUtil::getTime();
    auto use = [&](std::int64_t id, double minutesAgo) {
        ConfigSupporter s;
        s.accountId = id;
        s.usedTime = now - minutesAgo * 60;
        list->_usedSupporterHistory.push_back(s);
    };
    use(11, 40);
    use(11, 20);
    use(11, 5);
    use(12, 10);
    list->_questId = 100;
    list->_currentTab = 3;
    // The tab is sent once per request for it. The first putBack includes it and uses the flag up,
    // so the second body, checked below, has no tab.
    list->_sendCurrentTab = true;
    ValueMap body = list->putBack();
    EXPECT_EQ(body["questId"].asInt64(), 100);
    ASSERT_EQ(body["ommitAccountIdList"].asValueVector().size(), 1u);
    EXPECT_EQ(body["ommitAccountIdList"].asValueVector()[0].asString(), "11");
    EXPECT_EQ(body["attributeSupportTab"].asInt(), 3);
    // Building the body also trims the history: of the four uses, the one from 40 minutes ago is
    // gone afterwards.
    EXPECT_EQ(list->_usedSupporterHistory.size(), 3u);
    EXPECT_EQ(list->putBack().count("attributeSupportTab"), 0u);

    // A count of 0: every friend still in the history is left out, in numeric order.
    appConfig("same_support_enabled_count", "0");
    list->_usedSupporterHistory.clear();
    use(200, 1);
    use(31, 1);
    // The order tells numbers from text: 31 comes before 200, while sorted as strings "200" would
    // come first.
    auto ids = list->putBack()["ommitAccountIdList"].asValueVector();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].asString(), "31");
    EXPECT_EQ(ids[1].asString(), "200");
}

} // namespace

namespace {

// A reply of tab 5 with n friends.
std::string friends(std::size_t n) {
    std::string list;
    // The comma goes in front of each entry except the first, so the array stays valid JSON for
    // any n, 0 included. All entries share one date, and the ids run from 200001.
    for (std::size_t i = 0; i < n; ++i)
        list += std::string(i ? "," : "") + entry(std::to_string(200001 + i).c_str(), "2025-12-10 15:00:00");
    return R"({"status":0,"result":{"attributeSupportList":[{"attributeSupportTab":5,"supporterList":[],)"
           R"("friendList":[)" +
           list + "]}]}}";
}

} // namespace

// A list longer than the screen lists is refused as unreadable (the request layer's error
// road), and the lists held before stay.
// The NPC list takes over the caller's reference of each supporter; a new list lets the old
// ones go and a clear lets the last ones go.
TEST_F(ConfigSupporterListTest, TheNpcListHoldsOnlyItsLatestSupporters) {
    // A new supporter has one reference, and the list takes that one over without adding its own.
    // With the test's extra retain the count is 2 while the list holds it and 1 once the list lets
    // go. The caller must not release what it has handed over.
    ConfigSupporterList* list = ConfigSupporterList::getInstance();
    auto made = [](int n) {
        ConfigSupporterList::List out;
        for (int i = 0; i < n; ++i)
            out.push_back(new ConfigSupporter());
        return out;
    };
    const ConfigSupporterList::List first = made(3);
    for (ConfigSupporter* s : first)
        s->retain(); // the test's own look at them
    list->setNpcSupporterList(first);
    for (ConfigSupporter* s : first)
        EXPECT_EQ(s->getReferenceCount(), 2u);
    const ConfigSupporterList::List second = made(2);
    // The first of the two gets an extra reference so that it can be looked at after the clear.
    // The other has the list as its sole holder and must not be touched once the list is cleared.
    second.front()->retain();
    list->setNpcSupporterList(second);
    for (ConfigSupporter* s : first) {
        EXPECT_EQ(s->getReferenceCount(), 1u) << "let go by the list";
        s->release();
    }
    // The comparison is of pointers, so the list holds the very objects it was given, in the same
    // order.
    EXPECT_EQ(list->getNpcSupporterList(), second);
    EXPECT_EQ(second.front()->getReferenceCount(), 2u);
    list->clearNpcSupporterList();
    EXPECT_EQ(second.front()->getReferenceCount(), 1u);
    second.front()->release();
}

// The cases run in order on one list, and "held" is what the last accepted reply left. Three rows
// are read, one row over the limit is refused and leaves the 3, exactly the limit is accepted, and
// 10000 is refused and leaves the full list. A refusal thus reaches the caller as false from
// fromJSON, never as a shortened list.
TEST_F(ConfigSupporterListTest, ListsLongerThanTheScreenAreRefused) {
    ConfigSupporterList* list = ConfigSupporterList::getInstance();
    const struct {
        std::size_t rows;
        bool read;
        std::size_t held;
    } cases[] = {
        {3, true, 3},
        {replylimits::kMaxSupporterRows + 1, false, 3},
        {replylimits::kMaxSupporterRows, true, replylimits::kMaxSupporterRows},
        {10000, false, replylimits::kMaxSupporterRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(list->fromJSON(friends(c.rows)), c.read);
        EXPECT_EQ(list->getFriendListByTab(5).size(), c.held);
    }
}
