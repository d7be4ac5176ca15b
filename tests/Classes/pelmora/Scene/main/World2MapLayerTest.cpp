// The country map of worlds 2 and 3 from its layout over tables filled here: the country
// list and the current country, a newly opened country's popup, move and release, swipes
// and taps on the picture, the strip's scrolling rule, the scenery draw, the vignette
// picture, the world switch that finds nothing to do, a world's prologue before its map and
// the way to world 3's first chapter.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/Scene/main/KeyquestScreens.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/MVignetteEffectDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/World2MapVignetteLogic.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The one player of these tests: SetUp makes it the app's account, and the status rows written
// below carry it. A row under another id would not belong to the player whose map is opened.
constexpr std::int64_t kAccount = 100001;

// The scrolling rule is called directly here, without a layer or strip, so the view width, content
// width and the test for "on screen" are handed in as plain values. It answers whether to scroll
// and, if so, writes the new content offset.
TEST(World2MapStripScroll, MovesFollowTheRuleOfTheNeighbourCells) {
    // Offsets are multiples of the cell width and get smaller as the strip moves on. For the move
    // from 1 to 2 the neighbour, cell 3, ends at 4 * w, so 281 - 4 * w - 14 puts that end 14
    // points inside the right edge. From 3 to 5 the same sum uses 7 * w, the end of cell 6. The
    // last country has no right neighbour, so its own end, 10 * w, is taken.
    const float w = World2MapLayer::kCellWidth;
    // View of 4 cells (281 wide) over 10 countries; cells 0-3 on screen unless told.
    auto firstFour = [](int i) { return i >= 0 && i <= 3; };
    // onScreen stands in for the strip: it answers by cell index and may be asked about indexes
    // outside the list, which is why firstFour also checks the lower bound. x has a meaning where
    // scrolls is true.
    struct Case {
        const char* what;
        int from, to, count;
        float content;
        std::function<bool(int)> onScreen;
        bool scrolls;
        float x;
    } cases[] = {
        {"next two on screen: stays", 0, 1, 10, 10 * w, firstFour, false, 0},
        {"right neighbour on, the one after off: aligned right", 1, 2, 10, 10 * w, firstFour, true,
         281 - 4 * w - 14},
        {"right neighbour off and beyond the view: aligned right", 3, 5, 10, 10 * w, firstFour, true,
         281 - 7 * w - 14},
        {"last country: aligned right on it", 8, 9, 10, 10 * w, firstFour, true, 281 - 10 * w - 14},
        {"back to the first: aligned left", 3, 0, 10, 10 * w, firstFour, true, 0},
        {"left neighbour on screen, the one before too: stays", 3, 2, 10, 10 * w, firstFour, false, 0},
        {"left neighbour off screen: aligned left", 6, 5, 10, 10 * w, [](int i) { return i >= 5; }, true,
         -4 * w},
        {"narrow strip never scrolls", 0, 3, 3, 3 * w, firstFour, false, 0},
    };
    for (const Case& c : cases) {
        // A value no case expects, so a call that answers "scroll" without writing the offset
        // fails. Where no scroll is expected, x is not checked.
        float x = 12345;
        EXPECT_EQ(testsupport::TestAccess::autoScrollOffsetFor<World2MapLayer>(c.from, c.to, c.count, 281,
                                                                               c.content, c.onScreen, x),
                  c.scrolls)
            << c.what;
        if (c.scrolls) {
            EXPECT_FLOAT_EQ(x, c.x) << c.what;
        }
    }
}

// All 18 draws are tried: two flips and three choices for each side. The sums check how many
// images a side shows, and the last two checks which ones. On the single side the drawn image is
// the one shown, on the double side it is the one left out. With flip 0, left 1 and right 2, the
// left shows image 1 and the right shows images 0 and 1.
TEST(World2MapScenery, OneSideShowsOneImageAndTheOtherTwo) {
    for (int flip = 0; flip < 2; ++flip)
        for (int left = 0; left < 3; ++left)
            for (int right = 0; right < 3; ++right) {
                // Both arrays start without values, so the call has to write all six flags, the
                // false ones too.
                bool l[3], r[3];
                testsupport::TestAccess::chooseSceneryImagesFor<World2MapLayer>(flip, left, right, l, r);
                EXPECT_EQ(l[0] + l[1] + l[2], flip == 0 ? 1 : 2);
                EXPECT_EQ(r[0] + r[1] + r[2], flip == 0 ? 2 : 1);
                EXPECT_EQ(l[left], flip == 0);
                EXPECT_EQ(r[right], flip == 1);
            }
}

// The layout is chosen by the ordered pair of worlds, so 3 to 1 and 1 to 3 are different
// questions. Pairs without a transition give a null pointer, and the caller has to check for it
// before loading.
TEST(World2MapTransition, WorldThreeToOneIsBlueAndUnknownPairsHaveNone) {
    EXPECT_STREQ(testsupport::TestAccess::transitionLayoutFor<World2MapLayer>(WORLD_ID_3, WORLD_ID_1),
                 "ccbi/parts/main/worldmap/MapTransitionBlue");
    // The three remaining ways out of worlds 2 and 3 share the common layout.
    for (auto [from, to] :
         {std::pair{WORLD_ID_2, WORLD_ID_1}, {WORLD_ID_2, WORLD_ID_3}, {WORLD_ID_3, WORLD_ID_2}})
        EXPECT_STREQ(testsupport::TestAccess::transitionLayoutFor<World2MapLayer>(from, to),
                     World2MapLayer::kTransitionLayout);
    // Staying in the same world has no transition; switchToWorld with the shown world relies on
    // this in a later test.
    EXPECT_EQ(testsupport::TestAccess::transitionLayoutFor<World2MapLayer>(WORLD_ID_2, WORLD_ID_2), nullptr);
    EXPECT_EQ(testsupport::TestAccess::transitionLayoutFor<World2MapLayer>(WORLD_ID_1, WORLD_ID_2), nullptr);
}

