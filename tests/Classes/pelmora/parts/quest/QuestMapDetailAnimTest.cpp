// The area map's progress animations: which unseen area effect is animated, the icon
// change and the area opening with the viewed-effect registration against the fixture
// server, the prince figure holders and the jump-in that opens the quest list.
#include <gtest/gtest.h>

#include <limits>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/ISceneManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
// The same number is given to PlatformUtils as a string, stored in the account-keyed rows and
// written out literally in the canned server replies. All of these must agree, or a reply or a
// status row would belong to another account than the one the map works for.
constexpr std::int64_t kAccount = 100001;
// Used in two ways that both need the exact text: as the key of a canned reply and in `sent()`,
// which compares whole paths.
constexpr const char* kRegister = "quest/play/registerAreaEffectStatus";

// Records the scene changes it is asked for and makes no scene.
struct RecordingScenes : ISceneManager {
    // Filled by `changeScene` alone. A push or a run leaves no entry, so an empty list says
    // nothing about those two.
    std::vector<int> changes;
    bool init() override { return true; }
    engine::Scene* nextScene() override { return nullptr; }
    engine::Scene* previousScene() override { return nullptr; }
    engine::Scene* runWithScene(int, SceneParameter* p) override { return drop(p); }
    engine::Scene* changeScene(int type, SceneParameter* p) override {
        changes.push_back(type);
        return drop(p);
    }
    engine::Scene* pushScene(int, SceneParameter* p) override { return drop(p); }
    void popScene() override {}
    engine::Scene* createScene(int, SceneParameter* p) override { return drop(p); }
    static engine::Scene* drop(SceneParameter* p) {
        delete p;
        return nullptr;
    }
};

// Country 5 with two areas (11 and 12, buttons 1 and 2, roads 1 and 2); area 12 opens
// once quest 1 is cleared: effect 1 (priority 0) hides it, effect 2 (priority 1) shows it.
class QuestMapDetailAnimTest : public CustomClassPartsFixture {
protected:
    // The map is built here but not yet put into the scene. It reads the tables when it enters, so
    // a test may still change rows after SetUp, as long as it does so before `enter()`.
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without the variable the resources are looked for under the working directory, so the
        // tests then have to run from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        fixture::FixtureServerOptions options;
        options.scenarioDir = fixture::Scenario::path("startup");
        server = std::make_unique<fixture::FixtureServer>(options);
        // The server has to be up before the game's requests are pointed at it in the next line. A
        // failed start ends SetUp here and googletest skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(server->start());
        requestfixture::useFixtureGameServer(*server);
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        ConfigLogin::getInstance()->_gameServerId = 1;
        // The clock is set inside the default effect window of 1 June to 1 July 2026. The
        // "predecessor ended" case uses this very instant as its end date, so moving the time
        // changes what that case checks.
        TimeSyncLogic::getInstance()->setServerTime("2026-06-15 12:00:00");
        // The manager gets the address of a fixture member, which is why TearDown has to take it
        // back before the fixture is destroyed.
        ApplicationManager::getInstance()->setSceneManager(&scenes);
        // The list is static and outlives a single map, so ids from an earlier test would leak
        // into this one. It is cleared here and again in TearDown.
        QuestMapDetail::areaIdList.clear();
        ConfigQuest::getInstance()->areaGroupId = 5;

