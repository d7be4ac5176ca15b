/*
 * Starts the publisher login, takes in its results and turns them into flags, identity texts and
 * callbacks. sdklogin clears the session flags, sets a listener and starts the login; the outcome
 * is handled by onLoginSuccess, onLoginFail or onLoginOut. What a result means depends on
 * _bChosenServer: before a server is chosen it answers the title screen, afterwards it concerns a
 * running game and may end in a logout. The channel id is asked of the SDK on each call and may be
 * replaced by the one the login result named. The remaining methods mostly forward to CKorimoSdk.
 */
#include "Classes/pelmora/sdk/LoginManager.h"

#include "Classes/pelmora/sdk/CKorimoCallbackListener.h"
#include "Classes/pelmora/sdk/CKorimoSdk.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "Classes/zelklib/utils/DictUtil.h"
#include "engine/base/Log.h"

using engine::LogLevel;

#ifndef PELMORA_APP_BUNDLE_ID
#define PELMORA_APP_BUNDLE_ID "com.korimo.pelmora6009"
#endif

// Created by the first GetInstance without a lock, so two threads must not make that first call
// together.
LoginManager* LoginManager::m_LoginManager = nullptr;

LoginManager* LoginManager::GetInstance() {
    if (!m_LoginManager) m_LoginManager = new LoginManager();
    return m_LoginManager;
}

// Pointers from an earlier GetInstance dangle after this, and the callbacks set on the old
// instance are gone with it.
void LoginManager::destroyInstance() {
    delete m_LoginManager;
    m_LoginManager = nullptr;
}

// ---- login

bool LoginManager::sdklogin() {
    // These are cleared before the SDK is called: a _bChosenServer left over from the last game
    // would make the new result count as one that arrived in mid-game.
    _bLogoutPending = false;
    _bLoggedIn = false;
    _bChosenServer = false;
    Adx2Manager::getInstance()->enterBackground();
    CKorimoSdk::_loginType = 0;
    CKorimoSdk::setListener(new CKorimoCallbackListener());
    CKorimoSdk::login();
    markSdkAccess();
    // channelId() may still answer with the _loginChannelID of an earlier login here;
    // onLoginSuccess rebuilds the name once the new result is read.
    m_sdkName = std::string(SDK_NAME[2]) + "_" + std::to_string(channelId());
    m_sdkType = 2;
    _bLoginPending = true;
    PlatformUtils::getUUID(); // the SDK name changed: refresh the UUID kept for other threads
    return true;
}

namespace {
// Whatever road a login result takes, the UUID kept for other threads follows the
// login texts afterwards.
struct RefreshUuidOnExit {
    ~RefreshUuidOnExit() { PlatformUtils::getUUID(); }
};
} // namespace

