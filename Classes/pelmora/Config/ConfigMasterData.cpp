#include "Classes/pelmora/Config/ConfigMasterData.h"

#include <cjson/cJSON.h>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraSaveMasterAllDataManager.h"
#include "Classes/pelmora/logic/PelmoraAppConfig.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

engine::ValueMap ConfigMasterData::putBack() {
    return {{"masterAllVersion", engine::Value(std::to_string(static_cast<long long>(_masterAllVer < 0 ? 0 : _masterAllVer)))}};
}

bool ConfigMasterData::fromJSON(cJSON* reply) {
    if (!reply) return false;
    if (!cJSON_IsObject(reply)) {
        cJSON_Delete(reply);
        return false;
    }
    engine::ValueMap map = CCJSONConverter::getInstance()->convertJsonToDictionary(reply);
    cJSON_Delete(reply);
    if (map.empty()) return false;
    setup(map);
    return true;
}

void ConfigMasterData::storeMasterAllVersion(const std::string& text) {
    engine::UserDefault::getInstance()->setStringForKey(kMasterAllVersionKey, text);
    engine::UserDefault::getInstance()->flush();
}

void ConfigMasterData::setup(const engine::ValueMap& reply) {
    using engine::LogLevel;
    _isError = false;
    auto result = reply.find("result");
    auto server = reply.find("serverMasterAllVersion");
    const bool savedCopyCurrent = result == reply.end() && server != reply.end();
    PelmoraSaveMasterAllDataManager* saved = PelmoraSaveMasterAllDataManager::getInstance();

    std::string masterText;
    if (savedCopyCurrent) {
        engine::log(LogLevel::Debug, "---------------- have masterall");
        engine::ValueMap copy;
        int rc = saved->loadMasterAllData(copy);
        if (rc != 0) {
            // The version claims a copy we cannot use: forget it, so that the next
            // load asks for the complete master data.
            engine::log(LogLevel::Error, "--- get save msater all fail");
            engine::log(LogLevel::Error, "saved master file unusable (code %d): version reset, a full load follows", rc);
            storeMasterAllVersion("0");
            if (rc != 1) saved->removeMasterAllSaveData();
            _isError = true;
            return;
        }
        auto r = copy.find("result");
        masterText = r == copy.end() ? std::string() : r->second.asString();
    } else {
        engine::log(LogLevel::Debug, "---------------- don't have masterall");
        if (result == reply.end() || result->second.getType() != engine::Value::Type::STRING) {
            _isError = true;
            return;
        }
        masterText = result->second.asString();
    }

    if (masterText.empty()) {
        engine::log(LogLevel::Error, "--- result is null,ConfigMasterData::setup error ");
        _isError = true;
        return;
    }
    cJSON* doc = cJSON_ParseWithLength(masterText.data(), masterText.size());
    if (!cJSON_IsObject(doc)) {
        engine::log(LogLevel::Error, "masterAll解析失败");
        cJSON_Delete(doc);
        _isError = true;
        return;
    }

    MasterDataManager* master = MasterDataManager::getInstance();
    for (cJSON* m = doc->child; m; m = m->next)
        if (m->string && std::string(m->string) == "master") master->initOperationData(m);
    for (cJSON* m = doc->child; m; m = m->next) {
        if (!m->string) continue;
        std::string name = m->string;
        if (_isUpdate) {
            if (name == "master") {
                master->updateTableData(m);
            } else if (name == "delMaster" && PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_DEL_MASTER_OPTION, true)) {
                engine::log(LogLevel::Debug, "--------- delMaster");
                master->updateTableDataDel(m);
            }
        } else if (name == "master") {
            master->setTableData(m, _isClearTable);
        }
    }
    cJSON_Delete(doc);

    // Only applied data is kept, and the version moves only once its copy is saved.
    if (!savedCopyCurrent) {
        std::string versionText;
        if (server != reply.end()) {
            setMasterAllVer(static_cast<std::int64_t>(server->second.asInt64()));
            versionText = server->second.asString();
            engine::log(LogLevel::Debug, "------- masterallverion = %lld , string = %s",
                        static_cast<long long>(_masterAllVer), versionText.c_str());
        }
        if (_masterAllVer > 0) {
            engine::ValueMap copy = reply;
            if (saved->saveMasterAllData(copy) == 0) {
                if (server != reply.end()) storeMasterAllVersion(versionText);
            } else {
                storeMasterAllVersion("0");
            }
        } else if (server != reply.end()) {
            storeMasterAllVersion(versionText);
        }
    }

    PlatformUtils::saveMasterVersion(newestMasterVersionName());
}
