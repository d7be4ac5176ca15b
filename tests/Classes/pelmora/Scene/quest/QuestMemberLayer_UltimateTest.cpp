// The challenge party's check of a deck: the quest's rule with the day's or the special
// theme laid over it, over a deck of four small princes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer_Ultimate.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardSkill.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/HeldReply.h"
#include "tests/support/NavigationKept.h"
#include "tests/support/TestAccess.h"

namespace {

using Info = QuestMemberRestrictionPopup::RestrictionInvalidInfo;

class QuestMemberLayer_UltimateRules : public ::testing::Test {
protected:
    void SetUp() override {
        const std::int64_t ms = DateUtil::timeValueOf("2026-06-01 12:00:00") * 1000; // a Monday
        TimeSyncLogic::setDeviceClockForTesting([ms] { return ms; });
        TimeSyncLogic::getInstance()->resetForTesting();
        MUltimate season;
        season.ultimateId = 1;
        season.playCountLimit = 3;
        MUltimateDao::updateEntity(season);
        // 11: PASSION, 5 stars, no further evolution, 19, a skill of kind 1 in range.
        // 12: PASSION, 5 stars, can still evolve, age unknown. 13: COOL, 3 stars, age "abc",
        // a kind-1 skill out of range. 14: GENTLE, 20.
        card(11, 1, 5, "19", 3);
        card(12, 1, 5, "??", 4);
        card(13, 2, 3, "abc", 2);
        card(14, 3, 4, "20", 1);
        MCardEvolution evolution;
        evolution.cardId = 12;
        MCardEvolutionDao::updateEntity(evolution);
        skill(11, 200001);
        skill(13, 100001);
        MQuest quest;
        quest.questId = 3001;
        quest.questGroupId = 301;
        MQuestDao::updateEntity(quest);
        MQuestGroup group;
        group.questGroupId = 301;
        group.restrictionId = 7;
        MQuestGroupDao::updateEntity(group);
        ConfigQuest::getInstance()->questId = 3001;
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    static void card(std::int64_t id, int attr, int rare, const char* age, int cost) {
        MCard c;
        c.cardId = id;
        c.attr = attr;
        c.rare = rare;
        c.age = age;
        c.cost = cost;
        MCardDao::updateEntity(c);
        TUserCard u;
        u.userCardId = 5000000 + id;
        u.cardId = id;
        TUserCardDao::updateEntity(u);
    }
    static void skill(std::int64_t cardId, std::int64_t skillId) {
        MCardHaveSkill have;
        have.cardId = cardId;
        have.skillId = skillId;
        MCardHaveSkillDao::updateEntity(have);
        MCardSkill s;
        s.skillId = skillId;
        s.classificationId = 1;
        MCardSkillDao::updateEntity(s);
    }
    static void deck(const std::vector<std::int64_t>& cards) {
        TUserDeck d;
        d.accountId = PlatformUtils::getAccountId<long long>();
        d.deckNo = 1;
        int slot = 0;
        for (std::int64_t id : cards) {
            TUserDeckCard c;
            c.slotNo = ++slot;
            c.userCardId = 5000000 + id;
            d.deckCardList.push_back(c);
        }
        TUserDeckDao::updateEntity(d);
    }
    static void rule(int type, const char* param) {
        MQuestRestriction r;
        r.restrictionId = 7;
        r.restrictionType = type;
        r.restrictionParam = param;
        r.restrictionText = "only some";
        MQuestRestrictionDao::updateEntity(r);
    }
    // Monday's theme, or a special theme open now.
    static void theme(const char* type, int param, bool special) {
        MScoremodeUltimateDao::destroyInstance();
        MScoremodeUltimate row;
        row.ultimateId = 1;
        row.scoremodeUltimateId = special ? 20 : 1;
        row.ultimateType = type;
        row.needParam = param;
        if (special) {
            row.ultimateOpenType = 1;
            row.startDate = DateUtil::timeValueOf("2026-06-01 00:00:00");
            row.endDate = DateUtil::timeValueOf("2026-06-02 00:00:00");
        }
        MScoremodeUltimateDao::updateEntity(row);
    }
};

TEST_F(QuestMemberLayer_UltimateRules, TheThemeDecidesOverTheQuestsRule) {
    struct Case {
        const char* what;
        const char* type;
        int param;
        bool special;
        int questKind;
        const char* questParam;
        std::vector<std::int64_t> deck;
        bool valid;
        int errorType;
        std::vector<std::int64_t> listed;
    } cases[] = {
        {"day attribute kept", "0", 1, false, 0, "", {11, 12}, true, 0, {}},
        {"day attribute broken", "0", 1, false, 0, "", {11, 13}, false, 1, {13}},
        {"special attribute: quest's own rule", "0", 1, true, 0, "", {11, 13}, true, 0, {}},
        {"day attribute 0: quest's own rule", "0", 0, false, 1, "2", {11}, false, 1, {11}},
        {"day rarity: evolvable capped at 4", "1", 0, false, 0, "", {11, 12}, false, 1, {12}},
        {"special rarity: quest's own rule", "1", 0, true, 0, "", {11, 12}, true, 0, {}},
        {"variety: two kinds, repeats listed", "2", 2, false, 0, "", {11, 12, 13}, true, 0, {12}},
        {"variety: too few kinds", "2", 3, true, 0, "", {11, 12, 13}, false, 1, {12}},
        {"minimum age 20", "4", 20, false, 0, "", {11, 12, 13, 14}, false, 1, {11, 13}},
        {"maximum age 19", "3", 19, false, 0, "", {11, 12, 14}, false, 1, {14}},
        {"skill kind 1 of the 200000 range", "5", 1, false, 0, "", {11, 13}, false, 1, {13}},
        {"skills on an empty deck", "5", 1, false, 0, "", {}, true, 0, {}},
        {"no theme kind: cost at the limit", "9", 0, false, 4, "5", {11, 13}, true, 0, {}},
        {"no theme kind: cost over", "9", 0, false, 4, "5", {11, 12}, false, 2, {}},
        {"no theme kind: attribute set", "9", 0, false, 1, "1,2", {11, 13, 14}, false, 1, {14}},
        {"no theme kind: required cards are no rule here", "9", 0, false, 8, "99", {11}, true, 0, {}},
    };
    for (const Case& c : cases) {
        theme(c.type, c.param, c.special);
        rule(c.questKind, c.questParam);
        deck(c.deck);
        Info info;
        EXPECT_EQ(QuestMemberLayer_Ultimate::checkRestrictionErrorInfo(0, &info), c.valid) << c.what;
        EXPECT_EQ(info.invalidType, c.errorType) << c.what;
        EXPECT_EQ(info.invalidCardIds, c.listed) << c.what;
        EXPECT_EQ(info.restrictionText, "only some") << c.what;
    }
    Info cost;
    theme("9", 0, false);
    rule(4, "5");
    deck({11, 12});
    QuestMemberLayer_Ultimate::checkRestrictionErrorInfo(0, &cost);
    EXPECT_EQ(cost.totalCost, 7);
    EXPECT_EQ(cost.costLimit, 5);
}

TEST_F(QuestMemberLayer_UltimateRules, MissingRowsPassAndPlaysLeftNeverGoNegative) {
    ConfigQuest::getInstance()->questId = 9999; // no quest: no rule
    theme("9", 0, false);
    deck({13});
    Info info;
    EXPECT_TRUE(QuestMemberLayer_Ultimate::checkRestrictionErrorInfo(0, &info));
    EXPECT_TRUE(QuestMemberLayer_Ultimate::checkRestrictionErrorInfo(5, nullptr)); // no such deck

    EXPECT_EQ(testsupport::TestAccess::playsLeftOf<QuestMemberLayer_Ultimate>(), 3);
    TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
    record.todayPlayCount = 5; // the server counted more than the limit
    TScoremodeUltimateRecodeDao::updateEntity(record);
    EXPECT_EQ(testsupport::TestAccess::playsLeftOf<QuestMemberLayer_Ultimate>(), 0);
    record.todayPlayCount = std::numeric_limits<int>::min(); // the limit minus this overflows an int
    TScoremodeUltimateRecodeDao::updateEntity(record);
    EXPECT_EQ(testsupport::TestAccess::playsLeftOf<QuestMemberLayer_Ultimate>(),
              std::numeric_limits<int>::max());
}

// The party screens' music: the scene-music row of the screen and the key chosen. Outside a
// key quest the ordinary party takes a cleared area change's trigger quest, else the highest
// cleared music effect (range 3) of the area group when it changes the music, else the area
// group; the challenge takes the area group alone. A key quest keys by its id on both.
TEST_F(QuestMemberLayer_UltimateRules, TheMusicKeyOfEachParty) {
    struct Effect {
        int id, range, priority;
        std::int64_t trigger;
        int bgmChange;
    };
    struct Case {
        const char* name;
        bool challenge;
        bool changeCleared;
        std::vector<Effect> effects;
        bool keyquest;
        const char* cue;
    };
    const std::vector<Case> cases = {
        {"a cleared area change", false, true, {{3, 3, 5, 9102, 1}}, false, "30001"},
        {"the challenge passes the area change by", true, true, {{3, 3, 5, 9102, 1}}, false, "30013"},
        {"the highest cleared music effect",
         false,
         false,
         {{1, 2, 9, 9101, 1}, {2, 3, 1, 9103, 1}, {3, 3, 5, 9102, 1}, {4, 3, 7, 9104, 1}},
         false,
         "30002"},
        {"a music effect that keeps the music", false, false, {{3, 3, 5, 9102, 0}}, false, "30003"},
        {"a range-2 effect is never chosen", false, false, {{1, 2, 9, 9101, 1}}, false, "30003"},
        {"no change and no effect", false, false, {}, false, "30003"},
        {"a key quest without an escort event", false, true, {{3, 3, 5, 9102, 1}}, true, "30004"},
        {"the challenge's key quest", true, false, {}, true, "30014"},
    };
    // Made before the cues are loaded: making a screen drops them.
    std::vector<engine::RefPtr<QuestMemberLayer>> layers;
    for (const Case& c : cases)
        layers.emplace_back(c.challenge ? QuestMemberLayer_Ultimate::create() : QuestMemberLayer::create());
    SoundCues sound({{1, "00002", 5000, true, 0, 0},
                     {2, "30001", 5000, true, 0, 0},
                     {3, "30002", 5000, true, 0, 0},
                     {4, "30003", 5000, true, 0, 0},
                     {5, "30004", 5000, true, 0, 0},
                     {6, "30011", 5000, true, 0, 0},
                     {7, "30013", 5000, true, 0, 0},
                     {8, "30014", 5000, true, 0, 0}});
    cardtest::load<MSceneBgmDao>(R"({"meta":["sceneId","sceneKeyParam","playBgmId","dateActivationId"],)"
                                 R"("records":[["SCENE_QUEST_MEMBER","9001","30001",1],)"
                                 R"(["SCENE_QUEST_MEMBER","9102","30002",1],)"
                                 R"(["SCENE_QUEST_MEMBER","77","30003",1],)"
                                 R"(["SCENE_QUEST_MEMBER","3","30004",1],)"
                                 R"(["SCENE_QUEST_MEMBER_ULTIMATE","9001","30011",1],)"
                                 R"(["SCENE_QUEST_MEMBER_ULTIMATE","77","30013",1],)"
                                 R"(["SCENE_QUEST_MEMBER_ULTIMATE","3","30014",1]]})");
    cardtest::load<MDateActivationConditionDao>(
        R"({"meta":["dateActivationId","startDate","endDate","weekSun","weekMon","weekTue","weekWed",)"
        R"("weekThu","weekFri","weekSat"],"records":[[1,"2019-01-01 00:00:00","2030-01-01 00:00:00",1,1,1,1,1,1,1]]})");
    int shown = SCENE_QUEST_MEMBER;
    testsupport::NavigationKept navigation; // given back before `shown` goes
    PelmoraNavigation::get().running = [] { return true; };
    PelmoraNavigation::get().currentSceneType = [&shown] { return shown; };
    PelmoraNavigation::get().sceneTypeName = [](int type) {
        return std::string(type == SCENE_QUEST_MEMBER ? "SCENE_QUEST_MEMBER" : "SCENE_QUEST_MEMBER_ULTIMATE");
    };
    MQuestGroup group = MQuestGroupDao::selectById(301);
    group.areaId = 50;
    MQuestGroupDao::updateEntity(group);
    MDetailAreaChange change;
    change.detailAreaChangeId = 1;
    change.areaId = 50;
    change.triggerQuestId = 9001;
    MDetailAreaChangeDao::updateEntity(change);
    auto status = [](std::int64_t questId, int playStatus) {
        TQuestStatus row;
        row.accountId = PlatformUtils::getAccountId<long long>();
        row.questId = questId;
        row.playStatus = playStatus;
        TQuestStatusDao::updateEntity(row);
    };
    for (std::int64_t questId : {9101, 9102, 9103})
        status(questId, 2);
    status(9104, 1); // played, not cleared
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->questGroupId = 301;
    quest->areaGroupId = 77;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.name);
        status(9001, c.changeCleared ? 2 : 1);
        cardtest::clear<MAreaGroupEffectDao>();
        for (const Effect& e : c.effects) {
            MAreaGroupEffect row;
            row.areaGroupEffectId = e.id;
            row.areaGroupEffectRange = e.range;
            row.targetAreaGroupId = 77;
            row.triggerQuestId = e.trigger;
            row.targetPriority = e.priority;
            row.effectStartDate = "2000-01-01 00:00:00";
            row.effectEndDate = "2099-01-01 00:00:00";
            row.areaGroupBgmChange = e.bgmChange;
            MAreaGroupEffectDao::updateEntity(row);
        }
        cardtest::clear<MKeyquestOpenGroupDao>();
        if (c.keyquest)
            cardtest::load<MKeyquestOpenGroupDao>(
                R"({"meta":["keyquestId","questGroupId"],"records":[[3,301]]})");
        quest->keyquestId = c.keyquest ? 3 : 0;
        shown = c.challenge ? SCENE_QUEST_MEMBER_ULTIMATE : SCENE_QUEST_MEMBER;
        PelmoraSoundManager::getInstance()->stopBGM(); // the same cue again would not start anew
        sound.started();
        layers[n]->buildViews();
        EXPECT_EQ(sound.started(), std::vector<std::string>{c.cue});
        EXPECT_EQ(testsupport::TestAccess::keyquestOf(*layers[n]), c.keyquest);
    }
    cardtest::clear<MSceneBgmDao>();
    cardtest::clear<MDateActivationConditionDao>();
    cardtest::clear<MAreaGroupEffectDao>();
    cardtest::clear<MKeyquestOpenGroupDao>();
    quest->keyquestId = 0;
}