        seedTables();
        freshMap(true);
    }
    // Quest 1 of area 11 opens area 12; the roads are numbered as the areas.
    void seedTables() {
        TAccount account;
        account.accountId = kAccount;
        account.registerStatus = 1;
        TAccountDao::updateEntity(account);
        MAreaGroup group;
        group.areaGroupId = 5;
        MAreaGroupDao::updateEntity(group);
        // n = 1 gives area 11 with road 1 and ico_area_1.png, n = 2 gives area 12 with road 2 and
        // ico_area_2.png. The tests rely on button n standing for area 10 + n.
        for (int n : {1, 2}) {
            MArea area;
            area.areaId = 10 + n;
            area.areaGroupId = 5;
            area.roadId = n;
            area.areaIconImageId = "ico_area_" + std::to_string(n) + ".png";
            MAreaDao::updateEntity(area);
        }
        // An effect names only its trigger quest. The way to the area goes through the group:
        // quest 1 is in group 77, and group 77 is in area 11.
        MQuest quest;
        quest.questId = 1;
        quest.questGroupId = 77;
        MQuestDao::updateEntity(quest);
        MQuestGroup group77;
        group77.questGroupId = 77;
        group77.areaId = 11;
        MQuestGroupDao::updateEntity(group77);
        // Play status 2 is what counts as cleared; the "trigger not cleared" case puts 1 here and
        // the animation disappears.
        played(1, 2);
        effect(1, 0, 0, "");
        effect(2, 1, 1, "");
        // Only effect 2 gets a status row, with view status 0 for unseen, which makes it the one
        // candidate for an animation. Effect 1 serves merely as its predecessor.
        status(2, 0);
    }
    // Drops the tables that `seedTables()` fills, plus the area status. A test that fills others,
    // such as the cards or the badges, has to drop those itself at its end.
    void dropTables() {
        for (auto destroy :
             {&MAreaDao::destroyInstance, &MAreaEffectDao::destroyInstance, &MAreaGroupDao::destroyInstance,
              &MQuestDao::destroyInstance, &MQuestGroupDao::destroyInstance, &TAccountDao::destroyInstance,
              &TAreaEffectStatusDao::destroyInstance, &TAreaStatusDao::destroyInstance,
              &TQuestStatusDao::destroyInstance})
            destroy();
    }
    // Replaces the current map by one with freshly made members, so a test can run several cases.
    // The new map is not in the scene until `enter()`. The counters `starts` and `ends` are not
    // reset, so they run on over several maps.
    void freshMap(bool withEffectHolder) {
        if (map && map->getParent()) map->removeFromParent();
        map = QuestMapDetail::create();
        map->setContentSize(engine::Size(320, 470));
        for (int n : {1, 2}) {
            auto* button = engine::ControlButton::create();
            button->setContentSize(engine::Size(60, 40));
            button->setPosition(engine::Vec2(80.f * n, 200));
            // The map finds its buttons and roads by these names, so the number in the name ties a
            // button to its place in the area list.
            member("btn_area_" + std::to_string(n), button);
            member("img_road_" + std::to_string(n), engine::Sprite::create());
        }
        // Background and effect holder start hidden, so a test that finds the holder visible knows
        // that an animation has shown it.
        member("area_back_ground", engine::Node::create())->setVisible(false);
        if (withEffectHolder) member("node_area_effect", engine::Node::create())->setVisible(false);
        map->setOpenAreaEffectFunctions([this] { ++starts; }, [this] { ++ends; });
    }
    void TearDown() override {
        // Requests still queued are given up to 3000 frames to finish while the server is alive,
        // so that no reply of this test arrives during the next one.
        testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 3000);
        // The scene drops its children in the next line and the map may be freed with them, so the
        // pointer is cleared first.
        map = nullptr;
        scene->removeAllChildren();
        server->stop();
        engine::HttpClient::destroyInstance();
        // `scenes` dies with this fixture; a manager still pointing to it would be called by the
        // next scene change.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        ApplicationManager::getInstance()->clearSceneHistory();
        dropTables();
        ConfigQuest::destroyInstance();
        QuestMapDetail::areaIdList.clear();
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::resetForTests();
        engine::JniRegistry::getInstance()->clear();
        ConfigEnvironment::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // Does by hand what loading a layout does: the node becomes a child of the map and is
    // registered under its name, so that `getObject` finds it. The qualified call runs the base
    // class version even if the map overrides it. The node is returned so that callers can set it
    // up in the same expression.
    engine::Node* member(const std::string& name, engine::Node* node) {
        map->addChild(node);
        map->PartsBaseObj::onAssignCCBMemberVariable(name.c_str(), node);
        return node;
    }
    // Writing a quest a second time replaces its row, which lets a case turn the seeded status 2
    // back into 1.
    static void played(std::int64_t quest, int playStatus) {
        TQuestStatus s;
        s.accountId = kAccount;
        s.questId = quest;
        s.playStatus = playStatus;
        TQuestStatusDao::updateEntity(s);
    }
    // The defaults describe an effect on area 12 that quest 1 triggers and that is valid at the
    // fixture's clock. `visible` tells whether the area's icon shows once the effect holds, and
    // `priority` orders the effects of one area: the predecessor is the row exactly one lower. An
    // existing id is overwritten.
    static void effect(int id, int priority, int visible, const char* icon, std::int64_t trigger = 1,
                       int area = 12, const char* from = "2026-06-01 00:00:00",
                       const char* to = "2026-07-01 00:00:00") {
        MAreaEffect e;
        e.areaEffectId = id;
        e.targetAreaId = area;
        e.triggerQuestId = trigger;
        e.areaIconVisible = visible;
        e.iconImageName = icon;
        e.targetPriority = priority;
        e.effectStartDate = from;
        e.effectEndDate = to;
        MAreaEffectDao::updateEntity(e);
    }
    // View status 0 is unseen and 1 is seen; only an unseen effect can be animated.
    static void status(int effectId, int view) {
        TAreaEffectStatus s;
        s.accountId = kAccount;
        s.areaEffectId = effectId;
        s.viewStatus = view;
        TAreaEffectStatusDao::updateEntity(s);
    }
    // Adding the map to the running scene makes it enter, and that is when it picks the effect to
    // animate and hides what waits for it. Rows and fields such as `world2Type` must be set
    // before.
    void enter() { scene->addChild(map); }
    // Frames until done() holds, at most as many as `bound` of the app's clock holds.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        // The bound becomes a number of frames, for example 3s gives 3000 / 1000.0 = 3.0 seconds'
        // worth. Dividing by 1000.0 rather than 1000 keeps fractions of a second. The result is
        // false if the frames run out first.
        return testsupport::runFramesUntil(done, testsupport::framesIn(bound.count() / 1000.0));
    }
    // Counts the requests the server has received on this path since it started, so a test can
    // tell one registration from two.
    int sent(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    engine::Node* button(int n) { return map->getObject(("btn_area_" + std::to_string(n)).c_str()); }

    RecordingScenes scenes;
    std::unique_ptr<fixture::FixtureServer> server;
    QuestMapDetail* map = nullptr;
    // Counted by the two callbacks given to each new map: how often an area opening was announced
    // and how often it was finished.
    int starts = 0;
    int ends = 0;
};

// A change the map defers by a second goes with its parameter once the second has passed; one
// dropped with the map (another change came first) frees its parameter.
TEST_F(QuestMapDetailAnimTest, ADeferredChangeTakesItsParameterOrFreesItWithTheMap) {
    // Holds a reference to the test's counter, so the number of living parameters can still be
    // read after the map or the scene manager has deleted one. The destructor runs through a
    // `SceneParameter` pointer.
    struct Counted : SceneParameter {
        explicit Counted(int& alive) : alive(alive) { ++alive; }
        ~Counted() override { --alive; }
        int& alive;
    };
    int alive = 0;
    enter();
    map->waitchangeScene(SceneBuildInfo(SCENE_TOP_PAGE, new Counted(alive)));
    frames(10);
    EXPECT_TRUE(scenes.changes.empty()) << "not before the second";
    // While the change is pending the map is the one holding the parameter, so it must still be
    // alive here.
    EXPECT_EQ(alive, 1);
    ASSERT_TRUE(pumpUntil([&] { return !scenes.changes.empty(); }, 3s));
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_TOP_PAGE});
    EXPECT_EQ(alive, 0) << "handed over with the change";

    // The three methods share one signature, so a single loop can call them through a member
    // pointer. Each gets its own map, since removing the map is the point of the check.
    for (auto wait : {&QuestMapDetail::waitchangeScene, &QuestMapDetail::waitPushScene,
                      &QuestMapDetail::waitrunWithScene}) {
        freshMap(false);
        enter();
        (map->*wait)(SceneBuildInfo(SCENE_TOP_PAGE, new Counted(alive)));
        EXPECT_EQ(alive, 1);
        // The change is still pending here. Nobody else knows the parameter, so it has to be freed
        // with the map, which the count of 0 confirms.
        map->removeFromParent(); // another change took the screen first
        map = nullptr;
        frames(40);
        EXPECT_EQ(alive, 0);
    }
    // Still only the change from the first part: the `waitchangeScene` of the removed map did not
    // fire later. Pushes and runs are not recorded, so for them only the freed parameter counts.
    EXPECT_EQ(scenes.changes.size(), 1u);
}

