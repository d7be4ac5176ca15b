// The treasure screen opened by the after-battle chain from a real finish reply: chests
// opened one by one by frames, the touches that end it, plays shown as a list, a new
// prince's presentation, skip-all, and a play with more chests than the screen has places.
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestResultTreasureChest.h"
#include "Classes/pelmora/Scene/quest/QuestResultTreasureLayer.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/quest/QuestResultFixture.h"

namespace {

using namespace std::chrono_literals;

std::string item(int id) {
    return R"({"o":2,"i":)" + std::to_string(id) + R"(,"c":1})";
}
std::string newCard(int cardId) {
    return R"({"o":1,"i":)" + std::to_string(cardId) +
           R"(,"c":1,"card":{"newCard":1,"tUserCard":{"userCardId":"77",)" + R"("cardId":")" +
           std::to_string(cardId) + R"("}}})";
}
// One stage per play, each with its drops; `extra` adds members to "result".
std::string finishReply(const std::vector<std::vector<std::string>>& plays, const std::string& extra = "") {
    std::string stages;
    for (std::size_t p = 0; p < plays.size(); ++p) {
        std::string drops;
        for (const std::string& d : plays[p])
            drops += (drops.empty() ? "" : ",") + d;
        stages += (p ? "," : "") + std::string(R"({"playIndex":)") + std::to_string(p) +
                  R"(,"monsterList":[{"seq":1,"monsterId":"9001","dropList":[)" + drops + "]}]}";
    }
    return R"({"status":0,"result":{"stageList":[)" + stages +
           R"(],"questStatus":{"questId":"1001","playStatus":3})" + extra + "}}";
}

class QuestResultTreasureLayerTest : public QuestResultFixture {
protected:
    void SetUp() override {
        QuestResultFixture::SetUp();
        for (int type : {SCENE_QUEST_RESULT, SCENE_QUEST_LIST})
            recordScreen(type);
        MCard prince;
        prince.cardId = 10009;
        prince.deckAssignType = 1;
        prince.rare = 4;
        prince.name = "p";
        MCardDao::updateEntity(prince);
        app->runWithSceneExec(SceneBuildInfo(SCENE_QUEST_RESULT, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_QUEST_RESULT && idle(); }, 10s));
        opened.clear();
    }
    void TearDown() override {
        QuestResultFixture::TearDown();
        MCardDao::destroyInstance();
    }
    // The finish reply, then the chain from the result screen up to the treasure screen.
    QuestResultTreasureLayer* open(const std::vector<std::vector<std::string>>& plays,
                                   const std::string& extra = "") {
        server->setReply("quest/battle/finish", finishReply(plays, extra));
        quest->setDelegate(lastBuilt);
        quest->sendApi(ConfigQuest::BATTLE_FINISH);
        if (!pumpUntil(
                [&] { return calls().size() == 1 && HttpRequestCommon::getInstance()->queueSize() == 0; },
                5s))
            return nullptr;
        frames(2);
        QuestResultSequenceManager::getInstance()->startSequence(lastBuilt);
        if (!pumpUntil([&] { return screen() && idle(); }, 10s)) return nullptr;
        return screen();
    }
    QuestResultTreasureLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<QuestResultTreasureLayer*>(child)) return l;
        return nullptr;
    }
    bool waitStep(QuestResultTreasureLayer* layer, int step) {
        return pumpUntil([&] { return layer->treasureStep == step; }, 10s);
    }
    void touch() {
        engine::input::tap(160, 420); // the full-screen touch button, away from the list
        frames(1);
    }
};

TEST_F(QuestResultTreasureLayerTest, OnePlayOpensEveryChestThenTwoTouchesGoBackToTheList) {
    QuestResultTreasureLayer* layer = open({{item(5), item(6), item(7)}});
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isMultipleTimes);
    ASSERT_EQ(layer->treasureData.size(), 1u);
    EXPECT_EQ(layer->treasureData[0].size(), 3u);
    // Three chests in the one-row places, opened in order.
    for (int t = 0; t < 3; ++t)
        EXPECT_NE(layer->getTreasureChest(0, t), nullptr);
    EXPECT_EQ(layer->getObject("node_once1_1")->getChildByTag(0), layer->getTreasureChest(0, 0));
    ASSERT_TRUE(waitStep(layer, 9));
    EXPECT_EQ(layer->playIndex, 1);
    EXPECT_TRUE(opened.empty());
    touch();
    ASSERT_TRUE(waitStep(layer, 11));
    touch();
    ASSERT_TRUE(reach(SCENE_QUEST_LIST, 10s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_LIST});
    EXPECT_EQ(calls(), (std::vector<std::string>{"quest/battle/finish", "quest/play/finish"}));
}

