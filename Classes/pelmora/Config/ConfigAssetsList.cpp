/*
 * Reads two kinds of asset list: a reply with the version codes and the resource version, and a
 * document naming the asset files. The version codes serve as a queue whose front is the current
 * one, dropped by removeCurrent. The document reader takes its text in two passes when a name may
 * contain a NUL.
 */
#include "Classes/pelmora/Config/ConfigAssetsList.h"

#include "Classes/zelklib/network/PicoJson.h"

#include <exception>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

void ConfigAssetsList::removeCurrent() {
    // Erasing the front makes the next code current; on an empty list the call does nothing.
    if (!m_versionCodeList.empty()) m_versionCodeList.erase(m_versionCodeList.begin());
}

engine::ValueMap ConfigAssetsList::putBack() {
    // With m_allVersions set the minimum is sent as an empty string; otherwise it is the resource
    // version now in use.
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
    // The warning does not end the call. Both fields are assigned on every reply, so nothing of an
    // earlier one remains when a key is absent.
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

bool ConfigAssetsJsonList::fromJSON(const std::string& text) {
    if (!ConfigBase::fromJSON(text)) return false;
    // The converter's strings end at a NUL, which would turn "a\u0000b" into the name
    // "a": such names are taken again in full, so that the name checks refuse them.
    if (text.find("\\u0000") == std::string::npos) return true;
    picojson::value doc;
    bool read = false;
    try {
        // parse returns an error text, empty on success. The object test is needed too, since a
        // valid document may be an array or a plain value, which the get below cannot read.
        read = picojson::parse(doc, text).empty() && doc.is<picojson::object>();
    } catch (const std::exception&) {
        // picojson refuses numbers beyond a double's range by throwing.
    }
    if (!read) {
        // Which names were cut cannot be told: none of them is taken.
        engine::log(engine::LogLevel::Error,
                    "asset list with a NUL in a text that cannot be read again; refused");
        m_assetsList.clear();
        return false;
    }
    const auto& object = doc.get<picojson::object>();
    auto list = object.find("assetslist");
    if (list == object.end() || !list->second.is<picojson::array>()) return true;
    const auto& entries = list->second.get<picojson::array>();
    // Entries are matched by position, since both lists come from the same text; the double bound
    // keeps the index inside the shorter one.
    for (std::size_t i = 0; i < entries.size() && i < m_assetsList.size(); ++i) {
        if (!entries[i].is<picojson::object>() || m_assetsList[i].getType() != engine::Value::Type::MAP)
            continue;
        engine::ValueMap& entry = m_assetsList[i].asValueMap();
        for (const char* key : {"file", "path"}) {
            const auto& fields = entries[i].get<picojson::object>();
            auto f = fields.find(key);
            if (f != fields.end() && f->second.is<std::string>())
                entry[key] = engine::Value(f->second.get<std::string>());
        }
    }
    return true;
}
