// The supporter choice, the party screen and the loading scene on the main road against
// the fixture server: the supporter request, the tap that carries the supporter to the
// party screen, the start's two requests and the hand-over to the battle; the start's
// refusals and the first deck shown on their own.
#include <cjson/cJSON.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/quest/PartyScreens.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/data/quest/MCardEntryConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberCell.h"
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using testsupport::shownAs;

using namespace std::chrono_literals;

template <class T> T* findOfType(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    for (engine::Node* child : node->getChildren())
        if (T* found = findOfType<T>(child)) return found;
    return nullptr;
}

using testsupport::findNamed;

// The request's own fields, without the common ones every request carries.
std::string paramOf(const fixture::FixtureServer& server, const std::string& apiPath) {
    static const std::set<std::string> common{
        "OSVersion",       "accountId",     "api",           "appVersion",   "buildVersion",
        "channelid",       "channelname",   "checkKey",      "clientOffset", "deviceName",
        "loginKey",        "masterVersion", "qoro_serverid", "qoro_userid",  "requestTime",
        "resourceVersion", "sdkDeviceInfo", "sdkName",       "sdkSex",       "uuid"};
    for (const fixture::RecordedRequest& r : server.requests()) {
        if (r.apiPath != apiPath || !r.param) continue;
        cJSON* own = cJSON_Duplicate(r.param.get(), true);
        for (const std::string& key : common)
            cJSON_DeleteItemFromObjectCaseSensitive(own, key.c_str());
        char* text = cJSON_PrintUnformatted(own);
        std::string out = text ? text : "";
        cJSON_free(text);
        cJSON_Delete(own);
        return out;
    }
    return "";
}

class PartyRoadTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerPartyScreens();
        for (int type : {SCENE_TOP_PAGE, SCENE_SELECT_SUPPORTER, SCENE_QUEST_MEMBER,
                         SCENE_PUZZLE_MISSION_MEMBER, SCENE_LOADING, SCENE_LOADING_QUEST_BATTLE})
            registered.push_back(type); // unregistered by the fixture
        ConfigQuest::destroyInstance();
        ConfigSupporterList::destroyInstance();
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigSectionTutorial::destroyInstance();
        ConfigTutorialState::destroyInstance();
        TTutorialDao::destroyInstance();
        MTutorialDao::destroyInstance();
        ConfigMypage::destroyInstance();
        ConfigQuest::destroyInstance();
        ConfigSupporterList::destroyInstance();
    }

    engine::Node* scene() const { return engine::Director::getInstance()->getRunningScene(); }
    bool tapAt(engine::Node* node) {
        if (!node || !node->getParent()) return false;
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::input::tap(centre.x, centre.y);
        frames(2);
        return true;
    }
    // The party screen of quest group 101 at a cost of 120 stamina, the player holding 5 of
    // 50 and 100 coins.
    QuestMemberLayer* openPartyShortOfStamina(TAccount& account) {
        startServer("startup");
        QuestMemberLayer* party = openPartyFromSupporterChoice();
        if (!party) return nullptr;
        MQuestGroup group = MQuestGroupDao::selectById(101);
        group.playCost = 120;
        MQuestGroupDao::updateEntity(group);
        account = TMyAccountDao::selectMyTAccount();
        account.stamina = 5;
        account.staminaLimit = 50;
        TAccountDao::updateEntity(account);
        TCoin coin;
        coin.accountId = account.accountId;
        coin.coin = 100;
        TCoinDao::updateEntity(coin);
        return party;
    }
    // `count` of item `itemId`, an item of `itemType`, held by the account.
    static TUserItem hold(const TAccount& account, std::int64_t itemId, int itemType, int count) {
        MItem item;
        item.itemId = itemId;
        item.itemType = itemType;
        MItemDao::updateEntity(item);
        TUserItem held;
        held.accountId = account.accountId;
        held.itemId = itemId;
        held.num = count;
        TUserItemDao::updateEntity(held);
        return held;
    }
    // The quest road's replies, as the main road's scenario gives them.
    void serveQuestReplies() {
        for (const char* api : {"quest/play/support", "quest/play/start", "quest/battle/start"}) {
            const auto body =
                fixture::Scenario::readFile(fixture::Scenario::path("main-road") + "/api/" + api + ".json");
            ASSERT_TRUE(body.has_value()) << api;
            server->setReply(api, *body);
        }
    }
    // One playable quest and one deck of one prince, on top of the logged-in account.
    static void fillQuestTables() {
        MQuest quest;
        quest.questId = 1001;
        quest.questGroupId = 101;
        quest.questName = "Q1";
        MQuestDao::updateEntity(quest);
        MQuestGroup group;
        group.questGroupId = 101;
        MQuestGroupDao::updateEntity(group);
        for (std::int64_t id : {10001, 10002}) {
            MCard card;
            card.cardId = id;
            card.attr = 1;
            card.rare = 1;
            MCardDao::updateEntity(card);
        }
        TAccount account = TMyAccountDao::selectMyTAccount();
        account.attackCostLimit = 10;
        TAccountDao::updateEntity(account);
        TUserCard prince;
        prince.userCardId = 5000001;
        prince.cardId = 10001;
        prince.cardLevel = 1;
        TUserCardDao::updateEntity(prince);
        TUserDeck deck;
        deck.accountId = account.accountId;
        deck.deckNo = 1;
        deck.deckName = "Team A";
        deck.mainDeckFlg = 1;
        TUserDeckCard slot;
        slot.slotNo = 1;
        slot.userCardId = 5000001;
        slot.leaderFlg = 1;
        deck.deckCardList.push_back(slot);
        TUserDeckDao::updateEntity(deck);
    }
    // The party screen's section tutorial is over unless a test wants it.
    static void finishPartyTutorial() {
        fixture::setSectionTutorialFinished(SCENE_SELECT_SUPPORTER, 0, true);
    }
    // Home, then the quest chosen on the quest list: quest 1001 of group 101, area 1 of world 1.
    void reachSupporterChoice() {
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
        serveQuestReplies();
        fillQuestTables();
        if (partyTutorialDone) finishPartyTutorial();
        if (beforeSupporterChoice) beforeSupporterChoice();
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaGroupId = 1;
        quest->selectAreaId = 1;
        quest->questId = 1001;
        quest->questGroupId = 101;
        auto* parameter = new QuestSupporterListParameter();
        parameter->previousSceneId = SCENE_QUEST_LIST;
        app->changeSceneExec(SceneBuildInfo(SCENE_SELECT_SUPPORTER, parameter));
        ASSERT_TRUE(reach(SCENE_SELECT_SUPPORTER));
    }
    // The supporter choice once its list is shown and no request is left; null when it is not.
    QuestSupporterList* settledSupporterChoice() {
        QuestSupporterList* list = nullptr;
        const bool settled = pumpUntil(
            [&] {
                list = findOfType<QuestSupporterList>(scene());
                return list && !list->getShownSupporters().empty() && idle() &&
                       HttpRequestCommon::getInstance()->queueSize() == 0;
            },
            10s);
        return settled ? list : nullptr;
    }
    QuestMemberLayer* openParty() {
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
        QuestMemberLayer* party = nullptr;
        pumpUntil(
            [&] {
                party = findOfType<QuestMemberLayer>(scene());
                return currentType() == SCENE_QUEST_MEMBER && party && idle();
            },
            10s);
        return party;
    }
    // The party screen opened once the supporter choice has settled (its list's minimum cover
    // included); null if either never settles.
    QuestMemberLayer* openPartyFromSupporterChoice() {
        reachSupporterChoice();
        if (!pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s))
            return nullptr;
        frames(40);
        return openParty();
    }
    static std::size_t sent(const fixture::FixtureServer& server, const std::string& path) {
        const std::vector<std::string> paths = server.apiPaths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
    }

    bool partyTutorialDone = true;
    std::function<void()> beforeSupporterChoice;
};

