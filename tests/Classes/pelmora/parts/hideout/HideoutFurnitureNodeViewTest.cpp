// The room's furniture placeholders read from a layout: the furniture id property and the
// depth by the first standing-line marker, truncated.
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"

#include <gtest/gtest.h>

#include <limits>

#include "Classes/pelmora/parts/hideout/HideoutZOrderNodeView.h"
#include "engine/base/Value.h"
#include "tests/Classes/pelmora/parts/hideout/HideoutRoomFixture.h"

namespace {

using FurnitureNodeViewTest = hideouttest::HideoutRoomTest;

// Depth is the base minus the height of the standing line, so what stands lower in the room gets
// the larger order and is drawn in front.
TEST_F(FurnitureNodeViewTest, DepthComesFromTheFirstMarkerOrTheOwnLine) {
    auto& children = objectNode->getChildren();
    ASSERT_EQ(children.size(), 2u);
    // The casts also check that the layout loader built furniture nodes and not plain ones.
    auto* withMarkers = dynamic_cast<HideoutFurnitureNodeView*>(children[0]);
    auto* without = dynamic_cast<HideoutFurnitureNodeView*>(children[1]);
    ASSERT_TRUE(withMarkers && without);
    EXPECT_EQ(withMarkers->getHideoutFurnitureId(), 10);
    EXPECT_EQ(without->getHideoutFurnitureId(), 20);
    withMarkers->updateZOrder(600);
    EXPECT_EQ(withMarkers->getLocalZOrder(), 470); // 600 - (100 + 30): the second marker is not read
    without->updateZOrder(600);
    EXPECT_EQ(without->getLocalZOrder(), 499); // 600 - 100.9, truncated
}

// A room layout with positions far out of range gives the nearest depth an int holds.
TEST_F(FurnitureNodeViewTest, DepthOutOfTheIntRangeIsClamped) {
    // Turning NaN or a float beyond the int range into an int is undefined in C++, so the depth
    // has to be bounded before the cast.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A huge height gives the smallest int and a huge negative one the largest. NaN on either side
    // gives 0, and 0 + 250.5 is cut to 250.
    const struct {
        float y;
        float base;
        int depth;
    } cases[] = {
        {1e30f, 600, std::numeric_limits<int>::min()},
        {-1e30f, 600, std::numeric_limits<int>::max()},
        {nan, 600, 0},
        {-250.5f, 0, 250},
        {100, nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " under " << c.base);
        engine::RefPtr<HideoutFurnitureNodeView> node(HideoutFurnitureNodeView::create());
        node->setPosition(engine::Vec2(0, c.y));
        node->updateZOrder(c.base);
        EXPECT_EQ(node->getLocalZOrder(), c.depth);
    }
}

// The return value says whether the property was aimed at this node, not whether its name is
// known: "colour" is accepted and changes nothing.
TEST_F(FurnitureNodeViewTest, PropertiesAimedAtItAreAllTaken) {
    engine::RefPtr<HideoutFurnitureNodeView> node(HideoutFurnitureNodeView::create());
    engine::RefPtr<HideoutZOrderNodeView> other(HideoutZOrderNodeView::create());
    EXPECT_EQ(node->getHideoutFurnitureId(), 0);
    EXPECT_TRUE(node->onAssignCCBCustomProperty(node.get(), "colour", engine::Value(3)));
    EXPECT_EQ(node->getHideoutFurnitureId(), 0);
    // The name is right but the target is another node, so it is refused and the id stays 0.
    EXPECT_FALSE(node->onAssignCCBCustomProperty(other.get(), "_hideoutFurnitureId", engine::Value(5)));
    EXPECT_EQ(node->getHideoutFurnitureId(), 0);
    // The id may also come as text, which is read as a number.
    EXPECT_TRUE(node->onAssignCCBCustomProperty(node.get(), "_hideoutFurnitureId", engine::Value("12")));
    EXPECT_EQ(node->getHideoutFurnitureId(), 12);
}

} // namespace
