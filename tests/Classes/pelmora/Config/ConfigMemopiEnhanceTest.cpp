// Memory-piece training end to end: the body as the fixture server gets it, the reply in
// the player's tables (and a malformed one left out of them), and the kept selection.
#include "Classes/pelmora/Config/ConfigMemopiEnhance.h"

#include <string>
#include <vector>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// Each id lies above 4294967295, so an id cut to 32 bits in the request body, the reply or a table
// key would no longer match.
constexpr std::int64_t kBase = 7000000001LL, kA = 7000000002LL, kB = 7000000003LL;

// The tables are singletons that outlive a test, so the fixtures call this both before and after
// each one. The account table is emptied too, which is why the account row has to be written after
// this call.
void clearTables() {
    TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
}

// Writes one owned row, and a second call with the same id overwrites it. The selection tests use
// that to lower kA from 3 copies to 2. Each row shares memoryPieceId 40, so rows are told apart by
// userMemoryPieceId alone.
void piece(std::int64_t id, int copies, int level = 1) {
    TUserMemoryPiece p;
    p.userMemoryPieceId = id;
    p.memoryPieceId = 40;
    p.memoryPieceCount = copies;
    p.memoryPieceLevel = level;
    TUserMemoryPieceDao::updateEntity(p);
}

// Adds a request object, a listener and an account holding gold to the server fixture. A test
// writes its piece rows, calls send() with the reply to serve, then looks at the listener's
// events, at enhance->result and at the tables.
class ConfigMemopiEnhanceTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        clearTables();
        // Kept for the whole test because rows are stored and looked up under this id, whatever
        // account a reply names.
        account = PlatformUtils::getAccountId<long long>();
        TAccount a;
        a.accountId = account;
        // The starting balance. Tests where a reply must leave the gold alone look for this 5000
        // again, so no such reply may carry the same number.
        a.gold = 5000;
        TAccountDao::updateEntity(a);
        enhance = ConfigMemopiEnhance::create();
        // create() hands out an autoreleased object. Without this reference it could be freed when
        // the pool is drained while a request is still running. TearDown gives the reference back.
        enhance->retain();
        enhance->setDelegate(&listener);
    }
    void TearDown() override {
        // The listener is a member of this fixture and dies with it, so the request object must
        // let go of the pointer first, in case something else still holds that object after the
        // release.
        enhance->setDelegate(nullptr);
        enhance->release();
        clearTables();
        GameRequestTest::TearDown();
    }
    // Runs one request to its end. The reply has to be registered before sendTo, and waitIdle lets
    // the request finish so that the caller can check events and tables straight away. Without a
    // list, a single copy of kA is the material.
    void send(const std::string& reply, std::vector<std::int64_t> materials = {kA}) {
        server->setReply("piece/enhance/exec", reply);
        // Some tests send several times in a loop and compare the complete event list, so the
        // events of the round before must go.
        listener.events.clear();
        // A fatal assertion in a helper leaves the helper, not the test that called it. If sendTo
        // refuses, the wait is skipped and the caller goes on with an empty event list.
        ASSERT_TRUE(enhance->sendTo(kBase, materials));
        waitIdle();
    }
    // Reads the stored row each time, so a check sees what the reply handling wrote and not a
    // value held by the request object.
    int gold() const { return TAccountDao::selectById(account).gold; }

    long long account = 0;
    ConfigMemopiEnhance* enhance = nullptr;
    Listener listener;
};

