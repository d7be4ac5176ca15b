// The rules before a quest starts, over small tables: the NPC supporters and their cards,
// the supporter tab that opens first, repetition tickets with the stamina they need, and
// the changed look of an area.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"
#include "Classes/pelmora/data/quest/MNpcDao.h"
#include "Classes/pelmora/data/quest/MNpcSkillLvDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestNpcDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/DetailAreaChangeLogic.h"
#include "Classes/pelmora/logic/QuestNpcSupportLogic.h"
#include "Classes/pelmora/logic/RepetitionTicketLogic.h"
#include "Classes/pelmora/parts/quest/QuestSupporterLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/support/CoreTestSupport.h"

namespace {

// Rows kept per account, such as held items, stamina and quest statuses, are written under this
// id, and SetUp makes it the current account. The two have to agree for the logic to find them.
constexpr std::int64_t kAccount = 100001;

// The DAOs and Config objects are process-wide singletons, so rows written by one case would still
// be there for the next. The static helpers below fill the master tables, and TearDown throws the
// singletons away. A new case that writes to a further DAO needs that DAO added there.
class SupporterAndTicketRulesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        // The synced clock is shared as well; resetting it keeps time state from another case out
        // of now() and the validity windows.
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        ConfigSupporterList::destroyInstance();
        ConfigQuest::destroyInstance();
        ConfigEvent::destroyInstance();
        MQuestNpcDao::destroyInstance();
        MNpcDao::destroyInstance();
        MNpcSkillLvDao::destroyInstance();
        MCardDao::destroyInstance();
        MCardHaveSkillDao::destroyInstance();
        MQuestDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MPlanEventDao::destroyInstance();
        MEventCardDao::destroyInstance();
        MItemDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        TUserItemDao::destroyInstance();
        TAccountDao::destroyInstance();
        TCoinDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        MDetailAreaChangeDao::destroyInstance();
        // The base class goes last here because it comes first in SetUp.
        CoreTest::TearDown();
    }
    // Unix time in seconds: callers add offsets such as 60 or 2 x 86400 to it directly.
    static std::int64_t now() { return TimeSyncLogic::getInstance()->getSyncedUnixTime(); }
    // Writes the quest and, if its group has no row yet, a plain group. An existing group is left
    // alone, so a quest added later does not wipe fields a case has set on it.
    static void quest(std::int64_t questId, std::int64_t groupId, int attr = 0) {
        MQuest q;
        q.questId = questId;
        q.questGroupId = groupId;
        q.questEffectiveAttr = attr;
        MQuestDao::updateEntity(q);
        if (MQuestGroupDao::isById(groupId)) return;
        MQuestGroup g;
        g.questGroupId = groupId;
        MQuestGroupDao::updateEntity(g);
    }
    // Writes two rows: the link that puts the NPC on the quest, and the NPC itself with its card
    // and level. The card is named by id, so card() has to supply the row that holds the values. A
    // planEventId of 0 ties the link to no event.
    static void npc(std::int64_t questId, std::int64_t npcId, std::int64_t cardId, int lv,
                    int otherFriends = 0, std::int64_t planEventId = 0) {
        MQuestNpc row;
        row.questId = questId;
        row.npcId = npcId;
        row.otherFriendListFlg = otherFriends;
        row.planEventId = planEventId;
        MQuestNpcDao::updateEntity(row);
        MNpc n;
        n.npcId = npcId;
        n.cardId = cardId;
        n.lv = lv;
        MNpcDao::updateEntity(n);
    }
    // The three stats differ in kind: with a maxLevel of 10, attack grows by a whole 100 per
    // level, HP grows by 1 in all and so needs rounding, and recovery does not grow.
    static void card(std::int64_t cardId, int maxLevel) {
        MCard c;
        c.cardId = cardId;
        c.maxCardLevel = maxLevel;
        c.baseAttackPoint = 100;
        c.maxAttackPoint = 1000;
        c.baseHp = 50;
        c.maxHp = 51;
        c.baseRecoveryPoint = 10;
        c.maxRecoveryPoint = 10;
        c.baseSaleGold = 300;
        MCardDao::updateEntity(c);
    }
};

