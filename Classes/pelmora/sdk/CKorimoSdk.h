#pragma once
// The bridge to the publisher SDK on the Java side: every down-call is one static
// method of CommonSDK; every result comes back through the SDK's callback entry and is
// dispatched on the main thread to the installed listener.
#include <functional>
#include <string>

class CKorimoCallbackListener;

extern const char* const PACKAGE_CLASS_NAME;
extern const char* const SDK_NAME[5];

extern const char* const CALLBACKTYPE_IsLogin;
extern const char* const CALLBACKTYPE_Login;
extern const char* const CALLBACKTYPE_Logout;
extern const char* const CALLBACKTYPE_Register;
extern const char* const CALLBACKTYPE_UserCenter;
extern const char* const CALLBACKTYPE_GetUserInfo;
extern const char* const CALLBACKTYPE_CheckAuth;
extern const char* const CALLBACKTYPE_Pay;
extern const char* const CALLBACKTYPE_Init;
extern const char* const CALLBACKTYPE_IDInvalid;
extern const char* const CALLBACKTYPE_NotPayExit;
extern const char* const CALLBACKTYPE_Exit;
extern const char* const CALLBACKTYPE_DCMinorExit;
extern const char* const CALLBACKTYPE_SDKMinorExit;
extern const char* const CALLBACKTYPE_CheckFreeUrlCDN_01;
extern const char* const CALLBACKTYPE_CheckFreeUrlCDN_02;
extern const char* const CALLBACKTYPE_CheckFreeUrlCDN_03;
extern const char* const CALLBACKTYPE_CheckFreeUrlServer_01;
extern const char* const CALLBACKTYPE_CheckFreeUrlServer_02;
extern const char* const CALLBACKTYPE_CheckFreeUrlServer_03;
extern const char* const CALLBACKTYPE_CloseAccount;
extern const char* const CALLBACKTYPE_QueryOrder;
extern const char* const CALLBACKTYPE_HeldOrders;

namespace testsupport {
struct TestAccess;
}

class CKorimoSdk {
public:
    CKorimoSdk() = delete;

    static constexpr int kSuccessCode = 10010;

    static void login();
    static void logout();
    static void exit();
    static int channelId();
    static void sdkCreateRole(double, const char*, int, const char*, const char*, const char*, int,
                              const char*);
    static void sdkChooseServer(double, const char*, int, const char*, const char*, const char*, int,
                                const char*);
    static void sdkLevelUp(double, const char*, int, const char*, const char*, const char*, int, const char*);
    static void sdkSyncInfo(double, const char*, int, const char*, const char*, const char*, int,
                            const char*);
    static void buglySync(const char*, const char*, int, const char*, const char*);
    static void SendBIAction(const char* action, const char* param);
    static void UpdateGameBIInfo(const char*, const char*, const char*, const char*, const char*, const char*,
                                 const char*, const char*);
    static void pay_unio(int amount, const char* productName, int coinCount, const char* orderNo,
                         const char* orderText, const char* extInfo);
    static void closeAccount(const char*, const char*, const char*, const char*);
    // Whether an order whose payment was opened has been paid; the answer comes back as a
    // "QueryOrder" result with the pay result's fields.
    static void queryOrder(const char* orderNo);
    // The paid orders the SDK still holds (not yet finished); the answer comes back as a
    // "HeldOrders" result: {"orders": [{"out_trade_no", "korimo_trade_no", "amount" (fen),
    // "coin_count", "order_text"}]}.
    static void queryHeldOrders();
    // The server has confirmed the order: the SDK holds it no longer.
    static void finishOrder(const char* orderNo);
    static void SDKDCStop();
    static void checkAuth();
    static void makeToast(const char* text);
    static void CheckFreeUrlCDN_01(const char* url);
    static void CheckFreeUrlCDN_02(const char* url);
    static void CheckFreeUrlCDN_03(const char* url);
    static void CheckFreeUrlServer_01(const char* url);
    static void CheckFreeUrlServer_02(const char* url);
    static void CheckFreeUrlServer_03(const char* url);

    // Takes ownership; a replaced listener is deleted.
    static void setListener(CKorimoCallbackListener* listener);
    // The dispatcher, on the main thread.
    static void callback(const char* type, int code, const char* json);

    static bool isTaTChannel();
    static void doTaTUpdata();

    static void registerID() {}
    static void getUserInfo() {}
    static void checkLogin() {}
    static void notifyZone(const char*, const char*, const char*, const char*) {}
    static void sdkCreateRole(const char*, const char*) {}
    static void pay(long long, const char*, const char*, const char*, int, int, const char*, const char*,
                    const char*, const char*, const char*, const char*) {}
    static void showAgreementWithLicence() {}
    static void showAgreementWithPrivacy() {}

    static int _loginType;

private:
    friend struct testsupport::TestAccess;
    static CKorimoCallbackListener* pListener;
};
