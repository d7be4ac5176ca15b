/*
 * Runs a loopback HTTP or HTTPS server that answers a game client's requests with canned replies
 * and keeps a record of what was asked. A request passes through handle(), which records it,
 * counts it if it is an API call, takes any fault set for it, looks up a reply and then bends that
 * reply as the fault demands. Replies come from a handler, then a set reply, then files of the
 * active layer, the mounts or the scenario. Worker threads and the owner share the tables, counts
 * and records under _mutex, while _lifecycle orders start() and stop(). _mutex is not recursive,
 * so code that calls substitute() or serverTimeText() must have released it first.
 */
#include "tests/support/FixtureServer.h"

#include "engine/base/Log.h"
#include "tests/support/FormBody.h"
#include "tests/support/HostileReply.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestCertificates.h"

#include <algorithm>
#include <cjson/cJSON.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#if defined(__SANITIZE_THREAD__)
// cpp-httplib comes uninstrumented from Debian: the inline fast path of its function-local
// statics (regexes built on first use) is invisible to ThreadSanitizer, which then reports
// their later reads by other workers as races.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif

namespace fixture {
namespace {

using engine::LogLevel;

// A worker stays with its connection while that is kept alive, so this bounds how many connections
// are served at once; further ones wait in the queue.
constexpr size_t kWorkerThreads = 8;
constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kMalformedBody = "<html><body>fixture: this reply is not JSON</body></html>";

// Writes the high four bits of a byte first, so the byte 0x3f becomes "3f" and n bytes give 2n
// lowercase digits.
std::string hexOf(const unsigned char* bytes, unsigned int n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Gives 64 hex digits, or an empty string when OpenSSL fails. record() therefore demands a
// non-empty value before it compares the hashes inside the param.
std::string hmacSha256Hex(const std::string& key, const std::string& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &len))
        return "";
    return hexOf(out, len);
}

// The message of a battle finish's "hash" (docs/request-hash.md), from the sent param.
std::string battleHashMessageOf(const cJSON* param) {
    // Turns a member into text: strings as they are, numbers cut to whole ones (3.7 gives "3"),
    // booleans as 1 or 0. A missing member, null, an array or an object gives "0", so a field
    // keeps its place in the message.
    auto text = [](const cJSON* object, const char* key) -> std::string {
        const cJSON* m = object ? cJSON_GetObjectItemCaseSensitive(object, key) : nullptr;
        if (cJSON_IsString(m) && m->valuestring) return m->valuestring;
        if (cJSON_IsNumber(m)) return std::to_string(static_cast<long long>(m->valuedouble));
        if (cJSON_IsBool(m)) return cJSON_IsTrue(m) ? "1" : "0";
        return "0";
    };
    std::string message;
    // The order of the keys is part of the message. With only questId 5 and deckId "2" sent, this
    // part is "5|2|" followed by nine times "0|".
    for (const char* key : {"questId", "deckId", "exp", "cardExp", "score", "useSkillCount", "delPanelCount",
                            "obtainGold", "eventPointTotal", "eventCoinTotal", "cn_ai"})
        message += text(param, key) + "|";
    // Drops of all stages and monsters run together in document order, as "o,i,c" joined by
    // semicolons: two drops may give "1,20,3;1,21,1". Without drops the message ends at the last
    // bar. The cJSON loops and lookups accept null, so a missing list at any level is simply
    // passed over.
    std::string drops;
    const cJSON* stages = cJSON_GetObjectItemCaseSensitive(param, "stageList");
    const cJSON* stage = nullptr;
    cJSON_ArrayForEach(stage, stages) {
        const cJSON* monster = nullptr;
        cJSON_ArrayForEach(monster, cJSON_GetObjectItemCaseSensitive(stage, "monsterList")) {
            const cJSON* drop = nullptr;
            cJSON_ArrayForEach(drop, cJSON_GetObjectItemCaseSensitive(monster, "dropList")) {
                if (!drops.empty()) drops += ";";
                drops += text(drop, "o") + "," + text(drop, "i") + "," + text(drop, "c");
            }
        }
    }
    return message + drops;
}

// The message of a score challenge finish's "point" (docs/request-hash.md).
std::string ultimatePointMessageOf(const cJSON* param) {
    std::string message;
    // Each field ends in a bar, the last one too: ultimateId 7 and deckId 2 alone give
    // "7|0|0|2|0|". Unlike in the battle message, a boolean counts as "0" here, whether true or
    // false.
    for (const char* key : {"ultimateId", "scoremodeUltimateId", "obtainGold", "deckId", "useSkillCount"}) {
        const cJSON* m = param ? cJSON_GetObjectItemCaseSensitive(param, key) : nullptr;
        if (cJSON_IsString(m) && m->valuestring)
            message += m->valuestring;
        else if (cJSON_IsNumber(m))
            message += std::to_string(static_cast<long long>(m->valuedouble));
        else
            message += "0";
        message += "|";
    }
    return message;
}

// Takes MD5 three times: once over the text, then twice over the raw 16 bytes of the digest
// before, not over its hex form. Hashing the hex digits in between would give another key.
std::string checkKeyOf(const std::string& text) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), d, &len, EVP_md5(), nullptr);
    for (int round = 0; round < 2; ++round) {
        // The new digest goes to a buffer of its own and is copied back, so the input of a round
        // is never overwritten while it is read.
        unsigned char next[EVP_MAX_MD_SIZE];
        EVP_Digest(d, len, next, &len, EVP_md5(), nullptr);
        std::memcpy(d, next, len);
    }
    return hexOf(d, len);
}

