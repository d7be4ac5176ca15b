#include "Classes/zelklib/network/ConfigBase.h"

#include <cjson/cJSON.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unordered_set>
#include <vector>

#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/HttpResponseCommon.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/network/RequestPlatform.h"
#include "Classes/zelklib/network/RequestSigning.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

std::int64_t ConfigBase::_ttServerTime = 0;

namespace {
// Requests whose refusal is still to be told (main thread only); one that goes is dropped.
std::unordered_set<const ConfigBase*> s_refusing;
// Requests whose last reply was a refusal that went down the error road (main thread only).
std::unordered_set<const ConfigBase*> s_refused;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// The reply's "status" as the request objects read it: a number or a decimal text, 0 when
// there is none (a reply without one is a success).
int replyStatus(const cJSON* document) {
    const cJSON* s = cJSON_GetObjectItemCaseSensitive(document, "status");
    if (cJSON_IsNumber(s)) return s->valueint;
    if (cJSON_IsString(s) && s->valuestring) return std::atoi(s->valuestring);
    return 0;
}

// A "serverTime" whose "%Y-%m-%d" reads as a plausible date; the time after it may be
// missing or partly unreadable (strToTime counts those fields as 0).
bool hasServerDate(const std::string& text) {
    int f[3] = {0, 0, 0};
    if (std::sscanf(text.c_str(), "%d-%d-%d", &f[0], &f[1], &f[2]) != 3) return false;
    // Years past 9999 would put the seconds past what a millisecond count holds.
    return f[0] >= 1970 && f[0] <= 9999 && f[1] >= 1 && f[1] <= 12 && f[2] >= 1 && f[2] <= 31;
}

// The client reports a non-2xx answer as not succeeded too; only a transfer that
// got no complete answer counts as failed here, so that an error status with a
// JSON body is still routed by its "status".
bool transferFailed(engine::HttpResponse* response) {
    if (!response) return true;
    if (response->isSucceed()) return false;
    long code = response->getResponseCode();
    return code == 0 || (code >= 200 && code <= 299);
}

// Year, month and day of the date part of "yyyy-mm-dd ...", or false.
bool datePart(const std::string& text, int out[3]) {
    std::string date = text.substr(0, text.find(' '));
    if (date.empty()) return false;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= date.size()) {
        std::size_t dash = date.find('-', start);
        if (dash == std::string::npos) dash = date.size();
        if (dash > start) pieces.push_back(date.substr(start, dash - start));
        start = dash + 1;
    }
    if (pieces.size() < 3) return false;
    for (int i = 0; i < 3; ++i)
        out[i] = std::atoi(pieces[i].c_str());
    return true;
}
} // namespace

ConfigBase::ConfigBase() = default;

void ConfigBase::copyRequestState(const ConfigBase& other) {
    m_resultCode = other.m_resultCode;
    m_retryFlg = other.m_retryFlg;
    m_apiPath = other.m_apiPath;
    m_checkDigest = other.m_checkDigest;
    m_directGet = other.m_directGet;
    m_responseCode = other.m_responseCode;
    m_errorCode = other.m_errorCode;
    m_changeDate = other.m_changeDate;
    m_errorMessage = other.m_errorMessage;
    m_lastServerDate = other.m_lastServerDate;
    m_endEvent = other.m_endEvent;
    m_errorMSG = other.m_errorMSG;
    m_retryAble = other.m_retryAble;
    m_closeAble = other.m_closeAble;
    m_loginAble = other.m_loginAble;
}

ConfigBase::~ConfigBase() {
    PayingSend::forget(this);
    if (m_refusalPending) s_refusing.erase(this);
    s_refused.erase(this);
    // Objects that never sent (descriptions, state objects) have no timers and no queue entry.
    if (!m_sender) return;
    scheduler()->unscheduleAllForTarget(this);
    HttpRequestCommon::getInstance()->unbind(this);
}

bool ConfigBase::init() {
    return true;
}
bool ConfigBase::initWithFile(const std::string& path) {
    return loadFrom(path);
}
void ConfigBase::setup(const engine::ValueMap&) {}
engine::ValueMap ConfigBase::putBack() {
    return {};
}