// Runs the real map screen over tables and a server filled by the test. A test writes its rows and
// the remembered country first, then calls open(), since the map builds its country list from the
// tables as it opens. After that it sends touches with drag() and waits with touchable() before
// looking at the result, because a move between countries takes several frames.
class World2MapLayerTest : public StartupRoadFixture {
protected:
    // Leaves the state of a player who has never seen the map: no country chosen, none announced.
    // Tests that want another start overwrite these values before open().
    void SetUp() override {
        StartupRoadFixture::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        startServer("quest");
        registerKeyquestScreens();
        registered.insert(registered.end(), {SCENE_KEYQUEST_AREA, SCENE_QUEST_WORLDMAP, SCENE_QUEST_WORLD2MAP,
                                             SCENE_QUEST_WORLD3MAP});
        // The area map is replaced by a recorder. The flag becomes true when the parameter is of
        // the expected type and carries both marks; a null parameter, as one test below sends,
        // makes the cast fail and leaves it false.
        recordScreen(SCENE_QUEST_MAP_DETAIL, [this](SceneParameter* p) {
            auto* parameter = dynamic_cast<QuestMapLayerParameter*>(p);
            mapFromCountryMap = parameter && parameter->_fromCountryMap && parameter->_enterWithFocusInAndOut;
        });
        // This list is static, so it outlives the layer and carries the chosen country from one
        // visit to the next. Entry 0 belongs to world 2, and -1 means that no country has been
        // chosen yet.
        World2MapLayer::_currentAreaGroupIndexList.assign(2, -1);
        // Id 0 stands for no country seen so far, so an opened country can count as new on entry.
        PelmoraOptionManager::getInstance()->saveLatestAreaGroupId(0, true);
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        // The tables are singletons, so rows left here would show up as extra countries, quests or
        // statuses in the next test. A table that a new test starts to fill has to be added to
        // this list.
        for (auto destroy :
             {&MAreaGroupDao::destroyInstance, &MAreaDao::destroyInstance, &MQuestGroupDao::destroyInstance,
              &MQuestRootDao::destroyInstance, &MQuestGroupBadgeDao::destroyInstance,
              &TAreaGroupStatusDao::destroyInstance, &TQuestGroupStatusDao::destroyInstance,
              &TQuestStatusDao::destroyInstance, &MVignetteEffectDao::destroyInstance,
              &TAccountDao::destroyInstance, &MQuestDao::destroyInstance, &MAppConfigDao::destroyInstance})
            destroy();
        ConfigQuest::destroyInstance();
        ConfigWorld::destroyInstance();
        // Put back once more after the test, since a map that was shown may have stored its
        // current country here.
        World2MapLayer::_currentAreaGroupIndexList.assign(2, -1);
    }
    // A country of world 2; released unless told, the player's when owned.
    static void country(std::int64_t id, int seqNo, bool owned, bool released = true, int world = 2) {
        MAreaGroup g;
        g.areaGroupId = id;
        g.seqNo = seqNo;
        g.worldId = world;
        g.areaVisible = 1;
        g.areaGroupDetail = "country " + std::to_string(id);
        g.areaGroupIconImageId = "vinet_" + std::to_string(id) + ".png";
        MAreaGroupDao::updateEntity(g);
        MArea a;
        // questGroup() below computes the same id, countryId * 10, to attach its group. The two
        // have to change together.
        a.areaId = id * 10;
        a.areaGroupId = id;
        MAreaDao::updateEntity(a);
        MQuestRoot root;
        root.questRootId = id * 100;
        root.openAreaGroupId = id;
        // Whether a country is released follows from the date of the quest root that opens it. One
        // date lies far in the past and the other far ahead, so the outcome does not depend on the
        // day the tests run.
        root.releaseDate = released ? "2000-01-01 00:00:00" : "2037-01-01 00:00:00";
        MQuestRootDao::updateEntity(root);
        // Ownership is the presence of this status row. Without it the country is still listed,
        // but not as opened.
        if (!owned) return;
        TAreaGroupStatus s;
        s.accountId = kAccount;
        s.areaGroupId = id;
        s.playStatus = 1;
        TAreaGroupStatusDao::updateEntity(s);
    }
    // A main-story quest group of the country with the player's status.
    static void questGroup(std::int64_t countryId, std::int64_t id, int playStatus) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = countryId * 10;
        g.questGroupType = 0;
        // A wide playable period keeps the group current at the time of the test, so the status
        // alone decides how it counts.
        g.playableStartDate = "2000-01-01 00:00:00";
        g.playableEndDate = "2037-12-31 23:59:59";
        MQuestGroupDao::updateEntity(g);
        TQuestGroupStatus s;
        s.accountId = kAccount;
        s.questGroupId = id;
        s.playStatus = playStatus;
        TQuestGroupStatusDao::updateEntity(s);
    }
    // Starts the scene and waits for three things: the layer is there, the app is idle, and the
    // reply with the badge rewards has been taken in. The result is null if that takes more than
    // 10 seconds, so callers assert on it. The scene owns the layer, and the pointer must not be
    // used after the screen has changed.
    World2MapLayer* open(int sceneType = SCENE_QUEST_WORLD2MAP) {
        app->runWithSceneExec(SceneBuildInfo(sceneType, nullptr));
        if (!pumpUntil(
                [&] { return map() && idle() && testsupport::TestAccess::badgeRewardLoadedOf(*map()); }, 10s))
            return nullptr;
        // Some frames more for what the map starts once its data is there. The layer is then
        // looked up again instead of reusing an earlier pointer.
        frames(20);
        return map();
    }
    // Looks through the direct children of the running scene each time, because a scene change
    // builds a new layer. Null means that there is no scene yet or that another screen is shown.
    World2MapLayer* map() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<World2MapLayer*>(child)) return layer;
        return nullptr;
    }
    // The map turns its touches off while it moves or shows certain popups, so their return marks
    // the end of a move. A false result means that 5 seconds passed or that the map is gone.
    bool touchable() {
        return pumpUntil([&] { return map() && testsupport::TestAccess::interfaceTouchableOf(*map()); }, 5s);
    }
    // The layer keeps its layout members in its own fields.
    static engine::Vec2 centreOf(engine::Node* node) {
        // A null node gives the point (0, 0) instead of a crash, so a test that needs the node
        // itself has to check for it separately.
        const engine::Size size = node ? node->getContentSize() : engine::Size::ZERO;
        return node ? node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))
                    : engine::Vec2();
    }
    // One press, one jump to the end point and the release, with a frame after each so that the
    // layer sees three separate events. Equal points make a tap.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        engine::input::touchBegan(0, from.x, from.y);
        frames(1);
        engine::input::touchMoved(0, to.x, to.y);
        frames(1);
        engine::input::touchEnded(0, to.x, to.y);
        frames(1);
    }
    // An empty result covers both a missing map and a map without a popup, so it can be polled
    // while a screen is still being built.
    std::string popupName() const {
        PelmoraPopupBase* popup = map() ? map()->getCurrentPopup() : nullptr;
        return popup ? popup->getName() : "";
    }
    // Written by the recorder from SetUp, and false until the area map has been opened with both
    // marks. The test framework builds a new fixture for each test, so it needs no reset.
    bool mapFromCountryMap = false;
};

