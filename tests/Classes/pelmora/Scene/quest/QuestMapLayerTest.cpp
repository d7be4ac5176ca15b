// The area map and the quest list after the login road of the main-road scenario: the
// map takes taps once its entry queue is empty, an area opens its quest list, the list
// asks for the limit statuses under a cover and lists the area's quests, and a row's
// play checks decide where a tap leads.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapScreens.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/guild/basis/CharaDetailMotion.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/AreaStoryListPopup.h"
#include "Classes/pelmora/parts/main/worldmap/WorldMapBannerNode.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/quest/ScoreAttackDetailPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/quest/QuestScreenFixture.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;
// Rows written straight into the DAOs carry this id as their accountId: story, area, quest, limit,
// coin and item rows alike. A row under another account would not belong to the player whose map
// and list are on the screen.
constexpr std::int64_t kAccount = 100001;
// The tag the map gives its tutorial message part.
constexpr int kTutorialMessageTag = 200;

using questscreen::findNamed;
using questscreen::topLayer;

// Adds to the shared quest screen fixture the way from home to the area map and on to the quest
// list. The screens take their input from process-wide state, ConfigQuest and the DAOs, rather
// than from scene parameters, so a test writes its rows and ids first and then changes the scene.
// A test that needs another state on the map writes it and opens the map again.
class QuestMapLayerTest : public questscreen::QuestScreenFixture {
protected:
    // The remembered areas are a static list of QuestMapDetail, so they outlive a screen and a
    // test. Cleared here as well as in TearDown, they let a test count the entries exactly, such
    // as the single one after one tap on an area.
    void SetUp() override {
        QuestScreenFixture::SetUp();
        QuestMapDetail::areaIdList.clear();
    }
    // The base class is torn down first and the singletons go after it, so whatever the closing
    // screens still write to them is dropped too. Without this a road bonus flag or a tutorial
    // state would reach the next test in the same process.
    void TearDown() override {
        QuestScreenFixture::TearDown();
        ConfigQuestRoadBonus::destroyInstance();
        ConfigSectionTutorial::destroyInstance();
        TTutorialDao::destroyInstance();
        QuestMapDetail::areaIdList.clear();
    }

    // Home on the main-road account, then the area map of area group 1.
    void reachAreaMap() {
        // The scenes named here are recorded in `opened` when something leads to them. That is why
        // tests can compare `opened` with the supporter choice without calling recordScreen for
        // it; the quest list and the coin shop are added by the tests that need them.
        reachHome({SCENE_SELECT_SUPPORTER});
        // An ASSERT inside a helper leaves only that helper, not its caller. Without this check a
        // failed login would go on to a scene change and bury the first failure under later ones.
        if (HasFatalFailure()) return;
        // The scene is built with a null parameter, so the country to show travels through
        // ConfigQuest and must be set before the change. Tests switch countries in the same way,
        // for example with 21 for the world 2 copy.
        ConfigQuest::getInstance()->areaGroupId = 1;
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
        ASSERT_TRUE(reach(SCENE_QUEST_MAP_DETAIL));
        // Reaching the scene type is not enough: the layer has to be on top and its requests
        // answered before a test reads it. The entry queue may still be running at this point, so
        // a test that taps also waits for _isTouchReady.
        ASSERT_TRUE(pumpUntil([&] { return topLayer<QuestMapLayer>() && idle(); }, 10s));
    }
    // Sends a real tap to the middle of the named node, so whatever lies over it or locks it
    // counts as it does for a player. False means that the node is absent or has no parent; true
    // means only that the tap was sent, not that anything answered it.
    bool tapNode(const std::string& name) {
        engine::Node* node = findNamed(engine::Director::getInstance()->getRunningScene(), name);
        if (!node || !node->getParent()) return false;
        const engine::Size size = node->getContentSize();
        // The centre is taken in the node's own space and then converted, so the position and
        // scale of its parents are included. A node of 100 by 40 is tapped at its local point (50,
        // 20), wherever that lies on the screen.
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::input::tap(centre.x, centre.y);
        frames(2);
        return true;
    }
    // The loading module does not tell the test through its own interface whether its cover is up,
    // so the state is read through TestAccess. Callers poll it, because the cover may go some
    // frames after the reply has been handled.
    static bool coverShown(PelmoraCoreLayer* layer) {
        LoadingLayerModule* m = layer->getLoadingLayerModule();
        return testsupport::TestAccess::coverUpOf(m);
    }
    // Country 21 of world 2, a copy of country 1, opened for the player.
    void openedWorld2Country() {
        // A world 2 map asks for the world's badge rewards when it opens, so the reply has to be
        // in place before the scene change. An empty result is enough for the map to finish its
        // arrival.
        server->setReply("world/common/badgeRewardInWorld", R"({"status":0,"result":{}})");
        MAreaGroup country = MAreaGroupDao::selectById(1);
        // Only the id and the world are changed on the copied row, so country 21 keeps every other
        // setting of country 1. Areas are not copied: a test that needs one in country 21 adds it
        // itself.
        country.areaGroupId = 21;
        country.worldId = 2;
        MAreaGroupDao::updateEntity(country);
        // A country without a status row counts as not opened and shows its popup instead of
        // unlocking the map. This row is what lets country 21 reach the end of its entry queue.
        TAreaGroupStatus opened;
        opened.accountId = kAccount;
        opened.areaGroupId = 21;
        TAreaGroupStatusDao::updateEntity(opened);
    }
    // The quest list of area 1, its rows built and shown.
    QuestListLayer* reachQuestList() {
        // The list learns its area from ConfigQuest, so the id is set before the change; the scene
        // itself gets no parameter.
        ConfigQuest::getInstance()->selectAreaId = 1;
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
        if (!reach(SCENE_QUEST_LIST)) return nullptr;
        // The queue flag is part of the wait because rows and popups are still being worked
        // through before it is set. A completion reward or a sudden quest holds that queue until
        // the player acts, so with one of them pending this helper would run out of time and
        // return null; those tests do their own waiting.
        if (!pumpUntil(
                [&] {
                    QuestListLayer* list = topLayer<QuestListLayer>();
                    return list && idle() && list->_isPopupQueueDone;
                },
                10s))
            return nullptr;
        return topLayer<QuestListLayer>();
    }
};

// A country's unread story in its period is read before its map, with the map to come back
// to; back on the map with the story read, its notice opens once.
TEST_F(QuestMapLayerTest, AnUnreadCountryStoryIsReadBeforeItsMapAndItsNoticeFollows) {
    std::int64_t storyAsked = 0;
    int nextScene = 0;
    // The recorded screen hands over the parameter it was opened with, and the two values are
    // copied out at once because the pointer is not kept. The cast leaves them at 0 if the
    // parameter is of another type, which the checks below then report.
    recordScreen(SCENE_SCENARIO_SECOND_TOP, [&](SceneParameter* parameter) {
        if (auto* p = dynamic_cast<ScenarioSecondLayerParameter*>(parameter)) {
            storyAsked = p->storyId;
            nextScene = p->nextSceneType;
        }
    });
    // Starts from home and not through reachAreaMap: the country row needs its story before the
    // map is opened for the first time, or that first visit would go straight to the map.
    reachHome({SCENE_SELECT_SUPPORTER});
    ASSERT_FALSE(HasFatalFailure());
    MAreaGroup country = MAreaGroupDao::selectById(1);
    // The story id, a period that surely contains the present and the notice id are all set on the
    // one country row. With the period spanning 2000 to 2100 the outcome does not depend on the
    // clock of the machine.
    country.playStoryId = 7301;
    country.storyStartDate = "2000-01-01 00:00:00";
    country.storyEndDate = "2100-01-01 00:00:00";
    country.informationId = 5;
    MAreaGroupDao::updateEntity(country);
    ConfigQuest::getInstance()->areaGroupId = 1;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    ASSERT_TRUE(reach(SCENE_SCENARIO_SECOND_TOP));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    EXPECT_EQ(storyAsked, 7301);
    EXPECT_EQ(nextScene, SCENE_QUEST_MAP_DETAIL);

    // The story is not played here, so the row that marks it as read is written by hand and the
    // map is opened again by hand. With this row the same scene change that led to the story
    // before now reaches the map.
    TStoryStatus read;
    read.accountId = kAccount;
    read.storyId = 7301;
    read.playStatus = 2;
    TStoryStatusDao::updateEntity(read);
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    ASSERT_TRUE(reach(SCENE_QUEST_MAP_DETAIL));
    ASSERT_TRUE(pumpUntil([&] { return topLayer<QuestMapLayer>() && idle(); }, 10s));
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    EXPECT_NE(map->getChildByName("InformationPopup"), nullptr) << "the notice after the story";

    // Another visit: the notice was shown once.
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    // The scene type is the same before and after this change, so waiting for the type would
    // succeed at once on the old screen. A different top layer is the sign that the new visit has
    // begun.
    ASSERT_TRUE(pumpUntil(
        [&] { return topLayer<QuestMapLayer>() != map && topLayer<QuestMapLayer>() && idle(); }, 10s));
    EXPECT_EQ(topLayer<QuestMapLayer>()->getChildByName("InformationPopup"), nullptr);
    // The DAO instance lives as long as the process, and with it the read mark of story 7301.
    // Dropping it leaves the next test with the story unread again.
    TStoryStatusDao::destroyInstance();
}

// The screen keeps one of each overlay it reuses: the information popup it already holds,
// whatever its name, and one tutorial message part; a reward notice waits for its treasure.
TEST_F(QuestMapLayerTest, TheMapReusesItsOverlaysAndKeepsARewardItCannotShowYet) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    ASSERT_NE(map, nullptr);
    InformationPopup* held = InformationPopup::createFromFile();
    ASSERT_NE(held, nullptr);
    // The name is deliberately not the one the map gives its own popup, so a search by name would
    // miss it and add a second. The count of one holds only if the popup is recognised by its
    // type.
    held->setName("notice");
    map->addChild(held);
    map->openInformationPopup(5);
    int popups = 0;
    for (engine::Node* child : map->getChildren())
        if (dynamic_cast<InformationPopup*>(child)) ++popups;
    EXPECT_EQ(popups, 1);

    map->createMsgParts(5);
    map->createMsgParts(5);
    int parts = 0;
    for (engine::Node* child : map->getChildren())
        if (child->getTag() == kTutorialMessageTag) ++parts;
    EXPECT_EQ(parts, 1);

    // A completion treasure that cannot be read keeps its reward for a later pass.
    engine::ValueVector& rewards = ConfigQuest::getInstance()->compRewardList;
    rewards = {engine::Value(engine::ValueMap{{"o", engine::Value(3)}, {"c", engine::Value(100)}})};
    // With no search paths the layout of the treasure cannot be found, which is how the failing
    // pass is made. The old paths are kept and put back directly after the call; the check in
    // between is an EXPECT, so a failure there cannot skip the restoring line.
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->setSearchPaths({});
    // False says that nothing was shown, and the reward must still be in the list. The second
    // call, with the files back, shows it and only then empties the list, so the reward is neither
    // lost nor given twice.
    EXPECT_FALSE(map->showQuestCompPopup());
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(map->showQuestCompPopup());
    EXPECT_TRUE(rewards.empty());
}

