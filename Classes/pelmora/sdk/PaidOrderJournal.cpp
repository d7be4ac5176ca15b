#include "Classes/pelmora/sdk/PaidOrderJournal.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"

using engine::LogLevel;

namespace {

// The main thread and the SDK's thread both write; one at a time.
std::mutex& journalMutex() {
    static std::mutex m;
    return m;
}

std::string text(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) && item->valuestring ? item->valuestring : "";
}

// Moves an unreadable journal out of the way under a name no earlier one holds, so the next
// write cannot replace orders that are paid and not yet registered. False when it stays.
bool setAsideLocked(const std::string& path) {
    constexpr int kNames = 1000;
    for (int n = 1; n <= kNames; ++n) {
        const std::string aside = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
        std::error_code ec;
        if (std::filesystem::exists(aside, ec) || ec) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) break;
        engine::log(LogLevel::Error, "PaidOrderJournal: %s is unreadable; kept as %s for its orders",
                    path.c_str(), aside.c_str());
        return true;
    }
    engine::log(LogLevel::Error, "PaidOrderJournal: %s is unreadable and cannot be set aside", path.c_str());
    return false;
}

// The journal's orders; false (out empty) when the file cannot be read and stays in place, so
// nothing may be written over it.
bool readLocked(const std::string& path, std::vector<PaidOrderJournal::Entry>& out) {
    out.clear();
    // Read directly: the engine's file lookup is the main thread's.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return setAsideLocked(path);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (data.empty()) return true;
    cJSON* root = cJSON_ParseWithLength(data.data(), data.size());
    const cJSON* orders = cJSON_GetObjectItemCaseSensitive(root, "orders");
    if (!cJSON_IsArray(orders)) {
        cJSON_Delete(root);
        return setAsideLocked(path);
    }
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, orders) {
        PaidOrderJournal::Entry e;
        e.outTradeNo = text(item, "outTradeNo");
        e.paid = text(item, "state") == "paid";
        e.tradeNo = text(item, "tradeNo");
        const cJSON* order = cJSON_GetObjectItemCaseSensitive(item, "order");
        if (cJSON_IsObject(order)) {
            char* printed = cJSON_PrintUnformatted(order);
            e.orderJson = printed ? printed : "{}";
            cJSON_free(printed);
        }
        if (!e.outTradeNo.empty()) out.push_back(std::move(e));
    }
    cJSON_Delete(root);
    return true;
}

std::vector<PaidOrderJournal::Entry> readLocked(const std::string& path) {
    std::vector<PaidOrderJournal::Entry> out;
    readLocked(path, out);
    return out;
}

bool writeLocked(const std::string& path, const std::vector<PaidOrderJournal::Entry>& entries) {
    if (entries.empty()) {
        // Nothing kept: no file, so a start without orders reads nothing.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return !ec;
    }
    cJSON* root = cJSON_CreateObject();
    cJSON* orders = cJSON_AddArrayToObject(root, "orders");
    for (const PaidOrderJournal::Entry& e : entries) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddStringToObject(item, "outTradeNo", e.outTradeNo.c_str());
        cJSON_AddStringToObject(item, "state", e.paid ? "paid" : "paying");
        cJSON_AddStringToObject(item, "tradeNo", e.tradeNo.c_str());
        cJSON* order = cJSON_Parse(e.orderJson.c_str());
        cJSON_AddItemToObject(item, "order", cJSON_IsObject(order) ? order : cJSON_CreateObject());
        if (order && !cJSON_IsObject(order)) cJSON_Delete(order);
        cJSON_AddItemToArray(orders, item);
    }
    char* printed = cJSON_PrintUnformatted(root);
    cJSON_Delete(root);
    const std::string data = printed ? printed : "";
    cJSON_free(printed);
    return engine::writeFileAtomically(path, data.data(), data.size(), "PaidOrderJournal");
}

} // namespace

// The writable folder is set at start-up and never changes afterwards.
std::string PaidOrderJournal::path() {
    return engine::FileUtils::getInstance()->getWritablePath() + "paying_orders.json";
}

bool PaidOrderJournal::markPaying(const std::string& outTradeNo, const std::string& orderJson) {
    if (outTradeNo.empty()) return false;
    std::lock_guard<std::mutex> lock(journalMutex());
    const std::string file = path();
    std::vector<Entry> entries;
    if (!readLocked(file, entries)) {
        engine::log(LogLevel::Error, "PaidOrderJournal: the order %s could not be kept", outTradeNo.c_str());
        return false;
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.outTradeNo == outTradeNo; }),
                  entries.end());
    entries.push_back(Entry{outTradeNo, false, "", orderJson});
    if (writeLocked(file, entries)) return true;
    engine::log(LogLevel::Error, "PaidOrderJournal: the order %s could not be kept", outTradeNo.c_str());
    return false;
}

bool PaidOrderJournal::markPaid(const std::string& outTradeNo, const std::string& tradeNo) {
    if (outTradeNo.empty()) return false;
    std::lock_guard<std::mutex> lock(journalMutex());
    const std::string file = path();
    std::vector<Entry> entries;
    if (!readLocked(file, entries)) return false;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.outTradeNo == outTradeNo; });
    if (it == entries.end()) {
        engine::log(LogLevel::Warn, "PaidOrderJournal: a payment of an order not kept: %s",
                    outTradeNo.c_str());
        return false;
    }
    it->paid = true;
    it->tradeNo = tradeNo;
    if (writeLocked(file, entries)) return true;
    engine::log(LogLevel::Error, "PaidOrderJournal: the payment of %s could not be kept", outTradeNo.c_str());
    return false;
}

void PaidOrderJournal::forget(const std::string& outTradeNo) {
    std::lock_guard<std::mutex> lock(journalMutex());
    const std::string file = path();
    std::vector<Entry> entries;
    if (!readLocked(file, entries)) return;
    const std::size_t before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.outTradeNo == outTradeNo; }),
                  entries.end());
    if (entries.size() != before && !writeLocked(file, entries))
        engine::log(LogLevel::Error, "PaidOrderJournal: %s could not be dropped", outTradeNo.c_str());
}

std::vector<PaidOrderJournal::Entry> PaidOrderJournal::entries() {
    std::lock_guard<std::mutex> lock(journalMutex());
    return readLocked(path());
}

void PaidOrderJournal::notePaySuccess(const std::string& json) {
    cJSON* result = cJSON_Parse(json.c_str());
    const std::string out = text(result, "out_trade_no");
    const std::string trade = text(result, "korimo_trade_no");
    cJSON_Delete(result);
    markPaid(out, trade);
}
