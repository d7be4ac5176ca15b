// The help list on a running director, over the game's help list file: rows of the selected
// entry, a row down to its child's list and back up to the parent, back from the top list to
// the screen that opened help, the menus as help was opened, and a row that a scrolling
// touch does not open, with one listener however often it enters.
#include "Classes/pelmora/Scene/help/HelpListLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/help/HelpMenuListItem.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

class HelpListLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        ConfigHelp::destroyInstance();
        recordScreen(SCENE_MISSION_TOP);
    }
    void TearDown() override {
        ConfigHelp::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    HelpListLayer* list() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<HelpListLayer*>(child)) return layer;
        return nullptr;
    }
    // Waits for a settled list of the entry, another than the one left (held meanwhile, so
    // that the new list cannot take its address).
    HelpListLayer* listOf(const std::string& code, engine::RefPtr<HelpListLayer> left = nullptr) {
        HelpListLayer* layer = nullptr;
        pumpUntil(
            [&] {
                layer = list();
                return layer && layer != left.get() && idle() &&
                       ConfigHelp::getInstance()->selectHelpCode == code;
            },
            10s);
        frames(30);
        return layer;
    }
    static std::vector<std::string> rows(HelpListLayer* layer) {
        std::vector<std::string> codes;
        if (!layer || !layer->getTableView()) return codes;
        const ssize_t n = layer->numberOfCellsInTableView(layer->getTableView());
        for (ssize_t i = 0; i < n; ++i) {
            ConfigHelp::getInstance(); // the rows read the selection
            codes.push_back(ConfigHelp::getInstance()->getTransitionHelpCode(static_cast<int>(i)));
        }
        return codes;
    }
    // Help list "1" opened from the mission top, the screen it goes back to.
    void openFromMissionTop(HelpListLayer*& top) {
        app->changeSceneExec(SceneBuildInfo(SCENE_MISSION_TOP, nullptr));
        ASSERT_TRUE(reach(SCENE_MISSION_TOP));
        pumpUntil([&] { return idle(); }, 5s);
        ConfigHelp::getInstance()->setHelpConfig("1", SCENE_MISSION_TOP, false, false);
        app->changeSceneExec(SceneBuildInfo(SCENE_HELP_LIST, nullptr));
        top = listOf("1");
        ASSERT_NE(top, nullptr);
    }
    HelpMenuListItem* row(HelpListLayer* layer, const std::string& code) const {
        engine::Node* found = nullptr;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            for (engine::Node* child : node->getChildren()) {
                if (auto* item = dynamic_cast<HelpMenuListItem*>(child);
                    item && item->getNextHelpCode() == code)
                    found = item;
                walk(child);
            }
        };
        walk(layer);
        return dynamic_cast<HelpMenuListItem*>(found);
    }
};

TEST_F(HelpListLayerTest, DownToAChildListAndBackUpToWhereHelpWasOpened) {
    HelpListLayer* top = nullptr;
    ASSERT_NO_FATAL_FAILURE(openFromMissionTop(top));
    EXPECT_EQ(rows(top), (std::vector<std::string>{"1-12", "1-15", "1-17", "30"}));
    EXPECT_EQ(top->getScrollBar(), nullptr) << "four rows fit";
    EXPECT_EQ(named("btn_top"), nullptr) << "help opened without the menus";

    testsupport::TestAccess::openEntry(*top, "1-15");
    top->keyBackClicked(nullptr); // the back key while the list is leaving: nothing
    HelpListLayer* rules = listOf("1-15", top);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rows(rules), (std::vector<std::string>{"1-15-6", "1-15-8", "1-15-9", "1-15-10", "1-15-11"}));

    rules->keyBackClicked(nullptr);
    HelpListLayer* again = listOf("1", rules);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(rows(again).size(), 4u);
    // "1" has no parent in the table: the selection stays, the history leads out of help.
    again->pressedBack(nullptr);
    EXPECT_TRUE(reach(SCENE_MISSION_TOP));
    EXPECT_EQ(ConfigHelp::getInstance()->selectHelpCode, "1");
}