// The supporter choice's own section tutorial, once the quest list's is over: its lines play,
// then an arrow points at the first supporter and only the list takes touches.
TEST_F(PartyRoadTest, TheSupporterChoiceTutorialPointsAtTheFirstSupporter) {
    startServer("startup");
    beforeSupporterChoice = [&] {
        fixture::setSectionTutorialFinished(SCENE_QUEST_LIST, 1, true);
        MTutorial row;
        row.tutorialId = ConfigTutorialState::getTutorialIdBySceneType(SCENE_SELECT_SUPPORTER, 0);
        row.storyUnitId = 9001;
        MTutorialDao::updateEntity(row);
        fixture::setSectionTutorialFinished(SCENE_SELECT_SUPPORTER, 0, false);
        server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"pick"}]}})");
    };
    reachSupporterChoice();
    QuestSupporterList* list = nullptr;
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            list = findOfType<QuestSupporterList>(scene());
            parts = list ? dynamic_cast<TutorialMessageParts*>(
                               list->getChildByTag(QuestSupporterList::kTutorialTag))
                         : nullptr;
            return parts && parts->isWindowVisible();
        },
        10s));
    EXPECT_EQ(parts->getLocalZOrder(), QuestSupporterList::kTutorialZOrder);
    EXPECT_GE(sent(*server, "tutorial/exec/start"), 1u);
    ASSERT_TRUE(pumpUntil([&] { return findOfType<QuestSupporterListCell>(list) != nullptr; }, 5s));
    for (int i = 0; i < 10 && !parts->getGuideArrow(0); ++i) {
        parts->advanceMessage();
        frames(5);
    }
    ASSERT_NE(parts->getGuideArrow(0), nullptr);
    EXPECT_FALSE(parts->isWindowVisible());
    ASSERT_FALSE(parts->getTouchEnableAreas().empty());
    QuestSupporterListCell* cell = findOfType<QuestSupporterListCell>(list);
    EXPECT_FALSE(cell->getBtnEnable("btn_info"));

    // The list still takes the tap: the supporter goes on to the party.
    frames(30);
    ASSERT_TRUE(tapAt(cell));
    ASSERT_TRUE(reach(SCENE_QUEST_MEMBER));
}

// The section tutorial of the party: its start on entry puts an arrow at the start button,
// the first start finishes it and the play start follows the finish.
TEST_F(PartyRoadTest, TheSectionTutorialEndsWithTheFirstStart) {
    partyTutorialDone = false;
    startServer("startup");
    reachSupporterChoice();
    ASSERT_TRUE(pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    frames(40);
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    server->clearRequests();
    QuestMemberLayer* party = openParty();
    ASSERT_NE(party, nullptr);
    TutorialMessageParts* arrow = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (arrow = findOfType<TutorialMessageParts>(party)) != nullptr; }, 10s));
    EXPECT_EQ(arrow->getLocalZOrder(), QuestMemberLayer::kGuideZOrder);
    EXPECT_FALSE(arrow->isWindowVisible());
    EXPECT_NE(arrow->getGuideArrow(0), nullptr);
    ASSERT_FALSE(arrow->getTouchEnableAreas().empty());
    auto* start = dynamic_cast<engine::Node*>(party->getObject("btn_start"));
    ASSERT_TRUE(start && start->getParent());
    EXPECT_TRUE(arrow->isTouchEnableArea(start->getParent()->convertToWorldSpace(start->getPosition())))
        << "the start button takes the tap";
    EXPECT_EQ(sent(*server, "tutorial/exec/start"), 1u);

    server->clearRequests();
    party->pressedStartButton();
    ASSERT_TRUE(reach(SCENE_LOADING_QUEST_BATTLE));
    const std::vector<std::string> paths = server->apiPaths();
    auto at = [&](const char* p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
    ASSERT_EQ(sent(*server, "tutorial/exec/finish"), 1u);
    EXPECT_LT(at("tutorial/exec/finish"), at("quest/play/start"));
    EXPECT_LT(at("quest/play/start"), at("quest/battle/start"));
}

// Without the tutorial's server side the party stays usable: no overlay, and a start whose
// tutorial finish fails gives the controls back.
TEST_F(PartyRoadTest, ASectionTutorialThatCannotRunLeavesThePartyUsable) {
    partyTutorialDone = false;
    startServer("startup");
    QuestMemberLayer* party = openPartyFromSupporterChoice();
    ASSERT_NE(party, nullptr);
    frames(30);
    EXPECT_EQ(findOfType<TutorialMessageParts>(party), nullptr);
    server->clearRequests();
    party->pressedStartButton();
    ASSERT_TRUE(pumpUntil(
        [&] {
            return sent(*server, "tutorial/exec/finish") >= 1 &&
                   testsupport::TestAccess::controlsEnabledOf(*party);
        },
        10s));
    frames(20);
    EXPECT_EQ(sent(*server, "quest/play/start"), 0u);
    EXPECT_EQ(currentType(), SCENE_QUEST_MEMBER);
}

