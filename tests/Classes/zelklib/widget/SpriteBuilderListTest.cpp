/*
 * Checks list buttons, their container and the scroll view around them. Buttons report to a
 * counting delegate, depending on where they lie in the view's visible band. The container is
 * filled through its contentMakeData hook on each reload and then animated item by item, while the
 * scroll view is tested with touches handed to it directly.
 */
#include "Classes/zelklib/widget/SpriteBuilderList.h"

#include <gtest/gtest.h>

#include "engine/events/Touch.h"
#include "tests/support/EngineFixture.h"

namespace {
// Only presses are counted; the other notifications are accepted and dropped.
struct Presses : SpriteBuilderListButtonDelegate {
    int count = 0;
    void onListButtonPressed(SpriteBuilderListButton*) override { ++count; }
    void onListButtonHighlighted(SpriteBuilderListButton*) override {}
    void onListButtonUnhighlighted(SpriteBuilderListButton*) override {}
    void onListButtonLongPressed(SpriteBuilderListButton*) override {}
    void onListButtonReleased(SpriteBuilderListButton*) override {}
};

struct Filled : SpriteBuilderListContainer {
    int made = 0, in = 0;
    static Filled* create() { return engine::createAutoreleased<Filled>(); }
    void contentMakeData() override {
        ++made;
        // Appends without clearing, so the count after a second reload shows whether the container
        // emptied itself first.
        for (int i = 0; i < 3; ++i)
            m_contentData.emplace_back(i);
    }
    void menuSceneInAnimetion(engine::Node*, int) override { ++in; }
};
} // namespace

class SpriteBuilderListTest : public EngineFixture {};

TEST_F(SpriteBuilderListTest, ButtonPressesOnlyInsideTheVisibleBand) {
    auto* view = engine::ScrollView::create(engine::Size(320, 200));
    view->setPosition(engine::Vec2(0, 100)); // visible band y 100..300
    scene->addChild(view);
    Presses presses;
    // Part of a button inside the band is enough. With a height of 20 and a centred anchor, a
    // button at 95 spans 85 to 105 and crosses the lower edge at 100, while one at 85 ends at 95,
    // below it. At the top, 305 reaches down to 295 and 315 only to 305.
    struct Case {
        float y;
        bool reported;
    } cases[] = {{200, true}, {95, true}, {85, false}, {315, false}, {305, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        auto* button = SpriteBuilderListButton::create();
        button->setContentSize(engine::Size(50, 20));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        view->getContainer()->addChild(button);
        // Converted from scene to container coordinates, so the case's y holds whatever the
        // container's offset is. The button is already in the container here.
        button->setPosition(view->getContainer()->convertToNodeSpace(engine::Vec2(100, c.y)));
        button->setDelegate(&presses);
        // The delegate is shared by all cases, so only the difference counts.
        const int before = presses.count;
        button->pressedButton(button, 0);
        EXPECT_EQ(presses.count - before, c.reported ? 1 : 0);
    }
}

TEST_F(SpriteBuilderListTest, ContainerReloadsAndAnimates) {
    auto* view = engine::ScrollView::create(engine::Size(320, 200));
    scene->addChild(view);
    Filled* container = Filled::create();
    view->getContainer()->addChild(container);
    container->reloadContainer();
    EXPECT_EQ(container->getButtonNum(), 3);
    container->reloadContainer(); // emptied first
    EXPECT_EQ(container->getContentCount(), 3);
    container->callMenuSceneIn(1);
    EXPECT_EQ(container->in, 0);
    container->callMenuSceneIn(0);
    // One call for each of the three items; the argument 1 above reached none.
    EXPECT_EQ(container->in, 3);
    // It takes no colour or opacity, and reads black and transparent even under a parent
    // that cascades them.
    view->getContainer()->setCascadeColorEnabled(true);
    view->getContainer()->setCascadeOpacityEnabled(true);
    view->getContainer()->setColor(engine::Color3B(10, 20, 30));
    view->getContainer()->setOpacity(100);
    container->setColor(engine::Color3B(1, 2, 3));
    container->setOpacity(7);
    // Read through the base class, as other nodes would see the container.
    for (const engine::Node* n : {static_cast<const engine::Node*>(container)}) {
        EXPECT_EQ(n->getDisplayedColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(n->getDisplayedOpacity(), 0);
        EXPECT_EQ(n->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(n->getOpacity(), 0);
        EXPECT_FALSE(n->isCascadeColorEnabled());
    }
}

TEST_F(SpriteBuilderListTest, LockedScrollViewClaimsNoTouch) {
    auto* view = SpriteBuilderListScrollView::create(engine::Size(200, 200));
    scene->addChild(view);
    // The width asked for, 200, is replaced.
    EXPECT_FLOAT_EQ(view->getViewSize().width, 320); // the design width
    view->setTouchLockFlag(true);
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(10, 10));
    EXPECT_FALSE(view->onTouchBegan(&touch, nullptr));
    view->onTouchMoved(&touch, nullptr);
    // The lock refuses the touch, yet the move flag reads true after the move.
    EXPECT_TRUE(view->getMoveFlag());
}