// The challenge's story before the battle: the group's type alone decides a first story.
TEST_F(QuestMemberLayer_UltimateRules, TheStoryScreenOfABeforeStory) {
    struct Case {
        const char* name;
        std::int64_t userCardId;
        std::int64_t storyId;
        int groupType;
        int excludeType;
        int scene;
    };
    const Case cases[] = {
        {"a prince's own quest", 9, 70, 0, 0, SCENE_SCENARIO_SECOND_TOP},
        {"not the group's first story", 0, 71, 0, 0, SCENE_SCENARIO_PLAY_TOP},
        {"first story of a type-0 group", 0, 70, 0, 0, SCENE_SCENARIO},
        {"first story, opening left out: still the story top", 0, 70, 0, 3, SCENE_SCENARIO},
        {"first story of group type 17", 0, 70, 17, 0, SCENE_SCENARIO_SECOND_TOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MQuestGroup group;
        group.questGroupId = 101;
        group.questGroupType = c.groupType;
        group.directionExcludeType = c.excludeType;
        MQuestGroupDao::updateEntity(group);
        MQuest first;
        first.questId = 1000;
        first.questGroupId = 101;
        first.questSeqNo = 1;
        first.questBeforeStoryId = 70;
        MQuestDao::updateEntity(first);
        MQuest played = first;
        played.questId = 1001;
        played.questSeqNo = 2;
        played.questBeforeStoryId = c.storyId;
        if (c.storyId == 70) played = first;
        EXPECT_EQ(
            testsupport::TestAccess::challengeStorySceneOf<QuestMemberLayer_Ultimate>(played, c.userCardId),
            c.scene);
    }
}

TEST_F(QuestMemberLayer_UltimateRules, TodaysThemeInWords) {
    theme("2", 3, false);
    EXPECT_EQ(QuestMemberLayer_Ultimate::getTodayTheme(), "周一:自己成员至少含有3种属性王子");
    theme("5", 1, true);
    EXPECT_EQ(QuestMemberLayer_Ultimate::getTodayTheme(), "周一:仅可使用消除类型技能的王子");
    theme("0", 4, false);
    EXPECT_EQ(QuestMemberLayer_Ultimate::getAttrToday(), 4);
}

// The challenge party screen read from its layout over three decks: the deck shown, its totals with the one
// attribute a skill raises in this quest, a supporter's increase counted only when it may be, the hint to
// change a deck that breaks the day's theme and the leader's skill line.
class QuestMemberLayer_UltimateScreen : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        config("card_deck_max_decks_count", "3");
        TAccount account;
        account.accountId = PlatformUtils::getAccountId<long long>();
        account.attackCostLimit = 40;
        TAccountDao::updateEntity(account);
        MUltimate season;
        season.ultimateId = 1;
        season.playCountLimit = 3;
        MUltimateDao::updateEntity(season);
        MQuest quest;
        quest.questId = 3001;
        quest.questGroupId = 301;
        MQuestDao::updateEntity(quest);
        MQuestGroup group;
        group.questGroupId = 301;
        MQuestGroupDao::updateEntity(group);
        prince(11, 1, 3, 100, 20, 5); // PASSION
        prince(12, 2, 4, 40, 10, 2);  // COOL, the supporter's
        raise(11, 2001, 1045, 50);    // attack +50 in group 301
        raise(12, 2002, 1043, 30);    // HP +30 in group 301
        for (int no : {1, 2, 3}) {
            TUserDeck d;
            d.accountId = account.accountId;
            d.deckNo = no;
            d.deckName = "Team " + std::to_string(no);
            TUserDeckCard slot;
            slot.slotNo = 1;
            slot.userCardId = 5000011;
            slot.leaderFlg = 1;
            d.deckCardList.push_back(slot);
            TUserDeckDao::updateEntity(d);
        }
        ConfigQuest* q = ConfigQuest::getInstance();
        q->questId = 3001;
        q->questGroupId = 301;
        q->deckNo = 2;
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        frames(1);
        ConfigQuest::destroyInstance();
        // Here, not in the case: a failed check would leave the marks switch and the event row
        // to the next cases.
        EventEffectController::destroyInstance();
        MPlanEventDao::destroyInstance();
        MCardSkillEffectDao::destroyInstance();
        MCardSkillDao::destroyInstance();
        MCardHaveSkillDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        ScreenRequestTest::TearDown();
    }
    static void prince(std::int64_t id, int attr, int cost, int hp, int attack, int recovery) {
        MCard c;
        c.cardId = id;
        c.attr = attr;
        c.rare = 3;
        c.cost = cost;
        c.deckAssignType = 1;
        MCardDao::updateEntity(c);
        TUserCard u;
        u.userCardId = 5000000 + id;
        u.cardId = id;
        u.hp = hp;
        u.attackPoint = attack;
        u.recoveryPoint = recovery;
        TUserCardDao::updateEntity(u);
    }
    static void raise(std::int64_t cardId, std::int64_t skillId, int type, int amount) {
        MCardHaveSkill have;
        have.cardId = cardId;
        have.skillId = skillId;
        have.skillDivision = 3;
        MCardHaveSkillDao::updateEntity(have);
        MCardSkill s;
        s.skillId = skillId;
        MCardSkillDao::updateEntity(s);
        MCardSkillEffect e;
        e.skillId = skillId;
        e.skillEffectSeqNo = 1;
        e.skillType = type;
        e.effectApplyParam = "301";
        e.skillEffectParam = std::to_string(amount);
        MCardSkillEffectDao::updateEntity(e);
    }
    QuestMemberLayer_Ultimate* open() {
        layer = openScreen<QuestMemberLayer_Ultimate>(QuestMemberLayer_Ultimate::kLayout);
        frames(5);
        return layer;
    }
    QuestMemberLayer_Ultimate* layer = nullptr;
};