// The complete body is compared as text, so key order, spacing and the quoted numbers all count.
// Two copies of kA give two entries with count "1", not one entry with count "2", and no materials
// give an empty list instead of a missing key.
TEST_F(ConfigMemopiEnhanceTest, TheBodyListsEveryCopyAsDecimalText) {
    const struct {
        std::vector<std::int64_t> materials;
        const char* list;
    } cases[] = {
        {{kA, kA, kB},
         R"([{"count":"1","userMemoryPieceId":"7000000002"},{"count":"1","userMemoryPieceId":"7000000002"},)"
         R"({"count":"1","userMemoryPieceId":"7000000003"}])"},
        {{}, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // No piece rows exist in this test, yet the request goes out: sendTo does not demand that
        // the base or the materials are found in the table. The empty result keeps the tables as
        // they are between the rounds.
        send(R"({"status":0,"result":{}})", c.materials);
        EXPECT_EQ(lastApiPath(), "piece/enhance/exec");
        EXPECT_EQ(lastBody(),
                  std::string(R"({"baseUserMemoryPieceId":"7000000001","materialMemoryPieceList":)") +
                      c.list + "}");
    }
}

// The rows before the request match what is spent: two of the three copies of kA, which leaves 1,
// and the single copy of kB, whose row must disappear.
TEST_F(ConfigMemopiEnhanceTest, AWholeReplyWritesThePieceMaterialsStoryAndGold) {
    piece(kBase, 1);
    piece(kA, 3);
    piece(kB, 1);
    // The reply mixes ids as text and as plain numbers, and the removal list names 7000000099, for
    // which there is no row, so removing an unknown id has to be harmless. The story row names
    // account 1 on purpose, to show that this id is not used for storing.
    send(R"({"status":0,"result":{"successType":2,"gold":1200,
        "enhanceMemoryPiece":{"userMemoryPieceId":"7000000001","memoryPieceId":"40","beforeLevel":3,
            "afterLevel":9,"upperLevel":6,"afterHp":1250,"upperHp":250,"isLimitBreak":1,"isExtraSkill":0,
            "isOpenStory":1,"afterSpecialSkillId":"9000000001"},
        "tUserMemoryPiece":{"userMemoryPieceId":"7000000001","memoryPieceId":"40","memoryPieceLevel":9,
            "memoryPieceCount":1,"hp":1250},
        "tStoryStatus":{"accountId":"1","storyId":"300","storyType":4,"playStatus":0},
        "updateMaterialMemoryPiece":[{"userMemoryPieceId":"7000000002","memoryPieceId":"40","memoryPieceCount":1}],
        "removeUserMemoryPieceIds":["7000000003", 7000000099]}})",
         {kA, kA, kB});
    EXPECT_EQ(listener.events, std::vector<std::string>{"end piece/enhance/exec"});
    const ConfigMemopiEnhance::Result& r = enhance->result;
    EXPECT_EQ(r.successType, 2);
    EXPECT_EQ(r.enhanceMemoryPiece.userMemoryPieceId, kBase);
    EXPECT_EQ(r.enhanceMemoryPiece.beforeLevel, 3);
    EXPECT_EQ(r.enhanceMemoryPiece.afterLevel, 9);
    EXPECT_EQ(r.enhanceMemoryPiece.upperHp, 250);
    // The flags arrive as the numbers 1 and 0 and are kept as booleans.
    EXPECT_TRUE(r.enhanceMemoryPiece.isLimitBreak);
    EXPECT_TRUE(r.enhanceMemoryPiece.isOpenStory);
    EXPECT_FALSE(r.enhanceMemoryPiece.isExtraSkill);
    EXPECT_EQ(r.enhanceMemoryPiece.afterSpecialSkillId, 9000000001LL);
    EXPECT_EQ(r.enhanceMemoryPiece.beforeAttack, 0); // absent keys stay zero
    EXPECT_EQ(TUserMemoryPieceDao::selectById(kBase).memoryPieceLevel, 9);
    EXPECT_EQ(TUserMemoryPieceDao::selectById(kA).memoryPieceCount, 1);
    EXPECT_FALSE(TUserMemoryPieceDao::isById(kB));
    // The gold in a reply is the new balance and not a price: 5000 becomes 1200, not 3800.
    EXPECT_EQ(gold(), 1200);
    ASSERT_TRUE(TStoryStatusDao::isById(account, 300));
    EXPECT_EQ(TStoryStatusDao::selectById(account, 300).storyType, 4); // stored under this account
}

// A missing "gold" key must be told apart from a balance of 0. If it were read with a default,
// this reply would wipe the 5000, although the rest of it is applied and raises the piece from
// level 1 to 2.
TEST_F(ConfigMemopiEnhanceTest, AReplyWithoutTheBalanceKeepsTheGold) {
    piece(kBase, 1);
    send(R"({"status":0,"result":{"successType":0,
        "enhanceMemoryPiece":{"userMemoryPieceId":"7000000001","afterLevel":2},
        "tUserMemoryPiece":{"userMemoryPieceId":"7000000001","memoryPieceLevel":2,"memoryPieceCount":1}}})");
    EXPECT_EQ(listener.events, std::vector<std::string>{"end piece/enhance/exec"});
    EXPECT_EQ(gold(), 5000);
    EXPECT_EQ(TUserMemoryPieceDao::selectById(kBase).memoryPieceLevel, 2);
}

// A "result" that is present but empty counts as success, while a reply with no "result" at all is
// an error in AReplyWithoutThePieceAppliesNothingAndFails. The base starts at level 3 so that a
// row overwritten with defaults would show.
TEST_F(ConfigMemopiEnhanceTest, AnEmptyResultIsASuccessThatAppliesNothing) {
    piece(kBase, 1, 3);
    piece(kA, 1);
    send(R"({"status":0,"result":{}})");
    EXPECT_EQ(listener.events, std::vector<std::string>{"end piece/enhance/exec"});
    EXPECT_EQ(enhance->result.successType, 0);
    EXPECT_EQ(enhance->result.enhanceMemoryPiece.afterLevel, 0);
    EXPECT_EQ(TUserMemoryPieceDao::selectById(kBase).memoryPieceLevel, 3);
    EXPECT_TRUE(TUserMemoryPieceDao::isById(kA));
    EXPECT_EQ(gold(), 5000);
}

