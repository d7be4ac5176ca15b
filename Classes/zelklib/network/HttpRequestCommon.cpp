/*
 * Sends requests to the game server and plain GETs by full address, one at a time, and hands each
 * reply to member-function callbacks of the sender. request and requestForGet refuse while an
 * entry is queued; otherwise they queue an entry, send, and count the request through inQueue,
 * which locks the application. checkRequestTime, fed with elapsed time, fires the start callback
 * when a request has been out for a second. The reply arrives in callCallback, which runs the
 * reply callback, removes the entry and lets outQueue unlock the application and fire the end
 * callback.
 */
#include "Classes/zelklib/network/HttpRequestCommon.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <exception>

#include "Classes/zelklib/network/HttpResponseCommon.h"
#include "Classes/zelklib/network/LogRedaction.h"
#include "Classes/zelklib/network/RequestPlatform.h"
#include "Classes/zelklib/network/RequestSigning.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace {

// Stands between the API path and the number in a tag. canBeProcessing recognises queue tags by
// it, so it should not occur in tags set for other purposes.
constexpr const char* kTagMark = "&=%";
// Sent when createRequestTimeString gives an empty string, so that the time field is never blank.
constexpr const char* kFallbackRequestTime = "20251210150626";

// Every occurrence of from, scanning left to right and resuming after each insertion.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::string format(const char* fmt, long long v) {
    // Room for the longest 64-bit decimal, 20 characters with its sign, plus the terminator. The
    // format has to consume exactly one long long.
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

} // namespace

namespace {
HttpRequestCommon* s_httpRequestCommon = nullptr;
} // namespace

// Built on first use. After destroyInstance the next call builds a new instance with an empty
// queue.
HttpRequestCommon* HttpRequestCommon::getInstance() {
    if (!s_httpRequestCommon) s_httpRequestCommon = new HttpRequestCommon();
    return s_httpRequestCommon;
}

void HttpRequestCommon::destroyInstance() {
    if (!s_httpRequestCommon) return;
    // The requests still queued are the instance's own; none of them is answered now.
    for (RequestQueue* entry : s_httpRequestCommon->_queue)
        entry->release();
    // The entries have just been released, so the queue must not keep their pointers.
    s_httpRequestCommon->_queue.clear();
    s_httpRequestCommon->release();
    s_httpRequestCommon = nullptr;
}

HttpRequestCommon::HttpRequestCommon() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // These settings go to the shared HttpClient, so they hold for everything sent through it, not
    // only for requests made here.
    client->setTimeoutForRead(50);
    client->setTimeoutForConnect(15);
    client->enableCookies(nullptr);
}

std::string HttpRequestCommon::getConnectURL(const std::string& path) const {
    const GameHooks& hooks = GameHooks::get();
    std::string url = GameHooks::text(hooks.serverDomain) + GameHooks::text(hooks.appName) + "/" + path;
    replaceAll(url, "//", "/");
    replaceAll(url, "https:/", "https://");
    replaceAll(url, "http:/", "http://");
    return url;
}

std::string HttpRequestCommon::makeTag(const std::string& apiPath) const {
    char number[8];
    // Pads to four digits, so 100 is written as 0100. Together with the milliseconds this tells
    // apart two requests for the same path.
    std::snprintf(number, sizeof number, "%04d", RequestPlatform::getRandom(100, 9999));
    return apiPath + kTagMark +
           std::to_string(static_cast<long long>(RequestPlatform::getTimeMilliSeconds())) + number;
}

RequestQueue* HttpRequestCommon::enqueue(const std::string& apiPath, engine::Ref* target,
                                         SEL_HttpResponseHandler replyCallback,
                                         engine::SEL_CallFunc startCallback,
                                         engine::SEL_CallFunc endCallback) {
    // The queue holds the creation reference. It is given up in callCallback once the reply is
    // handled, or in destroyInstance.
    auto* entry = new RequestQueue();
    entry->tag = makeTag(apiPath);
    entry->target = target;
    entry->replyCallback = replyCallback;
    entry->startCallback = startCallback;
    entry->endCallback = endCallback;
    _queue.push_back(entry);
    return entry;
}

