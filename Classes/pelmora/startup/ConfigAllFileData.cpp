/*
 * Chooses the server line and CDN the game uses, keeps the stored asset list in step with the
 * downloaded files, and deletes cached resources. The network check downloads a JSON line table,
 * handles its outcome on a scheduler tick and fills three lists, which the getters index by the
 * line saved in UserDefault. Lookups use the list last loaded or written, while finished downloads
 * are gathered in a separate working list that is written out after each change. The stored list
 * must be loaded before BackupPreVersionJson runs, since that deletes archives the list does not
 * name.
 */
#include "Classes/pelmora/startup/ConfigAllFileData.h"

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/sdk/LoginManager.h"

#include "Classes/zelklib/network/PicoJson.h"
#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <set>
#include <vector>

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/SafePathJoin.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {

constexpr float kNetworkConfigTick = 0.3f;
// Used twice, for the download and then for the polling after it, each counted from its own start.
constexpr float kNetworkConfigTimeout = 8.f;

} // namespace

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The network configuration's path on its host.
constexpr const char* kNetworkConfigPath = "/network/network_6009_uo.json";
ConfigAllFileData* s_instance = nullptr;

// The stored list file as downLoadFinishOneFile first read it; empty until then.
ValueMap storedListDocument;

std::string& networkConfigHost() {
    static std::string host = "https://gs.pelmora-game.cn";
    return host;
}

constexpr const char* kListVersion = "6009";
constexpr const char* kChannel = "uo";
constexpr const char* kMainDir = "pelmora/main";

// The text of a map entry as the stored list reads it (any scalar as text).
std::string textField(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end()) return {};
    switch (it->second.getType()) {
    case Value::Type::VECTOR:
    case Value::Type::MAP:
    case Value::Type::INT_KEY_MAP:
    case Value::Type::NONE:
        // A list, an object or a null gives the same empty text as a missing key, so callers need
        // no separate type check.
        return {};
    default:
        return it->second.asString();
    }
}

// A JSON object parsed into a map; false for anything else.
bool parseObject(const std::string& text, ValueMap& out) {
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    if (!root) return false;
    const bool isObject = cJSON_IsObject(root);
    // out is written only for an object, so the caller's map keeps its old contents when the
    // answer is false.
    if (isObject) out = CCJSONConverter::getInstance()->convertJsonToDictionary(root);
    cJSON_Delete(root);
    return isObject;
}

// The converter's strings end at a NUL, so "a\u0000b" would be read as the name "a": the
// entries of "assetslist" whose texts hold a NUL are marked in `cut` (by position). False
// when the text has a NUL escape but cannot be read again.
bool findNamesWithNul(const std::string& text, std::vector<bool>& cut) {
    // Valid JSON can carry a NUL inside a string only through this escape, so a text without it
    // skips the second parse. A match may also be an escaped backslash followed by u0000; the test
    // on the parsed value below sorts that out.
    if (text.find("\\u0000") == std::string::npos) return true;
    picojson::value doc;
    try {
        // picojson::parse returns its error text, which is empty on success.
        if (!picojson::parse(doc, text).empty() || !doc.is<picojson::object>()) return false;
    } catch (const std::exception&) {
        return false; // numbers beyond a double's range
    }
    const auto& object = doc.get<picojson::object>();
    auto list = object.find("assetslist");
    if (list == object.end() || !list->second.is<picojson::array>()) return true;
    const auto& items = list->second.get<picojson::array>();
    // Entries are matched with the converter's list by position alone, so cut must have one flag
    // for each element of that list, including those that are not objects.
    for (std::size_t i = 0; i < items.size() && i < cut.size(); ++i) {
        if (!items[i].is<picojson::object>()) continue;
        // A NUL in any text field marks the whole entry, not only one in its file name.
        for (const auto& field : items[i].get<picojson::object>()) {
            const picojson::value& value = field.second;
            if (value.is<std::string>() && value.get<std::string>().find('\0') != std::string::npos)
                cut[i] = true;
        }
    }
    return true;
}

// Values as JSON string contents: quotes, backslashes and control bytes escaped.
std::string escapeJson(const std::string& s) {
    return engine::StringUtils::escapeJson(s);
}

} // namespace

// The shared answer of selectById for an unknown key. It is handed out by reference, so it has to
// live as long as the program.
const FileData_Jsma ConfigAllFileData::NullObject{};
PELMORA_NULL_RECORD_ROW(ConfigAllFileData, FileData_Jsma);

ConfigAllFileData* ConfigAllFileData::getInstance() {
    if (!s_instance) s_instance = new ConfigAllFileData();
    return s_instance;
}

