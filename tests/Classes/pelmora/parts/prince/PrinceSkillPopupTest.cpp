// The prince skill popup read from its layout: levels of an owned and of a not owned card,
// the single-block layouts, the supporter's heading, and the touch outside and the back key
// that hand closing to the owner.
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// Card 42 with attribute 3, skill 1 with five level rows and skill 2 with none. Which skills the
// card has is left open: each test links them through has(), and show() then fills and opens the
// popup from those rows.
class PrinceSkillPopupTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        iconstest::card(42, 4, 3);
        iconstest::skill(1, "Blaze", "Burns a row.");
        iconstest::skill(2, "Lead", "Raises attack.");
        for (int level = 1; level <= 5; ++level) {
            MCardSkillLevel row;
            row.skillId = 1;
            row.skillLevel = level;
            // The piece count falls as the level rises, so each level is recognised by its number:
            // level 3 needs 17 pieces, level 5 needs 15.
            row.activeConditionNum = 20 - level;
            MCardSkillLevelDao::updateEntity(row);
        }
    }
    // The links live in a shared table and would give the next test's card 42 skills that it did
    // not ask for.
    void TearDown() override {
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        PrincePartsFixture::TearDown();
    }
    // Links a skill to card 42. Division 1 makes it the battle skill and 2 the leader skill; seqNo
    // gives its place among the card's rows.
    static void has(int seqNo, std::int64_t skillId, int division) {
        MCardHaveSkill row;
        row.cardId = 42;
        row.seqNo = seqNo;
        row.skillId = skillId;
        row.skillDivision = division;
        MCardHaveSkillDao::updateEntity(row);
    }
    // The popup is filled before it is opened, and the 0.3 seconds let the opening finish, so
    // callers get it in the open state. A failed creation comes back as null for the caller to
    // assert on.
    PrinceSkillPopup* show(const TUserCard& card, bool supporter = false) {
        PrinceSkillPopup* popup = PrinceSkillPopup::createPopup();
        if (!popup) return nullptr;
        popup->setupSkillInfo(42, card, supporter);
        popup->open();
        scene->addChild(popup);
        seconds(0.3f);
        return popup;
    }
    // An owned card that lists the battle skill alone. The leader block is still expected to show
    // "Lead", so that text comes from the card's linked rows and not from this list.
    static TUserCard ownedAt(int level) {
        TUserCard card;
        card.userCardId = 7001;
        card.cardId = 42;
        TUserCardSkill battle;
        battle.skillId = 1;
        battle.skillLevel = level;
        battle.skillDivision = 1;
        card.skillJson = {battle};
        return card;
    }
    static float frameHeight(PrinceSkillPopup* popup) { return popup->getFrame()->getContentSize().height; }
};

