// Prince training end to end: the material merge and training bodies as the fixture server
// gets them, their replies in the player's tables, and the kept training selection.
#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;
using namespace std::chrono_literals;

constexpr std::int64_t kBase = 5000000001LL, kA = 5000000002LL, kB = 5000000003LL;

void clearTables() {
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
    TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
}

void card(std::int64_t id, int count, int skillLevel = 0) {
    TUserCard c;
    c.userCardId = id;
    c.cardCount = count;
    if (skillLevel) {
        TUserCardSkill s;
        s.skillId = 77;
        s.skillLevel = skillLevel;
        c.skillJson.push_back(s);
    }
    TUserCardDao::updateEntity(c);
}

class ConfigCardEnhanceTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        clearTables();
        ConfigCardEnhance::s_onMemorySaveData = ConfigCardEnhance::OnMemorySaveData();
    }
    void TearDown() override {
        if (enhance) enhance->release();
        ConfigCardMaterial::getInstance()->setDelegate(nullptr);
        ConfigCardMaterial::destroyInstance();
        clearTables();
        GameRequestTest::TearDown();
    }
    ConfigCardEnhance* enhance = nullptr;
    Listener listener;
};

TEST_F(ConfigCardEnhanceTest, AMaterialMergeUpdatesAndDeletesTheListedCards) {
    card(kA, 1);
    card(kB, 1);
    server->setReply("card/material/merge",
                     R"({"status":0,"result":{"updateList":[{"userCardId":5000000002,"cardCount":4}],)"
                     R"("deleteList":[{"userCardId":5000000003}]}})");
    ConfigCardMaterial* merge = ConfigCardMaterial::getInstance();
    merge->setCardIds({kA, kB});
    merge->setDelegate(&listener);
    ASSERT_TRUE(merge->sendTo(ConfigCardMaterial::RequestTag, false, false));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"cardIds":["5000000002","5000000003"]})");
    EXPECT_EQ(TUserCardDao::selectById(kA).cardCount, 4);
    EXPECT_FALSE(TUserCardDao::isById(kB));
}

// A merge's ids go once: the request's own list is empty after its body left, so a re-send
// from the owner's error popup after a failure does not send them again, and its success
// still reaches the rules.
TEST_F(ConfigCardEnhanceTest, AMergeSentAgainAfterAFailureDoesNotSendItsIdsAgain) {
    card(kA, 1);
    card(kB, 1);
    CardMaterialLogic::goodbyeCardIds() = {kA, kB};
    CardMaterialLogic::usedMaterialCardIds().clear();
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    drop.count = 1;
    server->setFault("card/material/merge", drop);
    server->setReply("card/material/merge",
                     R"({"status":0,"result":{"deleteList":[{"userCardId":5000000002}]}})");
    ASSERT_TRUE(CardMaterialLogic::merge(&listener));
    EXPECT_TRUE(ConfigCardMaterial::getInstance()->getCardIds().empty());
    waitIdle();
    ASSERT_TRUE(pumpUntil([this] { return !listener.events.empty(); }, 20s));
    EXPECT_EQ(listener.events.back(), "error card/material/merge");
    EXPECT_FALSE(testsupport::TestAccess::mergingOf<CardMaterialLogic>())
        << "the failure is heard: another merge may go";
    EXPECT_TRUE(CardMaterialLogic::goodbyeCardIds().empty());
    EXPECT_EQ(lastBody(), R"({"cardIds":["5000000002","5000000003"]})");

    listener.events.clear();
    ASSERT_TRUE(ConfigCardMaterial::getInstance()->retryRequest());
    waitIdle();
    ASSERT_TRUE(pumpUntil([this] { return !listener.events.empty(); }, 10s));
    EXPECT_EQ(listener.events.back(), "end card/material/merge");
    EXPECT_EQ(lastBody(), R"({"cardIds":[]})");
    EXPECT_TRUE(CardMaterialLogic::goodbyeCardIds().empty());
}

// A merge asked for while another request is out waits for the transport: the body that
// finally leaves still carries the ids.
TEST_F(ConfigCardEnhanceTest, AMergePutOffByARequestInFlightStillSendsItsIds) {
    card(kA, 1);
    CardMaterialLogic::goodbyeCardIds() = {kA};
    CardMaterialLogic::usedMaterialCardIds().clear();
    fixture::Fault slow;
    slow.delay = 600ms;
    server->setFault("card/enhance/exec", slow);
    server->setReply("card/enhance/exec", R"({"status":0,"result":{}})");
    server->setReply("card/material/merge", R"({"status":0,"result":{}})");
    enhance = new ConfigCardEnhance();
    Listener other;
    enhance->setDelegate(&other);
    ASSERT_TRUE(enhance->sendTo("card/enhance/exec", false, false));
    ASSERT_EQ(HttpRequestCommon::getInstance()->queueSize(), 1u);
    ASSERT_TRUE(CardMaterialLogic::merge(&listener));
    EXPECT_EQ(ConfigCardMaterial::getInstance()->getCardIds(), (std::vector<std::int64_t>{kA}))
        << "nothing has left yet";
    ASSERT_TRUE(pumpUntil(
        [this] { return !listener.events.empty() && listener.events.back() == "end card/material/merge"; },
        10s));
    EXPECT_EQ(lastApiPath(), "card/material/merge");
    EXPECT_EQ(lastBody(), R"({"cardIds":["5000000002"]})");
    EXPECT_TRUE(ConfigCardMaterial::getInstance()->getCardIds().empty());
    enhance->setDelegate(nullptr);
}

