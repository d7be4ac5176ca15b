// The web animation list and the movie screen on a running director, from their layouts:
// a row's watch opens the play popup and its play button the movie screen with the film's
// id; the movie screen shows a plain id in its web view, goes back at once for any other,
// and tells the list to keep its place only when it returns to the list.
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/webAnim/WebAnimScreens.h"
#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayerParameter.h"
#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"
#include "Classes/pelmora/parts/webAnim/WebAnimIntroPopup.h"
#include "Classes/pelmora/parts/webAnim/WebAnimPlayMoviePopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/common/FakeWebView.h"
#include "tests/support/PressSelector.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

class WebAnimScreensTest : public StartupRoadFixture {
protected:
    // The keep-place flag is static and outlives any list screen, so a value left by an earlier
    // test has to be cleared here.
    void SetUp() override {
        StartupRoadFixture::SetUp();
        WebAnimationTopLayer::_keepScrollOffsetY = false;
        startServer("startup");
        registerWebAnimScreens();
    }
    void TearDown() override {
        MWebAnimationDao::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Returns the first direct child of the running scene that has the wanted type, or null when
    // there is no scene or no such child. Layers nested deeper are not found.
    template <class T> T* find() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<T*>(child)) return l;
        return nullptr;
    }
    // Asks for both the scene type and an idle director, since either alone could hold while a
    // change is still going on. False means ten seconds passed without it.
    bool settledOn(int type) {
        return pumpUntil([&] { return currentType() == type && idle(); }, 10s);
    }
};

TEST_F(WebAnimScreensTest, TheMovieScreenShowsOnlyAPlainIdAndTellsTheListToKeepItsPlace) {
    // The two flags are independent: the id decides whether a page is made, and the starting
    // screen decides whether the list keeps its place. So "<script>" from the list makes no page
    // but still sets the flag on its way back.
    struct Case {
        const char* what;
        int from;
        std::string id;
        bool page;      // the web view was made
        bool keepPlace; // the list is told to scroll back
    } cases[] = {
        {"a plain id from the list", WebAnimationTopLayer::kSceneType, "dQw4w9WgXcQ", true, true},
        {"a plain id from home", SCENE_TOP_PAGE, "abc-DEF_123", true, false},
        {"a quote", SCENE_TOP_PAGE, "x\"+alert(1)+\"", false, false},
        {"a tag", WebAnimationTopLayer::kSceneType, "<script>", false, true},
        // The page decides what an empty id shows; a long plain id injects nothing.
        {"empty", SCENE_TOP_PAGE, "", true, false},
        {"65 characters", SCENE_TOP_PAGE, std::string(65, 'a'), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh fixture. The first TearDown here closes the SetUp the test
        // framework ran, and the last SetUp is closed by the framework's own TearDown, so the
        // calls stay paired.
        TearDown();
        SetUp();
        // Made anew in each round, so its show count and page text belong to this case alone.
        FakeWebView web;
        recordScreen(c.from);
        app->changeSceneExec(SceneBuildInfo(c.from, nullptr));
        // The starting screen must have settled before the movie screen opens, as it is the one to
        // go back to.
        ASSERT_TRUE(settledOn(c.from));
        auto* parameter = new WebMovieLayerParameter();
        parameter->url = c.id;
        app->changeSceneExec(SceneBuildInfo(SCENE_WEB_MOVIE, parameter));
        bool page = false;
        WebMovieLayer* movie = nullptr;
        // The movie layer must have been seen once before the wait can end. Otherwise a refused id
        // would pass at once, because the starting screen is still current before the change
        // begins. The page flag stays true once set, so a web view that appeared only briefly for
        // a refused id is still caught.
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (auto* l = find<WebMovieLayer>()) {
                    movie = l;
                    page = page || l->getWebView() != nullptr;
                }
                return movie &&
                       (c.page ? idle() && currentType() == SCENE_WEB_MOVIE : currentType() == c.from);
            },
            10s));
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(web.shows, c.page ? 1 : 0);
        // The question mark ends the searched text, so the id must be there whole: 65 letters may
        // not be cut to 64, and the empty id is looked for as "embed/?".
        if (c.page)
            EXPECT_NE(web.html.find("embed/" + c.id + "?"), std::string::npos) << web.html;
        else
            EXPECT_TRUE(web.html.empty()) << "a refused id reaches no page";
        // Only an accepted id leaves the movie screen running, so only then is the saved pointer
        // used. A refused one has already gone back, and its layer may be gone.
        if (c.page) {
            movie->onMovieCompleted();
            movie->onMovieCompleted(); // a second back does nothing more
            EXPECT_EQ(movie->getWebView(), nullptr);
        }
        ASSERT_TRUE(settledOn(c.from));
        EXPECT_EQ(WebAnimationTopLayer::_keepScrollOffsetY, c.keepPlace);
    }
}