// A finished quest or a registered area effect opens the map again; a failed request goes to
// the home screen; other replies change nothing.
TEST_F(QuestMapDetailAnimTest, RepliesReopenTheMapAndAnErrorGoesHome) {
    // The register path appears twice on purpose: the same request reopens the map when it
    // succeeds and leads to the home screen when it fails.
    const struct {
        const char* path;
        bool error;
        std::vector<int> changes;
    } cases[] = {
        {"quest/play/finish", false, {SCENE_QUEST_MAP_DETAIL}},
        {kRegister, false, {SCENE_QUEST_MAP_DETAIL}},
        {"quest/play/start", false, {}},
        {kRegister, true, {SCENE_TOP_PAGE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        scenes.changes.clear();
        // Each case starts with the manager unlocked, so that a change made in the case before
        // cannot hold back the one expected now.
        ApplicationManager::getInstance()->unLock();
        // The handlers are called directly, without a server and without entering the scene. The
        // null argument works because these cases are decided by the path alone.
        if (c.error)
            map->eventConnectionError(c.path, nullptr);
        else
            map->eventConnectionEnd(c.path, nullptr);
        EXPECT_EQ(scenes.changes, c.changes);
    }
}

TEST_F(QuestMapDetailAnimTest, OnlyAClearedEffectWithAValidPredecessorIsAnimated) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool icon;
        bool open;
    };
    // Each case alters the seeded rows in one respect. The icon flag follows from effect 2 naming
    // an icon, the open flag from the area being hidden under effect 1 and shown under effect 2.
    const Case cases[] = {
        {"hidden before, shown now", [] {}, false, true},
        {"an icon appears too", [] { effect(2, 1, 1, "ico_new.png"); }, true, true},
        {"an icon alone",
         [] {
             // With effect 1 already showing the area there is nothing to open, so only the change
             // of its icon is left.
             effect(1, 0, 1, "");
             effect(2, 1, 1, "ico_new.png");
         },
         true, false},
        {"already seen", [] { status(2, 1); }, false, false},
        {"trigger not cleared", [] { played(1, 1); }, false, false},
        {"no predecessor",
         [] {
             // Dropping the table removes effect 1 as well; effect 2 is put back alone and finds
             // no row at priority 0.
             MAreaEffectDao::destroyInstance();
             effect(2, 1, 1, "");
         },
         false, false},
        {"predecessor ended",
         [] { effect(1, 0, 0, "", 1, 12, "2026-06-01 00:00:00", "2026-06-15 12:00:00"); }, false, false},
    };
    for (const Case& c : cases) {
        // A change made by one case would remain for the next, so the tables are rebuilt before
        // each.
        dropTables();
        seedTables();
        c.change();
        freshMap(true);
        enter();
        EXPECT_EQ(map->iconChangeParam.enable, c.icon) << c.what;
        EXPECT_EQ(map->addAreaParam.enable, c.open) << c.what;
        if (c.open) {
            EXPECT_EQ(map->areaEffectStatus.areaEffectId, 2) << c.what;
            EXPECT_EQ(map->addAreaParam.targetButton, button(2)) << c.what;
            // The road revealed with area 12 is road 1, that of area 11 where trigger quest 1
            // lies, and not road 2, which area 12 itself carries.
            EXPECT_EQ(map->addAreaParam.roadName, "img_road_1") << c.what;
            EXPECT_FALSE(button(2)->isVisible()) << c.what << ": hidden until the opening plays";
            EXPECT_FALSE(map->getObject("img_road_1")->isVisible()) << c.what;
            EXPECT_TRUE(map->isAreaAnimReserved) << c.what;
        }
        // Area 11 has no effect of its own here, so none of the cases may hide it.
        EXPECT_TRUE(button(1)->isVisible()) << c.what;
    }
}

// The row one priority below is found without overflow: the lowest priority has none, even
// when a row of the highest priority stands where a wrapped difference would land.
TEST_F(QuestMapDetailAnimTest, ThePredecessorOfTheLowestPriorityIsNone) {
    MAreaEffectDao::destroyInstance();
    // Lowest minus one would wrap round to the highest value, so a careless subtraction for effect
    // 8 would find this row and return effect 7.
    effect(7, std::numeric_limits<int>::max(), 1, "");
    effect(8, std::numeric_limits<int>::min(), 1, "");
    effect(9, std::numeric_limits<int>::min() + 1, 1, "");
    // The time lies inside the effects' default window, so a missing predecessor can only come
    // from the priorities and not from the dates.
    const std::int64_t now = DateUtil::timeValueOf("2026-06-10 00:00:00");
    // Id 0 is that of an empty row, the sign for "no predecessor".
    EXPECT_EQ(
        testsupport::TestAccess::previousAreaEffectOf<QuestMapDetail>(MAreaEffectDao::selectById(8), now)
            .areaEffectId,
        0);
    // The counterpart: lowest plus one does have a row below it, at the lowest priority, so the
    // guard must not refuse this one.
    EXPECT_EQ(
        testsupport::TestAccess::previousAreaEffectOf<QuestMapDetail>(MAreaEffectDao::selectById(9), now)
            .areaEffectId,
        8);
    MAreaEffectDao::destroyInstance();
}

