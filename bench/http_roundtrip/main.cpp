// 1,000 POSTs of a 1 KB body to a loopback server, one at a time, through the
// engine's HTTP client (the frame loop collects each reply) and through a bare
// libcurl loop on one easy handle. The last line is the ratio of the wall times.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"

namespace {

// Each round sends this many requests per client; the printed microseconds per POST divide by it
// too.
constexpr int kRequests = 1000;
// An odd count gives the sorted ratios a true middle: 31 / 2 is index 15, with 15 ratios on either
// side.
constexpr int kRounds = 31;

// A small keep-alive HTTP/1.1 server: reads each request with its body and
// answers "ok", so both clients meet the same, cheap server.
class LoopbackServer {
public:
    // The port stays 0 in the zeroed address, so the kernel picks a free one and getsockname reads
    // it back for url(). The socket already listens before the accept thread starts, so a client
    // may connect as soon as the constructor returns.
    LoopbackServer() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(_fd, 64) != 0) {
            std::perror("loopback server");
            std::exit(1);
        }
        socklen_t len = sizeof addr;
        getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _acceptor = std::thread([this] { acceptLoop(); });
    }
    // The order matters: shutting the listening socket down wakes the blocked accept, and joining
    // the acceptor means no connection is added while the lists are walked. Shutting the client
    // sockets down then ends the reads their threads block in. serve() takes no lock, so joining
    // under _mutex cannot deadlock.
    ~LoopbackServer() {
        _stop = true;
        shutdown(_fd, SHUT_RDWR);
        close(_fd);
        _acceptor.join();
        std::lock_guard<std::mutex> lock(_mutex);
        for (int c : _clients)
            shutdown(c, SHUT_RDWR);
        for (auto& t : _threads)
            t.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/api/echo/"; }

private:
    void acceptLoop() {
        while (!_stop) {
            int c = accept(_fd, nullptr, nullptr);
            // A failed accept ends the loop; this is also how the destructor's shutdown gets the
            // thread out.
            if (c < 0) return;
            int one = 1;
            // Without this, Nagle's algorithm could hold a small answer back until earlier data is
            // acknowledged, and that delay would enter the timings.
            setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            std::lock_guard<std::mutex> lock(_mutex);
            _clients.push_back(c);
            _threads.emplace_back([c] { serve(c); });
        }
    }
    // Runs on one connection's own thread until the peer closes or a call fails, and closes the
    // socket itself. The buffer outlives a request, so bytes read past one request's end start the
    // next.
    static void serve(int c) {
        std::string buffer;
        char chunk[8192];
        static const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";
        while (true) {
            std::size_t headEnd;
            while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
                ssize_t n = read(c, chunk, sizeof chunk);
                if (n <= 0) return close(c), void();
                buffer.append(chunk, static_cast<std::size_t>(n));
            }
            std::size_t length = 0;
            std::string head = buffer.substr(0, headEnd);
            // Header names are case-insensitive, so the search below runs on a lower-cased copy of
            // the head.
            std::transform(head.begin(), head.end(), head.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
            // The 15 skips "content-length:" itself, and strtoul skips the space after it. Without
            // the header the length stays 0 and the request ends with its head.
            if (std::size_t at = head.find("content-length:"); at != std::string::npos)
                length = std::strtoul(head.c_str() + at + 15, nullptr, 10);
            // The 4 is the blank line's "\r\n\r\n": with headEnd 150 and a 1024-byte body, the
            // request takes 150 + 4 + 1024 = 1178 bytes.
            std::size_t total = headEnd + 4 + length;
            while (buffer.size() < total) {
                ssize_t n = read(c, chunk, sizeof chunk);
                if (n <= 0) return close(c), void();
                buffer.append(chunk, static_cast<std::size_t>(n));
            }
            buffer.erase(0, total);
            if (write(c, answer.data(), answer.size()) < 0) return close(c), void();
        }
    }

    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _acceptor;
    // Guards _clients and _threads, which the accept thread fills and the destructor walks.
    std::mutex _mutex;
    std::vector<int> _clients;
    std::vector<std::thread> _threads;
};

