/*
 * Checks the battle's small actions by running them on nodes and labels: a shake, a counting
 * number and a scale with an optional wobble. The tests read the value at the start, on the way
 * and at the end, with 30 frames to a second. What matters most is the end state, since these
 * actions share their target with other moves and must leave it where it belongs.
 */
#include "Classes/pelmora/battle/QuestDamage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/battle/VergeScaleTo.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInterval.h"
#include "tests/support/EngineFixture.h"

class QuestDamageTest : public EngineFixture {};

TEST_F(QuestDamageTest, ShakeDecaysBackToTheBaseAndRidesOnOtherMoves) {
    QuestDamage* shake = QuestDamage::create(0.4f, 0, 10, 10, false);
    // position() takes the progress from 0 to 1, not seconds. Both ends must give no offset, so
    // that the shake neither jumps in nor leaves the target displaced.
    EXPECT_TRUE(shake->position(0).equals(engine::Vec2::ZERO));
    EXPECT_NEAR(shake->position(1).x, 0, 1e-3);
    for (float t = 0; t <= 1; t += 0.05f) {
        EXPECT_LE(std::abs(shake->position(t).x), 10.0f);
        EXPECT_EQ(shake->position(t).y, 0);
    }
    EXPECT_NEAR(QuestDamage::create(0.4f, 90, 10, 10, false)->position(0.1f).x, 0, 1e-2); // along the angle

    engine::Node* node = engine::Node::create();
    node->setPosition(engine::Vec2(50, 50));
    scene->addChild(node);
    node->runAction(QuestDamage::create(0.4f, 0, 10, 10, false));
    // Two actions move one node at once. The shake has to add its offset to wherever the node is;
    // setting an absolute position would lose the other move. After 13 frames (0.43 s) both are
    // over: x is back at 50 and y is 50 + 30 = 80.
    node->runAction(engine::MoveBy::create(0.4f, engine::Vec2(0, 30)));
    frames(13);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-2);
    EXPECT_NEAR(node->getPositionY(), 80, 1e-2);
}

TEST_F(QuestDamageTest, NumberCountsOnALabel) {
    engine::Label* label = engine::Label::createWithSystemFont("", "Arial", 12);
    scene->addChild(label);
    AnimNumber* up = AnimNumber::create(1.0f, 0, 100);
    up->setSign(true);
    label->runAction(up);
    EXPECT_EQ(label->getString(), "0");
    // 15 frames are half of the 1.0 s, so the count stands at 50. The sign shows on 50 and 100 but
    // not on the 0 before.
    frames(15);
    EXPECT_EQ(label->getString(), "+50");
    frames(15);
    EXPECT_EQ(label->getString(), "+100");

    label->runAction(AnimNumber::create(1.0f, 100, 0));
    frames(1);
    EXPECT_EQ(label->getString(), "0"); // every value on the way is above the end

    // Ends at the 64-bit limits: the way between them is counted, not overflowed.
    label->runAction(AnimNumber::create(1.0f, INT64_MIN, INT64_MAX));
    frames(15);
    // Halfway between the limits lies about 0. One frame covers 1/30 of the 2^64 span, about
    // 6.1e17, so the bound of 1e18 allows an error of one frame but not a wrapped value.
    EXPECT_LT(std::abs(std::stoll(label->getString())), 1000000000000000000LL);
    frames(15);
    EXPECT_EQ(label->getString(), "9223372036854775807");
}

// A shake stopped early (its stop step run by its owner) puts the target back on its base
// only when asked to.
TEST_F(QuestDamageTest, AShakeStoppedEarlyGoesBackOnlyWithResetOnStop) {
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        engine::Node* node = engine::Node::create();
        node->setPosition(engine::Vec2(50, 50));
        scene->addChild(node);
        QuestDamage* shake = QuestDamage::create(1.0f, 0, 10, 10, reset);
        node->runAction(shake);
        frames(2);
        // Without a visible offset here the check below would pass for reset = true even if stop()
        // did nothing.
        ASSERT_GT(std::abs(node->getPositionX() - 50), 1e-2) << "the shake has moved it";
        shake->stop();
        node->stopAllActions();
        EXPECT_EQ(std::abs(node->getPositionX() - 50) < 1e-3, reset);
        node->removeFromParent();
    }
}

TEST_F(QuestDamageTest, VergeScaleWithoutWobbleIsALinearScale) {
    engine::Node* node = engine::Node::create();
    node->setScale(2.0f);
    scene->addChild(node);
    // With both wobble values at 0 the extra count of 5 has no effect: from 2.0 to 1.0 the scale
    // is 1.5 at half the time.
    node->runAction(VergeScaleTo::create(1.0f, 1.0f, 0, 0, 5));
    frames(15);
    EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-3);
    EXPECT_NEAR(node->getScaleY(), 1.5f, 1e-3);
    frames(15);
    EXPECT_NEAR(node->getScaleX(), 1.0f, 1e-3);
}