// The supporter's card changed (71): the back key on its popup cues once, as its button does,
// and the screen goes back to the challenge's supporters.
TEST_F(QuestMemberLayer_UltimateScreen, TheBackKeyOnTheChangedSupporterCuesOnce) {
    server->setReply("scoremodeultimate/play/start", R"({"status":71,"result":{}})");
    ASSERT_NE(open(), nullptr);
    layer->sendApiPlayStart();
    pumpUntil(
        [&] {
            PelmoraPopupBase* p = layer->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        std::chrono::seconds(5));
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    ASSERT_EQ(layer->getCurrentPopup()->getName(), "SupportUserCardChangedPopup");
    SoundCues sound;
    layer->keyBackClicked(nullptr);
    frames(5);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
    pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SELECT_SUPPORTER_ULTIMATE});
}

// Past the restriction popup the back key leaves this screen even with a prince's skill popup
// over it, and a popup already closing lets the key through.
TEST_F(QuestMemberLayer_UltimateScreen, TheBackKeyLeavesPastAnInformationPopup) {
    ASSERT_NE(open(), nullptr);
    PrinceSkillPopup* skill = PrinceSkillPopup::createPopup();
    ASSERT_NE(skill, nullptr);
    skill->setName(PrinceSkillPopup::kNodeName);
    layer->addChild(skill);
    layer->viewSingleButtonPopup("closing", "OK", nullptr, "");
    frames(30);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    layer->getCurrentPopup()->close();
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SELECT_SUPPORTER_ULTIMATE});
}