bool HttpRequestCommon::request(const std::string& apiPath, const std::string& body, bool directGet,
                                engine::Ref* target, SEL_HttpResponseHandler replyCallback,
                                engine::SEL_CallFunc startCallback, engine::SEL_CallFunc endCallback) {
    // False means that nothing was sent or queued and no callback will come; the caller has to try
    // again later.
    if (!_queue.empty()) return false;

    auto* req = new engine::HttpRequest();
    if (directGet) {
        // Here apiPath is the complete address. The body is ignored, and no tag or headers are
        // set.
        req->setUrl(apiPath);
        req->setRequestType(engine::HttpRequest::Type::GET);
        // A text of another service (the terms and their version): a configuration's weight.
        req->setBodyLimit(kDirectGetBodyLimit);
    } else {
        req->setBodyLimit(kReplyBodyLimit);
        // The added slash makes the address end in one; if apiPath already ends in a slash,
        // getConnectURL merges the two.
        req->setUrl(getConnectURL(apiPath + "/"));
        req->setRequestType(engine::HttpRequest::Type::POST);
        // Every call to the game server leaves once, on a connection of its own. Over a
        // kept-alive connection the server had closed, the transport would send it again
        // unasked: the server would take a finish or an exchange twice, and the request
        // layer's own resend on the next line, which counts what it sent, would never see
        // the failure.
        req->setSendOnce(true);
    }
    req->setResponseCallback([this](engine::HttpClient* c, engine::HttpResponse* r) { myCallBack(c, r); });
    req->setBodyReader(&HttpResponseCommon::parseBody);

    // Queued before sending, so that the entry is at the front when the reply looks for it.
    RequestQueue* entry = enqueue(apiPath, target, replyCallback, startCallback, endCallback);

    if (!directGet) {
        req->setTag(entry->tag);
        PostData map;
        // The basic fields go in first, and addPostData does not overwrite them: a body that
        // carries its own "uuid" cannot replace the real one.
        makeBasicPostData(&map);
        addPostData(&map, body.c_str());
        // This text is only for the log and passes through the redaction first. The data sent is
        // serialised from the same map by getPostDataString.
        std::string param = picojson::value(map).serialize();
        engine::log(engine::LogLevel::Debug, "\n客户端请求的URL:\n %s?param=%s\n", req->getUrl().c_str(),
                    LogRedaction::redactedJson(param).c_str());
        std::string data = getPostDataString(map);
        req->setRequestData(data.data(), data.size());
        req->setHeaders(createRequestHeader());
    }
    engine::HttpClient::getInstance()->send(req);
    // Drops the reference from new; the request is not touched here after this.
    req->release();
    inQueue();
    return true;
}

bool HttpRequestCommon::requestForGet(const std::string& baseUrl, const std::string& apiPath,
                                      const std::string&, engine::Ref* target,
                                      SEL_HttpResponseHandler replyCallback,
                                      engine::SEL_CallFunc startCallback, engine::SEL_CallFunc endCallback) {
    if (!_queue.empty()) return false;
    std::string time = RequestPlatform::createRequestTimeString();
    if (time.empty()) time = kFallbackRequestTime;

    auto* req = new engine::HttpRequest();
    // The time makes the address differ from one request to the next. The unnamed third parameter
    // plays no part.
    req->setUrl(baseUrl + apiPath + "?t=" + time);
    req->setRequestType(engine::HttpRequest::Type::GET);
    req->setBodyLimit(kReplyBodyLimit);
    req->setResponseCallback(
        [this](engine::HttpClient* c, engine::HttpResponse* r) { myCallBackForResource(c, r); });
    req->setBodyReader(&HttpResponseCommon::parseBody);

    RequestQueue* entry = enqueue(apiPath, target, replyCallback, startCallback, endCallback);

    req->setTag(entry->tag);
    req->setHeaders(createRequestHeader());
    engine::HttpClient::getInstance()->send(req);
    req->release();
    inQueue();
    return true;
}