// By seqNo the world 2 list is 12, 11, 13, 14, although 11 is written first. Country 31 belongs to
// world 3 and must not be counted, hence four entries.
TEST_F(World2MapLayerTest, CountryListCountsAndTheCurrentCountry) {
    country(11, 2, true);
    country(12, 1, true); // first by seqNo
    country(13, 3, false);
    country(14, 4, false, false);
    country(31, 1, true, true, 3); // world 3
    // One new and one cleared group in the same country, so that both counts come out as 1 and a
    // count of all groups, 2, would be noticed.
    questGroup(12, 1201, 1);
    questGroup(12, 1202, 2);
    questGroup(11, 1101, 2);
    MQuestGroupBadge badge;
    // The same row object is written three times with a new key, 900 to 902, which gives three
    // badges of one group.
    for (int i = 0; i < 3; ++i) {
        badge.questGroupBadgeId = 900 + i;
        badge.questGroupId = 1201;
        MQuestGroupBadgeDao::updateEntity(badge);
    }
    // Country 11 is the last one opened, and marking it as seen keeps the popup for a new country
    // away.
    PelmoraOptionManager::getInstance()->saveLatestAreaGroupId(11, true);

    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    const std::vector<AreaGroupStatusData>& v = testsupport::TestAccess::vignettesOf(*layer);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].areaGroupId, 12);
    EXPECT_EQ(v[0].newQuestGroupCount, 1);
    EXPECT_EQ(v[0].clearedQuestGroupCount, 1);
    EXPECT_FALSE(v[0].hasNextMark); // the later cleared row overwrites the mark
    EXPECT_EQ(v[0].totalBadgeCount, 3);
    EXPECT_TRUE(v[1].isOpened);
    EXPECT_FALSE(v[2].isOpened);
    EXPECT_TRUE(v[2].isReleased);
    EXPECT_FALSE(v[3].isReleased);
    // Two countries opened, the last already seen: the current one is the last opened.
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 1);
    EXPECT_TRUE(v[1].isActive);
    EXPECT_EQ(testsupport::TestAccess::pendingNewAreaGroupIdOf(*layer), 0);
    EXPECT_TRUE(touchable());
    EXPECT_EQ(testsupport::TestAccess::vignettePartOf(*layer)->getText("country_name"), "country 11");
    // The default of -1 makes a missing entry differ from a stored world number.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(World2MapLayer::kCurrentWorldKey, -1), 2);
}

// The table lists what decides the starting country: which ones are owned, the last one seen and
// the index kept from an earlier visit. Ids run from 11 in list order, so in the last case 11 and
// 12 are owned and index 1 is expected. In the third case the kept index 0 wins over the last
// opened country, index 2.
TEST_F(World2MapLayerTest, TheCurrentCountryOnEntry) {
    struct Case {
        const char* what;
        std::vector<bool> owned;
        std::int64_t latestSeen;
        int preset, expected;
        bool cloud;
    } cases[] = {
        {"no country opened: the first, under the cloud", {false, false}, 0, -1, 0, true},
        {"exactly one country", {true}, 0, -1, 0, false},
        {"reopening keeps the country chosen last", {true, true, true}, 13, 0, 0, false},
        {"first visit: the last opened", {true, true, false}, 12, -1, 1, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        // Without this a case would keep the countries of the one before it. The second has a
        // single country and would otherwise still find number 12.
        for (auto destroy : {&MAreaGroupDao::destroyInstance, &MAreaDao::destroyInstance,
                             &MQuestRootDao::destroyInstance, &TAreaGroupStatusDao::destroyInstance})
            destroy();
        for (std::size_t i = 0; i < c.owned.size(); ++i)
            country(11 + static_cast<std::int64_t>(i), static_cast<int>(i), c.owned[i]);
        // In the two cases with several owned countries this is the id of the last one, so nothing
        // is waiting to be announced and the starting rule is seen on its own.
        PelmoraOptionManager::getInstance()->saveLatestAreaGroupId(static_cast<long>(c.latestSeen), true);
        // The map shown in the previous case may have stored its own index, so both entries are
        // cleared before the preset is written.
        World2MapLayer::_currentAreaGroupIndexList.assign(2, -1);
        World2MapLayer::_currentAreaGroupIndexList[0] = c.preset;
        World2MapLayer* layer = nullptr;
        if (first) {
            layer = open();
            first = false;
        } else {
            // Away and back: the map is built anew from the tables of this case.
            app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
            ASSERT_TRUE(reach(SCENE_QUEST_MAP_DETAIL)) << c.what;
            // The next change is requested once the app has settled on the other screen, so that
            // two scene changes do not overlap.
            ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s)) << c.what;
            app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_WORLD2MAP, nullptr));
            ASSERT_TRUE(pumpUntil(
                [&] { return map() && idle() && testsupport::TestAccess::badgeRewardLoadedOf(*map()); }, 10s))
                << c.what;
            layer = map();
        }
        ASSERT_NE(layer, nullptr) << c.what;
        EXPECT_EQ(layer->getCurrentAreaGroupIndex(), c.expected) << c.what;
        EXPECT_EQ(testsupport::TestAccess::pendingNewAreaGroupIdOf(*layer), 0) << c.what;
        // The cloud covers the picture when the starting country is not opened, which is the first
        // case alone.
        EXPECT_EQ(testsupport::TestAccess::cloudCoverOf(*layer)->isVisible(), c.cloud) << c.what;
        EXPECT_TRUE(touchable()) << c.what;
    }
}

