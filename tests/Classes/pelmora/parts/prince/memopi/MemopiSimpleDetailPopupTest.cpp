// The short detail of a memory piece read from the game's layout: an owned piece, the
// max-parameter view of a piece not owned with its picture and mark, a material, the
// skill texts that decide the skill button, and its buttons answered once.
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/MemopiImageParts.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/prince/memopi/MemopiPartsFixture.h"

namespace {

// Creates the short detail popup from a stored row's id, from a row passed in or from the master
// alone, and checks figures, stars, skill texts and buttons. This text is long enough to be cut in
// the popup, which is what brings up the skill button. The picture arrives later through the
// fixture server, so tests that depend on it pump frames first. Closing plays a timeline before
// the owner's callback, hence the waits before the log is read.
const std::string kLong(400, 'w');

// Piece 5 carries the values for both views. Its shown maximum level is the base plus the rise for
// every break: 40 + 4 * 5 = 60. The limit-break figures, such as 9000 hp, differ from those of
// owned(), so a mix-up of the two sources would show.
class MemopiSimpleDetailPopupTest : public MemopiPartsFixture {
protected:
    void SetUp() override {
        MemopiPartsFixture::SetUp();
        iconstest::piece(5, 3);
        MMemoryPiece m = MMemoryPieceDao::selectById(5);
        m.releaseExtraSkillLevel = 20;
        m.maxMemoryPieceLevel = 40;
        m.limitBreakLevelUpCount = 5;
        m.limitBreakMaxHp = 9000;
        m.limitBreakMaxAttackPoint = 8000;
        m.limitBreakMaxRecoveryPoint = 700;
        MMemoryPieceDao::updateEntity(m);
        iconstest::piece(6, 2, 0); // a material
        iconstest::skill(10, "Calm", "Heals a little.");
        iconstest::skill(11, "Storm", "Strikes all.");
        iconstest::skill(12, "Tide", kLong);
    }
    // Writes the six stars of one look as digits, lit as 1: a three-star piece gives "111000". The
    // look is the node prefix, "node_normal" or "node_limit_break".
    static std::string stars(const iconstest::Dump& d, const char* look) {
        std::string out;
        for (int i = 1; i <= 6; ++i)
            out += d.visible(std::string(look) + "_star" + std::to_string(i)) ? '1' : '0';
        return out;
    }
    // Gives an empty string when there is no manager or no running timeline, so a comparison fails
    // plainly instead of reading a null name.
    std::string running(MemopiSimpleDetailPopup* popup) {
        auto* manager = popup->getAnimationManager();
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(MemopiSimpleDetailPopupTest, AnOwnedPieceShowsItsFiguresAndTheExtraSkillCondition) {
    // Level 19 is one short of release level 20, so the condition shows next to the extra skill's
    // text.
    TUserMemoryPiece p = owned(9001, 5, 19, 40, 2);
    p.normalSkillId = 10;
    p.extraSkillId = 11;
    TUserMemoryPieceDao::updateEntity(p);
    MemopiSimpleDetailPopup* popup = add(MemopiSimpleDetailPopup::createPopup(9001L));
    ASSERT_NE(popup, nullptr);
    auto d = dump();
    EXPECT_EQ(d.text("txt_name"), "Piece 5");
    EXPECT_EQ(d.text("txt_limit_breakValue"), "2/4");
    EXPECT_EQ(d.text("txt_lvValue"), "19/40");
    EXPECT_EQ(d.text("txt_hpValue"), "12,345");
    EXPECT_EQ(d.text("txt_attackValue"), "2,000");
    EXPECT_EQ(d.text("txt_cureValue"), "30");
    EXPECT_EQ(d.text("txt_costValue"), "7");
    EXPECT_TRUE(d.visible("node_normal"));
    EXPECT_EQ(stars(d, "node_normal"), "111000");
    EXPECT_EQ(d.text("txt_memopi_skill_detail"), "Heals a little.");
    EXPECT_EQ(d.text("txt_memopi_extra_skill_detail"), "Strikes all.");
    EXPECT_TRUE(d.visible("txt_exSkillRelease"));
    EXPECT_EQ(d.text("txt_exSkillRelease"), "Extra skill at Lv 20");
    EXPECT_FALSE(d.visible("node_skill_detail")); // both texts fit
    EXPECT_FALSE(d.visible("not_have_memopi"));
    popup->removeFromParent();

    // Released, fully grown, a text cut with an ellipsis: the limit-break stars and the button.
    p = owned(9001, 5, 40, 40, 4);
    p.normalSkillId = 12;
    p.extraSkillId = 11;
    TUserMemoryPieceDao::updateEntity(p);
    ASSERT_NE(add(MemopiSimpleDetailPopup::createPopup(p)), nullptr);
    d = dump();
    EXPECT_FALSE(d.visible("txt_exSkillRelease"));
    EXPECT_TRUE(d.visible("node_limit_break"));
    EXPECT_FALSE(d.visible("node_normal"));
    EXPECT_EQ(stars(d, "node_limit_break"), "111000");
    EXPECT_TRUE(d.visible("node_skill_detail"));
    EXPECT_NE(d.text("txt_memopi_skill_detail"), kLong);
}

TEST_F(MemopiSimpleDetailPopupTest, TheMaxParameterViewOfAPieceNotOwned) {
    // The skills of this view come from the limit-break table, and the row has to be the one for
    // count 4, the piece's maximum.
    MMemoryPieceLimitBreakSkill lb;
    lb.memoryPieceId = 5;
    lb.limitBreakCount = 4;
    lb.normalSkillId = 10;
    lb.extraSkillId = 11;
    MMemoryPieceLimitBreakSkillDao::updateEntity(lb);
    // Served before the popup exists, so the picture is there whenever the popup asks for it.
    serve(5, "mp_200x300.png", "jpg");
    MemopiSimpleDetailPopup* popup = add(MemopiSimpleDetailPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    popup->setMaxParamDispData(5);
    popup->show(0);
    frames(2);
    EXPECT_EQ(running(popup), "defaultMax");
    auto d = dump();
    EXPECT_EQ(d.text("txt_lvValue"), "60/60");
    EXPECT_EQ(d.text("txt_limit_breakValue"), "4/4");
    EXPECT_EQ(d.text("txt_hpValue"), "9,000");
    EXPECT_TRUE(d.visible("node_normal")); // never the limit-break look here
    // The condition stays though the shown level reaches it.
    EXPECT_EQ(d.text("txt_exSkillRelease"), "Extra skill at Lv 20");
    // The mark waits for the picture: hidden now, it must appear within the frames pumped below.
    EXPECT_FALSE(d.visible("not_have_memopi"));
    auto* image = dynamic_cast<MemopiImageParts*>(popup->getObject("img_memopi"));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return dump().visible("not_have_memopi"); }));

