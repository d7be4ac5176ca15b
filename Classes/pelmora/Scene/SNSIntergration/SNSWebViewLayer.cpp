/*
 * Runs an embedded web view inside a screen with a caption, and offers helpers that read values
 * out of HTML. onEnter registers listeners for the page events, buildViews makes a placeholder
 * view, and showWebView replaces it with one that carries the game session and loads the page. The
 * listeners act only while webView is set, so closing the view also silences them. Leaving by the
 * caption or a menu takes two steps: the scene change is stored in captionEndAction, the caption
 * is hidden, and notifyCaptionEndComplete runs the stored action.
 */
#include "Classes/pelmora/Scene/SNSIntergration/SNSWebViewLayer.h"

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"

namespace {

// Pages on this domain get an opaque white background.
constexpr const char* kSnsDomain = "twitter.com";

} // namespace

namespace {
engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}
// Clears the caller's pointer as well, so the exit transition and the destructor can both drop the
// same listener.
void drop(engine::EventListenerCustom*& listener) {
    if (listener) dispatcher()->removeEventListener(listener);
    listener = nullptr;
}
using cnlang::lang;
} // namespace

SNSWebViewLayer::SNSWebViewLayer() = default;

// Repeats the cleanup of onExitTransitionDidStart for a screen destroyed without that transition;
// the listeners capture this and must not outlive it.
SNSWebViewLayer::~SNSWebViewLayer() {
    drop(didFinishLoadListener);
    drop(receivedErrorListener);
    drop(receivedSslErrorListener);
    removeWebView();
}

bool SNSWebViewLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (name && std::string(name) == "_webViewArea") {
        _webViewArea = node;
        return true;
    }
    return false;
}

void SNSWebViewLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setCaption(PelmoraNavigation::getCurrentSceneType(), isShowStatusBar, this);
    didFinishLoadListener =
        dispatcher()->addCustomEventListener("webViewDidFinishLoad", [this](engine::EventCustom*) {
            // Page events are broadcast by name, not sent to one view, so each listener first
            // checks that this screen still has a view open.
            if (webView) onWebViewDidFinishLoad(webView->getHtml());
        });
    receivedErrorListener =
        dispatcher()->addCustomEventListener("webViewReceivedError", [this](engine::EventCustom*) {
            if (webView) onWebViewReceivedError();
        });
    receivedSslErrorListener =
        dispatcher()->addCustomEventListener("webViewReceivedSslError", [this](engine::EventCustom*) {
            if (webView) onWebViewReceivedSslError();
        });
    // This view serves only to clear the cookies and is not kept in webView. showWebView gives its
    // own view the session cookies through inheriteSession.
    ZelkWebView::create()->removeAllCookie();
}

void SNSWebViewLayer::buildViews() {
    // A menu choice does not change the scene at once: it stores the change and hides the caption,
    // and the scene changes when the caption has gone. Only the type is captured by the stored
    // action, and a later choice made before the end replaces it.
    auto guard = [this](PelmoraSceneType type) {
        captionEndAction = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        return true;
    };
    if (isShowStatusBar) showStatusBar(true, 0.5f, 0.2f, guard, false);
    if (isShowGlobalMenu) showGlobalMainMenu(true, 0, 0, guard);
    removeWebView();
    webView = ZelkWebView::create();
    webView->retain();
    // Opened with no size, so it shows nothing, but webView is set from here on and the page
    // listeners react. showWebView swaps it for a view with a real frame.
    webView->showWebView(0, 0, 0, 0, false);
}

void SNSWebViewLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// Only the code is encoded, the path is used as given: "page" with the code "a&b" becomes
// "page?code=a%26b".
std::string SNSWebViewLayer::portalPath(const std::string& path, const std::string& code) {
    return path + "?code=" + StrUtil::urlencode(code);
}

