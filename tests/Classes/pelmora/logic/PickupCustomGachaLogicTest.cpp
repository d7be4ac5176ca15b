// A pickup-custom gacha's master row and the leader-skill effects of its known candidates.
#include <gtest/gtest.h>

#include <tuple>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(PickupCustomGachaLogicTest, MasterRowResetCountAndLeaderSkills) {
    EXPECT_EQ(PickupCustomGachaLogic::getMPickupCustomGacha({}).pickupCustomGachaId, 0);
    EXPECT_EQ(PickupCustomGachaLogic::getResetCnt({}), 0);

    MCard card;
    card.cardId = 7;
    MCardDao::updateEntity(card);
    MCardHaveSkill leader;
    leader.cardId = 7;
    leader.skillId = 70;
    leader.skillDivision = 2;
    MCardHaveSkillDao::updateEntity(leader);
    MCardHaveSkill active = leader;
    active.seqNo = 1;
    active.skillId = 71;
    active.skillDivision = 1;
    MCardHaveSkillDao::updateEntity(active);
    MSkillType known;
    known.skillType = 5;
    MSkillTypeDao::updateEntity(known);
    using Effect = std::tuple<long, int, int>;
    for (auto [skill, seq, type] : {Effect{70, 1, 5}, Effect{70, 2, 99}, Effect{71, 1, 5}}) {
        MCardSkillEffect effect;
        effect.skillId = skill;
        effect.skillEffectSeqNo = seq;
        effect.skillType = type;
        MCardSkillEffectDao::updateEntity(effect);
    }
    const ValueMap pickup{{"mPickupCustomGacha", Value(ValueMap{{"pickupCustomGachaId", Value(3)}})},
                          {"resetCnt", Value(2)},
                          {"mPickupCustomGachaPrinceList",
                           Value(ValueVector{Value(ValueMap{{"cardId", Value(7)}, {"seqNo", Value(1)}}),
                                             Value(ValueMap{{"cardId", Value(8)}, {"seqNo", Value(2)}})})}};
    EXPECT_EQ(PickupCustomGachaLogic::getMPickupCustomGacha(pickup).pickupCustomGachaId, 3);
    EXPECT_EQ(PickupCustomGachaLogic::getResetCnt(pickup), 2);
    const auto effects = PickupCustomGachaLogic::getCardLeaderSkillEffectMap(pickup);
    // Card 8 is not in the card table; only the leader skill's effect of a known type counts.
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_EQ(effects.at(7).size(), 1u);
    EXPECT_EQ(effects.at(7)[0].skillEffectSeqNo, 1);
    MCardDao::destroyInstance();
    MCardHaveSkillDao::destroyInstance();
    MCardSkillEffectDao::destroyInstance();
    MSkillTypeDao::destroyInstance();
}

} // namespace