// Without an owned card the popup shows the highest level that has a row, 5 / 5 with 20 - 5 = 15
// pieces. With one it shows the learned level, 3 / 5 with 20 - 3 = 17. The leader skill is linked
// first, so the blocks cannot depend on the battle skill leading the list.
TEST_F(PrinceSkillPopupTest, LevelsOfACardNotOwnedAndOfAnOwnedOne) {
    has(1, 2, 2);
    has(2, 1, 1);
    // The skill really exists, so its absence from the popup is due to the row order and not to a
    // failed lookup.
    iconstest::skill(4, "Later lead", "Never shown.");
    has(3, 4, 2); // only the first row of a kind counts
    const struct {
        const char* what;
        TUserCard card;
        const char* levels;
        const char* pieces;
    } cases[] = {
        {"not owned: the skill as far as it goes", TUserCardDao::NullObject, "5 / 5", "15 pieces"},
        {"owned at level 3", ownedAt(3), "3 / 5", "17 pieces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrinceSkillPopup* popup = show(c.card);
        ASSERT_NE(popup, nullptr);
        auto d = dump();
        EXPECT_EQ(d.text("txt_lv_num"), c.levels);
        EXPECT_EQ(d.text("txt_piece_num"), c.pieces);
        EXPECT_EQ(d.text("txt_prince_skill_name"), "Blaze");
        EXPECT_EQ(d.text("txt_prince_skill_detail"), "Burns a row.");
        EXPECT_EQ(d.image("img_skill_attr"), "images/ui/ico_property_00009.png");
        EXPECT_EQ(d.text("txt_support_skill_name"), "Lead");
        EXPECT_EQ(d.text("txt_support_skill_detail"), "Raises attack.");
        EXPECT_TRUE(d.visible("node_battle_skill"));
        EXPECT_TRUE(d.visible("node_leader_skill"));
        EXPECT_EQ(frameHeight(popup), 330); // both blocks: the layout's own size
        popup->removeFromParent();
    }
}

// With one block left the frame shrinks, and the title moves with its upper edge: 190 / 2 - 30 =
// 65 and 170 / 2 - 30 = 55. A card without any skill falls back to the leader layout with the
// texts untouched.
TEST_F(PrinceSkillPopupTest, ACardWithOneSkillOrNoneShowsASingleBlock) {
    const struct {
        const char* what;
        bool battle, leader;
        bool battleShown;
        float frame, titleY;
        const char* moved;
        float movedY;
    } cases[] = {
        {"battle skill only", true, false, true, 190, 65, "node_battle_skill", 0},
        {"leader skill only", false, true, false, 170, 55, "node_leader_skill", 10},
        {"neither", false, false, false, 170, 55, "node_leader_skill", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Links from the previous round would otherwise add up, and the third round would find
        // skills where it expects none.
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.battle) has(1, 1, 1);
        if (c.leader) has(2, 2, 2);
        PrinceSkillPopup* popup = show(TUserCardDao::NullObject);
        ASSERT_NE(popup, nullptr);
        auto d = dump();
        EXPECT_EQ(d.visible("node_battle_skill"), c.battleShown);
        EXPECT_EQ(d.visible("node_leader_skill"), !c.battleShown);
        EXPECT_EQ(frameHeight(popup), c.frame);
        EXPECT_EQ(popup->getFrame()->getContentSize().width, 290); // the width stays
        EXPECT_EQ(d.number("txt_title", "y"), c.titleY);
        EXPECT_EQ(d.number(c.moved, "y"), c.movedY);
        if (!c.battle && !c.leader) {
            EXPECT_EQ(d.text("txt_support_skill_name"), ""); // the layout's text
        }
        popup->removeFromParent();
    }
}

// -1 and 2 lie on either side of the values that have a layout. Both calls must leave the two
// blocks and the full height of 330 as they were, which is why one popup serves both rounds.
TEST_F(PrinceSkillPopupTest, AValueOutsideTheLayoutsChangesNothing) {
    has(1, 1, 1);
    has(2, 2, 2);
    PrinceSkillPopup* popup = show(TUserCardDao::NullObject);
    ASSERT_NE(popup, nullptr);
    for (int value : {-1, 2}) {
        SCOPED_TRACE(value);
        popup->dispOneData(static_cast<PrinceSkillPopup::DispType>(value));
        auto d = dump();
        EXPECT_TRUE(d.visible("node_battle_skill"));
        EXPECT_TRUE(d.visible("node_leader_skill"));
        EXPECT_EQ(frameHeight(popup), 330);
    }
    popup->removeFromParent();
}

TEST_F(PrinceSkillPopupTest, ASupportersCardHasItsOwnLeaderHeading) {
    has(1, 2, 2);
    for (bool supporter : {false, true}) {
        SCOPED_TRACE(supporter);
        PrinceSkillPopup* popup = show(TUserCardDao::NullObject, supporter);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(dump().text("txt_support"), supporter ? "Friend's leader skill" : "Leader skill");
        popup->removeFromParent();
    }
}

// The popup never closes on its own: a touch outside or the back key merely calls the owner's
// callback, and without one both do nothing. The owner's call to close() starts the closing.
TEST_F(PrinceSkillPopupTest, TheOwnerClosesItOnATouchOutsideOrTheBackKey) {
    has(1, 1, 1);
    has(2, 2, 2);
    PrinceSkillPopup* popup = show(TUserCardDao::NullObject);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
    engine::input::tap(5, 5); // outside, no callback: nothing
    popup->keyBackClicked();
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);

    int closes = 0;
    popup->setCallbackOnClose([&closes](PrinceSkillPopup* p) {
        ++closes;
        p->close();
    });
    // Tapped with the callback already set, so a count of 0 shows that the frame holds the touch
    // back, not that nobody was listening.
    engine::input::tap(160, 284); // inside the frame
    EXPECT_EQ(closes, 0);
    engine::input::tap(5, 5);
    EXPECT_EQ(closes, 1);
    // Read before any time passes. Once the closing has run, the popup has left the scene and this
    // pointer must not be used until it is set again.
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
    seconds(0.5f);
    EXPECT_TRUE(scene->getChildren().empty()); // the closed action takes it off

    popup = show(TUserCardDao::NullObject);
    ASSERT_NE(popup, nullptr);
    // This callback counts without closing, which keeps the check to one question: the back key
    // reaches the same callback as the touch, taking the count from 1 to 2.
    popup->setCallbackOnClose([&closes](PrinceSkillPopup*) { ++closes; });
    popup->keyBackClicked();
    EXPECT_EQ(closes, 2);
}

} // namespace
