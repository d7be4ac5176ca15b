// The new mark of a key-quest cell: a playable key quest with a new-flagged group that
// still holds an unplayed quest, found through sub-areas, and a ring of sub-areas in the
// master data that must end the walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestCellNode.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// The one player of these tests: SetUp makes it the current account, and the status rows of the
// helpers are written under the same id, so they count as the current player's.
constexpr std::int64_t kAccount = 100001;
// Id of the date window that SetUp writes. keyquest() uses it both for the key quest's own period
// and for its free time.
constexpr int kWindow = 60;

// Each test starts with one open date window and one cell made without a layout. The helpers write
// master rows and player rows straight into the shared DAO instances, and the code under test
// reads them from there, so a test only has to add its rows before it asks the cell. TearDown
// destroys those instances, which keeps the rows of one test out of the next.
class KeyquestCellNodeTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TimeSyncLogic::getInstance()->resetForTesting();
        // Read only after the reset, so the window is laid around the fresh clock: it opened 3600
        // seconds ago and closes 86400 seconds, one day, from now.
        const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        MDateActivationCondition open;
        open.dateActivationId = kWindow;
        open.startDate = now - 3600;
        open.endDate = now + 86400;
        // One flag for each of the seven weekdays, all set, so the result does not depend on the
        // day the tests run.
        open.week = std::vector<int>(7, 1);
        MDateActivationConditionDao::updateEntity(open);
        cell = KeyquestCellNode::create();
    }
    void TearDown() override {
        // Gives up the cell while the DAOs and the engine set up by CoreTest still exist.
        cell = nullptr;
        MDateActivationConditionDao::destroyInstance();
        MKeyquestDao::destroyInstance();
        MKeyquestOpenGroupDao::destroyInstance();
        MKeyquestFreeTimeDao::destroyInstance();
        MKeyquestOpenItemDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MQuestDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        CoreTest::TearDown();
    }
    // A key quest in the area, free now (so playable).
    static void keyquest(int id, int areaId) {
        MKeyquest k;
        k.keyquestId = id;
        k.keyquestAreaId = areaId;
        k.dateActivationId = kWindow;
        MKeyquestDao::updateEntity(k);
        // The free time names the same window as the key quest itself, so both are open from SetUp
        // on and no open item is needed to play.
        MKeyquestFreeTime free;
        free.keyquestId = id;
        free.dateActivationId = kWindow;
        MKeyquestFreeTimeDao::updateEntity(free);
    }
    // Ties a key quest to a quest group or to a sub-area; the tests pass 0 for the one not meant.
    // link(1, 101, 0, true) opens group 101, and link(1, 0, 20, true) opens area 20.
    static void link(int keyquestId, std::int64_t questGroupId, int subAreaId, bool newFlg) {
        MKeyquestOpenGroup g;
        g.keyquestId = keyquestId;
        g.questGroupId = questGroupId;
        g.keyquestAreaId = subAreaId;
        g.newFlg = newFlg;
        MKeyquestOpenGroupDao::updateEntity(g);
    }
    // An open quest group with one quest.
    static void group(std::int64_t groupId, std::int64_t questId) {
        MQuestGroup g;
        g.questGroupId = groupId;
        // A period this wide keeps the group open whatever the clock says, so it never decides a
        // result here.
        g.playableStartDate = "2000-01-01 00:00:00";
        g.playableEndDate = "2037-12-31 23:59:59";
        MQuestGroupDao::updateEntity(g);
        TQuestGroupStatus s;
        s.accountId = kAccount;
        s.questGroupId = groupId;
        s.playStatus = 1;
        TQuestGroupStatusDao::updateEntity(s);
        // The quest gets no status row here, only its group does. It therefore counts as unplayed
        // until played() writes a status for it.
        MQuest q;
        q.questId = questId;
        q.questGroupId = groupId;
        MQuestDao::updateEntity(q);
    }
    // Writes the player's status for one quest, replacing an earlier one for the same quest. The
    // name holds only for a status above 0: with 0 the quest still counts as unplayed.
    static void played(std::int64_t questId, int playStatus) {
        TQuestStatus s;
        s.accountId = kAccount;
        s.questId = questId;
        s.playStatus = playStatus;
        TQuestStatusDao::updateEntity(s);
    }

    // Holds a reference of its own, since this cell is added to no parent that would keep it alive
    // between SetUp and the test.
    engine::RefPtr<KeyquestCellNode> cell;
};

