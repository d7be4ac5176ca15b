/*
 * Carries game calls into static Java methods and brings their results back to one listener. Most
 * down-calls go through callVoid, which returns nothing, so an outcome is known only when a
 * callback arrives. That callback enters at the exported JNI function, where its texts are copied
 * and a successful payment is journalled before the work is queued for the main thread. There the
 * dispatcher picks the listener method by type and code. The shared state is the login type and
 * the owned listener, which is created on demand.
 */
#include "Classes/pelmora/sdk/CKorimoSdk.h"

#include <cstring>
#include <memory>

#include "Classes/pelmora/sdk/CKorimoCallbackListener.h"
#include "Classes/pelmora/sdk/PaidOrderJournal.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/Director.h"

using engine::JniHelper;
using engine::LogLevel;

// JNI wants the class name with slashes, not dots. A const pointer at namespace scope would be
// local to this file, but the extern declarations in the header give it and the names below
// external linkage.
const char* const PACKAGE_CLASS_NAME = "com/kolvex/pelmora/android/CommonSDK";
const char* const SDK_NAME[5] = {"qoro", "korimo", "unio", "tencent", "kolvex"};

// These names are compared byte for byte with the type text sent from Java, so a spelling changed
// on one side only makes that result vanish without an error.
const char* const CALLBACKTYPE_IsLogin = "IsLogin";
const char* const CALLBACKTYPE_Login = "Login";
const char* const CALLBACKTYPE_Logout = "Logout";
const char* const CALLBACKTYPE_Register = "Register";
const char* const CALLBACKTYPE_UserCenter = "UserCenter";
const char* const CALLBACKTYPE_GetUserInfo = "GetUserInfo";
const char* const CALLBACKTYPE_CheckAuth = "CheckAuth";
const char* const CALLBACKTYPE_Pay = "Pay";
const char* const CALLBACKTYPE_Init = "Init";
const char* const CALLBACKTYPE_IDInvalid = "IDInvalid";
const char* const CALLBACKTYPE_NotPayExit = "NotPayExit";
const char* const CALLBACKTYPE_Exit = "Exit";
const char* const CALLBACKTYPE_DCMinorExit = "DCMinorExit";
const char* const CALLBACKTYPE_SDKMinorExit = "SDKMinorExit";
const char* const CALLBACKTYPE_CheckFreeUrlCDN_01 = "CheckFreeUrlCDN_01";
const char* const CALLBACKTYPE_CheckFreeUrlCDN_02 = "CheckFreeUrlCDN_02";
const char* const CALLBACKTYPE_CheckFreeUrlCDN_03 = "CheckFreeUrlCDN_03";
const char* const CALLBACKTYPE_CheckFreeUrlServer_01 = "CheckFreeUrlServer_01";
const char* const CALLBACKTYPE_CheckFreeUrlServer_02 = "CheckFreeUrlServer_02";
const char* const CALLBACKTYPE_CheckFreeUrlServer_03 = "CheckFreeUrlServer_03";
const char* const CALLBACKTYPE_CloseAccount = "CloseAccount";
const char* const CALLBACKTYPE_QueryOrder = "QueryOrder";
const char* const CALLBACKTYPE_HeldOrders = "HeldOrders";

// Handed to Java by login(), so a new value must be stored before that call to take effect.
int CKorimoSdk::_loginType = 0;
// Stays null until setListener is called or the first result arrives.
CKorimoCallbackListener* CKorimoSdk::pListener = nullptr;

namespace {

constexpr const char* kRoleSignature =
    "(DLjava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";

// A null text goes over as an empty Java string.
std::string text(const char* s) {
    // Building a std::string from a null pointer is undefined behaviour, so null is replaced
    // first.
    return s ? s : "";
}

// The signature is plain text that the C++ compiler does not check against the arguments; the
// caller must keep the two in step.
template <class... A> void callVoid(const char* method, const char* signature, A&&... args) {
    JniHelper::callStaticVoidMethod(PACKAGE_CLASS_NAME, method, signature, std::forward<A>(args)...);
}

// Shared by the four role reports below, which differ only in the Java method they name.
void role(const char* method, double a, const char* b, int c, const char* d, const char* e, const char* f,
          int g, const char* h) {
    callVoid(method, kRoleSignature, a, text(b), c, text(d), text(e), text(f), g, text(h));
}

} // namespace