bool ConfigBase::loadFrom(const std::string& fileName) {
    if (fileName.empty()) return false;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::string text = fu->getStringFromFile(fu->fullPathForFilename(fileName));
    if (!text.empty()) fromJSON(text);
    return true;
}

std::string ConfigBase::toJSON() {
    engine::ValueMap map = putBack();
    if (map.empty()) return "";
    // A request body: broken UTF-8 of a typed text must not make it no JSON.
    return CCJSONConverter::requestText(map);
}

bool ConfigBase::fromJSON(const std::string& text) {
    return fromJSON(CCJSONConverter::parse(text.data(), text.size()));
}

bool ConfigBase::fromJSON(cJSON* document) {
    if (!document) return false;
    if (!cJSON_IsObject(document)) {
        cJSON_Delete(document);
        return false;
    }
    engine::ValueMap map = CCJSONConverter::getInstance()->convertJsonToDictionary(document);
    cJSON_Delete(document);
    if (map.empty()) return false;
    setup(map);
    return true;
}

namespace {
// The first field of a body that holds a number at the 64-bit limit, or null. Readers keep
// a number that did not fit its field at the limit (docs/tables.md, PartsBaseReader): an id
// of 2^64 read as 9223372036854775807 would have the server act on another one.
const std::string* unfitField(const engine::ValueMap& map);
bool unfit(const engine::Value& v) {
    using T = engine::Value::Type;
    switch (v.getType()) {
    case T::INT64:
        return v.asInt64() == INT64_MAX || v.asInt64() == INT64_MIN;
    case T::DOUBLE:
    case T::FLOAT:
        return v.asDouble() >= 9223372036854775807.0 || v.asDouble() <= -9223372036854775808.0;
    case T::STRING: {
        const std::string& t = v.asString();
        return t == "9223372036854775807" || t == "-9223372036854775808";
    }
    case T::VECTOR:
        for (const engine::Value& e : v.asValueVector())
            if (unfit(e)) return true;
        return false;
    case T::MAP:
        return unfitField(v.asValueMap()) != nullptr;
    default:
        return false;
    }
}
const std::string* unfitField(const engine::ValueMap& map) {
    for (const auto& [key, value] : map)
        if (unfit(value)) return &key;
    return nullptr;
}

// False (and logged) while a paying send of the request is still on its way: two taps, or
// a re-send racing the reply, would have the server charge twice.
bool admitSend(const ConfigBase* request, const char* how) {
    if (!PayingSend::isInFlight(request)) return true;
    engine::log(engine::LogLevel::Warn, "request %s: %s refused, the paying request is still on its way",
                request->getApiPath().c_str(), how);
    return false;
}
} // namespace

bool ConfigBase::refuseUnfitBody(const engine::ValueMap& body) {
    if (m_directGet) return false;
    const std::string* field = unfitField(body);
    if (!field) return false;
    engine::log(engine::LogLevel::Error, "request %s: %s holds a number that did not fit its field; not sent",
                m_apiPath.c_str(), field->c_str());
    // The error road, as for a reply that could not be read: in the next frame, so that the
    // caller is not told before its send call has returned.
    m_errorCode = 0;
    m_errorMSG.clear();
    m_retryAble = false;
    m_closeAble = true;
    m_loginAble = false;
    m_refusalPending = true;
    s_refusing.insert(this);
    engine::Director::getInstance()->performFunctionInMainThread([this] {
        if (!s_refusing.erase(this)) return; // the request went before its frame
        m_refusalPending = false;
        retain(); // a delegate may let go of the request
        if (m_delegate) {
            m_delegate->eventConnectionRetryNotify(this, false);
            m_delegate->eventConnectionError(m_apiPath, this);
        }
        release();
    });
    return true;
}

bool ConfigBase::sendTo(const std::string& apiPath, bool retry, bool directGet) {
    if (apiPath.empty()) return false;
    if (!admitSend(this, "a second send")) return false;
    m_apiPath = apiPath;
    m_retryFlg = retry;
    m_directGet = directGet;
    // Only game-server replies carry the digest: a direct GET of another service (the terms,
    // a notice) has none, and checked it would mark the next game-server requests as sent
    // after a tampered reply when nothing was wrong.
    m_checkDigest = !directGet;
    m_sender = [this] { sendPost(); };
    if (!directGet && PayingSend::isPaying(this)) PayingSend::sent(this);
    m_sender();
    return !m_refusalPending;
}

