// The play-start and play-finish readers over reply fixtures: which player rows they
// change or leave alone, the new-area bookkeeping, the quest rewards, and what a first
// clear of a group opens on the maps. Also the tutorial's battle result read from its
// local file and the received objects stored through the gacha object.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/TempDir.h"

using engine::Value;
using engine::ValueMap;

namespace {

class ConfigQuestPlayTest : public ::testing::Test {
public:
    void SetUp() override {
        tmp = std::make_unique<testsupport::TempDir>("pelmora-quest-play");
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(tmp->path() + "/settings.xml");
        PelmoraOptionManager::destroyInstance();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        TimeSyncLogic::getInstance()->resetForTesting();
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        ConfigQuest::destroyInstance();
        quest = ConfigQuest::getInstance();
        TAccount account;
        account.accountId = 42;
        account.gold = 1000;
        account.freeGachaPoint = 10;
        TAccountDao::updateEntity(account);
    }
    void TearDown() override {
        ConfigQuest::destroyInstance();
        PelmoraOptionManager::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath("");
        PlatformUtils::resetForTests();
        TimeSyncLogic::getInstance()->resetForTesting();
        TAccountDao::destroyInstance();
        TCoinDao::destroyInstance();
        TUserItemDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserCardBookDao::destroyInstance();
        TUserCardStoryStatusDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        TAreaStatusDao::destroyInstance();
        TAreaGroupStatusDao::destroyInstance();
        TKeyquestStatusDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MQuestDao::destroyInstance();
        MAreaDao::destroyInstance();
        MAreaGroupDao::destroyInstance();
        MOpenConditionDao::destroyInstance();
        MQuestConditionDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        ConfigGacha::destroyInstance();
        ConfigReward::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
        tmp.reset();
    }
    void reply(ConfigQuest::ApiType type, const std::string& result) {
        quest->apiType = type;
        quest->fromJSON(R"({"status":0,"result":)" + result + "}");
    }
    static void group(std::int64_t id, std::int64_t area, int type, std::int64_t root = 0, int rootSeq = 0) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = area;
        g.questGroupType = type;
        g.questRootId = root;
        g.questRootSeqNo = rootSeq;
        MQuestGroupDao::updateEntity(g);
    }
    static void area(std::int64_t id, std::int64_t country, int type = 0) {
        MArea a;
        a.areaId = id;
        a.areaGroupId = country;
        a.areaType = type;
        MAreaDao::updateEntity(a);
    }
    static void opens(std::int64_t groupId, int conditionGroup, std::int64_t needs, int playStatus = 0,
                      int priority = 1) {
        MOpenCondition c;
        c.questGroupId = groupId;
        c.priority = priority;
        c.playStatus = playStatus;
        c.conditionGroupId = conditionGroup;
        MOpenConditionDao::updateEntity(c);
        MQuestCondition q;
        q.conditionGroupId = conditionGroup;
        q.needQuestGroupId = needs;
        MQuestConditionDao::updateEntity(q);
    }
    static void questOf(std::int64_t id, std::int64_t groupId, int seq) {
        MQuest q;
        q.questId = id;
        q.questGroupId = groupId;
        q.questSeqNo = seq;
        MQuestDao::updateEntity(q);
    }
    static bool mark(long country) {
        return PelmoraOptionManager::getInstance()->getVisibleMapVignetteNewMark(country);
    }

    // Serves the tutorial's result file from the temporary folder.
    void tutorialFile(const std::string& text) {
        const std::string dir = tmp->path() + "/res/pelmora/data";
        std::system(("mkdir -p '" + dir + "'").c_str());
        std::ofstream(dir + "/tutorialQuestResult2.json") << text;
        engine::FileUtils::getInstance()->purgeCachedEntries();
        engine::FileUtils::getInstance()->setSearchPaths({tmp->path() + "/res"});
    }

