// The comic page viewer: the arrows for the place in the list, the page it hands back to
// the archive, and the orders in which pictures arrive (a comic that is not in the table,
// an answer for a comic no longer shown).
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayerParameter.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveScreens.h"
#include "Classes/pelmora/Scene/comicArchive/ComicMoredetailLayer.h"
#include "Classes/pelmora/data/MComic.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
constexpr const char* kPicture = "pelmora/images/quest/shuffle.png"; // any picture the engine reads

class ComicMoredetailLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        registerComicArchiveScreens();
        for (int id : {1, 2, 3, 4}) {
            MComic row;
            row.comicId = id;
            row.comicTitle = "Comic " + std::to_string(id);
            row.startDate = "2000-01-01 00:00:00";
            MComicDao::updateEntity(row);
        }
    }
    void TearDown() override {
        MComicDao::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    ComicMoredetailLayer* layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<ComicMoredetailLayer*>(child)) return l;
        return nullptr;
    }
    ComicMoredetailLayer* open(std::vector<int> ids, std::int64_t index) {
        recordScreen(SCENE_TOP_PAGE);
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        if (!pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s)) return nullptr;
        auto* parameter = new ComicMoredetailLayerParameter();
        parameter->comicIdList = std::move(ids);
        parameter->index = index;
        parameter->returnSceneName = "SCENE_TOP_PAGE";
        app->changeSceneExec(SceneBuildInfo(SCENE_COMIC_MORE_DETAIL, parameter));
        if (!pumpUntil([&] { return layer() && idle(); }, 10s)) return nullptr;
        return layer();
    }
    int pinchViews(ComicMoredetailLayer* l) const {
        int n = 0;
        for (engine::Node* child : testsupport::TestAccess::scrollAreaOf(*l)->getChildren())
            if (dynamic_cast<PinchScrollView*>(child)) ++n;
        return n;
    }
};

TEST_F(ComicMoredetailLayerTest, ArrowsFollowThePlaceInTheListAndBackHandsTheArchiveItsPage) {
    struct Case {
        std::vector<int> ids;
        std::int64_t index;
        bool left, right;
    } cases[] = {{{4, 3, 2, 1}, 0, false, true},
                 {{4, 3, 2, 1}, 3, true, false},
                 {{4, 3, 2, 1}, 1, true, true},
                 {{3}, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TearDown();
        SetUp();
        ComicMoredetailLayer* l = open(c.ids, c.index);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->getObject("node_SwipeLeft")->isVisible(), c.left);
        EXPECT_EQ(l->getObject("node_SwipeRight")->isVisible(), c.right);
    }
}

TEST_F(ComicMoredetailLayerTest, OnlyTheCurrentComicsPictureIsShownAndAMissingComicShowsNothing) {
    ComicMoredetailLayer* l = open({4, 9, 2}, 0);
    ASSERT_TRUE(l);
    // The fixture server has no pictures: the first comic's answer came and showed none.
    EXPECT_EQ(pinchViews(l), 0);
    testsupport::TestAccess::comicPictureReady(*l, 0, kPicture); // an answer asked for before the current one
    EXPECT_EQ(pinchViews(l), 0);

    // Comic 9 is not in the table: nothing is shown and nothing waits.
    dynamic_cast<SwipeRight*>(l->getObject("node_SwipeRight"))->callback(nullptr);
    frames(2);
    EXPECT_EQ(l->getIndex(), 1);
    EXPECT_EQ(pinchViews(l), 0);
    EXPECT_EQ(testsupport::TestAccess::pinchViewOf(*l), nullptr);

    // Comic 2: its own answer gives one view; a late answer for comic 4 adds none.
    dynamic_cast<SwipeRight*>(l->getObject("node_SwipeRight"))->callback(nullptr);
    frames(2);
    EXPECT_EQ(l->getIndex(), 2);
    testsupport::TestAccess::comicPictureReady(*l, 3, kPicture);
    EXPECT_EQ(pinchViews(l), 1);
    ASSERT_TRUE(testsupport::TestAccess::pinchViewOf(*l));
    testsupport::TestAccess::comicPictureReady(*l, 1, kPicture);
    EXPECT_EQ(pinchViews(l), 1);

    // Stepping back clears the area and drops the view it held.
    dynamic_cast<SwipeLeft*>(l->getObject("node_SwipeLeft"))->callback(nullptr);
    EXPECT_EQ(testsupport::TestAccess::pinchViewOf(*l), nullptr);
}

