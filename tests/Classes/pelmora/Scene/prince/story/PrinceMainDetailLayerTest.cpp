// The main and side story chapter lists: which chapters are listed and in what order, the
// first chapter's fixed rows, where a row and the back key lead, and the screen left with
// nothing to show.
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Ids = std::vector<std::int64_t>;
constexpr std::int64_t kAccount = 100001;

// Keeps every scene change with the parameters this screen hands on.
class ChapterSceneRecorder : public PelmoraSceneManager {
public:
    // All that the tests look at is copied out before the parameter is deleted. A null parameter
    // is fine: the casts give null and deleting null does nothing. top and second keep the values
    // of the last request of their type.
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        if (auto* p = dynamic_cast<ScenarioTopLayerParameter*>(parameter)) top = *p;
        if (auto* p = dynamic_cast<ScenarioSecondLayerParameter*>(parameter)) second = *p;
        // Reset on each change, so -1 means that this change carried no main story parameter,
        // which differs from a request for tab 0.
        mainStoryTab = -1;
        if (auto* p = dynamic_cast<PrinceMainStoryLayerParameter*>(parameter)) mainStoryTab = p->dispType;
        delete parameter;
        return nullptr;
    }
    std::vector<int> types;
    ScenarioTopLayerParameter top;
    ScenarioSecondLayerParameter second;
    int mainStoryTab = -1;
};

