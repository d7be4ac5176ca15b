/*
 * Passes SDK results on to the login and pay singletons and keeps no state of its own.
 * CKorimoSdk::callback chooses the handler from the result's type and code, and the handler makes
 * its manager call before returning. Failure codes and messages stop here, while order answers
 * have their code reduced to a yes or no.
 */
#include "Classes/pelmora/sdk/CKorimoCallbackListener.h"

#include "Classes/pelmora/sdk/CKorimoSdk.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sdk/PayManager.h"

void CKorimoCallbackListener::onLoginSuccess(const char* json) {
    LoginManager::GetInstance()->onLoginSuccess(json);
}
void CKorimoCallbackListener::onLoginFail(int, const char*) {
    LoginManager::GetInstance()->onLoginFail();
}
void CKorimoCallbackListener::onLogoutSuccess(const char*) {
    LoginManager::GetInstance()->onLoginOut();
}
void CKorimoCallbackListener::onPaySuccess(const char* json) {
    PayManager::GetInstance()->onPaySuccess(json);
}
void CKorimoCallbackListener::onPayFail(int, const char*) {
    // Set before onPayFail so that the type is already in place when the failure is handled.
    PayManager::GetInstance()->setPayErrorType(2);
    PayManager::GetInstance()->onPayFail();
}
void CKorimoCallbackListener::onQueryOrder(int code, const char* json) {
    // Both outcomes arrive here: 10010 is passed as true, any other code as false, and json goes
    // along either way.
    PayManager::GetInstance()->onQueryOrderAnswer(code == CKorimoSdk::kSuccessCode, json);
}
void CKorimoCallbackListener::onHeldOrders(int code, const char* json) {
    PayManager::GetInstance()->onHeldOrdersAnswer(code == CKorimoSdk::kSuccessCode, json);
}
void CKorimoCallbackListener::onIDInvalid(const char* text) {
    LoginManager::GetInstance()->sdkIDInvalid(text);
}
void CKorimoCallbackListener::onSDKMinorExit() {
    LoginManager::GetInstance()->onSDKMinorExit(true);
}
void CKorimoCallbackListener::onDCMinorExit() {
    // Same call as for onSDKMinorExit, so LoginManager cannot tell the two results apart.
    LoginManager::GetInstance()->onSDKMinorExit(true);
}
void CKorimoCallbackListener::onCloseAccount(const char* json) {
    LoginManager::GetInstance()->onCloseAccount(json);
}

// Token pasting defines a pair of handlers: (CDN, 01) gives onCheckFreeUrlCDNSuccess_01 and
// onCheckFreeUrlCDNFail_01. LoginManager must have methods of the same names, the Fail ones
// without parameters.
#define FREE_URL_FORWARD(Kind, N)                                                                            \
    void CKorimoCallbackListener::onCheckFreeUrl##Kind##Success_##N(const char* message) {                   \
        LoginManager::GetInstance()->onCheckFreeUrl##Kind##Success_##N(message);                             \
    }                                                                                                        \
    void CKorimoCallbackListener::onCheckFreeUrl##Kind##Fail_##N(int, const char*) {                         \
        LoginManager::GetInstance()->onCheckFreeUrl##Kind##Fail_##N();                                       \
    }
FREE_URL_FORWARD(CDN, 01)
FREE_URL_FORWARD(CDN, 02)
FREE_URL_FORWARD(CDN, 03)
FREE_URL_FORWARD(Server, 01)
FREE_URL_FORWARD(Server, 02)
FREE_URL_FORWARD(Server, 03)
#undef FREE_URL_FORWARD
