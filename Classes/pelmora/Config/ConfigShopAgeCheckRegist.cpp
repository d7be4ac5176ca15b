/*
 * Sends the age-check answer held in ageCheckStatusType as a plain number, and copies the status
 * and date from the reply into the stored account.
 */
#include "Classes/pelmora/Config/ConfigShopAgeCheckRegist.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ShopReplyBalances.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;
using namespace shopreply;

ConfigShopAgeCheckRegist* ConfigShopAgeCheckRegist::create() {
    return shopreply::make<ConfigShopAgeCheckRegist>();
}

ValueMap ConfigShopAgeCheckRegist::putBack() {
    return ValueMap{{"ageCheckStatusType", Value(static_cast<int>(ageCheckStatusType))}};
}

void ConfigShopAgeCheckRegist::setup(const ValueMap& reply) {
    const ValueMap& result = R::getDataMap(reply, "result");
    // With no result the account keeps its old status and date rather than getting blank ones.
    if (result.empty()) return;
    changeAccount([&](TAccount& a) {
        a.ageCheckStatus = R::getDataInt(result, "ageCheckStatusType");
        a.ageCheckLastDate = R::getDataStr(result, "ageCheckLastDate");
    });
}