    std::unique_ptr<testsupport::TempDir> tmp;
    std::vector<std::string> oldSearchPaths;
    ConfigQuest* quest = nullptr;
};

TEST_F(ConfigQuestPlayTest, PlayStartReplyChangesOnlyTheRowsThePlayerHas) {
    TQuestGroupStatus g;
    g.accountId = 42;
    g.questGroupId = 101;
    TQuestGroupStatusDao::updateEntity(g);
    TAreaStatus a;
    a.accountId = 42;
    a.areaId = 1;
    TAreaStatusDao::updateEntity(a);
    TUserCard card;
    card.userCardId = 9000000001LL;
    card.cardId = 10001;
    TUserCardDao::updateEntity(card);
    TUserCardStoryStatus story;
    story.userCardId = card.userCardId;
    story.cardId = card.cardId;
    story.cardStorySeqNo = 2;
    TUserCardStoryStatusDao::updateEntity(story);
    TUserItem owned;
    owned.accountId = 42;
    owned.itemId = 5;
    owned.num = 9;
    TUserItemDao::updateEntity(owned);
    TQuestStatus questRow;
    questRow.accountId = 42;
    questRow.questId = 5001;
    questRow.playStatus = 2;
    questRow.battlePlayingFlg = 1;
    TQuestStatusDao::updateEntity(questRow);

    reply(ConfigQuest::PLAY_START, R"({
        "playStatus": 1,
        "questStatus": {"questId": "5001", "playStatus": 1, "battlePlayingFlg": 0},
        "questGroupStatus": {"questGroupId": "101", "clearQuestCount": 3, "playableEndDate": "2030-01-01 00:00:00"},
        "areaStatus": {"areaId": "1", "playStatus": 1},
        "userCardStoryStatus": {"userCardId": "9000000001", "cardStorySeqNo": 2, "playStatus": 1},
        "healResultDto": {"itemId": 5, "count": 4},
        "tQuestGroupStatusList": [{"accountId": "42", "questGroupId": "202", "playStatus": 4}]})");
    const TQuestGroupStatus& stored = TQuestGroupStatusDao::selectById(42, 101);
    EXPECT_EQ(stored.clearQuestCount, 3);
    EXPECT_EQ(stored.playStatus, 1); // the reply's top-level status
    EXPECT_EQ(stored.playableEndDate, "2030-01-01 00:00:00");
    EXPECT_EQ(TAreaStatusDao::selectById(42, 1).playStatus, 1);
    EXPECT_EQ(TUserCardStoryStatusDao::selectById(card.userCardId, card.cardId, 2).playStatus, 1);
    EXPECT_EQ(TUserItemDao::selectById(42, 5).num, 4); // replaced, not added
    EXPECT_EQ(TQuestGroupStatusDao::selectById(42, 202).playStatus, 4);
    // Only the quest's play status changes; its other columns stay.
    EXPECT_EQ(TQuestStatusDao::selectById(42, 5001).playStatus, 1);
    EXPECT_EQ(TQuestStatusDao::selectById(42, 5001).battlePlayingFlg, 1);

    // The same statuses for rows the player lacks create nothing.
    const std::size_t groups = TQuestGroupStatusDao::countAll();
    reply(ConfigQuest::PLAY_START, R"({
        "questGroupStatus": {"questGroupId": "303", "clearQuestCount": 1},
        "questStatus": {"questId": "6001", "playStatus": 1},
        "areaStatus": {"areaId": "7", "playStatus": 1},
        "healResultDto": {"itemId": 6, "count": 4}})");
    EXPECT_EQ(TQuestGroupStatusDao::countAll(), groups);
    EXPECT_FALSE(TAreaStatusDao::isById(42, 7));
    EXPECT_FALSE(TQuestStatusDao::isById(42, 6001));
    EXPECT_FALSE(TUserItemDao::isById(42, 6));
    // The coin row is stored with the heal result, also when neither balance came with it.
    EXPECT_TRUE(TCoinDao::isById(42));
}