// A page fills the area's width; one of at most 500 points (unscaled) gets a view of its own
// size a quarter up the area, a taller one a view of the whole area, shown from its top.
TEST_F(ComicMoredetailLayerTest, APageFillsTheWidthAndAShortOneSitsAQuarterUp) {
    ComicMoredetailLayer* l = open({4}, 0);
    ASSERT_TRUE(l && testsupport::TestAccess::scrollAreaOf(*l));
    const engine::Size area = testsupport::TestAccess::scrollAreaOf(*l)->getContentSize();
    ASSERT_GT(area.width, 0);
    std::uint64_t request = 1; // the entry's own request
    for (int height : {500, 501}) {
        SCOPED_TRACE(height);
        constexpr int kWidth = 40;
        std::vector<unsigned char> rgba(static_cast<std::size_t>(kWidth * height * 4), 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), kWidth, height));
        const std::string path = "test/comic_page_" + std::to_string(height) + ".png";
        ASSERT_TRUE(engine::TextureCache::getInstance()->addImage(&image, path));
        testsupport::TestAccess::comicPictureReady(*l, request, path);
        PinchScrollView* view = testsupport::TestAccess::pinchViewOf(*l);
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->getContainer() && !view->getContainer()->getChildren().empty());
        auto* page = dynamic_cast<engine::Sprite*>(view->getContainer()->getChildren().front());
        ASSERT_TRUE(page);
        const float scale = area.width / kWidth;
        EXPECT_FLOAT_EQ(page->getScale(), scale);
        EXPECT_EQ(page->getAnchorPoint(), engine::Vec2(0, 0));
        if (height <= 500) {
            EXPECT_FLOAT_EQ(view->getViewSize().height, height * scale);
            EXPECT_FLOAT_EQ(view->getViewSize().width, area.width);
            EXPECT_FLOAT_EQ(view->getPositionY(), 0.25f * area.height);
        } else {
            EXPECT_EQ(view->getViewSize(), area);
            EXPECT_FLOAT_EQ(view->getPositionY(), 0);
        }
        EXPECT_FLOAT_EQ(view->getMinScale(), 1.0f);
        EXPECT_FLOAT_EQ(view->getMaxScale(), 1.7f);
        EXPECT_FLOAT_EQ(view->getZoomScale(), 1.0f);
        EXPECT_FALSE(view->isBounceable());
        EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::NONE);
        EXPECT_EQ(view->getContentOffset(), view->minContainerOffset()) << "the top of the page in view";
        // The next picture comes for a fresh request of the same comic.
        l->createComicView();
        ++request;
        frames(2);
    }
}

TEST_F(ComicMoredetailLayerTest, BackFromTheViewerOpensTheArchiveOnThePageOfTheLastComic) {
    struct Case {
        std::int64_t index;
        std::int64_t page;
    } cases[] = {{3, 0}, {4, 1}, {9, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TearDown();
        SetUp();
        std::vector<int> ids(10, 1);
        ComicMoredetailLayer* l = open(ids, c.index);
        ASSERT_TRUE(l);
        ASSERT_TRUE(pumpUntil([&] { return l->caption && l->caption->getButtonEnable(); }, 10s));
        l->pressedBack(nullptr);
        EXPECT_EQ(ComicArchiveLayer::_pageIndex, c.page);
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    }
}

} // namespace