TEST_F(QuestMapDetailAnimTest, OnlyTheFirstUnseenStatusOfTheCountryCounts) {
    // Effect 1 belongs to another country; effects 3 and 4 open area 12, effect 5 area 11.
    MAreaEffectDao::destroyInstance();
    TAreaEffectStatusDao::destroyInstance();
    // Area 99 is in group 6 while the fixture shows group 5. Its unseen effect 1 has the lowest id
    // and must be passed over.
    MArea other;
    other.areaId = 99;
    other.areaGroupId = 6;
    MAreaDao::updateEntity(other);
    effect(1, 1, 1, "", 1, 99);
    // Effects 3 and 6 are the hiding predecessors at priority 0 and get no status row. Effects 4
    // and 5, one priority higher, are both unseen, so two openings compete and one is played per
    // visit.
    effect(3, 0, 0, "");
    effect(4, 1, 1, "");
    effect(6, 0, 0, "", 1, 11);
    effect(5, 1, 1, "", 1, 11);
    for (int id : {1, 4, 5})
        status(id, 0);
    freshMap(true);
    enter();
    EXPECT_EQ(map->areaEffectStatus.areaEffectId, 4) << "the first unseen row of this country";
    EXPECT_EQ(map->addAreaParam.targetButton, button(2));
    EXPECT_FALSE(button(1)->isVisible()) << "area 11 waits hidden for its own opening after the reload";
}

TEST_F(QuestMapDetailAnimTest, AreaOpeningRevealsTheAreaAndRegistersTheViewOnce) {
    server->setReply(kRegister,
                     R"({"status":0,"result":{"accountId":100001,"areaEffectId":2,"viewStatus":1}})");
    enter();
    ASSERT_TRUE(map->addAreaParam.enable);
    // No icon is named by the effect, so the icon change declines and the opening is free to play.
    EXPECT_FALSE(map->showIconChangeAnim());
    EXPECT_TRUE(map->showNewAreaOpenedAnim());
    EXPECT_FALSE(map->showNewAreaOpenedAnim()) << "the opening plays once";
    engine::Node* holder = map->getObject("node_area_effect");
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    // The holder is moved onto the button, so the effect appears where the area is.
    EXPECT_EQ(holder->getPosition(), button(2)->getPosition());
    seconds(0.35f); // past the first call point
    EXPECT_TRUE(button(2)->isVisible());
    EXPECT_TRUE(map->getObject("img_road_1")->isVisible());
    // About 1.15 s have passed in total: the effect has removed itself, the end callback has run
    // and the background is hidden again.
    seconds(0.8f);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(map->getObject("area_back_ground")->isVisible());
    // The view is registered over the network and the reply reopens the map, hence a wait with a
    // bound instead of a fixed time.
    ASSERT_TRUE(pumpUntil([&] { return !scenes.changes.empty(); }, 10s));
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_QUEST_MAP_DETAIL}) << "the map is rebuilt";
    ASSERT_EQ(sent(kRegister), 1);
    // Only the effect id is the request's own field, and it travels as a string, not as a number.
    EXPECT_EQ(requestfixture::ownFields(server->requests().back()), R"({"areaEffectId":"2"})");
    // The row was seeded with 0; the 1 comes from the server's reply, which has been stored in the
    // table. The effect thus counts as seen when the map is rebuilt.
    EXPECT_EQ(TAreaEffectStatusDao::selectById(kAccount, 2).viewStatus, 1);

    // Calls the animation directly, past the check in `showNewAreaOpenedAnim` that already refused
    // a second run. The time and frames after it give a wrong second request the chance to show
    // up.
    map->showAreaAnim(); // a second opening sends nothing more
    seconds(1.2f);
    frames(30);
    EXPECT_EQ(sent(kRegister), 1);
}

TEST_F(QuestMapDetailAnimTest, AnAreaOpeningWithoutItsTimelineStillRevealsTheAreaAndGoesOn) {
    server->setReply(kRegister,
                     R"({"status":0,"result":{"accountId":100001,"areaEffectId":2,"viewStatus":1}})");
    enter();
    // While this object lives, the opening's layout is found without its "Default Timeline". It
    // has to stay in scope until the animation has been started.
    const testsupport::LayoutWithoutTimelines layout("ccbi/parts/anim/country/AreaAdd", {"Default Timeline"});
    ASSERT_TRUE(layout.ok());
    ASSERT_TRUE(map->showNewAreaOpenedAnim());
    // A few frames are enough: with no timeline to wait for, revealing the area, clearing the
    // holder and reporting the end must happen practically at once.
    frames(3);
    EXPECT_TRUE(button(2)->isVisible());
    EXPECT_EQ(map->getObject("node_area_effect")->getChildrenCount(), 0u);
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(pumpUntil([&] { return !scenes.changes.empty(); }, 10s));
    EXPECT_EQ(sent(kRegister), 1);
}

