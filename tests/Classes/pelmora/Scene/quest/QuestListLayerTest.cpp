// The quest list's rows from the tables alone: which groups of an area are listed, which
// as locked previews, and in what order.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTermDao.h"
#include "Classes/pelmora/data/quest/MSuddenQuestGroupDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/RecordingSceneManager.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

constexpr std::int64_t kAccount = 100001;
constexpr std::int64_t kArea = 5;

class QuestListRowsTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting([] { return 1'700'000'000'000LL; });
        // id, seqNo, type, status (-1 none), quests cleared, in the window
        group(201, 3, 0, 1, false, true);  // open, not played: new
        group(202, 1, 0, 1, true, true);   // open, every quest cleared
        group(203, 2, 0, -1, false, true); // not opened, shown locked (needs badges)
        group(204, 4, 0, 1, false, false); // outside its window
        group(205, 5, 9, 1, false, true);  // ranking quest without its running event
        group(206, 6, 0, 1, false, true);  // sudden quest that has run out
        MAreaBadgeQuestOpenCondition badge;
        badge.areaGroupId = 1;
        badge.openQuestGroupId = 203;
        badge.needBadgeNum = 3;
        MAreaBadgeQuestOpenConditionDao::updateEntity(badge);
        MSuddenQuestGroup sudden;
        sudden.suddenId = 1;
        sudden.questGroupId = 206;
        MSuddenQuestGroupDao::updateEntity(sudden);
        layer = new QuestListLayer();
        layer->_areaId = kArea;
    }
    void TearDown() override {
        layer->release();
        MQuestGroupDao::destroyInstance();
        MQuestDao::destroyInstance();
        MAreaDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        MAreaBadgeQuestOpenConditionDao::destroyInstance();
        MSuddenQuestGroupDao::destroyInstance();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::set64AccoutId("");
        CoreTest::TearDown();
    }
    // A running scene that reads the game's layouts and the fixtures.
    void startWithLayouts() {
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") +
                                                        "/tests/fixtures/Classes/pelmora/");
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    static void group(std::int64_t id, int seqNo, int type, int status, bool cleared, bool inWindow) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = kArea;
        g.seqNo = seqNo;
        g.questGroupType = type;
        g.displayFlg = 1;
        g.playableStartDate = "2000-01-01 00:00:00";
        g.playableEndDate = inWindow ? "2030-01-01 00:00:00" : "2001-01-01 00:00:00";
        MQuestGroupDao::updateEntity(g);
        MQuest q;
        q.questId = id * 10;
        q.questGroupId = id;
        MQuestDao::updateEntity(q);
        if (status >= 0) {
            TQuestGroupStatus s;
            s.accountId = kAccount;
            s.questGroupId = id;
            s.playStatus = status;
            TQuestGroupStatusDao::updateEntity(s);
        }
        if (cleared) {
            TQuestStatus s;
            s.accountId = kAccount;
            s.questId = q.questId;
            s.playStatus = 2;
            TQuestStatusDao::updateEntity(s);
        }
    }
    static void area(int sortType) {
        MArea a;
        a.areaId = kArea;
        a.questGroupSortType = sortType;
        MAreaDao::updateEntity(a);
    }
    std::vector<std::int64_t> rows() {
        layer->createTableViewQuest();
        std::vector<std::int64_t> out;
        for (const CellQuestStory& r : layer->getCellList())
            out.push_back(r.isDisabled ? -r.questGroupId : r.questGroupId);
        return out;
    }
    QuestListLayer* layer = nullptr;
};

TEST_F(QuestListRowsTest, NewFirstThenOpenBeforeLockedWhenTheAreaAsksForIt) {
    area(1);
    EXPECT_EQ(rows(), (std::vector<std::int64_t>{201, 202, -203}));
}

TEST_F(QuestListRowsTest, OtherAreasListBySeqNoWithLockedRowsMixedIn) {
    area(0);
    EXPECT_EQ(rows(), (std::vector<std::int64_t>{202, -203, 201}));
    MAreaDao::destroyInstance(); // no area row at all: the same
    EXPECT_EQ(rows(), (std::vector<std::int64_t>{202, -203, 201}));
}

TEST_F(QuestListRowsTest, ALockedGroupNeedsSomethingToShowAsPreview) {
    area(0);
    MAreaBadgeQuestOpenConditionDao::destroyInstance();
    EXPECT_EQ(rows(), (std::vector<std::int64_t>{202, 201}));
}

