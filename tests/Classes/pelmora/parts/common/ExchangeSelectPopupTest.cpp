/*
 * Seeds banner, config and date rows, opens the exchange selection popup over them, and checks
 * what it lists and how it answers taps. Rows have to be written before show(), which opens the
 * popup and lets 0.3 s pass so that it takes input. Taps are injected as screen points, and the
 * popup's callback appends each chosen banner id to the vector that the tests compare. Pictures
 * are downloaded from a local server into a temporary folder, so teardown has to end the downloads
 * before either of them goes away.
 */
#include "Classes/pelmora/parts/common/ExchangeSelectPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/information/EventBannerCellNode.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SceneDump.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {
// Set on the popup by show() and looked up again by shown(), so both have to use the same
// constant.
constexpr const char* kName = "ExchangeSelectPopup";
// The list area spans x 30..290 and y 114..414; rows are 80 high from the top.
constexpr float kRowX = 160, kRow0Y = 374, kRow1Y = 294;
// Lies above the list's top edge at y 414, so a tap here cannot land on a row.
constexpr float kCloseX = 280, kCloseY = 464;

// The defaults describe a banner that leads to another scene and has no display restriction. Tests
// override them to get a notice banner or a hidden one.
void banner(std::int64_t id, int group, int priority, std::string actionUrl = "SCENE_GACHA_EXCHANGE",
            int displayControl = 0) {
    MBanner b;
    b.bannerId = id;
    b.bannerGroupId = group;
    b.priority = priority;
    b.dateActivationId = 1; // always open
    // Ends up in the request path: id 3 gives "banner/3.png", which the server sees as
    // "/cdn/volatile/banner/3.png".
    b.imageId = "banner/" + std::to_string(id) + ".png";
    b.actionUrl = std::move(actionUrl);
    b.displayControlType = static_cast<DisplayControlType>(displayControl);
    MBannerDao::updateEntity(b);
}
} // namespace

class ExchangeSelectPopupTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // The banner pictures come from a loopback server into a cache of the test's own.
        _folder = std::make_unique<testsupport::TempDir>("exchange-select");
        tmp = _folder->path();
        // The file utilities are shared by the whole process, so the old path is kept for TearDown
        // to put back.
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(tmp.string() + "/");
        PlatformUtils::resetForTests();
        server = std::make_unique<fixture::FixtureServer>();
        // The server has to run before its base URL goes into the settings below. If the start
        // fails, the assertion ends SetUp and the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(server->start());
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        // The layouts create these nodes by class name, so both loaders have to be registered
        // before a popup or a cell is built.
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("ExchangeSelectPopup", BaseNodeLoader<ExchangeSelectPopup>::loader());
        library->registerNodeLoader("EventBannerCellNode", BaseNodeLoader<EventBannerCellNode>::loader());
        MAppConfig group;
        group.name = "exchange_select_popup_banner_group_id";
        // Config values are text. This is the group that the tests pass to banner() as 4 for rows
        // that may be listed.
        group.val = "4";
        MAppConfigDao::updateEntity(group);
        MDateActivationCondition open;
        // Has to match the dateActivationId that banner() writes, otherwise the rows would refer
        // to a condition that does not exist.
        open.dateActivationId = 1;
        open.startDate = 0;
        open.endDate = 4102444800; // 2100
        // One entry for each day of the week, all set, so that the result does not depend on the
        // day the test runs.
        open.week = std::vector<int>(7, 1);
        MDateActivationConditionDao::updateEntity(open);
    }
    // The order matters: nodes go first, then the downloads run out, then the server stops. The
    // writable path is restored before the temporary folder is released, so nothing is still
    // writing into it.
    void TearDown() override {
        scene->removeAllChildren(); // the popups cancel what they still download
        testsupport::runFramesUntil([] { return !FileInstaller::getInstance()->isBusy(); }, 300);
        server->stop();
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        PlatformUtils::resetForTests();
        _folder.reset();
        // The tables are singletons that outlive the fixture, so they are emptied to keep these
        // rows out of the next test.
        MBannerDao::getInstance()->resetEntities(nullptr, false, false);
        MDateActivationConditionDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        PartsFixture::TearDown();
    }
    // As the gacha top opens it.
    ExchangeSelectPopup* show() {
        // The callback captures the fixture, which is valid because TearDown removes the popup
        // from the scene before the fixture is destroyed.
        ExchangeSelectPopup* popup =
            ExchangeSelectPopup::createFromFile([this](const MBanner& b) { chosen.push_back(b.bannerId); });
        if (!popup) return nullptr;
        popup->setName(kName);
        // One below the largest int, which puts the popup above practically everything else in the
        // scene.
        scene->addChild(popup, 2147483646);
        popup->open();
        seconds(0.3f);
        return popup;
    }
    // Stays true while the popup is closing and turns false once it has left the scene. Tests ask
    // this after a close instead of using the popup pointer, which may be dangling by then.
    bool shown() const { return scene->getChildByName(kName) != nullptr; }
    std::vector<std::int64_t> chosen;
    std::unique_ptr<testsupport::TempDir> _folder;
    std::filesystem::path tmp;
    std::string oldWritable;
    std::unique_ptr<fixture::FixtureServer> server;
};