// The full-screen button's middle lies over the list's area: a tap there goes on, with one
// play (no list) as with a list, where it lands on a row below the list's top one.
class QuestResultTreasureMiddleTapTest : public QuestResultTreasureLayerTest,
                                         public ::testing::WithParamInterface<int> {};

TEST_P(QuestResultTreasureMiddleTapTest, ATapInTheMiddleOfTheScreenGoesOn) {
    std::vector<std::vector<std::string>> plays;
    for (int p = 0; p < GetParam(); ++p)
        plays.push_back({item(5 + p)});
    QuestResultTreasureLayer* layer = open(plays);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->isMultipleTimes, GetParam() > 1);
    engine::Vec2 middle(160, 284);
    if (PelmoraTableView* list = layer->getTableView()) {
        ASSERT_TRUE(waitStep(layer, 11));
        engine::TableViewCell* row = list->cellAtIndex(3);
        ASSERT_NE(row, nullptr);
        middle = row->convertToWorldSpace(engine::Vec2(155, 40));
        ASSERT_LT(middle.y, 400) << "a row under the area's upper part";
    } else {
        ASSERT_TRUE(waitStep(layer, 9));
        engine::input::tap(middle.x, middle.y);
        frames(1);
        ASSERT_TRUE(waitStep(layer, 11)) << "the first tap in the middle was swallowed";
    }
    engine::input::tap(middle.x, middle.y);
    frames(1);
    ASSERT_TRUE(reach(SCENE_QUEST_LIST, 10s)) << "the last tap in the middle was swallowed";
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_LIST});
}

INSTANTIATE_TEST_SUITE_P(Plays, QuestResultTreasureMiddleTapTest, ::testing::Values(1, 2));

