// The world map of world 1 built from its layout over tables filled here: the rotation
// group, one button per visible country, grey without the player's status, open counts
// capped at 99, and one page unless the second map is reached.
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/main/KeyquestScreens.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"
#include "Classes/pelmora/parts/main/worldmap/WorldMapPagingDisplay.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;

// Every player row written here carries this id, and SetUp hands the same number to PlatformUtils
// as text, so the rows belong to the player the map is opened for.
constexpr std::int64_t kAccount = 100001;

// Time and offset are in seconds, and the day is their sum divided by 86400. First case: 10 mod 7
// is 3, 100 mod 7 is 2, their sum 5 stays below 7, and adding 1 gives group 6. Fourth case: 54000
// + 32400 is exactly 86400, so day 19000 becomes 19001. That leaves 2 by 3, and (2 + 2) mod 3 + 1
// is 2. In the last case the low 32 bits of INT64_MAX are all ones, which reads as -1.
TEST(WorldMapRotationGroup, ShiftGroupsTurnByOneEachGameDay) {
    struct Case {
        std::int64_t account, now;
        int split, offset, expected;
    } cases[] = {
        {10, 100 * 86400, 7, 0, 6},                    // ((10 mod 7) + (100 mod 7)) mod 7 + 1
        {10, 100 * 86400, 0, 0, 10 + 100 + 1},         // no split: the values unreduced
        {1000001, 19000 * 86400, 3, 0, 1},             // ((2 + 1) mod 3) + 1
        {1000001, 19000 * 86400 + 54000, 3, 32400, 2}, // 15:00 UTC is the next day at +9 h
        {INT64_MIN, 100 * 86400, -1, 0, 1},            // a remainder by -1 is 0, never a trap
        {INT64_MAX, 100 * 86400, 0, 0, -1},            // unreduced: the sum stops at the top, cut to 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            testsupport::TestAccess::rotationGroupFor<WorldMapLayer>(c.account, c.now, c.split, c.offset),
            c.expected)
            << c.account << " " << c.now << " " << c.split;
}