// Rows are added as 3, 1, 2 with priorities 5, 9, 9. The two nines come first and keep their
// order, then the five, giving 1, 2, 3. Banner 7 has the highest priority of all, 99, yet stays
// out because its group is 5.
TEST_F(ExchangeSelectPopupTest, HighestPriorityFirstInTheOrderReturned) {
    banner(3, 4, 5);
    banner(1, 4, 9);
    banner(2, 4, 9);
    banner(7, 5, 99); // another group
    ExchangeSelectPopup* popup = show();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(testsupport::TestAccess::listOf(*popup), nullptr);
    std::vector<std::int64_t> ids;
    for (const MBanner& b : testsupport::TestAccess::listOf(*popup)->getRows())
        ids.push_back(b.bannerId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(testsupport::TestAccess::listOf(*popup)->getParent(), popup->getObject("_scrollArea"));
    EXPECT_FALSE(popup->getNodeVisible("_emptyText"));
    const std::string dump = engine::dumpSceneText(scene);
    EXPECT_NE(dump.find("EventBannerCellNode"), std::string::npos) << dump;
    // The pictures of the listed banners are fetched, not those of other groups.
    for (int i = 0; i < 3000 && !server->waitForRequests(3, std::chrono::milliseconds(1)); ++i)
        frames(1);
    std::vector<std::string> paths;
    for (const auto& r : server->requests())
        paths.push_back(r.path);
    // The downloads may reach the server in any order, so the paths are sorted before comparing.
    // The exact match also rules out a repeated request.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/cdn/volatile/banner/1.png", "/cdn/volatile/banner/2.png",
                                               "/cdn/volatile/banner/3.png"}));
}

TEST_F(ExchangeSelectPopupTest, NothingToListShowsTheEmptyText) {
    struct Case {
        const char* what;
        bool withGroupEntry;
    } cases[] = {{"entry 158 missing: group 0 has no banners", false}, {"every banner hidden", true}};
    for (const Case& c : cases) {
        if (!c.withGroupEntry) MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        banner(1, 4, 1, "SCENE_GACHA_EXCHANGE", 1); // a beginner-sale banner, hidden here
        ExchangeSelectPopup* popup = show();
        ASSERT_NE(popup, nullptr) << c.what;
        EXPECT_TRUE(popup->getNodeVisible("_emptyText")) << c.what;
        EXPECT_TRUE(popup->getNodeVisible("_scrollArea")) << c.what;
        // With nothing to show, no list object is created at all, although the scroll area that
        // would hold it stays visible.
        EXPECT_EQ(testsupport::TestAccess::listOf(*popup), nullptr) << c.what;
        // Removed at once, without the closing animation, so the next pass finds no earlier popup
        // under the same name.
        popup->removeFromParent();
    }
}