// Follows a new country through its states. On entry it is pending and the map stands on the
// country before it, index 1. The popup's button starts the release, which moves to index 2,
// clears the pending mark and stores the id.
TEST_F(World2MapLayerTest, ANewCountryIsAnnouncedThenReleasedAndRemembered) {
    country(11, 1, true);
    country(12, 2, true);
    country(13, 3, true); // opened since the last visit, nothing cleared yet
    questGroup(12, 1201, 2);

    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(testsupport::TestAccess::pendingNewAreaGroupIdOf(*layer), 13);
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 1);
    EXPECT_TRUE(testsupport::TestAccess::vignettesOf(*layer)[2].isReleasePending);
    // The popup appears some time after the map has loaded, so it is waited for by name.
    ASSERT_TRUE(pumpUntil([&] { return popupName() == "pelmora-popup-NewCountryOpenedPopup"; }, 5s));
    // The map stays locked behind the popup; the button pressed below is what leads to the release
    // and unlocks it.
    EXPECT_FALSE(testsupport::TestAccess::interfaceTouchableOf(*layer));
    EXPECT_EQ(layer->getCurrentPopup()->getTexts().front(), "This world is not open yet.");

    layer->getCurrentPopup()->pressButton(0);
    // The release runs over several frames, and the checks after this line hold once it has ended.
    ASSERT_TRUE(touchable());
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 2);
    EXPECT_EQ(testsupport::TestAccess::pendingNewAreaGroupIdOf(*layer), 0);
    EXPECT_FALSE(testsupport::TestAccess::vignettesOf(*layer)[2].isReleasePending);
    EXPECT_TRUE(testsupport::TestAccess::vignettesOf(*layer)[2].isActive);
    EXPECT_FALSE(testsupport::TestAccess::vignettesOf(*layer)[1].isActive);
    EXPECT_FALSE(testsupport::TestAccess::cloudCoverOf(*layer)->isVisible());
    // The stored id is what keeps the country from being announced on the next visit; other tests
    // preset it for that purpose.
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getLatestAreaGroupId(), 13);

    // A second release, with nothing waiting, saves nothing and leaves the map touchable.
    layer->setInterfaceTouchable(false);
    layer->showNewCountryRelease(0);
    EXPECT_TRUE(touchable());
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getLatestAreaGroupId(), 13);
}

// A cloud whose moves carry a second callback too (the layout decides): the release runs once,
// and the moves after it keep the country it remembered.
TEST_F(World2MapLayerTest, MovesAfterAReleaseDoNotReleaseAgain) {
    // The edit has to be in place before open(), because the map loads its cloud while it is
    // built. The function changes the parsed layout and reports whether the change took hold.
    testsupport::EditedLayout cloud("ccbi/parts/main/worldmap/WorldMapCloud", [](cJSON* root) {
        cJSON* sequences = cJSON_GetObjectItem(root, "sequences");
        int edited = 0;
        for (int i = 0; i < cJSON_GetArraySize(sequences); ++i) {
            cJSON* sequence = cJSON_GetArrayItem(sequences, i);
            const std::string name = cJSON_GetStringValue(cJSON_GetObjectItem(sequence, "name"));
            // These two timelines are the cloud's moves to either side. The others stay as they
            // are, so what the test sees comes from the moves.
            if (name != "moveL" && name != "moveR") continue;
            // A callback entry names the time, the method and the node that receives it. Adding
            // the object to the array hands it over to the layout tree, so it is not deleted here.
            cJSON* second = cJSON_CreateObject();
            cJSON_AddNumberToObject(second, "time", 0.3);
            cJSON_AddStringToObject(second, "selector", "callFunc2");
            cJSON_AddStringToObject(second, "target", "root");
            cJSON_AddItemToArray(cJSON_GetObjectItem(sequence, "callbacks"), second);
            ++edited;
        }
        // Both timelines must have been found. With fewer the test could pass without a second
        // callback ever having run.
        return edited == 2;
    });
    ASSERT_TRUE(cloud.ok());
    country(11, 1, true);
    country(12, 2, true);
    country(13, 3, true); // opened since the last visit
    // The same start as in the test before: country 13 is waiting and 12 has a cleared group.
    questGroup(12, 1201, 2);
    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popupName() == "pelmora-popup-NewCountryOpenedPopup"; }, 5s));
    layer->getCurrentPopup()->pressButton(0);
    ASSERT_TRUE(touchable());
    ASSERT_EQ(layer->getCurrentAreaGroupIndex(), 2);
    ASSERT_EQ(PelmoraOptionManager::getInstance()->getLatestAreaGroupId(), 13);

    // The click area is a fixed part of the layer, so one point serves all the swipes that follow.
    const engine::Vec2 picture = centreOf(testsupport::TestAccess::vinetClickAreaOf(*layer));
    drag(picture, picture + engine::Vec2(40, 0)); // back to the second country
    ASSERT_TRUE(touchable());
    frames(30); // past the cloud's second callback
    // Touches come back before the added callback at 0.3 has had its turn, so the index is read
    // after the extra frames. A release that ran again could have changed it by then.
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 1);
    drag(picture, picture + engine::Vec2(-40, 0));
    ASSERT_TRUE(touchable());
    frames(30);
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 2);
    // The country remembered by the release is still the stored one after a move back and a move
    // forward.
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getLatestAreaGroupId(), 13);
    EXPECT_TRUE(testsupport::TestAccess::interfaceTouchableOf(*layer));
}