// 4294967396 is 2^32 + 100 and would turn into 100 if it were cut to 32 bits. It is held at
// 2147483647 instead, and a negative balance is held at 0.
TEST_F(ConfigMemopiEnhanceTest, ABalanceBeyondTheIntRangeDoesNotWrap) {
    struct Case {
        const char* gold;
        int expected;
    } cases[] = {{"4294967396", 2147483647}, {"-5", 0}, {"1200", 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // The previous round raised the base to level 2, so both rows are written anew. The gold
        // is not set back, but each expected balance differs from the one before it, so a reply
        // that wrote nothing would still be noticed.
        piece(kBase, 1);
        piece(kA, 1);
        send(
            std::string(R"({"status":0,"result":{"successType":0,"gold":)") + c.gold +
            R"(,"enhanceMemoryPiece":{"userMemoryPieceId":"7000000001","afterLevel":2},)"
            R"("tUserMemoryPiece":{"userMemoryPieceId":"7000000001","memoryPieceLevel":2,"memoryPieceCount":1}}})");
        EXPECT_EQ(gold(), c.expected);
    }
}

// The replies lack, in turn, the result, the "enhanceMemoryPiece" map and the "tUserMemoryPiece"
// map. The last two also carry gold 1, level 50 and a removal of kA, so the check for both maps
// has to come before the first write. Otherwise half of a reply would stay in the tables.
TEST_F(ConfigMemopiEnhanceTest, AReplyWithoutThePieceAppliesNothingAndFails) {
    const char* replies[] = {
        R"({"status":0})",
        R"({"status":0,"result":{"gold":1,"tUserMemoryPiece":{"userMemoryPieceId":"7000000001","memoryPieceLevel":50},
            "removeUserMemoryPieceIds":["7000000002"]}})",
        R"({"status":0,"result":{"gold":1,"enhanceMemoryPiece":{"userMemoryPieceId":"7000000001","afterLevel":50},
            "removeUserMemoryPieceIds":["7000000002"]}})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        piece(kBase, 1, 3);
        piece(kA, 1);
        send(reply);
        // The status is 0 in each of these replies, so the error comes from the missing content
        // and not from a refusal by the server.
        EXPECT_EQ(listener.events, std::vector<std::string>{"error piece/enhance/exec"});
        // The third reply does hold afterLevel 50, so a failed reply must not leave its values in
        // the result either.
        EXPECT_EQ(enhance->result.enhanceMemoryPiece.afterLevel, 0);
        EXPECT_EQ(TUserMemoryPieceDao::selectById(kBase).memoryPieceLevel, 3);
        EXPECT_TRUE(TUserMemoryPieceDao::isById(kA));
        EXPECT_EQ(gold(), 5000);
    }
}

// Works on a selection of its own, not on the static one that ConfigMemopiEnhance holds, so no
// choice leaks between tests. The tables are still cleared, because adding and validating
// materials depends on the copies in the piece table.
class MemopiTrainingSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { clearTables(); }
    void TearDown() override { clearTables(); }
    ConfigMemopiEnhance::OnMemorySaveData kept;
};

// The kept selection keeps the training grid's sort settings (configSort): a fresh one
// starts from the one default (level, descending, deck members first), whichever selection is asked for it.
TEST_F(MemopiTrainingSelectionTest, StartsEmptyFromTheTrainingDefaultSort) {
    // Each setting is moved away from its default first, and a base is chosen, so anything that
    // survived the assignment below would be seen.
    kept.configSort.setSortType(ConfigSortMemopi::SortType::Hp);
    kept.configSort.setSelectAsc(true);
    kept.configSort.setSelectHighPriorityMembar(false);
    kept.setBaseUserMemoryPieceId(kBase);
    kept = ConfigMemopiEnhance::OnMemorySaveData();
    const ConfigSortMemopi& defaults = kept.getDefaultConfigSort();
    // Compares addresses and not values: two selections must hand out the very same default
    // object.
    EXPECT_EQ(&defaults, &ConfigMemopiEnhance::s_onMemorySaveData.getDefaultConfigSort()) << "never a copy";
    const ConfigSortMemopi& sort = kept.configSort;
    for (const ConfigSortMemopi* s : {&defaults, &sort}) {
        EXPECT_EQ(s->getSortType(), ConfigSortMemopi::SortType::Level);
        EXPECT_FALSE(s->isSelectAsc());
        EXPECT_TRUE(s->isSelectHighPriorityMembar());
    }
    EXPECT_EQ(kept.baseUserMemoryPieceId, 0);
    EXPECT_TRUE(kept.materialUserMemoryPieceIdList.empty());
    // The list is empty but already has room for at least ten materials.
    EXPECT_GE(kept.materialUserMemoryPieceIdList.capacity(), 10u);
}

