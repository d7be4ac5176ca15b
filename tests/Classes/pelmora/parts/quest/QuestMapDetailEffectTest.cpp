// The area map's effects: which detail-map and area-group effects the queries keep, which
// one decides the background, and which trigger statuses let an effect part show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationCondition.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MSceneBgm.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/data/quest/MAreaGroup.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/NavigationKept.h"

namespace {

// The same id goes to the platform setting, to the map and into every status row that played()
// writes, so the map under test reads the rows of its own account.
constexpr std::int64_t kAccount = 42;

// Shared ground for the map tests: a fixed server clock, three known quests and one map attached
// to the scene. Tests store effect and status rows through the DAO statics and then call the map,
// so what one test stores has to be dropped in TearDown before the next one runs.
class QuestMapDetailEffectTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Layout files are loaded by relative path, so the resources folder is added first.
        // Without PELMORA_SOURCE_DIR the path is taken from the working directory.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        // The clock has to be set before now is read. Effect windows in the tests are written
        // around this exact second, some starting or ending on it.
        TimeSyncLogic::getInstance()->setServerTime("2026-06-15 12:00:00");
        now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        // Only quests 1, 2 and 3 have a row. A test that needs an unknown quest uses an id outside
        // this range, such as 99.
        for (std::int64_t q : {1, 2, 3}) {
            MQuest row;
            row.questId = q;
            MQuestDao::updateEntity(row);
        }
        map = QuestMapDetail::create();
        map->accountId = kAccount;
        scene->addChild(map);
    }
    // The DAO instances hold the rows a test stored, so they are destroyed here to keep the next
    // test from seeing them. The base teardown runs last.
    void TearDown() override {
        MDetailMapEffectDao::destroyInstance();
        MAreaGroupEffectDao::destroyInstance();
        MQuestDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        TimeSyncLogic::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // Builds a row for area group 5. Music, background, timing and node fields are left at their
    // defaults, and callers set those their case needs.
    static MDetailMapEffect detail(int id, int priority, std::int64_t quest, const char* from,
                                   const char* to) {
        MDetailMapEffect e;
        e.detailMapEffectId = id;
        e.priority = priority;
        e.areaGroupId = 5;
        e.triggerQuestId = quest;
        e.effectStartDate = from;
        e.effectEndDate = to;
        return e;
    }
    // Stores the play status of a quest for kAccount. The tests use 2 for a cleared quest and 1
    // for one that has a row but is not cleared.
    static void played(std::int64_t quest, int status) {
        TQuestStatus s;
        s.accountId = kAccount;
        s.questId = quest;
        s.playStatus = status;
        TQuestStatusDao::updateEntity(s);
    }
    std::int64_t now = 0;
    QuestMapDetail* map = nullptr;
};