// A tutorial unit whose checkpoint is being recorded holds the message part's taps; whichever
// of the two requests fails gives them back, and a step without a checkpoint sends nothing and
// gives them back too.
TEST_F(QuestMapLayerTest, AFailedCheckpointRequestGivesTheMessagesTapsBack) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    ASSERT_NE(map, nullptr);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // The tutorial step belongs to a singleton, so it is put back at the end for whatever runs
    // next.
    const int savedStep = info->getTutorialIndex();
    const char* ok = R"({"status":0,"result":{}})";
    const char* refused = R"({"status":2,"result":{}})";
    // The columns starts and finishes are the requests one skip may send. The finish goes out only
    // after an accepted start, so a refused start gives 1 and 0, a refused finish 1 and 1, and a
    // step without a checkpoint 0 and 0.
    const struct {
        const char* name;
        int step; // 6: checkpoint 3; 27: past the steps, no checkpoint
        const char* startReply;
        const char* finishReply;
        int starts, finishes;
        bool tapsBack;
    } cases[] = {
        {"start refused", 6, refused, ok, 1, 0, true},
        {"finish refused", 6, ok, refused, 1, 1, true},
        {"no checkpoint", 27, ok, ok, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info->setNextTutorialIndex(c.step);
        server->setReply("tutorial/exec/start", c.startReply);
        server->setReply("tutorial/exec/finish", c.finishReply);
        map->createMsgParts(5);
        auto* parts = dynamic_cast<TutorialMessageParts*>(map->getChildByTag(kTutorialMessageTag));
        ASSERT_NE(parts, nullptr);
        // The request counters run on through all cases, so each case compares differences. In the
        // second case the totals are already above zero from the first.
        const int starts = count("tutorial/exec/start");
        const int finishes = count("tutorial/exec/finish");
        parts->onClickedSkipButton(nullptr, 0);
        // Read straight after the click, before any frame has run: the part must hold its taps
        // from the click itself, even for the step that will turn out to have no checkpoint.
        // Otherwise a quick second tap could advance the tutorial twice.
        EXPECT_FALSE(parts->getCallbackEnable()) << "held while the checkpoint is recorded";
        if (c.tapsBack) {
            EXPECT_TRUE(pumpUntil([&] { return parts->getCallbackEnable(); }, 5s));
        }
        // The counts are compared only after a further request would have had time to go out and
        // be answered. Reading them earlier would let an unwanted finish or a repeated start go
        // unseen.
        frames(60); // past the 0.1 s of a further request
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
        EXPECT_EQ(count("tutorial/exec/start") - starts, c.starts);
        EXPECT_EQ(count("tutorial/exec/finish") - finishes, c.finishes);
        EXPECT_EQ(parts->getCallbackEnable(), c.tapsBack);
    }
    info->setNextTutorialIndex(savedStep);
}

// The remembered area per country: a new choice replaces its country's entry and moves it
// to the back, the other countries keep theirs; before the forced tutorial ends every
// remembered country answers area 1, a country never chosen 0.
TEST_F(QuestMapLayerTest, TheRememberedAreaIsOnePerCountry) {
    auto area = [](std::int64_t group, std::int64_t id) {
        MArea a;
        a.areaGroupId = group;
        a.areaId = id;
        return a;
    };
    QuestMapDetail::addAreaIdList(area(1, 11));
    QuestMapDetail::addAreaIdList(area(2, 21));
    QuestMapDetail::addAreaIdList(area(3, 31));
    // Country 1 already has area 11 at the front. Adding 12 removes that entry and appends the new
    // one, so the list goes from 11, 21, 31 to 21, 31, 12 and never holds two entries for a
    // country.
    QuestMapDetail::addAreaIdList(area(1, 12));
    std::vector<std::pair<std::int64_t, std::int64_t>> kept;
    for (const MArea& a : QuestMapDetail::areaIdList)
        kept.emplace_back(a.areaGroupId, a.areaId);
    EXPECT_EQ(kept, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 21}, {3, 31}, {1, 12}}));

    // The account is the one the platform reports. Its id is also written into the row by hand, so
    // the row is stored under the right key whatever selectById gave back.
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    TAccount account = TAccountDao::selectById(me);
    account.accountId = me;
    // Status 1 stands for a finished forced tutorial and 0 for one still running. The same list
    // then answers 12 and 21 for countries 1 and 2, or 1 for both. Country 4 has no entry and
    // answers 0 either way, so the tutorial rule applies only to remembered countries.
    for (const int registerStatus : {1, 0}) {
        SCOPED_TRACE(registerStatus);
        account.registerStatus = registerStatus;
        TAccountDao::updateEntity(account);
        const bool done = registerStatus != 0;
        EXPECT_EQ(QuestMapDetail::getLastSelectedAreaId(1), done ? 12 : 1);
        EXPECT_EQ(QuestMapDetail::getLastSelectedAreaId(2), done ? 21 : 1);
        EXPECT_EQ(QuestMapDetail::getLastSelectedAreaId(4), 0);
    }
}

// Walks the whole way with real taps: area button, quest list, quest row, supporter choice. At
// each station it checks what is left in ConfigQuest for the next screen, since those ids are the
// only link between the screens.
TEST_F(QuestMapLayerTest, TheRoadFromTheAreaMapThroughTheQuestListToTheSupporterChoice) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    ASSERT_NE(map->_mapDetail, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return map->_isTouchReady; }, 5s));
    // Two flags with opposite sense guard the taps: the layer's _isTouchReady and the map part's
    // isTouchLocked. They have to change together at the end of the entry queue, because the area
    // buttons belong to the map part and the rest of the screen to the layer.
    EXPECT_FALSE(map->_mapDetail->isTouchLocked);
    auto* button = dynamic_cast<engine::ControlButton*>(findNamed(map, "btn_area_1"));
    ASSERT_NE(button, nullptr);
    // The button's tag is the number of its area, and the tap turns it into selectAreaId. Here
    // btn_area_1 has tag 1, and the list that opens is that of area 1.
    EXPECT_EQ(button->getTag(), 1);
    EXPECT_EQ(map->getScrollView()->getTag(), QuestMapLayer::kScrollViewTag);

    EXPECT_TRUE(tapNode("btn_area_1"));
    ASSERT_TRUE(reach(SCENE_QUEST_LIST));
    EXPECT_EQ(ConfigQuest::getInstance()->selectAreaId, 1);
    // One tap leaves two traces: selectAreaId for the list that opens now, and an entry in the
    // remembered areas for a later return to the country.
    ASSERT_EQ(QuestMapDetail::areaIdList.size(), 1u);
    EXPECT_EQ(QuestMapDetail::areaIdList.back().areaId, 1);

    QuestListLayer* list = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            list = topLayer<QuestListLayer>();
            return list && idle() && list->_isPopupQueueDone;
        },
        10s));
    EXPECT_EQ(count(QuestListLayer::kApiLimitStatus), 1);
    EXPECT_TRUE(pumpUntil([&] { return !coverShown(list); }, 2s));
    ASSERT_EQ(list->getCellList().size(), 1u);
    // A row is a named cell with the list's cell tag, and the quest item sits inside it under the
    // item tag. Tests tap the cell by its name and read the quest from the item; both tags have to
    // match for the list to find its own rows again.
    engine::Node* row = findNamed(list, "quest_row_0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTag(), QuestListLayer::kCellTag);
    auto* item = dynamic_cast<QuestListItem*>(row->getChildByTag(QuestListLayer::kItemTag));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->questId, 1001);

    EXPECT_TRUE(tapNode("quest_row_0"));
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_SELECT_SUPPORTER});
    EXPECT_EQ(ConfigQuest::getInstance()->questId, 1001);
    EXPECT_EQ(ConfigQuest::getInstance()->questGroupId, 101);
    // The return scene is set along with the quest ids, so leaving the supporter choice leads back
    // to the list. A single-quest area opened from the map sets the map here instead.
    EXPECT_EQ(ConfigQuest::getInstance()->returnSceneId, SCENE_QUEST_LIST);
}

TEST_F(QuestMapLayerTest, AnUnopenedCountryKeepsTheAreasLockedUnderItsPopup) {
    reachAreaMap();
    // The status row is taken away after the first visit and the map is opened once more, so the
    // second map finds a country that exists but is not opened for this player.
    TAreaGroupStatusDao::deleteEntity(TAreaGroupStatusDao::selectById(kAccount, 1));
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    ASSERT_TRUE(pumpUntil(
        [&] {
            QuestMapLayer* m = topLayer<QuestMapLayer>();
            return m && idle() && m->getCurrentPopup() &&
                   m->getCurrentPopup()->getName() == "popup_event_end";
        },
        10s));
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    EXPECT_FALSE(map->_isTouchReady);
    EXPECT_TRUE(map->_mapDetail->isTouchLocked);
    // The button's handler is called directly, since a tap on the screen might be stopped by the
    // popup alone. This shows that the lock of the map part itself refuses the area: the scene
    // stays and no area is selected.
    map->_mapDetail->btnEvent(findNamed(map, "btn_area_1"), PartsBase::kTouchUpInside);
    frames(5);
    EXPECT_EQ(currentType(), SCENE_QUEST_MAP_DETAIL);
    EXPECT_EQ(ConfigQuest::getInstance()->selectAreaId, 0);
}

TEST_F(QuestMapLayerTest, AWorld2MapUnlocksOnceItsFocusHasEnded) {
    reachAreaMap();
    openedWorld2Country();
    ConfigQuest::getInstance()->areaGroupId = 21;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    // This wait leaves out idle on purpose, so the new map is caught while its focus is still
    // running and its lock can be seen. The world 2 flag tells it from the country 1 map that was
    // on the screen before.
    ASSERT_TRUE(pumpUntil(
        [&] { return topLayer<QuestMapLayer>() && topLayer<QuestMapLayer>()->_isWorld2TypeMap; }, 10s));
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    EXPECT_FALSE(map->_isTouchReady);
    EXPECT_TRUE(map->_mapDetail->isTouchLocked);
    EXPECT_TRUE(pumpUntil([&] { return map->_isTouchReady; }, 5s));
    EXPECT_FALSE(map->_mapDetail->isTouchLocked);
    EXPECT_EQ(map->_mapDetail->world2Type, 1);
}

