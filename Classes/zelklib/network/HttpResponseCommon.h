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

    // The document as the log shows it, secrets left out; "" without one or when the log
    // drops debug lines. Made on the worker with the parse when it was there.
    std::string takeLogText();

    // The constructor's parse of a body, for the HTTP client's worker (a request's body
    // reader): a big reply is then not parsed in the frame that receives it.
    static std::unique_ptr<engine::PreparedBody> parseBody(const std::vector<char>& body);

private:
    const cJSON* result() const;

    cJSON* _document = nullptr;
    engine::HttpResponse* _response = nullptr;
    bool _isObject = false;
    std::int64_t _responseCode = 0;
    std::string _logText;
    bool _hasLogText = false;
};
