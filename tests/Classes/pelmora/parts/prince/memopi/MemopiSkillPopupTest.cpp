// The memory-piece skill popup read from its layout: an owned piece before and after its
// extra skill's release level, a piece without an extra skill, the master view at the
// maximum limit break, and the close button with its timeline and the back key.
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// Opens the skill popup from a player's row, by that row's id or from the master, and checks
// texts, sizes and closing. This text overflows four lines: an owned piece shows it cut, while the
// master view shows it whole. Rows must be stored before createPopup, which already fills the
// popup. The last test follows the two ways an owner can be told of the close.
const std::string kLong = "A very long skill description that goes on and on about what the piece does to "
                          "every single panel of the board, and then some more words, and more, so that it "
                          "cannot fit into four lines of the popup however narrow or wide the font may be, "
                          "not even if the popup were a little wider than it is";

// Piece 5 opens its extra skill at level 20. The owned-piece table is emptied on both sides of a
// test, as it is shared and a left-over row 9001 could be found by id.
class MemopiSkillPopupTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        iconstest::piece(5, 3);
        MMemoryPiece master = MMemoryPieceDao::selectById(5);
        master.releaseExtraSkillLevel = 20;
        MMemoryPieceDao::updateEntity(master);
        iconstest::skill(10, "Calm", "Heals a little.");
        iconstest::skill(11, "Storm", "Strikes all.");
        iconstest::skill(12, "Tide", kLong);
    }
    void TearDown() override {
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        PrincePartsFixture::TearDown();
    }
    // Always row 9001 of piece 5, so that just the level and the skills vary; a skill id of 0
    // stands for none.
    static TUserMemoryPiece owned(int level, std::int64_t normal, std::int64_t extra) {
        TUserMemoryPiece p;
        p.userMemoryPieceId = 9001;
        p.memoryPieceId = 5;
        p.memoryPieceLevel = level;
        p.normalSkillId = normal;
        p.extraSkillId = extra;
        return p;
    }
    // Stores the skills piece 5 has at one break count. Count and piece together tell the rows
    // apart, as the master view's test needs two of them.
    static void limitBreak(int count, std::int64_t normal, std::int64_t extra) {
        MMemoryPieceLimitBreakSkill row;
        row.memoryPieceId = 5;
        row.limitBreakCount = count;
        row.normalSkillId = normal;
        row.extraSkillId = extra;
        MMemoryPieceLimitBreakSkillDao::updateEntity(row);
    }
    MemopiSkillPopup* show(MemopiSkillPopup* popup) {
        if (popup) scene->addChild(popup);
        return popup;
    }
};

