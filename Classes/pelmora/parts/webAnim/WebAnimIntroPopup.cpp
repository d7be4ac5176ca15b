/*
 * Shows a notice whose title is an engine label and whose body is a native web view placed over a
 * node of the popup. setDispData creates the view and prepares its rectangle and HTML, but nothing
 * is visible until showWebView runs from the callback set in createPopup. The data therefore has
 * to be set before the popup has opened. The native view is held by a manual retain, and
 * hideWebView is the one place that gives it up.
 */
#include "Classes/pelmora/parts/webAnim/WebAnimIntroPopup.h"

#include <cmath>
#include <cstring>

#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/webAnim/WebAnimSupport.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/webAnim/WebAnimIntroPopup";
}

WebAnimIntroPopup* WebAnimIntroPopup::createPopup() {
    auto* popup = dynamic_cast<WebAnimIntroPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "WebAnimIntroPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup();
    // The callbacks capture the bare pointer, so they do not keep the popup alive.
    popup->setCallback(engine::CallFunc::create([popup] { popup->showWebView(); }),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

WebAnimIntroPopup::~WebAnimIntroPopup() {
    // Covers a popup destroyed without an outside tap, whose native view would otherwise stay
    // retained.
    hideWebView();
}

bool WebAnimIntroPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "titleLabel") return webanim::bindMember(_title, node, kSource, __LINE__), true;
    if (n == "nodeScroll") return webanim::bindMember(_webArea, node, kSource, __LINE__), true;
    if (n == "popupWindow") return webanim::bindMember(_window, node, kSource, __LINE__), true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler WebAnimIntroPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<WebAnimIntroPopup> kButtons[] = {
        {"onClickedBackButton", &WebAnimIntroPopup::onClickedBackButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Converts from the engine's bottom-left origin to the top-left one by measuring down from the
// window's top to the node's upper edge. With a window height of 640, a node at y 100 and 400
// high, scale 1 and origin 0, the top is 640 - 500 = 140. Without a web area the empty rectangle
// comes back, which showWebView takes as nothing to show.
engine::Rect WebAnimIntroPopup::getWebviewRect() {
    if (!_webArea) return engine::Rect();
    const auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    const auto [sx, sy] = WebViewUtil::getWebViewBaseScale();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Node* parent = _webArea->getParent();
    const engine::Vec2 p =
        parent ? parent->convertToWorldSpace(_webArea->getPosition()) : _webArea->getPosition();
    const engine::Size size = _webArea->getContentSize();
    return engine::Rect(std::floor(p.x * sx + ox), std::floor((win.height - (size.height + p.y)) * sy + oy),
                        std::floor(sx * size.width), std::floor(sy * size.height));
}

void WebAnimIntroPopup::setDispData(const InformationDetailDto& detail) {
    if (_title) _title->setString(detail.title);
    // A second call drops the earlier view first, as _webView is about to be overwritten.
    hideWebView();
    _webView = ZelkWebView::create();
    _webView->retain();
    _webViewRect = getWebviewRect();
    _baseUrl.clear();
    _html.clear();
    // With an empty body both strings stay cleared, so no text of an earlier notice is left.
    if (detail.body.empty()) return;
    _baseUrl = PlatformUtils::getCachePath();
    _html = WebViewUtil::convertHtmlString(detail.body, false);
}

void WebAnimIntroPopup::showWebView() {
    if (!_webView || _webViewRect.size.width == 0) return;
    _webView->showWebView(_webViewRect.origin.x, _webViewRect.origin.y, _webViewRect.size.width,
                          _webViewRect.size.height, false);
    // The notice resolves against the cache folder: it gets no file access and no bridge
    // into the app. Its own links still work.
    _webView->lockDownLocalPage();
    // The load comes after the lock, so the page starts under the restrictions.
    _webView->loadHTMLString(_html, _baseUrl);
}

void WebAnimIntroPopup::hideWebView() {
    if (!_webView) return;
    _webView->removeWebView();
    _webView->release();
    // Clearing the pointer makes repeated calls harmless: the outside tap and the destructor can
    // both come here, and release still runs once per retain.
    _webView = nullptr;
}

void WebAnimIntroPopup::onClickedBackButton(engine::Ref*, unsigned int) {
    if (_pressed) return;
    // Set before the callback, so a further press, even one made during it, is ignored.
    _pressed = true;
    if (_onBack) _onBack(this);
}

void WebAnimIntroPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isOpen() || !touch) return;
    if (!webanim::isOutsideWindow(_window.get(), touch->getLocation())) return;
    // The view is taken down before the host hears of the tap, so it is gone whatever the callback
    // does.
    hideWebView();
    if (_onBack) _onBack(this);
}
