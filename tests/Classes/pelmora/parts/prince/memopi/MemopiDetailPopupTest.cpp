// The memory-piece detail popup read from the game's layout: the frame follows the
// description's height around its centre, and the close button closes it once.
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Classes/pelmora/parts/prince/memopi/MemopiPartsFixture.h"

namespace {

// Stores a one-line description for piece 5, measures the frame, the title and the princes' node
// in the unfilled popup, then fills it and compares. The measuring has to come before setDispData,
// because the fill moves those nodes. Two back presses at the end check that closing is reported
// once.
class MemopiDetailPopupTest : public MemopiPartsFixture {};

TEST_F(MemopiDetailPopupTest, TheFrameFollowsTheDescriptionAndCloseAnswersOnce) {
    startSound();
    iconstest::piece(5, 3);
    MMemoryPiece m = MMemoryPieceDao::selectById(5);
    m.detail = "One line.";
    m.relationshipViewType = 1;
    MMemoryPieceDao::updateEntity(m);
    MemopiDetailPopup* popup = add(MemopiDetailPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    const float frame = popup->getNodeContentSizeHeight("popupFrame");
    const float title = popup->getNodePositionY("node_title");
    const float princes = popup->getNodePositionY("node_relative_prince_group");
    popup->setDispData(5);
    auto d = dump();
    EXPECT_EQ(d.text("memory_name"), "Piece 5");
    EXPECT_EQ(d.text("txt_battle_skill_detail"), "One line.");
    EXPECT_TRUE(d.visible("node_all"));
    // The label counts as 130 points high before the fill. If it ended at 30, shrink would be 100:
    // the frame loses 100, the title drops 50 and the princes rise 50, so the centre stays put.
    const float shrink = 130.f - popup->getNodeContentSizeHeight("txt_battle_skill_detail");
    ASSERT_GT(shrink, 0);
    EXPECT_FLOAT_EQ(popup->getNodeContentSizeHeight("popupFrame"), frame - shrink);
    EXPECT_FLOAT_EQ(popup->getNodePositionY("node_title"), title - shrink / 2);
    EXPECT_FLOAT_EQ(popup->getNodePositionY("node_relative_prince_group"), princes + shrink / 2);

    int closed = 0;
    popup->setCallbackOnClosed([&](MemopiDetailPopup*) { ++closed; });
    popup->keyBackClicked();
    // No time passes between the two presses, and the second must add neither a call nor a cue.
    popup->keyBackClicked();
    seconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cues(), std::vector<std::string>{"11002"});
}

} // namespace
