#include "Classes/pelmora/Config/ConfigUserData.h"

#include <cjson/cJSON.h>

#include "Classes/pelmora/data/UserDataManager.h"
#include "engine/base/Log.h"

void ConfigUserData::setup(const engine::ValueMap& reply) {
    _isError = false;
    auto result = reply.find("result");
    if (result == reply.end() || result->second.getType() != engine::Value::Type::STRING) {
        engine::log(engine::LogLevel::Error, "ConfigUserData: reply of %s has no result", m_apiPath.c_str());
        _isError = true;
        return;
    }
    const std::string& text = result->second.asString();
    cJSON* doc = cJSON_ParseWithLength(text.data(), text.size());
    if (!cJSON_IsObject(doc)) {
        engine::log(engine::LogLevel::Error, "ConfigUserData: result of %s is no JSON object",
                    m_apiPath.c_str());
        cJSON_Delete(doc);
        _isError = true;
        return;
    }
    for (cJSON* m = doc->child; m; m = m->next)
        if (m->string && std::string(m->string) == "user" &&
            !UserDataManager::getInstance()->setTableData(m, _isClearTable))
            _isError = true;
    cJSON_Delete(doc);
}
