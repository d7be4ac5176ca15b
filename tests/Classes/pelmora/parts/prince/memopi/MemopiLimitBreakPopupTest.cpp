// One limit break read from the game's layout: its figures, the normal star look, and the
// OK button and the back key answered once before the owner opens the next popup.
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Classes/pelmora/parts/prince/memopi/MemopiPartsFixture.h"

namespace {

class MemopiLimitBreakPopupTest : public MemopiPartsFixture {};

TEST_F(MemopiLimitBreakPopupTest, ShowsTheBreakAndClosesOnce) {
    startSound();
    iconstest::piece(5, 5);
    MemopiLimitBreak lb;
    lb.userMemoryPieceId = 9001;
    lb.memoryPieceId = 5;
    lb.beforeLimitBreakCount = 1;
    lb.afterLimitBreakCount = 3;
    lb.beforeMaxLevel = 30;
    lb.afterMaxLevel = 40;
    MemopiLimitBreakPopup* popup = add(MemopiLimitBreakPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    popup->setDispData(lb);
    auto d = dump();
    EXPECT_EQ(d.text("txt_name"), "Piece 5");
    EXPECT_EQ(d.text("txt_limit_breakValue"), "3/4");
    EXPECT_EQ(d.text("txt_limit_breakUpValue"), "(+2)");
    EXPECT_EQ(d.text("txt_lvValue"), "30");
    EXPECT_EQ(d.text("txt_lvUpValue"), "40");
    EXPECT_TRUE(d.visible("node_normal"));
    EXPECT_FALSE(d.visible("node_limit_break"));
    EXPECT_TRUE(d.visible("node_normal_star5"));
    EXPECT_FALSE(d.visible("node_normal_star6"));

    std::vector<std::string> log;
    popup->callbackOnClosed = [&](MemopiLimitBreakPopup* shown) {
        log.push_back("closed");
        shown->retain();
        shown->autorelease();
        shown->removeFromParent();
    };
    popup->keyBackClicked();
    popup->invokeButtonEvent("btn_ok");
    seconds(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
    EXPECT_EQ(cues(), std::vector<std::string>{"11002"});
}

// The rise is the difference of the reply's two counts, which may lie at the ends of the int
// range: it is shown as it is, never wrapped.
TEST_F(MemopiLimitBreakPopupTest, TheRiseOfCountsAtTheEndsOfTheRangeIsShownWhole) {
    iconstest::piece(5, 5);
    struct Case {
        int before, after;
        const char* rise;
    } cases[] = {{-1, 2147483647, "(+2147483648)"}, {1, 3, "(+2)"}, {0, 0, "(+0)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        MemopiLimitBreak lb;
        lb.memoryPieceId = 5;
        lb.beforeLimitBreakCount = c.before;
        lb.afterLimitBreakCount = c.after;
        MemopiLimitBreakPopup* popup = add(MemopiLimitBreakPopup::createPopup());
        ASSERT_NE(popup, nullptr);
        popup->setDispData(lb);
        EXPECT_EQ(dump().text("txt_limit_breakUpValue"), c.rise);
        popup->removeFromParent();
    }
}

} // namespace