// A world 2 country offers its area stories when one of its story quest groups has them;
// the map part's story count stands on the story button.
TEST_F(QuestMapLayerTest, AWorld2CountryWithAreaStoriesShowsTheStoryButton) {
    reachAreaMap();
    openedWorld2Country();
    // Country 21 has no area of its own yet. Area 210 and quest group 2101 are copies that chain
    // group to area to country, the path by which the map finds the groups belonging to its
    // country.
    MArea area = MAreaDao::selectById(1);
    area.areaId = 210;
    area.areaGroupId = 21;
    MAreaDao::updateEntity(area);
    MQuestGroup group = MQuestGroupDao::selectById(101);
    group.questGroupId = 2101;
    group.areaId = 210;
    group.questGroupType = 12;
    MQuestGroupDao::updateEntity(group);
    ConfigQuest::getInstance()->areaGroupId = 21;
    auto openMap = [&] {
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
        return pumpUntil(
            [&] {
                return topLayer<QuestMapLayer>() && topLayer<QuestMapLayer>()->_isWorld2TypeMap && idle();
            },
            10s);
    };
    ASSERT_TRUE(openMap());
    EXPECT_FALSE(topLayer<QuestMapLayer>()->getNodeVisible("node_story")) << "no area story yet";

    // The appearance row is the only thing that changes between the two visits. The group alone
    // leaves the button hidden; the group with this row shows it and enables it.
    MQuestGroupAreaStoryAppearance appearance;
    appearance.questGroupId = 2101;
    MQuestGroupAreaStoryAppearanceDao::updateEntity(appearance);
    ASSERT_TRUE(openMap());
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    EXPECT_TRUE(map->getNodeVisible("node_story"));
    EXPECT_TRUE(map->getBtnEnable("btn_story"));
    // The map part reports its story count to the layer through this callback. It is called here
    // with 3 by hand, and the badge has to appear as a child of the story button rather than
    // beside it.
    map->_mapDetail->getCallbackStoryBadge()(3);
    engine::Node* badge = map->getObject("btn_story")->getChildByName("story_badge");
    ASSERT_NE(badge, nullptr);
    MQuestGroupAreaStoryAppearanceDao::destroyInstance();
}

// Calls selectArea directly with one set of rows per case and checks which of its ways out is
// taken. The table covers both the order of the checks and their borders: the play still open,
// then the cards, then the stamina.
TEST_F(QuestMapLayerTest, SelectAreaByAreaTypeStatusCardsAndStamina) {
    reachAreaMap();
    // Changes to the quest list are now recorded in `opened`, as those to the supporter choice
    // already are, so both outcomes can be compared in one place.
    recordScreen(SCENE_QUEST_LIST);
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    QuestMapDetail* detail = map->_mapDetail;
    int cardLimitCalls = 0, staminaCalls = 0, staminaOverCalls = 0;
    // The callbacks of the layer are replaced with counters. A refusal then opens no popup over
    // the map, and the next case can go on with the same map part.
    detail->setCallbackCardLimitOver([&](QuestMapDetail*) { ++cardLimitCalls; });
    detail->setCallbackStamina([&](QuestMapDetail*) { ++staminaCalls; });
    detail->setCallbackStaminaOver([&](QuestMapDetail*) { ++staminaOverCalls; });

    enum Outcome { NOTHING, LIST, SUPPORTERS, FINISH, CARD_LIMIT, STAMINA, STAMINA_OVER };
    // The player owns one card, so a limit of 1 still passes and a limit of 0 is one over. With
    // cost 10, stamina 10 passes and 9 is short. With limit 9 and stamina 5 the cost exceeds both,
    // and the limit must win, because no recovery up to 9 could ever pay for 10.
    struct Case {
        const char* what;
        std::int64_t areaId;
        int areaType;
        int areaStatus; // -1: no row
        int questStatus;
        int cardLimit;
        int stamina;
        int staminaLimit;
        int cost;
        Outcome outcome;
    } cases[] = {
        {"normal area", 1, 0, 1, 1, 100, 50, 50, 0, LIST},
        {"passed area", 1, 0, 4, 1, 100, 50, 50, 0, NOTHING},
        {"no status row", 1, 0, -1, 1, 100, 50, 50, 0, NOTHING},
        {"area 0 (a tag outside the buttons)", 0, 0, 1, 1, 100, 50, 50, 0, NOTHING},
        {"single quest still open on the server", 1, 1, 1, 3, 100, 50, 50, 10, FINISH},
        {"cards at the limit", 1, 1, 1, 1, 1, 50, 50, 10, SUPPORTERS},
        {"one card over the limit", 1, 1, 1, 1, 0, 50, 50, 10, CARD_LIMIT},
        {"stamina equal to the cost", 1, 1, 1, 1, 100, 10, 50, 10, SUPPORTERS},
        {"stamina short", 1, 1, 1, 1, 100, 9, 50, 10, STAMINA},
        {"cost over the limit, stamina short too", 1, 1, 1, 1, 100, 5, 9, 10, STAMINA_OVER},
    };
    // Each case writes every row it depends on, area, status, quest, account and cost, even where
    // the value is an ordinary one. Nothing set for an earlier case can then decide a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MArea area = MAreaDao::selectById(1);
        area.areaType = c.areaType;
        MAreaDao::updateEntity(area);
        TAreaStatus s;
        s.accountId = kAccount;
        s.areaId = 1;
        s.playStatus = c.areaStatus;
        // A missing row is a state of its own and not the same as a row with some status, so -1
        // deletes the row instead of storing -1 in it.
        if (c.areaStatus < 0)
            TAreaStatusDao::deleteEntity(s);
        else
            TAreaStatusDao::updateEntity(s);
        TQuestStatus q;
        q.accountId = kAccount;
        q.questId = 1001;
        q.playStatus = c.questStatus;
        TQuestStatusDao::updateEntity(q);
        TAccount account = TAccountDao::selectById(kAccount);
        account.cardLimit = c.cardLimit;
        account.stamina = c.stamina;
        account.staminaLimit = c.staminaLimit;
        TAccountDao::updateEntity(account);
        MQuestGroup group = MQuestGroupDao::selectById(101);
        group.playCost = c.cost;
        MQuestGroupDao::updateEntity(group);

        opened.clear();
        cardLimitCalls = staminaCalls = staminaOverCalls = 0;
        const int finishes = count("quest/play/finish");
        // 0 marks that no area is chosen. After the call, 1 shows that the area was accepted and 0
        // that it was turned away before anything was stored.
        ConfigQuest::getInstance()->selectAreaId = 0;
        detail->selectArea(c.areaId, nullptr);
        // The finish of an open play goes out as a request and opens no screen by itself, so the
        // request count is what can be waited for. The count from before the call is used, as the
        // cases share one server.
        if (c.outcome == FINISH) {
            ASSERT_TRUE(pumpUntil([&] { return count("quest/play/finish") == finishes + 1; }, 5s));
        }
        frames(3);
        EXPECT_EQ(opened, c.outcome == LIST         ? std::vector<int>{SCENE_QUEST_LIST}
                          : c.outcome == SUPPORTERS ? std::vector<int>{SCENE_SELECT_SUPPORTER}
                                                    : std::vector<int>{});
        EXPECT_EQ(cardLimitCalls, c.outcome == CARD_LIMIT ? 1 : 0);
        EXPECT_EQ(staminaCalls, c.outcome == STAMINA ? 1 : 0);
        EXPECT_EQ(staminaOverCalls, c.outcome == STAMINA_OVER ? 1 : 0);
        // The area is stored before the cards and the stamina are checked, so even a refused play
        // leaves 1 here. Only a passed area, an area without a status row and area 0 leave it
        // untouched.
        EXPECT_EQ(ConfigQuest::getInstance()->selectAreaId, c.outcome == NOTHING ? 0 : 1);
        if (c.outcome == SUPPORTERS) {
            EXPECT_EQ(ConfigQuest::getInstance()->returnSceneId, SCENE_QUEST_MAP_DETAIL);
        }
        // The map of the finished play is built anew; the next case works on it.
        if (c.outcome == FINISH || c.outcome == LIST || c.outcome == SUPPORTERS) {
            // The request queue is emptied before the map is rebuilt. A reply still on its way
            // would otherwise arrive in the middle of the next case and could change its screen or
            // its counts.
            ASSERT_TRUE(
                pumpUntil([&] { return idle() && HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s));
            app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
            ASSERT_TRUE(pumpUntil([&] { return topLayer<QuestMapLayer>() && idle(); }, 10s));
            // The rebuilt map has a new map part, so both pointers are taken afresh and the
            // counters are set on it again. The old part went with its layer, and the new one
            // starts with the callbacks of its own layer.
            map = topLayer<QuestMapLayer>();
            detail = map->_mapDetail;
            detail->setCallbackCardLimitOver([&](QuestMapDetail*) { ++cardLimitCalls; });
            detail->setCallbackStamina([&](QuestMapDetail*) { ++staminaCalls; });
            detail->setCallbackStaminaOver([&](QuestMapDetail*) { ++staminaOverCalls; });
        }
    }
}

TEST_F(QuestMapLayerTest, ARoadBonusIsAskedOnceAndItsTreasureReopensTheMap) {
    reachAreaMap();
    server->setReply(
        "quest/bonus/get",
        R"({"status":0,"result":{"questRewardList":[{"o":3,"i":0,"c":100}],"isOpenedRoadNow":true}})");
    MArea area = MAreaDao::selectById(1);
    area.areaType = 2;
    MAreaDao::updateEntity(area);
    QuestMapDetail* detail = topLayer<QuestMapLayer>()->_mapDetail;
    // Two calls follow each other with no frame in between, as in a double tap. The first sets
    // isRoadBonusRequesting, and that flag turns the second away, so the bonus is asked for once.
    detail->selectArea(1, nullptr);
    detail->selectArea(1, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return count("quest/bonus/get") == 1; }, 5s));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return findNamed(engine::Director::getInstance()->getRunningScene(), "TresureGetLayer") !=
                   nullptr;
        },
        5s));
    frames(40); // the box opens
    EXPECT_EQ(count("quest/bonus/get"), 1);
    // The flag stays set even after the reply. The road bonus of this map cannot be asked for
    // again; only the map built after the treasure is taken starts with a fresh flag.
    EXPECT_TRUE(detail->isRoadBonusRequesting);
    // The group id has to go out as quoted text, \"101\" and not the bare number, so the search
    // includes the quotation marks.
    bool sentAsText = false;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "quest/bonus/get")
            sentAsText = r.paramText.find("\"questGroupId\":\"101\"") != std::string::npos;
    EXPECT_TRUE(sentAsText);
    // The count comes from the field c of the reply's reward. It is kept in ConfigQuestRoadBonus,
    // apart from the rewards of finished quests, which are held in ConfigQuest.
    EXPECT_EQ(ConfigQuestRoadBonus::getInstance()->rewardCount, 100);
    EXPECT_TRUE(ConfigQuestRoadBonus::getInstance()->isOpenedRoadNow)
        << "the bonus request keeps its own flag";
    EXPECT_FALSE(ConfigQuest::getInstance()->isOpenedRoadNow);

    // Taking it (here by the back key) builds the map anew.
    // Held, so that the new map cannot take the old one's freed address.
    engine::RefPtr<QuestMapLayer> before(topLayer<QuestMapLayer>());
    before->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil(
        [&] { return topLayer<QuestMapLayer>() != before.get() && topLayer<QuestMapLayer>() && idle(); },
        10s));
    EXPECT_EQ(findNamed(engine::Director::getInstance()->getRunningScene(), "TresureGetLayer"), nullptr);
    frames(10);
    EXPECT_FALSE(ConfigQuestRoadBonus::getInstance()->isOpenedRoadNow)
        << "the new map's queue takes the road";
}

