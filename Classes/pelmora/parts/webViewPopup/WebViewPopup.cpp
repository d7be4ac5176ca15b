/*
 * Builds the help popup from its layout, lays a native web view over its page area when the
 * opening ends and takes that view down before the popup goes. createPopup reads the layout, which
 * fills the members through onAssignCCBMemberVariable, and then registers what runs after opening
 * and after closing. The page text has to be set before the opening ends, because setupWebView
 * loads m_html at that moment and later changes do not reach the view. The button and the back key
 * both lead to onClickedSingleButton, which hands control to the owner's callback.
 */
#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr int kSceneHelpWeb = 107;

// Keeps the node in the field when it is a T; a null or another type is logged and clears the
// field. The new node is retained before the old one is released, and binding the same node twice
// leaves its count alone. The result is true even after a mismatch, so the caller does not pass
// the name on to the base class.
template <class T> bool bind(T*& field, engine::Node* node, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion("Classes/pelmora/parts/webViewPopup/WebViewPopup", line);
    if (typed != field) {
        if (typed) typed->retain();
        if (field) field->release();
        field = typed;
    }
    return true;
}
} // namespace

// Reads no layout, so the bound members of such an instance stay null; the methods that use them
// test for that.
WebViewPopup* WebViewPopup::create() {
    return engine::createAutoreleased<WebViewPopup>();
}