// Opened from the supporter choice, the caption's back returns there; a second back while the
// caption hides is not taken.
TEST_F(PartyRoadTest, TheCaptionBackReturnsToTheSupporterChoice) {
    startServer("startup");
    std::vector<int> built;
    recordScreen(SCENE_SELECT_SUPPORTER, [&](SceneParameter*) { built.push_back(SCENE_SELECT_SUPPORTER); });
    QuestMemberLayer* party = openPartyFromSupporterChoice();
    ASSERT_NE(party, nullptr);
    frames(30); // the caption's way in
    built.clear();
    party->pressedBack(nullptr);
    party->pressedBack(nullptr);
    ASSERT_TRUE(reach(SCENE_SELECT_SUPPORTER));
    frames(10);
    EXPECT_EQ(built.size(), 1u);
}

// A battle start reply without the battle's data starts no battle: it is reported, and the
// error popup leads to the title.
TEST_F(PartyRoadTest, AStartReplyWithoutTheBattlesDataLeadsToTheTitleNotTheBattle) {
    startServer("startup");
    QuestMemberLayer* party = openPartyFromSupporterChoice();
    ASSERT_NE(party, nullptr);
    frames(30);
    server->setReply("quest/battle/start", R"({"status":0,"result":{"cardExp":1}})");
    server->setReply("client/error/logging", R"({"status":0,"result":{}})");
    server->clearRequests();
    party->pressedStartButton();
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* popup = party->getCurrentPopup();
            return popup && popup->getName() == "ResultDataErrorPopup";
        },
        10s));
    frames(20);
    EXPECT_EQ(currentType(), SCENE_QUEST_MEMBER) << "no battle is loaded";
    EXPECT_TRUE(pumpUntil([&] { return sent(*server, "client/error/logging") == 1u; }, 5s)) << "reported";
    party->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_APP_TOP));
}

TEST_F(PartyRoadTest, SupporterTapPartyStartAndLoadingReachTheBattle) {
    startServer("startup");
    recordScreen(SCENE_QUEST_BATTLE);
    // A score-mode play earlier in the session leaves its stage behind: this normal quest's
    // battle start still names none.
    beforeSupporterChoice = [] { ConfigQuest::getInstance()->setScoremodeId(1); };
    reachSupporterChoice();

    // The held lists are empty and never fetched: the screen asks once, then shows the friend.
    QuestSupporterList* list = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            list = findOfType<QuestSupporterList>(scene());
            return list && !list->getShownSupporters().empty() && idle();
        },
        10s));
    EXPECT_EQ(paramOf(*server, "quest/play/support"), R"({"ommitAccountIdList":[],"questId":1001})");
    ASSERT_TRUE(pumpUntil([&] { return findOfType<QuestSupporterListCell>(list) != nullptr; }, 5s));
    QuestSupporterListCell* cell = findOfType<QuestSupporterListCell>(list);
    ASSERT_NE(testsupport::TestAccess::supporterOf(*cell), nullptr);
    EXPECT_EQ(testsupport::TestAccess::supporterOf(*cell)->accountId, 200001);

    // The tap copies the supporter into the quest in play and opens the party screen.
    frames(30); // the list's slide-in
    ASSERT_TRUE(tapAt(cell));
    ASSERT_TRUE(reach(SCENE_QUEST_MEMBER));
    EXPECT_EQ(ConfigQuest::getInstance()->configSupporter.accountId, 200001);
    EXPECT_EQ(ConfigQuest::getInstance()->configSupporter.supportCardDto.userCardId, 7000001);

    QuestMemberLayer* party = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            party = findOfType<QuestMemberLayer>(scene());
            return party && idle();
        },
        10s));
    ASSERT_EQ(testsupport::TestAccess::deckListOf(*party).size(), 1u);
    EXPECT_EQ(testsupport::TestAccess::shownDeckIndexOf(*party), 0);
    EXPECT_EQ(ConfigQuest::getInstance()->deckNo, 1);
    EXPECT_EQ(party->getText("txt_team"), testsupport::TestAccess::deckListOf(*party).front().deckName);

    // Start: the play start, 0.1 s after its reply the battle start, then the loading scene.
    server->clearRequests();
    ASSERT_TRUE(tapAt(findNamed(party, "btn_start")));
    EXPECT_FALSE(testsupport::TestAccess::controlsEnabledOf(*party));
    // A member tapped while the start is on its way does not leave for the deck editor.
    auto* member = findOfType<QuestMemberCell>(party);
    ASSERT_NE(member, nullptr);
    member->touched(false);
    EXPECT_FALSE(party->getIsMovePage());
    // Nor does the global menu leave for another screen.
    ASSERT_NE(party->getGlobalMenu(), nullptr);
    party->getGlobalMenu()->pressedGacha(nullptr, 32); // touch up inside
    EXPECT_FALSE(party->getGlobalMenu()->getIsMovePage());
    EXPECT_FALSE(party->getIsMovePage());
    ASSERT_TRUE(reach(SCENE_LOADING_QUEST_BATTLE));
    EXPECT_EQ(paramOf(*server, "quest/play/start"), R"({"deckId":1,"questId":"1001"})");
    EXPECT_EQ(
        paramOf(*server, "quest/battle/start"),
        R"({"deckId":1,"missionId":0,"questId":"1001","scoremodeId":0,"supportAccountId":"200001",)"
        R"("supportLeaderCardId":"7000001","supportMemoryPieceId":"0","supportUserMemoryPieceId":"0"})");
    const std::vector<std::string> paths = server->apiPaths();
    auto at = [&](const char* p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
    EXPECT_LT(at("quest/play/start"), at("quest/battle/start"));

    LoadingLayer* loading = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (loading = findOfType<LoadingLayer>(scene())) != nullptr; }, 5s));
    EXPECT_EQ(testsupport::TestAccess::paramOf(*loading).tipsPlaceType, 3);
    EXPECT_EQ(testsupport::TestAccess::paramOf(*loading).nextSceneType, SCENE_QUEST_BATTLE);
    // A poll a second after the download and a second after the preload: two seconds of frames at least.
    engine::Director* director = engine::Director::getInstance();
    double shown = 0;
    ASSERT_TRUE(pumpUntil(
        [&] {
            shown += director->getDeltaTime();
            return currentType() == SCENE_QUEST_BATTLE;
        },
        15s));
    EXPECT_GE(shown, 1.9);
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_BATTLE});
}