    std::vector<std::string> closed;
    popup->callbackOnClosed = [&](MemopiSimpleDetailPopup* p) {
        closed.push_back("closed");
        p->removeFromScreen();
    };
    seconds(0.3f);
    popup->keyBackClicked();
    frames(2);
    // The max view has its own closing timeline. The callback is checked after it has had time to
    // end.
    EXPECT_EQ(running(popup), "endMax");
    seconds(0.5f);
    EXPECT_EQ(closed, std::vector<std::string>{"closed"});
}

TEST_F(MemopiSimpleDetailPopupTest, AMaterialShowsDashesAndNeverTheMarkOfAPieceNotOwned) {
    serve(6, "mp_50x20.png", "png");
    MemopiSimpleDetailPopup* popup = add(MemopiSimpleDetailPopup::createPopup(owned(9002, 6, 1, 1, 0)));
    ASSERT_NE(popup, nullptr);
    auto* image = dynamic_cast<MemopiImageParts*>(popup->getObject("img_memopi"));
    ASSERT_NE(image, nullptr);
    // The mark would come with the picture, so its absence proves something only once the download
    // is done. The two frames after it leave time for a late change.
    ASSERT_TRUE(pumpUntil([&] { return image->isMemopiImageDownloadFinish(); }));
    frames(2);
    auto d = dump();
    for (const char* label : {"txt_limit_breakValue", "txt_lvValue", "txt_hpValue", "txt_attackValue",
                              "txt_cureValue", "txt_costValue"})
        EXPECT_EQ(d.text(label), "--") << label;
    EXPECT_EQ(d.text("txt_memopi_skill_detail"), "No skill");
    EXPECT_FALSE(d.visible("node_extra_skill"));
    EXPECT_FALSE(d.visible("not_have_memopi"));
}

TEST_F(MemopiSimpleDetailPopupTest, OnePressIsAnswered) {
    startSound();
    TUserMemoryPiece p = owned(9001, 5, 19, 40, 2);
    TUserMemoryPieceDao::updateEntity(p);
    std::vector<std::string> log;
    // The first tap decides and the two after it must do nothing. In the "detail" case the last
    // tap lands on the close button, so a popup that still listened would add "closed" and a cue.
    const struct {
        const char* what;
        float x, y;
        std::vector<std::string> log;
        std::vector<std::string> cues;
    } cases[] = {
        {"close", 220, 104, {"closed"}, {"11002"}},
        {"detail", 100, 104, {"detail"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // The cue log outlives a round; uncleared, the close sound of the first case would be
        // counted in the second.
        middleware::inspect::clearSoundStartLog();
        MemopiSimpleDetailPopup* popup = add(MemopiSimpleDetailPopup::createPopup(9001L));
        ASSERT_NE(popup, nullptr);
        popup->callbackOnDetail = [&](MemopiSimpleDetailPopup*) { log.push_back("detail"); };
        popup->callbackOnSkillDetail = [&](MemopiSimpleDetailPopup*) { log.push_back("skill"); };
        popup->callbackOnClosed = [&](MemopiSimpleDetailPopup* shown) {
            log.push_back("closed");
            shown->removeFromScreen();
        };
        seconds(0.3f);
        engine::input::tap(c.x, c.y);
        engine::input::tap(c.x, c.y);
        engine::input::tap(220, 104);
        seconds(0.5f);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(cues(), c.cues);
        // A popup that answered "detail" is still in the scene and would lie under the next one.
        scene->removeAllChildren();
    }
}

} // namespace
