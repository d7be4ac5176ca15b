// The key-quest area screen: what a tap on a key quest leads to and which world the
// screen shows, over small tables; then the screen itself on the main road against the
// fixture server, from home's quest button to the world map and on to the area map.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestScreens.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/BannerPlaceType.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemReceivePopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestNoticePopup.h"
#include "Classes/pelmora/parts/main/keyquest/UsingKeyPopup.h"
#include "Classes/pelmora/parts/main/worldmap/WorldMapPagingDisplay.h"
#include "Classes/pelmora/parts/quest/QuestTabParts.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/LayoutMemberNodes.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using testsupport::TestAccess;

using namespace std::chrono_literals;
using Selection = KeyquestAreaLayer::Selection;

// The account that the rows in these tables are written under. The server reply to the open
// request names the same number as text, so the two have to change together.
constexpr std::int64_t kAccount = 100001;

// Writes one settings row by name. Writing the same name again has to replace the old value, since
// the world test changes one condition from case to case this way.
void appConfig(const std::string& name, const std::string& value) {
    MAppConfig c;
    c.name = name;
    c.val = value;
    MAppConfigDao::updateEntity(c);
}

// ---- the decision and the world, over tables filled here

class KeyquestSelectionTest : public coretest::CoreTest {
protected:
    // The account is set before any row is read, because status and item rows belong to an
    // account: rows written for kAccount would not be found under another one.
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // The DAOs are singletons that outlive a test, so rows left here would be seen by the next
    // one. A test that fills other tables, such as quest groups, areas or key-quest areas,
    // destroys those DAOs itself at its end.
    void TearDown() override {
        MKeyquestDao::destroyInstance();
        MKeyquestOpenItemDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        MAreaGroupDao::destroyInstance();
        TAreaGroupStatusDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        TUserItemDao::destroyInstance();
        CoreTest::TearDown();
    }
    // Stores the row and also returns it, so a case table can hold the very key quest that the
    // tables know. The world id picks the main-story rules; with 0 the key and training rules are
    // reached.
    static MKeyquest keyquest(int id, int worldId, int purchaseDestType = 0) {
        MKeyquest k;
        k.keyquestId = id;
        k.keyquestAreaId = 1;
        k.worldId = worldId;
        k.purchaseDestType = purchaseDestType;
        MKeyquestDao::updateEntity(k);
        return k;
    }
    // The key item is 900 + keyquestId, the same sum as in owned(), so each key quest has its own
    // key: 904 opens key quest 4 and holding it does nothing for key quest 5.
    static void openItem(int keyquestId, int need) {
        MKeyquestOpenItem item;
        item.keyquestId = keyquestId;
        item.needItemId = 900 + keyquestId;
        item.needItemAmount = need;
        MKeyquestOpenItemDao::updateEntity(item);
    }
    static void owned(int keyquestId, int count) {
        TUserItem item;
        item.accountId = kAccount;
        item.itemId = 900 + keyquestId;
        item.num = count;
        TUserItemDao::updateEntity(item);
    }
};

TEST_F(KeyquestSelectionTest, TheFirstRuleThatHoldsDecidesATap) {
    // World 2 names group 2001, for which no status row is written, so that world counts as not
    // added. World 3 names group 3001, which gets a row with playStatus 1: added, but its opening
    // is not cleared.
    appConfig("init_world2_open_quest_group", "2001");
    appConfig("init_world3_open_quest_group", "3001");
    TQuestGroupStatus world3;
    world3.accountId = kAccount;
    world3.questGroupId = 3001;
    world3.playStatus = 1;
    TQuestGroupStatusDao::updateEntity(world3);

    // World rules come before key rules. For the keyed ones the amount held is compared with the
    // need: 3 of 3 opens a training quest and 2 of 3 offers the purchase, 5 against 2 uses the
    // item and 1 against 2 is a shortage.
    struct Case {
        const char* what;
        MKeyquest keyquest;
        int need;  // open-item amount; -1 for no open-item row
        int owned; // key items held
        Selection expected;
    } cases[] = {
        {"world 1 main story", keyquest(1, 1), -1, 0, Selection::MoveQuestList},
        {"world 2 not added yet", keyquest(2, 2), -1, 0, Selection::WorldNotAdded},
        {"world 3 added, opening not cleared", keyquest(3, 3), -1, 0, Selection::ChapterZero},
        {"training key, 2 of 3", keyquest(4, 0, 1), 3, 2, Selection::TrainingKeyBuy},
        {"training key, 3 of 3", keyquest(5, 0, 2), 3, 3, Selection::TrainingOpen},
        {"enough keys", keyquest(6, 0), 2, 5, Selection::UsingItem},
        {"too few keys", keyquest(7, 0), 2, 1, Selection::ItemShortage},
        {"nothing opens it", keyquest(8, 0), -1, 0, Selection::Timeover},
    };
    // All rows are written before the first decision, so every case is decided over the same full
    // tables. A held amount of 0 still writes an item row, while a need of -1 writes no open-item
    // row at all.
    for (const Case& c : cases) {
        if (c.need >= 0) openItem(c.keyquest.keyquestId, c.need);
        owned(c.keyquest.keyquestId, c.owned);
    }
    for (const Case& c : cases)
        EXPECT_EQ(TestAccess::decideKeyquestOf<KeyquestAreaLayer>(c.keyquest), c.expected) << c.what;
}

// World 3's opening chapter not yet cleared: the tap leads to the quest list of its first group's
// area, which becomes the selected area too, whatever area was selected before.
TEST_F(KeyquestSelectionTest, ChapterZeroSelectsItsOwnArea) {
    appConfig("init_world3_open_quest_group", "3001");
    TQuestGroupStatus world3;
    world3.accountId = kAccount;
    world3.questGroupId = 3001;
    world3.playStatus = 1;
    TQuestGroupStatusDao::updateEntity(world3);
    // The expected ids come from a chain of rows: the setting names group 3001, the group lies in
    // area 30 and that area in area group 300. Leaving out a link would leave the tap without an
    // area to select.
    MQuestGroup group;
    group.questGroupId = 3001;
    group.areaId = 30;
    MQuestGroupDao::updateEntity(group);
    MArea area;
    area.areaId = 30;
    area.areaGroupId = 300;
    MAreaDao::updateEntity(area);
    const MKeyquest opening = keyquest(3, 3);
    ASSERT_EQ(TestAccess::decideKeyquestOf<KeyquestAreaLayer>(opening), Selection::ChapterZero);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->selectAreaId = 5; // the area selected last
    // The layer is created autoreleased and never put into a scene, so this reference is what
    // keeps it alive through the checks.
    engine::RefPtr<KeyquestAreaLayer> layer(engine::createAutoreleased<KeyquestAreaLayer>());
    layer->selectKeyquest(opening);
    EXPECT_EQ(quest->areaGroupId, 300);
    EXPECT_EQ(quest->areaId, 30);
    EXPECT_EQ(quest->selectAreaId, 30);
    MQuestGroupDao::destroyInstance();
    MAreaDao::destroyInstance();
}

