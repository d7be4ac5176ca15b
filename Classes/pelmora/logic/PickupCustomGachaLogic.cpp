/*
 * Reads the parts of a pickup gacha from the server's map and joins its candidate princes with the
 * card tables. The leader-skill effects are gathered first, by card id, and the caller passes that
 * map on to the candidate list, where it feeds the leader-skill filter. Entries that are not maps,
 * or whose card is unknown, are dropped in both walks. No state is kept between calls.
 */
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/pelmora/data/MPickupCustomGachaPrince.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

namespace {
constexpr int kLeaderSkillDivision = 2;
} // namespace

MPickupCustomGacha PickupCustomGachaLogic::getMPickupCustomGacha(const ValueMap& pickupMap) {
    MPickupCustomGacha row;
    // Without the key the row stays as default-constructed.
    if (pickupMap.find("mPickupCustomGacha") != pickupMap.end())
        row.setup(R::getDataMap(pickupMap, "mPickupCustomGacha"));
    return row;
}

int PickupCustomGachaLogic::getResetCnt(const ValueMap& pickupMap) {
    return R::getDataInt(pickupMap, "resetCnt");
}

std::map<std::int64_t, std::vector<MCardSkillEffect>>
PickupCustomGachaLogic::getCardLeaderSkillEffectMap(const ValueMap& pickupMap) {
    std::map<std::int64_t, std::vector<MCardSkillEffect>> out;
    for (const Value& v : R::getDataVec(pickupMap, "mPickupCustomGachaPrinceList")) {
        if (v.getType() != Value::Type::MAP) continue;
        MPickupCustomGachaPrince prince;
        prince.setup(v.asValueMap());
        if (!MCardDao::isById(prince.cardId)) continue;
        // Both skill tables are walked in full for each candidate, as the joins are on cardId and
        // skillId; the cost grows with candidates times table size.
        auto [haveBegin, haveEnd] = MCardHaveSkillDao::selectAll();
        for (auto h = haveBegin; h != haveEnd; ++h) {
            const MCardHaveSkill& have = h->second;
            if (have.cardId != prince.cardId || have.skillDivision != kLeaderSkillDivision) continue;
            auto [effectBegin, effectEnd] = MCardSkillEffectDao::selectAll();
            // A card gets a map entry only once an effect is found, so a card with none is absent
            // rather than present with an empty list. The filter below relies on that difference.
            for (auto e = effectBegin; e != effectEnd; ++e)
                if (e->second.skillId == have.skillId && MSkillTypeDao::isById(e->second.skillType))
                    out[prince.cardId].push_back(e->second);
        }
    }
    return out;
}

std::map<CardAttr, std::vector<MPickupCustomGachaPrince>>
PickupCustomGachaLogic::getMPickupCustomGachaPrinceMap(
    const ValueMap& pickupMap, const SearchParameter& search,
    const std::map<std::int64_t, std::vector<MCardSkillEffect>>& effects) {
    std::map<CardAttr, std::vector<MPickupCustomGachaPrince>> byAttr;
    for (const engine::Value& v : R::getDataVec(pickupMap, "mPickupCustomGachaPrinceList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const ValueMap& entry = v.asValueMap();
        MPickupCustomGachaPrince prince;
        prince.pickupCustomGachaId = R::getDataLL(entry, "pickupCustomGachaId");
        prince.seqNo = R::getDataInt(entry, "seqNo");
        // The server sends the card id as a number or as its decimal text.
        prince.cardId = std::strtoll(R::getDataStr(entry, "cardId").c_str(), nullptr, 10);
        // Text such as "1203" is parsed above; a result of 0 means that no usable number was read,
        // and the value is then taken as a number.
        if (prince.cardId == 0) prince.cardId = R::getDataLL(entry, "cardId");
        if (!MCardDao::isById(prince.cardId)) continue;
        const MCard& card = MCardDao::selectById(prince.cardId);
        // The conditions are joined by AND, and one without a predicate lets every card through.
        bool pass = true;
        // The attribute is the picker's tab; the gallery and story states are not the pickers'.
        for (const CardSelectCondtion* c :
             {&search.rarityCondition, &search.princeNameCondition, &search.voiceActorCondition,
              &search.ageCondition, &search.statusCondition})
            if (pass && c->predicate && !c->predicate(card)) pass = false;
        // With an empty map the leader-skill condition is ignored altogether, so a caller that
        // wants this filter must pass the gathered effects.
        if (pass && search.leaderSkillCondition.predicate && !effects.empty()) {
            const auto own = effects.find(prince.cardId);
            // A card without an entry passes, since there are no effects to judge.
            if (own != effects.end() && !search.leaderSkillCondition.predicate(own->second)) pass = false;
        }
        if (pass && search.battleSkillCondition.predicate && !search.battleSkillCondition.predicate(card))
            pass = false;
        // An attribute gets a key only when a candidate passes, so callers must expect missing
        // attributes.
        if (pass) byAttr[static_cast<CardAttr>(card.attr)].push_back(prince);
    }
    // The stable sort keeps candidates with equal seqNo in the order the server sent them.
    for (auto& [attr, list] : byAttr)
        std::stable_sort(list.begin(), list.end(),
                         [](const MPickupCustomGachaPrince& a, const MPickupCustomGachaPrince& b) {
                             return a.seqNo < b.seqNo;
                         });
    return byAttr;
}