void ConfigAllFileData::destroyInstance() {
    if (!s_instance) return;
    // The scheduler holds this object as the target of its timers. They have to go before the
    // release, or a later tick would call into a freed object.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(s_instance);
    s_instance->release();
    s_instance = nullptr;
    // A new instance starts with an empty working list: an old document would keep it from being
    // read, and the next download would rewrite the list with that one entry.
    storedListDocument.clear();
}

ConfigAllFileData::~ConfigAllFileData() = default;

void ConfigAllFileData::setNetworkConfigHost(const std::string& host) {
    networkConfigHost() = host;
}
const std::string& ConfigAllFileData::getNetworkConfigHost() {
    return networkConfigHost();
}

std::string ConfigAllFileData::writablePath() {
    return engine::FileUtils::getInstance()->getWritablePath();
}

std::string ConfigAllFileData::requestTimeString() {
    std::time_t now = static_cast<std::time_t>(engine::clock::now());
    std::tm tm{};
    // localtime_r fills the caller's own struct, so no other thread can overwrite it, and returns
    // null when the time cannot be converted.
    if (!localtime_r(&now, &tm)) return kFallbackRequestTime;
    char buf[16];
    // Fourteen characters are four for the year and two each for month, day, hour, minute and
    // second, as in 20240131235959. A five-digit year would give fifteen, which still fits the
    // buffer but is refused here.
    if (std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm) != 14) return kFallbackRequestTime;
    return buf;
}

// ---- line table

int ConfigAllFileData::getSelectedServerListIndex() const {
    return engine::UserDefault::getInstance()->getIntegerForKey(kSelectedLineKey, 1);
}

namespace {
// Line n is element n - 1 of a list; empty past its end.
std::string lineOf(const ValueVector& list, int line) {
    return line >= 1 && line <= static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(line - 1)].asString()
               : std::string();
}
bool hasLine(const ValueVector& list, int line) {
    return list.size() >= 3 && !lineOf(list, line).empty();
}
} // namespace

std::string ConfigAllFileData::getSer(int line) const {
    return lineOf(serList, line);
}
std::string ConfigAllFileData::getCDN(int line) const {
    return lineOf(cdnList, line);
}
std::string ConfigAllFileData::getSer() const {
    return getSer(getSelectedServerListIndex());
}
std::string ConfigAllFileData::getCDN() const {
    return getCDN(getSelectedServerListIndex());
}
std::string ConfigAllFileData::getAppName() const {
    return lineOf(appList, getSelectedServerListIndex());
}

bool ConfigAllFileData::hasSer() const {
    return hasLine(serList, getSelectedServerListIndex());
}
bool ConfigAllFileData::hasCND() const {
    return hasLine(cdnList, getSelectedServerListIndex());
}
bool ConfigAllFileData::hasAppName() const {
    return hasLine(appList, getSelectedServerListIndex());
}

std::string ConfigAllFileData::getFreeDataServer() const {
    const int line = getSelectedServerListIndex();
    // The free-data addresses sit in three fixed slots filled by addFreeURLServer, so the bound is
    // 3 whatever the length of serList. A slot not yet filled gives an empty text.
    return line >= 1 && line <= 3 ? freeServerUrls[line - 1] : std::string();
}

std::string ConfigAllFileData::getFreeDataCDN() const {
    const int line = getSelectedServerListIndex();
    return line >= 1 && line <= 3 ? freeCdnUrls[line - 1] : std::string();
}

void ConfigAllFileData::addFreeURLCDN(int line, std::string url) {
    const int current = getSelectedServerListIndex();
    engine::log("######CDN回调 lineX=%d,currLine=%d,url=%s", line, current, url.c_str());
    // A line outside 1 to 3 has no slot and is only logged.
    if (line < 1 || line > 3) return;
    freeCdnUrls[line - 1] = url;
    // The address takes effect at once only for the selected line. For another line it waits in
    // its slot until getFreeDataCDN is asked with that line selected.
    if (line == current) {
        engine::log("设置CDN下载路径(3)，此为免流更新CDN下载地址");
        VireDarodAraCommon::setAssetsServerUrl(url);
    }
}

void ConfigAllFileData::addFreeURLServer(int line, std::string url) {
    engine::log("######Server回调 lineX=%d,currLine=%d,url=%s", line, getSelectedServerListIndex(),
                url.c_str());
    if (line < 1 || line > 3) return;
    // Nothing is pushed on from here, unlike the CDN address: getFreeDataServer reads the slot
    // whenever it is asked.
    freeServerUrls[line - 1] = std::move(url);
}

void ConfigAllFileData::changeNextLine() {
    const int current = getSelectedServerListIndex();
    // The lines go round 1, 2, 3, 1. Any other saved value, such as 0 or 7, also leads to 2.
    const int next = current == 2 ? 3 : current == 3 ? 1 : 2;
    // Saved before the environment is selected again and the address applied, because the line
    // getters read the index from UserDefault each time.
    engine::UserDefault::getInstance()->setIntegerForKey(kSelectedLineKey, next);
    reselectEnvironment();
    engine::log("设置CDN下载路径(1)");
    applyAssetDownloadUrl();
}

