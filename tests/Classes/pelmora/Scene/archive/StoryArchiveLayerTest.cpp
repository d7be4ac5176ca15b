// The story archive: the rows of both tabs over small tables (sections, order, release, what
// counts as related and read), the card opened with, the tabs and pages, the event page found
// again after the reader, the relation popup holding other touches, and where each row leads.
#include "Classes/pelmora/Scene/archive/StoryArchiveLayer.h"

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/StoryArchiveLayerParameter.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryPopup.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "tests/Classes/pelmora/Scene/archive/StoryArchiveTestRows.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/FramePump.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace storyarchivetest;
using archivetest::card;
using archivetest::evolution;
using archivetest::met;
using Row = StoryArchiveCellData;

// Rows are compared whole, with their fields in the order type, card, quest group, story, event. A
// field that a kind of row does not use is 0 here, so an id left in the wrong field fails the
// comparison.
Row prince(std::int64_t cardId) {
    return Row{Row::kPrinceStory, cardId, 0, 0, 0};
}
// The story comes before the quest group in the arguments but after it in the row:
// storyRow(Row::kCorrelativeStory, 101, 77) gives {type, 0, 77, 101, 0}.
Row storyRow(int type, std::int64_t storyId, std::int64_t questGroupId = 0) {
    return Row{type, 0, questGroupId, storyId, 0};
}
Row eventRow(int type, int eventId) {
    return Row{type, 0, 0, 0, eventId};
}

// The card, page, event and scroll distances are read through the class rather than an instance,
// so they outlive a removed layer. The tests rely on this: they destroy one screen, make another
// and check what it took over.
class StoryArchiveLayerTest : public screenrecord::RecordedScreenTest<ScenarioSecondLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // 10001 grows into its sun form 10002, which grows once more into 10005.
        card(10001);
        card(10002);
        card(10005);
        evolution(10001, CharacterType::Sun, 10002);
        evolution(10002, CharacterType::Twinkle, 10005);
        // Only the first form is in the card book. The first test still expects a row for 10002,
        // so a form is listed whether or not it has been met.
        met(10001);
    }
    void TearDown() override {
        // The layer leaves the scene while everything the base fixture set up still stands. The
        // pointer is cleared because the fixture keeps no reference of its own.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // The screen as the factory makes it for a visit of the card, not yet entered.
    StoryArchiveLayer* make(std::int64_t cardId) {
        auto* made = dynamic_cast<StoryArchiveLayer*>(PartsBase::loadUI(StoryArchiveLayer::kLayout));
        if (!made) return nullptr;
        // This parameter lives only until make() returns, so the screen must take the card from it
        // during the call.
        StoryArchiveLayerParameter parameter(cardId);
        // A card id of 0 stands for the return from the reader, which passes a null parameter and
        // so keeps the state of the last visit.
        made->setSceneParameter(cardId ? &parameter : nullptr);
        return made;
    }
    // Entered, with its views built (no icon to fetch).
    void enter(std::int64_t cardId) {
        // Removing the previous layer first lets a test enter several times, as the loop over the
        // row targets does.
        if (layer) layer->removeFromParent();
        layer = make(cardId);
        // A failed assertion here ends only this helper; the calling test goes on.
        ASSERT_NE(layer, nullptr);
        addToScene(layer);
        frames(2);
        // The relation table serves as the sign that the views are built, since changing tabs has
        // no effect before that.
        ASSERT_NE(testsupport::TestAccess::relationStoryTableOf(*layer), nullptr);
    }
    // An event (1) related to the card with a viewable group of two stories and one closed
    // group never read.
    void eventWithGroups() {
        // Story 802 is stored before 801, so the {801, 802} expected by the reader test cannot
        // come from the order of insertion. Group 2 has a window that both starts and ends in
        // 2999, and its story 803 gets no status row.
        event(1, 0);
        relatedCard(1, 10001);
        eventStoryGroup(1, 1);
        eventStory(1, 1, 802);
        eventStory(1, 1, 801);
        eventStoryGroup(1, 2, kFuture, kFuture);
        eventStory(1, 2, 803);
    }

    // Null until a test makes a screen. A test that calls make() itself must store the result
    // here, or TearDown will not remove it.
    StoryArchiveLayer* layer = nullptr;
};