std::string md5Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &len, EVP_md5(), nullptr) != 1) return "";
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

// The clock in the machine's own time zone, as 19 characters such as "2001-02-03 04:05:06", which
// fit the buffer with room to spare.
std::string localTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty, since an empty one matches everywhere
// and the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// Adds "serverTime" as the first member of a non-empty JSON object that has none. The text is
// edited, not re-printed, so the numbers of the reply stay exactly as written.
std::string withServerTime(const std::string& body, const std::string& time) {
    size_t open = body.find_first_not_of(" \t\r\n");
    if (open == std::string::npos || body[open] != '{') return body;
    cJSON* doc = cJSON_ParseWithLength(body.data(), body.size());
    // The object needs a first member because the inserted text ends in a comma: {"a":1} becomes
    // {"serverTime":"...","a":1}, whereas {} would turn into invalid JSON. Text that does not
    // parse gives a null document, fails the first test and goes back unchanged.
    bool add = cJSON_IsObject(doc) && doc->child && !cJSON_GetObjectItemCaseSensitive(doc, "serverTime");
    cJSON_Delete(doc);
    if (!add) return body;
    return body.substr(0, open + 1) + "\"serverTime\":\"" + time + "\"," + body.substr(open + 1);
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Goes by the end of the name alone and minds case, so "a.JSON" is sent as plain bytes.
std::string contentTypeOf(const std::string& path) {
    if (endsWith(path, ".json")) return "application/json; charset=utf-8";
    if (endsWith(path, ".txt") || endsWith(path, ".ini")) return "text/plain; charset=utf-8";
    if (endsWith(path, ".plist") || endsWith(path, ".xml")) return "application/xml";
    if (endsWith(path, ".html")) return "text/html; charset=utf-8";
    return "application/octet-stream";
}

// Closes, from our side, the connections that this process accepted on `port` (from the peer
// port `peerPort`, or all with -1). cpp-httplib gives a handler no socket, so the sockets are
// found by their addresses; the worker that owns one then sees it fail and closes it.
void shutdownAccepted(int port, int peerPort) {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
    int own = dirfd(dir);
    while (dirent* entry = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which are no numbers, and the descriptor that this very listing
        // reads from.
        if (end == entry->d_name || *end != '\0' || fd == own) continue;
        sockaddr_in local{}, peer{};
        socklen_t localLen = sizeof local, peerLen = sizeof peer;
        // Fails for descriptors that are not sockets. The test of the local port below also spares
        // the client's end of a connection in the same process, where the server's port is the
        // peer's and not the local one.
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localLen) != 0) continue;
        if (local.sin_family != AF_INET || ntohs(local.sin_port) != port) continue;
        if (local.sin_addr.s_addr != htonl(INADDR_LOOPBACK)) continue;
        // The listening socket has the right local address but no peer, so it drops out here. The
        // sockets left are shut down and not closed: the descriptor still belongs to its worker,
        // and closing it here could let its number be reused under that worker.
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) continue;
        if (peerPort >= 0 && ntohs(peer.sin_port) != peerPort) continue;
        ::shutdown(static_cast<int>(fd), SHUT_RDWR);
    }
    closedir(dir);
}

bool isConnectionHeader(const std::string& name) {
    // cpp-httplib adds the socket's addresses as pseudo headers; they are not the client's.
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// "/pelmora/account/login/" → "account/login" when the first component is the app name.
// Empty when the path is not of that shape.
std::string apiPathOf(const std::string& path, const std::string& app) {
    std::string prefix = "/" + app + "/";
    // The slash after the app name is part of the prefix, so "/pelmora" alone or "/pelmora2/x"
    // does not match. record() takes the empty result to mean that this is no API request.
    if (app.empty() || path.compare(0, prefix.size(), prefix) != 0) return "";
    std::string rest = path.substr(prefix.size());
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    return Scenario::isSafeRelativePath(rest) ? rest : "";
}

} // namespace

// ---- RecordedRequest, Reply -------------------------------------------------------------

std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return "";
}

bool RecordedRequest::hasHeader(const std::string& name) const {
    for (const auto& entry : headers)
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return true;
    return false;
}

// A string comes back without quotes, anything else as compact JSON: "5" and 5 both give 5, null
// gives the text null, and a list gives its brackets and items. No value at all means that the
// param is not an object or lacks the key.
std::optional<std::string> RecordedRequest::paramValue(const std::string& key) const {
    if (!cJSON_IsObject(param.get())) return std::nullopt;
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(param.get(), key.c_str());
    if (!item) return std::nullopt;
    if (cJSON_IsString(item)) return std::string(item->valuestring);
    char* printed = cJSON_PrintUnformatted(item);
    std::string text = printed ? printed : "";
    cJSON_free(printed);
    return text;
}