// The bonus-time chain starts only for a running point or gacha-coin event with chosen hours
// whose id an open row carries.
TEST_F(QuestListRowsTest, TheBonusTimeEventIsARunningChosenHoursEventOfAnOpenRow) {
    auto event = [](std::int64_t id, int type, int bonusTimeType, const char* end) {
        MPlanEvent e;
        e.planEventId = id;
        e.planEventType = type;
        e.bonusTimeType = bonusTimeType;
        e.planEventStartDate = "2000-01-01 00:00:00";
        e.planEventEndDate = end;
        MPlanEventDao::updateEntity(e);
    };
    auto rowOf = [](std::int64_t groupId, std::int64_t planEventId, bool locked) {
        MQuestGroup g = MQuestGroupDao::selectById(groupId);
        g.questGroupId = groupId;
        g.planEventId = planEventId;
        MQuestGroupDao::updateEntity(g);
        CellQuestStory row;
        row.questGroupId = groupId;
        row.isDisabled = locked;
        return row;
    };
    struct Case {
        const char* what;
        int type, bonusTimeType;
        const char* end;
        bool onLockedRowOnly;
        std::int64_t found;
    } cases[] = {
        {"running point event with chosen hours", 3, 1, "2030-01-01 00:00:00", false, 7},
        {"gacha-coin event", 4, 1, "2030-01-01 00:00:00", false, 7},
        {"other bonus time kind", 3, 2, "2030-01-01 00:00:00", false, 0},
        {"ranking event", 1, 1, "2030-01-01 00:00:00", false, 0},
        {"event over", 3, 1, "2001-01-01 00:00:00", false, 0},
        {"only a locked row belongs to it", 3, 1, "2030-01-01 00:00:00", true, 0},
    };
    for (const Case& c : cases) {
        MPlanEventDao::destroyInstance();
        event(7, c.type, c.bonusTimeType, c.end);
        layer->setCellQuestStoryList(
            {rowOf(201, 5, false), rowOf(202, 7, c.onLockedRowOnly), rowOf(203, 0, false)});
        EXPECT_EQ(layer->findBonusTimeEvent().planEventId, c.found) << c.what;
        EXPECT_EQ(layer->isBonusTimeEvent(), c.found != 0) << c.what;
    }
    layer->setCellQuestStoryList({rowOf(201, 5, false), rowOf(202, 5, false), rowOf(203, 9, true),
                                  rowOf(204, 6, false), rowOf(205, 5, false)});
    EXPECT_EQ(layer->findPlanEventIds(), (std::vector<std::int64_t>{5, 6, 5}));
    MPlanEventDao::destroyInstance();
}

// Whether the chosen-hours chain has a bonus to offer: the bonus kind must match the event's
// kind, and aim at an open row's group or at the event itself.
TEST_F(QuestListRowsTest, AChosenHoursEventOffersItsHoursOnlyForABonusOfItsKindOnAnOpenRow) {
    MDateActivationCondition always;
    always.dateActivationId = 1;
    always.startDate = DateUtil::timeValueOf("2000-01-01 00:00:00");
    always.endDate = DateUtil::timeValueOf("2030-01-01 00:00:00");
    always.week = std::vector<int>(7, 1);
    MDateActivationConditionDao::updateEntity(always);
    for (auto [id, type] : std::vector<std::pair<int, int>>{{11, 4}, {12, 8}}) {
        MBonusEffect effect;
        effect.bonusEffectId = id;
        effect.bonusEffectType = type;
        MBonusEffectDao::updateEntity(effect);
    }
    for (std::int64_t id : {201, 202}) {
        MQuestGroup g = MQuestGroupDao::selectById(id);
        g.planEventId = 7;
        MQuestGroupDao::updateEntity(g);
    }
    CellQuestStory open, locked;
    open.questGroupId = 201;
    locked.questGroupId = 202;
    locked.isDisabled = true;
    layer->setCellQuestStoryList({open, locked});
    struct Case {
        const char* what;
        int eventType, effect, target;
        std::int64_t param;
        bool offered;
    } cases[] = {
        {"point bonus on the event", 3, 11, 3, 7, true},
        {"gacha-coin bonus on a point event", 3, 12, 3, 7, false},
        {"gacha-coin bonus on a gacha-coin event", 4, 12, 3, 7, true},
        {"point bonus on a gacha-coin event", 4, 11, 3, 7, false},
        {"point bonus on the open row's group", 3, 11, 1, 201, true},
        {"point bonus on the locked row's group only", 3, 11, 1, 202, false},
        {"bonus on another event", 3, 11, 3, 8, false},
    };
    for (const Case& c : cases) {
        MPlanEventDao::destroyInstance();
        MQuestGroupBonusEffectTermDao::destroyInstance();
        MPlanEvent event;
        event.planEventId = 7;
        event.planEventType = c.eventType;
        event.bonusTimeType = 1;
        event.planEventStartDate = "2000-01-01 00:00:00";
        event.planEventEndDate = "2030-01-01 00:00:00";
        MPlanEventDao::updateEntity(event);
        MPlanEvent other = event;
        other.planEventId = 8;
        MPlanEventDao::updateEntity(other);
        MQuestGroupBonusEffectTerm term;
        term.questGroupBonusId = 1;
        term.bonusEffectId = c.effect;
        term.bonusTargetType = c.target;
        term.targetParam = c.param;
        term.dateActivationId = 1;
        MQuestGroupBonusEffectTermDao::updateEntity(term);
        EXPECT_EQ(layer->hasBonusQuest(event), c.offered) << c.what;
    }
}