// The banner is the picture the row names, wherever in the resources it lies; a name that
// would leave them, or a picture not there yet, loads nothing.
TEST_F(KeyquestCellNodeTest, TheBannerIsThePictureTheRowNames) {
    testsupport::TempDir pictures("keyquest-banner");
    // A picture of 8 x 8 pixels with 4 bytes each, 256 bytes in all, every one 255: opaque white.
    std::vector<unsigned char> px(8 * 8 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 8, 8));
    std::filesystem::create_directories(pictures.file("images/banner"));
    ASSERT_TRUE(image.saveToFile(pictures.file("images/banner/kq_banner.png")));
    // The row's name is relative to a search path, so the temporary folder has to be one before
    // the cell looks for the banner.
    engine::FileUtils::getInstance()->addSearchPath(pictures.path() + "/", true);
    keyquest(5, 10);
    // A copy of the stored row. The cases change the picture name on the copy and hand it to the
    // cell, while the row in the DAO keeps none.
    MKeyquest row = MKeyquestDao::selectById(5);
    const struct {
        const char* image;
        bool loaded;
    } cases[] = {{"images/banner/kq_banner.png", true},
                 {"images/banner/not_there.png", false},
                 {"../images/banner/kq_banner.png", false},
                 {"", false}};
    // One cell takes all four rows, and the picture that exists comes first. A cell that still
    // counted the earlier banner as its own would fail the three cases after it.
    for (const auto& c : cases) {
        row.bannerImage = c.image;
        cell->setDispData(row);
        EXPECT_EQ(cell->refreshBannerImage(), c.loaded) << c.image;
        // The retry mirrors the result: a loaded banner leaves nothing scheduled, while a name
        // that loads nothing, even an empty one, leaves the retry running.
        EXPECT_EQ(cell->isScheduled("updateBannerImage"), !c.loaded) << "tried again every second";
    }
    // A picture that comes later is taken at the next try, and the tries stop.
    row.bannerImage = "images/banner/late.png";
    // The file does not exist yet, so the retry must be running now. Without that premise the last
    // check, that the retry has stopped, would prove nothing.
    cell->setDispData(row);
    ASSERT_TRUE(cell->isScheduled("updateBannerImage"));
    ASSERT_TRUE(image.saveToFile(pictures.file("images/banner/late.png")));
    // Calls the scheduled method by hand instead of waiting a second for the scheduler; the
    // argument is the elapsed time it would be given.
    cell->updateBannerImage(1.0f);
    EXPECT_FALSE(cell->isScheduled("updateBannerImage"));
}

TEST_F(KeyquestCellNodeTest, ANewFlaggedGroupShowsTheMarkUntilEveryQuestIsPlayed) {
    keyquest(1, 10);
    link(1, 101, 0, true);
    group(101, 1001);
    EXPECT_TRUE(cell->isDispNewIcon(1)) << "a quest without a status";
    played(1001, 0);
    EXPECT_TRUE(cell->isDispNewIcon(1)) << "status 0 is not played";
    // Replaces the status 0 of the same quest. It is the only quest of the only group, so nothing
    // unplayed is left and the mark goes.
    played(1001, 2);
    EXPECT_FALSE(cell->isDispNewIcon(1));

    // Key quest 2 is built like key quest 1, with a group that holds an unplayed quest, and
    // differs in the flag of its link. Only that flag can keep the mark away.
    keyquest(2, 10);
    link(2, 102, 0, false);
    group(102, 1002);
    EXPECT_FALSE(cell->isDispNewIcon(2)) << "the group is not new";
}

TEST_F(KeyquestCellNodeTest, TheMarkIsFoundThroughASubAreaAndARingOfSubAreasEndsTheWalk) {
    keyquest(1, 10); // opens area 20
    link(1, 0, 20, true);
    keyquest(2, 20); // a new quest inside area 20
    link(2, 101, 0, true);
    group(101, 1001);
    // Key quest 1 has no group of its own. The walk goes from 1 to area 20, there to key quest 2,
    // on to group 101 and its unplayed quest 1001.
    EXPECT_TRUE(cell->containsNewQuestByKeyquest(1));

    keyquest(3, 30); // 3 opens area 40, whose key quest 4 opens area 30 again
    link(3, 0, 40, true);
    keyquest(4, 40);
    link(4, 0, 30, true);
    // The ring holds no quest group, so the walk 3, area 40, 4, area 30 and back to 3 has to
    // notice the repeat and answer false instead of going round forever. The next check enters the
    // same ring at key quest 4 and through the icon's method.
    EXPECT_FALSE(cell->containsNewQuestByKeyquest(3));
    EXPECT_FALSE(cell->isDispNewIcon(4));
}