// Accepts 1 to 9223372036854775807, written in digits only. A sign, a space or a string of zeros
// is refused, while leading zeros are allowed: "007" passes and "000" does not.
bool SNSWebViewLayer::isRestorableAccountId(const std::string& id) {
    if (id.empty() || id.size() > 19) return false;
    bool nonZero = false;
    for (char c : id) {
        if (c < '0' || c > '9') return false;
        nonZero = nonZero || c != '0';
    }
    // 19 digits may pass the 64-bit range.
    return nonZero && (id.size() < 19 || id <= "9223372036854775807");
}

void SNSWebViewLayer::showBackPopup(const char* message) {
    viewSingleButtonPopup(
        lang(message), lang("10001"),
        engine::CallFunc::create([] { ApplicationManager::getInstance()->changePreviousScene(); }), "");
}

void SNSWebViewLayer::onExit() {
    PelmoraCoreLayer::onExit();
}

// The listeners go first, so no page event reaches the screen while its view is being closed.
void SNSWebViewLayer::onExitTransitionDidStart() {
    drop(didFinishLoadListener);
    drop(receivedErrorListener);
    drop(receivedSslErrorListener);
    removeWebView();
    PelmoraCoreLayer::onExitTransitionDidStart();
}

// Balances the retain made when the view was created; clearing the pointer makes further calls do
// nothing.
void SNSWebViewLayer::removeWebView() {
    if (!webView) return;
    webView->removeWebView();
    webView->release();
    webView = nullptr;
}

void SNSWebViewLayer::keepSession() {
    ConfigChangeDeviceStatus* status = ConfigChangeDeviceStatus::getInstance();
    // With no delegate set, the reply is not handed to a screen that registered itself earlier.
    status->setDelegate(nullptr);
    status->sendTo(ConfigChangeDeviceStatus::API_PATH, false, false);
}

void SNSWebViewLayer::onWebViewDidFinishLoad(const std::string&) {
    keepSession();
    // Checked again although the listener did so, because this method is public and can be called
    // with no view open.
    if (!webView) return;
    if (webView->getUrl().find(kSnsDomain) != std::string::npos)
        webView->setBackgroundColor(1, 1, 1, 1);
    else
        webView->setBackgroundColor(0, 0, 0, 0);
}

// Closing the view before the popup also stops a further page error from opening a second popup,
// since the listeners ignore events without a view.
void SNSWebViewLayer::onWebViewReceivedError() {
    removeWebView();
    showBackPopup("00320");
}

void SNSWebViewLayer::onWebViewReceivedSslError() {
    // A page with a certificate error is closed, never continued.
    removeWebView();
    showBackPopup("00320");
}