// What the screen takes from its parameter: the previous scene (home without one), the tab it
// names, and an area, whose own tab wins; an area that does not exist keeps the tab and area 1.
TEST_F(KeyquestSelectionTest, TheParameterNamesTheWayBackTheTabAndTheArea) {
    MKeyquestArea daily;
    daily.keyquestAreaId = 7;
    daily.keyquestTabType = KEYQUEST_TAB_DAILY;
    MKeyquestAreaDao::updateEntity(daily);
    // The parameter's numbers are the area, the previous scene and the tab, in that order, and 0
    // leaves a field unnamed. Thus {0, 74, 0} changes the way back alone, and {7, 0,
    // KEYQUEST_TAB_EVENT} ends on the daily tab because area 7 lies there.
    const struct {
        const char* what;
        KeyquestAreaLayerParameter parameter;
        int previous;
        KeyquestTabType tab;
        int area;
    } cases[] = {
        {"nothing named", {0, 0, 0}, SCENE_TOP_PAGE, KEYQUEST_TAB_MAIN, 1},
        {"a previous scene", {0, 74, 0}, 74, KEYQUEST_TAB_MAIN, 1},
        {"a tab", {0, 0, KEYQUEST_TAB_EVENT}, SCENE_TOP_PAGE, KEYQUEST_TAB_EVENT, 1},
        {"the area's tab wins", {7, 0, KEYQUEST_TAB_EVENT}, SCENE_TOP_PAGE, KEYQUEST_TAB_DAILY, 7},
        {"an unknown area", {99, 0, 0}, SCENE_TOP_PAGE, KEYQUEST_TAB_MAIN, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tab is static and outlives the layer. Without this line the last case would start
        // from the daily tab that the case before it selected.
        KeyquestAreaLayer::s_keyquestTabType = KEYQUEST_TAB_MAIN;
        engine::RefPtr<KeyquestAreaLayer> layer(engine::createAutoreleased<KeyquestAreaLayer>());
        KeyquestAreaLayerParameter parameter = c.parameter;
        layer->setSceneParameter(&parameter);
        EXPECT_EQ(layer->getPreviousSceneId(), c.previous);
        EXPECT_EQ(KeyquestAreaLayer::s_keyquestTabType, c.tab);
        EXPECT_EQ(TestAccess::keyquestAreaIdOf(*layer), c.area);
    }
    KeyquestAreaLayer::s_keyquestTabType = KEYQUEST_TAB_MAIN;
    MKeyquestAreaDao::destroyInstance();
}

TEST_F(KeyquestSelectionTest, TheStoredWorldHoldsOnlyWithTheReleaseConditionsAreaGroup) {
    // The ids and the seqNo values run in different orders: sorted by seqNo the groups are 12, 11,
    // 13, so index 1 is group 11. A lookup sorted by id would find group 12 there, which gets no
    // status row, and world 2 would be refused.
    for (auto [id, seq] : {std::pair<std::int64_t, int>{11, 2}, {12, 1}, {13, 3}}) {
        MAreaGroup g;
        g.areaGroupId = id;
        g.seqNo = seq;
        g.worldId = 1;
        g.areaVisible = 1;
        MAreaGroupDao::updateEntity(g);
    }
    TAreaGroupStatus status; // the second by seqNo: index 1
    status.accountId = kAccount;
    status.areaGroupId = 11;
    TAreaGroupStatusDao::updateEntity(status);

    // The second half of the condition is an index into world 1's area groups. Index 1 has a
    // status and lets the stored world through; index 0 has none, index 3 is past the end, and ""
    // and "1-x" hold no usable index, so these fall back to world 1. A stored 7 is no world and
    // falls back as well.
    struct Case {
        int stored; // -1: absent
        const char* condition;
        WorldId expected;
    } cases[] = {
        {-1, "1-1", WORLD_ID_1}, {1, "1-1", WORLD_ID_1}, {7, "1-1", WORLD_ID_1},
        {2, "1-1", WORLD_ID_2},  {3, "1-1", WORLD_ID_3}, {2, "1-0", WORLD_ID_1}, // no status for index 0
        {2, "1-3", WORLD_ID_1},  {2, "", WORLD_ID_1},    {2, "1-x", WORLD_ID_1},
    };
    for (const Case& c : cases) {
        // -1 is this table's own mark and is not written. The key is deleted, which tests a store
        // that has never held a world.
        if (c.stored < 0)
            store()->deleteValueForKey(KeyquestAreaLayer::kCurrentWorldKey);
        else
            store()->setIntegerForKey(KeyquestAreaLayer::kCurrentWorldKey, c.stored);
        appConfig("world2_release_condition", c.condition);
        EXPECT_EQ(KeyquestAreaLayer::getCurrentWorldId(), c.expected) << c.stored << " with " << c.condition;
    }
}

// ---- the screens on the main road

using testsupport::findNamed;

// Drives the real screens against the fixture server. The usual order is startServer(),
// skipDownload(), reachHome(), then openKeyquestArea() and settled(). Rows that a test adds go in
// after reachHome(), and the ones the list must show go in before the area is opened.
class KeyquestRoadTest : public StartupRoadFixture {
protected:
    // The road's assets are the download scene's tests; these start with nothing missing.
    void skipDownload() { server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})"); }
    // The selected tab and the map page are static, so they would carry over from the test before.
    // They are put back after the base fixture is up, together with registering the screens that
    // the road passes through.
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerKeyquestScreens();
        registered.insert(registered.end(), {SCENE_TOP_PAGE, SCENE_KEYQUEST_AREA, SCENE_QUEST_WORLDMAP});
        KeyquestAreaLayer::s_keyquestTabType = KEYQUEST_TAB_MAIN;
        WorldMapLayer::s_currentMapNo = -1;
    }
    // The base fixture is torn down first and the singletons the screens read go after it. The
    // settings table is emptied and not destroyed, so settings written by one test are gone for
    // the next.
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigMypage::destroyInstance();
        ConfigQuest::destroyInstance();
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    }

    // Finds the first direct child of the running scene that has the wanted type, and gives null
    // between scenes. The pointer is good while that screen is up; after a change of scene it has
    // to be fetched again.
    template <class Layer> Layer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
        return nullptr;
    }
    engine::Node* named(const std::string& name) const {
        return findNamed(engine::Director::getInstance()->getRunningScene(), name);
    }
    // Takes the middle in the node's own coordinates and converts it, so the positions and scales
    // of its parents are counted. For a node of 100 by 40 it is the world position of its point
    // (50, 20).
    engine::Vec2 centreOf(engine::Node* node) const {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // Sends a real tap at the node's centre, so whatever takes touches at that point receives it.
    // True means the node was there and the tap was sent, not that anything reacted; the caller
    // checks the effect. The two frames give the handlers time to run.
    bool tapNode(const std::string& name) {
        engine::Node* node = named(name);
        if (!node) return false;
        const engine::Vec2 c = centreOf(node);
        engine::input::tap(c.x, c.y);
        frames(2);
        return true;
    }
    // Gives the calls from the first occurrence of the path to the end, that one included. The
    // flag stays on once set: with the calls a, b, a, c and a start at b the result is b, a, c. A
    // path that was never called gives an empty list.
    std::vector<std::string> callsFrom(const std::string& first) const {
        std::vector<std::string> out;
        bool on = false;
        for (const std::string& p : server->apiPaths()) {
            on = on || p == first;
            if (on) out.push_back(p);
        }
        return out;
    }
    // Date window 60: open every day from an hour ago for a day.
    static void openWindow60() {
        // The window is built around the synced time, so it is open whatever date the test machine
        // has.
        const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        MDateActivationCondition open;
        open.dateActivationId = 60;
        open.startDate = now - 3600;
        open.endDate = now + 86400;
        open.week = std::vector<int>(7, 1);
        MDateActivationConditionDao::updateEntity(open);
    }
    // Key quest 3 of area 1: free in window 60, opened by quest group 101.
    static void addFreeKeyquest3() {
        MKeyquest free;
        free.keyquestId = 3;
        free.keyquestAreaId = 1;
        free.keyquestName = "Free key quest";
        // Sorts ahead of the main story, so this key quest is keyquest_cell_0, the cell that the
        // tests tap.
        free.seqNo = -1;
        free.dateActivationId = 60;
        MKeyquestDao::updateEntity(free);
        MKeyquestFreeTime window;
        window.keyquestId = 3;
        window.dateActivationId = 60;
        MKeyquestFreeTimeDao::updateEntity(window);
        MKeyquestOpenGroup link;
        link.keyquestId = 3;
        link.questGroupId = 101;
        MKeyquestOpenGroupDao::updateEntity(link);
    }
    // Goes through title and login to a home screen that takes taps, and ends by marking the
    // section tutorials as seen. With one still due the area would hold back its enter request,
    // and settled() would wait in vain. A failed ASSERT leaves this helper and not the test that
    // called it.
    void reachHome() {
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        ASSERT_TRUE(pumpUntil([&] { return named("btn_quest") && idle(); }, 10s));
        // The home screen takes taps once its entry chain has run.
        frames(30);
        // The area's and the map's section tutorials are seen; the tutorial tests take them back.
        for (auto [scene, option] : {std::pair<int, int>{SCENE_KEYQUEST_AREA, 0},
                                     {SCENE_QUEST_WORLDMAP, 0},
                                     {SCENE_QUEST_WORLDMAP, 1}})
            fixture::setSectionTutorialFinished(scene, option, true);
    }
    // Home's quest button, then the key-quest area settled with its list.
    KeyquestAreaLayer* openKeyquestArea() {
        if (!pumpUntil(
                [&] {
                    // The tap is repeated at each poll until the scene changes, since a tap that
                    // comes before the button is ready has no effect.
                    tapNode("btn_quest");
                    return currentType() == SCENE_KEYQUEST_AREA;
                },
                10s))
            return nullptr;
        // The screen, its first cell and an idle application do not yet mean that the enter reply
        // has arrived. Tests that go on to tap call settled() for that.
        if (!pumpUntil([&] { return screen<KeyquestAreaLayer>() && named("keyquest_cell_0") && idle(); },
                       10s))
            return nullptr;
        return screen<KeyquestAreaLayer>();
    }
    // Entered, the list at rest and no popup left, not even one still closing.
    bool settled(KeyquestAreaLayer* layer) {
        return pumpUntil(
            [&] {
                // Popups are looked for among the children and not by isOpen(), since one that is
                // closing is no longer open but still on the screen, where it would take the back
                // key.
                for (engine::Node* child : layer->getChildren())
                    if (dynamic_cast<PelmoraPopupBase*>(child)) return false;
                return TestAccess::enteredOf(*layer) && !layer->checkClickNg(true);
            },
            10s);
    }
};

// Follows the road of the first country end to end: a tap ignored before the enter reply, the two
// requests of the arrival, the world map with its one button, a drag that must not count as a tap,
// and the tap that opens the area map.
TEST_F(KeyquestRoadTest, HomeToTheWorldMapToTheAreaMapOfTheFirstCountry) {
    startServer("main-road");
    skipDownload();
    // The area map is only recorded here: arriving there adds its number to `opened`, which is
    // what the end of the test compares.
    recordScreen(SCENE_QUEST_MAP_DETAIL);
    fixture::Fault slow;
    slow.delay = 1500ms; // taps before the enter reply
    server->setFault("quest/keyquest/enter", slow);
    reachHome();
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);

    // Until the enter reply the cell does nothing.
    EXPECT_FALSE(TestAccess::enteredOf(*area));
    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    frames(10);
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_AREA);
    // hasCaptionEndAction() turns true when the screen has begun to leave. Checking it along with
    // the scene type also catches a tap that was accepted but whose scene change has not happened
    // yet.
    EXPECT_FALSE(area->hasCaptionEndAction());

    ASSERT_TRUE(settled(area));
    // The whole list is compared, so it shows both the order, restrictions before enter, and that
    // the early tap on the cell sent nothing of its own.
    EXPECT_EQ(callsFrom("quest/keyquest/restrictunction"),
              (std::vector<std::string>{"quest/keyquest/restrictunction", "quest/keyquest/enter"}));
    // Kept in a local because begin() and end() must come from the same vector and the iterator
    // found is read further down.
    const std::vector<fixture::RecordedRequest> requests = server->requests();
    auto enter = std::find_if(requests.begin(), requests.end(),
                              [](const auto& r) { return r.apiPath == "quest/keyquest/enter"; });
    ASSERT_NE(enter, requests.end());
    EXPECT_EQ(enter->paramValue("keyquestAreaId"), "1");
    EXPECT_EQ(named("keyquest_cell_1"), nullptr) << "one key quest on the main tab";

    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    ASSERT_TRUE(reach(SCENE_QUEST_WORLDMAP));
    // The map is up before it takes touches. Without waiting for isTouchEnabled() the drag below
    // could be lost, and the check that it opens nothing would pass for the wrong reason.
    ASSERT_TRUE(pumpUntil(
        [&] { return screen<WorldMapLayer>() && idle() && screen<WorldMapLayer>()->isTouchEnabled(); }, 10s));
    WorldMapLayer* map = screen<WorldMapLayer>();
    EXPECT_EQ(map->getAreaGroupIds(), std::vector<std::int64_t>{1});
    auto* button = dynamic_cast<engine::ControlButton*>(named("btn_world_1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 1);
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
    // Opening the map stores the world shown. The default of -1 tells a missing value from a
    // stored 1.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(WorldMapLayer::kCurrentWorldKey, -1), 1);

    // A drag that starts on the button pages the map and opens nothing.
    const engine::Vec2 c = centreOf(button);
    // Began, moved and ended come in separate frames, as from a finger, and the 40 points of
    // movement make it a drag. The longer run of frames afterwards lets the page come to rest
    // before the scene is checked.
    engine::input::touchBegan(0, c.x, c.y);
    frames(1);
    engine::input::touchMoved(0, c.x - 40, c.y);
    frames(1);
    engine::input::touchEnded(0, c.x - 40, c.y);
    frames(40);
    EXPECT_EQ(currentType(), SCENE_QUEST_WORLDMAP);
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(pumpUntil([&] { return map->isTouchEnabled(); }, 5s)) << "the settled page takes taps again";

    // Cleared so that the 1 checked at the end can only come from this tap, and not from the way
    // to the world map.
    ConfigQuest::getInstance()->areaGroupId = 0;
    ASSERT_TRUE(tapNode("btn_world_1"));
    ASSERT_TRUE(reach(SCENE_QUEST_MAP_DETAIL));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_MAP_DETAIL});
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 1);
}