TEST_F(QuestMapDetailEffectTest, QueriesKeepTheCountrysWindowHighestPriorityFirst) {
    // Ids 1 and 2 share a window and differ only in priority, 3 against 5, so the result must
    // start with 2 although 1 was stored first.
    MDetailMapEffectDao::updateEntity(detail(1, 3, 1, "2026-06-01 00:00:00", "2026-07-01 00:00:00"));
    MDetailMapEffectDao::updateEntity(detail(2, 5, 1, "2026-06-01 00:00:00", "2026-07-01 00:00:00"));
    MDetailMapEffectDao::updateEntity(
        detail(3, 9, 1, "2026-06-01 00:00:00", "2026-06-15 12:00:00")); // ends now
    // Priority 9 would put this row at the front, so its absence from the result shows that the
    // group filter works. Row 3 has the same priority and does the same for the window's end,
    // which is exclusive.
    MDetailMapEffect other = detail(4, 9, 1, "2026-06-01 00:00:00", "2026-07-01 00:00:00");
    other.areaGroupId = 6;
    MDetailMapEffectDao::updateEntity(other);
    std::vector<int> ids;
    for (const MDetailMapEffect& e : MDetailMapEffectCustomDao::selectByAreaGroupIdAndDate(5, now))
        ids.push_back(e.detailMapEffectId);
    EXPECT_EQ(ids, (std::vector<int>{2, 1}));

    MAreaGroupEffect a;
    a.areaGroupEffectId = 1;
    a.targetAreaGroupId = 5;
    a.targetPriority = 1;
    // A start equal to now is inside the window, while an end equal to now is outside, as row 3
    // above shows.
    a.effectStartDate = "2026-06-15 12:00:00"; // starts now
    a.effectEndDate = "2026-06-16 00:00:00";
    MAreaGroupEffectDao::updateEntity(a);
    a.areaGroupEffectId = 3; // stored first, an equal priority: after 2 by key
    a.targetPriority = 4;
    MAreaGroupEffectDao::updateEntity(a);
    // The struct is reused, so ids 2 and 3 both carry priority 4 and the same window. Id 1 has the
    // smallest key but priority 1 and still comes last: the key only breaks ties.
    a.areaGroupEffectId = 2;
    MAreaGroupEffectDao::updateEntity(a);
    std::vector<int> groupIds;
    for (const MAreaGroupEffect& e : MAreaGroupEffectCustomDao::selectByAreaGroupIdAndDate(5, now))
        groupIds.push_back(e.areaGroupEffectId);
    EXPECT_EQ(groupIds, (std::vector<int>{2, 3, 1}));
}

// Both effects have cleared triggers, and the second one carries music and a background. If the
// search went on past a first effect that changes nothing, the flag would become true in the cases
// that expect false.
TEST_F(QuestMapDetailEffectTest, OnlyTheFirstClearedDetailEffectDecides) {
    struct Case {
        const char* what;
        int firstBgm;
        const char* firstBackground;
        bool applied;
        std::int64_t firstQuest = 1;
    };
    const Case cases[] = {
        {"neither background nor music", 0, "", false},
        {"music with no background", 1, "", true},
        {"a background alone", 0, "images/bg/spring.png", true},
        // Quest 0 is a quest like any other: its cleared row makes the first effect the one.
        {"neither, triggered by a cleared quest 0", 0, "", false, 0},
    };
    for (const Case& c : cases) {
        // Rows of the previous case would otherwise remain, including the status row of a
        // different first quest.
        MDetailMapEffectDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        MDetailMapEffect first = detail(1, 5, c.firstQuest, "2026-06-01 00:00:00", "2026-07-01 00:00:00");
        first.changeBgm = c.firstBgm;
        first.areaBackgroundImageName = c.firstBackground;
        MDetailMapEffect second = detail(2, 3, 2, "2026-06-01 00:00:00", "2026-07-01 00:00:00");
        second.changeBgm = 1;
        second.areaBackgroundImageName = "images/bg/other.png";
        MDetailMapEffectDao::updateEntity(first);
        MDetailMapEffectDao::updateEntity(second);
        played(c.firstQuest, 2);
        played(2, 2);
        // A new map for each case keeps the flag from carrying over from the case before.
        QuestMapDetail* fresh = QuestMapDetail::create();
        fresh->accountId = kAccount;
        MAreaGroup group;
        group.areaGroupId = 5;
        group.areaGroupBackgroundImageId = "images/bg/default.png";
        fresh->setupMapEffect(group, now);
        // The flag is true when the first effect has music or a background: changeBgm 1 with an
        // empty image name is enough, and so is 0 with spring.png.
        EXPECT_EQ(fresh->isDetailMapEffectApplied, c.applied) << c.what;
    }
}