// The list's background: a cleared area change first, else the first cleared area effect in
// force by priority, whose empty picture leaves the background as it was.
TEST_F(QuestListRowsTest, TheAreaBackgroundComesFromTheChangeOrTheFirstClearedEffect) {
    auto clear = [](std::int64_t questId) {
        TQuestStatus s;
        s.accountId = kAccount;
        s.questId = questId;
        s.playStatus = 2;
        TQuestStatusDao::updateEntity(s);
    };
    auto effect = [](int id, int priority, std::int64_t trigger, const char* image, const char* end) {
        MAreaEffect e;
        e.areaEffectId = id;
        e.targetAreaId = static_cast<int>(kArea);
        e.triggerQuestId = trigger;
        e.questBackgroundImageFile = image;
        e.targetPriority = priority;
        e.effectStartDate = "2000-01-01 00:00:00";
        e.effectEndDate = end;
        MAreaEffectDao::updateEntity(e);
    };
    struct Case {
        const char* what;
        const char* highImage;
        const char* highEnd;
        bool changeCleared;
        std::string expected;
    } cases[] = {
        {"both cleared: the higher priority", "five.png", "2030-01-01 00:00:00", false, "five.png"},
        {"the higher has no picture: unchanged", "", "2030-01-01 00:00:00", false, ""},
        {"the higher is over: the lower", "five.png", "2001-01-01 00:00:00", false, "one.png"},
        {"a change without picture leaves it to the effects", "five.png", "2030-01-01 00:00:00", true,
         "five.png"},
    };
    for (const Case& c : cases) {
        MAreaEffectDao::destroyInstance();
        MDetailAreaChangeDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        effect(1, 1, 9001, "one.png", "2030-01-01 00:00:00");
        effect(2, 5, 9002, c.highImage, c.highEnd);
        clear(9001);
        clear(9002);
        if (c.changeCleared) {
            MDetailAreaChange change;
            change.detailAreaChangeId = 1;
            change.areaId = kArea;
            change.triggerQuestId = 9003;
            MDetailAreaChangeDao::updateEntity(change);
            clear(9003);
        }
        layer->_areaBackgroundFile.clear();
        layer->setAreaBackgroundFile(static_cast<long>(kArea));
        EXPECT_EQ(layer->_areaBackgroundFile, c.expected) << c.what;
    }
    MAreaEffectDao::destroyInstance();
    MDetailAreaChangeDao::destroyInstance();
}

// The area's prince speaks only with both a card and a voice: a card without a voice line
// shows no prince and no line.
TEST_F(QuestListRowsTest, AnAreaPrinceWithoutAVoiceIsNotShown) {
    MArea area;
    area.areaId = kArea;
    area.areaCardId = 5;
    area.areaVoiceId = 0;
    MAreaDao::updateEntity(area);
    layer->setupCardAndVoice();
    EXPECT_EQ(layer->_headerPrince, nullptr);
    EXPECT_EQ(layer->_talkLabel, nullptr);
}

// Only a cleared effect of range 3 in force picks the music.
TEST_F(QuestListRowsTest, TheMusicEffectIsTheFirstClearedRangeThreeEffect) {
    ConfigQuest::getInstance()->areaGroupId = 4;
    auto effect = [](int id, int range, int priority, std::int64_t trigger) {
        MAreaGroupEffect e;
        e.areaGroupEffectId = id;
        e.areaGroupEffectRange = range;
        e.targetAreaGroupId = 4;
        e.triggerQuestId = trigger;
        e.targetPriority = priority;
        e.effectStartDate = "2000-01-01 00:00:00";
        e.effectEndDate = "2030-01-01 00:00:00";
        MAreaGroupEffectDao::updateEntity(e);
    };
    TQuestStatus s;
    s.accountId = kAccount;
    s.questId = 9001;
    s.playStatus = 2;
    TQuestStatusDao::updateEntity(s);
    effect(1, 2, 9, 9001); // another range: never the music
    layer->setupAreaGroupEffect();
    EXPECT_EQ(layer->_areaGroupEffectId, 0);
    effect(2, 3, 1, 9001);
    effect(3, 3, 5, 9002); // higher, but its trigger quest is not cleared
    layer->setupAreaGroupEffect();
    EXPECT_EQ(layer->_areaGroupEffectId, 2);
    // Two cleared ones of equal priority: the lower id decides.
    effect(7, 3, 6, 9001);
    effect(6, 3, 6, 9001);
    layer->setupAreaGroupEffect();
    EXPECT_EQ(layer->_areaGroupEffectId, 6);
    MAreaGroupEffectDao::destroyInstance();
    ConfigQuest::destroyInstance();
}

} // namespace

namespace {

// A reload keeps where the player had scrolled unless it is told to start over.
TEST_F(QuestListRowsTest, AReloadKeepsTheScrollPositionUnlessToldToReset) {
    std::vector<CellQuestStory> many(12);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i].questGroupId = static_cast<std::int64_t>(201 + i);
    layer->setCellQuestStoryList({many.begin(), many.end()});
    layer->createTable();
    engine::TableView* table = layer->getQuestTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(layer->numberOfCellsInTableView(table), 12);
    const engine::Vec2 scrolled(0, table->getContentOffset().y + 100);
    table->setContentOffset(scrolled, false);
    layer->reload(false);
    EXPECT_EQ(table->getContentOffset(), scrolled);
    layer->reload(true);
    EXPECT_NE(table->getContentOffset(), scrolled);
}