void ConfigBase::sendPost() {
    // The body is made once a send: putBack may hand over what it sends.
    const engine::ValueMap body = putBack();
    const bool refused = refuseUnfitBody(body);
    if (refused) {
        PayingSend::replied(this); // nothing left: the player may send it again
        return;
    }
    std::string json;
    if (!body.empty()) json = CCJSONConverter::requestText(body);
    bool accepted = HttpRequestCommon::getInstance()->request(
        m_apiPath, json, m_directGet, this, httpresponse_selector(ConfigBase::sendCompletedHandler),
        callfunc_selector(ConfigBase::onConnectionStartCallback),
        callfunc_selector(ConfigBase::onConnectionEndCallback));
    if (accepted) {
        startRequestTimer();
    } else {
        // Another request is in flight: try again shortly.
        scheduler()->schedule(schedule_selector(ConfigBase::checkRetryRequest), this, 0.3f, false);
    }
}

void ConfigBase::sendGet(const std::string& baseUrl) {
    bool accepted = HttpRequestCommon::getInstance()->requestForGet(
        baseUrl, m_apiPath, toJSON(), this, httpresponse_selector(ConfigBase::sendCompletedHandler),
        callfunc_selector(ConfigBase::onConnectionStartCallback),
        callfunc_selector(ConfigBase::onConnectionEndCallback));
    if (accepted) startRequestTimer();
}

void ConfigBase::startRequestTimer() {
    scheduler()->unschedule(schedule_selector(ConfigBase::checkRequestTime), this);
    scheduler()->schedule(schedule_selector(ConfigBase::checkRequestTime), this, 0.1f, false);
}

bool ConfigBase::getFromCacheServer(const std::string& apiPath) {
    if (apiPath.empty()) return false;
    m_apiPath = apiPath;
    m_checkDigest = false;
    m_retryFlg = false;
    m_sender = [this] {
        const GameHooks& hooks = GameHooks::get();
        sendGet(GameHooks::text(hooks.cacheServerDomain) + GameHooks::text(hooks.appName) + "/");
    };
    m_sender();
    return true;
}

bool ConfigBase::resourceRequest(const std::string& apiPath) {
    if (apiPath.empty()) return false;
    m_apiPath = apiPath;
    m_checkDigest = false;
    m_retryFlg = false;
    m_sender = [this] { sendGet(GameHooks::text(GameHooks::get().assetDownloadUrl)); };
    m_sender();
    return true;
}

bool ConfigBase::retryRequest() {
    if (!m_sender) return false;
    if (!admitSend(this, "a re-send")) return false;
    if (!m_directGet && PayingSend::isPaying(this)) PayingSend::sent(this);
    resend();
    return !m_refusalPending;
}

void ConfigBase::resend() {
    m_resending = true;
    m_sender();
    m_resending = false;
}

bool ConfigBase::isWaitingToResend() const {
    return scheduler()->isScheduled(schedule_selector(ConfigBase::checkRetryRequest), this);
}

void ConfigBase::checkRetryRequest(float) {
    scheduler()->unschedule(schedule_selector(ConfigBase::checkRetryRequest), this);
    if (m_sender) resend();
}

void ConfigBase::checkRequestTime(float dt) {
    HttpRequestCommon::getInstance()->checkRequestTime(dt);
}

void ConfigBase::setDelegate(INetworkManager* delegate) {
    m_delegate = delegate;
}
int ConfigBase::getResultCode() {
    return m_resultCode;
}
std::int64_t ConfigBase::getResponseCode() {
    return m_responseCode;
}
int ConfigBase::getErrorCode() {
    return m_errorCode;
}
std::string ConfigBase::getErrorMessage() {
    return m_errorMessage;
}
std::string ConfigBase::getErrorMSG() {
    return m_errorMSG;
}
bool ConfigBase::getRetryAble() {
    return m_retryAble;
}
bool ConfigBase::getCloseAble() {
    return m_closeAble;
}
bool ConfigBase::getLoginAble() {
    return m_loginAble;
}