TEST_F(ConfigCardEnhanceTest, ATrainingReplyRewritesTheBaseConsumesMaterialsAndReportsTheResult) {
    card(kBase, 1, 3);
    card(kA, 3);
    card(kB, 1);
    { // kB wears outfit 31: consumed, the outfit stays the player's, worn by nobody
        TUserCard worn = TUserCardDao::selectById(kB);
        worn.princeStyleId = 31;
        TUserCardDao::updateEntity(worn);
        TUserPrinceStyle style;
        style.accountId = PlatformUtils::getAccountId<long long>();
        style.princeStyleId = 31;
        style.status = 3;
        style.ownUserCardId = kB;
        TUserPrinceStyleDao::updateEntity(style);
    }
    server->setReply(
        "card/enhance/exec",
        R"({"status":0,"result":{"successType":2,"gold":1200,)"
        R"("card":{"userCardId":5000000001,"afterHp":900,"afterAttack":800,"afterHeal":70,)"
        R"("afterMaxLevel":60,"afterExp":5000,"afterLevel":31,"afterSaleGold":450,)"
        R"("isLimitBreak":1,"afterLimitBreakCount":2,)"
        R"("skillLevelUpList":[{"skillId":77,"afterSkillLevel":4},{"skillId":99,"afterSkillLevel":9}]},)"
        R"("removeList":[{"userCardId":5000000002,"cardCount":1}],)"
        R"("userCardStoryStatus":{"userCardId":5000000001,"cardId":10,"cardStorySeqNo":1,"playStatus":1}}})");
    enhance = new ConfigCardEnhance();
    enhance->setDelegate(&listener);
    ASSERT_TRUE(enhance->sendTo(kBase, {kA, kA, kB}));
    waitIdle();
    EXPECT_EQ(lastBody(),
              R"({"baseCardId":"5000000001","matCountList":[{"count":"1","userCardId":"5000000002"},)"
              R"({"count":"1","userCardId":"5000000002"},{"count":"1","userCardId":"5000000003"}]})");
    const TUserCard& base = TUserCardDao::selectById(kBase);
    EXPECT_EQ(base.hp, 900);
    EXPECT_EQ(base.attackPoint, 800);
    EXPECT_EQ(base.recoveryPoint, 70);
    EXPECT_EQ(base.cardLevel, 31);
    EXPECT_EQ(base.maxCardLevel, 60);
    EXPECT_EQ(base.limitBreakCount, 2);
    ASSERT_EQ(base.skillJson.size(), 1u);
    EXPECT_EQ(base.skillJson[0].skillLevel, 4);
    EXPECT_EQ(TUserCardDao::selectById(kA).cardCount, 1); // the stack lives on with its new count
    EXPECT_FALSE(TUserCardDao::isById(kB));               // left out of "removeList": used up
    const TUserPrinceStyle& released =
        TUserPrinceStyleDao::selectById(PlatformUtils::getAccountId<long long>(), 31);
    EXPECT_EQ(released.status, 2);
    EXPECT_EQ(released.ownUserCardId, 0);
    EXPECT_EQ(TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).gold, 1200);
    const ConfigCardEnhance::Result& r = enhance->result;
    EXPECT_EQ(r.successType, 2);
    EXPECT_TRUE(r.isLimitBreak);
    EXPECT_TRUE(r.isSkillLevelUp);
    EXPECT_FALSE(r.isNewStory); // "playStatus" 1 and no newly opened story
    EXPECT_TRUE(enhance->materialUserCardIds.empty());
    EXPECT_EQ(enhance->baseUserCardId, 0);

    // Same skill level, no "removeList", a story newly opened: materials stay, no level-up.
    card(kA, 3);
    server->setReply(
        "card/enhance/exec",
        R"({"status":0,"result":{"card":{"userCardId":5000000001,"skillLevelUpList":[{"skillId":77,"afterSkillLevel":4}]},)"
        R"("isNewOpenConditionUserCardStory":true}})");
    ASSERT_TRUE(enhance->sendTo(kBase, {kA}));
    waitIdle();
    EXPECT_TRUE(TUserCardDao::isById(kA));
    EXPECT_FALSE(enhance->result.isSkillLevelUp);
    EXPECT_FALSE(enhance->result.isLimitBreak);
    EXPECT_TRUE(enhance->result.isNewStory);
}