// The rows start hidden, slide in from the right when the list is shown and slide out
// again when the player leaves from the menu.
TEST_F(QuestListRowsTest, TheRowsSlideInOnEntryAndOutOnLeaving) {
    engine::Scene* scene = startTestScene();
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    auto frames = [](int n) { engine::Director::getInstance()->stepFrames(n); };
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    std::vector<CellQuestStory> rows(3);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].questGroupId = static_cast<std::int64_t>(201 + i);
    layer->setCellQuestStoryList({rows.begin(), rows.end()});
    layer->createTable();
    PelmoraTableView* table = layer->getQuestTable();
    ASSERT_NE(table, nullptr);
    // The list's page runs on the scene so that the slide's actions play.
    engine::RefPtr<engine::Node> page(layer->_pageView);
    page->removeFromParent();
    scene->addChild(page.get());
    auto rowX = [table](ssize_t i) {
        engine::TableViewCell* cell = table->cellAtIndex(i);
        engine::Node* item = cell ? cell->getChildByTag(1001) : nullptr;
        return item ? item->getPositionX() : -1.0f;
    };
    auto rowShown = [table](ssize_t i) {
        engine::TableViewCell* cell = table->cellAtIndex(i);
        engine::Node* item = cell ? cell->getChildByTag(1001) : nullptr;
        return item && item->isVisible();
    };
    const float width = table->getContentSize().width;
    const float rest = 0.5f * width, start = 1.5f * width;
    for (ssize_t i = 0; i < 3; ++i)
        EXPECT_FALSE(rowShown(i)) << "row " << i << " waits for its slide";

    layer->showList();
    EXPECT_TRUE(table->listItemMoving);
    EXPECT_TRUE(rowShown(0));
    EXPECT_FLOAT_EQ(rowX(0), start);
    frames(2);
    EXPECT_LT(rowX(0), start);
    EXPECT_GT(rowX(0), rest);
    frames(15);
    for (ssize_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(rowX(i), rest) << "row " << i;
    EXPECT_FALSE(table->listItemMoving);

    layer->menuCallback()(SCENE_TOP_PAGE);
    EXPECT_TRUE(table->listItemMoving);
    frames(2);
    EXPECT_GT(rowX(2), rest) << "the last row leaves first";
    frames(15);
    for (ssize_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(rowX(i), start) << "row " << i;

    // The back button slides them out the same way.
    layer->showList();
    frames(17);
    ASSERT_FLOAT_EQ(rowX(0), rest);
    layer->setBeforeSceneId(SCENE_QUEST_MAP_DETAIL);
    layer->pressedBack(nullptr);
    EXPECT_TRUE(table->listItemMoving);
    frames(17);
    for (ssize_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(rowX(i), start) << "row " << i;
    page->removeFromParent();
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    delete manager;
    MKeyquestDao::destroyInstance();
    ConfigQuest::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    engine::shutdownEngine();
}

// Rows taller than the table get a scroll bar inside its right edge that follows the
// scrolling; rows that fit get none.
TEST_F(QuestListRowsTest, OnlyRowsTallerThanTheTableGetAScrollBar) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    for (const std::size_t rowCount : {std::size_t{12}, std::size_t{1}}) {
        SCOPED_TRACE(rowCount);
        QuestListLayer* list = new QuestListLayer();
        list->_areaId = kArea;
        std::vector<CellQuestStory> rows(rowCount);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].questGroupId = static_cast<std::int64_t>(201 + i);
        list->setCellQuestStoryList({rows.begin(), rows.end()});
        list->createTable();
        engine::TableView* table = list->getQuestTable();
        ASSERT_NE(table, nullptr);
        SpriteBuilderScrollBar* bar = list->_scrollBar;
        if (rowCount == 1) {
            EXPECT_EQ(bar, nullptr);
            list->scrollViewDidScroll(table); // nothing to follow
            list->release();
            continue;
        }
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getParent(), table->getParent());
        EXPECT_FLOAT_EQ(bar->getPositionX(), table->getPositionX() + table->getViewSize().width - 5);
        EXPECT_FLOAT_EQ(bar->getPositionY(), table->getPositionY() + 5);
        const float top = bar->getKnob()->getPositionY();
        table->setContentOffset(engine::Vec2(0, 0), false); // the bottom row in view
        list->scrollViewDidScroll(table);
        EXPECT_LT(bar->getKnob()->getPositionY(), top);
        list->release();
    }
}

// Named members of another kind stay empty with the screen's assertion line; other names go
// to the map. The rows stand at the middle of the table, whatever width the layout gives it.
TEST_F(QuestListRowsTest, MembersOfTheWrongKindAreReportedAndRowsCentreOnTheTable) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    std::vector<std::string> asserts;
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find(kMemberAssertion) != std::string::npos) asserts.push_back(line);
    });
    engine::Node* plain = engine::Node::create();
    engine::Node* host = engine::Node::create();
    host->setContentSize(engine::Size(400, 300));
    layer->onAssignCCBMemberVariable(layer, "_msgLabel", plain);
    layer->onAssignCCBMemberVariable(layer, "update_supporter_frame", plain);
    layer->onAssignCCBMemberVariable(layer, "node_talk", nullptr);
    layer->onAssignCCBMemberVariable(layer, "node_scroll", host);
    layer->onAssignCCBMemberVariable(layer, "node_talkarea", plain);
    engine::removeLogSink(sink);
    EXPECT_EQ(layer->getObject("_msgLabel"), nullptr);
    EXPECT_EQ(layer->getObject("update_supporter_frame"), nullptr);
    EXPECT_EQ(layer->getObject("node_scroll"), host);
    EXPECT_EQ(layer->getObject("node_talkarea"), plain);
    ASSERT_EQ(asserts.size(), 3u);
    for (const std::string& line : asserts)
        EXPECT_NE(line.find("Classes/pelmora/Scene/quest/QuestListLayer"), std::string::npos) << line;

    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    layer->setCellQuestStoryList(std::list<CellQuestStory>(2));
    layer->createTable();
    PelmoraTableView* table = layer->getQuestTable();
    ASSERT_NE(table, nullptr);
    int items = 0;
    for (engine::TableViewCell* cell : table->getCellList())
        if (engine::Node* item = cell->getChildByTag(QuestListLayer::kItemTag)) {
            ++items;
            EXPECT_FLOAT_EQ(item->getPositionX(), 200.f);
        }
    EXPECT_EQ(items, 2);
}

