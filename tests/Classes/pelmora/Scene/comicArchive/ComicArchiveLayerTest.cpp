// The comic archive from its layout: pages of four, newest first, the page text and arrows,
// the filter's rebuilt list, thumbnails of a rebuilt list dropped, and the class-wide list
// kept for the viewer but reset when the archive itself is left.
#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayerParameter.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveScreens.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MComic.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchivePopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The tests put comics into the table, open the archive from home and compare its page view with
// the lists the class keeps. Those lists are static and outlive a layer, so the class storage is
// reset before and after each test. Rows normally go in before open(), which builds the list; rows
// added later show up only once a filter is applied, since that reads the table again and replaces
// the page view. Button handlers and callbacks are called directly instead of through touches.
class ComicArchiveLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        testsupport::TestAccess::resetClassStorage<ComicArchiveLayer>();
        startServer("startup");
        registerComicArchiveScreens();
    }
    void TearDown() override {
        // Dropping the table instances keeps the rows of one test out of the next one's list.
        MComicDao::destroyInstance();
        MCardDao::destroyInstance();
        testsupport::TestAccess::resetClassStorage<ComicArchiveLayer>();
        StartupRoadFixture::TearDown();
    }
    // Adds comics 1 to n with the same start date, long past, so all of them are listed; 0 leaves
    // the table as it is.
    static void comics(int n) {
        for (int id = 1; id <= n; ++id) {
            MComic row;
            row.comicId = id;
            row.comicTitle = "Comic " + std::to_string(id);
            row.startDate = "2000-01-01 00:00:00";
            MComicDao::updateEntity(row);
        }
    }
    // Goes through home first, so that the archive has a screen to return to, and gives null if
    // home is not reached. The second wait does not report a timeout: the layer last found, or
    // null, is returned, and callers assert on it.
    ComicArchiveLayer* open() {
        recordScreen(SCENE_TOP_PAGE);
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        if (!pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s)) return nullptr;
        auto* parameter = new ComicArchiveLayerParameter();
        parameter->returnSceneName = "SCENE_TOP_PAGE";
        app->changeSceneExec(SceneBuildInfo(SCENE_COMIC_ARCHIVE, parameter));
        ComicArchiveLayer* archive = nullptr;
        pumpUntil(
            [&] {
                archive = find();
                return archive && idle() && currentType() == SCENE_COMIC_ARCHIVE;
            },
            10s);
        return archive;
    }
    ComicArchiveLayer* find() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<ComicArchiveLayer*>(child)) return l;
        return nullptr;
    }
    // A missing label gives an empty text, which no expected page text equals.
    std::string pageText() const {
        auto* label = dynamic_cast<engine::Label*>(named("txt_move"));
        return label ? label->getString() : "";
    }
    // A missing node counts as not shown, just like a hidden one.
    bool shown(const char* name) const {
        engine::Node* node = named(name);
        return node && node->isVisible();
    }
};

TEST_F(ComicArchiveLayerTest, PagesOfFourNewestFirstWithThePageTextAndArrows) {
    // Pages are the count divided by four, rounded up: 5 comics make 2 pages, so the text is "1/2"
    // and the right arrow shows. With no comics the current page still reads 1, of 0.
    struct Case {
        int comics;
        std::string text;
        bool next;
        std::size_t onFirstPage;
    } cases[] = {{0, "1/0", false, 0}, {4, "1/1", false, 4}, {5, "1/2", true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comics);
        // Each count needs an empty table, a fresh server and cleared class lists, so the fixture
        // is taken down and set up again inside the loop.
        TearDown();
        SetUp();
        comics(c.comics);
        ComicArchiveLayer* archive = open();
        ASSERT_TRUE(archive && archive->getPageView());
        EXPECT_EQ(pageText(), c.text);
        EXPECT_FALSE(shown("node_swipeLeft"));
        EXPECT_EQ(shown("node_SwipeRight"), c.next);
        EXPECT_EQ(shown("skipRight"), c.next);
        engine::Layout* first = archive->getPageView()->getPage(0);
        // With no comics there may be no first page, which counts as holding nothing.
        EXPECT_EQ(first ? first->getChildren().size() : 0u, c.onFirstPage);
        std::vector<int> expected;
        for (int id = c.comics; id >= 1; --id)
            expected.push_back(id);
        EXPECT_EQ(ComicArchiveLayer::_comicIdList, expected);
    }
}