TEST_F(SupporterAndTicketRulesTest, AnNpcCardInterpolatesItsValuesToItsLevel) {
    card(5, 10);
    // Level 4 of 10 is 3 steps out of 9, the fraction applied to the stats below. The link to
    // quest 1 plays no part, as createNpcUserCard is given just the NPC id.
    npc(1, 70, 5, 4);
    const TUserCard c = QuestNpcSupportLogic::createNpcUserCard(70, false);
    EXPECT_EQ(c.cardId, 5);
    EXPECT_EQ(c.cardLevel, 4);
    EXPECT_EQ(c.userCardId, 0);
    EXPECT_EQ(c.attackPoint, 400) << "100 + 3 x 900 / 9";
    EXPECT_EQ(c.hp, 51) << "50 + 3 x 1 / 9, rounded up";
    EXPECT_EQ(c.recoveryPoint, 10);
    EXPECT_EQ(c.saleGold, 300);

    // A card of a single level keeps its base values instead of dividing by zero.
    card(6, 1);
    npc(1, 71, 6, 1);
    const TUserCard single = QuestNpcSupportLogic::createNpcUserCard(71, false);
    EXPECT_EQ(single.attackPoint, 100);
    EXPECT_EQ(single.hp, 50);

    EXPECT_EQ(QuestNpcSupportLogic::createNpcUserCard(99, false).cardId, 0) << "no such NPC";

    // Levels at the ends of the int range stay within it.
    card(7, 2);
    // The level is not capped at the card's maximum of 2. With one step in all, attack would be
    // 100 + 2147483646 x 900, about 1.9 million million, so the sum has to be formed wider than
    // int and clamped before it is stored.
    npc(1, 72, 7, std::numeric_limits<int>::max());
    EXPECT_EQ(QuestNpcSupportLogic::createNpcUserCard(72, false).attackPoint,
              std::numeric_limits<int>::max());
    // Here even level - 1 drops below the int range, so the widening has to come before the
    // subtraction; the result clamps to the lowest int.
    npc(1, 73, 7, std::numeric_limits<int>::min());
    EXPECT_EQ(QuestNpcSupportLogic::createNpcUserCard(73, false).attackPoint,
              std::numeric_limits<int>::min());
}

TEST_F(SupporterAndTicketRulesTest, HiddenSkillsCountButAreListedOnlyWhenAsked) {
    card(5, 10);
    npc(1, 70, 5, 4);
    struct Skill {
        int seqNo;
        std::int64_t skillId;
        // In this table division 3 marks the hidden skill, 301; the two of division 1 are listed
        // whichever way the flag is passed.
        int division;
    } skills[] = {{3, 303, 1}, {1, 301, 3}, {2, 302, 1}};
    // The rows go in with seqNo 3, 1, 2, so the order checked below has to come from seqNo and not
    // from insertion.
    for (const Skill& s : skills) {
        MCardHaveSkill row;
        row.cardId = 5;
        row.seqNo = s.seqNo;
        row.skillId = s.skillId;
        row.skillDivision = s.division;
        MCardHaveSkillDao::updateEntity(row);
    }
    // Skill 301 gets no level row and 303 gets level 0; both are expected to read as level 1,
    // while 302 keeps its 4.
    for (auto [skillId, level] : {std::pair<std::int64_t, int>{302, 4}, {303, 0}}) {
        MNpcSkillLv lv;
        lv.npcId = 70;
        lv.skillId = skillId;
        lv.skillLevel = level;
        MNpcSkillLvDao::updateEntity(lv);
    }
    // With false, skill 301 is left out of skillJson, yet skillCount stays 3. The count must
    // therefore not be used as the length of the list: index 2 would be past its end here.
    const TUserCard plain = QuestNpcSupportLogic::createNpcUserCard(70, false);
    EXPECT_EQ(plain.skillCount, 3);
    ASSERT_EQ(plain.skillJson.size(), 2u);
    EXPECT_EQ(plain.skillJson[0].skillId, 302);
    EXPECT_EQ(plain.skillJson[0].skillLevel, 4);
    EXPECT_EQ(plain.skillJson[1].skillLevel, 1) << "level 0 reads as 1";
    // Now 301 is listed too, and its seqNo 1 puts it ahead of 302.
    const TUserCard hidden = QuestNpcSupportLogic::createNpcUserCard(70, true);
    ASSERT_EQ(hidden.skillJson.size(), 3u);
    EXPECT_EQ(hidden.skillJson[0].skillId, 301);
    EXPECT_EQ(hidden.skillJson[0].skillLevel, 1) << "no level row";
}