// Unlike "questStatus", each "tQuestStatusList" element of a start reply is stored whole: a quest
// the player had no row for gets one, an existing row takes every column.
TEST_F(ConfigQuestPlayTest, PlayStartQuestStatusListRowsAreStoredWhole) {
    TQuestStatus had;
    had.accountId = 42;
    had.questId = 5001;
    had.playStatus = 2;
    had.battlePlayingFlg = 0;
    TQuestStatusDao::updateEntity(had);
    reply(ConfigQuest::PLAY_START, R"({"tQuestStatusList": [
        {"accountId": "42", "questId": "7001", "playStatus": "1", "battlePlayingFlg": "1"},
        {"accountId": "42", "questId": "5001", "playStatus": "3", "battlePlayingFlg": "1"}]})");
    const struct {
        std::int64_t questId;
        int playStatus, battlePlayingFlg;
    } cases[] = {{7001, 1, 1}, {5001, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questId);
        ASSERT_TRUE(TQuestStatusDao::isById(42, c.questId));
        const TQuestStatus& row = TQuestStatusDao::selectById(42, c.questId);
        EXPECT_EQ(row.playStatus, c.playStatus);
        EXPECT_EQ(row.battlePlayingFlg, c.battlePlayingFlg);
    }
}

// The common quest-status block: a story clear (2) is new only over a row not at 2, and a
// second element for the same quest reads the row the first wrote.
TEST_F(ConfigQuestPlayTest, QuestListElementsAreNewClearsOnlyOverRowsNotCleared) {
    const struct {
        const char* name;
        int before; // < 0: no row
        const char* list;
        int playStatus;
        bool newClear;
    } cases[] = {
        {"a clear over a cleared row", 2, R"([{"questId":"8001","playStatus":2}])", 2, false},
        {"a clear over a played row", 1, R"([{"questId":"8001","playStatus":2}])", 2, true},
        {"played then cleared in one reply", -1,
         R"([{"questId":"8001","playStatus":1},{"questId":"8001","playStatus":2}])", 2, true},
        {"cleared then cleared again in one reply", -1,
         R"([{"questId":"8001","playStatus":2},{"questId":"8001","playStatus":2}])", 2, true},
        // No row under quest 0, and no clear of no quest.
        {"an element without a quest id", -1, R"([{"playStatus":2},{"questId":0,"playStatus":2}])", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TQuestStatusDao::destroyInstance();
        if (c.before >= 0) {
            TQuestStatus row;
            row.accountId = 42;
            row.questId = 8001;
            row.playStatus = c.before;
            TQuestStatusDao::updateEntity(row);
        }
        quest->questNewClearOnlyStory = quest->playQuestClearEffect = false;
        quest->questNewClearId = 0;
        quest->updateQuestStatusCommon(CCJSONConverter::getInstance()->dictionaryFrom(
            (std::string(R"({"questList":)") + c.list + "}").c_str()));
        EXPECT_EQ(TQuestStatusDao::selectById(42, 8001).playStatus, c.playStatus);
        EXPECT_EQ(quest->questNewClearOnlyStory, c.newClear);
        EXPECT_EQ(quest->playQuestClearEffect, c.newClear);
        EXPECT_EQ(quest->questNewClearId, c.newClear ? 8001 : 0);
        EXPECT_FALSE(TQuestStatusDao::isById(42, 0));
    }
    TQuestStatusDao::destroyInstance();
}

TEST_F(ConfigQuestPlayTest, PlayFinishStatusesAndNewAreaBookkeeping) {
    area(1, 1, 1); // a story area
    area(2, 1, 0);
    area(3, 1, 0);
    group(101, 1, 0);
    group(102, 2, 0);
    group(103, 3, 12);
    TQuestGroupStatus seen;
    seen.accountId = 42;
    seen.questGroupId = 102;
    seen.clearQuestCount = 5;
    TQuestGroupStatusDao::updateEntity(seen);
    TAreaGroupStatus badges; // the reply sets two columns; the badge count is the finish's own
    badges.accountId = 42;
    badges.areaGroupId = 1;
    badges.ownBadgeCount = 4;
    TAreaGroupStatusDao::updateEntity(badges);

    // The cleared story-area group keeps the later group's popup down, not its area.
    reply(ConfigQuest::PLAY_FINISH, R"({
        "questGroupList": [
            {"questGroupId": "101", "clearQuestCount": 1, "playStatus": 2},
            {"questGroupId": "102", "clearQuestCount": 5, "playStatus": 0},
            {"questGroupId": "103", "clearQuestCount": 0, "playStatus": 0}],
        "areaList": [{"areaId": "2", "playStatus": 1, "clearQuestGroupCount": 3, "rewardObjectType": 2}],
        "areaGroupList": [{"areaGroupId": "1", "clearAreaCount": 2, "playStatus": 1}],
        "tKeyquestStatus": {"accountId": "42", "keyquestId": 4, "playCount": 2},
        "nowOpenAreaIds": ["2"]})");
    EXPECT_EQ(quest->newAreaPopupFlag, 0);
    EXPECT_EQ(quest->newAreaId, 2);
    EXPECT_EQ(quest->newAreaQuestGroupId, 102);
    EXPECT_EQ(quest->openAreaStoryQuestGroupIdList, std::vector<std::int64_t>{103});
    EXPECT_TRUE(quest->hasNewOpenedArea);
    EXPECT_EQ(TQuestGroupStatusDao::selectById(42, 101).playStatus, 2);
    const TAreaStatus& a = TAreaStatusDao::selectById(42, 2);
    EXPECT_EQ(a.clearQuestGroupCount, 3);
    EXPECT_EQ(a.rewardObjectType, 2);
    EXPECT_EQ(TAreaGroupStatusDao::selectById(42, 1).clearAreaCount, 2);
    EXPECT_EQ(TAreaGroupStatusDao::selectById(42, 1).playStatus, 1);
    EXPECT_EQ(TAreaGroupStatusDao::selectById(42, 1).ownBadgeCount, 4);
    EXPECT_EQ(TKeyquestStatusDao::selectById(42, 4).playCount, 2);

    // Without the story area cleared first, the open group raises the popup.
    reply(ConfigQuest::PLAY_FINISH, R"({"questGroupList": [{"questGroupId": "102", "playStatus": 4}]})");
    EXPECT_EQ(quest->newAreaPopupFlag, 1);
    EXPECT_TRUE(quest->openAreaStoryQuestGroupIdList.empty());

    // A finish without a result map leaves none of the last finish's areas to open again.
    quest->nowOpenAreaIds = {Value("2")};
    quest->apiType = ConfigQuest::PLAY_FINISH;
    quest->fromJSON(R"({"status":0})");
    EXPECT_TRUE(quest->nowOpenAreaIds.empty());
}

