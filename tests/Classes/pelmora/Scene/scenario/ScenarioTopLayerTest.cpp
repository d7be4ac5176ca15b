// The chapter title screen: which chapters it shows around the current one, the prologue's
// fixed talks, the move on to the story's start screen, and the chapter clear with what comes
// next.
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using Ids = std::vector<std::int64_t>;

// Fills in-memory tables with parts, chapters and stories, opens the title screen on them and
// reads the result back by node name. Scene changes do not happen for real: the base fixture's
// `manager` records the requested types and the last parameter, so a test steps frames and then
// looks there. A test adds its rows before it calls open().
class ScenarioTopLayerTest : public screenrecord::RecordedScreenTest<ScenarioSecondLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The tables belong to singletons that outlive a test, so they are emptied on both sides:
        // rows left by another test would add chapters to the slots or change what follows a part.
        clearTables();
    }
    void TearDown() override {
        // A test may already have removed its layer and set the pointer to null, so the check is
        // needed. The screen leaves the scene before the base fixture is torn down.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        clearTables();
    }
    static void clearTables() {
        MQuestRootDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestDao::getInstance()->resetEntities(nullptr, false, false);
        MStoryDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void root(std::int64_t id, int partNo, const std::string& name) {
        // A second call with the same id replaces the row; the next-chapter test relies on this to
        // rename part 2.
        MQuestRoot r;
        r.questRootId = id;
        r.partNo = partNo;
        r.questRootName = name;
        MQuestRootDao::updateEntity(r);
    }
    // A chapter of root 1 with one quest (its id is the group's times 10) and stories.
    static void chapter(std::int64_t groupId, int seqNo, std::int64_t before, std::int64_t after,
                        int type = 0, std::int64_t rootId = 1) {
        MQuestGroup g;
        g.questGroupId = groupId;
        g.questRootId = rootId;
        g.questRootSeqNo = seqNo;
        // The group type decides whether the group counts as a chapter: with a story set, types 0
        // and 17 are listed and type 2 is not.
        g.questGroupType = type;
        g.questGroupName = "Chapter " + std::to_string(groupId);
        MQuestGroupDao::updateEntity(g);
        MQuest q;
        q.questId = groupId * 10;
        q.questGroupId = groupId;
        // A story id of 0 means there is none on that side. One non-zero side is enough to make
        // the group a chapter.
        q.questBeforeStoryId = before;
        q.questAfterStoryId = after;
        MQuestDao::updateEntity(q);
    }
    static std::string textOf(engine::Node* node) {
        // The cast also accepts null, so a missing node gives "(none)" and the comparison fails
        // with a readable text instead of crashing.
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : std::string("(none)");
    }
    void open(std::int64_t questId, std::int64_t storyId, std::int64_t clearedGroup = 0,
              bool storyOnly = false) {
        parameter.questId = questId;
        parameter.storyId = storyId;
        parameter.questGroupId = clearedGroup;
        parameter.nextSceneType = SCENE_QUEST_LIST;
        parameter.isStoryOnlyQuest = storyOnly;
        // The list is reset to the one opened story, so a test that wants more ids must set them
        // after open(). Fields not assigned here, such as userCardId, keep what the test put in
        // beforehand.
        parameter.storyIds = {storyId};
        layer = ScenarioTopLayer::createWithSpriteBuilderFile(
            ScenarioTopLayer::kLayout, nullptr, engine::Director::getInstance()->getWinSize(), &parameter);
        // ASSERT_NE returns from the enclosing function, so open() has to stay void and hands the
        // layer back through the member.
        ASSERT_NE(layer, nullptr);
        layer->setSceneParameter(&parameter);
        layer->startPreloadResource();
        addToScene(layer);
        frames(1);
    }
    bool visible(const std::string& name) const {
        engine::Node* n = layer->getObject(name.c_str());
        // A name the layout does not hold reads as not visible, the same as a hidden node.
        return n && n->isVisible();
    }

    // The layer gets a pointer to this object, and a change made after open() still reaches the
    // next scene, so it must live as long as the layer does.
    ScenarioTopLayerParameter parameter;
    ScenarioTopLayer* layer = nullptr;
};