TEST_F(SupporterAndTicketRulesTest, NpcQuestsOfferTheirNpcsAndOtherListsOnlyWhenFlagged) {
    card(5, 10);
    quest(1, 10);
    npc(1, 70, 5, 4);
    npc(1, 71, 5, 2);
    // getQuestSupporter takes no quest id but reads it from ConfigQuest, so this has to be set
    // before it is called. The QuestNpcSupportLogic calls are handed the id instead.
    ConfigQuest::getInstance()->questId = 1;
    EXPECT_TRUE(QuestNpcSupportLogic::isNpcSupporterExist(1));
    EXPECT_TRUE(QuestNpcSupportLogic::isNpcOnly(1)) << "outside an escort event";
    EXPECT_TRUE(QuestSupporterLogic::isRestrictionMessageQuest(1));
    // The pointers are borrowed: ConfigSupporterList holds the supporters and the next call
    // replaces them, so a vector from an earlier call must not be used after that. They are not
    // released here, unlike the result of createNpcSupporterList.
    std::vector<ConfigSupporter*> offered = QuestSupporterLogic::getQuestSupporter(true);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->npcId, 70);
    EXPECT_EQ(offered[1]->npcId, 71);
    EXPECT_EQ(offered[0]->supportCardDto.attackPoint, 400) << "the NPC's interpolated card";
    EXPECT_EQ(ConfigSupporterList::getInstance()->getNpcSupporterList(), offered) << "the list owns them";
    // Asking again replaces the held NPCs (the sanitizers see a leak or a double release).
    offered = QuestSupporterLogic::getQuestSupporter(true);
    EXPECT_EQ(offered.size(), 2u);

    // During an escort event a row with the other-friend flag lets the regular lists in.
    MPlanEvent escort;
    escort.planEventId = 44;
    escort.escortFlg = 1;
    MPlanEventDao::updateEntity(escort);
    ConfigEvent::getInstance()->setEventId(44);
    // The escort event alone changes nothing: rows 70 and 71 have no other-friend flag, so the
    // quest stays NPC-only until row 72 is added.
    EXPECT_TRUE(QuestNpcSupportLogic::isNpcOnly(1));
    npc(1, 72, 5, 1, 1);
    EXPECT_FALSE(QuestNpcSupportLogic::isNpcOnly(1));
    // The three are NPCs 70, 71 and 72. The regular lists are let in now, but none was filled, so
    // they add nothing.
    EXPECT_EQ(QuestSupporterLogic::getQuestSupporter(true).size(), 3u) << "no regular supporters held";

    // A quest with no NPC rows is not NPC-only either, so a false from isNpcOnly does not imply
    // that there are NPCs.
    EXPECT_FALSE(QuestNpcSupportLogic::isNpcSupporterExist(2));
    EXPECT_FALSE(QuestNpcSupportLogic::isNpcOnly(2));
}

// A row of an event is offered only while the current event's card is the NPC's card, whatever
// event the row names; with such a row first, the quest is NPC-only unless that row lets the
// other lists in.
TEST_F(SupporterAndTicketRulesTest, AnEventsNpcRowIsOfferedOnlyWithThatEventsCard) {
    card(5, 10);
    card(6, 10);
    quest(1, 10);
    // The last two arguments are the other-friend flag and event 7. This case sets no current
    // event id, so a match on the row's event cannot be what lets NPC 70 in.
    npc(1, 70, 5, 1, 1, 7); // first in key order
    npc(1, 71, 6, 1);
    // Event card 900 stands for card 5, which NPC 70 has; 901 stands for card 8, which neither NPC
    // has.
    for (auto [id, cardId] : {std::pair<std::int64_t, std::int64_t>{900, 5}, {901, 8}}) {
        MEventCard row;
        row.eventCardId = id;
        row.cardId = cardId;
        MEventCardDao::updateEntity(row);
    }
    // NPC 71's row names no event, so it is offered in all three cases. Row 70's flag counts just
    // when its card matches: with 0 and 901 the quest stays NPC-only although the flag is set.
    // Unlike in the case above, no escort event is needed for the flag to work.
    struct Case {
        std::int64_t eventCardId;
        std::vector<std::int64_t> offered;
        bool npcOnly;
    } cases[] = {
        {0, {71}, true},        // no event card
        {900, {70, 71}, false}, // the event's card is the NPC's, whose row lets the lists in
        {901, {71}, true},      // another card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventCardId);
        ConfigEvent::getInstance()->setEventCardId(c.eventCardId);
        std::vector<std::int64_t> offered;
        for (ConfigSupporter* s : QuestNpcSupportLogic::createNpcSupporterList(1)) {
            offered.push_back(s->npcId);
            s->release(); // a new reference each
        }
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(QuestNpcSupportLogic::isNpcOnly(1), c.npcOnly);
    }
}

