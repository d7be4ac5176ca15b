#pragma once
// The reply to one request: whether it succeeded, the HTTP status, the body, the
// raw header block as received (status line and every header line) and an error
// text. It keeps its request, so the caller can read the tag and user data.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpRequest;

// What a request's body reader made of the reply's body on the client's worker
// (HttpRequest::setBodyReader): the reader's own type, owned by the response.
class PreparedBody {
public:
    virtual ~PreparedBody() = default;
};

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

    // Null when the request has no body reader or the reader made nothing of the body.
    PreparedBody* getPreparedBody() const { return _preparedBody.get(); }
    void setPreparedBody(std::unique_ptr<PreparedBody> prepared) { _preparedBody = std::move(prepared); }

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
    std::unique_ptr<PreparedBody> _preparedBody;
};

} // namespace engine
