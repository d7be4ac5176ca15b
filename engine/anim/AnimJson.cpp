/*
 * Reads typed values out of a cJSON tree, giving a fallback instead of an error. parseObject hands
 * the tree to a JsonPtr, and member returns a borrowed pointer into it, good only while that
 * JsonPtr lives. The keyed readers go through member, whose null for a missing key fails cJSON's
 * type checks and so leads to the fallback. loopIndex stands apart: it is plain arithmetic shared
 * by the two animation players.
 */
#include "engine/anim/AnimJson.h"

#include <cmath>

namespace engine::animjson {

JsonPtr parseObject(const std::string& text, std::string* error) {
    JsonPtr root(cJSON_ParseWithLength(text.data(), text.size()));
    if (!root) {
        if (error) *error = "not valid JSON";
        return nullptr;
    }
    if (!cJSON_IsObject(root.get())) {
        if (error) *error = "the document is not a JSON object";
        return nullptr;
    }
    return root;
}

const cJSON* member(const cJSON* obj, const char* key) {
    return obj ? cJSON_GetObjectItemCaseSensitive(obj, key) : nullptr;
}

// A key whose value is JSON null counts as present, since cJSON keeps an item for it.
bool hasMember(const cJSON* obj, const char* key) {
    return member(obj, key) != nullptr;
}

namespace {
// Numbers beyond float range are not numbers a file of ours can mean.
bool fitsFloat(double d) {
    return d >= -3.0e38 && d <= 3.0e38;
}
} // namespace

float number(const cJSON* obj, const char* key, float fallback) {
    const cJSON* v = member(obj, key);
    return cJSON_IsNumber(v) && fitsFloat(v->valuedouble) ? static_cast<float>(v->valuedouble) : fallback;
}

int integer(const cJSON* obj, const char* key, int fallback) {
    const cJSON* v = member(obj, key);
    if (!cJSON_IsNumber(v)) return fallback;
    double d = v->valuedouble;
    // Checked before the cast, which is undefined for NaN or a value outside int. Fractions are
    // cut toward zero, so 2.9 reads as 2.
    if (d != d || d > 2147483647.0 || d < -2147483648.0) return fallback;
    return static_cast<int>(d);
}

bool boolean(const cJSON* obj, const char* key, bool fallback) {
    const cJSON* v = member(obj, key);
    return cJSON_IsBool(v) ? cJSON_IsTrue(v) : fallback;
}

std::string text(const cJSON* obj, const char* key, const std::string& fallback) {
    const cJSON* v = member(obj, key);
    return cJSON_IsString(v) && v->valuestring ? std::string(v->valuestring) : fallback;
}

bool pair(const cJSON* obj, const char* key, float* x, float* y) {
    const cJSON* v = member(obj, key);
    if (!cJSON_IsArray(v) || cJSON_GetArraySize(v) != 2) return false;
    const cJSON* a = cJSON_GetArrayItem(v, 0);
    const cJSON* b = cJSON_GetArrayItem(v, 1);
    if (!cJSON_IsNumber(a) || !cJSON_IsNumber(b) || !fitsFloat(a->valuedouble) || !fitsFloat(b->valuedouble))
        return false;
    *x = static_cast<float>(a->valuedouble);
    *y = static_cast<float>(b->valuedouble);
    return true;
}

float arrayNumber(const cJSON* array, int index, float fallback) {
    const cJSON* v = cJSON_IsArray(array) ? cJSON_GetArrayItem(array, index) : nullptr;
    return cJSON_IsNumber(v) && fitsFloat(v->valuedouble) ? static_cast<float>(v->valuedouble) : fallback;
}

long loopIndex(double position, double length) {
    double n = std::floor(position / length);
    // The negated test also catches NaN, as from 0 / 0. Inside the limits, floor rounds down below
    // zero too: position -5 with length 20 gives -1, not 0.
    if (!(n > -1e15)) return n != n ? 0 : -1000000000000000L;
    if (n > 1e15) return 1000000000000000L;
    return static_cast<long>(n);
}

int arraySize(const cJSON* array) {
    return cJSON_IsArray(array) ? cJSON_GetArraySize(array) : 0;
}

} // namespace engine::animjson