// Rows in the tables decide which chapters exist and which are readable. Tests check the static
// list building directly, or open the layer and read its rows, its info text and the scene changes
// it asks for.
class PrinceMainDetailLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        clearTables();
        recorder = new ChapterSceneRecorder();
        ApplicationManager::getInstance()->setSceneManager(recorder);
    }
    // Order matters: the layer leaves first, then the base class takes down its scene, and the
    // recorder is released last because ApplicationManager was given a plain pointer to it.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        recorder->release();
        clearTables();
    }
    // Besides the tables this drops both config singletons, so a data index set by one test, such
    // as the 4 in the last one, does not choose the row in another.
    static void clearTables() {
        MQuestRootDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupCompItemDao::getInstance()->resetEntities(nullptr, false, false);
        TQuestGroupCompItemStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        ConfigPrinceStory::destroyInstance();
        ConfigQuest::destroyInstance();
    }
    // partNo chooses the tab and seqNo the place in it: in part 1, roots 2 and 3 with seqNo 1 and
    // 2 become rows 0 and 1.
    static void root(std::int64_t id, int partNo, int seqNo, int type = 0) {
        MQuestRoot r;
        r.questRootId = id;
        r.questRootType = type;
        r.partNo = partNo;
        r.seqNo = seqNo;
        r.questRootName = "Root" + std::to_string(id);
        MQuestRootDao::updateEntity(r);
    }
    // As used here, type 2 makes a free chapter and 12 or 20 an area chapter, while 0 and 17 are
    // sorted in with the main chapters. A compType of 2 puts an item gate on the chapter.
    static void group(std::int64_t id, std::int64_t rootId, int rootSeqNo, int type = 0, int compType = 0) {
        MQuestGroup g;
        g.questGroupId = id;
        g.questRootId = rootId;
        g.questRootSeqNo = rootSeqNo;
        g.questGroupType = type;
        g.compType = compType;
        MQuestGroupDao::updateEntity(g);
    }
    // No story master rows are written in this file, so the chapter rows come from quests and read
    // status alone.
    static void quest(std::int64_t id, std::int64_t groupId, int seqNo, std::int64_t before,
                      std::int64_t after) {
        MQuest q;
        q.questId = id;
        q.questGroupId = groupId;
        q.questSeqNo = seqNo;
        q.questBeforeStoryId = before;
        q.questAfterStoryId = after;
        MQuestDao::updateEntity(q);
    }
    // 2 means read and 1 does not. Calling it again for the same story replaces the status, which
    // a test uses to turn an unread story into a read one.
    static void read(std::int64_t storyId, int playStatus = 2) {
        TStoryStatus s;
        s.accountId = kAccount;
        s.storyId = storyId;
        s.playStatus = playStatus;
        TStoryStatusDao::updateEntity(s);
    }
    // front() needs a row with at least one story. That holds because a chapter without stories
    // makes no row.
    static Ids firstStories(const std::vector<PrinceMainDetailLayer::Row>& rows) {
        Ids out;
        for (const auto& row : rows)
            out.push_back(row.front().second.storyId);
        return out;
    }
    static Ids groupIds(const std::vector<MQuestGroup>& groups) {
        Ids out;
        for (const MQuestGroup& g : groups)
            out.push_back(g.questGroupId);
        return out;
    }
    // A chapter list entering the scene as the scene manager would build it.
    void open(int sceneType, PrinceMainDetailLayerParameter* parameter) {
        // Scene type and parameter are set before the layer enters the scene, since together they
        // decide which chapters it lists. The two frames afterwards let it build its rows before a
        // test reads them.
        layer = dynamic_cast<PrinceMainDetailLayer*>(PartsBase::loadUI(PrinceMainDetailLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        layer->setSceneType(sceneType);
        layer->setSceneParameter(parameter);
        addToScene(layer);
        frames(2);
    }
    // Root 2 of part 1: two main chapters, an area chapter and a free chapter, all read.
    void mainRootWithFourChapters() {
        // Groups 21 and 22 are the main chapters, 23 (type 12) is the area chapter and 24 (type 2)
        // the free one. In chapter 23 the story is an after-story, so its row starts with 231
        // although there is no before-story.
        root(2, 1, 1);
        group(21, 2, 1);
        group(22, 2, 2);
        group(23, 2, 3, 12);
        group(24, 2, 4, 2);
        quest(2101, 21, 1, 211, 0);
        quest(2201, 22, 1, 221, 0);
        quest(2301, 23, 1, 0, 231);
        quest(2401, 24, 1, 241, 0);
        for (std::int64_t s : {211, 221, 231, 241})
            read(s);
    }

    ChapterSceneRecorder* recorder = nullptr;
    PrinceMainDetailLayer* layer = nullptr;
};

TEST_F(PrinceMainDetailLayerTest, AChapterIsListedOnlyWithEveryStoryReadAndItsItemsHeld) {
    group(201, 9, 1); // quests out of order: before-story before after-story, by questSeqNo
    quest(2012, 201, 2, 12, 13);
    quest(2011, 201, 1, 11, 0);
    // Stories 21, 22 and 23 are read and 24 has status 1. One unread story keeps the whole chapter
    // out, not just that story.
    group(202, 9, 2); // the last quest's after-story unread
    quest(2021, 202, 1, 21, 22);
    quest(2022, 202, 2, 23, 24);
    group(203, 9, 3, 0, 2); // an item gate with one of two items missing
    quest(2031, 203, 1, 31, 0);
    MQuestGroupCompItem held;
    held.questGroupCompItemId = 1;
    held.questGroupId = 203;
    MQuestGroupCompItemDao::updateEntity(held);
    // Copied from the held item, so it belongs to the same group 203 and differs in its id. The
    // player owns item 1 and not item 2, which leaves the gate shut even though story 31 is read.
    MQuestGroupCompItem missing = held;
    missing.questGroupCompItemId = 2;
    MQuestGroupCompItemDao::updateEntity(missing);
    TQuestGroupCompItemStatus owned;
    owned.accountId = kAccount;
    owned.questGroupCompItemId = 1;
    TQuestGroupCompItemStatusDao::updateEntity(owned);
    group(204, 9, 4, 0, 2); // an item gate without items passes
    quest(2041, 204, 1, 41, 0);
    // With no story there is nothing unread either, so this checks that such a chapter is left out
    // and does not pass as fully read.
    group(205, 9, 5); // a quest without stories makes no row
    quest(2051, 205, 1, 0, 0);
    for (std::int64_t s : {11, 12, 13, 21, 22, 23, 31, 41})
        read(s);
    read(24, 1);

    const std::vector<MQuestGroup> groups = {MQuestGroupDao::selectById(201), MQuestGroupDao::selectById(202),
                                             MQuestGroupDao::selectById(203), MQuestGroupDao::selectById(204),
                                             MQuestGroupDao::selectById(205)};
    auto rows = PrinceMainDetailLayer::createPlayableStoryList(groups);
    // Chapters keep the order of the groups passed in. Of 201 to 205, 202 fails on its unread
    // story, 203 on its missing item and 205 for having no story, which leaves the rows starting
    // with 11 and 41.
    ASSERT_EQ(firstStories(rows), (Ids{11, 41}));
    Ids first;
    for (const auto& [questId, status] : rows[0])
        first.push_back(status.storyId);
    EXPECT_EQ(first, (Ids{11, 12, 13}));

    // The function is static and looks at the tables on each call. Reading story 24 lets chapter
    // 202 in at its own place, between 11 and 41.
    read(24);
    EXPECT_EQ(firstStories(PrinceMainDetailLayer::createPlayableStoryList(groups)), (Ids{11, 21, 41}));
    // With the second item owned the gate of 203 opens, and its row, starting with 31, takes its
    // place before 41.
    TQuestGroupCompItemStatus second = owned;
    second.questGroupCompItemId = 2;
    TQuestGroupCompItemStatusDao::updateEntity(second);
    EXPECT_EQ(firstStories(PrinceMainDetailLayer::createPlayableStoryList(groups)), (Ids{11, 21, 31, 41}));
}

// No story is marked as read in this test: choosing the groups of a root does not depend on read
// status, which is applied later when the rows are made.
TEST_F(PrinceMainDetailLayerTest, TheChaptersOfARootAreSortedThenItsAreaAndFreeChaptersFollow) {
    root(2, 1, 1);
    root(3, 1, 2);
    root(4, 2, 1);
    group(203, 2, 2);
    // Written after 203 but with the lower questRootSeqNo, so it must come first. Its type 17 does
    // not keep it off the main chapters.
    group(201, 2, 1, 17);
    group(202, 2, 2); // ties on questRootSeqNo: the smaller group id first
    // Does not appear in the list expected for root 2, although it belongs to that root like 201
    // to 203.
    group(299, 2, 99);
    group(212, 2, 0, 12);
    group(211, 2, 0, 2);
    group(213, 2, 0, 20); // its first quest has no story, a later one has: left out
    // The first quest of 212 has a before-story and that of 211 an after-story. Either one is
    // enough for the chapter to be kept.
    quest(2121, 212, 1, 5, 0);
    quest(2111, 211, 1, 0, 6);
    quest(2131, 213, 1, 0, 0);
    quest(2132, 213, 2, 7, 0);
    group(301, 3, 1);
    group(401, 4, 1);
    // Root 5 has free chapters only, so it is on the free list but not on the main list: the
    // free list is walked no further than the main list is long, which leaves root 6's out.
    root(5, 3, 1);
    root(6, 3, 2);
    group(501, 5, 0, 2);
    quest(5011, 501, 1, 8, 0);
    group(601, 6, 1);
    group(602, 6, 0, 2);
    quest(6021, 602, 1, 9, 0);

    // A questRootId other than 0 names the root directly. With 0 the root is found by partNo and
    // dataIndex, so part 1 with index 1 gives root 3. An index outside the tab, on either side,
    // gives no groups.
    struct Case {
        const char* what;
        int partNo;
        std::int64_t questRootId;
        int dataIndex;
        Ids groups;
    } cases[] = {
        {"a root from the quest map", 1, 2, 0, {201, 202, 203, 212, 211}},
        {"the part tab's second row", 1, 0, 1, {301}},
        {"the second part's first row", 2, 0, 0, {401}},
        {"a row past the tab", 1, 0, 2, {}},
        {"a negative row", 1, 0, -1, {}},
        {"a root without chapters", 1, 77, 0, {}},
        {"a free chapter past the main list's length", 3, 6, 0, {601}},
    };
    // For root 2 the main chapters come as 201, 202, 203, then area chapter 212, then free chapter
    // 211, even though both extras have questRootSeqNo 0. For root 6 the free chapter 602 is
    // absent and 601 stands alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrinceMainDetailLayerParameter parameter;
        parameter.partNo = c.partNo;
        parameter.questRootId = c.questRootId;
        std::vector<MQuestGroup> firstFree;
        EXPECT_EQ(groupIds(testsupport::TestAccess::chooseChapterGroupsOf<PrinceMainDetailLayer>(
                      SCENE_PRINCE_MAIN_DETAIL, parameter, c.dataIndex, firstFree)),
                  c.groups);
        // firstFree is a second result beside the returned groups. It stays empty for all of these
        // roots, none of which is root 1, the first chapter.
        EXPECT_TRUE(firstFree.empty());
    }
    // There is no side story root in the tables, so index 3 lies past the end and must give an
    // empty list.
    PrinceMainDetailLayerParameter any;
    std::vector<MQuestGroup> firstFree;
    EXPECT_TRUE(testsupport::TestAccess::chooseChapterGroupsOf<PrinceMainDetailLayer>(
                    SCENE_PRINCE_SIDE_DETAIL, any, 3, firstFree)
                    .empty())
        << "a side story past the list";
}

