// The node that hands every touch over it to a table view without taking it from the nodes
// below, once per touch however often the node leaves and enters again.
#include "Classes/pelmora/parts/prince/ClickEventNode.h"

#include <gtest/gtest.h>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "engine/ui/TableView.h"
#include "tests/support/EngineFixture.h"

namespace {

// Counts what the node hands over; it is never in the scene itself.
class CountingTableView : public engine::TableView {
public:
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    void onTouchMoved(engine::Touch*, engine::Event*) override { ++moved; }
    void onTouchEnded(engine::Touch*, engine::Event*) override { ++ended; }
    void onTouchCancelled(engine::Touch*, engine::Event*) override { ++cancelled; }
    int began = 0, moved = 0, ended = 0, cancelled = 0;
};

class ClickEventNodeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        table = new CountingTableView();
        node = ClickEventNode::create();
        node->setContentSize(engine::Size(200, 200));
        node->setTableView(table);
        scene->addChild(node);
        // A node below still hears the touch: the forwarding swallows nothing.
        below = engine::Node::create();
        scene->addChild(below, -1);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++belowBegan;
            return true;
        };
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    }
    void TearDown() override {
        node->setTableView(nullptr);
        table->release();
        EngineFixture::TearDown();
    }
    void drag() {
        engine::input::touchBegan(1, 50, 50);
        engine::input::touchMoved(1, 50, 80);
        engine::input::touchEnded(1, 50, 80);
    }

    CountingTableView* table = nullptr;
    ClickEventNode* node = nullptr;
    engine::Node* below = nullptr;
    int belowBegan = 0;
};

TEST_F(ClickEventNodeTest, EveryPhaseReachesTheTableOnceAndTheNodesBelowToo) {
    drag();
    EXPECT_EQ(table->began, 1);
    EXPECT_EQ(table->moved, 1);
    EXPECT_EQ(table->ended, 1);
    EXPECT_EQ(belowBegan, 1);
    engine::input::touchBegan(2, 60, 60);
    engine::input::touchCancelled(2, 60, 60);
    EXPECT_EQ(table->cancelled, 1);

    // Without a table the touch is still claimed and nothing is handed on.
    node->setTableView(nullptr);
    drag();
    EXPECT_EQ(table->began, 2) << "the two touches before";
    EXPECT_EQ(table->moved, 1);
    EXPECT_EQ(belowBegan, 3);
    node->setTableView(table);
}

TEST_F(ClickEventNodeTest, LeavingAndEnteringAgainKeepsOneForwardingPerTouch) {
    node->retain();
    node->removeFromParentAndCleanup(false);
    scene->addChild(node);
    node->release();
    drag();
    EXPECT_EQ(table->began, 1);
    EXPECT_EQ(table->moved, 1);
    EXPECT_EQ(table->ended, 1);
}

} // namespace
