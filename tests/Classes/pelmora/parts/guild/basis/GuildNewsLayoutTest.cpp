// The news layout stacks its cells top down: the first stays at the top, each next one goes
// below, the content covers them all and is as wide as the widest.
#include "Classes/pelmora/parts/guild/basis/GuildNewsLayout.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using GuildNewsLayoutTest = EngineFixture;

TEST_F(GuildNewsLayoutTest, CellsStackFromTheTopDown) {
    GuildNewsLayout* layout = GuildNewsLayout::create();
    ASSERT_NE(layout, nullptr);
    std::vector<engine::Node*> cells;
    for (auto [w, h] : {std::pair{300.f, 48.f}, std::pair{280.f, 100.f}, std::pair{310.f, 20.f}}) {
        engine::Node* cell = engine::Node::create();
        cell->setContentSize(engine::Size(w, h));
        cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        layout->addCellNode(cell);
        cells.push_back(cell);
    }
    EXPECT_FLOAT_EQ(layout->getContentSize().height, 168.f);
    EXPECT_FLOAT_EQ(layout->getContentSize().width, 310.f);
    // Bottom edges in the layout's own space: the first cell's top is the layout's top.
    std::vector<float> bottoms;
    for (engine::Node* cell : cells) {
        EXPECT_EQ(cell->getAnchorPoint(), engine::Vec2(0, 0));
        bottoms.push_back(cell->getParent()->getPositionY() + cell->getPositionY());
    }
    EXPECT_EQ(bottoms, (std::vector<float>{120.f, 20.f, 0.f}));
}

} // namespace