// A training key quest that is not free now tells its next free time: the time window of
// the day, or, for one free all day, the weekday.
TEST_F(KeyquestCellNodeTest, ATrainingKeyquestShowsItsNextFreeTime) {
    // One training form per row. The expected time has three meanings: a text is the exact label,
    // an empty string asks for the weekday form, and a null pointer leaves the label unchecked.
    struct Case {
        const char* name;
        int purchaseDestType;
        const char* start; // the free window's time of day, "" no free window
        const char* end;
        bool timeShown;
        const char* time; // "" the weekday form
    };
    const Case cases[] = {
        {"a time window", 1, "10:00:00", "12:30:00", true, "10:00〜12:30"},
        {"all day", 2, "00:00:00", "24:00:00", true, ""},
        {"no free time", 1, "", "", false, nullptr},
        {"not a training key quest", 0, "10:00:00", "12:30:00", false, nullptr},
    };
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the free times of the case before. The case without a free time writes none, and
        // would otherwise still find the window of the all-day case.
        MKeyquestFreeTimeDao::getInstance()->resetEntities(nullptr, false, false);
        MKeyquest row;
        row.keyquestId = 7;
        row.keyquestName = "Training";
        row.dateActivationId = kWindow;
        row.purchaseDestType = c.purchaseDestType;
        MKeyquestDao::updateEntity(row);
        // The key quest's own window is open, so something else has to keep it from being played:
        // it costs item 900, of which the test gives the player none, and it is not free now.
        MKeyquestOpenItem item;
        item.keyquestId = 7;
        item.needItemId = 900;
        MKeyquestOpenItemDao::updateEntity(item);
        // An empty start time means the case has no free time at all, so neither the window nor
        // the row pointing to it is written.
        if (*c.start) {
            // Opens tomorrow: not free now.
            MDateActivationCondition later;
            later.dateActivationId = 61;
            // The free period runs from one day to seven days ahead. Even when the clock stands
            // between 10:00 and 12:30 the key quest is not free now, yet a next free time exists.
            later.startDate = now + 86400;
            later.endDate = now + 7 * 86400;
            later.week = std::vector<int>(7, 1);
            // 00:00:00 to 24:00:00 covers the whole day and gives the weekday form; 10:00:00 to
            // 12:30:00 gives the window without its seconds.
            later.startTime = c.start;
            later.endTime = c.end;
            MDateActivationConditionDao::updateEntity(later);
            MKeyquestFreeTime free;
            free.keyquestId = 7;
            free.dateActivationId = 61;
            MKeyquestFreeTimeDao::updateEntity(free);
        }
        engine::RefPtr<KeyquestCellNode> fixture(KeyquestCellNode::create());
        std::map<std::string, engine::Node*> nodes;
        // A cell from create() has no layout to bind its members, so the nodes are made here and
        // bound by name. They start hidden, so one found visible later was shown by setDispData.
        for (const char* name : {"_trainingMaskNode", "_nextTrainingTimeNode"}) {
            engine::Node* node = engine::Node::create();
            node->setVisible(false);
            fixture->addChild(node);
            // The qualified name calls the binding of PartsBaseObj itself, even where the cell's
            // class overrides it.
            fixture->PartsBaseObj::onAssignCCBMemberVariable(name, node);
            nodes[name] = node;
        }
        // These two have to be real labels, because the text written into them is read back below.
        for (const char* name : {"_nextTrainingLabel", "_nextTrainingTimeLabel"}) {
            engine::Label* label = engine::Label::create();
            label->setVisible(false);
            fixture->addChild(label);
            fixture->PartsBaseObj::onAssignCCBMemberVariable(name, label);
            nodes[name] = label;
        }
        fixture->setDispData(row);
        // The next free time is told only while the key quest cannot be played, so this premise is
        // checked before the nodes are.
        ASSERT_FALSE(KeyquestLogic::isPlayable(row));
        // The mask depends on the training type alone: types 1 and 2 have it, also without any
        // free time, and type 0 does not.
        EXPECT_EQ(nodes["_trainingMaskNode"]->isVisible(), c.purchaseDestType != 0);
        EXPECT_EQ(nodes["_nextTrainingTimeNode"]->isVisible(), c.timeShown);
        if (c.time) {
            // The weekday form is put together from the same logic call and language text the cell
            // is expected to use, so the test holds on any day of the week.
            const std::string expected = *c.time ? std::string(c.time)
                                                 : KeyquestLogic::getNextFreeWeekDay(7) +
                                                       CCINIParserManager::getInstance()->getCNLang("02152");
            // The map keeps plain nodes; the cast holds because the second loop stored a label
            // under this name.
            EXPECT_EQ(static_cast<engine::Label*>(nodes["_nextTrainingTimeLabel"])->getString(), expected);
            EXPECT_TRUE(nodes["_nextTrainingLabel"]->isVisible());
        }
        // The list reuses its cells: the same cell for an ordinary key quest.
        MKeyquest other = row;
        // Id 8 has neither an open item nor a free time, and type 0 makes it an ordinary key
        // quest.
        other.keyquestId = 8;
        other.purchaseDestType = 0;
        MKeyquestDao::updateEntity(other);
        fixture->setDispData(other);
        // In the first two cases this node was visible until the refill, so a cell that only ever
        // shows it would fail here.
        EXPECT_FALSE(nodes["_nextTrainingTimeNode"]->isVisible()) << "reused";
    }
}

