#pragma once
// Small readers over cJSON shared by the animation file loaders. Not a public API.
#include <cjson/cJSON.h>

#include <memory>
#include <string>

namespace engine::animjson {

struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

// Parses text; null (and *error set) when it is not a JSON object.
JsonPtr parseObject(const std::string& text, std::string* error);

const cJSON* member(const cJSON* obj, const char* key);
bool hasMember(const cJSON* obj, const char* key);
float number(const cJSON* obj, const char* key, float fallback);
int integer(const cJSON* obj, const char* key, int fallback);
bool boolean(const cJSON* obj, const char* key, bool fallback);
std::string text(const cJSON* obj, const char* key, const std::string& fallback = "");
// [x, y] pair; false when missing or malformed (x and y untouched).
bool pair(const cJSON* obj, const char* key, float* x, float* y);
// Element i of an array as a number; fallback when missing or not a number.
float arrayNumber(const cJSON* array, int index, float fallback);
int arraySize(const cJSON* array);
// floor(position / length) as a loop number, kept within +-1e15 (NaN gives 0).
long loopIndex(double position, double length);

} // namespace engine::animjson