// The skill popup of the challenge's screen shows one area by the card's own skills: no leader
// skill, the battle skill's; a leader skill alone, the leader skill's.
TEST_F(QuestMemberLayer_UltimateScreen, TheSkillPopupShowsTheAreaOfTheCardsOwnSkills) {
    struct Case {
        const char* what;
        std::vector<int> divisions; // the card's skills by division
        bool battleArea;
    } cases[] = {{"neither skill", {}, true}, {"a leader skill alone", {2}, false}};
    ASSERT_NE(open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUserCard card = TUserCardDao::selectById(5000011);
        card.skillJson.clear();
        for (int division : c.divisions) {
            TUserCardSkill skill;
            skill.skillId = 9000 + division;
            skill.skillDivision = division;
            skill.skillLevel = 1;
            card.skillJson.push_back(skill);
        }
        TUserCardDao::updateEntity(card);
        layer->showPrinceSkillPopup(5000011, false);
        auto* popup = dynamic_cast<PrinceSkillPopup*>(layer->getChildByName(PrinceSkillPopup::kNodeName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getNodeVisible("node_battle_skill"), c.battleArea);
        EXPECT_EQ(popup->getNodeVisible("node_leader_skill"), !c.battleArea);
        popup->removeFromParent();
    }
}

// The challenge's screen is not dressed as a quest's: no event bonus marks switched on. Prince
// 11 raises a running point event, so a thumbnail of his would carry the mark with them on.
TEST_F(QuestMemberLayer_UltimateScreen, TheEntryLeavesTheEventMarksOff) {
    config("cn_prince_event_effect_enable", "1");
    MPlanEvent event;
    event.planEventId = 77;
    event.planEventType = 3;
    event.planEventStartDate = "2000-01-01 00:00:00";
    event.planEventEndDate = "2099-12-31 23:59:59";
    MPlanEventDao::updateEntity(event);
    MCardSkillEffect raise;
    raise.skillId = 2001;
    raise.skillEffectSeqNo = 2;
    raise.skillType = 34;
    raise.effectApplyParam = "77";
    raise.skillEffectParam = "15";
    MCardSkillEffectDao::updateEntity(raise);
    EventEffectController* marks = EventEffectController::getInstance();
    marks->setShowEventEffect(false, -1);
    ASSERT_NE(open(), nullptr);
    engine::Node* thumbnail = engine::Node::create();
    marks->checkEventUpEffect(11, thumbnail);
    EXPECT_EQ(thumbnail->getChildByTag(201), nullptr);
    marks->setShowEventEffect(true, -1);
    marks->checkEventUpEffect(11, thumbnail);
    EXPECT_NE(thumbnail->getChildByTag(201), nullptr) << "marks on: drawn";
}

TEST_F(QuestMemberLayer_UltimateScreen, TheShownDecksTotalsRaiseOnlyTheAttributeTheQuestRaises) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(testsupport::TestAccess::shownDeckIndexOf(*layer), 1);
    EXPECT_EQ(layer->getText("txt_team"), "Team 2");
    EXPECT_EQ(layer->getText("_totalCostLabel"), "3");
    EXPECT_EQ(layer->getText("_maxCostLabel"), "40");
    EXPECT_TRUE(layer->getNodeVisible("_upAttrAttack[PASSION]"));
    EXPECT_FALSE(layer->getNodeVisible("_normalAttrAttack[PASSION]"));
    EXPECT_EQ(layer->getText("_totalUpAttrAttackLabel[PASSION]"), "70");
    for (const char* attr : {"COOL", "GENTLE", "CUTE", "SEXY"}) {
        SCOPED_TRACE(attr);
        const std::string key = std::string("[") + attr + "]";
        EXPECT_TRUE(layer->getNodeVisible("_normalAttrAttack" + key));
        EXPECT_FALSE(layer->getNodeVisible("_upAttrAttack" + key));
        EXPECT_EQ(layer->getText("_totalAttrAttackLabel" + key), "0");
    }
    EXPECT_TRUE(layer->getNodeVisible("_node_normal_hp"));
    EXPECT_FALSE(layer->getNodeVisible("_node_up_hp"));
    EXPECT_EQ(layer->getText("_totalHpLabel"), "100");
}

