// One button of the country strip from its layout: which marks a country's line shows, and
// the cloud clearing of a newly released country that shows its marks only at its end.
#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Builds one cell from the strip's cell layout, hands it country lines through setupData and reads
// back which mark nodes are visible. setupData sets the marks at rest; activateVignetteIcon then
// plays a timed clearing over that state, so frames must pass before its callback comes.
// UserDefault is pointed at a file in a temporary folder, which keeps options saved elsewhere out
// of the results. The last two tests cover a cell that re-enters the scene and the check on
// picture names.
class VignetteButtonCellTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-vignette");
        // The live instance goes before the path changes, so that the next one starts from the
        // temporary file.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(tmp->path() + "/UserDefault.xml");
        const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({src + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        cell = dynamic_cast<VignetteButtonCell*>(PartsBase::loadUI(World2MapLayer::kCellLayout));
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
        frames(1);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PelmoraOptionManager::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
        // The temporary folder still exists here, since tmp lives until the fixture itself is
        // destroyed.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath("");
    }
    // A member the layout does not have reads as not shown. The answer is the node's own flag and
    // takes no account of a hidden parent.
    bool shown(const char* member) const {
        return cell->getObject(member) && cell->getObject(member)->isVisible();
    }
    std::string count() const {
        auto* badge = dynamic_cast<LabeledAttensionBadge*>(cell->getObject("badge_num"));
        return testsupport::TestAccess::badgeTextOf(badge, "");
    }
    std::unique_ptr<testsupport::TempDir> tmp;
    std::vector<std::string> oldSearchPaths;
    VignetteButtonCell* cell = nullptr;
};

TEST_F(VignetteButtonCellTest, TheMarksFollowTheCountrysLine) {
    // The fields from released to total are the input; the four flags after them are the marks
    // expected.
    struct Case {
        const char* what;
        bool released, opened, pending, next;
        int count, own, total;
        bool cloud, nextShown, badge, complete;
    } cases[] = {
        {"open country with news", true, true, false, true, 3, 1, 2, false, true, true, false},
        {"not started by date: clouded even when the player has it", false, true, false, false, 0, 0, 0, true,
         false, false, false},
        {"released, not the player's yet", true, false, false, false, 0, 0, 0, true, false, false, false},
        {"waiting for its release: cloud, no next, no count", true, true, true, true, 2, 0, 0, true, false,
         false, false},
        {"all badges", true, true, false, false, 0, 4, 4, false, false, false, true},
        {"no badges at all: no complete mark", true, true, false, false, 0, 0, 0, false, false, false, false},
    };
    // One cell takes all the lines in turn, so setupData must also switch marks off: the next mark
    // and badge of the first line have to be gone at the second.
    for (const Case& c : cases) {
        AreaGroupStatusData d;
        d.areaGroupId = 7;
        d.isReleased = c.released;
        d.isOpened = c.opened;
        d.isReleasePending = c.pending;
        d.hasNextMark = c.next;
        d.newQuestGroupCount = c.count;
        d.ownBadgeCount = c.own;
        d.totalBadgeCount = c.total;
        cell->setupData(d);
        // The cloud lifts only for a country that is released, opened and not waiting. Under it
        // the next mark and the badge stay off, even in the waiting line that has a next mark and
        // a count of 2.
        EXPECT_EQ(shown("cloud_node"), c.cloud) << c.what;
        EXPECT_EQ(shown("next_node"), c.nextShown) << c.what;
        EXPECT_EQ(shown("badge_node"), c.badge) << c.what;
        // Equal counts are not enough for the complete mark: 4 of 4 shows it, 0 of 0 does not.
        EXPECT_EQ(shown("complete_node"), c.complete) << c.what;
    }
}

