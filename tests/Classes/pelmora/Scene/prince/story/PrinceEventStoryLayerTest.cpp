// The event and situation story lists: which events of their kind are on show, the search over
// their princes (name or prince, joined by or), the order, which rows open, and the princes'
// line; the story menu's rows. The event's detail screen read from its layout: a group's stories
// open in order once the caption has hidden, and back before that wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceSituationStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/data/story/MEventStoryGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/EventStoryLogic.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceSearchEventStoryPopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TableView.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/HeldReply.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Date texts far on either side of any real clock, for windows that must be surely open or surely
// closed.
constexpr const char* kPast = "2000-01-01 00:00:00";
constexpr const char* kFuture = "2999-01-01 00:00:00";
constexpr std::int64_t kNow = 1700000000; // 2023

// These tests write table rows and call the lists' rules directly, without putting a screen in a
// scene. The account set in SetUp must agree with the one story() writes its play status for, or
// that status would count for nobody.
class PrinceEventStoryLayerTest : public ::testing::Test {
protected:
    // The text file and its search path come first and the parser is dropped last, so that texts
    // read earlier do not carry over. "Any" and "All" are the labels the search compares with.
    void SetUp() override {
        PlatformUtils::set64AccoutId("5");
        texts.write(testsupport::kLanguageFile, "01090=Any\n01104=All\n01593=Any\n");
        engine::FileUtils::getInstance()->addSearchPath(texts.path() + "/", true);
        CCINIParserManager::destroyInstance();
    }
    // Drops the parser again so that texts from this test's temporary directory do not reach the
    // next one. The directory itself still exists here, being a member of the fixture.
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        PlatformUtils::resetForTests();
    }
    // Only the show dates vary. The viewable window is wide open, so a missing event is missing
    // because of its show dates or its kind.
    static void event(int id, int type, const std::string& showStart, const std::string& showEnd = kFuture) {
        MEventGroup e;
        e.eventId = id;
        e.eventName = "E" + std::to_string(id);
        e.eventStoryType = type;
        e.showStartDate = showStart;
        e.showEndDate = showEnd;
        e.viewableStartDate = kPast;
        e.viewableEndDate = kFuture;
        MEventGroupDao::updateEntity(e);
    }
    static void card(std::int64_t id, const std::string& name) {
        MCard c;
        c.cardId = id;
        c.name = name;
        MCardDao::updateEntity(c);
    }
    // An event may have several cards; seq is their place in the princes' line.
    static void related(int eventId, std::int64_t cardId, int seq) {
        MEventStoryRelationalCard r;
        r.eventId = eventId;
        r.cardId = cardId;
        r.seqNo = seq;
        MEventStoryRelationalCardDao::updateEntity(r);
    }
    // A negative playStatus leaves the story without any status row, which is a different case
    // from a row with status 0.
    static void story(int eventId, int groupId, std::int64_t storyId, int playStatus) {
        MEventStory s;
        s.eventId = eventId;
        s.eventStoryGroupId = groupId;
        s.storyId = storyId;
        MEventStoryDao::updateEntity(s);
        if (playStatus < 0) return;
        TStoryStatus t;
        t.accountId = 5;
        t.storyId = storyId;
        t.playStatus = playStatus;
        TStoryStatusDao::updateEntity(t);
    }
    static std::vector<int> ids(const std::vector<MEventGroup>& rows) {
        std::vector<int> out;
        for (const MEventGroup& e : rows)
            out.push_back(e.eventId);
        return out;
    }
    // The card id is captured by value, so the predicate stays valid after this call. The label
    // matters too: it decides whether the list counts the condition at all.
    static CardSelectCondtion prince(const std::string& label, std::int64_t cardId) {
        CardSelectCondtion c;
        c.label = label;
        c.predicate = [cardId](const MCard& m) { return m.cardId == cardId; };
        return c;
    }
    testsupport::TempDir texts{"event-story-texts"};
};