void SNSWebViewLayer::showWebView(const std::string& url) {
    // A layout without the area would have it read through a null pointer (a crash).
    if (!_webViewArea) {
        engine::log(engine::LogLevel::Error, "SNSWebViewLayer: no \"_webViewArea\" to show the page in");
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The page takes the height left between the top and bottom bars. With a window height of 1136
    // and both bars shown, top is 95 and bottom 65, so height is 976 and the area is placed at y
    // 1041; with neither, height is 1071 and y is 1071.
    const float top = isShowStatusBar ? 95.f : 65.f;
    const float bottom = isShowGlobalMenu ? 65.f : 0.f;
    const float height = win.height - top - bottom;
    _webViewArea->setContentSize(engine::Size(_webViewArea->getContentSize().width, height));
    _webViewArea->setPositionY(bottom + height);
    // Must follow the resize and the move above, as the view's frame is computed from the area
    // node.
    const engine::Rect frame = WebViewUtil::calcWebViewRect(_webViewArea.get());
    // Closes the placeholder from buildViews or the page shown before; overwriting the pointer
    // would leak its reference.
    removeWebView();
    webView = ZelkWebView::create();
    webView->retain();
    webView->showWebView(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height, false);
    // The cookies must be set before loadRequest, or the first request would go out without the
    // session.
    inheriteSession();
    webView->setOpenLinkInWebView(true);
    webView->setEnableSubmit(true);
    webView->loadRequest(url);
}

// Copies the HTTP client's cookies for the connected server into the web view, so the page runs in
// the same session as the game's own requests. Old session cookies are removed first; when the
// client has none, nothing is set.
void SNSWebViewLayer::inheriteSession() {
    if (!webView) return;
    webView->removeSessionCookie();
    const std::string domain = ConfigEnvironment::getInstance()->getConnectedServerDomain();
    const std::string cookies = engine::HttpClient::getInstance()->getCookiesForUrl(domain);
    if (!cookies.empty()) webView->setCookie(domain, cookies);
}

// Cuts the text into tags and the runs between them, without losing a character: "a<b>c" gives
// "a", "<b>" and "c". A "<" that is never closed takes the rest of the text as one piece. No piece
// is empty, so the loop always advances.
std::vector<std::string> SNSWebViewLayer::splitToTagList(const std::string& text) {
    std::vector<std::string> pieces;
    size_t i = 0;
    while (i < text.size()) {
        size_t end;
        if (text[i] == '<') {
            end = text.find('>', i);
            end = end == std::string::npos ? text.size() : end + 1;
        } else {
            end = text.find('<', i);
            if (end == std::string::npos) end = text.size();
        }
        pieces.push_back(text.substr(i, end - i));
        i = end;
    }
    return pieces;
}

// Joins the text between the body tags and leaves out the tags inside: "<body>a<br>b</body>" gives
// "ab". The opening tag is compared exactly, and without a match the result is empty.
std::string SNSWebViewLayer::getBodyString(const std::string& html) {
    std::string out;
    bool inBody = false;
    for (const std::string& piece : splitToTagList(html)) {
        if (!inBody) {
            inBody = piece == "<body>";
            continue;
        }
        if (piece == "</body>") break;
        // Reading the first character relies on splitToTagList returning no empty pieces.
        if (piece[0] != '<') out += piece;
    }
    return out;
}

// Returns one map for each closed input tag, in page order, even when the map is empty. The tag
// <input name="id" value="5"> gives name = id and value = 5. Only values in double quotes are
// read, an empty value is left out, and a repeated key keeps its last value.
std::vector<std::map<std::string, std::string>> SNSWebViewLayer::htmlToValueVector(const std::string& html) {
    std::vector<std::map<std::string, std::string>> out;
    static const std::string kTag = "<input";
    static const char* kSpace = " \t\v\r\n";
    size_t from = 0;
    while (true) {
        size_t start = html.find(kTag, from);
        if (start == std::string::npos) break;
        start += kTag.size();
        size_t close = html.find('>', start);
        if (close == std::string::npos) break;
        const std::string tag = html.substr(start, close - start);
        from = close + 1;
        std::map<std::string, std::string> values;
        size_t pos = 0;
        while (true) {
            size_t eq = tag.find('=', pos);
            if (eq == std::string::npos) break;
            size_t open = tag.find('"', eq + 1);
            if (open == std::string::npos) break;
            size_t end = tag.find('"', open + 1);
            if (end == std::string::npos) break;
            // Everything since the previous closing quote is taken as the key, so the spaces
            // between attributes have to be trimmed off.
            std::string key = tag.substr(pos, eq - pos);
            size_t a = key.find_first_not_of(kSpace);
            size_t b = key.find_last_not_of(kSpace);
            key = a == std::string::npos ? std::string() : key.substr(a, b - a + 1);
            std::string value = tag.substr(open + 1, end - open - 1);
            if (!key.empty() && !value.empty()) values[key] = value;
            pos = end + 1;
        }
        out.push_back(std::move(values));
    }
    return out;
}

void SNSWebViewLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Replaces a menu choice still waiting for the caption to go, so the last request wins.
    captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

void SNSWebViewLayer::keyBackClicked(engine::Event*) {
    // With a popup open the key closes only the popup; the screen is left by a later press.
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void SNSWebViewLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void SNSWebViewLayer::notifyCaptionEndComplete(Caption*) {
    // No action is stored until a back press or a menu choice, so a caption that ends for another
    // reason changes nothing.
    if (captionEndAction) captionEndAction();
}