TEST_F(PartyRoadTest, WithoutDecksThePartyIsEmptyAndCannotStart) {
    startServer("startup");
    reachSupporterChoice();
    ASSERT_TRUE(pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    std::vector<TUserDeck> decks;
    for (auto [it, end] = TUserDeckDao::selectAll(); it != end; ++it)
        decks.push_back(it->second);
    for (const TUserDeck& d : decks)
        TUserDeckDao::deleteEntity(d);
    ASSERT_EQ(TUserDeckDao::countAll(), 0);
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
    ASSERT_TRUE(reach(SCENE_QUEST_MEMBER));
    QuestMemberLayer* party = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            party = findOfType<QuestMemberLayer>(scene());
            return party && idle();
        },
        10s));
    EXPECT_TRUE(testsupport::TestAccess::deckListOf(*party).empty());
    EXPECT_EQ(testsupport::TestAccess::shownDeckIndexOf(*party), 0);
    EXPECT_FALSE(party->getBtnEnable("btn_start"));
    server->clearRequests();
    party->pageScrollStarted(1, 0); // no page to move to
    party->pressedArrow(1);
    party->battleStart();
    frames(10);
    EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*party));
    EXPECT_TRUE(server->apiPaths().empty());
    EXPECT_EQ(currentType(), SCENE_QUEST_MEMBER);
}

// The repetition ticket's stamina check: a recovery offer that cannot be shown ends in the
// shortage message, never in a silent stop; enough stamina goes on with the start.
TEST_F(PartyRoadTest, AStaminaOfferThatCannotBeShownEndsInTheShortageMessage) {
    TAccount account;
    QuestMemberLayer* party = openPartyShortOfStamina(account);
    ASSERT_NE(party, nullptr);

    const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    testsupport::TempDir broken("ticket-broken");
    broken.write("ccbi/parts/quest/RepetitionTicketStaminaRecoverConfirmPopupWithASCT.ccbi",
                 "{ not a layout");
    auto first = paths;
    first.insert(first.begin(), broken.path() + "/");
    engine::FileUtils::getInstance()->setSearchPaths(first);
    int started = 0;
    party->checkRepetitionTicketStamina([&] { ++started; });
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    EXPECT_EQ(started, 0);
    ASSERT_NE(party->getCurrentPopup(), nullptr) << "the shortage message";
    EXPECT_TRUE(party->getCurrentPopup()->isOpen());
    party->hidePopup(false);
    frames(60);

    account.stamina = 200;
    TAccountDao::updateEntity(account);
    party->checkRepetitionTicketStamina([&] { ++started; });
    EXPECT_EQ(started, 1);
}

// Short of stamina with two recovery items and coins: the items are offered first, then one
// coin recovery, and only then the start goes on; closing an offer starts nothing.
TEST_F(PartyRoadTest, RecoveryOffersTakeItemsThenCoinsBeforeTheStartGoesOn) {
    TAccount account;
    QuestMemberLayer* party = openPartyShortOfStamina(account);
    ASSERT_NE(party, nullptr);
    hold(account, 500, 10, 2); // stamina recovery items

    auto offer = [&] {
        CommonDoubleButtonPopup* popup = nullptr;
        pumpUntil(
            [&] {
                popup = dynamic_cast<CommonDoubleButtonPopup*>(
                    party->getChildByName("pelmora-popup-RepetitionTicketStaminaRecoverConfirmPopup"));
                return popup && popup->getState() == PelmoraPopupBase::kOpen;
            },
            5s);
        return popup;
    };
    auto answer = [&](CommonDoubleButtonPopup* popup, bool next) {
        engine::RefPtr<CommonDoubleButtonPopup> keep(popup); // watched until it has left
        if (next)
            popup->onClickedNextButton(nullptr, PartsBase::kTouchUpInside);
        else
            popup->onClickedCloseButton(nullptr, PartsBase::kTouchUpInside);
        pumpUntil([&] { return popup->getParent() == nullptr; }, 5s);
        frames(2);
    };
    int started = 0;
    party->checkRepetitionTicketStamina([&] { ++started; });
    CommonDoubleButtonPopup* items = offer();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getText("txt_stamina_after"), " 105") << "two items refill two limits";
    answer(items, true);
    EXPECT_EQ(testsupport::TestAccess::recoveryItemCountOf(*party), 2);
    CommonDoubleButtonPopup* coins = offer();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getText("txt_stamina_after"), " 155");
    EXPECT_EQ(started, 0);
    answer(coins, false);
    EXPECT_EQ(started, 0) << "closing the offer ends the start";
    EXPECT_EQ(testsupport::TestAccess::recoveryCoinCountOf(*party), 0);

    party->checkRepetitionTicketStamina([&] { ++started; });
    coins = offer();
    ASSERT_NE(coins, nullptr);
    answer(coins, true);
    EXPECT_EQ(testsupport::TestAccess::recoveryCoinCountOf(*party), 1);
    EXPECT_EQ(started, 1);
}