// The start is index 1, and the swipes lead to 0, 1, 2 and then against the end of the list. Two
// swipes back reach country 11, which is owned and can be entered.
TEST_F(World2MapLayerTest, SwipesMoveAndATapOpensTheRoadToTheAreaMap) {
    country(11, 1, true);
    country(12, 2, true);
    country(13, 3, false, false); // not released yet
    // Country 12 is the last opened one and marked as seen, so no popup stands in the way of the
    // first swipe.
    PelmoraOptionManager::getInstance()->saveLatestAreaGroupId(12, true);
    World2MapLayer::_currentAreaGroupIndexList[0] = 1;
    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(touchable());
    ASSERT_NE(testsupport::TestAccess::vinetClickAreaOf(*layer), nullptr);
    const engine::Vec2 picture = centreOf(testsupport::TestAccess::vinetClickAreaOf(*layer));

    // 11 points straight down is a swipe: back to the previous country.
    drag(picture, picture + engine::Vec2(0, -11));
    ASSERT_TRUE(touchable());
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 0);
    // Leftwards: on to the next.
    drag(picture, picture + engine::Vec2(-40, 0));
    ASSERT_TRUE(touchable());
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 1);
    drag(picture, picture + engine::Vec2(-40, 0));
    ASSERT_TRUE(touchable());
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 2);
    // Beyond the last country a swipe does nothing.
    drag(picture, picture + engine::Vec2(-40, 0));
    // Read at once and without waiting: where there is no country to move to, the map must not
    // lock its touches at all.
    EXPECT_TRUE(testsupport::TestAccess::interfaceTouchableOf(*layer));
    EXPECT_EQ(layer->getCurrentAreaGroupIndex(), 2);

    // A tap (10 points on both axes is still a tap) on a country not yet released tells so.
    drag(picture, picture + engine::Vec2(10, 10));
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getTexts().front(), "This country is not open yet.");
    // Its buttons answer once it has finished opening.
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen; }, 5s));
    layer->getCurrentPopup()->pressButton(0);
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s)); // its closing timeline

    // From index 2 back to 0, one country per swipe. A swipe sent before the first move has ended
    // would be lost, hence the wait inside the loop.
    for (int i = 0; i < 2; ++i) {
        drag(picture, picture + engine::Vec2(40, 0));
        ASSERT_TRUE(touchable());
    }
    ASSERT_EQ(layer->getCurrentAreaGroupIndex(), 0);
    // Start and end are the same point, so this is a tap, now on an owned country.
    drag(picture, picture);
    // Touches go off as soon as the road to the next screen begins, which keeps a second tap from
    // starting another.
    EXPECT_FALSE(testsupport::TestAccess::interfaceTouchableOf(*layer));
    ASSERT_TRUE(reach(SCENE_QUEST_MAP_DETAIL));
    EXPECT_TRUE(mapFromCountryMap);
    // The chosen country is handed on through the shared quest configuration as an id, not as a
    // list index.
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 11);
}

// A tap on the first country, released but not yet the player's, plays its story on the
// second story screen and comes back to the map it was tapped on.
TEST_F(World2MapLayerTest, ATapOnTheFirstCountryNotYetOpenedPlaysItsStory) {
    struct Case {
        int world;
        int mapScene;
    } cases[] = {{2, SCENE_QUEST_WORLD2MAP}, {3, SCENE_QUEST_WORLD3MAP}};
    // The recorder copies the parameter by value, since the checks come later, when the object
    // passed to the screen may be gone.
    ScenarioSecondLayerParameter story;
    recordScreen(SCENE_SCENARIO_SECOND_TOP, [&](SceneParameter* p) {
        if (auto* second = dynamic_cast<ScenarioSecondLayerParameter*>(p)) story = *second;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // Gives country 21 for world 2 and 31 for world 3: released, first in its list and without
        // a status row.
        country(c.world * 10 + 1, 1, false, true, c.world);
        // The tap takes the quest and the story from this configuration, so both are set before
        // the map is opened and must arrive unchanged.
        ConfigQuest::getInstance()->questId = 70001;
        ConfigQuest::getInstance()->setStoryOnlyStoryId(700010);
        // Both records are cleared, or the second pass could succeed on what the first one left
        // behind.
        story = ScenarioSecondLayerParameter();
        opened.clear();
        World2MapLayer* layer = open(c.mapScene);
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(touchable());
        ASSERT_EQ(layer->getCurrentAreaGroupIndex(), 0);
        const engine::Vec2 picture = centreOf(testsupport::TestAccess::vinetClickAreaOf(*layer));
        drag(picture, picture);
        ASSERT_TRUE(reach(SCENE_SCENARIO_SECOND_TOP));
        EXPECT_EQ(story.questId, 70001);
        EXPECT_EQ(story.storyId, 700010);
        // This is the way back: the story returns to the map of the same world, so the value
        // differs between the two passes.
        EXPECT_EQ(story.nextSceneType, c.mapScene);
        EXPECT_EQ(story.userCardId, 0);
        EXPECT_EQ(story.questGroupId, 0);
        // Leaves the next pass with its own country alone. The wait after it lets the scene change
        // finish before open() starts a scene again.
        MAreaGroupDao::destroyInstance();
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    }
}

// A tap on a country the player cannot enter yet says why: not released, or the chapter to clear
// first (its last step by root order, not table order); a released country with no such chapter
// answers nothing.
TEST_F(World2MapLayerTest, ATapOnACountryNotEnterableSaysWhy) {
    country(11, 1, true);
    country(12, 2, false);        // released, not the player's; chapter 2-1 leads to it
    country(13, 3, false);        // released, no chapter 2-2 to name
    country(14, 4, false, false); // not released yet
    // The chapter is named by its part and sequence number, "2-1", and belongs to index 1 of the
    // list. Index 2 would need a 2-2, which is not written.
    MQuestRoot chapter;
    chapter.questRootId = 9001;
    chapter.partNo = 2;
    chapter.seqNo = 1;
    MQuestRootDao::updateEntity(chapter);
    // Step 3 has the smaller id and is written first. Taking the last row of the table would name
    // step 1, so the expected text shows that the steps are compared by their order in the root.
    for (auto [id, step] : {std::pair<std::int64_t, int>{9101, 3}, {9102, 1}}) {
        MQuestGroup g;
        g.questGroupId = id;
        g.questRootId = chapter.questRootId;
        g.questRootSeqNo = step;
        MQuestGroupDao::updateEntity(g);
    }
    PelmoraOptionManager::getInstance()->saveLatestAreaGroupId(11, true);
    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(touchable());
    ASSERT_EQ(layer->getCurrentAreaGroupIndex(), 0);
    const engine::Vec2 picture = centreOf(testsupport::TestAccess::vinetClickAreaOf(*layer));

    const struct {
        int index;
        const char* text; // empty: no popup
    } cases[] = {
        {1, "Clear chapter 2-1 (step 3) first."},
        {2, ""},
        {3, "This country is not open yet."},
    };
    // Each pass swipes one country further from where the last one ended, so the cases have to
    // stay in the order 1, 2, 3 without gaps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        drag(picture, picture + engine::Vec2(-40, 0));
        ASSERT_TRUE(touchable());
        ASSERT_EQ(layer->getCurrentAreaGroupIndex(), c.index);
        drag(picture, picture);
        // Nothing was opened, so there is nothing to close, and the map must still be touchable
        // for the next swipe.
        if (!*c.text) {
            EXPECT_EQ(layer->getCurrentPopup(), nullptr);
            EXPECT_TRUE(testsupport::TestAccess::interfaceTouchableOf(*layer));
            continue;
        }
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_EQ(layer->getCurrentPopup()->getTexts().front(), c.text);
        ASSERT_TRUE(
            pumpUntil([&] { return layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen; }, 5s));
        layer->getCurrentPopup()->pressButton(0);
        // The popup has to be gone before the next pass, whose swipe is meant for the map beneath
        // it.
        ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    }
}

