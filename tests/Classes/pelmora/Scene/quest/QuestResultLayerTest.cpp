// The result screen from a real battle-finish reply: gold and experience counting by
// frames, a touch that skips the count, the party gauges, the rank-up popup and the
// last touch that sends "quest/play/finish" and returns to the quest list.
#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Scene/quest/QuestResultLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultLv.h"
#include "Classes/pelmora/Scene/quest/QuestResultMemberCell.h"
#include "Classes/pelmora/Scene/quest/QuestResultMemberTableCell.h"
#include "Classes/pelmora/Scene/quest/QuestResultPopup.h"
#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/analytics/IAdwareObject.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/Scene/quest/QuestResultFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// A finish reply: 100 gold dropped, the account after the battle, one card's experience.
std::string finishReply(int lvAfter, long long expAfter, int upLevel) {
    return R"({"status":0,"result":{"stageList":[{"playIndex":0,"monsterList":[{"seq":1,"monsterId":"9001",)"
           R"("dropList":[{"o":3,"c":100}]}]}],"questStatus":{"questId":"1001","playStatus":3},)"
           R"("playerLevelUpDto":{"upLevel":)" +
           std::to_string(upLevel) +
           R"(},"cardList":[],"exp":30,"cardExp":10,)"
           R"("cardExpDtoList":[{"userCardId":"5000001","exp":10}],)"
           R"("questAccount":{"accountStatus":{"lv":)" +
           std::to_string(lvAfter) + R"(,"exp":)" + std::to_string(expAfter) + "}}}}";
}

class QuestResultLayerTest : public QuestResultFixture {
protected:
    void SetUp() override {
        QuestResultFixture::SetUp();
        recordScreen(SCENE_QUEST_LIST);
        TAccount account = TAccountDao::selectById(kAccount);
        account.gold = 1000;
        account.exp = 10;
        account.lv = 1;
        account.staminaLimit = 20;
        TAccountDao::updateEntity(account);
        for (auto [level, exp, stamina] : {std::tuple{1, 0, 0}, {2, 100, 2}, {3, 300, 2}}) {
            MPlayerLevel row;
            row.playerLevel = level;
            row.exp = exp;
            row.addStaminaLimit = stamina;
            MPlayerLevelDao::updateEntity(row);
        }
        MCard master;
        master.cardId = 10001;
        master.maxCardLevel = 10;
        master.levelUpId = 1;
        MCardDao::updateEntity(master);
        for (auto [level, total] : {std::pair{1, 0}, {2, 100}}) {
            MCardLevelUpExp row;
            row.levelUpId = 1;
            row.cardLevel = level;
            row.totalExp = total;
            MCardLevelUpExpDao::updateEntity(row);
        }
        TUserCard card;
        card.userCardId = 5000001;
        card.cardId = 10001;
        card.cardLevel = 1;
        card.maxCardLevel = 10;
        card.totalExp = 20;
        card.hp = 500;
        TUserCardDao::updateEntity(card);
        TUserDeck deck;
        deck.accountId = kAccount;
        deck.deckNo = 1;
        TUserDeckCard slot;
        slot.slotNo = 1;
        slot.userCardId = 5000001;
        deck.deckCardList.push_back(slot);
        TUserDeckDao::updateEntity(deck);
    }
    void TearDown() override {
        QuestResultFixture::TearDown();
        for (auto* destroy : {&MPlayerLevelDao::destroyInstance, &MCardDao::destroyInstance,
                              &MCardLevelUpExpDao::destroyInstance, &TUserCardDao::destroyInstance,
                              &TUserDeckDao::destroyInstance, &TQuestStatusDao::destroyInstance})
            destroy();
    }

