/*
 * Turns a reply body into one cJSON document and answers the callers' questions about it, with a
 * fixed default where a member is missing or of the wrong type. The parse runs either in
 * parseBody, whose ParsedBody then travels with the response, or in the constructor when there is
 * none left to take. From then on _document and _isObject carry the state, and a refused or empty
 * body leaves no document, so the readers fall back to their defaults. The object owns the
 * document until moveJsonObject gives it away.
 */
#include "Classes/zelklib/network/HttpResponseCommon.h"

#include <cjson/cJSON.h>

#include <utility>

#include "Classes/zelklib/network/LogRedaction.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"
#include "engine/network/HttpResponse.h"

namespace {
// A NUL byte, or a \u0000 escape, would cut a text short where every reader of it looks
// (an order number "O1\u0000X" read as "O1"): such a reply is refused whole.
bool holdsNul(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') return true;
        if (data[i] != '\\' || i + 1 >= size) continue;
        if (data[i + 1] == 'u' && i + 5 < size && data[i + 2] == '0' && data[i + 3] == '0' &&
            data[i + 4] == '0' && data[i + 5] == '0')
            return true;
        ++i; // the escaped character is not the start of another escape
    }
    return false;
}

// Asked before writeDocument, because redacting copies and prints the whole document.
bool logsDebug() {
    return engine::getLogLevel() <= engine::LogLevel::Debug;
}

// What parseBody made on the worker; the first reply built on it takes the document.
class ParsedBody final : public engine::PreparedBody {
public:
    // Frees a document that no reply took; the constructor leaves null here when it takes one.
    ~ParsedBody() override {
        if (document) cJSON_Delete(document);
    }
    // Set by the first reply built on this body. A second one on the same response finds it set
    // and parses the raw bytes itself.
    bool taken = false;
    // Carries the refusal to the constructor, which logs it without scanning the body again.
    bool nul = false;
    bool logged = false;
    cJSON* document = nullptr;
};

// Secrets left out.
void writeDocument(const cJSON* document) {
    engine::log(engine::LogLevel::Debug, "\n服务器返回:\n%s", LogRedaction::redactedJson(document).c_str());
}

// With no hook set the key itself comes back, so the text shown would be "10273".
std::string languageText(const std::string& key) {
    const auto& lookup = GameHooks::get().languageText;
    return lookup ? lookup(key) : key;
}
} // namespace

HttpResponseCommon::HttpResponseCommon(engine::HttpResponse* response) : _response(response) {
    // A null response keeps code 0 and no document, so getResultCode gives 4.
    if (!response) return;
    _responseCode = response->getResponseCode();
    // The cast gives null when nothing was prepared or when the prepared body is of another type;
    // both go on to the parse below.
    if (auto* parsed = dynamic_cast<ParsedBody*>(response->getPreparedBody()); parsed && !parsed->taken) {
        parsed->taken = true;
        if (parsed->nul) {
            engine::log(engine::LogLevel::Error, "reply refused: a text in it holds a NUL character");
            return;
        }
        // Ownership moves here. Leaving the pointer in the ParsedBody would make both destructors
        // delete the same document.
        _document = std::exchange(parsed->document, nullptr);
        // A reply that is an array or a bare value is kept and getJsonObject returns it, but the
        // member readers treat it as having no members.
        _isObject = _document && cJSON_IsObject(_document);
        _logged = parsed->logged;
        return;
    }
    const std::vector<char>* body = response->getResponseData();
    if (body->empty()) return;
    if (holdsNul(body->data(), body->size())) {
        engine::log(engine::LogLevel::Error, "reply refused: a text in it holds a NUL character");
        return;
    }
    _document = CCJSONConverter::parse(body->data(), body->size());
    _isObject = _document && cJSON_IsObject(_document);
}

HttpResponseCommon::~HttpResponseCommon() {
    if (_document) cJSON_Delete(_document);
}