// The ticket panel: the plus button stops at the day's remainder, the counts are capped for
// display, the cost grows with the tickets, and a puzzle mission shows neither panel.
TEST_F(PartyRoadTest, TheTicketPanelCountsWithinTheDaysRemainderAndWhatIsOwned) {
    TAccount account;
    QuestMemberLayer* party = openPartyShortOfStamina(account);
    ASSERT_NE(party, nullptr);
    MQuestGroup group = MQuestGroupDao::selectById(101);
    group.repetitionTicketType = 1;
    group.repetitionTicketUseLimit = 3;
    group.playCost = 10;
    MQuestGroupDao::updateEntity(group);
    TQuestGroupStatus status = TQuestGroupStatusDao::selectById(account.accountId, 101);
    status.accountId = account.accountId;
    status.questGroupId = 101;
    status.usedTicketCount = 1;
    status.lastUseTicketDate =
        DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime());
    TQuestGroupStatusDao::updateEntity(status);
    TUserItem owned = hold(account, 1, 22, 5); // repetition tickets

    party->setViewRepetitionTicketMode();
    EXPECT_TRUE(party->getNodeVisible("node_repetition_ticket_info"));
    EXPECT_FALSE(party->getNodeVisible("node_quest_info"));
    const struct {
        const char* used;
        const char* use;
        const char* cost;
        bool minus, plus;
    } steps[] = {{"2", "0", "10", false, true}, {"1", "1", "20", true, true}, {"0", "2", "30", true, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.use);
        EXPECT_EQ(party->getText("txt_repetition_ticket_used"), s.used);
        EXPECT_EQ(party->getText("txt_repetition_ticket_limit"), "3");
        EXPECT_EQ(party->getText("txt_repetition_ticket_use"), s.use);
        EXPECT_EQ(party->getText("txt_repetition_ticket_owned"), "5");
        EXPECT_EQ(party->getText("txt_repetition_ticket_hp_value"), s.cost);
        EXPECT_EQ(party->getBtnEnable("btn_repetition_ticket_minus"), s.minus);
        EXPECT_EQ(party->getBtnEnable("btn_repetition_ticket_plus"), s.plus);
        party->pressedRepetitionTicketPlusButton();
    }
    EXPECT_EQ(testsupport::TestAccess::ticketUseCountOf(*party), 2) << "the remainder is reached";

    group.repetitionTicketUseLimit = 150;
    MQuestGroupDao::updateEntity(group);
    owned.num = 1500;
    TUserItemDao::updateEntity(owned);
    party->setViewRepetitionTicketLimitCount();
    party->setViewRepetitionTicketUseCount();
    EXPECT_EQ(party->getText("txt_repetition_ticket_limit"), "99");
    EXPECT_EQ(party->getText("txt_repetition_ticket_used"), "99");
    EXPECT_EQ(party->getText("txt_repetition_ticket_owned"), "999");

    ConfigQuest::getInstance()->isPuzzleMission = true;
    party->setViewRepetitionTicketMode();
    EXPECT_FALSE(party->getNodeVisible("node_repetition_ticket_info"));
    EXPECT_FALSE(party->getNodeVisible("node_quest_info"));
    ConfigQuest::getInstance()->isPuzzleMission = false;
}

// Another player's attribute supporters: the request names the player and locks the buttons
// until its answer; a failed or refused request frees them again.
TEST_F(PartyRoadTest, OthersAttributeSupportersAskOnceAndFreeTheButtons) {
    startServer("startup");
    reachSupporterChoice();
    QuestSupporterList* list = settledSupporterChoice();
    ASSERT_NE(list, nullptr);
    const ConfigSupporter supporter = *list->getShownSupporters().front();
    // A refused look (a status of its own) shows its error, not a list an earlier answer left.
    for (const char* reply : {R"({"status":0,"result":{"otherAttributeSupportList":[]}})",
                              R"({"status":2,"result":{}})", R"({"status":11,"result":{}})"}) {
        SCOPED_TRACE(reply);
        server->setReply("account/attribute-support/others", reply);
        server->clearRequests();
        testsupport::TestAccess::requestOthersAttributeSupportOf(*list, supporter);
        EXPECT_FALSE(list->isButtonEnable());
        testsupport::TestAccess::requestOthersAttributeSupportOf(*list, supporter); // locked: not sent twice
        const bool answered = std::string(reply).find(R"("status":0)") != std::string::npos;
        if (answered) {
            // The other player's supporters show; the buttons wait for the popup to close.
            SupporterInfoPopup* info = nullptr;
            ASSERT_TRUE(pumpUntil(
                [&] {
                    info = dynamic_cast<SupporterInfoPopup*>(
                        list->getChildByName(QuestSupporterList::kSupporterInfoPopupName));
                    return info != nullptr;
                },
                5s));
            EXPECT_EQ(info->getLocalZOrder(), QuestSupporterList::kPopupZOrder);
            EXPECT_FALSE(list->isButtonEnable());
            frames(30);
            list->keyBackClicked(nullptr); // to the popup, not out of the screen
        }
        ASSERT_TRUE(pumpUntil([&] { return list->isButtonEnable(); }, 5s));
        EXPECT_EQ(list->getChildByName(QuestSupporterList::kSupporterInfoPopupName), nullptr);
        EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"account/attribute-support/others"});
        EXPECT_EQ(paramOf(*server, "account/attribute-support/others"),
                  R"({"otherAccountId":)" + std::to_string(supporter.accountId) + "}");
        if (list->getCurrentPopup()) list->hidePopup(false);
        frames(20);
    }
}