// The table fills its host from the host's origin, wherever the layout puts the host: the rows
// stand at the middle of its width from its top down, and the scroll bar inside its edge.
TEST_F(QuestListRowsTest, TheRowsFillTheHostFromItsOrigin) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* host = engine::Node::create();
    host->setPosition(engine::Vec2(10, 20));
    host->setContentSize(engine::Size(400, 300));
    root->addChild(host);
    layer->onAssignCCBMemberVariable(layer, "node_scroll", host);
    std::vector<CellQuestStory> rows(6); // 510 points of rows in a 300-point view
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].questGroupId = static_cast<std::int64_t>(201 + i);
    layer->setCellQuestStoryList({rows.begin(), rows.end()});
    layer->createTable();
    PelmoraTableView* table = layer->getQuestTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getViewSize(), engine::Size(400, 300));
    const engine::Vec2 origin = table->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(origin.x, 10.f);
    EXPECT_FLOAT_EQ(origin.y, 20.f);
    auto itemAt = [table](ssize_t i) {
        engine::TableViewCell* cell = table->cellAtIndex(i);
        engine::Node* item = cell ? cell->getChildByTag(QuestListLayer::kItemTag) : nullptr;
        return item ? item->getParent()->convertToWorldSpace(item->getPosition()) : engine::Vec2(-1, -1);
    };
    for (ssize_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Vec2 at = itemAt(i);
        EXPECT_FLOAT_EQ(at.x, 210.f);
        EXPECT_FLOAT_EQ(at.y, 320.f - QuestListLayer::kCellHeight * static_cast<float>(i + 1));
    }
    SpriteBuilderScrollBar* bar = layer->_scrollBar;
    ASSERT_NE(bar, nullptr);
    const engine::Vec2 barAt = bar->getParent()->convertToWorldSpace(bar->getPosition());
    EXPECT_FLOAT_EQ(barAt.x, 10.f + 400.f - 5.f);
    EXPECT_FLOAT_EQ(barAt.y, 20.f + 5.f);
    // The page view, which takes the touches of the supporter page, covers the host exactly.
    EXPECT_EQ(layer->_pageView->getBoundingBox(), engine::Rect(0, 0, 400, 300));
}

// A member of the screen's own bound again: the screen uses the new node and lets the old one
// go (the name map keeps the first); any other name keeps the first node it was given.
TEST_F(QuestListRowsTest, TheScreensOwnMembersTakeTheNodeBoundLast) {
    std::map<std::string, engine::RefPtr<engine::Node>> later;
    for (const char* name : {"node_scroll", "node_talk", "_msgLabel"}) {
        SCOPED_TRACE(name);
        const bool label = std::string(name) == "_msgLabel";
        engine::RefPtr<engine::Node> first(label ? engine::Label::create() : engine::Node::create());
        engine::RefPtr<engine::Node> second(label ? engine::Label::create() : engine::Node::create());
        EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, name, first.get()));
        const auto held = first->getReferenceCount();
        EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, name, second.get()));
        EXPECT_EQ(layer->getObject(name), first.get());
        EXPECT_EQ(first->getReferenceCount(), held - 1) << "the screen lets the old node go";
        later[name] = second;
    }
    layer->setEmptyStoryLabel("none");
    EXPECT_EQ(dynamic_cast<engine::Label*>(later["_msgLabel"].get())->getString(), "none");
    later["node_scroll"]->setContentSize(engine::Size(400, 300));
    layer->createTable();
    ASSERT_NE(layer->getQuestTable(), nullptr);
    engine::Node* up = layer->getQuestTable();
    while (up && up != later["node_scroll"].get())
        up = up->getParent();
    EXPECT_NE(up, nullptr) << "the table goes into the later host";
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    layer->onAssignCCBMemberVariable(layer, "node_talkarea", first);
    EXPECT_FALSE(layer->onAssignCCBMemberVariable(layer, "node_talkarea", second));
    EXPECT_EQ(layer->getObject("node_talkarea"), first);
    // Another target's member goes to the map as it is.
    engine::Node* other = engine::Node::create();
    layer->onAssignCCBMemberVariable(layer, "node_prince", first);
    EXPECT_FALSE(layer->onAssignCCBMemberVariable(other, "node_prince", second));
    EXPECT_EQ(layer->getObject("node_prince"), first);
}

// A list built from the stored statuses after a lost status reply is not built again when the
// silent re-send is answered: that answer only refreshes the tables.
TEST_F(QuestListRowsTest, AStatusAnsweredAfterTheListWasBuiltOnlyRefreshesTheTables) {
    testsupport::TestAccess::limitStatusReply(*layer, engine::ValueMap{}); // the lost reply's road
    ASSERT_TRUE(layer->isScheduled("recievedEventQuestList"));
    const std::size_t listed = layer->getCellList().size();
    layer->unschedule("recievedEventQuestList"); // as once it has run
    engine::ValueMap status;
    status["accountId"] = engine::Value(std::to_string(kAccount));
    status["questGroupId"] = engine::Value(207);
    status["playStatus"] = engine::Value(2);
    engine::ValueMap reply;
    reply["tQuestGroupStatusList"] = engine::Value(engine::ValueVector{engine::Value(status)});
    testsupport::TestAccess::limitStatusReply(*layer, reply);
    EXPECT_FALSE(layer->isScheduled("recievedEventQuestList")) << "no second icon load and build";
    EXPECT_EQ(layer->getCellList().size(), listed);
    EXPECT_EQ(TQuestGroupStatusDao::selectById(kAccount, 207).playStatus, 2) << "the reply's rows are stored";
}