// The background and the music key: a cleared detail effect's music plays for its trigger quest,
// otherwise the country's key plays (with no detail effect, both the detail step and the
// area-group step ask for the country's key; the second finds it playing, so one start is seen).
TEST_F(QuestMapDetailEffectTest, TheFirstClearedEffectSetsTheBackgroundAndTheMusicKey) {
    SoundCues sounds(
        {{1, "00002", 1000, true, 0, 0}, {2, "00031", 1000, true, 0, 0}, {3, "00035", 1000, true, 0, 0}});
    testsupport::NavigationKept navigation;
    PelmoraNavigation::get().running = [] { return true; };
    PelmoraNavigation::get().currentSceneType = [] { return 1; };
    // This name must equal the sceneId of the music rows below, because they are stored under the
    // scene's name.
    PelmoraNavigation::get().sceneTypeName = [](int) { return std::string("SCENE_QUEST_MAP"); };
    // Both music rows refer to this condition by id 1. Its range of 2019 to 2030 covers the fixed
    // clock, and all seven week entries are set, so the date does not rule a row out.
    MDateActivationCondition always;
    always.dateActivationId = 1;
    always.startDate = DateUtil::timeValueOf("2019-01-01 00:00:00");
    always.endDate = DateUtil::timeValueOf("2030-01-01 00:00:00");
    always.week = std::vector<int>(7, 1);
    MDateActivationConditionDao::updateEntity(always);
    // The scene's music rows: trigger quest 1 and country 5 each have their own cue.
    for (const auto& [key, cue] : {std::pair{"1", "00031"}, std::pair{"5", "00035"}}) {
        MSceneBgm row;
        row.sceneId = "SCENE_QUEST_MAP";
        row.sceneKeyParam = key;
        row.playBgmId = cue;
        row.dateActivationId = 1;
        MSceneBgmDao::updateEntity(row);
    }
    ConfigQuest::getInstance()->areaGroupId = 5;
    // 8 x 8 pixels at four bytes each make 256 bytes. The colour does not matter, since the check
    // below compares texture pointers.
    std::vector<unsigned char> rgba(8 * 8 * 4, 120);
    engine::Texture2D* textures[2] = {};
    const char* images[2] = {"images/bg/default.png", "images/bg/spring.png"};
    for (int i = 0; i < 2; ++i) {
        engine::Image image;
        image.initWithRawData(rgba.data(), 8, 8);
        // The cache key is the same string the rows use as image name, so the background set by
        // name can be recognised by its pointer.
        textures[i] = engine::TextureCache::getInstance()->addImage(&image, images[i]);
        ASSERT_NE(textures[i], nullptr);
    }
    struct Case {
        const char* what;
        bool effect;
        int changeBgm;
        const char* background;
        int shown; // index into images
        const char* music;
    };
    const Case cases[] = {
        {"music without a background", true, 1, "", 0, "00031"},
        {"music and a background", true, 1, "images/bg/spring.png", 1, "00031"},
        {"a background alone", true, 0, "images/bg/spring.png", 1, "00035"},
        {"no effect", false, 0, "", 0, "00035"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the effect rows are cleared here. Quest 1 keeps its cleared status from the earlier
        // cases, so in the last case the effect alone is missing.
        MDetailMapEffectDao::destroyInstance();
        if (c.effect) {
            MDetailMapEffect e = detail(1, 5, 1, "2026-06-01 00:00:00", "2026-07-01 00:00:00");
            e.changeBgm = c.changeBgm;
            e.areaBackgroundImageName = c.background;
            MDetailMapEffectDao::updateEntity(e);
            played(1, 2);
        }
        QuestMapDetail* fresh = QuestMapDetail::create();
        fresh->accountId = kAccount;
        engine::Sprite* bg = engine::Sprite::create();
        fresh->addChild(bg);
        // Binds the sprite under the member name, as a loaded layout would. The qualified name
        // calls the base class's version directly, without virtual dispatch.
        fresh->PartsBaseObj::onAssignCCBMemberVariable("img_bg", bg);
        MAreaGroup group;
        group.areaGroupId = 5;
        group.areaGroupBackgroundImageId = images[0];
        // Music left playing from the previous case would hide a start: the first two cases both
        // expect 00031, and a cue that is already playing is not started again.
        PelmoraSoundManager::getInstance()->stopBGM();
        // The result is dropped on purpose. Reading the list empties it, so the check below sees
        // only the starts of this case.
        sounds.started();
        fresh->setupMapEffect(group, now);
        EXPECT_EQ(bg->getTexture(), textures[c.shown]);
        EXPECT_EQ(sounds.started(), std::vector<std::string>{c.music});
        EXPECT_EQ(PelmoraSoundManager::getInstance()->getCurrentBgmCueName(), c.music);
    }
}

TEST_F(QuestMapDetailEffectTest, TriggerStatusesDecideWhichPartsShow) {
    engine::Node* holder = engine::Node::create();
    map->addChild(holder);
    map->PartsBaseObj::onAssignCCBMemberVariable("effect_node", holder);
    std::vector<MDetailMapEffect> effects;
    for (std::int64_t quest : {1, 2, 3}) {
        // The window ends exactly now. The queries would leave such a row out, but these effects
        // are handed to the map directly, and there the end second still counts.
        MDetailMapEffect e =
            detail(static_cast<int>(quest), 1, quest, "2026-06-01 00:00:00", "2026-06-15 12:00:00");
        e.effectAddNodeName = "effect_node";
        e.effectCcbPath = "ccbi/parts/quest/scoreAttack/BadgeRevealEffect";
        e.effectTimeLine = "start";
        effects.push_back(e);
    }
    effects.back().triggerQuestId = 99; // no such quest
    played(1, 1);
    // Quest 2 was never played: it counts only for a set holding 4 or 5.
    struct Case {
        std::set<int> statuses;
        std::size_t shown;
    };
    // Traced: {0, 1} matches only quest 1 with status 1, so one part shows. Adding 4 and 5 lets
    // the unplayed quest 2 in, so two show. {2} matches none, and the unknown quest 99 is not
    // shown for any of these sets.
    for (const Case& c : {Case{{0, 1}, 1}, Case{{0, 1, 4, 5}, 2}, Case{{2}, 0}}) {
        // Parts stay on the holder after they are shown, so it is emptied to make the count belong
        // to one case.
        holder->removeAllChildren();
        map->showDetailMapEffectNotAutoRemoveWithTriggerQuestStatus(effects, c.statuses);
        EXPECT_EQ(holder->getChildrenCount(), c.shown) << c.statuses.size();
    }
    holder->removeAllChildren();
    effects[0].effectAddNodeName = "no_such_node";
    // This call takes no status set, so the effect of quest 99 shows as well: three effects less
    // the one without a node leave two.
    map->showDetailMapEffectNotAutoRemove(effects);
    EXPECT_EQ(holder->getChildrenCount(), 2u)
        << "a missing member skips only its effect; the end second still holds";
}

TEST_F(QuestMapDetailEffectTest, LayoutNamesGetTheirSuffixOnce) {
    EXPECT_EQ(QuestMapDetail::addSuffixToCCBFileName("ccbi/parts/anim/x"), "ccbi/parts/anim/x.ccbi");
    EXPECT_EQ(QuestMapDetail::addSuffixToCCBFileName("ccbi/parts/anim/x.ccbi"), "ccbi/parts/anim/x.ccbi");
}

} // namespace

