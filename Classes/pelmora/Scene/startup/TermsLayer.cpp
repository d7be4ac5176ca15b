/*
 * Runs the terms scene as a small state machine over three panels. onEnter requests the terms
 * text, and the reply, good or bad, leads to runAnimation, which replaces the panel, builds a new
 * popup frame around it and wires its buttons. The buttons and the back key go through switchTo,
 * which closes the frame, stores the new type and runs runAnimation again, while agreeing saves
 * the consent and leaves through goToNotice. The web view is kept apart from the panel's nodes, so
 * it is removed explicitly on each change.
 */
#include "Classes/pelmora/Scene/startup/TermsLayer.h"

#include <cstring>

#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
// Used both to register the button handlers and to filter inside them, so a handler acts only when
// the touch ends on its button.
constexpr unsigned int kUpInside = static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE);
} // namespace

TermsLayer* TermsLayer::create() {
    auto* layer = new TermsLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TermsLayer::TermsLayer() {
    _layoutPaths = {{TermsAnimType::Prompt, "ccbi/parts/startup/terms/TermsPart1"},
                    {TermsAnimType::Text, "ccbi/parts/startup/terms/TermsPart2"},
                    {TermsAnimType::Declined, "ccbi/parts/startup/terms/TermsPart3"}};
}

TermsLayer::~TermsLayer() {
    // ConfigTerms outlives every scene: left pointing here, a later terms reply would call
    // into the freed scene.
    if (_terms && _terms->getDelegate() == this) _terms->setDelegate(nullptr);
    removeWebView();
    startup::releaseMember(_termsPopup);
}

// Takes only variables meant for this layer; a false return leaves other targets unclaimed.
bool TermsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler TermsLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<TermsLayer> kButtons[] = {
        {"pressedTerm:", &TermsLayer::pressedTerms},
        {"pressedDisAgree:", &TermsLayer::pressedDisAgree},
        {"pressedAgree:", &TermsLayer::pressedAgree},
    };
    return handlertable::find(kButtons, name);
}

void TermsLayer::setEventConnectionCallback(std::function<void()> onEnd,
                                            std::function<void(std::string, engine::Ref*)> onError) {
    _endCallback = std::move(onEnd);
    _errorCallback = std::move(onError);
}

void TermsLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    // The callbacks and the delegate are put in place before the request goes out, so a reply
    // finds them however soon it comes.
    if (!_terms) _terms = ConfigTerms::getInstance();
    // A failed fetch is not shown: the prompt comes all the same.
    auto show = [this] {
        runAnimation(_termsAnimType);
        if (_termsPopup && !_termsPopup->isOpen()) _termsPopup->open();
    };
    setEventConnectionCallback(show, [show](std::string, engine::Ref*) { show(); });
    _terms->setDelegate(this);
    _terms->sendToTermContent();
}

void TermsLayer::eventConnectionEnd(std::string, engine::Ref*) {
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself install a new one. A moved-from std::function has no specified content, hence the
    // explicit null.
    auto callback = std::move(_endCallback);
    _endCallback = nullptr;
    if (callback) callback();
}

void TermsLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    auto callback = std::move(_errorCallback);
    _errorCallback = nullptr;
    if (callback) {
        callback(apiPath, request);
        return;
    }
    // Reached when no callback is waiting, as after an earlier failure has used it up; the common
    // error handling of the base layer then takes over.
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void TermsLayer::removeWebView() {
    if (!_webView) return;
    _webView->removeWebView();
    // Balances the retain in showWebView; the null afterwards makes a second call harmless.
    _webView->release();
    _webView = nullptr;
}

