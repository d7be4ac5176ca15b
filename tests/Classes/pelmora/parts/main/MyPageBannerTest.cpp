// The home banner strip from its layout: pages from the home banners whose pictures are
// in the download cache, the 5-second turn, taps and drags, the slide in and out, the
// event-bonus hours, and the pages' copies.
#include "Classes/pelmora/parts/main/Mypage/MyPageBanner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTime.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBannerCellLayout.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBannerOnBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr const char* kLayout = "ccbi/parts/main/Mypage/MyPageBanner";
// The account's first day. The fixture's clock stands ten days later, at 2030-01-20 12:00:00,
// unless a test moves it.
constexpr const char* kStart = "2030-01-10 12:00:00";

// Runs the strip against a cache directory, an asset server and a clock of its own. SetUp replaces
// several shared singletons' state, so whatever it sets needs its counterpart in TearDown.
class MyPageBannerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-banner");
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        // Puts the download cache into the temporary directory, so pictures written by a test
        // vanish with it.
        engine::FileUtils::getInstance()->setWritablePath(tmp->path() + "/");
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        // Two pictures already downloaded.
        const std::string cache = tmp->path() + "/pelmora/cache/volatile/";
        // copy_file does not create directories, so the banner folder has to exist first.
        std::filesystem::create_directories(cache + "banner");
        for (const char* name : {"a", "b"})
            std::filesystem::copy_file(src + "/tests/fixtures/Classes/pelmora/images/ui/btn_00004.png",
                                       cache + "banner/" + name + ".png");
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        // The cache comes first in the search order, so "banner/a.png" is found there under the
        // same name the banner row uses.
        engine::FileUtils::getInstance()->setSearchPaths({cache, src + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The asset server has no picture that is not in the cache already.
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        // The base address is known only once the server has started, so the settings cannot be
        // filled in any earlier.
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", "test"});

        // Rows left by other tests would add banners to the strip, so the tables are emptied
        // before filling as well as after.
        clearTables();
        TAccount account;
        account.accountId = 100001;
        account.startGameDate = kStart;
        TAccountDao::updateEntity(account);
        MDateActivationCondition open;
        open.dateActivationId = 1;
        // From 0 to the year 2100 with all seven weekdays on: the period never keeps a banner
        // back, whatever time a test sets.
        open.startDate = 0;
        open.endDate = 4102444800; // 2100
        open.week = std::vector<int>(7, 1);
        MDateActivationConditionDao::updateEntity(open);
        MBannerGroup group;
        group.bannerGroupId = 1;
        // 15 is the place the strip's banners belong to; the tests for the banner over the strip
        // use 20.
        group.bannerPlace = 15;
        MBannerGroupDao::updateEntity(group);
        // One banner per group is shown: each banner has a group of its own.
        banner(1, "banner/a.png", 1);
        banner(2, "banner/b.png", 2);
        // This picture is neither in the cache nor on the server, so its download fails and the
        // banner gets no page.
        banner(3, "banner/missing.png", 3);
        // The device clock counts milliseconds while DateUtil gives seconds, hence the factor of
        // 1000.
        nowMs = (DateUtil::timeValueOf(kStart) + 10 * 86400) * 1000;
        // The clock reads nowMs at each call, so a test can move the time by assigning it; the
        // bonus icon test then calls resetForTesting again so the synced time follows.
        TimeSyncLogic::setDeviceClockForTesting([this] { return nowMs; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        FileInstaller::destroyInstance();
        server->stop();
        ConfigEnvironment::destroyInstance();
        clearTables();
        ConfigMypage::destroyInstance();
        // The clock function captured this fixture, so it must be taken out before the fixture is
        // destroyed.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        PlatformUtils::resetForTests();
    }
    // Covers the four tables SetUp fills. A test that writes to other tables has to empty those
    // itself.
    static void clearTables() {
        MBannerDao::getInstance()->resetEntities(nullptr, false, false);
        MBannerGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MDateActivationConditionDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void banner(int id, const char* image, int group) {
        MBannerGroup g;
        g.bannerGroupId = group;
        g.bannerPlace = 15;
        // The id doubles as the sort order, which makes the strip show banners in the order of
        // their ids.
        g.sortOrder = id;
        MBannerGroupDao::updateEntity(g);
        MBanner b;
        b.bannerId = id;
        b.bannerGroupId = group;
        b.imageId = image;
        b.dateActivationId = 1;
        b.actionUrl = "SCENE_TOP_PAGE";
        // The id as text gives each row a parameter of its own. Neither it nor the action links to
        // an event, so such a banner has no bonus icon.
        b.actionParam = std::to_string(id);
        MBannerDao::updateEntity(b);
    }
    // The strip of the home banners with these ids, on the scene, pages built.
    MyPageBanner* strip(std::vector<std::int64_t> ids) {
        // Takes the place of the home screen's banner list; it must be set before setupBanner
        // reads it.
        ConfigMypage::getInstance()->bannerIdList = ids;
        auto* part = dynamic_cast<MyPageBanner*>(PartsBase::loadUI(kLayout));
        EXPECT_NE(part, nullptr);
        if (!part) return nullptr;
        // The tests tap and drag around this point, (160, 110), so moving the strip means moving
        // their touches too.
        part->setPosition(160, 110);
        scene->addChild(part);
        // Set before the pages are built, so a tap on any page ends up in tapped.
        part->setCallbackOnBannerTouch([this](MBanner& row) { tapped.push_back(row.bannerId); });
        part->setupBanner();
        // A picture that is not in the cache is asked for first; its failure ends the wait.
        frames(2);
        // An empty list never counts as loaded, so the wait ends at once for it; otherwise it
        // would run through all ten seconds' frames.
        testsupport::runFramesUntil([&] { return ids.empty() || part->isImgLoaded(); },
                                    testsupport::framesIn(10));
        return part;
    }
    static int shownBanner(MyPageBanner* part) {
        LoopPageView* view = part->getPageView();
        // 0 means that no banner is shown: there is no page view, or it has no pages. The rows'
        // ids start at 1, so the two cannot be confused.
        if (!view || view->getPages().empty()) return 0;
        auto* cell = dynamic_cast<MyPageBannerCellLayout*>(
            view->getPages()[static_cast<std::size_t>(view->getCurPageIndex())]);
        return cell ? cell->getBannerData().bannerId : 0;
    }
    // Thirty frames make a second, and adding a half before the cast rounds to the nearest frame:
    // 11 seconds are 330 frames.
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }

    std::unique_ptr<fixture::FixtureServer> server;
    std::unique_ptr<testsupport::TempDir> tmp;
    std::string oldWritable;
    std::vector<std::string> oldSearchPaths;
    std::int64_t nowMs = 0;
    // The ids of the banners whose taps were reported, in order; tests clear it between steps.
    std::vector<int> tapped;
};

TEST_F(MyPageBannerTest, TwoBannersTurnEveryFiveSecondsOneNever) {
    MyPageBanner* part = strip({1, 2, 3});
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(part->isImgLoaded());
    ASSERT_NE(part->getPageView(), nullptr);
    // The banner whose picture is missing has no page.
    EXPECT_EQ(part->getPageView()->getPages().size(), 2u);
    // Each turn comes 5 s after the last one settled.
    std::vector<int> shown{shownBanner(part)};
    std::vector<int> turnFrames;
    // 630 frames, 21 seconds. Four turns fit with their settling time, while a fifth would need at
    // least 5 * 150 = 750.
    for (int frame = 1; frame <= 30 * 21; ++frame) {
        frames(1);
        // Armed again while it runs (as the home screen does on entry): the wait goes on.
        if (frame == 90) part->setupBannerChangeSchedule();
        // Noting only changes gives the order of the banners and the frame of each turn in step
        // with each other, with the starting banner as an extra first entry.
        if (shownBanner(part) != shown.back()) {
            shown.push_back(shownBanner(part));
            turnFrames.push_back(frame);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1, 2, 1}));
    ASSERT_EQ(turnFrames.size(), 4u);
    // Five seconds at 30 frames. Arming again at frame 90 must not restart the wait, or the first
    // turn would come at 90 + 150 = 240.
    EXPECT_EQ(turnFrames[0], 150);
    for (std::size_t i = 1; i < turnFrames.size(); ++i) {
        const int gap = turnFrames[i] - turnFrames[i - 1];
        EXPECT_GE(gap, 150);
        EXPECT_LE(gap, 165); // the wait starts again once the page has settled
    }

    part->removeFromParent();
    MyPageBanner* single = strip({2});
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getPageView()->getPages().size(), 1u);
    // Longer than two waits, so a single page that did turn would have had the time for it.
    seconds(11.0f);
    EXPECT_EQ(shownBanner(single), 2);
    // The timer is not merely without effect for one page: it is not scheduled at all.
    EXPECT_FALSE(
        engine::Director::getInstance()->getScheduler()->isScheduled(MyPageBanner::kRotationKey, single));
}