namespace {

// A map of 600 x 900 with three area buttons: at the left edge, in the middle, at the right.
class QuestMapDetailFocusTest : public QuestMapDetailEffectTest {
protected:
    // The base SetUp creates the map, so it has to run before the buttons are added.
    void SetUp() override {
        QuestMapDetailEffectTest::SetUp();
        map->setContentSize(engine::Size(600, 900));
        const engine::Vec2 at[] = {{20, 20}, {300, 450}, {580, 880}};
        for (int n = 1; n <= 3; ++n) {
            auto* button = engine::ControlButton::create();
            button->setContentSize(engine::Size(40, 30));
            button->setPosition(at[n - 1]);
            map->addChild(button);
            map->PartsBaseObj::onAssignCCBMemberVariable(("btn_area_" + std::to_string(n)).c_str(), button);
            // The order matters: entry n - 1 holds the area id of button n. Area 102 therefore
            // belongs to btn_area_2, and the tests get the button number as the area id less 100.
            map->btnAreaIds.push_back(100 + n);
            MArea area;
            area.areaId = 100 + n;
            area.areaGroupId = 5;
            map->areaList.push_back(area);
        }
    }
    // Builds an area by id alone, so a test can also ask for one that has no button.
    static MArea area(std::int64_t id) {
        MArea a;
        a.areaId = id;
        a.areaGroupId = 5;
        return a;
    }
};

TEST_F(QuestMapDetailFocusTest, MovesKeepTheMapInsideItsEdges) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The area the map is placed in is 69 shorter than the visible height, and both the centring
    // and the edge limits below use this reduced size.
    const engine::Size s(visible.width, visible.height - 69);
    struct Case {
        int world2;
        std::int64_t areaId;
        engine::Vec2 expected;
    };
    // The map moves so that the button is centred, then is held at its edges. With a usable width
    // of 400, area 102 gives 200 - 300 = -100. Area 103 would give 200 - 580 = -380 but stops at
    // 400 - 600 = -200. With world2Type 1 the limits lie further out, 25 on the left and -225 on
    // the right.
    const Case cases[] = {
        {0, 101, {0, 0}},
        {0, 103, {-(600 - s.width), -(900 - s.height)}},
        {0, 102, {s.width / 2 - 300, s.height / 2 - 450}},
        {1, 101, {25, 52}},
        {1, 103, {-(600 - s.width + 25), -(900 - s.height + 42)}},
    };
    for (const Case& c : cases) {
        map->world2Type = c.world2;
        map->changeMapPosition(5, area(c.areaId), true, false);
        EXPECT_FLOAT_EQ(map->getPositionX(), c.expected.x) << c.world2 << " " << c.areaId;
        EXPECT_FLOAT_EQ(map->getPositionY(), c.expected.y) << c.world2 << " " << c.areaId;
        EXPECT_EQ(map->focusedAreaId, c.areaId);
        EXPECT_EQ(map->focusedAreaBtnId, c.areaId - 100);
    }
    const engine::Vec2 placed = map->getPosition();
    map->changeMapPosition(5, area(999), true, true); // no such button: nothing moves
    EXPECT_EQ(map->focusedAreaBtnId, 0);
    // Lets any started movement run, so the comparison would notice a delayed move as well as an
    // immediate one.
    frames(20);
    EXPECT_EQ(map->getPosition(), placed);
    // Button number 0 stands for no button and yields a rectangle of zero width.
    const engine::Rect none = map->getAreaRect(0);
    EXPECT_FLOAT_EQ(none.size.width, 0);
    const engine::Rect rect = map->getAreaRectByAreaId(102);
    EXPECT_FLOAT_EQ(rect.size.width, 40);
    // The rectangle is in world coordinates. The map has been moved by now, so the button's local
    // position must be converted before comparing.
    EXPECT_FLOAT_EQ(rect.getMidX(), map->convertToWorldSpace(engine::Vec2(300, 450)).x);
}