TEST_F(QuestMapDetailAnimTest, IconChangeShowsBothIconsAndWaitsForAPendingOpening) {
    // Effect 1 still hides the area, so this gives both an icon change and an opening.
    effect(2, 1, 1, "ico_new.png");
    enter();
    ASSERT_TRUE(map->iconChangeParam.enable);
    EXPECT_EQ(map->iconChangeParam.areaId, 12);
    EXPECT_EQ(map->iconChangeParam.afterCountryImage, "images/ui/ico_new.png");
    // The old picture is the area's own icon from its master row, the new one comes from the
    // effect.
    EXPECT_EQ(map->iconChangeParam.beforeCountryImage, "images/ui/ico_area_2.png");
    EXPECT_EQ(map->nextIconArea.areaId, 12);
    ASSERT_TRUE(map->showIconChangeAnim());
    engine::Node* holder = map->getObject("node_area_effect");
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* part = dynamic_cast<PartsBase*>(holder->getChildren().front());
    ASSERT_NE(part, nullptr);
    auto* label = dynamic_cast<engine::Label*>(part->getObject("after_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), map->iconChangeParam.areaName);
    seconds(1.5f);
    // Long enough for the icon change to finish and for a request to be sent if there were one.
    // Registering now would reopen the map before the area has opened.
    frames(30);
    EXPECT_EQ(holder->getChildrenCount(), 1u) << "the icon change stays until the map is rebuilt";
    EXPECT_EQ(sent(kRegister), 0) << "the opening still pending registers the view";
}

TEST_F(QuestMapDetailAnimTest, IconChangeAloneRegistersTheView) {
    server->setReply(kRegister,
                     R"({"status":0,"result":{"accountId":100001,"areaEffectId":2,"viewStatus":1}})");
    // With the area visible before and after, no opening is pending, so the icon change itself has
    // to send the registration.
    effect(1, 0, 1, "");
    effect(2, 1, 1, "ico_new.png");
    enter();
    ASSERT_TRUE(map->showIconChangeAnim());
    ASSERT_TRUE(pumpUntil([&] { return !scenes.changes.empty(); }, 10s));
    EXPECT_EQ(sent(kRegister), 1);
}

TEST_F(QuestMapDetailAnimTest, MissingEffectHolderLeavesTheMapUsable) {
    effect(1, 0, 1, "");
    effect(2, 1, 1, "ico_new.png");
    // Replaces the map from SetUp by one that has no `node_area_effect`.
    freshMap(false);
    enter();
    ASSERT_TRUE(map->iconChangeParam.enable);
    EXPECT_FALSE(button(2)->isVisible());
    // The false result tells the caller that no animation will report its end. The button hidden
    // on entering must be shown by the same call, as nothing else would reveal it later.
    EXPECT_FALSE(map->showIconChangeAnim()) << "nothing plays, so the screen's queue goes on";
    EXPECT_TRUE(button(2)->isVisible());
    EXPECT_FALSE(map->getObject("area_back_ground")->isVisible());
}

TEST_F(QuestMapDetailAnimTest, FigureHoldersFoldWhenHidden) {
    auto* b = dynamic_cast<engine::ControlButton*>(button(1));
    // Both card ids are 0, so the holders are made but stay without figures. The map is not
    // entered; the method needs only the button.
    map->setupChibiSelfy(b, 0, 0, true, nullptr);
    ASSERT_NE(b->getChildByTag(105), nullptr);
    ASSERT_NE(b->getChildByTag(106), nullptr);
    EXPECT_FLOAT_EQ(b->getChildByTag(105)->getScaleY(), 1.0f);
    EXPECT_EQ(b->getChildByTag(105)->getContentSize(), engine::Size(40, 40));
    const std::size_t children = b->getChildrenCount();
    // A second call must reuse the holders found by their tags 105 (player) and 106 (story). The
    // flag decides only whether the player's holder is unfolded.
    map->setupChibiSelfy(b, 0, 0, false, nullptr);
    EXPECT_FLOAT_EQ(b->getChildByTag(105)->getScaleY(), 0.0f) << "an existing player holder folds";
    EXPECT_FLOAT_EQ(b->getChildByTag(106)->getScaleY(), 1.0f) << "an existing story holder stays";
    EXPECT_EQ(b->getChildrenCount(), children) << "no second holder";
}

TEST_F(QuestMapDetailAnimTest, JumpInRaisesTheMarkersAndOpensTheQuestList) {
    auto* b = dynamic_cast<engine::ControlButton*>(button(1));
    map->setupChibiSelfy(b, 0, 0, false, nullptr);
    engine::Node* next = engine::Node::create();
    // Tags are how the map finds the markers on a button: 103 is the next-quest marker and 104 the
    // labelled badge.
    next->setTag(103);
    b->addChild(next);
    LabeledAttensionBadge* badge = LabeledAttensionBadge::createFromFile();
    ASSERT_NE(badge, nullptr);
    badge->setTag(104);
    b->addChild(badge);
    enter();
    // The last area and the selected one differ, which makes the player's holder unfold as if the
    // prince arrived from elsewhere.
    map->lastSelectedAreaId = 12;
    ConfigQuest::getInstance()->selectAreaId = 11;
    map->showChibiJumpIn(b);
    // The markers are placed from the button's height: at a height of 40 the next marker stands at
    // 102 and the badge at 87.
    const float h = b->getContentSize().height;
    EXPECT_FLOAT_EQ(b->getChildByTag(105)->getPositionX(), -20.f) << "no figure anywhere: moved aside";
    EXPECT_FLOAT_EQ(next->getPositionY(), h + 62);
    EXPECT_FLOAT_EQ(badge->getPositionY(), h + 47);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(b->getChildByTag(105)->getScaleY(), 1.0f) << "another area: the holder unfolds";
    EXPECT_TRUE(scenes.changes.empty());
    // About 1.3 s after the start the quest list is asked for; at 0.3 s it must not have been, so
    // that the jump can be seen.
    seconds(1.0f);
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_QUEST_LIST});
}

// The two figures of a button: story prince 42 in holder 106, the player's prince 43 in 105.
TEST_F(QuestMapDetailAnimTest, FiguresStandForTheirCardsAndCheerThroughTheJumpIn) {
    // The cards get their rows before the figures are set up from their ids.
    for (int cardId : {42, 43}) {
        MCard card;
        card.cardId = cardId;
        MCardDao::updateEntity(card);
    }
    auto* b = dynamic_cast<engine::ControlButton*>(button(1));
    int taps = 0;
    map->setupChibiSelfy(b, 43, 42, true, [&](AreaStorySDPrince*) { ++taps; });
    // Each holder carries its figure as the child with tag 109. The holder itself must exist, as
    // it is used without a check.
    auto figure = [&](int holder) {
        return dynamic_cast<AreaStorySDPrince*>(b->getChildByTag(holder)->getChildByTag(109));
    };
    AreaStorySDPrince* story = figure(106);
    AreaStorySDPrince* player = figure(105);
    ASSERT_NE(story, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(story->getPosition(), engine::Vec2(5, 35));
    EXPECT_EQ(player->getPosition(), engine::Vec2(35, 35));
    ASSERT_NE(story->getSelfy(), nullptr);
    EXPECT_FLOAT_EQ(story->getSelfy()->getScale(), 1.3f);
    story->onClickedSerifButton(nullptr, 0);
    EXPECT_EQ(taps, 1);

    enter();
    map->lastSelectedAreaId = 12;
    ConfigQuest::getInstance()->selectAreaId = 11;
    map->showChibiJumpIn(b);
    EXPECT_FLOAT_EQ(b->getChildByTag(105)->getPositionX(), 0.f) << "a figure stands there: not moved";
    // The two figures cheer one after the other. The player starts at once and is back to waiting
    // by 0.8 s; the story prince is cheering by 0.3 s and waiting by 1.0 s. The quest list follows
    // only after that, by 1.3 s.
    EXPECT_EQ(testsupport::dumpedField(player->getSelfy(), "motion"), "win");
    EXPECT_NE(testsupport::dumpedField(story->getSelfy(), "motion"), "win");
    seconds(0.3f);
    EXPECT_EQ(testsupport::dumpedField(story->getSelfy(), "motion"), "win");
    seconds(0.5f);
    EXPECT_EQ(testsupport::dumpedField(player->getSelfy(), "motion"), "wait");
    EXPECT_EQ(testsupport::dumpedField(story->getSelfy(), "motion"), "win");
    seconds(0.2f);
    EXPECT_EQ(testsupport::dumpedField(story->getSelfy(), "motion"), "wait");
    EXPECT_TRUE(scenes.changes.empty());
    seconds(0.3f);
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_QUEST_LIST});
    MCardDao::destroyInstance();
}

