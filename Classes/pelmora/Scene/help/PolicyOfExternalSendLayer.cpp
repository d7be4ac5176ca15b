/*
 * Shows a fixed html file in a native web view that fills the screen below the caption. The page
 * is laid out and loaded on entry, the caption appears after the transition, and the native view
 * is taken down as the exit transition starts. Back only hides the caption; the change to the
 * previous scene comes when the caption reports that it has hidden.
 */
#include "Classes/pelmora/Scene/help/PolicyOfExternalSendLayer.h"

#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kHtmlFile = "html/policy_of_external_send_android.html";

} // namespace

PolicyOfExternalSendLayer* PolicyOfExternalSendLayer::create() {
    return engine::createAutoreleased<PolicyOfExternalSendLayer>();
}

PolicyOfExternalSendLayer* PolicyOfExternalSendLayer::createFromCcb() {
    return screenlayout::read<PolicyOfExternalSendLayer>(kLayout, kLayout, "PolicyOfExternalSendLayer");
}

PolicyOfExternalSendLayer::~PolicyOfExternalSendLayer() {
    removeWebView();
    memberbinding::release(nodeWebView);
}

bool PolicyOfExternalSendLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    // Only members the layout assigns to this screen are bound; names meant for other targets are
    // refused.
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("nodeWebView", nodeWebView)
    return false;
}

void PolicyOfExternalSendLayer::removeWebView() {
    if (!_webView) return;
    _webView->removeWebView();
    // Gives up the reference taken by retain in onEnter; with the pointer cleared, a second call
    // does nothing.
    _webView->release();
    _webView = nullptr;
}

void PolicyOfExternalSendLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setCaption(SCENE_POLICY_OF_EXTERNAL_SEND, true, this);
    // If the same object is entered again, the view left from the last entry is released before a
    // new one is made.
    removeWebView();
    _webView = ZelkWebView::create();
    _webView->retain();
    const auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    const auto [sx, sy] = WebViewUtil::getWebViewBaseScale();
    const float width = nodeWebView ? nodeWebView->getContentSize().width : 0.f;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // With a window 640 wide, a node 600 wide, sx 0.5 and ox 10, the page starts at 10 + 20 * 0.5
    // = 20 and is 300 wide.
    _webView->showWebView(ox + (win.width - width) * 0.5f * sx, oy + kTopMargin * sy, width * sx,
                          (win.height - kTopMargin) * sy, false);
    // A missing file shows an empty page.
    const std::string html =
        WebViewUtil::replaceLinkUrl(engine::FileUtils::getInstance()->getStringFromFile(kHtmlFile));
    _webView->loadHTMLString(html, PlatformUtils::getCachePath());
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PolicyOfExternalSendLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void PolicyOfExternalSendLayer::onExitTransitionDidStart() {
    if (_webView) _webView->removeWebView(); // the native view lies above the next screen otherwise
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void PolicyOfExternalSendLayer::keyBackClicked(engine::Event*) {
    // An open popup takes the key, and the screen stays.
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        hidePopup(false);
        return;
    }
    // pressedBack does not read its caption, so null will do.
    pressedBack(nullptr);
}

void PolicyOfExternalSendLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    hideCaption();
}

void PolicyOfExternalSendLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PolicyOfExternalSendLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager::getInstance()->changePreviousScene();
}