// World 5 is a main story without an added world, so the tap is answered with a popup on the same
// screen. The back key then works in two steps: one press for the popup and the next for the
// screen.
TEST_F(KeyquestRoadTest, AWorldWithoutAMapExplainsItselfAndTheBackKeyClosesFirstThenGoesHome) {
    startServer("main-road");
    skipDownload();
    reachHome();
    MKeyquest odd; // a main story of a world the player has not added, listed after world 1
    odd.keyquestId = 2;
    odd.keyquestAreaId = 1;
    odd.seqNo = 2;
    // seqNo 2 puts this key quest behind the first one, which is why the test taps
    // keyquest_cell_1.
    odd.worldId = 5;
    MKeyquestDao::updateEntity(odd);
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));

    ASSERT_TRUE(tapNode("keyquest_cell_1"));
    frames(10);
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_AREA);
    EXPECT_FALSE(area->hasCaptionEndAction());
    ASSERT_NE(area->getCurrentPopup(), nullptr);
    EXPECT_TRUE(area->getCurrentPopup()->isOpen());

    engine::input::keyBack();
    frames(20);
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_AREA) << "the first back closes the popup";
    EXPECT_FALSE(area->getCurrentPopup() && area->getCurrentPopup()->isOpen());

    engine::input::keyBack();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
}

// The world map cannot be read: the area drops its caption-end lock, says so, and then its back
// key leads home again.
TEST_F(KeyquestRoadTest, AWorldMapThatCannotBeReadGivesTheAreaBackWithTheError) {
    startServer("main-road");
    skipDownload();
    reachHome();
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    // Cut after the area has settled, so home and the area load as usual and the failure falls on
    // the screen that the tap leads to.
    cutLayout("ccbi/scene/main/WorldMap.ccbi");

    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return area->getCurrentPopup() && area->getCurrentPopup()->getName() == "PopupSceneNotOpened";
        },
        10s));
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_AREA);
    EXPECT_FALSE(area->hasCaptionEndAction());
    engine::input::keyBack();
    frames(20);
    EXPECT_FALSE(area->getCurrentPopup() && area->getCurrentPopup()->isOpen()) << "the back key closes it";
    // The popup has to be gone from the screen before the second press, because a popup that is
    // still closing would take the key.
    ASSERT_TRUE(settled(area));
    engine::input::keyBack();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
}

TEST_F(KeyquestRoadTest, TheBackKeyClosesANoticeStillOpeningAndWaitsWhileItCloses) {
    startServer("main-road");
    skipDownload();
    // An empty result is enough here: the test watches the popup's states and not its text.
    server->setReply("account/information/detail", R"({"status":0,"result":{}})");
    reachHome();
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));

    area->showInformation(7);
    auto* notice = dynamic_cast<InformationPopup*>(area->getChildByName("pelmora-popup-InformationPopup"));
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->getPopupStatus(), InformationPopup::OPENING);
    // No frame has passed since showInformation(), so the notice is still in its opening state
    // when the key arrives. The second press below likewise comes before the closing has moved on.
    area->keyBackClicked(nullptr);
    EXPECT_EQ(notice->getPopupStatus(), InformationPopup::CLOSING) << "a notice still opening is closed";
    EXPECT_FALSE(area->hasCaptionEndAction());
    area->keyBackClicked(nullptr);
    EXPECT_FALSE(area->hasCaptionEndAction()) << "while the notice closes the key does nothing";

    // This popup ends in the CLOSED state, hidden but still a child of the screen. The named
    // popups of the next test are removed instead, so the two kinds need different waits.
    ASSERT_TRUE(pumpUntil([&] { return notice->getPopupStatus() == InformationPopup::CLOSED; }, 5s));
    EXPECT_FALSE(notice->isVisible()) << "closed, the notice stays hidden on the screen";
    // The next notice reuses it.
    area->showInformation(8);
    EXPECT_EQ(area->getChildByName("pelmora-popup-InformationPopup"), notice);
    // The equal address shows that the old notice was found again; the count also rules out a
    // second child under the same name.
    EXPECT_EQ(std::count_if(area->getChildren().begin(), area->getChildren().end(),
                            [](engine::Node* n) { return n->getName() == "pelmora-popup-InformationPopup"; }),
              1);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->getPopupStatus(), InformationPopup::OPENING);
    // Closes the reused notice as well, so the press after the wait meets a screen with nothing
    // over it and starts to leave.
    area->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return notice->getPopupStatus() == InformationPopup::CLOSED; }, 5s));
    area->keyBackClicked(nullptr);
    EXPECT_TRUE(area->hasCaptionEndAction()) << "with the notice gone the key leaves";
}

// A named popup on its way out still takes the back key: the screen does not leave under it.
TEST_F(KeyquestRoadTest, TheBackKeyWaitsWhileANamedPopupCloses) {
    startServer("main-road");
    skipDownload();
    reachHome();
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    area->showNoticePopup("t", "one");
    auto* notice = area->getChildByName<KeyquestNoticePopup*>("pelmora-popup-KeyquestNoticePopup");
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return notice->getState() == PelmoraPopupBase::kOpen; }, 5s));
    notice->close();
    // Read straight after close() with no frame in between, so the popup is known to be on its way
    // out when the key is pressed.
    ASSERT_EQ(notice->getState(), PelmoraPopupBase::kClosing);
    area->keyBackClicked(nullptr);
    EXPECT_FALSE(area->hasCaptionEndAction()) << "the closing popup takes the key";
    // Once closed the popup is taken off the screen and nothing here holds it, so `notice` must
    // not be used after this wait.
    ASSERT_TRUE(pumpUntil([&] { return !area->getChildByName("pelmora-popup-KeyquestNoticePopup"); }, 5s));
    area->keyBackClicked(nullptr);
    EXPECT_TRUE(area->hasCaptionEndAction()) << "with the popup gone the key leaves";
}

// The first popup frame under a node: the notice's two layouts differ in its height.
float frameHeight(engine::Node* node) {
    if (!node) return 0;
    if (auto* frame = dynamic_cast<engine::Scale9Sprite*>(node)) return frame->getContentSize().height;
    // Goes through the tree depth first. A height of 0 counts as not found, so a branch without a
    // frame is passed over and the search goes on with the next child; 0 comes back when there is
    // no frame anywhere.
    for (engine::Node* child : node->getChildren())
        if (float h = frameHeight(child)) return h;
    return 0;
}