void LoginManager::onLoginSuccess(const char* json) {
    // On channel 36 a repeated success is dropped before anything changes, so the texts, the flags
    // and the kept UUID stay as they were.
    if (channelId() == 36 && _bLoggedIn) return;
    RefreshUuidOnExit refresh;
    // Read before the next line clears the flag; the branches below depend on the old value.
    const bool wasInGame = _bChosenServer;
    _bChosenServer = false;
    _strRegTime.clear();

    engine::ValueMap result = DictUtil::cstrToDictionary(json ? json : "");
    m_UserName = DictUtil::asString(result, "username");
    m_AccessToken = DictUtil::asString(result, "access_token");
    const std::string uid = DictUtil::asString(result, "uid");
    const int islogout = DictUtil::asInt(result, "islogout");

    if (isUC()) {
        // Kept because channelId() prefers it when positive: with a raw channel of 16 and a result
        // naming 205, channelId() gives 205 and m_sdkName ends in _205.
        _loginChannelID = DictUtil::asInt(result, "loginChannelID");
        m_sdkName = std::string(SDK_NAME[2]) + "_" + std::to_string(_loginChannelID);
    } else if (isQoroMove()) {
        int id = DictUtil::asInt(result, "loginChannelID");
        m_sdkName = std::string(SDK_NAME[2]) + "_" + std::to_string(id);
        _loginChannelID = id;
    }

    // In mid-game the name and token above are already replaced, but m_Uid and m_SessionId keep
    // the old player and the success callback is not run.
    if (wasInGame) {
        if (_bGuildFinished) {
            Adx2Manager::getInstance()->enterForeground();
            // onLoginOut sets _bLogoutPending, so testing it here keeps a second result from
            // running the logout callback again.
            if (!_bLogoutPending && islogout != 0) onLoginOut();
            startLogoutWatch();
        } else {
            _bLogoutPending = true;
        }
        return;
    }
    // With the guild flag down the login is only marked as a pending logout: no callback runs and
    // the uid is not stored.
    if (!_bGuildFinished) {
        _bLogoutPending = true;
        return;
    }
    if (uid.empty()) {
        // A login that names nobody would log the game in with no identity (and write the
        // user key under an empty one): it is a failed login, and the player may try again.
        engine::log(engine::LogLevel::Error, "LoginManager: the SDK login names no user; taken as failed");
        // _bChosenServer was cleared above, so this takes the title-screen branch of onLoginFail
        // and not the logout one.
        onLoginFail();
        return;
    }
    _bLogoutPending = false;
    // The identity is stored before the callback so that the callback can read it; _bLoggedIn is
    // still false while the callback runs.
    m_Uid = uid;
    m_SessionId = DictUtil::asString(result, "sessionid");
    Adx2Manager::getInstance()->enterForeground();
    if (m_loginSuccessCallBack) m_loginSuccessCallBack();
    _bLoggedIn = true;
}

// Once a server is chosen, a failed login is handled as a logout, through the logout callback;
// before that, the fail callback runs.
void LoginManager::onLoginFail() {
    if (_bChosenServer) {
        _bLoggedIn = false;
        _bLogoutPending = true;
        if (m_loginOutCallBack) m_loginOutCallBack();
        return;
    }
    _bLogoutPending = false;
    if (m_loginFailCallBack) {
        m_loginFailCallBack();
        _bLoginPending = false;
    }
    _bLoggedIn = false;
}

void LoginManager::onLoginOut() {
    _bLoggedIn = false;
    _bLogoutPending = true;
    if (m_loginOutCallBack) m_loginOutCallBack();
}

void LoginManager::onEnterForeground() {
    if (_bLoginPending) onLoginFail();
}

// Resets flags only: the SDK is not called and no callback runs. The identity texts and
// _loginChannelID stay, so channelId() can still answer with the last login's channel.
bool LoginManager::LogoutGame() {
    _bInGame = false;
    _bLogoutPending = false;
    _bLoggedIn = false;
    _bZoneNotified = false;
    _bChosenServer = false;
    _bLoginPending = false;
    _bGuildFinished = true;
    return true;
}

void LoginManager::LogoutSDK() {
    CKorimoSdk::logout();
}
void LoginManager::SDKDCStop() {
    CKorimoSdk::SDKDCStop();
}

void LoginManager::exit() {
    // The last role report has to go out before the SDK is told to exit, and there is a role to
    // report only after a server was chosen.
    if (_bChosenServer) sdkSyncInfo();
    CKorimoSdk::exit();
}

void LoginManager::onSDKMinorExit(bool flag) {
    engine::log(LogLevel::Info, "LoginManager::onSDKMinorExit %d", flag ? 1 : 0);
    if (minorExitHandler()) minorExitHandler()();
}

// Returned by reference so that the screen can assign to it. It belongs to no instance, so
// destroyInstance leaves it set.
std::function<void()>& LoginManager::minorExitHandler() {
    static std::function<void()> handler;
    return handler;
}

// ---- channel

int LoginManager::channelId() {
    int raw = CKorimoSdk::channelId();
    engine::log(LogLevel::Debug, "#### channelId()=%d,_loginChannelID=%d", raw, _loginChannelID);
    // Each test asks the Java side again; no channel is cached.
    int result = isUC() && _loginChannelID > 0 ? _loginChannelID : raw;
    // The login's channel counts on these two kinds of channel only: raw 72 with a stored 5 gives
    // 5, while raw 36 with a stored 5 stays 36.
    if (isQoroMove() && _loginChannelID > 0) result = _loginChannelID;
    return result;
}