void CKorimoSdk::login() {
    callVoid("login", "(I)V", _loginType);
}
void CKorimoSdk::logout() {
    callVoid("logout", "()V");
}
void CKorimoSdk::exit() {
    callVoid("exit", "()V");
}
// Unlike the other down-calls, this one gets its answer straight from the Java return value, with
// no callback.
int CKorimoSdk::channelId() {
    return JniHelper::callStaticIntMethod(PACKAGE_CLASS_NAME, "channelId", "()I");
}

void CKorimoSdk::sdkCreateRole(double a, const char* b, int c, const char* d, const char* e, const char* f,
                               int g, const char* h) {
    role("sdkCreateRole", a, b, c, d, e, f, g, h);
}
void CKorimoSdk::sdkChooseServer(double a, const char* b, int c, const char* d, const char* e, const char* f,
                                 int g, const char* h) {
    role("sdkChooseServer", a, b, c, d, e, f, g, h);
}
void CKorimoSdk::sdkLevelUp(double a, const char* b, int c, const char* d, const char* e, const char* f,
                            int g, const char* h) {
    role("sdkLevelUp", a, b, c, d, e, f, g, h);
}
void CKorimoSdk::sdkSyncInfo(double a, const char* b, int c, const char* d, const char* e, const char* f,
                             int g, const char* h) {
    role("sdkSyncInfo", a, b, c, d, e, f, g, h);
}

void CKorimoSdk::buglySync(const char* a, const char* b, int c, const char* d, const char* e) {
    callVoid("buglySync", "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
             text(a), text(b), c, text(d), text(e));
}

void CKorimoSdk::SendBIAction(const char* action, const char* param) {
    callVoid("SendBIAction", "(Ljava/lang/String;Ljava/lang/String;)V", text(action), text(param));
}

void CKorimoSdk::UpdateGameBIInfo(const char* a, const char* b, const char* c, const char* d, const char* e,
                                  const char* f, const char* g, const char* h) {
    // Eight String entries for the eight texts below; the count and order must stay equal.
    callVoid("UpdateGameBIInfo",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
             "String;Ljava/lang/"
             "String;Ljava/lang/String;Ljava/lang/String;)V",
             text(a), text(b), text(c), text(d), text(e), text(f), text(g), text(h));
}

void CKorimoSdk::pay_unio(int amount, const char* productName, int coinCount, const char* orderNo,
                          const char* orderText, const char* extInfo) {
    static const char* kSignature =
        "(ILjava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    engine::JniMethodInfo t;
    // The method is looked up separately so that a missing "pay" is logged and no payment is
    // opened. In that case no Pay result follows from this call.
    if (!JniHelper::getStaticMethodInfo(t, PACKAGE_CLASS_NAME, "pay", kSignature)) {
        engine::log(LogLevel::Warn, "CKorimoSdk::pay_unio 没找到pay接口");
        return;
    }
    JniHelper::callStaticVoidMethod(t, amount, text(productName), coinCount, text(orderNo), text(orderText),
                                    text(extInfo));
    // The lookup leaves a local reference to the class. On a native thread that does not return to
    // Java such references pile up in a limited table, so it is released by hand.
    if (t.env) t.env->DeleteLocalRef(t.classID);
}

void CKorimoSdk::closeAccount(const char* a, const char* b, const char* c, const char* d) {
    // The Java method has a different name from this one; the outcome comes back under the type
    // "CloseAccount".
    callVoid("SDKCloseAccount", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             text(a), text(b), text(c), text(d));
}

void CKorimoSdk::queryOrder(const char* orderNo) {
    callVoid("queryOrder", kOneText, text(orderNo));
}

void CKorimoSdk::queryHeldOrders() {
    callVoid("queryHeldOrders", "()V");
}

void CKorimoSdk::finishOrder(const char* orderNo) {
    callVoid("finishOrder", kOneText, text(orderNo));
}

