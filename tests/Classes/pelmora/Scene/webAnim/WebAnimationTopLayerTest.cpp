// The rows of the web animation list: the current animations by seq, then a header and the
// back numbers, only those in their show period. Against the fixture server: each notice is
// asked for once per screen (an animation's and the introduction apart), and a failed ask opens
// nothing and caches nothing; back lands on the newer of the prince top and the top page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

class WebAnimationTopLayerTest : public ::testing::Test {
protected:
    void TearDown() override {
        MWebAnimationDao::destroyInstance();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static void row(int id, int seq, int backNumber, const std::string& start, const std::string& end) {
        MWebAnimation r;
        r.webAnimationId = id;
        r.seq = seq;
        r.backNumberFlag = backNumber;
        r.showStartDate = start;
        r.showEndDate = end;
        MWebAnimationDao::updateEntity(r);
    }
    // The ids of the rows in table order, 0 for the header row, with their heights.
    static std::vector<std::pair<int, float>> rows(WebAnimationTopLayer* layer) {
        std::vector<std::pair<int, float>> out;
        for (ssize_t i = 0; i < layer->numberOfCellsInTableView(nullptr); ++i) {
            const MWebAnimation* r = layer->recordAt(i);
            out.emplace_back(r ? r->webAnimationId : 0, layer->tableCellSizeForIndex(nullptr, i).height);
        }
        return out;
    }
};

TEST_F(WebAnimationTopLayerTest, CurrentRowsBySeqThenAHeaderAndTheBackNumbers) {
    const std::string past = "2000-01-01 00:00:00";
    const std::string future = "2099-01-01 00:00:00";
    const std::int64_t now = DateUtil::timeValueOf("2026-06-01 10:00:00");
    TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; });
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> expected;
        void (*fill)(const std::string&, const std::string&);
    } cases[] = {
        {"none in period", {}, [](const std::string&, const std::string& f) { row(1, 1, 0, f, f); }},
        {"no back numbers",
         {{2, 135}, {1, 135}},
         [](const std::string& p, const std::string& f) {
             row(1, 5, 0, p, f);
             row(2, 3, 0, p, f);
         }},
        {"only back numbers",
         {{0, 35}, {3, 135}},
         [](const std::string& p, const std::string& f) { row(3, 1, 1, p, f); }},
        {"both, one ended and one not started",
         {{1, 135}, {0, 35}, {4, 135}, {3, 135}},
         [](const std::string& p, const std::string& f) {
             row(1, 1, 0, p, f);
             row(2, 2, 0, p, p);
             row(3, 9, 1, p, f);
             row(4, 2, 1, p, f);
             row(5, 1, 1, f, f);
         }},
        {"ending exactly now",
         {{6, 135}},
         [](const std::string& p, const std::string&) { row(6, 1, 0, p, "2026-06-01 10:00:00"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MWebAnimationDao::destroyInstance();
        c.fill(past, future);
        WebAnimationTopLayer* layer = WebAnimationTopLayer::create();
        layer->setDispItems();
        EXPECT_EQ(rows(layer), c.expected);
    }
}

// ---- the notices against the fixture server

using namespace std::chrono_literals;

constexpr const char* kDetail = "account/information/detail";
constexpr const char* kInfoPopup = "pelmora-webanimation-info-popup";

std::string detailReply(int id) {
    return R"({"status":0,"result":{"informationId":)" + std::to_string(id) +
           R"(,"title":"Notice","body":"<p>text</p>","zoomFlg":false}})";
}

WebAnimCell* firstCell(engine::Node* node) {
    if (auto* cell = dynamic_cast<WebAnimCell*>(node)) return cell;
    for (engine::Node* child : node->getChildren())
        if (WebAnimCell* found = firstCell(child)) return found;
    return nullptr;
}

class WebAnimationInfoTest : public screenfixture::ScreenRequestTest {
protected:
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
        MWebAnimationDao::destroyInstance();
        MAppConfigDao::destroyInstance();
    }
    // Asked for so far: the informationId of each detail request.
    std::vector<int> asked() const {
        std::vector<int> ids;
        for (const auto& r : server->requests())
            if (r.apiPath == kDetail && r.param)
                if (const cJSON* id = cJSON_GetObjectItemCaseSensitive(r.param.get(), "informationId"))
                    ids.push_back(cJSON_IsNumber(id) ? id->valueint : std::atoi(id->valuestring));
        return ids;
    }
    // The open notice closed (taken away) after the press; whether one opened.
    bool pressed(const std::function<void()>& press) {
        press();
        waitIdle();
        frames(5);
        engine::Node* popup = screen->getChildByName(kInfoPopup);
        if (popup) popup->removeFromParent();
        return popup != nullptr;
    }
    WebAnimationTopLayer* screen = nullptr;
};

TEST_F(WebAnimationInfoTest, EachNoticeIsAskedForOnceAndAFailureCachesNothing) {
    MWebAnimation row;
    row.webAnimationId = 1;
    row.seq = 1;
    row.informationId = 101;
    row.showStartDate = "2000-01-01 00:00:00";
    row.showEndDate = "2099-12-31 23:59:59";
    MWebAnimationDao::updateEntity(row);
    config("web_animation_introduction", "101");
    screen = openScreen<WebAnimationTopLayer>("ccbi/scene/webAnim/WebAnimationTopLayer");
    ASSERT_NE(screen, nullptr);
    waitIdle();
    screen->receivedMovieImages();
    frames(2);
    WebAnimCell* cell = firstCell(screen);
    ASSERT_NE(cell, nullptr);
    auto info = [cell] { cell->onClickedInfoButton(nullptr, 0); };
    auto* shortInfoButton =
        dynamic_cast<engine::ControlButton*>(testsupport::findNamed(screen, "btn_shortInfo"));
    ASSERT_NE(shortInfoButton, nullptr);
    auto shortInfo = [shortInfoButton] {
        shortInfoButton->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };

    // The first ask fails: nothing opens and nothing is kept.
    fixture::Fault refused;
    refused.replyStatus = 40;
    refused.count = 1;
    server->setReply(kDetail, detailReply(101));
    server->setFault(kDetail, refused);
    EXPECT_FALSE(pressed(info)) << "a failed ask opens no notice";
    if (screen->getCurrentPopup()) screen->hidePopup(false);
    frames(30);
    EXPECT_EQ(asked(), (std::vector<int>{101}));
    EXPECT_TRUE(pressed(info));
    EXPECT_EQ(asked(), (std::vector<int>{101, 101})) << "asked again after the failure";
    EXPECT_TRUE(pressed(info));
    EXPECT_EQ(asked(), (std::vector<int>{101, 101})) << "then kept for the screen";
    // The introduction is the same notice, but kept apart: asked once for itself.
    EXPECT_TRUE(pressed(shortInfo));
    EXPECT_TRUE(pressed(shortInfo));
    EXPECT_EQ(asked(), (std::vector<int>{101, 101, 101}));
}

// The list's height, and its coming back where it was left only when asked to and only when it
// still reaches that far; the ask is used once either way.
TEST_F(WebAnimationInfoTest, TheListComesBackWhereItWasLeftWhenAskedAndItStillReaches) {
    const auto fill = [](int count) {
        MWebAnimationDao::destroyInstance();
        for (int id = 1; id <= count; ++id) {
            MWebAnimation row;
            row.webAnimationId = id;
            row.seq = id;
            row.showStartDate = "2000-01-01 00:00:00";
            row.showEndDate = "2099-12-31 23:59:59";
            MWebAnimationDao::updateEntity(row);
        }
    };
    const auto open = [this] {
        screen = openScreen<WebAnimationTopLayer>("ccbi/scene/webAnim/WebAnimationTopLayer");
        if (!screen) return static_cast<PelmoraTableView*>(nullptr);
        waitIdle();
        screen->receivedMovieImages();
        frames(2);
        return screen->getTableView();
    };
    // How far the list is scrolled down from its top.
    const auto scrolled = [](PelmoraTableView* table) {
        return table->getContainer()->getContentSize().height - table->getViewSize().height +
               table->getContentOffset().y;
    };
    const auto leave = [this] {
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    };
    fill(10); // 1,350 points of rows
    PelmoraTableView* table = open();
    ASSERT_NE(table, nullptr);
    // From the header's place (390) down to the list area (60), and half the hidden banner (60).
    EXPECT_FLOAT_EQ(table->getViewSize().height, 360.f);
    const float range = table->getContainer()->getContentSize().height - table->getViewSize().height;
    ASSERT_GT(range, 400.f);
    EXPECT_FLOAT_EQ(scrolled(table), 0.f) << "a first visit opens at the top";
    table->setContentOffset(engine::Vec2(0, -range + 400.f), false);
    leave();
    EXPECT_FLOAT_EQ(WebAnimationTopLayer::_scrollOffsetY, 400.f) << "remembered on leaving";

    const struct {
        const char* name;
        bool keep;
        int rows;
        float shown;
    } cases[] = {{"not asked", false, 10, 0.f},
                 {"asked", true, 10, 400.f},
                 {"asked, the list now shorter", true, 3, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.rows);
        WebAnimationTopLayer::_scrollOffsetY = 400.f;
        WebAnimationTopLayer::_keepScrollOffsetY = c.keep;
        table = open();
        ASSERT_NE(table, nullptr);
        EXPECT_FLOAT_EQ(scrolled(table), c.shown);
        EXPECT_FALSE(WebAnimationTopLayer::_keepScrollOffsetY) << "the ask is used once";
        leave();
    }
}

// Back walks the history to the newer of the prince top and the top page, else the top page.
TEST_F(WebAnimationInfoTest, BackLandsOnTheNewerOfThePrinceTopAndTheTopPage) {
    const struct {
        const char* name;
        std::vector<int> history; // oldest first, this screen last
        int landing;
    } cases[] = {
        {"the prince top behind another screen",
         {SCENE_TOP_PAGE, SCENE_PRINCE_TOP, 33, 195},
         SCENE_PRINCE_TOP},
        {"the top page behind two screens", {SCENE_TOP_PAGE, 34, 33, 195}, SCENE_TOP_PAGE},
        {"neither", {34, 33, 195}, SCENE_TOP_PAGE},
        {"straight from the prince top", {SCENE_PRINCE_TOP, 195}, SCENE_PRINCE_TOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
        ApplicationManager* app = ApplicationManager::getInstance();
        app->clearSceneHistory();
        for (int type : c.history)
            app->pushSceneExec(SceneBuildInfo(type, nullptr));
        history->types.clear();
        screen = openScreen<WebAnimationTopLayer>("ccbi/scene/webAnim/WebAnimationTopLayer");
        ASSERT_NE(screen, nullptr);
        frames(30);
        screen->pressedBack(nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, 10s));
        EXPECT_EQ(history->types, std::vector<int>{c.landing});
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
        app->setSceneManager(manager);
    }
}

} // namespace
