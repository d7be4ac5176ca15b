#pragma once
// JSON text <-> the engine's key-value maps, through cJSON. Every JSON number becomes
// a double, so integers beyond 2^53 lose their low digits on the way in, and 64-bit
// integers beyond 2^53 print as the nearest double on the way out.
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

struct cJSON;

class CCJSONConverter : public engine::Ref {
public:
    static CCJSONConverter* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    // An empty map when the text does not parse or its root is not an object.
    engine::ValueMap dictionaryFrom(const char* str);
    engine::ValueMap convertJsonToDictionary(cJSON* json);
    engine::ValueVector convertJsonToArray(cJSON* json);
    engine::Value getJsonObj(cJSON* json);

    // Formatted JSON text; the caller frees it with free(). Null when printing failed.
    char* strFrom(const engine::ValueMap& dictionary);
    // The same text as strFrom, appended to out. It keeps no state, so any thread may print.
    static void appendText(const engine::ValueMap& dictionary, std::string& out);
    cJSON* convertDictionaryToJson(const engine::ValueMap& dictionary);
    cJSON* convertArrayToJson(const engine::ValueVector& array);
    // Null for the kinds JSON has no form for (byte, integer-keyed map).
    cJSON* getObjJson(const engine::Value& value);

private:
    CCJSONConverter() = default;
};