// The priorities place the notice banner in the first row and the scene banner in the second. Both
// choices reach the callback, but just the second sets the move-page flag, which is what blocks
// further input.
TEST_F(ExchangeSelectPopupTest, NoticeRowsLeaveTheListUsable) {
    banner(1, 4, 9, "InformationDetailPopup");
    banner(2, 4, 5);
    SoundCues cues;
    ExchangeSelectPopup* popup = show();
    ASSERT_NE(popup, nullptr);
    engine::input::tap(kRowX, kRow0Y);
    EXPECT_EQ(chosen, std::vector<std::int64_t>{1});
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
    EXPECT_FALSE(popup->getIsMovePage());
    engine::input::tap(kRowX, kRow1Y);
    EXPECT_EQ(chosen, (std::vector<std::int64_t>{1, 2}));
    // That choice moves on: rows, the close button and taps outside are ignored.
    EXPECT_TRUE(popup->getIsMovePage());
    engine::input::tap(kRowX, kRow0Y);
    engine::input::tap(kCloseX, kCloseY);
    engine::input::tap(5, 5);
    // Long enough for a close to finish, as the closing tests show, so a popup that is still there
    // never began to close.
    seconds(0.3f);
    EXPECT_EQ(chosen, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
    EXPECT_TRUE(shown());
}

TEST_F(ExchangeSelectPopupTest, CloseButtonAndTapsOutsideClose) {
    banner(1, 4, 9);
    SoundCues cues;
    ExchangeSelectPopup* popup = show();
    ASSERT_NE(popup, nullptr);
    // The list ends at y 114, so this point is on the window but under the rows. It must count
    // neither as a choice nor as a tap outside.
    engine::input::tap(160, 100); // on the window, below the list: absorbed
    EXPECT_FALSE(popup->getIsMovePage());
    engine::input::tap(kCloseX, kCloseY);
    // The state changes within the tap itself, while removal from the scene takes until the
    // animation has ended.
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
    engine::input::tap(kCloseX, kCloseY); // during the closing: ignored
    // A single cue for two taps on the button shows that the second one was dropped.
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11002"});
    seconds(0.3f);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(chosen.empty());

    popup = show();
    ASSERT_NE(popup, nullptr);
    engine::input::tap(5, 5); // outside the window
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
    seconds(0.3f);
    EXPECT_FALSE(shown());
}

TEST_F(ExchangeSelectPopupTest, LayoutWithoutListAreaShowsNoList) {
    // Has to come before show(), because the popup looks up its members when its layout is loaded.
    useLayoutsWithoutMembers();
    banner(1, 4, 9);
    ExchangeSelectPopup* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(testsupport::TestAccess::listOf(*popup), nullptr);
    // The handler is called directly because this layout gives no button to tap. Closing has to
    // work without the missing members.
    popup->onClickedCloseButton(nullptr, 32);
    seconds(0.3f);
    EXPECT_FALSE(shown());
}

// A banner whose picture name is refused as a file name never gets its picture: the layout's
// picture is hidden and shrunk as while one is awaited, and the cell stops checking for it.
TEST_F(ExchangeSelectPopupTest, ABannerWithARefusedPictureNameHidesThePicture) {
    // The cell is tested on its own, without a popup or list, and is reused for each name.
    EventBannerCellNode* cell = EventBannerCellNode::createFromFile(false);
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    for (const char* name : {"", "../secret.png", "/abs/banner.png"}) {
        SCOPED_TRACE(name);
        MBanner b;
        b.bannerId = 9;
        b.imageId = name;
        cell->setDispData(b);
        engine::Node* picture = cell->getObject("_bannerImage");
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->isVisible());
        EXPECT_FLOAT_EQ(picture->getScale(), 0.6f);
        EXPECT_FALSE(cell->isScheduled("showImage"));
    }
}
