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
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr std::int64_t kNowMs = 1700000000000LL; // 2023
constexpr const char* kPast = "2000-01-01 00:00:00";
constexpr const char* kFuture = "2999-01-01 00:00:00";

class PrinceEventStoryListItemTest : public AppLayoutPartsFixture {
protected:
    void SetUp() override {
        AppLayoutPartsFixture::SetUp();
        PlatformUtils::set64AccoutId("5");
        texts.write(CCINIParserManager::kLanguageFile, "01091=%Y/%m/%d\n01092=Opens %s\n");
        // The row's pictures, so that the one it chose shows in the dump.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                         std::ios::binary);
        const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const char* name :
             {"images/ui/ico_00307.png", "images/ui/ico_00308.png", "images/ui/que_00006.png"})
            texts.write(name, png);
        engine::FileUtils::getInstance()->addSearchPath(texts.path() + "/", true);
        CCINIParserManager::destroyInstance();
        TimeSyncLogic::setDeviceClockForTesting([] { return kNowMs; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        CCINIParserManager::destroyInstance();
        PlatformUtils::resetForTests();
        AppLayoutPartsFixture::TearDown();
    }
    static std::string image(engine::Node* node) { return node ? engine::dumpSceneText(node) : ""; }
    testsupport::TempDir texts{"event-story-item-texts"};
};

TEST_F(PrinceEventStoryListItemTest, TakesItsSixMembersOfTheirKindsAndNoButton) {
    {
        LogLines asserts(kMemberAssertion);
        ASSERT_NE(PrinceEventStoryListItem::createFromFile(), nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << "the shipped layout binds every member";
    }
    struct Case {
        const char* member;
        engine::Node* offered;
        bool taken;
    };
    auto* item = PrinceEventStoryListItem::create();
    const Case cases[] = {
        {"_eventNameLabel", engine::Sprite::create(), false},
        {"_unreadSprite", engine::Label::create(), false},
        {"_eventIconSprite", engine::Sprite::create(), true},
        {"_maskNode", engine::Node::create(), true},
        {"btn_other", engine::Node::create(), false}, // not one of its names
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        LogLines wrong("Classes/pelmora/parts/prince/story/PrinceEventStoryListItem");
        item->onAssignCCBMemberVariable(item, c.member, c.offered);
        EXPECT_EQ(item->getObject(c.member) != nullptr, c.taken);
        if (std::string(c.member).rfind("btn_", 0) != 0) {
            EXPECT_EQ(wrong.lines().size(), c.taken ? 0u : 1u);
        }
    }
    EXPECT_EQ(item->onResolveCCBCCControlSelector(item, "btnEvent:"), nullptr);
}

TEST_F(PrinceEventStoryListItemTest, ARowShowsItsPrincesOrTheDateItOpens) {
    MEventGroup closed;
    closed.eventId = 7;
    closed.eventName = "Closed event";
    closed.eventPrinceName = "Alto";
    closed.viewableStartDate = kFuture;
    closed.viewableEndDate = kFuture;
    MEventGroupDao::updateEntity(closed);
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
    halfWindow.eventId = 7;
    halfWindow.eventStoryGroupId = 1;
    halfWindow.eventGroupTitle = "Group";
    halfWindow.eventGroupSubtitle = "Sub";
    halfWindow.viewableStartDate = kPast;
    MEventStoryGroup ownWindow = halfWindow;
    ownWindow.eventStoryGroupId = 2;
    ownWindow.viewableEndDate = kFuture;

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
    scene->addChild(item);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.event)
            item->setDispDataMainList(*c.event);
        else
            item->setDispData(*c.group);
        EXPECT_EQ(item->isReadable(), c.readable);
        EXPECT_EQ(item->getText("_eventNameLabel"), c.title);
        EXPECT_EQ(item->getNodeVisible("_maskNode"), !c.readable);
        engine::Node* holder = item->getObject("_eventDescriptionNode");
        ASSERT_NE(holder, nullptr);
        if (*c.description) {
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
            EXPECT_EQ(item->getText("_unReadableReasonLabel"), "Opens 2999/01/01");
            EXPECT_NE(image(item->getObject("_unreadSprite")).find(c.unreadImage), std::string::npos);
        }
        EXPECT_EQ(item->getShownEventId(), c.shownEventId) << "a group leaves the event id as it was";
    }
    // No picture of its own, or one that does not load: the default icon.
    MEventGroup noIcon = open;
    noIcon.storyImageId = "images/ui/none.png";
    item->setDispDataMainList(noIcon);
    EXPECT_NE(image(item->getObject("_eventIconSprite")).find(PrinceEventStoryListItem::kDefaultIcon),
              std::string::npos);
}

} // namespace