Reply Reply::json(std::string body, int httpStatus) {
    Reply reply;
    reply.body = std::move(body);
    reply.httpStatus = httpStatus;
    return reply;
}

// ---- FixtureServer ----------------------------------------------------------------------

namespace {

// Faults a scenario names for itself in its scenario.json: {"faults": {"<target>": {"kind":
// "drop", "count": 2, "httpStatus": 500, "replyStatus": 1, "delayMs": 100}}}.
std::vector<std::pair<std::string, Fault>> scenarioFaults(const std::string& dir) {
    std::vector<std::pair<std::string, Fault>> faults;
    if (dir.empty()) return faults;
    const std::optional<std::string> text = Scenario::readFile(dir + "/scenario.json");
    if (!text) return faults;
    cJSON* doc = cJSON_ParseWithLength(text->data(), text->size());
    const cJSON* list = cJSON_GetObjectItemCaseSensitive(doc, "faults");
    const cJSON* item = nullptr;
    // The loop macro would walk an array as well, so anything but an object is swapped for null,
    // which makes the loop run zero times. This also covers a document that did not parse.
    const cJSON* tables = cJSON_IsObject(list) ? list : static_cast<const cJSON*>(nullptr);
    cJSON_ArrayForEach(item, tables) {
        if (!cJSON_IsObject(item) || !item->string) continue;
        static const std::pair<const char*, FaultKind> kKinds[] = {{"malformed", FaultKind::Malformed},
                                                                   {"truncated", FaultKind::TruncatedBody},
                                                                   {"cutoff", FaultKind::CutOff},
                                                                   {"drop", FaultKind::Drop}};
        Fault fault;
        const cJSON* kind = cJSON_GetObjectItemCaseSensitive(item, "kind");
        // A fault may leave out its kind and set just a status or a delay; it then keeps the
        // default kind. Only a string that is not in the table counts as unknown, and that skips
        // this one entry while the others still load.
        bool known = !cJSON_IsString(kind);
        for (const auto& [name, value] : kKinds) {
            if (cJSON_IsString(kind) && std::strcmp(kind->valuestring, name) == 0) {
                fault.kind = value;
                known = true;
            }
        }
        if (!known) {
            engine::log(LogLevel::Warn, "fixture scenario %s: unknown fault kind for %s", dir.c_str(),
                        item->string);
            continue;
        }
        const cJSON* count = cJSON_GetObjectItemCaseSensitive(item, "count");
        // Members that are missing or not numbers leave the defaults of Fault in place.
        if (cJSON_IsNumber(count)) fault.count = count->valueint;
        const cJSON* http = cJSON_GetObjectItemCaseSensitive(item, "httpStatus");
        if (cJSON_IsNumber(http)) fault.httpStatus = http->valueint;
        const cJSON* status = cJSON_GetObjectItemCaseSensitive(item, "replyStatus");
        if (cJSON_IsNumber(status)) fault.replyStatus = status->valueint;
        const cJSON* delay = cJSON_GetObjectItemCaseSensitive(item, "delayMs");
        if (cJSON_IsNumber(delay)) fault.delay = std::chrono::milliseconds(delay->valueint);
        faults.emplace_back(item->string, fault);
    }
    cJSON_Delete(doc);
    return faults;
}

} // namespace

// The scenario is built from the member _options, since the parameter has been moved from by then;
// _options must therefore stay declared before _scenario in the class. Counts are loaded without a
// lock because no other thread knows the object yet.
FixtureServer::FixtureServer(FixtureServerOptions options)
    : _options(std::move(options)), _scenario(std::make_shared<Scenario>(_options.scenarioDir)) {
    for (auto& [target, fault] : scenarioFaults(_options.scenarioDir))
        setFault(target, std::move(fault));
    loadCounts();
}

// The counts file: {"<api path>": <requests so far>, ...}. A missing file starts at zero; one
// that cannot be read is logged and starts at zero too.
void FixtureServer::loadCounts() {
    if (_options.countsFile.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(_options.countsFile, ec)) return;
    const std::optional<std::string> text = Scenario::readFile(_options.countsFile);
    cJSON* doc = text ? cJSON_ParseWithLength(text->data(), text->size()) : nullptr;
    if (!cJSON_IsObject(doc)) {
        engine::log(LogLevel::Warn, "fixture server: %s is not a counts file; counting from 0",
                    _options.countsFile.c_str());
    } else {
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, doc) {
            // The upper bound keeps a count well inside the range of int, which ends at
            // 2147483647, so neither the conversion nor later increments overflow. Entries outside
            // the range are skipped one by one.
            if (item->string && cJSON_IsNumber(item) && item->valuedouble >= 0 && item->valuedouble < 1e9)
                _apiCounts[item->string] = item->valueint;
        }
    }
    cJSON_Delete(doc);
}

