// The suggestion box list against the fixture server: which suggestions a tab lists and in
// what order, the login first when the menus are hidden, tabs inert while loading, one detail
// for two quick taps with the server's body shown without a file base, and the back key.
#include "Classes/pelmora/Scene/help/SuggestionboxListLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/parts/help/SuggestionboxParts.h"
#include "tests/Classes/pelmora/parts/common/FakeWebView.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Holds just the fields that listOf() is tested on. Platform 0 is the default, and only one record
// of the rules test differs from it.
MSuggestionbox box(int id, int status, int priority, int platform = 0) {
    MSuggestionbox b;
    b.suggestionId = id;
    b.status = status;
    b.priority = priority;
    b.platform = platform;
    return b;
}

std::vector<int> ids(const std::vector<MSuggestionbox>& list) {
    std::vector<int> out;
    for (const MSuggestionbox& b : list)
        out.push_back(b.suggestionId);
    return out;
}

TEST(SuggestionboxListRules, ATabListsItsOwnByPriority) {
    // Tab 0 takes status 0, highest priority first: 1 (3), then 3 and 4 (both 2), then 2 (1).
    // Equal priorities keep their given order. Record 5 would lead with its 9, but its platform 2
    // keeps it out.
    const std::vector<MSuggestionbox> all = {box(1, 0, 3),    box(2, 0, 1), box(3, 0, 2), box(4, 0, 2),
                                             box(5, 0, 9, 2), box(6, 1, 5), box(7, 4, 5), box(8, -1, 5)};
    struct Case {
        int tab;
        std::vector<int> ids;
    } cases[] = {{0, {1, 3, 4, 2}}, {1, {6}}, {2, {}}, {3, {}}}; // statuses 4 and -1 in no tab
    for (const Case& c : cases)
        EXPECT_EQ(ids(SuggestionboxListLayer::listOf(all, c.tab)), c.ids) << c.tab;
}

// Gives the list a server with one suggestion for each of the first two tabs, a login reply and a
// fake web view for the detail's body. The tests drive the layer through open() and then call its
// handlers directly.
class SuggestionboxListLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        web = std::make_unique<FakeWebView>();
        // Suggestion 11 has status 0 and a body, so it is the one for the detail tests. Suggestion
        // 12 has status 1 and belongs to the second tab.
        server->setReply(
            "suggestionbox/common/top",
            R"({"status":0,"result":{"suggestionBoxs":[)"
            R"({"suggestionId":11,"priority":1,"status":0,"title":"Faster loads","body":"<p>Soon</p>",)"
            R"("startDate":"2026-01-01 10:00:00","newMarkEndDate":"2000-01-01 00:00:00"},)"
            R"({"suggestionId":12,"priority":2,"status":1,"title":"Dark mode","body":""}]}})");
        server->setReply("account/login", R"({"status":0,"result":{}})");
    }
    void TearDown() override {
        web.reset();
        // The flag sits in a singleton that outlives the test, so the hidden menus of one test are
        // turned back on for the next.
        ConfigSuggestionboxTop::getInstance()->setIsVisibleMenu(true);
        StartupRoadFixture::TearDown();
    }
    SuggestionboxListLayer* open(bool menus) {
        // Set before the change, as the screen decides by this flag whether to log in first and
        // whether to show the menus.
        ConfigSuggestionboxTop::getInstance()->setIsVisibleMenu(menus);
        app->changeSceneExec(SceneBuildInfo(SCENE_SUGGESTIONBOX_TOP, nullptr));
        SuggestionboxListLayer* layer = nullptr;
        pumpUntil(
            [&] {
                engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                if (!scene) return false;
                for (engine::Node* child : scene->getChildren())
                    if ((layer = dynamic_cast<SuggestionboxListLayer*>(child))) break;
                // An idle scene is not enough. The tabs do nothing until the server's list has
                // arrived, so the loading has to be over too.
                return layer && idle() && !layer->isLoading();
            },
            10s);
        frames(20);
        return layer;
    }
    // Compares whole paths, unlike a search for a part of one, so a longer path with the same
    // beginning is not counted.
    long sent(const char* path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), path);
    }
    std::unique_ptr<FakeWebView> web;
};

// A title too long for its place pushes the separator down and the header up by the same
// amount, and the row grows by it: the next row never covers the title.
TEST_F(SuggestionboxListLayerTest, ALongTitleGrowsItsRow) {
    auto layout = [](const std::string& title) {
        // The cell is built outside any scene, and the reference holds it until the lambda ends.
        // The numbers are therefore copied out before the return.
        engine::RefPtr<SuggestionboxCellNode> cell(SuggestionboxCellNode::createFromFile());
        EXPECT_NE(cell.get(), nullptr);
        MSuggestionbox record = box(1, 1, 0);
        record.title = title;
        if (cell) cell->setDispData(record);
        struct {
            float separator = 0, header = 0, height = 0;
        } out;
        // The lambda returns a value, so it cannot use ASSERT, which needs a void function. It
        // records the failure with EXPECT and hands back zeros.
        if (!cell) return out;
        engine::Node* separator = findNamed(cell.get(), "_separatorBaseNode");
        engine::Node* header = findNamed(cell.get(), "_headerBaseNode");
        EXPECT_TRUE(separator && header);
        if (!separator || !header) return out;
        out.separator = separator->getPositionY();
        out.header = header->getPositionY();
        out.height = cell->getContentSize().height;
        return out;
    };
    const auto shortRow = layout("Short");
    std::string tall;
    for (int i = 0; i < 12; ++i)
        tall += "A long line of the title\n";
    const auto tallRow = layout(tall);
    EXPECT_FLOAT_EQ(shortRow.separator, 0);
    // The separator moves down from 0, so its negated position is the growth. At -120 the header
    // must be 120 higher and the row 120 taller than with the short title.
    const float d = -tallRow.separator;
    // Without this check a row that never grew would pass the two comparisons below with d = 0.
    EXPECT_GT(d, 0);
    EXPECT_FLOAT_EQ(tallRow.header, shortRow.header + d);
    EXPECT_FLOAT_EQ(tallRow.height, shortRow.height + d);
}

