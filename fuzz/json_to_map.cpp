// JSON into maps and vectors and back: what the converter gives must convert back
// into a document that reads again.
#include <cjson/cJSON.h>

#include <cstdint>
#include <cstdlib>

#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Value.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    cJSON* doc = cJSON_ParseWithLength(reinterpret_cast<const char*>(data), size);
    if (!doc) return 0;
    CCJSONConverter* converter = CCJSONConverter::getInstance();
    cJSON* back = nullptr;
    if (cJSON_IsObject(doc)) {
        engine::ValueMap map = converter->convertJsonToDictionary(doc);
        back = converter->convertDictionaryToJson(map);
    } else if (cJSON_IsArray(doc)) {
        engine::ValueVector vector = converter->convertJsonToArray(doc);
        back = converter->convertArrayToJson(vector);
    }
    if (back) {
        char* text = cJSON_PrintUnformatted(back);
        if (text) {
            cJSON* again = cJSON_Parse(text);
            if (!again) std::abort(); // the converter wrote something unreadable
            cJSON_Delete(again);
            cJSON_free(text);
        }
        cJSON_Delete(back);
    }
    cJSON_Delete(doc);
    return 0;
}