// A later banner list replaces the pages: one page view, the new banners, one rotation.
TEST_F(MyPageBannerTest, ASecondBannerListReplacesThePages) {
    MyPageBanner* part = strip({1, 2, 3});
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->getPageView(), nullptr);
    ASSERT_EQ(part->getPageView()->getPages().size(), 2u);
    ConfigMypage::getInstance()->bannerIdList = {2};
    part->setupBanner();
    frames(2);
    // The page view may be missing while the pages are being rebuilt, so the condition checks it
    // before counting.
    testsupport::runFramesUntil(
        [&] { return part->getPageView() && part->getPageView()->getPages().size() == 1; },
        testsupport::framesIn(10));
    ASSERT_NE(part->getPageView(), nullptr);
    EXPECT_EQ(part->getPageView()->getPages().size(), 1u);
    EXPECT_EQ(shownBanner(part), 2);
    int views = 0;
    // A std::function, because the lambda calls itself by name while it walks the whole tree below
    // the strip.
    std::function<void(engine::Node*)> count = [&](engine::Node* n) {
        if (dynamic_cast<LoopPageView*>(n)) ++views;
        for (engine::Node* c : n->getChildren())
            count(c);
    };
    count(part);
    // Looking at the tree and not just at getPageView() would also find an old view left behind
    // under the new one.
    EXPECT_EQ(views, 1);
    // Two pages had started the rotation, and going down to one has to stop it as well.
    EXPECT_FALSE(
        engine::Director::getInstance()->getScheduler()->isScheduled(MyPageBanner::kRotationKey, part));
}