// ---- the event form, from its layout

class KeyquestCellNodeEventTest : public KeyquestCellNodeTest {
protected:
    void SetUp() override {
        KeyquestCellNodeTest::SetUp();
        // The variable names the source tree that holds the resources folder; when it is not set,
        // the working directory is used.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // The layouts name the app's own node classes, so their loaders have to be registered
        // before a test calls createFromFile.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        // The plan events are used by the event tests only and the base TearDown does not clear
        // them, so it is done here.
        MPlanEventDao::destroyInstance();
        KeyquestCellNodeTest::TearDown();
    }
    static void event(std::int64_t id, int type, const char* introduction) {
        MPlanEvent e;
        e.planEventId = id;
        e.planEventType = type;
        e.introductionFile = introduction;
        MPlanEventDao::updateEntity(e);
    }
    // Like link(), but the group also belongs to a plan event and is always new-flagged; the
    // sub-area keeps its default.
    static void eventLink(int keyquestId, std::int64_t questGroupId, std::int64_t planEventId) {
        MKeyquestOpenGroup g;
        g.keyquestId = keyquestId;
        g.questGroupId = questGroupId;
        g.planEventId = planEventId;
        g.newFlg = true;
        MKeyquestOpenGroupDao::updateEntity(g);
    }
    // A name that no node is bound to reads as not shown, just like a hidden node. That is why
    // most tests first assert that the node exists. Only the node's own flag is read, not that of
    // its parents.
    static bool shown(KeyquestCellNode* c, const char* name) {
        engine::Node* n = c->getObject(name);
        return n && n->isVisible();
    }
};

TEST_F(KeyquestCellNodeEventTest, AnEventCellShowsItsNewMarkAndNoBonusMarkWithoutABonusRule) {
    keyquest(5, 10);
    event(77, 3, "");                  // no introduction picture: not the logo's event
    event(78, 3, "logo_point_ev.png"); // a point event
    eventLink(5, 501, 77);
    eventLink(5, 502, 78);
    group(501, 5001);
    group(502, 5002);
    const MKeyquest row = MKeyquestDao::selectById(5);
    engine::RefPtr<KeyquestCellNode> eventCell(KeyquestCellNode::createFromFile(row, true));
    ASSERT_NE(eventCell.get(), nullptr);
    ASSERT_NE(eventCell->getObject("ccb_point"), nullptr);
    // Switched on by hand, so that finding it hidden below means setDispData hid it, and not
    // merely that it started hidden.
    eventCell->getObject("ccb_point")->setVisible(true);
    eventCell->setDispData(row);
    EXPECT_TRUE(shown(eventCell.get(), "ccb_new")) << "a new-flagged group with an unplayed quest";
    EXPECT_FALSE(shown(eventCell.get(), "ccb_point"));
    EXPECT_FALSE(shown(eventCell.get(), "ccb_coin"));

    // Both groups are new-flagged and hold one quest each, so both quests have to be played before
    // the mark may go.
    played(5001, 1);
    played(5002, 1);
    eventCell->setDispData(row); // a refill of the same cell
    EXPECT_FALSE(shown(eventCell.get(), "ccb_new"));
}

