#pragma once
// The fixture game server: the local stand-in of the game server, its cache server and its
// asset server, used over loopback by tests (in-process) and by the host's demo run.
//
//   POST /<app>/<api path>/      game API, form body "param" (JSON) and "hash"
//   GET  /<app>/<api path>?t=... cache-server read of the same API path
//   GET  anything else           a file (network configuration, asset list, assets)
//
// Replies come from a scenario folder (see Scenario.h and tests/fixtures/server/README.md),
// can be overridden per test and made to fail. Every request is recorded.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct cJSON;
namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
} // namespace httplib

namespace fixture {

class Scenario;
class TestCertificates;

// The reply digest the client checks: header name and the salt put before the body.
inline constexpr const char* kDefaultDigestHeader = "X-Reply-Digest";
inline constexpr const char* kDefaultDigestSalt = "pelmora-fixture-reply-digest-salt";
inline constexpr const char* kDefaultAppName = "pelmora";
// The request signature (docs/request-hash.md): "hash" = hex HMAC-SHA256(key, param text),
// "checkKey" = hex MD5(MD5(MD5(uuid + requestTime + salt))) (raw bytes between rounds).
inline constexpr const char* kDefaultRequestHashKey = "pelmora-request-hash-key";
inline constexpr const char* kDefaultCheckKeySalt = "p6m";

enum class RequestKind {
    Api,       // POST /<app>/<path>/
    CacheRead, // GET /<app>/<path>
    File,      // any other GET
    Other,     // anything else (a POST outside the app, a malformed API path)
};

struct RecordedRequest {
    int seq = 0; // 1 for the first request since start or clearRequests()
    std::string method;
    std::string target; // as sent: path and query
    std::string path;   // the path without the query
    std::multimap<std::string, std::string> query;
    RequestKind kind = RequestKind::Other;
    std::string apiPath; // "account/login" for Api and CacheRead, else empty
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // the raw body; empty for a multipart body, whose fields are in `form`
    std::map<std::string, std::string> form; // decoded form fields, first value of a name
    std::string paramText;                   // the decoded "param" field
    std::shared_ptr<const cJSON> param;      // paramText parsed; null when it is not JSON
    std::string hash;                        // the decoded "hash" field
    bool hashValid = false;                  // "hash" matches the param text
    bool checkKeyValid = false;              // "checkKey" matches uuid and requestTime
    bool battleHashValid = false;            // the param's own "hash" matches its finish values
    bool ultimatePointValid = false;         // the param's "point" matches its challenge counters

    // The first header of that name, compared without case; "" when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
    // A top-level member of `param` as text: a string as it is, a number or bool printed;
    // nullopt when param is not an object or has no such member.
    std::optional<std::string> paramValue(const std::string& key) const;
};

struct Reply {
    int httpStatus = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    // Extra headers; a digest header given here is sent instead of the computed one.
    std::vector<std::pair<std::string, std::string>> headers;

    static Reply json(std::string body, int httpStatus = 200);
};

enum class FaultKind {
    None,
    Malformed,     // the body is replaced by text that is not JSON
    TruncatedBody, // the first half of the body, framed as a complete reply
    CutOff,        // headers announce the whole body; half is sent, then the connection closes
    Drop,          // the connection closes after the request is read, nothing is sent
};

struct Fault {
    std::chrono::milliseconds delay{0}; // before anything is sent
    int httpStatus = 0;                 // 0 keeps the reply's own status
    // Replaces the reply by {"status": N, "serverTime": ..., "result": <result>}.
    std::optional<int> replyStatus;
    std::string result; // JSON text of "result" for replyStatus; none when empty
    FaultKind kind = FaultKind::None;
    int count = -1; // how many matching requests it applies to; -1: all of them
};

struct FixtureServerOptions {
    std::string scenarioDir; // empty: no scenario files (only overrides answer)
    int port = 0;            // 0: a free port, readable through port()
    bool https = false;      // with a test CA made at start (caPath())
    std::string appName = kDefaultAppName;
    // The reply digest header of game-server replies; an empty name sends none.
    std::string digestHeader = kDefaultDigestHeader;
    std::string digestSalt = kDefaultDigestSalt;
    // Fixed "yyyy-mm-dd hh:mm:ss" for "serverTime"; empty: the local time of each reply.
    std::string serverTime;
    // Adds "serverTime" to scenario-file replies of the API that lack one.
    bool injectServerTime = true;
    // The request signature the server checks (recorded in hashValid / checkKeyValid).
    std::string requestHashKey = kDefaultRequestHashKey;
    std::string checkKeySalt = kDefaultCheckKeySalt;
    // The key of a battle finish's own "hash" (recorded in battleHashValid).
    std::string battleHashKey = "pelmora-battle-hash-key";
    // The key of a score challenge finish's "point" (recorded in ultimatePointValid).
    std::string ultimatePointKey = "pelmora-ultimate-point-key";
    // Game API POSTs with a wrong "hash" or "checkKey" get HTTP 403 and status 2.
    bool rejectBadSignature = false;
    // Where the number of requests each API path got is kept, so that a second server on the
    // same file (the app killed and started again) goes on counting; empty: in memory only.
    // The n-th request of a path is answered from "api/<path>.<n>.json" when it exists.
    std::string countsFile;
    // Hostile mode (HostileReply.h): every game-server reply rewritten under this seed.
    std::optional<std::uint32_t> hostileSeed;
};

class FixtureServer {
public:
    // Called for each request before overrides and scenario files; nullopt lets them answer.
    using Handler = std::function<std::optional<Reply>(const RecordedRequest&)>;

