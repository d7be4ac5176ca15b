#pragma once
// One request for the HTTP client: address, method, body, header lines, a tag and
// user data for the caller, and the callback that gets the reply on the main thread.
// A request must not be changed once it has been sent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;
class PreparedBody;

using ccHttpRequestCallback = std::function<void(HttpClient*, HttpResponse*)>;
// Runs on the client's worker once the transfer is over (the body may be empty), before the
// reply goes to the main thread: what it makes of the body (a parse) reaches the callback
// with the response instead of stalling the frame that delivers it. It may touch nothing
// the main thread uses.
using HttpBodyReader = std::function<std::unique_ptr<PreparedBody>(const std::vector<char>& body)>;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, UNKNOWN };

    // Reference count 1; the caller releases it once sent (the client keeps its own).
    HttpRequest() = default;
    ~HttpRequest() override = default;
    // Autoreleased, for callers that do not keep it.
    static HttpRequest* create();
    bool init() { return true; }

    void setRequestType(Type type) { _requestType = type; }
    Type getRequestType() const { return _requestType; }

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }

    // The body, copied; a POST without data sends an empty body.
    void setRequestData(const char* buffer, std::size_t len);
    char* getRequestData() { return _requestData.empty() ? nullptr : _requestData.data(); }
    const char* getRequestData() const { return _requestData.empty() ? nullptr : _requestData.data(); }
    std::size_t getRequestDataSize() const { return _requestData.size(); }

    // Whole header lines such as "User-Agent: x/1".
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }

    // Not owned: the caller keeps it alive until the reply has been handled.
    void setUserData(void* userData) { _userData = userData; }
    void* getUserData() const { return _userData; }

    void setResponseCallback(const ccHttpRequestCallback& callback) { _callback = callback; }
    const ccHttpRequestCallback& getCallback() const { return _callback; }

    void setBodyReader(HttpBodyReader reader) { _bodyReader = std::move(reader); }
    const HttpBodyReader& getBodyReader() const { return _bodyReader; }

    // Sent once on a connection of its own: a kept-alive connection the server has already
    // closed would otherwise make the transport send the request a second time unasked,
    // which a request that spends what was paid for must never be.
    void setSendOnce(bool once) { _sendOnce = once; }
    bool isSendOnce() const { return _sendOnce; }

    // The most bytes the reply's body may bring. The client checks it as the bytes arrive:
    // past it the transfer ends there and the reply fails (no body), so an endless answer
    // never fills memory. Default: what a configuration text may weigh.
    static constexpr std::size_t kDefaultBodyLimit = 8u << 20;
    void setBodyLimit(std::size_t bytes) { _bodyLimit = bytes; }
    std::size_t getBodyLimit() const { return _bodyLimit; }

private:
    Type _requestType = Type::UNKNOWN;
    std::string _url;
    std::vector<char> _requestData;
    std::vector<std::string> _headers;
    std::string _tag;
    void* _userData = nullptr;
    ccHttpRequestCallback _callback;
    HttpBodyReader _bodyReader;
    bool _sendOnce = false;
    std::size_t _bodyLimit = kDefaultBodyLimit;
};

} // namespace engine
