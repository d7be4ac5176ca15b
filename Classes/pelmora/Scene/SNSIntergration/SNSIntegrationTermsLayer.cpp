/*
 * Shows the linking terms as plain text in a web view. On entry the text already held by the
 * config is shown at once; otherwise this screen becomes the config's delegate, requests the text
 * and is called back through eventConnectionEnd or eventConnectionError. Both paths lead to
 * setupView, which sets the caption and music and opens the web view. The back button, the back
 * key and the failure popup all leave through _onClickedBackButton, which lets a single scene
 * change through.
 */
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationTermsLayer.h"

#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

SNSIntegrationTermsLayer* SNSIntegrationTermsLayer::create() {
    return engine::createAutoreleased<SNSIntegrationTermsLayer>();
}

SNSIntegrationTermsLayer::~SNSIntegrationTermsLayer() {
    // The terms may still be on their way when the screen is left: their reply must not reach it.
    replytable::unhook(this, {ConfigTerms::getInstance()});
    // Does nothing when the exit transition has already closed the view; it matters when the
    // screen is destroyed without one.
    removeWebView();
}

bool SNSIntegrationTermsLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (name && std::string(name) == "_webViewArea") {
        _webViewArea = node;
        return true;
    }
    return false;
}

engine::SEL_CCControlHandler SNSIntegrationTermsLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<SNSIntegrationTermsLayer> kButtons[] = {
        {"onClickedBackButton", &SNSIntegrationTermsLayer::onClickedBackButton},
    };
    // A control event aimed at another object is not resolved here, even when the name matches.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void SNSIntegrationTermsLayer::setEventConnectionCallback(
    std::function<void()> onEnd, std::function<void(std::string, engine::Ref*)> onError) {
    connectionEndCallback = std::move(onEnd);
    connectionErrorCallback = std::move(onError);
}

void SNSIntegrationTermsLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (!configTerms) configTerms = ConfigTerms::getInstance();
    // Text kept from an earlier visit needs no request, so no callbacks are stored and no delegate
    // is set.
    if (!configTerms->getContent().empty()) {
        setupView();
        return;
    }
    // Stored before the request goes out, so that a reply finds them in place. The error callback
    // opens the screen too: an answered request without terms gives an empty page, not a popup.
    setEventConnectionCallback([this] { setupView(); }, [this](std::string, engine::Ref*) { setupView(); });
    configTerms->setDelegate(this);
    configTerms->sendToTermContent();
}

void SNSIntegrationTermsLayer::setupView() {
    setCaption(SCENE_SNS_INTEGRATION, true, this);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    showWebView();
}

void SNSIntegrationTermsLayer::showWebView() {
    // A second call replaces the view; without this the retained one would be lost while still
    // open.
    removeWebView();
    webView = ZelkWebView::create();
    webView->retain();
    // A layout without the area gives an empty rectangle, so the view opens with no size instead
    // of reading a null node.
    const engine::Rect frame =
        _webViewArea ? WebViewUtil::calcWebViewRect(_webViewArea.get()) : engine::Rect();
    webView->showWebView(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height, false);
    std::string html;
    // The wrapper escapes the text itself: the terms stay text, never markup.
    if (configTerms && !configTerms->getContent().empty())
        html = WebViewUtil::getHtmlStringWithTextReplace(configTerms->getContent(), true);
    webView->loadHTMLString(html, "");
}

void SNSIntegrationTermsLayer::eventConnectionEnd(std::string, engine::Ref*) {
    // Moved out and cleared before the call, so one reply runs it once and a callback that stores
    // new ones does not have them wiped afterwards.
    auto callback = std::move(connectionEndCallback);
    connectionEndCallback = nullptr;
    if (callback) callback();
}

// Separates an answered request from a failed one. Response code 200 goes to the stored callback,
// or to the base class when none is left; anything else, including a request that is null or not a
// ConfigBase, shows a popup whose button leaves the screen.
void SNSIntegrationTermsLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    auto* http = dynamic_cast<ConfigBase*>(request);
    if (http && http->getResponseCode() == 200) {
        auto callback = std::move(connectionErrorCallback);
        connectionErrorCallback = nullptr;
        if (callback)
            callback(apiPath, request);
        else
            PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    // The request-failure text of kind 4, which a failed connection has even without a reply.
    const std::string message = getApiErrorMsg(apiPath, 4, http ? http->getErrorCode() : 0);
    viewSingleButtonPopup(message, "戻る", engine::CallFunc::create([this] {
                              play("11002");
                              hidePopup(false);
                              _onClickedBackButton();
                          }),
                          "");
}

void SNSIntegrationTermsLayer::onClickedBackButton(engine::Ref*, unsigned int) {
    _onClickedBackButton();
}

void SNSIntegrationTermsLayer::keyBackClicked(engine::Event*) {
    _onClickedBackButton();
}

void SNSIntegrationTermsLayer::_onClickedBackButton() {
    // The flag is not reset in this class, so a back key pressed after the button cannot ask for a
    // second scene change.
    if (isButtonPressed) return;
    isButtonPressed = true;
    play("11002");
    ApplicationManager::getInstance()->changePreviousScene();
}

void SNSIntegrationTermsLayer::onExitTransitionDidStart() {
    removeWebView();
    PelmoraCoreLayer::onExitTransitionDidStart();
}

// Balances the retain in showWebView. The pointer is cleared last, which lets the exit transition
// and the destructor both call this.
void SNSIntegrationTermsLayer::removeWebView() {
    if (!webView) return;
    webView->removeWebView();
    webView->release();
    webView = nullptr;
}