TEST_F(PrinceMainDetailLayerTest, TheFirstChapterShowsItsThreeRowsAsReadAndOpensWithoutFollowingStories) {
    root(1, 1, 1);
    // If this group did make a row, it would be seen as a fourth row starting with 10000101.
    group(101, 1, 1); // the first chapter's own groups make no rows
    quest(1011, 101, 1, 10000101, 0);
    group(102, 1, 0, 2);
    quest(1021, 102, 1, 555, 0);
    read(555);
    read(10000104, 1); // the player's own row says otherwise
    PrinceMainDetailLayerParameter parameter;
    parameter.questRootId = 1;
    open(SCENE_PRINCE_MAIN_DETAIL, &parameter);
    const auto& rows = testsupport::TestAccess::chapterRowsOf(*layer);
    // The three fixed stories come first and the free chapter of root 1 follows them. Story 555 is
    // there because it has been marked as read.
    ASSERT_EQ(firstStories(rows), (Ids{10000101, 10000104, 10000106, 555}));
    // The fixed rows carry quest 111, not quest 1011 from the table, and status 2 even for
    // 10000104, whose stored status is 1. They do not depend on what the player has read.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].front().first, 111); // the first chapter's quest
        EXPECT_EQ(rows[i].front().second.playStatus, 2);
    }
    EXPECT_FALSE(layer->getObject("txt_info")->isVisible());

    // Row 1 is the second fixed story. It opens in the ordinary scenario scene, with group 0 and
    // no following stories, and names this list as the scene to come back to.
    ASSERT_TRUE(testsupport::TestAccess::openChapterOf(*layer, 1));
    ASSERT_EQ(recorder->types, std::vector<int>{SCENE_SCENARIO});
    EXPECT_EQ(recorder->top.questId, 111);
    EXPECT_EQ(recorder->top.storyId, 10000104);
    EXPECT_EQ(recorder->top.questGroupId, 0);
    EXPECT_TRUE(recorder->top.storyIds.empty());
    EXPECT_EQ(recorder->top.nextSceneType, SCENE_PRINCE_MAIN_DETAIL);
}