// A total at the top of the int range with a raise on it shows the range's end, not a wrapped
// number.
TEST_F(QuestMemberLayer_UltimateScreen, ARaisedTotalAtTheTopOfTheRangeStaysThere) {
    TUserCard strong = TUserCardDao::selectById(5000011);
    strong.attackPoint = 2147483647;
    TUserCardDao::updateEntity(strong);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(layer->getNodeVisible("_upAttrAttack[PASSION]"));
    EXPECT_EQ(layer->getText("_totalUpAttrAttackLabel[PASSION]"), "2147483647");
}

// A supporter's card counts in the totals; its own increase only when it is a player's, or an
// NPC's the event raises.
TEST_F(QuestMemberLayer_UltimateScreen, ASupportersIncreaseCountsOnlyWhenItMay) {
    struct Case {
        const char* what;
        bool npc, eventRaises;
        bool raised;
    };
    const Case cases[] = {
        {"a player's", false, false, true},
        {"an NPC the event raises", true, true, true},
        {"an NPC it does not", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
        supporter.isNpc = c.npc;
        supporter.isSpecialUpEffectTarget = c.eventRaises;
        supporter.supportCardDto = TUserCardDao::selectById(5000012);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(layer->getNodeVisible("_node_up_hp"), c.raised);
        EXPECT_EQ(layer->getNodeVisible("_node_normal_hp"), !c.raised);
        if (c.raised) {
            EXPECT_EQ(layer->getText("_totalUpHpLabel"), "170");
        } else {
            EXPECT_EQ(layer->getText("_totalHpLabel"), "140") << "the card counts, its increase not";
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The hint to change the deck shows exactly while the deck shown breaks the day's theme.
// While a deck page turns, every button waits for the turn's end: the start, and the switch
// between status and skills too.
TEST_F(QuestMemberLayer_UltimateScreen, WhileAPageTurnsTheButtonsWait) {
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(layer->getPageView(), nullptr);
    layer->getPageView()->scrollToPage(layer->getPageView()->getCurPageIndex() + 1);
    ASSERT_TRUE(layer->getPageView()->isMovingPage());
    server->clearRequests();
    const bool statusShown = layer->getNodeVisible("node_status_root");
    layer->btnEvent(layer->getObject("btn_switch"), PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getNodeVisible("node_status_root"), statusShown);
    layer->btnEvent(layer->getObject("btn_start"), PartsBase::kTouchUpInside);
    frames(2);
    // The entry's section tutorial start may still be on its way (a slow build sends it late);
    // nothing the start button sends is.
    for (const std::string& path : server->apiPaths())
        EXPECT_EQ(path, "tutorial/exec/start");
    EXPECT_FALSE(layer->getIsMovePage());
}

TEST_F(QuestMemberLayer_UltimateScreen, TheHintToChangeTheDeckFollowsTheDaysTheme) {
    const std::int64_t ms = DateUtil::timeValueOf("2026-06-01 12:00:00") * 1000; // a Monday
    TimeSyncLogic::setDeviceClockForTesting([ms] { return ms; });
    TimeSyncLogic::getInstance()->resetForTesting();
    for (auto [attr, breaks] : {std::pair{2, true}, {1, false}}) {
        SCOPED_TRACE(attr);
        MScoremodeUltimateDao::destroyInstance();
        MScoremodeUltimate row;
        row.ultimateId = 1;
        row.scoremodeUltimateId = 1;
        row.ultimateType = "0"; // one attribute only
        row.needParam = attr;
        MScoremodeUltimateDao::updateEntity(row);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(layer->getNodeVisible("node_need_deck_change"), breaks);
        // The start greys with the deck: the button's node and the label's text colour, the
        // label's node keeping the layout's white.
        const engine::Color3B tint = breaks ? PartsBaseObj::_color3BGray : PartsBaseObj::_color3BWhite;
        EXPECT_EQ(layer->getObject("btn_start")->getColor(), tint);
        auto* start = dynamic_cast<engine::Label*>(layer->getObject("txt_start"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->getTextColor(), engine::Color4B(tint.r, tint.g, tint.b, 255));
        EXPECT_EQ(start->getColor(), PartsBaseObj::_color3BWhite);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
}

// The leader's skill line: none without a leader; a detail that fits has no detail button; a
// longer one has it, and the button opens the leader's skill.
TEST_F(QuestMemberLayer_UltimateScreen, TheLeaderSkillsDetailButtonOnlyWhenTheDetailIsCut) {
    MCardSkill skill;
    skill.skillId = 3001;
    skill.skillName = "Rally";
    struct Case {
        const char* what;
        bool leader;
        std::string detail;
        bool button;
    };
    const Case cases[] = {
        {"no leader", false, "Up", false},
        {"a detail that fits", true, "Up", false},
        {"a longer detail", true, std::string(40, 'W') + " and more words that cannot fit on one line", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skill.skillDetail = c.detail;
        MCardSkillDao::updateEntity(skill);
        TUserCard leader = TUserCardDao::selectById(5000011);
        TUserCardSkill entry;
        entry.id = 1;
        entry.skillId = 3001;
        entry.skillDivision = 2; // leader
        leader.skillJson = {entry};
        TUserCardDao::updateEntity(leader);
        TUserDeck deck = TUserDeckCustomDao::selectByDeckNo(2);
        deck.deckCardList[0].leaderFlg = c.leader ? 1 : 0;
        TUserDeckDao::updateEntity(deck);
        ASSERT_NE(open(), nullptr);
        if (!c.leader) {
            EXPECT_EQ(layer->getText("txt_leader_skill"),
                      CCINIParserManager::getInstance()->getCNLang("01228"));
            EXPECT_EQ(layer->getText("txt_leader_skill_detail"), "");
        } else {
            EXPECT_NE(layer->getText("txt_leader_skill").find("Rally"), std::string::npos);
        }
        EXPECT_EQ(layer->getNodeVisible("btn_leader_skill"), c.button);
        if (c.button) {
            layer->btnEvent(layer->getObject("btn_leader_skill"), PartsBase::kTouchUpInside);
            frames(2);
            EXPECT_NE(layer->getChildByName(PrinceSkillPopup::kNodeName), nullptr);
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The time over (41, 63) on the challenge's start: the message is the status's screen text,
// read with the request, and the popup's button goes home through the caption.
TEST_F(QuestMemberLayer_UltimateScreen, TheTimeOverShowsTheStatussScreenTextAndGoesHome) {
    for (int status : {41, 63}) {
        SCOPED_TRACE(status);
        server->setReply("scoremodeultimate/play/start",
                         R"({"status":)" + std::to_string(status) + R"(,"result":{}})");
        ASSERT_NE(open(), nullptr);
        layer->sendApiPlayStart();
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            std::chrono::seconds(5)));
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        EXPECT_EQ(popup->getName(), "OutOfQuestPlayableTimePopup");
        const std::vector<std::string> texts = popup->getTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), CCINIParserManager::getInstance()->getCNLang("10060"));
        popup->execSingleButtonPressed();
        ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
        manager->types.clear();
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The supporter's friend skill line: the card's first leader assignment names it, even when
// its skill row is missing; without one, the no-skill text with the label.
TEST_F(QuestMemberLayer_UltimateScreen, TheFriendSkillLineByTheSupportersAssignments) {
    struct Case {
        const char* what;
        bool leaderAssignment;
        bool skillRow;
        std::string label;
        bool emptyDetail;
    };
    const Case cases[] = {
        {"no leader assignment", false, false,
         PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("10185"), "好友技能:"), true},
        {"an assignment without its skill row", true, false, "好友技能:", true},
        {"an assignment with its skill", true, true, "好友技能:Cheer", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCardHaveSkillDao::destroyInstance();
        MCardSkillDao::destroyInstance();
        raise(12, 2002, 1043, 30); // a skill of another division
        if (c.leaderAssignment) {
            MCardHaveSkill have;
            have.cardId = 12;
            have.seqNo = 2;
            have.skillId = 2101;
            have.skillDivision = 2;
            MCardHaveSkillDao::updateEntity(have);
        }
        if (c.skillRow) {
            MCardSkill skill;
            skill.skillId = 2101;
            skill.skillName = "Cheer";
            skill.skillDetail = "Up";
            MCardSkillDao::updateEntity(skill);
        }
        ConfigQuest::getInstance()->configSupporter.supportCardDto = TUserCardDao::selectById(5000012);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(layer->getText("txt_friend_skill"), c.label);
        if (c.emptyDetail) {
            EXPECT_EQ(layer->getText("txt_friend_skill_detail"), "");
            EXPECT_FALSE(layer->getNodeVisible("btn_friend_skill"));
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// A failed deck save on the challenge's screen: the cover down, one error popup (the second
// request finds the first open) and the controls on.
TEST_F(QuestMemberLayer_UltimateScreen, AFailedDeckSaveLeavesOneErrorPopupAndTheControlsOn) {
    ASSERT_NE(open(), nullptr);
    server->setReply("card/deck/exec", R"({"status":2,"result":{}})");
    server->clearRequests();
    layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::PrinceAndMemory,
                                ConfigSortPrince::AutoEditType(1), CardAttr(0));
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() != nullptr; }, std::chrono::seconds(10)));
    frames(30);
    const std::vector<std::string> paths = server->apiPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "card/deck/exec"), 1);
    EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*layer));
    ASSERT_NE(layer->getLoadingLayerModule(), nullptr);
    EXPECT_EQ(layer->getLoadingLayerModule()->getLoadingPart(), nullptr);
    std::size_t popups = 0;
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<PelmoraPopupBase*>(child)) ++popups;
    EXPECT_EQ(popups, 1u);
}

// While the challenge's start is on its way the controls and the pages are off and the back
// button does nothing; a failure gives them back with the error shown.
TEST_F(QuestMemberLayer_UltimateScreen, TheStartHoldsTheControlsUntilItsAnswer) {
    fixture::HeldReply held(R"({"status":3,"errorCode":500,"result":{"closeAble":true}})");
    server->setHandler("scoremodeultimate/play/start", held.handler());
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(layer->getPageView(), nullptr);
    layer->sendApiPlayStart();
    EXPECT_FALSE(testsupport::TestAccess::controlsEnabledOf(*layer));
    EXPECT_FALSE(layer->getPageView()->isEnabled());
    layer->pressedBack(nullptr);
    frames(30);
    EXPECT_TRUE(manager->types.empty());
    held.release();
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = layer->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        std::chrono::seconds(5)));
    EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*layer));
    EXPECT_TRUE(layer->getPageView()->isEnabled());
    EXPECT_TRUE(manager->types.empty());
}