    // The battle's finish request against the fixture server, then the result screen.
    void finishAndOpen(const std::string& reply, const std::function<void()>& beforeOpen = {}) {
        if (!reply.empty()) server->setReply("quest/battle/finish", reply);
        recorder.events.clear();
        quest->setDelegate(&recorder);
        quest->sendApi(ConfigQuest::BATTLE_FINISH);
        ASSERT_TRUE(pumpUntil([&] { return !recorder.events.empty(); }, 5s));
        ASSERT_EQ(recorder.events.front(), "end quest/battle/finish");
        quest->setDelegate(nullptr);
        if (beforeOpen) beforeOpen();
        app->runWithSceneExec(SceneBuildInfo(SCENE_QUEST_RESULT, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return layer() && idle(); }, 10s));
    }
    QuestResultLayer* layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<QuestResultLayer*>(child)) return l;
        return nullptr;
    }
    void tapScreen() {
        engine::input::tap(160, 284);
        frames(1);
    }

    struct Recorder : INetworkManager {
        std::vector<std::string> events;
        void eventConnectionStart(std::string) override {}
        void eventConnectionEnd(std::string p, engine::Ref*) override { events.push_back("end " + p); }
        void eventConnectionError(std::string p, engine::Ref*) override { events.push_back("error " + p); }
        void eventConnectionReview() override {}
        void eventConnectionUpdateApplication() override {}
        void eventConnectionUpdateResource() override {}
        void eventConnectionUpdateMaster(bool) override {}
        void eventConnectionRetryNotify(engine::Ref*, bool) override {}
    } recorder;
};

TEST_F(QuestResultLayerTest, CountsGoldAndExperienceThenTheLastTouchFinishesTheQuest) {
    finishAndOpen(finishReply(1, 40, 0));
    QuestResultLayer* screen = layer();
    EXPECT_EQ(screen->getText("txt_gold"), "1000");
    EXPECT_EQ(screen->getText("txt_name"), "fx");
    EXPECT_FALSE(screen->getNodeVisible("_touchScreen"));
    EXPECT_FALSE(screen->getNodeVisible("node_rank_after"));
    EXPECT_EQ(screen->getText("txt_expNext"), "90");

    // 100 gold in steps of ceil(100 / 15) = 7, 30 experience in steps of 2.
    ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 1; }, 5s));
    std::vector<std::string> gold{screen->getText("txt_gold")};
    while (screen->resultStep == 1 && gold.size() < 40) {
        frames(1);
        if (gold.back() != screen->getText("txt_gold")) gold.push_back(screen->getText("txt_gold"));
    }
    EXPECT_EQ(gold.front(), "1,007");
    EXPECT_EQ(gold.back(), "1,100");
    EXPECT_EQ(gold.size(), 15u);
    EXPECT_EQ(screen->getText("txt_get_gold"), "100");
    EXPECT_EQ(screen->getText("txt_getExp"), "30");
    EXPECT_EQ(screen->getText("txt_expNext"), "60");
    EXPECT_FLOAT_EQ(screen->getNodeScaleX("img_gaugeBar"), 0.4f);

    // The party gauge runs; a touch ends it at once and the screen waits for the last touch.
    ASSERT_EQ(screen->resultStep, 2);
    QuestResultLv* gauge = testsupport::TestAccess::memberCellOf(*screen)->cell(1)->getLv();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->gainedExp, 10);
    EXPECT_FALSE(testsupport::TestAccess::memberCellOf(*screen)->cell(2)->getNodeVisible("img_prince"));
    tapScreen();
    EXPECT_EQ(screen->resultStep, 4);
    EXPECT_TRUE(screen->getNodeVisible("_touchScreen"));
    EXPECT_EQ(gauge->getText("txt_exp"), "+10");
    EXPECT_FLOAT_EQ(gauge->getNodeScaleX("img_bar"), 0.3f);

    server->clearRequests();
    tapScreen();
    tapScreen(); // the chain has started: a second touch does nothing
    ASSERT_TRUE(reach(SCENE_QUEST_LIST, 10s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_LIST});
    EXPECT_EQ(calls(), std::vector<std::string>{"quest/play/finish"});
    EXPECT_EQ(TQuestStatusDao::selectById(kAccount, 1001).playStatus, 2);
}