// A tutorial handed over from the map points at the first row holding its playable quest;
// the first such tutorial in table order wins, finished or unplayable ones are passed over.
TEST_F(QuestListRowsTest, TheMapTutorialIsTheFirstUnfinishedOneWithAPlayableListedQuest) {
    rows();
    auto tutorial = [](int id, int type, std::int64_t questId) {
        MTutorial t;
        t.tutorialId = id;
        t.tutorialType = type;
        t.conditionParam = questId;
        MTutorialDao::updateEntity(t);
    };
    tutorial(698, 3, 2020); // a map tutorial: not this list's
    tutorial(699, 4, 2040); // its group is outside its window
    tutorial(700, 4, 2020);
    tutorial(701, 4, 2010);
    for (int id : {698, 699, 700, 701})
        fixture::setSectionTutorialFinished(id, false);
    EXPECT_EQ(layer->getEnableFromMapSectionTutorialId(), 700);
    EXPECT_GE(testsupport::TestAccess::findRowOfQuest(*layer, 2020), 0);
    fixture::setSectionTutorialFinished(700, true);
    EXPECT_EQ(layer->getEnableFromMapSectionTutorialId(), 701);
    fixture::setSectionTutorialFinished(701, true);
    EXPECT_EQ(layer->getEnableFromMapSectionTutorialId(), 0);
    EXPECT_EQ(testsupport::TestAccess::findRowOfQuest(*layer, 2040), -1);
    MTutorialDao::destroyInstance();
    ConfigTutorialState::destroyInstance();
}

} // namespace

namespace {

// The menu's key-quest button lets the current key quest go, and opens the key-quest area of the
// key quest the list belonged to; the back button returns there too.
TEST_F(QuestListRowsTest, LeavingForTheKeyQuestsOpensTheAreaOfTheKeyQuestInPlay) {
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    MKeyquest keyquest;
    keyquest.keyquestId = 3;
    keyquest.keyquestAreaId = 12;
    MKeyquestDao::updateEntity(keyquest);
    struct Case {
        const char* name;
        std::function<void(QuestListLayer*)> leave;
    };
    const Case cases[] = {
        {"the menu", [](QuestListLayer* l) { l->menuCallback()(SCENE_KEYQUEST_AREA); }},
        {"back",
         [](QuestListLayer* l) {
             l->setBeforeSceneId(SCENE_KEYQUEST_AREA);
             l->pressedBack(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigQuest::getInstance()->keyquestId = 3;
        manager->types.clear();
        manager->parameters.clear();
        c.leave(layer);
        ASSERT_EQ(manager->types, std::vector<int>{SCENE_KEYQUEST_AREA});
        auto* parameter = dynamic_cast<KeyquestAreaLayerParameter*>(manager->parameters.front().get());
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->keyquestAreaId, 12);
        EXPECT_EQ(parameter->previousSceneId, SCENE_TOP_PAGE);
    }
    EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 3) << "only the menu lets the key quest go";
    layer->menuCallback()(SCENE_KEYQUEST_AREA);
    EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 0);
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
    MKeyquestDao::destroyInstance();
}

// The story button leaves once: a second press or the way back meanwhile asks for no other
// screen.
TEST_F(QuestListRowsTest, TheStoryButtonLeavesOnce) {
    const struct Case {
        const char* then;
        std::function<void(QuestListLayer*)> press;
    } cases[] = {
        {"the story button again",
         [](QuestListLayer* l) { l->onClickedStory(nullptr, PartsBase::kTouchUpInside); }},
        {"the way back", [](QuestListLayer* l) { l->pressedBack(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        TearDown();
        SetUp();
        auto* manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
        layer->onClickedStory(nullptr, PartsBase::kTouchUpInside);
        c.press(layer);
        EXPECT_EQ(manager->types, std::vector<int>{91});
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
    }
}

// Back to the web animation list tells the list to come back where the player left it.
TEST_F(QuestListRowsTest, BackToTheAnimationListKeepsItsPlace) {
    struct Case {
        int before;
        bool keep;
    } cases[] = {{WebAnimationTopLayer::kSceneType, true}, {SCENE_TOP_PAGE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TearDown();
        SetUp();
        auto* manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
        WebAnimationTopLayer::_keepScrollOffsetY = false;
        QuestListLayer::setBeforeSceneId(static_cast<PelmoraSceneType>(c.before));
        layer->pressedBack(nullptr);
        EXPECT_EQ(manager->types, std::vector<int>{c.before});
        EXPECT_EQ(WebAnimationTopLayer::_keepScrollOffsetY, c.keep);
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
    }
}

// The animation list is opened anew, not reached back through the history, even when it is
// the screen before: the screens in between stay in the history.
TEST_F(QuestListRowsTest, TheAnimationListIsOpenedAnewNotReachedBack) {
    class KeepingHistory : public RecordingSceneManager {
    public:
        engine::Scene* changeScene(int type, SceneParameter* parameter) override {
            RecordingSceneManager::changeScene(type, parameter);
            return engine::Scene::create();
        }
    };
    startTestScene();
    auto* manager = new KeepingHistory();
    ApplicationManager* app = ApplicationManager::getInstance();
    app->setSceneManager(manager);
    app->clearSceneHistory();
    app->changeSceneExec(SceneBuildInfo(WebAnimationTopLayer::kSceneType, nullptr));
    app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_LIST, nullptr));
    ASSERT_EQ(app->getSceneHistory().size(), 2u);
    QuestListLayer::setBeforeSceneId(static_cast<PelmoraSceneType>(WebAnimationTopLayer::kSceneType));
    layer->pressedBack(nullptr);
    EXPECT_EQ(manager->types.back(), WebAnimationTopLayer::kSceneType);
    EXPECT_EQ(app->getSceneHistory().size(), 3u);
    app->clearSceneHistory();
    app->setSceneManager(nullptr);
    manager->release();
    engine::shutdownEngine();
}

// An area without rows offers only the way back, by its button or by the back key.
TEST_F(QuestListRowsTest, AnEmptyAreaOffersOnlyTheWayBack) {
    startTestScene();
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    // The button pictures of the popup layout are test fixtures.
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") +
                                                    "/tests/fixtures/Classes/pelmora/");
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    ConfigQuest::getInstance()->beforeSceneId = SCENE_TOP_PAGE;
    const char* roads[] = {"its button", "the back key"};
    for (const char* road : roads) {
        SCOPED_TRACE(road);
        layer->release();
        layer = new QuestListLayer();
        layer->_areaId = kArea;
        manager->types.clear();
        layer->_isTableReady = true;
        layer->setCellQuestStoryList({});
        layer->_isEmptyPopupEnabled = false;
        EXPECT_FALSE(layer->showQuestEmptyPopup()) << "the key-quest list shows its own popup";
        layer->_isEmptyPopupEnabled = true;
        ASSERT_TRUE(layer->showQuestEmptyPopup());
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), "pelmora-popup-QuestEmptyPopup");
        EXPECT_EQ(popup->getLocalZOrder(), 2147483647);
        EXPECT_EQ(popup->getTexts(),
                  std::vector<std::string>{CCINIParserManager::getInstance()->getCNLang("01202")});
        ASSERT_NE(popup->getFirstButtonGroup(), nullptr);
        const auto& buttons = popup->getFirstButtonGroup()->getButtonList();
        ASSERT_EQ(buttons.size(), 1u);
        auto* bg = buttons[0]->getButtonObj()->getBackgroundSpriteForState(engine::Control::State::NORMAL);
        ASSERT_TRUE(bg && bg->getSprite() && bg->getSprite()->getTexture());
        EXPECT_NE(bg->getSprite()->getTexture()->getPath().find("images/ui/btn_00007.png"),
                  std::string::npos);
        if (std::string(road) == "its button") {
            buttons[0]->execPressedButton(); // off screen the popup never finishes opening
        } else {
            layer->keyBackClicked(nullptr); // the open popup is only put away
            EXPECT_TRUE(manager->types.empty());
            EXPECT_FALSE(popup->isOpen());
            layer->keyBackClicked(nullptr); // the next key, while it is still there, leaves
        }
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    }
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
    ConfigQuest::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    engine::shutdownEngine();
}

