#pragma once
// Request and reply bodies as they may be logged: the values of secret members
// (accessKey, sessionId, password, checkKey, uuid, hash, loginKey, requestTokenKey)
// replaced by a placeholder at any depth.
#include <string>

struct cJSON;

class LogRedaction {
public:
    static constexpr const char* kPlaceholder = "<redacted>";
    static bool isSecretKey(const char* key);
    // Compact JSON text of the document with the secrets replaced; the document is unchanged.
    static std::string redactedJson(const cJSON* document);
    // The same for JSON text; text that is not JSON is not logged at all.
    static std::string redactedJson(const std::string& text);
};