TEST_F(KeyquestRoadTest, ReceivedKeysExplainHowToGetMoreAndTheExplanationLeadsBack) {
    startServer("main-road");
    skipDownload();
    // One received item in the enter reply is what brings up the receive popup on arrival, without
    // any tap.
    server->setReply("quest/keyquest/enter",
                     R"({"status":0,"result":{"itemList":[{"o":2,"i":"900","c":2}],"reservedList":[]}})");
    reachHome();
    // The row is read, changed and written back, so that the area keeps its other fields; the id
    // is set again so that the write goes to area 1 whatever the read gave.
    MKeyquestArea area1 = MKeyquestAreaDao::selectById(1);
    area1.keyquestAreaId = 1;
    area1.howToObtainKey = "Clear quests\nof the week\nor buy them";
    MKeyquestAreaDao::updateEntity(area1);
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    // Looked up anew at each use, because the popup is taken away and another one is built in the
    // course of the test.
    auto receivePopup = [&] {
        return area->getChildByName<KeyquestItemReceivePopup*>("pelmora-popup-KeyquestItemReceivePopup");
    };
    ASSERT_TRUE(pumpUntil([&] { return receivePopup() && receivePopup()->isOpen(); }, 10s));
    // Held, so that the new popup cannot take the closed one's address.
    engine::RefPtr<KeyquestItemReceivePopup> first(receivePopup());
    const std::string listed = testsupport::LayoutMemberNodes(first.get(), KeyquestItemReceivePopup::kLayout)
                                   .label("_receivedItemLabel")
                                   ->getString();
    EXPECT_FALSE(listed.empty());
    ASSERT_NE(
        testsupport::LayoutMemberNodes(first.get(), KeyquestItemReceivePopup::kLayout).node("_infoButton"),
        nullptr);
    EXPECT_TRUE(testsupport::LayoutMemberNodes(first.get(), KeyquestItemReceivePopup::kLayout)
                    .node("_infoButton")
                    ->isVisible());

    // Info: the receive popup goes, the notice explains with the area's text.
    first->onClickedInfoButton(nullptr, 32);
    auto* notice = area->getChildByName<KeyquestNoticePopup*>("pelmora-popup-KeyquestNoticePopup");
    ASSERT_NE(notice, nullptr);
    const testsupport::LayoutMemberNodes noticeMembers(notice, KeyquestNoticePopup::kLayout);
    EXPECT_EQ(noticeMembers.text("_topLabel"), CCINIParserManager::getInstance()->getCNLang("00717"));
    EXPECT_EQ(noticeMembers.text("_bottomLabel"), "Clear quests\nof the week\nor buy them");
    ASSERT_TRUE(pumpUntil([&] { return receivePopup() == nullptr; }, 5s)) << "closed and removed";

    // Three lines take the normal layout, four the long one.
    const float normal = frameHeight(KeyquestNoticePopup::createFromFile(false));
    const float tall = frameHeight(KeyquestNoticePopup::createFromFile(true));
    // If both layouts had one height, the comparisons with the shown notice would hold for either
    // and tell nothing.
    ASSERT_NE(normal, tall);
    EXPECT_EQ(frameHeight(notice), normal);
    frames(10);

    // OK: a fresh receive popup with the same list.
    notice->onClickedOkButton(nullptr, 32);
    // The new popup is opened from a list the area has kept, since no second enter reply arrives.
    // That is why its label must read the same as the first one's.
    ASSERT_TRUE(pumpUntil([&] { return receivePopup() && receivePopup()->isOpen(); }, 5s));
    EXPECT_NE(receivePopup(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(testsupport::LayoutMemberNodes(receivePopup(), KeyquestItemReceivePopup::kLayout)
                  .label("_receivedItemLabel")
                  ->getString(),
              listed);
    ASSERT_TRUE(pumpUntil([&] { return !area->getChildByName("pelmora-popup-KeyquestNoticePopup"); }, 5s));

    // Three breaks make four lines, one more than the area's text above, and that is enough to
    // switch to the tall layout.
    area->showNoticePopup("t", "one\ntwo\nthree\nfour");
    auto* four = area->getChildByName<KeyquestNoticePopup*>("pelmora-popup-KeyquestNoticePopup");
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(frameHeight(four), tall);
}

TEST_F(KeyquestRoadTest, AParentKeyquestOpensItsSubAreaAndBackComesUpAgain) {
    startServer("main-road");
    skipDownload();
    reachHome();
    openWindow60();
    MKeyquestArea sub;
    sub.keyquestAreaId = 5;
    sub.keyquestAreaName = "Sub";
    sub.keyquestTabType = 4;
    MKeyquestAreaDao::updateEntity(sub);
    // Key quest 3 lies in area 1 and leads into area 5, where key quest 4 lies. Both sort as 0,
    // which puts key quest 3 ahead of the main story and makes it cell 0 on the top level.
    for (auto [id, areaId, seq] : {std::tuple<int, int, int>{3, 1, 0}, {4, 5, 0}}) {
        MKeyquest k;
        k.keyquestId = id;
        k.keyquestAreaId = areaId;
        k.seqNo = seq;
        k.dateActivationId = 60;
        MKeyquestDao::updateEntity(k);
    }
    MKeyquestFreeTime free; // the parent is free now, so a tap leads into it
    free.keyquestId = 3;
    free.dateActivationId = 60;
    MKeyquestFreeTimeDao::updateEntity(free);
    MKeyquestOpenGroup link; // key quest 3 opens area 5
    link.keyquestId = 3;
    link.keyquestAreaId = 5;
    MKeyquestOpenGroupDao::updateEntity(link);
    MKeyquestOpenGroup map; // key quest 4 leads to an area group
    map.keyquestId = 4;
    map.questGroupId = 101;
    map.areaGroupId = 1;
    MKeyquestOpenGroupDao::updateEntity(map);

    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    ASSERT_NE(named("keyquest_cell_1"), nullptr) << "the parent before the main story";

    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    // Both conditions are needed: the level changes first, and the list may still be moving,
    // during which taps are refused.
    ASSERT_TRUE(
        pumpUntil([&] { return !area->isTopHierarchy(KEYQUEST_TAB_MAIN) && !area->checkClickNg(true); }, 5s));
    EXPECT_EQ(TestAccess::keyquestAreaIdOf(*area), 5);
    // The size is asserted before front() is read. One row means that the list holds the sub-area
    // alone, without the rows of area 1.
    ASSERT_EQ(TestAccess::currentRowsOf(*area).size(), 1u);
    EXPECT_EQ(TestAccess::currentRowsOf(*area).front().keyquestId, 4);
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_AREA);

    // Another tab and back: the tab still shows the sub-area, and a refresh lists it again.
    for (KeyquestTabType tab : {KEYQUEST_TAB_DAILY, KEYQUEST_TAB_MAIN}) {
        // Each tab keeps the level it was left on, so going to the daily tab and back must not
        // reset the main tab to its top area.
        area->pressedQuestTab(tab);
        ASSERT_TRUE(pumpUntil(
            [&] { return KeyquestAreaLayer::s_keyquestTabType == tab && !area->checkClickNg(true); }, 5s));
    }
    EXPECT_FALSE(area->isTopHierarchy(KEYQUEST_TAB_MAIN));
    EXPECT_EQ(TestAccess::keyquestAreaIdOf(*area), 5);
    TestAccess::refreshCurrentList(*area);
    ASSERT_EQ(TestAccess::currentRowsOf(*area).size(), 1u);
    EXPECT_EQ(TestAccess::currentRowsOf(*area).front().keyquestId, 4);

    // Back on a sub-area goes up a level instead of leaving.
    engine::input::keyBack();
    ASSERT_TRUE(
        pumpUntil([&] { return area->isTopHierarchy(KEYQUEST_TAB_MAIN) && !area->checkClickNg(true); }, 5s));
    EXPECT_EQ(TestAccess::keyquestAreaIdOf(*area), 1);
    // The two rows are key quest 3 and the main story again, as they were before going down.
    EXPECT_EQ(TestAccess::currentRowsOf(*area).size(), 2u);
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_AREA);

    // Opened on the sub-area itself: a link from a key quest that does not exist, listed first,
    // is passed over for the parent's.
    MKeyquestOpenGroup stale;
    stale.keyquestId = 2;
    stale.keyquestAreaId = 5;
    MKeyquestOpenGroupDao::updateEntity(stale);
    ASSERT_TRUE(settled(area));
    // Starts the area screen again with sub-area 5 as its area and neither a previous scene nor a
    // tab named, so the screen has to work out the rest from the links.
    app->changeSceneExec(SceneBuildInfo(SCENE_KEYQUEST_AREA, new KeyquestAreaLayerParameter(5, 0, 0)));
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The old and the new screen have the same type, so the wait asks for a different
            // object. `area` is compared here and not followed, as the old layer may be gone by
            // then.
            KeyquestAreaLayer* shown = screen<KeyquestAreaLayer>();
            return shown && shown != area && named("keyquest_cell_0") && idle();
        },
        10s));
    area = screen<KeyquestAreaLayer>();
    // Area 5 has a tab type of its own, yet the main tab is shown: the link leads back to key
    // quest 3, whose area 1 is on that tab.
    EXPECT_EQ(KeyquestAreaLayer::s_keyquestTabType, KEYQUEST_TAB_MAIN);
    EXPECT_FALSE(area->isTopHierarchy(KEYQUEST_TAB_MAIN));
    EXPECT_EQ(TestAccess::keyquestAreaIdOf(*area), 5);
}

// Going up from a sub-area leads to the area above it, not to the whole tab: with two top areas
// on the tab, only the parent's area is listed and named.
TEST_F(KeyquestRoadTest, GoingUpListsAndNamesTheAreaAboveOnly) {
    startServer("main-road");
    skipDownload();
    reachHome();
    openWindow60();
    MKeyquestArea second;
    second.keyquestAreaId = 2;
    second.keyquestAreaName = "Second";
    second.keyquestTabType = KEYQUEST_TAB_MAIN;
    MKeyquestAreaDao::updateEntity(second);
    MKeyquestArea sub;
    sub.keyquestAreaId = 5;
    sub.keyquestAreaName = "Sub";
    sub.keyquestTabType = 4;
    MKeyquestAreaDao::updateEntity(sub);
    // Area 2 holds key quests 3 and 6, and sub-area 5 holds key quest 4. All three are free in the
    // open window, so they are listed without any key items.
    for (auto [id, areaId] : {std::pair<int, int>{3, 2}, {6, 2}, {4, 5}}) {
        MKeyquest k;
        k.keyquestId = id;
        k.keyquestAreaId = areaId;
        k.dateActivationId = 60;
        MKeyquestDao::updateEntity(k);
        MKeyquestFreeTime free;
        free.keyquestId = id;
        free.dateActivationId = 60;
        MKeyquestFreeTimeDao::updateEntity(free);
    }
    // Key quest 6 leads to area 7, for which no row is added here. What matters for this test is
    // its place beside key quest 3 in area 2.
    for (auto [keyquestId, subAreaId] : {std::pair<int, int>{3, 5}, {6, 7}}) { // each opens a sub-area
        MKeyquestOpenGroup link;
        link.keyquestId = keyquestId;
        link.keyquestAreaId = subAreaId;
        MKeyquestOpenGroupDao::updateEntity(link);
    }
    MKeyquestOpenGroup map;
    map.keyquestId = 4;
    map.questGroupId = 101;
    map.areaGroupId = 1;
    MKeyquestOpenGroupDao::updateEntity(map);

    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    // The rows of two areas stand in one list and no seqNo is set, so the place of key quest 3 is
    // searched for. The cell names carry the row index; top.size() stands for not found and is
    // ruled out before the tap.
    const std::vector<MKeyquest> top = TestAccess::currentRowsOf(*area);
    std::size_t parent = top.size();
    for (std::size_t i = 0; i < top.size(); ++i)
        if (top[i].keyquestId == 3) parent = i;
    ASSERT_LT(parent, top.size());
    ASSERT_TRUE(tapNode(("keyquest_cell_" + std::to_string(parent)).c_str()));
    ASSERT_TRUE(
        pumpUntil([&] { return !area->isTopHierarchy(KEYQUEST_TAB_MAIN) && !area->checkClickNg(true); }, 5s));
    ASSERT_EQ(TestAccess::keyquestAreaIdOf(*area), 5);

    engine::input::keyBack();
    // Waits for any area other than 5 and not for 2, so that a wrong area fails in the next check
    // with its number and not as a timeout.
    ASSERT_TRUE(
        pumpUntil([&] { return TestAccess::keyquestAreaIdOf(*area) != 5 && !area->checkClickNg(true); }, 5s));
    EXPECT_EQ(TestAccess::keyquestAreaIdOf(*area), 2);
    EXPECT_TRUE(area->isTopHierarchy(KEYQUEST_TAB_MAIN));
    std::vector<int> ids;
    for (const MKeyquest& k : TestAccess::currentRowsOf(*area))
        ids.push_back(k.keyquestId);
    // The order of the rows is not the point here, so they are sorted before comparing. The main
    // story of area 1 must be missing from them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{3, 6}));
}