// Written whole to a side file and renamed over the old one: a kill leaves the old counts or
// the new ones, never half a file.
void FixtureServer::saveCountsLocked() const {
    if (_options.countsFile.empty()) return;
    cJSON* doc = cJSON_CreateObject();
    for (const auto& [path, count] : _apiCounts)
        cJSON_AddNumberToObject(doc, path.c_str(), count);
    char* text = cJSON_PrintUnformatted(doc);
    cJSON_Delete(doc);
    const std::string temp = _options.countsFile + ".tmp";
    bool written = false;
    if (std::FILE* f = std::fopen(temp.c_str(), "wb")) {
        const std::size_t size = text ? std::strlen(text) : 0;
        written = std::fwrite(text ? text : "", 1, size, f) == size;
        // Buffered data may fail to reach the disk only at the close, so its result counts too.
        // The close stands first in the expression so that it also happens after a failed write.
        written = std::fclose(f) == 0 && written;
    }
    cJSON_free(text);
    std::error_code ec;
    if (written) std::filesystem::rename(temp, _options.countsFile, ec);
    if (!written || ec)
        engine::log(LogLevel::Warn, "fixture server: cannot write %s", _options.countsFile.c_str());
}

// Counts a request twice: over the server's whole run and since the last layer switch. After three
// requests of a path and a setLayer(), the next one gets n = 4 and inLayer = 1. The layer is
// handed out under the same lock as its count, so the two still belong together if another thread
// switches layers before findReply() uses them.
FixtureServer::Count FixtureServer::countApiRequest(const std::string& apiPath) {
    std::lock_guard<std::mutex> lock(_mutex);
    Count count;
    count.n = ++_apiCounts[apiPath];
    saveCountsLocked();
    if (_layer) {
        count.inLayer = ++_layerCounts[apiPath];
        count.layer = _layer;
    }
    return count;
}

FixtureServer::~FixtureServer() {
    stop();
}

// Does nothing when already running. Handlers must not call start(), stop() or isRunning(): stop()
// keeps _lifecycle locked while it waits for the workers, and a worker waiting for that lock would
// never finish.
bool FixtureServer::start() {
    std::lock_guard<std::mutex> lifecycle(_lifecycle);
    if (_server) return true;
    // Certificates are made on the first HTTPS start and kept over a stop, so a client that loaded
    // caPath() can still verify the server after a restart.
    if (_options.https && !_certs) {
        _certs = TestCertificates::create();
        if (!_certs) return false;
    }
    std::unique_ptr<httplib::Server> server;
    if (_options.https)
        server = std::make_unique<httplib::SSLServer>(_certs->certPath().c_str(), _certs->keyPath().c_str());
    else
        server = std::make_unique<httplib::Server>();
    if (!server->is_valid()) {
        engine::log(LogLevel::Error, "fixture server: cannot set up %s",
                    _options.https ? "TLS" : "the server");
        return false;
    }
    server->set_tcp_nodelay(true);
    // The server takes ownership of the pool and deletes it when listening ends.
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // cpp-httplib sends HEAD requests to the GET handlers as well. The POST variant gets a reader
    // instead of a finished body, so record() has to pull the body in itself.
    server->Get(".*",
                [this](const httplib::Request& req, httplib::Response& res) { handle(req, res, nullptr); });
    server->Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& reader) { handle(req, res, &reader); });

    // A restart keeps the port, so a client that knows the address reaches the new server.
    int wanted = _port > 0 ? _port.load() : _options.port;
    int bound = -1;
    if (wanted > 0 && server->bind_to_port(kLoopback, wanted)) bound = wanted;
    // Only a server whose options leave the port open may move. If its earlier port has been taken
    // meanwhile, it gets a new one; with a fixed port in the options the start fails instead.
    if (bound < 0 && _options.port == 0) bound = server->bind_to_any_port(kLoopback);
    if (bound <= 0) {
        engine::log(LogLevel::Error, "fixture server: cannot bind %s:%d", kLoopback, wanted);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Must be cleared before requests come in, or waitWhileRunning() would cut every delay of
        // the restarted server short.
        _stopping = false;
    }
    _port = bound;
    _listenDone = false;
    // The thread gets the raw pointer because the owning one moves into _server below; the object
    // itself stays where it is. _listenDone is set however listening ends, so neither the wait
    // below nor stop() hangs when it fails at once.
    _thread = std::thread([this, s = server.get()] {
        s->listen_after_bind();
        _listenDone = true;
    });
    // stop() only reaches the accept loop once it runs.
    for (int i = 0; i < 5000 && !server->is_running() && !_listenDone; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _server = std::move(server);
    engine::log(LogLevel::Info, "fixture server: serving %s", baseUrl().c_str());
    return true;
}

