// A draw or exchange reply becomes the result list the animation and result screens walk,
// and reaches the player's tables; a reply that is no result leaves the last list alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr long long kMe = 42;

class ConfigGachaTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        gacha = ConfigGacha::getInstance();
    }
    void TearDown() override {
        ConfigGacha::destroyInstance();
        ConfigMemopiInfo::destroyInstance();
        TAccountDao::destroyInstance();
        TUserItemDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserCardBookDao::destroyInstance();
        PlatformUtils::resetForTests();
    }
    // The result list as one token per entry: the card id, or the marker key it carries.
    std::vector<std::string> results() {
        std::vector<std::string> out;
        for (const Value& v : gacha->getResultList()) {
            const ValueMap& e = v.asValueMap();
            std::string t;
            for (const char* marker : {"gold", "gachaPoint", "freeCoin", "orb", "dearnessPoint"})
                if (e.count(marker)) t = marker;
            if (t.empty() && e.count("cardId")) t = "card" + e.at("cardId").asString();
            if (t.empty() && e.count("itemId")) t = "item" + e.at("itemId").asString();
            if (e.count("sendPresentBoxFlg") && e.at("sendPresentBoxFlg").asInt()) t += "(box)";
            out.push_back(t.empty() ? "?" : t);
        }
        return out;
    }
    bool draw(const std::string& result) {
        return gacha->fromJSON(R"({"status":0,"result":)" + result + "}");
    }
    ConfigGacha* gacha = nullptr;
};