TEST_F(QuestResultTreasureLayerTest, JewelsOfTheEventShowTheirPopupWhoseBackKeyGoesOn) {
    // The jewels dropped ride on the first stage of the finish reply.
    std::string reply = finishReply({{item(5)}});
    const std::string stage = R"({"playIndex":0,)";
    reply.replace(reply.find(stage), stage.size(),
                  stage + R"("itemBuffDtoList":[{"itemId":61,"baseCount":1,"buffCount":2,"seq":1}],)" +
                      R"("skillBonus":0,)");
    server->setReply("quest/battle/finish", reply);
    quest->setDelegate(lastBuilt);
    quest->sendApi(ConfigQuest::BATTLE_FINISH);
    ASSERT_TRUE(pumpUntil(
        [&] { return calls().size() == 1 && HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
    frames(2);
    QuestResultSequenceManager::getInstance()->startSequence(lastBuilt);
    ASSERT_TRUE(pumpUntil([&] { return screen() && idle(); }, 10s));
    QuestResultTreasureLayer* layer = screen();
    ASSERT_TRUE(waitStep(layer, 9));
    touch();
    ASSERT_TRUE(waitStep(layer, 11));
    touch();
    ASSERT_TRUE(waitStep(layer, 13));
    frames(10);
    ASSERT_NE(layer->getChildByTag(QuestResultTreasureLayer::kPopupTag), nullptr);
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(reach(SCENE_QUEST_LIST, 10s)) << "the popup's close goes on with the sequence";
}

// Hideout pieces beyond what may be carried: the screen stops on the message with the
// limit, and only its OK takes the chain on.
TEST_F(QuestResultTreasureLayerTest, TheHideoutPieceLimitStopsOnItsMessageUntilOK) {
    QuestResultTreasureLayer* layer =
        open({{item(5)}}, R"(,"hideoutPieceLimitFlag":true,"hideoutPieceLimitCount":30)");
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(waitStep(layer, 9));
    touch();
    ASSERT_TRUE(waitStep(layer, 11));
    touch();
    ASSERT_TRUE(waitStep(layer, 15));
    frames(30);
    EXPECT_EQ(layer->treasureStep, 15) << "it waits for the message";
    EXPECT_TRUE(opened.empty());
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> texts = popup->getTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.back().find("30"), std::string::npos) << texts.back();
    EXPECT_EQ(texts.back().find("%d"), std::string::npos) << texts.back();
    EXPECT_EQ(popup->getButtonLabels(), std::vector<std::string>{"OK"});
    popup->pressButton(0);
    ASSERT_TRUE(reach(SCENE_QUEST_LIST, 10s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_LIST});
}

TEST_F(QuestResultTreasureLayerTest, PlaysAreListedAndANewPrinceWaitsForTouches) {
    MCard prince = MCardDao::selectById(10009);
    prince.rare = 6; // a rarity whose detail card is under resources/
    MCardDao::updateEntity(prince);
    QuestResultTreasureLayer* layer =
        open({{}, {item(5), item(6), item(7), item(8), item(9)}, {newCard(10009)}});
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isMultipleTimes);
    // Titles and chest rows: 1 + (1 + 2) + (1 + 1).
    EXPECT_EQ(layer->getCellCount(), 6);
    EXPECT_EQ(layer->getCellSize(0).height, 75);
    EXPECT_EQ(layer->getCellSize(1).height, 35);
    EXPECT_EQ(layer->getCellSize(2).height, 110);
    EXPECT_EQ(layer->getLastTreasureCellIndex(1), 3);
    ASSERT_NE(layer->getTableView(), nullptr);
    EXPECT_NE(layer->getTreasureChest(1, 4), nullptr); // the second row's only chest

    // The prince stops the sequence: appear (step 5) and detail (step 7) each wait for a touch.
    ASSERT_TRUE(waitStep(layer, 5));
    EXPECT_EQ(layer->playIndex, 2);
    touch();
    ASSERT_TRUE(waitStep(layer, 7));
    // The detail card: the fixture has no full picture of the prince, so neither image shows.
    ASSERT_EQ(layer->getObject("anim_node")->getChildrenCount(), 1u);
    auto* detail = dynamic_cast<PartsBase*>(layer->getObject("anim_node")->getChildren().front());
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->getObject("img_prince1")->isVisible());
    EXPECT_FALSE(detail->getObject("img_prince_shadow")->isVisible());
    EXPECT_TRUE(detail->getObject("node_new")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Label*>(detail->getObject("txt_name"))->getString(), "p");
    // The touch that dismisses the card is offered when its timeline ends.
    ASSERT_TRUE(pumpUntil([&] { return layer->getObject("btn_touch")->isVisible(); }, 5s));
    touch();
    ASSERT_TRUE(waitStep(layer, 11));
    touch();
    ASSERT_TRUE(reach(SCENE_QUEST_LIST, 10s));
}

TEST_F(QuestResultTreasureLayerTest, SkipAllGoesStraightToTheNextNewObject) {
    QuestResultTreasureLayer* layer =
        open({{item(5), item(6), item(7), item(8), item(9), item(10), newCard(10009), item(11)}});
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(waitStep(layer, 2));
    layer->btnEvent("btn_skip_all");
    EXPECT_TRUE(layer->isSkipAll);
    EXPECT_EQ(layer->treasureStep, 4);
    EXPECT_EQ(layer->treasureIndex, 6);
    ASSERT_TRUE(waitStep(layer, 5));
    layer->btnEvent("btn_touch");
    ASSERT_TRUE(waitStep(layer, 7));
    layer->btnEvent("btn_skip");
    // No new object after it: the rest is shown opened and the touch announcement follows.
    ASSERT_TRUE(waitStep(layer, 9));
    EXPECT_TRUE(static_cast<QuestResultTreasureChest*>(layer->getTreasureChest(0, 7))->finishStarted);
}