void FixtureServer::stop() {
    std::lock_guard<std::mutex> lifecycle(_lifecycle);
    if (!_server) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the lock that waitWhileRunning() holds while it tests the flag. Without it, a
        // worker could test the flag, miss the notification and sleep out its full delay.
        _stopping = true;
    }
    _changed.notify_all();
    _server->stop();
    // The listen thread joins its workers; a worker waiting on an idle keep-alive connection
    // would hold it for seconds, so open connections are closed until the thread is done.
    while (!_listenDone) {
        shutdownAccepted(_port, -1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Joined before the server is destroyed, since the thread works on it through a raw pointer.
    // _port keeps its value for the next start().
    _thread.join();
    _server.reset();
    engine::log(LogLevel::Info, "fixture server: stopped 127.0.0.1:%d", _port.load());
}

bool FixtureServer::isRunning() const {
    std::lock_guard<std::mutex> lifecycle(_lifecycle);
    return _server != nullptr;
}

int FixtureServer::port() const {
    return _port;
}

std::string FixtureServer::baseUrl() const {
    return std::string(_options.https ? "https" : "http") + "://" + kLoopback + ":" + std::to_string(_port) +
           "/";
}

std::string FixtureServer::caPath() const {
    return _certs ? _certs->caPath() : "";
}

// The time fixed in the options wins, then the scenario's own, then the clock. Locks _mutex to
// fetch the scenario.
std::string FixtureServer::serverTimeText() const {
    if (!_options.serverTime.empty()) return _options.serverTime;
    std::shared_ptr<const Scenario> scenario;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        scenario = _scenario;
    }
    return scenario && !scenario->serverTime().empty() ? scenario->serverTime() : localTimeText();
}

// Requests under way keep the old scenario alive through their shared pointer and finish with it.
// The layer, the counts and the faults stay as they are; faults named in a scenario.json are read
// by the constructor only.
void FixtureServer::setScenario(const std::string& dir) {
    auto scenario = std::make_shared<Scenario>(dir);
    std::lock_guard<std::mutex> lock(_mutex);
    _scenario = std::move(scenario);
}

// An empty name switches the layer off. A name must be a single path component with a directory
// under "layers" in the scenario's first directory; otherwise the call returns false and the
// current layer stays. A successful switch starts the layer's counts afresh, even when the name is
// the same as before.
bool FixtureServer::setLayer(const std::string& name) {
    std::shared_ptr<const Scenario> layer;
    if (!name.empty()) {
        std::string root;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (!_scenario->dirs().empty()) root = _scenario->dirs().front();
        }
        std::error_code ec;
        const std::string dir = root + "/layers/" + name;
        if (root.empty() || !Scenario::isSafeRelativePath(name) || name.find('/') != std::string::npos ||
            !std::filesystem::is_directory(dir, ec)) {
            engine::log(LogLevel::Warn, "fixture server: the scenario has no layer \"%s\"", name.c_str());
            return false;
        }
        layer = std::make_shared<Scenario>(dir);
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _layer = std::move(layer);
    _layerCounts.clear();
    return true;
}

void FixtureServer::setReply(const std::string& target, std::string body, int httpStatus) {
    setReply(target, Reply::json(std::move(body), httpStatus));
}

// The target is what handle() uses as its key: "account/login" for an API path, the URL path with
// its leading slash, as in "/a/b.txt", for other requests, or "*" for those without an entry of
// their own. A second call for a target replaces the first.
void FixtureServer::setReply(const std::string& target, Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _replies[target] = std::move(reply);
}

void FixtureServer::clearReply(const std::string& target) {
    std::lock_guard<std::mutex> lock(_mutex);
    _replies.erase(target);
}

// An empty handler removes the entry, so findReply() never calls one that is not set.
void FixtureServer::setHandler(const std::string& target, Handler handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (handler)
        _handlers[target] = std::move(handler);
    else
        _handlers.erase(target);
}

void FixtureServer::setFault(const std::string& target, Fault fault) {
    std::lock_guard<std::mutex> lock(_mutex);
    _faults[target] = std::move(fault);
}

void FixtureServer::clearFault(const std::string& target) {
    std::lock_guard<std::mutex> lock(_mutex);
    _faults.erase(target);
}

// Mounts are tried in the order they were added, and the first one that has the file wins.
void FixtureServer::mountFiles(const std::string& urlPrefix, const std::string& dir) {
    std::lock_guard<std::mutex> lock(_mutex);
    _mounts.emplace_back(urlPrefix, dir);
}

// Drops what was set or recorded, the faults from scenario.json included, and empties the counts
// file. The scenario itself, the port and a running server stay.
void FixtureServer::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    _replies.clear();
    _handlers.clear();
    _faults.clear();
    _mounts.clear();
    _layer.reset();
    _layerCounts.clear();
    _requests.clear();
    _forgotten = 0;
    _nextSeq = 1;
    _apiCounts.clear();
    saveCountsLocked();
}

std::vector<RecordedRequest> FixtureServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

std::vector<RecordedRequest> FixtureServer::requestsFrom(std::size_t first) const {
    std::lock_guard<std::mutex> lock(_mutex);
    // Positions count from the last clear, forgotten requests included. With 3 forgotten, first =
    // 5 starts at index 2 of the list; a position already forgotten starts at the oldest request
    // still held.
    const std::size_t at = first > _forgotten ? first - _forgotten : 0;
    if (at >= _requests.size()) return {};
    return {_requests.begin() + static_cast<std::ptrdiff_t>(at), _requests.end()};
}

void FixtureServer::forgetRequestsBefore(std::size_t first) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (first <= _forgotten) return;
    // Forgets no more than there is. With 3 forgotten and 5 held, first = 6 drops 3 and first = 20
    // drops all 5, which leaves _forgotten at 8 and not at 20, so later positions stay right.
    const std::size_t drop = std::min(first - _forgotten, _requests.size());
    _requests.erase(_requests.begin(), _requests.begin() + static_cast<std::ptrdiff_t>(drop));
    _forgotten += drop;
}