TEST_F(PrinceEventStoryLayerTest, EachListTakesItsKindOnShowNowAndTheSearchJoinsNameAndPrinceByOr) {
    event(1, 0, kPast);
    event(2, 0, "2023-11-14 22:13:20"); // starts at now to the second: listed
    event(3, 0, kFuture);               // not yet on show
    event(4, 1, kPast);                 // a situation story
    event(5, 0, kPast);                 // no related cards
    event(6, 1, kPast);                 // a situation story without related cards
    card(10, "Alto");
    card(20, "Basso");
    related(1, 10, 1);
    related(2, 20, 1);
    related(4, 10, 1);
    EventStoryPrinceSelectParam none = PrinceSearchEventStoryPopup::createDefaultSelectParam();
    none.princeCondition.label = "Any"; // the text that counts as no prince on the event list
    // Event 3 has not started, and 4 and 6 are of the other kind. Event 5 stays although it has no
    // cards, because without a condition no card has to match.
    EXPECT_EQ(ids(testsupport::TestAccess::findEventsOf<PrinceEventStoryListBase>(
                  PrinceEventStoryLayer::kKind, none, kNow)),
              (std::vector<int>{1, 2, 5}));
    // Here "Any" counts as a condition, and a condition needs a related card that passes it. Event
    // 4 has one, event 6 has none and drops out.
    EXPECT_EQ(ids(testsupport::TestAccess::findEventsOf<PrinceEventStoryListBase>(
                  PrinceSituationStoryLayer::kKind, none, kNow)),
              std::vector<int>{4})
        << "on the situation list the same label is a real condition";
    // With the situation list's own word for no prince, event 6 comes back.
    none.princeCondition.label = "All";
    EXPECT_EQ(ids(testsupport::TestAccess::findEventsOf<PrinceEventStoryListBase>(
                  PrinceSituationStoryLayer::kKind, none, kNow)),
              (std::vector<int>{4, 6}));

    struct Case {
        const char* what;
        std::string name;
        std::string princeLabel;
        std::vector<int> rows;
    };
    // "lt" is in "Alto", the card of event 1, and card 20 is the card of event 2. Event 5 is in no
    // result, since a search in force needs a card to match.
    const Case cases[] = {
        {"a typed name", "lt", "Any", {1}},
        {"a chosen prince", "", "Basso", {2}},
        {"both: either passes", "lt", "Basso", {1, 2}},
        {"a name nobody has", "zz", "Any", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventStoryPrinceSelectParam search;
        search.cardNameCondition = PrinceSearchEventStoryPopup::createCardNameCondition(c.name);
        // The predicate is for card 20 in every case, even under the label "Any". If the label
        // were ignored, the typed name alone would also bring in event 2.
        search.princeCondition = prince(c.princeLabel, 20);
        EXPECT_EQ(ids(testsupport::TestAccess::findEventsOf<PrinceEventStoryListBase>(
                      PrinceEventStoryLayer::kKind, search, kNow)),
                  c.rows);
    }
}

// The rows are given as 2020, 2022 and mid 2021, so neither the given order nor its reverse is the
// right answer.
TEST_F(PrinceEventStoryLayerTest, RowsAreNewestFirst) {
    std::vector<MEventGroup> rows(3);
    rows[0].eventId = 1;
    rows[0].showStartDate = "2020-01-01 00:00:00";
    rows[1].eventId = 2;
    rows[1].showStartDate = "2022-01-01 00:00:00";
    rows[2].eventId = 3;
    rows[2].showStartDate = "2021-06-01 00:00:00";
    // Created without its layout and never shown: the sort needs only the rows put in through the
    // test access.
    engine::RefPtr<PrinceEventStoryLayer> screen(PrinceEventStoryLayer::create());
    testsupport::TestAccess::setEventGroups(*screen, rows);
    screen->sortDataList();
    EXPECT_EQ(ids(testsupport::TestAccess::eventGroupsOf(*screen)), (std::vector<int>{2, 3, 1}));
}

// (An event row opens with one read story: PrinceEventStoryListItemTest.)
TEST_F(PrinceEventStoryLayerTest, AGroupOpensOnlyWithAllItsStoriesRead) {
    // The event opens only in 2999, so its window cannot make the group readable and the stories'
    // status has to decide.
    MEventGroup closed;
    closed.eventId = 7;
    closed.viewableStartDate = kFuture;
    closed.viewableEndDate = kFuture;
    MEventGroupDao::updateEntity(closed);
    // One story read, one with status 0 and one with no status at all: a single read story is not
    // enough for the group.
    story(7, 1, 701, 2);
    story(7, 1, 702, 0);
    story(7, 1, 703, -1);
    MEventStoryGroup group;
    group.eventId = 7;
    group.eventStoryGroupId = 1;
    EXPECT_FALSE(EventStoryLogic::isReadbleStory(group));
    // No story belongs to group 2, so none is unread and it counts as readable even while the
    // event is closed.
    group.eventStoryGroupId = 2;
    EXPECT_TRUE(EventStoryLogic::isReadbleStory(group)) << "a group without stories";
    // Only a start of its own: the event's window decides.
    group.eventStoryGroupId = 1;
    group.viewableStartDate = kPast;
    EXPECT_FALSE(EventStoryLogic::isReadbleStory(group));
    // With both dates set the group has a window of its own. It is open now, so the group can be
    // read although the event is closed and two stories are unread.
    group.viewableEndDate = kFuture;
    EXPECT_TRUE(EventStoryLogic::isReadbleStory(group));
}

TEST_F(PrinceEventStoryLayerTest, ThePrincesLineFollowsTheSeqNumberThenTheTable) {
    card(10, "A");
    card(20, "B");
    card(30, "C");
    // Card 10 is written first but has the highest number, so it comes last; cards 20 and 30 share
    // number 1 and keep the table's order. That gives B, C, A.
    related(9, 10, 3);
    related(9, 20, 1);
    related(9, 30, 1);
    MEventGroup e;
    e.eventId = 9;
    EXPECT_EQ(PrinceEventStoryListItem::getEventPrinceName(e), "B\u3001C\u3001A");
    // A name given on the event itself replaces the line built from the cards.
    e.eventPrinceName = "Given";
    EXPECT_EQ(PrinceEventStoryListItem::getEventPrinceName(e), "Given");
}

TEST_F(PrinceEventStoryLayerTest, TheMenuListsTheEventRowOnlyWithEventGroupsAndNeverTheAreaRow) {
    // A row is a pair of kind and state. States from STATE_NOT_LISTED upwards are left out, so
    // rows that are built but not shown do not count.
    auto kinds = [](const std::vector<PrinceStoryLayer::Row>& rows) {
        std::vector<int> out;
        for (const auto& row : rows)
            if (row.second < PrinceStoryListItem::STATE_NOT_LISTED) out.push_back(row.first);
        return out;
    };
    // The order is the menu's and not numeric: 8 stands before 6. One event group is then enough
    // to put 5 between 4 and 8.
    EXPECT_EQ(kinds(PrinceStoryLayer::buildRows()), (std::vector<int>{0, 1, 2, 3, 4, 8, 6}));
    event(1, 0, kPast);
    EXPECT_EQ(kinds(PrinceStoryLayer::buildRows()), (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 6}));
}

