#include "engine/network/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <strings.h>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/network/CurlSupport.h"
#include "engine/network/HttpCookies.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

HttpClient* s_instance = nullptr;
// Sent requests whose reply has not been handed to its callback yet (main thread only).
std::size_t s_unanswered = 0;
bool s_refusing = false;

constexpr const char* kDefaultCookieFile = "cookieFile.txt";

// The reply body as it arrives, up to the request's limit.
struct BodySink {
    std::vector<char>* body = nullptr;
    std::size_t limit = 0;
    bool tooLarge = false;
};

std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* userdata) {
    auto* sink = static_cast<BodySink*>(userdata);
    const std::size_t n = size * count;
    if (n > sink->limit - std::min(sink->limit, sink->body->size())) {
        // Refused where the bytes arrive: returning short ends the transfer now.
        sink->tooLarge = true;
        return 0;
    }
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

inline void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

bool validHeaderLine(const std::string& line) {
    return line.find_first_of("\r\n") == std::string::npos && !line.empty();
}

// One queued request with the settings in force when it was sent.
struct Pending {
    HttpRequest* request = nullptr; // the reference taken by send()
    int connectTimeout = 0;
    int readTimeout = 0;
    std::string cookieFile;
    std::string caFile;
};

struct Result {
    bool succeed = false;
    long code = 0;
    std::vector<char> body;
    std::vector<char> header;
    std::string error;
    std::unique_ptr<PreparedBody> prepared;
};

} // namespace

// Everything the worker thread touches. The request references are taken and
// dropped on the main thread only (reference counts are not atomic); the worker
// only reads the requests.
struct HttpClient::Worker {
    HttpClient* owner = nullptr;
    std::mutex queueMutex;
    std::condition_variable queueCondition;
    std::deque<Pending> queue;
    std::atomic<bool> stopping{false};
    std::atomic<int> queued{0};
    std::thread thread;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::string loadedCookieFile;
    std::string appliedCaFile;
    bool commonOptionsSet = false;
    bool cookiesDirty = false;
    std::mutex cookieFileMutex;

    ~Worker();
    void run();
    // False when the client is stopping and the transfer was abandoned.
    bool perform(const Pending& item, Result& result);
    void switchCookieFile(const std::string& file);
    void flushCookies();
};

namespace {

// A reply on its way to the main thread. It owns the request's reference until
// delivery; dropped undelivered (client or director gone) it still lets go of it,
// on the main thread, where the director clears its queue.
struct Delivery {
    HttpRequest* request;
    Result result;
    std::shared_ptr<bool> alive;

    Delivery(HttpRequest* req, Result&& res, std::shared_ptr<bool> life)
        : request(req), result(std::move(res)), alive(std::move(life)) {}
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
        if (request) request->release();
    }

    void deliver() {
        HttpRequest* req = request;
        request = nullptr;
        if (s_unanswered > 0) --s_unanswered;
        if (!*alive || !s_instance) {
            req->release();
            return;
        }
        auto* response = new HttpResponse(req);
        req->release();
        response->setSucceed(result.succeed);
        response->setResponseCode(result.code);
        response->setResponseData(std::move(result.body));
        response->setResponseHeader(std::move(result.header));
        response->setErrorBuffer(result.error);
        response->setPreparedBody(std::move(result.prepared));
        // A copy: the callback may set another one on its request.
        ccHttpRequestCallback callback = req->getCallback();
        if (callback) callback(s_instance, response);
        response->release();
    }
};

} // namespace

HttpClient* HttpClient::getInstance() {
    if (!s_instance) s_instance = new HttpClient();
    return s_instance;
}

void HttpClient::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
    s_unanswered = 0;
}

std::size_t HttpClient::getUnansweredCount() const {
    return s_unanswered;
}

HttpClient::HttpClient() : _alive(std::make_shared<bool>(true)) {
    curl_support::ensureGlobalInit();
}

HttpClient::~HttpClient() {
    *_alive = false;
    _worker.reset();
}

HttpClient::Worker::~Worker() {
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        stopping = true;
    }
    if (multi) curl_multi_wakeup(multi);
    queueCondition.notify_all();
    if (thread.joinable()) thread.join();
    {
        // Cleaning the handle writes the cookie file one last time.
        std::lock_guard<std::mutex> lock(cookieFileMutex);
        if (easy) curl_easy_cleanup(easy);
    }
    if (multi) curl_multi_cleanup(multi);
    for (Pending& item : queue)
        item.request->release();
}

