/*
 * Implements the loopback servers, test certificates, gate and frame pump used by the network
 * tests. Each server binds a port chosen by the system and stores it before its thread starts, so
 * url() is usable once construction, or start() for LocalServer, is done. The two socket servers
 * poll in steps of 20 ms so that their loops notice the stop flag, and their destructors join the
 * thread before closing the listening socket. The pump functions run the director's main loop on
 * the calling thread, which is where reply callbacks are delivered.
 */
#include "tests/engine/network/NetworkTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/scene/Director.h"

namespace nettest {

LocalServer::LocalServer(std::unique_ptr<httplib::Server> server) : _server(std::move(server)) {}

void LocalServer::start() {
    // Sends small replies at once and does not hold them back to merge them with later data.
    _server->set_tcp_nodelay(true);
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot bind a loopback port");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Waits up to about 2 s for the accept loop, because httplib's stop() does nothing on a server
    // that is not running yet, and the destructor's join would then hang.
    for (int i = 0; i < 2000 && !_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalServer::~LocalServer() {
    // Not joinable when start() was never called or failed to bind; there is nothing to stop then.
    if (_thread.joinable()) {
        _server->stop();
        _thread.join();
    }
}

std::string LocalServer::url(const std::string& path, const char* scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(_port) + path;
}

RawServer::RawServer(std::string answer) : _answer(std::move(answer)) {
    _listenFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    if (_listenFd < 0 || bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(_listenFd, 16) != 0)
        throw std::runtime_error("cannot listen on loopback");
    socklen_t len = sizeof addr;
    getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // Started last, because run() uses the listening socket as soon as it begins.
    _thread = std::thread([this] { run(); });
}

RawServer::~RawServer() {
    _stop = true;
    // Joined before the socket is closed, so that run() never polls a descriptor number the system
    // may already have given to something else.
    _thread.join();
    close(_listenFd);
}

std::string RawServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

// Serves one connection at a time. An empty answer is not written, so the client then sees the
// connection close without a byte.
void RawServer::run() {
    while (!_stop) {
        pollfd p{_listenFd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept(_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        // Read the request head, then answer and hang up.
        std::string head;
        char buf[4096];
        // The head may arrive in several pieces, so the end marker is searched in everything read
        // so far. A second of silence, end of file or an error stops the reading, and the answer
        // is sent all the same.
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd c{fd, POLLIN, 0};
            if (poll(&c, 1, 1000) <= 0) break;
            ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        if (!_answer.empty()) {
            ssize_t ignored = write(fd, _answer.data(), _answer.size());
            (void)ignored;
        }
        shutdown(fd, SHUT_RDWR);
        close(fd);
    }
}

HangUpAfterFirstServer::HangUpAfterFirstServer() {
    _listenFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (_listenFd < 0 || bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(_listenFd, 16) != 0)
        throw std::runtime_error("cannot listen on loopback");
    socklen_t len = sizeof addr;
    getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    _thread = std::thread([this] { run(); });
}

HangUpAfterFirstServer::~HangUpAfterFirstServer() {
    _stop = true;
    _thread.join();
    close(_listenFd);
}

std::string HangUpAfterFirstServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

// A single thread polls the listener and all open connections, collects bytes for each connection,
// and acts once a whole request is there. The request count runs across connections, so only the
// very first request gets an answer.
void HangUpAfterFirstServer::run() {
    // Connections are served side by side: a client may open a new one while it keeps the
    // first alive.
    struct Connection {
        int fd;
        // Bytes received but not yet used up as a request.
        std::string in;
    };
    std::vector<Connection> connections;
    while (!_stop) {
        // Entry 0 is the listener and entry i belongs to connections[i - 1]; the loop below relies
        // on this pairing.
        std::vector<pollfd> fds{{_listenFd, POLLIN, 0}};
        for (const Connection& c : connections)
            fds.push_back({c.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), 20) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            int fd = accept(_listenFd, nullptr, nullptr);
            // Added at the end and without an entry in fds, so the pairing still holds; the new
            // connection is polled in the next round.
            if (fd >= 0) connections.push_back({fd, {}});
        }
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Connection& c = connections[i - 1];
            char buf[4096];
            ssize_t n = read(c.fd, buf, sizeof buf);
            bool hangUp = n <= 0;
            if (n > 0) c.in.append(buf, static_cast<std::size_t>(n));
            // One whole request: its head and the body its length announces.
            std::size_t end = c.in.find("\r\n\r\n");
            if (!hangUp && end != std::string::npos) {
                std::size_t length = 0;
                std::size_t at = c.in.find("Content-Length:");
                // 15 is the length of "Content-Length:". stoul skips the space after it and stops
                // at the line end. The test against end ignores the same text inside a body.
                if (at != std::string::npos && at < end) length = std::stoul(c.in.substr(at + 15));
                // The 4 covers the blank line's "\r\n\r\n". With the body "a=1" the request is
                // complete at end + 7 bytes, and anything after that stays for the next one.
                if (c.in.size() >= end + 4 + length) {
                    c.in.erase(0, end + 4 + length);
                    if (++_requests == 1) {
                        const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                        ssize_t ignored = write(c.fd, ok.data(), ok.size());
                        (void)ignored;
                    } else {
                        hangUp = true;
                    }
                }
            }
            if (hangUp) {
                shutdown(c.fd, SHUT_RDWR);
                close(c.fd);
                // Only marked here and removed after the loop, since erasing now would shift the
                // later connections away from their fds entries.
                c.fd = -1;
            }
        }
        std::erase_if(connections, [](const Connection& c) { return c.fd < 0; });
    }
    for (const Connection& c : connections)
        close(c.fd);
}

namespace {

EVP_PKEY* makeKey() {
    return EVP_EC_gen("P-256");
}

// Builds and signs a certificate that the caller must free. Without an issuer it is self-signed:
// its own name and key stand in for the issuer's.
X509* makeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool ca,
               long serial) {
    X509* cert = X509_new();
    // The stored value 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
    // Must come before the extensions, because the "hash" key identifier is computed from this
    // public key.
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
    auto add = [&](int nid, const char* value) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        // Adds a copy, so the extension is freed here.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    };
    if (ca) {
        add(NID_basic_constraints, "critical,CA:TRUE");
        add(NID_key_usage, "critical,keyCertSign,cRLSign");
        add(NID_subject_key_identifier, "hash");
    } else {
        add(NID_basic_constraints, "critical,CA:FALSE");
        add(NID_key_usage, "critical,digitalSignature");
        add(NID_ext_key_usage, "serverAuth");
        add(NID_subject_alt_name, "IP:127.0.0.1");
        add(NID_authority_key_identifier, "keyid");
    }
    // Signed last, because the signature covers all fields and extensions set above.
    X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

} // namespace

TestCertificates::TestCertificates() {
    _caKey = makeKey();
    _caCert = makeCert(_caKey, "Pelmora Test CA", nullptr, nullptr, true, 1);
    _serverKey = makeKey();
    // Needs the finished CA certificate: the issuer name and the authority key identifier are
    // taken from it.
    _serverCert = makeCert(_serverKey, "127.0.0.1", _caCert, _caKey, false, 2);
    char path[] = "/tmp/pelmora-test-ca-XXXXXX";
    // mkstemp replaces the X characters in path with the real name, so path must be a writable
    // array.
    int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot write the test CA");
    FILE* f = fdopen(fd, "w");
    PEM_write_X509(f, _caCert);
    // Closes the descriptor from mkstemp as well, and flushes the PEM text so the client can read
    // it by name.
    std::fclose(f);
    _caFile = path;
}

TestCertificates::~TestCertificates() {
    std::remove(_caFile.c_str());
    X509_free(_serverCert);
    EVP_PKEY_free(_serverKey);
    X509_free(_caCert);
    EVP_PKEY_free(_caKey);
}

void Gate::open() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _open = true;
    }
    // Notified after the lock is released, so a woken waiter does not block on it at once. The
    // gate never shuts again, so later waiters pass straight through.
    _cv.notify_all();
}

bool Gate::wait(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(_mutex);
    // The predicate covers spurious wake-ups and a gate that was opened before the wait began.
    return _cv.wait_for(lock, bound, [this] { return _open; });
}

// The condition is tested before the deadline, so one that became true in the last frame still
// counts, and one that already holds returns without running a frame.
bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound, bool runFrames) {
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (runFrames) engine::Director::getInstance()->mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void pumpFor(std::chrono::milliseconds time) {
    auto deadline = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::Director::getInstance()->mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace nettest