std::vector<std::string> FixtureServer::apiPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> paths;
    for (const RecordedRequest& r : _requests)
        if (r.kind == RequestKind::Api || r.kind == RequestKind::CacheRead) paths.push_back(r.apiPath);
    return paths;
}

// Counts forgotten requests as well, so forgetting does not undo progress towards n, while
// clearRequests() starts again from zero. Returns false when the time runs out first.
bool FixtureServer::waitForRequests(size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _forgotten + _requests.size() >= n; });
}

void FixtureServer::clearRequests() {
    std::lock_guard<std::mutex> lock(_mutex);
    _requests.clear();
    _forgotten = 0;
    _nextSeq = 1;
}

// Reads the whole request, judges its signatures and files it in the list. The results are only
// noted here; it is handle() that may refuse a request over them.
RecordedRequest FixtureServer::record(const httplib::Request& req, const httplib::ContentReader* reader) {
    RecordedRequest rec;
    rec.method = req.method;
    rec.target = req.target;
    rec.path = req.path;
    for (const auto& [key, value] : req.params)
        rec.query.emplace(key, value);
    for (const auto& [key, value] : req.headers)
        if (!isConnectionHeader(key)) rec.headers.emplace_back(key, value);

    bool multipart = false;
    if (reader) {
        if (req.is_multipart_form_data()) {
            multipart = true;
            // The first callback opens a part, and the second may come several times with pieces
            // of its content, which belong to the part opened last.
            std::vector<httplib::MultipartFormData> parts;
            (*reader)(
                [&](const httplib::MultipartFormData& part) {
                    parts.push_back(part);
                    return true;
                },
                [&](const char* data, size_t size) {
                    if (!parts.empty()) parts.back().content.append(data, size);
                    return true;
                });
            for (const auto& part : parts)
                rec.form.emplace(part.name, part.content);
        } else {
            (*reader)([&](const char* data, size_t size) {
                rec.body.append(data, size);
                return true;
            });
        }
    } else {
        rec.body = req.body;
    }
    // The client sends no Content-Type, so the body is read as a form whatever the header says.
    if (!multipart && !rec.body.empty())
        for (auto& [name, value] : parseFormBody(rec.body))
            rec.form.emplace(std::move(name), std::move(value));
    if (auto it = rec.form.find("param"); it != rec.form.end()) {
        rec.paramText = it->second;
        cJSON* doc = cJSON_ParseWithLength(rec.paramText.data(), rec.paramText.size());
        if (doc)
            rec.param = std::shared_ptr<const cJSON>(
                doc, [](const cJSON* d) { cJSON_Delete(const_cast<cJSON*>(d)); });
    }
    if (auto it = rec.form.find("hash"); it != rec.form.end()) rec.hash = it->second;
    if (!rec.paramText.empty()) {
        // The hash covers the param exactly as the form decoding left it. Printing the parsed JSON
        // again could change spacing or numbers and so the hash.
        rec.hashValid = rec.hash == hmacSha256Hex(_options.requestHashKey, rec.paramText);
        auto member = [&rec](const char* key) {
            const cJSON* m = rec.param ? cJSON_GetObjectItemCaseSensitive(rec.param.get(), key) : nullptr;
            return cJSON_IsString(m) && m->valuestring ? std::string(m->valuestring) : std::string();
        };
        rec.checkKeyValid =
            !member("checkKey").empty() &&
            member("checkKey") == checkKeyOf(member("uuid") + member("requestTime") + _options.checkKeySalt);
        rec.battleHashValid =
            !member("hash").empty() &&
            member("hash") == hmacSha256Hex(_options.battleHashKey, battleHashMessageOf(rec.param.get()));
        rec.ultimatePointValid = !member("point").empty() &&
                                 member("point") == hmacSha256Hex(_options.ultimatePointKey,
                                                                  ultimatePointMessageOf(rec.param.get()));
    }

    bool isGet = req.method == "GET" || req.method == "HEAD";
    // Under the app name a POST is Api and a GET or HEAD is CacheRead; elsewhere a GET or HEAD is
    // File. What remains, such as a PUT or a POST outside the app, is Other and loses its API
    // path.
    rec.apiPath = apiPathOf(rec.path, _options.appName);
    if (!rec.apiPath.empty())
        rec.kind = req.method == "POST" ? RequestKind::Api
                   : isGet              ? RequestKind::CacheRead
                                        : RequestKind::Other;
    else
        rec.kind = isGet ? RequestKind::File : RequestKind::Other;
    if (rec.kind == RequestKind::Other) rec.apiPath.clear();

    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Numbered and appended under one lock, so the order of the list and the sequence numbers
        // agree even when several workers record at once.
        rec.seq = _nextSeq++;
        _requests.push_back(rec);
    }
    _changed.notify_all();
    return rec;
}