TEST_F(QuestResultLayerTest, ATouchDuringTheCountReachesEveryTarget) {
    finishAndOpen(finishReply(1, 40, 0));
    QuestResultLayer* screen = layer();
    ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 1; }, 5s));
    tapScreen();
    frames(1);
    EXPECT_EQ(screen->getText("txt_gold"), "1,100");
    EXPECT_EQ(screen->getText("txt_get_gold"), "100");
    EXPECT_EQ(screen->getText("txt_getExp"), "30");
}

TEST_F(QuestResultLayerTest, ARankUpShowsItsPopupAndItsButtonStartsTheParty) {
    quest->deckNo = 9; // no such deck: an empty party and no victory voice
    finishAndOpen(finishReply(2, 130, 1));
    QuestResultLayer* screen = layer();
    ASSERT_TRUE(pumpUntil([&] { return screen->getParent()->getChildByName("QuestResultPopup"); }, 10s));
    auto* popup = dynamic_cast<QuestResultPopup*>(screen->getParent()->getChildByName("QuestResultPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(screen->getNodeVisible("node_rank_after"));
    EXPECT_EQ(screen->getText("txt_rank_after"), "2");
    EXPECT_EQ(popup->getText("txt_rankBefore"), "RANK 1 →");
    EXPECT_EQ(popup->getText("txt_rankAfter"), "2");
    EXPECT_EQ(popup->getText("txt_recStaminaValue"), "22");
    EXPECT_FALSE(testsupport::TestAccess::memberCellOf(*screen)->cell(1)->getNodeVisible("img_prince"));
    EXPECT_EQ(screen->resultStep, 1);

    screen->keyBackClicked(nullptr); // presses the popup's button
    EXPECT_TRUE(popup->getButtonLock());
    ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 2; }, 5s));
    EXPECT_EQ(screen->getParent()->getChildByName("QuestResultPopup"), nullptr);
}

// The rank-up report goes out only when the rank passes from 4 or below to 5 or above.
TEST_F(QuestResultLayerTest, TheRankUpReportGoesOutOnlyWhenTheRankReachesFive) {
    struct Reports : IAdwareObject {
        int rankUps = 0;
        void setDebugMode(bool) override {}
        void appDidFinishLaunching() override {}
        void appDidEnterBackground() override {}
        void appWillEnterForeground() override {}
        void completeLogin() override {}
        void completeTutorial() override {}
        void completePurchase(const char*, const char*, const char*, double, int, const char*) override {}
        void completeRankUp() override { ++rankUps; }
        void completeFirstCoinPaidGacha() override {}
        void playGacha(const char*) override {}
        void playBeginnerGacha() override {}
        void playBeginnerGachaOnce() override {}
        void completePurchaseOnce(const char*, const char*, const char*, double, int, const char*) override {}
        void requestTrackingAuthorization(void (*)(int)) override {}
    };
    const struct {
        int before, after;
        int reports;
    } cases[] = {{3, 6, 1}, {4, 5, 1}, {5, 6, 0}, {2, 3, 0}};
    const long long expOf[] = {0, 0, 100, 300, 600, 1000, 1500, 2100};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        TearDown();
        SetUp();
        for (int level = 4; level <= 7; ++level) {
            MPlayerLevel row;
            row.playerLevel = level;
            row.exp = expOf[level];
            MPlayerLevelDao::updateEntity(row);
        }
        static Reports reports; // outlives a failed case's registration
        reports.rankUps = 0;
        AdwareManager::destroyInstance();
        AdwareManager::getInstance()->addAdware(&reports);
        finishAndOpen(finishReply(c.after, expOf[c.after] + 10, 1), [&] {
            quest->tAccount.lv = c.before;
            quest->tAccount.exp = expOf[c.before];
        });
        QuestResultLayer* screen = layer();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return screen->getParent()->getChildByName("QuestResultPopup"); }, 10s));
        EXPECT_EQ(reports.rankUps, c.reports);
        AdwareManager::destroyInstance();
    }
}