TEST_F(QuestMapLayerTest, TheBackKeyOnTheLastEpisodesNoticeGoesOnWithTheArrival) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    ASSERT_TRUE(pumpUntil([&] { return map->_isTouchReady; }, 5s));
    // The flag is set while the map is still on the screen, because the list reads it during its
    // own arrival. Set after the list had opened, it would come too late for the notice.
    ConfigQuest::getInstance()->isCurrentFinalQuest = true;
    EXPECT_TRUE(tapNode("btn_area_1"));
    ASSERT_TRUE(reach(SCENE_QUEST_LIST));
    QuestListLayer* list = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            list = topLayer<QuestListLayer>();
            PelmoraPopupBase* popup = list ? list->getCurrentPopup() : nullptr;
            // The name tells the last-episode notice from other popups, and isOpen makes sure that
            // its opening has ended, so the key meets a notice that is ready to be closed.
            return popup && popup->getName() == "comp-story" && popup->isOpen();
        },
        10s));
    // The key has to be taken by the notice. If the screen took it, the list would be left; if the
    // notice closed without reporting back, the popup queue would never end. The two checks below
    // cover one case each.
    list->keyBackClicked(nullptr);
    EXPECT_TRUE(pumpUntil([&] { return list->_isPopupQueueDone; }, 5s)) << "the arrival must reach its end";
    EXPECT_EQ(currentType(), SCENE_QUEST_LIST);
}

// The last episode of chapter zero gives no last-episode notice: its flag is taken back, the
// final-quest flag and the new-area notice are cleared, and the arrival goes on to its end.
TEST_F(QuestMapLayerTest, TheLastEpisodeOfChapterZeroShowsNoNotice) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    ASSERT_TRUE(pumpUntil([&] { return map->_isTouchReady; }, 5s));
    ConfigQuest* quest = ConfigQuest::getInstance();
    // With this first flag alone the notice opens, as the back key test shows. The chapter zero
    // flag set next to it is what suppresses it, and both must be used up on arrival so that a
    // later list does not act on them.
    quest->isCurrentFinalQuest = true;
    quest->setLastEpisodeOfChapterZeroFlag(true);
    EXPECT_TRUE(tapNode("btn_area_1"));
    ASSERT_TRUE(reach(SCENE_QUEST_LIST));
    QuestListLayer* list = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            list = topLayer<QuestListLayer>();
            return list && list->_isPopupQueueDone;
        },
        10s));
    EXPECT_FALSE(quest->getLastEpisodeOfChapterZeroFlag());
    EXPECT_FALSE(quest->isCurrentFinalQuest);
    EXPECT_EQ(quest->newAreaPopupFlag, 0);
    // The notice is looked for both as a child of the list and as its current popup, so it is
    // found whichever way it might be held. Another popup may well be open; only this one must be
    // missing.
    EXPECT_EQ(list->getChildByName("comp-story"), nullptr);
    PelmoraPopupBase* popup = list->getCurrentPopup();
    EXPECT_TRUE(!popup || popup->getName() != "comp-story");
}

TEST_F(QuestMapLayerTest, ASuddenQuestCutInPlaysThenItsTouchAndItsPopupLetTheQueueGoOn) {
    reachAreaMap();
    // The appearance, its playing time in minutes and the area are all set before the change,
    // since the list reads them on arrival. The 30 is looked for again in the popup's limit text.
    ConfigQuest::getInstance()->hasSuddenQuest = true;
    ConfigQuest::getInstance()->suddenPlayableMin = 30;
    ConfigQuest::getInstance()->selectAreaId = 1;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
    ASSERT_TRUE(reach(SCENE_QUEST_LIST));
    // Searches the text dump of the running scene, which also finds parts that the test holds no
    // pointer to. It says that a part is in the scene, not that it is visible.
    auto dumpHas = [](const std::string& text) {
        return engine::dumpRunningScene().find(text) != std::string::npos;
    };
    ASSERT_TRUE(pumpUntil([&] { return dumpHas("SuddenQuestCutIn"); }, 10s));
    EXPECT_FALSE(ConfigQuest::getInstance()->hasSuddenQuest) << "the appearance is taken once";
    QuestListLayer* list = topLayer<QuestListLayer>();
    ASSERT_NE(list, nullptr);
    // The touch shows only once the cut-in has played; a tap before that does nothing.
    engine::Node* touch = findNamed(engine::Director::getInstance()->getRunningScene(), "_touchNode");
    ASSERT_NE(touch, nullptr);
    EXPECT_FALSE(touch->isVisible());
    // The button exists from the start, so the tap is sent and tapNode returns true, yet no popup
    // may follow while the touch node is hidden. The same tap succeeds further down, once that
    // node has become visible.
    EXPECT_TRUE(tapNode("_touchButton"));
    EXPECT_FALSE(dumpHas("SuddenQuestPopup"));
    ASSERT_TRUE(pumpUntil([&] { return touch->isVisible(); }, 5s)) << "the cut-in's timeline must end";
    // The cut-in has finished playing but the player has not touched it yet. The queue has to stay
    // closed here, or the next popup of the arrival would open on top of the cut-in.
    EXPECT_FALSE(list->_isPopupQueueDone) << "the queue waits on the cut-in";
    EXPECT_TRUE(tapNode("_touchButton"));
    ASSERT_TRUE(pumpUntil([&] { return dumpHas("SuddenQuestPopup"); }, 5s));
    EXPECT_FALSE(dumpHas("SuddenQuestCutIn"));
    auto* popup = dynamic_cast<PartsBase*>(list->getChildByName("SuddenQuestPopup"));
    ASSERT_NE(popup, nullptr);
    auto* limit = dynamic_cast<engine::Label*>(popup->getObject("txt_info_limit"));
    ASSERT_NE(limit, nullptr);
    EXPECT_NE(limit->getString().find("30"), std::string::npos) << limit->getString();
    EXPECT_TRUE(tapNode("btn_center"));
    ASSERT_TRUE(pumpUntil([&] { return list->_isPopupQueueDone; }, 5s))
        << "the popup's end lets the queue go on";
    EXPECT_FALSE(dumpHas("SuddenQuestPopup"));
    EXPECT_EQ(currentType(), SCENE_QUEST_LIST);
}

// Layouts without their timelines: the cut-in's touch still comes and the popup still goes.
TEST_F(QuestMapLayerTest, ASuddenQuestWithoutItsTimelinesStillLetsTheQueueGoOn) {
    // The layouts are replaced for as long as these two objects live, so they stand at the top of
    // the test, before a screen loads the files. Named are the timelines to take out: the cut-in's
    // own and the popup's opening and closing ones.
    testsupport::LayoutWithoutTimelines cutinLayout("ccbi/parts/anim/quest/SuddenQuestCutIn",
                                                    {"Default Timeline"});
    testsupport::LayoutWithoutTimelines popupLayout("ccbi/parts/quest/SuddenQuestPopup", {"open", "end"});
    // Checked first, because if a layout had not been replaced the test would run with its
    // timelines in place and pass without showing anything.
    ASSERT_TRUE(cutinLayout.ok() && popupLayout.ok());
    reachAreaMap();
    ConfigQuest::getInstance()->hasSuddenQuest = true;
    ConfigQuest::getInstance()->selectAreaId = 1;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
    ASSERT_TRUE(reach(SCENE_QUEST_LIST));
    auto dumpHas = [](const std::string& text) {
        return engine::dumpRunningScene().find(text) != std::string::npos;
    };
    ASSERT_TRUE(pumpUntil([&] { return dumpHas("SuddenQuestCutIn"); }, 10s));
    QuestListLayer* list = topLayer<QuestListLayer>();
    ASSERT_NE(list, nullptr);
    engine::Node* touch = findNamed(engine::Director::getInstance()->getRunningScene(), "_touchNode");
    ASSERT_NE(touch, nullptr);
    // With no timeline there is no end of an animation to wait for. The touch has to be offered
    // all the same, or the player would be stuck on the cut-in with the queue closed behind it.
    ASSERT_TRUE(pumpUntil([&] { return touch->isVisible(); }, 5s));
    EXPECT_TRUE(tapNode("_touchButton"));
    ASSERT_TRUE(pumpUntil([&] { return dumpHas("SuddenQuestPopup"); }, 5s));
    EXPECT_TRUE(tapNode("btn_center"));
    ASSERT_TRUE(pumpUntil([&] { return list->_isPopupQueueDone; }, 5s));
    EXPECT_FALSE(dumpHas("SuddenQuestPopup"));
}

TEST_F(QuestMapLayerTest, ACompletionRewardOnTheQuestListHoldsTheQueueUntilTaken) {
    reachAreaMap();
    // Two equal rewards are given, so the check below tells a list that has been emptied from one
    // that has lost only its first entry.
    engine::ValueMap reward{{"o", engine::Value(3)}, {"i", engine::Value(0)}, {"c", engine::Value(50)}};
    ConfigQuest::getInstance()->compRewardList = {engine::Value(reward), engine::Value(reward)};
    ConfigQuest::getInstance()->selectAreaId = 1;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return findNamed(engine::Director::getInstance()->getRunningScene(),
                             "pelmora-popup-QuestRoadBonus") != nullptr;
        },
        10s));
    QuestListLayer* list = topLayer<QuestListLayer>();
    EXPECT_TRUE(ConfigQuest::getInstance()->compRewardList.empty()) << "both rewards leave the list";
    EXPECT_FALSE(list->_isPopupQueueDone);
    // The box is given frames to open before the key is pressed, as taking the treasure is
    // possible only once it has opened. The key then acts as the take and not as leaving the list,
    // which the last check confirms.
    frames(40);
    list->keyBackClicked(nullptr); // takes the treasure
    frames(2);
    EXPECT_EQ(findNamed(engine::Director::getInstance()->getRunningScene(), "pelmora-popup-QuestRoadBonus"),
              nullptr);
    EXPECT_TRUE(list->_isPopupQueueDone);
    EXPECT_EQ(currentType(), SCENE_QUEST_LIST);
}

