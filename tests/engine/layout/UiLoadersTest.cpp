#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct Screen : Ref, LayoutMemberVariableAssigner, LayoutSelectorResolver {
    std::map<std::string, Node*> nodes;
    std::vector<std::string> pressed;

    bool onAssignCCBMemberVariable(Ref*, const char* name, Node* node) override {
        nodes[name] = node;
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const char* name) override {
        return std::string(name) == "onMenu:" ? menu_selector(Screen::onMenu) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(Ref*, const char* name) override {
        return std::string(name) == "btnEvent:" ? cccontrol_selector(Screen::btnEvent) : nullptr;
    }
    void onMenu(Ref*) { pressed.push_back("menu"); }
    void btnEvent(Ref*, unsigned int event) { pressed.push_back("button " + std::to_string(event)); }
};

const char* kLayout = R"({
  "pelmoraLayout": 1,
  "root": {"class": "Layer", "children": [
    {"class": "ControlButton", "member": {"name": "button"},
     "properties": {"position": [160, 100], "anchorPoint": [0.5, 0.5], "preferredSize": [120, 40],
                    "title|1": "OK", "title|2": "OK!", "titleColor|1": [255, 255, 0], "zoomOnTouchDown": false,
                    "ccControl": {"selector": "btnEvent:", "target": "owner", "events": 32}}},
    {"class": "ScrollView", "member": {"name": "scroll"},
     "properties": {"position": [0, 200], "contentSize": [320, 100], "containerSize": [320, 400], "direction": 1},
     "children": [{"class": "Node", "member": {"name": "row"}, "properties": {"position": [0, 380]}}]},
    {"class": "Menu", "member": {"name": "menu"}, "properties": {"position": [0, 0]}, "children": [
      {"class": "MenuItemImage", "member": {"name": "item"},
       "properties": {"position": [40, 500], "contentSize": [40, 40], "anchorPoint": [0.5, 0.5],
                      "block": {"selector": "onMenu:", "target": "owner"}}}]}
  ]}
})";

} // namespace

class UiLoadersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        screen = new Screen();
        auto* reader = new LayoutReader(NodeLoaderLibrary::getInstance(), screen, screen);
        root = reader->readNodeGraphFromData(kLayout, screen, Size::ZERO, "ui-loaders");
        reader->release();
        if (root) scene->addChild(root);
        frames(1);
    }
    void TearDown() override {
        input::reset();
        EngineFixture::TearDown();
        screen->release();
    }
    Screen* screen = nullptr;
    Node* root = nullptr;
};

TEST_F(UiLoadersTest, ButtonPropertiesAndItsControlSelector) {
    ASSERT_NE(root, nullptr);
    auto* button = dynamic_cast<ControlButton*>(screen->nodes["button"]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), "OK");
    EXPECT_EQ(button->getTitleForState(Control::State::HIGH_LIGHTED), "OK!");
    EXPECT_EQ(button->getPreferredSize(), Size(120, 40));
    input::tap(160, 100);
    EXPECT_EQ(screen->pressed, std::vector<std::string>{"button 32"}) << "bound to touch up inside only";
    input::tap(10, 10);
    EXPECT_EQ(screen->pressed.size(), 1u);
}

TEST_F(UiLoadersTest, ScrollViewTakesItsViewSizeAndItsChildrenGoToTheContainer) {
    ASSERT_NE(root, nullptr);
    auto* scroll = dynamic_cast<ScrollView*>(screen->nodes["scroll"]);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), Size(320, 100));
    EXPECT_EQ(scroll->getContentSize(), Size(320, 400));
    EXPECT_EQ(scroll->getDirection(), ScrollView::Direction::VERTICAL);
    EXPECT_EQ(screen->nodes["row"]->getParent(), scroll->getContainer());
}

TEST_F(UiLoadersTest, MenuItemBlockFiresOnRelease) {
    ASSERT_NE(root, nullptr);
    ASSERT_NE(dynamic_cast<Menu*>(screen->nodes["menu"]), nullptr);
    ASSERT_NE(dynamic_cast<MenuItemImage*>(screen->nodes["item"]), nullptr);
    input::tap(40, 500);
    EXPECT_EQ(screen->pressed, std::vector<std::string>{"menu"});
}