std::int64_t ConfigBase::strToTime(const std::string& text) {
    int f[6] = {0, 0, 0, 0, 0, 0};
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
    std::tm tm{};
    // Fields of a master date may be anything an int holds (-2147483648 - 1900 does not fit).
    tm.tm_year = saturate::sub(f[0], 1900);
    tm.tm_mon = saturate::sub(f[1], 1);
    tm.tm_mday = f[2];
    tm.tm_hour = f[3];
    tm.tm_min = f[4];
    tm.tm_sec = f[5];
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

bool ConfigBase::checkChangeDate(const std::string& newTime) {
    if (newTime.empty() || newTime == m_lastServerDate) return false;
    if (m_lastServerDate.empty()) {
        m_lastServerDate = newTime;
        return false;
    }
    int was[3], now[3];
    if (!datePart(m_lastServerDate, was) || !datePart(newTime, now)) return false;
    bool later = now[0] > was[0] || (now[0] == was[0] && now[1] > was[1]) ||
                 (now[0] == was[0] && now[1] == was[1] && now[2] > was[2]);
    if (!later) return false;
    m_lastServerDate = newTime;
    m_changeDate = true;
    return true;
}

bool ConfigBase::checkEventChangeDate() {
    if (!m_changeDate) return false;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ConfigBase_EventChangeDate",
                                                                               &m_lastServerDate);
    m_changeDate = false;
    return true;
}

bool ConfigBase::isResponseError(HttpResponseCommon* reply) {
    return !reply || !reply->isObject() || transferFailed(reply->getHttpResponse());
}

void ConfigBase::routeError(HttpResponseCommon& reply, bool retry) {
    m_errorCode = reply.getErrorCode();
    m_errorMSG = reply.getErrorMSG();
    m_retryAble = reply.getRetryAble();
    m_closeAble = reply.getCloseAble();
    m_loginAble = reply.getLoginAble();
    if (!m_delegate) return;
    m_delegate->eventConnectionRetryNotify(this, retry);
    m_delegate->eventConnectionError(m_apiPath, this);
    m_endEvent = false;
}

void ConfigBase::checkReplyDigest(engine::HttpResponse* response) {
    RequestPlatform::setReplyDigestMismatch(!RequestSigning::replyDigestMatches(response));
}

