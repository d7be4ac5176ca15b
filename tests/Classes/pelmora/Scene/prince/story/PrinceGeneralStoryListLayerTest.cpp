// The general story list and the read-story lists it shows: which groups and stories are
// listed and in what order, the area chapters they come from, the caption, where a row and the
// back key lead, and an empty list.
#include "Classes/pelmora/Scene/prince/story/PrinceGeneralStoryListLayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/scene/Scene.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Ids = std::vector<std::int64_t>;
constexpr std::int64_t kAccount = 100001;

// Keeps every scene change; answers with a scene so that the history grows as on a device.
class GeneralSceneRecorder : public PelmoraSceneManager {
public:
    // The base of both answers is the copy into second, taken before the delete, since without an
    // answer the parameter ends here. A parameter of another type leaves second as it was, so it
    // holds the last scenario request and not necessarily the last change.
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        if (auto* p = dynamic_cast<ScenarioSecondLayerParameter*>(parameter)) second = *p;
        if (!answer) {
            delete parameter;
            return nullptr;
        }
        return scene.get();
    }
    std::vector<int> types;
    ScenarioSecondLayerParameter second;
    // With false a change is recorded but yields a null scene. The test that needs a scene to go
    // back to sets it to true.
    bool answer = false;
    // The RefPtr keeps one scene alive as long as the recorder, and every answered change returns
    // that same scene.
    engine::RefPtr<engine::Scene> scene{engine::Scene::create()};
};