    explicit FixtureServer(FixtureServerOptions options = {});
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own. After a stop, start binds the same
    // port again when it can. False (logged) when the port or the TLS setup fails.
    bool start();
    // Wakes delayed replies, closes open connections and joins the server's threads.
    void stop();
    bool isRunning() const;

    int port() const;
    std::string baseUrl() const; // "http://127.0.0.1:<port>/" (https in HTTPS mode)
    std::string caPath() const;  // the test CA's PEM file in HTTPS mode, else ""
    const std::string& appName() const { return _options.appName; }
    // The "serverTime" text a reply gets now.
    std::string serverTimeText() const;

    // Switches the scenario folder (existing and new account, say) for later requests.
    // (Its layer, below, is left.)
    void setScenario(const std::string& dir);
    // Answers later requests from the scenario's layer `name` (its folder "layers/<name>/",
    // with "api/" and "files/" as a scenario's) before the scenario's own files, as one
    // stretch of a long run whose replies differ from the rest. The layer's replies in turn
    // ("api/<path>.<n>.json") count a path's requests from 1 again from the switch. An empty
    // name goes back to the scenario alone. False (logged, nothing changed) for a name that
    // is no plain name or no folder of the scenario's layers.
    bool setLayer(const std::string& name);

    // Targets name what a reply, handler or fault applies to: an API path ("account/login",
    // POST and cache GET alike), a URL path of a file ("/json/json_6009_uo.json"), or "*"
    // for every request (used when nothing more exact is set).
    void setReply(const std::string& target, std::string body, int httpStatus = 200);
    void setReply(const std::string& target, Reply reply);
    void clearReply(const std::string& target);
    void setHandler(const std::string& target, Handler handler); // null clears
    void setFault(const std::string& target, Fault fault);
    void clearFault(const std::string& target);
    // Serves GETs under urlPrefix ("/cdn/") from dir before the scenario's files.
    void mountFiles(const std::string& urlPrefix, const std::string& dir);
    // Drops overrides, handlers, faults, mounts, the layer, the recorded requests and the
    // counts of requests per API path.
    void reset();

    std::vector<RecordedRequest> requests() const;
    // The recorded requests from the first-th on (0 for all of them; none past the end): what
    // a reader that keeps its own place needs since it last looked, without copying the rest.
    std::vector<RecordedRequest> requestsFrom(std::size_t first) const;
    // Drops the recorded requests before the first-th, which every reader has had: a long
    // run keeps only what is still to be read. Later positions keep their numbers; requests()
    // and apiPaths() hold what is kept.
    void forgetRequestsBefore(std::size_t first);
    // The API paths of the recorded Api and CacheRead requests, in order.
    std::vector<std::string> apiPaths() const;
    // True once at least n requests were recorded; false after the timeout.
    bool waitForRequests(size_t n, std::chrono::milliseconds timeout) const;
    void clearRequests();

private:
    void handle(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader* reader);
    RecordedRequest record(const httplib::Request& req, const httplib::ContentReader* reader);
    // The request's number among those of its API path (from 1; 0 for files), and among
    // those since the layer came on, with that layer (null: none).
    struct Count {
        int n = 0;
        int inLayer = 0;
        std::shared_ptr<const Scenario> layer;
    };
    std::optional<Reply> findReply(const RecordedRequest& rec, const std::string& key, const Count& count);
    Count countApiRequest(const std::string& apiPath);
    void loadCounts();
    void saveCountsLocked() const;
    std::optional<Fault> takeFault(const std::string& key);
    std::string substitute(std::string text) const;
    bool waitWhileRunning(std::chrono::milliseconds delay);

    FixtureServerOptions _options;
    std::unique_ptr<TestCertificates> _certs;

    // Start and stop; never taken by request threads.
    mutable std::mutex _lifecycle;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<bool> _listenDone{false};
    std::atomic<int> _port{0};

    // Everything request threads read or write.
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _stopping = false;
    std::shared_ptr<const Scenario> _scenario;
    std::shared_ptr<const Scenario> _layer;  // null: the scenario alone
    std::map<std::string, int> _layerCounts; // requests per API path since the layer came on
    std::map<std::string, Reply> _replies;
    std::map<std::string, Handler> _handlers;
    std::map<std::string, Fault> _faults;
    std::vector<std::pair<std::string, std::string>> _mounts;
    std::vector<RecordedRequest> _requests;
    std::size_t _forgotten = 0; // recorded requests dropped before _requests' first
    int _nextSeq = 1;
    std::map<std::string, int> _apiCounts; // requests per API path, kept in countsFile
};

} // namespace fixture
