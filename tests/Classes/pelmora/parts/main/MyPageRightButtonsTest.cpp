// The home screen's right column from its layout: the information, mission and present
// badges, the presses, the memory-mode button that takes one press, the lesson slot once
// the lessons are over, and the mission arrow.
#include "Classes/pelmora/parts/main/Mypage/MyPageRightButtons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Control.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LayoutMemberNodes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr const char* kLayout = "ccbi/parts/main/Mypage/MyPageRightButtons";

// Loads the column from its layout for each test and puts it in the scene. The column reads
// process-wide state (user options, config rows, the home state, search paths), so TearDown has to
// clear or restore it, or the next test would start from leftovers.
class MyPageRightButtonsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-right");
        // The live instance goes before the path changes, so the options a test writes land in a
        // file of its own temporary directory.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(tmp->path() + "/UserDefault.xml");
        const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({src + "/resources/"});
        // The custom classes have to be registered before loadUI: the cast below succeeds only if
        // the layout's root is built as a MyPageRightButtons.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        column = dynamic_cast<MyPageRightButtons*>(PartsBase::loadUI(kLayout));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the column
        // without a null check. TearDown still runs.
        ASSERT_NE(column, nullptr);
        scene->addChild(column);
        frames(1);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ConfigMypage::destroyInstance();
        // Config rows outlive a test. A "mission_enable" row left behind would break the lesson
        // slot test, whose first half needs that row to be missing.
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath("");
    }
    // Writes one config row. Nothing in the column is refreshed by it, so the tests call it before
    // setupBadgeImage or setupRestricted.
    static void config(const char* name, const char* value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    // Folds a badge's visibility and text into one string: "<missing>" when no badge has that
    // name, "-" when it is hidden, else its text. A hidden badge gives "-" whatever text it still
    // holds.
    std::string badge(const char* name) const {
        auto* b = dynamic_cast<LabeledAttensionBadge*>(column->getObject(name));
        if (!b) return "<missing>";
        if (!b->isVisible()) return "-";
        return testsupport::TestAccess::badgeTextOf(b, "<no label>");
    }
    // Sends the control event straight to the button instead of a touch at its position, so a
    // button inside a hidden part can be pressed too; the memory-mode test needs that. The ASSERT
    // leaves only this helper, and the calling test goes on.
    static void press(PartsBase* part, const char* name) {
        auto* button = dynamic_cast<engine::Control*>(part->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }

    std::unique_ptr<testsupport::TempDir> tmp;
    std::vector<std::string> oldSearchPaths;
    // Not owned here: the scene holds the column once SetUp has added it.
    MyPageRightButtons* column = nullptr;
};

TEST_F(MyPageRightButtonsTest, MissionAndPresentBadgesFollowTheHomeState) {
    // The present count is capped by this row: 5 presents against a limit of 3 read "3+", while 2
    // read "2".
    config("max_size_presentbox", "3");
    struct Row {
        int cleared;
        bool newMission;
        int points;
        int presents;
        const char *mission, *present;
        bool pointIcon;
    };
    // The rows run on one column, so the last also proves that badges and icon go out again. With
    // 0 cleared missions the new flag gives "N"; with 120 the count wins over the flag and is cut
    // to "99+"; with 0 and no flag the badge hides.
    for (const Row& row : {Row{0, true, 0, 5, "N", "3+", false}, Row{120, true, 2, 0, "99+", "-", true},
                           Row{0, false, 0, 2, "-", "2", false}}) {
        SCOPED_TRACE(row.cleared);
        ConfigMypage* state = ConfigMypage::getInstance();
        state->clearedMissionCount = row.cleared;
        state->newMissionFlg = row.newMission;
        state->missionPointRewardCount = row.points;
        state->presentCount = row.presents;
        column->setupBadgeImage();
        EXPECT_EQ(badge("node_badge_stable_mission"), row.mission);
        EXPECT_EQ(badge("node_badge_present"), row.present);
        EXPECT_EQ(column->getObject("iconMissionPoint")->isVisible(), row.pointIcon);
    }
}

TEST_F(MyPageRightButtonsTest, NoNoticeAndNoOpenTimeShowsNAndTheButtonHidesItFirst) {
    column->setupBadgeImage();
    EXPECT_EQ(badge("node_badge_information"), "N");
    std::vector<std::string> seen;
    // The callback records the badge as it stands during the call. Seeing "-" there proves the
    // badge is hidden before the callback runs, not after it.
    column->setCallbackInformation(
        [&](MyPageRightButtons*) { seen.push_back(badge("node_badge_information")); });
    press(column, "btn_information");
    EXPECT_EQ(seen, std::vector<std::string>{"-"});

    // Without a callback the badge still goes.
    column->setCallbackInformation(nullptr);
    // Without this second setup the badge would still be hidden from the first press, and the last
    // check would hold by itself.
    column->setupBadgeImage();
    press(column, "btn_information");
    EXPECT_EQ(badge("node_badge_information"), "-");
}

// A current notice newer than the board's last opening marks it "N", and the home state's
// notice list is used up; an older one, or one not yet shown, leaves the badge hidden.
TEST_F(MyPageRightButtonsTest, ANoticeNewerThanTheLastOpeningMarksTheBoard) {
    // Each time below is relative to the synced clock, and the board was last opened 3600 seconds
    // ago.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::string opened = DateUtil::format("%Y-%m-%d %H:%M:%S", now - 3600);
    PelmoraOptionManager::getInstance()->setInformationOpenTime(opened, false);
    // The second row starts at now - 7200, before the opening, but its display time of now - 60 is
    // after it, so it counts as new. The last row starts after the opening, yet its display time
    // is 60 seconds ahead, so it stays unmarked.
    const struct {
        const char* name;
        std::int64_t start, display;
        const char* badge;
    } cases[] = {
        {"started after the opening", now - 60, 0, "N"},
        {"shown after the opening", now - 7200, now - 60, "N"},
        {"started before the opening", now - 7200, 0, "-"},
        {"not shown yet", now - 60, now + 60, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigMypage::getInstance()->topInformationList = {
            // The list is filled afresh in each round because setNotice may empty it. The end lies
            // a day ahead, so no case is decided by a notice that has run out.
            TopInformationListItemDto(1, c.start, now + 86400, c.display)};
        column->setNotice();
        EXPECT_EQ(badge("node_badge_information"), std::string(c.badge));
        // The list is emptied even for the older notice that leaves the badge hidden. Only the one
        // with display time now + 60 keeps it, since that is not yet <= now.
        EXPECT_EQ(ConfigMypage::getInstance()->topInformationList.empty(), c.display <= now);
    }
}

TEST_F(MyPageRightButtonsTest, TheMemoryModeButtonTakesOnePressAndHidesWithoutPieces) {
    int presses = 0;
    column->setCallbackMemopiModeBtn([&presses](MyPageRightButtons*) { ++presses; });
    auto* memory =
        dynamic_cast<PartsBase*>(testsupport::LayoutMemberNodes(column, kLayout).node("_mypageMemopiMode"));
    ASSERT_NE(memory, nullptr);
    EXPECT_FALSE(memory->isVisible()); // no memory piece yet
    press(memory, "_memoryModeButton");
    EXPECT_EQ(presses, 1);
    auto* button = dynamic_cast<engine::Control*>(memory->getObject("_memoryModeButton"));
    ASSERT_NE(button, nullptr);
    // The button is switched off by its own press, which is what limits it to one.
    EXPECT_FALSE(button->isEnabled());

    std::vector<std::string> ended;
    // Collecting the names catches both a wrong timeline name and a second call, which a plain
    // counter would not tell apart.
    column->moveToMemopiMode([&ended](const char* name) { ended.push_back(name); });
    frames(20);
    EXPECT_EQ(ended, std::vector<std::string>{"start"});
}

TEST_F(MyPageRightButtonsTest, TheLessonSlotClosesOnlyWhenMissionsAreOnAndTheLessonsOver) {
    ConfigMypage::getInstance()->missionButtonType = 4;
    // Both heights are taken before setupRestricted, as the baseline for the move checked below.
    const float present = column->getNodePositionY("node_present");
    const float lesson = column->getNodePositionY("node_beginner_mission");
    column->setupRestricted(); // "mission_enable" missing: nothing moves
    EXPECT_TRUE(column->getObject("node_beginner_mission")->isVisible());
    EXPECT_EQ(column->getNodePositionY("node_present"), present);
    config("mission_enable", "1");
    column->setupRestricted();
    EXPECT_FALSE(column->getObject("node_beginner_mission")->isVisible());
    // The present node moves by the lesson slot's own height value: from 300 with a slot at 100 it
    // would end at 200. The first setupRestricted moved nothing, so the shift is counted from the
    // layout's position.
    EXPECT_EQ(column->getNodePositionY("node_present"), present - lesson);

    // Called twice on purpose: the second call must not add another arrow.
    column->setTutorialArrowMissionButton();
    column->setTutorialArrowMissionButton();
    int arrows = 0;
    // Adds 1 for each child that carries the arrow tag, so a duplicate would give 2.
    for (engine::Node* child : column->getObject("node_missions")->getChildren())
        arrows += child->getTag() == MyPageRightButtons::kArrowTag;
    EXPECT_EQ(arrows, 1);
}

// The present button's guide arrow sits just under the notice board, left of the button.
TEST_F(MyPageRightButtonsTest, ThePresentArrowSitsBelowTheNoticeBoardAndGoesAgain) {
    engine::Node* button = column->getObject("_presentButton");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getParent(), nullptr);
    // Looks the arrow up anew on each use, so after the delete it gives null instead of a pointer
    // to a removed node.
    auto arrow = [button]() -> engine::Node* {
        return button->getParent()->getChildByTag(MyPageRightButtons::kArrowTag);
    };
    column->createTutorialArrowPresentButton();
    ASSERT_NE(arrow(), nullptr);
    // One below the largest 32-bit int, which puts the arrow over practically any sibling.
    EXPECT_EQ(arrow()->getLocalZOrder(), 2147483646);
    EXPECT_FLOAT_EQ(arrow()->getRotation(), 270.0f);
    // Half the button's width to the left of its position: a button at x 500 and 120 wide puts the
    // arrow at 440.
    EXPECT_FLOAT_EQ(arrow()->getPositionX(), button->getPositionX() - button->getContentSize().width * 0.5f);
    column->deleteTutorialArrowPresentButton();
    EXPECT_EQ(arrow(), nullptr);
}

} // namespace