// A timed group announces a new area only within its dates; an event country's group does
// so even after a cleared story area, which keeps an ordinary group's popup down.
TEST_F(ConfigQuestPlayTest, TimedAndEventCountryGroupsAnnounceANewAreaWithinTheirDates) {
    const char* open = "2000-01-01 00:00:00";
    const char* late = "2100-01-01 00:00:00";
    const char* gone = "2001-01-01 00:00:00";
    const struct {
        const char* name;
        int type;
        std::int64_t planEventId;
        const char* end;
        int popup;
        std::int64_t areaId;
    } cases[] = {
        {"timed group within its dates", 21, 0, late, 0, 5},
        {"timed group past its end", 21, 0, gone, 0, 0},
        {"event country within its dates", 9, 8, late, 1, 5},
        {"event country of type 14", 14, 8, late, 1, 5},
        {"event country past its end", 9, 8, gone, 0, 0},
        {"event group of a country without an event", 9, 0, late, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MAreaGroupDao::destroyInstance();
        MAreaGroup country;
        country.areaGroupId = 2;
        country.planEventId = c.planEventId;
        MAreaGroupDao::updateEntity(country);
        area(1, 1, 1); // a story area, cleared first in the reply
        area(5, 2, 0);
        group(101, 1, 0);
        MQuestGroup g;
        g.questGroupId = 105;
        g.areaId = 5;
        g.questGroupType = c.type;
        g.compType = 1;
        g.playableStartDate = open;
        g.playableEndDate = c.end;
        MQuestGroupDao::updateEntity(g);
        TQuestGroupStatusDao::destroyInstance();
        quest->newAreaPopupFlag = 0;
        quest->newAreaId = 0;
        reply(ConfigQuest::PLAY_FINISH, R"({"questGroupList": [
            {"questGroupId": "101", "clearQuestCount": 2, "playStatus": 2},
            {"questGroupId": "105", "clearQuestCount": 0, "playStatus": 0}]})");
        EXPECT_EQ(quest->newAreaPopupFlag, c.popup);
        EXPECT_EQ(quest->newAreaId, c.areaId);
        EXPECT_EQ(quest->newAreaQuestGroupId, c.areaId ? 105 : 0);
        quest->newAreaQuestGroupId = 0;
    }
}