// Entering again: back from a supporter's details (the interval does not apply) the kept list
// shows without a request; a demanded reload and a finished battle with the interval over ask.
TEST_F(PartyRoadTest, TheSupporterChoiceAsksAgainOnlyWhenItsListIsStaleOrDemanded) {
    startServer("startup");
    reachSupporterChoice();
    ASSERT_NE(settledSupporterChoice(), nullptr);
    ConfigSupporterList* lists = ConfigSupporterList::getInstance();
    struct Case {
        const char* what;
        bool intervalApplies, forceRefresh, afterBattle;
        std::size_t asked;
    } cases[] = {
        {"back from the details", false, false, false, 0},
        {"a demanded reload", false, true, false, 1},
        {"after a battle", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames(30);
        lists->_intervalApplies = c.intervalApplies;
        lists->_forceRefresh = c.forceRefresh;
        lists->_refreshAfterBattle = c.afterBattle;
        server->clearRequests();
        auto* parameter = new QuestSupporterListParameter();
        parameter->previousSceneId = SCENE_QUEST_LIST;
        app->changeSceneExec(SceneBuildInfo(SCENE_SELECT_SUPPORTER, parameter));
        frames(5);
        ASSERT_NE(settledSupporterChoice(), nullptr);
        frames(30);
        EXPECT_EQ(sent(*server, "quest/play/support"), c.asked);
        // Showing the kept list lets the interval apply again; a request leaves it as it was.
        EXPECT_EQ(lists->_intervalApplies, c.asked ? c.intervalApplies : true);
        EXPECT_FALSE(lists->_forceRefresh);
        EXPECT_FALSE(lists->_refreshAfterBattle);
    }
}

// The update frame's confirmation: the back key and the first button give the buttons back and
// send nothing; the second asks for the supporters again, for the current tab only.
TEST_F(PartyRoadTest, TheUpdateConfirmationAsksOnlyFromItsSecondButton) {
    startServer("startup");
    reachSupporterChoice();
    QuestSupporterList* list = settledSupporterChoice();
    ASSERT_NE(list, nullptr);
    frames(30);
    const auto openConfirm = [&]() -> PelmoraPopupBase* {
        list->updateSupport();
        EXPECT_FALSE(list->isButtonEnable());
        PelmoraPopupBase* confirm = nullptr;
        pumpUntil(
            [&] {
                confirm = list->getCurrentPopup();
                return confirm && confirm->getState() == PelmoraPopupBase::kOpen;
            },
            2s);
        return confirm;
    };
    server->clearRequests();
    enum class Leave { BackKey, FirstButton, SecondButton };
    for (Leave leave : {Leave::BackKey, Leave::FirstButton, Leave::SecondButton}) {
        SCOPED_TRACE(static_cast<int>(leave));
        PelmoraPopupBase* confirm = openConfirm();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->getName(), QuestSupporterList::kUpdateConfirmPopup);
        list->updateSupport(); // a second press while it is open
        EXPECT_EQ(list->getCurrentPopup(), confirm);
        if (leave == Leave::BackKey) list->keyBackClicked(nullptr);
        if (leave == Leave::FirstButton) confirm->pressButton(0);
        if (leave == Leave::SecondButton) confirm->pressButton(1);
        ASSERT_TRUE(pumpUntil(
            [&] {
                return list->isButtonEnable() && idle() && HttpRequestCommon::getInstance()->queueSize() == 0;
            },
            5s));
        frames(30);
        EXPECT_EQ(list->getCurrentPopup(), nullptr);
        EXPECT_EQ(currentType(), SCENE_SELECT_SUPPORTER) << "the back key closed only the popup";
        if (leave != Leave::SecondButton) {
            EXPECT_EQ(sent(*server, "quest/play/support"), 0u);
            continue;
        }
        ASSERT_EQ(sent(*server, "quest/play/support"), 1u);
        EXPECT_NE(paramOf(*server, "quest/play/support").find("\"attributeSupportTab\""), std::string::npos);
    }
}

// A refused play start: the popup's button leaves for home (playable time over) or back to the
// supporter choice with a fresh list (the lent card changed); no battle start is sent.
TEST_F(PartyRoadTest, PlayStartCodesLeaveThroughTheirPopups) {
    struct Case {
        int status;
        const char* popup;
        int scene;
        bool forceReload;
    } cases[] = {
        {63, "OutOfQuestPlayableTimePopup", SCENE_TOP_PAGE, false},
        {41, "OutOfQuestPlayableTimePopup", SCENE_TOP_PAGE, false},
        {88, "SupportUserCardChangedPopup", SCENE_SELECT_SUPPORTER, true},
        {71, "SupportUserCardChangedPopup", SCENE_SELECT_SUPPORTER, true},
    };
    startServer("startup");
    reachSupporterChoice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(
            pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
        frames(40); // the supporter list's minimum cover
        server->setReply("quest/play/start", R"({"status":)" + std::to_string(c.status) + R"(,"result":{}})");
        ConfigQuest::getInstance()->configSupporter = ConfigSupporter();
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
        QuestMemberLayer* party = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                party = findOfType<QuestMemberLayer>(scene());
                return currentType() == SCENE_QUEST_MEMBER && party && idle();
            },
            10s));
        ConfigSupporterList::getInstance()->_forceRefresh = false;
        server->clearRequests();
        party->pressedStartButton();
        ASSERT_TRUE(pumpUntil(
            [&] { return party->getCurrentPopup() && party->getCurrentPopup()->getName() == c.popup; }, 10s));
        EXPECT_EQ(ConfigSupporterList::getInstance()->_forceRefresh, c.forceReload);
        frames(40);
        EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/play/start"});
        party->getCurrentPopup()->execSingleButtonPressed();
        ASSERT_TRUE(reach(c.scene));
        ASSERT_TRUE(
            pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    }
}

TEST_F(PartyRoadTest, AKeyQuestPastItsTimeIsRefusedBeforeTheStartIsSent) {
    startServer("startup");
    reachSupporterChoice();
    ASSERT_TRUE(pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    frames(40);
    // The quest's group is opened by key quest 5, which the player holds no time for.
    MKeyquestOpenGroup opener;
    opener.keyquestId = 5;
    opener.questGroupId = ConfigQuest::getInstance()->questGroupId;
    MKeyquestOpenGroupDao::updateEntity(opener);
    ConfigQuest::getInstance()->keyquestId = 5;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
    QuestMemberLayer* party = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            party = findOfType<QuestMemberLayer>(scene());
            return currentType() == SCENE_QUEST_MEMBER && party && idle();
        },
        10s));
    server->clearRequests();
    party->pressedStartButton();
    ASSERT_TRUE(pumpUntil(
        [&] { return party->getCurrentPopup() && party->getCurrentPopup()->getName() == "TimeoverPopup"; },
        10s));
    frames(20);
    EXPECT_TRUE(server->apiPaths().empty());
    MKeyquestOpenGroupDao::getInstance()->resetEntities(nullptr, false, false);
}