std::unique_ptr<engine::PreparedBody> HttpResponseCommon::parseBody(const std::vector<char>& body) {
    auto parsed = std::make_unique<ParsedBody>();
    // An empty body still yields a ParsedBody, without a document; the constructor takes it and
    // has nothing left to parse.
    if (body.empty()) return parsed;
    if (holdsNul(body.data(), body.size())) {
        parsed->nul = true;
        return parsed;
    }
    parsed->document = CCJSONConverter::parse(body.data(), body.size());
    // A big reply's line takes as long to write as its parse: not in a frame either.
    if (parsed->document && logsDebug()) {
        writeDocument(parsed->document);
        parsed->logged = true;
    }
    return parsed;
}

void HttpResponseCommon::writeToLog() const {
    if (_document && !_logged && logsDebug()) writeDocument(_document);
}

// The caller must release the result with cJSON_Delete. Clearing _isObject along with the pointer
// keeps the readers from looking into a null document.
cJSON* HttpResponseCommon::moveJsonObject() {
    cJSON* d = _document;
    _document = nullptr;
    _isObject = false;
    return d;
}

// _isObject is true only while a document is held, so this one test also covers null.
const cJSON* HttpResponseCommon::result() const {
    if (!_isObject) return nullptr;
    const cJSON* r = cJSON_GetObjectItemCaseSensitive(_document, "result");
    return cJSON_IsObject(r) ? r : nullptr;
}

// A reply without a numeric status gives 4, so it can't be mistaken for status 0.
int HttpResponseCommon::getResultCode() const {
    if (!_isObject) return 4;
    const cJSON* s = cJSON_GetObjectItemCaseSensitive(_document, "status");
    return cJSON_IsNumber(s) ? s->valueint : 4;
}

// The cJSON type tests answer false for null, so a missing result and a missing errorCode both end
// at -1.
int HttpResponseCommon::getErrorCode() const {
    const cJSON* r = result();
    const cJSON* c = r ? cJSON_GetObjectItemCaseSensitive(r, "errorCode") : nullptr;
    return cJSON_IsNumber(c) ? c->valueint : -1;
}

std::string HttpResponseCommon::getErrorMessage() const {
    const cJSON* r = result();
    const cJSON* m = r ? cJSON_GetObjectItemCaseSensitive(r, "errorMessage") : nullptr;
    return cJSON_IsString(m) && m->valuestring ? m->valuestring : "";
}

// The fallback key tells how far the reading got: 10273 for a reply that is no object, 10272 for
// one without a result object, 10271 for a result without a text errorMsg. An empty errorMsg is
// returned as it is.
std::string HttpResponseCommon::getErrorMSG() const {
    if (!_isObject) return languageText("10273");
    const cJSON* r = result();
    if (!r) return languageText("10272");
    const cJSON* m = cJSON_GetObjectItemCaseSensitive(r, "errorMsg");
    if (cJSON_IsString(m) && m->valuestring) return m->valuestring;
    return languageText("10271");
}

bool HttpResponseCommon::getRetryAble() const {
    const cJSON* r = result();
    return r && cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(r, "retryAble"));
}

bool HttpResponseCommon::getCloseAble() const {
    const cJSON* r = result();
    return r && cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(r, "closeAble"));
}

// For example, loginAble false alone gives true, while loginAble false with retryAble true gives
// false.
bool HttpResponseCommon::getLoginAble() const {
    const cJSON* r = result();
    if (!r) return true;
    const cJSON* l = cJSON_GetObjectItemCaseSensitive(r, "loginAble");
    if (!cJSON_IsBool(l)) return true; // missing or of the wrong type
    // A false loginAble counts only together with closeAble or retryAble.
    if (getCloseAble() || getRetryAble() || cJSON_IsTrue(l)) return cJSON_IsTrue(l);
    return true;
}

// Looks at the top level of the reply, not inside "result" as the error readers do.
std::string HttpResponseCommon::getStringObject(const std::string& name) const {
    if (!_isObject) return "";
    const cJSON* s = cJSON_GetObjectItemCaseSensitive(_document, name.c_str());
    return cJSON_IsString(s) && s->valuestring ? s->valuestring : "";
}