TEST_F(SuggestionboxListLayerTest, WithoutMenusItLogsInFirst) {
    SuggestionboxListLayer* layer = open(false);
    ASSERT_NE(layer, nullptr);
    const std::vector<std::string> paths = server->apiPaths();
    const auto login = std::find(paths.begin(), paths.end(), "account/login");
    const auto top = std::find(paths.begin(), paths.end(), "suggestionbox/common/top");
    // Both paths must be found before their positions are compared, since a missing one would
    // count as the end of the list.
    ASSERT_NE(login, paths.end());
    ASSERT_NE(top, paths.end());
    EXPECT_LT(login - paths.begin(), top - paths.begin());
    EXPECT_EQ(named("btn_top"), nullptr) << "no global menu";
    EXPECT_FALSE(named("_releasedTabButton")->isVisible()) << "the selected tab hides its button";
    EXPECT_TRUE(named("_nodeReleased")->isVisible());
    // Calls the button's handler directly and expects the tab to switch within the call, with no
    // frames run before the checks.
    layer->onClickedScheduledTabButton(nullptr, 32);
    EXPECT_EQ(layer->getCurrentTab(), 1);
    EXPECT_TRUE(named("_nodeReleaseSchedule")->isVisible());
    EXPECT_FALSE(named("_nodeReleased")->isVisible());
    EXPECT_EQ(sent("suggestionbox/common/top"), 1) << "a tab does not ask again";
}

TEST_F(SuggestionboxListLayerTest, OneDetailForTwoTapsAndTheBodyWithoutAFileBase) {
    SuggestionboxListLayer* layer = open(true);
    ASSERT_NE(layer, nullptr);
    const MSuggestionbox record = ConfigSuggestionboxTop::getInstance()->getMSuggestionboxById(11);
    testsupport::TestAccess::detailTapped(*layer, record);
    // The second tap follows with no frame in between, at a time when the first popup cannot have
    // finished opening.
    testsupport::TestAccess::detailTapped(*layer, record);
    frames(30);
    int popups = 0;
    // Counted over all children, because a lookup by name would return one popup even if there
    // were two.
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<SuggestionboxDetailPopup*>(child)) ++popups;
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(layer->getIsLock()) << "free again once open";
    ASSERT_TRUE(web->shown);
    EXPECT_NE(web->html.find("Soon"), std::string::npos);
    EXPECT_EQ(web->baseUrl, "") << "the server's html reaches no device file";
    layer->keyBackClicked(nullptr);
    // Checked before any frame runs, so the native view must be hidden by the key press itself and
    // not at the end of the closing animation.
    EXPECT_FALSE(web->shown) << "the web view goes before the popup closes";
    frames(20);
    EXPECT_EQ(layer->getChildByName("SuggestionboxDetailPopup"), nullptr);
    // The key was spent on the popup, so the list stays on screen.
    EXPECT_EQ(currentType(), SCENE_SUGGESTIONBOX_TOP);
}

// The back key while the detail opens closes it before its opening completes; the list takes a
// detail tap again afterwards.
TEST_F(SuggestionboxListLayerTest, ADetailClosedWhileOpeningFreesTheList) {
    SuggestionboxListLayer* layer = open(true);
    ASSERT_NE(layer, nullptr);
    const MSuggestionbox record = ConfigSuggestionboxTop::getInstance()->getMSuggestionboxById(11);
    testsupport::TestAccess::detailTapped(*layer, record);
    // Waits only until the popup has been added and runs no further frames, to catch it in the
    // middle of its opening.
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName("SuggestionboxDetailPopup") != nullptr; }, 2s));
    auto* popup = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName("SuggestionboxDetailPopup"));
    ASSERT_NE(popup, nullptr);
    // The test is about this state. Were the popup already open, the closing below would be the
    // ordinary one.
    ASSERT_EQ(popup->getState(), PelmoraPopupBase::kOpening);
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(layer->getChildByName("SuggestionboxDetailPopup"), nullptr);
    // The tap locks the list until the detail is open. That moment never comes here, so the
    // closing has to release the lock instead.
    EXPECT_FALSE(layer->getIsLock());
    testsupport::TestAccess::detailTapped(*layer, record);
    frames(30);
    EXPECT_NE(layer->getChildByName("SuggestionboxDetailPopup"), nullptr) << "the next tap opens it";
}

} // namespace