WebViewPopup* WebViewPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<WebViewPopup*>(root);
    if (!popup) return nullptr;
    popup->initPopup();
    // The first action runs when the opening has finished, the second when the popup has closed.
    // Both hold the popup by bare pointer and do not keep it alive.
    popup->setCallback(engine::CallFunc::create([popup] { popup->setupWebView(); }),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

WebViewPopup::~WebViewPopup() {
    // The native view is no child node, so destroying the popup's children would not take it off
    // the screen.
    disposeWebView();
    if (m_titleLabel) m_titleLabel->release();
    if (m_buttonLabel) m_buttonLabel->release();
    if (m_webViewNode) m_webViewNode->release();
    if (m_singleButton) m_singleButton->release();
    if (m_baseSpriteCenter) m_baseSpriteCenter->release();
}

bool WebViewPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Only names addressed to this popup are matched here; others go on to the base class. The
    // number passed to bind is the line reported when the type does not fit.
    if (target == this && name) {
        const std::string n = name;
        if (n == "_titleLabel") return bind(m_titleLabel, node, 42);
        if (n == "_buttonLabel") return bind(m_buttonLabel, node, 43);
        if (n == "_webViewNode") return bind(m_webViewNode, node, 44);
        if (n == "_singleButton") return bind(m_singleButton, node, 45);
        if (n == "_baseSpriteCenter") return bind(m_baseSpriteCenter, node, 46);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler WebViewPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* name) {
    static constexpr handlertable::Button<WebViewPopup> kButtons[] = {
        {"onClickedSingleButton", &WebViewPopup::onClickedSingleButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void WebViewPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* e) {
        onKeyReleased(code, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void WebViewPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // The key is swallowed in whatever state the popup is, so nothing behind it reacts to a press
    // made during the opening or closing.
    if (event) event->stopPropagation();
    // Only when fully open: during the opening the native view is not up yet, and a
    // press then would let the opening's end show it over a closing popup.
    if (getState() == kOpen) onClickedSingleButton(m_singleButton, 32);
}

// Taller screens than 480 give the page the extra height.
void WebViewPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // On a screen 568 high, extra is 88 and a page area of 300 grows to 388. This has to happen
    // before setupWebView, which reads the grown size to place the native view.
    const float extra = engine::Director::getInstance()->getWinSize().height - 480.f;
    if (m_webViewNode) {
        const engine::Size size = m_webViewNode->getContentSize();
        m_webViewNode->setContentSize(engine::Size(size.width, size.height + extra));
    }
    if (m_baseSpriteCenter) m_baseSpriteCenter->setScaleY(2.f * (m_baseSpriteCenter->getScaleY() + extra));
}

void WebViewPopup::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
}

void WebViewPopup::onExit() {
    PelmoraPopupBase::onExit();
}

void WebViewPopup::onExitTransitionDidStart() {
    // Taken off before the scene starts to move, since the native view would not move with it. The
    // object itself stays until disposeWebView.
    removeWebView();
    Node::onExitTransitionDidStart();
}

void WebViewPopup::setPopupInfoByHelpCode(std::string code) {
    ConfigHelp* help = ConfigHelp::getInstance();
    // Selecting comes first: the caption, the scene type and the file name are then read for the
    // selected code. For a type other than kSceneHelpWeb, m_html keeps its earlier text.
    help->setSelectHelpCode(code);
    setPopupTitle(help->getSceneCaption().c_str());
    auto* files = engine::FileUtils::getInstance();
    if (help->getViewSceneType() == kSceneHelpWeb)
        m_html = files->getStringFromFile(files->fullPathForFilename(help->getHtmlFileName()));
    // The inquiry page carries the player's account data (escaped by the filler).
    if (code == "30") m_html = WebViewUtil::replaceInquiryKeyword(help->getHtmlFileName());
}

void WebViewPopup::setPopupTitle(const char* title) {
    if (m_titleLabel && title) m_titleLabel->setString(title);
}

void WebViewPopup::setButtonCaption(const char* caption) {
    if (m_buttonLabel && caption) m_buttonLabel->setString(caption);
}

void WebViewPopup::setBackGroundVisible(bool visible) {
    if (engine::Node* background = getBackground()) background->setVisible(visible);
}

void WebViewPopup::setSingleButtonEnable(bool enabled) {
    if (m_singleButton) m_singleButton->setEnabled(enabled);
}

// Climbs from the anchor to the root of its tree and attaches the popup there, so the anchor's own
// siblings and clipping do not matter. An anchor without a parent is itself the root.
void WebViewPopup::addPopup(engine::Node* anchor) {
    if (!anchor) return;
    engine::Node* top = anchor;
    while (top->getParent())
        top = top->getParent();
    top->addChild(this, getLocalZOrder());
}

void WebViewPopup::setupWebView() {
    // A view left from an earlier call is dropped first, so the popup owns at most one.
    disposeWebView();
    m_webView = ZelkWebView::create();
    m_webView->retain();
    const auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    const auto [sx, sy] = WebViewUtil::getWebViewBaseScale();
    const engine::Size area = m_webViewNode ? m_webViewNode->getContentSize() : engine::Size::ZERO;
    const float centreY = m_baseSpriteCenter ? m_baseSpriteCenter->getPositionY() : 0.f;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    // Turns the layout's upward y into the view's downward one. With origin 0, scale 1, a 320 x
    // 568 screen, an area of 280 x 388 and centreY 300, x is (320 - 280) / 2 = 20 and y is 268 -
    // 194 - 10 = 64.
    m_webView->showWebView(ox + sx * (screen.width - area.width) / 2,
                           oy + sy * ((screen.height - centreY) - area.height / 2 - 10), sx * area.width,
                           sy * area.height, false);
    m_webView->loadHTMLString(WebViewUtil::replaceHtmlFontColor(WebViewUtil::replaceLinkUrl(m_html)),
                              PlatformUtils::getCachePath());
}

void WebViewPopup::removeWebView() {
    if (m_webView) m_webView->removeWebView();
}

void WebViewPopup::disposeWebView() {
    if (!m_webView) return;
    m_webView->removeWebView();
    m_webView->release();
    m_webView = nullptr;
}

void WebViewPopup::onClickedSingleButton(engine::Ref*, unsigned int) {
    // Disabled first, so a second tap cannot start the callback again. Without a callback the
    // button comes back and the page stays; with one it stays disabled, and an owner that keeps
    // the popup open has to enable it.
    setSingleButtonEnable(false);
    if (!m_onButton) {
        setSingleButtonEnable(true);
        return;
    }
    // Removed before the owner is told, or the page would hang over the popup while it closes.
    disposeWebView();
    // The owner usually closes the popup here; keep it alive until the call returns.
    retain();
    m_onButton(this);
    release();
}