// The change back is dropped (the screen to return to cannot be built): after the popup the
// list takes the back again.
TEST_F(HelpListLayerTest, ADroppedChangeAfterBackLetsTheListLeaveAgain) {
    HelpListLayer* top = nullptr;
    ASSERT_NO_FATAL_FAILURE(openFromMissionTop(top));
    testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_MISSION_TOP);
    top->pressedBack(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return top->getCurrentPopup() != nullptr && idle(); }, 10s))
        << "the screen could not be opened";
    frames(10);
    top->getCurrentPopup()->pressButton(0);
    frames(15);
    ASSERT_EQ(currentType(), SCENE_HELP_LIST);
    recordScreen(SCENE_MISSION_TOP);
    top->pressedBack(nullptr);
    EXPECT_TRUE(reach(SCENE_MISSION_TOP)) << "back works again";
}

TEST_F(HelpListLayerTest, ACodeTheTableLacksLeadsNowhere) {
    ConfigHelp::getInstance()->setHelpConfig("1", SCENE_MISSION_TOP);
    app->changeSceneExec(SceneBuildInfo(SCENE_HELP_LIST, nullptr));
    HelpListLayer* top = listOf("1");
    ASSERT_NE(top, nullptr);
    testsupport::TestAccess::openEntry(*top, "1-999");
    frames(60);
    EXPECT_EQ(ConfigHelp::getInstance()->selectHelpCode, "1");
    EXPECT_EQ(list(), top) << "no scene change";
    testsupport::TestAccess::openEntry(*top, "1-15");
    EXPECT_NE(listOf("1-15", top), nullptr) << "a known code still opens";
}

TEST_F(HelpListLayerTest, ARowThatScrollsDoesNotOpen) {
    ConfigHelp::getInstance()->setHelpConfig("1", SCENE_MISSION_TOP);
    app->changeSceneExec(SceneBuildInfo(SCENE_HELP_LIST, nullptr));
    HelpListLayer* top = listOf("1");
    ASSERT_NE(top, nullptr);
    HelpMenuListItem* guilds = row(top, "1-12");
    ASSERT_NE(guilds, nullptr);
    std::vector<std::string> opened;
    guilds->setCallbackOnClick([&](std::string code) { opened.push_back(code); });
    // Entered again, as a row whose cell comes back: it keeps one listener.
    guilds->onExit();
    guilds->onEnter();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::Node* button = findNamed(guilds, "_helpMenuButton");
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Touch touch;
    std::vector<engine::Touch*> touches{&touch};
    engine::EventTouch event;
    event.setTouches(touches);
    auto send = [&](engine::EventTouch::EventCode code, engine::Vec2 where) {
        touch.setTouchInfo(0, where);
        event.setEventCode(code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    };
    struct Case {
        float moved;
        bool opens;
    } cases[] = {{0.f, true}, {6.f, true}, {7.f, false}};
    for (const Case& c : cases) {
        opened.clear();
        dispatcher->setRecordingTouchTakers(true);
        send(engine::EventTouch::EventCode::BEGAN, at);
        const engine::EventDispatcher::TouchTakers takers = dispatcher->takeTouchTakers();
        dispatcher->setRecordingTouchTakers(false);
        EXPECT_EQ(std::count_if(takers.claimed.begin(), takers.claimed.end(),
                                [&](const engine::RefPtr<engine::Node>& n) { return n.get() == guilds; }),
                  1)
            << "one listener of the row";
        EXPECT_TRUE(top->getTableView()->isDragging()) << "the list under the row sees the touch too";
        send(engine::EventTouch::EventCode::MOVED, engine::Vec2(at.x, at.y + c.moved));
        send(engine::EventTouch::EventCode::MOVED, at);
        send(engine::EventTouch::EventCode::ENDED, at);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{"1-12"} : std::vector<std::string>{}) << c.moved;
        EXPECT_EQ(guilds->hasTouchMoved(), !c.opens);
        frames(30);
    }
}

} // namespace