void ConfigAllFileData::applyAssetDownloadUrl() {
    // The line's free-data CDN, else its CDN, else the selected environment's own address.
    VireDarodAraCommon::setAssetsServerUrl(ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl());
}

// ---- network configuration check

void ConfigAllFileData::startCheckNetWorkConfigMSG() {
    // Starts the polling clock afresh, so time used up by an earlier check does not shorten this
    // one.
    netConfigElapsed = 0.f;
    std::string t = requestTimeString();
    if (t.empty()) t = kFallbackRequestTime;
    std::string url = getNetworkConfigHost() + kNetworkConfigPath;
    engine::log("---------- 1 str =  %s", url.c_str());
    url += "?time=" + t;
    // A download that never ends must not hold the check: the same 8 s bound the
    // ticks keep also covers the download itself, and a reply after it is ignored.
    scheduleOnce(static_cast<engine::SEL_SCHEDULE>(&ConfigAllFileData::downloadTimedOut),
                 kNetworkConfigTimeout);
    // The singleton may be gone (or replaced) by the time the download ends.
    m_listRequestId = VireDarodAraCommon::downloadAssetsListJson_ForFullURL(url.c_str(), [] {
        // A request id of 0 means downloadTimedOut has already given up, so a late reply is
        // dropped here.
        if (!s_instance || s_instance->m_listRequestId == 0) return;
        // Cleared at once so that the timeout, should it still fire, sees nothing left to cancel.
        s_instance->m_listRequestId = 0;
        // Its own outcome: the file layer's state may belong to another list by the next tick.
        s_instance->m_listState = VireDarodAraCommon::getAssetsListJsonState();
        s_instance->m_listText = VireDarodAraCommon::getAssetsListJsonString();
        s_instance->unschedule(static_cast<engine::SEL_SCHEDULE>(&ConfigAllFileData::downloadTimedOut));
        engine::log("######networkconfig 开始请求");
        // The flag may still be true from an earlier check. It turns true again when
        // checkAssetsListJsonState_Config has an outcome.
        s_instance->netConfigFinished = false;
        s_instance->schedule(
            static_cast<engine::SEL_SCHEDULE>(&ConfigAllFileData::checkAssetsListJsonState_Config),
            kNetworkConfigTick);
    });
}

void ConfigAllFileData::downloadTimedOut(float dt) {
    (void)dt;
    // The download has already ended and its callback has taken over.
    if (m_listRequestId == 0) return;
    netConfigFinished = true;
    // Nobody waits for it any more: this download (no other caller's) stops and its
    // temporary file goes.
    VireDarodAraCommon::cancelAssetsListJson(m_listRequestId);
    // With the id at 0 the download's callback ignores a reply that still arrives.
    m_listRequestId = 0;
    engine::log("######networkconfig 请求出错，没拿到，超过请求次数");
}

// Runs every 0.3 s once the download has ended, on the state and text its callback copied. A
// finished, a failed and an overlong check each unschedule this tick and set netConfigFinished, so
// whoever watches that flag is not kept waiting by a bad reply.
void ConfigAllFileData::checkAssetsListJsonState_Config(float dt) {
    const auto self = static_cast<engine::SEL_SCHEDULE>(&ConfigAllFileData::checkAssetsListJsonState_Config);
    const int state = m_listState;
    if (state == VireDarodAraCommon::kListDone) {
        unschedule(self);
        netConfigFinished = true;
        engine::log("######networkconfig 请求成功回调");
        const std::string text = m_listText;
        ValueMap document;
        if (!parseObject(text, document)) {
            engine::log(engine::LogLevel::Error, "networkconfig: the reply is not a JSON object");
            // The line lists are left as they were, so a reply that cannot be parsed does not take
            // away a table read before.
            return;
        }
        readNetworkConfig(text);
    } else if (state == VireDarodAraCommon::kListRunning) {
        // still downloading
    } else {
        unschedule(self);
        netConfigFinished = true;
        engine::log("######networkconfig 请求出错，没拿到");
    }
    netConfigElapsed += dt;
    // Ticks add up their own length: at 0.3 s each, 26 ticks make 7.8 s and the 27th, at 8.1 s,
    // ends the polling.
    if (netConfigElapsed >= kNetworkConfigTimeout) {
        netConfigElapsed = 0.f;
        unschedule(self);
        netConfigFinished = true;
        engine::log("######networkconfig 请求出错，没拿到，超过请求次数");
    }
}

