#pragma once
// The login web page for account linking and social login. Its outcome comes back
// through the return entries as "INTEGRATE_RESULT", "TWITTERLOGIN_RESULT" or
// "WEBVIEW_CLOSED", and only while the page this app opened is open, once.
#include <string>

struct OAuthIntegrateResult {
    int code = 0;
    std::string nickname;
    std::string accountId;
    int lv = 0;
    int coin = 0;
};

class OAuthWebview {
public:
    static void openWebview(const char* url);
    // Main thread.
    static bool isOpen();
    // Tests: forget an open page.
    static void resetForTests();
};

class Installed {
public:
    static bool isAppInstalled(const std::string& packageName);
};