TEST_F(QuestMapLayerTest, APrinceCompletionRewardShowsOnceHisFilesAreFetched) {
    reachAreaMap();
    // A prince is a reward whose picture has to be fetched before it can be shown, unlike the
    // plain amounts in the other reward tests. The i field is his id, and the expected image name
    // is built from the same number below.
    engine::ValueMap reward{{"o", engine::Value(15)}, {"i", engine::Value(10001)}, {"c", engine::Value(1)}};
    ConfigQuest::getInstance()->compRewardList = {engine::Value(reward)};
    ConfigQuest::getInstance()->selectAreaId = 1;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return findNamed(engine::Director::getInstance()->getRunningScene(),
                             "pelmora-popup-QuestRoadBonus") != nullptr;
        },
        10s));
    QuestListLayer* list = topLayer<QuestListLayer>();
    ASSERT_NE(list, nullptr);
    ResourcePreloader* preloader = list->getResourcePreloader();
    // The two states together show the order. Not initial means that a fetch was started; not
    // busy, at the moment the box is first seen, means that it had ended before the box was shown.
    EXPECT_FALSE(preloader->isInitial()) << "the prince's files were asked for";
    EXPECT_FALSE(preloader->isBusy()) << "the box shows only once they are in";
    // The box shows the prince's picture, not an empty one.
    auto* box = dynamic_cast<PartsBase*>(
        findNamed(engine::Director::getInstance()->getRunningScene(), "pelmora-popup-QuestRoadBonus"));
    ASSERT_NE(box, nullptr);
    engine::Node* picture = box->getObject("img_item1");
    ASSERT_NE(picture, nullptr);
    const std::string expected = ConfigEvent::getImageName(GameObjectType::PrinceStyle, 10001);
    // An empty name would equal the answer of a picture that had nothing set at all, so the
    // comparison below has a meaning only once the expected name is known to be filled.
    ASSERT_FALSE(expected.empty());
    // The node reports the name of the art it looked for and did not find. This shows which
    // picture was requested without the image itself being there.
    EXPECT_EQ(picture->getMissingArt(), expected);
}

TEST_F(QuestMapLayerTest, ARefusedLimitStatusStillListsTheQuestsAndLiftsTheCover) {
    reachAreaMap();
    fixture::Fault refused;
    refused.replyStatus = 63;
    refused.result = "{}";
    // Set before the list is opened, because the status is asked for on arrival. Every other
    // request is still answered as usual, so what follows comes from this refusal alone.
    server->setFault(QuestListLayer::kApiLimitStatus, refused);
    QuestListLayer* list = reachQuestList();
    ASSERT_NE(list, nullptr);
    // One request also means that the refusal is not followed by another try. The list is then
    // built from the rows at hand, with the cover gone, the back key working and a popup over it.
    EXPECT_EQ(count(QuestListLayer::kApiLimitStatus), 1);
    EXPECT_TRUE(pumpUntil([&] { return !coverShown(list); }, 2s));
    EXPECT_TRUE(list->_isBackKeyEnabled);
    EXPECT_EQ(list->getCellList().size(), 1u);
    EXPECT_NE(list->getCurrentPopup(), nullptr);
}

TEST_F(QuestMapLayerTest, TheRowChecksDecideWhereATapLeads) {
    reachAreaMap();
    enum Outcome { SUPPORTERS, FINISH, POPUP, RECOVER };
    // The cases follow the order of the checks on a row: an open play, the play limit, the card
    // box, the stamina limit, then the stamina at hand. An empty popupName asks only that some
    // popup is open. At cost 30 with stamina 30 the play goes ahead, as only a smaller amount
    // counts as short.
    struct Case {
        const char* what;
        int questStatus;
        int cost;
        int stamina;
        int staminaLimit;
        int cardLimit;
        int playsLeft; // -1: no play limit
        Outcome outcome;
        const char* popupName;
    } cases[] = {
        {"a play still open on the server is finished", 3, 0, 50, 50, 100, -1, FINISH, ""},
        {"no plays left", 1, 0, 50, 50, 100, 0, POPUP, "QuestListLayer-ReachLimitPopup"},
        {"more cards than the box", 1, 0, 50, 50, 0, -1, POPUP, "ExpandCardLimit::POPUP_CARD_LIMIT_OVER"},
        {"cost over the stamina limit", 1, 60, 50, 50, 100, -1, POPUP, ""},
        {"stamina short", 1, 40, 30, 50, 100, -1, RECOVER, ""},
        {"stamina equal to the cost", 1, 30, 30, 50, 100, 2, SUPPORTERS, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TQuestStatus q;
        q.accountId = kAccount;
        q.questId = 1001;
        q.playStatus = c.questStatus;
        TQuestStatusDao::updateEntity(q);
        TAccount account = TAccountDao::selectById(kAccount);
        account.stamina = c.stamina;
        account.staminaLimit = c.staminaLimit;
        account.cardLimit = c.cardLimit;
        // Updated now: the list's status bar recovers nothing before the tap.
        account.lastStaminaUpdDate =
            DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime());
        TAccountDao::updateEntity(account);
        MQuestGroup group = MQuestGroupDao::selectById(101);
        group.playCost = c.cost;
        // 0 means that the group has no play limit; 7 points at the limit row written just below.
        // That row is stored in every case but matters only when the group refers to it.
        group.questPlayLimitCountId = c.playsLeft < 0 ? 0 : 7;
        MQuestGroupDao::updateEntity(group);
        MQuestPlayLimitCount limit;
        limit.questPlayLimitCountId = 7;
        limit.playLimitCount = 3;
        limit.resetType = 8;
        MQuestPlayLimitCountDao::updateEntity(limit);
        TQuestLimitStatus used;
        used.accountId = kAccount;
        used.questPlayLimitCountId = 7;
        // The stored value is the number of plays used, out of 3. With 2 left it is 1, with 0 left
        // it is 3. The -1 of an unlimited case is raised to 0 and also gives 3, which has no
        // effect since the group does not point at the limit.
        used.questPlayCount = 3 - std::max(c.playsLeft, 0);
        TQuestLimitStatusDao::updateEntity(used);

        // The list is opened again for every case, since its rows and status bar are built from
        // the account and group rows of that moment.
        QuestListLayer* list = reachQuestList();
        ASSERT_NE(list, nullptr);
        opened.clear();
        const int finishes = count("quest/play/finish");
        ASSERT_TRUE(tapNode("quest_row_0"));
        frames(3);
        if (c.outcome == FINISH) {
            EXPECT_TRUE(pumpUntil([&] { return count("quest/play/finish") == finishes + 1; }, 5s));
            EXPECT_EQ(ConfigQuest::getInstance()->questId, 1001);
        }
        if (c.outcome == SUPPORTERS) {
            EXPECT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
            EXPECT_EQ(opened, std::vector<int>{SCENE_SELECT_SUPPORTER});
        } else {
            EXPECT_TRUE(opened.empty());
        }
        // Checked in every case, so the recovery offer must be there when the stamina is short and
        // must be absent otherwise, in particular when the cost lies above the limit and a
        // recovery could not help.
        EXPECT_EQ(list->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName) != nullptr,
                  c.outcome == RECOVER);
        if (c.outcome == POPUP && std::string(c.popupName) == "ExpandCardLimit::POPUP_CARD_LIMIT_OVER") {
            // The card-limit module's own popup, which also offers the expansion.
            EXPECT_NE(list->getChildByName(c.popupName), nullptr);
        } else if (c.outcome == POPUP) {
            ASSERT_NE(list->getCurrentPopup(), nullptr);
            if (*c.popupName) {
                EXPECT_EQ(list->getCurrentPopup()->getName(), c.popupName);
            }
        }
        // The finish case may still have a request on its way. The queue is emptied before the
        // next case rewrites the account and quest rows, so that a late reply cannot overwrite
        // them.
        pumpUntil([&] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
    }
}

// The badge gauge counts every badge of the country's quest groups against the owned ones.
TEST_F(QuestMapLayerTest, TheBadgeGaugeShowsOwnedAgainstAllBadgesOfTheCountry) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    auto badge = [](int id, std::int64_t groupId) {
        MQuestGroupBadge b;
        b.questGroupBadgeId = id;
        b.questGroupId = groupId;
        MQuestGroupBadgeDao::updateEntity(b);
    };
    // The bar is owned divided by total and stops at full: 1 of 4 gives 0.25, while 3 of 1 is held
    // at 1.0. Complete needs both numbers to be equal, so 3 of 1 fills the bar but still shows its
    // text. With a total of 0 the gauge is hidden and nothing is divided.
    struct Case {
        const char* what;
        int badges, own;
        bool gauge, complete;
        const char* text;
        float bar;
    } cases[] = {
        {"no badges", 0, 0, false, false, nullptr, 0},
        {"some owned", 4, 1, true, false, "1/4", 0.25f},
        {"all owned", 2, 2, true, true, "2/2", 1.0f},
        {"more owned than listed", 1, 3, true, false, "3/1", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropping the instance empties the badge rows of the previous case. Without it the two
        // badges of the third case would still be counted with the four of the second.
        MQuestGroupBadgeDao::destroyInstance();
        for (int i = 0; i < c.badges; ++i)
            badge(i + 1, 101);
        // This badge must not be counted, so the expected total stays at c.badges. In the first
        // case it is the only badge there is, and the gauge has to stay hidden all the same.
        badge(99, 999); // a group of no area of this country
        TAreaGroupStatus status = TAreaGroupStatusDao::selectById(kAccount, 1);
        status.ownBadgeCount = c.own;
        TAreaGroupStatusDao::updateEntity(status);
        // The completed case hides this text, so it is shown again before each call. Each case
        // then starts from the same state, although the map itself is not rebuilt.
        map->setNodeVisible("node_txt_gage", true);
        map->showGageInfo();
        EXPECT_EQ(map->_totalBadgeCount, c.badges);
        EXPECT_EQ(map->_ownBadgeCount, c.own);
        EXPECT_EQ(map->getNodeVisible("node_gage"), c.gauge);
        if (!c.gauge) continue;
        EXPECT_EQ(map->getNodeVisible("node_complete"), c.complete);
        EXPECT_EQ(map->getNodeVisible("node_txt_gage"), !c.complete);
        EXPECT_EQ(map->getText("txt_gage"), c.text);
        EXPECT_FLOAT_EQ(map->getObject("img_bar_gage")->getScaleX(), c.bar);
    }
    MQuestGroupBadgeDao::destroyInstance();
}

TEST_F(QuestMapLayerTest, TheStoryButtonOpensTheAreaStoriesOnceTheMapTakesTaps) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    // The flag is set by hand to test the guard alone: the same call opens nothing while it is
    // false and opens the popup once it is true.
    map->_isTouchReady = false;
    map->onClickedStory(nullptr, 0);
    EXPECT_EQ(map->getChildByName("pelmora-popup-AreaStoryListPopup"), nullptr);
    map->_isTouchReady = true;
    map->onClickedStory(nullptr, 0);
    auto* popup = dynamic_cast<AreaStoryListPopup*>(map->getChildByName("pelmora-popup-AreaStoryListPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(map->isAnyPopupVisible());
    map->onClickedStory(nullptr, 0); // one popup at a time
    int popups = 0;
    for (engine::Node* child : map->getChildren())
        popups += child->getName() == "pelmora-popup-AreaStoryListPopup";
    EXPECT_EQ(popups, 1);
    // The cancel is given only after the popup has finished opening. The popup goes some frames
    // later, so its absence is waited for and not read at once.
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 2s));
    popup->getCallbackOnCancel()(popup);
    EXPECT_TRUE(
        pumpUntil([&] { return map->getChildByName("pelmora-popup-AreaStoryListPopup") == nullptr; }, 3s));
}