void ConfigAllFileData::readNetworkConfig(const std::string& text) {
    ValueMap document;
    parseObject(text, document);
    ValueVector list;
    auto it = document.find("list");
    if (it != document.end() && it->second.getType() == Value::Type::VECTOR)
        list = it->second.asValueVector();
    // Tested before anything is cleared, so a reply with fewer than three entries leaves the lists
    // of an earlier reply in use.
    if (list.size() < 3) {
        engine::log("######networkconfig 拿到的数据错误 jsonString = ¥%s", text.c_str());
        return;
    }
    // The three lists are filled independently: an entry without a key adds nothing to
    // that key's list.
    serList.clear();
    cdnList.clear();
    appList.clear();
    std::size_t index = 0;
    for (const Value& entry : list) {
        // Counted before the type test, so the log names the entry's place in the reply, starting
        // at 1.
        ++index;
        if (entry.getType() != Value::Type::MAP) {
            engine::log(engine::LogLevel::Warn, "networkconfig: line %zu is not an object", index);
            continue;
        }
        const ValueMap& m = entry.asValueMap();
        // If one of three entries has no "cdn", cdnList ends with two elements and hasCND is false
        // for every line, while serList and appList are not affected.
        for (auto [key, target] : {std::pair{"ser", &serList}, {"cdn", &cdnList}, {"app", &appList}}) {
            auto it = m.find(key);
            // An empty text is still added and so keeps the later lines in their places; hasLine
            // treats it as no address.
            if (it != m.end() && it->second.getType() == Value::Type::STRING) target->push_back(it->second);
        }
    }
    engine::log("设置CDN下载路径(2)");
    // The download address is derived from the lists replaced above, so it has to be applied again
    // after they are filled.
    applyAssetDownloadUrl();
}

void ConfigAllFileData::startGameCheckLogout() {
    engine::log("startGameCheckLogout 检测是否登出");
    // The pending logout is polled ten times a second until CheckGameLogout finds it set.
    schedule(static_cast<engine::SEL_SCHEDULE>(&ConfigAllFileData::CheckGameLogout), 0.1f);
}

void ConfigAllFileData::CheckGameLogout(float dt) {
    (void)dt;
    engine::log("CheckGameLogout");
    if (!logoutPending()) return;
    // The timer is removed before the scene changes, so the title is asked for once and not again
    // on the next tick.
    unschedule(static_cast<engine::SEL_SCHEDULE>(&ConfigAllFileData::CheckGameLogout));
    changeToTitle();
    engine::log("CheckGameLogout return top");
}

void ConfigAllFileData::schedule(engine::SEL_SCHEDULE selector, float interval) {
    engine::Director::getInstance()->getScheduler()->schedule(selector, this, interval,
                                                              engine::kRepeatForever, 0.f, false);
}

void ConfigAllFileData::scheduleOnce(engine::SEL_SCHEDULE selector, float delay) {
    // No repeats and no interval: the selector fires a single time after the delay.
    engine::Director::getInstance()->getScheduler()->schedule(selector, this, 0.f, 0, delay, false);
}

void ConfigAllFileData::unschedule(engine::SEL_SCHEDULE selector) {
    if (!selector) return;
    engine::Director::getInstance()->getScheduler()->unschedule(selector, this);
}

void ConfigAllFileData::reselectEnvironment() {
    ConfigEnvironment::getInstance()->reSetEnvironment();
}
bool ConfigAllFileData::logoutPending() {
    return LoginManager::GetInstance()->_bLogoutPending;
}
void ConfigAllFileData::changeToTitle() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
}

// ---- stored asset list

std::string ConfigAllFileData::getJsonPath_CurrMinVer() {
    // Gives "json_6009_uo.json", the one name under which the list is read, written and looked for
    // at an upgrade.
    return std::string("json_") + kListVersion + "_" + kChannel + ".json";
}

std::string ConfigAllFileData::getJsonPath_CurrMaxVer() {
    return std::string("json_4010_") + kChannel + ".json";
}

std::vector<std::string> ConfigAllFileData::getJsonPath_OnlineLast() {
    std::vector<std::string> names;
    // The order matters: BackupPreVersionJson takes the first of these files that exists, so 3062
    // is preferred to 3061 and 3060.
    for (const char* v : {"3062", "3061", "3060"})
        names.push_back(std::string("json_") + v + "_" + kChannel + ".json");
    return names;
}

std::string ConfigAllFileData::getJsonURL() {
    // The connected cache server: free data, else the selected line's game server, else
    // the environment file's own (without a line list the address was relative).
    const std::string domain = ConfigEnvironment::getInstance()->getConnectedCacheServerDomain();
    std::string t = requestTimeString();
    if (t.empty()) t = kFallbackRequestTime;
    // "json/" is appended directly, so the domain has to end with a slash.
    std::string url = domain + "json/" + getJsonPath_CurrMinVer() + "?time=" + t +
                      "&times=" + std::to_string(jsonUrlCounter);
    // The time in the address has a resolution of one second; the counter keeps two addresses
    // built within the same second different.
    ++jsonUrlCounter;
    return url;
}