// Detaches a target without removing its entries. The reply must still find its entry, since
// handling it is what lowers the in-flight count and unlocks the application; callCallback then
// skips the reply callback.
bool HttpRequestCommon::unbind(engine::Ref* target) {
    bool found = false;
    for (RequestQueue* e : _queue) {
        if (e->target != target) continue;
        e->target = nullptr;
        e->replyCallback = nullptr;
        e->startCallback = nullptr;
        e->endCallback = nullptr;
        found = true;
    }
    return found;
}

void HttpRequestCommon::checkRequestTime(float dt) {
    if (_inFlight == 0) return;
    _elapsed += dt;
    // With ticks of 0.25 the fourth one reaches the limit. A request answered sooner never fires
    // its start callback, though its end callback still runs.
    if (_elapsed >= 1.0f) callConnectionCallback();
}

void HttpRequestCommon::callConnectionCallback() {
    // Later ticks stop here. The flag is set even if there was no one to call, and is cleared when
    // the request ends.
    if (_startNotified) return;
    if (!_queue.empty()) {
        RequestQueue* e = _queue.front();
        engine::Ref* target = e->target;
        engine::SEL_CallFunc cb = e->startCallback;
        if (target && cb) {
            // Cleared before the call, so the same entry cannot fire it twice.
            e->startCallback = nullptr;
            (target->*cb)();
        }
    }
    _startNotified = true;
}

bool HttpRequestCommon::isQueued(const engine::Ref* target) const {
    // Unbound entries have a null target, so without this check a null argument would match them.
    if (!target) return false;
    for (const RequestQueue* entry : _queue)
        if (entry->target == target) return true;
    return false;
}

void HttpRequestCommon::inQueue() {
    // The clock restarts only when nothing else is in flight.
    if (_inFlight == 0) _elapsed = 0.f;
    ++_inFlight;
    ApplicationManager::getInstance()->lock();
}

void HttpRequestCommon::outQueue(RequestQueue* entry) {
    --_inFlight;
    if (_inFlight <= 0) {
        _inFlight = 0;
        // The count and the lock are settled before the end callback, so that callback may send a
        // new request, which then takes its own lock and count.
        ApplicationManager::getInstance()->unLock();
        callConnectionEndCallback(entry);
        _elapsed = 0.f;
    }
}

void HttpRequestCommon::callConnectionEndCallback(RequestQueue* entry) {
    engine::Ref* target = entry ? entry->target : nullptr;
    engine::SEL_CallFunc cb = entry ? entry->endCallback : nullptr;
    if (target && cb) {
        entry->endCallback = nullptr;
        (target->*cb)();
    }
    // Reset after the callback, so a request sent from it starts with its start notice still due.
    _startNotified = false;
}

void HttpRequestCommon::myCallBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (canBeProcessing(response)) callCallback(this, response);
}

void HttpRequestCommon::myCallBackForResource(engine::HttpClient*, engine::HttpResponse* response) {
    if (canBeProcessing(response)) callCallback(this, response);
}

bool HttpRequestCommon::canBeProcessing(engine::HttpResponse* response) const {
    const std::string tag =
        response && response->getHttpRequest() ? response->getHttpRequest()->getTag() : "";
    // Direct GETs carry no tag and are let through. A tagged reply has to match the front entry,
    // so a late one cannot complete another sender's request. An empty queue passes as well, but
    // callCallback then returns at once.
    if (tag.find(kTagMark) == std::string::npos) return true;
    return _queue.empty() || _queue.front()->tag == tag;
}

void HttpRequestCommon::callCallback(engine::Ref* sender, engine::HttpResponse* response) {
    if (_queue.empty()) return;
    // The entry stays in the queue while the reply callback runs, so a request made inside that
    // callback is refused. The end callback, run after the removal, can send.
    RequestQueue* entry = _queue.front();
    // The entry stays alive through the callback even if the target sends again.
    entry->retain();
    // Member selectors are called through locals (GCC's sanitizer build misreads them in place).
    engine::Ref* target = entry->target;
    SEL_HttpResponseHandler reply = entry->replyCallback;
    if (target && reply) {
        (target->*reply)(sender, response);
    } else {
        // The sender is gone; only the request token is kept.
        HttpResponseCommon reply(response);
        std::string token = reply.getStringObject("requestTokenKey");
        // An empty token is not stored, so a reply without one leaves the current token in place.
        if (!token.empty()) RequestPlatform::setRequestToken(token);
    }
    // Looked up by pointer and not simply taken from the front, because the callback has run in
    // between.
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        if (*it == entry) {
            _queue.erase(it);
            entry->release();
            break;
        }
    }
    // Uses the entry for its end callback, so the extra reference is given up only afterwards.
    outQueue(entry);
    entry->release();
}