// Short of stamina: an owned recovery item is offered and used; without one the coin
// recovery, which with no coins at all leads to the coin shop instead.
TEST_F(QuestMapLayerTest, AQuestShortOfStaminaOffersTheItemOrTheCoinRecovery) {
    reachAreaMap();
    MQuestGroup group = MQuestGroupDao::selectById(101);
    // The numbers are chosen to be short without being hopeless: a cost of 40 is above the 10 at
    // hand but below the limit of 50. A cost over the limit would open another popup, and no
    // recovery would be offered.
    group.playCost = 40;
    MQuestGroupDao::updateEntity(group);
    TAccount account = TAccountDao::selectById(kAccount);
    account.stamina = 10;
    account.staminaLimit = 50;
    // The time of the last update is set to now, so no stamina recovers by itself between this
    // line and the tap. An old date could lift the 10 before the check is made.
    account.lastStaminaUpdDate =
        DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime());
    TAccountDao::updateEntity(account);
    // A fresh row with only the account id set is a purse without coins. The row object is kept,
    // so the later step only has to add one coin to it.
    TCoin coins;
    coins.accountId = kAccount;
    TCoinDao::updateEntity(coins);

    QuestListLayer* list = reachQuestList();
    ASSERT_NE(list, nullptr);
    // A tap on the row, then OK on the recovery confirmation once it is open.
    auto tapAndConfirm = [&] {
        if (!tapNode("quest_row_0")) return false;
        auto* confirm = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(
            list->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
        if (!confirm || !pumpUntil([&] { return confirm->getState() == PelmoraPopupBase::kOpen; }, 2s))
            return false;
        confirm->okCallback(confirm);
        return true;
    };
    ASSERT_TRUE(tapAndConfirm());
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = list->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        2s));
    EXPECT_EQ(
        findNamed(engine::Director::getInstance()->getRunningScene(), "pelmora-popup-CommonRemindPopup"),
        nullptr)
        << "no coins: the shop is offered instead";
    list->hidePopup(false);
    // Both popups have to be gone before the row is tapped again, as one that is still closing
    // could take the tap or be found by the next search for the confirmation.
    ASSERT_TRUE(pumpUntil(
        [&] { return list->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName) == nullptr; }, 3s));

    ASSERT_TRUE(pumpUntil([&] { return list->getCurrentPopup() == nullptr; }, 3s));
    frames(10);
    // A single coin is enough to turn the shop offer into the coin reminder. The branch asks
    // whether there are any coins at all, not whether they cover the price.
    coins.fCoin = 1;
    TCoinDao::updateEntity(coins);
    ASSERT_TRUE(tapAndConfirm());
    auto* remind = dynamic_cast<PelmoraPopupBase*>(
        findNamed(engine::Director::getInstance()->getRunningScene(), "pelmora-popup-CommonRemindPopup"));
    ASSERT_NE(remind, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return remind->getState() == PelmoraPopupBase::kOpen; }, 2s));
    list->keyBackClicked(nullptr); // closes the reminder
    ASSERT_TRUE(pumpUntil(
        [&] {
            return findNamed(engine::Director::getInstance()->getRunningScene(),
                             "pelmora-popup-CommonRemindPopup") == nullptr &&
                   list->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName) == nullptr;
        },
        3s));

    frames(10);
    // With a recovery item the item is offered and used.
    MItem item;
    item.itemId = 51;
    item.itemType = 10;
    MItemDao::updateEntity(item);
    // The coin from the previous step is still there, so this also shows the order: an owned item
    // is used before coins are considered.
    TUserItem owned;
    owned.accountId = kAccount;
    owned.itemId = 51;
    owned.num = 2;
    TUserItemDao::updateEntity(owned);
    server->setReply("sales/shop/recover/stamina/item", R"({"status":0,"result":{}})");
    ASSERT_TRUE(tapAndConfirm());
    EXPECT_TRUE(pumpUntil([&] { return count("sales/shop/recover/stamina/item") == 1; }, 5s));
    bool itemSent = false;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "sales/shop/recover/stamina/item")
            itemSent = r.paramText.find("\"itemId\":51") != std::string::npos;
    // Here the id goes out as a bare number, 51 without quotation marks, unlike the group id of
    // the road bonus request, which is sent as text.
    EXPECT_TRUE(itemSent);
    pumpUntil([&] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
}

TEST_F(QuestMapLayerTest, TheMapsCoinRecoveryLeadsToTheShopWithoutCoins) {
    reachAreaMap();
    recordScreen(SCENE_SHOP_COIN);
    TCoin coins;
    coins.accountId = kAccount;
    TCoinDao::updateEntity(coins);
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    // The offer is opened directly on the map instead of through an area that is too expensive.
    // What follows is the layer's own handling of the confirmation and the missing coins.
    map->showQuestListRecoverStaminaPopup();
    auto* confirm = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(
        map->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return confirm->getState() == PelmoraPopupBase::kOpen; }, 2s));
    confirm->okCallback(confirm);
    PelmoraPopupBase* offer = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            offer = map->getCurrentPopup();
            return offer && offer->getState() == PelmoraPopupBase::kOpen;
        },
        2s));
    // Button 1 is the one that accepts the way to the shop. The offer is a second popup which
    // follows the confirmation, so its own opening had to be waited for first.
    offer->pressButton(1);
    EXPECT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_SHOP_COIN});
}

} // namespace

TEST_F(QuestMapLayerTest, AnOpenWarehousePopupTakesTheBackKeyOnTheMapAndTheList) {
    // The rename popup answers the key as its cancel button; without it the screen leaves.
    auto openRename = [](PelmoraCoreLayer* screen) {
        // A bare part with the right name is enough, since the screens recognise the rename popup
        // by that name among their children. The name must match the module's exactly, or the key
        // would go to the screen.
        PartsBase* popup = PartsBase::create();
        popup->setName("PrinceWarehouseModule::POPUP_EDIT_WAREHOUSE_NAME");
        screen->addChild(popup);
        return popup;
    };
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    ASSERT_NE(PrinceWarehouseModule::findOn(map), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return map->_isTouchReady; }, 5s));
    PartsBase* rename = openRename(map);
    // _nextSceneType is compared before and after the key. It changes as soon as the screen
    // decides to leave, so no transition has to be waited for to tell staying from leaving.
    const int mapNext = map->_nextSceneType;
    map->keyBackClicked(nullptr);
    EXPECT_EQ(map->_nextSceneType, mapNext) << "the map stays";
    rename->removeFromParent();
    // The same key on the same screen, now without the popup, has to leave. This shows that the
    // popup held the map before, and not some other state that ignores the key.
    map->keyBackClicked(nullptr);
    EXPECT_NE(map->_nextSceneType, mapNext);

    ConfigQuest::getInstance()->selectAreaId = 1;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
    ASSERT_TRUE(pumpUntil(
        [&] { return topLayer<QuestListLayer>() && topLayer<QuestListLayer>()->_isPopupQueueDone; }, 10s));
    QuestListLayer* list = topLayer<QuestListLayer>();
    ASSERT_NE(PrinceWarehouseModule::findOn(list), nullptr);
    rename = openRename(list);
    const int listNext = list->_nextSceneType;
    list->keyBackClicked(nullptr);
    EXPECT_EQ(list->_nextSceneType, listNext) << "the list stays";
    rename->removeFromParent();
    list->keyBackClicked(nullptr);
    EXPECT_NE(list->_nextSceneType, listNext);
}

// Banners of the quest maps, one group each so that every banner shows.
void addBanner(int id, int place, std::int64_t planEventId, const std::string& url,
               const std::string& param) {
    MDateActivationCondition open;
    // All banners share this one condition, valid from 0 until 2100 and on all seven days. Each
    // call stores the same row again, so adding several banners does not change it.
    open.dateActivationId = 1;
    open.startDate = 0;
    open.endDate = 4102444800; // 2100
    open.week = std::vector<int>(7, 1);
    MDateActivationConditionDao::updateEntity(open);
    MBannerGroup group;
    group.bannerGroupId = id;
    group.bannerPlace = place;
    // The order follows the id, so a banner with a lower id comes first. The event test relies on
    // this to put the banner of another event in front of the right one.
    group.sortOrder = id;
    MBannerGroupDao::updateEntity(group);
    MBanner banner;
    banner.bannerId = id;
    banner.bannerGroupId = id;
    banner.dateActivationId = 1;
    banner.imageId = "images/banner/b" + std::to_string(id) + ".png";
    banner.planEventId = planEventId;
    banner.actionUrl = url;
    banner.actionParam = param;
    MBannerDao::updateEntity(banner);
}

// A normal map shows its place-8 banner, whose tap runs the banner's action; an event map
// takes the place-9 banner of its own event and the special quest banner of place 18.
TEST_F(QuestMapLayerTest, TheMapBannersFollowTheMapKindAndTheirTapRunsTheAction) {
    reachAreaMap();
    recordScreen(SCENE_QUEST_LIST);
    addBanner(801, BANNER_PLACE_QUEST_MAP, 0, "SCENE_QUEST_LIST", "1");
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    QuestMapLayer* map = nullptr;
    auto banner = [&](const char* slot) { return dynamic_cast<WorldMapBannerNode*>(map->getObject(slot)); };
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The wait asks for the banner's id as well as for its slot being visible, because the
            // old map is still on top just after the change and has no such banner.
            map = topLayer<QuestMapLayer>();
            return map && idle() && map->_isTouchReady && map->_mapBanner.bannerId == 801 &&
                   banner("ccb_banner") && banner("ccb_banner")->isVisible();
        },
        10s));
    EXPECT_FALSE(map->getObject("bottom_ccb_banner")->isVisible());
    opened.clear();
    banner("ccb_banner")->onClickedBannerButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_LIST});

    // The same country as an event map of event 7: the place-9 banner of event 7, though
    // event 6's comes first.
    MAreaGroup country = MAreaGroupDao::selectById(1);
    // The event id and a period that contains the present together make the same country an event
    // map, which shows below as _eventMapState 1 with event 7.
    country.planEventId = 7;
    country.eventAreaStartDate = "2000-01-01 00:00:00";
    country.eventAreaEndDate = "2099-12-31 23:59:59";
    MAreaGroupDao::updateEntity(country);
    // Banner 901 belongs to event 6 and comes first in order. A map that merely took the first
    // banner of the place would show 901, so the expected 902 proves the match by event.
    addBanner(901, BANNER_PLACE_QUEST_MAP_EVENT_MAP, 6, "", "");
    addBanner(902, BANNER_PLACE_QUEST_MAP_EVENT_MAP, 7, "", "");
    addBanner(1001, BANNER_PLACE_QUEST_MAP_EVENT_MENU, 7, "", "");
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    server->setReply("rankingevent/disp/event", R"({"status":0,"result":{"eventId":"7","eventStatus":0,
        "guildEventStatus":0,"bonusEffect":"x2","nextPointRewardDto":{"currentPoint":"12345"},
        "nextGuildPointRewardDto":{"currentPoint":"678"}}})");
    ConfigQuest::getInstance()->areaGroupId = 1;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    ASSERT_TRUE(pumpUntil(
        [&] {
            map = topLayer<QuestMapLayer>();
            return map && idle() && map->_isTouchReady;
        },
        10s));
    // The event panel from the event's summary, asked for once.
    ASSERT_TRUE(pumpUntil(
        [&] { return count("rankingevent/disp/event") == 1 && map->getText("txt_point") == "12,345"; }, 5s));
    EXPECT_EQ(map->getText("guild_txt_point"), "678");
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "rankingevent/disp/event") {
            EXPECT_NE(r.paramText.find(R"("eventId":"7")"), std::string::npos) << r.paramText;
        }
    EXPECT_EQ(map->_eventMapState, 1);
    EXPECT_EQ(map->_planEventId, 7);
    EXPECT_EQ(map->_mapBanner.bannerId, 902);
    EXPECT_EQ(map->_eventMenuBanner.bannerId, 1001);
    EXPECT_TRUE(map->getObject("_eventMenuNode")->isVisible());
    EXPECT_TRUE(map->getObject("ccb_banner")->isVisible());
    // No banner was added for the special quest place here, so the map must not build one, even
    // though it is an event map with its other banners.
    EXPECT_EQ(map->_specialQuestBanner, nullptr);
}