// A cell refilled for a row without a key visual does not keep the picture of the row before.
TEST_F(KeyquestCellNodeEventTest, ARefilledCellWithoutAKeyVisualHidesThePictureBefore) {
    keyquest(5, 10);
    keyquest(6, 10);
    event(78, 3, "logo_point_ev.png");
    eventLink(5, 501, 78);
    eventLink(6, 601, 78);
    group(501, 5001);
    group(601, 6001);
    // Only key quest 5 gets a banner name; key quest 6 stays without one and is the row the cell
    // is refilled with.
    MKeyquest withPicture = MKeyquestDao::selectById(5);
    withPicture.bannerImage = "keyquest_banner_5.png";
    MKeyquestDao::updateEntity(withPicture);
    engine::RefPtr<KeyquestCellNode> eventCell(KeyquestCellNode::createFromFile(withPicture, true));
    ASSERT_NE(eventCell.get(), nullptr);
    ASSERT_NE(eventCell->getObject("img_keyVisual"), nullptr);
    eventCell->setDispData(withPicture);
    EXPECT_TRUE(shown(eventCell.get(), "img_keyVisual"));
    eventCell->setDispData(MKeyquestDao::selectById(6)); // no banner picture
    EXPECT_FALSE(shown(eventCell.get(), "img_keyVisual"));
    // Back to the first row, since hiding the picture must not be final for a cell that is used
    // again.
    eventCell->setDispData(withPicture);
    EXPECT_TRUE(shown(eventCell.get(), "img_keyVisual"));
}

// A reused event cell for a row whose events have no introduction picture keeps neither the
// logo nor the bonus marks of the row before: they are as the layout has them.
TEST_F(KeyquestCellNodeEventTest, AReusedCellKeepsNoLogoOrBonusMarkOfTheRowBefore) {
    keyquest(5, 10);
    keyquest(6, 10);
    event(78, 3, "logo_point_ev.png");
    // Of the same type as event 78 and without a picture, so the two rows differ in what their
    // events name and not in their kind.
    event(79, 3, "");
    eventLink(5, 501, 78);
    eventLink(6, 601, 79);
    group(501, 5001);
    group(601, 6001);
    const MKeyquest withLogo = MKeyquestDao::selectById(5);
    engine::RefPtr<KeyquestCellNode> eventCell(KeyquestCellNode::createFromFile(withLogo, true));
    ASSERT_NE(eventCell.get(), nullptr);
    for (const char* name : {"img_logo", "ccb_point", "ccb_coin"})
        ASSERT_NE(eventCell->getObject(name), nullptr) << name;
    testsupport::TempDir pictures("keyquest-logo");
    std::vector<unsigned char> px(8 * 8 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 8, 8));
    std::filesystem::create_directories(pictures.file("images/ui"));
    // The event names the bare file, and the file is laid under images/ui, where the cell looks
    // for it. It has to be a real picture, because the test compares textures and not only
    // visibility.
    ASSERT_TRUE(image.saveToFile(pictures.file("images/ui/logo_point_ev.png")));
    engine::FileUtils::getInstance()->addSearchPath(pictures.path() + "/", true);
    auto* logo = dynamic_cast<engine::Sprite*>(eventCell->getObject("img_logo"));
    ASSERT_NE(logo, nullptr);
    // The layout's own state is noted before this test fills the cell, for this is what the cell
    // has to return to.
    const bool layoutShowsLogo = logo->isVisible();
    // Kept only to compare addresses later; it is not drawn or changed through this pointer.
    engine::Texture2D* layoutPicture = logo->getTexture();
    eventCell->setDispData(withLogo);
    EXPECT_TRUE(shown(eventCell.get(), "img_logo"));
    // As while the event's bonus time ran.
    eventCell->getObject("ccb_point")->setVisible(true);
    eventCell->getObject("ccb_coin")->setVisible(true);
    // The event of this row has no picture, so everything the row before left has to go back: the
    // logo's visibility, its texture and the two bonus marks.
    eventCell->setDispData(MKeyquestDao::selectById(6));
    EXPECT_EQ(shown(eventCell.get(), "img_logo"), layoutShowsLogo);
    EXPECT_EQ(logo->getTexture(), layoutPicture) << "not the logo of the row before";
    for (const char* name : {"ccb_point", "ccb_coin"})
        EXPECT_FALSE(shown(eventCell.get(), name)) << name;
    eventCell->setDispData(withLogo);
    EXPECT_TRUE(shown(eventCell.get(), "img_logo"));
    // The way back to the layout must not block the logo: the first row, shown again, replaces the
    // layout's picture once more.
    EXPECT_NE(logo->getTexture(), layoutPicture);
}