TEST_F(QuestMapDetailAnimTest, FocusCheersTheFiguresAndAStoryFigureKeepsTheMarkersUp) {
    MCard card;
    card.cardId = 42;
    MCardDao::updateEntity(card);
    auto* b = dynamic_cast<engine::ControlButton*>(button(1));
    // The same card for both holders is allowed and still gives two separate figures.
    map->setupChibiSelfy(b, 42, 42, false, nullptr);
    auto* story = dynamic_cast<AreaStorySDPrince*>(b->getChildByTag(106)->getChildByTag(109));
    auto* player = dynamic_cast<AreaStorySDPrince*>(b->getChildByTag(105)->getChildByTag(109));
    ASSERT_NE(story, nullptr);
    ASSERT_NE(player, nullptr);
    LabeledAttensionBadge* badge = LabeledAttensionBadge::createFromFile();
    ASSERT_NE(badge, nullptr);
    badge->setTag(104);
    // A height the map would not choose by itself, so the check at the end can tell an untouched
    // badge from one that was moved.
    badge->setPositionY(300);
    b->addChild(badge);
    enter();
    // This is the button's number, not an area id: button 1 stands for area 11.
    map->focusedAreaBtnId = 1;
    map->showAreaFocusIn(true, false);
    EXPECT_EQ(testsupport::dumpedField(player->getSelfy(), "motion"), "win")
        << "at once, as the holders unfold";
    EXPECT_EQ(testsupport::dumpedField(story->getSelfy(), "motion"), "win");
    seconds(0.8f);
    EXPECT_EQ(testsupport::dumpedField(player->getSelfy(), "motion"), "wait");
    EXPECT_EQ(testsupport::dumpedField(story->getSelfy(), "motion"), "wait");

    map->lastSelectedAreaId = 11;
    // Kept before the focus leaves, because the step aside is checked relative to it: 15 further
    // right, wherever the holder stood.
    const float storyX = b->getChildByTag(106)->getPositionX();
    map->showAreaFocusOut();
    seconds(0.3f);
    EXPECT_FLOAT_EQ(b->getChildByTag(106)->getPositionX(), storyX + 15) << "the story figure steps aside";
    EXPECT_FLOAT_EQ(b->getChildByTag(105)->getScaleY(), 0.0f);
    EXPECT_FLOAT_EQ(badge->getPositionY(), 300.f) << "the badge stays above the story figure";
    MCardDao::destroyInstance();
}

} // namespace

namespace {

using QuestMapDetailButtonTest = QuestMapDetailAnimTest;

// A world-2 area with an open area story and a score quest of which one badge of two is won.
TEST_F(QuestMapDetailButtonTest, World2AreaCountsItsStoryAndShowsTheBadgesLeft) {
    // This row marks area 11 as open for the account.
    TAreaStatus open;
    open.accountId = kAccount;
    open.areaId = 11;
    TAreaStatusDao::updateEntity(open);
    MCard card;
    card.cardId = 42;
    MCardDao::updateEntity(card);
    // Makes a quest group of area 11 that is playable at the fixture's clock, together with the
    // account's status for it.
    auto group = [](std::int64_t id, int type, int comp) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = 11;
        g.questGroupType = type;
        g.compType = comp;
        g.playableStartDate = "2026-06-01 00:00:00";
        g.playableEndDate = "2026-07-01 00:00:00";
        MQuestGroupDao::updateEntity(g);
        TQuestGroupStatus s;
        s.accountId = kAccount;
        s.questGroupId = id;
        s.playStatus = 1;
        TQuestGroupStatusDao::updateEntity(s);
    };
    // Group 78 is the area story, joined to card 42 by the appearance row below; group 79 is the
    // score quest that owns the two badges.
    group(78, 12, 0);
    group(79, 5, 6);
    MQuestGroupAreaStoryAppearance story;
    story.questGroupId = 78;
    story.mainCardId = 42;
    MQuestGroupAreaStoryAppearanceDao::updateEntity(story);
    for (int id : {1, 2}) {
        MQuestGroupBadge badge;
        badge.questGroupBadgeId = id;
        badge.questGroupId = 79;
        MQuestGroupBadgeDao::updateEntity(badge);
    }
    // One of the two badges is won, so 2 - 1 = 1 is the number expected on the crown.
    TQuestGroupBadgeStatus won;
    won.accountId = kAccount;
    won.questGroupBadgeId = 1;
    TQuestGroupBadgeStatusDao::updateEntity(won);
    // Without effects no opening is pending, so area 11 gets its ordinary markers.
    MAreaEffectDao::destroyInstance();
    TAreaEffectStatusDao::destroyInstance();
    map->world2Type = 1;
    enter();

