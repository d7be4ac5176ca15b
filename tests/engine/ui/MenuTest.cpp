/*
 * Drives a menu of two items through simulated touches and checks which item callbacks run, in
 * what state the menu is left, and how a press is shown. The fixture builds the menu anew for each
 * test and its item callbacks append to one shared list, so a test reads that list to see what was
 * activated. Further tests cover disabling, selector targets with label items, removal from inside
 * a callback, and horizontal alignment.
 */
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "tests/engine/ui/WidgetTestSupport.h"

namespace engine::testing {
namespace {

struct Target : Ref {
    void onPressed(Ref*) { ++pressed; }
    int pressed = 0;
};

// Two 100x40 items in a menu at the window centre (160, 240): "a" covers world
// x 110..210, y 220..260; "b" the same x and y 320..360.
class MenuTest : public UiTest {
protected:
    // The base setup runs first because the menu is added to its scene below. The item list passed
    // to Menu::create ends with nullptr, which marks its end.
    void SetUp() override {
        UiTest::SetUp();
        a = MenuItem::create([this](Ref*) { activated.push_back("a"); });
        b = MenuItem::create([this](Ref*) { activated.push_back("b"); });
        for (MenuItem* item : {a, b})
            item->setContentSize(Size(100, 40));
        b->setPosition(0, 100);
        menu = Menu::create(a, b, nullptr);
        scene->addChild(menu);
    }
    Menu* menu = nullptr;
    MenuItem* a = nullptr;
    MenuItem* b = nullptr;
    std::vector<std::string> activated;
};

TEST_F(MenuTest, ActivatesTheItemUnderTheFingerAtRelease) {
    struct Case {
        const char* name;
        Vec2 from;
        std::vector<Vec2> through;
        std::vector<std::string> activated;
    };
    const Case cases[] = {
        {"tap a", {160, 240}, {}, {"a"}},
        {"tap b", {120, 350}, {}, {"b"}},
        {"released off every item", {160, 240}, {{300, 240}}, {}},
        {"left and came back", {160, 240}, {{300, 240}, {200, 250}}, {"a"}},
        {"slid from a to b", {160, 240}, {{160, 340}}, {"b"}},
        {"began off every item", {20, 20}, {{160, 240}}, {}},
    };
    // The cases share one menu, so the list is cleared each time, and the WAITING and unselected
    // checks show that no case leaves state behind for the next.
    for (const Case& c : cases) {
        activated.clear();
        swipe(1, c.from, c.through);
        EXPECT_EQ(activated, c.activated) << c.name;
        EXPECT_EQ(menu->getState(), Menu::State::WAITING) << c.name;
        EXPECT_FALSE(a->isSelected());
        EXPECT_FALSE(b->isSelected());
    }
}

TEST_F(MenuTest, SelectedWhileHeldAndSwallowed) {
    int below = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        return true;
    };
    // This listener stands behind the menu and counts only touches that get past it: the touch on
    // "a" leaves it at 0, the later tap off the items raises it to 1.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);
    input::touchBegan(1, 160, 240);
    EXPECT_TRUE(a->isSelected());
    EXPECT_NE(dump(a).find("selected=true"), std::string::npos) << dump(a);
    input::touchEnded(1, 160, 240);
    EXPECT_EQ(below, 0);
    input::tap(20, 20); // not on an item: the touch passes on
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, DisabledItemsAndMenusIgnoreTouches) {
    a->setEnabled(false);
    input::tap(160, 240);
    EXPECT_TRUE(activated.empty());
    EXPECT_NE(dump(a).find("enabled=false"), std::string::npos);
    // Item and menu are disabled in turn, each with the other enabled, so each flag is shown to
    // block touches by itself.
    a->setEnabled(true);
    menu->setEnabled(false);
    input::tap(160, 240);
    EXPECT_TRUE(activated.empty());
    menu->setEnabled(true);
    input::tap(160, 240);
    EXPECT_EQ(activated, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, TargetSelectorAndLabelItems) {
    Target target;
    MenuItemLabel* label = MenuItemLabel::create(Label::createWithSystemFont("Go", "", 20), &target,
                                                 menu_selector(Target::onPressed));
    ASSERT_NE(label, nullptr);
    label->setPosition(0, -100);
    menu->addChild(label);
    Size s = label->getContentSize();
    // The label item sits 100 below the centre, at world y 140. The tap lands a quarter of its
    // height above that, off its exact middle.
    input::tap(160, 140 + s.height / 4);
    EXPECT_EQ(target.pressed, 1);
    EXPECT_NE(dump(label).find("text=Go"), std::string::npos);
    label->setEnabled(false);
    // The extra parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(label->getLabel()->getColor(), (Color3B{126, 126, 126}));
}

TEST_F(MenuTest, ItemCallbackMayRemoveTheMenu) {
    a->setCallback([this](Ref*) { menu->removeFromParent(); });
    input::tap(160, 240);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // One more frame runs after the menu was removed during its own touch handling; the fixture's
    // pointers must not be used from here on.
    frames(1);
}

TEST_F(MenuTest, AlignsItemsHorizontallyAroundTheCentre) {
    // Two widths of 100 without padding span -100..100, so the centres fall at -50 and 50. The row
    // also pulls "b" down from y 100 to 0.
    menu->alignItemsHorizontallyWithPadding(0);
    EXPECT_FLOAT_EQ(a->getPositionX(), -50);
    EXPECT_FLOAT_EQ(b->getPositionX(), 50);
    EXPECT_FLOAT_EQ(b->getPositionY(), 0);
}

} // namespace
} // namespace engine::testing