// Stamina is taken only as a whole; the coin row is written whatever the stamina keys.
TEST_F(ConfigQuestPlayTest, HealResultStaminaOnlyWholeAndCoinsAlways) {
    const struct {
        const char* name;
        const char* heal;
        int stamina;
        std::int64_t fCoin;
    } cases[] = {
        {"all three stamina keys",
         R"({"stamina": 55, "lastStaminaModSec": 30, "lastStaminaUpdDate": "2030-01-01 00:00:00", "fcoin": 3})",
         55, 3},
        {"stamina without its date", R"({"stamina": 55, "lastStaminaModSec": 30, "fcoin": 4})", 12, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccount account = TAccountDao::selectById(42);
        account.stamina = 12;
        TAccountDao::updateEntity(account);
        TCoin coin;
        coin.accountId = 42;
        coin.coin = 7;
        TCoinDao::updateEntity(coin);
        reply(ConfigQuest::PLAY_START, std::string(R"({"healResultDto": )") + c.heal + "}");
        EXPECT_EQ(TAccountDao::selectById(42).stamina, c.stamina);
        EXPECT_EQ(TCoinDao::selectById(42).fCoin, c.fCoin);
        EXPECT_EQ(TCoinDao::selectById(42).coin, 7);
    }
}

TEST_F(ConfigQuestPlayTest, QuestRewards) {
    TUserItem owned;
    owned.accountId = 42;
    owned.itemId = 5;
    owned.num = 9;
    TUserItemDao::updateEntity(owned);
    reply(ConfigQuest::PLAY_FINISH, R"({"questRewardList": [
        {"o": 2, "i": 5, "c": 3},
        {"o": 2, "i": 6, "c": 2},
        {"o": 1, "card": {"userCardId": "9000000003", "cardId": "10005", "accountId": "42"}},
        {"o": 9, "c": 7},
        {"o": 6, "c": 4},
        {"o": 77, "c": 1}]})");
    EXPECT_EQ(TUserItemDao::selectById(42, 5).num, 12);
    EXPECT_EQ(TUserItemDao::selectById(42, 6).num, 2);
    EXPECT_EQ(TUserCardDao::selectById(9000000003LL).cardId, 10005);
    ASSERT_TRUE(TUserCardBookDao::isById(42, 10005));
    EXPECT_EQ(TUserCardBookDao::selectById(42, 10005).welcomePartyOpenFlg, 1);
    EXPECT_EQ(TAccountDao::selectById(42).freeGachaPoint, 17);
    EXPECT_EQ(TCoinDao::selectById(42).fCoin, 4);

    // An owned card's book row is left as it was.
    TUserCardBook book = TUserCardBookDao::selectById(42, 10005);
    book.welcomePartyOpenFlg = 0;
    TUserCardBookDao::updateEntity(book);
    reply(ConfigQuest::PLAY_FINISH, R"({"questRewardList": [
        {"o": 1, "card": {"userCardId": "9000000004", "cardId": "10005"}}]})");
    EXPECT_EQ(TUserCardBookDao::selectById(42, 10005).welcomePartyOpenFlg, 0);

    // A card entry without its id stores neither a card under the key 0 nor a book row.
    reply(ConfigQuest::PLAY_FINISH, R"({"questRewardList": [{"o": 1, "card": {"cardId": "10006"}}]})");
    EXPECT_FALSE(TUserCardDao::isById(0));
    EXPECT_FALSE(TUserCardBookDao::isById(42, 10006));
}