TEST_F(ConfigGachaTest, TheResultListInTheOrderOfItsSourceLists) {
    TAccount account;
    account.accountId = kMe;
    account.gold = 1200;
    TAccountDao::updateEntity(account);
    const struct {
        const char* name;
        std::string result;
        std::vector<std::string> list;
    } cases[] = {
        {"a card per count, with its flags",
         R"({"gachaResultCardDtos":[{"tUserCard":{"userCardId":"1","cardId":7},"count":3,"sendPresentBoxFlg":1},)"
         R"({"tUserCard":{"userCardId":"2","cardId":8},"count":0},{"tUserCard":{"userCardId":"3","cardId":9}}]})",
         {"card7(box)", "card7(box)", "card7(box)", "card9"}},
        {"every kind, in table order",
         R"({"gachaResultGoldDtos":[{"num":500}],"gachaResultItemDtos":[{"itemId":2001,"num":2}],)"
         R"("gachaResultMemoryPieceDtos":[{"memoryPieceId":5,"count":2}],"gachaResultCardDtos":[{"tUserCard":{"cardId":7}}],)"
         R"("gachaResultFreeCoinDtos":[{"num":1}],"gachaResultOrbDtos":[{}],"gachaResultDearnessPointDtos":[{"num":1}]})",
         {"card7", "dearnessPoint", "?", "?", "item2001", "gold", "freeCoin"}},
        {"a filled stamp card hides all but cards and memory pieces",
         R"({"afterGachaStampCardDto":{"stampCardId":1},"gachaResultGoldDtos":[{"num":1}],)"
         R"("gachaResultItemDtos":[{"itemId":2001,"num":1}],"gachaResultCardDtos":[{"tUserCard":{"cardId":7}}]})",
         {"card7"}},
        {"an empty result empties the list", "{}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(draw(c.result));
        EXPECT_EQ(results(), c.list);
    }
    // Gold 500, then 1 more; the item twice.
    EXPECT_EQ(TAccountDao::selectById(kMe).gold, 1701);
    EXPECT_EQ(TUserItemDao::selectById(kMe, 2001).num, 3);
    // A count of 0 still makes the book row of a new card.
    EXPECT_TRUE(TUserCardBookDao::isById(kMe, 8));
}

TEST_F(ConfigGachaTest, ChoicesRemovalsAndTheSubTypeMode) {
    TUserItem held;
    held.accountId = kMe;
    held.itemId = 1203;
    held.num = 12;
    TUserItemDao::updateEntity(held);
    gacha->setGachaAnimMode(ConfigGacha::GachaAnimMode(3));
    ASSERT_TRUE(
        draw(R"({"choiceCardDtoList":[{"cardId":"30","seqNo":3},{"cardId":"10","seqNo":1},)"
             R"({"cardId":"20","seqNo":2}],"remove":{"objectType":2,"objectId":"1203","objectCount":5}})"));
    std::vector<long long> order;
    for (const auto& c : gacha->getSelectCardDtoList())
        order.push_back(c.cardId);
    EXPECT_EQ(order, (std::vector<long long>{10, 20, 30}));
    EXPECT_EQ(TUserItemDao::selectById(kMe, 1203).num, 7);
    EXPECT_EQ(gacha->getGachaAnimMode(), 3); // no sub type: the sender's mode stays
    ASSERT_TRUE(draw(R"({"gachaSubType":90})"));
    EXPECT_EQ(gacha->getGachaAnimMode(), ConfigGacha::GACHA_ANIM_MODE_SUB_TYPE_90);
}

// An item removal takes what is held and never leaves the count below 0.
TEST_F(ConfigGachaTest, AnItemRemovalNeverLeavesACountBelowZero) {
    const struct {
        const char* name;
        int held; // -1: no row
        int removed;
        int left;
    } cases[] = {
        {"part of the stock", 7, 5, 2},
        {"more than is held", 2, 5, 0},
        {"an item not held", -1, 5, 0},
        {"the whole stock", 5, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TUserItemDao::destroyInstance();
        if (c.held >= 0) {
            TUserItem row;
            row.accountId = kMe;
            row.itemId = 1203;
            row.num = c.held;
            TUserItemDao::updateEntity(row);
        }
        ASSERT_TRUE(draw(R"({"remove":{"objectType":2,"objectId":"1203","objectCount":)" +
                         std::to_string(c.removed) + "}}"));
        ASSERT_TRUE(TUserItemDao::isById(kMe, 1203));
        EXPECT_EQ(TUserItemDao::selectById(kMe, 1203).num, c.left);
    }
}

// What a draw's reply writes besides its result list: styles by their duplicate flag, the
// stories a draw reads, deleted and removed cards, and the orb row.
TEST_F(ConfigGachaTest, AReplyWritesStylesStoriesCardsAndOrbs) {
    struct Style {
        const char* name;
        std::string dto;
        bool itemWritten, styleWritten;
    } styles[] = {
        {"a duplicate gives its item",
         R"({"princeStyleId":801,"duplicateFlg":true,"tUserItem":{"accountId":42,"itemId":3001,"num":4},)"
         R"("tUserPrinceStyle":{"accountId":42,"princeStyleId":801,"status":"1"}})",
         true, false},
        {"a duplicate with an empty item writes nothing",
         R"({"princeStyleId":801,"duplicateFlg":true,"tUserItem":{},)"
         R"("tUserPrinceStyle":{"accountId":42,"princeStyleId":801,"status":"1"}})",
         false, false},
        {"a new style is written",
         R"({"princeStyleId":801,"duplicateFlg":false,)"
         R"("tUserPrinceStyle":{"accountId":42,"princeStyleId":801,"status":"1"}})",
         false, true},
        {"no flag writes nothing",
         R"({"princeStyleId":801,"tUserItem":{"accountId":42,"itemId":3001,"num":4},)"
         R"("tUserPrinceStyle":{"accountId":42,"princeStyleId":801,"status":"1"}})",
         false, false},
    };
    for (const Style& c : styles) {
        SCOPED_TRACE(c.name);
        TUserItemDao::destroyInstance();
        TUserPrinceStyleDao::destroyInstance();
        ASSERT_TRUE(draw(R"({"gachaResultStyleDtos":[)" + c.dto + "]}"));
        EXPECT_EQ(TUserItemDao::isById(kMe, 3001), c.itemWritten);
        EXPECT_EQ(TUserPrinceStyleDao::isById(kMe, 801), c.styleWritten);
    }

    // Stories: a row of the player's is marked read, a story known only to the master gets a
    // row of its type, an unknown one nothing.
    TStoryStatus held;
    held.accountId = kMe;
    held.storyId = 71;
    held.playStatus = 0;
    TStoryStatusDao::updateEntity(held);
    MStory known;
    known.storyId = 72;
    known.storyType = 5;
    MStoryDao::updateEntity(known);
    ASSERT_TRUE(draw(R"({"afterGachaStoryIds":["71","72","73"]})"));
    EXPECT_EQ(TStoryStatusDao::selectById(kMe, 71).playStatus, 2);
    ASSERT_TRUE(TStoryStatusDao::isById(kMe, 72));
    EXPECT_EQ(TStoryStatusDao::selectById(kMe, 72).playStatus, 2);
    EXPECT_EQ(TStoryStatusDao::selectById(kMe, 72).storyType, 5);
    EXPECT_FALSE(TStoryStatusDao::isById(kMe, 73));

    // Cards: the deleted list and a removal of kind 1 take their rows away, an unknown one is
    // no fault; the orb row takes all three values.
    for (std::int64_t id : {5, 6, 7}) {
        TUserCard card;
        card.userCardId = id;
        card.cardId = 100 + id;
        TUserCardDao::updateEntity(card);
    }
    ASSERT_TRUE(
        draw(R"({"deleteTUserCardList":[{"userCardId":"5","cardId":105}],)"
             R"("remove":{"objectType":1,"removeObjectList":[{"tUserCard":{"userCardId":"6"}},)"
             R"({"tUserCard":{"userCardId":"99"}}]},)"
             R"("gachaResultOrbDtos":[{"orbAccountDto":{"orb":7,"lastOrbRecoveryTime":"2027-01-01 10:00:00",)"
             R"("lastOrbModSec":120}}]})"));
    EXPECT_FALSE(TUserCardDao::isById(5));
    EXPECT_FALSE(TUserCardDao::isById(6));
    EXPECT_TRUE(TUserCardDao::isById(7));
    const TAccount account = TAccountDao::selectById(kMe);
    EXPECT_EQ(account.orb, 7);
    EXPECT_EQ(account.lastOrbRecoveryTime, "2027-01-01 10:00:00");
    EXPECT_EQ(account.lastOrbModSec, 120);
    TUserPrinceStyleDao::destroyInstance();
    TStoryStatusDao::destroyInstance();
    MStoryDao::destroyInstance();
}

TEST_F(ConfigGachaTest, NoResultReplyKeepsTheLastDraw) {
    ASSERT_TRUE(draw(R"({"gachaResultCardDtos":[{"tUserCard":{"userCardId":"1","cardId":7}}]})"));
    const struct {
        const char* name;
        const char* reply;
        bool accepted;
    } cases[] = {
        {"status 0 without result", R"({"status":0})", false},
        {"no status", R"({"result":{"gachaResultCardDtos":[]}})", false},
        {"an error status",
         R"({"status":10,"result":{"gachaResultCardDtos":[],"pickupCustomGachaDto":{"a":1}}})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gacha->fromJSON(c.reply), c.accepted);
        EXPECT_EQ(results(), (std::vector<std::string>{"card7"}));
    }
    // The error status still refreshes the pickup-custom data.
    EXPECT_FALSE(gacha->getPickupCustomGachaDto().empty());
}

// Each result of a draw is shown and its files fetched: a reply of more results than a draw
// brings (a card counted as often as its "count" says) is refused before any of it is
// applied, and the last draw stays.
TEST_F(ConfigGachaTest, ADrawOfMoreResultsThanADrawBringsIsRefused) {
    ASSERT_TRUE(draw(R"({"gachaResultCardDtos":[{"tUserCard":{"userCardId":"1","cardId":7}}]})"));
    std::string many = R"({"gachaResultCardDtos":[)";
    for (std::size_t i = 0; i <= replylimits::kMaxDrawResults; ++i)
        many += std::string(i ? "," : "") + R"({"tUserCard":{"userCardId":"9","cardId":8}})";
    many += "]}";
    const struct {
        const char* name;
        std::string result;
        bool accepted;
    } cases[] = {
        {"100,000 by count",
         R"({"gachaResultCardDtos":[{"count":100000,"tUserCard":{"userCardId":"9","cardId":8}}]})", false},
        {"2^31 by count", R"({"gachaResultMemoryPieceDtos":[{"count":2147483648,"memoryPieceId":3}]})",
         false},
        {"one more entry than a draw brings", many, false},
        {"gold on top of a full draw",
         R"({"gachaResultCardDtos":[{"count":100,"tUserCard":{"userCardId":"9","cardId":8}}],)"
         R"("gachaResultGoldDtos":[{"num":5}]})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(draw(c.result), c.accepted);
        EXPECT_EQ(results(), (std::vector<std::string>{"card7"}));
        EXPECT_FALSE(TUserCardBookDao::isById(kMe, 8)); // nothing of it applied
    }
    // A full draw of a hundred is a draw.
    EXPECT_TRUE(draw(R"({"gachaResultCardDtos":[{"count":100,"tUserCard":{"userCardId":"9","cardId":8}}]})"));
    EXPECT_EQ(gacha->getResultList().size(), replylimits::kMaxDrawResults);
    // A stamp reward is read after the draw, its count bounded the same way.
    ASSERT_TRUE(draw(
        R"({"gachaResultCardDtos":[{"tUserCard":{"userCardId":"1","cardId":7}}],)"
        R"("gachaResultStampCardDtos":[{"count":2147483647,"tUserCard":{"userCardId":"9","cardId":8}}]})"));
    gacha->setupGachaResultStampCard();
    EXPECT_EQ(gacha->getResultList().size(), 1 + replylimits::kMaxDrawResults);
}

// The meeting story plays after a draw only for a new prince whose card has a story of type 0
// and sub-type 0; other stories, or a prince already met, do not bring it.
TEST_F(ConfigGachaTest, OnlyANewPrinceWithAMeetingStoryHasOne) {
    const struct {
        long long cardId;
        int seqNo, type, subType;
    } stories[] = {{7, 1, 0, 0}, {8, 1, 1, 0}, {8, 2, 0, 1}, {8, 3, 2, 0}};
    for (const auto& r : stories) {
        MCardStory story;
        story.cardId = r.cardId;
        story.cardStorySeqNo = r.seqNo;
        story.cardStoryType = r.type;
        story.cardStorySubType = r.subType;
        MCardStoryDao::updateEntity(story);
    }
    auto card = [](int id, int isNew) {
        return R"({"tUserCard":{"userCardId":")" + std::to_string(id) + R"(","cardId":)" +
               std::to_string(id) + R"(},"newFlg":)" + std::to_string(isNew) + "}";
    };
    const struct {
        const char* what;
        std::string cards;
        bool meets;
    } cases[] = {
        {"new prince with the story", card(7, 1), true},
        {"prince already met", card(7, 0), false},
        {"new prince with other stories only", card(8, 1), false},
        {"new prince without stories", card(9, 1), false},
        {"a later new prince has it", card(8, 1) + "," + card(7, 1), true},
        {"the one who has it is not new", card(9, 1) + "," + card(7, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(draw(R"({"gachaResultCardDtos":[)" + c.cards + "]}"));
        EXPECT_EQ(gacha->isHasMeetStory(), c.meets);
    }
}

TEST_F(ConfigGachaTest, ADecidedChoiceIsAppendedAndThePresentBoxCardsLeave) {
    ASSERT_TRUE(
        draw(R"({"gachaResultCardDtos":[{"tUserCard":{"userCardId":"1","cardId":7},"sendPresentBoxFlg":1}],)"
             R"("choiceCardDtoList":[{"cardId":"8","seqNo":1},{"cardId":"9","seqNo":2}],)"
             R"("updateTUserCardList":[{"userCardId":"1","cardId":7}]})"));
    EXPECT_TRUE(TUserCardDao::isById(1));
    gacha->setApiType(ConfigGacha::API_TYPE_DECIDE_CHOICE);
    ASSERT_TRUE(
        gacha->fromJSON(R"({"status":0,"result":{"gachaResultCardDto":{"tUserCard":{"userCardId":"2",)"
                        R"("cardId":8},"newFlg":1}}})"));
    EXPECT_EQ(results(), (std::vector<std::string>{"card7(box)", "card8"}));
    EXPECT_EQ(gacha->getSelectResultCardId(), 8);
    EXPECT_EQ(gacha->getGachaAnimeIndex(), 1) << "the animation starts at the chosen prince";
    EXPECT_TRUE(TUserCardDao::isById(2));
    gacha->deletePresentBoxData();
    EXPECT_FALSE(TUserCardDao::isById(1));
    EXPECT_TRUE(TUserCardDao::isById(2));
}

// A stamp card's rewards write their cards and book rows: the welcome party flag is 1 only
// for an entry holding its party result; a card already met keeps its row.
TEST_F(ConfigGachaTest, StampCardRewardsAddTheirBookRows) {
    TUserCardBook met;
    met.accountId = kMe;
    met.cardId = 63;
    met.welcomePartyOpenFlg = 0;
    TUserCardBookDao::updateEntity(met);
    ASSERT_TRUE(draw(
        R"({"afterGachaStampCardDto":{"stampCardId":1},"gachaResultStampCardDtos":[)"
        R"({"tUserCard":{"userCardId":"61","cardId":61},"cardStoryPartyResultDto":{"welcomePartyRewardDto":{}}},)"
        R"({"tUserCard":{"userCardId":"62","cardId":62}},)"
        R"({"tUserCard":{"userCardId":"63","cardId":63},"cardStoryPartyResultDto":{}}]})"));
    gacha->setupGachaResultStampCard();
    const struct {
        long long cardId;
        int flag;
    } cases[] = {{61, 1}, {62, 0}, {63, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardId);
        EXPECT_TRUE(TUserCardDao::isById(c.cardId));
        ASSERT_TRUE(TUserCardBookDao::isById(kMe, c.cardId));
        EXPECT_EQ(TUserCardBookDao::selectById(kMe, c.cardId).welcomePartyOpenFlg, c.flag);
    }
}

TEST_F(ConfigGachaTest, ReceivedObjectsOfOtherFlows) {
    gacha->updateUserItem({
        Value(ValueMap{{"objectType", Value(2)},
                       {"mItem", Value(ValueMap{{"itemId", Value(3001)}})},
                       {"count", Value(4)}}),
        Value(ValueMap{{"o", Value(2)}, {"i", Value(3001)}, {"c", Value(6)}}),
        Value(ValueMap{{"o", Value(6)}, {"c", Value(300)}}),
        Value(ValueMap{{"o", Value(9)}, {"c", Value(5)}}),
        Value(ValueMap{{"o", Value(7)}, {"c", Value(5)}}),
        Value(ValueMap{
            {"o", Value(1)},
            {"card",
             Value(ValueMap{
                 {"tUserCard", Value(ValueMap{{"userCardId", Value("12345")}, {"cardId", Value(55)}})},
                 {"cardStoryPartyResultDto",
                  Value(ValueMap{{"welcomePartyRewardDto", Value(ValueMap{{"rewardId", Value(1)}})}})}})}}),
        Value(ValueMap{{"o", Value(1)},
                       {"card", Value(ValueMap{{"tUserCard", Value(ValueMap{{"userCardId", Value("777")},
                                                                            {"cardId", Value(56)},
                                                                            {"cardStatus", Value(1)}})}})}}),
    });
    EXPECT_EQ(TUserItemDao::selectById(kMe, 3001).num, 10);
    EXPECT_EQ(TAccountDao::selectById(kMe).gold, 300);
    EXPECT_EQ(TAccountDao::selectById(kMe).freeGachaPoint, 5);
    ASSERT_EQ(gacha->getPartyList().size(), 1u);
    EXPECT_EQ(gacha->getPartyList()[0].asValueMap().at("userCardId").asString(), "12345");
    EXPECT_TRUE(TUserCardBookDao::isById(kMe, 55));
    EXPECT_FALSE(TUserCardDao::isById(777)); // status 1: nothing written
    EXPECT_FALSE(TUserCardBookDao::isById(kMe, 56));
}

// The memory pieces a draw brought keep their extras (limit breaks, first gets) for the result
// screens; a draw without them leaves none from an earlier one.
TEST_F(ConfigGachaTest, AMemoryPieceDrawKeepsItsExtrasForTheResultScreens) {
    ASSERT_TRUE(draw(R"({"memoryPieceInfo":{"firstGetMemoryPieceIdList":["70001"],)"
                     R"("limitBreakPieceList":[{"userMemoryPieceId":"9","afterLimitBreakCount":2}]}})"));
    MemopiInfo info = ConfigMemopiInfo::getInstance()->load();
    EXPECT_EQ(info.firstGetMemoryPieceIdList, std::vector<std::int64_t>{70001});
    ASSERT_EQ(info.limitBreakPieceList.size(), 1u);
    EXPECT_EQ(info.limitBreakPieceList[0].afterLimitBreakCount, 2);

    ASSERT_TRUE(draw(R"({"memoryPieceInfo":{}})"));
    EXPECT_TRUE(ConfigMemopiInfo::getInstance()->load().firstGetMemoryPieceIdList.empty());
}

// A draw's dearness points add up on the player's hideout row (which they start when there is
// none), a clothes group is owned once, and a new card that opens a hideout voice is noted.
TEST_F(ConfigGachaTest, TheHideoutRowsADrawReaches) {
    ASSERT_TRUE(draw(R"({"gachaResultDearnessPointDtos":[{"num":10}]})"));
    EXPECT_EQ(TAccountHideoutDao::selectById(kMe).dearnessPoint, 10)
        << "the player's own row, not account 0's";
    EXPECT_FALSE(TAccountHideoutDao::isById(0));

    TAccountHideout hideout = TAccountHideoutDao::selectById(kMe);
    hideout.setCharacterId = "c001";
    hideout.dearnessPoint = 100;
    TAccountHideoutDao::updateEntity(hideout);
    TAccountHideoutClothes owned;
    owned.accountId = kMe;
    owned.hideoutClothesGroupId = 5;
    TAccountHideoutClothesDao::updateEntity(owned);
    MHideoutPrinceAction action;
    action.hideoutPrinceActionId = "a1";
    action.openCardId = 7;
    MHideoutPrinceActionDao::updateEntity(action);

    ASSERT_TRUE(
        draw(R"({"gachaResultDearnessPointDtos":[{"num":10},{"num":5}],)"
             R"("gachaResultClothesDtos":[{"hideoutClothesGroupId":"5"},{"hideoutClothesGroupId":"6"}],)"
             R"("gachaResultCardDtos":[{"tUserCard":{"cardId":7}},{"tUserCard":{"cardId":8}}]})"));
    EXPECT_EQ(TAccountHideoutDao::selectById(kMe).dearnessPoint, 115);
    EXPECT_EQ(TAccountHideoutDao::selectById(kMe).setCharacterId, "c001");
    EXPECT_EQ(TAccountHideoutClothesDao::countAll(), 2);
    EXPECT_TRUE(TAccountHideoutClothesDao::isById(kMe, 6));
    EXPECT_EQ(gacha->gethideoutVoiceList(), std::vector<std::int64_t>{7});
}

// Each request type goes to its own path with the body it is given; a type past the table
// is kept with its body and sends nothing.
class ConfigGachaSendTest : public requestfixture::GameRequestTest {
protected:
    void TearDown() override {
        ConfigGacha::destroyInstance();
        requestfixture::GameRequestTest::TearDown();
    }
};

TEST_F(ConfigGachaSendTest, EachTypeGoesToItsPath) {
    const struct {
        int type;
        const char* path; // null: nothing sent
    } cases[] = {
        {0, "gacha/play/playGacha"},         {1, "gacha/play/playGacha"},
        {2, "exchange/object/exchange"},     {3, "gacha/play/playGacha"},
        {4, "gacha/play/playGacha"},         {6, "exchange/object/multipleExchange"},
        {7, "gacha/play/decideChoiceGacha"}, {8, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        server->reset();
        ValueMap body{{"objectExchangeId", Value(12)}};
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->sendApiGacha(static_cast<ConfigGacha::ApiTypeGacha>(c.type), body);
        waitIdle();
        const auto paths = server->apiPaths();
        if (c.path) {
            ASSERT_EQ(paths.size(), 1u);
            EXPECT_EQ(paths[0], c.path);
        } else {
            EXPECT_TRUE(paths.empty());
        }
        EXPECT_EQ(static_cast<int>(gacha->getApiType()), c.type);
        EXPECT_EQ(gacha->getValueMapSendValue().at("objectExchangeId").asInt(), 12);
    }
}

} // namespace
