// A battle monster's attribute, drop summary, skills and key-value round trip.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterSkill.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The tests fill the card tables themselves. These are singletons, so they are destroyed
// afterwards and no card or skill of one test answers a lookup in another.
class ConfigMonsterTest : public ::testing::Test {
protected:
    void TearDown() override {
        MCardDao::destroyInstance();
        MCardSkillDao::destroyInstance();
        MCardSkillEffectDao::destroyInstance();
    }
};

ValueMap drop(int o, int i, int c) {
    return {{"o", Value(o)}, {"i", Value(i)}, {"c", Value(c)}};
}

TEST_F(ConfigMonsterTest, AttributeFromThePicture) {
    MCard card;
    card.cardId = 37;
    card.attr = 4;
    MCardDao::updateEntity(card);
    // A plain number is looked up as a card: 37 has a row and takes its attribute 4, while 38 has
    // none and falls back to card id 0 and attribute 1. Other names are split at the underscores,
    // and the third part counts only when there are exactly four: "m_01_GR_x" gives 3, but three
    // or five parts give 1, as does the unknown code ZZ.
    const struct {
        const char* image;
        std::int64_t cardId;
        int attr;
    } cases[] = {
        {"37", 37, 4},     {"38", 0, 1},         {"m_01_GR_x", 0, 3},
        {"m_01_GR", 0, 1}, {"a_b_GR_c_d", 0, 1}, {"m_01_ZZ_x", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        ConfigMonster m;
        m.setup({{"monsterImageId", Value(c.image)}});
        EXPECT_EQ(m._imageCardId, c.cardId);
        EXPECT_EQ(m._attr, c.attr);
    }
}

TEST_F(ConfigMonsterTest, DropSummaryAndRoundTrip) {
    ConfigMonster m;
    // The drop list outweighs the map's own totals: the entry of type 3 makes the gold 500
    // although the map says 999, and type 10 makes the points 20. The remaining two entries count
    // as items, and the later of them, 5, 8, 3, supplies the type, id and count of the drop.
    m.setup({{"name", Value("slime")},
             {"monsterId", Value("3000000001")},
             {"hp", Value(90)},
             {"lowerLimitHpPercent", Value("20")},
             {"gold", Value(999)},
             {"dropList", Value(ValueVector{Value(drop(3, 0, 500)), Value(drop(10, 0, 20)),
                                            Value(drop(2, 7, 1)), Value(drop(5, 8, 3))})}});
    EXPECT_EQ(m._gold, 500);
    EXPECT_EQ(m._point, 20);
    EXPECT_EQ(m._itemNum, 2);
    EXPECT_EQ(m._dropObjType, 5);
    EXPECT_EQ(m._dropObjId, 8);
    EXPECT_EQ(m._dropObjCount, 3);
    EXPECT_EQ(m._lowerLimitHpPercent, 20);

    // The second monster knows nothing but the map from putBack(), so a field forgotten there
    // would come back as its default. The id 3000000001 also shows that the way out and back keeps
    // more than 32 bits.
    ConfigMonster back;
    back.setup(m.putBack());
    EXPECT_EQ(back._monsterId, 3000000001LL);
    EXPECT_EQ(back._name, "slime");
    EXPECT_EQ(back._hp, 90);
    EXPECT_EQ(back._gold, 500);
    EXPECT_EQ(back._itemNum, 2);
    EXPECT_EQ(back._dropObjId, 8);
    EXPECT_EQ(back._boxImgType, m._boxImgType);
    EXPECT_EQ(back._lowerLimitHpPercent, 20);

    // An empty drop list leaves the summary at 0 whatever the map says.
    back.setup({{"gold", Value(5)}, {"itemNum", Value(2)}, {"dropList", Value(ValueVector{})}});
    EXPECT_EQ(back._gold, 0);
    EXPECT_EQ(back._itemNum, 0);
    // Only the totals are set back. The id of the last drop is left from the setup before, so
    // reusing a monster does not clear every drop field.
    EXPECT_EQ(back._dropObjId, 8);
}

TEST_F(ConfigMonsterTest, SkillsFromTheCardSkillTables) {
    // Skills 1 and 2 share phase 1 and compete for the start skill, while skill 3 has phase 2 and
    // becomes the battle skill.
    for (int id : {1, 2, 3}) {
        MCardSkill s;
        s.skillId = id;
        s.skillActivePhase = id == 3 ? 2 : 1;
        s.skillName = "s" + std::to_string(id);
        MCardSkillDao::updateEntity(s);
        MCardSkillEffect e;
        e.skillId = id;
        e.skillEffectSeqNo = 1;
        // Empty pieces between commas are skipped, so "3,,7" gives 3 and 7, but a completely empty
        // text gives a list with a single 0. The effect id "12x" is read up to its first letter,
        // as 12.
        e.effectApplyParam = id == 1 ? "" : "3,,7";
        e.skillEffectId = "12x";
        MCardSkillEffectDao::updateEntity(e);
    }
    // A skill row with no effect row, used below for skills that must not count as present.
    MCardSkill bare;
    bare.skillId = 4;
    MCardSkillDao::updateEntity(bare);

    ConfigMonster m;
    MMonsterSkill a, b, c, none;
    a.skillId = 1;
    b.skillId = 2;
    c.skillId = 3;
    // No skill has this id, so the entry must be passed over without disturbing the skills already
    // found.
    none.skillId = 99;
    m.setupCardSkillList({a, b, c, none});
    EXPECT_EQ(m.getStartSkill()._skillName, "s2"); // the later phase-1 skill wins
    EXPECT_EQ(m.getBattleSkill()._skillName, "s3");
    EXPECT_EQ(m.getStartSkill()._skillEffectList.at(0)._effectApplyParamList,
              (std::vector<std::int64_t>{3, 7}));
    EXPECT_EQ(m.getStartSkill()._skillEffectList.at(0)._skillEffectId, 12);
    EXPECT_EQ(ConfigMonster::makeMonsterSkillInfoById(1)._skillEffectList.at(0)._effectApplyParamList,
              (std::vector<std::int64_t>{0}));

    // Ids 0 and 99 have no row and 4 has no effect, so the list closes up to 3 and 1 in the order
    // given. Positions therefore refer to the skills that were kept, not to the ids passed in, and
    // a position outside the list gives a skill that is not present.
    m.setupSpecialLogicSkillList({0, 4, 3, 99, 1});
    ASSERT_TRUE(m.hasSpecialLogicSkill());
    EXPECT_EQ(m.getSpecialLogicSkillAt(0)._skillName, "s3");
    EXPECT_EQ(m.getSpecialLogicSkillAt(1)._skillName, "s1");
    EXPECT_FALSE(m.getSpecialLogicSkillAt(2).isPresent());
    EXPECT_FALSE(m.getSpecialLogicSkillAt(-1).isPresent());
    // The same rule holds for the start skill: 4 has no effect and is not taken, while 2 is.
    m.setupSpecialLogicStartSkill(4);
    EXPECT_FALSE(m.hasSpecialLogicStartSkill());
    m.setupSpecialLogicStartSkill(2);
    EXPECT_TRUE(m.hasSpecialLogicStartSkill());
}

} // namespace
