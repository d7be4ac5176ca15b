#pragma once
// The web view that screens hold; every operation drives the one Java web view.
#include <string>

#include "engine/base/Ref.h"

class ZelkWebView : public engine::Ref {
public:
    static ZelkWebView* create();
    bool init() { return true; }

    void showWebView(float x, float y, float width, float height, bool zoom);
    void setFrame(float x, float y, float width, float height);
    void setBackgroundColor(float r, float g, float b, float a);
    void loadRequest(const std::string& url);
    void loadLocalStorage(const std::string& path);
    void loadHTMLString(const std::string& html, const std::string& extra);
    void adapterFontSize(int size);
    void removeWebView();
    void pauseWebView();
    void resumeWebView();
    void setScrollEnabled(bool flag);
    void setScrollBounceEnabled(bool flag);
    void setOpenLinkInWebView(bool flag);
    void setOpenLinkInChatbot(bool flag);
    void setChatbotMode(bool flag);
    void setUpForPrdEnviroment(bool flag);
    void setEnableSubmit(bool flag);
    void setEnableEmbedMovie(bool flag);
    // Pages loaded with a file base: whether their scripts may read other files, reach any
    // origin, or call into the app.
    void setAllowFileAccessFromFileURLs(bool flag);
    void setAllowUniversalAccessFromFileURLs(bool flag);
    void setJavaScriptInterfaceEnabled(bool flag);
    // All three off: for server pages that resolve against the download cache.
    void lockDownLocalPage();
    std::string getHtml();
    std::string getUrl();
    void setCookie(const std::string& url, const std::string& cookie);
    void removeSessionCookie();
    void removeCookie(const std::string& url);
    void removeAllCookie();
    void registerForKeyboardNotifications();

private:
    ZelkWebView() = default;
};
