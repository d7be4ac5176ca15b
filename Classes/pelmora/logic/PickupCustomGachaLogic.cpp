#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"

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
        auto [haveBegin, haveEnd] = MCardHaveSkillDao::selectAll();
        for (auto h = haveBegin; h != haveEnd; ++h) {
            const MCardHaveSkill& have = h->second;
            if (have.cardId != prince.cardId || have.skillDivision != kLeaderSkillDivision) continue;
            auto [effectBegin, effectEnd] = MCardSkillEffectDao::selectAll();
            for (auto e = effectBegin; e != effectEnd; ++e)
                if (e->second.skillId == have.skillId && MSkillTypeDao::isById(e->second.skillType))
                    out[prince.cardId].push_back(e->second);
        }
    }
    return out;
}