// Reads the stored list into entries and, if asked, the whole document into whole. False means
// there is no file, no JSON object, or a NUL that cannot be traced to its entry. True with no
// entries means the file is valid but has no usable "assetslist".
bool ConfigAllFileData::loadListFromFile(ValueVector& entries, ValueMap* whole) const {
    const std::string path = writablePath() + getJsonPath_CurrMinVer();
    auto* fu = engine::FileUtils::getInstance();
    if (!fu->isFileExist(path)) return false;
    ValueMap document;
    const std::string text = fu->getStringFromFile(path);
    if (!parseObject(text, document)) return false; // read as a missing list, without a log
    entries.clear();
    if (whole) *whole = document;
    auto it = document.find("assetslist");
    if (it == document.end() || it->second.getType() != Value::Type::VECTOR) return true;
    const ValueVector& all = it->second.asValueVector();
    // One flag for each element of the array, objects or not, because findNamesWithNul marks
    // entries by position.
    std::vector<bool> cut(all.size(), false);
    if (!findNamesWithNul(text, cut)) {
        engine::log(engine::LogLevel::Error,
                    "stored asset list %s has a NUL in a text that cannot be read again; not used",
                    path.c_str());
        // By now entries is empty but whole is already filled, so whole may be used only when the
        // result is true.
        return false;
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (cut[i]) {
            engine::log(engine::LogLevel::Warn,
                        "stored asset list: an entry with a NUL in a name is left out");
            continue;
        }
        if (all[i].getType() == Value::Type::MAP) entries.push_back(all[i]);
    }
    return true;
}

// Rebuilds both lookups from one set of entries: the table keyed by file name for selectById and
// isById, and the ordered list that _findOldResourcesJsonList scans. Neither keeps anything of the
// previous list.
void ConfigAllFileData::adoptList(const ValueVector& entries) {
    storedListByFile.clear();
    storedList.clear();
    for (const Value& e : entries) {
        if (e.getType() != Value::Type::MAP) continue;
        const ValueMap& m = e.asValueMap();
        FileData_Jsma row;
        row.file = textField(m, "file");
        row.md5 = textField(m, "md5");
        storedListByFile.emplace(std::make_tuple(row.file), row); // the first entry of a name wins
        // The entry is built anew with just its three fields, each as text, so a number in the
        // file compares like a string and further keys are dropped.
        ValueMap kept;
        kept["file"] = Value(row.file);
        kept["md5"] = Value(row.md5);
        kept["path"] = Value(textField(m, "path"));
        storedList.push_back(Value(std::move(kept)));
    }
}

void ConfigAllFileData::loadResListJson() {
    // Emptied before the file is looked for, so a missing file leaves no rows of an earlier load
    // behind.
    storedListByFile.clear();
    storedList.clear();
    const std::string path = writablePath() + getJsonPath_CurrMinVer();
    engine::log("load res list json file = %s", path.c_str());
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        engine::log("load res list json file = %s is not exist", path.c_str());
        return;
    }
    ValueVector entries;
    // The result is not needed: a list that cannot be read leaves entries empty, and adopting that
    // means no file is listed.
    loadListFromFile(entries);
    adoptList(entries);
}

// Writes the entries as the stored list and, once the file is in place, makes them the list the
// lookups answer from. On a failed write both the old file and the lookups stay as they were.
bool ConfigAllFileData::CreateJsonFileWithList(const ValueVector& entries) {
    std::string text = "{\n    \"assetslist\" :[\n ";
    // Entries that are not objects are sorted out first, because the comma below depends on
    // knowing which entry is the last one written.
    ValueVector valid;
    for (const Value& e : entries) {
        if (e.getType() == Value::Type::MAP)
            valid.push_back(e);
        else
            engine::log(engine::LogLevel::Warn, "asset list: an entry that is not an object is left out");
    }
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const ValueMap& m = valid[i].asValueMap();
        text += "        {\n";
        text += "            \"path\":\"" + escapeJson(textField(m, "path")) + "\",\n";
        text += "            \"file\":\"" + escapeJson(textField(m, "file")) + "\",\n";
        text += "            \"md5\":\"" + escapeJson(textField(m, "md5")) + "\"\n";
        // JSON allows no comma after the last element: of three entries the first two end with one
        // and the third does not.
        text += i + 1 < valid.size() ? "        },\n" : "        }";
    }
    text += "\n    ]\n}\n";
    const std::string path = writablePath() + getJsonPath_CurrMinVer();
    // Written to a temporary file and renamed over the old one.
    if (!engine::FileUtils::getInstance()->writeStringToFile(text, path)) {
        engine::log(engine::LogLevel::Error, "asset list: cannot write %s", path.c_str());
        return false;
    }
    adoptList(valid);
    return true;
}