TEST_F(PrinceEventStoryLayerTest, TheNameConditionMatchesAPartOfTheNameAsTyped) {
    MCard alto;
    alto.name = "Alto";
    // The match minds upper and lower case, and an empty text is found in every name, so an empty
    // search field rules nobody out.
    EXPECT_TRUE(PrinceSearchEventStoryPopup::createCardNameCondition("lt").predicate(alto));
    EXPECT_FALSE(PrinceSearchEventStoryPopup::createCardNameCondition("LT").predicate(alto));
    EXPECT_TRUE(PrinceSearchEventStoryPopup::createCardNameCondition("").predicate(alto));
    // The screen's own starting parameter must mean no search: an empty name and the label that
    // the event list counts as no prince.
    const EventStoryPrinceSelectParam defaults = PrinceEventStoryLayer::createDefaultSceneParam().selectParam;
    EXPECT_TRUE(defaults.cardNameCondition.label.empty());
    EXPECT_EQ(defaults.princeCondition.label, "Any");
}

// ---- the detail screen from its layout

using namespace std::chrono_literals;

// The screen is loaded from its layout with a recorder in place of real scene changes. Event 3 has
// two groups: row 0 is group 1 with three stories, row 1 is group 9 with none. No story has a play
// status, so group 1 depends on its event's window to open.
class PrinceEventStoryDetailScreenTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MEventGroup e;
        e.eventId = 3;
        e.eventName = "Winter";
        e.viewableStartDate = kPast;
        e.viewableEndDate = kFuture;
        MEventGroupDao::updateEntity(e);
        // Written out of order on purpose, so that 501, 502, 503 in the reader cannot come from
        // the order of writing.
        for (std::int64_t id : {503, 501, 502}) {
            MEventStory s;
            s.eventId = 3;
            s.eventStoryGroupId = 1;
            s.storyId = id;
            MEventStoryDao::updateEntity(s);
        }
        group.eventId = 3;
        group.eventStoryGroupId = 1;
        MEventStoryGroupDao::updateEntity(group);
        MEventStoryGroup empty = group; // readable, without stories
        empty.eventStoryGroupId = 9;
        MEventStoryGroupDao::updateEntity(empty);
    }
    // The three tables' instances are dropped once the base has torn down, so event 3 and its
    // groups do not show up in other tests.
    void TearDown() override {
        ScreenRequestTest::TearDown();
        MEventGroupDao::destroyInstance();
        MEventStoryDao::destroyInstance();
        MEventStoryGroupDao::destroyInstance();
    }
    PrinceEventStoryDetailLayer* open() {
        ApplicationManager* app = ApplicationManager::getInstance();
        app->clearSceneHistory();
        history = screenfixture::HistoryRecorder::install();
        history->standIn(SCENE_PRINCE_EVENT_STORY, SCENE_PRINCE_EVENT_STORY_DETAIL);
        history->types.clear();
        parameter.eventId = 3;
        auto* screen = dynamic_cast<PrinceEventStoryDetailLayer*>(
            PartsBase::loadUI("ccbi/scene/prince/story/PrinceEventStoryDetailLayer"));
        if (!screen) return nullptr;
        // Set before the screen joins the scene, so that it already knows its event when it is
        // entered.
        screen->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(screen);
        frames(30); // the caption is in
        return screen;
    }
    // A touch on the list's row, as the table gives it.
    static void touchRow(engine::Node* screen, long long row) {
        // A failed assertion here ends only this helper; the calling test runs on, with no touch
        // made.
        auto* list = findList(screen);
        ASSERT_NE(list, nullptr);
        engine::TableView* table = list->getTableView();
        ASSERT_NE(table, nullptr);
        engine::TableViewCell* cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        list->tableCellTouched(table, cell);
    }
    // Searches the node itself, then its children depth first, and gives the first list of story
    // groups, or null when the tree has none.
    static ListboxView<MEventStoryGroup>* findList(engine::Node* node) {
        if (auto* list = dynamic_cast<ListboxView<MEventStoryGroup>*>(node)) return list;
        for (engine::Node* child : node->getChildren())
            if (auto* list = findList(child)) return list;
        return nullptr;
    }
    MEventStoryGroup group;
    PrinceEventStoryDetailLayerParameter parameter; // the screen keeps a pointer
    engine::RefPtr<screenfixture::HistoryRecorder> history;
};

