#pragma once
// The player's publisher login: who the SDK says the player is, the install's channel,
// and the flags the title screen, the request layer and the purchase flow read.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

class LoginManager {
public:
    using Callback = std::function<void()>;

    static LoginManager* GetInstance();
    // Tests: drop the instance so the next GetInstance starts clean.
    static void destroyInstance();

    void setLoginSuccessCallBack(Callback cb) { m_loginSuccessCallBack = std::move(cb); }
    void setLoginFailCallBack(Callback cb) { m_loginFailCallBack = std::move(cb); }
    void setLoginOutCallBack(Callback cb) { m_loginOutCallBack = std::move(cb); }
    void setCloseAccountCallBack(Callback cb) { m_closeAccountCallBack = std::move(cb); }

    // Login
    bool sdklogin();
    void onLoginSuccess(const char* json);
    void onLoginFail();
    void onLoginOut();
    void onLoginCancel() {}
    void setCurrentUser() {}
    void onEnterBackground() {}
    void onEnterForeground();
    bool LogoutGame();
    void LogoutSDK();
    void SDKDCStop();
    void exit();
    void onSDKMinorExit(bool flag);
    // What the SDK's minor exit resets on the start screen; the screen fills it in
    // (the services cannot include it). Unset, nothing.
    static std::function<void()>& minorExitHandler();

    // Channel
    int channelId();
    bool isUC();
    bool is9U();
    bool isQoroMove();
    bool isTaTChannel();
    void doTaTUpdata();
    std::string channelName() const;
    std::string getChannel() const;

    // Account closing
    void SDKCloseAccount(const std::string& nickname, const std::string& serverName,
                         const std::string& levelText, const std::string& startGameDate);
    void onCloseAccount(const char* json);

    // Free-data lines
    void CheckFreeUrlCDN_01(const std::string& url);
    void CheckFreeUrlCDN_02(const std::string& url);
    void CheckFreeUrlCDN_03(const std::string& url);
    void CheckFreeUrlServer_01(const std::string& url);
    void CheckFreeUrlServer_02(const std::string& url);
    void CheckFreeUrlServer_03(const std::string& url);
    void onCheckFreeUrlCDNSuccess_01(const char* url);
    void onCheckFreeUrlCDNSuccess_02(const char* url);
    void onCheckFreeUrlCDNSuccess_03(const char* url);
    void onCheckFreeUrlServerSuccess_01(const char* url);
    void onCheckFreeUrlServerSuccess_02(const char* url);
    void onCheckFreeUrlServerSuccess_03(const char* url);
    void onCheckFreeUrlCDNFail_01() {}
    void onCheckFreeUrlCDNFail_02() {}
    void onCheckFreeUrlCDNFail_03() {}
    void onCheckFreeUrlServerFail_01() {}
    void onCheckFreeUrlServerFail_02() {}
    void onCheckFreeUrlServerFail_03() {}

    // Device and app data
    std::string getDeviceUuid() const { return {}; }
    std::string getDeviceName() const { return {}; }
    std::string getDeviceModel() const { return {}; }
    std::string getAppBundleID() const;

    void sdkIDInvalid(const char*) {}
    void SDKshowAgreementWithLicence();
    void SDKshowAgreementWithPrivacy();

    // Role, zone, crash-report and BI reports
    void sdkCreateRole();
    void sdkChooseServer();
    void sdkLevelUp();
    void sdkSyncInfo();
    void onNotifyZone();
    void buglySync(const std::string& identity);
    void sendUserInfoToBI();
    void updateGameBIInfo(const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d, const std::string& e, const std::string& f,
                          const std::string& g, const std::string& h);
    void sendBIAction(const std::string& action, const std::string& parameter);

    Callback m_loginSuccessCallBack;
    Callback m_loginFailCallBack;
    Callback m_loginOutCallBack;
    Callback m_closeAccountCallBack;
    int m_sdkType = 0;
    std::string m_Uid;
    std::string m_UserName;
    std::string m_AccessToken;
    std::string m_SessionId;
    std::string m_sdkName;
    std::string _strRegTime;
    bool _bChosenServer = false;
    bool _bZoneNotified = false;
    bool _bLoginPending = false;
    bool _bLogoutPending = false;
    bool _bGuildFinished = true;
    bool _bLoggedIn = false;
    bool _bInGame = false;
    int _loginChannelID = 0;
    bool _bInTutorial = false;
    int64_t _loginServerTime = 0;
    bool _bSendBI = false;
    bool _bPurgeOnSceneChange = false;

private:
    LoginManager() = default;
    // Hands over to the server line list and the login request (built with the requests):
    // its logout watch, its free-data lines and the kind of access.
    void startLogoutWatch();
    void addFreeUrl(bool server, int line, const char* url);
    // Marks the login request as one through the publisher's SDK.
    void markSdkAccess();
    static LoginManager* m_LoginManager;
};
