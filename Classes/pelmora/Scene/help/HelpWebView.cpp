/*
 * Shows one help entry as html in a native web view and finds the way back from it. On entry the
 * selected help code decides the source: the inquiry page with its keywords replaced, the shared
 * terms text, requested first when it is still empty, or a local file; showWebView then builds the
 * view from it. Replies to the terms request arrive through the connection events, which run a
 * pair of callbacks set beforehand. Back is worked out at the press, while the scene change waits
 * for the caption to hide. The web view is taken away when the exit transition starts.
 */
#include "Classes/pelmora/Scene/help/HelpWebView.h"

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/navigation/GachaPrinceLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kTermsHelpCode = "1-15-6";
// Taken off the full height with the top margin of 95 already inside it, which leaves 65 units
// free under the page.
constexpr float kBottomWithMenu = 160.f;

} // namespace

namespace {

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

HelpWebView* HelpWebView::create() {
    return engine::createAutoreleased<HelpWebView>();
}

HelpWebView::~HelpWebView() {
    removeWebView();
    // The terms object is shared and can outlive this screen, so it must not keep a pointer to it;
    // a delegate set since by another screen is left alone.
    if (_terms && _terms->getDelegate() == this) _terms->setDelegate(nullptr);
    memberbinding::release(_helpWebViewNode);
    memberbinding::release(_underSeparateSprite);
    memberbinding::release(_backgroundSprite);
}

bool HelpWebView::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_helpWebViewNode", _helpWebViewNode)
    PELMORA_BIND_MEMBER("_underSeparateSprite", _underSeparateSprite)
    PELMORA_BIND_MEMBER("_backgroundSprite", _backgroundSprite)
    return false;
}

void HelpWebView::setEventConnectionCallback(std::function<void()> onEnd,
                                             std::function<void(std::string, engine::Ref*)> onError) {
    _connectionEndCallback = std::move(onEnd);
    _connectionErrorCallback = std::move(onError);
}

void HelpWebView::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (!_terms) _terms = engine::RefPtr<ConfigTerms>(ConfigTerms::getInstance());
    ConfigHelp* help = ConfigHelp::getInstance();
    auto onMenu = leaveByMenu();
    if (help->isVisibleGlobalMenu()) showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    if (help->isVisibleStatusBar()) showStatusBar(true, 0.5f, 0.2f, onMenu, false);
    setCaption(SCENE_HELP_LIST, true, this);
    if (caption) caption->setCaptionName(help->getSceneCaption());
    htmlFileName = help->getHtmlFileName();
    if (help->selectHelpCode == kInquiryHelpCode) {
        // showWebView takes a non-empty preparedHtml before the file, so it has to be filled
        // first.
        preparedHtml = WebViewUtil::replaceInquiryKeyword(htmlFileName);
        showWebView();
    } else if (help->selectHelpCode == kTermsHelpCode) {
        if (!_terms->getContent().empty()) {
            showWebView();
        } else {
            // The page opens with the reply, whatever it is.
            setEventConnectionCallback([this] { showWebView(); },
                                       [this](std::string, engine::Ref*) { showWebView(); });
            // Callbacks and delegate are in place before the request goes out, so an answer cannot
            // find them unset.
            _terms->setDelegate(this);
            if (!_terms->sendToTermContent()) {
                // Nothing went (no terms address) and no answer will come: the failed request's
                // road now, or the screen would wait with no page for good.
                _connectionEndCallback = nullptr;
                _connectionErrorCallback = nullptr;
                showRequestError(0);
            }
        }
    } else {
        showWebView();
    }
    if (!help->isVisibleGlobalMenu() && _underSeparateSprite) _underSeparateSprite->setVisible(false);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void HelpWebView::removeWebView() {
    if (!_webView) return;
    _webView->removeWebView();
    // Balances the retain in showWebView; clearing the pointer makes a second call, as from the
    // destructor after the exit transition, do nothing.
    _webView->release();
    _webView = nullptr;
}

void HelpWebView::showWebView() {
    // A view from an earlier call goes first, so this screen holds at most one.
    removeWebView();
    _webView = ZelkWebView::create();
    _webView->retain();
    ConfigHelp* help = ConfigHelp::getInstance();
    const auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    const auto [sx, sy] = WebViewUtil::getWebViewBaseScale();
    const float nodeWidth = _helpWebViewNode ? _helpWebViewNode->getContentSize().width : 0.f;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float bottom = help->isVisibleGlobalMenu() ? kBottomWithMenu : kTopMargin;
    // Margins are scaled before the origin is added. With a window of 640 by 1136, a node 600
    // wide, scale 1 and origin 0, the page starts at 20, 95; with the menu it is 1136 - 160 = 976
    // high and ends at 1071, without it 1041 high and ends at 1136.
    _webView->showWebView((win.width - nodeWidth) * 0.5f * sx + ox, kTopMargin * sy + oy, nodeWidth * sx,
                          (win.height - bottom) * sy, false);
    std::string html;
    // Our own html may show cached pictures. The server's terms text gets no file base: with
    // the cache as its base, text from outside could reach the player's local files by a
    // relative link.
    std::string base = PlatformUtils::getCachePath();
    if (!preparedHtml.empty()) {
        html = preparedHtml;
    } else if (help->selectHelpCode != kTermsHelpCode) {
        html = engine::FileUtils::getInstance()->getStringFromFile(htmlFileName);
    } else {
        base.clear();
        // With no terms text, as after an error reply, html stays empty and the page opens blank.
        if (_terms && !_terms->getContent().empty())
            html = WebViewUtil::getHtmlStringWithTextReplace(_terms->getContent(), false);
    }
    _webView->loadHTMLString(WebViewUtil::replaceLinkUrl(html), base);
}