bool LoginManager::isUC() {
    int raw = CKorimoSdk::channelId();
    // Channel 1 passes both this test and is9U; channel 16 passes this one alone.
    bool yes = raw == 16 || raw == 1;
    engine::log(LogLevel::Debug, yes ? "#### isUC=true" : "#### isUC=false");
    return yes;
}

bool LoginManager::is9U() {
    bool yes = CKorimoSdk::channelId() == 1;
    engine::log(LogLevel::Debug, yes ? "#### is9U=true" : "#### is9U=false");
    return yes;
}

bool LoginManager::isQoroMove() {
    return CKorimoSdk::channelId() == 72;
}
bool LoginManager::isTaTChannel() {
    return CKorimoSdk::isTaTChannel();
}
void LoginManager::doTaTUpdata() {
    CKorimoSdk::doTaTUpdata();
}
// The bare name, without the channel number that m_sdkName carries.
std::string LoginManager::channelName() const {
    return SDK_NAME[2];
}
std::string LoginManager::getChannel() const {
    return SDK_NAME[2];
}

// ---- account closing

void LoginManager::SDKCloseAccount(const std::string& nickname, const std::string& serverName,
                                   const std::string& levelText, const std::string& startGameDate) {
    CKorimoSdk::closeAccount(nickname.c_str(), serverName.c_str(), levelText.c_str(), startGameDate.c_str());
}

void LoginManager::onCloseAccount(const char*) {
    if (m_closeAccountCallBack) m_closeAccountCallBack();
}

// ---- free-data lines

void LoginManager::CheckFreeUrlCDN_01(const std::string& url) {
    engine::log(LogLevel::Info, "##### CheckFreeUrl CDN  线路01=%s", url.c_str());
}
void LoginManager::CheckFreeUrlCDN_02(const std::string& url) {
    engine::log(LogLevel::Info, "##### CheckFreeUrl CDN  线路02=%s", url.c_str());
}
void LoginManager::CheckFreeUrlCDN_03(const std::string& url) {
    engine::log(LogLevel::Info, "##### CheckFreeUrl CDN  线路03=%s", url.c_str());
}
void LoginManager::CheckFreeUrlServer_01(const std::string& url) {
    engine::log(LogLevel::Info, "##### CheckFreeUrl Server  线路01=%s", url.c_str());
}
void LoginManager::CheckFreeUrlServer_02(const std::string& url) {
    engine::log(LogLevel::Info, "##### CheckFreeUrl Server  线路02=%s", url.c_str());
}
void LoginManager::CheckFreeUrlServer_03(const std::string& url) {
    engine::log(LogLevel::Info, "##### CheckFreeUrl Server  线路03=%s", url.c_str());
}

// The six success handlers differ only in what they pass on: false for CDN or true for server,
// then the line number from 1 to 3.
void LoginManager::onCheckFreeUrlCDNSuccess_01(const char* url) {
    addFreeUrl(false, 1, url);
}
void LoginManager::onCheckFreeUrlCDNSuccess_02(const char* url) {
    addFreeUrl(false, 2, url);
}
void LoginManager::onCheckFreeUrlCDNSuccess_03(const char* url) {
    addFreeUrl(false, 3, url);
}
void LoginManager::onCheckFreeUrlServerSuccess_01(const char* url) {
    addFreeUrl(true, 1, url);
}
void LoginManager::onCheckFreeUrlServerSuccess_02(const char* url) {
    addFreeUrl(true, 2, url);
}
void LoginManager::onCheckFreeUrlServerSuccess_03(const char* url) {
    addFreeUrl(true, 3, url);
}

std::string LoginManager::getAppBundleID() const {
    return PELMORA_APP_BUNDLE_ID;
}

void LoginManager::SDKshowAgreementWithLicence() {
    CKorimoSdk::showAgreementWithLicence();
}
void LoginManager::SDKshowAgreementWithPrivacy() {
    CKorimoSdk::showAgreementWithPrivacy();
}