// A cell the strip shows only in part counts as on screen, as it does for its button.
TEST_F(World2MapLayerTest, AStripCellShownInPartIsOnScreen) {
    for (int i = 0; i < 10; ++i)
        country(11 + i, 1 + i, true);
    // Country 20 is the last of the ten; a cleared group and the stored id mark it as known, so no
    // popup comes up on entry.
    questGroup(20, 2001, 2);
    PelmoraOptionManager::getInstance()->saveLatestAreaGroupId(20, true);
    World2MapLayer::_currentAreaGroupIndexList[0] = 0;
    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(touchable());
    PelmoraTableView* strip = layer->getTableView();
    ASSERT_NE(strip, nullptr);
    const float w = World2MapLayer::kCellWidth;
    const float view = strip->getViewSize().width;
    // The cases need this range. With at least 3 cells in view, cell 4 is whole when cell 5 is cut
    // in half at the right edge. With fewer than 5, that case has its left edge at more than 0.5 *
    // w, and the others end before the content does, at 10 * w.
    ASSERT_GE(view, 3 * w);
    ASSERT_LT(view, 5 * w);
    struct Case {
        const char* what;
        float left; // the strip's left edge in the content
        int from, to;
        float x; // the offset after the move
    } cases[] = {
        // Cell 3 half shown on the left, cell 4 after it shown: no scroll.
        {"the next neighbour in part", 3.5f * w, 1, 2, -3.5f * w},
        // Cell 5 half shown on the right, cell 4 before it shown: no scroll.
        {"the previous neighbour in part", 5.5f * w - view, 9, 6, view - 5.5f * w},
        // Nothing of cell 3 shown: back to the start of the strip.
        {"the next neighbour out of sight", 4.25f * w, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The offset is the negative of the left edge. Neither this call nor the move is animated,
        // so the result can be read without running a frame.
        strip->setContentOffset(engine::Vec2(-c.left, 0), false);
        layer->autoScrollTableView(c.from, c.to, false);
        EXPECT_FLOAT_EQ(strip->getContentOffset().x, c.x);
    }
}

// A strip that fits its view does not scroll, yet its buttons still take taps.
TEST_F(World2MapLayerTest, AStripThatFitsItsViewStillTakesTaps) {
    country(11, 1, true);
    country(12, 2, true);
    country(13, 3, true);
    questGroup(13, 1301, 2);
    PelmoraOptionManager::getInstance()->saveLatestAreaGroupId(13, true);
    // Starting on the first country makes a tap on the third a real change, and one that skips a
    // place.
    World2MapLayer::_currentAreaGroupIndexList[0] = 0;
    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(touchable());
    ASSERT_EQ(layer->getCurrentAreaGroupIndex(), 0);
    ASSERT_NE(layer->getTableView(), nullptr);
    EXPECT_TRUE(layer->getTableView()->isTouchEnabled());
    EXPECT_TRUE(layer->getTableView()->isScrollLock());
    engine::TableViewCell* third = layer->getTableView()->cellAtIndex(2);
    ASSERT_NE(third, nullptr);
    // The middle of a cell of 70.25 by 56.25 points, turned into screen coordinates for the tap.
    const engine::Vec2 at = third->convertToWorldSpace(engine::Vec2(70.25f / 2, 56.25f / 2));
    engine::input::tap(at.x, at.y);
    frames(1);
    EXPECT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentAreaGroupIndex() == 2 &&
                   testsupport::TestAccess::interfaceTouchableOf(*layer);
        },
        5s));
}

// The layout's members are checked by kind: one of another kind or none writes the screen's
// assertion line and stays empty, and one the layout leaves out is reported once it is read.
TEST_F(World2MapLayerTest, MembersOfTheWrongKindOrMissingAreReported) {
    std::vector<std::string> asserts;
    // The sink keeps the lines with the member assertion and drops other log output, so the counts
    // below are exact.
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find(kMemberAssertion) != std::string::npos) asserts.push_back(line);
    });
    engine::RefPtr<World2MapLayer> layer(World2MapLayer::create());
    ASSERT_TRUE(layer);
    engine::Node* plain = engine::Node::create();
    layer->onAssignCCBMemberVariable(layer.get(), "wmap_vinet", plain);
    layer->onAssignCCBMemberVariable(layer.get(), "node_cloud_cover", nullptr);
    layer->onAssignCCBMemberVariable(layer.get(), "node_vinet_click_area", plain);
    EXPECT_EQ(testsupport::TestAccess::vignettePartOf(*layer), nullptr);
    EXPECT_EQ(testsupport::TestAccess::cloudCoverOf(*layer), nullptr);
    EXPECT_EQ(testsupport::TestAccess::vinetClickAreaOf(*layer), plain);
    ASSERT_EQ(asserts.size(), 2u);
    // Emptied so that the next count comes from the check after loading alone.
    asserts.clear();
    // Reports the members that were never offered. The two refused ones have already been reported
    // and are not counted a second time.
    layoutmembers::checkAfterLoad(layer.get());
    // The sink writes into a local list, so it has to be removed before that list goes out of
    // scope.
    engine::removeLogSink(sink);
    EXPECT_EQ(asserts.size(), 11u); // all but the three offered above
    for (const std::string& line : asserts)
        EXPECT_NE(line.find("Classes/pelmora/Scene/World2MapLayer"), std::string::npos) << line;
}