void CKorimoSdk::SDKDCStop() {
    callVoid("SDKDCStop", "()V");
}
void CKorimoSdk::checkAuth() {
    callVoid("checkAuth", "()V");
}
void CKorimoSdk::makeToast(const char* t) {
    callVoid("showToast", kOneText, text(t));
}
// Each of the six URL checks has its own Java method and a callback type spelled the same way,
// which keeps their results apart when several are under way.
void CKorimoSdk::CheckFreeUrlCDN_01(const char* url) {
    callVoid("CheckFreeUrlCDN_01", kOneText, text(url));
}
void CKorimoSdk::CheckFreeUrlCDN_02(const char* url) {
    callVoid("CheckFreeUrlCDN_02", kOneText, text(url));
}
void CKorimoSdk::CheckFreeUrlCDN_03(const char* url) {
    callVoid("CheckFreeUrlCDN_03", kOneText, text(url));
}
void CKorimoSdk::CheckFreeUrlServer_01(const char* url) {
    callVoid("CheckFreeUrlServer_01", kOneText, text(url));
}
void CKorimoSdk::CheckFreeUrlServer_02(const char* url) {
    callVoid("CheckFreeUrlServer_02", kOneText, text(url));
}
void CKorimoSdk::CheckFreeUrlServer_03(const char* url) {
    callVoid("CheckFreeUrlServer_03", kOneText, text(url));
}

void CKorimoSdk::setListener(CKorimoCallbackListener* listener) {
    // Setting the installed listener again must do nothing: without this check it would be deleted
    // and its dangling pointer stored.
    if (pListener == listener) return;
    delete pListener;
    pListener = listener;
}

bool CKorimoSdk::isTaTChannel() {
    engine::log(LogLevel::Debug, "CKorimoSdk::isTaTChannel isTaT = %d", 0);
    return false;
}

void CKorimoSdk::doTaTUpdata() {
    engine::log(LogLevel::Debug, "CKorimoSdk::doTaTUpdata");
}