TEST_F(ConfigQuestPlayTest, AFirstClearMarksOtherCountriesAndListsTheQuestsItOpens) {
    // Country 1 holds the cleared group 100; the root 7 also holds the groups that open.
    area(10, 1);
    area(20, 2);
    area(30, 3);
    group(100, 10, 0, 7, 1);
    group(110, 20, 12, 7, 2); // a story in country 2: a mark
    group(120, 10, 20, 7, 3); // a story in the own country: no mark
    group(130, 30, 20, 7, 4); // opened only by a condition with playStatus 1: ignored
    group(140, 10, 1, 7, 5);  // an ordinary group: its first quest is listed
    group(150, 10, 1, 7, 6);  // opened, but without quests
    opens(110, 1, 100);
    opens(120, 2, 100);
    opens(130, 3, 100, 1);
    opens(140, 4, 100);
    opens(150, 5, 100);
    questOf(1402, 140, 2);
    questOf(1401, 140, 1);
    questOf(1400, 140, 1);

    const struct {
        const char* name;
        const char* indexed; // app-config 173
    } cases[] = {{"indexed lookup", nullptr}, {"plain scan", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MAppConfigDao::destroyInstance();
        if (c.indexed) {
            MAppConfig row;
            row.name = "qoro_road_bonus_treasure_switch";
            row.val = c.indexed;
            MAppConfigDao::updateEntity(row);
        }
        PelmoraOptionManager::destroyInstance();
        engine::UserDefault::destroyInstance();
        std::remove((tmp->path() + "/settings.xml").c_str());
        TQuestGroupStatusDao::destroyInstance();
        reply(ConfigQuest::PLAY_FINISH,
              R"({"questGroupList": [{"questGroupId": "100", "clearQuestCount": 1}]})");
        EXPECT_TRUE(mark(2));
        EXPECT_FALSE(mark(1));
        EXPECT_FALSE(mark(3));
        // Quests of equal sequence come by id.
        EXPECT_EQ(quest->questOpenIdList, std::vector<std::int64_t>{1400});
    }

    // Reported again with the same count, the group opens nothing anew.
    quest->questOpenIdList = {55};
    reply(ConfigQuest::PLAY_FINISH, R"({"questGroupList": [{"questGroupId": "100", "clearQuestCount": 1}]})");
    EXPECT_EQ(quest->questOpenIdList, std::vector<std::int64_t>{55});
}

TEST_F(ConfigQuestPlayTest, TutorialBattleResultFromItsLocalFile) {
    TUserCard leader;
    leader.userCardId = 9000000010LL;
    leader.cardLevel = 3;
    leader.hp = 100;
    leader.attackPoint = 77;
    leader.totalExp = 500;
    leader.saleGold = 9;
    TUserCardDao::updateEntity(leader);
    TUserDeck deck;
    deck.accountId = 42;
    deck.deckNo = 1;
    TUserDeckCard slot;
    slot.userCardId = leader.userCardId;
    deck.deckCardList.push_back(slot);
    TUserDeckDao::updateEntity(deck);
    tutorialFile(R"({"result": {
        "cardExp": 30, "exp": 20, "eventPointTotal": "7", "playerLevelUpDto": {"upLevel": 1},
        "stageList": [
            {"playIndex": 0, "facilityBonus": 5,
             "monsterList": [{"dropList": [{"o": 2, "i": 5, "c": 1}, {"o": 3, "c": 300}]}]},
            {"playIndex": 2, "monsterList": [{"dropList": [{"o": 2, "i": 5, "c": 2}]}]},
            {"playIndex": -4, "monsterList": [{"dropList": [{"o": 2, "i": 6, "c": 1}]}]}],
        "cardList": [
            {"card": {"userCardId": "9000000010", "afterHp": 150, "afterLevel": 3, "beforeLevel": 3,
                      "maxLevel": 40}},
            {"card": {"userCardId": "9000000099", "afterHp": 1, "afterLevel": 2, "beforeLevel": 1}}],
        "questAccount": {"accountStatus": {"lv": 4}}}})");

    // Twice gives the state of once, apart from the tables it adds to.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        quest->setupTutorialBattleResultData();
        EXPECT_EQ(quest->cardExp, 30);
        EXPECT_EQ(quest->pointTotalFromServer, 7);
        EXPECT_EQ(quest->pointFacilityRate, 5);
        EXPECT_EQ(quest->dropList.size(), 3u); // the gold is not a drop
        const std::vector<std::vector<int>> byPlay{{0}, {}, {1}};
        EXPECT_EQ(quest->dropIndexListByPlayIndex, byPlay); // the negative index is not filed
        ASSERT_EQ(quest->tUserCardList.size(), 1u);
        EXPECT_EQ(quest->tUserCardList[0].hp, round == 1 ? 100 : 150); // as before this call
        EXPECT_EQ(quest->levelUpCardList.size(), 1u);
        EXPECT_EQ(TUserItemDao::selectById(42, 5).num, 3 * round);
    }
    const TUserCard& stored = TUserCardDao::selectById(leader.userCardId);
    EXPECT_EQ(stored.hp, 150);
    EXPECT_EQ(stored.maxCardLevel, 40);
    // The file's card entry is the whole new state: a key it leaves out reads 0.
    EXPECT_EQ(stored.attackPoint, 0);
    EXPECT_EQ(stored.totalExp, 0);
    EXPECT_EQ(stored.saleGold, 0);
    EXPECT_FALSE(TUserCardDao::isById(9000000099LL)); // not made up from the file
    EXPECT_EQ(TAccountDao::selectById(42).lv, 4);

    // A missing or result-less file empties the result state and changes no table.
    for (const char* text : {"", R"({"status": 0})", "{not json"}) {
        SCOPED_TRACE(text);
        tutorialFile(text);
        quest->setupTutorialBattleResultData();
        EXPECT_TRUE(quest->dropList.empty());
        EXPECT_TRUE(quest->dropIndexListByPlayIndex.empty());
        EXPECT_TRUE(quest->tUserCardList.empty());
        EXPECT_EQ(TUserItemDao::selectById(42, 5).num, 6);
    }
    EXPECT_TRUE(ConfigQuest::loadFromJson("").empty());
}