// The tests write rows straight into the table singletons, open the real scene and read the result
// from the layer's named objects. Rows must be in place before open(), because the map is built
// from them; a later change to the release rows shows only after setupSwitchButton().
class WorldMapLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        registerKeyquestScreens();
        registered.insert(registered.end(), {SCENE_KEYQUEST_AREA, SCENE_QUEST_WORLDMAP});
        // The page number is static and outlives a layer, so a page left by an earlier test would
        // otherwise decide where this one starts.
        WorldMapLayer::s_currentMapNo = -1;
        // The map's own section tutorial is seen; the tutorial tests take it back.
        fixture::setSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 0, true);
    }
    // The tables are process-wide singletons, so rows left in them would show up as extra
    // countries or counts in the next test. A test that fills a table not dropped here drops it
    // itself, as the effects test does.
    void TearDown() override {
        StartupRoadFixture::TearDown();
        MAreaGroupDao::destroyInstance();
        MAreaDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        TAreaGroupStatusDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        TAccountDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        TTutorialDao::destroyInstance();
        MTutorialDao::destroyInstance();
        ConfigSectionTutorial::destroyInstance();
        ConfigTutorialState::destroyInstance();
    }
    // Writes one country with exactly one area. With areaVisible 0 the country stays off the map,
    // and with owned false it gets no status row, which is what turns its button grey.
    static void country(std::int64_t id, int seqNo, int worldId, int areaVisible, bool owned) {
        MAreaGroup g;
        g.areaGroupId = id;
        g.seqNo = seqNo;
        g.worldId = worldId;
        g.areaVisible = areaVisible;
        MAreaGroupDao::updateEntity(g);
        MArea a;
        // openGroups() works out the area by the same rule, so the two must change together:
        // country 3 has area 30, and its quest groups point at 30.
        a.areaId = id * 10;
        a.areaGroupId = id;
        MAreaDao::updateEntity(a);
        if (!owned) return;
        TAreaGroupStatus s;
        s.accountId = kAccount;
        s.areaGroupId = id;
        s.playStatus = 1;
        TAreaGroupStatusDao::updateEntity(s);
    }
    // Open quest groups in the country's area, not cleared.
    static void openGroups(std::int64_t countryId, int count, std::int64_t firstId) {
        // Ids run on from firstId, so calls within a test need ranges that don't overlap: 150
        // groups from 1000 end at 1149, well clear of 5000. A repeated id would replace a row and
        // lower the count.
        for (int i = 0; i < count; ++i) {
            MQuestGroup g;
            g.questGroupId = firstId + i;
            g.areaId = countryId * 10;
            g.questGroupType = 1;
            // The wide window keeps the groups playable whatever day the test runs on, up to the
            // end of 2037.
            g.playableStartDate = "2000-01-01 00:00:00";
            g.playableEndDate = "2037-12-31 23:59:59";
            MQuestGroupDao::updateEntity(g);
            TQuestGroupStatus s;
            s.accountId = kAccount;
            s.questGroupId = g.questGroupId;
            s.playStatus = 1;
            TQuestGroupStatusDao::updateEntity(s);
        }
    }
    // Opens the map with no parameter, as when it is not reached from another world. It returns
    // only when the layer exists, the app is idle and the map takes taps, so a caller can tap at
    // once. After 10 seconds without that it returns null, which callers must check before they
    // use button().
    WorldMapLayer* open() {
        app->runWithSceneExec(SceneBuildInfo(SCENE_QUEST_WORLDMAP, nullptr));
        if (!pumpUntil([&] { return map() && idle() && map()->isTouchEnabled(); }, 10s)) return nullptr;
        return map();
    }
    // Polled while the scene is still changing, so a missing scene or a scene without the map
    // layer gives null rather than a failure. Only direct children of the scene are searched.
    WorldMapLayer* map() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<WorldMapLayer*>(child)) return layer;
        return nullptr;
    }
    // k is the place on the map counted from 1, not the country's id: with the order 3, 1, 2,
    // button(1) belongs to country 3. It uses map() unchecked, so open() must have succeeded
    // first. A name that is absent or not a button gives null.
    engine::ControlButton* button(int k) const {
        return dynamic_cast<engine::ControlButton*>(
            map()->getObject(("btn_world_" + std::to_string(k)).c_str()));
    }
    // The count the badge on a country's button shows ("" without a badge).
    std::string shownCount(int k) const {
        return testsupport::TestAccess::badgeTextOf(
            testsupport::findOfClass<LabeledAttensionBadge>(button(k)), "");
    }
};

