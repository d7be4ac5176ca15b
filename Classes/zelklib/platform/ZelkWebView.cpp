/*
 * Forwards each operation to the single bridge object, which makes the Java call. The object holds
 * no view state of its own, so all instances steer the same web view and the last call wins.
 * Control runs one way, from a screen through this class to the bridge; only getHtml and getUrl
 * bring something back.
 */
#include "Classes/zelklib/platform/ZelkWebView.h"

#include "Classes/zelklib/platform/ZelkWebView_objc.h"

// The result is autoreleased: a caller that wants it beyond the current pool must retain it or
// hand it to an owner.
ZelkWebView* ZelkWebView::create() {
    auto* v = new ZelkWebView();
    v->init();
    v->autorelease();
    return v;
}

// Coordinates pass through unchanged in design units; the bridge converts them, so callers must
// not scale to pixels first.
void ZelkWebView::showWebView(float x, float y, float width, float height, bool zoom) {
    ZelkWebView_objc::getInstance()->showWebView(x, y, width, height, zoom);
}
void ZelkWebView::setFrame(float x, float y, float width, float height) {
    ZelkWebView_objc::getInstance()->setFrame(x, y, width, height);
}
void ZelkWebView::setBackgroundColor(float r, float g, float b, float a) {
    ZelkWebView_objc::getInstance()->setBackgroundColor(r, g, b, a);
}
// Takes a complete URL and passes it on as it is; loadLocalStorage is the one that builds a file
// URL from a path.
void ZelkWebView::loadRequest(const std::string& url) {
    ZelkWebView_objc::getInstance()->loadRequest(url);
}
void ZelkWebView::loadLocalStorage(const std::string& path) {
    ZelkWebView_objc::getInstance()->loadLocalStorage(path);
}
void ZelkWebView::loadHTMLString(const std::string& html, const std::string& extra) {
    ZelkWebView_objc::getInstance()->loadHTMLString(html, extra);
}
void ZelkWebView::adapterFontSize(int size) {
    ZelkWebView_objc::getInstance()->adapterFontSize(size);
}
// Has to be called explicitly: releasing the last reference to this object does not touch the Java
// view, as the class has no destructor that would do it.
void ZelkWebView::removeWebView() {
    ZelkWebView_objc::getInstance()->removeWebView();
}
void ZelkWebView::pauseWebView() {
    ZelkWebView_objc::getInstance()->pauseWebView();
}
void ZelkWebView::resumeWebView() {
    ZelkWebView_objc::getInstance()->resumeWebView();
}
void ZelkWebView::setScrollEnabled(bool flag) {
    ZelkWebView_objc::getInstance()->setScrollEnabled(flag);
}
void ZelkWebView::setScrollBounceEnabled(bool flag) {
    ZelkWebView_objc::getInstance()->setScrollBounceEnabled(flag);
}
void ZelkWebView::setOpenLinkInWebView(bool flag) {
    ZelkWebView_objc::getInstance()->setOpenLinkInWebView(flag);
}
void ZelkWebView::setOpenLinkInChatbot(bool flag) {
    ZelkWebView_objc::getInstance()->setOpenLinkInChatbot(flag);
}
void ZelkWebView::setChatbotMode(bool flag) {
    ZelkWebView_objc::getInstance()->setChatbotMode(flag);
}
void ZelkWebView::setUpForPrdEnviroment(bool flag) {
    ZelkWebView_objc::getInstance()->setUpForPrdEnviroment(flag);
}
void ZelkWebView::setEnableSubmit(bool flag) {
    ZelkWebView_objc::getInstance()->setEnableSubmit(flag);
}
void ZelkWebView::setEnableEmbedMovie(bool flag) {
    ZelkWebView_objc::getInstance()->setEnableEmbedMovie(flag);
}
void ZelkWebView::setAllowFileAccessFromFileURLs(bool flag) {
    ZelkWebView_objc::getInstance()->setAllowFileAccessFromFileURLs(flag);
}
void ZelkWebView::setAllowUniversalAccessFromFileURLs(bool flag) {
    ZelkWebView_objc::getInstance()->setAllowUniversalAccessFromFileURLs(flag);
}
void ZelkWebView::setJavaScriptInterfaceEnabled(bool flag) {
    ZelkWebView_objc::getInstance()->setJavaScriptInterfaceEnabled(flag);
}
// Each switch is a separate call to Java and none is remembered here, so nothing restores the
// earlier values afterwards. A screen that needs one of them again must set it itself.
void ZelkWebView::lockDownLocalPage() {
    setAllowFileAccessFromFileURLs(false);
    setAllowUniversalAccessFromFileURLs(false);
    setJavaScriptInterfaceEnabled(false);
}
// Empty when the Java side hands out no manager object or lacks the method, so an empty result
// does not prove that the page is empty.
std::string ZelkWebView::getHtml() {
    return ZelkWebView_objc::getInstance()->getHtml();
}
std::string ZelkWebView::getUrl() {
    return ZelkWebView_objc::getInstance()->getUrl();
}
void ZelkWebView::setCookie(const std::string& url, const std::string& cookie) {
    ZelkWebView_objc::getInstance()->setCookie(url, cookie);
}
void ZelkWebView::removeSessionCookie() {
    ZelkWebView_objc::getInstance()->removeSessionCookie();
}
void ZelkWebView::removeCookie(const std::string& url) {
    ZelkWebView_objc::getInstance()->removeCookie(url);
}
void ZelkWebView::removeAllCookie() {
    ZelkWebView_objc::getInstance()->removeAllCookie();
}
void ZelkWebView::registerForKeyboardNotifications() {
    ZelkWebView_objc::getInstance()->registerForKeyboardNotifications();
}
