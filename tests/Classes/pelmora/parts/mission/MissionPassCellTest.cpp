// One row of the mission pass from its layout: the frame piece by the row's place, the
// point text greyed once both rewards are taken.
#include "Classes/pelmora/parts/mission/MissionPassCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigMissionPass.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/mission/MissionPassFixture.h"

namespace {

using MissionPassCellTest = MissionPassFixture;

// Rows of the pass data go in first, then each case builds a fresh cell, gives it one
// MissionPassCellData and reads the nodes back by name.
TEST_F(MissionPassCellTest, FrameClearMarkAndPointTextFollowTheRow) {
    using C = ConfigMissionPass;
    // Both rows need 1500 points, which the cell must print with a thousands separator as
    // "1,500pt".
    reward(1, 0, 2, 12000, 1500);
    reward(2, C::kPremium, 2, 3, 1500);
    struct Case {
        const char* what;
        int normal, premium, frame;
        bool clear, grey;
        const char* top;
    };
    // The middle case keeps the two marks apart: with the normal reward taken and the premium one
    // only receivable, node_clear shows but the text keeps its full colour. Grey needs both
    // statuses at kStatusReceived.
    const Case cases[] = {
        {"first row, nothing reached", C::kStatusNotReached, C::kStatusNotReached, 0, false, false,
         "premium_top_curve_frame"},
        {"between, normal taken only", C::kStatusReceived, C::kStatusReceivable, 1, true, false,
         "premium_frame"},
        {"last row, both taken", C::kStatusReceived, C::kStatusReceived, 2, true, true,
         "premium_bottom_curve_frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* cell = MissionPassCell::createFromFile();
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
        MissionPassCellData row;
        row.rewardGroupId = 1;
        row.normalRewardId = 1;
        row.normalStatus = c.normal;
        row.premiumRewardId = 2;
        row.premiumStatus = c.premium;
        row.framePosition = c.frame;
        cell->setDispData(row);
        // Exactly one of the three pieces may be visible, so framePosition 2 must also hide the
        // top and middle ones.
        for (const char* frame : {"premium_top_curve_frame", "premium_frame", "premium_bottom_curve_frame"})
            EXPECT_EQ(shown(cell, frame), std::string(frame) == c.top) << frame;
        EXPECT_EQ(shown(cell, "node_clear"), c.clear);
        auto* points = dynamic_cast<engine::Label*>(cell->getObject("_missionPointText"));
        ASSERT_NE(points, nullptr);
        EXPECT_EQ(points->getString(), "1,500pt");
        // Only the red channel is compared: 128 for the greyed text, 255 otherwise.
        EXPECT_EQ(points->getTextColor().r, c.grey ? 128 : 255);
        cell->removeFromParent();
    }
}

} // namespace