TEST_F(WorldMapLayerTest, CountriesOfWorldOneInSeqNoOrderGreyWithoutStatusAndCountsCapped) {
    country(3, 1, 1, 1, true);  // first by seqNo
    country(1, 2, 1, 1, false); // not the player's yet: grey
    country(2, 3, 1, 1, true);
    country(4, 0, 2, 1, true); // another world
    country(5, 0, 1, 0, true); // not shown on the map
    // 150 is over the cap and must read "99+", while the 2 groups of country 2 show the plain
    // number, so both sides of the cap are covered.
    openGroups(3, 150, 1000);
    openGroups(2, 2, 5000);

    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Countries 4 and 5 have the lowest seqNo, 0, yet take no place: they are filtered out before
    // the buttons are numbered. The ids 3, 1, 2 follow seqNo 1, 2, 3.
    EXPECT_EQ(layer->getAreaGroupIds(), (std::vector<std::int64_t>{3, 1, 2}));
    for (int k = 1; k <= 3; ++k) {
        ASSERT_NE(button(k), nullptr);
        EXPECT_EQ(button(k)->getTag(), k);
    }
    EXPECT_EQ(button(1)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(button(2)->getColor(), engine::Color3B(122, 122, 122));
    EXPECT_EQ(shownCount(1), "99+");
    EXPECT_EQ(shownCount(2), "");
    EXPECT_EQ(shownCount(3), "2");

    EXPECT_FALSE(testsupport::TestAccess::secondMapOf(*layer));
    ASSERT_NE(layer->getPagingDisplay(), nullptr);
    EXPECT_EQ(layer->getPagingDisplay()->getPages().size(), 1u);
    // The layout holds the second map's node in any case; with only one page it has to be hidden.
    EXPECT_FALSE(layer->getObject("_map_1")->isVisible());
    // Opening the map records world 1 as the current one; -1 is only what a missing key would
    // give.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(WorldMapLayer::kCurrentWorldKey, -1), 1);
}

TEST_F(WorldMapLayerTest, AGreyCountryTakesNoTapAndTheMapStaysUsable) {
    recordScreen(SCENE_QUEST_MAP_DETAIL);
    TAccount account; // past the first-run tutorial, so a country needs the player's status
    account.accountId = kAccount;
    account.registerStatus = 1;
    TAccountDao::updateEntity(account);
    country(1, 1, 1, 1, false);
    country(2, 2, 1, 1, true);
    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::ControlButton* grey = button(1);
    ASSERT_NE(grey, nullptr);
    const engine::Size size = grey->getContentSize();
    // Taps are given in world coordinates, so the button's centre is converted from its own space
    // first. The same size serves for the second button below.
    engine::Vec2 c = grey->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::input::tap(c.x, c.y);
    // That nothing opens can't be waited for, so a fixed 30 frames give a wrongly started scene
    // change time to be recorded.
    frames(30);
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(pumpUntil([&] { return layer->isTouchEnabled(); }, 5s));

    engine::ControlButton* owned = button(2);
    c = owned->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::input::tap(c.x, c.y);
    ASSERT_TRUE(reach(SCENE_QUEST_MAP_DETAIL));
    // The chosen country reaches the detail screen through this shared object, so its id is
    // checked as well as the screen change.
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 2);
    // This singleton is not among those TearDown drops, and the chosen country would stay in it
    // for later tests.
    ConfigQuest::destroyInstance();
}

// Past the second map's first clear the map has two pages and its page arrows: the right one
// on the first page turns to the second, where the left one shows and turns back.
TEST_F(WorldMapLayerTest, WithTheSecondMapReachedThePageArrowsTurnThePages) {
    TAccount account; // past the first-run tutorial, whose guide takes every other tap
    account.accountId = kAccount;
    account.registerStatus = 1;
    TAccountDao::updateEntity(account);
    country(1, 1, 1, 1, true);
    openGroups(1, 1, 901); // a group of the second map's road, cleared once
    // openGroups() has already written the group and its status. Each row is read back, changed in
    // one field and stored under the same id, so the dates and the play status stay as they were.
    MQuestGroup second = MQuestGroupDao::selectById(901);
    second.questRootId = 9;
    MQuestGroupDao::updateEntity(second);
    TQuestGroupStatus cleared = TQuestGroupStatusDao::selectById(kAccount, 901);
    cleared.clearQuestCount = 1;
    TQuestGroupStatusDao::updateEntity(cleared);
    // Starts on the first page, since the checks below expect the right arrow first.
    WorldMapLayer::s_currentMapNo = 0;
    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The arrows are looked up by name through the whole scene, not through the layer's own
    // objects.
    auto arrow = [&](const char* name) {
        return dynamic_cast<engine::ControlButton*>(findNamed(scene, name));
    };
    auto tapArrow = [&](engine::ControlButton* b) {
        const engine::Size size = b->getContentSize();
        const engine::Vec2 c = b->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::input::tap(c.x, c.y);
    };
    engine::ControlButton* right = arrow("arrow_right");
    engine::ControlButton* left = arrow("arrow_left");
    ASSERT_NE(right, nullptr) << "the arrow's layout gives the map its button";
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return right->isVisible() && !left->isVisible(); }, 5s));
    tapArrow(right);
    // Both conditions matter: the new page number alone doesn't show that touch is back on, and a
    // tap sent while it is off would be lost.
    ASSERT_TRUE(pumpUntil([&] { return WorldMapLayer::s_currentMapNo == 1 && layer->isTouchEnabled(); }, 5s));
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    tapArrow(left);
    ASSERT_TRUE(pumpUntil([&] { return WorldMapLayer::s_currentMapNo == 0 && layer->isTouchEnabled(); }, 5s));
    EXPECT_TRUE(right->isVisible());
}