TEST_F(StoryArchiveLayerTest, TheRelationTabListsItsSectionsInOrderAndOnlyWhatIsReleasedRelatedAndRead) {
    // Relation groups: 5 first by its seq number, 1 before 2 at the same seq number; 3 is
    // released later and 4 is another prince's.
    relationGroup(2, 1, kPastSeconds, 10001);
    // Group 2 is stored before group 1 with the same seq number 1, so the expected 101, 102, 201
    // shows the tie being settled by id. Group 5 has seq number 0 and puts 501 in front.
    relationGroup(1, 1, kPastSeconds, 10001);
    relationGroup(5, 0, kPastSeconds, 10001);
    relationGroup(3, 0, kFutureSeconds, 10001);
    relationGroup(4, 0, kPastSeconds, 20001);
    story(102, 1);
    story(101, 1); // listed unread
    story(201, 2);
    story(301, 3);
    story(401, 4);
    story(501, 5);
    // Quest 9001 names 101 as its story before the quest, which is why that row carries quest
    // group 77 while the other relation rows carry 0. No row for group 77 itself is stored here.
    quest(9001, 77, 1, 101);
    // Events: 1 related and on show; 2 not related; 3 not on show yet; situation stories 4
    // and 5 are both related, only the first is listed.
    event(1, 0);
    // Event 2 is on show like event 1, but the loop below gives it no related card; that alone
    // keeps it out of the list.
    event(2, 0);
    event(3, 0, kFuture);
    event(4, 1);
    event(5, 1);
    for (int e : {1, 3, 4, 5})
        relatedCard(e, 10001);
    // One-day prince stories: group 299's read story is no event story of a related event;
    // in group 300 the first quest's story after it is the first one read and related.
    questGroup(299, 13);
    // Both stories of this quest are read, so reading is not what excludes group 299: 597 belongs
    // to the unrelated event 2, and 598 to no event.
    quest(2991, 299, 1, 597, 598);
    eventStory(2, 1, 597);
    status(597, 2);
    status(598, 2);
    questGroup(300, 13);
    // The second quest is stored first, so the choice has to follow the seq number. Quest 3001 is
    // looked at first: 601 has play status 1, which does not count as read, and 602 has status 2
    // and is taken. 603 is read too but comes later, so the group gives the single row 602.
    quest(3002, 300, 2, 603);
    quest(3001, 300, 1, 601, 602);
    for (std::int64_t s : {601, 602, 603})
        eventStory(1, 1, s);
    status(601, 1);
    status(602, 2);
    status(603, 2);

    auto* screen = StoryArchiveLayer::create();
    StoryArchiveLayerParameter parameter(10001);
    screen->setSceneParameter(&parameter);
    // The card comes from the state that setSceneParameter() has just written, so the two calls
    // must stay in this order. The screen is never added to a scene: the rows depend on the tables
    // alone.
    screen->setupDataSource(StoryArchiveLayer::getCardId());
    EXPECT_EQ(testsupport::TestAccess::princeStoryRowsOf(*screen),
              (std::vector<Row>{prince(10001), prince(10002)}))
        << "the twinkle form has no row";
    // The sections follow each other as relation stories, event groups, one-day prince stories and
    // situation stories.
    EXPECT_EQ(
        testsupport::TestAccess::relationStoryRowsOf(*screen),
        (std::vector<Row>{storyRow(Row::kCorrelativeStory, 501), storyRow(Row::kCorrelativeStory, 101, 77),
                          storyRow(Row::kCorrelativeStory, 102), storyRow(Row::kCorrelativeStory, 201),
                          eventRow(Row::kEventGroup, 1), storyRow(Row::kOneDayPrinceStory, 602, 300),
                          eventRow(Row::kSituationStory, 4)}));

    // A card without related stories or evolution rows: one prince row, no relation rows.
    card(30001);
    // The same screen is filled a second time, so this also shows that the rows of 10001 are
    // replaced and not added to.
    screen->setupDataSource(30001);
    EXPECT_EQ(testsupport::TestAccess::princeStoryRowsOf(*screen), std::vector<Row>{prince(30001)});
    EXPECT_TRUE(testsupport::TestAccess::relationStoryRowsOf(*screen).empty());
}

