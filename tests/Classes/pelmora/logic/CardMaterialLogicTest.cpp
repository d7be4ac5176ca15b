// The merge of parted princes and spent materials against the fixture server: what it
// sends, that every merge sent empties the lists (a failed one's ids are not sent again),
// and which remembered training materials it drops.
#include "Classes/pelmora/logic/CardMaterialLogic.h"

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// Queues card ids in the two static lists of CardMaterialLogic, calls merge() and checks what
// reached the fixture server and what is left in memory. A test sets the reply first, then merges,
// then calls waitIdle() so that the reply has been handled before the body, the events or the
// remembered materials are read. The lists and the remembered data belong to the whole process, so
// they are emptied before and after each test.
class CardMaterialLogicTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        CardMaterialLogic::goodbyeCardIds().clear();
        CardMaterialLogic::usedMaterialCardIds().clear();
        ConfigCardEnhance::s_onMemorySaveData = ConfigCardEnhance::OnMemorySaveData();
    }
    void TearDown() override {
        CardMaterialLogic::goodbyeCardIds().clear();
        CardMaterialLogic::usedMaterialCardIds().clear();
        ConfigCardEnhance::s_onMemorySaveData = ConfigCardEnhance::OnMemorySaveData();
        GameRequestTest::TearDown();
    }
    static void card(std::int64_t userCardId, std::int64_t cardId) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardCount = 1;
        TUserCardDao::updateEntity(c);
    }
    // Counts merge requests by path, so other requests to the server do not disturb the number;
    // each comparison adds 0 or 1.
    size_t merges() {
        size_t n = 0;
        for (const std::string& path : server->apiPaths())
            n += path == "card/material/merge";
        return n;
    }
    Listener listener;
};

TEST_F(CardMaterialLogicTest, NothingPendingSendsNothing) {
    EXPECT_FALSE(CardMaterialLogic::merge(&listener));
    waitIdle();
    EXPECT_EQ(merges(), 0u);
}

// Status 2 ends in an error event and status 0 in an end event, yet the lists and the merging flag
// must come out the same.
TEST_F(CardMaterialLogicTest, EveryMergeSentEmptiesTheListsAndAFailedOneIsNotSentAgain) {
    struct Case {
        const char* what;
        const char* reply;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"refused", R"({"status":2,"result":{}})", {"error card/material/merge"}},
        {"taken", R"({"status":0,"result":{"updateList":[],"deleteList":[]}})", {"end card/material/merge"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The repeated id stands for two copies of one master card. The request keeps both, so the
        // lists must not be turned into sets.
        CardMaterialLogic::goodbyeCardIds() = {10031, 10031};
        CardMaterialLogic::usedMaterialCardIds() = {90001};
        listener.events.clear();
        server->setReply("card/material/merge", c.reply);
        ASSERT_TRUE(CardMaterialLogic::merge(&listener));
        // Checked before waitIdle(): the lists are emptied when the request is sent and not when
        // the reply comes. That is why a refused merge has nothing to send again.
        EXPECT_TRUE(CardMaterialLogic::goodbyeCardIds().empty());
        EXPECT_TRUE(CardMaterialLogic::usedMaterialCardIds().empty());
        EXPECT_FALSE(CardMaterialLogic::merge(&listener)) << "nothing left to send";
        waitIdle();
        EXPECT_EQ(lastBody(), R"({"cardIds":["10031","10031","90001"]})") << "repeats kept, farewell first";
        EXPECT_EQ(listener.events, c.events);
        // The flag has to drop after an error too, or later merges would be refused.
        EXPECT_FALSE(testsupport::TestAccess::mergingOf<CardMaterialLogic>());
        EXPECT_FALSE(CardMaterialLogic::merge(&listener)) << "the failed ids do not go again";
    }
    EXPECT_EQ(merges(), 2u);
}

TEST_F(CardMaterialLogicTest, IdsAddedWhileAMergeIsOutWaitForTheNext) {
    server->setReply("card/material/merge", R"({"status":0,"result":{}})");
    CardMaterialLogic::goodbyeCardIds() = {10031};
    ASSERT_TRUE(CardMaterialLogic::merge(nullptr));
    // This id arrives between sending and reply. Handling the reply must leave the list alone, or
    // 10021 would be lost without having been sent.
    CardMaterialLogic::goodbyeCardIds().push_back(10021);
    waitIdle();
    EXPECT_EQ(CardMaterialLogic::goodbyeCardIds(), (std::vector<std::int64_t>{10021}));
    ASSERT_TRUE(CardMaterialLogic::merge(nullptr));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"cardIds":["10021"]})");
}

// A merge asked for while one is out is refused: the shared request keeps the first one's ids
// and delegate, and what was queued since waits for the next merge.
TEST_F(CardMaterialLogicTest, ASecondMergeWhileOneIsOutIsRefused) {
    server->setReply("card/material/merge", R"({"status":0,"result":{}})");
    CardMaterialLogic::goodbyeCardIds() = {10031};
    ASSERT_TRUE(CardMaterialLogic::merge(&listener));
    ASSERT_TRUE(testsupport::TestAccess::mergingOf<CardMaterialLogic>());
    Listener second;
    // A waiting id makes sure that the refusal below comes from the merge under way and not from
    // empty lists.
    CardMaterialLogic::usedMaterialCardIds() = {90001};
    EXPECT_FALSE(CardMaterialLogic::merge(&second));
    waitIdle();
    EXPECT_EQ(merges(), 1u);
    EXPECT_EQ(lastBody(), R"({"cardIds":["10031"]})");
    EXPECT_EQ(listener.events, std::vector<std::string>{"end card/material/merge"});
    EXPECT_TRUE(second.events.empty());
    EXPECT_EQ(CardMaterialLogic::usedMaterialCardIds(), (std::vector<std::int64_t>{90001}));
}

TEST_F(CardMaterialLogicTest, RememberedMaterialsOfAUsedUpMasterWithTwoRowsGo) {
    server->setReply("card/material/merge", R"({"status":0,"result":{}})");
    card(1, 90001); // two rows of the used-up master: dropped
    card(2, 90001);
    card(3, 90002); // one row of a used-up master: kept
    card(4, 90003); // not used up: kept
    // A reference, so the checks below see the list as the merge leaves it.
    ConfigCardEnhance::OnMemorySaveData& memory = ConfigCardEnhance::s_onMemorySaveData;
    // The mixed order shows that dropping 1 and 2 leaves the others in place: {4, 1, 3, 2} becomes
    // {4, 3}.
    memory.materialUserCardIds = {4, 1, 3, 2};
    // Farewell ids alone leave the remembered materials as they are.
    CardMaterialLogic::goodbyeCardIds() = {90001};
    ASSERT_TRUE(CardMaterialLogic::merge(nullptr));
    waitIdle();
    EXPECT_EQ(memory.materialUserCardIds, (std::vector<std::int64_t>{4, 1, 3, 2}));
    // Master 90001 has rows 1 and 2, so both ids go; 90002 has only row 3, which stays although
    // its master was used as well.
    CardMaterialLogic::usedMaterialCardIds() = {90001, 90002};
    ASSERT_TRUE(CardMaterialLogic::merge(nullptr));
    waitIdle();
    EXPECT_EQ(memory.materialUserCardIds, (std::vector<std::int64_t>{4, 3}));
}

} // namespace