TEST_F(ComicArchiveLayerTest, TheFilterRebuildsTheListAndLeavingTheArchiveForgetsIt) {
    comics(9);
    // The filter below names card 500, so its row has to be in the table first.
    MCard prince;
    prince.cardId = 500;
    prince.name = "Alto";
    MCardDao::updateEntity(prince);
    ComicArchiveLayer* archive = open();
    ASSERT_TRUE(archive);
    // Held, so that the new view cannot take the old one's freed address.
    engine::RefPtr<ImprovedPageView> before(archive->getPageView());
    testsupport::TestAccess::applyFilter(*archive, {3, 7, 5}, 500, 1);
    EXPECT_NE(archive->getPageView(), before.get()) << "a new view for the new list";
    // The ids were given as 3, 7, 5; the archive puts them in its own order. Three fit on one
    // page, hence "1/1" and three children below.
    EXPECT_EQ(ComicArchiveLayer::_comicIdList, (std::vector<int>{7, 5, 3}));
    EXPECT_EQ(ComicArchiveLayer::_searchTargetPrinceId, 500);
    EXPECT_EQ(ComicArchiveLayer::_popupPageIndex, 1);
    EXPECT_TRUE(shown("node_princeName"));
    EXPECT_EQ(pageText(), "1/1");
    EXPECT_EQ(archive->getPageView()->getPage(0)->getChildren().size(), 3u);
    auto* current = dynamic_cast<PartsBase*>(archive->getPageView()->getPage(0)->getChildren().front());
    // The loading mark is switched on by hand, so that the check below shows the arriving picture
    // switching it off.
    current->setNodeVisible("node_loading", true);
    testsupport::TestAccess::thumbnailReady(*archive, current, "pelmora/images/quest/shuffle.png");
    EXPECT_FALSE(current->getNodeVisible("node_loading"));
    EXPECT_TRUE(current->getNodeVisible("img_comicThumbnail"));

    // An empty id list means no filter, not an empty result: all nine comics come back, and prince
    // 0 hides the name.
    testsupport::TestAccess::applyFilter(*archive, {}, 0, 3);
    EXPECT_EQ(ComicArchiveLayer::_comicIdList.size(), 9u);
    EXPECT_EQ(ComicArchiveLayer::_searchTargetPrinceId, 0);
    EXPECT_FALSE(shown("node_princeName"));

    // Back is pressed only once the caption's buttons are enabled, the state in which the page can
    // be left.
    ASSERT_TRUE(pumpUntil([&] { return archive->caption && archive->caption->getButtonEnable(); }, 10s));
    archive->pressedBack(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
    EXPECT_TRUE(ComicArchiveLayer::_comicIdList.empty());
    EXPECT_EQ(ComicArchiveLayer::_pageIndex, 0);
}

// Around now: a comic is listed from its start on, new for a week less a second, and only a
// thumbnail on the page in view opens the viewer.
TEST_F(ComicArchiveLayerTest, TheNewMarkLastsAWeekAndOnlyTheCurrentPageOpensAComic) {
    const std::int64_t frozenMs = PlatformUtils::getTimeMilliSeconds();
    // The clock is frozen at one reading, because the cases lie a single second on either side of
    // a limit and a running clock could carry them across it.
    TimeSyncLogic::setDeviceClockForTesting([frozenMs] { return frozenMs; });
    ComicArchiveLayer* archive = open();
    ASSERT_TRUE(archive);
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Writes unix seconds as local time in the table's date format, so the limits hold only when
    // the text is read back in the same time zone.
    auto at = [](std::int64_t t) {
        const std::time_t value = static_cast<std::time_t>(t);
        std::tm local{};
        localtime_r(&value, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return std::string(text);
    };
    // Comics 5 and 6 share one old start and take two places on the first page, which pushes comic
    // 1 onto the second.
    const std::pair<int, std::int64_t> starts[] = {
        {1, now - 604800},     // a week old: no longer new
        {2, now - 604800 + 1}, // a second short of a week: new
        {3, now + 1},          // starts a second ahead: not listed
        {4, now},              // starts now: listed and new
        {5, 946684800},
        {6, 946684800},
    };
    for (const auto& [id, start] : starts) {
        MComic row;
        row.comicId = id;
        row.comicTitle = "Comic " + std::to_string(id);
        row.startDate = at(start);
        MComicDao::updateEntity(row);
    }
    testsupport::TestAccess::applyFilter(*archive, {}, 0, 0);
    // The order follows the comic id, not the start: 6 and 5 come before 4, although 4 starts now.
    // Comic 3 is missing because it has not started.
    ASSERT_EQ(ComicArchiveLayer::_comicIdList, (std::vector<int>{6, 5, 4, 2, 1}));
    ImprovedPageView* view = archive->getPageView();
    ASSERT_TRUE(view && view->getPage(0) && view->getPage(1));
    std::vector<bool> marks;
    for (long page : {0L, 1L}) {
        // Both pages are filled before their children are read. Exactly five marks are expected,
        // so a page that is already filled must not gain a second set.
        archive->createPage(page);
        for (engine::Node* child : view->getPage(page)->getChildren())
            if (auto* part = dynamic_cast<PartsBase*>(child))
                marks.push_back(part->getNodeVisible("node_NewIcon"));
    }
    // In list order: 6 and 5 are old, 4 and 2 are new, and 1, alone on the second page, is exactly
    // a week old.
    EXPECT_EQ(marks, (std::vector<bool>{false, false, true, true, false}));

    auto* onNextPage = dynamic_cast<PartsBase*>(view->getPage(1)->getChildren().front());
    ASSERT_TRUE(onNextPage && onNextPage->getCallbackOnClickBtn());
    onNextPage->getCallbackOnClickBtn()(onNextPage, nullptr, PartsBase::kTouchUpInside);
    frames(5);
    EXPECT_EQ(currentType(), SCENE_COMIC_ARCHIVE) << "a page not in view opens nothing";
    auto* onThisPage = dynamic_cast<PartsBase*>(view->getPage(0)->getChildren().front());
    ASSERT_TRUE(onThisPage && onThisPage->getCallbackOnClickBtn());
    onThisPage->getCallbackOnClickBtn()(onThisPage, nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(pumpUntil([&] { return currentType() == SCENE_COMIC_MORE_DETAIL; }, 10s));
    // The clock override is static and would otherwise outlast this test.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
}

TEST_F(ComicArchiveLayerTest, TheFilterPopupTakesOneOkAndTheBackKeyWaitsWhileItCloses) {
    comics(5);
    ComicArchiveLayer* archive = open();
    ASSERT_TRUE(archive);
    ASSERT_TRUE(pumpUntil([&] { return archive->caption && archive->caption->getButtonEnable(); }, 10s));
    // Looks the popup up by name each time, since it leaves the archive once closed; null then
    // means it is gone.
    auto filter = [&] {
        return dynamic_cast<ComicArchivePopup*>(archive->getChildByName("comicArchivePopup"));
    };

    archive->onClickSearchButton(nullptr, 0);
    ComicArchivePopup* popup = filter();
    ASSERT_TRUE(popup);
    frames(2);
    engine::RefPtr<ImprovedPageView> before(archive->getPageView());
    popup->onClickedOkButton(nullptr, 0);
    engine::RefPtr<ImprovedPageView> rebuilt(archive->getPageView());
    EXPECT_NE(rebuilt.get(), before.get()) << "the OK rebuilds the view";
    // No frame runs between the two presses, so the popup is still there and closing when the
    // second one comes.
    popup->onClickedOkButton(nullptr, 0);
    EXPECT_EQ(archive->getPageView(), rebuilt.get()) << "a second OK while it closes rebuilds nothing";
    ASSERT_TRUE(pumpUntil([&] { return filter() == nullptr; }, 5s));

    archive->onClickSearchButton(nullptr, 0);
    popup = filter();
    ASSERT_TRUE(popup);
    // With the filter open, the key closes the filter and not the archive.
    archive->keyBackClicked(nullptr);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
    archive->keyBackClicked(nullptr);
    // The caption's buttons are disabled as soon as the archive starts to leave, so enabled
    // buttons mean that the key was ignored.
    EXPECT_TRUE(archive->caption->getButtonEnable()) << "the key does not leave while the filter closes";
    ASSERT_TRUE(pumpUntil([&] { return filter() == nullptr; }, 5s));
    archive->keyBackClicked(nullptr);
    EXPECT_FALSE(archive->caption->getButtonEnable()) << "with the filter gone the key leaves";
}

} // namespace