// The lists a quest offers are those fetched for it: a limited group's own lists, never the
// common ones another quest's reply filled.
TEST_F(SupporterAndTicketRulesTest, AQuestOffersOnlyTheListsFetchedForIt) {
    quest(1, 10);
    quest(2, 20);
    // A joinConditionType of 1 is what makes the group limited here. quest() has already written
    // the row, so it is read, changed and written back.
    MQuestGroup limited = MQuestGroupDao::selectById(20);
    limited.joinConditionType = 1;
    MQuestGroupDao::updateEntity(limited);
    // Builds a reply with one supporter under tab 2. The account is the sole difference between
    // two replies, so it tells which of them a list came from.
    auto answer = [](const char* account) {
        const std::string json =
            std::string(R"({"result":{"attributeSupportList":[{"attributeSupportTab":2,"supporterList":[)") +
            R"({"supportUserDto":{"accountId":")" + account +
            R"(","lastLoginDate":"2024-05-01 10:00:00","lv":3},"supportCardDto":{"userCardId":"1","cardId":"2"}}]}]}})";
        cJSON* doc = cJSON_Parse(json.c_str());
        engine::ValueMap m = CCJSONConverter::getInstance()->convertJsonToDictionary(doc);
        // The tree can go at this point because the converted map does not refer to it; the map is
        // what the caller gets.
        cJSON_Delete(doc);
        return m;
    };
    ConfigSupporterList* lists = ConfigSupporterList::getInstance();
    // setup is passed no quest; _questId says whose reply it is, so it has to be set first. Left
    // at 1, it would have the second reply filed as quest 1's.
    lists->_questId = 1;
    lists->setup(answer("501")); // the common lists, fetched for quest 1
    lists->_questId = 2;
    lists->setup(answer("502")); // quest 2's group keeps its own
    // Tab 2 is where both replies put their supporter.
    lists->_currentTab = 2;
    const struct {
        std::int64_t questId;
        std::vector<std::int64_t> accounts;
    } cases[] = {{1, {501}}, {2, {502}}};
    for (const auto& c : cases) {
        // This id chooses the lists. _questId stays at 2 throughout the loop, yet quest 1 still
        // gets account 501 from the common lists filled earlier.
        ConfigQuest::getInstance()->questId = c.questId;
        std::vector<std::int64_t> offered;
        for (const ConfigSupporter* s : QuestSupporterLogic::getQuestSupporter(true))
            offered.push_back(s->accountId);
        EXPECT_EQ(offered, c.accounts) << "quest " << c.questId;
    }
}

