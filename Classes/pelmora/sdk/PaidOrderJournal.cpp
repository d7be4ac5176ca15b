#include "Classes/pelmora/sdk/PaidOrderJournal.h"

#include <cjson/cJSON.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"

using engine::LogLevel;
using Entry = PaidOrderJournal::Entry;

namespace {

// The main thread and the SDK's thread both write; one at a time.
std::mutex& journalMutex() {
    static std::mutex m;
    return m;
}

std::atomic<bool>& damageSeen() {
    static std::atomic<bool> seen{false};
    return seen;
}

constexpr int kCopies = 2;
// A copy's first line: the tag, the count of the write (the newer copy has the higher), the
// body's length in bytes and its SHA-256 in hex.
constexpr std::string_view kTag = "pelmora-journal-1";
// Far above any real journal; a bigger file is another file's bytes, not read into memory.
constexpr std::uintmax_t kMaxBytes = 4u << 20;

std::string copyPath(const std::string& base, int slot) {
    return base + "." + std::to_string(slot + 1);
}

std::string text(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) && item->valuestring ? item->valuestring : "";
}

std::string sha256Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) return "";
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

enum class Read { Absent, Good, Damaged };

// The file's bytes, read directly (the engine's file lookup is the main thread's) and without
// streams, so no error of any kind throws. `why` names a failure.
Read readBytes(const std::string& path, std::string& out, std::string& why) {
    out.clear();
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (st.type() == std::filesystem::file_type::not_found) return Read::Absent;
    if (ec) {
        why = ec.message();
        return Read::Damaged;
    }
    if (st.type() != std::filesystem::file_type::regular) {
        why = "not a file";
        return Read::Damaged;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = std::strerror(errno);
        return Read::Damaged;
    }
    char buf[8192];
    bool failed = false;
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f);
        out.append(buf, n);
        if (out.size() > kMaxBytes) {
            why = "too big";
            failed = true;
            break;
        }
        if (n < sizeof buf) {
            if (std::ferror(f)) {
                why = "read error";
                failed = true;
            }
            break;
        }
    }
    std::fclose(f);
    return failed ? Read::Damaged : Read::Good;
}

// The orders of a journal's JSON body; false when it is no journal.
bool parseBody(const char* data, std::size_t size, std::vector<Entry>& out) {
    out.clear();
    cJSON* root = cJSON_ParseWithLength(data, size);
    const cJSON* orders = cJSON_GetObjectItemCaseSensitive(root, "orders");
    if (!cJSON_IsArray(orders)) {
        cJSON_Delete(root);
        return false;
    }
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, orders) {
        Entry e;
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

bool readNumber(std::string_view& s, std::uint64_t& value) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end == s.data()) return false;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return true;
}

bool skipSpace(std::string_view& s) {
    if (s.empty() || s.front() != ' ') return false;
    s.remove_prefix(1);
    return true;
}

// A copy: its header line, then the body its header describes.
bool parseCopy(const std::string& data, std::uint64_t& count, std::vector<Entry>& out, std::string& why) {
    const std::size_t newline = data.find('\n');
    std::string_view header(data.data(), newline == std::string::npos ? data.size() : newline);
    std::uint64_t length = 0;
    if (header.substr(0, kTag.size()) != kTag) {
        why = "no journal header";
        return false;
    }
    header.remove_prefix(kTag.size());
    if (!skipSpace(header) || !readNumber(header, count) || !skipSpace(header) ||
        !readNumber(header, length) || !skipSpace(header)) {
        why = "a damaged header";
        return false;
    }
    const std::string_view body =
        newline == std::string::npos ? std::string_view() : std::string_view(data).substr(newline + 1);
    if (body.size() != length) {
        why = "cut or lengthened";
        return false;
    }
    if (header != sha256Hex(std::string(body))) {
        why = "its digest does not match";
        return false;
    }
    if (!parseBody(body.data(), body.size(), out)) {
        why = "no orders";
        return false;
    }
    return true;
}

// Moves a journal file that cannot be read out of the way under a name no earlier one holds:
// its bytes are kept for a look by hand, and its place is free for the next write.
void setAside(const std::string& path) {
    constexpr int kNames = 1000;
    for (int n = 1; n <= kNames; ++n) {
        const std::string aside = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
        std::error_code ec;
        const std::filesystem::file_status st = std::filesystem::symlink_status(aside, ec);
        if (st.type() != std::filesystem::file_type::not_found) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) break;
        engine::log(LogLevel::Error, "PaidOrderJournal: kept %s as %s", path.c_str(), aside.c_str());
        return;
    }
    engine::log(LogLevel::Error, "PaidOrderJournal: %s cannot be set aside", path.c_str());
}

void noteDamage(const std::string& path, const std::string& why) {
    damageSeen() = true;
    engine::log(LogLevel::Error, "PaidOrderJournal: %s cannot be read (%s); its orders are asked of the SDK",
                path.c_str(), why.c_str());
    setAside(path);
}

struct Journal {
    std::vector<Entry> entries;
    int newestSlot = -1; // the copy read; -1 for none
    std::uint64_t count = 0;
};

