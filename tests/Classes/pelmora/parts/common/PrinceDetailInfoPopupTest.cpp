// The supporter popup read from its layout: stats with the dearness bonus, skills,
// the memory-piece block and its shrinking, and the close, back and detail buttons.
#include "Classes/pelmora/parts/common/PrinceDetailInfoPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/IconsFixture.h"

namespace {

using iconstest::skill;

// Builds a supporter configuration and the master rows behind it, opens the popup through
// createPopup and checks the texts, pictures, visibility and sizes found in a dump of the scene.
// Rows have to be written before the popup is opened, and a dump is a snapshot, so a new one is
// taken after a change. The last tests drive the popup by taps, button events and the back key
// instead, and look at sounds, callbacks and its parent. The long text here is the one the popup
// has to cut.
const std::string kLong =
    "A very long skill description that goes on and on about what the skill does to every "
    "single panel of the board and then some more words so that it cannot fit two lines";

class PrinceDetailInfoPopupTest : public iconstest::IconsFixture {
protected:
    // The loaders are registered before a test opens a popup, so that the popup and its two star
    // rows can be created as their own classes while the layout is read.
    void SetUp() override {
        IconsFixture::SetUp();
        registerLoader<PrinceDetailInfoPopup>("PrinceDetailInfoPopup");
        registerLoader<PrinceRarityStars>("PrinceRarityStars");
        registerLoader<MemopiRarityStars>("MemopiRarityStars");
        // Card 42 gets four stars, attribute 2 and a cost of 1234, which the tests expect back as
        // "1111000", the property 2 icon and "1,234".
        iconstest::card(42, 4, 2, 0, 1234);
    }
    // The plain case: no memory piece, no skills and not in love. Each test starts from this copy
    // and sets just the fields it is about.
    static ConfigSupporter supporter() {
        ConfigSupporter s;
        s.supportCardDto.cardId = 42;
        s.supportCardDto.cardLevel = 70;
        s.supportCardDto.maxCardLevel = 80;
        s.supportCardDto.limitBreakCount = 2;
        s.supportCardDto.hp = 12345;
        s.supportCardDto.attackPoint = 2000;
        s.supportCardDto.recoveryPoint = 999;
        return s;
    }
    // The bonus is in hundredths of a percent: 1500 adds 15 percent. The level serves as the row's
    // id as well.
    static void dearness(int level, int bonus) {
        MDearnessLevel row;
        row.dearnessLevelId = level;
        row.dearnessLevel = level;
        row.dearnessQuestBonus = bonus;
        MDearnessLevelDao::updateEntity(row);
    }
    // Writes the row for one level of a skill, so a skill with three levels needs three calls.
    static void skillLevel(std::int64_t id, int level, int conditions) {
        MCardSkillLevel row;
        row.skillId = id;
        row.skillLevel = level;
        row.activeConditionNum = conditions;
        MCardSkillLevelDao::updateEntity(row);
    }
    // The division decides where the popup shows the skill: 1 is the prince's own skill, 2 the
    // support skill.
    static TUserCardSkill learned(std::int64_t id, int level, int division) {
        TUserCardSkill s;
        s.skillId = id;
        s.skillLevel = level;
        s.skillDivision = division;
        return s;
    }
    // A popup that could not be created is handed back as null and never added, so callers assert
    // on the result before using it.
    PrinceDetailInfoPopup* open(const ConfigSupporter& s) {
        auto* popup = PrinceDetailInfoPopup::createPopup(s);
        if (popup) scene->addChild(popup);
        return popup;
    }
    // Reads the children of a star row in order, "1" for a visible one and "0" for a hidden one,
    // and keeps the first count of them. A missing node gives an empty string, which fails the
    // comparison instead of crashing.
    static std::string stars(const iconstest::Dump& d, const std::string& part, int count) {
        std::string out;
        const cJSON* node = d.node(part);
        const cJSON* child = nullptr;
        cJSON_ArrayForEach(child, cJSON_GetObjectItem(node, "children")) {
            out += cJSON_IsTrue(cJSON_GetObjectItem(child, "visible")) ? '1' : '0';
        }
        return out.substr(0, static_cast<std::size_t>(count));
    }
};

TEST_F(PrinceDetailInfoPopupTest, SupporterWithoutPieceOrSkills) {
    auto* popup = open(supporter());
    ASSERT_NE(popup, nullptr);
    auto d = dump();
    EXPECT_EQ(d.image("img_prince"), "images/prince/pri_00042_s.png");
    EXPECT_EQ(d.image("img_attr"), "images/ui/ico_property_00002.png");
    EXPECT_TRUE(d.visible("ccb_prince_rare"));
    EXPECT_FALSE(d.visible("ccb_prince_limit_break_rare"));
    EXPECT_EQ(stars(d, "ccb_prince_rare", 7), "1111000");
    EXPECT_EQ(d.text("txt_prince_name"), "Prince 42");
    EXPECT_EQ(d.text("txt_prince_nickname"), "the 42");
    EXPECT_EQ(d.text("txt_limit_breakValue"), "2/4");
    EXPECT_EQ(d.text("txt_prince_level"), "70/80");
    EXPECT_EQ(d.text("txt_costValue"), "1,234");
    EXPECT_EQ(d.text("txt_prince_hp"), "12,345"); // not in love: no bonus
    EXPECT_EQ(d.text("txt_prince_attack"), "2,000");
    EXPECT_EQ(d.text("txt_prince_cure"), "999");
    EXPECT_FALSE(d.visible("img_heart"));
    EXPECT_FALSE(d.visible("_dearnessLevelLabel"));
    EXPECT_EQ(d.text("txt_prince_skill_name"), "No skill");
    EXPECT_EQ(d.text("txt_prince_skill_detail"), "");
    EXPECT_FALSE(d.visible("node_prince_skill_piece"));
    EXPECT_EQ(d.text("txt_support_skill_name"), "No skill");
    EXPECT_FALSE(d.visible("node_skill_detail"));
    // No piece: the popup shrinks to the prince block.
    EXPECT_FALSE(d.visible("node_memopi"));
    // Without a piece the frame drops from the layout's 500 to 256, and "btn_dummy" has to follow
    // it to the same height.
    EXPECT_EQ(d.number("popupFrame", "h"), 256);
    EXPECT_EQ(d.number("btn_dummy", "h"), 256);
    EXPECT_EQ(d.number("node_prince", "y"), 19);
}

TEST_F(PrinceDetailInfoPopupTest, DearnessBonusSkillsAndLimitBreakStars) {
    dearness(3, 1500);
    skill(1, "Blaze", kLong);
    skill(2, "Lead", "Short.");
    // Levels 1, 2 and 3 need 2, 3 and 4 pieces. The skill is learned at level 2, so the popup must
    // pick the middle row and show "Needs 3", with "2/3" for the level.
    for (int level = 1; level <= 3; ++level)
        skillLevel(1, level, level + 1);
    ConfigSupporter s = supporter();
    s.isLove = true;
    s.dearnessLevel = 3;
    s.isLeaderLimitBreakMax = true;
    // The support skill is put first on purpose of the check below: the division, not the place in
    // the list, has to choose the block.
    s.supportCardDto.skillJson = {learned(2, 1, 2), learned(1, 2, 1)};
    auto* popup = open(s);
    ASSERT_NE(popup, nullptr);
    auto d = dump();
    EXPECT_EQ(d.text("txt_prince_hp"), "14,197"); // 12345 + ceil(1851.75)
    // 15 percent of 2000 is exactly 300, so this value shows the bonus without the rounding up
    // that the other two stats need.
    EXPECT_EQ(d.text("txt_prince_attack"), "2,300");
    EXPECT_EQ(d.text("txt_prince_cure"), "1,149"); // 999 + ceil(149.85)
    EXPECT_TRUE(d.visible("img_heart"));
    EXPECT_EQ(d.text("_dearnessLevelLabel"), "3");
    // isLeaderLimitBreakMax swaps one star row for the other; the number of lit stars stays that
    // of the card's rarity.
    EXPECT_TRUE(d.visible("ccb_prince_limit_break_rare"));
    EXPECT_FALSE(d.visible("ccb_prince_rare"));
    EXPECT_EQ(stars(d, "ccb_prince_limit_break_rare", 7), "1111000");

    EXPECT_EQ(d.text("txt_prince_skill_name"), "Blaze");
    const std::string detail = d.text("txt_prince_skill_detail");
    EXPECT_LT(detail.size(), kLong.size());
    // The cut text ends in a single ellipsis character, which takes three bytes in UTF-8, hence
    // the last three bytes are compared.
    EXPECT_EQ(detail.substr(detail.size() - 3), "\xE2\x80\xA6");
    EXPECT_EQ(d.image("img_skill_attr"), "images/ui/ico_property_00007.png");
    EXPECT_EQ(d.text("txt_piece_num"), "Needs 3"); // the row of the learned level 2
    EXPECT_EQ(d.text("txt_lv_num"), "2/3");
    EXPECT_TRUE(d.visible("node_prince_skill_piece"));
    EXPECT_EQ(d.text("txt_support_skill_name"), "Lead");
    EXPECT_EQ(d.text("txt_support_skill_detail"), "Short.");
    EXPECT_TRUE(d.visible("node_skill_detail")); // the special skill was cut
}

TEST_F(PrinceDetailInfoPopupTest, MemoryPieceBlockAndItsExtraSkill) {
    iconstest::piece(5, 3, 1);
    // The row is read back and rewritten so that the values set by the piece helper, such as its
    // three stars, are kept.
    MMemoryPiece master = MMemoryPieceDao::selectById(5);
    master.releaseExtraSkillLevel = 30;
    master.cost = 1500;
    MMemoryPieceDao::updateEntity(master);
    skill(10, "Calm", "Heals a little.");
    skill(11, "Storm", kLong);
    MMemoryPieceLimitBreakSkill lb; // the extra skill comes from the limit-break rows
    lb.memoryPieceId = 5;
    lb.limitBreakCount = 2;
    lb.extraSkillId = 11;
    MMemoryPieceLimitBreakSkillDao::updateEntity(lb);

    ConfigSupporter s = supporter();
    s.supportMemoryPiece.memoryPieceId = 5;
    s.supportMemoryPiece.memoryPieceLevel = 20;
    s.supportMemoryPiece.maxMemoryPieceLevel = 40;
    s.supportMemoryPiece.limitBreakCount = 1;
    s.supportMemoryPiece.hp = 4321;
    s.supportMemoryPiece.attackPoint = 1000;
    s.supportMemoryPiece.recoveryPoint = 10;
    s.supportMemoryPiece.normalSkillId = 10;
    s.isLove = true;
    // If this 50 percent were applied to the piece, its 4,321 hit points would read 6,482.
    dearness(0, 5000); // a bonus never reaches the piece
    auto* popup = open(s);
    ASSERT_NE(popup, nullptr);
    auto d = dump();
    EXPECT_TRUE(d.visible("node_memopi"));
    EXPECT_EQ(stars(d, "node_normal", 5), "11100");
    EXPECT_EQ(d.text("txt_memopi_name"), "Piece 5");
    EXPECT_EQ(d.text("txt_memopi_limit_breakValue"), "1/4");
    EXPECT_EQ(d.text("txt_memopi_level"), "20/40");
    EXPECT_EQ(d.text("txt_memopi_costValue"), "1,500");
    EXPECT_EQ(d.text("txt_memopi_hp"), "4,321");
    EXPECT_EQ(d.text("txt_memopi_attack"), "1,000");
    EXPECT_EQ(d.text("txt_memopi_cure"), "10");
    EXPECT_EQ(d.text("txt_memopi_skill_detail"), "Heals a little.");
    // The extra skill is not released below its level: the block shrinks.
    EXPECT_FALSE(d.visible("node_extra_skill"));
    EXPECT_EQ(d.number("popupFrame", "h"), 410);
    EXPECT_EQ(d.number("mempi_skill_background", "h"), 54);
    EXPECT_EQ(d.number("node_prince", "y"), 95);
    EXPECT_EQ(d.number("node_memopi", "y"), -145);
    EXPECT_FALSE(d.visible("node_memopi_skill_detail"));
    // The first popup has to go, or the next dump would hold two sets of nodes with the same
    // names.
    popup->removeFromParent();

    // Level 30 equals the release level, so this is the lowest level at which the extra skill
    // shows; level 20 above was below it.
    s.supportMemoryPiece.memoryPieceLevel = 30;
    s.supportMemoryPiece.extraSkillId = 11;
    s.supportMemoryPiece.normalSkillId = 0;
    popup = open(s);
    ASSERT_NE(popup, nullptr);
    d = dump();
    EXPECT_TRUE(d.visible("node_extra_skill"));
    EXPECT_NE(d.text("txt_memopi_extra_skill_detail").find("\xE2\x80\xA6"), std::string::npos);
    EXPECT_EQ(d.text("txt_memopi_skill_detail"), "No piece skill");
    // The piece has no normal skill now, so it is the cut extra skill that brings up the detail
    // button. Before, the one short text needed none.
    EXPECT_TRUE(d.visible("node_memopi_skill_detail"));
    EXPECT_EQ(d.number("popupFrame", "h"), 500); // the layout's own size
}

TEST_F(PrinceDetailInfoPopupTest, CloseOnceThenLeaveTheScene) {
    startSound();
    auto* popup = open(supporter());
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup out of the scene, which would drop the last reference. The extra one
    // keeps it alive for the getParent check and is given back at the end.
    popup->retain();
    engine::input::tap(300, 540);
    engine::input::tap(300, 540); // closing: ignored
    EXPECT_EQ(cues(), (std::vector<std::string>{"11002"}));
    EXPECT_TRUE(popup->getIsMovePage());
    // The popup stays in the scene while the closing animation plays, so time has to pass before
    // its parent is checked.
    seconds(0.5f); // the "end" timeline finishes
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

// With a close callback set, the popup neither plays its sound nor removes itself, and "closed" is
// not reported even after the animation's time has passed.
TEST_F(PrinceDetailInfoPopupTest, OwnerCallbacksTakeOverCloseAndDetails) {
    startSound();
    auto* popup = open(supporter());
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> calls;
    popup->setCallbackOnClose([&](PrinceDetailInfoPopup*) { calls.push_back("close"); });
    popup->setCallbackOnClosed([&](PrinceDetailInfoPopup*) { calls.push_back("closed"); });
    popup->setCallbackOnSkillDetail([&](PrinceDetailInfoPopup*) { calls.push_back("skill"); });
    popup->setCllbackOnMemopiSkillDetail([&](PrinceDetailInfoPopup*) { calls.push_back("memopi"); });
    popup->invokeButtonEvent("btn_skill_detail");
    popup->invokeButtonEvent("btn_memopi_skill_detail");
    popup->keyBackClicked(); // the back key is the close button
    // A second back key while closing must add no second "close" to the list.
    popup->keyBackClicked();
    seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"skill", "memopi", "close"}));
    EXPECT_TRUE(cues().empty());
    EXPECT_EQ(popup->getParent(), scene);         // the owner decides
    popup->invokeButtonEvent("btn_skill_detail"); // closing: ignored
    EXPECT_EQ(calls.size(), 3u);
}

// Replacing every search path makes the layout impossible to find; createPopup must then return
// null rather than a half-built popup.
TEST_F(PrinceDetailInfoPopupTest, MissingLayoutGivesNoPopup) {
    engine::FileUtils::getInstance()->setSearchPaths({"/nonexistent/"});
    EXPECT_EQ(PrinceDetailInfoPopup::createPopup(supporter()), nullptr);
}

} // namespace
