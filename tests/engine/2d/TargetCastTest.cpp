#include "engine/2d/TargetCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>

#include "engine/2d/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

class TargetCastTest : public EngineFixture {};

// A node freed and another made in its place: the new run's cast sees the new class, and the
// steps that follow keep it until the target is another one.
TEST_F(TargetCastTest, ANewRunCastsAnAddressThatCameBackAsAnotherClass) {
    alignas(Sprite) alignas(Node) unsigned char block[std::max(sizeof(Sprite), sizeof(Node))];
    TargetCast<Sprite> cast;
    Node* node = ::new (block) Node();
    EXPECT_EQ(cast.reset(node), nullptr);
    EXPECT_EQ(cast.of(node), nullptr);
    node->~Node();
    Sprite* sprite = ::new (block) Sprite();
    ASSERT_EQ(static_cast<void*>(sprite), static_cast<void*>(node));
    EXPECT_EQ(cast.reset(sprite), sprite);
    EXPECT_EQ(cast.of(sprite), sprite);
    EXPECT_EQ(cast.of(scene), nullptr);
    EXPECT_EQ(cast.of(sprite), sprite);
    sprite->~Sprite();
}