const std::string kBody(1024, 'x');
const char* kUserAgent = "User-Agent: Orvanel/1.0.0";

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Returns the seconds for kRequests POSTs, each sent only after the reply to the one before has
// been counted. Failed replies are reported but stay in the time.
double engineRound(const std::string& url) {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    engine::Director* director = engine::Director::getInstance();
    int answered = 0;
    int failed = 0;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequests; ++i) {
        auto* request = new engine::HttpRequest();
        request->setUrl(url);
        request->setRequestType(engine::HttpRequest::Type::POST);
        request->setRequestData(kBody.data(), kBody.size());
        request->setHeaders({kUserAgent});
        // The callback holds references to this function's locals, so the round must not return
        // before the last reply has come.
        request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
            ++answered;
            if (!response->isSucceed()) ++failed;
        });
        client->send(request);
        request->release();
        // Request i is done once i + 1 replies are counted: for i = 0 the loop runs until answered
        // is 1. The yield gives the server's threads, which share this process, a chance to run.
        while (answered <= i) {
            director->mainLoop();
            std::this_thread::yield();
        }
    }
    auto took = std::chrono::steady_clock::now() - begin;
    if (failed) std::fprintf(stderr, "engine client: %d requests failed\n", failed);
    return seconds(took);
}

// Returning the full byte count tells libcurl the data was taken; a smaller count would abort the
// transfer.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// The caller's handle is reused for all requests and rounds, so libcurl can keep its connection
// open. The options are set again for each request, inside the measured time.
double curlRound(CURL* easy, const std::string& url) {
    curl_slist* headers = curl_slist_append(nullptr, kUserAgent);
    int failed = 0;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequests; ++i) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Keeps libcurl from using signals for its timeouts, which is unsuitable in a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 15L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, 50L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(kBody.size()));
        // libcurl keeps only the pointer, so the body must outlive the transfer; kBody lasts for
        // the whole process.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
        long code = 0;
        // The status is read only after a transfer that succeeded; a transport error and any
        // status but 200 both count as failed.
        if (curl_easy_perform(easy) != CURLE_OK ||
            (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code), code != 200))
            ++failed;
    }
    auto took = std::chrono::steady_clock::now() - begin;
    // libcurl does not copy the header list, so it is freed only after the round's last transfer.
    curl_slist_free_all(headers);
    if (failed) std::fprintf(stderr, "bare libcurl: %d requests failed\n", failed);
    return seconds(took);
}

} // namespace

int main() {
    engine::setLogLevel(engine::LogLevel::Warn);
    // Global set-up comes before the server starts its threads and before any other libcurl call.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    LoopbackServer server;
    const std::string url = server.url();
    CURL* easy = curl_easy_init();

    // Warm both paths (connections, threads) before measuring. Rounds alternate and
    // each round's pair is compared; the median of those ratios is the figure, so a
    // busy moment on the machine does not decide it.
    engineRound(url);
    curlRound(easy, url);
    // Starts above any real round's seconds, so the first round replaces it.
    double bestEngine = 1e9;
    double bestCurl = 1e9;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        double ours = engineRound(url);
        double bare = curlRound(easy, url);
        // The two best times may come from different rounds, so their quotient need not equal any
        // per-round ratio.
        bestEngine = std::min(bestEngine, ours);
        bestCurl = std::min(bestCurl, bare);
        ratios.push_back(ours / bare);
    }
    std::sort(ratios.begin(), ratios.end());
    curl_easy_cleanup(easy);
    // The clients go first; the server is destroyed when main returns, after they are gone.
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();

    // Seconds become milliseconds in all and microseconds per request: 0.05 s prints as 50.0 ms
    // and 50.0 us each.
    std::printf("engine client: %d POSTs in %.1f ms (%.1f us each)\n", kRequests, bestEngine * 1e3,
                bestEngine * 1e6 / kRequests);
    std::printf("bare libcurl:  %d POSTs in %.1f ms (%.1f us each)\n", kRequests, bestCurl * 1e3,
                bestCurl * 1e6 / kRequests);
    std::printf("best-of-rounds ratio: %.3f, per-round ratios %.3f .. %.3f\n", bestEngine / bestCurl,
                ratios.front(), ratios.back());
    std::printf("http_roundtrip_ratio: %.3f\n", ratios[ratios.size() / 2]);
    return 0;
}
