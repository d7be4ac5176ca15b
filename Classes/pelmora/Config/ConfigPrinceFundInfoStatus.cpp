/*
 * Copies the level fund's state out of a reply. An empty result changes nothing; otherwise a
 * scalar field keeps its old value when its key is absent, while the reward list is rebuilt from
 * scratch.
 */
#include "Classes/pelmora/Config/ConfigPrinceFundInfoStatus.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

void ConfigPrinceFundInfoStatus::setup(const ValueMap& reply) {
    const ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    auto has = [&](const char* key) { return result.find(key) != result.end(); };
    if (has("informationId")) informationId = R::getDataInt(result, "informationId");
    if (has("isPurchase")) isPurchase = R::getDataBool(result, "isPurchase");
    if (has("startDate")) startDate = DateUtil::timeValueOf(R::getDataStr(result, "startDate"));
    if (has("endDate")) endDate = DateUtil::timeValueOf(R::getDataStr(result, "endDate"));
    if (has("dateInfo")) dateInfo = R::getDataStr(result, "dateInfo");
    if (has("bannerId")) bannerId = R::getDataInt(result, "bannerId");
    // Cleared first, so a second reply replaces the rewards instead of adding to them.
    rewardDtoList.clear();
    // A named map makes both arms of the choice below lvalues, so m binds to the element without
    // copying it.
    static const ValueMap kEmpty;
    for (const Value& v : R::getDataVec(result, "rewardDtoList")) {
        // An element that is no map reads as an empty one: an all-zero entry.
        const ValueMap& m = v.getType() == Value::Type::MAP ? v.asValueMap() : kEmpty;
        rewardDtoList.push_back({R::getDataInt(m, "lv"), R::getDataInt(m, "type"), R::getDataInt(m, "state"),
                                 R::getDataInt(m, "amount")});
    }
}