TEST_F(WorldMapLayerTest, EffectsOfClearedTriggerQuestsDecorateTheMapAndTheCountry) {
    country(1, 1, 1, 1, true);
    country(2, 2, 1, 1, true);
    // Quest 77 gets a status row with play status 2 and counts as cleared. Quest 78 has no row at
    // all, so effects it triggers must not appear.
    TQuestStatus cleared;
    cleared.accountId = kAccount;
    cleared.questId = 77;
    cleared.playStatus = 2;
    TQuestStatusDao::updateEntity(cleared);
    // Range 1 decorates a whole map page, here named by target 0, and range 2 decorates the
    // country named by the target. The default front layout makes a VignetteButtonCell, which is
    // the class effectsUnder() counts below.
    auto effect = [](int id, int range, std::int64_t target, std::int64_t trigger, int priority,
                     const char* start = "2000-01-01 00:00:00",
                     std::string front = "ccbi/parts/main/VignetteButtonCell") {
        MAreaGroupEffect e;
        e.areaGroupEffectId = id;
        e.areaGroupEffectRange = range;
        e.targetAreaGroupId = target;
        e.triggerQuestId = trigger;
        e.areaEffectFront = front;
        e.targetPriority = priority;
        e.effectStartDate = start;
        e.effectEndDate = "2037-12-31 23:59:59";
        MAreaGroupEffectDao::updateEntity(e);
    };
    effect(1, 1, 0, 77, 0); // map-wide, on page 0
    effect(2, 1, 0, 78, 0); // its trigger quest not cleared
    effect(3, 2, 1, 78, 9); // the country's first by priority, but not cleared: skipped
    effect(4, 2, 1, 77, 5); // applied
    effect(5, 2, 1, 77, 1); // the search stopped before it
    effect(6, 2, 2, 77, 1, "2036-01-01 00:00:00"); // not yet in its window
    // Layout names outside the layouts' folder are refused, even where they name a real layout.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The two refused names reach the same real layout by different ways: this one climbs out of
    // the folder with "..", the next gives the path from the source directory. Since that layout
    // exists, accepting either would raise the count below.
    effect(7, 1, 0, 77, 0, "2000-01-01 00:00:00", "../resources/ccbi/parts/main/VignetteButtonCell");
    effect(8, 1, 0, 77, 0, "2000-01-01 00:00:00",
           std::string(src ? src : ".") + "/resources/ccbi/parts/main/VignetteButtonCell");

    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Counts direct children only, so an effect nested deeper would be missed.
    auto effectsUnder = [](engine::Node* node) {
        int n = 0;
        for (engine::Node* child : node->getChildren())
            n += dynamic_cast<VignetteButtonCell*>(child) != nullptr;
        return n;
    };
    engine::Node* map = layer->getObject("_map_0");
    ASSERT_NE(map, nullptr);
    // The button hangs directly under the map node, and a country's effect is added beside it.
    // This is why one count over the map's children covers both kinds.
    ASSERT_EQ(button(1)->getParent(), map);
    // One map-wide effect and one for country 1; country 2's is out of its window.
    EXPECT_EQ(effectsUnder(map), 2);
    // TearDown doesn't drop these two tables, so their rows would decorate the maps of later
    // tests.
    MAreaGroupEffectDao::destroyInstance();
    TQuestStatusDao::destroyInstance();
}