    EXPECT_EQ(map->areaStoryCount, 1);
    engine::Node* b = button(1);
    // With a button of 60 by 40 the badge is expected at y = 40 - 35 + 82 = 87, the crown at y =
    // 40 + 49 = 89 and x = 30 - 12 = 18.
    const engine::Size size = b->getContentSize();
    auto* crown = dynamic_cast<PartsBase*>(b->getChildByTag(110));
    ASSERT_NE(crown, nullptr);
    auto* left = dynamic_cast<engine::Label*>(crown->getObject("_badgeLabel"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getString(), "1");
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(b->getChildByTag(104));
    ASSERT_NE(badge, nullptr);
    // The story prince raises the markers above the figures.
    EXPECT_FLOAT_EQ(badge->getPositionY(), size.height - 35 + 82);
    EXPECT_FLOAT_EQ(crown->getPositionY(), size.height + 49);
    EXPECT_FLOAT_EQ(crown->getPositionX(), size.width * 0.5f - 12) << "beside the new-quest badge";
    EXPECT_NE(b->getChildByTag(105), nullptr);
    EXPECT_NE(b->getChildByTag(106), nullptr);
    // These tables are not among those `dropTables()` clears, so they would otherwise reach the
    // next test.
    MCardDao::destroyInstance();
    MQuestGroupAreaStoryAppearanceDao::destroyInstance();
    MQuestGroupBadgeDao::destroyInstance();
    TQuestGroupBadgeStatusDao::destroyInstance();
    TQuestGroupStatusDao::destroyInstance();
}

} // namespace

namespace {

// World-2 map: area 12 carries the main quest just opened; no detail-map effect shows the way.
TEST_F(QuestMapDetailAnimTest, World2OpeningScrollsThenPlaysAndFocusesTheNewArea) {
    // With the effects gone, the opening can only come from the area id set in `ConfigQuest`
    // below.
    MAreaEffectDao::destroyInstance();
    TAreaEffectStatusDao::destroyInstance();
    MQuestGroup main;
    main.questGroupId = 80;
    main.areaId = 12;
    main.questGroupType = 0;
    main.playableStartDate = "2026-06-01 00:00:00";
    main.playableEndDate = "2026-07-01 00:00:00";
    MQuestGroupDao::updateEntity(main);
    ConfigQuest::getInstance()->openMainQuestAeraId = 12;
    std::vector<bool> focusEnds;
    map->setCallbackFinishedEnteringAnim([&](bool afterOpen) { focusEnds.push_back(afterOpen); });
    std::vector<std::pair<bool, bool>> enables;
    // Records both flags of each call in order, since the first call on entering is the one that
    // matters.
    map->setAllButtonEnableFunction([&](bool a, bool b) { enables.emplace_back(a, b); });
    map->world2Type = 1;
    enter();
    ASSERT_TRUE(map->addAreaParam.enable);
    EXPECT_EQ(map->addAreaParam.targetButton, button(2));
    EXPECT_EQ(starts, 1);
    ASSERT_FALSE(enables.empty());
    EXPECT_EQ(enables.front(), std::make_pair(false, true)) << "the screen's buttons wait for the opening";

    ASSERT_TRUE(map->showNewAreaOpenedAnim());
    engine::Node* holder = map->getObject("node_area_effect");
    // At 0.9 s the map is still scrolling or pausing and the holder is empty; at 1.1 s the effect
    // is there. The checks lie on both sides of the start, so changing the delay means changing
    // these times.
    seconds(0.9f);
    EXPECT_EQ(holder->getChildrenCount(), 0u) << "the scrolling comes first";
    seconds(0.2f);
    EXPECT_EQ(holder->getChildrenCount(), 1u) << "0.5 s after the scrolling the area opens";
    // The flag is used up once the opening plays, so entering again does not play it again.
    EXPECT_FALSE(ConfigQuest::getInstance()->getHasNewOpenedArea());
    seconds(1.2f);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(ends, 1);
    // The focus-in runs after the opening has ended, so its callback needs this extra second.
    seconds(1.0f);
    ASSERT_FALSE(focusEnds.empty());
    EXPECT_TRUE(focusEnds.back()) << "the focus-in after the opening reports it";
    EXPECT_EQ(sent(kRegister), 0) << "world-2 openings register nothing";
}

} // namespace

