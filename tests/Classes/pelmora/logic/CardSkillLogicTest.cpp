// A card's skills by kind: the charge count and levels of its first specific skill, its hidden
// skills in the card's skill order, and the event skills of a card table.
#include "Classes/pelmora/logic/CardSkillLogic.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"

namespace {

// Stores skill, level and card rows and checks what CardSkillLogic reads from them: charges and
// levels of a copy's specific skill, the hidden skills of a master card, and whether a card has an
// event skill for a quest group. The level questions can be asked with a card object or with a
// stored card's id. The tables are shared between tests, so TearDown empties all four of them.
class CardSkillLogicTest : public ::testing::Test {
protected:
    void TearDown() override {
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillLevelDao::getInstance()->resetEntities(nullptr, false, false);
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // A skill as the player's copy holds it, with its current level; the highest level is not
    // stored here but follows from the level rows.
    static TUserCardSkill learned(std::int64_t skillId, int level, SkillDivisionType division) {
        TUserCardSkill s;
        s.skillId = skillId;
        s.skillLevel = level;
        s.skillDivision = static_cast<int>(division);
        return s;
    }
    static void level(std::int64_t skillId, int skillLevel, int charges) {
        MCardSkillLevel row;
        row.skillId = skillId;
        row.skillLevel = skillLevel;
        row.activeConditionNum = charges;
        MCardSkillLevelDao::updateEntity(row);
    }
};

TEST_F(CardSkillLogicTest, TheFirstSpecificSkillGivesTheChargesAndLevels) {
    // Skill 11 gets 9, 8, 7 and 6 charges at levels 1 to 4. At level 2 the answer is thus 8, and 4
    // is the highest level.
    for (int l = 1; l <= 4; ++l)
        level(11, l, 10 - l);
    level(12, 1, 2);
    TUserCard card;
    // The leader skill in front must be skipped, and skill 12 behind must not be reached: it would
    // give 2 charges at level 1.
    card.userCardId = 5;
    card.skillJson = {learned(99, 3, SkillDivisionType::Leader), learned(11, 2, SkillDivisionType::Specific),
                      learned(12, 1, SkillDivisionType::Specific)};
    TUserCardDao::updateEntity(card);
    EXPECT_EQ(CardSkillLogic::getSkillCount(card), 8) << "the first specific skill at its level";
    EXPECT_EQ(CardSkillLogic::getSpecificSkillLevel(card), 2);
    EXPECT_EQ(CardSkillLogic::getSpecificMaxSkillLevel(card), 4);
    EXPECT_EQ(CardSkillLogic::getSpecificSkillLevel(5), 2) << "by user card id";
    EXPECT_EQ(CardSkillLogic::getSpecificMaxSkillLevel(5), 4);
    EXPECT_EQ(CardSkillLogic::getSpecificSkillLevel(6), 0) << "an unknown copy";

    // Changed only in the object and not stored again. A specific skill without a row for its
    // level gives 0 charges, while a card with no specific skill gives -1, so callers can tell the
    // two apart.
    card.skillJson = {learned(11, 7, SkillDivisionType::Specific)}; // no level row
    EXPECT_EQ(CardSkillLogic::getSkillCount(card), 0);
    card.skillJson = {learned(99, 3, SkillDivisionType::Leader)};
    EXPECT_EQ(CardSkillLogic::getSkillCount(card), -1) << "no specific skill";
    EXPECT_EQ(CardSkillLogic::getSpecificSkillLevel(card), 0);
    EXPECT_EQ(CardSkillLogic::getSpecificMaxSkillLevel(card), 0);
}

TEST_F(CardSkillLogicTest, HiddenSkillsInTheCardsSkillOrderAndEventSkillsOfTheTable) {
    for (std::int64_t id : {21, 22, 23}) {
        MCardSkill s;
        s.skillId = id;
        MCardSkillDao::updateEntity(s);
    }
    // Stored out of order on purpose of the sort: by seqNo the hidden ones are 22, 21 and 24. The
    // last has no skill row and is dropped, and 23 is of another division.
    struct Row {
        int seqNo;
        std::int64_t skillId;
        SkillDivisionType division;
    } rows[] = {{3, 21, SkillDivisionType::Hidden},
                {1, 22, SkillDivisionType::Hidden},
                {2, 23, SkillDivisionType::Specific},
                {4, 24, SkillDivisionType::Hidden}}; // no skill row
    for (const Row& r : rows) {
        MCardHaveSkill have;
        have.cardId = 10001;
        have.seqNo = r.seqNo;
        have.skillId = r.skillId;
        have.skillDivision = static_cast<int>(r.division);
        MCardHaveSkillDao::updateEntity(have);
    }
    // Starts with an element to show that the call adds to the caller's list and does not clear
    // it.
    std::vector<std::int64_t> hidden{7};
    CardSkillLogic::storingHiddenSkillList(10001, hidden);
    EXPECT_EQ(hidden, (std::vector<std::int64_t>{7, 22, 21})) << "appended, by seqNo";

    // The first table leads from card 10001 to skill 21, the second from skill 21 to an effect
    // with the group as text "70". Group 70 matches and 71 does not; a card without an entry gives
    // false.
    const CardSkillLogic::CardSkillTable table{{10001, {21}}};
    const SkillLogic::EffectTable effects{{21, {{1034, "70"}}}};
    EXPECT_TRUE(CardSkillLogic::hasEnableEventSkill(10001, 70, table, effects));
    EXPECT_FALSE(CardSkillLogic::hasEnableEventSkill(10001, 71, table, effects));
    EXPECT_FALSE(CardSkillLogic::hasEnableEventSkill(10002, 70, table, effects)) << "no entry";
}

} // namespace
