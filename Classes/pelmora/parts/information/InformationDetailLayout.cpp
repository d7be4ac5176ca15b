/*
 * Shows one notice with its title, a border line, up to two action buttons and its body in a web
 * view. The steps of setDispData build on each other: the title's height places the border line,
 * the line places the web area, and the area gives the web view's frame. The web view is
 * positioned in its own coordinates, so a scheduled update moves it whenever the area has moved.
 * hideWebView takes it away when a notice is replaced, on return and on destruction.
 */
#include "Classes/pelmora/parts/information/InformationDetailLayout.h"

#include <cmath>
#include <string_view>

#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kFollowKey = "InformationDetailLayout.follow";
}

InformationDetailLayout* InformationDetailLayout::create() {
    return engine::createAutoreleased<InformationDetailLayout>();
}

InformationDetailLayout* InformationDetailLayout::createFromFile() {
    return dynamic_cast<InformationDetailLayout*>(PartsBase::loadUI(kLayout));
}

// Takes the web view away even if the layout goes without a tap on the return button.
InformationDetailLayout::~InformationDetailLayout() {
    hideWebView();
}

void InformationDetailLayout::onEnter() {
    PartsBase::onEnter();
    // Scheduled without an interval, so it runs every frame and the web view keeps up while the
    // layout moves.
    schedule([this](float dt) { updateWebViewPosition(dt); }, kFollowKey);
}

void InformationDetailLayout::onExitTransitionDidStart() {
    unschedule(kFollowKey);
    PartsBase::onExitTransitionDidStart();
}