TEST_F(SupporterAndTicketRulesTest, TheFirstTabFollowsLastPlayNpcsEventsAndAttribute) {
    quest(1, 10, 3); // attribute 3
    quest(2, 20, 6); // no attribute tab
    quest(3, 30, 2); // an event quest
    quest(4, 40, 1); // NPCs
    MQuestGroup event = MQuestGroupDao::selectById(30);
    // Naming event 9 in the group is what makes quest 3 an event quest.
    event.planEventId = 9;
    MQuestGroupDao::updateEntity(event);
    card(5, 10);
    npc(4, 70, 5, 1);
    ConfigQuest* config = ConfigQuest::getInstance();
    config->setLastPlayedQuestId(2);
    // Attribute 3 opens tab 2. Quest 2 was played last, so its remembered tab 3 wins; 7 lies past
    // the seven tabs, 0 to 6, and -1 means none, so both go on to the later rules and end at 5, as
    // attribute 6 has no tab. Quest 3 opens the event tab 6 and quest 4 tab 5 for its NPCs,
    // although both have an attribute as well.
    struct Case {
        long questId;
        int lastTab;
        int expected;
    } cases[] = {
        {1, -1, 2}, {2, 3, 3}, {2, 7, 5}, {2, -1, 5}, {3, -1, 6}, {4, -1, 5},
    };
    for (const Case& c : cases) {
        config->setSelectedTabIndexOfLastPlayedQuest(c.lastTab);
        EXPECT_EQ(QuestSupporterLogic::getActiveTabTypeIndex(c.questId), c.expected)
            << c.questId << "/" << c.lastTab;
    }
    // -1 says that the attribute has no tab, so a caller has to check for it before using the
    // result as an index.
    EXPECT_EQ(QuestSupporterLogic::getValidCardAttrTabIndex(2), -1);

    // A limited group's tabs are empty; its event tab only when it is no event quest.
    MQuestGroup limited = MQuestGroupDao::selectById(10);
    // From here on group 10 reads its own lists, and none were fetched for it, so all seven tabs
    // come out empty.
    limited.joinConditionType = 1;
    MQuestGroupDao::updateEntity(limited);
    // Tab 2 is also the one that quest 1's attribute opens, so isEffective and isSelected can fall
    // on the same tab below.
    ConfigSupporterList::getInstance()->_currentTab = 2;
    const std::vector<SupporterListTab::TabInfo> tabs = QuestSupporterLogic::getTabInfo(1);
    ASSERT_EQ(tabs.size(), 7u);
    for (int t = 0; t < 7; ++t) {
        EXPECT_TRUE(tabs[static_cast<std::size_t>(t)].isEmpty) << t;
        EXPECT_EQ(tabs[static_cast<std::size_t>(t)].isEffective, t == 2) << t;
        EXPECT_EQ(tabs[static_cast<std::size_t>(t)].isSelected, t == 2) << t;
    }
    EXPECT_FALSE(QuestSupporterLogic::isDifferentEvent(1)) << "outside any event";
    // The group's event 9 is compared with the event the supporter lists were fetched for, so the
    // answer turns to false once _planEventId is 9 too.
    EXPECT_TRUE(QuestSupporterLogic::isDifferentEvent(3));
    ConfigSupporterList::getInstance()->_planEventId = 9;
    EXPECT_FALSE(QuestSupporterLogic::isDifferentEvent(3));
}

TEST_F(SupporterAndTicketRulesTest, TicketsAreUsableByTheirOwnSettingOrTheCommonOne) {
    // Type 2 refuses tickets even with a limit of 5. Type 1 goes by the group's own limit: 0
    // refuses, and 5 allows although replayFlg is 0. Type 0 falls back to the common rule, where
    // replayFlg 1, compType 3 and group type 9 pass together; replayFlg 0, compType -1 or group
    // type 4 in their place refuses. The last row changes compType and group type at once.
    struct Case {
        int ticketType;
        int limit;
        int replayFlg;
        int compType;
        int groupType;
        bool usable;
    } cases[] = {
        {2, 5, 1, 3, 9, false}, {1, 0, 1, 3, 9, false}, {1, 5, 0, 0, 0, true},   {0, 0, 1, 3, 9, true},
        {0, 0, 1, 3, 4, false}, {0, 0, 0, 3, 9, false}, {0, 0, 1, -1, 9, false}, {0, 0, 1, 5, 22, false},
    };
    for (const Case& c : cases) {
        MQuestGroup g;
        g.questGroupId = 7;
        g.repetitionTicketType = c.ticketType;
        g.repetitionTicketUseLimit = c.limit;
        g.replayFlg = c.replayFlg;
        g.compType = c.compType;
        g.questGroupType = c.groupType;
        EXPECT_EQ(RepetitionTicketLogic::isUsable(g), c.usable)
            << c.ticketType << "/" << c.limit << "/" << c.replayFlg << "/" << c.compType << "/"
            << c.groupType;
    }
    EXPECT_FALSE(RepetitionTicketLogic::isUsable(MQuestGroup{}));

    // Uses count per game day; the common limit applies without a setting of the group's own.
    MQuestGroup g;
    // The counts are looked up by group id, so the group has to be stored. Its ticket type stays
    // at the default, which leaves it to the common limit.
    g.questGroupId = 7;
    MQuestGroupDao::updateEntity(g);
    TQuestGroupStatus status;
    status.accountId = kAccount;
    status.questGroupId = 7;
    status.usedTicketCount = 3;
    const std::string today = DateUtil::format("%Y-%m-%d %H:%M:%S", now());
    // Two whole days back lies in an earlier game day whatever hour the day turns at.
    const std::string earlier = DateUtil::format("%Y-%m-%d %H:%M:%S", now() - 2 * 86400);
    // A use dated today keeps its 3, an older one counts as 0 although the row still says 3, and
    // an empty date does not reset the count. The empty date comes last and stays stored, so the
    // remaining counts below work with 3 used.
    for (auto [date, used] : {std::pair<std::string, int>{today, 3}, {earlier, 0}, {"", 3}}) {
        status.lastUseTicketDate = date;
        TQuestGroupStatusDao::updateEntity(status);
        EXPECT_EQ(RepetitionTicketLogic::getUsedCount(7), used) << date;
    }
    // Without the setting the limit reads as 0, and the difference is not cut off there: 0 - 3 =
    // -3. Callers have to expect a negative value.
    EXPECT_EQ(RepetitionTicketLogic::getRemainCount(7), -3) << "no common limit configured";
    MAppConfig common;
    // Settings are found by name and hold text, so the "10" is read as a number: 10 - 3 = 7.
    common.name = "repetition_ticket_use_limit_common_num";
    common.val = "10";
    MAppConfigDao::updateEntity(common);
    EXPECT_EQ(RepetitionTicketLogic::getRemainCount(7), 7);
}