TEST_F(PrinceEventStoryDetailScreenTest, AGroupOpensItsStoriesInOrderOnceTheCaptionHasHidden) {
    PrinceEventStoryDetailLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // This is a copy of the row, so each change to it counts only after updateEntity. The window
    // is closed after the screen has opened, which shows that it is looked at on the touch.
    MEventGroup e = MEventGroupDao::selectById(3);
    e.viewableEndDate = kPast;
    MEventGroupDao::updateEntity(e);
    touchRow(screen, 0);
    frames(60);
    EXPECT_TRUE(history->types.empty()) << "outside its window with stories unread";
    // The window is opened again before row 1 is touched, so the missing stories are the only
    // reason left for nothing to open.
    e.viewableEndDate = kFuture;
    MEventGroupDao::updateEntity(e);
    touchRow(screen, 1);
    frames(60);
    EXPECT_TRUE(history->types.empty()) << "a group without stories opens nothing";
    touchRow(screen, 0);
    // Checked with no frame run since the touch: the change must wait for the caption and not
    // happen inside the touch itself.
    EXPECT_TRUE(history->types.empty()) << "nothing before the caption has hidden";
    ASSERT_TRUE(pumpUntil([this] { return !history->types.empty(); }, 10s));
    // Asserted, not just expected, because front() below needs at least one recorded change.
    ASSERT_EQ(history->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    auto* reader = dynamic_cast<ScenarioSecondLayerParameter*>(history->parameters.front().get());
    ASSERT_NE(reader, nullptr);
    // Reading starts at the first story and the whole group goes along in order, so the reader can
    // go on to 502 and 503 before it returns to this screen.
    EXPECT_EQ(reader->storyId, 501);
    EXPECT_EQ(reader->storyIds, (std::vector<std::int64_t>{501, 502, 503}));
    EXPECT_EQ(reader->nextSceneType, SCENE_PRINCE_EVENT_STORY_DETAIL);
    // The screen leaves the scene first, and only then does the fixture's own scene manager come
    // back in.
    screen->removeFromParent();
    ApplicationManager::getInstance()->setSceneManager(manager);
}

TEST_F(PrinceEventStoryDetailScreenTest, BackBeforeTheCaptionHasHiddenLeavesInsteadOfTheStory) {
    PrinceEventStoryDetailLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    touchRow(screen, 0);
    // Back comes in the same frame as the touch, so both want the change that follows the
    // caption's hiding.
    screen->pressedBack(nullptr);
    ASSERT_TRUE(pumpUntil([this] { return !history->types.empty(); }, 10s));
    // The extra frames give the touched story time to open as a second change, which the
    // comparison of the whole list would then catch.
    frames(30);
    EXPECT_EQ(history->types, std::vector<int>{SCENE_PRINCE_EVENT_STORY}) << "one change: back";
    screen->removeFromParent();
    ApplicationManager::getInstance()->setSceneManager(manager);
}

// The event list (opened without a parameter) left while its icons still download: the
// download does not keep it alive, and one freed before its icons came touches nothing of it.
class PrinceEventStoryListScreenTest : public screenfixture::ScreenRequestTest {
protected:
    void TearDown() override {
        ScreenRequestTest::TearDown();
        MEventGroupDao::destroyInstance();
        MCardDao::destroyInstance();
        MEventStoryRelationalCardDao::destroyInstance();
    }
};

TEST_F(PrinceEventStoryListScreenTest, AListLeftDuringItsIconDownloadIsNotKeptAlive) {
    PlatformUtils::set64AccoutId("5");
    MCard prince; // an event with a prince, whatever the search's default
    prince.cardId = 10;
    prince.name = "Alto";
    MCardDao::updateEntity(prince);
    MEventStoryRelationalCard r;
    r.eventId = 1;
    r.cardId = 10;
    r.seqNo = 1;
    MEventStoryRelationalCardDao::updateEntity(r);
    // Each case has its own image. With the same one, the second case could find the file already
    // downloaded and never ask for it.
    const struct {
        const char* what;
        const char* image;
        bool freed;
    } cases[] = {{"left and still held", "event_story_1.png", false},
                 {"left and freed", "event_story_2.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MEventGroup e;
        e.eventId = 1;
        e.eventName = "Winter";
        e.storyImageId = std::string("images/ui/") + c.image;
        e.showStartDate = e.viewableStartDate = kPast;
        e.showEndDate = e.viewableEndDate = kFuture;
        MEventGroupDao::updateEntity(e);
        // Forgets the first case's requests, so the wait below is met only by a request of the
        // current case.
        server->clearRequests();
        // The server keeps this reply back until release(), which holds the download open for as
        // long as the test needs.
        auto held = std::make_unique<fixture::HeldReply>("{}");
        server->setHandler(std::string("/cdn/volatile/images/ui/") + c.image, held->handler());
        // The test holds one reference and the scene takes another, so after the removal the
        // screen lives on only through this pointer, unless something else holds it.
        engine::RefPtr<PrinceEventStoryLayer> screen(
            dynamic_cast<PrinceEventStoryLayer*>(PartsBase::loadUI(PrinceEventStoryLayer::kLayout)));
        ASSERT_TRUE(screen);
        engine::Director::getInstance()->getRunningScene()->addChild(screen.get());
        frames(5);
        // One event must be listed, for without it no icon would be requested and the wait below
        // would run out.
        ASSERT_EQ(testsupport::TestAccess::eventGroupsOf(*screen).size(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return server->requests().size() >= 1; }, 5s)) << "the icon is asked for";
        EXPECT_EQ(screen->getTableView(), nullptr) << "the list waits for its icons";
        screen->removeFromParent(); // the player leaves
        if (c.freed) {
            // Drops the last reference, so the screen is destroyed here, with its download still
            // unanswered. The installer no longer being busy shows that the request was given up
            // with it.
            screen = nullptr;
            EXPECT_FALSE(FileInstaller::getInstance()->isBusy()) << "the icon request went with the screen";
        }
        // The reply arrives only after the screen has left. In the freed case a callback still
        // bound to the screen would now run on a destroyed object.
        held->release();
        testsupport::runFrames(60); // frames while the icon comes in do not count: it is in
        if (!c.freed) {
            // A finished download must not leave a reference behind; a count of 2 would mean that
            // something besides the test still holds the screen.
            EXPECT_EQ(screen->getReferenceCount(), 1u) << "only the test holds it";
        }
    }
    // Undoes the account id set at the top of this test, which this fixture's TearDown does not do
    // itself.
    PlatformUtils::resetForTests();
}

} // namespace
