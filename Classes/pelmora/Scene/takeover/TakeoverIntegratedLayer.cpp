/*
 * Hosts the account transfer panels: the scene type picks a row with layout and caption, and
 * showPanel builds the panel into a vertical scroll view between header and footer. The top scene
 * first asks the server for the device change status, and the reply decides between the plain top
 * panel and the two linking panels. Panels report errors and ask for popups through callbacks to
 * this layer. Leaving by the caption waits for its closing animation, whereas the back key closes
 * an open popup first and otherwise leaves at once.
 */
#include "Classes/pelmora/Scene/takeover/TakeoverIntegratedLayer.h"

#include <cstring>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/logic/SNSIntegrationLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/TakeoverIntegratedLayerParameter.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSPleasePopup.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/parts/takeover/TakeoverIntegratedNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPassConfigNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPopups.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace {

// Three below the largest 32-bit int, which puts the input error above practically any other child
// of the layer.
constexpr int kInputErrorZOrder = 2147483644;

} // namespace

namespace {
// The first row doubles as the fallback of panelRowOf, so the top panel has to stay in front.
const TakeoverIntegratedLayer::PanelRow kPanels[] = {
    {SCENE_TAKEOVER_INTEGRATED_TOP, "ccbi/parts/takeover/TakeoverTopNode", "01531"},
    {SCENE_TAKEOVER_INTEGRATED_GUID, "ccbi/parts/takeover/TakeoverGuideText", "01532"},
    {SCENE_TAKEOVER_INTEGRATED_ISSUE, "ccbi/parts/takeover/TakeoverIssueNode2", "01533"},
    {SCENE_TAKEOVER_INTEGRATED_CONFIG, "ccbi/parts/takeover/TakeoverPassConfigNode", "01533"},
    {SCENE_TAKEOVER_INTEGRATED_ISSUED, "ccbi/parts/takeover/TakeoverIssuedNode", "01535"},
    {SCENE_TAKEOVER_INTEGRATED_CONFIRM, "ccbi/parts/takeover/TakeoverConfirmNode", "01536"},
    {SCENE_TAKEOVER_INTEGRATED_SNS_BEFORE, "ccbi/parts/SNSIntegration/SnsTopBefore2", "01531"},
    {SCENE_TAKEOVER_INTEGRATED_SNS_AFTER, "ccbi/parts/SNSIntegration/SnsTopAfter", "01531"},
    {SCENE_TAKEOVER_INTEGRATED_SNS_CANCEL, "ccbi/parts/SNSIntegration/SnsCancel", "01531"},
};
// Together they set the scroll area: a window 960 high leaves 960 - 95 - 65 = 800, starting 65
// above the bottom edge.
constexpr float kHeaderHeight = 95.f;
constexpr float kFooterHeight = 65.f;

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
} // namespace

const TakeoverIntegratedLayer::PanelRow& TakeoverIntegratedLayer::panelRowOf(int sceneType) {
    for (const PanelRow& row : kPanels)
        if (row.sceneType == sceneType) return row;
    // An unknown type yields the top panel's row. showPanel therefore works with row.sceneType
    // from there on, so that caption and panel agree.
    return kPanels[0];
}

TakeoverIntegratedLayer* TakeoverIntegratedLayer::create() {
    auto* layer = new TakeoverIntegratedLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void TakeoverIntegratedLayer::setSceneParameter(TakeoverIntegratedLayerParameter* parameter) {
    // Without a parameter the member keeps the value it had.
    if (parameter) _isVisibleMenu = parameter->isVisibleMenu;
}

void TakeoverIntegratedLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Only the top scene needs the status; its panel appears when the reply arrives in
    // eventConnectionEnd. The other types show theirs right away.
    if (_sceneType == SCENE_TAKEOVER_INTEGRATED_TOP) {
        ConfigChangeDeviceStatus* status = ConfigChangeDeviceStatus::getInstance();
        status->setDelegate(this);
        status->sendTo(ConfigChangeDeviceStatus::API_PATH, false, false);
        return;
    }
    showPanel(_sceneType);
}

void TakeoverIntegratedLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Replies to other requests are ignored, as only the status reply may choose the panel.
    if (apiPath != ConfigChangeDeviceStatus::API_PATH) return;
    // With linking on, the top is the linking panel of the account's state.
    ConfigChangeDeviceStatus* status = ConfigChangeDeviceStatus::getInstance();
    if (!status->getIsActivateIntegrate()) {
        showPanel(SCENE_TAKEOVER_INTEGRATED_TOP);
        return;
    }
    // An empty name means that no account is linked yet. _sceneType stays at the top type
    // whichever panel comes up, so caption and back key go on behaving as for the top.
    showPanel(status->getIntegrateSnsName().empty() ? SCENE_TAKEOVER_INTEGRATED_SNS_BEFORE
                                                    : SCENE_TAKEOVER_INTEGRATED_SNS_AFTER);
}

void TakeoverIntegratedLayer::showPanel(int sceneType) {
    const PanelRow& row = panelRowOf(sceneType);
    auto* panel = dynamic_cast<TakeoverIntegratedNode*>(startuppopup::readLayout(row.layout));
    // Checked before anything on screen is touched, so a layout that fails to load leaves the
    // current scroll view and caption as they are.
    if (!panel) {
        engine::log(engine::LogLevel::Error, "TakeoverIntegratedLayer: %s yields no panel", row.layout);
        return;
    }
    setCaption(row.sceneType, false, this);
    if (caption) {
        caption->setCaptionName(text(row.caption));
        // The issued panel is left through its own button: its caption's end goes to the top.
        caption->setBackVisible(row.sceneType != SCENE_TAKEOVER_INTEGRATED_ISSUED);
        showCaption();
    }
    panel->initViews();
    // Calls the base layer's version by name, so a panel's failed request gets the common error
    // handling.
    panel->setConnectionErrorCallback([this](std::string path, engine::Ref* request) {
        PelmoraCoreLayer::eventConnectionError(path, request);
    });
    panel->setPopupCallback([this](const char* message) {
        viewSingleButtonPopup(message ? message : "", text("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "");
    });
    // Only the password panel asks for popups by name; showCommonPopup knows the two names it
    // uses.
    if (row.sceneType == SCENE_TAKEOVER_INTEGRATED_CONFIG)
        panel->setCommonPopupCallback([this](const char* name) { showCommonPopup(name); });
    panel->setPopupDelegate(this);
    panel->setWaitManager(this);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size area(win.width, win.height - kHeaderHeight - kFooterHeight);
    // Showing another panel replaces the whole scroll view, and the previous panel goes with it as
    // its child.
    if (_scrollView) _scrollView->removeFromParentAndCleanup(true);
    _scrollView = engine::ScrollView::create(area);
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setPosition(engine::Vec2(0, kFooterHeight));
    addChild(_scrollView);
    panel->positionControl(area);
    // The content is at least as high as the area. In an area of 800, a panel of 500 gets a
    // content height of 800 and sits at y 300, so it hangs from the top; a panel of 1000 gets 1000
    // and sits at y 0.
    const float height = std::max(panel->getContentSize().height, area.height);
    _scrollView->setContentSize(engine::Size(area.width, height));
    panel->setPosition(engine::Vec2(0, height - panel->getContentSize().height));
    _scrollView->addChild(panel);
    // The offset depends on the content size, so this has to follow setContentSize.
    _scrollView->setContentOffset(_scrollView->minContainerOffset());
    // The scroll view owns the panel; this pointer is for reloadViews after the password popup.
    _panel = panel;
    if (row.sceneType == SCENE_TAKEOVER_INTEGRATED_SNS_BEFORE) offerSnsLink();
}

void TakeoverIntegratedLayer::offerSnsLink() {
    constexpr int kEnvironmentWithoutSnsLink = 4;
    // The offer appears only when both this check and the reward check let it through.
    if (ConfigEnvironment::getInstance()->getConnectedEnvironment() == kEnvironmentWithoutSnsLink) return;
    if (!SNSIntegrationLogic::isValidSnsReward()) return;
    SNSPleasePopup* popup = SNSPleasePopup::createPopup();
    if (!popup) return;
    // Makes a button handler for a target scene. The type is captured by value, because the
    // handler runs long after this function has returned.
    auto leaveTo = [](int sceneType) {
        return [sceneType](SNSPleasePopup* p) {
            PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
            p->close();
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
        };
    };
    popup->setCallBackOnOk(leaveTo(SCENE_SNS_INTEGRATION));
    popup->setCallBackOnTerms(leaveTo(SCENE_SNS_INTEGRATION_TERMS));
    popup->setCallBackOnCancel([](SNSPleasePopup* p) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        p->close();
    });
    viewCustomPopup(popup, "SNSPleasePopup");
}

void TakeoverIntegratedLayer::showCommonPopup(const char* name) {
    if (!name) return;
    ConfigTakeoverIssue* issue = ConfigTakeoverIssue::getInstance();
    if (std::strcmp(name, TakeoverPassConfigNode::kInputErrorPopup) == 0) {
        TakeoverInputErrorPopup* popup = TakeoverInputErrorPopup::createFromFile();
        if (!popup) return;
        // keyBackClicked finds the popup among the children by this name, as it is added directly
        // and not as currentPopup.
        popup->setName(name);
        popup->open();
        popup->disp(issue->getErrorMessage().c_str());
        addChild(popup, kInputErrorZOrder);
        // Cleared only after disp has been given the text, so the next popup does not start with
        // an old message.
        issue->setErrorMessage("");
        return;
    }
    if (std::strcmp(name, TakeoverPassConfigNode::kPasswordSetPopup) == 0) {
        // The button does the same as the back key does for this popup: sound, hide, then reload
        // the panel so that it shows the new state. The name passed at the end is what
        // keyBackClicked compares to recognise it.
        viewSingleButtonPopup(text("01540"), text("10001"), engine::CallFunc::create([this] {
                                  startup::playConfirmSound();
                                  hidePopup(false);
                                  if (_panel) _panel->reloadViews();
                              }),
                              name);
    }
}

void TakeoverIntegratedLayer::pressedBack(Caption*) {
    // Further presses are dropped while the caption moves out, so the sound and the closing run
    // once. The scene change itself waits for notifyCaptionEndComplete.
    if (_isLeaving) return;
    _isLeaving = true;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    setCaptionEnable(false);
    hideCaption();
}

void TakeoverIntegratedLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void TakeoverIntegratedLayer::notifyCaptionEndComplete(Caption*) {
    // The issued scene does not step back to the previous scene but returns to the top as its
    // parent.
    if (_sceneType == SCENE_TAKEOVER_INTEGRATED_ISSUED) {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
        return;
    }
    ApplicationManager::getInstance()->changePreviousScene();
}

void TakeoverIntegratedLayer::keyBackClicked(engine::Event*) {
    // The topmost popup is handled first: the input error lies above the others, and one key press
    // closes one popup without leaving the scene.
    if (auto* error =
            dynamic_cast<TakeoverInputErrorPopup*>(getChildByName(TakeoverPassConfigNode::kInputErrorPopup));
        error && error->isOpen()) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        error->close();
        return;
    }
    if (currentPopup && currentPopup->isOpen()) {
        if (currentPopup->getName() == TakeoverPassConfigNode::kPasswordSetPopup) {
            startup::playConfirmSound();
            hidePopup(false);
            if (_panel) _panel->reloadViews();
            return;
        }
        hidePopup(true);
        return;
    }
    // With no popup open the scene is left directly, by the same choice of target as in
    // notifyCaptionEndComplete but without the caption's animation. A change to one of the two
    // belongs in the other as well.
    if (_sceneType == SCENE_TAKEOVER_INTEGRATED_ISSUED) {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
        return;
    }
    ApplicationManager::getInstance()->changePreviousScene();
}
