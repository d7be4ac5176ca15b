#pragma once
// The engine's HTTP client: one worker thread moves the bytes with libcurl, one
// request at a time in the order they were sent, and every reply is handed to the
// main thread through the director's queue, in the same order.
//
// Requests are sent, and replies and cookies read, on the main thread only.
// destroyInstance() stops the worker: the transfer in flight is aborted, requests
// not yet answered and replies not yet delivered are dropped without a callback.
// Destroy the client before the director.
#include <memory>
#include <string>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class HttpClient {
public:
    static HttpClient* getInstance();
    static void destroyInstance();
    // While the engine shuts down nothing is sent: a screen taken down with the director
    // may still ask for a reply that nobody would receive, on a worker nobody would join
    // before the process's statics go. shutdownEngine() sets it for its own span.
    static void setRefusingRequests(bool refusing);

    // Queues the request (the client keeps a reference until the reply has been
    // delivered). Time-outs, cookie file and CA file are those set at this call.
    void send(HttpRequest* request);
    // Requests sent whose reply has not reached its callback yet. Tests use it to run
    // no frame while a loopback reply is on its way, so that their frame counts do not
    // depend on how busy the machine is.
    std::size_t getUnansweredCount() const;

    // Seconds; 0 means no limit. Defaults: connect 15 s, read 50 s. The read
    // time-out bounds the whole transfer of one request.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const { return _timeoutForConnect; }
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const { return _timeoutForRead; }

    // Keeps cookies in the given file (read at the next request, written whenever a
    // reply sets a cookie). Null or empty: "cookieFile.txt" in the file utilities'
    // writable path.
    void enableCookies(const char* cookieFile);
    // Empty while cookies are off.
    const std::string& getCookieFilename() const { return _cookieFilename; }

    // "name=value" of the cookies in the cookie file that belong to the URL, joined
    // by ";", in file order. A cookie belongs to a URL when the URL's host is its domain
    // (or a sub-domain of a domain cookie); a secure cookie only to an https URL. Path
    // and expiry are not looked at.
    std::string getCookiesForUrl(const std::string& url);

    // Server certificates are always verified; this sets the file of trusted CA
    // certificates (PEM). Empty: the system's bundle.
    void setSSLVerification(const std::string& caFile) { _sslCaFilename = caFile; }
    const std::string& getSSLVerification() const { return _sslCaFilename; }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Worker;

    HttpClient();
    ~HttpClient();

    int _timeoutForConnect = 15;
    int _timeoutForRead = 50;
    std::string _cookieFilename;
    std::string _sslCaFilename;

    // Set false on the main thread when the client goes away; replies still in the
    // director's queue then drop their request without a callback.
    std::shared_ptr<bool> _alive;
    std::unique_ptr<Worker> _worker;
};

} // namespace engine