// A reply's rank and experience at their limits: the count ends, and the refill counts
// every rank reached, the ranks past the table at the last limit, without a look-up each.
TEST_F(QuestResultLayerTest, ARankAndExperienceAtTheirLimitsEndTheCountAndTheClimb) {
    finishAndOpen(finishReply(2147483647, 9223372036854775807LL, 1));
    QuestResultLayer* screen = layer();
    ASSERT_TRUE(pumpUntil([&] { return screen->getParent()->getChildByName("QuestResultPopup"); }, 10s));
    auto* popup = dynamic_cast<QuestResultPopup*>(screen->getParent()->getChildByName("QuestResultPopup"));
    ASSERT_NE(popup, nullptr);
    // 22 + 24 for ranks 2 and 3, then 24 for each of the 2147483644 ranks past the table.
    EXPECT_EQ(popup->getText("txt_recStaminaValue"), std::to_string(46LL + 24LL * 2147483644LL));
}

// Each rank reached refills to its limit; a rank without a row keeps the limit it had.
TEST_F(QuestResultLayerTest, TheRefilledStaminaCountsRanksWithoutARowAtTheLimitTheyHad) {
    MPlayerLevel fifth;
    fifth.playerLevel = 5;
    fifth.addStaminaLimit = 10; // rank 4 has no row
    MPlayerLevelDao::updateEntity(fifth);
    struct Case {
        int before, after, limit;
        long long refilled;
    };
    const Case cases[] = {
        {1, 3, 100, 102 + 104},
        {0, 3, 20, 20 + 22 + 24},
        {3, 6, 20, 20 + 30 + 30}, // 4 without a row, 5 adds 10, 6 past the table
        {2147483646, 2147483647, 20, 20},
        {3, 3, 20, 0},
        {5, 2, 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::refilledStaminaOf<QuestResultPopup>(c.before, c.after, c.limit),
                  c.refilled)
            << c.before << " -> " << c.after;
}

// A rank row whose experience sits at the bottom of the range (a damaged master) leaves the
// gauge full rather than wrapping it below zero.
TEST_F(QuestResultLayerTest, ARankRowAtTheBottomOfTheRangeFillsTheGauge) {
    MPlayerLevel first = MPlayerLevelDao::selectById(1);
    first.exp = std::numeric_limits<std::int64_t>::min();
    MPlayerLevelDao::updateEntity(first);
    finishAndOpen(finishReply(1, 40, 0));
    QuestResultLayer* screen = layer();
    EXPECT_FLOAT_EQ(screen->getNodeScaleX("img_gaugeBar"), screen->gaugeFullScaleX);
}

// At the top rank there is no next row: the gauge is full and the remaining-experience texts go.
TEST_F(QuestResultLayerTest, AtTheTopRankTheGaugeIsFullAndTheNextRankTextsAreHidden) {
    finishAndOpen(finishReply(3, 380, 0), [&] {
        quest->tAccount.lv = 3;
        quest->tAccount.exp = 350;
    });
    QuestResultLayer* screen = layer();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "on entry" : "after the count");
        EXPECT_EQ(screen->getText("txt_rank"), "3");
        EXPECT_FLOAT_EQ(screen->getNodeScaleX("img_gaugeBar"), 1.f);
        for (const char* n : {"txt_exp", "txt_get", "txt_expNext"})
            EXPECT_FALSE(screen->getNodeVisible(n)) << n;
        ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 2; }, 5s));
    }
    EXPECT_EQ(screen->getText("txt_getExp"), "30");
}