// The chapter list, in "node_position", stands at "node_scroll"'s own y (no part tabs here).
TEST_F(PrinceMainDetailLayerTest, TheListStandsAtTheScrollNodesOwnHeight) {
    mainRootWithFourChapters();
    PrinceMainDetailLayerParameter parameter;
    parameter.questRootId = 2;
    open(SCENE_PRINCE_MAIN_DETAIL, &parameter);
    PelmoraTableView* table = layer->getTableView();
    // The scroll node supplies only the height. The table itself hangs under another node, so its
    // own position has to repeat that y.
    engine::Node* scroll = layer->getObject("node_scroll");
    ASSERT_TRUE(table && scroll);
    EXPECT_EQ(table->getParent(), layer->getObject("node_position"));
    EXPECT_FLOAT_EQ(table->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(table->getPositionY(), scroll->getPositionY());
}

TEST_F(PrinceMainDetailLayerTest, ARowOpensItsStoryWithTheFollowingOnesOrTheTitleSceneAlone) {
    mainRootWithFourChapters();
    PrinceMainDetailLayerParameter parameter;
    parameter.questRootId = 2;
    open(SCENE_PRINCE_MAIN_DETAIL, &parameter);
    ASSERT_EQ(firstStories(testsupport::TestAccess::chapterRowsOf(*layer)), (Ids{211, 221, 231, 241}));
    // Set to something other than 0 so that the reset made by opening a chapter can be seen.
    ConfigQuest::getInstance()->questId = 9;
    ASSERT_TRUE(testsupport::TestAccess::openChapterOf(*layer, 0));
    EXPECT_EQ(ConfigQuest::getInstance()->questId, 0);
    ASSERT_EQ(recorder->types, std::vector<int>{SCENE_SCENARIO});
    EXPECT_EQ(recorder->top.questId, 2101);
    EXPECT_EQ(recorder->top.questGroupId, 21);
    // The list starts with the opened story itself and goes on with the first story of each later
    // chapter. Free chapter 241 is included here, although it opens alone when its own row is
    // touched.
    EXPECT_EQ(recorder->top.storyIds, (Ids{211, 221, 241})) << "the area chapter is left out";

    // Leaving: a second touch and the back key change nothing more.
    EXPECT_FALSE(testsupport::TestAccess::openChapterOf(*layer, 1));
    layer->keyBackClicked(nullptr);
    // A change caused by the back key would come some frames later, so the count is checked after
    // giving it time.
    frames(30);
    EXPECT_EQ(recorder->types.size(), 1u);

    // Row 2 is the area chapter and row 3 the free one. Both go to the second scenario scene with
    // a single story and no following ones. Each needs a new layer, because one that has opened a
    // story refuses further touches.
    for (std::size_t row : {std::size_t{2}, std::size_t{3}}) {
        SCOPED_TRACE(row);
        layer->removeFromParent();
        recorder->types.clear();
        open(SCENE_PRINCE_MAIN_DETAIL, &parameter);
        ASSERT_TRUE(testsupport::TestAccess::openChapterOf(*layer, row));
        ASSERT_EQ(recorder->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
        EXPECT_EQ(recorder->second.storyId, row == 2 ? 231 : 241);
        EXPECT_EQ(recorder->second.questGroupId, row == 2 ? 23 : 24);
        EXPECT_EQ(recorder->second.nextSceneType, SCENE_PRINCE_MAIN_DETAIL);
        EXPECT_TRUE(recorder->second.storyIds.empty());
    }
}

TEST_F(PrinceMainDetailLayerTest, TheBackKeyLeadsWhereTheOpenerAsked) {
    mainRootWithFourChapters();
    // The tab is passed on only when the way leads to the main story scene: 1 from the parameter's
    // dispType, or 0 when there was no parameter. All other targets are changed to without it,
    // which the recorder shows as -1.
    struct Case {
        const char* what;
        int sceneType;
        bool withParameter;
        int returnSceneType;
        int scene;
        int tab;
    } cases[] = {
        {"from the part tab", SCENE_PRINCE_MAIN_DETAIL, true, PrinceMainDetailLayerParameter::kDefaultReturn,
         SCENE_PRINCE_MAIN_STORY, 1},
        {"from the quest map", SCENE_PRINCE_MAIN_DETAIL, true, SCENE_QUEST_MAP_DETAIL, SCENE_QUEST_MAP_DETAIL,
         -1},
        {"without a parameter", SCENE_PRINCE_MAIN_DETAIL, false, 0, SCENE_PRINCE_MAIN_STORY, 0},
        {"a side story", SCENE_PRINCE_SIDE_DETAIL, false, 0, SCENE_PRINCE_SIDE_STORY, -1},
        {"another scene", SCENE_PRINCE_SIDE_DETAIL, true, SCENE_PRINCE_STORY, SCENE_PRINCE_STORY, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (layer) layer->removeFromParent();
        recorder->types.clear();
        PrinceMainDetailLayerParameter parameter;
        parameter.questRootId = 2;
        // Given in each case with a parameter, so the cases that expect -1 show that the tab is
        // left out because of the target and not because it was unset.
        parameter.dispType = 1;
        parameter.returnSceneType = c.returnSceneType;
        open(c.sceneType, c.withParameter ? &parameter : nullptr);
        layer->keyBackClicked(nullptr);
        // Both presses come before any frame has run. The second must not queue another change,
        // which is why ten more frames pass before the list of changes is compared with a single
        // entry.
        layer->keyBackClicked(nullptr); // a second press while leaving
        ASSERT_TRUE(pumpUntil([&] { return !recorder->types.empty(); }, std::chrono::seconds(3)));
        frames(10);
        EXPECT_EQ(recorder->types, std::vector<int>{c.scene});
        EXPECT_EQ(recorder->mainStoryTab, c.tab);
        EXPECT_FALSE(testsupport::TestAccess::openChapterOf(*layer, 0)) << "no row opens once leaving";
    }
}

// A menu choice leaves by the back key's rules: the part tab comes back with its tab, another
// scene is changed to plainly.
TEST_F(PrinceMainDetailLayerTest, AMenuChoiceOfThePartTabReturnsToItsTab) {
    mainRootWithFourChapters();
    // Both choices start from a layer opened with dispType 1. That value comes back for the main
    // story scene and is not sent to the top page.
    const struct {
        int menu;
        int tab;
    } cases[] = {{SCENE_PRINCE_MAIN_STORY, 1}, {SCENE_TOP_PAGE, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        if (layer) layer->removeFromParent();
        recorder->types.clear();
        PrinceMainDetailLayerParameter parameter;
        parameter.questRootId = 2;
        parameter.dispType = 1;
        open(SCENE_PRINCE_MAIN_DETAIL, &parameter);
        ASSERT_NE(layer->getGlobalMenu(), nullptr);
        layer->getGlobalMenu()->changeScene(static_cast<PelmoraSceneType>(c.menu));
        // The menu's change arrives after some frames, like the back key's, so the test waits for
        // it.
        ASSERT_TRUE(pumpUntil([&] { return !recorder->types.empty(); }, std::chrono::seconds(3)));
        EXPECT_EQ(recorder->types, std::vector<int>{c.menu});
        EXPECT_EQ(recorder->mainStoryTab, c.tab);
    }
}

TEST_F(PrinceMainDetailLayerTest, NothingToShowLeavesAnEmptyListWithItsText) {
    // A read story that belongs to no quest: a status row alone must not produce a chapter.
    read(1);
    struct Case {
        int sceneType;
        const char* text;
    } cases[] = {{SCENE_PRINCE_MAIN_DETAIL, "01099"}, {SCENE_PRINCE_SIDE_DETAIL, "01100"}};
    // Set once before the loop, so neither the main nor the side list has a row at this index, as
    // there are no roots at all.
    ConfigPrinceStory::getInstance()->setDataindex(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (layer) layer->removeFromParent();
        open(c.sceneType, nullptr);
        EXPECT_TRUE(testsupport::TestAccess::chapterRowsOf(*layer).empty());
        // The count is taken from the layer's own rows, so it can be asked for without a table.
        EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 0);
        engine::Node* info = layer->getObject("txt_info");
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->isVisible());
        auto* label = dynamic_cast<engine::Label*>(info);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), CCINIParserManager::getInstance()->getCNLang(c.text));
        // Guards the comparison above: if the key had no text, two empty strings would match and
        // the check would prove nothing.
        EXPECT_FALSE(label->getString().empty());
        // With no rows, index 0 is already out of range. The touch is refused, and after both
        // scene types no change has been recorded.
        EXPECT_FALSE(testsupport::TestAccess::openChapterOf(*layer, 0));
    }
    EXPECT_TRUE(recorder->types.empty());
}

} // namespace