// An arrival through a world switch plays the transition's end, then lets the part go and
// shows the caption; the part is not kept alive by its own callback.
TEST_F(World2MapLayerTest, AnArrivalFromAWorldSwitchPlaysTheTransitionAndLetsItGo) {
    country(11, 1, true);
    auto* parameter = new World2MapLayerParameter();
    parameter->_fromWorldSwitch = true;
    app->runWithSceneExec(SceneBuildInfo(SCENE_QUEST_WORLD2MAP, parameter));
    engine::Node* holder = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The holder belongs to the layout and stays, while the transition is added to it as a
            // child. Waiting for a child finds the moment the part exists.
            holder = map() ? map()->getObject("node_transition") : nullptr;
            return holder && !holder->getChildren().empty();
        },
        10s));
    // This reference keeps the part alive after the layer has removed it, so that its count can be
    // read.
    engine::RefPtr<engine::Node> part(holder->getChildren().front());
    EXPECT_TRUE(pumpUntil([&] { return !holder->isVisible() && holder->getChildren().empty(); }, 10s));
    // Time for references that last until the end of a frame to be dropped before counting.
    frames(2);
    // One reference is the test's own. A second would mean that the part and its callback hold
    // each other and are never freed.
    EXPECT_EQ(part->getReferenceCount(), 1u) << "the part's own callback still holds it";
    ASSERT_TRUE(pumpUntil(
        [&] { return map() && idle() && testsupport::TestAccess::badgeRewardLoadedOf(*map()); }, 10s));
    ASSERT_NE(map()->caption, nullptr);
    EXPECT_TRUE(map()->caption->isVisible());
}

TEST_F(World2MapLayerTest, ASwitchWithNothingToDoAndTheWorldThreePopupLeaveTheMapUsable) {
    country(11, 1, true);
    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(touchable());

    // Locked by hand, so the check after the call shows that a switch with nothing to do unlocks
    // the map itself.
    layer->setInterfaceTouchable(false);
    layer->switchToWorld(WORLD_ID_2); // the shown world: no transition
    EXPECT_TRUE(testsupport::TestAccess::interfaceTouchableOf(*layer));

    // The first switch button, pressed while its transition cannot be read, comes back on.
    engine::ControlButton* first = engine::ControlButton::create();
    // Without search paths the transition layout cannot be found, which forces the failing branch.
    // The paths are saved and put back right after the press, because later steps load files
    // again.
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->setSearchPaths({});
    layer->onClickedSwitch1(first, 32);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    // A failed switch has to undo both locks, the button's and the map's, or the player could not
    // try again.
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(testsupport::TestAccess::interfaceTouchableOf(*layer));

    // World 3 is not on the player's map: its open conditions are shown instead.
    engine::ControlButton* second = testsupport::TestAccess::secondSwitchButtonOf(*layer);
    ASSERT_NE(second, nullptr);
    layer->onClickedSwitch2(second, 32);
    EXPECT_EQ(popupName(), "World3-Open-Condition-Popup");
    EXPECT_FALSE(testsupport::TestAccess::interfaceTouchableOf(*layer));
    // The pressed button and the map are both locked while the popup is open, and closing it has
    // to release both.
    EXPECT_FALSE(second->isEnabled());
    // The back key is sent once the popup has finished opening; here it must close the popup and
    // not leave the map.
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
    engine::input::keyBack();
    EXPECT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    EXPECT_TRUE(testsupport::TestAccess::interfaceTouchableOf(*layer));
    EXPECT_TRUE(second->isEnabled());
}

// Leaving takes several frames in which input still arrives. The first back key locks the map at
// once, and the input after it must neither start a second change nor replace the first.
TEST_F(World2MapLayerTest, TheBackKeyLeavesForTheAreaListAndATapMeanwhileOpensNothing) {
    country(11, 1, true);
    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(touchable());
    const engine::Vec2 picture = centreOf(testsupport::TestAccess::vinetClickAreaOf(*layer));
    engine::input::keyBack();
    EXPECT_FALSE(testsupport::TestAccess::interfaceTouchableOf(*layer));
    // A second back and a tap on the opened country while the screen goes.
    engine::input::keyBack();
    drag(picture, picture);
    ASSERT_TRUE(reach(SCENE_KEYQUEST_AREA));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    // A late change of screen would not show directly on arrival, so the test runs on before
    // checking where it is.
    frames(120);
    EXPECT_EQ(currentType(), SCENE_KEYQUEST_AREA);
    // The current screen alone would miss an area map that was opened and left again; the list of
    // opened screens shows that as well.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), SCENE_QUEST_MAP_DETAIL), 0);
}

// The tables are empty, so this also shows that a map without countries opens, becomes touchable
// and stores its world.
TEST_F(World2MapLayerTest, TheMapOfWorldThreeIsRememberedAsTheCurrentWorld) {
    World2MapLayer* layer = open(SCENE_QUEST_WORLD3MAP);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::vignettesOf(*layer).empty());
    EXPECT_TRUE(touchable());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(World2MapLayer::kCurrentWorldKey, -1), 3);
}

// Calls the picture logic directly, without a screen. Effects are tried by priority among those
// whose trigger quest is cleared, and the country's own icon is the fallback.
TEST_F(World2MapLayerTest, TheVignettePictureIsTheHighestClearedEffect) {
    MAreaGroup group;
    group.areaGroupId = 21;
    group.areaGroupIconImageId = "icon.png";
    struct Case {
        const char* what;
        bool highCleared, lowCleared;
        std::string lowImage, expected;
    } cases[] = {
        {"both cleared: the higher priority", true, true, "low.png", "high.png"},
        {"only the lower cleared", false, true, "low.png", "low.png"},
        {"the lower without an image", false, true, "", "icon.png"},
        {"none cleared", false, false, "low.png", "icon.png"},
    };
    for (const Case& c : cases) {
        // Effects and statuses are written anew for each case, so no cleared quest is left over
        // from the one before.
        MVignetteEffectDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        // The lower priority is written first, so taking the first row would give the wrong
        // picture when both quests are cleared.
        for (auto [priority, questId, image] :
             {std::tuple{5, 502, c.lowImage}, std::tuple{10, 501, std::string("high.png")}}) {
            MVignetteEffect effect;
            effect.areaGroupId = 21;
            effect.priority = priority;
            effect.triggerQuestId = questId;
            effect.imageId = image;
            MVignetteEffectDao::updateEntity(effect);
        }
        for (auto [questId, cleared] : {std::pair{501, c.highCleared}, {502, c.lowCleared}}) {
            TQuestStatus status;
            status.accountId = kAccount;
            status.questId = questId;
            // Status 2 counts as cleared. The other quest still gets a row with 1, so a mere row
            // is not enough.
            status.playStatus = cleared ? 2 : 1;
            TQuestStatusDao::updateEntity(status);
        }
        EXPECT_EQ(World2MapVignetteLogic::getVignetteImagePath(group), c.expected) << c.what;
    }
}

