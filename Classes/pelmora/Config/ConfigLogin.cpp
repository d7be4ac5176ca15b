/*
 * Builds the login request from the held access fields and spreads the reply over PlatformUtils,
 * LoginManager and the shared instance's own fields. putBack sends the access fields as they
 * stand, so they must be set before the request is built. The combined load is a separate path: it
 * parses the "result" text as JSON, hands its groups to the master and user data managers, then
 * saves the newest name in the master version list.
 */
#include "Classes/pelmora/Config/ConfigLogin.h"

#include <cjson/cJSON.h>

#include <cstdlib>

#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/logic/VersionLogic.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

ConfigLogin* ConfigLogin::s_instance = nullptr;

ConfigLogin* ConfigLogin::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigLogin();
        s_instance->init();
    }
    return s_instance;
}

void ConfigLogin::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

// Clears the access key, session id and access type along with the support points, so the next
// putBack sends them empty. The open id, master version and game server id stay.
void ConfigLogin::clearSupportInfo() {
    _supportCount = 0;
    _supportAmount = 0;
    _supportName.clear();
    _accessKey.clear();
    _sessionId.clear();
    _accessType = 0;
}

engine::ValueMap ConfigLogin::putBack() {
    return {
        {"clientType", engine::Value("Android")},
        {"keychainId", engine::Value("")},
        {"userAgent", engine::Value(PlatformUtils::getUseragent())},
        {"adId", engine::Value(PlatformUtils::getAdId())},
        {"openId", engine::Value(_openId)},
        {"accessKey", engine::Value(_accessKey)},
        {"accessType", engine::Value(_accessType)},
        {"sessionId", engine::Value(_sessionId)},
    };
}

void ConfigLogin::setup(const engine::ValueMap& reply) {
    auto it = reply.find("result");
    if (it == reply.end()) return;
    const engine::ValueMap result = it->second.asValueMap();
    if (result.empty()) return;
    // These two readers turn a missing key into "" or 0, so fields filled through them lose their
    // earlier value; the fields read with find further down keep theirs.
    auto text = [&result](const char* key) {
        auto m = result.find(key);
        return m == result.end() ? std::string() : m->second.asString();
    };
    auto integer = [&result](const char* key) {
        auto m = result.find(key);
        return m == result.end() ? 0 : m->second.asInt();
    };

    // The server's text read within 64 bits; a longer number stops at the limit.
    bool overflowed = false;
    const long long id = gamedata::parseDecimal(text("accountId").c_str(), &overflowed);
    if (overflowed)
        engine::log(engine::LogLevel::Error, "login: accountId %s is past the 64-bit range; kept at %lld",
                    text("accountId").c_str(), id);
    // Written back from the parsed number, so the stored id is plain decimal whatever form the
    // reply's text had; a missing accountId goes in as the parse of "".
    std::string accountIdText = std::to_string(id);
    // The new key data is saved and read back before the backup is dropped, so the old file
    // outlives the save.
    PlatformUtils::saveUserKeyData(accountIdText, PlatformUtils::getUUID());
    PlatformUtils::loadUserKeyData();
    // The login is accepted: the previous key file kept aside (so a refused login cannot
    // lose the account) has served its turn.
    PlatformUtils::dropUserKeyBackup();
    PlatformUtils::set64AccoutId(accountIdText);

    auto key = result.find("loginKey");
    PlatformUtils::_loginKey = key == result.end() ? std::string() : key->second.asString();

    int before = _gameServerId;
    // A reply without serverId sets 0 here, not the initial 1.
    _gameServerId = integer("serverId");
    engine::log(engine::LogLevel::Debug, "game server id %d -> %d", before, _gameServerId);

    LoginManager::GetInstance()->_strRegTime = text("regtime");
    engine::log(engine::LogLevel::Debug, "regtime %s", LoginManager::GetInstance()->_strRegTime.c_str());

    // Each support value is replaced only if its own key is present, so a partial reply mixes new
    // values with held ones.
    auto support = result.find("friendSupportPointDto");
    if (support != result.end()) {
        const engine::ValueMap& s = support->second.asValueMap();
        if (auto m = s.find("supportName"); m != s.end()) _supportName = m->second.asString();
        if (auto m = s.find("supportCount"); m != s.end()) _supportCount = m->second.asInt();
        if (auto m = s.find("amount"); m != s.end()) _supportAmount = m->second.asInt();
    }
    if (auto m = result.find("masterVersion"); m != result.end()) _masterVersion = m->second.asString();
    LoginManager::GetInstance()->_bSendBI = integer("cnSendBi") == 1;
}

std::string newestMasterVersionName() {
    int best = 0;
    std::string name;
    for (const auto& e : VersionLogic::getMasterVersionList()) {
        // With >= a later entry of equal code wins: codes 3, 7, 7 give the name of the second 7.
        // Starting from 0 lets code 0 qualify and shuts out negative ones.
        if (e.versionCode >= best) {
            best = e.versionCode;
            name = e.versionName;
        }
    }
    return name;
}

void ConfigGameData::setup(const engine::ValueMap& reply) {
    // Reset before parsing, so a reply that cannot be read leaves the flag false; it tells only of
    // a load that ran through with an empty version list.
    _noMasterVersion = false;
    auto it = reply.find("result");
    std::string text = it == reply.end() ? std::string() : it->second.asString();
    cJSON* doc = cJSON_ParseWithLength(text.data(), text.size());
    // Also catches a failed parse: cJSON_IsObject is false for null, and cJSON_Delete accepts
    // null.
    if (!cJSON_IsObject(doc)) {
        engine::log(engine::LogLevel::Error, "game data: \"result\" is not a JSON object");
        cJSON_Delete(doc);
        return;
    }
    // Groups are applied in the order they stand in the text; other names are passed over.
    for (cJSON* m = doc->child; m; m = m->next) {
        if (!m->string) continue;
        std::string name = m->string;
        if (name == "master")
            MasterDataManager::getInstance()->setTableData(m, true);
        else if (name == "user")
            UserDataManager::getInstance()->setTableData(m, true);
    }
    cJSON_Delete(doc);
    // Looked at only after the groups are applied. With an empty list the saved master version
    // stays as it was.
    if (VersionLogic::getMasterVersionList().empty()) {
        _noMasterVersion = true;
        return;
    }
    PlatformUtils::saveMasterVersion(newestMasterVersionName());
}