TEST_F(ScenarioTopLayerTest, TheSlotsFollowTheCurrentChapterPastTheFifth) {
    struct Case {
        // There are five slots and `current` is a zero-based index. Up to index 4 the row starts
        // at 0; beyond that the current chapter takes the last slot, so first = current - 4: 7
        // gives 3 and 5 gives 1. An empty list gives 0.
        int count, current, first;
    } cases[] = {{3, 2, 0}, {9, 4, 0}, {9, 7, 3}, {9, 8, 4}, {6, 5, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count * 10 + c.current);
        EXPECT_EQ(ScenarioTopLayer::firstShownIndex(c.count, c.current), c.first);
    }
    // Chapter 13 goes in before 11, yet 11 is expected first, so the list does not follow the
    // order of insertion. 13 has only an after-story and 11 only a before-story; either one
    // qualifies.
    chapter(13, 3, 0, 31);
    chapter(11, 1, 11, 0);
    chapter(12, 2, 0, 0);      // no story: not a chapter here
    chapter(14, 4, 41, 0, 2);  // a free group
    chapter(15, 5, 51, 0, 17); // a main group of the other kind
    Ids ids;
    for (const MQuestGroup& g : testsupport::TestAccess::storyChaptersOf<ScenarioTopLayer>(1))
        ids.push_back(g.questGroupId);
    EXPECT_EQ(ids, (Ids{11, 13, 15}));
}

TEST_F(ScenarioTopLayerTest, ChaptersBeforeAreMarkedPassedTheCurrentOneLabelledAndTheRestAhead) {
    root(1, 1, "Part one");
    chapter(11, 1, 11, 0);
    chapter(12, 2, 12, 0);
    chapter(13, 3, 13, 0);
    open(120, 12); // the before-story of chapter 12: no clear
    EXPECT_EQ(textOf(layer->getObject("txt_Title")), "Part one");
    // Chapter 11 sits in slot 1 as passed, 12 in slot 2 as current and 13 in slot 3 as ahead.
    EXPECT_TRUE(visible("img_active_talks1"));
    EXPECT_FALSE(visible("img_non_active_talks1"));
    EXPECT_FALSE(visible("img_active_talks2"));
    EXPECT_FALSE(visible("txt_talkTitle2")) << "the current chapter has its own label";
    EXPECT_TRUE(visible("img_non_active_talks3"));
    EXPECT_TRUE(visible("txt_nonactive_talkTitle3"));
    EXPECT_EQ(textOf(layer->getObject("txt_nonactive_talkTitle3")), "Chapter 13");
    // Three chapters fill three of the five slots; holders 4 and 5 must be hidden.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(visible(PelmoraFormat::format("node_choice%d", n)), n <= 3) << n;
    engine::Node* holder = layer->getObject("node_choice2");
    ASSERT_NE(holder, nullptr);
    bool labelled = false;
    // The current chapter's label is inside a part attached under the slot's holder, not a named
    // member of the layer, so the children have to be searched.
    for (engine::Node* child : holder->getChildren())
        if (auto* part = dynamic_cast<PartsBase*>(child))
            labelled = labelled || textOf(part->getObject("txt_animation")) == "Chapter 12";
    EXPECT_TRUE(labelled);

    // 2.0 s later the story's start screen, with what it needs to open the reader.
    EXPECT_TRUE(manager->types.empty());
    // Five seconds is only the upper limit; the pump stops as soon as a scene change is recorded.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    EXPECT_EQ(manager->last.questId, 120);
    EXPECT_EQ(manager->last.storyId, 12);
    EXPECT_EQ(manager->last.nextSceneType, SCENE_QUEST_LIST);
    EXPECT_EQ(manager->last.storyIds, Ids{12});
    // Keeps the screen running after it has asked to leave, so that a repeated request would show
    // up as a second entry.
    frames(90);
    EXPECT_EQ(manager->types.size(), 1u) << "once";
}

TEST_F(ScenarioTopLayerTest, ThePrologueShowsItsThreeTalks) {
    // No chapter rows are added: the prologue takes its talks from these three stories. The middle
    // one is opened below, which puts one talk before it and one after.
    for (std::int64_t id : {10000101, 10000104, 10000106}) {
        MStory s;
        s.storyId = id;
        s.storyTitle = "Talk " + std::to_string(id);
        MStoryDao::updateEntity(s);
    }
    root(1, 1, "Prologue");
    open(111, 10000104); // the prologue quest
    EXPECT_EQ(textOf(layer->getObject("txt_Title")), "Prologue");
    EXPECT_TRUE(visible("img_active_talks1"));
    EXPECT_FALSE(visible("txt_talkTitle2"));
    EXPECT_TRUE(visible("img_non_active_talks3"));
    EXPECT_EQ(textOf(layer->getObject("txt_talkTitle3")), "Talk 10000106");
    EXPECT_TRUE(visible("node_choice3"));
    EXPECT_FALSE(visible("node_choice4"));
    // open() was given no cleared group (0), so no clear is set up.
    EXPECT_FALSE(layer->isClearAnimSet());
}

