// The event story row read from its layout: the members it takes, and how it fills itself for
// an event and for one story group, readable or not.
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"

namespace {

// The frozen present of these tests, between kPast and kFuture. A window from kPast to kFuture
// therefore holds it, and one that starts at kFuture has not begun.
constexpr std::int64_t kNowMs = 1700000000000LL; // 2023
constexpr const char* kPast = "2000-01-01 00:00:00";
constexpr const char* kFuture = "2999-01-01 00:00:00";

// Gives each test a fixed clock, account 5, known language lines and a scratch directory that the
// engine searches for files. Clock, account and language parser are process-wide, so TearDown has
// to undo them or they would reach the next test.
class PrinceEventStoryListItemTest : public AppLayoutPartsFixture {
protected:
    void SetUp() override {
        AppLayoutPartsFixture::SetUp();
        // Must agree with the accountId of the story statuses written below, because a story
        // counts as read for the current account.
        PlatformUtils::set64AccoutId("5");
        // The first line is the date pattern and the second the sentence that takes the date.
        // Together they turn 2999-01-01 into "Opens 2999/01/01", the reason text expected further
        // down.
        texts.write(testsupport::kLanguageFile, "01091=%Y/%m/%d\n01092=Opens %s\n");
        // The row's pictures, so that the one it chose shows in the dump.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Without PELMORA_SOURCE_DIR the path is taken from the working directory, which must then
        // be the root of the sources.
        std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                         std::ios::binary);
        const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // All three names get the same bytes. The tests tell the pictures apart by path, not by
        // content, so one loadable image is enough.
        for (const char* name :
             {"images/ui/ico_00307.png", "images/ui/ico_00308.png", "images/ui/que_00006.png"})
            texts.write(name, png);
        // Has to come before a row is built, since layouts and pictures written to the scratch
        // directory are then found by their relative names.
        engine::FileUtils::getInstance()->addSearchPath(texts.path() + "/", true);
        // Drops a parser that may already hold other texts, so that the next lookup reads the
        // language file just written.
        CCINIParserManager::destroyInstance();
        // The lambda captures nothing and always gives the same moment, so whether a window is
        // open does not depend on the day the tests run. The clock is in place before the time
        // singleton is reset.
        TimeSyncLogic::setDeviceClockForTesting([] { return kNowMs; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // Takes the fixed clock away again. The base fixture is torn down last, the reverse of
        // SetUp, where it came first.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        CCINIParserManager::destroyInstance();
        PlatformUtils::resetForTests();
        AppLayoutPartsFixture::TearDown();
    }
    // Gives the dump of a node as text, in which a test looks for a picture's path. A null node
    // gives an empty text, so a missing member fails the comparison instead of being dereferenced.
    static std::string image(engine::Node* node) { return node ? engine::dumpSceneText(node) : ""; }
    // A member and not a local of SetUp, so the directory outlives the test body and TearDown,
    // while the engine may still look into it.
    testsupport::TempDir texts{"event-story-item-texts"};
};

// Checks member binding from three sides: the shipped layout, single offers made by hand, and a
// written layout with one member of the wrong kind and one absent.
TEST_F(PrinceEventStoryListItemTest, TakesItsSixMembersOfTheirKindsAndNoButton) {
    {
        // The braces end this collector before the wrong offers below, so only the lines of the
        // shipped layout's loading are counted.
        LogLines asserts(kMemberAssertion);
        ASSERT_NE(PrinceEventStoryListItem::createFromFile(), nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << "the shipped layout binds every member";
    }
    // A member is held (one reference more) only when it is of its kind; other names are refused.
    struct Case {
        const char* member;
        engine::Node* offered;
        bool taken;
    };
    // Made by create() and not from the layout, so the offers below are the first nodes this row
    // is given.
    auto* item = PrinceEventStoryListItem::create();
    // The first two offers use names the row knows with a node of the wrong kind. The next two fit
    // in both respects, and the last has a name the row does not know.
    const Case cases[] = {
        {"_eventNameLabel", engine::Sprite::create(), false},
        {"_unreadSprite", engine::Label::create(), false},
        {"_eventIconSprite", engine::Sprite::create(), true},
        {"_maskNode", engine::Node::create(), true},
        {"btn_other", engine::Node::create(), false}, // not one of its names
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Taken before the offer, because an accepted node is retained by the row and its count
        // then rises by one.
        const unsigned before = c.offered->getReferenceCount();
        const bool claimed = item->onAssignCCBMemberVariable(item, c.member, c.offered);
        // The return value speaks of the name alone. A sprite offered as "_eventNameLabel" is
        // still claimed, though the next check shows it is not held.
        EXPECT_EQ(claimed, std::string(c.member) != "btn_other");
        EXPECT_EQ(c.offered->getReferenceCount(), before + (c.taken ? 1u : 0u));
    }
    EXPECT_EQ(item->onResolveCCBCCControlSelector(item, "btnEvent:"), nullptr);

    // A layout that gives the title as a sprite and leaves the reason label out: one assertion
    // line each once it is read, and the row still fills itself without them.
    const std::string layout = R"({
 "pelmoraLayout": 1,
 "root": {"class": "PrinceEventStoryListItem", "id": 1, "children": [
  {"class": "Sprite", "id": 2, "member": {"name": "_eventNameLabel", "target": "root"}, "children": []},
  {"class": "Sprite", "id": 3, "member": {"name": "_eventIconSprite", "target": "root"}, "children": []},
  {"class": "Node", "id": 4, "member": {"name": "_eventDescriptionNode", "target": "root"}, "children": []},
  {"class": "Node", "id": 5, "member": {"name": "_maskNode", "target": "root"}, "children": []},
  {"class": "Sprite", "id": 6, "member": {"name": "_unreadSprite", "target": "root"}, "children": []}
 ]}
})";
    // Written with the extension, but read below without it.
    texts.write("ccbi/parts/prince/story/PartialEventStoryListItem.ccbi", layout);
    // Must exist before the layout is read, since the lines it counts are logged during the
    // reading.
    LogLines wrong("Classes/pelmora/parts/prince/story/PrinceEventStoryListItem");
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    auto* partial = dynamic_cast<PrinceEventStoryListItem*>(
        reader->readNodeGraphFromFile("ccbi/parts/prince/story/PartialEventStoryListItem"));
    // The reader was made with new, so this test owns that reference and gives it back. The node
    // it produced is used after this point.
    reader->release();
    ASSERT_NE(partial, nullptr);
    // One line is for the title given as a sprite, the other for "_unReadableReasonLabel", which
    // the layout does not have.
    EXPECT_EQ(wrong.lines().size(), 2u);
    MEventGroup event;
    event.eventId = 3;
    // With both ends in 2999 and no story written for event 3 the row is closed. That is the case
    // in which it would write its reason text, here without a label to write to.
    event.viewableStartDate = kFuture;
    event.viewableEndDate = kFuture;
    partial->setDispDataMainList(event);
    EXPECT_FALSE(partial->isReadable());
    EXPECT_EQ(partial->getShownEventId(), 3);
}

// Outside its window an event opens once one of its stories is read; none read (or none at
// all) keeps it closed.
TEST_F(PrinceEventStoryListItemTest, AnEventOutsideItsWindowOpensWithOneReadStory) {
    MEventGroup closed;
    closed.eventId = 7;
    closed.viewableStartDate = kFuture;
    closed.viewableEndDate = kFuture;
    MEventGroupDao::updateEntity(closed);
    // Writes a story of event 7 and, unless playStatus is negative, the status of account 5 for
    // it. A negative value thus stands for a story the player has never touched.
    auto story = [](std::int64_t storyId, int playStatus) {
        MEventStory s;
        s.eventId = 7;
        s.eventStoryGroupId = 1;
        s.storyId = storyId;
        MEventStoryDao::updateEntity(s);
        if (playStatus < 0) return;
        TStoryStatus t;
        t.accountId = 5;
        t.storyId = storyId;
        t.playStatus = playStatus;
        TStoryStatusDao::updateEntity(t);
    };
    // One row is filled three times, so readability has to be worked out anew on each call and not
    // kept from the first.
    PrinceEventStoryListItem* item = PrinceEventStoryListItem::create();
    item->setDispDataMainList(closed);
    EXPECT_FALSE(item->isReadable()) << "no stories outside its window";
    // Two ways of being unread: story 702 has a status with play status 0, story 703 has no status
    // at all. Neither opens the event.
    story(702, 0);
    story(703, -1);
    item->setDispDataMainList(closed);
    EXPECT_FALSE(item->isReadable()) << "none of them read";
    // Play status 2 counts as read. This one story is enough, although 702 and 703 stay unread.
    story(701, 2);
    item->setDispDataMainList(closed);
    EXPECT_TRUE(item->isReadable());
}

TEST_F(PrinceEventStoryListItemTest, ARowShowsItsPrincesOrTheDateItOpens) {
    MEventGroup closed;
    closed.eventId = 7;
    closed.eventName = "Closed event";
    closed.eventPrinceName = "Alto";
    closed.viewableStartDate = kFuture;
    closed.viewableEndDate = kFuture;
    MEventGroupDao::updateEntity(closed);
    // Differs from the closed event in its start, apart from id and name: its window runs from
    // 2000 to 2999 and so holds the fixed clock's 2023.
    MEventGroup open = closed;
    open.eventId = 8;
    open.eventName = "Open event";
    open.viewableStartDate = kPast;
    MEventGroupDao::updateEntity(open);
    MEventStory unread; // of the closed event's first group, never read
    unread.eventId = 7;
    unread.eventStoryGroupId = 1;
    unread.storyId = 100;
    MEventStoryDao::updateEntity(unread);

    // A group with only a start shows its event's window.
    MEventStoryGroup halfWindow;
    // It belongs to the closed event 7 and has no end date, so its start in 2000 does not count.
    // The window of event 7 decides, and as that group's story is unread the row stays closed.
    halfWindow.eventId = 7;
    halfWindow.eventStoryGroupId = 1;
    halfWindow.eventGroupTitle = "Group";
    halfWindow.eventGroupSubtitle = "Sub";
    halfWindow.viewableStartDate = kPast;
    MEventStoryGroup ownWindow = halfWindow;
    ownWindow.eventStoryGroupId = 2;
    // With both dates set the group is judged by its own window, 2000 to 2999, and is readable
    // although its event 7 is not.
    ownWindow.viewableEndDate = kFuture;

    // Exactly one of event and group is set in each case, and the null one tells the loop which
    // fill method to call.
    struct Case {
        const char* what;
        const MEventGroup* event;
        const MEventStoryGroup* group;
        bool readable;
        const char* title;
        const char* description; // empty: none
        const char* unreadImage; // the image the row gets when it is not readable
        int shownEventId;
    };
    // The order matters, because one row goes through all the cases. The groups belong to event 7,
    // yet they expect the shown id 8 that the second case left behind.
    const Case cases[] = {
        {"event outside its window", &closed, nullptr, false, "Closed event", "", "images/ui/ico_00308.png",
         7},
        {"event inside its window", &open, nullptr, true, "Open event", "Alto", nullptr, 8},
        {"group in its event's window", nullptr, &halfWindow, false, "Group", "", "images/ui/ico_00307.png",
         8},
        {"group in its own window", nullptr, &ownWindow, true, "Group", "Sub", nullptr, 8},
    };
    PrinceEventStoryListItem* item = PrinceEventStoryListItem::createFromFile();
    ASSERT_NE(item, nullptr);
    // The scene holds the row from here on, for the loop and for the icon check after it.
    scene->addChild(item);
    // The layout's members, found by their names.
    auto member = [item](const char* name) { return testsupport::findNamed(item, name); };
    // A member that is absent or not a label reads as "(none)", which matches no expected text and
    // so fails the comparison.
    auto text = [&member](const char* name) {
        auto* label = dynamic_cast<engine::Label*>(member(name));
        return label ? label->getString() : std::string("(none)");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.event)
            item->setDispDataMainList(*c.event);
        else
            item->setDispData(*c.group);
        EXPECT_EQ(item->isReadable(), c.readable);
        EXPECT_EQ(text("_eventNameLabel"), c.title);
        EXPECT_EQ(member("_maskNode")->isVisible(), !c.readable);
        engine::Node* holder = member("_eventDescriptionNode");
        ASSERT_NE(holder, nullptr);
        // Tests the first character, so an empty string means that no description line is
        // expected.
        if (*c.description) {
            // Exactly one child also proves that refilling does not pile up lines. Over the four
            // cases the holder goes from 0 to 1 ("Alto"), back to 0, and to 1 again ("Sub").
            ASSERT_EQ(holder->getChildrenCount(), 1u);
            auto* line = dynamic_cast<engine::Label*>(holder->getChildren()[0]);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->getString(), c.description);
            EXPECT_FLOAT_EQ(line->getSystemFontSize(), 10);
            EXPECT_EQ(line->getTextColor(), engine::Color4B(153, 102, 0, 255));
            EXPECT_EQ(line->getDimensions().width, 200);
        } else {
            EXPECT_EQ(holder->getChildrenCount(), 0u);
            // The event's window for a group with only a start: it opens in the year 2999.
            EXPECT_EQ(text("_unReadableReasonLabel"), "Opens 2999/01/01");
            // unreadImage is null in the readable cases, so it may be used only in this branch. A
            // closed event and a closed group show different pictures.
            EXPECT_NE(image(member("_unreadSprite")).find(c.unreadImage), std::string::npos);
        }
        EXPECT_EQ(item->getShownEventId(), c.shownEventId) << "a group leaves the event id as it was";
    }
    // No picture of its own, or one that does not load: the default icon.
    MEventGroup noIcon = open;
    // SetUp wrote no file of this name, so the picture cannot be loaded and the row has to fall
    // back. The event is otherwise the open one.
    noIcon.storyImageId = "images/ui/none.png";
    item->setDispDataMainList(noIcon);
    EXPECT_NE(image(member("_eventIconSprite")).find(PrinceEventStoryListItem::kDefaultIcon),
              std::string::npos);
}

} // namespace
