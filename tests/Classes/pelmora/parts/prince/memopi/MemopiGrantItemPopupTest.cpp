// The over-limit grants read from the game's layout: one row of name and count per item,
// 20 points apart going down from y 60, and the total under them.
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/prince/memopi/MemopiPartsFixture.h"

namespace {

// Fills the popup with three grants and reads the labels it adds under one holder node. The piece
// masters are stored first because the rows show the pieces' names. Text, position and anchor are
// then compared in the order in which the labels were added.
class MemopiGrantItemPopupTest : public MemopiPartsFixture {};

TEST_F(MemopiGrantItemPopupTest, OneRowPerItemGoingDown) {
    for (std::int64_t id : {41, 42, 43})
        iconstest::piece(id, 3, 0);
    MemopiGrantItemPopup* popup = add(MemopiGrantItemPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    popup->setDispData({{41, 2}, {42, 1}, {43, 5}}, 8);
    EXPECT_EQ(dump().text("txt_memory_count"), "8 pieces in all");
    engine::Node* holder = popup->getObject("node_grant_item_txt");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 6u);
    // Children come in pairs, name then count, so row r holds children 2r and 2r + 1 at y 60 -
    // 20r: the third row is children 4 and 5 at y 20. Anchor 1 aligns the counts by their right
    // edge.
    const struct {
        const char* text;
        float x, y, anchorX;
    } rows[] = {{"Piece 41", 20, 60, 0}, {"x2", 180, 60, 1},      {"Piece 42", 20, 40, 0},
                {"x1", 180, 40, 1},      {"Piece 43", 20, 20, 0}, {"x5", 180, 20, 1}};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i].text);
        auto* label = dynamic_cast<engine::Label*>(holder->getChildren()[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), rows[i].text);
        EXPECT_FLOAT_EQ(label->getPositionX(), rows[i].x);
        EXPECT_FLOAT_EQ(label->getPositionY(), rows[i].y);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().x, rows[i].anchorX);
    }
}

} // namespace