// The back key closes an arrival notice and the chain goes on; pressed again while the notice
// is still closing, it does not run the chain a second time.
TEST_F(QuestListRowsTest, TheBackKeyOnAClosingNoticeDoesNotRunTheChainAgain) {
    startWithLayouts();
    layer->_isBackKeyEnabled = true;
    layer->viewSingleButtonPopup("notice", "OK", engine::CallFunc::create([] {}), "new-story");
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->_isPopupQueueDone) << "the chain went on and ran out";
    layer->_isPopupQueueDone = false;
    ASSERT_EQ(layer->getCurrentPopup(), popup);
    ASSERT_FALSE(popup->isOpen());
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->_isPopupQueueDone);
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    engine::shutdownEngine();
}

// A tap on a locked row names what it waits for: the first quest group it needs, else the
// badges; a row that waits for neither only sounds.
TEST_F(QuestListRowsTest, ALockedRowNamesTheGroupOrTheBadgesItWaitsFor) {
    startWithLayouts();
    MQuestGroup gate;
    gate.questGroupId = 211;
    gate.questGroupName = "Gate";
    MQuestGroupDao::updateEntity(gate);
    MOpenCondition open;
    open.questGroupId = 210;
    open.priority = 1;
    open.conditionGroupId = 7;
    MOpenConditionDao::updateEntity(open);
    MQuestCondition needs;
    needs.conditionGroupId = 7;
    needs.needQuestGroupId = 211;
    MQuestConditionDao::updateEntity(needs);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    struct Case {
        std::int64_t group;
        std::string message; // "" no popup
    } cases[] = {{210, "『Gate" + texts->getCNLang("01186")},
                 {203, PelmoraFormat::format(texts->getCNLang("01189"), 3)},
                 {212, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        layer->hidePopup(false);
        engine::TableViewCell* cell = engine::TableViewCell::create();
        QuestListItem* item = QuestListItem::createNode();
        ASSERT_NE(item, nullptr);
        item->setTag(QuestListLayer::kItemTag);
        item->record.questGroupId = c.group;
        item->record.isDisabled = true;
        cell->addChild(item);
        layer->tableCellTouched(nullptr, cell);
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (c.message.empty()) {
            EXPECT_TRUE(!popup || !popup->isOpen());
            continue;
        }
        ASSERT_NE(popup, nullptr);
        const std::vector<std::string> lines = popup->getTexts();
        EXPECT_NE(std::find(lines.begin(), lines.end(), texts->getCNLang("01185")), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.message), lines.end());
    }
    MOpenConditionDao::destroyInstance();
    MQuestConditionDao::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    engine::shutdownEngine();
}

