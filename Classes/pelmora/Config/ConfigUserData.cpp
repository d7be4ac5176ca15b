#include "Classes/pelmora/Config/ConfigUserData.h"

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
    // The streaming reader takes the text as it is: {"user": {tables}}, applied only
    // when the whole text is valid.
    if (text.find('\0') != std::string::npos ||
        !UserDataManager::getInstance()->setTableData(text.c_str(), "user", _isClearTable)) {
        engine::log(engine::LogLevel::Error, "ConfigUserData: result of %s could not be applied",
                    m_apiPath.c_str());
        _isError = true;
    }
}