TEST_F(WorldMapLayerTest, WorldTwoOpensOnlyPastTheConditionsCountryAndElseSaysHowItIsReleased) {
    country(1, 1, 1, 1, true);
    country(2, 2, 1, 1, false); // the country the release condition names (index 1)
    auto config = [](const std::string& name, const std::string& value) {
        MAppConfig c;
        c.name = name;
        c.val = value;
        MAppConfigDao::updateEntity(c);
    };
    // The number after the dash is a position in the country list counted from 0, so "1-1" names
    // the second country, id 2, which the player doesn't have yet.
    config("world2_release_condition", "1-1");
    config("init_world2_open_quest_group", "7000");
    // Country 70 has no row of its own and never appears on the map. The call is there only for
    // quest group 7000 and the player's status for it.
    openGroups(70, 1, 7000); // the player has world 2's first quest group: world 2 is added
    bool fromSwitch = false;
    recordScreen(SCENE_QUEST_WORLD2MAP, [&](SceneParameter* p) {
        auto* parameter = dynamic_cast<World2MapLayerParameter*>(p);
        fromSwitch = parameter && parameter->_fromWorldSwitch;
    });

    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Two separate states are at work: whether switching is open depends on the condition's
    // country, and whether world 2 is added depends on its first quest group. Here the world is
    // added while switching is still closed.
    EXPECT_FALSE(testsupport::TestAccess::worldSwitchOpenOf(*layer)); // country 2 not reached yet
    EXPECT_TRUE(layer->isWorldAdded(WORLD_ID_2));
    auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("_switchToWorld2Button"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getColor(), palette::PartsBaseObj::_color3BGray);
    // The event goes straight to the button, so no coordinates are needed. A grey button still
    // answers: it opens the popup with the release condition instead of switching.
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "World2-Open-Condition-Popup");
    EXPECT_FALSE(layer->isTouchEnabled());
    frames(10);
    engine::input::keyBack(); // closing it gives the map its taps back
    frames(10);
    EXPECT_TRUE(layer->isTouchEnabled());

    // The play status keeps its default here, and switching still opens, so having the row is
    // enough to count the country as reached.
    TAreaGroupStatus reached;
    reached.accountId = kAccount;
    reached.areaGroupId = 2;
    TAreaGroupStatusDao::updateEntity(reached);
    // Storing the row doesn't change a map already on screen; this call reads the tables again and
    // updates both the switch state and the button's colour.
    layer->setupSwitchButton();
    EXPECT_TRUE(testsupport::TestAccess::worldSwitchOpenOf(*layer));
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(button->isEnabled()); // one switch only
    ASSERT_TRUE(reach(SCENE_QUEST_WORLD2MAP));
    // World 2 is told that the player came by the switch, through the parameter caught by the
    // recorder above.
    EXPECT_TRUE(fromSwitch);
}

// Only a whole index opens switching: a malformed condition keeps it closed even for a player
// who has the first country.
TEST_F(WorldMapLayerTest, AMalformedReleaseConditionKeepsWorldSwitchingClosed) {
    country(1, 1, 1, 1, true); // index 0, reached
    country(2, 2, 1, 1, true); // index 1, reached
    MAppConfig condition;
    condition.name = "world2_release_condition";
    condition.val = "1-1";
    MAppConfigDao::updateEntity(condition);
    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Both countries are reached, so only the text decides. "1- 1", "1-+1" and "1-1x" are forms a
    // lenient number parser would accept, the run of nines overflows 64 bits, and "1-5" is well
    // formed but points past a list of two countries.
    struct Case {
        const char* value;
        bool open;
    } cases[] = {{"1-1", true},   {"1-0", true},   {"1-", false},   {"1-x", false},
                 {"1-1x", false}, {"1- 1", false}, {"1-+1", false}, {"1-99999999999999999999", false},
                 {"1", false},    {"", false},     {"1-5", false}};
    // One open map is checked again for each value. The first two values open switching, so "1-"
    // also proves that an open state is closed again and not merely left as it was.
    for (const Case& c : cases) {
        condition.val = c.value;
        MAppConfigDao::updateEntity(condition);
        layer->setupSwitchButton();
        EXPECT_EQ(testsupport::TestAccess::worldSwitchOpenOf(*layer), c.open) << '"' << c.value << '"';
    }
}

