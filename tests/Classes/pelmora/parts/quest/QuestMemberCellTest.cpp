// One party slot from its layout: the touch window, the tap and the long press by frames,
// the move that cancels both, the level colour, the experience-up rules and the empty slot.
#include "Classes/pelmora/parts/quest/QuestMemberCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/data/quest/MBonusEffect.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using testsupport::shownAs;

// Loads one party slot from its layout and stocks two owned cards for it: user card 507 shows card
// 7, attribute 2, at its maximum level, and user card 508 shows card 8, attribute 3, one level
// short of it. The press callback given by fill() writes to presses, which the touch test reads.
class QuestMemberCellTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        engine::clock::useSteppedTime(1000000);
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The path must be in place before loadUI reads the layout; without the environment
        // variable the resources are expected below the working directory.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        for (std::int64_t id : {7, 8}) {
            MCard card;
            card.cardId = id;
            card.attr = id == 7 ? 2 : 3;
            MCardDao::updateEntity(card);
            TUserCard mine;
            mine.userCardId = 500 + id;
            mine.cardId = id;
            mine.cardLevel = 40;
            mine.maxCardLevel = id == 7 ? 40 : 41;
            TUserCardDao::updateEntity(mine);
        }
        cell = dynamic_cast<QuestMemberCell*>(PartsBase::loadUI(QuestMemberCell::kLayout));
        ASSERT_NE(cell, nullptr);
        cell->setPosition(engine::Vec2(100, 0));
        scene->addChild(cell);
    }
    void TearDown() override {
        MCardDao::destroyInstance();
        TUserCardDao::destroyInstance();
        engine::clock::useWallTime();
        CustomClassPartsFixture::TearDown();
    }
    void fill(std::int64_t userCardId) {
        TUserDeckCard slot;
        slot.slotNo = 1;
        slot.userCardId = userCardId;
        slot.leaderFlg = 1;
        cell->setDispData(
            slot, 0, QuestMemberTableCell::DispType{}, 0,
            [this](bool hold) { presses.push_back(hold ? "hold" : "tap"); }, nullptr);
    }
    // Middle of the touch window across, in the parent's coordinates, since getBoundingBox is
    // relative to the parent. The tests add the height themselves, as the window lies above the
    // centre.
    engine::Vec2 centre() const {
        const engine::Rect box = cell->getBoundingBox();
        return engine::Vec2(box.getMidX() + cell->touchOffsetX, box.getMidY());
    }
    QuestMemberCell* cell = nullptr;
    std::vector<std::string> presses;
};

TEST_F(QuestMemberCellTest, TapHoldAndMoveByFrames) {
    fill(507);
    const engine::Vec2 at = centre() + engine::Vec2(0, 120);
    struct Case {
        const char* what;
        int heldFrames;
        float move;
        std::vector<std::string> reported;
    };
    // At 30 frames to the second, as timelines() below reckons, the short tap lasts 2 + 5 = 7
    // frames, under a quarter of a second, and the hold 2 + 20 = 22, over the half second. A move
    // of 9 points stays a tap, while 11 points cancel even a press held for 22 frames.
    const Case cases[] = {
        {"short tap", 5, 0, {"tap"}},
        {"hold past half a second", 20, 0, {"hold"}},
        {"small move", 5, 9, {"tap"}},
        {"move of more than 10 points", 20, 11, {}},
    };
    for (const Case& c : cases) {
        presses.clear();
        ASSERT_TRUE(cell->touchBegan(at)) << c.what;
        frames(2);
        testsupport::TestAccess::touchMovedTo(*cell, at + engine::Vec2(c.move, 0));
        frames(c.heldFrames);
        cell->touchEnded();
        EXPECT_EQ(presses, c.reported) << c.what;
    }
    // Follows the press cancelled by the 11 point move, so neither that cancel nor the earlier
    // hold may linger into a new touch.
    presses.clear();
    ASSERT_TRUE(cell->touchBegan(at));
    frames(5);
    cell->touchEnded();
    EXPECT_EQ(presses, std::vector<std::string>{"tap"}) << "a hold leaves the next tap a tap";
}

TEST_F(QuestMemberCellTest, TouchWindowStartsHigherOnAFilledSlot) {
    fill(507);
    EXPECT_FALSE(cell->touchBegan(centre() + engine::Vec2(0, 30))) << "90 points above the centre";
    EXPECT_TRUE(cell->touchBegan(centre() + engine::Vec2(0, 100)));
    cell->touchEnded();
    EXPECT_FALSE(cell->touchBegan(centre() + engine::Vec2(27, 100))) << "26.25 points either side";
    // Emptying the slot lowers the window's edge from 90 to 25, so the point 30 above the centre
    // that was refused is now accepted.
    cell->setDispDataNoMember([](bool) {}, false, false, nullptr);
    EXPECT_TRUE(cell->lowTouchEdge);
    EXPECT_TRUE(cell->touchBegan(centre() + engine::Vec2(0, 30))) << "an emptied slot starts at 25";
    cell->touchEnded();
}