// On the event tab each level shows the background of its first row.
TEST_F(KeyquestRoadTest, TheEventBackgroundFollowsTheLevelShown) {
    startServer("main-road");
    skipDownload();
    reachHome();
    openWindow60();
    // Area 7 is the top level on the event tab and area 5 the level below it. Each gets one key
    // quest with its own picture, so the picture shown tells which level is up.
    for (auto [id, tab] : {std::pair<int, int>{7, KEYQUEST_TAB_EVENT}, {5, 4}}) {
        MKeyquestArea a;
        a.keyquestAreaId = id;
        a.keyquestAreaName = "Area";
        a.keyquestTabType = tab;
        MKeyquestAreaDao::updateEntity(a);
    }
    for (auto [id, areaId, picture] :
         {std::tuple<int, int, const char*>{3, 7, "bg_parent.png"}, {4, 5, "bg_child.png"}}) {
        MKeyquest k;
        k.keyquestId = id;
        k.keyquestAreaId = areaId;
        k.dateActivationId = 60;
        k.backgroundImageFile = picture;
        MKeyquestDao::updateEntity(k);
    }
    MKeyquestFreeTime free;
    free.keyquestId = 3;
    free.dateActivationId = 60;
    MKeyquestFreeTimeDao::updateEntity(free);
    MKeyquestOpenGroup link; // key quest 3 opens area 5
    link.keyquestId = 3;
    link.keyquestAreaId = 5;
    MKeyquestOpenGroupDao::updateEntity(link);
    MKeyquestOpenGroup map;
    map.keyquestId = 4;
    map.questGroupId = 101;
    map.areaGroupId = 1;
    MKeyquestOpenGroupDao::updateEntity(map);
    // Set before the screen opens, because the area starts on the tab that this static holds.
    KeyquestAreaLayer::s_keyquestTabType = KEYQUEST_TAB_EVENT;

    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    auto* background = dynamic_cast<PartsBase*>(area->getObject("QuestBg"));
    ASSERT_NE(background, nullptr);
    // The stand-in layout draws no background pictures: give it the one looked at.
    if (!background->getObject("img_event_bg")) {
        engine::Sprite* sprite = engine::Sprite::create();
        background->addChild(sprite);
        // Assigned under the member name as the layout reader would do, so that getObject() finds
        // it. setBackground() then has to run again, since at its first run there was no sprite to
        // put the picture on.
        background->onAssignCCBMemberVariable("img_event_bg", sprite);
        area->setBackground();
    }
    // Gives the path of the picture whether or not its file exists: the missing-art path first,
    // then the texture's path. The checks search within it, because a directory may stand in front
    // of the name.
    auto picture = [&] {
        auto* sprite = dynamic_cast<engine::Sprite*>(background->getObject("img_event_bg"));
        if (!sprite) return std::string("<no sprite>");
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return sprite->getTexture() ? sprite->getTexture()->getPath() : std::string("<none>");
    };
    ASSERT_EQ(TestAccess::currentRowsOf(*area).size(), 1u);
    EXPECT_NE(picture().find("images/backgrounds/bg_parent.png"), std::string::npos) << picture();

    // Selected through the method and not by a tap, which leaves the position of the cell out of
    // this test.
    area->selectKeyquest(TestAccess::currentRowsOf(*area).front());
    ASSERT_TRUE(pumpUntil(
        [&] { return !area->isTopHierarchy(KEYQUEST_TAB_EVENT) && !area->checkClickNg(true); }, 5s));
    ASSERT_EQ(TestAccess::keyquestAreaIdOf(*area), 5);
    EXPECT_NE(picture().find("images/backgrounds/bg_child.png"), std::string::npos) << picture();

    engine::input::keyBack();
    ASSERT_TRUE(
        pumpUntil([&] { return area->isTopHierarchy(KEYQUEST_TAB_EVENT) && !area->checkClickNg(true); }, 5s));
    EXPECT_NE(picture().find("images/backgrounds/bg_parent.png"), std::string::npos) << picture();
}

TEST_F(KeyquestRoadTest, TabPartsSwitchTheListAndRememberWhenEachTabWasLookedAt) {
    startServer("main-road");
    skipDownload();
    reachHome();
    MKeyquestArea event;
    event.keyquestAreaId = 7;
    event.keyquestAreaName = "Events";
    event.keyquestTabType = KEYQUEST_TAB_EVENT;
    MKeyquestAreaDao::updateEntity(event);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The settings keep the time each tab was last looked at. A value left from before would make
    // the later check for an empty entry fail.
    settings->deleteValueForKey(KeyquestAreaLayer::s_tabSelectTimeKeys.at(KEYQUEST_TAB_EVENT).c_str());

    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    auto* mainTab = dynamic_cast<QuestTabParts*>(area->getObject("ccbQuestTabMain"));
    auto* eventTab = dynamic_cast<QuestTabParts*>(area->getObject("ccbQuestTabEvent"));
    ASSERT_NE(mainTab, nullptr);
    ASSERT_NE(eventTab, nullptr);
    EXPECT_FALSE(mainTab->isTabButtonEnable()); // the shown tab cannot be pressed again
    EXPECT_TRUE(eventTab->isTabButtonEnable());
    // Opening the screen already counts as looking at the main tab, so its time is stored while
    // the event tab's entry is still empty.
    EXPECT_FALSE(
        settings->getStringForKey(KeyquestAreaLayer::s_tabSelectTimeKeys.at(KEYQUEST_TAB_MAIN).c_str())
            .empty());
    EXPECT_TRUE(
        settings->getStringForKey(KeyquestAreaLayer::s_tabSelectTimeKeys.at(KEYQUEST_TAB_EVENT).c_str())
            .empty());

    mainTab->pressedTabButton(nullptr, PartsBase::kTouchUpInside); // the current tab: nothing
    frames(15);
    EXPECT_EQ(KeyquestAreaLayer::s_keyquestTabType, KEYQUEST_TAB_MAIN);
    eventTab->pressedTabButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return KeyquestAreaLayer::s_keyquestTabType == KEYQUEST_TAB_EVENT; }, 5s));
    frames(30);
    // Area 7 is the area added for the event tab, so switching the tab also changes the area
    // shown, from 1 to 7.
    EXPECT_EQ(TestAccess::keyquestAreaIdOf(*area), 7);
    EXPECT_TRUE(mainTab->isTabButtonEnable());
    EXPECT_FALSE(eventTab->isTabButtonEnable());
    EXPECT_FALSE(
        settings->getStringForKey(KeyquestAreaLayer::s_tabSelectTimeKeys.at(KEYQUEST_TAB_EVENT).c_str())
            .empty());
    EXPECT_TRUE(named("node_no_quest")->isVisible()); // no event key quests
}

