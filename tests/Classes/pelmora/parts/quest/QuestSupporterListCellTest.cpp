// The supporter list cell from its layout: which supporters can be chosen, which attribute
// icon it shows, and that an NPC entry without an id leaves the cell alone.
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkill.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkill.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// The tag a supporter row gives the point-up part it puts in its holder.
constexpr int kPointUpTag = 201;

// Sets up the cell's data the way the cell reads it: card, skill and config rows go into the DAOs,
// and a ConfigSupporter points to them by id. Each test stores its rows first, loads a cell,
// passes the supporter to setDispData() and then reads the cell's texts, buttons and node
// visibility. The DAOs are singletons, so rows stay from one pass to the next until they are
// replaced or reset.
class QuestSupporterListCellTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The one card the tests treat as known. A test that needs another rarity stores a row
        // with the same id over it.
        MCard card;
        card.cardId = 10001;
        card.attr = 2;
        card.rare = 3;
        MCardDao::updateEntity(card);
    }
    void TearDown() override {
        // The DAO outlives the fixture; without the reset card 10001 would still be known to later
        // tests.
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        CustomClassPartsFixture::TearDown();
    }
    QuestSupporterListCell* load() {
        auto* cell =
            dynamic_cast<QuestSupporterListCell*>(PartsBase::loadUI(QuestSupporterListCell::kLayout));
        if (cell) scene->addChild(cell);
        return cell;
    }
};

