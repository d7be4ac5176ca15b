/*
 * Shows a local page in a web view laid over a placeholder node, and waits for the OK button. The
 * base class does all the work; the derived popups supply a layout and a page. The web view is
 * owned through an explicit retain and is taken down on OK, on exit, on a new page and in the
 * destructor, whichever comes first.
 */
#include "Classes/pelmora/parts/startup/CN_UserConfirmPopups.h"

#include <cstring>

#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

CN_UserConfirmPopupBase::~CN_UserConfirmPopupBase() {
    removeWebView();
}

void CN_UserConfirmPopupBase::showPage(engine::Node* parent, const char* page) {
    if (parent && !getParent()) parent->addChild(this, kZOrder);
    _page = page;
    // A second call replaces the page: the old view must go first, or its retained pointer would
    // be overwritten and leak.
    removeWebView();
    _webView = ZelkWebView::create();
    _webView->retain();
    const auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    const auto [sx, sy] = WebViewUtil::getWebViewBaseScale();
    engine::Node* area = getObject("node_webView");
    const engine::Size size = area ? area->getContentSize() : engine::Size::ZERO;
    // The position is relative to the area's parent, so the parent does the conversion to world
    // space.
    const float y =
        area && area->getParent() ? area->getParent()->convertToWorldSpace(area->getPosition()).y : 0.f;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Centres the view across the window and flips y to count from the top, taking the area's y as
    // its middle. With origin 0 and scale 1, a 640x1136 window and a 600x800 area at y 568 give x
    // = 20 and y = 568 - 400 = 168.
    _webView->showWebView(ox + (win.width - size.width) / 2 * sx,
                          oy + ((win.height - y) - size.height / 2) * sy, size.width * sx, size.height * sy,
                          false);
    _webView->loadLocalStorage(engine::FileUtils::getInstance()->fullPathForFilename(_page));
}

// Can be called repeatedly: the pointer is cleared after the release, so later calls return at
// once.
void CN_UserConfirmPopupBase::removeWebView() {
    if (!_webView) return;
    _webView->removeWebView();
    _webView->release();
    _webView = nullptr;
}

void CN_UserConfirmPopupBase::onExit() {
    removeWebView();
    PelmoraPopupBase::onExit();
}

void CN_UserConfirmPopupBase::onClickedYes(engine::Ref*, unsigned int) {
    if (!_onYes) return;
    // Run once: the callback is forgotten before it runs, and the popup outlives it.
    std::function<void()> callback = std::move(_onYes);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // check above to stop a second press.
    _onYes = nullptr;
    engine::RefPtr<CN_UserConfirmPopupBase> self(this);
    // The view goes before the callback, so the page no longer covers whatever the callback opens;
    // the popup itself keeps its parent until the callback returns, so isOpen stays true during
    // it.
    removeWebView();
    callback();
    removeFromParentAndCleanup(true);
}

bool CN_UserConfirmPopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler CN_UserConfirmPopupBase::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const char* name) {
    static constexpr handlertable::Button<CN_UserConfirmPopupBase> kButtons[] = {
        {"onClickedYes", &CN_UserConfirmPopupBase::onClickedYes},
    };
    return handlertable::find(kButtons, name);
}

CN_UserAgreementPopupConfirm* CN_UserAgreementPopupConfirm::createPopup() {
    return startuppopup::createFromLayout<CN_UserAgreementPopupConfirm>(kLayout, false);
}

CN_UserPrivacyPopupConfirm* CN_UserPrivacyPopupConfirm::createPopup() {
    return startuppopup::createFromLayout<CN_UserPrivacyPopupConfirm>(kLayout, false);
}

CN_UserAgeLimitPopupConfirm* CN_UserAgeLimitPopupConfirm::createPopup() {
    return startuppopup::createFromLayout<CN_UserAgeLimitPopupConfirm>(kLayout, false);
}