TEST_F(SupporterAndTicketRulesTest, TheTicketItemAndItsOwnedCount) {
    // start and end are seconds relative to now. The ticket is the lowest id that has type 22 and
    // is valid now: 10 is over and 11 has type 3, so 12 is taken ahead of 13.
    struct Item {
        std::int64_t id;
        int type;
        std::int64_t start;
        std::int64_t end;
        bool dated;
    } items[] = {
        {10, 22, -7200, -3600, true}, // expired
        {11, 3, 0, 0, false},         // another type
        {12, 22, -60, 60, true},      // valid now
        {13, 22, 0, 0, false},        // always valid, but a later id
    };
    for (const Item& i : items) {
        MItem row;
        row.itemId = i.id;
        row.itemType = i.type;
        row.itemImageId = "ite_" + std::to_string(i.id) + ".png";
        if (i.dated) {
            row.validStartDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now() + i.start);
            row.validEndDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now() + i.end);
        }
        MItemDao::updateEntity(row);
    }
    EXPECT_EQ(RepetitionTicketLogic::getIconImagePath(), "images/ui/ite_12.png") << "the ticket is item 12";
    EXPECT_EQ(RepetitionTicketLogic::getOwnedCount(), 0);
    // setOwnedCount is given no item id; it goes to the current ticket item, 12. It changes a row
    // that exists and does nothing without one, so the 5 is lost here but replaces the 2 further
    // down.
    RepetitionTicketLogic::setOwnedCount(5);
    EXPECT_FALSE(TUserItemDao::isById(kAccount, 12)) << "no row is made";
    TUserItem held;
    held.accountId = kAccount;
    held.itemId = 12;
    held.num = 2;
    TUserItemDao::updateEntity(held);
    RepetitionTicketLogic::setOwnedCount(5);
    EXPECT_EQ(RepetitionTicketLogic::getOwnedCount(), 5);
}