// The guided lesson's own quest, played to its end, clears the lesson's quest step.
TEST_F(QuestResultLayerTest, OnlyTheGuidedLessonsOwnQuestPlayedToItsEndClearsTheLessonStep) {
    struct Case {
        const char* name;
        int lesson;
        long long group;
        bool guiding, givenUp, cleared;
    } cases[] = {
        {"lesson 1, its quest", 1, 101, true, false, true},
        {"lesson 2, its quest", 2, 202, true, false, true},
        {"lesson 1, the other quest", 1, 202, true, false, false},
        {"lesson 2, the other quest", 2, 101, true, false, false},
        {"another lesson", 3, 101, true, false, false},
        {"not guiding", 1, 101, false, false, false},
        {"given up", 1, 101, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigBeginnerLessonFixedId::destroyInstance();
        ConfigBeginnerLessonFixedId::getInstance()->fromJSON(
            std::string(R"({"questGroupId":{"lessonQuest":"101","downtownMainStory":"202"}})"));
        BeginnerLessonInfoRepository::destroyInstance();
        BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
        testsupport::TestAccess::setLesson(*lessons, c.lesson, 0);
        lessons->setNowGuidingFlg(c.guiding);
        finishAndOpen(finishReply(1, 40, 0), [&] {
            quest->questGroupId = c.group;
            quest->setIsGiveUp(c.givenUp);
        });
        EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getQuestClearFlg(), c.cleared);
    }
    BeginnerLessonInfoRepository::destroyInstance();
    ConfigBeginnerLessonFixedId::destroyInstance();
}

// The victory line: an NPC supporter's card speaks its result voice; otherwise a member of
// the party does (here the only one).
class QuestResultVoiceTest : public QuestResultLayerTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        QuestResultLayerTest::TearDown();
        MCardVoiceDao::destroyInstance();
        MVoiceDao::destroyInstance();
    }
};

TEST_P(QuestResultVoiceTest, TheVictoryVoiceIsTheNpcSupportersElseAMembers) {
    const bool npc = GetParam();
    testsupport::cardVoice(30001, 7, 300010, "vNpc");
    testsupport::cardVoice(10001, 7, 100010, "vMember");
    SoundCues sound({{1, "vNpc", 1000, false, 2, 0}, {2, "vMember", 1000, false, 2, 0}});
    finishAndOpen(finishReply(1, 40, 0), [&] {
        quest->configSupporter.isNpc = npc;
        quest->configSupporter.supportCardDto.cardId = 30001;
    });
    frames(2);
    EXPECT_EQ(sound.started(), std::vector<std::string>{npc ? "vNpc" : "vMember"});
}

INSTANTIATE_TEST_SUITE_P(NpcOrNot, QuestResultVoiceTest, ::testing::Bool());

// The count moves a fifteenth of the gain a frame, rounded up: 31 gold by 3 in 11 frames.
// A step that crosses two ranks shows them one a frame.
TEST_F(QuestResultLayerTest, TheCountStepsAFifteenthAFrameAndOneRankAFrame) {
    finishAndOpen(finishReply(3, 400, 0), [&] {
        TAccount after = TAccountDao::selectById(kAccount);
        after.gold = static_cast<int>(quest->tAccount.gold) + 31;
        TAccountDao::updateEntity(after);
        MPlayerLevel close;
        close.playerLevel = 3;
        close.exp = 105; // 390 experience in steps of 26: 88 to 114 passes 100 and 105 at once
        MPlayerLevelDao::updateEntity(close);
    });
    QuestResultLayer* screen = layer();
    ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 1; }, 5s));
    std::vector<std::string> gained, ranks;
    for (int frame = 0; frame < 20 && screen->resultStep == 1; ++frame) {
        gained.push_back(screen->getText("txt_get_gold"));
        ranks.push_back(screen->getNodeVisible("node_rank_after") ? screen->getText("txt_rank_after") : "");
        frames(1);
    }
    // From the first counted frame on.
    while (!gained.empty() && gained.front() == "0") {
        gained.erase(gained.begin());
        ranks.erase(ranks.begin());
    }
    ASSERT_GE(gained.size(), 11u);
    EXPECT_EQ(gained[0], "3");
    EXPECT_EQ(gained[9], "30");
    EXPECT_EQ(gained[10], "31");
    // Frame 4 reaches 114: rank 2 on that frame, rank 3 on the next.
    EXPECT_EQ(ranks[2], "");
    EXPECT_EQ(ranks[3], "2");
    EXPECT_EQ(ranks[4], "3");
}