TEST_F(StoryArchiveLayerTest, AnEvolvedCardOpensOneStepBackAndOnlyANewVisitStartsAfresh) {
    // The step back is a single one: 10005 opens on 10002, not on the first form 10001. 30001 has
    // no evolution row leading to it and opens as itself.
    struct Case {
        std::int64_t opened;
        std::int64_t shown;
    } cases[] = {{10001, 10001}, {10002, 10001}, {10005, 10002}, {30001, 30001}};
    auto* screen = StoryArchiveLayer::create();
    for (const Case& c : cases) {
        StoryArchiveLayerParameter parameter(c.opened);
        screen->setSceneParameter(&parameter);
        EXPECT_EQ(StoryArchiveLayer::getCardId(), c.shown) << c.opened;
    }
    // The way back from the reader brings no parameter: the last visit's state stays.
    eventWithGroups();
    enter(10001);
    // The event is opened on one layer and the state is then read after a call on another, which
    // works only because both share it.
    layer->onClickedEventGroup(MEventGroupDao::selectById(1));
    screen->setSceneParameter(nullptr);
    EXPECT_EQ(testsupport::TestAccess::currentPageTypeOf<StoryArchiveLayer>(),
              StoryArchiveLayer::kEventStories);
    // The same card is opened again on purpose: the parameter itself resets the page and the
    // event, not a change of card.
    StoryArchiveLayerParameter again(10001);
    screen->setSceneParameter(&again);
    EXPECT_EQ(testsupport::TestAccess::currentPageTypeOf<StoryArchiveLayer>(), StoryArchiveLayer::kPrinceTab);
    EXPECT_EQ(StoryArchiveLayer::getEventId(), 0);
}

TEST_F(StoryArchiveLayerTest, TabsSwitchTheListsAndAreIgnoredUntilTheViewsExist) {
    layer = make(10001);
    ASSERT_NE(layer, nullptr);
    auto* relationTab = dynamic_cast<engine::Ref*>(layer->getObject("btn_relation_story_tab"));
    auto* princeTab = dynamic_cast<engine::Ref*>(layer->getObject("btn_prince_story_tab"));
    ASSERT_NE(relationTab, nullptr);
    ASSERT_NE(princeTab, nullptr);
    // The layer is not in the scene yet, so this press must be dropped without touching tables
    // that do not exist; -1 means that no tab is shown.
    layer->btnEvent(relationTab, PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::shownTabOf(*layer), -1) << "no views before the icons are in";

    addToScene(layer);
    frames(2);
    EXPECT_EQ(testsupport::TestAccess::shownTabOf(*layer), 0);
    EXPECT_TRUE(testsupport::TestAccess::princeStoryTableOf(*layer)->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::relationStoryTableOf(*layer)->isVisible());
    EXPECT_FALSE(layer->getBtnEnable("btn_prince_story_tab"));
    layer->btnEvent(relationTab, PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::shownTabOf(*layer), 1);
    EXPECT_EQ(testsupport::TestAccess::currentPageTypeOf<StoryArchiveLayer>(),
              StoryArchiveLayer::kRelationTab);
    EXPECT_FALSE(testsupport::TestAccess::princeStoryTableOf(*layer)->isVisible());
    EXPECT_TRUE(testsupport::TestAccess::relationStoryTableOf(*layer)->isVisible());
    EXPECT_FALSE(layer->getBtnEnable("btn_relation_story_tab"));
    EXPECT_TRUE(layer->getBtnEnable("btn_prince_story_tab"));
    // The line image shown is the one named after the tab that is not chosen, the reverse of what
    // the names suggest.
    EXPECT_TRUE(layer->getNodeVisible("img_prince_story_tab_line"));
    EXPECT_FALSE(layer->getNodeVisible("img_relation_story_tab_line"));
    layer->btnEvent(princeTab, 1); // a touch down is no press
    EXPECT_EQ(testsupport::TestAccess::shownTabOf(*layer), 1);
    // A release outside the button counts as a press just like one inside, so this switches back
    // to the prince tab.
    layer->btnEvent(princeTab, PartsBase::kTouchUpOutside);
    EXPECT_EQ(testsupport::TestAccess::shownTabOf(*layer), 0);
}