TEST_F(WorldMapLayerTest, AWorldThreeMoveThatFindsNoAreaGivesTheMapBack) {
    country(1, 1, 1, 1, true);
    country(2, 2, 1, 1, true); // the condition's country is reached: switching is open
    for (auto [name, value] : {std::pair<const char*, const char*>{"world2_release_condition", "1-1"},
                               {"init_world3_open_quest_group", "7100"}}) {
        MAppConfig c;
        c.name = name;
        c.val = value;
        MAppConfigDao::updateEntity(c);
    }
    // openGroups() writes groups and statuses but no area, so group 7100 points at area 710, which
    // has no row. The move to world 3 therefore fails at the lookup after the button has already
    // been pressed.
    openGroups(71, 1, 7100); // world 3 added, its opening not cleared, and its area missing
    // Stored before the attempt so that the last check can tell whether the failed move changed
    // the current world.
    engine::UserDefault::getInstance()->setIntegerForKey(WorldMapLayer::kCurrentWorldKey, 1);

    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(testsupport::TestAccess::worldSwitchOpenOf(*layer));
    ASSERT_TRUE(layer->isWorldAdded(WORLD_ID_3));
    auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("_switchToWorld3Button"));
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    frames(10);
    // A failed move has to undo its whole start: the scene stays, the map and the button take
    // input again, and no transition is left covering the map.
    EXPECT_EQ(currentType(), SCENE_QUEST_WORLDMAP);
    EXPECT_TRUE(layer->isTouchEnabled()) << "the map takes taps again";
    EXPECT_TRUE(button->isEnabled());
    // Either a hidden node or one without children will do; only a visible node that still holds
    // something would cover the map.
    EXPECT_FALSE(layer->getObject("node_transition")->isVisible() &&
                 layer->getObject("node_transition")->getChildrenCount() > 0);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(WorldMapLayer::kCurrentWorldKey, -1), 1);
}

// Back from world 2 or 3 the map arrives through its transition and then takes taps and the
// back key; without the transition's layout it arrives at once instead of staying locked.
TEST_F(WorldMapLayerTest, ArrivingFromAnotherWorldEndsWithTheMapUsableWithOrWithoutTheTransition) {
    TAccount account; // past the first-run tutorial
    account.accountId = kAccount;
    account.registerStatus = 1;
    TAccountDao::updateEntity(account);
    // SetUp has marked section 0 as seen. With section 1 marked too, neither tutorial can take the
    // taps and the back key this test relies on.
    fixture::setSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 1, true);
    country(1, 1, 1, 1, true);
    country(2, 2, 1, 1, true); // switching is open and world 2 not added: arrival asks to add it
    for (auto [name, value] : {std::pair<const char*, const char*>{"world2_release_condition", "1-1"},
                               {"init_world2_open_quest_group", "7000"}}) {
        MAppConfig c;
        c.name = name;
        c.val = value;
        MAppConfigDao::updateEntity(c);
    }
    startServer("main-road");
    // Status 10 is a refusal, so world 2 stays unadded and the second round asks for it again. Had
    // the first request been accepted, the second round would have nothing to send.
    server->setReply("world/common/add", R"({"status":10,"result":{}})");
    const auto added = [&] {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), "world/common/add");
    };
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "transition missing" : "transition played");
        opened.clear();
        // The server's list of requests grows over both rounds, so each round compares with the
        // count at its own start.
        const auto before = added();
        recordScreen(SCENE_KEYQUEST_AREA);
        // Declared inside the loop so that the edited layout lasts for one round only; the round
        // with the normal transition never creates it.
        std::optional<testsupport::EditedLayout> broken;
        if (missing) {
            // Only the root's class is replaced, by a plain Node. The layout can still be read but
            // no longer gives the transition, which is the case where the map must arrive without
            // it.
            broken.emplace("ccbi/parts/main/worldmap/MapTransition", [](cJSON* root) {
                cJSON* top = cJSON_GetObjectItem(root, "root");
                return top && cJSON_ReplaceItemInObject(top, "class", cJSON_CreateString("Node"));
            });
            ASSERT_TRUE(broken->ok());
        }
        auto* parameter = new WorldMapLayerParameter();
        parameter->isFromWorldSwitch = true;
        app->runWithSceneExec(SceneBuildInfo(SCENE_QUEST_WORLDMAP, parameter));
        ASSERT_TRUE(pumpUntil([&] { return map() && idle() && map()->isTouchEnabled(); }, 10s));
        ASSERT_NE(map()->getGlobalMenu(), nullptr);
        auto* top = dynamic_cast<engine::ControlButton*>(map()->getGlobalMenu()->getObject("btn_top"));
        // The map taking taps doesn't prove that the global menu is back, so its top button is
        // awaited separately.
        ASSERT_TRUE(pumpUntil([&] { return top && top->isEnabled(); }, 5s)) << "the global menu is back";
        // The request shows that the arrival's routine really ran, and being idle shows that its
        // refusal has been dealt with before the back key is pressed.
        ASSERT_TRUE(pumpUntil([&] { return added() == before + 1 && idle(); }, 10s))
            << "the arrival's routine ran";
        frames(30);
        engine::input::keyBack();
        ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 10s)) << "the back key leaves the map";
        EXPECT_EQ(opened.front(), SCENE_KEYQUEST_AREA);
        // The change to the next screen must be over before the following round opens the map
        // again.
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    }
}