// A fault for the exact key goes before the one for "*", which applies again once the exact one is
// used up. With count 2 the first request leaves 1, the second leaves 0 and removes the entry, and
// both get the fault. A count of zero or less never runs down and lasts until it is cleared.
std::optional<Fault> FixtureServer::takeFault(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _faults.find(key);
    if (it == _faults.end()) it = _faults.find("*");
    if (it == _faults.end()) return std::nullopt;
    Fault fault = it->second;
    if (it->second.count > 0 && --it->second.count == 0) _faults.erase(it);
    return fault;
}

std::string FixtureServer::substitute(std::string text) const {
    if (text.find("${") == std::string::npos) return text;
    replaceAll(text, "${BASE_URL}", baseUrl());
    replaceAll(text, "${APP}", _options.appName);
    replaceAll(text, "${SERVER_TIME}", serverTimeText());
    return text;
}

// Tries the handler, then the set reply, then files. A "*" handler therefore goes before a reply
// set for the exact path, but by returning no value it passes the request on to the next source.
std::optional<Reply> FixtureServer::findReply(const RecordedRequest& rec, const std::string& key,
                                              const Count& count) {
    Handler handler;
    std::optional<Reply> reply;
    std::shared_ptr<const Scenario> scenario;
    std::vector<std::pair<std::string, std::string>> mounts;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto h = _handlers.find(key);
        if (h == _handlers.end()) h = _handlers.find("*");
        if (h != _handlers.end()) handler = h->second;
        auto r = _replies.find(key);
        if (r == _replies.end()) r = _replies.find("*");
        if (r != _replies.end()) reply = r->second;
        // Taken as copies, so the rest can run without the lock, which substitute() and the file
        // branch need to take themselves.
        scenario = _scenario;
        mounts = _mounts;
    }
    // Handlers run unlocked: they may call back into the server.
    if (handler) {
        if (std::optional<Reply> answer = handler(rec)) {
            answer->body = substitute(std::move(answer->body));
            return answer;
        }
    }
    if (reply) {
        reply->body = substitute(std::move(reply->body));
        return reply;
    }

    std::optional<std::string> file;
    if (rec.kind == RequestKind::Api || rec.kind == RequestKind::CacheRead) {
        // Replies in turn: the n-th request of a path reads its own file when there is one; a
        // layer's, counted from its switch, come first.
        const auto inTurn = [&](const Scenario& from, int n) {
            std::optional<std::string> found;
            // The second request of account/login looks for "api/account/login.2.json" and falls
            // back to "api/account/login.json" when there is none.
            if (n > 0) found = from.find("api/" + rec.apiPath + "." + std::to_string(n) + ".json");
            return found ? found : from.find("api/" + rec.apiPath + ".json");
        };
        // Any match in the layer wins, so its plain file hides even a numbered file of the
        // scenario. The scenario goes by the count of the whole run, which the layer does not
        // restart.
        if (count.layer) file = inTurn(*count.layer, count.inLayer);
        if (!file) file = inTurn(*scenario, count.n);
    } else if (rec.kind == RequestKind::File) {
        for (const auto& [prefix, dir] : mounts) {
            // The prefix is compared and cut off as plain text: mounted at "/dl/", the path
            // "/dl/a/b.png" looks for "a/b.png" in the directory. A mount without the file lets
            // the next one try, and the layer and the scenario come last.
            if (rec.path.compare(0, prefix.size(), prefix) != 0) continue;
            std::string relative = rec.path.substr(prefix.size());
            if (!Scenario::isSafeRelativePath(relative)) continue;
            std::error_code ec;
            if (std::filesystem::is_regular_file(dir + "/" + relative, ec)) {
                file = dir + "/" + relative;
                break;
            }
        }
        // The path "/" leaves no name after its slash, so it has no file to look for in the layer
        // or the scenario.
        if (rec.path.size() > 1) {
            std::shared_ptr<const Scenario> layer;
            {
                std::lock_guard<std::mutex> lock(_mutex);
                layer = _layer;
            }
            if (!file && layer) file = layer->find("files/" + rec.path.substr(1));
            if (!file) file = scenario->find("files/" + rec.path.substr(1));
        }
    }
    if (!file) return std::nullopt;
    std::optional<std::string> content = Scenario::readFile(*file);
    if (!content) {
        engine::log(LogLevel::Warn, "fixture server: cannot read %s", file->c_str());
        return std::nullopt;
    }
    Reply answer;
    answer.contentType = contentTypeOf(*file);
    // Placeholders are filled in JSON files only; other files go out byte for byte, even if they
    // happen to contain "${". JSON that does not parse is logged but sent all the same.
    if (endsWith(*file, ".json")) {
        answer.body = substitute(std::move(*content));
        cJSON* doc = cJSON_ParseWithLength(answer.body.data(), answer.body.size());
        if (!doc) engine::log(LogLevel::Warn, "fixture server: %s is not valid JSON", file->c_str());
        cJSON_Delete(doc);
        // Only API replies read from files get the time added; answers of handlers and set replies
        // go out without it.
        if (rec.kind != RequestKind::File && _options.injectServerTime)
            answer.body = withServerTime(answer.body, serverTimeText());
    } else {
        answer.body = std::move(*content);
    }
    return answer;
}