void ConfigBase::sendCompletedHandler(engine::Ref*, engine::HttpResponse* response) {
    // The object may be let go by a delegate inside this handler.
    retain();
    // Whatever came back, the send is over: only the player may send it again now.
    PayingSend::replied(this);
    s_refused.erase(this);
    HttpResponseCommon reply(response);
    reply.writeToLog();

    if (m_directGet) {
        m_responseCode = reply.getResponseCode();
    } else {
        m_resultCode = reply.getResultCode();
        if (m_resultCode != 0) {
            m_errorCode = reply.getErrorCode();
            m_errorMessage = reply.getErrorMessage();
        }
    }

    // A failed transfer, or a body that is not a JSON object.
    if (isResponseError(&reply)) {
        bool failed = transferFailed(response);
        engine::log(engine::LogLevel::Warn, "request %s: %s", m_apiPath.c_str(),
                    failed ? (response && *response->getErrorBuffer() ? response->getErrorBuffer()
                                                                      : "transfer failed")
                           : "reply is not a JSON object");
        routeError(reply, failed ? true : m_retryFlg);
        release();
        return;
    }

    std::string token = reply.getStringObject("requestTokenKey");
    if (!token.empty()) RequestPlatform::setRequestToken(token);

    switch (m_resultCode) {
    case 1:
        if (m_delegate) {
            m_delegate->eventConnectionMaintenance(
                CCJSONConverter::getInstance()->convertJsonToDictionary(reply.getJsonObject()));
            m_endEvent = false;
        }
        break;
    case 5:
    case 6:
    case 7:
    case 45:
    case 70:
        if (m_delegate) {
            if (m_resultCode == 5)
                m_delegate->eventConnectionUpdateApplication();
            else if (m_resultCode == 6)
                m_delegate->eventConnectionUpdateResource();
            else if (m_resultCode == 7)
                m_delegate->eventConnectionUpdateMaster(true);
            else if (m_resultCode == 45)
                m_delegate->eventConnectionReview();
            else
                m_delegate->eventConnectionUpdateMaster(false);
            m_endEvent = false;
        }
        break;
    default: {
        std::int64_t http = reply.getResponseCode();
        bool errorStatus = m_resultCode == 2 || m_resultCode == 3 || m_resultCode == 16 ||
                           m_resultCode == 34 || m_resultCode == 901;
        if (errorStatus || http < 200 || http > 299) {
            routeError(reply, m_retryFlg);
            break;
        }
        std::string serverTime = reply.getStringObject("serverTime");
        if (const auto& sync = GameHooks::get().setServerTime) sync(serverTime);
        // A reply without a readable date keeps the last time: converted, its zero fields
        // would give a time in year 0, and every term would look ended or not yet begun.
        if (hasServerDate(serverTime))
            _ttServerTime = strToTime(serverTime);
        else
            engine::log(engine::LogLevel::Warn, "%s: reply has no server date; the last time is kept",
                        m_apiPath.c_str());
        checkChangeDate(serverTime);
        if (m_checkDigest) checkReplyDigest(response);
        if (const int status = m_directGet ? 0 : replyStatus(reply.getJsonObject()); status != 0) {
            // A status the layer does not route (an explicit 4 too: servers send it for a post
            // they refuse) is a refusal, not a success: taken as one, setup would read a body
            // that grants nothing and the screen would report what the server refused as done.
            // So setup never sees it. It reaches the end handler only where the request's reader
            // says its screen reads the status; everywhere else it takes the error road.
            engine::log(engine::LogLevel::Info, "request %s: refused with status %d", m_apiPath.c_str(),
                        status);
            // The ways out, stored as any error's are but for two flags. A refusal carries no
            // closeAble, and loginAble counts as given when it is missing: read that way, an
            // ordinary "not now" would leave the player only the way back to the title and lose
            // the screen they were on. So the player can always close it and stay, and the title
            // is offered only where the server asks for it. A screen that reads the status gets
            // them too: it may still show the common error popup, which would otherwise offer no
            // button at all.
            const cJSON* refusal = cJSON_GetObjectItemCaseSensitive(reply.getJsonObject(), "result");
            m_loginAble = refusal && cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(refusal, "loginAble"));
            m_retryAble = reply.getRetryAble();
            m_closeAble = true;
            const bool read = refusalreaders::read(
                *this, CCJSONConverter::getInstance()->convertJsonToDictionary(reply.getJsonObject()));
            if (read) {
                m_endEvent = true;
            } else {
                m_errorMSG = reply.getErrorMSG();
                // An empty text would show an empty popup: the server's message stands in.
                if (m_errorMSG.empty()) m_errorMSG = m_errorMessage;
                // Without a delegate the fields alone tell of it and the end-event flag stays
                // as it was, as for any error.
                if (m_delegate) {
                    engine::log(engine::LogLevel::Warn,
                                "request %s: no screen reads status %d; shown as an error", m_apiPath.c_str(),
                                status);
                    s_refused.insert(this);
                    m_delegate->eventConnectionRetryNotify(this, m_retryFlg);
                    m_delegate->eventConnectionError(m_apiPath, this);
                    m_endEvent = false;
                }
            }
        } else if (fromJSON(reply.moveJsonObject())) {
            m_endEvent = true;
        } else if (m_delegate) {
            m_delegate->eventConnectionRetryNotify(this, true);
            m_delegate->eventConnectionError(m_apiPath, this);
            m_endEvent = false;
        }
        break;
    }
    }
    release();
}

bool refusalreaders::isRefused(const ConfigBase& request) {
    return s_refused.count(&request) != 0;
}

void ConfigBase::onConnectionStartCallback() {
    if (m_delegate) m_delegate->eventConnectionStart(m_apiPath);
}

void ConfigBase::onConnectionEndCallback() {
    if (!m_endEvent) return;
    ConfigBaseDelegate* listener = m_completionListener;
    retain();
    if (m_delegate) m_delegate->eventConnectionEnd(m_apiPath, this);
    if (listener) listener->onCompleted(this);
    release();
}