TEST_F(StoryArchiveLayerTest, AnEventsGroupsOpenOnPageOneAndCaptionBackReturnsThereBeforeLeaving) {
    eventWithGroups();
    enter(10001);
    // The relation tab is chosen first because the first back from the event page is expected to
    // return to it.
    layer->changeTabView(1);
    layer->onClickedEventGroup(MEventGroupDao::selectById(1));
    EXPECT_EQ(testsupport::TestAccess::currentPageTypeOf<StoryArchiveLayer>(),
              StoryArchiveLayer::kEventStories);
    ASSERT_NE(testsupport::TestAccess::eventStoryListOf(*layer), nullptr);
    EXPECT_EQ(testsupport::TestAccess::eventStoryListOf(*layer)->getRows().size(), 2u);

    layer->pressedBack(nullptr);
    EXPECT_EQ(testsupport::TestAccess::currentPageTypeOf<StoryArchiveLayer>(),
              StoryArchiveLayer::kRelationTab);
    EXPECT_FALSE(layer->hasPendingAction()) << "the first back stays on the screen";
    EXPECT_FALSE(layer->getIsMovePage());
    layer->pressedBack(nullptr);
    EXPECT_TRUE(layer->hasPendingAction());
    EXPECT_TRUE(layer->getIsMovePage());
    // The second back has set a pending action, and from then on even an information touch, which
    // changes no scene, must open no popup.
    layer->onClickedCorrelativeStoryInfo(MStory());
    EXPECT_EQ(layer->getChildByName(StoryArchiveLayer::kPopupName), nullptr) << "leaving holds every row";
}

TEST_F(StoryArchiveLayerTest, AGroupReadFromTheEventPageIsFoundAgainAfterTheReader) {
    eventWithGroups();
    status(801, 2);
    enter(10001);
    layer->changeTabView(1);
    layer->onClickedEventGroup(MEventGroupDao::selectById(1));
    const struct {
        const char* what;
        int group;
    } ignored[] = {{"closed and never read", 2}, {"viewable without stories", 9}};
    eventStoryGroup(1, 9); // viewable, but without stories
    for (const auto& c : ignored) {
        // The groups go straight to the handler, so the check does not depend on the list offering
        // them. Group 9 is stored only just before the loop, after the event page was opened.
        layer->onClickedEventStory(MEventStoryGroupDao::selectById(1, c.group));
        EXPECT_FALSE(layer->hasPendingAction()) << c.what;
        EXPECT_FALSE(layer->getIsMovePage()) << c.what;
    }
    layer->onClickedEventStory(MEventStoryGroupDao::selectById(1, 1));
    ASSERT_TRUE(layer->hasPendingAction());
    // The touch only records the action; the scene changes when the caption reports its end.
    // Without this call the manager would have received nothing.
    layer->notifyCaptionEndComplete(nullptr);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    EXPECT_EQ(manager->last.storyId, 801);
    // Only 801 has been read, yet the reader gets both stories of the group, starting with the
    // first.
    EXPECT_EQ(manager->last.storyIds, (std::vector<std::int64_t>{801, 802}));
    EXPECT_EQ(manager->last.nextSceneType, SCENE_STORY_ARCHIVE);
    EXPECT_EQ(manager->last.questGroupId, 0);

    // The reader comes back without a parameter: the relation tab on the same event's page.
    layer->removeFromParent();
    layer = make(0);
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    frames(2);
    EXPECT_EQ(testsupport::TestAccess::shownTabOf(*layer), 1);
    EXPECT_EQ(testsupport::TestAccess::currentPageTypeOf<StoryArchiveLayer>(),
              StoryArchiveLayer::kEventStories);
    ASSERT_NE(testsupport::TestAccess::eventStoryListOf(*layer), nullptr);
    // Index 1 is the event's page within the relation tab, so the page view has to be moved there
    // as well as the page type restored.
    EXPECT_EQ(testsupport::TestAccess::relationPageViewOf(*layer)->getCurPageIndex(), 1);
    // Another event starts its list at the top.
    event(6, 0);
    relatedCard(6, 10001);
    layer->onClickedEventGroup(MEventGroupDao::selectById(6));
    EXPECT_EQ(StoryArchiveLayer::getEventId(), 6);
    EXPECT_EQ(testsupport::TestAccess::scrollEventStoryOf<StoryArchiveLayer>(), 0.f);
}