TEST_F(KeyquestRoadTest, TheScoreChallengeButtonFollowsItsFunctionAndAnnouncesItsReleaseOnce) {
    startServer("main-road");
    skipDownload();
    reachHome();
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    ConfigMypage* mypage = ConfigMypage::getInstance();
    // Replaces the whole list with one entry for function 3. A playStatus of 1 keeps the function
    // closed and 2 releases it; the note is the text that goes with a closed one.
    auto scoreFunction = [&](int playStatus) {
        engine::ValueMap entry{{"functionType", engine::Value(3)},
                               {"playStatus", engine::Value(playStatus)},
                               {"newFlg", engine::Value(true)},
                               {"note", engine::Value("clear chapter 3")}};
        mypage->getRestrictFunctionList() = engine::ValueVector{engine::Value(entry)};
    };

    // Closed: the grey button explains what opens it and stays on this screen.
    scoreFunction(1);
    // There are two marks for a new release, this one in the configuration and newFlg in the
    // entry. With the function closed the first stays false, so no release notice is due.
    mypage->setIsScoreChallengeNewFlg(false);
    area->setScoreChallenge();
    EXPECT_FALSE(named("node_scoreChallenge")->isVisible());
    EXPECT_TRUE(named("node_scoreChallenge_disable")->isVisible());
    area->btnScoreChallenge(nullptr, PartsBase::kTouchUpInside);
    ASSERT_NE(area->getCurrentPopup(), nullptr);
    EXPECT_FALSE(area->hasCaptionEndAction());
    area->hidePopup(false);
    // The popup stays current until it has closed. Without the wait the checks of the released
    // state could see this old popup and take it for the new one.
    ASSERT_TRUE(pumpUntil([&] { return area->getCurrentPopup() == nullptr; }, 5s));

    // Released: the notice shows once and the new flag is spent.
    scoreFunction(2);
    mypage->setIsScoreChallengeNewFlg(true);
    area->setScoreChallenge();
    EXPECT_TRUE(named("node_scoreChallenge")->isVisible());
    EXPECT_FALSE(named("node_scoreChallenge_disable")->isVisible());
    ASSERT_NE(area->getCurrentPopup(), nullptr);
    EXPECT_EQ(area->getCurrentPopup()->getName(), "ReleasedScoreModePopup");
    // Both marks are cleared once the notice is up. If one were left set, the next
    // setScoreChallenge() could announce the release again.
    EXPECT_FALSE(mypage->getIsScoreChallengeNewFlg());
    EXPECT_FALSE(mypage->getRestrictFunctionData(3).at("newFlg").asBool());
    area->hidePopup(false);
    ASSERT_TRUE(pumpUntil([&] { return area->getCurrentPopup() == nullptr; }, 5s));
    area->setScoreChallenge();
    EXPECT_EQ(area->getCurrentPopup(), nullptr) << "announced once";

    // The first press starts the way out of the screen and the caption begins to hide. The second
    // press falls into that time and must neither open a popup nor start again.
    area->btnScoreChallenge(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(area->hasCaptionEndAction());
    area->btnScoreChallenge(nullptr, PartsBase::kTouchUpInside); // ignored while the caption hides
    EXPECT_EQ(area->getCurrentPopup(), nullptr);
}

// A lesson step of lines on the key-quest area shows its overlay, reports the step once and,
// after its last line, asks the next step: none left, the area is entered. A pointing step
// enters the area and reports at once.
TEST_F(KeyquestRoadTest, LessonStepsOnTheAreaTellOrPointAndThenEnter) {
    startServer("main-road");
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"},)"
                     R"({"unitId":7001,"seqNo":2,"textString":"two"}]}})");
    server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    skipDownload();
    reachHome();
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    // The order matters: the old guide rows and the repository built on them go first, then the
    // new row is stored, and the new repository reads it in updateGuideInfo(). The lesson id 5 is
    // the same in the row and in setLesson(), or the step would not be found.
    auto lesson = [&](int type, std::int64_t param) {
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
        MBeginnerLessonGuide row;
        row.beginnerLessonId = 5;
        row.seq = 1;
        row.sceneId = "SCENE_KEYQUEST_AREA";
        row.guideType = type;
        row.guideParam = param;
        MBeginnerLessonGuideDao::updateEntity(row);
        BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
        testsupport::TestAccess::setLesson(*repository, 5, 0);
        repository->updateGuideInfo();
        repository->setNowGuidingFlg(true);
    };
    auto sent = [&](const char* path) {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), path);
    };
    auto overlay = [&] {
        return dynamic_cast<TutorialMessageParts*>(
            area->getChildByTag(KeyquestAreaLayer::kBeginnerLessonTag));
    };

    lesson(1, 7001);
    // The area was already entered once while it settled. Clearing the record makes the counts
    // below start at this lesson step.
    server->clearRequests();
    area->setupBeginnerLesson();
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = overlay();
            return parts != nullptr;
        },
        5s));
    ASSERT_TRUE(pumpUntil([&] { return sent("mission/beginner-lesson/guideSeq") == 1; }, 3s));
    EXPECT_EQ(sent("quest/keyquest/enter"), 0) << "the area waits for the lesson";
    // The loop is bounded so that an overlay that never ends fails the check below and does not
    // hang the test. The comparison comes before each call, so the overlay is not used once it has
    // left the screen.
    for (int i = 0; i < 8 && overlay() == parts; ++i) {
        parts->advanceMessage();
        frames(5);
    }
    EXPECT_EQ(overlay(), nullptr) << "the last line takes the overlay away";
    ASSERT_TRUE(pumpUntil([&] { return sent("quest/keyquest/enter") == 1; }, 3s));
    // Counted again after the area was entered, so a second report sent at the end of the lines
    // would show.
    EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 1);

    lesson(2, 0);
    server->clearRequests();
    area->setupBeginnerLesson();
    // Read right after the call, with no frame between. A step with parameter 0 leaves the arrow's
    // key quest at -1.
    EXPECT_EQ(TestAccess::arrowKeyquestIdOf(*area), -1);
    ASSERT_TRUE(pumpUntil(
        [&] { return sent("quest/keyquest/enter") == 1 && sent("mission/beginner-lesson/guideSeq") == 1; },
        3s));
    EXPECT_EQ(overlay(), nullptr);
    // The guide table and the repository outlive this test, and a step left in them would start a
    // lesson in the next one that opens the area.
    MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
    BeginnerLessonInfoRepository::destroyInstance();
}

// A granted-items lesson step whose "received" popup cannot be read passes over that step once
// (it used to ask the lesson again, find the same step and recurse without end); the area opens.
TEST_F(KeyquestRoadTest, AGrantedLessonStepWhosePopupCannotBeReadIsPassedOverOnce) {
    startServer("main-road");
    server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    skipDownload();
    reachHome();
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
    BeginnerLessonInfoRepository::destroyInstance();
    MBeginnerLessonGuide row;
    row.beginnerLessonId = 5;
    row.seq = 1;
    row.sceneId = "SCENE_KEYQUEST_AREA";
    row.guideType = BeginnerLessonInfoRepository::kGuideTypeDistribution;
    MBeginnerLessonGuideDao::updateEntity(row);
    BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
    testsupport::TestAccess::setLesson(*repository, 5, 0);
    repository->updateGuideInfo();
    repository->setNowGuidingFlg(true);
    // With the items marked as granted, the step goes to the "received" popup and not to the
    // request for them, which is why getDistributeItem is expected zero times below.
    repository->setItemGrantStatus(1);

    const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    testsupport::TempDir broken("lesson-popup-broken");
    broken.write(std::string(DistributionReceivedPopup::kLayout) + ".ccbi", "{ not a layout");
    auto first = paths;
    // Search paths are tried in order, so the broken file in the first directory hides the real
    // layout of the same name. The old paths come back right after the call, and everything loaded
    // later is read whole.
    first.insert(first.begin(), broken.path() + "/");
    engine::FileUtils::getInstance()->setSearchPaths(first);
    server->clearRequests();
    area->setupBeginnerLesson(); // returns: no recursion
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    EXPECT_EQ(area->getChildByName("beginnerDistributionReceived"), nullptr);
    auto sent = [&](const char* path) {
        const std::vector<std::string> sentPaths = server->apiPaths();
        return std::count(sentPaths.begin(), sentPaths.end(), path);
    };
    ASSERT_TRUE(pumpUntil([&] { return sent("mission/beginner-lesson/guideSeq") == 1; }, 3s));
    // More frames after the first report, so that a second one would have time to arrive and be
    // counted.
    frames(30);
    EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 1);
    EXPECT_EQ(sent("mission/beginner-lesson/getDistributeItem"), 0);
    EXPECT_TRUE(TestAccess::enteredOf(*area));
    MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
    BeginnerLessonInfoRepository::destroyInstance();
}

TEST_F(KeyquestRoadTest, AKeyquestOfNoAreaGroupListsItsQuestGroupsAndBackReturnsToItsArea) {
    startServer("main-road");
    skipDownload();
    registered.push_back(SCENE_KEYQUEST_QUEST_LIST);
    reachHome();
    openWindow60();
    MKeyquest free; // free now; its group names no area group, so it has a list of its own
    free.keyquestId = 3;
    free.keyquestAreaId = 1;
    free.keyquestName = "Free key quest";
    free.seqNo = -1; // before the main story
    free.dateActivationId = 60;
    MKeyquestDao::updateEntity(free);
    MKeyquestFreeTime window;
    window.keyquestId = 3;
    window.dateActivationId = 60;
    MKeyquestFreeTimeDao::updateEntity(window);
    MKeyquestOpenGroup link;
    link.keyquestId = 3;
    link.questGroupId = 101;
    MKeyquestOpenGroupDao::updateEntity(link);

    // The list's header banner: the place-11 banner whose group's sort order is the key quest.
    for (auto [groupId, sortOrder, bannerId] : {std::tuple<int, int, int>{90, 4, 94}, {91, 3, 93}}) {
        MBannerGroup group;
        group.bannerGroupId = groupId;
        group.bannerPlace = BANNER_PLACE_KEYQUEST_LIST;
        // Group 90 sorts as 4 and group 91 as 3, so key quest 3 takes banner 93. Picking the first
        // group in the table would give 94.
        group.sortOrder = sortOrder;
        MBannerGroupDao::updateEntity(group);
        MBanner banner;
        banner.bannerId = bannerId;
        banner.bannerGroupId = groupId;
        banner.dateActivationId = 60;
        banner.imageId = "images/ui/banner_" + std::to_string(bannerId) + ".png";
        MBannerDao::updateEntity(banner);
    }
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    ASSERT_EQ(TestAccess::currentRowsOf(*area).front().keyquestId, 3);
    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    ASSERT_TRUE(reach(SCENE_KEYQUEST_QUEST_LIST)) << currentType();
    // The key quest is left in ConfigQuest by the tap, which is how the list screen learns whose
    // quest groups it has to show.
    EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 3);
    KeyquestQuestListLayer* list = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            list = screen<KeyquestQuestListLayer>();
            return list && !list->getCellList().empty() && idle();
        },
        10s));
    ASSERT_EQ(list->getCellList().size(), 1u);
    EXPECT_EQ(list->_banner.bannerId, 93) << "the banner of key quest 3's group";
    // The layout may come without this node, so the check is made when it is there: the header is
    // as high as the node's position.
    if (engine::Node* header = list->getObject("_headerPosBanner")) {
        EXPECT_FLOAT_EQ(list->getHeaderSize(), header->getPositionY());
    }
    EXPECT_EQ(list->getCellList().front().questGroupId, 101);
    EXPECT_EQ(list->getCellList().front().remainingPlays, 0); // no play limit
    EXPECT_TRUE(static_cast<bool>(list->getCellList().front().remainTimeProvider) == false);
    EXPECT_FALSE(list->getCurrentPopup() && list->getCurrentPopup()->isOpen());

    // From the supporter page the back button comes back to the quests and stays.
    frames(30);
    // A cell is put in as selected and the end of the supporter request is called by hand, which
    // brings up the second page without the taps that normally lead there.
    list->_selectedCell = list->getCellList().front();
    list->eventConnectionEnd("card/limit/expand", nullptr);
    ASSERT_TRUE(pumpUntil([&] { return list->getPageView()->getCurPageIndex() == 1 && idle(); }, 10s));
    list->pressedBack(nullptr);
    frames(30);
    EXPECT_EQ(list->getPageView()->getCurPageIndex(), 0);
    // The page shown and the state kept for it must change together. With the page back at 0 but
    // the state left behind, the next press would not leave the list.
    EXPECT_EQ(list->_pageState, 0);
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_QUEST_LIST);

    // On the first page the same button leaves the screen, and it goes to the area the player came
    // from.
    list->pressedBack(nullptr);
    ASSERT_TRUE(reach(SCENE_KEYQUEST_AREA));
}