TEST_F(SupporterAndTicketRulesTest, RecoveriesNeededForACostByItemThenCoin) {
    MItem recovery;
    recovery.itemId = 500;
    // The recovery item is known by its type, 10; the id 500 ties it to the held count below.
    recovery.itemType = 10;
    MItemDao::updateEntity(recovery);
    // With a cost of 250 and a limit of 100, stamina 5 lacks 245, which takes 3 recoveries,
    // rounded up. Held items go first, coins cover what is left, and the rest is the shortage: 1
    // item and 1 coin leave 1. Stamina 300 or 500 already covers the cost, so all three are 0 and
    // not negative.
    struct Case {
        int stamina;
        int ownedItems;
        std::int64_t coins;
        int items;
        int coinRecoveries;
        int shortage;
    } cases[] = {
        {5, 1, 1, 1, 1, 1},   {5, 3, 0, 3, 0, 0},   {5, 0, 5, 0, 3, 0},
        {300, 1, 1, 0, 0, 0}, {500, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TAccount account;
        account.accountId = kAccount;
        account.stamina = c.stamina;
        account.staminaLimit = 100;
        TAccountDao::updateEntity(account);
        TUserItem held;
        held.accountId = kAccount;
        held.itemId = 500;
        held.num = c.ownedItems;
        TUserItemDao::updateEntity(held);
        TCoin wallet;
        wallet.accountId = kAccount;
        wallet.fCoin = c.coins;
        TCoinDao::updateEntity(wallet);
        // The outputs start at -1, which no case expects, so one left unwritten would show.
        int items = -1, coins = -1, shortage = -1;
        RepetitionTicketLogic::calcNeedCountForStaminaRecover(items, coins, shortage, 250, 0, 0);
        EXPECT_EQ(items, c.items) << c.stamina << "/" << c.ownedItems << "/" << c.coins;
        EXPECT_EQ(coins, c.coinRecoveries) << c.stamina << "/" << c.ownedItems << "/" << c.coins;
        EXPECT_EQ(shortage, c.shortage) << c.stamina << "/" << c.ownedItems << "/" << c.coins;
    }
    // This goes by the account row of the last case: stamina 500 plus 1 + 2 recoveries of 100
    // each. Reordering the cases would change the result.
    EXPECT_EQ(RepetitionTicketLogic::calcStamina(1, 2), 500 + 300);

    MQuestGroup g;
    g.questGroupId = 8;
    g.playCost = 12;
    // A count of 2 costs three plays: 12 x (2 + 1) = 36.
    EXPECT_EQ(RepetitionTicketLogic::calcPlayCost(g, 2), 36);

    // Costs, limits and counts at the ends of the int range stay within it.
    constexpr int kMax = std::numeric_limits<int>::max();
    g.playCost = kMax;
    // 3 x 2147483647 does not fit an int, so the product is cut off at the highest one.
    EXPECT_EQ(RepetitionTicketLogic::calcPlayCost(g, 2), kMax);
    TAccount account = TAccountDao::selectById(kAccount);
    account.stamina = std::numeric_limits<int>::min();
    account.staminaLimit = kMax;
    TAccountDao::updateEntity(account);
    int items = -1, coins = -1, shortage = -1;
    // From the lowest int to the highest is 4294967295, which is twice the limit of 2147483647
    // plus 1, so a third recovery is needed for the last point.
    RepetitionTicketLogic::calcNeedCountForStaminaRecover(items, coins, shortage, kMax, 0, 0);
    EXPECT_EQ(items + coins + shortage, 3) << "three recoveries of the whole range";
}

TEST_F(SupporterAndTicketRulesTest, AnAreaTakesTheHighestChangeWhoseTriggerIsCleared) {
    // Change 3 has the highest priority but belongs to area 40, so it would win for area 30 if the
    // area were not checked.
    struct Change {
        std::int64_t id;
        int priority;
        std::int64_t trigger;
        const char* name;
    } changes[] = {{1, 1, 101, "dawn"}, {2, 5, 105, "dusk"}, {3, 9, 109, "other area"}};
    for (const Change& c : changes) {
        MDetailAreaChange row;
        row.detailAreaChangeId = c.id;
        row.areaId = c.id == 3 ? 40 : 30;
        row.priority = c.priority;
        row.triggerQuestId = c.trigger;
        row.areaName = c.name;
        row.areaBackGroundImageName = std::string("bg_") + c.name;
        MDetailAreaChangeDao::updateEntity(row);
    }
    // A playStatus of 2 counts as cleared and 1 does not. A second call for the same quest
    // replaces its status, which is how 105 goes from 1 to 2.
    auto clear = [](std::int64_t questId, int playStatus) {
        TQuestStatus s;
        s.accountId = kAccount;
        s.questId = questId;
        s.playStatus = playStatus;
        TQuestStatusDao::updateEntity(s);
    };
    // With no trigger cleared, the name passed in comes back; the background takes no such
    // fallback and is empty.
    EXPECT_EQ(DetailAreaChangeLogic::getAreaName(30, "own"), "own");
    EXPECT_EQ(DetailAreaChangeLogic::getAreaBackGroundImageName(30), "");
    clear(105, 1);
    clear(101, 2);
    EXPECT_EQ(DetailAreaChangeLogic::getAreaName(30, "own"), "dawn") << "the higher one is not cleared";
    clear(105, 2);
    // Quest 109 triggers area 40's change and has to leave area 30 alone, where priority 5 now
    // beats priority 1.
    clear(109, 2);
    EXPECT_EQ(DetailAreaChangeLogic::getAreaName(30, "own"), "dusk");
    EXPECT_EQ(DetailAreaChangeLogic::getAreaBackGroundImageName(30), "bg_dusk");
}

} // namespace
