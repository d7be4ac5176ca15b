#pragma once
// JSON text <-> the engine's key-value maps, through cJSON. A JSON number becomes a
// double, but an integer a double would round (past 2^53, within 64 bits) read from a text
// by parse becomes a 64-bit integer with all its digits, and such integers print with all theirs.
#include <cstddef>
#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

struct cJSON;

class CCJSONConverter : public engine::Ref {
public:
    static CCJSONConverter* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    // cJSON's parse of a text (null when it does not parse), whose integer numbers past 2^53
    // keep their exact digits on the item (its valuestring: cJSON leaves a number's empty and
    // frees it with the item). The tree reads as cJSON's own otherwise; delete it with cJSON_Delete.
    static cJSON* parse(const char* text, std::size_t length);
    // cJSON_Delete on a thread of its own, for a tree big enough to stall the frame that
    // lets it go (the rows of a reply cut to its page). Null is ignored.
    static void deleteAside(cJSON* tree);
    // Returns once every tree handed to deleteAside before the call is freed.
    static void waitForDeletesAside();
    // The exact value of a number item parse (or getObjJson) kept digits for.
    static bool exactInteger(const cJSON* item, std::int64_t* value);

    // An empty map when the text does not parse or its root is not an object.
    engine::ValueMap dictionaryFrom(const char* str);
    engine::ValueMap convertJsonToDictionary(cJSON* json);
    engine::ValueVector convertJsonToArray(cJSON* json);
    engine::Value getJsonObj(cJSON* json);

    // Formatted JSON text; the caller frees it with free(). Null when printing failed.
    char* strFrom(const engine::ValueMap& dictionary);
    // The same text as strFrom, appended to out. It keeps no state, so any thread may print.
    static void appendText(const engine::ValueMap& dictionary, std::string& out);
    // The text of a request body: as strFrom, but each broken UTF-8 sequence of a text is
    // written as U+FFFD, so a server's strict parser takes the body (a code typed in a box
    // may hold any bytes). Stored files keep their bytes through strFrom.
    static std::string requestText(const engine::ValueMap& dictionary);
    cJSON* convertDictionaryToJson(const engine::ValueMap& dictionary);
    cJSON* convertArrayToJson(const engine::ValueVector& array);
    // Null for the kinds JSON has no form for (byte, integer-keyed map).
    cJSON* getObjJson(const engine::Value& value);

private:
    CCJSONConverter() = default;
};
