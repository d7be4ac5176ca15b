#pragma once
// The bridge of the web view: each call is one instance method of the Java side's
// WebViewManager object. Positions and sizes come in design units.
#include <string>

class ZelkWebView_objc {
public:
    static ZelkWebView_objc* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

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
    void setAllowFileAccessFromFileURLs(bool flag);
    void setAllowUniversalAccessFromFileURLs(bool flag);
    void setJavaScriptInterfaceEnabled(bool flag);
    std::string getHtml();
    std::string getUrl();
    void setCookie(const std::string& url, const std::string& cookie);
    void removeSessionCookie();
    void removeCookie(const std::string& url);
    void removeAllCookie();
    void registerForKeyboardNotifications();

private:
    // Design units to the GL view's pixels, as the Java side places the view.
    static void toPixels(float x, float y, float width, float height, int out[4]);
    ZelkWebView_objc() = default;
};