TEST_F(ScenarioTopLayerTest, TheNextChapterLineNamesWhatFollowsTheLastChapterOfAPart) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // Roots 1 and 2 share part 1, and root 3 is alone in part 2. After root 1 the line names
    // "Two", after root 2 it gives the next part's number, 2, and after root 3 only the closing
    // text is left.
    root(1, 1, "One");
    root(2, 1, "Two");
    root(3, 2, "Three");
    EXPECT_EQ(testsupport::TestAccess::nextChapterTextOf<ScenarioTopLayer>(1),
              PelmoraFormat::format(texts->getCNLang("01352"), "Two") + texts->getCNLang("01348"));
    EXPECT_EQ(testsupport::TestAccess::nextChapterTextOf<ScenarioTopLayer>(2),
              PelmoraFormat::format(texts->getCNLang("01353"), 2) + texts->getCNLang("01348"));
    EXPECT_EQ(testsupport::TestAccess::nextChapterTextOf<ScenarioTopLayer>(3), texts->getCNLang("01348"));
    // The name alone is longer than the limit, so the finished line has to be cut to at most 127
    // bytes.
    root(2, 1, std::string(300, 'x'));
    EXPECT_LE(testsupport::TestAccess::nextChapterTextOf<ScenarioTopLayer>(1).size(), 127u);
}

// A story of the first designs shows its title for 2 s, then goes on to its start screen with
// what it was opened with.
TEST_F(ScenarioTopLayerTest, WithoutTheFullAnimationTheStartScreenFollowsAfterTwoSeconds) {
    root(1, 1, "One");
    chapter(11, 1, 111, 0);
    MStory story;
    story.storyId = 111;
    story.designVersion = DESIGN_VERSION_FIRST;
    MStoryDao::updateEntity(story);
    parameter.userCardId = 5000001;
    open(110, 111, 11);
    // Changed after open(), which had set the list to {111}. Finding both ids in the next scene's
    // parameter shows that the list is read late, not copied when the screen opens.
    parameter.storyIds = {111, 112};
    // Adding 0.5 rounds to the nearest whole rate, so an interval slightly over 1/60 still gives
    // 60 and not 59.
    const int perSecond =
        static_cast<int>(1.0 / engine::Director::getInstance()->getAnimationInterval() + 0.5);
    // At 60 frames a second this is 114 frames, or 115 with the one open() ran, still short of the
    // 120 that make 2 s. The 12 frames further down carry it past.
    frames(perSecond * 19 / 10);
    EXPECT_TRUE(manager->types.empty()) << "still showing at 1.9 s";
    frames(perSecond / 5);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    const ScenarioSecondLayerParameter& next = manager->last;
    EXPECT_EQ(next.userCardId, 5000001);
    EXPECT_EQ(next.questId, 110);
    EXPECT_EQ(next.storyId, 111);
    EXPECT_EQ(next.questGroupId, 11);
    EXPECT_EQ(next.nextSceneType, SCENE_QUEST_LIST);
    EXPECT_EQ(next.storyIds, (Ids{111, 112}));
}