// Runs one listener method per result at most; a type that matches no branch is dropped silently.
void CKorimoSdk::callback(const char* type, int code, const char* json) {
    if (!type) return;
    // Handlers can therefore rely on a non-null json, though it may be empty.
    if (!json) json = "";
    // Without an installed listener, the default one forwards results to the login and pay
    // managers, so early results are not lost.
    if (!pListener) setListener(new CKorimoCallbackListener());
    CKorimoCallbackListener* l = pListener;
    // Compares the contents, since type points into a copied string and never equals the
    // constants' addresses.
    auto is = [type](const char* name) { return std::strcmp(type, name) == 0; };
    const bool ok = code == kSuccessCode;
    if (is(CALLBACKTYPE_Init)) {
        ok ? l->onInitSuccess(json) : l->onInitFail(code, json);
    } else if (is(CALLBACKTYPE_Login)) {
        ok ? l->onLoginSuccess(json) : l->onLoginFail(code, json);
    } else if (is(CALLBACKTYPE_Logout)) {
        ok ? l->onLogoutSuccess(json) : l->onLogoutFail(code, json);
    } else if (is(CALLBACKTYPE_Register)) {
        ok ? l->onRegisterSuccess(json) : l->onRegisterFail(code, json);
    } else if (is(CALLBACKTYPE_Pay)) {
        ok ? l->onPaySuccess(json) : l->onPayFail(code, json);
    } else if (is(CALLBACKTYPE_IsLogin)) {
        ok ? l->onCheckLoginSuccess(json) : l->onCheckLoginFail(code, json);
    } else if (is(CALLBACKTYPE_GetUserInfo)) {
        ok ? l->onGetUserInfoSuccess(json) : l->onGetUserInfoFail(code, json);
    } else if (is(CALLBACKTYPE_IDInvalid)) {
        // A failure code is ignored here, as it is for the two minor exits and CloseAccount.
        if (ok) l->onIDInvalid(json);
    } else if (is(CALLBACKTYPE_CheckAuth)) {
        ok ? l->onCheckAuthSuccess(json) : l->onCheckAuthFail(code, json);
    } else if (is(CALLBACKTYPE_Exit)) {
        engine::log(LogLevel::Debug, "Exit callback");
        // The code is not looked at: any Exit result counts as success, and NotPayExit is handled
        // the same way.
        l->onExitSuccess(json);
    } else if (is(CALLBACKTYPE_SDKMinorExit)) {
        engine::log(LogLevel::Debug, "SDKMinorExit callback");
        if (ok) l->onSDKMinorExit();
    } else if (is(CALLBACKTYPE_DCMinorExit)) {
        engine::log(LogLevel::Debug, "DCMinorExit callback");
        if (ok) l->onDCMinorExit();
    } else if (is(CALLBACKTYPE_NotPayExit)) {
        engine::log(LogLevel::Debug, "user don't pay ,will excute exit callback");
        l->onNotPayExit();
    }
// Each expansion begins with else and so continues the if chain; no statement may be put between
// them. (CDN, 01) tests CALLBACKTYPE_CheckFreeUrlCDN_01. Success is code 0 here, not kSuccessCode,
// so 10010 would go to the Fail handler.
#define FREE_URL_CASE(Kind, N)                                                                               \
    else if (is(CALLBACKTYPE_CheckFreeUrl##Kind##_##N)) {                                                    \
        engine::log(LogLevel::Debug, "CALLBACKTYPE_CheckFreeUrl" #Kind "_" #N " callback %d", code);         \
        code == 0 ? l->onCheckFreeUrl##Kind##Success_##N(json)                                               \
                  : l->onCheckFreeUrl##Kind##Fail_##N(code, json);                                           \
    }
    FREE_URL_CASE(CDN, 01)
    FREE_URL_CASE(CDN, 02)
    FREE_URL_CASE(CDN, 03)
    FREE_URL_CASE(Server, 01)
    FREE_URL_CASE(Server, 02)
    FREE_URL_CASE(Server, 03)
#undef FREE_URL_CASE
    else if (is(CALLBACKTYPE_CloseAccount)) {
        engine::log(LogLevel::Debug, "CloseAccount callback");
        if (ok) l->onCloseAccount(json);
    }
    // Mends lost purchases: an order paid before the app was killed is asked for at the next
    // start ("QueryOrder"), or every order the SDK still holds when the journal is damaged
    // ("HeldOrders"), so its stones are still granted.
    else if (is(CALLBACKTYPE_QueryOrder)) {
        // The raw code goes through, because the listener compares it with kSuccessCode itself and
        // reports both outcomes to PayManager.
        l->onQueryOrder(code, json);
    }
    else if (is(CALLBACKTYPE_HeldOrders)) {
        l->onHeldOrders(code, json);
    }
}

// The JVM finds this function by its name, which spells out the Java package, class and method;
// renaming either side alone breaks the link. The jclass parameter means the Java method is
// static.
extern "C" void Java_com_korimosdk_android_CKorimoSdkCallBack_callback(JNIEnv* env, jclass, jstring type,
                                                                       jint code, jstring json) {
    if (!type) return;
    // Copies only: no game object is touched on the SDK's thread.
    std::string typeText = JniHelper::jstring2string(type);
    // A null json becomes an empty string, so the dispatcher gets valid text.
    std::string jsonText = json ? JniHelper::jstring2string(json) : std::string();
    // A paid order is on disk before its report crosses threads: a kill on the way loses nothing.
    if ((typeText == CALLBACKTYPE_Pay || typeText == CALLBACKTYPE_QueryOrder) &&
        code == CKorimoSdk::kSuccessCode)
        PaidOrderJournal::notePaySuccess(jsonText);
    // The journal entry has to be written above this point, since the texts are moved into the
    // lambda here and are no longer usable afterwards.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [typeText = std::move(typeText), code, jsonText = std::move(jsonText)] {
            // The lambda owns both strings, so these pointers stay valid for the whole dispatch,
            // long after the JNI call and its jstrings are gone.
            CKorimoSdk::callback(typeText.c_str(), code, jsonText.c_str());
        });
}