// Account rows far apart (a corrupted one) give a gain beyond what an int holds: it is
// counted to the limit, not wrapped below zero.
TEST_F(QuestResultLayerTest, AGoldGainBeyondTheLimitCountsToTheLimit) {
    finishAndOpen(finishReply(1, 40, 0), [&] {
        quest->tAccount.gold = std::numeric_limits<int>::min();
        TAccount after = TAccountDao::selectById(kAccount);
        after.gold = std::numeric_limits<int>::max();
        TAccountDao::updateEntity(after);
    });
    QuestResultLayer* screen = layer();
    ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 1; }, 5s));
    frames(1);
    EXPECT_NE(screen->getText("txt_get_gold"), "0");
    tapScreen();
    frames(1);
    EXPECT_EQ(screen->getText("txt_get_gold"), "2,147,483,647");
    EXPECT_EQ(screen->getText("txt_gold"), "2,147,483,647");
}

// Released stories: once the party's gauges end, the members whose stories opened play
// their mark; the next step opens the story popup, laid out by the parity of the princes,
// and its button or the back key starts the chain once.
class QuestResultStoryTest : public QuestResultLayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuestResultStoryTest, ReleasedStoriesOpenTheirPopupWhichStartsTheChainOnce) {
    const bool byBackKey = GetParam();
    TUserCard second;
    second.userCardId = 5000002;
    second.cardId = 10002;
    second.cardLevel = 1;
    TUserCardDao::updateEntity(second);
    std::vector<unsigned char> rgba(4 * 8 * 8, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 8, 8));
    for (long long card : {10001LL, 10002LL})
        ASSERT_NE(engine::TextureCache::getInstance()->addImage(
                      &image, PelmoraResourceUtil::getCardImagePath(card, 1)),
                  nullptr);
    finishAndOpen(finishReply(1, 40, 0), [&] {
        quest->tUserCardStoryStatusList.clear();
        for (long long userCard : {5000001LL, 5000001LL, 5000002LL}) {
            TUserCardStoryStatus row;
            row.userCardId = userCard;
            quest->tUserCardStoryStatusList.push_back(row);
        }
    });
    QuestResultLayer* screen = layer();
    ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 2; }, 10s));
    tapScreen(); // the party's gauges end: the story marks play
    EXPECT_EQ(screen->resultStep, 3);
    EXPECT_TRUE(testsupport::TestAccess::memberCellOf(*screen)->cell(1)->getNodeVisible("story_anim"));
    EXPECT_FALSE(screen->getNodeVisible("_touchScreen"));
    tapScreen();
    EXPECT_EQ(screen->resultStep, 4);
    auto* popup =
        dynamic_cast<PelmoraSingleButtonPopupBase*>(screen->getChildByTag(QuestResultLayer::kPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getNodeVisible("nodeEven")) << "two princes";
    EXPECT_FALSE(popup->getNodeVisible("nodeOdd")) << "the layout shows both at first";
    for (int i = 0; i < 2; ++i) {
        auto* picture =
            dynamic_cast<engine::Sprite*>(popup->getObject(("evenPrince" + std::to_string(i)).c_str()));
        ASSERT_NE(picture, nullptr) << i;
        EXPECT_EQ(picture->getTexture(), engine::TextureCache::getInstance()->getTextureForKey(
                                             PelmoraResourceUtil::getCardImagePath(10001 + i, 1)))
            << i;
    }
    server->clearRequests();
    for (int press = 0; press < 2; ++press) {
        if (byBackKey)
            screen->keyBackClicked(nullptr);
        else
            popup->onClickedButton(nullptr, 0);
    }
    ASSERT_TRUE(reach(SCENE_QUEST_LIST, 10s));
    EXPECT_EQ(calls(), std::vector<std::string>{"quest/play/finish"});
}

INSTANTIATE_TEST_SUITE_P(ButtonOrBackKey, QuestResultStoryTest, ::testing::Bool());