TEST_F(QuestMapDetailFocusTest, FocusInReportsItsEndAlsoWithoutAFocusedButton) {
    int ends = 0;
    map->setCallbackFinishedEnteringAnim([&](bool) { ++ends; });
    map->focusedAreaBtnId = 0; // no button
    map->showAreaFocusIn(false, false);
    // 17 frames stop just short of the 0.6 s and the next 3 pass it, so the callback is pinned to
    // the end of the focus-in rather than its start.
    frames(17);
    EXPECT_EQ(ends, 0);
    frames(3);
    EXPECT_EQ(ends, 1) << "0.6 s after it starts";

    engine::Node* button = map->getObject("btn_area_2");
    for (int tag : {105, 106}) {
        engine::Node* holder = engine::Node::create();
        holder->setTag(tag);
        // Starting from scale 0 makes the final scale of 1 proof that the focus-in itself brought
        // the node up.
        holder->setScale(0);
        button->addChild(holder);
    }
    // The callback is still set and the counter is not reset, so this second run, now with a
    // button, must take it from 1 to 2.
    map->focusedAreaBtnId = 2;
    map->showAreaFocusIn(false, true);
    frames(17);
    EXPECT_EQ(ends, 1);
    frames(3);
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(button->getChildByTag(105)->getScale(), 1.0f);
}