TEST_F(QuestMemberCellTest, LevelColourAndTheEmptySlot) {
    fill(507);
    auto* level = dynamic_cast<engine::Label*>(cell->getObject("txt_lvValue"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "40");
    // Level 40 of 40 turns the green part to 227; card 8, at 40 of 41, keeps it at 255.
    EXPECT_EQ(level->getTextColor().g, 227) << "at the maximum level";
    EXPECT_TRUE(cell->getNodeVisible("img_leader"));
    fill(508);
    EXPECT_EQ(level->getTextColor().g, 255) << "one below it";
    EXPECT_EQ(cell->cardId, 8);
    // Hatching shows the message label and darkens the prince's picture to 102 of 255. Filling the
    // slot again has to undo both, or a reused cell would carry the hatching of its former card.
    cell->applyHatching(true);
    EXPECT_TRUE(cell->getNodeVisible("_messageLabel"));
    EXPECT_EQ(cell->getObject("img_prince")->getColor().r, 102);
    fill(507);
    EXPECT_FALSE(cell->getNodeVisible("_messageLabel")) << "a fill resets the hatching";
    EXPECT_EQ(cell->getObject("img_prince")->getColor().r, 255);
    cell->setDispDataNoMember(nullptr, true, false, nullptr);
    EXPECT_EQ(cell->cardId, 0);
    EXPECT_FALSE(cell->getNodeVisible("img_prince"));
    EXPECT_FALSE(cell->getNodeVisible("img_leader"));
    EXPECT_TRUE(shownAs(cell, "noMember"));
}

TEST_F(QuestMemberCellTest, ExperienceUpMatchesTypeCardAndAttribute) {
    auto effect = [](int type, const char* param) {
        MBonusEffect e;
        e.bonusEffectType = type;
        e.targetParam = param;
        return e;
    };
    struct Case {
        std::int64_t userCardId;
        std::list<MBonusEffect> effects;
        bool allMembers;
        bool shown;
    };
    // Type 5 needs no parameter. Type 6 lists card ids, so "3,7" takes card 7 and not card 8; type
    // 7 names an attribute, so "2" takes card 7 and not card 8, whose attribute is 3. Type 9 with
    // "8" shows on card 8 only when allMembers is set.
    const Case cases[] = {
        {507, {effect(5, "")}, false, true},     {507, {effect(6, "3,7")}, false, true},
        {508, {effect(6, "3,7")}, false, false}, {507, {effect(7, "2")}, false, true},
        {508, {effect(7, "2")}, false, false},   {508, {effect(9, "8")}, true, true},
        {508, {effect(9, "8")}, false, false},
    };
    for (const Case& c : cases) {
        fill(c.userCardId);
        cell->setBonusEffectDisp(c.effects, c.allMembers);
        EXPECT_EQ(cell->getNodeVisible("exp_up_effect"), c.shown) << c.userCardId;
    }
    // Type 5 matched without a parameter above, so only the missing card can keep the badge hidden
    // here.
    cell->setDispDataNoMember(nullptr, false, false, nullptr);
    cell->setBonusEffectDisp({effect(5, "")}, true);
    EXPECT_FALSE(cell->getNodeVisible("exp_up_effect")) << "an empty slot never shows it";
}

} // namespace