// The first quest of a world's first chapter: its prologue plays before the map is shown,
// once, through "quest/play/start", and the reply picks the reader by the chapter's kind.
TEST_F(World2MapLayerTest, AWorldsPrologueIsPlayedBeforeItsMap) {
    struct Case {
        const char* what;
        int firstQuestStatus; // -1: no status row
        int directionExcludeType;
        int expectedScene; // 0: the map shows
    } cases[] = {
        {"cleared: the map", 2, 0, 0},
        {"no status row: the prologue, through the story top", -1, 0, SCENE_SCENARIO},
        {"not cleared, second story screen", 1, 1, SCENE_SCENARIO_SECOND_TOP},
        {"kind 3 also skips the story top", 1, 3, SCENE_SCENARIO_SECOND_TOP},
        {"kind 2 goes through the story top", 1, 2, SCENE_SCENARIO},
    };
    std::int64_t storyQuest = 0, storyId = 0;
    int storyNext = 0;
    // One recorder serves both story screens. Their parameter types differ, so each is tried in
    // turn and the three common values are copied out.
    auto record = [&](SceneParameter* p) {
        if (auto* top = dynamic_cast<ScenarioTopLayerParameter*>(p)) {
            storyQuest = top->questId, storyId = top->storyId, storyNext = top->nextSceneType;
        } else if (auto* second = dynamic_cast<ScenarioSecondLayerParameter*>(p)) {
            storyQuest = second->questId, storyId = second->storyId, storyNext = second->nextSceneType;
        }
    };
    recordScreen(SCENE_SCENARIO, record);
    recordScreen(SCENE_SCENARIO_SECOND_TOP, record);
    server->setReply("quest/play/start", R"({"status":0,"result":{}})");
    MAppConfig first;
    first.name = "init_world2_open_quest_group";
    // Two groups are listed and 2001 is the one used, as the request and the configuration checked
    // below show.
    first.val = "2001,2002";
    MAppConfigDao::updateEntity(first);
    // Country 20 brings area 200, the one the chapter's group refers to.
    country(20, 1, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MQuestGroup group;
        group.questGroupId = 2001;
        group.areaId = 200;
        group.directionExcludeType = c.directionExcludeType;
        MQuestGroupDao::updateEntity(group);
        // Written in descending order, so the quest with the smaller key is not the first one
        // stored. Its story id is the key times ten, 200110.
        for (std::int64_t questId : {20012, 20011}) { // the first by key is the prologue
            MQuest quest;
            quest.questId = questId;
            quest.questGroupId = 2001;
            quest.questBeforeStoryId = questId * 10;
            MQuestDao::updateEntity(quest);
        }
        // The case without a status row needs an empty table, not a row left by the case before
        // it.
        TQuestStatusDao::destroyInstance();
        if (c.firstQuestStatus >= 0) {
            TQuestStatus status;
            status.accountId = kAccount;
            status.questId = 20011;
            status.playStatus = c.firstQuestStatus;
            TQuestStatusDao::updateEntity(status);
        }
        opened.clear();
        storyQuest = storyId = 0;
        storyNext = 0;
        server->clearRequests();
        // The cleared case comes first on purpose of order: its open() starts the scene that the
        // later cases change from. The badge request as the sole one proves that no quest was
        // started.
        if (!c.expectedScene) {
            ASSERT_NE(open(), nullptr);
            EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"world/common/badgeRewardInWorld"});
            continue;
        }
        // open() would wait for a map that does not appear here, so the scene is changed directly
        // and the story screen is awaited.
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_WORLD2MAP, nullptr));
        ASSERT_TRUE(reach(c.expectedScene));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
        const std::vector<fixture::RecordedRequest> sent = server->requests();
        ASSERT_EQ(sent.size(), 1u); // no badge rewards for a map that is never shown
        EXPECT_EQ(sent.front().apiPath, "quest/play/start");
        EXPECT_EQ(sent.front().paramValue("questId").value_or(""), "20011");
        EXPECT_EQ(storyQuest, 20011);
        EXPECT_EQ(storyId, 200110);
        // After the prologue the player is taken to the map that was asked for at the start.
        EXPECT_EQ(storyNext, SCENE_QUEST_WORLD2MAP);
        EXPECT_EQ(ConfigQuest::getInstance()->questGroupId, 2001);
    }
}

// World 3 is on the player's map but its first chapter is not cleared: the second switch
// button leads to that chapter's quest list, and world 3 is remembered as the current one.
TEST_F(World2MapLayerTest, WorldThreeBeforeItsFirstChapterIsClearedOpensThatChapter) {
    MQuestGroup chapter;
    chapter.questGroupId = 3001;
    chapter.areaId = 310;
    MQuestGroupDao::updateEntity(chapter);
    MArea area;
    area.areaId = 310;
    area.areaGroupId = 31;
    MAreaDao::updateEntity(area);
    TQuestGroupStatus status;
    status.accountId = kAccount;
    status.questGroupId = 3001;
    status.playStatus = 1; // open, not cleared
    TQuestGroupStatusDao::updateEntity(status);
    MAppConfig first;
    first.name = "init_world3_open_quest_group";
    first.val = "3001";
    MAppConfigDao::updateEntity(first);
    country(11, 1, true);
    // A value no screen is expected to have, so a list that never opened or had another parameter
    // type fails the check below.
    int listBefore = -1;
    recordScreen(SCENE_QUEST_LIST, [&](SceneParameter* p) {
        if (auto* list = dynamic_cast<QuestListLayerParameter*>(p)) listBefore = list->beforeSceneId;
    });

    World2MapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(touchable());
    engine::ControlButton* second = testsupport::TestAccess::secondSwitchButtonOf(*layer);
    ASSERT_NE(second, nullptr);
    layer->onClickedSwitch2(second, 32);
    EXPECT_FALSE(testsupport::TestAccess::interfaceTouchableOf(*layer));
    // The world is stored at the press, before the list has opened.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(World2MapLayer::kCurrentWorldKey, -1), 3);
    ASSERT_TRUE(reach(SCENE_QUEST_LIST));
    // The list goes back to the map of world 2, from which it was opened, although world 3 is
    // already stored as the current one.
    EXPECT_EQ(listBefore, SCENE_QUEST_WORLD2MAP);
    // Country and area are set in the shared configuration, which is how the list learns what to
    // show.
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 31);
    EXPECT_EQ(ConfigQuest::getInstance()->selectAreaId, 310);
}

} // namespace