// A quest whose story comes before its battle leaves for the story screen after the play
// start; no battle start is sent from the party screen.
TEST_F(PartyRoadTest, ABeforeStoryLeavesForTheStoryScreenWithoutABattleStart) {
    startServer("startup");
    int returnScene = 0;
    std::int64_t storyId = 0;
    recordScreen(SCENE_SCENARIO_PLAY_TOP, [&](SceneParameter* parameter) {
        if (auto* p = dynamic_cast<ScenarioLayerParameter*>(parameter)) {
            returnScene = p->nextSceneType;
            storyId = p->storyId;
        }
    });
    reachSupporterChoice();
    ASSERT_TRUE(pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    frames(40);
    // Group 101: quest 1000 opens with story 70, quest 1001 (the one played) has story 71.
    for (const auto& [id, seq, story] :
         std::vector<std::tuple<std::int64_t, int, std::int64_t>>{{1000, 1, 70}, {1001, 2, 71}}) {
        MQuest quest = MQuestDao::selectById(id);
        quest.questId = id;
        quest.questGroupId = 101;
        quest.questSeqNo = seq;
        quest.questBeforeStoryId = story;
        MQuestDao::updateEntity(quest);
    }
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
    QuestMemberLayer* party = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            party = findOfType<QuestMemberLayer>(scene());
            return currentType() == SCENE_QUEST_MEMBER && party && idle();
        },
        10s));
    server->clearRequests();
    party->pressedStartButton();
    ASSERT_TRUE(reach(SCENE_SCENARIO_PLAY_TOP));
    frames(20);
    EXPECT_EQ(storyId, 71);
    EXPECT_EQ(returnScene, SCENE_QUEST_BATTLE);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/play/start"});
}

// A refused automatic building keeps the old deck, takes the cover down and leaves one
// error popup with the controls on.
TEST_F(PartyRoadTest, ARefusedAutomaticBuildingKeepsTheDeckAndFreesTheScreen) {
    startServer("startup");
    reachSupporterChoice();
    ASSERT_TRUE(pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    frames(40);
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
    QuestMemberLayer* party = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            party = findOfType<QuestMemberLayer>(scene());
            return currentType() == SCENE_QUEST_MEMBER && party && idle();
        },
        10s));
    const TUserDeck before = testsupport::TestAccess::deckListOf(*party).front();
    server->setReply("card/deck/exec", R"({"status":2,"result":{}})");
    server->clearRequests();
    party->execAutoMemberSelect(ConfigSortPrince::EditTarget::PrinceAndMemory,
                                ConfigSortPrince::AutoEditType(1), CardAttr(0));
    ASSERT_TRUE(pumpUntil([&] { return party->getCurrentPopup() != nullptr; }, 10s));
    frames(30);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"card/deck/exec"});
    EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*party));
    EXPECT_EQ(testsupport::TestAccess::deckListOf(*party).front().deckCardList.size(),
              before.deckCardList.size());
    EXPECT_EQ(TUserDeckCustomDao::selectByDeckNo(1).deckCardList.front().userCardId,
              before.deckCardList.front().userCardId);
    std::size_t popups = 0;
    for (engine::Node* child : party->getChildren())
        if (dynamic_cast<PelmoraPopupBase*>(child)) ++popups;
    EXPECT_LE(popups, 1u);
}

// On a key quest that a running escort event plays, the party screen plays the partner's cue,
// or the common music when that cue has no sound data.
TEST(QuestMemberLayerMusic, AnEscortPartnersCueOrTheCommonMusicWhenItsSoundIsMissing) {
    // Made before the test's cues are loaded: making a screen drops them.
    engine::RefPtr<QuestMemberLayer> layer(QuestMemberLayer::create());
    ASSERT_NE(layer, nullptr);
    SoundCues sound({{1, "00002", 5000, true, 0, 0}, {2, "20001", 5000, true, 0, 0}});
    TimeSyncLogic::getInstance()->setServerTime("2026-06-01 12:00:00");
    cardtest::load<MEventCardSceneConfigDao>(
        R"({"meta":["eventCardId","eventTopBgmId"],"records":[["5","20001"],["6","29999"]]})");
    cardtest::load<MPlanEventDao>(
        R"({"meta":["planEventId","escortFlg","playKeyquestId","planEventStartDate","planEventEndDate"],
        "records":[[1,"1",3,"2026-01-01 00:00:00","2026-12-31 00:00:00"]]})");
    cardtest::load<MKeyquestOpenGroupDao>(R"({"meta":["keyquestId","questGroupId"],"records":[[3,77]]})");
    ConfigQuest::getInstance()->keyquestId = 3;
    ConfigQuest::getInstance()->questGroupId = 77;
    const struct {
        std::int64_t eventCardId;
        std::vector<std::string> cues;
    } cases[] = {{5, {"20001"}}, {6, {"00002"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventCardId);
        ConfigEvent::getInstance()->setEventCardId(c.eventCardId);
        sound.started();
        layer->playSceneBgm();
        EXPECT_EQ(sound.started(), c.cues);
    }
}

TEST(QuestMemberLayerStart, StoryScreenOfABeforeStory) {
    struct Guard {
        ~Guard() {
            MQuestDao::destroyInstance();
            MQuestGroupDao::destroyInstance();
        }
    } guard;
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
        {"first story of a main group", 0, 70, 0, 0, SCENE_SCENARIO},
        {"first story of group type 17", 0, 70, 17, 2, SCENE_SCENARIO},
        {"first story, opening left out", 0, 70, 0, 3, SCENE_SCENARIO_SECOND_TOP},
        {"first story of another group type", 0, 70, 5, 0, SCENE_SCENARIO_SECOND_TOP},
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
        EXPECT_EQ(testsupport::TestAccess::storySceneOf<QuestMemberLayer>(played, c.userCardId), c.scene);
    }
}

