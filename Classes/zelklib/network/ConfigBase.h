#pragma once
// The base of every request object: one API path of the game server, its body
// (putBack) and its reading of a successful reply (setup), with the routing of
// every reply to the delegate. Also reads JSON documents from files.
//
// A reply whose "status" is not 0 is a refusal: it never reaches setup, so that a refused
// request changes no table, flag or stored value. The delegate hears of it at its end (the
// status in getResultCode) only where a reader of refusalreaders (RefusalReaders.h) says the
// screen reads that status; otherwise as an error.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

struct cJSON;
class ConfigBase;
class HttpResponseCommon;
namespace engine {
class HttpResponse;
}

class ConfigBaseDelegate {
public:
    virtual void onCompleted(ConfigBase* request) = 0;

protected:
    ~ConfigBaseDelegate() = default;
};

class ConfigBase : public engine::Ref {
public:
    // The "serverTime" of the last successful reply, seconds since 1970 (local time).
    static std::int64_t _ttServerTime;

    ConfigBase();
    ~ConfigBase() override;

    virtual bool init();
    virtual bool initWithFile(const std::string& path);
    virtual void setup(const engine::ValueMap& map);
    virtual engine::ValueMap putBack();
    virtual bool loadFrom(const std::string& fileName);
    virtual bool sendTo(const std::string& apiPath, bool retry = false, bool directGet = false);
    virtual bool getFromCacheServer(const std::string& apiPath);
    virtual bool resourceRequest(const std::string& apiPath);
    virtual void setDelegate(INetworkManager* delegate);
    virtual int getResultCode();
    virtual std::int64_t getResponseCode();
    virtual int getErrorCode();
    virtual std::string getErrorMessage();
    virtual bool retryRequest();
    virtual bool fromJSON(const std::string& text);
    virtual bool fromJSON(cJSON* document);
    virtual std::string toJSON();
    virtual std::string getErrorMSG();
    virtual bool getRetryAble();
    virtual bool getCloseAble();
    virtual bool getLoginAble();

    void setRetryFlg(bool retry) { m_retryFlg = retry; }
    // A send the request queue refused for now, waiting to go out again.
    bool isWaitingToResend() const;
    bool isChangeDate() const { return m_changeDate; }
    const std::string& getApiPath() const { return m_apiPath; }
    INetworkManager* getDelegate() const { return m_delegate; }

    static std::int64_t strToTime(const std::string& text);
    bool checkChangeDate(const std::string& serverTime);
    bool checkEventChangeDate();
    bool isResponseError(HttpResponseCommon* reply);

    void sendCompletedHandler(engine::Ref* sender, engine::HttpResponse* response);
    void onConnectionStartCallback();
    void onConnectionEndCallback();
    void checkRetryRequest(float dt);
    void checkRequestTime(float dt);

    // Told after eventConnectionEnd; not owned. Owners clear it before letting go.
    ConfigBaseDelegate* m_completionListener = nullptr;

protected:
    // True while putBack builds the body of a re-send of the last send (a retry, or the wait
    // for the transport): a body that hands over what it sends must send it again.
    bool isResending() const { return m_resending; }

    // The outcome and flags of the last request of `other`, for a record copied from it. The
    // reference count stays; so do the delegate, the completion listener and the sender, which
    // belong to the object that sent (a copied delegate would outlive its screen, a copied
    // sender re-sends the source on a retry), and the pending-refusal mark of its delivery.
    void copyRequestState(const ConfigBase& other);

    int m_resultCode = 0;
    bool m_retryFlg = false;
    std::string m_apiPath;
    INetworkManager* m_delegate = nullptr;
    bool m_checkDigest = false;
    bool m_directGet = false;
    std::int64_t m_responseCode = 0;
    int m_errorCode = 0;
    bool m_changeDate = false;
    std::string m_errorMessage;
    std::string m_lastServerDate;
    bool m_endEvent = true;
    std::function<void()> m_sender;
    std::string m_errorMSG;
    bool m_retryAble = false;
    bool m_closeAble = false;
    bool m_loginAble = false;
    bool m_refusalPending = false;
    bool m_resending = false;

private:
    // True (and the error road taken in the next frame) when the body holds a number at the
    // 64-bit limit, which is how the readers keep one that did not fit: never sent so.
    bool refuseUnfitBody(const engine::ValueMap& body);
    void sendPost();
    void resend();
    void sendGet(const std::string& baseUrl);
    void startRequestTimer();
    void routeError(HttpResponseCommon& reply, bool retry);
    void checkReplyDigest(engine::HttpResponse* response);
};