// A start refused with a status the request reads (not a time-over or a changed card) ends
// in the common error popup; once it is closed every way out works again.
TEST_F(QuestMemberLayer_UltimateScreen, ARefusedStartLeavesTheWaysOutOpen) {
    struct Case {
        const char* way;
        std::function<void()> leave;
        int scene;
    };
    const std::vector<Case> cases = {
        {"the caption's back", [&] { layer->pressedBack(nullptr); }, SCENE_SELECT_SUPPORTER_ULTIMATE},
        {"the back key", [&] { layer->keyBackClicked(nullptr); }, SCENE_SELECT_SUPPORTER_ULTIMATE},
        {"the menu",
         [&] {
             ASSERT_NE(layer->getGlobalMenu(), nullptr);
             layer->getGlobalMenu()->changeScene(SCENE_GACHA_TOP);
         },
         SCENE_GACHA_TOP},
    };
    server->setReply("scoremodeultimate/play/start",
                     R"({"status":12,"result":{"closeAble":true,"retryAble":false,"loginAble":false}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ASSERT_NE(open(), nullptr);
        layer->sendApiPlayStart();
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            std::chrono::seconds(5)));
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        const std::vector<std::string> labels = popup->getButtonLabels();
        const auto close = std::find(labels.begin(), labels.end(), "Close");
        ASSERT_NE(close, labels.end());
        popup->pressButton(static_cast<std::size_t>(close - labels.begin()));
        ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, std::chrono::seconds(3)));
        EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*layer));
        c.leave();
        ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
        EXPECT_EQ(manager->types, std::vector<int>{c.scene});
        manager->types.clear();
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// Two leaves through the caption before it has gone: the later one's scene runs, once.
TEST_F(QuestMemberLayer_UltimateScreen, AMenuTapWhileTheCaptionGoesReplacesTheBack) {
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(layer->getGlobalMenu(), nullptr);
    ASSERT_NE(layer->caption, nullptr);
    layer->pressedBack(nullptr);
    frames(1);
    ASSERT_TRUE(manager->types.empty()) << "the caption is still going";
    layer->getGlobalMenu()->changeScene(SCENE_GACHA_TOP);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
    frames(30);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GACHA_TOP});
}