namespace {

// The screen runs the focus-in of a world-2 map; entering alone must not report its end, or the
// screen would run its entry popups twice.
TEST_F(QuestMapDetailAnimTest, World2EntryReportsTheFocusEndOnlyFromTheFocusIn) {
    // Hides the fixture's counter of the same name: this one counts finished focus-ins, not
    // finished openings.
    int ends = 0;
    map->setCallbackFinishedEnteringAnim([&](bool) { ++ends; });
    map->world2Type = 1;
    enter();
    seconds(1.0f);
    EXPECT_EQ(ends, 0);
    map->showAreaFocusIn(false, false);
    seconds(1.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(QuestMapDetailButtonTest, AnEffectThatHidesTheIconKeepsTheAreasNumber) {
    // Both effects of area 12 now hide it, and the status row marks effect 2 as seen, so there is
    // nothing to animate either.
    effect(2, 1, 0, ""); // the cleared effect hides area 12
    status(2, 1);
    enter();
    EXPECT_FALSE(button(2)->isVisible());
    EXPECT_FALSE(map->getObject("img_road_1")->isVisible());
    EXPECT_EQ(button(2)->getTag(), 2);
    // The hidden area keeps its slot: index 0 is area 11 and index 1 is area 12, and button number
    // 2 is that index plus one. Leaving it out would shift the numbers of the areas after it.
    EXPECT_EQ(map->btnAreaIds, (std::vector<std::int64_t>{11, 12}));
    EXPECT_EQ(map->areaBtnIdMap.at(12), 2);
    EXPECT_EQ(button(2)->getChildByTag(101), nullptr) << "no name label";
    EXPECT_NE(button(1)->getChildByTag(101), nullptr);
    EXPECT_FALSE(map->addAreaParam.enable);
    EXPECT_FALSE(map->iconChangeParam.enable);
}

} // namespace

namespace {

// A plain picture of the given width in the texture cache under the path the map loads.
void registerPicture(const std::string& path, int width) {
    // Four rows of `width` pixels with four bytes each, all opaque white; a width of 23 takes 368
    // bytes.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(4 * width * 4), 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), width, 4));
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(&image, path), nullptr);
}

// Counts direct children only, so a label nested deeper in another part is not included.
int labelsOn(engine::Node* button) {
    int n = 0;
    for (engine::Node* child : button->getChildren())
        n += dynamic_cast<engine::Label*>(child) != nullptr;
    return n;
}

// Road areas by their area status: an open road shows its cost (road type 1 only) and loses
// its road piece, a locked one has no button, a passed one shows the passed-road picture.
TEST_F(QuestMapDetailButtonTest, RoadAreasFollowTheirAreaStatus) {
    registerPicture("images/ui/ico_00023.png", 23); // the widths tell the pictures apart
    registerPicture("images/ui/ico_00024.png", 24);
    registerPicture("images/ui/area_road.png", 40);
    // The map is not entered in this test, so it gets the account whose area status it looks up
    // from here.
    map->setAccountId(kAccount);
    struct Case {
        int type;
        int status; // -1: no area status row
        bool buttonShown;
        bool roadShown;
        int costLabels;
        float pictureWidth; // 0: the picture is left as it was
    };
    // Status 0 and 1 are open roads, 2 is locked and 4 is passed. Status 3 and a missing row leave
    // button and road as they were. For a passed road the type picks the picture: 23 wide for type
    // 1, 24 for type 2.
    const Case cases[] = {
        {1, 0, true, false, 1, 0}, {1, 1, true, false, 1, 0},  {2, 1, true, false, 0, 0},
        {1, 2, false, true, 0, 0}, {1, 4, true, false, 0, 23}, {2, 4, true, false, 0, 24},
        {1, 3, true, true, 0, 0},  {1, -1, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", status " + std::to_string(c.status));
        // Clears the row of the case before, so that status -1 really means no row.
        TAreaStatusDao::destroyInstance();
        if (c.status >= 0) {
            TAreaStatus s;
            s.accountId = kAccount;
            s.areaId = 11;
            s.playStatus = c.status;
            TAreaStatusDao::updateEntity(s);
        }
        engine::Node* road = map->getObject("img_road_1");
        // The road belongs to the map and is shared by the cases, so it must be shown again after
        // a case that hid it. The button is new each time.
        road->setVisible(true);
        auto* b = engine::ControlButton::create();
        b->setContentSize(engine::Size(60, 40));
        // A copy of the row is altered and passed on; the table keeps its seeded values.
        MArea area = MAreaDao::selectById(11);
        area.areaType = c.type;
        area.roadId = 1;
        // A button may bring labels of its own, so only the difference counts as cost labels.
        const int ownLabels = labelsOn(b); // the button's own title
        map->buttonSetting(b, area, 0, "images/ui/area_road.png", false);
        EXPECT_EQ(b->isVisible(), c.buttonShown);
        EXPECT_EQ(road->isVisible(), c.roadShown);
        EXPECT_EQ(labelsOn(b) - ownLabels, c.costLabels);
        EXPECT_FLOAT_EQ(b->getPreferredSize().width, c.pictureWidth);
    }
}

// Only reward types 1, 5 and 999 have a clear-reward marker; an event marker never joins a
// next-quest marker made before it in the same pass.
TEST_F(QuestMapDetailButtonTest, MarkersOnlyForKnownRewardsAndNoEventAfterANextMarker) {
    for (const auto& [type, markers] :
         std::vector<std::pair<int, std::size_t>>{{1, 1}, {5, 1}, {999, 1}, {2, 0}}) {
        auto* b = engine::ControlButton::create();
        b->setContentSize(engine::Size(60, 40));
        // The button's own children are subtracted, which leaves the markers added by the call.
        const std::size_t own = b->getChildrenCount();
        map->showClearRewardIcon(b, static_cast<GameObjectType>(type));
        EXPECT_EQ(b->getChildrenCount() - own, markers) << "reward type " << type;
    }
    const MArea area = MAreaDao::selectById(11);
    auto* first = engine::ControlButton::create();
    auto* second = engine::ControlButton::create();
    const std::size_t own = first->getChildrenCount();
    map->showEventIcon(first, area);
    ASSERT_EQ(first->getChildrenCount() - own, 1u) << "an event marker while no next marker exists";
    map->showNextIcon(first, area, false);
    // The map remembers the next marker in this field. From here on an event marker is refused
    // even on another button, as the call for `second` shows.
    ASSERT_NE(map->nextIcon, nullptr);
    map->showEventIcon(second, area);
    EXPECT_EQ(second->getChildrenCount(), own);
}

// The map's background and area effects are named by master rows and reach the texture and
// layout loaders, which take an absolute name as it is and resolve a ".." against the
// resources: neither may bring a file from elsewhere onto the map.
TEST_F(QuestMapDetailButtonTest, NamesOutsideTheResourcesLoadNoBackgroundAndNoEffect) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string resources = std::string(src ? src : ".") + "/resources/";
    const std::string picture = "images/hideout/hideout_gauge_bar.png";
    const std::string effect = "ccbi/parts/anim/country/ItemIcon1";
    testsupport::TempDir tmp("pelmora-map-names");
    // Real, loadable files are copied, so a refusal must come from the name and not from a missing
    // or broken file.
    std::filesystem::copy_file(resources + picture, tmp.path() + "/bg.png");
    std::filesystem::copy_file(resources + effect + ".ccbi", tmp.path() + "/effect.ccbi");
    auto* bg = dynamic_cast<engine::Sprite*>(member("img_bg", engine::Sprite::create()));
    // The second case uses absolute names, the third climbs with ".." and ends at the same
    // resource files as the first. Effect names carry no extension.
    const struct {
        std::string background;
        std::string effect;
        bool loaded;
    } cases[] = {
        {picture, effect, true},
        {tmp.path() + "/bg.png", tmp.path() + "/effect", false},
        {"../resources/" + picture, "ccbi/../" + effect, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background + " / " + c.effect);
        // The third case leads to the same picture as the first. Taken from the cache it could be
        // the same texture object and look like a refused load; with the cache emptied, a load
        // gives a new pointer.
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Texture2D* before = bg->getTexture();
        map->setupBackground(c.background);
        EXPECT_EQ(bg->getTexture() != before, c.loaded);
        auto* b = dynamic_cast<engine::ControlButton*>(button(1));
        // The effect is added to the map beside the button, not to the button, so the map's
        // children are counted.
        const std::size_t beside = map->getChildrenCount();
        map->showAreaEffect(b, c.effect);
        EXPECT_EQ(map->getChildrenCount() - beside, c.loaded ? 1u : 0u);
    }
}

} // namespace
