#pragma once
// The single front through which request objects reach the game server, the cache
// server and the asset server: one request in flight at a time under the
// application lock, the common body fields, the 1 s start notice, and replies
// delivered to the object that sent them, in order, on the main thread.
#include "Classes/zelklib/network/PicoJson.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

using SEL_HttpResponseHandler = void (engine::Ref::*)(engine::Ref* sender, engine::HttpResponse* response);
#define httpresponse_selector(_SELECTOR) static_cast<SEL_HttpResponseHandler>(&_SELECTOR)

class RequestQueue : public engine::Ref {
public:
    std::string tag;
    engine::Ref* target = nullptr; // not owned; cleared by unbind
    SEL_HttpResponseHandler replyCallback = nullptr;
    engine::SEL_CallFunc startCallback = nullptr;
    engine::SEL_CallFunc endCallback = nullptr;
};

class HttpRequestCommon : public engine::Ref {
public:
    using PostData = picojson::object; // ordered by key, byte by byte

    // The most a reply body may bring, checked as the bytes arrive (past it the transfer ends
    // on the error road): a game-server reply, which may hold the whole master data; a text
    // of another service fetched directly, as much as a configuration text may weigh.
    static constexpr std::size_t kReplyBodyLimit = 64u << 20;
    static constexpr std::size_t kDirectGetBodyLimit = 8u << 20;

    static HttpRequestCommon* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    void setClientName(const std::string& name) { _clientName = name; }
    const std::string& getClientName() const { return _clientName; }
    std::string getConnectURL(const std::string& path) const;

    // False (and nothing queued) while another request waits.
    bool request(const std::string& apiPath, const std::string& body, bool directGet, engine::Ref* target,
                 SEL_HttpResponseHandler replyCallback, engine::SEL_CallFunc startCallback,
                 engine::SEL_CallFunc endCallback);
    bool requestForGet(const std::string& baseUrl, const std::string& apiPath, const std::string& body,
                       engine::Ref* target, SEL_HttpResponseHandler replyCallback,
                       engine::SEL_CallFunc startCallback, engine::SEL_CallFunc endCallback);
    bool unbind(engine::Ref* target);
    void checkRequestTime(float dt);

    void inQueue();
    // The queue's entry of a request about to be sent, with its target and callbacks.
    RequestQueue* enqueue(const std::string& apiPath, engine::Ref* target,
                          SEL_HttpResponseHandler replyCallback, engine::SEL_CallFunc startCallback,
                          engine::SEL_CallFunc endCallback);
    void outQueue(RequestQueue* entry);
    void callConnectionCallback();
    void callConnectionEndCallback(RequestQueue* entry);
    void myCallBack(engine::HttpClient* sender, engine::HttpResponse* response);
    void myCallBackForResource(engine::HttpClient* sender, engine::HttpResponse* response);
    bool canBeProcessing(engine::HttpResponse* response) const;
    void callCallback(engine::Ref* sender, engine::HttpResponse* response);

    // The request body.
    void makeBasicPostData(PostData* map);
    void addPostData(PostData* map, const char* json);
    std::string getPostDataString(const PostData& map);
    std::vector<std::string> createRequestHeader() const;
    std::string createUserAgent() const;

    // State, for the connection indicator and tests.
    std::size_t queueSize() const { return _queue.size(); }
    // Whether a request of that sender is on its way (sent and not yet answered).
    bool isQueued(const engine::Ref* target) const;
    int getInFlightCount() const { return _inFlight; }

private:
    HttpRequestCommon();
    std::string makeTag(const std::string& apiPath) const;

    std::vector<RequestQueue*> _queue;
    int _inFlight = 0;
    float _elapsed = 0.f;
    bool _startNotified = false;
    std::string _clientName;
};