// A reply about a card the table does not hold adds no prince under id 0; the rest is read.
// The gold is an int in the table: a number past its range is kept at the top, never wrapped
// to a negative balance.
TEST_F(ConfigCardEnhanceTest, AReplyForACardNotHeldAddsNoPrinceButConsumesTheMaterials) {
    struct Case {
        const char* gold;
        int stored;
    };
    for (const Case& c : {Case{"300", 300}, Case{"3000000000", std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(c.gold);
        card(kA, 1);
        server->setReply("card/enhance/exec",
                         std::string(R"({"status":0,"result":{"successType":1,"gold":)") + c.gold +
                             R"(,"card":{"userCardId":5000000009,"afterHp":900,)"
                             R"("afterLevel":31},"removeList":[]}})");
        if (enhance) enhance->release();
        enhance = new ConfigCardEnhance();
        enhance->setDelegate(&listener);
        ASSERT_TRUE(enhance->sendTo(kBase, {kA}));
        waitIdle();
        EXPECT_FALSE(TUserCardDao::isById(0));
        EXPECT_FALSE(TUserCardDao::isById(5000000009LL));
        EXPECT_EQ(TUserCardDao::countAll(), 0) << "the material is used up, nothing is added";
        EXPECT_EQ(TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).gold, c.stored);
        EXPECT_EQ(enhance->result.successType, 1);
    }
}

// The kept selection keeps the training grid's sort settings (configSort): a fresh one
// starts from the one default (attribute, ascending, deck members first), and a reset brings it back.
TEST_F(ConfigCardEnhanceTest, TheKeptSelectionStartsFromTheTrainingDefaultSort) {
    auto& kept = ConfigCardEnhance::s_onMemorySaveData;
    kept.configSort.setSortType(ConfigSortPrince::SortType::Level);
    kept.configSort.setSelectAsc(false);
    kept.configSort.setSelectHighPriorityMembar(false);
    kept = ConfigCardEnhance::OnMemorySaveData();
    const ConfigSortPrince& defaults = ConfigCardEnhance::OnMemorySaveData::getDefaultConfigSort();
    EXPECT_EQ(&defaults, &ConfigCardEnhance::OnMemorySaveData::getDefaultConfigSort()) << "never a copy";
    const ConfigSortPrince& sort = kept.configSort;
    for (const ConfigSortPrince* s : {&defaults, &sort}) {
        EXPECT_EQ(s->getSortType(), ConfigSortPrince::SortType::Attr);
        EXPECT_TRUE(s->isSelectAsc());
        EXPECT_TRUE(s->isSelectHighPriorityMembar());
    }
    EXPECT_EQ(kept.baseUserCardId, 0);
    EXPECT_TRUE(kept.materialUserCardIds.empty());
    EXPECT_GE(kept.materialUserCardIds.capacity(), 10u);
}

TEST_F(ConfigCardEnhanceTest, TheKeptSelectionNeverHoldsMoreCopiesThanExistOutsideTheWarehouse) {
    auto& kept = ConfigCardEnhance::s_onMemorySaveData;
    card(kBase, 1);
    card(kA, 3);
    card(kB, 1);
    kept.setBaseUserCardId(kBase);
    kept.addMaterialUserCardId(kA, 1);
    kept.addMaterialUserCardId(kA, 5); // two more: three copies in all
    EXPECT_EQ(kept.materialUserCardIds, (std::vector<std::int64_t>{kA, kA, kA}));
    kept.setBaseUserCardId(12); // another base keeps the materials
    EXPECT_EQ(kept.materialUserCardIds.size(), 3u);
    kept.setBaseUserCardId(kBase);

    // [A, B, A, A] with A down to two copies keeps [A, B, A].
    kept.materialUserCardIds = {kA, kB, kA, kA};
    card(kA, 2);
    kept.validate();
    EXPECT_EQ(kept.materialUserCardIds, (std::vector<std::int64_t>{kA, kB, kA}));
    // A material moved into a warehouse is dropped.
    TUserCardWarehouseStatus stored;
    stored.userCardId = kB;
    stored.houseId = 1;
    TUserCardWarehouseStatusDao::updateEntity(stored);
    kept.validate();
    EXPECT_EQ(kept.materialUserCardIds, (std::vector<std::int64_t>{kA, kA}));
    // A stored base empties the whole selection.
    stored.userCardId = kBase;
    TUserCardWarehouseStatusDao::updateEntity(stored);
    kept.validate();
    EXPECT_EQ(kept.baseUserCardId, 0);
    EXPECT_TRUE(kept.materialUserCardIds.empty());

    kept.setBaseUserCardId(kA);
    kept.materialUserCardIds = {kA, kB, kA};
    kept.removeMaterialUserCardIdByIndex(3); // out of range: nothing
    kept.removeSameMaterialUserCardId(kA);
    EXPECT_EQ(kept.materialUserCardIds, (std::vector<std::int64_t>{kB}));
    kept.setBaseUserCardId(0);
    EXPECT_TRUE(kept.materialUserCardIds.empty());
}

} // namespace