// An accepted "world/common/add" plays the release effect; a refused one leaves the world
// closed: grey, no effect, the map still taking taps. An effect whose layout plays no timeline
// still gives the button back.
class WorldMapReleaseTest : public WorldMapLayerTest,
                            public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(WorldMapReleaseTest, AReleasedWorldIsAddedOnArrivalOnlyWhenTheServerAcceptsIt) {
    const auto [status, withoutTimeline] = GetParam();
    std::optional<testsupport::LayoutWithoutTimelines> effect;
    if (withoutTimeline) {
        // The layout itself stays but loses its named timeline, so an effect that waited for the
        // timeline's end would never finish.
        effect.emplace("ccbi/parts/anim/country/AreaAdd", std::vector<std::string>{"Default Timeline"});
        ASSERT_TRUE(effect->ok());
    }
    startServer("main-road");
    server->setReply("world/common/add", R"({"status":)" + std::to_string(status) + R"(,"result":{}})");
    TAccount account; // past the first-run tutorial
    account.accountId = kAccount;
    account.registerStatus = 1;
    TAccountDao::updateEntity(account);
    fixture::setSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 1, true);
    country(1, 1, 1, 1, true);
    country(2, 2, 1, 1, true); // the condition's country is reached: switching is open
    // Switching is open but quest group 7000 has no status, so world 2 is released yet not added.
    // That combination makes the arrival send "world/common/add".
    MAppConfig condition;
    condition.name = "world2_release_condition";
    condition.val = "1-1";
    MAppConfigDao::updateEntity(condition);
    MAppConfig first;
    first.name = "init_world2_open_quest_group";
    first.val = "7000"; // the player has no status for it: world 2 is not added yet
    MAppConfigDao::updateEntity(first);

    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::worldSwitchOpenOf(*layer));
    const auto added = [&] {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), "world/common/add");
    };
    if (status == 0) {
        // Waits for the world to be added, not just for the request, since this happens only after
        // the reply. With no timeline to play, it must still come within the 10 seconds.
        ASSERT_TRUE(pumpUntil([&] { return layer->isWorldAdded(WORLD_ID_2); }, 10s));
        EXPECT_EQ(added(), 1);
        EXPECT_EQ(layer->getObject("_switchToWorld2Button")->getColor(), engine::Color3B::WHITE);
        EXPECT_TRUE(
            dynamic_cast<engine::ControlButton*>(layer->getObject("_switchToWorld2Button"))->isEnabled());
        // Two children are what the node holds without an effect, as the refused case shows too,
        // so a third would be an effect left behind.
        EXPECT_EQ(layer->getObject("node_btn_switch2")->getChildrenCount(), 2u); // the effect is gone
    } else {
        ASSERT_TRUE(pumpUntil([&] { return added() == 1 && idle(); }, 10s));
        // Gives an effect that should not start 60 frames in which to show itself before its
        // absence is checked.
        frames(60);
        EXPECT_FALSE(layer->isWorldAdded(WORLD_ID_2));
        EXPECT_EQ(layer->getObject("_switchToWorld2Button")->getColor(), palette::PartsBaseObj::_color3BGray);
        EXPECT_EQ(layer->getObject("node_btn_switch2")->getChildrenCount(), 2u); // no effect ran
        EXPECT_TRUE(layer->isTouchEnabled());
    }
    ConfigTutorialState::destroyInstance();
}