TEST_F(ScenarioTopLayerTest, AStoryThatClosesAChapterPlaysTheClearThenGoesOn) {
    root(1, 1, "One");
    root(2, 1, "Two");
    chapter(11, 1, 0, 111);
    chapter(12, 2, 0, 121);
    // Story 121 is the after-story of chapter 12, and 12 is also passed as the cleared group;
    // together they bring up the clear.
    open(120, 121, 12, true); // the after-story of the last chapter of the part
    ASSERT_TRUE(pumpUntil([&] { return layer->isClearAnimSet(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(manager->types.empty()) << "the clear takes the place of the start screen";
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_QUEST_LIST}) << "a story-only quest leaves at once";
}

// The clear names what follows only for the part's last chapter, with its own sound; an earlier
// chapter's clear hides that line. Either way the effect names the cleared chapter and episode.
TEST_F(ScenarioTopLayerTest, TheClearOfTheLastChapterNamesWhatFollowsAndAnEarlierOneDoesNot) {
    root(1, 1, "One");
    root(2, 1, "Two");
    chapter(11, 1, 0, 111);
    chapter(12, 2, 0, 121);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    const struct {
        const char* what;
        std::int64_t group;
        bool next;
        const char* cue;
        int episode;
    } cases[] = {
        {"the part's last chapter", 12, true, "14004", 2},
        {"an earlier chapter", 11, false, "14003", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each case and before open(), so the cues are there when the clear
        // starts to play them.
        SoundCues sound(
            {{1, "14002", 500, false, 1, 0}, {2, "14003", 500, false, 1, 0}, {3, "14004", 500, false, 1, 0}});
        // Group 12 gives quest 120 and story 121, and group 11 gives 110 and 111, matching the
        // rows above.
        open(c.group * 10, c.group * 10 + 1, c.group, true);
        ASSERT_TRUE(pumpUntil([&] { return layer->isClearAnimSet(); }, std::chrono::seconds(5)));
        engine::Node* position = layer->getObject("node_position");
        ASSERT_NE(position, nullptr);
        // back() on an empty list is undefined, so this must stop the test first. The effect is
        // taken to be the child added last.
        ASSERT_FALSE(position->getChildren().empty());
        auto* effect = dynamic_cast<PartsBase*>(position->getChildren().back());
        ASSERT_NE(effect, nullptr);
        engine::Node* next = effect->getObject("txt_nextChapter");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->isVisible(), c.next);
        if (c.next) {
            EXPECT_EQ(effect->getText("txt_nextChapter"),
                      testsupport::TestAccess::nextChapterTextOf<ScenarioTopLayer>(1));
        }
        std::vector<std::string> cues;
        for (const auto& started : middleware::inspect::soundStartLog())
            cues.push_back(started.cue);
        // The whole log is compared, order included: the shared cue comes first, then the one that
        // depends on whether the chapter is the last.
        EXPECT_EQ(cues, (std::vector<std::string>{"14002", c.cue}));
        // The labels drawn inside the chapter part.
        auto* chapterPart = dynamic_cast<PartsBase*>(effect->getObject("_chapterParts"));
        ASSERT_NE(chapterPart, nullptr);
        auto inChapter = [&](const char* member) -> engine::Node* {
            engine::Node* n =
                chapterPart->getObject(member) ? chapterPart->getObject(member) : effect->getObject(member);
            // Only a direct child of the chapter part counts. A label of the same name elsewhere
            // in the effect gives null, which textOf() turns into "(none)".
            return n && n->getParent() == chapterPart ? n : nullptr;
        };
        EXPECT_EQ(textOf(inChapter("txt_animation")), "Chapter " + std::to_string(c.group));
        if (inChapter("txt_episode")) {
            EXPECT_EQ(textOf(inChapter("txt_episode")),
                      PelmoraFormat::format(texts->getCNLang("01349"), c.episode));
        }
        // open() overwrites the pointer, so the old screen has to leave the scene here or it would
        // keep running beside the next one.
        layer->removeFromParent();
        layer = nullptr;
        manager->types.clear();
    }
}

// The clear of a quest played in battle hands the result steps their turn back at the effect's
// end instead of leaving.
TEST_F(ScenarioTopLayerTest, AChapterClearAfterABattleGoesOnWithTheResultSteps) {
    root(1, 1, "One");
    root(2, 1, "Two");
    chapter(11, 1, 0, 111);
    chapter(12, 2, 0, 121);
    int stepsRun = 0;
    // One counting step stands in for the result sequence. It is in place before the screen opens,
    // because the clear's end runs it.
    QuestResultSequenceManager::getInstance()->sequenceList = {[&] { ++stepsRun; }};
    open(120, 121, 12, false);
    ASSERT_TRUE(pumpUntil([&] { return layer->isClearAnimSet(); }, std::chrono::seconds(5)));
    EXPECT_EQ(stepsRun, 0) << "not before the effect's end";
    ASSERT_TRUE(pumpUntil([&] { return stepsRun > 0; }, std::chrono::seconds(10)));
    EXPECT_EQ(stepsRun, 1);
    EXPECT_TRUE(manager->types.empty()) << "the next step decides where to go";
    EXPECT_EQ(QuestResultSequenceManager::getInstance()->networkListener, layer);
    // The singleton still holds the layer's pointer and a lambda that refers to the local counter,
    // so it is destroyed before either goes away.
    QuestResultSequenceManager::destroyInstance();
}

// A clear effect whose file cannot be read still ends as the effect would: a story-only quest
// leaves for its next scene, never for the story's own start screen again.
TEST_F(ScenarioTopLayerTest, AnUnreadableClearEffectLeavesAsItsEndWould) {
    root(1, 1, "One");
    root(2, 1, "Two");
    chapter(11, 1, 0, 111);
    chapter(12, 2, 0, 121);
    const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    testsupport::TempDir broken("storyclear-broken");
    broken.write("ccbi/parts/anim/scenario/storyclear.ccbi", "{ not a layout");
    auto first = paths;
    // The first search path wins, so the broken file hides the real effect while all other files
    // are still found through the usual paths.
    first.insert(first.begin(), broken.path() + "/");
    engine::FileUtils::getInstance()->setSearchPaths(first);
    open(120, 121, 12, true);
    ASSERT_TRUE(pumpUntil([&] { return layer->isClearAnimSet(); }, std::chrono::seconds(5)));
    // With no effect to wait for, the move on is expected within two frames.
    frames(2);
    // The search paths are shared by the whole process, so they are put back before the temporary
    // folder is removed at the end of the test.
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_QUEST_LIST});
}

} // namespace
