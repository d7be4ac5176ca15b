/*
 * Plays one video by filling its id into a local HTML page and loading that page in a native web
 * view. The scene parameter has to arrive before onEnter, which checks the id, frees the rotation
 * and creates the view. The back button, the back key and a refused id all end in
 * onMovieCompleted, which acts once and goes back to the previous scene. onExit and the destructor
 * also take the view down, so removeWebView has to bear repeated calls.
 */
#include "Classes/pelmora/Scene/webAnim/WebMovieLayer.h"

#include <cstring>

#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayerParameter.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ScreenOrientation.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kPagePath = "pelmora/html/web_movie.html";
// Bit masks for Screen::setPermitOrientationMask: 30 is 2 + 4 + 8 + 16, so it contains the
// portrait bit 2.
constexpr int kAllOrientations = 30;
constexpr int kPortraitOnly = 2;

} // namespace

namespace names::WebMovieLayer {
const std::string VIDEO_ID_PLACEHOLDER = "@YOUTUBE_VIDEO_ID@";
const std::string& baseUrl() {
    static const std::string url = "https://movie.pelmora-game.cn/";
    return url;
}
} // namespace names::WebMovieLayer

namespace {
constexpr const char* kOrientationModule = "ScreenOrientation";
// Has to equal WebAnimationTopLayer::kSceneType, also 195, or onMovieCompleted no longer tells the
// list to keep its offset.
constexpr int kAnimationListScene = 195;
} // namespace

WebMovieLayer* WebMovieLayer::create() {
    return engine::createAutoreleased<WebMovieLayer>();
}

WebMovieLayer::WebMovieLayer() {
    // A module already registered under this name stays; overwriting the map entry would lose the
    // pointer to it.
    if (layerModules.count(kOrientationModule)) return;
    auto* orientation = new ScreenOrientation();
    orientation->init(this);
    layerModules[kOrientationModule] = orientation;
}

// Covers a layer destroyed without onExit; after a normal exit the pointer is null and nothing
// happens.
WebMovieLayer::~WebMovieLayer() {
    removeWebView();
}

bool WebMovieLayer::isAcceptableVideoId(const std::string& id) {
    // Only characters that cannot leave the page's script; an empty id is the page's to show.
    for (unsigned char c : id) {
        // "ab-9_" passes and "a'b" fails at the quote. Bytes of 128 and above fail too, so
        // non-ASCII UTF-8 text is refused.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

std::string WebMovieLayer::buildPage(const std::string& page, const std::string& videoId) {
    // Checked here as well as in onEnter, so no caller can get a page holding a refused id.
    if (!isAcceptableVideoId(videoId)) return {};
    std::string filled = page;
    StrUtil::strReplace(filled, names::WebMovieLayer::VIDEO_ID_PLACEHOLDER, videoId);
    return filled;
}

void WebMovieLayer::setSceneParameter(WebMovieLayerParameter* parameter) {
    // A null parameter leaves the id as it was, empty on a new layer, and an empty id is accepted.
    // The text is copied, so the parameter need not outlive the call.
    if (parameter) _videoId = parameter->url;
}

bool WebMovieLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler WebMovieLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<WebMovieLayer> kButtons[] = {
        {"onClickedBack", &WebMovieLayer::onClickedBack},
    };
    return handlertable::find(kButtons, name);
}

void WebMovieLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The music stops before the video starts; this class does not start it again on leaving.
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    auto* dispatcher = getEventDispatcher();
    // Both listeners capture this layer, so onExit has to remove them. They are registered before
    // the id check, which means the back key also works on a refused screen.
    _sizeListener = engine::EventListenerCustom::create(
        "ScreenSizeChanged", [this](engine::EventCustom* event) { onScreenSizeChanged(event); });
    dispatcher->addEventListenerWithSceneGraphPriority(_sizeListener, this);
    _backListener = engine::EventListenerCustom::create(
        "onKeybackClicked", [this](engine::EventCustom* event) { onKeybackClicked(event); });
    dispatcher->addEventListenerWithSceneGraphPriority(_backListener, this);

    if (!isAcceptableVideoId(_videoId)) {
        // An id that could break out of the page's script never reaches it: the screen leaves.
        engine::log(engine::LogLevel::Error, "WebMovieLayer: video id refused (%zu characters); leaving",
                    _videoId.size());
        // Leaving from here would start a scene change while the transition into this screen is
        // still running. The flag lets onEnterTransitionDidFinish do it instead. This path creates
        // no web view and leaves the orientation mask alone.
        _refused = true;
        return;
    }
    // A page file that cannot be read loads as an empty page.
    const std::string page =
        buildPage(engine::FileUtils::getInstance()->getStringFromFile(kPagePath), _videoId);
    Screen::setPermitOrientationMask(kAllOrientations);
    _webView = ZelkWebView::create();
    // Takes the reference that removeWebView releases; the two have to stay paired.
    _webView->retain();
    // "_webView" here names the layout node that marks the area, not the member of the same name.
    const engine::Rect rect = WebViewUtil::calcWebViewRect(getObject("_webView"));
    _webView->showWebView(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, false);
    _webView->setOpenLinkInWebView(false);
    _webView->setEnableSubmit(true);
    _webView->setScrollBounceEnabled(false);
    _webView->setEnableEmbedMovie(true);
    // Loaded last, when the settings above are in place. The base URL makes the local HTML run as
    // a page of that address.
    _webView->loadHTMLString(page, names::WebMovieLayer::baseUrl());
}

void WebMovieLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    if (_refused) onMovieCompleted();
}

void WebMovieLayer::onExit() {
    PelmoraCoreLayer::onExit();
    auto* dispatcher = getEventDispatcher();
    if (_sizeListener) dispatcher->removeEventListener(_sizeListener);
    if (_backListener) dispatcher->removeEventListener(_backListener);
    // The dispatcher held the references, so after removal these pointers may dangle; null also
    // makes a second onExit skip them.
    _sizeListener = nullptr;
    _backListener = nullptr;
    removeWebView();
}

void WebMovieLayer::removeWebView() {
    if (!_webView) return;
    // The native view goes first, while the reference still holds the object. Null afterwards is
    // what the guards in pause, resume and resize test for.
    _webView->removeWebView();
    _webView->release();
    _webView = nullptr;
}

void WebMovieLayer::onGamePause() {
    // The app can be paused on a refused screen or after the movie has ended, when there is no
    // view.
    if (_webView) _webView->pauseWebView();
}

void WebMovieLayer::onGameResume() {
    if (_webView) _webView->resumeWebView();
}

void WebMovieLayer::onClickedBack(engine::Ref*, unsigned int) {
    onMovieCompleted();
}

void WebMovieLayer::onKeybackClicked(engine::EventCustom*) {
    onMovieCompleted();
}

void WebMovieLayer::onScreenSizeChanged(engine::EventCustom*) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Portrait uses the layout's area, landscape the whole visible area: 640 x 1136 takes the
    // first branch, 1136 x 640 the second. Equal sides count as landscape.
    const engine::Rect rect = visible.width < visible.height
                                  ? WebViewUtil::calcWebViewRect(getObject("_webView"))
                                  : WebViewUtil::calcWebViewRect(engine::Vec2(0, 0), visible);
    if (_webView) _webView->setFrame(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

void WebMovieLayer::onMovieCompleted() {
    // The button and the key can both fire before the scene changes; a second pass would ask for
    // another change.
    if (_ended) return;
    _ended = true;
    removeWebView();
    ApplicationManager* app = ApplicationManager::getInstance();
    // Read before the change, while the previous scene is still the one to return to. Coming from
    // another scene leaves the flag untouched.
    if (app->getPreviousSceneId() == kAnimationListScene) WebAnimationTopLayer::_keepScrollOffsetY = true;
    // The callback captures nothing, so it does not depend on this layer still existing when it
    // runs. The mask narrows to portrait just before the scene changes.
    changeSceneWithRotationCheck([] {
        Screen::setPermitOrientationMask(kPortraitOnly);
        ApplicationManager::getInstance()->changePreviousScene();
    });
}
