#include "Classes/pelmora/Config/ConfigAssetsList.h"

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

void ConfigAssetsList::removeCurrent() {
    if (!m_versionCodeList.empty()) m_versionCodeList.erase(m_versionCodeList.begin());
}

engine::ValueMap ConfigAssetsList::putBack() {
    return {{"minResourceVersion",
             engine::Value(m_allVersions ? std::string() : PlatformUtils::getResourceVersion())}};
}

void ConfigAssetsList::setup(const engine::ValueMap& reply) {
    auto it = reply.find("result");
    const engine::ValueMap& result =
        it == reply.end() ? engine::Value::Null.asValueMap() : it->second.asValueMap();
    auto list = result.find("versionCodeList");
    if (list == result.end() || list->second.getType() != engine::Value::Type::VECTOR)
        engine::log(engine::LogLevel::Warn, "asset list reply without a \"versionCodeList\" list");
    m_versionCodeList = list == result.end() ? engine::ValueVector() : list->second.asValueVector();
    auto version = result.find("resourceVersion");
    m_resourceVersion = version == result.end() ? std::string() : version->second.asString();
}

void ConfigAssetsJsonList::setup(const engine::ValueMap& document) {
    auto it = document.find("assetslist");
    if (it == document.end())
        engine::log(engine::LogLevel::Warn, "asset list document without \"assetslist\"");
    m_assetsList = it == document.end() ? engine::ValueVector() : it->second.asValueVector();
}
