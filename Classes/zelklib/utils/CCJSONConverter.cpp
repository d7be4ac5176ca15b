#include "Classes/zelklib/utils/CCJSONConverter.h"

#include <cjson/cJSON.h>

#include <cmath>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {
CCJSONConverter* s_jsonConverter = nullptr;
} // namespace

CCJSONConverter* CCJSONConverter::getInstance() {
    if (!s_jsonConverter) s_jsonConverter = new CCJSONConverter();
    return s_jsonConverter;
}

void CCJSONConverter::destroyInstance() {
    if (s_jsonConverter) s_jsonConverter->release();
    s_jsonConverter = nullptr;
}

ValueMap CCJSONConverter::dictionaryFrom(const char* str) {
    if (!str) return {};
    cJSON* root = cJSON_Parse(str);
    if (!root) return {};
    ValueMap out;
    if (cJSON_IsObject(root)) out = convertJsonToDictionary(root);
    cJSON_Delete(root);
    return out;
}

ValueMap CCJSONConverter::convertJsonToDictionary(cJSON* json) {
    ValueMap out;
    if (!json) return out;
    out.reserve(static_cast<size_t>(cJSON_GetArraySize(json)));
    for (cJSON* member = json->child; member; member = member->next) {
        if (!member->string) continue;
        // A repeated name keeps its first member.
        out.try_emplace(member->string, getJsonObj(member));
    }
    return out;
}

ValueVector CCJSONConverter::convertJsonToArray(cJSON* json) {
    ValueVector out;
    if (!json) return out;
    out.reserve(static_cast<size_t>(cJSON_GetArraySize(json)));
    for (cJSON* item = json->child; item; item = item->next)
        out.push_back(getJsonObj(item));
    return out;
}

Value CCJSONConverter::getJsonObj(cJSON* json) {
    if (!json) return Value();
    if (cJSON_IsFalse(json)) return Value(false);
    if (cJSON_IsTrue(json)) return Value(true);
    if (cJSON_IsNumber(json)) return Value(json->valuedouble);
    if (cJSON_IsString(json)) return Value(json->valuestring ? json->valuestring : "");
    if (cJSON_IsArray(json)) return Value(convertJsonToArray(json));
    if (cJSON_IsObject(json)) return Value(convertJsonToDictionary(json));
    return Value();
}

namespace {

// cJSON prints numbers with 15 significant digits, which silently changes ids and
// counters of 16 or more digits. Before printing, numbers are swapped for their exact
// text: whole numbers as plain digits, others with the digits that read back the same.
void exactNumbers(cJSON* node) {
    for (cJSON* child = node->child; child;) {
        cJSON* next = child->next;
        if (cJSON_IsNumber(child) && std::isfinite(child->valuedouble)) {
            std::string text = Value(child->valuedouble).asString();
            if (cJSON* raw = cJSON_CreateRaw(text.c_str())) {
                // The member's name moves over with it (the replacement keeps none).
                raw->string = child->string;
                raw->type |= child->type & cJSON_StringIsConst;
                child->string = nullptr;
                cJSON_ReplaceItemViaPointer(node, child, raw);
            }
        } else if (cJSON_IsArray(child) || cJSON_IsObject(child)) {
            exactNumbers(child);
        }
        child = next;
    }
}

} // namespace

char* CCJSONConverter::strFrom(const ValueMap& dictionary) {
    cJSON* json = convertDictionaryToJson(dictionary);
    if (!json) return nullptr;
    exactNumbers(json);
    char* text = cJSON_Print(json);
    cJSON_Delete(json);
    return text;
}

cJSON* CCJSONConverter::convertDictionaryToJson(const ValueMap& dictionary) {
    cJSON* json = cJSON_CreateObject();
    if (!json) return nullptr;
    for (const auto& [key, value] : dictionary) {
        if (cJSON* node = getObjJson(value)) cJSON_AddItemToObject(json, key.c_str(), node);
    }
    return json;
}

cJSON* CCJSONConverter::convertArrayToJson(const ValueVector& array) {
    cJSON* json = cJSON_CreateArray();
    if (!json) return nullptr;
    for (const Value& value : array) {
        if (cJSON* node = getObjJson(value)) cJSON_AddItemToArray(json, node);
    }
    return json;
}

cJSON* CCJSONConverter::getObjJson(const Value& value) {
    switch (value.getType()) {
    case Value::Type::MAP:
        return convertDictionaryToJson(value.asValueMap());
    case Value::Type::VECTOR:
        return convertArrayToJson(value.asValueVector());
    case Value::Type::STRING:
        return cJSON_CreateString(value.asString().c_str());
    case Value::Type::INTEGER:
    case Value::Type::INT64:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        return cJSON_CreateNumber(value.asDouble());
    case Value::Type::BOOLEAN:
        return cJSON_CreateBool(value.asBool());
    case Value::Type::NONE:
        return cJSON_CreateNull();
    case Value::Type::BYTE:
    case Value::Type::INT_KEY_MAP:
        break;
    }
    return nullptr;
}