// Returns true when the delay has passed and false as soon as stop() begins. New requests signal
// the same condition, but the predicate sends the wait back to sleep for the rest of the delay.
bool FixtureServer::waitWhileRunning(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> lock(_mutex);
    return !_changed.wait_for(lock, delay, [&] { return _stopping; });
}

void FixtureServer::handle(const httplib::Request& req, httplib::Response& res,
                           const httplib::ContentReader* reader) {
    RecordedRequest rec = record(req, reader);
    const bool api = rec.kind == RequestKind::Api || rec.kind == RequestKind::CacheRead;
    const std::string key = api ? rec.apiPath : rec.path;
    // Count, fault and reply are all taken before it is decided what to send. A request that is
    // refused or faulted thus still moves the numbered replies on, uses up one turn of its fault
    // and runs its handler.
    const Count count = api ? countApiRequest(rec.apiPath) : Count{};
    std::optional<Fault> fault = takeFault(key);
    std::optional<Reply> found = findReply(rec, key, count);

    Reply out;
    if (_options.rejectBadSignature && rec.kind == RequestKind::Api &&
        (!rec.hashValid || !rec.checkKeyValid)) {
        out =
            Reply::json(R"({"status":2,"result":{"errorCode":403,"errorMsg":"bad request signature"}})", 403);
    } else if (fault && fault->replyStatus) {
        // The result is pasted in unquoted and must be JSON text itself: status 1 with the result
        // {"a":1} gives {"status":1,"serverTime":"...","result":{"a":1}}.
        std::string body = "{\"status\":" + std::to_string(*fault->replyStatus) + ",\"serverTime\":\"" +
                           serverTimeText() + "\"";
        if (!fault->result.empty()) body += ",\"result\":" + fault->result;
        out = Reply::json(body + "}");
    } else if (found) {
        out = std::move(*found);
        if (api && _options.hostileSeed && out.httpStatus == 200) {
            HostileRewrite hostile = hostileReply(out.body, *_options.hostileSeed, rec.apiPath, count.n);
            engine::log(LogLevel::Info, "fixture server: hostile %s #%d: %d numbers, %d lists grown",
                        rec.apiPath.c_str(), count.n, hostile.numbers, hostile.lists);
            out.body = std::move(hostile.body);
        }
    } else {
        out.httpStatus = 404;
        out.body = "not found\n";
        out.contentType = "text/plain; charset=utf-8";
    }
    FaultKind kind = fault ? fault->kind : FaultKind::None;
    // Comes after the choice of the reply, so it also replaces the 403 of a refused request and
    // the 404 of an unknown one.
    if (fault && fault->httpStatus > 0) out.httpStatus = fault->httpStatus;
    if (kind == FaultKind::Malformed) {
        out.body = kMalformedBody;
        out.contentType = "text/html; charset=utf-8";
    } else if (kind == FaultKind::TruncatedBody) {
        // The response stays complete as HTTP, with a length that fits the shortened body; only
        // its content breaks off. The cut-off kind further down breaks the transfer itself.
        out.body.resize(out.body.size() / 2);
    }
    // The client checks MD5(salt + body) of game-server replies.
    if (api && !_options.digestHeader.empty()) {
        // Worked out after the body has been swapped or halved, so the digest fits those bodies
        // and the client gets past this check to the broken content. A reply that brings the
        // header itself keeps its own value, which lets a test send a wrong digest.
        bool given = false;
        for (const auto& h : out.headers)
            if (strcasecmp(h.first.c_str(), _options.digestHeader.c_str()) == 0) given = true;
        if (!given) out.headers.emplace_back(_options.digestHeader, md5Hex(_options.digestSalt + out.body));
    }
    if (fault && fault->delay.count() > 0) waitWhileRunning(fault->delay);

    engine::log(LogLevel::Debug, "fixture server: #%d %s %s -> %d%s", rec.seq, rec.method.c_str(),
                rec.path.c_str(), out.httpStatus,
                kind == FaultKind::Drop     ? " (dropped)"
                : kind == FaultKind::CutOff ? " (cut off)"
                                            : "");
    if (kind == FaultKind::Drop) {
        // The peer port picks out this request's connection among those open. The status set next
        // only completes the response for cpp-httplib, as the socket is already shut down.
        shutdownAccepted(_port, req.remote_port);
        res.status = 500;
        return;
    }
    res.status = out.httpStatus;
    for (const auto& [name, value] : out.headers)
        res.set_header(name.c_str(), value);
    if (kind == FaultKind::CutOff) {
        // The provider runs after handle() has returned, so the body is moved to shared storage
        // that the lambda keeps alive.
        auto body = std::make_shared<std::string>(std::move(out.body));
        size_t half = body->size() / 2;
        // Announces the full length but delivers half. For 101 bytes, half is 50: the first call
        // writes 50 bytes, the next one comes with offset 50 and returns false, and the client is
        // left waiting for 51 bytes when the connection closes.
        res.set_content_provider(body->size(), out.contentType.c_str(),
                                 [body, half](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset >= half) return false; // abort: the connection closes
                                     sink.write(body->data() + offset, half - offset);
                                     return true;
                                 });
        return;
    }
    res.set_content(out.body, out.contentType.c_str());
}

} // namespace fixture