// Gives the md5 recorded for a file. Empty stands both for a file that is not listed and for one
// listed without an md5.
std::string ConfigAllFileData::_findOldResourcesJsonList(const std::string& file) const {
    for (const Value& e : storedList) {
        // The scan stops at the first entry of a name, which is also the one the table built in
        // adoptList keeps.
        const ValueMap& m = e.asValueMap();
        if (textField(m, "file") == file) return textField(m, "md5");
    }
    return {};
}

bool ConfigAllFileData::isInJsonList(const std::string& file) const {
    const std::string md5 = _findOldResourcesJsonList(file);
    // The text "nil" counts as no md5, like an empty one.
    return !md5.empty() && md5 != "nil";
}

// Three kinds of answer: "nil" when the name cannot be joined under the main folder or the file is
// not on disk, empty when the file is there without a recorded md5, and otherwise the md5 from the
// list. The file's own bytes are not hashed.
std::string ConfigAllFileData::getMD5ValueWithFileName(const std::string& file) const {
    std::string full;
    if (!SafePathJoin::join(writablePath() + kMainDir + "/", file, full)) return "nil";
    if (!engine::FileUtils::getInstance()->isFileExist(full)) return "nil";
    return _findOldResourcesJsonList(file);
}

// Deletes the local files the server's list no longer names and shortens the stored list to match.
// Without a readable stored list nothing is deleted.
void ConfigAllFileData::cleanupLocalResJson(const ValueVector& serverEntries) {
    ValueVector entries;
    if (!loadListFromFile(entries)) return;

    std::set<std::string> names;
    for (const Value& e : serverEntries)
        names.insert(e.getType() == Value::Type::MAP ? textField(e.asValueMap(), "file") : std::string());

    const std::string root = writablePath() + kMainDir + "/";
    ValueVector kept;
    for (const Value& e : entries) {
        const std::string name = textField(e.asValueMap(), "file");
        engine::log("####本地文件 %s", name.c_str());
        // Only names are compared: an entry whose md5 differs from the server's stays, and so does
        // its file.
        if (names.count(name)) {
            kept.push_back(e);
            continue;
        }
        std::string full;
        if (!SafePathJoin::join(root, name, full)) {
            engine::log(engine::LogLevel::Warn, "asset list: unsafe name dropped without deleting: %s",
                        name.c_str());
            continue;
        }
        if (engine::FileUtils::getInstance()->isFileExist(full)) {
            engine::log("#### 删除 %s", full.c_str());
            engine::FileUtils::getInstance()->removeFile(full);
        }
    }
    // The working list is pruned the same way: it would otherwise write the pruned entries back at
    // the next download, so the list would record deleted files and isInJsonList would answer true
    // for them. Pruned, not replaced: an entry it keeps because its write failed stays recorded.
    if (kept.size() < entries.size() && CreateJsonFileWithList(kept))
        workingList.erase(std::remove_if(workingList.begin(), workingList.end(),
                                         [&names](const Value& e) {
                                             return e.getType() != Value::Type::MAP ||
                                                    !names.count(textField(e.asValueMap(), "file"));
                                         }),
                          workingList.end());
}

void ConfigAllFileData::downLoadFinishOneFile(const std::string& file, const std::string& path,
                                              const std::string& md5) {
    // Loaded once per run, the first time the file holds a valid list. A write that fails leaves
    // the entry in the working list, so the next write records it too.
    if (storedListDocument.empty()) {
        ValueVector entries;
        ValueMap document;
        if (loadListFromFile(entries, &document)) {
            // The document serves only as the mark that the list was read; while it is empty, each
            // call tries the file again. On a first install the first call finds no file and
            // writes a list of one entry, and the second call reads that back and goes on from
            // there.
            storedListDocument = std::move(document);
            workingList = std::move(entries);
        }
    }
    for (auto it = workingList.begin(); it != workingList.end(); ++it) {
        if (it->getType() != Value::Type::MAP) continue;
        const ValueMap& m = it->asValueMap();
        if (textField(m, "file") != file) continue;
        // The same file with the same md5 is already recorded, so neither the list nor the disk is
        // touched.
        if (textField(m, "md5") == md5) return;
        // Erasing makes the iterator and the references into the entry invalid, so the loop has to
        // end here. The file is added again at the end with its new md5.
        workingList.erase(it);
        break;
    }
    ValueMap entry;
    entry["file"] = Value(file);
    entry["md5"] = Value(md5);
    entry["path"] = Value(path);
    workingList.push_back(Value(std::move(entry)));
    // The whole list is written after every changed download, so a kill later on does not lose the
    // files recorded so far.
    CreateJsonFileWithList(ValueVector(workingList));
}

