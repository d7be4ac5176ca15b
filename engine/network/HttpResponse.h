#pragma once
// The reply to one request: whether it succeeded, the HTTP status, the body, the
// raw header block as received (status line and every header line) and an error
// text. It keeps its request, so the caller can read the tag and user data.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpRequest;

class HttpResponse : public Ref {
public:
    // Keeps a reference to the request (which may be null).
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }

    // True only when the transfer completed and the server answered 2xx.
    bool isSucceed() const { return _succeed; }
    void setSucceed(bool succeed) { _succeed = succeed; }

    // The server's status code; 0 when no answer arrived.
    long getResponseCode() const { return _responseCode; }
    void setResponseCode(long code) { _responseCode = code; }

    std::vector<char>* getResponseData() { return &_responseData; }
    void setResponseData(std::vector<char> data) { _responseData = std::move(data); }

    std::vector<char>* getResponseHeader() { return &_responseHeader; }
    void setResponseHeader(std::vector<char> header) { _responseHeader = std::move(header); }

    // Empty when the request succeeded.
    const char* getErrorBuffer() const { return _errorBuffer.c_str(); }
    void setErrorBuffer(const std::string& error) { _errorBuffer = error; }

private:
    HttpRequest* _request = nullptr;
    bool _succeed = false;
    long _responseCode = 0;
    std::vector<char> _responseData;
    std::vector<char> _responseHeader;
    std::string _errorBuffer;
};

} // namespace engine
