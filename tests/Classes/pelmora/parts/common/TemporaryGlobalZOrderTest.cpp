/*
 * Raises the global z order of whole node trees through a lift object and checks that the old
 * values return when that object is destroyed. The lift's lifetime is the control: it must lose
 * both the test's reference and the autorelease pool's before anything is restored. The nodes stay
 * outside the scene, so a RefPtr to the top one keeps the tree alive for the final checks.
 */
#include "Classes/pelmora/parts/common/TemporaryGlobalZOrder.h"

#include <gtest/gtest.h>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class TemporaryGlobalZOrderTest : public PartsFixture {};

TEST_F(TemporaryGlobalZOrderTest, GlobalZOrdersComeBackWhenTheLiftEnds) {
    auto* parent = engine::Node::create();
    engine::RefPtr<engine::Node> keep(parent); // the lift lets go of the nodes with itself
    auto* a = engine::Node::create();
    auto* b = engine::Node::create();
    parent->addChild(a);
    parent->addChild(b);
    parent->setGlobalZOrder(1);
    a->setGlobalZOrder(2);
    TemporaryGlobalZOrder* lift = TemporaryGlobalZOrder::create(parent, 15);
    ASSERT_NE(lift, nullptr);
    lift->retain();
    // Only the parent was passed, so a size of 3 shows that create() also took in its two
    // children.
    EXPECT_EQ(lift->size(), 3u);
    for (engine::Node* n : {parent, a, b})
        EXPECT_EQ(n->getGlobalZOrder(), 15.f);
    lift->release();
    frames(1); // the autorelease pool lets go of it too
    EXPECT_EQ(parent->getGlobalZOrder(), 1.f);
    EXPECT_EQ(a->getGlobalZOrder(), 2.f);
    EXPECT_EQ(b->getGlobalZOrder(), 0.f);
}

TEST_F(TemporaryGlobalZOrderTest, ANodeListedInsideAnotherGetsItsOwnOrderBack) {
    auto* outer = engine::Node::create();
    engine::RefPtr<engine::Node> keep(outer);
    auto* inner = engine::Node::create();
    outer->addChild(inner);
    outer->setGlobalZOrder(1);
    inner->setGlobalZOrder(3);
    // The inner node is reached twice, as a child of outer and by its own entry. If its order were
    // saved again after the first lift, 7 would be recorded and come back in place of 3.
    TemporaryGlobalZOrder* lift = TemporaryGlobalZOrder::create(std::vector<engine::Node*>{outer, inner}, 7);
    ASSERT_NE(lift, nullptr);
    lift->retain();
    EXPECT_EQ(inner->getGlobalZOrder(), 7.f);
    lift->release();
    frames(1);
    EXPECT_EQ(outer->getGlobalZOrder(), 1.f);
    EXPECT_EQ(inner->getGlobalZOrder(), 3.f);
}