void HttpClient::setRefusingRequests(bool refusing) {
    s_refusing = refusing;
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        log(LogLevel::Error, "HttpClient::send: no request");
        return;
    }
    if (s_refusing) {
        log(LogLevel::Warn, "HttpClient: the engine is shutting down; %s not sent",
            request->getUrl().c_str());
        return;
    }
    if (!_worker) {
        auto worker = std::make_unique<Worker>();
        worker->owner = this;
        worker->multi = curl_multi_init();
        worker->easy = curl_easy_init();
        if (!worker->multi || !worker->easy) {
            log(LogLevel::Error, "HttpClient: libcurl could not be set up");
            if (worker->easy) curl_easy_cleanup(worker->easy);
            if (worker->multi) curl_multi_cleanup(worker->multi);
            worker->easy = nullptr;
            worker->multi = nullptr;
        }
        worker->thread = std::thread([w = worker.get()] { w->run(); });
        _worker = std::move(worker);
    }
    // The worker posts the reply to the director: make sure it exists, made here on
    // the main thread.
    Director::getInstance();
    ++s_unanswered;
    request->retain();
    Pending item{request, _timeoutForConnect, _timeoutForRead, _cookieFilename, _sslCaFilename};
    {
        std::lock_guard<std::mutex> lock(_worker->queueMutex);
        _worker->queue.push_back(std::move(item));
        _worker->queued.fetch_add(1, std::memory_order_release);
    }
    _worker->queueCondition.notify_one();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    if (seconds < 0) {
        log(LogLevel::Error, "HttpClient::setTimeoutForConnect: %d is not a time-out", seconds);
        return;
    }
    _timeoutForConnect = seconds;
}

void HttpClient::setTimeoutForRead(int seconds) {
    if (seconds < 0) {
        log(LogLevel::Error, "HttpClient::setTimeoutForRead: %d is not a time-out", seconds);
        return;
    }
    _timeoutForRead = seconds;
}

void HttpClient::enableCookies(const char* cookieFile) {
    if (cookieFile && cookieFile[0])
        _cookieFilename = cookieFile;
    else
        _cookieFilename = FileUtils::getInstance()->getWritablePath() + kDefaultCookieFile;
}

std::string HttpClient::getCookiesForUrl(const std::string& url) {
    if (_cookieFilename.empty()) return {};
    std::string text;
    {
        // Not while the worker rewrites the file.
        std::unique_lock<std::mutex> lock;
        if (_worker) lock = std::unique_lock<std::mutex>(_worker->cookieFileMutex);
        FileUtils* files = FileUtils::getInstance();
        std::string path = files->fullPathForFilename(_cookieFilename);
        if (!path.empty()) text = files->getStringFromFile(path);
    }
    if (text.empty()) return {};
    // Matched by host rather than by finding the domain anywhere in the URL: that would
    // hand the session cookie to a foreign host whose URL merely contains the domain (in its
    // name, its path or its query).
    return cookiesForUrl(text, url);
}

// --- worker thread ---

void HttpClient::Worker::run() {
    std::shared_ptr<bool> alive = owner->_alive;
    while (true) {
        Pending item;
        // Callers often send the next request as soon as a reply arrives; waiting a
        // moment before sleeping saves the thread wake-up on each of them.
        const auto spinUntil = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
        while (queued.load(std::memory_order_acquire) == 0 && !stopping &&
               std::chrono::steady_clock::now() < spinUntil)
            cpuRelax();
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            queueCondition.wait(lock, [this] { return stopping.load() || !queue.empty(); });
            if (stopping) return;
            item = queue.front();
        }
        Result result;
        if (!perform(item, result)) return; // stopping: the item stays queued and is released there
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            queue.pop_front();
            queued.fetch_sub(1, std::memory_order_release);
        }
        if (const HttpBodyReader& reader = item.request->getBodyReader()) {
            try {
                result.prepared = reader(result.body);
            } catch (const std::exception& e) {
                // The callback then reads the body itself.
                log(LogLevel::Error, "HttpClient: the body reader of %s failed: %s",
                    item.request->getUrl().c_str(), e.what());
            }
        }
        auto delivery = std::make_shared<Delivery>(item.request, std::move(result), alive);
        Director::getInstance()->performFunctionInMainThread(
            [delivery = std::move(delivery)] { delivery->deliver(); });
    }
}

