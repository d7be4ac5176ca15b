// Board geometry: defaults, the set-up from the library object and its saved form.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"

using engine::Value;
using engine::ValueMap;

TEST(ConfigPeaceBoardTest, FreshSetupAndSavedForm) {
    ConfigPeaceBoard fresh;
    EXPECT_EQ(fresh.column, 6);
    EXPECT_EQ(fresh.row, 6);
    EXPECT_FLOAT_EQ(fresh.boardWidth, 640.0f);
    EXPECT_FLOAT_EQ(fresh.boardHeight, 475.0f);

    ConfigPeaceBoard board;
    board.setup(
        {{"column", Value(7)}, {"headerAdjustX", Value(12.5)}, {"img_puzzle_attrMode", Value("a.png")}});
    EXPECT_EQ(board.column, 7);
    // Setup does not fall back on the defaults: a key missing from the map leaves 0 or an empty
    // text, so the row drops from 6 to 0 and the width from 640 to 0.
    EXPECT_EQ(board.row, 0);
    EXPECT_FLOAT_EQ(board.boardWidth, 0.0f);
    EXPECT_EQ(board.img_puzzle_topAdornment, "");

    const ValueMap saved = board.putBack();
    EXPECT_EQ(saved.size(), 20u);
    // The header adjustment and this image name were given to setup but are not saved, so the
    // saved map alone cannot rebuild the board.
    EXPECT_EQ(saved.count("headerAdjustX"), 0u);
    EXPECT_EQ(saved.count("img_puzzle_attrMode"), 0u);
    EXPECT_EQ(saved.at("column"), Value(7));
    EXPECT_EQ(saved.at("peaceRowHeight").getType(), Value::Type::FLOAT);
}
