/*
 * Copies a document, replaces the secret values in the copy and prints that, so the caller's
 * document stays intact. The text overload parses first and then takes the same road.
 */
#include "Classes/zelklib/network/LogRedaction.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <cstring>

namespace {
// Names are compared whole and case-sensitively, so a new secret member has to be listed in its
// exact spelling.
const char* const kSecretKeys[] = {"accessKey", "sessionId", "password", "checkKey",
                                   "uuid",      "hash",      "loginKey", "requestTokenKey"};

// Objects and arrays both chain their items through child, so one walk reaches every depth. A
// secret that is itself an object is replaced whole.
void redact(cJSON* item) {
    for (cJSON* m = item ? item->child : nullptr; m; m = m->next) {
        if (m->string && LogRedaction::isSecretKey(m->string)) {
            cJSON* placeholder = cJSON_CreateString(LogRedaction::kPlaceholder);
            // The replacement call does not carry the member's name over, so the placeholder gets
            // its own copy.
            std::size_t n = std::strlen(m->string) + 1;
            placeholder->string = static_cast<char*>(std::malloc(n));
            std::memcpy(placeholder->string, m->string, n);
            cJSON_ReplaceItemViaPointer(item, m, placeholder);
            // The old item has been freed by now; the walk must go on from the one that took its
            // place.
            m = placeholder;
        } else {
            redact(m);
        }
    }
}
} // namespace

bool LogRedaction::isSecretKey(const char* key) {
    for (const char* s : kSecretKeys)
        if (std::strcmp(s, key) == 0) return true;
    return false;
}

std::string LogRedaction::redactedJson(const cJSON* document) {
    if (!document) return "";
    cJSON* copy = cJSON_Duplicate(document, 1);
    if (!copy) return "";
    redact(copy);
    char* text = cJSON_PrintUnformatted(copy);
    cJSON_Delete(copy);
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

std::string LogRedaction::redactedJson(const std::string& text) {
    cJSON* doc = cJSON_ParseWithLength(text.data(), text.size());
    if (!doc) return "(not JSON)";
    std::string out = redactedJson(doc);
    cJSON_Delete(doc);
    return out;
}
