// The memory-piece detail status read from the game's layout: the pages of an owned piece,
// of a piece known only by its master row and of a material, the tabs, the green of full
// figures, the extra skill's condition, a memory text too tall for its area, the related
// princes of both lists, and the skill button.
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiRelativePrinceGroup.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/prince/memopi/MemopiPartsFixture.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/TestAccess.h"

namespace {

// Loads the status part from this layout, fills it from a player's row, a stored row's id or a
// master id, and reads the labels and nodes back through dump(). The rows come first: a test
// writes the master, skill and related-prince tables, then creates the part, then fills it. What
// the fill may move or recolour is noted between creating and filling. A dump shows the part as it
// was when taken, so a new one is needed after a tab is pressed.
constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiDetailStatus";

// Piece 5 is the common subject: its extra skill opens at level 20 and its related princes are
// those of group 7. Skills 10 and 11 exist as master rows, but no piece has them until a test sets
// the ids on its own row.
class MemopiDetailStatusTest : public MemopiPartsFixture {
protected:
    void SetUp() override {
        MemopiPartsFixture::SetUp();
        startSound();
        iconstest::piece(5, 3);
        MMemoryPiece m = MMemoryPieceDao::selectById(5);
        m.detail = "A short memory.";
        m.releaseExtraSkillLevel = 20;
        m.relationshipCardGroupId = 7;
        MMemoryPieceDao::updateEntity(m);
        iconstest::skill(10, "Calm", "Heals a little.");
        iconstest::skill(11, "Storm", "Strikes all.");
        // The table belongs to a shared instance, so it is emptied before and after a test;
        // otherwise princes stored by one test would show up in the next.
        MMemoryPieceRelationshipCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    void TearDown() override {
        MMemoryPieceRelationshipCardDao::getInstance()->resetEntities(nullptr, false, false);
        MemopiPartsFixture::TearDown();
    }
    // A layout that does not yield this type gives null, which add() hands back without touching
    // the scene, so the caller's ASSERT_NE can report it.
    MemopiDetailStatus* status() {
        return add(dynamic_cast<MemopiDetailStatus*>(PartsBase::loadUI(kLayout)));
    }
    // Writes the relation rows and a card master for each, numbered from 1: a count of 12 gives
    // cards 101 to 112 in sequence 1 to 12. The group must equal the piece's
    // relationshipCardGroupId for the princes to be found.
    static void related(int group, int count) {
        for (int i = 1; i <= count; ++i) {
            MMemoryPieceRelationshipCard row;
            row.relationshipCardGroupId = group;
            row.seqNo = i;
            row.mainCardId = 100 + i;
            MMemoryPieceRelationshipCardDao::updateEntity(row);
            iconstest::card(100 + i, 3);
        }
    }
};

TEST_F(MemopiDetailStatusTest, AnOwnedPieceOpensOnItsStatusWithThreeTabs) {
    TUserMemoryPiece p = owned(9001, 5, 40, 40, 2);
    p.normalSkillId = 10;
    p.extraSkillId = 11;
    // Level 19 of 19 meets two rules at once: the level is full, so its label turns green, yet it
    // is one short of release level 20, so the condition is still shown.
    p.memoryPieceLevel = 19;
    p.maxMemoryPieceLevel = 19;
    TUserMemoryPieceDao::updateEntity(p);
    MemopiDetailStatus* part = status();
    ASSERT_NE(part, nullptr);
    // The layout's own colour is taken before the fill, as the reference for both figures: 2 of 4
    // breaks must keep it and the full level must not.
    const std::string layoutColour = dump().color("txt_limit_break_count");
    // The fill by id finds the row stored just above; without updateEntity there would be no row
    // 9001 to show.
    part->setDispDataByUserMemoryPiece(9001L);
    EXPECT_EQ(testsupport::TestAccess::pageTypesOf(*part),
              (std::vector<MemopiDetailStatus::PageType>{MemopiDetailStatus::PAGE_STATUS,
                                                         MemopiDetailStatus::PAGE_MEMORY,
                                                         MemopiDetailStatus::PAGE_RELATION}));
    auto d = dump();
    EXPECT_EQ(d.text("txt_left_tab"), "Status");
    EXPECT_EQ(d.text("txt_center_tab_deactive"), "Memory");
    EXPECT_EQ(d.text("txt_right_tab"), "Princes");
    EXPECT_TRUE(d.visible("node_left_tab_active"));
    EXPECT_FALSE(d.visible("node_center_tab_active"));
    EXPECT_TRUE(d.visible("node_status"));
    EXPECT_FALSE(d.visible("node_memory"));
    EXPECT_FALSE(d.visible("node_material_tab"));
    EXPECT_EQ(d.text("txt_limit_break_count"), "2/4");
    EXPECT_EQ(d.text("txt_level"), "19/19");
    EXPECT_EQ(d.text("txt_hp"), "12,345");
    EXPECT_EQ(d.color("txt_limit_break_count"), layoutColour); // below its maximum
    EXPECT_NE(d.color("txt_level"), layoutColour);             // at its maximum: green
    EXPECT_EQ(d.text("txt_skillDetail"), "Heals a little.");
    EXPECT_EQ(d.text("txt_exSkillRelease"), "Opens at Lv 20");
    EXPECT_TRUE(d.visible("node_skill_detail"));

    // The centre tab shows the memory page, with a sound.
    part->invokeButtonEvent("btn_center_tab");
    d = dump();
    EXPECT_TRUE(d.visible("node_center_tab_active"));
    EXPECT_TRUE(d.visible("node_left_tab_deactive"));
    EXPECT_TRUE(d.visible("node_memory"));
    EXPECT_FALSE(d.visible("node_status"));
    EXPECT_TRUE(d.visible("node_name"));
    EXPECT_EQ(d.text("txt_memory"), "A short memory.");
    EXPECT_EQ(cues(), std::vector<std::string>{"11001"});

    int asked = 0;
    part->callbackOnSkillDetail = [&](MemopiDetailStatus*) { ++asked; };
    part->invokeButtonEvent("btn_skill_detail");
    EXPECT_EQ(asked, 1);
}

TEST_F(MemopiDetailStatusTest, AReleasedExtraSkillTakesTheConditionsPlace) {
    TUserMemoryPiece p = owned(9001, 5, 25, 40, 4);
    p.extraSkillId = 11;
    MemopiDetailStatus* part = status();
    ASSERT_NE(part, nullptr);
    // The condition's place is noted before the fill, because level 25 is past 20 and the skill
    // text must then move to exactly this height.
    const float conditionY = part->getNodePositionY("txt_exSkillRelease");
    part->setDispDataByUserMemoryPiece(p);
    auto d = dump();
    EXPECT_FALSE(d.visible("txt_exSkillRelease"));
    EXPECT_EQ(d.text("txt_exSkillDetail"), "Strikes all.");
    EXPECT_FLOAT_EQ(part->getNodePositionY("txt_exSkillDetail"), conditionY);
    EXPECT_EQ(d.text("txt_skillDetail"), "No normal skill");
    EXPECT_TRUE(d.visible("node_normal")); // the memory page's stars, filled last
}

// A piece with neither skill says so and hides the skill details.
TEST_F(MemopiDetailStatusTest, APieceWithoutSkillsHidesTheSkillDetails) {
    // The skill ids are left as owned() leaves them. Level 25 is past the release level, so the
    // extra skill is hidden for want of a skill and not for want of a level.
    TUserMemoryPiece p = owned(9001, 5, 25, 40, 4);
    MemopiDetailStatus* part = status();
    ASSERT_NE(part, nullptr);
    part->setDispDataByUserMemoryPiece(p);
    auto d = dump();
    EXPECT_EQ(d.text("txt_skillDetail"), "No normal skill");
    EXPECT_FALSE(d.visible("node_exSkill"));
    EXPECT_FALSE(d.visible("node_skill_detail"));
}

// A layout without the condition's label leaves the released skill's text where it stands.
TEST_F(MemopiDetailStatusTest, AReleasedExtraSkillStaysPutWithoutTheConditionLabel) {
    TUserMemoryPiece p = owned(9001, 5, 25, 40, 4);
    p.extraSkillId = 11;
    // The edited layout must be in place before status() loads kLayout. The null check below
    // proves that the label is really gone, so the test can't pass on the full layout.
    testsupport::EditedLayout edited(kLayout, testsupport::EditedLayout::withoutMember("txt_exSkillRelease"));
    ASSERT_TRUE(edited.ok());
    MemopiDetailStatus* part = status();
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->getObject("txt_exSkillRelease"), nullptr);
    const float detailY = part->getNodePositionY("txt_exSkillDetail");
    // A height of 0 would make the last check worthless: a text wrongly moved to 0 would then
    // still compare equal.
    ASSERT_NE(detailY, 0.f);
    part->setDispDataByUserMemoryPiece(p);
    EXPECT_EQ(dump().text("txt_exSkillDetail"), "Strikes all.");
    EXPECT_FLOAT_EQ(part->getNodePositionY("txt_exSkillDetail"), detailY);
}

TEST_F(MemopiDetailStatusTest, APieceKnownByItsMasterRowOpensOnItsMemoryWithTwoTabs) {
    MMemoryPiece m = MMemoryPieceDao::selectById(5);
    m.detail = std::string(2000, 'm');
    MMemoryPieceDao::updateEntity(m);
    // Group 7 is the one SetUp gave piece 5, and 12 princes are more than the ten slots hold.
    related(7, 12);
    MemopiDetailStatus* part = status();
    ASSERT_NE(part, nullptr);
    part->setDispDataByMemoryPiece(5);
    auto d = dump();
    // With no player's row there is no status page, so the others move up one place: memory on the
    // left tab, relations on the centre one, nothing on the right.
    EXPECT_FALSE(d.visible("node_right_tab"));
    EXPECT_EQ(d.text("txt_left_tab"), "Memory");
    EXPECT_TRUE(d.visible("node_memory"));
    EXPECT_FALSE(d.visible("node_status"));

    // Too tall for its area: a scroll view at the top with the bar 14 points right of it.
    engine::Node* area = part->getObject("node_memory_area");
    ASSERT_NE(area, nullptr);
    engine::ScrollView* view = nullptr;
    for (engine::Node* child : area->getChildren())
        if (auto* v = dynamic_cast<engine::ScrollView*>(child)) view = v;
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
    auto* bar = dynamic_cast<SpriteBuilderScrollBar*>(area->getChildByTag(MemopiDetailStatus::kScrollBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPositionX(), view->getPositionX() + view->getViewSize().width + 14);

    // Twelve related princes: ten slots from 0 on the relation page.
    part->invokeButtonEvent("btn_center_tab");
    d = dump();
    EXPECT_TRUE(d.visible("node_relation"));
    EXPECT_TRUE(d.visible("node_relation_09"));
    EXPECT_EQ(d.text("txt_prince_name"), "Prince 101");
}

TEST_F(MemopiDetailStatusTest, AMaterialShowsItsProfileWithoutTabs) {
    iconstest::piece(6, 2, 0);
    MMemoryPiece m = MMemoryPieceDao::selectById(6);
    // The two lengths lie on either side of what the profile area holds: the short text needs no
    // detail node, the 900 characters do.
    const struct {
        const char* what;
        std::string detail;
        bool more;
    } cases[] = {{"short", "Some words.", false}, {"long", std::string(900, 'p'), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.detail = c.detail;
        MMemoryPieceDao::updateEntity(m);
        MemopiDetailStatus* part = status();
        ASSERT_NE(part, nullptr);
        // Read from a fresh part in each round, since the fill lowers the name by 40 points and
        // the check is relative to the layout's height.
        const float nameY = part->getNodePositionY("node_name");
        part->setDispDataByUserMemoryPiece(owned(9002, 6, 1, 1, 0));
        auto d = dump();
        EXPECT_FALSE(d.visible("node_piece_tab"));
        EXPECT_FALSE(d.visible("node_status"));
        EXPECT_FALSE(d.visible("node_memory"));
        EXPECT_FALSE(d.visible("node_relation"));
        EXPECT_FLOAT_EQ(part->getNodePositionY("node_name"), nameY - 40);
        EXPECT_EQ(d.visible("node_material_profile_detail"), c.more);
        EXPECT_TRUE(testsupport::TestAccess::pageTypesOf(*part).empty());
        // The old part has to leave the scene, or the next round's dump would find two sets of
        // nodes with the same names.
        scene->removeAllChildren();
    }
}

TEST_F(MemopiDetailStatusTest, TheRelatedPrinceGroupShowsSevenOrTheAllPrincesMark) {
    related(7, 12);
    auto* group = add(dynamic_cast<MemopiRelativePrinceGroup*>(
        PartsBase::loadUI("ccbi/parts/prince/memopi/MemopiRelativePrinceGroup")));
    ASSERT_NE(group, nullptr);
    // The label is reached through the first prince's own part, because the name lies inside that
    // nested layout. The fill must lower it by one point.
    const float nameY = dynamic_cast<PartsBase*>(group->getObject("memopi_relative_prince_01"))
                            ->getNodePositionY("txt_prince_name");
    group->setDispData(5);
    auto d = dump();
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(d.visible("appearance_prince_node_0" + std::to_string(k))) << k;
    EXPECT_EQ(d.text("txt_prince_name"), "Prince 101");
    EXPECT_FLOAT_EQ(dynamic_cast<PartsBase*>(group->getObject("memopi_relative_prince_01"))
                        ->getNodePositionY("txt_prince_name"),
                    nameY - 1);
    EXPECT_FALSE(d.visible("node_all"));
    // Taken out before the second group is added, so that the dump below reads that one alone.
    group->removeFromParent();

    MMemoryPiece m = MMemoryPieceDao::selectById(5);
    // The twelve relation rows are still stored, so it is the view type that replaces the princes
    // with the mark, not an empty list.
    m.relationshipViewType = 1;
    MMemoryPieceDao::updateEntity(m);
    group = add(dynamic_cast<MemopiRelativePrinceGroup*>(
        PartsBase::loadUI("ccbi/parts/prince/memopi/MemopiRelativePrinceGroup")));
    ASSERT_NE(group, nullptr);
    group->setDispData(5);
    d = dump();
    EXPECT_TRUE(d.visible("node_all"));
    EXPECT_FALSE(d.visible("appearance_prince_node"));
}

} // namespace