const FileData_Jsma& ConfigAllFileData::selectById(const StoredListTable& table,
                                                   const std::tuple<std::string>& key) {
    // An unknown key gives NullObject, whose fields look like those of an empty row; isById tells
    // the two apart.
    auto it = table.find(key);
    return it == table.end() ? NullObject : it->second;
}

bool ConfigAllFileData::isById(const StoredListTable& table, const std::tuple<std::string>& key) {
    return table.count(key) != 0;
}

// ---- local cleanup

bool ConfigAllFileData::FileIsType(const std::string& name, const std::string& type) {
    // The type may stand anywhere in the name, not just at its end, so "a.png.tmp" counts as
    // ".png".
    return name.find(type) != std::string::npos;
}

bool ConfigAllFileData::FileisDownloadRes(const std::string& name) {
    for (const char* type : {".zpks", ".awb", ".acb", ".jpg", ".png"})
        if (FileIsType(name, type)) return true;
    return false;
}

std::string ConfigAllFileData::getCacheStoryVoicePath() {
    return writablePath() + "pelmora/story/";
}

std::vector<std::string> ConfigAllFileData::getDirContents(const std::string& dir) {
    return getDirContents_Include(dir, std::string());
}

// Walks dir with its subfolders and returns the regular files whose name contains part, sorted and
// relative to dir. An empty part takes every file; a folder that cannot be opened gives an empty
// result without throwing.
std::vector<std::string> ConfigAllFileData::getDirContents_Include(const std::string& dir,
                                                                   const std::string& part) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end;
    if (ec) return names;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        const fs::path& p = it->path();
        // The stem is the file name without its folders and last extension: for
        // "voice/maincn_01.zpks" it is "maincn_01". A match in a folder's name or in the extension
        // does not count.
        if (!part.empty() && p.stem().string().find(part) == std::string::npos) continue;
        // Relative, with forward slashes, so that the name can be joined to dir again and compared
        // with the "file" texts of the asset list.
        names.push_back(p.lexically_relative(dir).generic_string());
    }
    // The order of a directory walk is unspecified; sorting makes it repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void ConfigAllFileData::deleteLocalFile(const std::string& fullPath) {
    VireDarodAraCommon::unbind(fullPath);
    engine::FileUtils::getInstance()->removeFile(fullPath); // a file that will not go is skipped
}

// Deletes the named files below dir and silently passes over those it may not touch: names that
// cannot be joined under dir, then, if asked, names without a resource type or files no longer
// there, then those the keep function accepts. A null keep holds nothing back.
void ConfigAllFileData::deleteInDir(const std::string& dir, const std::vector<std::string>& names,
                                    bool checkDownloadRes, bool logStory,
                                    const std::function<bool(const std::string&)>& keep) {
    auto* fu = engine::FileUtils::getInstance();
    for (const std::string& name : names) {
        std::string full;
        if (!SafePathJoin::join(dir, name, full)) continue;
        if (checkDownloadRes && (!FileisDownloadRes(name) || !fu->isFileExist(full))) continue;
        if (keep && keep(name)) continue;
        if (logStory) engine::log("#### remove story '%s' ", full.c_str());
        deleteLocalFile(full);
    }
}

void ConfigAllFileData::deleteAllCacheImages() {
    const std::string dir = writablePath() + "pelmora/cache/volatile/images/";
    deleteInDir(dir, getDirContents(dir), true, false, nullptr);
}

void ConfigAllFileData::deleteAllCacheMovies() {
    const std::string dir = writablePath() + "pelmora/cache/volatile/movies/";
    deleteInDir(dir, getDirContents(dir), true, false, nullptr);
}

void ConfigAllFileData::deleteAllCacheStoryVoices() {
    const std::string dir = getCacheStoryVoicePath();
    deleteInDir(dir, getDirContents(dir), true, true, nullptr);
}

void ConfigAllFileData::deleteAllCacheCard() {
    const std::string dir = writablePath() + kMainDir + "/";
    // The type check is off, so a file with "pri_" in its stem goes whatever its extension.
    deleteInDir(dir, getDirContents_Include(dir, "pri_"), false, false, nullptr);
}

void ConfigAllFileData::deleteAllCacheMaincnCpk() {
    const std::string dir = writablePath() + kMainDir + "/";
    deleteInDir(dir, getDirContents_Include(dir, "maincn_"), false, false, nullptr);
}

void ConfigAllFileData::deleteNotInJsonMaincnCpk() {
    const std::string dir = writablePath() + kMainDir + "/";
    // The name tested is relative to the main folder, so a file is kept only if the list records
    // it with the same subfolder and spelling and with a usable md5.
    deleteInDir(dir, getDirContents_Include(dir, "maincn_"), false, false,
                [this](const std::string& name) { return isInJsonList(name); });
}