TEST_F(StoryArchiveLayerTest, TheRelationListIsScrolledAsLeftAfterTheReaderAndAfreshOnANewVisit) {
    relationGroup(1, 1, kPastSeconds, 10001);
    for (std::int64_t id = 101; id <= 110; ++id) {
        story(id, 1);
        status(id, 2);
    }
    enter(10001);
    layer->changeTabView(1);
    StoryArchiveTableView* list = testsupport::TestAccess::relationStoryTableOf(*layer);
    ASSERT_NE(list->getScrollBar(), nullptr) << "ten rows are taller than the view";
    // The offset is set without animation, so the scroll position read on the next line is already
    // the final one.
    list->setContentOffset(engine::Vec2(0, list->getContentOffset().y + 120), false);
    const float left = list->getScrollPosition();
    // Touching a row is what saves the scroll distance. The empty quest group stands for a story
    // that belongs to no quest.
    layer->onClickedCorrelativeStory(MStoryDao::selectById(105), MQuestGroup());
    EXPECT_FLOAT_EQ(testsupport::TestAccess::scrollCorrelativeStoryOf<StoryArchiveLayer>(), left);

    struct Case {
        const char* what;
        std::int64_t opened; // 0: back from the reader, without a parameter
        float distance;
    } cases[] = {{"back from the reader", 0, left}, {"a new visit", 10001, 0}};
    // The order of the cases matters: the return must find the saved distance before the new visit
    // discards it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->removeFromParent();
        layer = make(c.opened);
        ASSERT_NE(layer, nullptr);
        addToScene(layer);
        frames(2);
        ASSERT_NE(testsupport::TestAccess::relationStoryTableOf(*layer), nullptr);
        EXPECT_FLOAT_EQ(testsupport::TestAccess::relationStoryTableOf(*layer)->getScrollPosition(),
                        c.distance);
    }
}

TEST_F(StoryArchiveLayerTest, TheRelationPopupHoldsOtherRowsUntilTheBackKeyHasClosedIt) {
    relationGroup(1, 1, kPastSeconds, 10001, 10001);
    story(101, 1, 1);
    status(101, 2);
    questGroup(77, 1);
    // A quest id left over from elsewhere, so that the 0 expected at the end proves that opening
    // the story clears it.
    ConfigQuest::getInstance()->questId = 5;
    enter(10001);
    layer->changeTabView(1);
    const MStory& relation = MStoryDao::selectById(101);
    layer->onClickedCorrelativeStoryInfo(relation);
    auto* popup = dynamic_cast<CorrelativeStoryPopup*>(layer->getChildByName(StoryArchiveLayer::kPopupName));
    ASSERT_NE(popup, nullptr);
    layer->onClickedCorrelativeStory(relation, MQuestGroupDao::selectById(77));
    EXPECT_FALSE(layer->hasPendingAction()) << "the popup holds the rows";

    layer->keyBackClicked(nullptr);
    // The popup is still closing at this second press, which must neither close it again nor leave
    // the screen.
    layer->keyBackClicked(nullptr); // the popup closes once
    ASSERT_TRUE(testsupport::runFramesUntil(
        [this] { return layer->getChildByName(StoryArchiveLayer::kPopupName) == nullptr; }, 120));
    EXPECT_FALSE(layer->getIsMovePage());
    EXPECT_EQ(testsupport::TestAccess::currentPageTypeOf<StoryArchiveLayer>(),
              StoryArchiveLayer::kRelationTab)
        << "the screen stays";

    layer->onClickedCorrelativeStory(relation, MQuestGroupDao::selectById(77));
    layer->onClickedCorrelativeStory(relation, MQuestGroupDao::selectById(77)); // once
    layer->notifyCaptionEndComplete(nullptr);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    EXPECT_EQ(manager->last.storyId, 101);
    EXPECT_EQ(manager->last.questGroupId, 77);
    // Group 77 has no quest row in this test, so the group is passed on with quest 0.
    EXPECT_EQ(manager->last.questId, 0);
    EXPECT_EQ(manager->last.userCardId, 0);
    EXPECT_EQ(manager->last.nextSceneType, SCENE_STORY_ARCHIVE);
    EXPECT_EQ(ConfigQuest::getInstance()->questId, 0);
}