TEST_F(MemopiSkillPopupTest, TheExtraSkillsReleaseLineUntilItsLevel) {
    // Level 20 itself counts as released: 19 still shows the line, 20 and 35 do not.
    const struct {
        int level;
        bool line;
    } cases[] = {{19, true}, {20, false}, {35, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        MemopiSkillPopup* popup = show(MemopiSkillPopup::createPopup(owned(c.level, 10, 11)));
        ASSERT_NE(popup, nullptr);
        auto d = dump();
        EXPECT_EQ(d.text("txt_memopi_skill_detail"), "Heals a little.");
        EXPECT_EQ(d.text("txt_memopi_extra_skill_detail"), "Strikes all.");
        EXPECT_TRUE(d.visible("node_extra_skill"));
        EXPECT_EQ(d.visible("txt_exSkillRelease"), c.line);
        if (c.line) {
            EXPECT_EQ(d.text("txt_exSkillRelease"), "Released at Lv 20");
        }
        popup->removeFromParent();
    }
}

TEST_F(MemopiSkillPopupTest, APieceWithoutAnExtraSkillShrinksAndOneWithoutSkillsSaysSo) {
    // Level 30 is past the release level, so what hides the extra part is the missing skill. The
    // popup then closes the gap: the normal skill moves to 0 and the frame shrinks to 140.
    TUserMemoryPiece piece = owned(30, 0, 0);
    TUserMemoryPieceDao::updateEntity(piece);
    ASSERT_NE(show(MemopiSkillPopup::createPopup(9001L)), nullptr); // the player's row by id
    auto d = dump();
    EXPECT_EQ(d.text("txt_memopi_skill_detail"), "No piece skill");
    EXPECT_FALSE(d.visible("node_extra_skill"));
    EXPECT_EQ(d.number("node_normal_skill", "y"), 0);
    EXPECT_EQ(d.number("txt_title", "y"), 37);
    EXPECT_EQ(d.number("popupFrame", "h"), 140);
}

TEST_F(MemopiSkillPopupTest, LongDetailsOfAnOwnedPieceAreCutToFourLines) {
    ASSERT_NE(show(MemopiSkillPopup::createPopup(owned(30, 12, 12))), nullptr);
    auto d = dump();
    for (const char* label : {"txt_memopi_skill_detail", "txt_memopi_extra_skill_detail"}) {
        const std::string cut = d.text(label);
        EXPECT_LT(cut.size(), kLong.size()) << label;
        // The ellipsis takes three bytes in UTF-8, so the last three bytes of the text must be
        // exactly that character.
        EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6") << label;
    }
}

TEST_F(MemopiSkillPopupTest, TheMasterViewShowsThePieceAtItsMaximumLimitBreak) {
    const MMemoryPiece& master = MMemoryPieceDao::selectById(5);
    {
        // No limit-break rows are stored yet, so both texts fall back to the same notice and the
        // popup takes its small size.
        SCOPED_TRACE("no skills at the maximum");
        ASSERT_NE(show(MemopiSkillPopup::createPopup(master)), nullptr);
        auto d = dump();
        EXPECT_EQ(d.text("txt_memopi_skill_detail"), "At full limit break");
        EXPECT_EQ(d.text("txt_memopi_extra_skill_detail"), "At full limit break");
        EXPECT_FALSE(d.visible("node_extra_skill"));
        EXPECT_EQ(d.number("popupFrame", "h"), 140);
        scene->removeAllChildren();
    }
    {
        SCOPED_TRACE("the rows of the highest count, details whole");
        limitBreak(0, 10, 0);
        // The two rows differ in both skills: taking count 0 by mistake would show skill 10's text
        // and no extra skill.
        limitBreak(4, 12, 11);
        ASSERT_NE(show(MemopiSkillPopup::createPopup(master)), nullptr);
        auto d = dump();
        EXPECT_EQ(d.text("txt_memopi_skill_detail"), kLong);
        EXPECT_EQ(d.text("txt_memopi_extra_skill_detail"), "Strikes all.");
        EXPECT_TRUE(d.visible("node_extra_skill"));
        // There is no player's level to compare here, so the release line stays although the skill
        // is shown.
        EXPECT_EQ(d.text("txt_exSkillRelease"), "Released at Lv 20");
    }
}

TEST_F(MemopiSkillPopupTest, CloseRunsTheOwnersCallbackOrHidesItselfOnce) {
    startSound();
    std::vector<std::string> log;
    MemopiSkillPopup* popup = show(MemopiSkillPopup::createPopup(owned(30, 10, 11)));
    ASSERT_NE(popup, nullptr);
    // The callback removes the popup while the popup is still calling it. Retain with autorelease
    // puts off its destruction until the pool is next drained, after the call has returned.
    popup->setCallbackOnClosed([&log](MemopiSkillPopup* p) {
        log.push_back("closed");
        p->retain(); // still inside its own timeline's report
        p->autorelease();
        p->removeFromParent();
    });
    seconds(0.3f);
    engine::input::tap(290, 389); // "btn_close"
    engine::input::tap(290, 389);
    // Two taps and a back press in a row must give one callback and one cue, whichever way the
    // close was asked for.
    popup->keyBackClicked();
    seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(cues(), (std::vector<std::string>{"11002"}));
    EXPECT_TRUE(scene->getChildren().empty());

    popup = show(MemopiSkillPopup::createPopup(owned(30, 10, 11)));
    ASSERT_NE(popup, nullptr);
    // This is the other callback, and it does not remove the popup, which must therefore still be
    // in the scene after the wait.
    popup->setCallbackOnClose([&log](MemopiSkillPopup*) { log.push_back("close"); });
    popup->keyBackClicked();
    popup->keyBackClicked();
    seconds(0.5f);
    // The log still holds the first popup's entry, so two back presses have added a single
    // "close".
    EXPECT_EQ(log, (std::vector<std::string>{"closed", "close"}));
    EXPECT_EQ(popup->getParent(), scene); // the owner decides
}

} // namespace
