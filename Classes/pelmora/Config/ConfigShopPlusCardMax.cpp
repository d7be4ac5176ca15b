/*
 * Sends the price for a higher card limit and carries the reply's coins and new limit into the
 * stored account. request fills coinNum before sending, because putBack builds the body from it.
 */
#include "Classes/pelmora/Config/ConfigShopPlusCardMax.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ShopReplyBalances.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;
using namespace shopreply;

const std::string& ConfigShopPlusCardMax::RequestTag = reqpath::ConfigShopPlusCardMax::RequestTag;

ConfigShopPlusCardMax* ConfigShopPlusCardMax::create() {
    return shopreply::make<ConfigShopPlusCardMax>();
}

ValueMap ConfigShopPlusCardMax::putBack() {
    return ValueMap{{"coinNum", Value(coinNum)}};
}

bool ConfigShopPlusCardMax::request(int coins, bool retry) {
    coinNum = coins;
    return sendTo(RequestTag, retry, false);
}

void ConfigShopPlusCardMax::setup(const ValueMap& reply) {
    const ValueMap& user = R::getDataMap(R::getDataMap(reply, "result"), "user");
    if (user.empty()) return;
    shopreply::writeCoins(user);
    // The coins are already written by now; without this key the limit keeps its value instead of
    // being overwritten.
    if (!has(user, "cardMaxCount")) return;
    changeAccount([&](TAccount& a) { a.cardLimit = R::getDataInt(user, "cardMaxCount"); });
}