TEST_F(ConfigQuestPlayTest, TheShippedTutorialResultReads) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->purgeCachedEntries();
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources"});
    const engine::ValueMap file = ConfigQuest::loadFromJson("pelmora/data/tutorialQuestResult2.json");
    ASSERT_EQ(file.count("result"), 1u);
    quest->setupTutorialBattleResultData();
    EXPECT_GT(quest->exp, 0);
    EXPECT_FALSE(quest->stageList.empty());
}

TEST_F(ConfigQuestPlayTest, ReceivedObjectsReachThePlayersTables) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->updateUserItem({
        Value(ValueMap{
            {"objectType", Value(2)}, {"mItem", Value(ValueMap{{"itemId", Value(5)}})}, {"count", Value(3)}}),
        Value(ValueMap{{"o", Value(2)}, {"i", Value(5)}, {"c", Value(2)}}),
        // Without "mItem" the id is "i" and the amount "c", whatever else the entry holds.
        Value(ValueMap{{"o", Value(2)}, {"i", Value(5)}, {"count", Value(40)}}),
        // A card outside "card" is not a received card.
        Value(ValueMap{
            {"objectType", Value(1)},
            {"tUserCard", Value(ValueMap{{"userCardId", Value("9000000020")}, {"cardId", Value(7)}})}}),
        Value(ValueMap{
            {"o", Value(1)},
            {"card", Value(ValueMap{{"newCard", Value(1)},
                                    {"tUserCard", Value(ValueMap{{"userCardId", Value("9000000021")}})}})}}),
        Value(ValueMap{{"objectType", Value(2)},
                       {"itemId", Value(6)},
                       {"count", Value(9)},
                       {"sendPresentBoxFlg", Value(true)}}),
        Value(ValueMap{{"o", Value(11)}, {"i", Value(8)}, {"c", Value(1)}}),
    });
    EXPECT_EQ(TUserItemDao::selectById(42, 5).num, 5);
    EXPECT_FALSE(TUserCardDao::isById(9000000020LL));
    EXPECT_TRUE(TUserCardDao::isById(9000000021LL));
    EXPECT_FALSE(TUserItemDao::isById(42, 6)); // went to the present box
    EXPECT_FALSE(TUserItemDao::isById(42, 8)); // not an item
    EXPECT_TRUE(gacha->getIsPresentBox());
    EXPECT_EQ(gacha->getNumPresentBox(), 1);
    EXPECT_FALSE(gacha->getIsNewChara()); // the draw's animation marks a new prince, not its rewards
}

