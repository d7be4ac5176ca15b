/*
 * Takes a parsed reply, checks that its "result" is text and hands that text to the player tables;
 * a failure past the object check shows in _isError, not in the return value.
 */
#include "Classes/pelmora/Config/ConfigUserData.h"

#include <cjson/cJSON.h>

#include "Classes/pelmora/data/UserDataManager.h"
#include "engine/base/Log.h"

bool ConfigUserData::fromJSON(cJSON* document) {
    if (!document) return false;
    const bool object = cJSON_IsObject(document);
    if (object) setupFromJSON(document);
    // The document is freed here whether or not it was an object, so the caller must not use it
    // again; its type was read beforehand for that reason.
    cJSON_Delete(document);
    return object;
}

void ConfigUserData::setupFromJSON(const cJSON* document) {
    _isError = false;
    const cJSON* result = cJSON_GetObjectItemCaseSensitive(document, "result");
    if (!cJSON_IsString(result) || !result->valuestring) {
        engine::log(engine::LogLevel::Error, "ConfigUserData: reply of %s has no result text",
                    m_apiPath.c_str());
        _isError = true;
        return;
    }
    loadTables(result->valuestring);
}

// c_str() ends at the first NUL, so text holding one is refused.
void ConfigUserData::loadTables(const std::string& text) {
    // The streaming reader takes the text as it is: {"user": {tables}}, applied only
    // when the whole text is valid.
    if (text.find('\0') != std::string::npos ||
        !UserDataManager::getInstance()->setTableData(text.c_str(), "user", _isClearTable)) {
        engine::log(engine::LogLevel::Error, "ConfigUserData: result of %s could not be applied",
                    m_apiPath.c_str());
        _isError = true;
    }
}
