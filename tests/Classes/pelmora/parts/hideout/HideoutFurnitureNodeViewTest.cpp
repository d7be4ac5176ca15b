// The room's furniture placeholders read from a layout: the furniture id property and the
// depth by the first standing-line marker, truncated.
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/parts/hideout/HideoutZOrderNodeView.h"
#include "engine/base/Value.h"
#include "tests/Classes/pelmora/parts/hideout/HideoutRoomFixture.h"

namespace {

using FurnitureNodeViewTest = hideouttest::HideoutRoomTest;

TEST_F(FurnitureNodeViewTest, DepthComesFromTheFirstMarkerOrTheOwnLine) {
    auto& children = objectNode->getChildren();
    ASSERT_EQ(children.size(), 2u);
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

TEST_F(FurnitureNodeViewTest, PropertiesAimedAtItAreAllTaken) {
    engine::RefPtr<HideoutFurnitureNodeView> node(HideoutFurnitureNodeView::create());
    engine::RefPtr<HideoutZOrderNodeView> other(HideoutZOrderNodeView::create());
    EXPECT_EQ(node->getHideoutFurnitureId(), 0);
    EXPECT_TRUE(node->onAssignCCBCustomProperty(node.get(), "colour", engine::Value(3)));
    EXPECT_EQ(node->getHideoutFurnitureId(), 0);
    EXPECT_FALSE(node->onAssignCCBCustomProperty(other.get(), "_hideoutFurnitureId", engine::Value(5)));
    EXPECT_EQ(node->getHideoutFurnitureId(), 0);
    EXPECT_TRUE(node->onAssignCCBCustomProperty(node.get(), "_hideoutFurnitureId", engine::Value("12")));
    EXPECT_EQ(node->getHideoutFurnitureId(), 12);
}

} // namespace