TEST_F(ConfigQuestPlayTest, CompletionFlagsAndSentItemsWaitForTheirScreens) {
    ConfigReward::destroyInstance();
    ConfigReward* reward = ConfigReward::getInstance();
    // The play finish hands its completion flags over.
    reply(ConfigQuest::PLAY_FINISH, R"({"meetPrinceCompFlg": 1, "princeMemoriesCompFlg": 1})");
    EXPECT_TRUE(reward->getMeetPrinceCompFlg());
    EXPECT_TRUE(reward->getPrinceMemoriesCompFlg());
    // A later reply can clear the meetings but not the memories; a reply without a key keeps it.
    reward->setupCompFlg(ValueMap{{"meetPrinceCompFlg", Value(0)}, {"princeMemoriesCompFlg", Value(0)}});
    EXPECT_FALSE(reward->getMeetPrinceCompFlg());
    EXPECT_TRUE(reward->getPrinceMemoriesCompFlg());
    reward->setMeetPrinceCompFlg(true);
    reward->setupCompFlg(ValueMap{});
    EXPECT_TRUE(reward->getMeetPrinceCompFlg());

    auto sent = [](std::int64_t id) {
        return ValueMap{{"questSendItemList",
                         Value(engine::ValueVector{Value(ValueMap{
                             {"i", Value(std::to_string(id))}, {"o", Value(2)}, {"c", Value(3)}})})}};
    };
    reward->setupQuestSendItem(sent(5));
    reward->setupQuestSendItem(sent(3000000001LL));
    reward->setupQuestSendItem(ValueMap{});
    ASSERT_EQ(reward->questSendItemList.size(), 2u);
    EXPECT_EQ(reward->questSendItemList[0].objectId, 5);
    EXPECT_EQ(reward->questSendItemList[1].objectId, 3000000001LL); // not cut to 32 bits
    EXPECT_EQ(reward->questSendItemList[1].count, 3);
}

} // namespace