TEST_F(WebAnimScreensTest, WatchOpensThePlayPopupAndPlayOpensTheMovieWithTheFilmOnce) {
    // Two films, so that the test can pick the second and notice if the first one's id is passed
    // on. The wide show period keeps both rows in the list.
    for (int id : {1, 2}) {
        MWebAnimation row;
        row.webAnimationId = id;
        row.seq = id;
        row.title = "Episode " + std::to_string(id);
        row.showStartDate = "2000-01-01 00:00:00";
        row.showEndDate = "2099-01-01 00:00:00";
        row.imageId = "images/webanim/thumb_" + std::to_string(id) + ".png";
        row.videoPath = "film" + std::to_string(id);
        row.previewVideoPath = "preview" + std::to_string(id);
        MWebAnimationDao::updateEntity(row);
    }
    std::vector<std::string> played;
    registered.push_back(SCENE_WEB_MOVIE);
    // A bare layer takes the movie screen's place and notes each film id it is handed. The builder
    // holds the local vector by reference, so it must not run after this test has ended.
    PelmoraSceneFactory::registerScreen(SCENE_WEB_MOVIE,
                                        [&](PelmoraSceneManager&, const PelmoraSceneFactory::Row&,
                                            SceneParameter* parameter) -> engine::Layer* {
                                            if (auto* p = dynamic_cast<WebMovieLayerParameter*>(parameter))
                                                played.push_back(p->url);
                                            return PelmoraCoreLayer::create();
                                        });
    recordScreen(SCENE_TOP_PAGE);
    app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    ASSERT_TRUE(settledOn(SCENE_TOP_PAGE));
    app->changeSceneExec(SceneBuildInfo(WebAnimationTopLayer::kSceneType, nullptr));
    ASSERT_TRUE(settledOn(WebAnimationTopLayer::kSceneType));
    WebAnimationTopLayer* list = find<WebAnimationTopLayer>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(pumpUntil([&] { return list->getTableView() != nullptr; }, 10s))
        << "built once the thumbnails are in";
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 2);

    // The second row as the table shows it: on the scene, where touches reach its thumbnail.
    engine::TableViewCell* row = list->getTableView()->cellAtIndex(1);
    ASSERT_TRUE(row);
    // The table's cell is only a holder, and the animation cell is one of its children.
    WebAnimCell* cell = nullptr;
    for (engine::Node* child : row->getChildren())
        if (auto* c = dynamic_cast<WebAnimCell*>(child)) cell = c;
    ASSERT_TRUE(cell);
    // The thumbnail's own touch: a tap that moves at most 10 points and ends on it watches;
    // a longer move, or an end outside, is a scroll of the list.
    const WebAnimCell::Callback watch = cell->getCallbackOnWatch();
    int watched = 0;
    cell->setCallbackOnWatch([&] { ++watched; });
    engine::Node* thumbnail = cell->getChildByName("movieImg");
    ASSERT_TRUE(thumbnail && thumbnail->getParent());
    // The thumbnail's position is in its parent's space, while touches are given in world
    // coordinates, so the parent does the conversion.
    const engine::Vec2 centre = thumbnail->getParent()->convertToWorldSpace(thumbnail->getPosition());
    // A whole displayed width away from the centre, which is half a width past the edge.
    const float outside = thumbnail->getContentSize().width * thumbnail->getScaleX();
    // A move of (6, 8) is exactly 10 points long and still watches. One of (8, 8) is about 11.3
    // and doesn't, even though that touch returns to the centre before it ends.
    const struct {
        const char* name;
        engine::Vec2 move, end;
        int watches;
    } taps[] = {
        {"a still tap", {0, 0}, {0, 0}, 1},
        {"a move of exactly 10", {6, 8}, {6, 8}, 1},
        {"a move past 10", {8, 8}, {0, 0}, 0},
        {"an end outside", {0, 0}, {outside, 0}, 0},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        watched = 0;
        const engine::Vec2 move = centre + t.move, end = centre + t.end;
        engine::input::touchBegan(0, centre.x, centre.y);
        engine::input::touchMoved(0, move.x, move.y);
        engine::input::touchEnded(0, end.x, end.y);
        EXPECT_EQ(watched, t.watches);
    }
    cell->setCallbackOnWatch(watch);
    cell->getCallbackOnWatch()();
    auto* popup = dynamic_cast<WebAnimPlayMoviePopup*>(list->getChildByName("pelmora-webanimation-popup"));
    ASSERT_TRUE(popup);
    // Play hands over the film's own path and preview would hand over "preview2". A single "film2"
    // in the list therefore shows both that the second row was used and that the second press did
    // nothing.
    testsupport::pressSelector(popup, "onClickedPlayButton", 0);
    testsupport::pressSelector(popup, "onClickedPreviewButton", 0); // only the first press acts
    ASSERT_TRUE(settledOn(SCENE_WEB_MOVIE));
    EXPECT_EQ(played, std::vector<std::string>{"film2"});
}

