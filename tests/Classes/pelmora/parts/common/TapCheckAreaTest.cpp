/*
 * Puts a touch-claiming area over a scene that has its own listener and checks which of the two
 * receives each tap. The area decides when a touch begins: one it claims is swallowed and later
 * reaches the ended callback, one it declines goes on to the scene. The counts run on through a
 * test, so each expectation includes the taps before it.
 */
#include "Classes/pelmora/parts/common/TapCheckArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class TapCheckAreaTest : public PartsFixture {};

TEST_F(TapCheckAreaTest, ClaimsOnlyTouchesBeginningInside) {
    int below = 0;
    // Bound to the scene itself, this listener is asked after the area, which is drawn above it.
    // Its count therefore rises exactly when the area has let a touch through.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    TapCheckArea* area = TapCheckArea::create();
    area->setContentSize(engine::Size(100, 100));
    area->setPosition(engine::Vec2(50, 50));
    scene->addChild(area);
    std::vector<std::string> log;
    area->callbackOnTouchEnded([&](engine::Touch*, engine::Event*) { log.push_back("ended"); });
    // The area covers 50 to 150 on both axes, so (10, 10) misses it and (100, 100) hits it.
    engine::input::tap(10, 10);
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(log.empty());
    engine::input::tap(100, 100); // no began callback: claimed and swallowed
    EXPECT_EQ(below, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
    // A began callback that returns false gives the touch up even inside the box: the scene's
    // count rises to 2 and no second "ended" is logged.
    area->callbackOnTouchBegan([&](engine::Touch*, engine::Event*) { return false; });
    engine::input::tap(100, 100);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(log.size(), 1u);
}

// The area's box is in its parent's space: under a moved parent a touch is judged where the
// area shows, not where its own position would be on the screen.
TEST_F(TapCheckAreaTest, TheBoxIsJudgedInTheParentsSpace) {
    auto* holder = engine::Node::create();
    holder->setPosition(engine::Vec2(200, 200));
    scene->addChild(holder);
    TapCheckArea* area = TapCheckArea::create();
    area->setContentSize(engine::Size(50, 50));
    holder->addChild(area);
    int ended = 0;
    area->callbackOnTouchEnded([&](engine::Touch*, engine::Event*) { ++ended; });
    const struct {
        float x, y;
        int ended;
    } cases[] = {{20, 20, 0}, {220, 220, 1}, {260, 260, 1}};
    // With its parent at (200, 200) the area shows from 200 to 250. The tap at 20 would hit only
    // if the parent's position were ignored, and 260 lies past the far edge, so the running total
    // stays at 1.
    for (const auto& c : cases) {
        engine::input::tap(c.x, c.y);
        EXPECT_EQ(ended, c.ended) << c.x << "," << c.y;
    }
}