TEST_F(VignetteButtonCellTest, CountsStopAtNinetyNineAndTheActivationShowsTheMarksAtItsEnd) {
    AreaGroupStatusData d;
    d.areaGroupId = 7;
    // Released and opened would clear the cloud; the pending flag alone keeps it, and holds the
    // marks back until the activation.
    d.isReleased = d.isOpened = d.isReleasePending = d.hasNextMark = true;
    d.newQuestGroupCount = 150;
    cell->setupData(d);
    EXPECT_EQ(count(), "99+"); // the badge marks a cut count
    // The count text is already in place while the cloud keeps its badge hidden.
    EXPECT_FALSE(shown("badge_node"));

    bool finished = false;
    cell->setCallbackFinishedActivationAnim([&] { finished = true; });
    // The line handed over still says pending, yet the marks appear at the end: the activation
    // does not hold them back for that flag.
    cell->activateVignetteIcon(d);
    // Five frames fall within the clearing, so the cloud is still up and the callback has not
    // come.
    frames(5);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(shown("cloud_node"));
    frames(40); // 0.5 s of clearing and 0.5 s of rest
    EXPECT_TRUE(finished);
    EXPECT_FALSE(shown("cloud_node"));
    EXPECT_TRUE(shown("next_node"));
    EXPECT_TRUE(shown("badge_node"));

    cell->showActiveMode(true);
    EXPECT_TRUE(shown("active_node"));
    cell->showActiveMode(false);
    EXPECT_FALSE(shown("active_node"));
}

} // namespace

// The strip takes a cell out when it scrolls away and adds it back when it is reused: the
// button still hears one tap once, however often the cell entered.
TEST_F(VignetteButtonCellTest, ACellThatEntersAgainStillTakesATapOnce) {
    auto* button = dynamic_cast<engine::ControlButton*>(cell->getObject("vignette_btn"));
    ASSERT_NE(button, nullptr);
    // A control's target is a Ref with a member function, so the count lives in a small class and
    // not in a lambda.
    struct Counter : engine::Ref {
        int ups = 0;
        void up(engine::Ref*, unsigned int) { ++ups; }
    };
    engine::RefPtr<Counter> counter(new Counter());
    // Gives back the count that new started with, which leaves the RefPtr as the only owner.
    counter->release();
    button->addTargetWithActionForControlEvents(counter.get(), cccontrol_selector(Counter::up),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
    for (int i = 0; i < 3; ++i) {
        // Leaving the scene could drop the cell's last reference, so this one holds it until it
        // has been added again.
        engine::RefPtr<VignetteButtonCell> keep(cell);
        cell->removeFromParentAndCleanup(false);
        scene->addChild(cell);
        frames(1);
    }
    // The position is in the parent's space and the tap needs world space. The tap goes through
    // real input, not a sent control event, so a touch listener added twice by re-entering would
    // show as a second count.
    const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    engine::input::tap(at.x, at.y);
    frames(1);
    EXPECT_EQ(counter->ups, 1);
    // The counter goes at the end of this test while the button lives on until TearDown, so the
    // button must not keep it as a target.
    button->removeTargetWithActionForControlEvents(counter.get(), cccontrol_selector(Counter::up),
                                                   engine::Control::EventType::TOUCH_UP_INSIDE);
}

// The country's picture is named by a master row: a name that would leave the image folder is
// refused (and said so), never read.
TEST_F(VignetteButtonCellTest, APictureNameOutsideTheImageFolderIsRefused) {
    std::string log;
    const int sink =
        engine::addLogSink([&](engine::LogLevel, const std::string& line) { log += line + "\n"; });
    for (auto [name, refused] :
         {std::pair<const char*, bool>{"vig_07.png", false}, {"../../etc/x.png", true}}) {
        log.clear();
        MAreaGroup group;
        group.areaGroupId = 7;
        group.areaGroupIconImageId = name;
        // Both passes store their row under id 7, the id the cell uses below to find the picture's
        // name.
        MAreaGroupDao::updateEntity(group);
        AreaGroupStatusData d;
        d.areaGroupId = 7;
        cell->setupData(d);
        EXPECT_EQ(log.find("resource name refused") != std::string::npos, refused) << name;
    }
    // The sink writes into the local string, so it has to go before the string does.
    engine::removeLogSink(sink);
    // The fixture's TearDown does not drop this DAO, so the row is cleared here.
    MAreaGroupDao::destroyInstance();
}