namespace {

std::size_t headerLine(char* data, std::size_t size, std::size_t count, void* userdata) {
    auto* state = static_cast<std::pair<std::vector<char>*, bool*>*>(userdata);
    std::size_t n = size * count;
    state->first->insert(state->first->end(), data, data + n);
    if (n >= 11 && strncasecmp(data, "set-cookie:", 11) == 0) *state->second = true;
    return n;
}

} // namespace

void HttpClient::Worker::switchCookieFile(const std::string& file) {
    if (file == loadedCookieFile) return;
    flushCookies();
    if (!loadedCookieFile.empty()) curl_easy_setopt(easy, CURLOPT_COOKIELIST, "ALL");
    if (file.empty()) {
        curl_easy_setopt(easy, CURLOPT_COOKIEJAR, nullptr);
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, nullptr);
    } else {
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, file.c_str());
        curl_easy_setopt(easy, CURLOPT_COOKIEJAR, file.c_str());
    }
    loadedCookieFile = file;
}

void HttpClient::Worker::flushCookies() {
    if (!cookiesDirty || loadedCookieFile.empty()) return;
    std::lock_guard<std::mutex> lock(cookieFileMutex);
    curl_easy_setopt(easy, CURLOPT_COOKIELIST, "FLUSH");
    cookiesDirty = false;
}

bool HttpClient::Worker::perform(const Pending& item, Result& result) {
    const HttpRequest& request = *item.request;
    if (!easy) {
        result.error = "libcurl could not be set up";
        return true;
    }
    if (request.getUrl().empty()) {
        result.error = "no URL";
        return true;
    }
    if (request.getRequestType() == HttpRequest::Type::UNKNOWN) {
        result.error = "no request type";
        return true;
    }

    switchCookieFile(item.cookieFile);
    if (!commonOptionsSet || item.caFile != appliedCaFile) {
        curl_support::applyCommonOptions(easy, item.caFile);
        appliedCaFile = item.caFile;
        commonOptionsSet = true;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    bool setCookie = false;
    std::pair<std::vector<char>*, bool*> headerState{&result.header, &setCookie};
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_URL, request.getUrl().c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(item.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(item.readTimeout));
    BodySink sink{&result.body, request.getBodyLimit(), false};
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // An announced length past the limit is refused before any byte of the body.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.getBodyLimit()));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, headerLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &headerState);
    // A fresh connection, closed after the reply: the transport retries a request only on a
    // reused connection that turned out dead.
    const long once = request.isSendOnce() ? 1L : 0L;
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, once);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, once);

    curl_slist* headers = nullptr;
    for (const std::string& line : request.getHeaders()) {
        if (!validHeaderLine(line)) {
            log(LogLevel::Error, "HttpClient: header line with a line break or empty, not sent");
            continue;
        }
        headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    if (request.getRequestType() == HttpRequest::Type::POST) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.getRequestDataSize()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         request.getRequestDataSize() ? request.getRequestData() : "");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    CURLcode code = CURLE_FAILED_INIT;
    bool abandoned = false;
    if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
        int running = 1;
        while (running) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            if (!running) break;
            if (stopping) {
                abandoned = true;
                break;
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) code = msg->data.result;
        curl_multi_remove_handle(multi, easy);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, nullptr);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, nullptr);
    curl_slist_free_all(headers);
    if (abandoned) return false;

    if (setCookie) {
        cookiesDirty = true;
        flushCookies();
    }
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.code);
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.body.clear();
        result.body.shrink_to_fit();
        result.error =
            "the reply is larger than its limit of " + std::to_string(request.getBodyLimit()) + " bytes";
    } else if (code != CURLE_OK) {
        // A transfer that broke off leaves no body a caller could mistake for the reply.
        result.body.clear();
        result.error = curl_support::describe(code, errorBuffer);
    } else if (result.code < 200 || result.code > 299) {
        result.error = "HTTP status " + std::to_string(result.code);
    } else {
        result.succeed = true;
    }
    return true;
}

} // namespace engine