TEST_F(QuestResultTreasureLayerTest, AFirstMemoryPieceStopsTwiceWithoutAnimations) {
    MMemoryPiece piece;
    piece.memoryPieceId = 301;
    piece.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(piece);
    QuestResultTreasureLayer* layer = open({{item(5), R"({"o":16,"i":301,"c":1})"}},
                                           R"(,"memoryPieceInfo":{"firstGetMemoryPieceIdList":["301"]})");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(quest->memoryPieceInfo.firstGetMemoryPieceIdList.size(), 1u);
    ASSERT_EQ(layer->treasureData[0].size(), 2u);
    EXPECT_EQ(layer->treasureData[0][1].objectType, 16);
    EXPECT_TRUE(layer->treasureData[0][1].isNew);
    ASSERT_TRUE(layer->treasureData[0][1].isNewObject());
    EXPECT_FALSE(layer->treasureData[0][0].isNewObject());
    ASSERT_TRUE(waitStep(layer, 5));
    EXPECT_EQ(layer->treasureIndex, 1);
    frames(10);
    EXPECT_EQ(layer->treasureStep, 5); // waits for a touch
    touch();
    ASSERT_TRUE(waitStep(layer, 7));
    frames(10);
    EXPECT_EQ(layer->treasureStep, 7);
    touch();
    ASSERT_TRUE(waitStep(layer, 9));
    MMemoryPieceDao::destroyInstance();
}

// Drops and first pieces as long as a reply may make them: the marking stays quick.
TEST_F(QuestResultTreasureLayerTest, LongDropAndFirstPieceListsAreMarkedAtOnce) {
    QuestResultTreasureLayer* layer = open({{item(5)}}, "");
    ASSERT_NE(layer, nullptr);
    constexpr int kDrops = 30000;
    constexpr std::int64_t kFirsts = 3000000;
    quest->dropList.clear();
    std::vector<int> play;
    for (int i = 0; i < kDrops; ++i) {
        quest->dropList.push_back(
            engine::Value(engine::ValueMap{{"o", engine::Value(16)},
                                           {"i", engine::Value(static_cast<long long>(-1 - i))},
                                           {"c", engine::Value(1)}}));
        play.push_back(i);
    }
    quest->dropIndexListByPlayIndex = {play};
    auto& firsts = quest->memoryPieceInfo.firstGetMemoryPieceIdList;
    firsts.clear();
    for (std::int64_t id = 1; id <= kFirsts; ++id)
        firsts.push_back(id);
    firsts.push_back(-kDrops); // the last drop
    const auto start = std::chrono::steady_clock::now();
    layer->createTreasureData();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    ASSERT_EQ(layer->treasureData.size(), 1u);
    ASSERT_EQ(layer->treasureData[0].size(), static_cast<std::size_t>(kDrops));
    EXPECT_FALSE(layer->treasureData[0][0].isNew);
    EXPECT_TRUE(layer->treasureData[0].back().isNew);
}

TEST_F(QuestResultTreasureLayerTest, APlayWithMoreChestsThanPlacesDoesNotStall) {
    std::vector<std::string> drops;
    for (int i = 0; i < 17; ++i)
        drops.push_back(item(100 + i));
    QuestResultTreasureLayer* layer = open({drops});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTreasureChest(0, 0), nullptr);
    ASSERT_TRUE(waitStep(layer, 9));
}