TEST_F(StoryArchiveLayerTest, EachRowLeadsToItsScreenOnceTheCaptionHasGone) {
    questGroup(300, 13);
    // Quest 3002 is stored first but has seq number 2, so the expected 3001 is the group's first
    // quest by seq number, not by insertion.
    quest(3002, 300, 2, 0);
    quest(3001, 300, 1, 602);
    questGroup(301, 13);
    story(602);
    struct Case {
        const char* what;
        std::function<void(StoryArchiveLayer*)> touch;
        int scene;
        std::int64_t questId;
    } cases[] = {
        {"a one-day story plays with its group's first quest",
         [](StoryArchiveLayer* l) {
             l->onClickedOneDayPrinceStory(MStoryDao::selectById(602), MQuestGroupDao::selectById(300));
         },
         SCENE_SCENARIO_SECOND_TOP, 3001},
        {"a side story of a group without quests",
         [](StoryArchiveLayer* l) {
             l->onClickedSideStory(MStoryDao::selectById(602), MQuestGroupDao::selectById(301));
         },
         SCENE_SCENARIO_SECOND_TOP, 0},
        {"a situation story opens its event's groups",
         [](StoryArchiveLayer* l) { l->onClickedSituationStory(MEventGroup()); },
         SCENE_PRINCE_EVENT_STORY_DETAIL, 0},
        {"a prince form opens its card's stories",
         [](StoryArchiveLayer* l) { l->onClickedPrinceStory(10002); }, SCENE_PRINCE_PRINCE_STORY_LIST, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager gathers scene types across all cases, so it is emptied before each one.
        manager->types.clear();
        enter(10001);
        c.touch(layer);
        // The second touch must be ignored while the first waits for the caption; otherwise two
        // scene types would be recorded.
        c.touch(layer);
        EXPECT_TRUE(manager->types.empty()) << "not before the caption has gone";
        layer->notifyCaptionEndComplete(nullptr);
        ASSERT_EQ(manager->types, std::vector<int>{c.scene});
        if (c.scene == SCENE_SCENARIO_SECOND_TOP) {
            EXPECT_EQ(manager->last.questId, c.questId);
        }
    }
    // Only the last case selects a card, the form 10002 it touched, so its choice is still there
    // to check after the loop.
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectCardId(), 10002);
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectUserCardId(), 0);
}

} // namespace

// The archive plays no music of its own: the screen before it keeps playing.
TEST_F(StoryArchiveLayerTest, EnteringLeavesTheMusicPlaying) {
    SoundCues cues({{1, "00002", 60000, true, 0, 0}, {2, "00007", 60000, true, 0, 0}});
    PelmoraSoundManager::getInstance()->playBGM("00007", true);
    // Taken before entering, this shows that the recorder sees a start, so the absence of 00002
    // below means something.
    EXPECT_EQ(cues.started(), (std::vector<std::string>{"00007"}));
    enter(10001);
    for (const std::string& cue : cues.started())
        EXPECT_NE(cue, "00002");
    bool before = false;
    // A cue that is fading out may still be listed, so it counts as playing only while it is not
    // being released.
    for (const auto& p : middleware::inspect::soundPlaybacks())
        before = before || (p.cue == "00007" && !p.releasing);
    EXPECT_TRUE(before);
}
