// The support top's slot row: slot geometry, and the reports of a touch: a tap at the release,
// a long press once held past half a second (its release still taps), nothing after a drag,
// nothing after a cancel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Classes/CN/support/SupportTopAssignedSlotNode.h"
#include "Classes/CN/support/SupportTopMembersLayout.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/events/Touch.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemberBinding.h"
#include "tests/support/TestAccess.h"

namespace {

class SupportTopMembersLayoutTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::clock::useSteppedTime(1000);
        layout = SupportTopMembersLayout::create();
        layout->setContentSize(engine::Size(500, 200));
        layout->setTouchEnabled(true);
        layout->setTouchBandHeight(260);
        layout->setUserSupport(nullptr); // no support: five empty slots
        layout->setCallbackOnSelected([this](int, int slot) { taps.push_back(slot); });
        layout->setCallbackOnLongTimeTapped([this](int, std::int64_t id) { longPresses.push_back(id); });
        scene->addChild(layout);
        frames(1);
    }
    void TearDown() override {
        engine::clock::useWallTime();
        EngineFixture::TearDown();
    }
    engine::Touch touchAt(float x, float y) {
        engine::Touch t;
        t.setTouchInfo(0, engine::Vec2(x, y));
        return t;
    }

    SupportTopMembersLayout* layout = nullptr;
    std::vector<int> taps;
    std::vector<std::int64_t> longPresses;
};

TEST_F(SupportTopMembersLayoutTest, GeometryOfFiveSlots) {
    const float centres[] = {90, 170, 250, 330, 410};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_FLOAT_EQ(layout->slotNoToPointX(slot), centres[slot - 1]);
    const std::pair<float, int> points[] = {{-30, 1}, {0, 1},   {90, 1},  {129, 1},
                                            {130, 2}, {170, 2}, {410, 5}, {600, 5}};
    for (const auto& [x, slot] : points)
        EXPECT_EQ(layout->pointToSlotNo(engine::Vec2(x, 0)), slot) << x;
    EXPECT_EQ(testsupport::TestAccess::emptyMarkNodesOf(*layout).size(), 5u);
    for (SupportTopAssignedSlotNode* node : layout->getSlotNodes())
        EXPECT_EQ(node, nullptr);
}

// A support slot is larger from the start, before its picture is bound.
TEST_F(SupportTopMembersLayoutTest, ASlotStartsLarger) {
    SupportTopAssignedSlotNode* made = SupportTopAssignedSlotNode::create();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::spriteScaleOf(*made), 1.2f);
    made->scaleSprite(0.5f); // no picture bound yet: no effect
    EXPECT_FLOAT_EQ(testsupport::TestAccess::spriteScaleOf(*made), 1.2f);
}

// A slot binds its six members only, the sprites and the memory piece only of their kind; a
// bad one is logged with the slot's source and stays unbound.
TEST_F(SupportTopMembersLayoutTest, ASlotBindsItsSixMembersOfTheirKind) {
    expectMemberBindings<SupportTopAssignedSlotNode>(
        [] { return SupportTopAssignedSlotNode::create(); },
        {
            {"_cardSprite", engine::Sprite::create(), true, true, false},
            {"_cardSprite", engine::Node::create(), true, false, true},
            {"leaderImage", engine::Node::create(), true, false, true},
            {"memoryPiece", engine::Sprite::create(), true, false, true},
            {"memoryPiece", MemopiThumbnailViewItem::create(), true, true, false},
            {"_clipParent", engine::Node::create(), true, true, false},
            {"levelNode", nullptr, true, false, true},
            {"_gradientNode", engine::Sprite::create(), true, true, false},
            {"txt_level", engine::Node::create(), false, false, false},
        },
        "Classes/CN/support/SupportTopAssignedSlotNode", layout);
    // With no sprite bound under "_cardSprite", the scale is still the slot's own.
    SupportTopAssignedSlotNode* slot = SupportTopAssignedSlotNode::create();
    slot->onAssignCCBMemberVariable(slot, "_cardSprite", engine::Node::create());
    slot->scaleSprite(0.5f);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::spriteScaleOf(*slot), 1.2f);
}

TEST_F(SupportTopMembersLayoutTest, ATouchReportsItsTapAndItsLongPress) {
    struct Case {
        const char* name;
        int heldFrames;      // frames between the press and the release
        engine::Vec2 moveBy; // a move before the frames
        bool cancel;
        std::vector<int> taps;
        std::vector<std::int64_t> longPresses;
    };
    const Case cases[] = {
        {"a quick release is a tap on the slot where it began", 5, {0, 0}, false, {1}, {}},
        {"10 points is still a tap", 5, {10, 0}, false, {1}, {}},
        // The screen takes the long press of a filled slot and then ignores the tap (it is leaving).
        {"held past half a second: the long press, then the tap at the release",
         20,
         {0, 0},
         false,
         {1},
         {-1}},
        {"a drag reports nothing", 20, {11, 0}, false, {}, {}},
        {"a cancelled touch reports nothing, also later", 20, {0, 0}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taps.clear();
        longPresses.clear();
        engine::Touch t = touchAt(95, 100);
        ASSERT_TRUE(layout->onTouchBegan(&t, nullptr));
        if (c.moveBy != engine::Vec2(0, 0)) {
            engine::Touch moved = touchAt(95 + c.moveBy.x, 100 + c.moveBy.y);
            layout->onTouchMoved(&moved, nullptr);
        }
        if (c.cancel) layout->onTouchCancelled(&t, nullptr);
        frames(c.heldFrames);
        if (!c.cancel) layout->onTouchEnded(&t, nullptr);
        frames(20);
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(longPresses, c.longPresses);
    }
}

TEST_F(SupportTopMembersLayoutTest, TouchOutsideTheBandIsRefused) {
    engine::Touch above = touchAt(95, 100 + 131);
    EXPECT_FALSE(layout->onTouchBegan(&above, nullptr));
    frames(20);
    EXPECT_TRUE(longPresses.empty());
}

} // namespace
