// The supporter choice, the party screen and the loading scene on the main road against
// the fixture server: the supporter request, the tap that carries the supporter to the
// party screen, the start's two requests and the hand-over to the battle; the start's
// refusals and the first deck shown on their own.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/quest/PartyScreens.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"
#include "tests/Classes/pelmora/Scene/startup/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

template <class T> T* findOfType(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    for (engine::Node* child : node->getChildren())
        if (T* found = findOfType<T>(child)) return found;
    return nullptr;
}

engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

std::string paramOf(const fixture::FixtureServer& server, const std::string& apiPath) {
    for (const fixture::RecordedRequest& r : server.requests())
        if (r.apiPath == apiPath) return r.paramText;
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
    // Home, then the quest chosen on the quest list: quest 1001 of group 101, area 1 of world 1.
    void reachSupporterChoice() {
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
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
};

TEST_F(PartyRoadTest, SupporterTapPartyStartAndLoadingReachTheBattle) {
    startServer("main-road");
    recordScreen(SCENE_QUEST_BATTLE);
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
    ASSERT_NE(cell->getSupporter(), nullptr);
    EXPECT_EQ(cell->getSupporter()->accountId, 200001);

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
    ASSERT_EQ(party->getDeckList().size(), 1u);
    EXPECT_EQ(party->getShownDeckIndex(), 0);
    EXPECT_EQ(ConfigQuest::getInstance()->deckNo, 1);
    EXPECT_EQ(party->getText("txt_team"), party->getDeckList().front().deckName);

    // Start: the play start, 0.1 s after its reply the battle start, then the loading scene.
    server->clearRequests();
    ASSERT_TRUE(tapAt(findNamed(party, "btn_start")));
    EXPECT_FALSE(party->isControlsEnabled());
    ASSERT_TRUE(reach(SCENE_LOADING_QUEST_BATTLE));
    EXPECT_EQ(paramOf(*server, "quest/play/start"), R"({"deckId":1,"questId":"1001"})");
    EXPECT_EQ(
        paramOf(*server, "quest/battle/start"),
        R"({"deckId":1,"missionId":0,"questId":"1001","scoremodeId":0,"supportAccountId":"200001",)"
        R"("supportLeaderCardId":"7000001","supportMemoryPieceId":"0","supportUserMemoryPieceId":"0"})");
    const std::vector<std::string> paths = server->apiPaths();
    auto at = [&](const char* p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
    EXPECT_LT(at("quest/play/start"), at("quest/battle/start"));

    LoadingLayer* loading = findOfType<LoadingLayer>(scene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getParam().tipsPlaceType, 3);
    EXPECT_EQ(loading->getParam().nextSceneType, SCENE_QUEST_BATTLE);
    const auto entered = std::chrono::steady_clock::now();
    ASSERT_TRUE(reach(SCENE_QUEST_BATTLE, 15s));
    // A poll a second after the download and a second after the preload.
    EXPECT_GE(std::chrono::steady_clock::now() - entered, 1900ms);
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_BATTLE});
}

TEST_F(PartyRoadTest, WithoutDecksThePartyIsEmptyAndCannotStart) {
    startServer("main-road");
    reachSupporterChoice();
    ASSERT_TRUE(pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    std::vector<TUserDeck> decks;
    for (auto [it, end] = TUserDeckDao::selectAll(); it != end; ++it)
        decks.push_back(it->second);
    for (const TUserDeck& d : decks)
        TUserDeckDao::deleteEntity(d);
    ASSERT_EQ(TUserDeckDao::countAll(), 0u);
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
    ASSERT_TRUE(reach(SCENE_QUEST_MEMBER));
    QuestMemberLayer* party = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            party = findOfType<QuestMemberLayer>(scene());
            return party && idle();
        },
        10s));
    EXPECT_TRUE(party->getDeckList().empty());
    EXPECT_EQ(party->getShownDeckIndex(), -1);
    EXPECT_FALSE(party->getBtnEnable("btn_start"));
    server->clearRequests();
    party->pageScrollStarted(1, 0); // no page to move to
    party->pressedArrow(1);
    party->battleStart();
    frames(10);
    EXPECT_TRUE(party->isControlsEnabled());
    EXPECT_TRUE(server->apiPaths().empty());
    EXPECT_EQ(currentType(), SCENE_QUEST_MEMBER);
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