// The start's checks in their order: a duplicate prince before the cost, the cost before the
// restriction, the restriction before the attribute condition.
TEST(QuestMemberLayerStart, FirstRefusalOfTheDeck) {
    struct Guard {
        ~Guard() {
            for (auto f : {+[] { MCardDao::destroyInstance(); }, +[] { TUserCardDao::destroyInstance(); },
                           +[] { TAccountDao::destroyInstance(); }, +[] { MQuestDao::destroyInstance(); },
                           +[] { MQuestGroupDao::destroyInstance(); },
                           +[] { MCardEntryConditionDao::destroyInstance(); }})
                f();
            ConfigQuest::destroyInstance();
        }
    } guard;
    ConfigQuest::destroyInstance();
    MQuest quest;
    quest.questId = 1001;
    quest.questGroupId = 101;
    MQuestDao::updateEntity(quest);
    MQuestGroup group;
    group.questGroupId = 101;
    group.joinConditionType = 1;
    MQuestGroupDao::updateEntity(group);
    MCardEntryCondition allowed;
    allowed.questGroupId = 101;
    allowed.cardAttribute = 1;
    MCardEntryConditionDao::updateEntity(allowed);
    struct CardRow {
        std::int64_t userCardId, cardId;
        int attr, cost;
    } rows[] = {{1, 10, 1, 3}, {2, 10, 1, 3}, {3, 11, 1, 4}, {4, 12, 2, 1}};
    for (const CardRow& r : rows) {
        MCard card;
        card.cardId = r.cardId;
        card.attr = r.attr;
        card.cost = r.cost;
        MCardDao::updateEntity(card);
        TUserCard user;
        user.userCardId = r.userCardId;
        user.cardId = r.cardId;
        TUserCardDao::updateEntity(user);
    }
    TAccount account;
    account.attackCostLimit = 7;
    TAccountDao::updateEntity(account);
    ConfigQuest::getInstance()->questId = 1001;

    auto deckOf = [](std::vector<std::int64_t> ids) {
        TUserDeck deck;
        int slot = 0;
        for (std::int64_t id : ids) {
            TUserDeckCard c;
            c.slotNo = ++slot;
            c.userCardId = id;
            deck.deckCardList.push_back(c);
        }
        return deck;
    };
    struct Case {
        const char* what;
        std::vector<std::int64_t> ids;
        int restriction;
        QuestMemberLayer::StartRefusal refusal;
    } cases[] = {
        {"cost within the limit", {1, 3}, 0, QuestMemberLayer::START_OK},
        {"the same prince twice, cost within", {1, 2}, 0, QuestMemberLayer::DUPLICATE_PRINCE},
        {"the same prince twice and over the cost", {1, 2, 3}, 1, QuestMemberLayer::DUPLICATE_PRINCE},
        {"over the cost", {1, 3, 4}, 1, QuestMemberLayer::COST_OVER},
        {"restriction before attribute", {1, 4}, 1, QuestMemberLayer::RESTRICTION},
        {"an attribute the group does not take", {1, 4}, 0, QuestMemberLayer::ATTRIBUTE},
        {"an empty deck", {}, 0, QuestMemberLayer::START_OK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::startRefusalOf<QuestMemberLayer>(deckOf(c.ids), c.restriction),
                  c.refusal)
            << c.what;

    // Only a lent prince counts for the attribute; an NPC (account 0) does not.
    ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
    supporter.supportCardDto.cardId = 12;
    supporter.accountId = 0;
    EXPECT_EQ(testsupport::TestAccess::startRefusalOf<QuestMemberLayer>(deckOf({1}), 0),
              QuestMemberLayer::START_OK);
    supporter.accountId = 200001;
    EXPECT_EQ(testsupport::TestAccess::startRefusalOf<QuestMemberLayer>(deckOf({1}), 0),
              QuestMemberLayer::ATTRIBUTE);
}

TEST(QuestMemberLayerDecks, FirstShownDeck) {
    auto deck = [](int no, int main) {
        TUserDeck d;
        d.deckNo = no;
        d.mainDeckFlg = main;
        return d;
    };
    const std::vector<TUserDeck> decks{deck(1, 0), deck(2, 1), deck(3, 0), deck(4, 1)};
    struct Case {
        int deckNo;
        int index;
    } cases[] = {
        {3, 2},  // the quest's deck
        {0, 3},  // none chosen: the last main deck
        {-1, 3}, // none chosen
        {9, 0},  // a deck that does not exist: page 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestMemberLayer::firstShownIndex(decks, c.deckNo), c.index) << c.deckNo;
    EXPECT_EQ(QuestMemberLayer::firstShownIndex({deck(1, 0), deck(2, 0)}, 0), 0);
    EXPECT_EQ(QuestMemberLayer::firstShownIndex({}, 0), 0);
}

} // namespace

// Three decks, entered on the second: its member cells come first, then the third deck's,
// then the first's, one cell per 0.2 s.
TEST_F(PartyRoadTest, MemberCellsAreBuiltOneAtATimeFromTheShownDeck) {
    startServer("startup");
    reachSupporterChoice();
    ASSERT_TRUE(pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    TUserDeck first = TUserDeckDao::selectById(TMyAccountDao::selectMyTAccount().accountId, 1);
    for (int deckNo : {2, 3}) {
        TUserDeck deck = first;
        deck.deckNo = deckNo;
        deck.mainDeckFlg = 0;
        TUserDeckDao::updateEntity(deck);
    }
    ConfigQuest::getInstance()->deckNo = 2;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
    QuestMemberLayer* party = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (party = findOfType<QuestMemberLayer>(scene())) != nullptr; }, 10s));
    ASSERT_EQ(testsupport::TestAccess::deckCellsOf(*party).size(), 3u);
    ASSERT_EQ(testsupport::TestAccess::shownDeckIndexOf(*party), 1);

    auto built = [&](size_t deck) {
        auto* cell =
            dynamic_cast<QuestMemberTableCellCN*>(testsupport::TestAccess::deckCellsOf(*party)[deck]);
        return cell ? testsupport::TestAccess::memberCellsOf(*cell).size() : 0u;
    };
    std::vector<std::pair<int, size_t>> order; // (frame, deck) of every new member cell
    std::vector<size_t> counts(3, 0);
    for (int frame = 0; frame < 18 * 12 + 40; ++frame) {
        frames(1);
        for (size_t deck = 0; deck < 3; ++deck)
            for (; counts[deck] < built(deck); ++counts[deck])
                order.emplace_back(frame, deck);
    }
    ASSERT_EQ(order.size(), 18u);
    // The first cell may come before the screen is found; from then on, one per 0.2 s.
    const int interval =
        static_cast<int>(0.2 / engine::Director::getInstance()->getAnimationInterval() + 0.5);
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i].second, (1 + i / 6) % 3) << i;
        if (i > 1) {
            EXPECT_EQ(order[i].first - order[i - 1].first, interval) << i;
        }
    }
    for (size_t deck = 0; deck < 3; ++deck) {
        auto* cell =
            dynamic_cast<QuestMemberTableCellCN*>(testsupport::TestAccess::deckCellsOf(*party)[deck]);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->getObject("loading")->isVisible());
        EXPECT_EQ(testsupport::TestAccess::memberCellsOf(*cell)[0]->cardId,
                  TUserCardDao::selectById(5000001).cardId);
        EXPECT_TRUE(shownAs(testsupport::TestAccess::memberCellsOf(*cell)[1], "noMember"));
    }
}