// The prince beside the chests is one who did not speak the victory line, by his shown
// style; alone in the deck he speaks anyway; during the first-run tutorial the leader speaks,
// by his base card.
TEST_F(QuestResultTreasureLayerTest, TheSpeakingPrinceIsNotTheOneWhoSpokeTheVictory) {
    const std::int64_t styles[] = {0, 0, 20003};
    for (int i = 0; i < 3; ++i) {
        TUserCard card;
        card.userCardId = 501 + i;
        card.cardId = 10001 + i;
        card.princeStyleId = styles[i];
        TUserCardDao::updateEntity(card);
    }
    auto deckOf = [](std::vector<std::int64_t> userCards) {
        TUserDeck deck;
        deck.accountId = kAccount;
        deck.deckNo = 1;
        for (std::size_t i = 0; i < userCards.size(); ++i) {
            deck.deckCardList.push_back({});
            deck.deckCardList.back().slotNo = static_cast<int>(i) + 1;
            deck.deckCardList.back().userCardId = userCards[i];
        }
        TUserDeckDao::updateEntity(deck);
    };
    engine::RefPtr<QuestResultTreasureLayer> layer(QuestResultTreasureLayer::create());
    ASSERT_NE(layer, nullptr);
    auto spoken = [&] {
        std::set<std::int64_t> seen;
        for (int i = 0; i < 40; ++i) {
            layer->chooseVoiceCardId();
            seen.insert(layer->voiceCardId);
        }
        return seen;
    };

    deckOf({501, 502, 503});
    quest->setVictoryVoiceCardId(10002);
    EXPECT_EQ(spoken(), (std::set<std::int64_t>{10001, 20003}));
    deckOf({502});
    EXPECT_EQ(spoken(), (std::set<std::int64_t>{10002}));

    TAccount account = TAccountDao::selectById(kAccount);
    account.registerStatus = 0; // the first-run tutorial is not over
    TAccountDao::updateEntity(account);
    deckOf({503, 501});
    EXPECT_EQ(spoken(), (std::set<std::int64_t>{10003}));
    TUserDeckDao::destroyInstance();
    TUserCardDao::destroyInstance();
}

} // namespace

// With one play the area lies below the full-screen button but above nothing else: during
// the opening a tap in the middle speeds it up, a tap on skip-all still skips.
struct OpeningTap {
    const char* where; // a button's name, or "middle"
    bool fastForward, skipAll;
};
class QuestResultTreasureOpeningTapTest : public QuestResultTreasureLayerTest,
                                          public ::testing::WithParamInterface<OpeningTap> {};

TEST_P(QuestResultTreasureOpeningTapTest, OnePlayTapsDuringTheOpeningReachTheirButtons) {
    const OpeningTap& c = GetParam();
    QuestResultTreasureLayer* layer = open({{item(5), item(6), item(7), item(8), newCard(10009)}});
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->isMultipleTimes);
    ASSERT_TRUE(waitStep(layer, 2));
    engine::Vec2 at(160, 284);
    if (engine::Node* button = layer->getObject(c.where)) {
        const engine::Size size = button->getContentSize();
        at = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    engine::input::tap(at.x, at.y);
    frames(1);
    EXPECT_EQ(layer->isFastForward, c.fastForward);
    EXPECT_EQ(layer->isSkipAll, c.skipAll);
}

INSTANTIATE_TEST_SUITE_P(Buttons, QuestResultTreasureOpeningTapTest,
                         ::testing::Values(OpeningTap{"middle", true, false},
                                           OpeningTap{"btn_skip_all", false, true}));

// A touch during the opening opens the rest of that play's plain chests at once; a new object
// still stops it, and the speed-up ends with the play.
TEST_F(QuestResultTreasureLayerTest, ATouchSpeedsUpTheRestOfItsPlayOnly) {
    QuestResultTreasureLayer* layer = open({{item(5), item(6), newCard(10009), item(7)}, {item(8), item(9)}});
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->isMultipleTimes);
    ASSERT_TRUE(waitStep(layer, 2));
    ASSERT_EQ(layer->treasureIndex, 0);
    layer->btnEvent("btn_touch");
    EXPECT_TRUE(layer->isFastForward);
    ASSERT_TRUE(waitStep(layer, 5)); // the new object stops it
    EXPECT_EQ(layer->playIndex, 0);
    EXPECT_EQ(layer->treasureIndex, 2);
    auto* plain = static_cast<QuestResultTreasureChest*>(layer->getTreasureChest(0, 1));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->finishStarted) << "opened at once";
    layer->btnEvent("btn_touch");
    ASSERT_TRUE(waitStep(layer, 7));
    layer->btnEvent("btn_touch");
    ASSERT_TRUE(pumpUntil([&] { return layer->playIndex == 1; }, 10s));
    EXPECT_FALSE(layer->isFastForward);
    auto* last = static_cast<QuestResultTreasureChest*>(layer->getTreasureChest(0, 3));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->finishStarted);
}