TEST_F(MyPageBannerTest, ATapReportsThePageShownAndADragReportsNothing) {
    MyPageBanner* part = strip({1, 2});
    ASSERT_NE(part, nullptr);
    engine::input::tap(160, 110);
    EXPECT_EQ(tapped, std::vector<int>{shownBanner(part)});

    // A drag turns the page but is no tap.
    tapped.clear();
    const int before = shownBanner(part);
    // The finger goes 160 points to the left, in eight moves of 20 with a frame after each, so the
    // view sees a drag and not a jump.
    engine::input::touchBegan(0, 220, 110);
    for (float x = 200; x >= 60; x -= 20) {
        engine::input::touchMoved(0, x, 110);
        frames(1);
    }
    engine::input::touchEnded(0, 60, 110);
    // Lets the page settle. Together with the moves this is 38 frames, well below the 150 of an
    // automatic turn, so the new page comes from the drag.
    seconds(1.0f);
    EXPECT_TRUE(tapped.empty());
    EXPECT_NE(shownBanner(part), before);

    // Touches off, or outside the strip: nothing.
    part->setEnableTouch(false);
    engine::input::tap(160, 110);
    // Switched on again so that the next tap fails by its position alone, far above the strip.
    part->setEnableTouch(true);
    engine::input::tap(160, 400);
    EXPECT_TRUE(tapped.empty());
}

// The tap's rectangle starts at the node's position in world space whatever the node's
// anchor point.
TEST_F(MyPageBannerTest, TheTapRectangleStartsAtTheNodesPositionWhateverItsAnchor) {
    MyPageBanner* part = strip({1});
    ASSERT_NE(part, nullptr);
    // Both tap nodes centred on their position: drawn from (−100, −50) to (100, 50) around it.
    for (const char* name : {"node_touch_banner", "node_banner"}) {
        // Bound under the layout's member names, the new nodes take the place of those from the
        // layout for the tap test.
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(200, 100));
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(engine::Vec2(10, 10));
        part->addChild(node);
        part->onAssignCCBMemberVariable(part, name, node);
    }
    const engine::Vec2 origin = part->convertToWorldSpace(engine::Vec2(10, 10));
    // The rectangle runs from the position to 200 by 100 beyond it, so an offset of (190, 90) is
    // inside, although the node is drawn only up to (100, 50).
    engine::input::tap(origin.x + 190, origin.y + 90); // not drawn there, but in the rectangle
    EXPECT_EQ(tapped, std::vector<int>{1});
    tapped.clear();
    engine::input::tap(origin.x - 10, origin.y - 10); // drawn there, but below the position
    EXPECT_TRUE(tapped.empty());
}