// The special quest banner counts the playable groups of its area and, once the map takes
// taps, leads to that area's quest list.
TEST_F(QuestMapLayerTest, TheSpecialQuestBannerCountsItsAreaAndLeadsToItsList) {
    reachAreaMap();
    recordScreen(SCENE_QUEST_LIST);
    MAreaGroup country = MAreaGroupDao::selectById(1);
    country.planEventId = 7;
    country.eventAreaStartDate = "2000-01-01 00:00:00";
    country.eventAreaEndDate = "2099-12-31 23:59:59";
    MAreaGroupDao::updateEntity(country);
    addBanner(1801, BANNER_PLACE_QUEST_MAP_SPECIAL, 7, "SCENE_QUEST_LIST", "1");
    // The group is made playable in every respect: a period around the present, no joining
    // condition and, with the status row below, a play status of 1. The count of one can then
    // change only through the status.
    MQuestGroup group = MQuestGroupDao::selectById(101);
    group.playableStartDate = "2000-01-01 00:00:00";
    group.playableEndDate = "2099-12-31 23:59:59";
    group.joinConditionType = 0;
    MQuestGroupDao::updateEntity(group);
    TQuestGroupStatus status;
    status.accountId = kAccount;
    status.questGroupId = 101;
    status.playStatus = 1;
    TQuestGroupStatusDao::updateEntity(status);
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    QuestMapLayer* map = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            map = topLayer<QuestMapLayer>();
            return map && idle() && map->_specialQuestBanner;
        },
        10s));
    EXPECT_TRUE(map->getObject("node_special_quest_base")->isVisible());
    EXPECT_EQ(testsupport::TestAccess::countSpecialQuestGroups(*map), 1);
    // The count is worked out from the rows at each call, so changing the status is enough and the
    // map need not be rebuilt.
    status.playStatus = 2; // cleared groups do not count
    TQuestGroupStatusDao::updateEntity(status);
    EXPECT_EQ(testsupport::TestAccess::countSpecialQuestGroups(*map), 0);

    opened.clear();
    // The entry queue may already have ended by this time, and then a tap would rightly open the
    // list. The early tap is therefore tried only while the map is still locked.
    if (!map->_isTouchReady) {
        testsupport::TestAccess::tapSpecialQuest(*map); // before the entry queue has ended: nothing
        frames(3);
        EXPECT_TRUE(opened.empty());
    }
    ASSERT_TRUE(pumpUntil([&] { return map->_isTouchReady; }, 5s));
    // Set to 0 first, so the 1 found afterwards must come from the banner's parameter. The country
    // is then set to the one that area belongs to.
    ConfigQuest::getInstance()->selectAreaId = 0;
    testsupport::TestAccess::tapSpecialQuest(*map);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_LIST});
    EXPECT_EQ(ConfigQuest::getInstance()->selectAreaId, 1);
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, MAreaDao::selectById(1).areaGroupId);
}

TEST_F(QuestMapLayerTest, TheEventPanelShowsPointsEffectAndGuildPoints) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    auto dto = [](long long points) {
        return engine::Value(engine::ValueMap{{"currentPoint", engine::Value(points)}});
    };
    // Only status 0 shows the panel; 1 and 3 both hide it and leave the points empty. Guild points
    // need a guild status of 0. The effect holds a backslash and an n as two characters, which the
    // map turns into a real line break, and a text of two lines moves the panel down by 10.
    struct Case {
        const char* what;
        int status;
        int guildStatus;
        const char* effect;
        bool panel;
        const char* points;
        bool effectShown;
        const char* effectText;
        bool guildShown;
        float drop;
    } cases[] = {
        {"running, guild running", 0, 0, "", true, "1,234,567", false, "", true, 0},
        {"effect on two lines", 0, 1, "Double\\npoints", true, "1,234,567", true, "Double\npoints", false,
         10},
        {"ended", 1, 0, "x", false, nullptr, false, nullptr, false, 0},
        {"status out of range", 3, 0, "x", false, nullptr, false, nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* panel = map->getObject("node_param_point");
        // The height is read anew in each case because a move stays in place on the shared map.
        // After the second case the panel is 10 lower, and the following cases have to be measured
        // from there.
        const float y = panel->getPositionY();
        // The parts that an earlier case may have shown are hidden and the text is emptied, so
        // what is seen after the call was set by this call.
        map->setNodeVisible("node_effect", false);
        map->setNodeVisible("node_param_guild_point", false);
        map->setText("txt_point", "");
        map->displayEventInfo(engine::ValueMap{{"eventStatus", engine::Value(c.status)},
                                               {"guildEventStatus", engine::Value(c.guildStatus)},
                                               {"bonusEffect", engine::Value(std::string(c.effect))},
                                               {"nextPointRewardDto", dto(1234567)},
                                               {"nextGuildPointRewardDto", dto(89000)}});
        EXPECT_EQ(panel->isVisible(), c.panel);
        // The background of the points stays visible in every case, including those in which the
        // panel itself is hidden.
        EXPECT_TRUE(map->getObject("event_point_back")->isVisible());
        if (!c.panel) {
            EXPECT_EQ(map->getText("txt_point"), "");
            continue;
        }
        EXPECT_EQ(map->getText("txt_point"), c.points);
        EXPECT_EQ(map->getObject("node_effect")->isVisible(), c.effectShown);
        if (c.effectShown) {
            EXPECT_EQ(map->getText("txt_effect"), c.effectText);
        }
        EXPECT_EQ(map->getObject("node_param_guild_point")->isVisible(), c.guildShown);
        if (c.guildShown) {
            EXPECT_EQ(map->getText("guild_txt_point"), "89,000");
        }
        EXPECT_FLOAT_EQ(panel->getPositionY(), y - c.drop);
    }
}

// A world 2 map opened with the focus flag enters zoomed to 1.2, runs the focus and ends
// at the map zoom, taking taps afterwards.
TEST_F(QuestMapLayerTest, AWorld2MapOpenedWithTheFocusFlagZoomsInAndUnlocks) {
    reachAreaMap();
    openedWorld2Country();
    ConfigQuest::getInstance()->areaGroupId = 21;
    // The focus flag cannot be passed through ConfigQuest, so this map gets a parameter of its
    // own. It is handed over with the scene change and not used by the test afterwards.
    auto* parameter = new QuestMapLayerParameter();
    parameter->_enterWithFocusInAndOut = true;
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, parameter));
    QuestMapLayer* map = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            map = topLayer<QuestMapLayer>();
            return map && map->_isWorld2TypeMap && map->getScrollView();
        },
        10s));
    // The tag is the 32-bit pattern read as a signed int, so it is negative: 4208917214 becomes
    // -86050082. The search has to make the same conversion as the map, or the cover would not be
    // found.
    engine::Node* cover = map->getChildByTag(static_cast<int>(0xFADEFADEu));
    ASSERT_NE(cover, nullptr);
    // The zoom goes out to 1 and back in to the map zoom; the map unlocks after the focus-in
    // that follows it.
    float lowest = map->getScrollView()->getZoomScale();
    // The zoom is sampled at every poll while waiting for the unlock, since the lowest value
    // passes in the middle of the movement and cannot be read off the end state.
    ASSERT_TRUE(pumpUntil(
        [&] {
            lowest = std::min(lowest, map->getScrollView()->getZoomScale());
            return map->_isTouchReady;
        },
        10s));
    EXPECT_EQ(cover->getOpacity(), 0);
    EXPECT_LT(std::abs(map->getScrollView()->getZoomScale() - 1.22f), 0.01f);
    // The entry zoom is 1.2 and the end lies near 1.22. A lowest value under 1.2 shows that the
    // map really zoomed out in between and did not go straight to its end.
    EXPECT_LT(lowest, 1.2f);
    EXPECT_FALSE(map->_mapDetail->isTouchLocked);
    // The world's badge rewards are asked for once; their reply enables the reward button.
    EXPECT_TRUE(pumpUntil([&] { return map->_hasBadgeReward; }, 5s));
    EXPECT_EQ(count("world/common/badgeRewardInWorld"), 1);
}

// A map-to-list tutorial is pending while the list tutorial it leads to is unfinished and
// its quest is playable in this country.
TEST_F(QuestMapLayerTest, ThePendingSectionTutorialPointsAtAQuestOfThisCountry) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    // -1 is the answer for no pending tutorial. It is checked first with no tutorial rows added,
    // so the 500 further down can come only from the two rows in between.
    EXPECT_EQ(map->getEnableFromMapToQuestListSectionTutorialId(), -1);
    MTutorial toList;
    toList.tutorialId = 500;
    toList.tutorialType = 3;
    // The rows form a chain: 500 points at tutorial 501 through its conditionParam, and 501 points
    // at quest 1001 through its own. The map answers 500, the start of the chain, although it is
    // the state of 501 that decides.
    toList.conditionParam = 501;
    MTutorialDao::updateEntity(toList);
    MTutorial inList;
    inList.tutorialId = 501;
    inList.tutorialType = 4;
    inList.conditionParam = 1001; // quest 1001 of group 101, area 1, country 1
    MTutorialDao::updateEntity(inList);
    fixture::setSectionTutorialFinished(501, false);
    EXPECT_EQ(map->getEnableFromMapToQuestListSectionTutorialId(), 500);
    // Only the current country changes. Quest 1001 belongs to country 1, so in country 2 there is
    // nothing to point at and the answer is -1 again.
    ConfigQuest::getInstance()->areaGroupId = 2;
    EXPECT_EQ(map->getEnableFromMapToQuestListSectionTutorialId(), -1);
    ConfigQuest::getInstance()->areaGroupId = 1;
    fixture::setSectionTutorialFinished(501, true);
    EXPECT_EQ(map->getEnableFromMapToQuestListSectionTutorialId(), -1);
    MTutorialDao::deleteEntity(toList);
    MTutorialDao::deleteEntity(inList);
}