// The new-area notice after the map: only on coming from the area map, consumed once looked at,
// not for the area shown, and worded for an event country unless its group is of type 21.
TEST_F(QuestListRowsTest, TheNewAreaNoticeComesOnceFromTheMapForAnotherArea) {
    startWithLayouts();
    MArea shown;
    shown.areaId = kArea;
    shown.areaGroupId = 3;
    MAreaDao::updateEntity(shown);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    struct Case {
        const char* what;
        int before;
        std::int64_t newArea;
        std::int64_t planEvent;
        int groupType;
        const char* text; // nullptr: no notice
        int flagAfter;
    } cases[] = {
        {"not from the map", SCENE_TOP_PAGE, 6, 0, 0, nullptr, 1},
        {"the area shown", SCENE_QUEST_MAP_DETAIL, kArea, 0, 0, nullptr, 0},
        {"another area", SCENE_QUEST_MAP_DETAIL, 6, 0, 0, "01173", 0},
        {"an event country", SCENE_QUEST_MAP_DETAIL, 6, 77, 0, "01174", 0},
        {"an event country's type 21", SCENE_QUEST_MAP_DETAIL, 6, 77, 21, "01173", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->hidePopup(false);
        MAreaGroup country;
        country.areaGroupId = 3;
        country.planEventId = c.planEvent;
        MAreaGroupDao::updateEntity(country);
        MQuestGroup group = MQuestGroupDao::selectById(201);
        group.questGroupType = c.groupType;
        MQuestGroupDao::updateEntity(group);
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->beforeSceneId = c.before;
        quest->newAreaPopupFlag = 1;
        quest->newAreaId = c.newArea;
        quest->selectAreaId = kArea;
        quest->newAreaQuestGroupId = 201;
        EXPECT_EQ(layer->showNewAreaPopup(), c.text != nullptr);
        EXPECT_EQ(quest->newAreaPopupFlag, c.flagAfter);
        if (!c.text) continue;
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_EQ(layer->getCurrentPopup()->getName(), "new-story");
        EXPECT_EQ(layer->getCurrentPopup()->getTexts(), std::vector<std::string>{texts->getCNLang(c.text)});
    }
    MAreaGroupDao::destroyInstance();
    ConfigQuest::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    engine::shutdownEngine();
}

// Items the server sent with the last battle: the first entry alone is shown and the list goes;
// an entry that is no item shows nothing; an item outside its window shows as no item.
TEST_F(QuestListRowsTest, OnlyTheFirstSentItemIsShownAndTheListIsEmptied) {
    startWithLayouts();
    MItem key;
    key.itemId = 31;
    key.itemName = "Key";
    MItemDao::updateEntity(key);
    MItem old = key; // its window ended before the test clock's now
    old.itemId = 32;
    old.itemName = "Old key";
    old.validStartDate = "2001-01-01 00:00:00";
    old.validEndDate = "2002-01-01 00:00:00";
    MItemDao::updateEntity(old);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    using Sent = ConfigReward::QuestSendItem;
    struct Case {
        const char* what;
        std::vector<Sent> sent;
        const char* shownName; // nullptr: nothing shown
        int count;
    } cases[] = {
        {"two items", {{31, 2, 3}, {32, 2, 1}}, "Key", 3},
        {"not an item first", {{7, 1, 5}, {31, 2, 1}}, nullptr, 0},
        {"an item out of its window", {{32, 2, 2}}, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->hidePopup(false);
        ConfigReward::getInstance()->questSendItemList = c.sent;
        EXPECT_EQ(layer->showQuestSendItemPopup(), c.shownName != nullptr);
        EXPECT_TRUE(ConfigReward::getInstance()->questSendItemList.empty());
        if (!c.shownName) continue;
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_EQ(layer->getCurrentPopup()->getName(), "QuestSendItemPopup");
        const std::vector<std::string> lines = layer->getCurrentPopup()->getTexts();
        const std::string line =
            PelmoraFormat::format(texts->getCNLang("01177"), std::string(c.shownName), c.count);
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    MItemDao::destroyInstance();
    ConfigReward::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    engine::shutdownEngine();
}

// A completion treasure that cannot be read keeps its reward for a later pass, for the area's
// completion reward and the battle finish's alike; once it is read the list is emptied.
TEST_F(QuestListRowsTest, ACompletionTreasureThatCannotBeReadKeepsItsReward) {
    startWithLayouts();
    ConfigQuest* quest = ConfigQuest::getInstance();
    struct Case {
        const char* what;
        engine::ValueVector* list;
        bool (QuestListLayer::*show)();
    } cases[] = {
        {"completion", &quest->compRewardList, &QuestListLayer::showQuestCompPopup},
        {"battle finish", &quest->compRewardListBattelFinish, &QuestListLayer::showQuestItemCompPopup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *c.list = {engine::Value(engine::ValueMap{{"o", engine::Value(3)}, {"c", engine::Value(100)}}),
                   engine::Value(engine::ValueMap{{"o", engine::Value(3)}, {"c", engine::Value(5)}})};
        const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({});
        EXPECT_FALSE((layer->*c.show)());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        EXPECT_EQ(c.list->size(), 2u) << "kept for a later pass";
        EXPECT_TRUE((layer->*c.show)());
        EXPECT_TRUE(c.list->empty());
    }
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    engine::shutdownEngine();
}

// A ranking quest given up with points leads to the give-up sequence, held until the screen has
// entered; without points, or outside a ranking event, the give-up is forgotten and the list builds.
TEST_F(QuestListRowsTest, AGiveUpWithPointsWaitsForTheEntryAndOneWithoutIsForgotten) {
    struct Case {
        bool ranking;
        std::int64_t point;
        bool sequence;
    } cases[] = {{true, 120, true}, {true, 0, false}, {false, 120, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ranking) + "/" + std::to_string(c.point));
        layer->release();
        layer = new QuestListLayer();
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->setIsGiveUp(true);
        quest->isRankingEvent = c.ranking;
        quest->setPoint(c.point);
        EXPECT_EQ(layer->gotoRankingRewardAnim(), c.sequence);
        EXPECT_EQ(layer->_isLeaving, c.sequence);
        EXPECT_EQ(layer->_isGiveUpAnimPending, c.sequence) << "not entered yet: held";
        EXPECT_EQ(quest->getIsGiveUp(), c.sequence);
    }
    ConfigQuest::destroyInstance();
}

} // namespace