// The cases are an accepted release with its effect, a refused one, and an accepted one whose
// effect has no timeline. A refusal without the timeline would add nothing, as no effect runs
// then.
INSTANTIATE_TEST_SUITE_P(AcceptedOrRefused, WorldMapReleaseTest,
                         ::testing::Values(std::make_tuple(0, false), std::make_tuple(10, false),
                                           std::make_tuple(0, true)));

// ---- the map's section tutorial

class WorldMapTutorialTest : public WorldMapLayerTest {
protected:
    // The parent's SetUp marks the map's tutorial as seen, so taking that back has to come after
    // it.
    void SetUp() override {
        WorldMapLayerTest::SetUp();
        TAccount account; // past the first-run tutorial
        account.accountId = kAccount;
        account.registerStatus = 1;
        TAccountDao::updateEntity(account);
        fixture::setSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 0, false);
        country(1, 1, 1, 1, true);
    }
    // Looks the overlay up by its tag on each call and gives null once it is off the map, so
    // callers should ask again rather than keep the pointer.
    static TutorialMessageParts* overlay(WorldMapLayer* layer) {
        return dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(WorldMapLayer::kSectionTutorialTag));
    }
    // Reads the test server's request list, so startServer() must come first.
    std::size_t count(const std::string& path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
    }
};

TEST_F(WorldMapTutorialTest, TheMapExplainsItselfOnceAndIsUsableAfterwards) {
    startServer("main-road");
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[{"textString":"Pick a country."}]}})");
    // This row ties the map's tutorial id to a story unit, and the reply above supplies the unit's
    // single line of text.
    MTutorial row;
    row.tutorialId = ConfigTutorialState::getTutorialIdBySceneType(SCENE_QUEST_WORLDMAP, 0);
    row.storyUnitId = 9002;
    MTutorialDao::updateEntity(row);

    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return overlay(layer) && overlay(layer)->isWindowVisible(); }, 10s));
    EXPECT_EQ(count("tutorial/exec/start"), 1u);
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The condition does work of its own: each poll moves the message on until the finish
            // request is seen. The overlay is fetched anew each time because it may leave the map
            // between two polls.
            if (TutorialMessageParts* parts = overlay(layer)) parts->advanceMessage();
            return count("tutorial/exec/finish") == 1;
        },
        10s));
    ASSERT_TRUE(pumpUntil([&] { return overlay(layer) == nullptr; }, 10s)) << "the finish reply takes it off";
    EXPECT_EQ(currentType(), SCENE_QUEST_WORLDMAP);
    EXPECT_TRUE(layer->isTouchEnabled());
}

TEST_F(WorldMapTutorialTest, ATutorialWithoutItsStoryLeavesTheMapUsable) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({102});
    startServer("main-road");
    WorldMapLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == 1; }, 10s));
    // The server has the start; its reply is handled once nothing is queued or in flight.
    ASSERT_TRUE(pumpUntil(
        [] {
            return HttpRequestCommon::getInstance()->queueSize() == 0 &&
                   HttpRequestCommon::getInstance()->getInFlightCount() == 0;
        },
        10s));
    frames(30); // the overlay comes and finds no story
    EXPECT_EQ(overlay(layer), nullptr);
    // A tutorial that could not be shown is not reported as finished.
    EXPECT_EQ(count("tutorial/exec/finish"), 0u);
    EXPECT_EQ(currentType(), SCENE_QUEST_WORLDMAP);
    EXPECT_TRUE(layer->isTouchEnabled());
}

} // namespace