Journal readLocked(const std::string& base) {
    Journal j;
    bool anyGood = false;
    for (int slot = 0; slot < kCopies; ++slot) {
        const std::string file = copyPath(base, slot);
        std::string data, why;
        const Read r = readBytes(file, data, why);
        if (r == Read::Absent) continue;
        std::uint64_t count = 0;
        std::vector<Entry> entries;
        if (r == Read::Damaged || !parseCopy(data, count, entries, why)) {
            noteDamage(file, why);
            continue;
        }
        if (!anyGood || count > j.count) {
            j.entries = std::move(entries);
            j.count = count;
            j.newestSlot = slot;
        }
        anyGood = true;
    }
    // The earlier builds' single file, read while no copy has replaced it.
    std::string data, why;
    const Read r = readBytes(base, data, why);
    if (r == Read::Absent) return j;
    if (anyGood) return j;
    std::vector<Entry> entries;
    if (r == Read::Damaged) {
        noteDamage(base, why);
    } else if (data.empty()) {
        // Earlier builds never left an empty journal: something emptied it.
        noteDamage(base, "empty");
    } else if (!parseBody(data.data(), data.size(), entries)) {
        noteDamage(base, "no orders");
    } else {
        j.entries = std::move(entries);
    }
    return j;
}

std::string bodyOf(const std::vector<Entry>& entries) {
    cJSON* root = cJSON_CreateObject();
    cJSON* orders = cJSON_AddArrayToObject(root, "orders");
    for (const Entry& e : entries) {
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
    std::string body = printed ? printed : "";
    cJSON_free(printed);
    return body;
}

// Removes a journal file that is a file (or a link); a folder in its place stays.
void removeFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    if (ec || st.type() == std::filesystem::file_type::not_found ||
        st.type() == std::filesystem::file_type::directory)
        return;
    if (!std::filesystem::remove(path, ec) && ec)
        engine::log(LogLevel::Warn, "PaidOrderJournal: %s could not be removed", path.c_str());
}

// Writes the copy the read did not take, so the newest good copy stays until this one is whole;
// the other copy when that one cannot be written.
bool writeLocked(const std::string& base, const Journal& read, const std::vector<Entry>& entries) {
    if (entries.empty()) {
        // Nothing kept: no file, so a start without orders reads nothing.
        for (int slot = 0; slot < kCopies; ++slot)
            removeFile(copyPath(base, slot));
        removeFile(base);
        return true;
    }
    const std::string body = bodyOf(entries);
    const std::string data = std::string(kTag) + " " + std::to_string(read.count + 1) + " " +
                             std::to_string(body.size()) + " " + sha256Hex(body) + "\n" + body;
    const int first = read.newestSlot < 0 ? 0 : (read.newestSlot + 1) % kCopies;
    for (int i = 0; i < kCopies; ++i) {
        const std::string file = copyPath(base, (first + i) % kCopies);
        if (!engine::writeFileAtomically(file, data.data(), data.size(), "PaidOrderJournal")) continue;
        // The copies now hold the orders; the earlier builds' file would only be read without them.
        removeFile(base);
        return true;
    }
    return false;
}

} // namespace

// The writable folder is set at start-up and never changes afterwards.
std::string PaidOrderJournal::path() {
    return engine::FileUtils::getInstance()->getWritablePath() + "paying_orders.json";
}

std::vector<std::string> PaidOrderJournal::files() {
    const std::string base = path();
    std::vector<std::string> out{base};
    for (int slot = 0; slot < kCopies; ++slot)
        out.push_back(copyPath(base, slot));
    return out;
}

bool PaidOrderJournal::markPaying(const std::string& outTradeNo, const std::string& orderJson) {
    if (outTradeNo.empty()) return false;
    std::lock_guard<std::mutex> lock(journalMutex());
    const std::string file = path();
    const Journal read = readLocked(file);
    std::vector<Entry> entries = read.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.outTradeNo == outTradeNo; }),
                  entries.end());
    entries.push_back(Entry{outTradeNo, false, "", orderJson});
    if (writeLocked(file, read, entries)) return true;
    engine::log(LogLevel::Error, "PaidOrderJournal: the order %s could not be kept", outTradeNo.c_str());
    return false;
}

bool PaidOrderJournal::markPaid(const std::string& outTradeNo, const std::string& tradeNo) {
    if (outTradeNo.empty()) return false;
    std::lock_guard<std::mutex> lock(journalMutex());
    const std::string file = path();
    const Journal read = readLocked(file);
    std::vector<Entry> entries = read.entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.outTradeNo == outTradeNo; });
    if (it == entries.end()) {
        engine::log(LogLevel::Warn, "PaidOrderJournal: a payment of an order not kept: %s",
                    outTradeNo.c_str());
        return false;
    }
    it->paid = true;
    it->tradeNo = tradeNo;
    if (writeLocked(file, read, entries)) return true;
    engine::log(LogLevel::Error, "PaidOrderJournal: the payment of %s could not be kept", outTradeNo.c_str());
    return false;
}

void PaidOrderJournal::forget(const std::string& outTradeNo) {
    std::lock_guard<std::mutex> lock(journalMutex());
    const std::string file = path();
    const Journal read = readLocked(file);
    std::vector<Entry> entries = read.entries;
    const std::size_t before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.outTradeNo == outTradeNo; }),
                  entries.end());
    if (entries.size() != before && !writeLocked(file, read, entries))
        engine::log(LogLevel::Error, "PaidOrderJournal: %s could not be dropped", outTradeNo.c_str());
}

std::vector<Entry> PaidOrderJournal::entries() {
    std::lock_guard<std::mutex> lock(journalMutex());
    return readLocked(path()).entries;
}

bool PaidOrderJournal::takeDamage() {
    return damageSeen().exchange(false);
}

void PaidOrderJournal::notePaySuccess(const std::string& json) {
    cJSON* result = cJSON_Parse(json.c_str());
    const std::string out = text(result, "out_trade_no");
    const std::string trade = text(result, "korimo_trade_no");
    cJSON_Delete(result);
    markPaid(out, trade);
}