// A menu tap marks the screen leaving while the caption goes: the start and the deck button do
// nothing, and only the menu's scene runs; a caption back still replaces the menu's leave.
TEST_F(QuestMemberLayer_UltimateScreen, AMenuTapWhileTheCaptionGoesHoldsTheButtons) {
    struct Case {
        const char* then;
        std::function<void()> act;
        int scene;
    };
    const std::vector<Case> cases = {
        {"the start", [&] { layer->btnEvent(layer->getObject("btn_start"), PartsBase::kTouchUpInside); },
         SCENE_GACHA_TOP},
        {"the deck button", [&] { layer->btnEvent(layer->getObject("btn_deck"), PartsBase::kTouchUpInside); },
         SCENE_GACHA_TOP},
        {"the caption's back", [&] { layer->pressedBack(nullptr); }, SCENE_SELECT_SUPPORTER_ULTIMATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        ASSERT_NE(open(), nullptr);
        ASSERT_NE(layer->getGlobalMenu(), nullptr);
        ASSERT_NE(layer->caption, nullptr);
        frames(2);
        server->clearRequests();
        layer->getGlobalMenu()->changeScene(SCENE_GACHA_TOP);
        frames(1);
        ASSERT_TRUE(manager->types.empty()) << "the caption is still going";
        c.act();
        EXPECT_EQ(layer->getCurrentPopup(), nullptr) << "nothing the buttons open";
        EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*layer)) << "no start on its way";
        ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
        frames(30);
        EXPECT_EQ(manager->types, std::vector<int>{c.scene});
        // The entry's section tutorial start may still be on its way; nothing the buttons send is.
        for (const std::string& path : server->apiPaths())
            EXPECT_EQ(path, "tutorial/exec/start");
        manager->types.clear();
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The back key over the restriction notice presses its button: the notice goes and the screen
// stays; the next back key leaves for the challenge's supporters.
TEST_F(QuestMemberLayer_UltimateScreen, TheBackKeyOverTheRestrictionNoticePressesItsButton) {
    const std::int64_t ms = DateUtil::timeValueOf("2026-06-01 12:00:00") * 1000; // a Monday
    TimeSyncLogic::setDeviceClockForTesting([ms] { return ms; });
    TimeSyncLogic::getInstance()->resetForTesting();
    MScoremodeUltimate row;
    row.ultimateId = 1;
    row.scoremodeUltimateId = 1;
    row.ultimateType = "0"; // one attribute only
    row.needParam = 2;      // the deck's PASSION leader breaks it
    MScoremodeUltimateDao::updateEntity(row);
    ASSERT_NE(open(), nullptr);
    layer->btnEvent(layer->getObject("btn_start"), PartsBase::kTouchUpInside);
    frames(2);
    ASSERT_NE(layer->getChildByName(QuestMemberRestrictionPopup::kPopupName), nullptr);
    {
        SoundCues sound;
        layer->keyBackClicked(nullptr);
        frames(30);
        EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
    }
    EXPECT_TRUE(manager->types.empty());
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SELECT_SUPPORTER_ULTIMATE});
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
}

} // namespace