void HttpRequestCommon::makeBasicPostData(PostData* map) {
    if (!map) return;
    // Every value becomes a JSON string, numbers included: a build code of 42 is sent as "42".
    auto put = [map](const char* key, const std::string& value) { (*map)[key] = picojson::value(value); };
    put("api", RequestPlatform::getAppName());
    put("accountId", RequestPlatform::getAccountIdText());
    put("uuid", RequestPlatform::getUUID());
    put("appVersion", RequestPlatform::getVersionString());
    put("resourceVersion", RequestPlatform::getResourceVersion());
    put("buildVersion", format("%lld", RequestPlatform::getVersionCode()));
    put("masterVersion", RequestPlatform::getMasterVersion());
    put("deviceName", RequestPlatform::getDeviceString());
    put("OSVersion", RequestPlatform::getOSVersionString());
    std::string time = RequestPlatform::createRequestTimeString();
    put("requestTime", time.empty() ? kFallbackRequestTime : time);
    put("checkKey", RequestPlatform::createCheckKey(time));
    put("clientOffset",
        format("%lld", static_cast<long long>(GameHooks::number(GameHooks::get().clientOffset))));
    put("qoro_userid", RequestPlatform::getPublisherUserId());
    put("qoro_serverid", format("%lld", GameHooks::number(GameHooks::get().gameServerId, 1LL)));
    put("channelid", format("%lld", RequestPlatform::getChannelId()));
    put("channelname", RequestPlatform::getChannelName());
    put("sdkName", RequestPlatform::getPublisherUserName());
    put("sdkSex", "3");
    put("sdkDeviceInfo", RequestPlatform::getSdkDeviceUuid() + ";" + RequestPlatform::getDeviceString() +
                             " / ;" + RequestPlatform::getSdkDeviceName() + ";" +
                             RequestPlatform::getAppBundleID());
    const std::string& loginKey = RequestPlatform::getLoginKey();
    // Without a login the key is left out altogether and not sent empty.
    if (!loginKey.empty()) put("loginKey", loginKey);
}

// Merges the fields of a JSON object into the map. Null or empty text adds nothing; text that does
// not parse, or parses to something other than an object, such as [1], is logged and skipped, and
// the request still goes out with its basic fields.
void HttpRequestCommon::addPostData(PostData* map, const char* json) {
    if (!map || !json || !*json) return;
    picojson::value v;
    std::string err;
    try {
        err = picojson::parse(v, json);
    } catch (const std::exception& e) {
        err = e.what(); // picojson throws on numbers beyond a double's range
        if (err.empty()) err = "number out of range";
    }
    if (!err.empty() || !v.is<picojson::object>()) {
        engine::log(engine::LogLevel::Error, "request body is not a JSON object (%s); not added",
                    err.c_str());
        return;
    }
    for (const auto& [key, value] : v.get<picojson::object>())
        map->emplace(key, value);
}

std::string HttpRequestCommon::getPostDataString(const PostData& map) {
    std::string param = picojson::value(map).serialize();
    // The hash is taken over the serialised text before URL encoding, so both parts must come from
    // the same string; any change to the map has to happen before this call.
    std::string hash = RequestSigning::requestHash(param);
    return "param=" + RequestPlatform::urlEncode(param) + "&hash=" + RequestPlatform::urlEncode(hash);
}

std::vector<std::string> HttpRequestCommon::createRequestHeader() const {
    std::string ua = createUserAgent();
    // Without a client name no header line is added at all, instead of one with a blank value.
    if (ua.empty()) return {};
    return {"User-Agent: " + ua};
}

std::string HttpRequestCommon::createUserAgent() const {
    if (_clientName.empty()) return "";
    return _clientName + "/" + RequestPlatform::getVersionString();
}
