/*
 * Shows a card's poster in a web view laid over a popup, with buttons that call back to the
 * holder. While the layout loads, the image area is bound and onNodeLoaded then resizes it;
 * setDispData comes after that, since the web view's rectangle is computed from the area. The page
 * is an HTML template with the poster's address filled in. The popup holds its own references to
 * the web view and the area and gives them up in the destructor.
 */
#include "Classes/pelmora/parts/event/AwardEventPosterPopup.h"

#include <cmath>

#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kTemplate = "html/award_event_poster.html";

} // namespace

AwardEventPosterPopup* AwardEventPosterPopup::createFromFile() {
    auto* popup = dynamic_cast<AwardEventPosterPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "AwardEventPosterPopup: %s does not load", kLayout);
    return popup;
}

AwardEventPosterPopup::AwardEventPosterPopup() : webView(ZelkWebView::create()) {
    // The member is a plain pointer, so this reference keeps the web view alive until the matching
    // release() in the destructor.
    webView->retain();
}

AwardEventPosterPopup::~AwardEventPosterPopup() {
    // The view is taken down while the object is still held; after release() the pointer may no
    // longer be used.
    webView->removeWebView();
    webView->release();
    if (imageViewArea) imageViewArea->release();
}

engine::SEL_CCControlHandler AwardEventPosterPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* name) {
    static constexpr handlertable::Button<AwardEventPosterPopup> kButtons[] = {
        {"onClickedDownloadButton", &AwardEventPosterPopup::onClickedDownloadButton},
        {"onClickedCloseButton", &AwardEventPosterPopup::onClickedCloseButton},
        {"onClickedTweetButton", &AwardEventPosterPopup::onClickedCloseButton},
        {"onClickedDummyButton", &AwardEventPosterPopup::onClickedCloseButton},
    };
    return handlertable::find(kButtons, name);
}

bool AwardEventPosterPopup::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || std::string(name) != "_imageViewArea") return false;
    // A null node is reported and the area bound earlier, if any, is kept; the name still counts
    // as handled.
    if (!node) {
        layoutmembers::reportAssertion("Classes/pelmora/parts/event/AwardEventPosterPopup", __LINE__);
        return true;
    }
    // Assigning the same node again changes nothing, so the popup holds exactly one reference,
    // which the destructor gives back.
    if (node != imageViewArea) {
        node->retain();
        if (imageViewArea) imageViewArea->release();
        imageViewArea = node;
    }
    return true;
}

void AwardEventPosterPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!imageViewArea) return;
    const engine::Size size = imageViewArea->getContentSize();
    // Leaves a margin of 10 at the left, right and top: a width of 320 becomes 300, and with a
    // popup height of 480 and the area at y 100 the new height is 370. The width is derived from
    // the current one, so a second run would narrow the area by another 20.
    imageViewArea->setPositionX(10);
    imageViewArea->setContentSize(
        engine::Size(size.width - 20, getContentSize().height - imageViewArea->getPositionY() - 10));
}

void AwardEventPosterPopup::setDispData(std::int64_t card) {
    // Stored first, because setDispPoster() reads the card from the member.
    cardId = card;
    setDispPoster();
}

std::string AwardEventPosterPopup::posterPage(const std::string& pageTemplate, const std::string& url) {
    std::string page = pageTemplate;
    // The address is escaped because it lands inside HTML, where a raw quote or ampersand could be
    // read as markup.
    StrUtil::strReplace(page, "${IMAGE_URL}", WebViewUtil::escapeHtml(url));
    return page;
}

void AwardEventPosterPopup::setDispPoster() {
    const std::string url = AwardEventLogic::getPosterImageURL(cardId);
    const std::string page = posterPage(engine::FileUtils::getInstance()->getStringFromFile(kTemplate), url);
    const Rect r = getWebviewRect();
    webView->showWebView(r.x, r.y, r.width, r.height, false);
    webView->loadHTMLString(page, PlatformUtils::getCachePath());
    webView->setScrollEnabled(false);
}

AwardEventPosterPopup::Rect AwardEventPosterPopup::getWebviewRect() const {
    // Without an area placed in a parent there is nothing to measure, and a default Rect is
    // returned.
    if (!imageViewArea || !imageViewArea->getParent()) return {};
    const auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    const auto [sx, sy] = WebViewUtil::getWebViewBaseScale();
    // The position is relative to the area's parent, so it is the parent that converts it to world
    // coordinates.
    const engine::Vec2 p = imageViewArea->getParent()->convertToWorldSpace(imageViewArea->getPosition());
    const engine::Size s = imageViewArea->getContentSize();
    const float h = engine::Director::getInstance()->getWinSize().height;
    // Layout y counts from the bottom and the web view's from the top, so y is flipped, with p
    // taken as the lower-left corner. With a window height of 960, p.y 100 and an area height of
    // 600, the top edge is 960 - 700 = 260; a scale of 0.5 and origin 0 make it 130.
    return {std::floor(p.x * sx + ox), std::floor((h - (s.height + p.y)) * sy + oy), std::floor(sx * s.width),
            std::floor(sy * s.height)};
}

// The holder's callbacks take the popup off the screen, which would free it, and with it the
// callback being run, while the handler still runs: the popup and a copy of the callback are
// held until the callback returns.
void AwardEventPosterPopup::onClickedDownloadButton(engine::Ref*, unsigned int) {
    engine::RefPtr<AwardEventPosterPopup> keep(this);
    const DownloadCallback callback = callbackOnDownload;
    // The receiver gets the popup itself. With no callback set, the button does nothing.
    if (callback) callback(this);
}

void AwardEventPosterPopup::onClickedCloseButton(engine::Ref*, unsigned int) {
    engine::RefPtr<AwardEventPosterPopup> keep(this);
    const CloseCallback callback = callbackOnClose;
    // The popup does not remove itself: without a close callback it stays on the screen.
    if (callback) callback();
}