// A row's score-attack badge asks for the area's badge rankings once; a second tap shows
// the detail from the kept reply, and a group without a detail opens nothing.
TEST_F(QuestMapLayerTest, TheBadgeDetailAsksForTheRankingsOnce) {
    reachAreaMap();
    server->setReply("quest/play/areaBadgeRankingInfo",
                     R"({"status":0,"result":{"areaId":"1","questRankingAccountDtoList":[],
                         "questGroupDetailDtoList":[{"questGroupId":101}]}})");
    QuestListLayer* list = reachQuestList();
    ASSERT_NE(list, nullptr);
    engine::Node* row = findNamed(list, "quest_row_0");
    ASSERT_NE(row, nullptr);
    auto* item = dynamic_cast<QuestListItem*>(row->getChildByTag(QuestListLayer::kItemTag));
    ASSERT_NE(item, nullptr);
    auto popup = [&] { return list->getChildByName(ScoreAttackDetailPopup::kPopupName); };
    // Both passes expect a count of one, so the second popup must come from the reply kept after
    // the first. The popup is removed at the end of each pass, or the second wait would be met by
    // the old one.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        testsupport::TestAccess::tapBadgeDetail(*list, item);
        ASSERT_TRUE(pumpUntil([&] { return popup() != nullptr; }, 5s));
        EXPECT_EQ(count("quest/play/areaBadgeRankingInfo"), 1);
        popup()->removeFromParent();
    }
    // Group 999 does not appear in the kept reply, which lists a detail for 101 only. The item's
    // own record is changed, because the tap takes the group from there.
    item->record.questGroupId = 999; // no detail in the reply
    testsupport::TestAccess::tapBadgeDetail(*list, item);
    frames(3);
    EXPECT_EQ(popup(), nullptr);
}

// The section tutorial towards the quest list: it starts once the entry queue has ended,
// its message leads to an arrow on the area, the finish is recorded and the map stays
// usable; a tutorial without messages only drops its overlay.
TEST_F(QuestMapLayerTest, TheSectionTutorialPointsAtItsAreaAndIsRecorded) {
    reachAreaMap();
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[{"textString":"Go"}]}})");
    for (const bool withMessage : {true, false}) {
        SCOPED_TRACE(withMessage);
        MTutorial toList;
        // Each pass has its own pair of ids, 500 with 501 and 510 with 511, so a finish recorded
        // in the first pass cannot make the second one count as done. A story unit of 0 is the
        // tutorial without messages.
        toList.tutorialId = withMessage ? 500 : 510;
        toList.tutorialType = 3;
        toList.conditionParam = toList.tutorialId + 1;
        toList.storyUnitId = withMessage ? 77 : 0;
        MTutorialDao::updateEntity(toList);
        MTutorial inList;
        inList.tutorialId = toList.tutorialId + 1;
        inList.tutorialType = 4;
        inList.conditionParam = 1001;
        MTutorialDao::updateEntity(inList);
        const int starts = count("tutorial/exec/start");
        const int finishes = count("tutorial/exec/finish");
        // The map is changed only once nothing is waiting for an answer; the counts taken just
        // before then belong wholly to what came earlier.
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
        QuestMapLayer* map = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                map = topLayer<QuestMapLayer>();
                return map && idle() && map->_isTouchReady;
            },
            10s));
        EXPECT_EQ(map->_sectionTutorialId, toList.tutorialId);
        ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == starts + 1; }, 5s));
        if (!withMessage) {
            // The overlay reports that it has nothing to say and goes. It comes with the start's
            // answer, so the wait is over only once that answer has been handled.
            ASSERT_TRUE(pumpUntil(
                [&] {
                    return idle() && !map->getChildByTag(kTutorialMessageTag) &&
                           count("tutorial/exec/start") == starts + 1;
                },
                5s));
            frames(10);
            EXPECT_EQ(map->getChildByTag(kTutorialMessageTag), nullptr);
            EXPECT_TRUE(map->_isTouchReady);
            EXPECT_FALSE(map->_mapDetail->isTouchLocked);
            MTutorialDao::deleteEntity(toList);
            MTutorialDao::deleteEntity(inList);
            continue;
        }
        TutorialMessageParts* parts = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                parts = dynamic_cast<TutorialMessageParts*>(map->getChildByTag(kTutorialMessageTag));
                return parts && parts->isWindowVisible();
            },
            5s));
        // This is four below the largest int, so the message lies over practically everything on
        // the map and still leaves a few places above it. The prince's viewer uses the largest
        // value itself.
        EXPECT_EQ(parts->getLocalZOrder(), 2147483643);
        // The number of messages is not assumed: the text is advanced until the finish has been
        // requested. The bound of five ends the loop if it never is, and the wait below then
        // reports the failure.
        for (int i = 0; i < 5 && count("tutorial/exec/finish") == finishes; ++i) {
            parts->advanceMessage();
            frames(10);
        }
        ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == finishes + 1; }, 5s));
        EXPECT_FALSE(parts->isWindowVisible());
        const engine::Rect area = map->_mapDetail->getAreaRectByAreaId(1);
        // While the arrow points at the area, the overlay lets touches through only there. The
        // middle of the area is accepted, and a point 40 beyond its far corner in both directions
        // is not.
        EXPECT_TRUE(parts->isTouchEnableArea(engine::Vec2(area.getMidX(), area.getMidY())));
        EXPECT_FALSE(parts->isTouchEnableArea(engine::Vec2(area.getMaxX() + 40, area.getMaxY() + 40)));
        ASSERT_TRUE(pumpUntil([&] { return map->_sectionTutorialId == -1; }, 5s));
        EXPECT_TRUE(map->_isTouchReady);
        // The finish is marked and both rows are deleted, so the next pass, or the next test,
        // finds no tutorial of this one still pending on the map.
        fixture::setSectionTutorialFinished(inList.tutorialId, true);
        MTutorialDao::deleteEntity(toList);
        MTutorialDao::deleteEntity(inList);
    }
}

// The tutorial handed over from the map: after the list's popups it is started, its reply
// points the arrow at the quest's row and records the finish; the rows still take taps.
TEST_F(QuestMapLayerTest, TheListPointsTheMapTutorialsArrowAtItsQuestRow) {
    reachAreaMap();
    MTutorial inList;
    // Only the list's own tutorial is added here, with quest 1001 as its condition. The list takes
    // it up by itself after its popups, and no map tutorial has to lead to it.
    inList.tutorialId = 601;
    inList.tutorialType = 4;
    inList.conditionParam = 1001;
    MTutorialDao::updateEntity(inList);
    QuestListLayer* list = reachQuestList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == 1; }, 5s));
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 1; }, 5s));
    EXPECT_EQ(list->_arrowQuestId, 1001);
    auto* parts =
        dynamic_cast<TutorialMessageParts*>(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag));
    ASSERT_NE(parts, nullptr);
    EXPECT_FALSE(parts->isWindowVisible());
    // -1 means that the list has finished with the tutorial. The row is tapped only after that, to
    // show that the remaining overlay does not keep the tap from the row under the arrow.
    ASSERT_TRUE(pumpUntil([&] { return list->_mapSectionTutorialId == -1; }, 5s));
    EXPECT_TRUE(tapNode("quest_row_0"));
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_SELECT_SUPPORTER});
    MTutorialDao::deleteEntity(inList);
}

namespace {

// An outdoor prince's tap opens his viewer over the map once his files are in (one viewer
// however often he is tapped); a touch on it closes it.
TEST_F(QuestMapLayerTest, AnOutdoorPrincesTapOpensHisViewerUntilATouch) {
    reachAreaMap();
    QuestMapLayer* map = topLayer<QuestMapLayer>();
    ASSERT_NE(map->_mapDetail, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return map->_isTouchReady; }, 5s));
    // The map part gives the layer the tapped prince through this callback. Calling it directly
    // avoids having to find him on the map, where his place is not fixed by the test.
    const auto tap = map->_mapDetail->getCallbackOutdoorChibi();
    ASSERT_TRUE(static_cast<bool>(tap));
    // The second call comes while the files of the first are still awaited and no viewer exists
    // yet. Looking for an open viewer would not be enough to stop it, so the waiting itself must
    // count.
    tap(10001, 2);
    tap(10001, 2);
    ASSERT_TRUE(
        pumpUntil([&] { return map->getChildByName("CharaDetailMotion") != nullptr && idle(); }, 10s));
    std::size_t viewers = 0;
    for (engine::Node* child : map->getChildren())
        viewers += dynamic_cast<CharaDetailMotion*>(child) ? 1 : 0;
    EXPECT_EQ(viewers, 1u);
    auto* viewer = dynamic_cast<CharaDetailMotion*>(map->getChildByName("CharaDetailMotion"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getLocalZOrder(), 2147483647);
    engine::Node* anchor = viewer->getChildByName("_cardAnchorNode");
    ASSERT_NE(anchor, nullptr);
    // The picture is the only child of the anchor, which is why it can be taken as the first one.
    // Its card id has to be the 10001 that the callback was given.
    ASSERT_EQ(anchor->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<EmotionalPrince*>(anchor->getChildren().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getCardId(), 10001);
    viewer->onTouchBegan(nullptr, nullptr);
    viewer->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(map->getChildByName("CharaDetailMotion"), nullptr);
}

// A recovery answered on the map: the player is told and goes on to choose a supporter, with
// the map as the place to come back to.
TEST_F(QuestMapLayerTest, ARecoveredStaminaOnTheMapLeadsToTheSupporterChoice) {
    reachAreaMap();
    // The coin recovery and the item recovery have different paths but must end in the same way,
    // so both replies go through the same steps.
    for (const char* path : {"sales/shop/recover/stamina", "sales/shop/recover/stamina/item"}) {
        SCOPED_TRACE(path);
        // After the first pass the supporter choice has taken the map's place, so the map is
        // opened again for the second. In the first pass the map is still there and this part is
        // skipped.
        if (!topLayer<QuestMapLayer>()) {
            frames(60); // the last change has ended its transition
            app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
            ASSERT_TRUE(pumpUntil([&] { return topLayer<QuestMapLayer>() && idle(); }, 10s));
        }
        QuestMapLayer* map = topLayer<QuestMapLayer>();
        ASSERT_NE(map, nullptr);
        opened.clear();
        // Reset to 0, so that the map's scene found at the end was set in this pass and is not
        // left over from the one before.
        ConfigQuest::getInstance()->setReturnSceneId(0);
        // The end of the request is reported by hand, with no request sent and no reply data. The
        // map decides by the path alone what to tell the player.
        map->eventConnectionEnd(path, nullptr);
        PelmoraPopupBase* told = map->getCurrentPopup();
        ASSERT_NE(told, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return told->getState() == PelmoraPopupBase::kOpen; }, 2s));
        // The expected text is looked up under the same key in the language table, so the check
        // holds when the wording changes.
        EXPECT_EQ(told->getTexts().front(), CCINIParserManager::getInstance()->getCNLang("01215"));
        told->pressButton(0);
        ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 5s));
        EXPECT_EQ(opened, std::vector<int>{SCENE_SELECT_SUPPORTER});
        EXPECT_EQ(ConfigQuest::getInstance()->getReturnSceneId(), SCENE_QUEST_MAP_DETAIL);
        frames(2);
    }
}

} // namespace