// Prepares the disk for this list version. With a current list, unlisted "maincn_" files go;
// without one, all of them go, and an older list may then take the current name. Cached story
// voices, images and movies are deleted in both cases.
void ConfigAllFileData::BackupPreVersionJson() {
    engine::log("BackupPreVersionJson");
    auto* fu = engine::FileUtils::getInstance();
    const std::string current = writablePath() + getJsonPath_CurrMinVer();
    const std::string v4010 = writablePath() + getJsonPath_CurrMaxVer();
    // Remembered here because the decision is needed again after the caches are cleared: only a
    // device without a current list takes over an older one.
    const bool hadCurrent = fu->isFileExist(current);
    if (hadCurrent) {
        // Needs the stored list already loaded (the launch binds it first): with no list in
        // memory every downloaded "maincn_" archive would count as unlisted and be deleted.
        deleteNotInJsonMaincnCpk();
    } else {
        deleteAllCacheMaincnCpk();
        // The first condition holds for version 6009, so the "pri_" files go exactly when the 4010
        // list is missing too.
        if (std::atoi(kListVersion) > 4049 && !fu->isFileExist(v4010)) deleteAllCacheCard();
    }
    deleteAllCacheStoryVoices();
    deleteAllCacheImages();
    deleteAllCacheMovies();
    if (hadCurrent) return;
    for (const std::string& name : getJsonPath_OnlineLast()) {
        const std::string older = writablePath() + name;
        if (!fu->isFileExist(older)) continue;
        engine::log("--------------------------------BackupPreVersionJson removeDataAll");
        fu->renameFile(older, current);
        // This clears the saved line as well, so getSelectedServerListIndex is back to its default
        // of 1.
        engine::UserDefault::getInstance()->removeAllEntries();
        // One older list is enough; a second rename would replace the one just moved into place.
        break;
    }
}

// Deletes the files of the main folder whose stem contains the pattern, one per 0.1 s tick, so a
// large folder does not block a frame. An empty pattern selects every file.
void ConfigAllFileData::cleanRes(const std::function<void()>& onDone,
                                 const std::function<void(const std::string&)>& onProgress,
                                 const std::function<void(int)>& onCount, const std::string& pattern) {
    std::vector<std::string> names = getDirContents_Include(writablePath() + kMainDir, pattern);
    std::sort(names.begin(), names.end());
    onCleanDone = nullptr;
    onCleanProgress = nullptr;
    onCleanCount = nullptr;
    deleteDone = 0;
    deleteTotal = 0;
    // With nothing to delete, the run ends inside this call: onDone is called at once, no timer
    // starts and onCount is not told.
    if (names.empty()) {
        if (onDone) onDone();
        return;
    }
    if (onCount) onCount(static_cast<int>(names.size()));
    deleteTotal = static_cast<int>(names.size());
    onCleanDone = onDone;
    onCleanProgress = onProgress;
    onCleanCount = onCount;
    pendingDeletes.clear();
    for (std::string& n : names)
        pendingDeletes.push_back(Value(std::move(n)));
    schedule(static_cast<engine::SEL_SCHEDULE>(&ConfigAllFileData::checkOne), 0.1f);
}

void ConfigAllFileData::checkOne(float dt) {
    (void)dt;
    const int remaining = static_cast<int>(pendingDeletes.size());
    // Counted before this tick's deletion. Three files report 0/3, 1/3 and 2/3, and the fourth
    // tick finds nothing left and finishes the run.
    deleteDone = deleteTotal - remaining;
    if (remaining > 0) {
        if (onCleanProgress) onCleanProgress(std::to_string(deleteDone) + "/" + std::to_string(deleteTotal));
        // Names are taken from the back, where removal is cheap, so the sorted list is worked
        // through from its end.
        const std::string name = pendingDeletes.back().asString();
        pendingDeletes.pop_back();
        std::string full;
        // A name that cannot be joined under the folder is skipped but still counted, so the run
        // goes on to its end.
        if (SafePathJoin::join(writablePath() + kMainDir + "/", name, full)) deleteLocalFile(full);
        return;
    }
    // Unscheduled before the done callback runs; afterwards it would remove the timer of a new run
    // that callback may have started.
    unschedule(static_cast<engine::SEL_SCHEDULE>(&ConfigAllFileData::checkOne));
    // The run's callbacks go with it: kept, they would hold their owner (the title layer)
    // for the rest of the process. The done callback may start another run.
    std::function<void()> done = std::move(onCleanDone);
    onCleanDone = nullptr;
    onCleanProgress = nullptr;
    onCleanCount = nullptr;
    if (done) done();
}