// A main-story cell reused for an open world with a cleared chapter shows the chapter again
// after it showed a world not yet open.
TEST_F(KeyquestCellNodeEventTest, AReusedMainStoryCellShowsTheChapterOfAnOpenWorldAgain) {
    // World 1 gets a root and one quest group below it that the player has cleared, status 2. That
    // group is what gives the cell a chapter to show.
    MQuestRoot root;
    root.questRootId = 31;
    root.partNo = 1;
    root.seqNo = 2;
    MQuestRootDao::updateEntity(root);
    MQuestGroup cleared;
    cleared.questGroupId = 3101;
    cleared.questRootId = 31;
    cleared.questRootSeqNo = 4;
    MQuestGroupDao::updateEntity(cleared);
    TQuestGroupStatus status;
    status.accountId = kAccount;
    status.questGroupId = 3101;
    status.playStatus = 2;
    TQuestGroupStatusDao::updateEntity(status);
    // These rows carry a world and no area or date window, unlike those of keyquest(), and the
    // cell made from them has the chapter nodes of the main story.
    MKeyquest worldOne;
    worldOne.keyquestId = 11;
    worldOne.worldId = 1;
    MKeyquest worldTwo = worldOne; // no quest group of world 2 is open: not added
    worldTwo.keyquestId = 12;
    worldTwo.worldId = 2;
    MKeyquestDao::updateEntity(worldOne);
    MKeyquestDao::updateEntity(worldTwo);
    engine::RefPtr<KeyquestCellNode> mainCell(KeyquestCellNode::createFromFile(worldOne, true));
    ASSERT_NE(mainCell.get(), nullptr);
    ASSERT_NE(mainCell->getObject("txt_nowScene"), nullptr);
    struct Case {
        const MKeyquest* row;
        bool chapter;
    } cases[] = {{&worldOne, true}, {&worldTwo, false}, {&worldOne, true}};
    // Open, not open, open: the second pass shows that the chapter is hidden, the third that it
    // comes back and the not-open node goes away again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row->worldId);
        mainCell->setDispData(*c.row);
        EXPECT_EQ(shown(mainCell.get(), "txt_nowScene"), c.chapter);
        EXPECT_EQ(shown(mainCell.get(), "label_nowScene"), c.chapter);
        EXPECT_EQ(shown(mainCell.get(), "node_not_open"), !c.chapter);
    }
    // Only this test writes quest roots and no TearDown clears them, so it does so itself.
    MQuestRootDao::destroyInstance();
}

// A reused cell never keeps the picture of the row it showed before: a row without a picture,
// or one whose name would leave the image folder, hides it.
TEST_F(KeyquestCellNodeEventTest, AReusedCellHidesTheKeyVisualOfARowWithoutOne) {
    keyquest(5, 10);
    event(78, 3, "");
    eventLink(5, 501, 78);
    group(501, 5001);
    MKeyquest row = MKeyquestDao::selectById(5);
    row.bannerImage = "key_05.png";
    engine::RefPtr<KeyquestCellNode> eventCell(KeyquestCellNode::createFromFile(row, true));
    ASSERT_NE(eventCell.get(), nullptr);
    ASSERT_NE(eventCell->getObject("img_keyVisual"), nullptr);
    struct Case {
        const char* image;
        bool shown;
    } cases[] = {{"key_05.png", true},
                 {"", false},
                 {"images/ui/key_06.png", true},
                 {"../../etc/x.png", false},
                 {"/abs/x.png", false}};
    // Each row with a picture is followed by one that must hide it, so a picture kept from before
    // would be seen. A bare name and a path within images/ui are both shown; an empty name, one
    // that climbs out by ../ and an absolute path are not.
    for (const Case& c : cases) {
        row.bannerImage = c.image;
        eventCell->setDispData(row);
        EXPECT_EQ(shown(eventCell.get(), "img_keyVisual"), c.shown) << c.image;
    }
}

} // namespace