void TermsLayer::removeAnimation() {
    // Goes before the early return below, so the web view disappears even if no panel is found.
    removeWebView();
    engine::Node* base = getNodeBase();
    engine::Node* panel = base ? base->getChildByTag(kPanelTag) : nullptr;
    if (!panel) return;
    // The manager is cut off from its delegate before the panel is torn down, so no animation
    // callback arrives during or after the removal.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(panel->getUserObject()))
        manager->setDelegate(nullptr);
    panel->removeFromParentAndCleanup(true);
    // The background was moved out of the panel into node_base, so removing the panel does not
    // take it along.
    if (_background) {
        _background->removeFromParentAndCleanup(true);
        _background = nullptr;
    }
}

void TermsLayer::runAnimation(TermsAnimType type) {
    removeAnimation();
    auto found = _layoutPaths.find(type);
    const std::string path = found == _layoutPaths.end() ? std::string() : found->second;
    auto* panel = dynamic_cast<PartsBase*>(PartsBase::loadUI(path.c_str()));
    engine::Node* base = getNodeBase();
    if (!panel || !base) {
        engine::log(engine::LogLevel::Error, "TermsLayer: no panel %s or no node_base", path.c_str());
        // The old panel and its frame are gone already: returning here would leave an empty
        // screen whose back key is inert, with no way on. The prompt comes instead, and
        // without a prompt the scene goes on as after a failed terms request.
        if (type != TermsAnimType::Prompt) {
            // The type is stored first so that the back key treats the screen as the prompt. The
            // retry cannot recurse further, as a failing prompt takes the other branch.
            setTermsAnimType(TermsAnimType::Prompt);
            runAnimation(TermsAnimType::Prompt);
        } else {
            goToNotice();
        }
        return;
    }
    auto* background = dynamic_cast<engine::Sprite*>(panel->getObject("background"));
    if (background) {
        // Removing the node from its parent may drop the last reference to it; this one keeps it
        // alive until node_base has taken it over. Being added before the panel, it is drawn
        // behind it.
        engine::RefPtr<engine::Sprite> held(background);
        background->removeFromParentAndCleanup(true);
        base->addChild(background);
        _background = background;
    }
    createTermsPopupBase(panel->getObject("node_base"), background);
    panel->setTag(kPanelTag);
    base->addChild(panel);
    if (_termsPopup) _termsPopup->open();

    // Wires a button by its member name in the panel and skips names the panel does not have.
    auto wire = [panel](const char* member, engine::Control::Callback handler) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(panel->getObject(member)))
            button->addCallbackForControlEvents(std::move(handler), kUpInside);
    };
    if (type == TermsAnimType::Prompt) {
        wire("_agreeBtn", [this](engine::Ref* s, unsigned int e) { pressedAgree(s, e); });
        wire("_disAgreeBtn", [this](engine::Ref* s, unsigned int e) { pressedDisAgree(s, e); });
        wire("_termBtn", [this](engine::Ref* s, unsigned int e) { pressedTerms(s, e); });
        return;
    }
    wire("_backBtn", [this](engine::Ref* s, unsigned int e) { pressedBack(s, e); });
    if (type == TermsAnimType::Text) {
        const std::string content = _terms ? _terms->getContent() : std::string();
        // Needs the panel already tagged and added to node_base, because showWebView looks it up
        // there by kPanelTag. With no terms text, an empty page is loaded.
        showWebView(content.empty() ? std::string()
                                    : WebViewUtil::getHtmlStringWithTextReplace(content, true));
    }
}

void TermsLayer::createTermsPopupBase(engine::Node* panelBase, engine::Sprite* background) {
    auto* popup = dynamic_cast<TermsPopupBase*>(startuppopup::readLayout(TermsPopupBase::kLayout));
    if (!popup) return;
    startup::bindMember(_termsPopup, popup);
    popup->initPopupWithBaseAndBg(panelBase, background);
    // The second callback opens the frame again when it finds it closed, so a panel is not left
    // without its frame. That is why closeFrame clears both callbacks before it closes the frame
    // on purpose.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] {
                           if (_termsPopup && !_termsPopup->isOpen()) _termsPopup->open();
                       }));
    // Under the panels, so the panels' buttons take their touches first.
    addChild(popup, -1);
}

