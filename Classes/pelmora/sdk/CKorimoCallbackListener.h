#pragma once
// Receives the publisher SDK's results (on the main thread) and forwards them to the
// login and pay managers.
class CKorimoCallbackListener {
public:
    virtual ~CKorimoCallbackListener() = default;
    virtual void onInitSuccess(const char* json) {}
    virtual void onInitFail(int code, const char* json) {}
    virtual void onLoginSuccess(const char* json);
    virtual void onLoginFail(int code, const char* message);
    virtual void onCheckLoginSuccess(const char*) {}
    virtual void onCheckLoginFail(int, const char*) {}
    virtual void onGetUserInfoSuccess(const char*) {}
    virtual void onGetUserInfoFail(int, const char*) {}
    virtual void onRegisterSuccess(const char*) {}
    virtual void onRegisterFail(int, const char*) {}
    virtual void onPaySuccess(const char* json);
    virtual void onPayFail(int code, const char* message);
    virtual void onLogoutSuccess(const char*);
    virtual void onLogoutFail(int, const char*) {}
    virtual void onIDInvalid(const char* text);
    virtual void onCheckAuthSuccess(const char*) {}
    virtual void onCheckAuthFail(int, const char*) {}
    virtual void onExitSuccess(const char*) {}
    virtual void onExit() {}
    virtual void onNotPayExit() {}
    virtual void onSDKMinorExit();
    virtual void onDCMinorExit();
    virtual void onCloseAccount(const char* json);
    virtual void onCheckFreeUrlCDNSuccess_01(const char* message);
    virtual void onCheckFreeUrlCDNFail_01(int code, const char* message);
    virtual void onCheckFreeUrlCDNSuccess_02(const char* message);
    virtual void onCheckFreeUrlCDNFail_02(int code, const char* message);
    virtual void onCheckFreeUrlCDNSuccess_03(const char* message);
    virtual void onCheckFreeUrlCDNFail_03(int code, const char* message);
    virtual void onCheckFreeUrlServerSuccess_01(const char* message);
    virtual void onCheckFreeUrlServerFail_01(int code, const char* message);
    virtual void onCheckFreeUrlServerSuccess_02(const char* message);
    virtual void onCheckFreeUrlServerFail_02(int code, const char* message);
    virtual void onCheckFreeUrlServerSuccess_03(const char* message);
    virtual void onCheckFreeUrlServerFail_03(int code, const char* message);
    // The answer about an order asked after a restart: code 10010 and the pay result when paid.
    virtual void onQueryOrder(int code, const char* json);
    // The paid orders the SDK still holds, asked when the journal could not be read.
    virtual void onHeldOrders(int code, const char* json);
};