namespace {

TEST_F(QuestMemberCellTest, NonPlayerSupporterShowsItsEventBadgeOnlyWhenItsRowSaysSo) {
    struct Case {
        bool npc;
        bool eventTarget;
        bool hidden;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
        supporter.isNpc = c.npc;
        supporter.isSpecialUpEffectTarget = c.eventTarget;
        supporter.supportCardDto.cardId = 7;
        // Cleared each time, so that what is read back comes from this call and not from the pass
        // before.
        cell->hideUpEffect = false;
        cell->setDispDataFriend(QuestMemberTableCell::DispType{}, 0, nullptr, nullptr);
        EXPECT_EQ(cell->hideUpEffect, c.hidden) << c.npc << c.eventTarget;
    }
    // The fixture's TearDown leaves ConfigQuest alone, so its supporter is dropped here.
    ConfigQuest::destroyInstance();
}

// The special-up badge of a slot, from the card's hidden skills in the quest group: one kind
// plays its timeline once, two kinds alternate the first (other than 5) with kind 5, and a
// supporter's rate stops at the kind's cap.
class QuestMemberCellSpecialUpTest : public QuestMemberCellTest {
protected:
    static constexpr std::int64_t kGroup = 40;
    void TearDown() override {
        MCardSkillDao::destroyInstance();
        MCardHaveSkillDao::destroyInstance();
        MCardSkillEffectDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        QuestMemberCellTest::TearDown();
    }
    // A hidden skill of card 7 whose one effect is of the skill type, for the group.
    static void hiddenSkill(int seq, int skillType, int rate) {
        // Three rows make one skill: the skill, its link to card 7 and its effect, joined by the
        // id 900 + seq, so seq 1 gives 901. Rate and group are stored as text.
        MCardSkill skill;
        skill.skillId = 900 + seq;
        MCardSkillDao::updateEntity(skill);
        MCardHaveSkill have;
        have.cardId = 7;
        have.seqNo = seq;
        have.skillId = skill.skillId;
        have.skillDivision = static_cast<int>(SkillDivisionType::Hidden);
        MCardHaveSkillDao::updateEntity(have);
        MCardSkillEffect effect;
        effect.skillId = skill.skillId;
        effect.skillEffectSeqNo = 1;
        effect.skillType = skillType;
        effect.skillEffectParam = std::to_string(rate);
        effect.effectApplyParam = std::to_string(kGroup);
        MCardSkillEffectDao::updateEntity(effect);
    }
    // Null when the holder or the tagged part is missing. timelines() uses the result unchecked,
    // so the tests assert it first.
    PartsBase* badge() const {
        engine::Node* holder = cell->getObject("node_up_effect");
        return holder ? dynamic_cast<PartsBase*>(holder->getChildByTag(QuestMemberCell::kBadgeTag)) : nullptr;
    }
    // The badge's timelines over four seconds, each run once in the list.
    std::vector<std::string> timelines() {
        std::vector<std::string> seen;
        // Samples the running name before each frame. A name is added only when it differs from
        // the last one, so a timeline that restarts itself counts once, while up1, up5, up1 gives
        // three entries; a null name is skipped.
        for (int f = 0; f < 120; ++f) {
            const char* name = badge()->getAnimationManager()->getRunningSequenceName();
            if (name && (seen.empty() || seen.back() != name)) seen.push_back(name);
            frames(1);
        }
        return seen;
    }
};

TEST_F(QuestMemberCellSpecialUpTest, OneKindPlaysOnceTwoKindsAlternateWithKindFive) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> skills; // skill type, rate
        std::vector<std::string> timelines;      // the first ones, in order
        const char* rate;
        bool rateShown;
    } cases[] = {
        {"point up alone", {{1034, 30}}, {"up1"}, "30", true},
        {"point up and kind 5",
         {{1045, 10}, {1034, 30}},
         {"up1Animation", "up5Animation", "up1Animation"},
         "30",
         true},
        {"kind 1 and point up",
         {{1038, 10}, {1034, 30}},
         {"up3Animation", "up5Animation", "up3Animation"},
         "10",
         false},
    };
    // The second case lists 1045 first, yet begins with up1Animation and shows 1034's rate of 30.
    // In the third, 1038 gives the first timeline and the hidden rate text of 10, and up5Animation
    // alternates with it though no 1045 skill is there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropping the links is enough to detach the skills of the case before; the rows of skills
        // 901 and 902 are written again when a case uses them.
        MCardHaveSkillDao::destroyInstance();
        for (std::size_t i = 0; i < c.skills.size(); ++i)
            hiddenSkill(static_cast<int>(i + 1), c.skills[i].first, c.skills[i].second);
        cell->cardId = 7;
        cell->setSpecialUpEffectDisp(kGroup);
        ASSERT_NE(badge(), nullptr);
        EXPECT_TRUE(badge()->isVisible());
        EXPECT_EQ(badge()->getText("_txt_up_rate"), c.rate);
        EXPECT_EQ(badge()->getNodeVisible("_txt_up_rate"), c.rateShown);
        std::vector<std::string> seen = timelines();
        // Alternating goes on past what a case lists, so the tail is cut. Taking the smaller size
        // keeps a run that is too short from being padded with empty names.
        seen.resize(std::min(seen.size(), c.timelines.size()));
        EXPECT_EQ(seen, c.timelines);
    }
    PartsBase* first = badge();
    cell->hideUpEffect = true;
    cell->setSpecialUpEffectDisp(kGroup);
    EXPECT_EQ(badge(), first) << "the badge part is reused";
    EXPECT_FALSE(badge()->isVisible());
}

TEST_F(QuestMemberCellSpecialUpTest, ASupportersPointUpStopsAtItsCap) {
    // Rate 50 lies above the cap of 40, so a prince's slot reads 50 and a supporter's 40. One cell
    // serves both passes, so the second has to rewrite the text.
    hiddenSkill(1, 1034, 50);
    MAppConfig cap;
    cap.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_SUPPORT_EVENT_POINT_SKILL_PERCENT_LIMIT);
    cap.val = "40";
    MAppConfigDao::updateEntity(cap);
    cell->cardId = 7;
    for (const auto& [supporter, shown] : {std::pair{false, "50"}, std::pair{true, "40"}}) {
        cell->isSupporterCell = supporter;
        cell->setSpecialUpEffectDisp(kGroup);
        ASSERT_NE(badge(), nullptr);
        EXPECT_EQ(badge()->getText("_txt_up_rate"), shown) << supporter;
    }
}

} // namespace
