// A pickup-custom gacha's master row, the leader-skill effects of its known candidates and the
// candidates grouped by attribute after the filters.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MPickupCustomGachaPrince.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/logic/SearchParameter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// An empty pickup gives a default row with id 0 and a count of 0. After that, a filled pickup is
// read against small card, skill and effect tables.
TEST(PickupCustomGachaLogicTest, MasterRowResetCountAndLeaderSkills) {
    EXPECT_EQ(PickupCustomGachaLogic::getMPickupCustomGacha({}).pickupCustomGachaId, 0);
    EXPECT_EQ(PickupCustomGachaLogic::getResetCnt({}), 0);

    MCard card;
    card.cardId = 7;
    MCardDao::updateEntity(card);
    MCardHaveSkill leader;
    leader.cardId = 7;
    leader.skillId = 70;
    // Division 2 marks the leader skill and 1 the active skill below. Only effects of the division
    // 2 skill may reach the map.
    leader.skillDivision = 2;
    MCardHaveSkillDao::updateEntity(leader);
    MCardHaveSkill active = leader;
    active.seqNo = 1;
    active.skillId = 71;
    active.skillDivision = 1;
    MCardHaveSkillDao::updateEntity(active);
    // Type 5 is the only type in the skill type table, which makes 99 in the effects below an
    // unknown type.
    MSkillType known;
    known.skillType = 5;
    MSkillTypeDao::updateEntity(known);
    using Effect = std::tuple<long, int, int>;
    // One effect is kept and two are dropped, each for its own reason: {70, 1, 5} is the leader
    // skill's with a known type, {70, 2, 99} has an unknown type, and {71, 1, 5} belongs to the
    // active skill.
    for (auto [skill, seq, type] : {Effect{70, 1, 5}, Effect{70, 2, 99}, Effect{71, 1, 5}}) {
        MCardSkillEffect effect;
        effect.skillId = skill;
        effect.skillEffectSeqNo = seq;
        effect.skillType = type;
        MCardSkillEffectDao::updateEntity(effect);
    }
    // The reset count sits beside the nested gacha row, not inside it, and the candidates are a
    // list of maps under a key of their own.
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
    // Both tests use card ids 7 and 8. Dropping the tables keeps this test's rows out of the next
    // one, where the set of known cards matters.
    MCardDao::destroyInstance();
    MCardHaveSkillDao::destroyInstance();
    MCardSkillEffectDao::destroyInstance();
    MSkillTypeDao::destroyInstance();
}

TEST(PickupCustomGachaLogicTest, CandidatesByAttributeInSeqOrderAfterTheLeaderSkillFilter) {
    // Attribute 3 comes back under Gentle and 1 under Passion, so cards 7 and 8 form one group and
    // 9 and 10 the other.
    for (auto [id, attr] : {std::pair<int, int>{7, 3}, {8, 3}, {9, 1}, {10, 1}}) {
        MCard card;
        card.cardId = id;
        card.attr = attr;
        MCardDao::updateEntity(card);
    }
    auto candidate = [](int cardId, int seqNo) {
        return Value(
            ValueMap{{"pickupCustomGachaId", Value(3)}, {"seqNo", Value(seqNo)}, {"cardId", Value(cardId)}});
    };
    // Card 11 is not in the card table.
    const ValueMap pickup{
        {"mPickupCustomGachaPrinceList", Value(ValueVector{candidate(7, 7), candidate(9, 5), candidate(11, 1),
                                                           candidate(8, 2), candidate(10, 1)})}};
    MCardSkillEffect rejected;
    rejected.skillType = 5;
    // Keyed by card id. Only card 10 has an entry, so the predicate below can reject no other
    // card.
    const std::map<std::int64_t, std::vector<MCardSkillEffect>> effects{{10, {rejected}}};
    SearchParameter search;
    // Rejects a card as soon as one of its leader-skill effects is of type 5.
    search.leaderSkillCondition.predicate = [](const std::vector<MCardSkillEffect>& list) {
        for (const MCardSkillEffect& e : list)
            if (e.skillType == 5) return false;
        return true;
    };
    auto idsOf = [](const std::vector<MPickupCustomGachaPrince>& list) {
        std::vector<std::int64_t> ids;
        for (const MPickupCustomGachaPrince& p : list)
            ids.push_back(p.cardId);
        return ids;
    };
    const auto byAttr = PickupCustomGachaLogic::getMPickupCustomGachaPrinceMap(pickup, search, effects);
    // Two groups only: card 11 adds none, and attributes without candidates get no key. The check
    // also comes before the at() calls, which would throw on an absent key.
    ASSERT_EQ(byAttr.size(), 2u);
    // Card 7 is listed first but has seqNo 7, while card 8 has seqNo 2, so the order comes from
    // seqNo and not from the list.
    EXPECT_EQ(idsOf(byAttr.at(CardAttr::Gentle)), (std::vector<std::int64_t>{8, 7})) << "by seqNo";
    // 10's leader skill is rejected; 9 has no leader-skill effect and passes that step.
    EXPECT_EQ(idsOf(byAttr.at(CardAttr::Passion)), std::vector<std::int64_t>{9});
    // Without effects at all the leader-skill step lets every card through.
    EXPECT_EQ(
        idsOf(
            PickupCustomGachaLogic::getMPickupCustomGachaPrinceMap(pickup, search, {}).at(CardAttr::Passion)),
        (std::vector<std::int64_t>{10, 9}));
    MCardDao::destroyInstance();
}

} // namespace
