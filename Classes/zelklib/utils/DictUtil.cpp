/*
 * Reads typed values by passing what lookup finds to the engine's own conversions. A missing key
 * becomes the shared null value, so it needs no check in the readers; only asBool applies a rule
 * of its own to texts.
 */
#include "Classes/zelklib/utils/DictUtil.h"

#include "Classes/zelklib/utils/CCJSONConverter.h"

using engine::Value;
using engine::ValueMap;

namespace {
// Returns a reference into the map, so it must be used before the map changes or goes away.
const Value& lookup(const ValueMap& dict, const std::string& key) {
    if (dict.empty()) return Value::Null;
    auto it = dict.find(key);
    return it == dict.end() ? Value::Null : it->second;
}
} // namespace

ValueMap DictUtil::cstrToDictionary(const char* str) {
    return CCJSONConverter::getInstance()->dictionaryFrom(str);
}

std::string DictUtil::asString(const ValueMap& dict, const std::string& key) {
    return lookup(dict, key).asString();
}

int DictUtil::asInt(const ValueMap& dict, const std::string& key) {
    return lookup(dict, key).asInt();
}

float DictUtil::asFloat(const ValueMap& dict, const std::string& key) {
    return lookup(dict, key).asFloat();
}

bool DictUtil::asBool(const ValueMap& dict, const std::string& key) {
    const engine::Value& value = lookup(dict, key);
    // A text is false only as "0" or "false" (the empty text is true here, unlike the
    // engine's own rule).
    if (value.getType() == engine::Value::Type::STRING) {
        const std::string& text = value.asString();
        // The comparison is exact: "False", "no" and "00" all read as true.
        return !(text == "0" || text == "false");
    }
    return value.asBool();
}

bool DictUtil::hasDataForKey(const ValueMap& dict, const std::string& key) {
    return dict.count(key) != 0;
}