TEST_F(WebAnimScreensTest, TheNoticePopupsPageHasNoFileAccessNorBridgeAndGoesWithATapOutside) {
    FakeWebView web;
    recordScreen(SCENE_TOP_PAGE);
    app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    ASSERT_TRUE(settledOn(SCENE_TOP_PAGE));
    WebAnimIntroPopup* popup = WebAnimIntroPopup::createPopup();
    ASSERT_TRUE(popup);
    lastBuilt->addChild(popup);
    InformationDetailDto detail;
    detail.title = "About";
    detail.body = "<p>notice</p>";
    popup->setDispData(detail);
    int backs = 0;
    popup->setCallbackOnBack([&](WebAnimIntroPopup*) { ++backs; });
    popup->open();
    // The page appears only after the opening has finished, so its address, text and settings
    // can't be checked straight after open().
    ASSERT_TRUE(pumpUntil([&] { return web.shown; }, 5s)) << "shown once the popup has opened";
    EXPECT_EQ(web.baseUrl, PlatformUtils::getCachePath());
    EXPECT_NE(web.html.find("notice"), std::string::npos);
    // The whole map is compared, so one more setting changed before the page loads would fail the
    // test just as a missing one would.
    const std::map<std::string, bool> locked = {{"setAllowFileAccessFromFileURLs", false},
                                                {"setAllowUniversalAccessFromFileURLs", false},
                                                {"setJavaScriptInterfaceEnabled", false}};
    EXPECT_EQ(web.settingsAtLoad, locked); // where links open is left as it was
    // A point near the screen's corner, away from the popup. The touch end is passed to the popup
    // directly, without a touch begin.
    engine::Touch outside;
    outside.setTouchInfo(0, engine::Vec2(2, 2));
    popup->onTouchEnded(&outside, nullptr);
    EXPECT_FALSE(web.shown);
    // The web view has to be given up, not just hidden, and the back callback runs once.
    EXPECT_EQ(testsupport::TestAccess::webViewOf(*popup), nullptr);
    EXPECT_EQ(backs, 1);
}

} // namespace
