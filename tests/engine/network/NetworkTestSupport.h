#pragma once
// Loopback servers, a test CA and a frame pump for the network tests.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// An httplib server (plain or TLS) listening on 127.0.0.1 on a free port, served
// by a thread of its own until the object goes.
class LocalServer {
public:
    explicit LocalServer(std::unique_ptr<httplib::Server> server);
    LocalServer() : LocalServer(std::make_unique<httplib::Server>()) {}
    ~LocalServer();
    httplib::Server& http() { return *_server; }
    // Starts listening; handlers are registered before this.
    void start();
    int port() const { return _port; }
    std::string url(const std::string& path, const char* scheme = "http") const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
};

// A TCP listener on 127.0.0.1 that answers every connection with the given raw
// bytes and then closes it (for answers httplib will not send, e.g. truncated ones).
class RawServer {
public:
    explicit RawServer(std::string answer);
    ~RawServer();
    int port() const { return _port; }
    std::string url(const std::string& path) const;

private:
    void run();
    std::string _answer;
    int _listenFd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// A loopback HTTP server that answers the first request it gets with a kept-alive "ok" and
// hangs up without a word on every later one, on any connection; it counts the requests
// that reached it (what a dead kept-alive connection makes a transport send again).
class HangUpAfterFirstServer {
public:
    HangUpAfterFirstServer();
    ~HangUpAfterFirstServer();
    std::string url(const std::string& path) const;
    int requests() const { return _requests.load(); }

private:
    void run();
    int _listenFd = -1;
    int _port = 0;
    std::atomic<int> _requests{0};
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// A CA and a server certificate for 127.0.0.1 signed by it, made with OpenSSL.
class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates();
    X509* serverCert() const { return _serverCert; }
    EVP_PKEY* serverKey() const { return _serverKey; }
    // The CA certificate as a PEM file (removed with the object).
    const std::string& caFile() const { return _caFile; }

private:
    EVP_PKEY* _caKey = nullptr;
    X509* _caCert = nullptr;
    EVP_PKEY* _serverKey = nullptr;
    X509* _serverCert = nullptr;
    std::string _caFile;
};

// A gate handlers wait at until the test opens it (or a bound passes).
class Gate {
public:
    void open();
    // True when opened before the time ran out.
    bool wait(std::chrono::milliseconds bound);

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _open = false;
};

// Runs frames until the condition holds or the bound passes; true when it held.
// Without runFrames it only waits. The bound only stops a hang: real transfers under the
// sanitizers on a loaded machine (one test process a core) have taken over 5 s.
bool pumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds bound = std::chrono::milliseconds(30000), bool runFrames = true);
// Runs frames for the given time (to see that nothing more arrives).
void pumpFor(std::chrono::milliseconds time);

} // namespace nettest
