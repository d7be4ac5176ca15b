#pragma once
// The data of a pickup-custom gacha, a gacha whose featured princes the player chooses in
// advance: its master row, its reset count and the leader-skill effects of its candidates.
#include <cstdint>
#include <map>
#include <vector>

#include "Classes/pelmora/data/MPickupCustomGacha.h"
#include "Classes/pelmora/data/MPickupCustomGachaPrince.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/logic/SearchParameter.h"
#include "engine/base/Value.h"

class PickupCustomGachaLogic {
public:
    PickupCustomGachaLogic() = delete;
    static MPickupCustomGacha getMPickupCustomGacha(const engine::ValueMap& pickupMap);
    static int getResetCnt(const engine::ValueMap& pickupMap);
    // Per candidate card (known to the card table), its leader-skill effects of known skill types.
    static std::map<std::int64_t, std::vector<MCardSkillEffect>>
    getCardLeaderSkillEffectMap(const engine::ValueMap& pickupMap);
    // The candidates whose card is known and passes the search, by the card's attribute, each
    // list by seqNo. The leader-skill condition applies to cards with effects in `effects`.
    static std::map<CardAttr, std::vector<MPickupCustomGachaPrince>>
    getMPickupCustomGachaPrinceMap(const engine::ValueMap& pickupMap, const SearchParameter& search = {},
                                   const std::map<std::int64_t, std::vector<MCardSkillEffect>>& effects = {});
};