// A reply may release stories for any number of princes: the popup still opens at once,
// laid out by the parity of them all, with its own slots filled in order of appearance.
TEST_F(QuestResultLayerTest, AHugeStoryListOpensItsPopupAtOnce) {
    constexpr long long kPrinces = 400000;
    finishAndOpen(finishReply(1, 40, 0), [&] {
        quest->tUserCardStoryStatusList.clear();
        for (long long i = 0; i < kPrinces; ++i) {
            TUserCardStoryStatus row;
            row.userCardId = 7000000 + i;
            quest->tUserCardStoryStatusList.push_back(row);
            if (i == 0) quest->tUserCardStoryStatusList.push_back(row); // a repeat
        }
    });
    QuestResultLayer* screen = layer();
    ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 2; }, 10s));
    tapScreen();
    ASSERT_EQ(screen->resultStep, 3);
    const auto start = std::chrono::steady_clock::now();
    tapScreen();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    auto* popup =
        dynamic_cast<PelmoraSingleButtonPopupBase*>(screen->getChildByTag(QuestResultLayer::kPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getNodeVisible("nodeEven"));
    EXPECT_FALSE(popup->getNodeVisible("nodeOdd"));
}

// The rank-up popup gives each limit that grew a row, cost, stamina and friends in that
// order; a single row sits in the middle one.
TEST_F(QuestResultLayerTest, RankUpPopupListsEveryLimitThatGrew) {
    struct Case {
        const char* name;
        int cost, stamina, friends;
        std::vector<std::string> rows; // the values of rows 1 to 3 in use
        bool row1Shown, row3Shown;
    } cases[] = {
        {"friends only", 0, 0, 5, {"", "5"}, false, false},
        {"cost and friends", 1, 0, 5, {"1", "5"}, true, false},
        {"all three", 1, 2, 5, {"1", "2", "5"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAccount before = TAccountDao::selectById(kAccount);
        quest->tAccount = before;
        TAccount after = before;
        after.lv = before.lv + 1;
        after.attackCostLimit += c.cost;
        after.staminaLimit += c.stamina;
        after.friendLimit += c.friends;
        TAccountDao::updateEntity(after);
        engine::RefPtr<QuestResultPopup> popup(
            dynamic_cast<QuestResultPopup*>(PartsBase::loadUI(QuestResultPopup::kLayout)));
        ASSERT_NE(popup, nullptr);
        popup->onEnter();
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            if (c.rows[row].empty()) continue;
            EXPECT_EQ(popup->getText("txt_costValue" + std::to_string(row + 1)), c.rows[row]) << row + 1;
        }
        EXPECT_EQ(popup->getNodeVisible("node_cost1"), c.row1Shown);
        EXPECT_TRUE(popup->getNodeVisible("node_cost2"));
        EXPECT_EQ(popup->getNodeVisible("node_cost3"), c.row3Shown);
        popup->onExit();
        TAccountDao::updateEntity(before);
    }
}

// The lead's main-road replies as they stand: nothing to count, no rank-up, no drops.
class QuestResultMainRoadTest : public QuestResultLayerTest {
protected:
    std::string scenario() const override { return "main-road"; }
};

TEST_F(QuestResultMainRoadTest, WithNothingToCountTheScreenWaitsForItsLastTouchAndFinishesTheQuest) {
    finishAndOpen("");
    QuestResultLayer* screen = layer();
    ASSERT_TRUE(pumpUntil([&] { return screen->resultStep == 2; }, 5s));
    EXPECT_EQ(screen->getText("txt_gold"), "1000"); // never rewritten: the count ended at once
    EXPECT_EQ(screen->getText("txt_get_gold"), "0");
    // Without a touch the party gauge runs out by itself.
    ASSERT_TRUE(pumpUntil([&] { return screen->getNodeVisible("_touchScreen"); }, 10s));
    EXPECT_EQ(screen->resultStep, 4);
    server->clearRequests();
    tapScreen();
    ASSERT_TRUE(reach(SCENE_QUEST_LIST, 10s));
    EXPECT_EQ(calls(), std::vector<std::string>{"quest/play/finish"});
    EXPECT_EQ(TQuestStatusDao::selectById(kAccount, 1001).playStatus, 2);
}

} // namespace