// The plays left are the limit less the server's count, held within the int range: a count
// at the bottom of the range gives the top, not an overflow.
TEST_F(KeyquestRoadTest, ThePlaysLeftStayWithinRangeWhateverTheServerCounts) {
    startServer("main-road");
    skipDownload();
    registered.push_back(SCENE_KEYQUEST_QUEST_LIST);
    reachHome();
    openWindow60();
    addFreeKeyquest3();

    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    ASSERT_TRUE(reach(SCENE_KEYQUEST_QUEST_LIST)) << currentType();
    // The limit and the count arrive while the list is open; its next build reads them.
    MKeyquestOpenItem limit;
    limit.keyquestId = 3;
    limit.playableCount = 5;
    MKeyquestOpenItemDao::updateEntity(limit);
    TKeyquestStatus status;
    status.accountId = kAccount;
    status.keyquestId = 3;
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be spelled as one literal. With the limit of 5 the plain difference would be 2147483653,
    // above the highest int, and is held at 2147483647.
    status.playCount = -2147483647 - 1;
    TKeyquestStatusDao::updateEntity(status);
    KeyquestQuestListLayer* list = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            list = screen<KeyquestQuestListLayer>();
            return list && !list->getCellList().empty() && idle();
        },
        10s));
    list->createQuestList();
    ASSERT_EQ(list->getCellList().size(), 1u);
    EXPECT_EQ(list->getCellList().front().remainingPlays, 2147483647);
}

// The list's return popups: plays up to a limit of at least one say the limit is reached, a
// limit of 0 is no limit; the back key on the popup leaves as its button does.
TEST_F(KeyquestRoadTest, APlayLimitReachedSendsThePlayerBackAndALimitOfZeroIsNone) {
    startServer("main-road");
    skipDownload();
    registered.push_back(SCENE_KEYQUEST_QUEST_LIST);
    reachHome();
    openWindow60();
    addFreeKeyquest3();
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    ASSERT_TRUE(reach(SCENE_KEYQUEST_QUEST_LIST)) << currentType();
    KeyquestQuestListLayer* list = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            list = screen<KeyquestQuestListLayer>();
            return list && !list->getCellList().empty() && idle();
        },
        10s));
    struct Case {
        int playableCount, playCount;
        bool reached;
    } cases[] = {{0, 9, false}, {5, 4, false}, {5, 5, true}};
    // The case that reaches the limit comes last, because its popup is the one examined after the
    // loop. 9 plays against a limit of 0 and 4 against 5 give none; 5 against 5 is reached, so the
    // comparison includes equality.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playableCount);
        MKeyquestOpenItem limit;
        limit.keyquestId = 3;
        limit.playableCount = c.playableCount;
        MKeyquestOpenItemDao::updateEntity(limit);
        TKeyquestStatus status;
        status.accountId = kAccount;
        status.keyquestId = 3;
        status.playCount = c.playCount;
        TKeyquestStatusDao::updateEntity(status);
        EXPECT_EQ(list->showReachLimitPopup(), c.reached);
    }
    ASSERT_NE(list->getCurrentPopup(), nullptr);
    EXPECT_EQ(list->getCurrentPopup()->getName(), "KeyquestQuestListLayer-ReachLimitPopup");
    list->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_KEYQUEST_AREA)) << currentType();
}

// A key quest of an event leads to the event while the event's screens may be shown: a puzzle
// mission (type 6) to its top with the scan pending, another event to the event top; once the
// event is over its area group's map, or the key quest's list without one.
TEST_F(KeyquestRoadTest, AnEventKeyquestLeadsToItsEventWhileItIsShown) {
    struct Case {
        const char* what;
        int eventType;
        bool shown;
        std::int64_t areaGroup;
        int scene;
    } cases[] = {
        {"a puzzle mission", 6, true, 1, SCENE_PUZZLE_MISSION_TOP},
        {"another event", 3, true, 1, SCENE_EVENT_TOP},
        {"an event over, with a map", 3, false, 1, SCENE_QUEST_MAP_DETAIL},
        {"an event over, no map", 3, false, 0, SCENE_KEYQUEST_QUEST_LIST},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has set up the first case already, so the fixture is rebuilt from the
        // second one on, with a new server and new recorders each time.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        startServer("main-road");
        skipDownload();
        bool scanPending = false;
        // The callback sees the parameter the scene is opened with. One of another type, or none,
        // counts as no pending scan.
        recordScreen(SCENE_PUZZLE_MISSION_TOP, [&](SceneParameter* p) {
            auto* parameter = dynamic_cast<EventPuzzleMissionTopLayerParameter*>(p);
            scanPending = parameter && parameter->scanPending;
        });
        recordScreen(SCENE_EVENT_TOP);
        recordScreen(SCENE_QUEST_MAP_DETAIL);
        recordScreen(SCENE_KEYQUEST_QUEST_LIST);
        reachHome();
        openWindow60();
        MPlanEvent event;
        event.planEventId = 880;
        event.planEventType = c.eventType;
        // The event itself is over in every case and only the end of its showing differs, so that
        // date is what decides between the event's screen and the quests.
        event.planEventStartDate = "2000-01-01 00:00:00";
        event.planEventEndDate = "2000-01-02 00:00:00";
        event.planEventShowEndDate = c.shown ? "2099-01-01 00:00:00" : "2000-01-03 00:00:00";
        MPlanEventDao::updateEntity(event);
        MKeyquest k;
        k.keyquestId = 3;
        k.keyquestAreaId = 1;
        k.dateActivationId = 60;
        MKeyquestDao::updateEntity(k);
        MKeyquestOpenGroup link;
        link.keyquestId = 3;
        link.questGroupId = 101;
        link.planEventId = 880;
        // Read when the event is no longer shown: 1 leads to that area group's map, and 0 names
        // none and leads to the key quest's own list.
        link.areaGroupId = c.areaGroup;
        MKeyquestOpenGroupDao::updateEntity(link);
        KeyquestAreaLayer* area = openKeyquestArea();
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(settled(area));
        opened.clear();
        // Called directly, so the rules for a tap do not come in and the choice of the target
        // scene is tested alone.
        area->moveQuestListScene(k);
        ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
        EXPECT_EQ(opened.front(), c.scene);
        EXPECT_EQ(scanPending, c.scene == SCENE_PUZZLE_MISSION_TOP);
        // Holds for all four targets, so the key quest is stored before the ways part.
        EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 3);
    }
}

TEST_F(KeyquestRoadTest, ANewlyReleasedWorldScrollsTheMainListOnceUnderALockThatTheNextEnterLifts) {
    startServer("main-road");
    skipDownload();
    reachHome();
    // Set once home is reached and before the area opens, since the area acts on the flag when it
    // arrives.
    ConfigQuest::getInstance()->setHasNewReleasedWorldFlag(true);
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return TestAccess::inputLockedOf(*area); }, 10s))
        << "the scroll locks the screen";
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The lock being off is not enough, as it is also off before the show begins. The
            // spent flag shows that the show has run and will not start again on the next visit.
            return !TestAccess::inputLockedOf(*area) &&
                   !ConfigQuest::getInstance()->getHasNewReleasedWorldFlag();
        },
        10s));
    ASSERT_TRUE(settled(area));
    const std::vector<std::string> calls = callsFrom("quest/keyquest/enter");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "quest/keyquest/enter"),
              2); // on arrival, after the show
    // A timer left running would go on moving the list after the lock is lifted.
    EXPECT_FALSE(area->isScheduled("scrollingCallbackOnTimer"));
}

TEST_F(KeyquestRoadTest, ANewWorldShowWithoutItsTimelineStillLiftsTheLock) {
    // Held to the end of the test, because the layout is read only when the area starts the show.
    // With the default timeline gone, the end of the show cannot come from that timeline being
    // played.
    const testsupport::LayoutWithoutTimelines show("ccbi/parts/anim/country/NewWorldReleased",
                                                   {"Default Timeline"});
    ASSERT_TRUE(show.ok());
    startServer("main-road");
    skipDownload();
    reachHome();
    ConfigQuest::getInstance()->setHasNewReleasedWorldFlag(true);
    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return TestAccess::inputLockedOf(*area); }, 10s));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return !TestAccess::inputLockedOf(*area) &&
                   !ConfigQuest::getInstance()->getHasNewReleasedWorldFlag();
        },
        10s))
        << "the show that plays no timeline still ends";
    EXPECT_TRUE(settled(area));
}