// A tap is a touch that starts in the touch area, is never dragged past 7 points along the
// pages' axis, and ends inside the banner.
TEST_F(MyPageBannerTest, OnlyATouchThatStaysATapAndEndsOnTheBannerRunsIt) {
    MyPageBanner* part = strip({1});
    ASSERT_NE(part, nullptr);
    // The touch area is 300 wide and the banner 100, both from the part's origin. So x = 150 is
    // inside the area but beside the banner, and x = 350 is outside both.
    engine::Node* touchArea = engine::Node::create();
    touchArea->setContentSize(engine::Size(300, 100));
    engine::Node* banner = engine::Node::create();
    banner->setContentSize(engine::Size(100, 100));
    part->addChild(touchArea);
    part->addChild(banner);
    // Bound twice with the same node, the part still holds it once.
    const unsigned before = banner->getReferenceCount();
    part->onAssignCCBMemberVariable(part, "node_banner", banner);
    part->onAssignCCBMemberVariable(part, "node_banner", banner);
    // Binding the same node again must let go of the first reference or take no second one; two
    // more here would keep the node alive after the part is gone.
    EXPECT_EQ(banner->getReferenceCount(), before + 1);
    part->onAssignCCBMemberVariable(part, "node_touch_banner", touchArea);
    const engine::Vec2 o = part->convertToWorldSpace(engine::Vec2::ZERO);
    struct Case {
        const char* name;
        std::vector<float> xs; // began, moved…, ended (y stays at 50)
        bool runs;
    } cases[] = {
        {"still, on the banner", {50, 50}, true},
        {"still, beside the banner", {150, 150}, false},
        {"a few points", {50, 53, 56, 56}, true},
        {"dragged past the threshold", {50, 55, 58, 58}, false},
        {"dragged away and back", {50, 150, 50}, false},
        {"started outside the touch area", {350, 50}, false},
    };
    // Distances count from where the touch began. 50 to 56 is 6 points and still a tap, 50 to 58
    // is 8 and a drag. Going to 150 and back to 50 stays a drag, although it ends where it
    // started.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapped.clear();
        engine::input::touchBegan(0, o.x + c.xs.front(), o.y + 50);
        // Walks the middle entries only, since the first is the touch's start and the last its
        // end; a case with two entries makes no move.
        for (std::size_t i = 1; i + 1 < c.xs.size(); ++i) {
            engine::input::touchMoved(0, o.x + c.xs[i], o.y + 50);
            frames(1);
        }
        engine::input::touchEnded(0, o.x + c.xs.back(), o.y + 50);
        // Gives a dragged page time to settle before the next case touches it.
        seconds(1.0f);
        EXPECT_EQ(tapped, c.runs ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(MyPageBannerTest, NoPicturesOrNoBanners) {
    MyPageBanner* part = strip({3});
    ASSERT_NE(part, nullptr);
    // A failed download ends the loading too: loaded means that nothing is awaited any more, not
    // that there is a picture.
    EXPECT_TRUE(part->isImgLoaded());
    EXPECT_TRUE(part->getPageView()->getPages().empty());
    // The page view exists but is empty, so a tap here has no page to report and must not index
    // into the list.
    engine::input::tap(160, 110);
    EXPECT_TRUE(tapped.empty());
    part->removeFromParent();

    MyPageBanner* none = strip({});
    ASSERT_NE(none, nullptr);
    // No banners at all is another state than no pictures: the strip hides, builds no page view
    // and never reports itself loaded.
    EXPECT_FALSE(none->isVisible());
    EXPECT_FALSE(none->isImgLoaded());
    EXPECT_EQ(none->getPageView(), nullptr);
}

TEST_F(MyPageBannerTest, SlidesInAndOutByItsStates) {
    MyPageBanner* part = strip({1});
    ASSERT_NE(part, nullptr);
    // Building the pages does not open the strip; it starts closed until an animation is asked
    // for.
    EXPECT_EQ(part->getState(), MyPageBanner::Closed);
    part->runAnimation(MyPageBanner::Close); // not open: ignored
    EXPECT_EQ(part->getState(), MyPageBanner::Closed);
    // From closed, DefaultOpen goes through Opening like Open does, and the state becomes Opened
    // only when frames have passed.
    part->runAnimation(MyPageBanner::DefaultOpen);
    EXPECT_EQ(part->getState(), MyPageBanner::Opening);
    part->runAnimation(MyPageBanner::Open); // already opening: ignored
    seconds(0.5f);
    EXPECT_EQ(part->getState(), MyPageBanner::Opened);
    part->runAnimation(MyPageBanner::Close);
    EXPECT_EQ(part->getState(), MyPageBanner::Closing);
    part->runAnimation(MyPageBanner::Open); // closing: ignored
    seconds(0.5f);
    EXPECT_EQ(part->getState(), MyPageBanner::Closed);

    // Closing while it is still opening slides the content out at once.
    part->runAnimation(MyPageBanner::Open);
    // Two frames leave the opening well short of its end, which half a second above was enough to
    // reach.
    frames(2);
    // The two directions differ: Close is accepted while opening, but Open was ignored while
    // closing.
    part->runAnimation(MyPageBanner::Close);
    EXPECT_EQ(part->getState(), MyPageBanner::Closing);
    seconds(0.6f);
    EXPECT_EQ(part->getState(), MyPageBanner::Closed);
    // The closed position. It shows that breaking off the opening still moves the content all the
    // way out, not just the state.
    EXPECT_EQ(part->getObject("node_content")->getPosition(), engine::Vec2(-172, 0));

    // Goes to Opened at once, without a frame in between and without passing through Opening.
    part->runAnimation(MyPageBanner::DefaultTimeline);
    EXPECT_EQ(part->getState(), MyPageBanner::Opened);
    // A value without a name gives an empty string.
    EXPECT_EQ(MyPageBanner::convertEnumToString(static_cast<MyPageBanner::AnimationType>(5)), "");
}

TEST_F(MyPageBannerTest, BonusHoursRunFromTheirStartForThePeriodWithinTheEvent) {
    MPlanEvent event;
    event.planEventStartDate = "2030-01-01 00:00:00";
    event.planEventEndDate = "2030-01-31 23:59:59";
    // The same event, but starting at 23:00 on the tenth, an hour after that day's 22 o'clock
    // window has begun.
    MPlanEvent lateStart = event;
    lateStart.planEventStartDate = "2030-01-10 23:00:00";
    auto at = [](const char* text) { return DateUtil::timeValueOf(text); };
    struct Row {
        int first, second;
        const MPlanEvent* event;
        const char* now;
        bool running;
    };
    // Windows last four hours: 12 gives 12:00 to 16:00 and 22 gives 22:00 to 02:00 of the next
    // day. The start counts and the end does not, so 01:59:59 is running and 02:00:00 is not. The
    // order of the two hours makes no difference.
    const Row rows[] = {
        // Across midnight: yesterday's second window still runs.
        {12, 22, &event, "2030-01-15 01:00:00", true},
        {22, 12, &event, "2030-01-15 01:00:00", true},
        {12, 22, &event, "2030-01-15 01:59:59", true},
        {12, 22, &event, "2030-01-15 02:00:00", false},
        {12, 22, &event, "2030-01-15 12:00:00", true},
        {12, 22, &event, "2030-01-15 15:59:59", true},
        {12, 22, &event, "2030-01-15 16:00:00", false},
        {12, 22, &event, "2030-01-15 22:30:00", true},
        // Equal hours: one window a day.
        {9, 9, &event, "2030-01-15 10:00:00", true},
        {9, 9, &event, "2030-01-15 08:00:00", false},
        // A window that starts before the event counts when it ends inside it.
        {10, 22, &lateStart, "2030-01-10 23:30:00", true},
        {10, 22, &lateStart, "2030-01-11 01:00:00", true},
        {10, 22, &lateStart, "2030-01-11 02:00:00", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.first) + "/" + std::to_string(row.second) + " at " + row.now);
        TEventBonusEffectTime hours;
        hours.firstTime = row.first;
        hours.secondTime = row.second;
        // The last argument is the window's length in hours. The function takes the time as an
        // argument, so the clock needs no change here.
        EXPECT_EQ(
            testsupport::TestAccess::bonusTimeRunningOf<MyPageBanner>(hours, *row.event, at(row.now), 4),
            row.running);
    }
}

// The bonus icon shows for a banner that links to a point event with running bonus hours; a
// parameter that is no number (even one that starts with the event's id) links to none.
TEST_F(MyPageBannerTest, TheBonusIconNeedsTheWholeParameterToNameTheEvent) {
    MPlanEvent event;
    event.planEventId = 12;
    event.planEventType = 3;
    event.bonusTimeType = 1;
    event.planEventStartDate = "2030-01-01 00:00:00";
    event.planEventEndDate = "2030-01-31 23:59:59";
    MPlanEventDao::updateEntity(event);
    TEventBonusEffectTime hours;
    // The hours belong to an account, so this must be the id SetUp logged in with.
    hours.accountId = 100001;
    hours.planEventId = 12;
    hours.firstTime = 12;
    hours.secondTime = 22;
    TEventBonusEffectTimeDao::updateEntity(hours);
    MAppConfig period;
    period.name = "event_bonus_time_effect_period";
    // The length of a window in hours, kept as text. With it, firstTime 12 runs until 16:00.
    period.val = "4";
    MAppConfigDao::updateEntity(period);
    // 13:00 lies inside the window from 12:00 to 16:00, so the hours run in all three cases and
    // only the parameter decides.
    nowMs = DateUtil::timeValueOf("2030-01-20 13:00:00") * 1000;
    TimeSyncLogic::getInstance()->resetForTesting();
    // "12abc" is the telling case: a conversion that stops at the first letter would read 12 and
    // show the icon.
    for (const auto& [param, shown] :
         {std::pair{"12", true}, std::pair{"12abc", false}, std::pair{"x", false}}) {
        SCOPED_TRACE(param);
        MBanner b = MBannerDao::selectById(1);
        b.actionUrl = "SCENE_EVENT_TOP";
        b.actionParam = param;
        MBannerDao::updateEntity(b);
        MyPageBanner* part = strip({1});
        ASSERT_NE(part, nullptr);
        // The icon: a part under tag 101 somewhere in the strip (the effect node's child).
        std::function<bool(engine::Node*)> hasIcon = [&hasIcon](engine::Node* node) {
            // Searches the whole tree, since the icon sits deeper than the strip's direct
            // children. The class is checked along with the tag because other nodes may carry the
            // same number.
            for (engine::Node* child : node->getChildren())
                if ((child->getTag() == 101 && dynamic_cast<PartsBase*>(child)) || hasIcon(child))
                    return true;
            return false;
        };
        EXPECT_EQ(hasIcon(part), shown);
        part->removeFromParent();
    }

    // A turn from the bonus banner to one without a bonus ends the icon's show; the icon stays.
    MBanner b = MBannerDao::selectById(1);
    // The loop left the parameter at "x", so the link to event 12 is set up again.
    b.actionParam = "12";
    MBannerDao::updateEntity(b);
    MyPageBanner* part = strip({1, 2});
    ASSERT_NE(part, nullptr);
    // Like hasIcon, but gives the part itself, so that the test can tell later whether it is still
    // the same object.
    std::function<PartsBase*(engine::Node*)> icon = [&icon](engine::Node* node) -> PartsBase* {
        for (engine::Node* child : node->getChildren()) {
            if (auto* p = dynamic_cast<PartsBase*>(child); p && child->getTag() == 101) return p;
            if (PartsBase* found = icon(child)) return found;
        }
        return nullptr;
    };
    // No part, no animation manager and no running sequence all read as an empty text, which is
    // neither "start" nor "end".
    auto running = [](PartsBase* p) {
        engine::LayoutAnimationManager* timelines = p ? p->getAnimationManager() : nullptr;
        const char* name = timelines ? timelines->getRunningSequenceName() : nullptr;
        return std::string(name ? name : "");
    };
    ASSERT_EQ(shownBanner(part), 1);
    PartsBase* shownIcon = icon(part);
    ASSERT_NE(shownIcon, nullptr);
    EXPECT_EQ(running(shownIcon), "start");
    // Turns the page directly instead of waiting five seconds for the timer. Banner 2 links to no
    // event.
    part->changeBanner();
    ASSERT_TRUE(
        testsupport::runFramesUntil([&] { return shownBanner(part) == 2; }, testsupport::framesIn(3)));
    // The closing sequence may start some frames after the page has changed, so up to two seconds
    // are allowed for it.
    for (int i = 0; i < 60 && running(shownIcon) != "end"; ++i)
        frames(1);
    EXPECT_EQ(icon(part), shownIcon);
    EXPECT_EQ(running(shownIcon), "end");
    // These three tables are not among those clearTables() empties, and their rows would give
    // later tests a running bonus.
    MPlanEventDao::getInstance()->resetEntities(nullptr, false, false);
    TEventBonusEffectTimeDao::getInstance()->resetEntities(nullptr, false, false);
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(MyPageBannerTest, ACellCopyShowsTheSameBannerAndReportsToTheSameCallback) {
    MBanner row;
    row.bannerId = 7;
    row.imageId = "banner/a.png";
    MyPageBannerCellLayout* cell = MyPageBannerCellLayout::create();
    cell->setBannerData(row);
    // The second call is on purpose: the picture must be replaced and not added again, which the
    // count of children with tag 1000 checks.
    cell->setBannerData(row);
    int images = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (engine::Node* child : cell->getChildren())
        images += child->getTag() == 1000;
    EXPECT_EQ(images, 1);
    std::vector<int> reported;
    cell->setCallbackOnBannerTouch([&reported](MBanner& b) { reported.push_back(b.bannerId); });
    // The callback is set before cloning, because the copy is expected to bring it along without
    // being given one of its own.
    auto* copy = dynamic_cast<MyPageBannerCellLayout*>(cell->clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->getChildByTag(1000), nullptr);
    // Same size for the same picture: the copy has built its own image child and not just taken
    // over the row.
    EXPECT_EQ(copy->getChildByTag(1000)->getContentSize(), cell->getChildByTag(1000)->getContentSize());
    copy->execProcessOnBannerTouched();
    cell->execProcessOnBannerTouched();
    EXPECT_EQ(reported, (std::vector<int>{7, 7}));
}

} // namespace

namespace {

TEST_F(MyPageBannerTest, TheBannerOverTheStripShowsTheFirstBannerOfItsPlaceOnceItsPictureIsIn) {
    for (int id : {21, 22}) {
        MBannerGroup g;
        g.bannerGroupId = id;
        g.bannerPlace = 20;
        // 21 gets 9 and 22 gets 8, so the order is the reverse of the ids and a choice by id would
        // fail.
        g.sortOrder = 30 - id; // the second group comes first
        MBannerGroupDao::updateEntity(g);
        MBanner b;
        b.bannerId = id;
        b.bannerGroupId = id;
        b.imageId = "banner/b.png";
        b.dateActivationId = 1;
        MBannerDao::updateEntity(b);
    }
    auto* over =
        dynamic_cast<MyPageBannerOnBanner*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageBannerOnBanner"));
    ASSERT_NE(over, nullptr);
    scene->addChild(over);
    frames(1);
    over->setCallbackOnBannerTouch([this](MBanner& row) { tapped.push_back(row.bannerId); });
    // A press before setupBanner finds no banner and must report nothing.
    over->invokeButtonEvent(MyPageBannerOnBanner::kButton); // no picture yet
    EXPECT_TRUE(tapped.empty());
    EXPECT_FALSE(over->isExistBanner());

    // No frame runs between this call and the checks: with the picture in the cache everything is
    // ready at once.
    over->setupBanner();
    EXPECT_TRUE(over->isExistBanner());
    EXPECT_TRUE(over->isImgLoaded()); // already in the cache
    EXPECT_EQ(over->getBanner().bannerId, 22);
    over->invokeButtonEvent(MyPageBannerOnBanner::kButton);
    EXPECT_EQ(tapped, std::vector<int>{22});
}

// A banner row whose image name would leave the download cache asks for nothing, writes
// nothing and shows no banner.
TEST_F(MyPageBannerTest, TheBannerOverTheStripRefusesAnImageNameOutsideTheCache) {
    MBannerGroup g;
    g.bannerGroupId = 21;
    g.bannerPlace = 20;
    MBannerGroupDao::updateEntity(g);
    const std::string escaped = tmp->path() + "/escaped.png";
    // One name climbs out of the cache with parent steps, the other is an absolute path.
    for (const std::string& name : {std::string("../../escaped.png"), escaped}) {
        SCOPED_TRACE(name);
        MBanner b;
        b.bannerId = 21;
        b.bannerGroupId = 21;
        b.imageId = name;
        b.dateActivationId = 1;
        MBannerDao::updateEntity(b);
        auto* over = dynamic_cast<MyPageBannerOnBanner*>(
            PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageBannerOnBanner"));
        ASSERT_NE(over, nullptr);
        scene->addChild(over);
        frames(1);
        // Loading the layout may have asked the server for something; from here on only requests
        // made by setupBanner count.
        server->clearRequests();
        over->setupBanner();
        // Gives a request time to go out, so that an empty list means none was made and not that
        // none was made yet.
        frames(10);
        EXPECT_FALSE(over->isExistBanner());
        EXPECT_FALSE(over->isImgLoaded());
        EXPECT_TRUE(server->requests().empty());
        EXPECT_FALSE(std::filesystem::exists(escaped));
        over->removeFromParent();
    }
}

} // namespace

namespace {

// The HUD's banner over the strip: held back while the raffle notice is shown; with its
// picture in the cache it shows at once, and a picture still coming shows it on arrival,
// after the callback that was waiting for it.
TEST_F(MyPageBannerTest, TheHudShowsTheBannerOverTheStripOnlyWithoutTheRaffleNotice) {
    const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
    const std::string served = tmp->path() + "/served/";
    // This picture lies only on the server's side and not in the cache, so the banner has to
    // download it.
    std::filesystem::create_directories(served + "banner");
    std::filesystem::copy_file(src + "/tests/fixtures/Classes/pelmora/images/ui/btn_00004.png",
                               served + "banner/c.png");
    // The settings name the server's address plus "cdn/" as the asset address, and volatile
    // pictures are asked for below it.
    server->mountFiles("/cdn/volatile/", served);
    MBannerGroup g;
    g.bannerGroupId = 21;
    g.bannerPlace = 20;
    MBannerGroupDao::updateEntity(g);
    struct Case {
        bool raffle;
        const char* image;
        bool shown;
    };
    // In order: held back by the raffle notice, shown at once from the cache, and shown when the
    // download arrives.
    for (const Case& c : {Case{true, "banner/b.png", false}, Case{false, "banner/b.png", true},
                          Case{false, "banner/c.png", true}}) {
        SCOPED_TRACE(std::string(c.image) + (c.raffle ? " raffle" : ""));
        MBanner b;
        b.bannerId = 21;
        b.bannerGroupId = 21;
        b.imageId = c.image;
        b.dateActivationId = 1;
        MBannerDao::updateEntity(b);
        // Set before the HUD is loaded and shown, because showBannerOnBaneer decides by it.
        ConfigMypage::getInstance()->raffleNotifyVisible = c.raffle;
        auto* ui =
            dynamic_cast<MyPageUiManager*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageUiManager"));
        ASSERT_NE(ui, nullptr);
        scene->addChild(ui);
        frames(1);
        // The banner is a part inside the HUD's layout, so it is looked up by its class.
        auto* over = testsupport::findOfClass<MyPageBannerOnBanner>(ui);
        ASSERT_NE(over, nullptr);
        std::vector<std::string> order;
        // Set before the HUD asks for the banner, so it shows whether the HUD's own wait for the
        // picture keeps a callback that was already there.
        over->setCallbackOnImgLoaded([&order] { order.push_back("before"); });
        ui->showBannerOnBaneer();
        const bool later = std::string(c.image) == "banner/c.png";
        EXPECT_FALSE(over->isVisible() && later) << "not before its picture";
        if (later) {
            // Still coming: touches off, a press reports nothing.
            std::vector<int> early;
            over->setCallbackOnBannerTouch([&early](MBanner& row) { early.push_back(row.bannerId); });
            EXPECT_FALSE(over->getEnableTouch());
            over->invokeButtonEvent(MyPageBannerOnBanner::kButton);
            EXPECT_TRUE(early.empty());
        }
        // The download runs in real time, not in frames, so the loop sleeps as well: 500 rounds of
        // 10 ms allow it about five seconds.
        for (int i = 0; i < 500 && !over->isImgLoaded(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            frames(1);
        }
        ASSERT_TRUE(over->isImgLoaded());
        frames(1);
        EXPECT_EQ(over->isVisible(), c.shown);
        // The picture is loaded in this case too, so it is the notice alone that keeps the banner
        // hidden and its touches off.
        if (c.raffle) {
            EXPECT_FALSE(over->getEnableTouch());
        }
        if (c.shown) {
            const char* name = over->getAnimationManager()->getRunningSequenceName();
            EXPECT_EQ(std::string(name ? name : ""), "Default Timeline");
            // A tap callback given to the HUD after the banner is up reaches the banner.
            std::vector<int> reported;
            ui->setCallbackOnBannerOnBannerTouch(
                [&reported](const MBanner& row) { reported.push_back(row.bannerId); });
            over->invokeButtonEvent(MyPageBannerOnBanner::kButton);
            EXPECT_EQ(reported, std::vector<int>{21});
        }
        if (later) {
            // Exactly one entry: the waiting callback ran, and it was not called a second time
            // when the banner was shown.
            EXPECT_EQ(order, std::vector<std::string>{"before"});
        }
        ui->removeFromParent();
        frames(1);
    }
    // The setting is shared, so the notice is switched off again instead of being left to the last
    // case.
    ConfigMypage::getInstance()->raffleNotifyVisible = false;
}

} // namespace