void TermsLayer::closeFrame() {
    if (!_termsPopup) return;
    // The frame's closing runs on the panel's own base, which goes (cleaned up) with the panel
    // before the closing ends: left to close, the old frame would never finish, its
    // closed-callback never run, and it would stay on the layer, swallowing touches, one more
    // for each change. So it leaves at once and the next panel's frame opens in its place.
    _termsPopup->setCallback(nullptr, nullptr);
    _termsPopup->close();
    _termsPopup->removeFromParentAndCleanup(true);
}

void TermsLayer::showWebView(std::string html) {
    removeWebView();
    _webView = ZelkWebView::create();
    // Held by this layer until removeWebView releases it.
    _webView->retain();
    const auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    const auto [sx, sy] = WebViewUtil::getWebViewBaseScale();
    engine::Node* base = getNodeBase();
    auto* panel = base ? dynamic_cast<PartsBase*>(base->getChildByTag(kPanelTag)) : nullptr;
    engine::Node* area = panel ? panel->getObject("node_position") : nullptr;
    if (!area || !area->getParent()) return;
    const engine::Size size = area->getContentSize();
    const float py = area->getParent()->convertToWorldSpace(area->getPosition()).y;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Engine y runs upwards and the view's y downwards, so the y is flipped; the area's position
    // is taken as its centre. With a window of 640 x 1136, an area of 560 x 400 at world y 600,
    // origin 0 and scale 0.5, x is (640 - 560) / 2 * 0.5 = 20 and y is (536 - 200 - 10) * 0.5 =
    // 163.
    _webView->showWebView(ox + (win.width - size.width) / 2 * sx,
                          oy + ((win.height - py) - size.height / 2 - 10) * sy, size.width * sx,
                          size.height * sy, false);
    _webView->loadHTMLString(WebViewUtil::replaceLinkUrl(html), PlatformUtils::getCachePath());
}

void TermsLayer::switchTo(TermsAnimType type, const char* sound) {
    if (sound) PelmoraSoundManager::getInstance()->playSE(sound, false, 0.0f);
    // The old frame works on the old panel's nodes, so it has to go before runAnimation removes
    // them.
    closeFrame();
    setTermsAnimType(type);
    runAnimation(type);
}

void TermsLayer::pressedTerms(engine::Ref*, unsigned int event) {
    if (event == kUpInside) switchTo(TermsAnimType::Text, "11001");
}

void TermsLayer::pressedDisAgree(engine::Ref*, unsigned int event) {
    if (event == kUpInside) switchTo(TermsAnimType::Declined, "11002");
}

void TermsLayer::pressedBack(engine::Ref*, unsigned int event) {
    if (event == kUpInside) switchTo(TermsAnimType::Prompt, "11001");
}

void TermsLayer::pressedAgree(engine::Ref*, unsigned int event) {
    if (event != kUpInside) return;
    startup::playConfirmSound();
    // The consent is saved before the scene change is started, since this layer goes away with its
    // scene.
    if (_terms) _terms->saveAgreeTerms();
    goToNotice();
}

void TermsLayer::goToNotice() {
    // Also reached from runAnimation when even the prompt cannot be built, so a frame may or may
    // not exist here.
    closeFrame();
    auto* parameter = new RIREMessageLayerParam();
    parameter->isUseTitleConfig = false;
    parameter->nextSceneType = SCENE_SOUND_ALERT;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_RIRE_MESSAAGE, parameter));
}

void TermsLayer::keyBackClicked(engine::Event*) {
    // Until a frame is open, for instance while the terms request is running, the back key does
    // nothing. After that it moves from the prompt to the declined notice, and from either other
    // panel back to the prompt.
    if (!_termsPopup || !_termsPopup->isOpen()) return;
    if (_termsAnimType == TermsAnimType::Prompt)
        switchTo(TermsAnimType::Declined, "11002");
    else
        switchTo(TermsAnimType::Prompt, "11001");
}