TEST_F(KeyquestRoadTest, KeyItemsOpenAKeyquestThatThenLeadsToItsAreaGroup) {
    startServer("main-road");
    skipDownload();
    // The reply carries the new state of both tables: key quest 6 open until its limit date, and
    // one key left. The checks after the open request read these rows back from the DAOs.
    server->setReply("quest/keyquest/open",
                     R"({"status":0,"result":{"tKeyquestStatus":{"accountId":"100001","keyquestId":6,)"
                     R"("limitDate":"2037-01-01 00:00:00","playCount":0},)"
                     R"("tUserItem":{"accountId":"100001","itemId":"900","num":1}}})");
    recordScreen(SCENE_QUEST_MAP_DETAIL);
    reachHome();
    openWindow60();
    MKeyquest k; // before the main story, opened with two keys
    k.keyquestId = 6;
    k.keyquestAreaId = 1;
    k.keyquestName = "Keyed";
    k.dateActivationId = 60;
    MKeyquestDao::updateEntity(k);
    MKeyquestOpenGroup group;
    group.keyquestId = 6;
    group.questGroupId = 101;
    group.areaGroupId = 1;
    MKeyquestOpenGroupDao::updateEntity(group);
    MKeyquestOpenItem item;
    item.keyquestId = 6;
    item.needItemId = 900;
    // Two keys are needed. The test first holds one, which is too few, and then three, which
    // leaves one after opening.
    item.needItemAmount = 2;
    item.openTimeMinutes = 60;
    MKeyquestOpenItemDao::updateEntity(item);
    TUserItem keys;
    keys.accountId = kAccount;
    keys.itemId = 900;
    keys.num = 1;
    TUserItemDao::updateEntity(keys);

    KeyquestAreaLayer* area = openKeyquestArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));

    // One key of two: the shortage popup, which the back key closes.
    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    auto* shortage = area->getChildByName<PelmoraPopupBase*>("pelmora-popup-KeyquestItemShortagePopup");
    ASSERT_NE(shortage, nullptr);
    EXPECT_TRUE(shortage->isOpen());
    engine::input::keyBack();
    ASSERT_TRUE(
        pumpUntil([&] { return !area->getChildByName("pelmora-popup-KeyquestItemShortagePopup"); }, 5s));
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_AREA);

    // Three keys: the key-use popup; its OK sends the open request.
    keys.num = 3;
    TUserItemDao::updateEntity(keys);
    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    auto* use = area->getChildByName<UsingKeyPopup*>("pelmora-popup-UsingKeyPopup");
    ASSERT_NE(use, nullptr);
    const testsupport::LayoutMemberNodes useMembers(use, UsingKeyPopup::kLayout);
    EXPECT_EQ(useMembers.text("_messageLabel2[1]"), "Keyed");
    EXPECT_TRUE(useMembers.shown("_nodeTimeOnly")) << "no play limit: the time-only rows";
    frames(10);
    use->onClickedOkButton(nullptr, 32);
    // While it is on its way no tap is taken: a second confirmation would only be dropped.
    EXPECT_TRUE(area->checkClickNg(false));
    // Asked for again before any reply could come, which passes by the tap lock. The count of open
    // requests below must still be 1.
    TestAccess::requestOpen(*area, 6); // a second open while the first is on its way spends nothing more
    ASSERT_TRUE(pumpUntil([&] { return area->getCurrentPopup() && area->getCurrentPopup()->isOpen(); }, 10s));
    EXPECT_EQ(area->getCurrentPopup()->getName(), "KeyquestOpenPopup");
    const std::vector<fixture::RecordedRequest> requests = server->requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const auto& r) { return r.apiPath == "quest/keyquest/open"; }),
              1);
    auto sent = std::find_if(requests.begin(), requests.end(),
                             [](const auto& r) { return r.apiPath == "quest/keyquest/open"; });
    ASSERT_NE(sent, requests.end());
    EXPECT_EQ(sent->paramValue("keyquestId"), "6");
    // 3 held less 2 spent is 1, the number in the reply. A second open request would have had to
    // be paid from that one key.
    EXPECT_EQ(TUserItemDao::selectById(kAccount, 900).num, 1);
    EXPECT_TRUE(KeyquestLogic::isPlayable(6));

    // Opened: a tap leads to the key quest's area group.
    engine::input::keyBack();
    // The popup about the opened key quest must be off the screen before the cell is tapped again,
    // or the tap would be refused.
    ASSERT_TRUE(settled(area));
    ASSERT_TRUE(tapNode("keyquest_cell_0"));
    ASSERT_TRUE(reach(SCENE_QUEST_MAP_DETAIL));
    EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 6);
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 1);
}

// ---- the area's section tutorial

class KeyquestTutorialTest : public KeyquestRoadTest {
protected:
    // The tutorial's configuration and tables are singletons as well. Left in place, a tutorial
    // still due or a story row would change how the area opens in later tests.
    void TearDown() override {
        KeyquestRoadTest::TearDown();
        ConfigSectionTutorial::destroyInstance();
        ConfigTutorialState::destroyInstance();
        MTutorialDao::destroyInstance();
        TTutorialDao::destroyInstance();
    }
    // Home reached with the area's section tutorial still to come, its story one line.
    void reachHomeWithTheTutorialDue(bool withStory) {
        startServer("main-road");
        skipDownload();
        if (withStory)
            server->setReply(
                "load/data/storyText",
                R"({"status":0,"result":{"storyTextList":[{"textString":"Keys open quests."}]}})");
        reachHome();
        // Taken back after reachHome(), because that helper marks this very tutorial as seen.
        fixture::setSectionTutorialFinished(SCENE_KEYQUEST_AREA, 0, false);
        if (withStory) {
            MTutorial row;
            // The id is looked up from the same scene and option whose tutorial was just made due.
            // Without this row the tutorial has no story, which is the case when withStory is
            // false.
            row.tutorialId = ConfigTutorialState::getTutorialIdBySceneType(SCENE_KEYQUEST_AREA, 0);
            row.storyUnitId = 9001;
            MTutorialDao::updateEntity(row);
        }
    }
    // Like openKeyquestArea(), but waits for the layer alone. With a tutorial due the overlay and
    // its requests come first, and the tests here begin by watching those.
    KeyquestAreaLayer* enterArea() {
        if (!pumpUntil(
                [&] {
                    tapNode("btn_quest");
                    return currentType() == SCENE_KEYQUEST_AREA;
                },
                10s))
            return nullptr;
        if (!pumpUntil([&] { return screen<KeyquestAreaLayer>() != nullptr; }, 10s)) return nullptr;
        return screen<KeyquestAreaLayer>();
    }
    static TutorialMessageParts* overlay(KeyquestAreaLayer* area) {
        return dynamic_cast<TutorialMessageParts*>(
            area->getChildByTag(KeyquestAreaLayer::kSectionTutorialTag));
    }
    std::size_t count(const std::string& path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
    }
};

TEST_F(KeyquestTutorialTest, ADueTutorialOpensTheDailyTabAndTheAreaOpensWhenItsMessagesEnd) {
    reachHomeWithTheTutorialDue(true);
    KeyquestAreaLayer* area = enterArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return overlay(area) && overlay(area)->isWindowVisible(); }, 10s));
    EXPECT_TRUE(TestAccess::sectionTutorialDueOf(*area));
    // SetUp() selects the main tab, so the daily tab here is the work of the tutorial that is due.
    EXPECT_EQ(KeyquestAreaLayer::s_keyquestTabType, KEYQUEST_TAB_DAILY);
    EXPECT_EQ(count("tutorial/exec/start"), 1u);
    EXPECT_EQ(count("quest/keyquest/enter"), 0u) << "the area is entered after the tutorial";
    EXPECT_FALSE(TestAccess::enteredOf(*area));
    EXPECT_EQ(overlay(area)->getMessageList().size(), 1u);

    // Taps on the overlay type the line out, then end it.
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The overlay is fetched and tested at each poll, since it leaves the screen after the
            // last line while the finish request may still be on its way.
            if (TutorialMessageParts* parts = overlay(area)) parts->advanceMessage();
            return count("tutorial/exec/finish") == 1;
        },
        10s));
    ASSERT_TRUE(settled(area));
    EXPECT_EQ(overlay(area), nullptr);
    EXPECT_EQ(count("quest/keyquest/enter"), 1u);
    EXPECT_EQ(count("tutorial/exec/finish"), 1u);
    EXPECT_FALSE(area->checkClickNg(false)) << "the area takes taps";
}

TEST_F(KeyquestTutorialTest, TheTutorialsRewardsClosedByTheBackKeyStillOpenTheArea) {
    reachHomeWithTheTutorialDue(true);
    // A reward in the finish reply puts a popup between the end of the messages and the entering
    // of the area.
    server->setReply("tutorial/exec/finish",
                     R"({"status":0,"result":{"tutorialRewardList":[{"o":2,"i":"701","c":1}]}})");
    KeyquestAreaLayer* area = enterArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return overlay(area) && overlay(area)->isWindowVisible(); }, 10s));
    PelmoraPopupBase* rewards = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (TutorialMessageParts* parts = overlay(area)) parts->advanceMessage();
            rewards = dynamic_cast<PelmoraPopupBase*>(
                area->getChildByName("pelmora-popup-KeyquestTutorialItemReceivePopup"));
            return rewards && rewards->isOpen();
        },
        10s));
    // While the rewards are shown the area is still waiting: the enter request has to follow from
    // the closing of the popup.
    EXPECT_EQ(count("quest/keyquest/enter"), 0u);
    // The back key closes the popup without its button being pressed. If the area were entered by
    // the button's handler alone, it would stay locked after this.
    area->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return TestAccess::enteredOf(*area); }, 10s))
        << "the area must still be entered";
    EXPECT_EQ(count("quest/keyquest/enter"), 1u);
    EXPECT_FALSE(area->checkClickNg(false));
}

TEST_F(KeyquestTutorialTest, ATutorialWithoutItsStoryStillLetsTheAreaOpen) {
    reachHomeWithTheTutorialDue(false);
    KeyquestAreaLayer* area = enterArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(settled(area));
    EXPECT_EQ(overlay(area), nullptr);
    // No messages were shown, so no finish is reported, and yet the area is entered once and takes
    // taps.
    EXPECT_EQ(count("tutorial/exec/finish"), 0u);
    EXPECT_EQ(count("quest/keyquest/enter"), 1u);
}

// A refused tutorial start is the base's to show, with its ways on (the title among them); the
// area is not entered behind it.
TEST_F(KeyquestTutorialTest, AStartRequestThatFailsShowsTheErrorPopupAndEntersNothing) {
    reachHomeWithTheTutorialDue(true);
    fixture::Fault refused;
    // The server answers, but with a status that refuses the request, which is a different path
    // from no answer at all.
    refused.replyStatus = 2;
    server->setFault("tutorial/exec/start", refused);
    KeyquestAreaLayer* area = enterArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return area->getCurrentPopup() && area->getCurrentPopup()->isOpen(); }, 10s));
    // More frames behind the open popup, so that an enter request sent in spite of the refusal
    // would be counted.
    frames(10);
    EXPECT_EQ(count("quest/keyquest/enter"), 0u);
    EXPECT_TRUE(area->checkClickNg(false)) << "taps wait for the first enter reply";
}

} // namespace