void HelpWebView::eventConnectionEnd(std::string, engine::Ref*) {
    // Moved to a local so the callback can set new ones without destroying itself while it runs.
    auto callback = std::move(_connectionEndCallback);
    // One shot for both: either answer ends the request.
    _connectionEndCallback = nullptr;
    _connectionErrorCallback = nullptr;
    if (callback) callback();
}

void HelpWebView::eventConnectionError(std::string apiPath, engine::Ref* request) {
    auto* http = dynamic_cast<ConfigBase*>(request);
    // Code 200 means the server did answer, so the waiting callback decides; other codes, and a
    // request that is no ConfigBase, end in the popup.
    if (http && http->getResponseCode() == 200) {
        auto callback = std::move(_connectionErrorCallback);
        _connectionErrorCallback = nullptr;
        _connectionEndCallback = nullptr;
        if (callback)
            callback(apiPath, request);
        else
            PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    showRequestError(http ? http->getErrorCode() : 0);
}

void HelpWebView::showRequestError(int errorCode) {
    viewSingleButtonPopup(getApiErrorMsg("", 4, errorCode),
                          CCINIParserManager::getInstance()->getCNLang("10544"),
                          engine::CallFunc::create([this] {
                              se("11002");
                              hidePopup(false);
                              _pressedBack();
                          }),
                          "");
}

void HelpWebView::pressedBack(Caption*) {
    _pressedBack();
}

void HelpWebView::_pressedBack() {
    // Once leaving, a second back would delete one more history entry or select the
    // parent's parent. The action is a leave lock: a dropped change empties it again.
    if (_captionEndAction) return;
    se("11002");
    ConfigHelp* help = ConfigHelp::getInstance();
    const std::string parent = help->getParentHelpCode();
    int target = SCENE_TOP_PAGE;
    // When the start and selected codes differ, back goes one level up inside help; when they
    // match, it leaves for the scene stored as returnSceneType. A parent that is not enabled
    // leaves target at the top page.
    if (help->startHelpCode != help->selectHelpCode) {
        if (help->enableCode(parent)) {
            // getViewSceneType is given no code, so the parent must be selected before it is
            // asked.
            help->setSelectHelpCode(parent);
            target = help->getViewSceneType();
        }
    } else {
        target = help->returnSceneType;
        if (help->startHelpCode != "1") ApplicationManager::getInstance()->deletePreviousScene();
    }
    // target is copied into the action, since the selected code may already have moved to the
    // parent by the time it runs.
    leaveTo([this, target] { returnTo(target); });
}

void HelpWebView::returnTo(int target) {
    ConfigHelp* help = ConfigHelp::getInstance();
    ApplicationManager* app = ApplicationManager::getInstance();
    // Points at what help keeps: the parameter must be built from it before
    // deleteGachaReturnParameter drops it, and record must not be read after that.
    const ConfigHelp::GachaReturnParameter* record = help->getGachaReturnParameter();
    // Without a record (none was stored) the gacha screen opens as from its own menu.
    if (target == SCENE_PICKUP_PRINCE_SELECT || target == SCENE_DREAM_PRINCE_SELECT) {
        PickupPrinceSelectLayerParameter* parameter = nullptr;
        if (record) {
            parameter =
                target == SCENE_PICKUP_PRINCE_SELECT
                    ? new PickupPrinceSelectLayerParameter(record->id, record->mapA, record->mapB, false)
                    : new DreamPrinceSelectLayerParameter(record->id, record->mapA, record->mapB, false);
        }
        help->deleteGachaReturnParameter();
        app->changeSceneExec(SceneBuildInfo(target, parameter));
    } else if (target == SCENE_GACHA_PRINCE) {
        auto* parameter = record ? new GachaPrinceLayerParameter(record->id, record->mapA) : nullptr;
        help->deleteGachaReturnParameter();
        app->changeSceneExec(SceneBuildInfo(target, parameter));
    } else {
        app->backToParentSceneExec(SceneBuildInfo(target, nullptr));
    }
    if (help->startHelpCode != "1") app->deletePreviousScene();
}

void HelpWebView::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void HelpWebView::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    removeWebView(); // the native view lies above the next screen otherwise
    PelmoraCoreLayer::onExitTransitionDidStart();
}