// Tests write master and status rows straight into the DAO tables, set the list kind in
// ConfigPrinceStory, and then either ask the config for its lists or open the layer and read its
// rows and the recorded scene changes.
class PrinceGeneralStoryListLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        clearTables();
        recorder = new GeneralSceneRecorder();
        ApplicationManager::getInstance()->setSceneManager(recorder);
    }
    // The layer goes before the base class takes its scene down. The reference from new is given
    // up after the base TearDown, so the pointer handed to ApplicationManager stays valid until
    // then.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        recorder->release();
        clearTables();
    }
    // DAOs and configs are singletons that outlive a test. Emptying them before and after each one
    // keeps rows, list kind and data index from leaking into the next test.
    static void clearTables() {
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestDao::getInstance()->resetEntities(nullptr, false, false);
        MAreaDao::getInstance()->resetEntities(nullptr, false, false);
        MAreaGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        ConfigPrinceStory::destroyInstance();
        ConfigQuest::destroyInstance();
    }
    // The image id is built from the group id, so 34 gives "img_34" and a row's picture can be
    // traced to its group. One-day groups leave areaId at 0.
    static void group(std::int64_t id, int type, std::int64_t areaId = 0) {
        MQuestGroup g;
        g.questGroupId = id;
        g.questGroupType = type;
        g.areaId = areaId;
        g.questGroupImageId = "img_" + std::to_string(id);
        MQuestGroupDao::updateEntity(g);
    }
    // Writes the area and its area group together. A second area of the same area group, such as
    // areas 1 and 3 of group 10, writes an identical group row again.
    static void area(std::int64_t id, std::int64_t areaGroupId) {
        MArea a;
        a.areaId = id;
        a.areaGroupId = areaGroupId;
        MAreaDao::updateEntity(a);
        MAreaGroup g;
        g.areaGroupId = areaGroupId;
        g.areaGroupName = "Area group " + std::to_string(areaGroupId);
        MAreaGroupDao::updateEntity(g);
    }
    // Also writes a story master row for each story named, with texts made from its id, so that
    // every text in a list row can be told apart.
    static void quest(std::int64_t id, std::int64_t groupId, int seqNo, std::int64_t before,
                      std::int64_t after) {
        MQuest q;
        q.questId = id;
        q.questGroupId = groupId;
        q.questSeqNo = seqNo;
        q.questBeforeStoryId = before;
        q.questAfterStoryId = after;
        MQuestDao::updateEntity(q);
        for (std::int64_t storyId : {before, after}) {
            // Id 0 stands for "no story on this side of the quest" and must not become a master
            // row.
            if (storyId == 0) continue;
            MStory s;
            s.storyId = storyId;
            s.storyTitle = "Title " + std::to_string(storyId);
            s.storySubtitle = "Sub " + std::to_string(storyId);
            s.correlationStoryText = "Summary " + std::to_string(storyId);
            s.note = "Note " + std::to_string(storyId);
            MStoryDao::updateEntity(s);
        }
    }
    // In these tests 2 counts as read, while 0 and 1 do not. The default therefore makes a story
    // eligible for the lists.
    static void status(std::int64_t storyId, int playStatus = 2) {
        TStoryStatus s;
        s.accountId = kAccount;
        s.storyId = storyId;
        s.playStatus = playStatus;
        TStoryStatusDao::updateEntity(s);
    }
    // Keeps one inner list per entry, so a comparison checks the order of the groups as well as of
    // the stories, and an entry left empty would show up as {}.
    static std::vector<Ids> storyIds(const std::vector<PrinceGeneralStoryListLayer::Entry>& entries) {
        std::vector<Ids> out;
        for (const auto& entry : entries) {
            Ids ids;
            for (const auto& [questId, s] : entry)
                ids.push_back(s.storyId);
            out.push_back(ids);
        }
        return out;
    }
    static std::vector<Ids> chapterIds(const std::vector<ConfigPrinceStory::QuestGroupChapter>& chapters) {
        std::vector<Ids> out;
        for (const auto& chapter : chapters) {
            Ids ids;
            for (const MQuestGroup& g : chapter)
                ids.push_back(g.questGroupId);
            out.push_back(ids);
        }
        return out;
    }
    // The layer gets no parameter: kind and chapter index reach it through ConfigPrinceStory, so
    // both are set before it is loaded. A failed ASSERT here returns from open() alone and the
    // calling test runs on, which is why callers check the table again.
    void open(int kind, int dataIndex = 0) {
        ConfigPrinceStory::getInstance()->setGeneralStoryType(kind);
        ConfigPrinceStory::getInstance()->setDataindex(dataIndex);
        layer = dynamic_cast<PrinceGeneralStoryListLayer*>(
            PartsBase::loadUI(PrinceGeneralStoryListLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        addToScene(layer);
        // The table comes 0.1 s after the icon loader reports, fetched or not.
        ASSERT_TRUE(pumpUntil([&] { return layer->getTableView() != nullptr; }, std::chrono::seconds(5)));
    }
    // The rows the table shows, in order.
    std::vector<CellQuestStory> rows() const {
        // A missing cell, or one without a QuestListItem, gives a blank record and is not skipped.
        // The result keeps the table's length and positions, and a hole appears as an empty title.
        std::vector<CellQuestStory> out;
        PelmoraTableView* table = layer->getTableView();
        for (ssize_t i = 0; i < layer->numberOfCellsInTableView(table); ++i) {
            engine::TableViewCell* cell = table->cellAtIndex(i);
            auto* item =
                cell ? dynamic_cast<QuestListItem*>(cell->getChildByTag(PrinceQuestStoryListBase::kItemTag))
                     : nullptr;
            out.push_back(item ? item->record : CellQuestStory{});
        }
        return out;
    }
    static std::vector<std::string> titles(const std::vector<CellQuestStory>& rows) {
        std::vector<std::string> out;
        for (const CellQuestStory& row : rows)
            out.push_back(row.title);
        return out;
    }
    // The placeholder tells a missing caption from an empty one, because some list kinds are
    // expected to have a caption with empty text.
    std::string captionName() const {
        if (!layer || !layer->caption || !testsupport::TestAccess::captionNameLabelOf(*layer->caption))
            return "(no caption)";
        return testsupport::TestAccess::captionNameLabelOf(*layer->caption)->getString();
    }
    // Three one-day groups: 31 with two quests out of order and both stories of one read,
    // 32 with nothing read, 33 with a read story whose master row is gone.
    void onedayGroups() {
        // Inserted as 33, 31, 32 so that an expected order of 31, 32, 33 cannot come from
        // insertion order.
        group(33, 13);
        group(31, 13);
        group(32, 13);
        group(40, 12); // another family
        quest(3102, 31, 2, 312, 313);
        quest(3101, 31, 1, 0, 311);
        quest(3201, 32, 1, 321, 0);
        quest(3301, 33, 1, 331, 0);
        quest(4001, 40, 1, 401, 0);
        for (std::int64_t s : {311, 312, 313, 331, 401})
            status(s);
        // Story 321 does have a status row, but with 1, so group 32 is dropped for being unread
        // and not for lacking a row.
        status(321, 1);
        // quest() has already written a master row for each story. The table is emptied and
        // refilled without 331, which leaves that story read but without a master row. The new
        // rows carry a title and no other text.
        MStoryDao::getInstance()->resetEntities(nullptr, false, false);
        for (std::int64_t s : {311, 312, 313, 321, 401}) {
            MStory story;
            story.storyId = s;
            story.storyTitle = "Title " + std::to_string(s);
            MStoryDao::updateEntity(story);
        }
    }

    GeneralSceneRecorder* recorder = nullptr;
    PrinceGeneralStoryListLayer* layer = nullptr;
};

TEST_F(PrinceGeneralStoryListLayerTest, AreaChaptersGatherTheGroupsOfOneAreaGroupByAreaThenGroup) {
    area(2, 20);
    area(1, 10);
    area(3, 10); // a later area of the first area group joins its chapter
    group(105, 12, 3);
    // Types 12 and 20 both count as area groups here, and both can share a chapter, as 101 and 102
    // do.
    group(101, 20, 1);
    group(104, 12, 2);
    group(102, 12, 1);
    group(103, 13, 1); // not an area group type
    group(106, 12, 9); // an area the table does not know: area group 0
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    config->createAreaStoryData();
    // By area and then group id the order is 101, 102 (area 1), 104 (area 2), 105 (area 3), 106
    // (area 9). A chapter stands where its first group appears, so 105 joins the first chapter
    // although area 2 lies between, and the unknown area 9 comes last.
    EXPECT_EQ(chapterIds(config->getMQuestGroupListAreaStory()),
              (std::vector<Ids>{{101, 102, 105}, {104}, {106}}));
    // Emptying the table and building again shows that no chapter of the first build is kept.
    // Index 0 then points past the end and gives an empty list.
    MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
    config->createAreaStoryData();
    EXPECT_TRUE(config->getMQuestGroupListAreaStory().empty()) << "rebuilt on every call";
    EXPECT_TRUE(config->getAreaPrinceStoryList(0).empty());
}

TEST_F(PrinceGeneralStoryListLayerTest, ReadStoryListsKeepOnlyReadStoriesBeforeStoryFirstAndDropEmptyGroups) {
    onedayGroups();
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    const auto oneday = config->getOnedayPrinceStoryList();
    // Group 31 alone survives: 32 has no read story, the story of 33 has no master row, and 40 is
    // of another type. Its stories follow questSeqNo, so quest 3101 gives 311 before quest 3102
    // gives 312 and 313.
    EXPECT_EQ(storyIds(oneday), (std::vector<Ids>{{311, 312, 313}}));
    ASSERT_EQ(oneday.size(), 1u);
    // Each story is paired with the quest it belongs to, which is the quest id handed on when it
    // is opened.
    EXPECT_EQ(oneday[0][0].first, 3101);
    EXPECT_EQ(oneday[0][1].first, 3102);
    // The group list still holds all three groups while the story list holds one entry, so an
    // index into one must not be used for the other.
    EXPECT_EQ(chapterIds({config->getMQuestGroupListOnedayPrinceStory()}), (std::vector<Ids>{{31, 32, 33}}));

    // Area chapters: group 40's area is unknown (area group 0, area 0) and comes first.
    area(1, 10);
    group(50, 12, 1);
    quest(5001, 50, 1, 501, 502);
    status(501, 0);
    status(502);
    // Index 0 is the chapter of group 40 and index 1 that of area 1, where 501 is unread and 502
    // remains. Index 2 is one past the end and -1 lies before the start, and both give an empty
    // list. No createAreaStoryData() call is needed first.
    struct Case {
        int index;
        std::vector<Ids> stories;
    } cases[] = {{0, {{401}}}, {1, {{502}}}, {2, {}}, {-1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(storyIds(config->getAreaPrinceStoryList(c.index)), c.stories);
    }
}

TEST_F(PrinceGeneralStoryListLayerTest, OneDayStoriesShowTheFirstReadStoryOfEachGroupAndOpenIt) {
    onedayGroups();
    // Group 34 gives a second row. Its story is written by quest() after the refill in
    // onedayGroups(), so it has the subtitle, summary and note checked below, which story 311
    // lacks.
    group(34, 13);
    quest(3401, 34, 1, 341, 0);
    status(341);
    open(ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE);
    EXPECT_EQ(captionName(), CCINIParserManager::getInstance()->getCNLang("01098"));
    ASSERT_NE(layer->getTableView(), nullptr);
    // One row a group, showing its first read story only.
    const std::vector<CellQuestStory> shown = rows();
    // Group 31 has three read stories but gives one row, its first. Groups 32 and 33 give none, so
    // row 1 belongs to group 34.
    EXPECT_EQ(titles(shown), (std::vector<std::string>{"Title 311", "Title 341"}));
    ASSERT_EQ(shown.size(), 2u);
    const CellQuestStory& cell = shown[1];
    EXPECT_EQ(shown[0].dispType, CellQuestStory::DISP_ONEDAY_PRINCE_STORY);
    EXPECT_EQ(cell.dispType, CellQuestStory::DISP_ONEDAY_PRINCE_STORY);
    EXPECT_EQ(cell.imageId, "img_34");
    EXPECT_EQ(cell.title, "Title 341");
    EXPECT_EQ(cell.subtitle, "Sub 341");
    EXPECT_EQ(cell.outlineText, "Summary 341");
    EXPECT_EQ(cell.note, "Note 341");

    // Values other than 0 are put in first, so the zeros expected afterwards prove that
    // openStory() resets them.
    ConfigQuest::getInstance()->questId = 7;
    ConfigQuest::getInstance()->questGroupId = 8;
    // The change is recorded before openStory() returns, so no frames are run here, unlike after
    // the back key.
    ASSERT_TRUE(layer->openStory(0));
    EXPECT_EQ(ConfigQuest::getInstance()->questId, 0);
    EXPECT_EQ(ConfigQuest::getInstance()->questGroupId, 0);
    ASSERT_EQ(recorder->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    EXPECT_EQ(recorder->second.userCardId, 0);
    EXPECT_EQ(recorder->second.questId, 3101);
    EXPECT_EQ(recorder->second.storyId, 311);
    EXPECT_EQ(recorder->second.questGroupId, 31);
    // Stories 312 and 313 of the same group are read too, yet they are not queued behind 311.
    EXPECT_EQ(recorder->second.storyIds, Ids{});

    // Leaving: a second touch and the back key change nothing more.
    EXPECT_FALSE(layer->openStory(1));
    layer->keyBackClicked(nullptr);
    // The back key's change comes with a delay, so frames must pass before the count can show that
    // none followed.
    frames(30);
    EXPECT_EQ(recorder->types.size(), 1u);
}

TEST_F(PrinceGeneralStoryListLayerTest, AreaStoriesTakeTheAreaGroupNameAndLeadBackToTheAreaList) {
    area(1, 10);
    // Groups of types 20 and 12 lie in the same area and form one chapter, yet each gives its own
    // row. Story 501 is an after-story with no before-story, so either side can supply the row.
    group(50, 20, 1);
    group(51, 12, 1);
    quest(5001, 50, 1, 0, 501);
    quest(5101, 51, 1, 511, 0);
    status(501);
    status(511);
    open(ConfigPrinceStory::STORY_TYPE_AREA, 0);
    const std::vector<CellQuestStory> shown = rows();
    EXPECT_EQ(titles(shown), (std::vector<std::string>{"Title 501", "Title 511"}));
    for (const CellQuestStory& row : shown)
        EXPECT_EQ(row.dispType, CellQuestStory::DISP_AREA_STORY);
    EXPECT_EQ(captionName(), "Area group 10");
    layer->keyBackClicked(nullptr);
    // Leaving by the back key takes some frames, so the test waits up to three seconds for the
    // change.
    ASSERT_TRUE(pumpUntil([&] { return !recorder->types.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(recorder->types, std::vector<int>{SCENE_PRINCE_AREA_STORY});
}

TEST_F(PrinceGeneralStoryListLayerTest, BackFromOneDayStoriesGoesToTheSceneBefore) {
    // Going back needs a history, and that grows only when a change is answered with a scene.
    recorder->answer = true;
    ApplicationManager* app = ApplicationManager::getInstance();
    app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_STORY, nullptr));
    app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_GENERAL_STORY_LIST, nullptr));
    // The two changes that built the history are dropped, so what is recorded next comes from the
    // back key alone.
    recorder->types.clear();
    open(ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE);
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !recorder->types.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(recorder->types, std::vector<int>{SCENE_PRINCE_STORY});
}

TEST_F(PrinceGeneralStoryListLayerTest, NoReadStoryGivesAnEmptyListWithoutCoverAndAnEmptyAreaCaption) {
    group(60, 13);
    quest(6001, 60, 1, 601, 0);
    status(601, 1);
    // Without chapters the area kind has no area group to take a name from, so its caption is
    // empty, and so is that of kind 3. The one-day caption is a fixed language text and does not
    // depend on the rows.
    struct Case {
        int kind;
        std::string caption;
    } cases[] = {
        {ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE, CCINIParserManager::getInstance()->getCNLang("01098")},
        {ConfigPrinceStory::STORY_TYPE_AREA, ""},
        {3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // open() overwrites the pointer and TearDown removes just the last layer, so the previous
        // one has to leave the scene here.
        if (layer) layer->removeFromParent();
        open(c.kind);
        EXPECT_EQ(captionName(), c.caption);
        ASSERT_NE(layer->getTableView(), nullptr) << "the table still comes once the loader reports";
        EXPECT_TRUE(rows().empty());
        // Row 0 does not exist in an empty list, so the touch is refused, and the check after the
        // loop shows that no scene change came of it.
        EXPECT_FALSE(layer->openStory(0));
    }
    EXPECT_TRUE(recorder->types.empty());
}

TEST_F(PrinceGeneralStoryListLayerTest, ClearingTheKeptSearchesResetsEachAsTheReaderAndTheListsExpect) {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    SearchParameter search;
    search.pageIndex = 3;
    search.rarityCondition.label = "rare";
    // This test rejects every card, so a kept copy can be told from a cleared one by calling it.
    search.rarityCondition.predicate = [](const MCard&) { return false; };
    config->setSearchParamPrince(search);
    config->setSearchParamStoryPrinceChoice(search);
    config->setSearchParamGallery(search);
    config->setGeneralStoryType(ConfigPrinceStory::STORY_TYPE_AREA);
    // Resetting the local object must not reach into the config. The predicate asked next still
    // rejects the card, which shows that the config holds its own copy.
    search.reset(); // the kept copies keep their own tests
    EXPECT_FALSE(config->getSearchParamPrince().rarityCondition.predicate(MCard()));

    // Clears the story choice search alone: the prince search and the list kind keep their values.
    config->clearStoryPrinceChoiceParam();
    EXPECT_EQ(config->getSearchParamStoryPrinceChoice().rarityCondition.label,
              CardSelectLogic::kRarityCaption);
    EXPECT_EQ(config->getSearchParamPrince().rarityCondition.label, "rare")
        << "the prince list's search stays";
    EXPECT_EQ(config->getGeneralStoryType(), ConfigPrinceStory::STORY_TYPE_AREA);

    config->clearParam();
    for (const SearchParameter& p : {config->getSearchParamPrince(), config->getSearchParamGallery()}) {
        EXPECT_EQ(p.pageIndex, 0);
        EXPECT_EQ(p.rarityCondition.label, CardSelectLogic::kRarityCaption);
        // After clearing, the predicate may be empty or accept a card. The emptiness check comes
        // first so that an empty one is not called.
        EXPECT_TRUE(!p.rarityCondition.predicate || p.rarityCondition.predicate(MCard()));
    }
    // clearParam() also puts the list kind back to 0, so the kind has to be set again before the
    // list is opened.
    EXPECT_EQ(config->getGeneralStoryType(), 0);
}

} // namespace