// An unknown card hides the picture in both cases, but the tab changes the rest: a normal entry
// keeps its button enabled and shows no attribute icon, while one from an attribute tab is
// disabled and still shows the icon, which comes from the entry and not from the card.
TEST_F(QuestSupporterListCellTest, AttributeTabEntriesNeedAKnownCard) {
    struct Case {
        const char* name;
        std::int64_t cardId;
        bool attrTab;
        bool okEnabled;
        // Stands for node_ok and btn_info as well. It is separate from okEnabled because btn_ok
        // can be enabled while node_ok is hidden, as with the unknown card outside a tab.
        bool pictureShown;
        bool attrShown;
    };
    const Case cases[] = {
        {"known card", 10001, false, true, true, true},
        {"known card from an attribute tab", 10001, true, true, true, true},
        {"unknown card", 99999, false, true, false, false},
        {"unknown card from an attribute tab", 99999, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestSupporterListCell* cell = load();
        ASSERT_NE(cell, nullptr);
        ConfigSupporter supporter;
        supporter.accountId = 7;
        supporter.nickname = "Lender";
        supporter.supportCardDto.userCardId = 1;
        supporter.supportCardDto.cardId = c.cardId;
        supporter.useAttrIcon = c.attrTab;
        // Set in every case, so it is useAttrIcon alone that decides whether an unknown card gets
        // an icon.
        supporter.iconAttr = 4;
        ConfigSupporter* shown = &supporter;
        cell->setDispData(shown);
        EXPECT_EQ(cell->getText("txt_user_name"), "Lender");
        EXPECT_EQ(cell->getBtnEnable("btn_ok"), c.okEnabled);
        EXPECT_EQ(cell->getNodeVisible("img_chara"), c.pictureShown);
        EXPECT_EQ(cell->getNodeVisible("node_ok"), c.pictureShown);
        EXPECT_EQ(cell->getNodeVisible("btn_info"), c.pictureShown);
        EXPECT_EQ(cell->getNodeVisible("img_attr"), c.attrShown);
        cell->removeFromParent();
    }
}

// Stars for rarities 1 to 7 only, on the limit-break row when the leader's limit break is full;
// a supporter without leader skill says so.
TEST_F(QuestSupporterListCellTest, StarsFollowTheRarityOnTheirRow) {
    // 0 and 8 lie just outside the range. A rarity of 8 shows no stars at all; it is not lowered
    // to 7.
    const struct {
        int rare;
        bool limitBreakMax;
        int stars;
    } cases[] = {{0, false, 0}, {3, false, 3}, {7, true, 7}, {8, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rare " << c.rare);
        MCard card;
        card.cardId = 10001;
        card.rare = c.rare;
        // Replaces the card of rarity 3 from SetUp(), as the id is the same. It has to be stored
        // before setDispData() looks the card up.
        MCardDao::updateEntity(card);
        QuestSupporterListCell* cell = load();
        ASSERT_NE(cell, nullptr);
        ConfigSupporter supporter;
        supporter.supportCardDto.userCardId = 1;
        supporter.supportCardDto.cardId = 10001;
        supporter.isLeaderLimitBreakMax = c.limitBreakMax;
        ConfigSupporter* shown = &supporter;
        cell->setDispData(shown);
        // Exactly one of the two rows is visible, even when the rarity gives no stars.
        EXPECT_EQ(cell->getNodeVisible("node_limit_break_rare"), c.limitBreakMax);
        EXPECT_EQ(cell->getNodeVisible("node_rare"), !c.limitBreakMax);
        const char* pattern = c.limitBreakMax ? "img_limit_break_rare%d" : "img_rare%d";
        for (int i = 1; i <= 7; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, pattern, i);
            // With rarity 3, img_rare1 to img_rare3 are visible and img_rare4 to img_rare7 are
            // hidden.
            EXPECT_EQ(cell->getNodeVisible(name), i <= c.stars) << name;
        }
        // The expected text comes from the language table by its key, so a change of wording does
        // not break the test.
        EXPECT_EQ(cell->getText("txt_leaderSkillDetail"),
                  CCINIParserManager::getInstance()->getCNLang("01279"));
        cell->removeFromParent();
    }
}

// The special-up effects for a quest group: the card's event skill and the memory piece's add
// up to the type's cap; several types run the first one that is not 5, as an animation.
TEST_F(QuestSupporterListCellTest, SpecialUpShowsTheSummedRateUpToItsCap) {
    constexpr std::int64_t kGroup = 5000;
    constexpr int kPoints = 1034, kFive = 1045; // skill types of special-up types 2 and 5
    struct Effect {
        int skillType; // 0: none
        int rate;
    };
    struct Case {
        const char* name;
        Effect card, piece;
        const char* cap; // null: no cap entry
        const char* sequence;
        int points; // the event-point label's rate; -1: not checked
    };
    // In the first case 30 + 20 = 50 is lowered to the cap of 40. Without a cap entry the label
    // shows 0, so a missing entry acts as a cap of 0 and not as no limit. With types 5 and 2 the
    // label shows only the 20 of type 2, and the sequence is the animated one.
    const Case cases[] = {
        {"points of both lowered to the cap", {kPoints, 30}, {kPoints, 20}, "40", "up1", 40},
        {"no cap entry", {kPoints, 30}, {kPoints, 20}, nullptr, "up1", 0},
        {"types 5 and 2", {kFive, 10}, {kPoints, 20}, "40", "up1Animation", 20},
        {"type 5 alone", {kFive, 10}, {0, 0}, "40", "up5", -1},
        {"no effect", {0, 0}, {0, 0}, "40", nullptr, -1},
    };
    // Stores a skill and its single effect row under the same id. The rate and the quest group are
    // kept as text, so the group must be the same number that is later passed to
    // setSpecialUpEffectDisp().
    auto effect = [](std::int64_t skillId, const Effect& e) {
        MCardSkill skill;
        skill.skillId = skillId;
        MCardSkillDao::updateEntity(skill);
        MCardSkillEffect row;
        row.skillId = skillId;
        row.skillEffectSeqNo = 1;
        row.skillType = e.skillType;
        row.skillEffectParam = std::to_string(e.rate);
        row.effectApplyParam = std::to_string(kGroup);
        MCardSkillEffectDao::updateEntity(row);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows of the pass before would change the result: the second case would still find the
        // cap of 40 and show 40 instead of 0. The card table is left alone, as every case needs
        // card 10001.
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        // The card reaches its effect through a have-skill row: card 10001, skill 801, effect. The
        // memory piece needs no such row, because the supporter names skill 802 directly.
        if (c.card.skillType) {
            effect(801, c.card);
            MCardHaveSkill have;
            have.cardId = 10001;
            have.seqNo = 1;
            have.skillId = 801;
            have.skillDivision = static_cast<int>(SkillDivisionType::Hidden);
            MCardHaveSkillDao::updateEntity(have);
        }
        if (c.piece.skillType) effect(802, c.piece);
        if (c.cap) {
            MAppConfig cap;
            cap.name =
                PelmoraAppConfig::getConfigKeyString(APP_CONFIG_SUPPORT_EVENT_POINT_SKILL_PERCENT_LIMIT);
            cap.val = c.cap;
            MAppConfigDao::updateEntity(cap);
        }
        QuestSupporterListCell* cell = load();
        ASSERT_NE(cell, nullptr);
        ConfigSupporter supporter;
        supporter.supportCardDto.userCardId = 1;
        supporter.supportCardDto.cardId = 10001;
        // 0 stands for a piece without a special skill.
        supporter.supportMemoryPiece.specialSkillId = c.piece.skillType ? 802 : 0;
        ConfigSupporter* shown = &supporter;
        cell->setDispData(shown);
        // Takes only the quest group, so the card and the piece must already have come in through
        // setDispData().
        cell->setSpecialUpEffectDisp(kGroup);
        engine::Node* holder = cell->getObject("node_up_effect");
        ASSERT_NE(holder, nullptr);
        // Null is the right result in the case without an effect, so it is not asserted until that
        // case has been dealt with.
        auto* part = dynamic_cast<PartsBase*>(holder->getChildByTag(kPointUpTag));
        EXPECT_EQ(holder->isVisible(), c.sequence != nullptr);
        // Without an effect the holder must be empty as well as hidden. The cell is removed here
        // too, since continue skips the removal at the end of the loop.
        if (!c.sequence) {
            EXPECT_EQ(part, nullptr);
            EXPECT_TRUE(holder->getChildren().empty());
            cell->removeFromParent();
            continue;
        }
        ASSERT_NE(part, nullptr);
        ASSERT_NE(part->getAnimationManager(), nullptr);
        // The name may be null when nothing runs; the empty string used instead then fails against
        // the expected name with a readable message.
        const char* running = part->getAnimationManager()->getRunningSequenceName();
        EXPECT_STREQ(running ? running : "", c.sequence);
        // 0 is a real expectation, used by the case without a cap entry; only -1 skips the label.
        if (c.points >= 0) {
            EXPECT_EQ(part->getText("_txtUpPoint"),
                      PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01280"), c.points) +
                          "%UP");
        }
        cell->removeFromParent();
    }
}

TEST_F(QuestSupporterListCellTest, AnNpcWithoutIdLeavesTheCellAsItWas) {
    QuestSupporterListCell* cell = load();
    ASSERT_NE(cell, nullptr);
    // A text that neither the layout nor the entry would supply, so finding it again shows that
    // the name was not written at all.
    cell->setText("txt_user_name", "before");
    ConfigSupporter npc;
    npc.isNpc = true;
    npc.npcId = 0;
    npc.nickname = "NPC";
    ConfigSupporter* shown = &npc;
    cell->setDispData(shown);
    EXPECT_EQ(cell->getText("txt_user_name"), "before");
}

} // namespace
