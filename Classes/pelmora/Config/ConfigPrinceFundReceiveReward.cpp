/*
 * Sends the level and type as text and takes the granted type and amount from the reply; one
 * without "result" or with a non-zero status leaves foundType and foundAmount as they were.
 */
#include "Classes/pelmora/Config/ConfigPrinceFundReceiveReward.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

ValueMap ConfigPrinceFundReceiveReward::putBack() {
    return ValueMap{{"lv", Value(std::to_string(lv))}, {"type", Value(std::to_string(type))}};
}

void ConfigPrinceFundReceiveReward::setup(const ValueMap& reply) {
    if (reply.find("result") == reply.end()) return;
    const ValueMap& result = R::getDataMap(reply, "result");
    if (R::getDataInt(reply, "status") != 0) return;
    if (result.find("type") != result.end()) foundType = R::getDataInt(result, "type");
    if (result.find("amount") != result.end()) foundAmount = R::getDataInt(result, "amount");
}