// The limit is the row's copy count less the entries already chosen. With 3 copies of kA, adding 2
// and then asking for 5 gives 2 + 1 = 3 entries. An id without a row has no copies, so kB adds
// nothing.
TEST_F(MemopiTrainingSelectionTest, MaterialsNeverOutnumberTheCopies) {
    piece(kA, 3);
    kept.setBaseUserMemoryPieceId(kBase);
    kept.addMaterialUserMemoryPieceId(kA, 2);
    kept.addMaterialUserMemoryPieceId(kA, 5); // one copy left
    kept.addMaterialUserMemoryPieceId(kB, 1); // no such row
    EXPECT_EQ(kept.materialUserMemoryPieceIdList, (std::vector<std::int64_t>{kA, kA, kA}));
    // The valid positions are 0 to 2. These two lie just outside either end and must be ignored.
    for (int index : {-1, 3}) {
        kept.removeMaterialUserMemoryPieceIdByIndex(index);
        EXPECT_EQ(kept.materialUserMemoryPieceIdList.size(), 3u) << index;
    }
    // Removing by index takes one entry and leaves the other copies of the same id, while
    // removeSameMaterialUserMemoryPieceId further down takes out the remaining two at once.
    kept.removeMaterialUserMemoryPieceIdByIndex(0);
    EXPECT_EQ(kept.materialUserMemoryPieceIdList.size(), 2u);
    EXPECT_TRUE(kept.isMaterialUserMemoryPieceIdContain(kA));
    kept.removeSameMaterialUserMemoryPieceId(kA);
    EXPECT_FALSE(kept.isMaterialUserMemoryPieceIdContain(kA));
}

// Neither kBase nor 42 has a row here, so setting a base does not check ownership; validate() does
// that. An id of 0 or below means no base: -1 is stored as 0, and the materials go with it.
TEST_F(MemopiTrainingSelectionTest, ANewBaseKeepsTheMaterialsAndNoBaseDropsThem) {
    piece(kA, 2);
    const struct {
        std::int64_t base;
        bool keeps;
    } cases[] = {{42, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        kept.setBaseUserMemoryPieceId(kBase);
        kept.addMaterialUserMemoryPieceId(kA, 1);
        kept.setBaseUserMemoryPieceId(c.base);
        EXPECT_EQ(kept.baseUserMemoryPieceId, c.keeps ? c.base : 0);
        EXPECT_EQ(kept.materialUserMemoryPieceIdList.empty(), !c.keeps);
        // The round with base 42 keeps its material, so the list is emptied before the next round
        // starts.
        kept.removeAllMaterialUserMemoryPieceId();
    }
}

// With two copies of kA left and kB gone, the list kA, kB, kA, kA is cut to kA, kA: kB has no row,
// and the third kA is beyond the copies owned. The base row still exists, so the base stays.
TEST_F(MemopiTrainingSelectionTest, ValidateKeepsTheEarliestEntriesOfTheCopiesStillOwned) {
    piece(kBase, 1);
    piece(kA, 3);
    piece(kB, 1);
    kept.setBaseUserMemoryPieceId(kBase);
    // Written straight into the list, past the limit that addMaterialUserMemoryPieceId keeps, so
    // that validate() alone decides what remains.
    kept.materialUserMemoryPieceIdList = {kA, kB, kA, kA};
    piece(kA, 2);
    TUserMemoryPieceDao::deleteEntity(TUserMemoryPieceDao::selectById(kB));
    kept.validate();
    EXPECT_EQ(kept.baseUserMemoryPieceId, kBase);
    EXPECT_EQ(kept.materialUserMemoryPieceIdList, (std::vector<std::int64_t>{kA, kA}));

    // A base the player no longer owns, or none at all, takes the materials with it.
    TUserMemoryPieceDao::deleteEntity(TUserMemoryPieceDao::selectById(kBase));
    kept.validate();
    EXPECT_EQ(kept.baseUserMemoryPieceId, 0);
    EXPECT_TRUE(kept.materialUserMemoryPieceIdList.empty());
    // Two copies of kA are still owned, so it is the missing base that makes validate() drop this
    // entry.
    kept.materialUserMemoryPieceIdList = {kA};
    kept.validate();
    EXPECT_TRUE(kept.materialUserMemoryPieceIdList.empty());
}

} // namespace
