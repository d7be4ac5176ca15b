#pragma once
// One reply of the HTTP client, its body parsed once, with the questions every
// reply is asked: status, error code and texts, the retry/close/login flags.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct cJSON;
namespace engine {
class HttpResponse;
class PreparedBody;
} // namespace engine

class HttpResponseCommon {
public:
    // Takes the document the worker parsed (parseBody) when there is one, else parses the body.
    explicit HttpResponseCommon(engine::HttpResponse* response);
    ~HttpResponseCommon();
    HttpResponseCommon(const HttpResponseCommon&) = delete;
    HttpResponseCommon& operator=(const HttpResponseCommon&) = delete;

    std::int64_t getResponseCode() const { return _responseCode; }
    engine::HttpResponse* getHttpResponse() const { return _response; }
    cJSON* getJsonObject() const { return _document; }
    // Hands the document over; every reader gives its default afterwards.
    cJSON* moveJsonObject();
    bool isObject() const { return _isObject; }

    int getResultCode() const;
    int getErrorCode() const;
    std::string getErrorMessage() const;
    std::string getErrorMSG() const;
    bool getRetryAble() const;
    bool getCloseAble() const;
    bool getLoginAble() const;
    std::string getStringObject(const std::string& name) const;

    // Writes the document to the debug log, secrets left out, unless parseBody already did.
    void writeToLog() const;

    // The constructor's parse of a body, for the HTTP client's worker (a request's body
    // reader): a big reply is then neither parsed nor logged in the frame that receives it.
    static std::unique_ptr<engine::PreparedBody> parseBody(const std::vector<char>& body);

private:
    const cJSON* result() const;

    cJSON* _document = nullptr;
    engine::HttpResponse* _response = nullptr;
    bool _isObject = false;
    std::int64_t _responseCode = 0;
    bool _logged = false;
};