engine::SEL_CCControlHandler InformationDetailLayout::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    // Both spellings lead to the same handler, so a layout may name it with or without the colon.
    // Other names go to PartsBase.
    static constexpr handlertable::Button<InformationDetailLayout> kButtons[] = {
        {"onClickedReturnButton", &InformationDetailLayout::onClickedReturnButton},
        {"onClickedReturnButton:", &InformationDetailLayout::onClickedReturnButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// Chooses by the name of the button. The single button and the left one share the first callback,
// the right one has the second, and another name does nothing.
void InformationDetailLayout::btnEvent(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    const std::string& name = button->getName();
    // A copy is called, so the function stays alive even if it replaces the stored callback.
    Callback callback;
    if (name == "_under_button")
        callback = _callbackOnActionButton;
    else if (name == "_under_button_left")
        callback = _callbackOnActionButton;
    else if (name == "_under_button_right")
        callback = _callbackOnActionButton2;
    if (callback) callback();
}

void InformationDetailLayout::onClickedReturnButton(engine::Ref*, unsigned int) {
    // Without a callback nobody would close the layout, so the tap is ignored and the web view
    // stays.
    if (!_callbackOnReturnButton) return;
    hideWebView();
    _callbackOnReturnButton();
}

void InformationDetailLayout::setDispData(const InformationDetailDto& detail, bool showReturn,
                                          bool disableAction, bool) {
    setNodeVisible("_returnButtonNode", showReturn);
    setTitle(detail.title);
    setBorderLine();
    setButtons(detail, disableAction);
    setWebView(detail);
}

void InformationDetailLayout::setTitle(const std::string& title) {
    std::string text = title;
    // The text carries line breaks as a backslash followed by n; each pair becomes one real break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    setText("_titleLabel", text);
}

// Needs the title's text to be set already, as it measures the label. A title 45 high puts the
// line at y -45.
void InformationDetailLayout::setBorderLine() {
    auto* title = getObjectAs<engine::Label>("_titleLabel");
    if (!title) return;
    setNodePositionY("_border_line", -title->getBoundingBox().size.height);
}

// An action counts when it has a URL, whatever its label says, so the result is 0, 1 or 2.
int InformationDetailLayout::calcUnderButtonNum(const InformationDetailDto& detail) {
    return (detail.actionUrl.empty() ? 0 : 1) + (detail.actionUrl2.empty() ? 0 : 1);
}

void InformationDetailLayout::setButtons(const InformationDetailDto& detail, bool disableAction) {
    const int buttons = calcUnderButtonNum(detail);
    // With no action the whole block is hidden, so the nodes inside it can stay as they are.
    setNodeVisible("_node_button", buttons > 0);
    if (buttons == 1) {
        setNodeVisible("_node_under_button_1", true);
        setNodeVisible("_node_under_button_2", false);
        setText("_node_under_button_text", detail.actionLabel);
    } else if (buttons == 2) {
        setNodeVisible("_node_under_button_1", false);
        setNodeVisible("_node_under_button_2", true);
        setText("_node_under_button_text_left", detail.actionLabel);
        setText("_node_under_button_text_right", detail.actionLabel2);
    }
    setBtnEnable("_under_button", !disableAction);
}

void InformationDetailLayout::setWebView(const InformationDetailDto& detail) {
    engine::Node* area = getObject("_webviewArea");
    engine::Node* border = getObject("_border_line");
    if (area && border) {
        // The area's position moves to just under the line, and its height shrinks by the same
        // distance. With the line at -50 and 2 high, y is -52; an area at -20 and 300 high moves
        // by 32 and keeps 268.
        const float y = border->getPositionY() - border->getContentSize().height;
        const float moved = area->getPositionY() - y;
        area->setPositionY(y);
        engine::Size size = area->getContentSize();
        // A very tall title could use up more than the area has, so the height stops at 0.
        size.height = std::max(0.f, size.height - moved);
        area->setContentSize(size);
    }
    _body = detail.body;
    _title = detail.title;
    // Filling the layout again must not leave the previous web view on screen.
    hideWebView();
    // Taken after the area was moved and resized above, or the page would cover the title.
    const engine::Rect frame = getWebviewRect();
    _webView = ZelkWebView::create();
    // The body comes from the server and resolves against the cache: its scripts read no
    // other file, reach no other origin and call nothing of the app. Its own links still work.
    _webView->lockDownLocalPage();
    _webView->showWebView(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height,
                          detail.isZoomFlg());
    _webViewFrame = frame;
    loadHtml(detail.isZoomFlg());
}

// Cuts out every closed [$...$] section, so "a[$x$]b" becomes "ab". An opening mark without an end
// stops the work and leaves the rest as it is.
std::string InformationDetailLayout::hideInputTag(const std::string& text) {
    std::string out = text;
    // Searches again from the same place, because after the cut the following text begins there.
    for (std::size_t open = out.find("[$"); open != std::string::npos; open = out.find("[$", open)) {
        const std::size_t close = out.find("$]", open + 2);
        if (close == std::string::npos) break;
        out.erase(open, close + 2 - open);
    }
    return out;
}

void InformationDetailLayout::loadHtml(bool zoom) {
    if (!_webView) return;
    _body = hideInputTag(_body);
    // Relative references in the body resolve against the download cache, whose pictures
    // notices use.
    _webView->loadHTMLString(WebViewUtil::convertHtmlString(_body, zoom), PlatformUtils::getCachePath());
}

void InformationDetailLayout::hideWebView() {
    // Makes repeated calls harmless, which the several callers rely on.
    if (!_webView) return;
    _webView->removeWebView();
    _webView = nullptr;
}

// Turns the area into the web view's coordinates, which count y from the top. The area's anchor is
// taken as its top centre: at x 160 with width 300, scale 2 and origin 0, the left edge is (160 -
// 150) * 2 = 20. Without an area the frame is empty.
engine::Rect InformationDetailLayout::getWebviewRect() {
    engine::Node* area = getObject("_webviewArea");
    if (!area) return engine::Rect();
    const auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    const auto [sx, sy] = WebViewUtil::getWebViewBaseScale();
    const engine::Vec2 p = area->convertToWorldSpaceAR(engine::Vec2::ZERO);
    const engine::Size s = area->getContentSize();
    const float h = engine::Director::getInstance()->getWinSize().height;
    return engine::Rect(std::floor(ox + (p.x - s.width * 0.5f) * sx), std::floor(oy + (h - p.y) * sy),
                        std::floor(sx * s.width), std::floor(sy * s.height));
}

void InformationDetailLayout::updateWebViewPosition(float) {
    if (!_webView) return;
    const engine::Rect frame = getWebviewRect();
    // The frame is rounded down to whole numbers, so comparing exactly is enough. A change of size
    // alone does not trigger an update.
    if (frame.origin.x == _webViewFrame.origin.x && frame.origin.y == _webViewFrame.origin.y) return;
    _webView->setFrame(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    _webViewFrame = frame;
}
