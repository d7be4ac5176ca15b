// The memory-piece rarity stars read from the game's layout: the stars shown up to the
// rarity in either look, and which look an owned piece and the max-parameter view get.
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

class MemopiRarityStarsTest : public PrincePartsFixture {
protected:
    // Loads a new part and hangs it in the scene, which keeps it alive while frames or checks
    // follow. Returns null when the layout does not yield the expected type, so callers assert
    // first.
    MemopiRarityStars* stars() {
        auto* part =
            dynamic_cast<MemopiRarityStars*>(PartsBase::loadUI("ccbi/parts/common/MemopiRarityStars"));
        if (part) scene->addChild(part);
        return part;
    }
    // Writes the visibility of the six stars as digits, reading members such as node_normal_star1.
    // Rarity 3 gives "111000", so one comparison catches both a missing star and one too many.
    static std::string shown(MemopiRarityStars* part, const char* look) {
        std::string out;
        for (int i = 1; i <= 6; ++i)
            out += part->getNodeVisible(std::string(look) + "_star" + std::to_string(i)) ? '1' : '0';
        return out;
    }
};

TEST_F(MemopiRarityStarsTest, StarsUpToTheRarityInTheLookAskedFor) {
    // Rarity 0 shows no star and 9 stops at the six stars the layout has; the other rows cover
    // both looks in between.
    const struct {
        int rarity;
        bool limitBreak;
        const char* stars;
    } cases[] = {{0, false, "000000"},
                 {3, false, "111000"},
                 {6, true, "111111"},
                 {9, false, "111111"},
                 {2, true, "110000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        MemopiRarityStars* part = stars();
        ASSERT_NE(part, nullptr);
        part->setDispData(c.rarity, c.limitBreak);
        EXPECT_EQ(part->getNodeVisible("node_normal"), !c.limitBreak);
        EXPECT_EQ(part->getNodeVisible("node_limit_break"), c.limitBreak);
        EXPECT_EQ(shown(part, c.limitBreak ? "node_limit_break" : "node_normal"), c.stars);
        // Removes this case's part so that the next one starts from a newly loaded layout, with no
        // star visibility left over.
        scene->removeAllChildren();
    }
}

TEST_F(MemopiRarityStarsTest, OnlyAFullyGrownOwnedPieceOutsideTheMaxViewBreaksItsLimit) {
    iconstest::piece(5, 4);
    const MMemoryPiece& master = MMemoryPieceDao::selectById(5);
    // The first row meets all conditions for the limit-break look: 4 breaks, level 40 of 40, no
    // max view. Each later row changes exactly one of them, and that alone must bring back the
    // normal look. The rarity is 4 throughout, so the stars stay "111100".
    const struct {
        const char* what;
        int breaks, level;
        bool maxView, limitBreakLook;
    } cases[] = {
        {"fully grown", 4, 40, false, true},
        {"fully grown, max view", 4, 40, true, false},
        {"level below its cap", 4, 39, false, false},
        {"breaks below the maximum", 3, 40, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TUserMemoryPiece row;
        row.memoryPieceId = 5;
        row.limitBreakCount = c.breaks;
        row.memoryPieceLevel = c.level;
        row.maxMemoryPieceLevel = 40;
        MemopiRarityStars* part = stars();
        ASSERT_NE(part, nullptr);
        part->setDispData(master, row, c.maxView);
        EXPECT_EQ(part->getNodeVisible("node_limit_break"), c.limitBreakLook);
        EXPECT_EQ(shown(part, c.limitBreakLook ? "node_limit_break" : "node_normal"), "111100");
        scene->removeAllChildren();
    }
}

} // namespace