TEST_F(QuestMapDetailFocusTest, FocusInWaitsForTheClearEffectsThatShowAndOnlyThose) {
    engine::Node* holder = engine::Node::create();
    map->addChild(holder);
    map->PartsBaseObj::onAssignCCBMemberVariable("effect_node", holder);
    engine::Node* button = map->getObject("btn_area_2");
    for (int tag : {105, 106}) {
        engine::Node* h = engine::Node::create();
        h->setTag(tag);
        button->addChild(h);
    }
    map->focusedAreaBtnId = 2;
    int ends = 0;
    map->setCallbackFinishedEnteringAnim([&](bool) { ++ends; });
    // Two effects of the cleared quest that show (0.3 s each), one outside its window and one
    // of another quest: the focus-in follows the two shown ones, once.
    const char* windows[][2] = {{"2026-06-01 00:00:00", "2026-07-01 00:00:00"},
                                {"2026-06-01 00:00:00", "2026-07-01 00:00:00"},
                                {"2026-06-01 00:00:00", "2026-06-10 00:00:00"}};
    // Rows 0 to 2 belong to quest 1 and use the three windows in turn; row 3 belongs to quest 2
    // and takes the first window. The third window ended on June 10, before the fixed clock of
    // June 15.
    for (int i = 0; i < 4; ++i) {
        MDetailMapEffect e =
            detail(i + 1, 1, i < 3 ? 1 : 2, windows[i < 3 ? i : 0][0], windows[i < 3 ? i : 0][1]);
        e.effectTiming = 7;
        e.effectAddNodeName = "effect_node";
        e.effectCcbPath = "ccbi/parts/quest/scoreAttack/BadgeRevealEffect";
        e.effectTimeLine = "start";
        MDetailMapEffectDao::updateEntity(e);
    }
    // Both quests are cleared, so the row of quest 2 can only be left out because its quest is not
    // the newly cleared one.
    played(1, 2);
    played(2, 2);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setPlayQuestClearEffect(true);
    quest->setQuestNewClearId(1);
    map->showAreaFocusInWithQuestClearEffect(false, false);
    EXPECT_FALSE(quest->getPlayQuestClearEffect()) << "the flag is consumed";
    EXPECT_EQ(holder->getChildrenCount(), 2u);
    // 0.75 s is longer than the 0.6 s a focus-in takes. Had it started at once, its end would
    // already have been reported here.
    seconds(0.75f);
    EXPECT_EQ(ends, 0) << "the focus-in starts only after the effects end";
    seconds(0.6f);
    EXPECT_EQ(ends, 1);
    // A further second gives a second focus-in time to finish, which would show if each of the two
    // effects started its own.
    seconds(1.0f);
    EXPECT_EQ(ends, 1);

    // No effect of the quest: the focus-in runs at once.
    quest->setPlayQuestClearEffect(true);
    // No effect row has quest 3 as its trigger. The flag had to be set again because the first
    // call consumed it.
    quest->setQuestNewClearId(3);
    map->showAreaFocusInWithQuestClearEffect(false, false);
    // 0.7 s is enough for the 0.6 s focus-in only if nothing is waited for first.
    seconds(0.7f);
    EXPECT_EQ(ends, 2);
    // ConfigQuest is a singleton and outlives the test, so the id is put back to 0 for the tests
    // that follow.
    quest->setQuestNewClearId(0);
}

} // namespace
