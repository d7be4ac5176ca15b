// The guild news row from its layout: the background, the message and the row grow by the
// message's change in height, a second message undoes the first, and the date reads as a
// time ago.
#include "Classes/pelmora/parts/guild/basis/GuildNewsCellNode.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

using GuildNewsCellNodeTest = PrincePartsFixture;

struct Sizes {
    float background, label, labelY, cell;
};

Sizes sizesOf(GuildNewsCellNode* cell) {
    auto* background = dynamic_cast<engine::Scale9Sprite*>(cell->getChildByName("_backgroundImage"));
    auto* label = dynamic_cast<engine::Label*>(cell->getChildByName("_messageLabel"));
    EXPECT_NE(background, nullptr);
    EXPECT_NE(label, nullptr);
    if (!background || !label) return {};
    return {background->getContentSize().height, label->getContentSize().height, label->getPositionY(),
            cell->getContentSize().height};
}

TEST_F(GuildNewsCellNodeTest, TheRowGrowsWithItsMessage) {
    GuildNewsCellNode* cell = GuildNewsCellNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    const Sizes placeholder = sizesOf(cell);

    cell->setMessage("Rose"); // one line, as the placeholder
    const Sizes same = sizesOf(cell);
    EXPECT_FLOAT_EQ(same.background, placeholder.background);
    EXPECT_FLOAT_EQ(same.labelY, placeholder.labelY);
    EXPECT_FLOAT_EQ(same.cell, placeholder.cell);

    cell->setMessage("one\ntwo\nthree");
    const Sizes tall = sizesOf(cell);
    const float growth = tall.label - placeholder.label;
    EXPECT_GT(growth, 0.f);
    EXPECT_FLOAT_EQ(tall.background, placeholder.background + growth);
    EXPECT_FLOAT_EQ(tall.labelY, placeholder.labelY + growth);
    EXPECT_FLOAT_EQ(tall.cell, placeholder.cell + growth);

    cell->setMessage("short again"); // only the change from the last text
    const Sizes back = sizesOf(cell);
    EXPECT_FLOAT_EQ(back.background, placeholder.background);
    EXPECT_FLOAT_EQ(back.labelY, placeholder.labelY);
    EXPECT_FLOAT_EQ(back.cell, placeholder.cell);
}

TEST_F(GuildNewsCellNodeTest, TheDateReadsAsATimeAgo) {
    TimeSyncLogic::setDeviceClockForTesting([] { return std::int64_t(1'600'000'000'000); });
    TimeSyncLogic::getInstance()->setServerTime(std::int64_t(1'700'000'000'000));
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    GuildNewsCellNode* cell = GuildNewsCellNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    auto* date = dynamic_cast<engine::Label*>(cell->getChildByName("_dateLabel"));
    ASSERT_NE(date, nullptr);
    // Measured against the synced clock, not the device's (the texts belong to DateUtil).
    for (const std::int64_t ago : {std::int64_t(59), std::int64_t(60), std::int64_t(7200)}) {
        cell->setDate(now - ago);
        EXPECT_EQ(date->getString(), DateUtil::pastTimeString(now - ago, now)) << ago;
    }
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
}

} // namespace
