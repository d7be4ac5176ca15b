/*
 * Gives a screen its menu and status bar, its popups for failed requests, and its moves to other
 * screens. A failed request arrives in eventConnectionError, which either sends it again on
 * another line or shows a popup whose buttons lead to the title, close it, or retry through
 * sendRetry. A screen about to leave records how to undo each lock with lockForLeave, and
 * sceneChangeDropped runs those undos if the next screen can't be opened. Moves that need the
 * other orientation go through rotateThen, which changes the scene after the turned screen has
 * reported itself.
 */
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/logic/NetworkHandleDelegate.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/ConfigMaintenance.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/navigation/ResourceDownloadLayerParameter.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/pelmora/startup/GameDataLogic.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Transition.h"

namespace {

constexpr int kStatusBarShownEvent = 270;
// The text of the popup that says the next screen could not be opened.
constexpr const char* kSceneNotOpenedText = "10990";
// Three below the largest 32-bit int, so the cover lies above practically any other child while a
// few higher orders stay free.
constexpr int kPurchaseCoverZOrder = 2147483644;
constexpr const char* kPurchaseCoverLayout = "ccbi/parts/common/PelmoraPurchaseLoading";

} // namespace

using engine::CallFunc;

namespace {

constexpr const char* kMainFont = "fonts/ModeMinAStd-B.ttf";
const engine::Color3B& kMainColour = palette::PartsBaseObj::_color3BMain;
// Both delays are in seconds. The longer one holds back the wait... scene changes, the shorter one
// puts a move just after the callback that asked for it.
constexpr float kDeferDelay = 1.0f;
constexpr float kMoveDelay = 0.1f;

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

void changeTo(int sceneType, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

} // namespace

// Hands out a reference to one function shared by the whole program, so a caller can put another
// function in its place. Until that happens, the default logs the reason and ends the process with
// a failure code. eventConnectionError calls it from the button of its hash check popup.
std::function<void(const char*)>& PelmoraCoreLayer::terminateHook() {
    static std::function<void(const char*)> hook = [](const char* reason) {
        engine::log(engine::LogLevel::Error, "ending the application: %s", reason);
        std::exit(EXIT_FAILURE);
    };
    return hook;
}

PelmoraCoreLayer* PelmoraCoreLayer::create() {
    return engine::createAutoreleased<PelmoraCoreLayer>();
}

// The loading module is a plain object that this layer owns through layerModules and deletes
// itself. The preloader is reference counted, and the reference gained here by new is given back
// in the destructor.
PelmoraCoreLayer::PelmoraCoreLayer() {
    if (layerModules.find(kLoadingModuleName) == layerModules.end()) {
        auto* loading = new LoadingLayerModule();
        loading->init(this);
        layerModules[kLoadingModuleName] = loading;
    }
    resourcePreloader = new ResourcePreloader();
}

PelmoraCoreLayer::~PelmoraCoreLayer() {
    // Reported first, while the members of this layer are still whole; the releases below then
    // take them apart one by one.
    HideoutApiRequest::screenGone(this);
    if (gameDataLogic) {
        gameDataLogic->release();
        gameDataLogic = nullptr;
    }
    if (resourcePreloader) {
        resourcePreloader->release();
        resourcePreloader = nullptr;
    }
    // The map holds owning raw pointers, so the modules are deleted before clear() drops the
    // entries. A module added to the map must therefore come from new and must not be deleted
    // elsewhere.
    for (auto& [name, module] : layerModules)
        delete module;
    layerModules.clear();
    if (actionHistoryRequest) {
        actionHistoryRequest->release();
        actionHistoryRequest = nullptr;
    }
}

namespace {
// Replaces each ASCII comma by the three-byte UTF-8 ideographic comma and copies all other bytes:
// "a,b" grows from 3 bytes to 5. Going byte by byte is sound for UTF-8, because the byte of a
// comma can't occur inside a multi-byte character.
std::string withoutCommas(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ',')
            out += "\xe3\x80\x81"; // 、
        else
            out += c;
    }
    return out;
}
} // namespace

void PelmoraCoreLayer::sendRegisterActionHistory(const std::string& action, const std::string& param) {
    // Made on first use and then kept for the life of the layer, which is why the parameters of
    // the previous call have to be cleared before new ones are added.
    if (!actionHistoryRequest) actionHistoryRequest = new ConfigCommonSimpleApi();
    const int sceneType = PelmoraNavigation::getCurrentSceneType();
    actionHistoryRequest->clearSendParam();
    actionHistoryRequest->addSendParam("sceneId",
                                       engine::Value(PelmoraNavigation::getSceneTypeName(sceneType)));
    actionHistoryRequest->addSendParam("action", engine::Value(withoutCommas(action)));
    actionHistoryRequest->addSendParam("param", engine::Value(withoutCommas(param)));
    // With neither delegate nor callback the reply isn't reported to this screen: the record is
    // sent and the player's flow goes on without waiting for it.
    actionHistoryRequest->setDelegate(nullptr);
    actionHistoryRequest->setCallback(nullptr);
    actionHistoryRequest->sendTo("history/register/registerActionHistory", false, false);
}

// --- global menu and status bar ---

ResourcePreloader* PelmoraCoreLayer::getResourcePreloader() {
    // The constructor makes one already, so this covers the case where the member has been
    // emptied. The layer keeps the ownership; the caller gets a borrowed pointer.
    if (!resourcePreloader) resourcePreloader = new ResourcePreloader();
    return resourcePreloader;
}

void PelmoraCoreLayer::showGlobalMainMenu(bool, float, float, SceneCallback callback) {
    // The menu is loaded once and then reused, so a later call does no more than replace the
    // callback. The unnamed arguments have no effect. If the layout can't be loaded as a
    // PelmoraGlobalMenu, the member stays null, the callback is dropped, and the next call tries
    // again.
    if (!globalMenu) {
        globalMenu = dynamic_cast<PelmoraGlobalMenu*>(PartsBase::loadUI(kGlobalMenuLayout));
        if (!globalMenu) return;
        addChild(globalMenu, kGlobalMenuZOrder);
    }
    globalMenu->setCallbackFunction(std::move(callback));
}

void PelmoraCoreLayer::showStatusBar(bool, float, float, SceneCallback callback, bool rankButtonEnabled) {
    // Works like the menu: loaded once, null after a failed load, tried again on the next call. A
    // failed load returns before the notification, so listeners hear of a status bar that really
    // exists.
    if (!statusBar) {
        statusBar = dynamic_cast<PelmoraStatusBar*>(PartsBase::loadUI(kStatusBarLayout));
        if (!statusBar) return;
        addChild(statusBar, kStatusBarZOrder);
    }
    notify(kStatusBarShownEvent, nullptr);
    statusBar->setCallbackMenu(std::move(callback));
    statusBar->loadFavoritePrinceResouce(getResourcePreloader());
    statusBar->setEnableTouchRankButton(rankButtonEnabled);
}

void PelmoraCoreLayer::hideGlobalMainMenu(float delay, float duration) {
    // Without a menu nothing is hidden and the hidden event isn't sent either, so a listener can't
    // count on one event for every call. The same holds for the status bar below.
    if (!globalMenu) return;
    globalMenu->hideMenu(delay, duration);
    notify(kGlobalMenuHiddenEvent, nullptr);
}

void PelmoraCoreLayer::hideStatusBar(float delay, float duration) {
    if (!statusBar) return;
    statusBar->hideStatus(delay, duration);
    notify(kStatusBarHiddenEvent, nullptr);
}

void PelmoraCoreLayer::setGlobalMenuEnable(const std::string& name, bool enable, bool grayWhenDisabled) {
    if (globalMenu) globalMenu->setMenuEnable(name, enable, grayWhenDisabled);
}

void PelmoraCoreLayer::setAllGlobalMenuEnable(bool enable, bool grayWhenDisabled) {
    if (globalMenu) globalMenu->setAllMenuEnable(enable, grayWhenDisabled);
}

void PelmoraCoreLayer::setGlobalMenuGrayOut(bool top, bool prince, bool quest, bool gacha, bool shop) {
    if (!globalMenu) return;
    globalMenu->setGrayOut("btn_top", top);
    globalMenu->setGrayOut("btn_prince", prince);
    globalMenu->setGrayOut("btn_quest", quest);
    globalMenu->setGrayOut("btn_gacha", gacha);
    globalMenu->setGrayOut("btn_shop", shop);
}

engine::Rect PelmoraCoreLayer::getMenuRect(const std::string& name) {
    // A missing menu gives a rectangle of zero size at the origin. A caller that places something
    // by this rectangle should check the size first.
    return globalMenu ? globalMenu->getMenuRect(name) : engine::Rect(0, 0, 0, 0);
}

engine::Rect PelmoraCoreLayer::getMenuButtonRect() {
    return statusBar ? statusBar->getMenuRect() : engine::Rect(0, 0, 0, 0);
}

void PelmoraCoreLayer::setDispTitle() {
    if (statusBar) statusBar->setDispTitle();
}

void PelmoraCoreLayer::setStatusBarButtonEnable(bool enable) {
    if (statusBar) statusBar->setButtonEnable(enable);
}

void PelmoraCoreLayer::setButtonEnableGlobalMenuAndStatusBar(bool enable, bool grayWhenDisabled) {
    setAllGlobalMenuEnable(enable, grayWhenDisabled);
    setStatusBarButtonEnable(enable);
}

void PelmoraCoreLayer::reloadSetDispDataGlobalMenu() {
    if (globalMenu) globalMenu->setDispData();
}

void PelmoraCoreLayer::reloadSetDispData() {
    if (statusBar) statusBar->setDispData();
}

void PelmoraCoreLayer::loadGameData(bool withUserData, const std::function<void()>& done) {
    // Each call starts with a fresh loader and gives up the reference to the one before, so
    // progress begins anew. Success goes to the caller's function, failure to the popup of
    // showLoadGameDataError().
    if (gameDataLogic) {
        gameDataLogic->release();
        gameDataLogic = nullptr;
    }
    gameDataLogic = new GameDataLogic();
    gameDataLogic->init();
    gameDataLogic->loadGameData(this, this, withUserData, done, [this] { showLoadGameDataError(); });
}

float PelmoraCoreLayer::getGameDataProgress() const {
    // Before the first loadGameData() there is no loader, which reads as no progress rather than
    // as an error.
    return gameDataLogic ? gameDataLogic->getProgress() : 0.f;
}

// --- entering and leaving ---

void PelmoraCoreLayer::onEnter() {
    CoreLayer::onEnter();
    setAnimationManager();
    ApplicationManager::getInstance()->setWaitManager(this);

    // Only the first finger reaches the screen unless the screen allows more.
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    // Returning true claims the touch, and a claimed touch is swallowed. With multiTouchAllowed
    // false, the finger with ID 0 gives false and passes on to the screen, while ID 1 gives true
    // and stops here.
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return !multiTouchAllowed && touch->getID() > 0;
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(touchListener, -1);

    // The listener survives until the date changes or the screen is left, and both places set the
    // member back to null. The check keeps a second entry from registering another one, which
    // would show the popup twice.
    if (!changeDateListener) {
        changeDateListener = engine::EventListenerCustom::create(
            "ConfigBase_EventChangeDate", [this](engine::EventCustom*) { onChangeDate(); });
        getEventDispatcher()->addEventListenerWithFixedPriority(changeDateListener, 1);
    }

    // The publisher's SDK logged the player out while another screen was up.
    LoginManager* login = LoginManager::GetInstance();
    if (login->_bLogoutPending && !login->is9U()) {
        engine::log(engine::LogLevel::Info, "PelmoraCoreLayer::onEnter 检测到 sdklogout 退出 ");
        // The system's back button is disabled for this popup, so the way on is its button, which
        // leads to the title.
        viewSingleButtonPopup_SysBtnDisable(text("10330"), text("10331"), text("10001"), closeToTitleAction(),
                                            "", kMainColour);
        // Cleared once the popup has been asked for, so the next screen to enter doesn't announce
        // the same logout again.
        login->_bLogoutPending = false;
    } else {
        engine::log(engine::LogLevel::Info, "PelmoraCoreLayer::onEnter sdkLogout is false");
    }
}

void PelmoraCoreLayer::onEnterTransitionDidFinish() {
    // eventConnectionMaintenance reads this flag: from here until onExit it may change the scene
    // at once, before that it has to leave a note in maintenancePending.
    m_enterTransitionFinished = true;
    if (maintenancePending) {
        // The note is cleared before the move is queued, so a second call of this method can't
        // queue it again.
        maintenancePending = false;
        runAction(engine::Sequence::create(engine::DelayTime::create(kMoveDelay),
                                           CallFunc::create([this] { moveMaintenenceScene(); })));
        return;
    }
    CoreLayer::onEnterTransitionDidFinish();
}

void PelmoraCoreLayer::onExit() {
    m_enterTransitionFinished = false;
    // A banner request still on its way must not report to a screen that is gone.
    if (NetworkHandleDelegate* banner = NetworkHandleDelegate::s_instance) {
        // Both pointers are compared on their own, since the next screen may already have put
        // itself into one of them. Clearing without the check would cut off that screen's reply.
        if (banner->target == this) banner->target = nullptr;
        if (banner->waitTarget == this) banner->waitTarget = nullptr;
    }
    if (changeDateListener) {
        getEventDispatcher()->removeEventListener(changeDateListener);
        changeDateListener = nullptr;
    }
    if (touchListener) {
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener = nullptr;
    }
    CoreCCBLayer::onExit();
}

void PelmoraCoreLayer::onChangeDate() {
    // A null listener means the change was already handled or the screen was left. Removing it
    // before the popup opens makes the notice come once per entry, even if more than one request
    // reports the new date.
    if (!changeDateListener) return;
    getEventDispatcher()->removeEventListener(changeDateListener);
    changeDateListener = nullptr;
    viewSingleButtonPopup(text("00019"), text("10001"), CallFunc::create([this] {
                              changeSceneWithRotationCheck([] { changeTo(kSceneAppTop); });
                          }),
                          "ChangeDate");
}

// --- leaving ---

void PelmoraCoreLayer::lockForLeave(std::function<void()> undo) {
    // Undos are kept in the order of the locks and run backwards by sceneChangeDropped. An empty
    // function is ignored, so whatever is stored can be called without a check.
    if (undo) leaveUndos.push_back(std::move(undo));
}

void PelmoraCoreLayer::leaveHideMenus() {
    for (engine::Node* part :
         {static_cast<engine::Node*>(globalMenu), static_cast<engine::Node*>(statusBar)}) {
        if (!part) continue;
        // Place and visibility have to be read before the hide calls at the end, which may change
        // both. The undo stops running actions first, or a hide animation still under way would
        // move the part again after it was put back.
        const engine::Vec2 position = part->getPosition();
        const bool visible = part->isVisible();
        lockForLeave([part, position, visible] {
            part->stopAllActions();
            part->setPosition(position);
            part->setVisible(visible);
        });
    }
    hideGlobalMainMenu(0, 0);
    hideStatusBar(0, 0);
}

void PelmoraCoreLayer::leaveDisableMenus() {
    // The undo doesn't remember which buttons were on before. It enables all of them and then lets
    // the menu apply the rule for the current screen.
    setButtonEnableGlobalMenuAndStatusBar(false, false);
    lockForLeave([this] { enableMenusAgain(); });
}

void PelmoraCoreLayer::enableMenusAgain() {
    setButtonEnableGlobalMenuAndStatusBar(true, false);
    // The current screen's own button stays off, as when the menu came.
    if (globalMenu) globalMenu->showButtonEnableByScene();
}

void PelmoraCoreLayer::leaveCover(engine::Node* cover) {
    if (!cover) return;
    // The counted reference keeps the cover alive for as long as the undo is stored, even if it
    // has left the tree meanwhile. For that case the undo asks for a parent before removing it.
    engine::RefPtr<engine::Node> kept(cover);
    lockForLeave([kept] {
        if (kept->getParent()) kept->removeFromParent();
    });
}

void PelmoraCoreLayer::usableAgain() {
    // Brings back the two things a leave takes away apart from its recorded locks: the moving mark
    // of the page and the caption. A caption that isn't hidden is left alone, so its enabled state
    // stays as the screen set it.
    if (PartsBaseObj* parts = leaveParts()) parts->setIsMovePage(false);
    if (caption && caption->isHidden()) {
        showCaption();
        setCaptionEnable(true);
    }
}

PartsBaseObj* PelmoraCoreLayer::leaveParts() {
    // The layer asks whether the actual screen object is also a PartsBaseObj, and gives null if it
    // isn't. Callers have to check the result.
    return dynamic_cast<PartsBaseObj*>(this);
}

void PelmoraCoreLayer::sceneChangeDropped(int sceneType) {
    engine::log(engine::LogLevel::Warn, "PelmoraCoreLayer: scene %d could not be opened; %zu lock(s) undone",
                sceneType, leaveUndos.size());
    // The list is moved out before any undo runs, so an undo that locks something again adds to a
    // new list instead of changing the one being walked. A second drop won't run the same undos
    // either. With the menus disabled first and a cover added second, the cover goes first and the
    // menus are enabled after it.
    std::vector<std::function<void()>> undos;
    undos.swap(leaveUndos);
    for (auto it = undos.rbegin(); it != undos.rend(); ++it)
        (*it)();
    // What every leave does: input off until the next screen (a fade still running turns it on
    // at its end), the page counts as moving, the caption goes.
    engine::Director* director = engine::Director::getInstance();
    if (!dynamic_cast<engine::TransitionScene*>(director->getRunningScene()))
        director->getEventDispatcher()->setEnabled(true);
    usableAgain();
    hideLoadingConnect();
    // By now the locks are undone and the screen can be used, so a popup that is already open
    // stays and isn't replaced by this notice.
    if (currentPopup && currentPopup->isOpen()) return;
    // The start-up screens go on by themselves, not by a tap: their button runs the chain again.
    const int shown = PelmoraNavigation::getCurrentSceneType();
    const bool startUp = shown == 0 || shown == SCENE_PUBLISHER || shown == SCENE_TERMS ||
                         shown == SCENE_RIRE_MESSAAGE || shown == SCENE_RIRE_MESSAAGE_ZH ||
                         shown == SCENE_OPENING_MOVIE;
    // Taken out and emptied so that it serves one drop. A later drop without a newly set way falls
    // back to the scene type chosen below. On a start-up screen the way is discarded, because the
    // publisher screen runs the whole chain again.
    std::function<void()> way = std::move(wayOnAfterDrop);
    wayOnAfterDrop = nullptr;
    if (startUp) way = nullptr;
    int next = startUp ? int(SCENE_PUBLISHER) : sceneAfterDroppedChange();
    // In the first-run tutorial a screen's way on is its guide's next step, which this change
    // was: the title takes the player back to the tutorial's last check point (and checks the
    // downloaded files on the way).
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // An account ID of 0 means no account row to go by, so it doesn't count as a first run. The
    // rule applies when the screen named no way of its own by type, and not on the title itself,
    // where the popup just closes.
    const bool firstRun = account.accountId != 0 && account.registerStatus == 0;
    if (next == 0 && shown != SCENE_APP_TOP && firstRun) next = SCENE_APP_TOP;
    // The way on this screen names is the screen that could not be built: home, or the popup
    // would lead back to the same error for good. A drop to type 0 is no such way: 0 closes the
    // popup, and read as the failed screen it rebuilt home under the player.
    if (!startUp && !firstRun && next != 0 && next == sceneType && next != SCENE_TOP_PAGE)
        next = SCENE_TOP_PAGE;
    CallFunc* action = nullptr;
    // A function left by the screen wins over the scene type in next. With neither, the button
    // closes the popup and the player stays. In all three cases the popup is closed first, so the
    // change doesn't start with it still up.
    if (way)
        action = CallFunc::create([this, way] {
            playDecideSE();
            hidePopup(false);
            way();
        });
    else
        action = next == 0 ? closeAction() : CallFunc::create([this, next] {
            playDecideSE();
            hidePopup(false);
            changeTo(next);
        });
    // A popup that leads elsewhere is left by its button only: closed by the back key it
    // would leave the player on a screen with no way on.
    if (next == 0 && !way)
        viewSingleButtonPopup(text(kSceneNotOpenedText), text("10001"), action, "PopupSceneNotOpened");
    else
        viewSingleButtonPopup_SysBtnDisable2(text(kSceneNotOpenedText), text("10001"), action,
                                             "PopupSceneNotOpened");
}

void PelmoraCoreLayer::showPartNotShown(std::function<void()> next, const char* textKey) {
    // The function to go on with may be empty; the button then just closes the popup. It is moved
    // into the action, so it lives as long as the button's callback.
    viewSingleButtonPopup_SysBtnDisable2(text(textKey), text("10001"),
                                         CallFunc::create([this, next = std::move(next)] {
                                             playDecideSE();
                                             hidePopup(false);
                                             if (next) next();
                                         }),
                                         kPartNotShownPopup);
}

// --- deferred scene changes ---

void PelmoraCoreLayer::deferChange(std::function<void()> change) {
    // Only the newest change requested on this layer survives.
    stopAllActions();
    // Cancelling and queuing again restarts the full delay. A waitPushScene() at 0 s followed by a
    // waitPopScene() at 0.5 s leads to one pop at 1.5 s and no push. Other actions running on this
    // layer are cancelled with it, so anything that must survive has to be scheduled instead.
    runAction(engine::Sequence::create(engine::DelayTime::create(kDeferDelay),
                                       CallFunc::create(std::move(change))));
}

void PelmoraCoreLayer::waitrunWithScene(const SceneBuildInfo& info) {
    // The build info is captured by value, because the caller's object may be gone when the delay
    // has passed.
    deferChange([info] { ApplicationManager::getInstance()->runWithSceneExec(info); });
}
void PelmoraCoreLayer::waitchangeScene(const SceneBuildInfo& info) {
    deferChange([info] { ApplicationManager::getInstance()->changeSceneExec(info); });
}
void PelmoraCoreLayer::waitPushScene(const SceneBuildInfo& info) {
    deferChange([info] { ApplicationManager::getInstance()->pushSceneExec(info); });
}
void PelmoraCoreLayer::waitPopScene() {
    deferChange([] { ApplicationManager::getInstance()->popSceneExec(); });
}
void PelmoraCoreLayer::waitChangePreviousScene() {
    deferChange([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// --- request events ---

void PelmoraCoreLayer::eventConnectionRetryNotify(engine::Ref* config, bool flag) {
    // eventConnectionError looks at the flag when the server has answered: while it is false, the
    // title button gets its own action and the popup is told not to return to the title by itself.
    retryNotifyRequest = config;
    retryNotifyFlag = flag;
}

void PelmoraCoreLayer::eventConnectionUpdateResource() {
    // A keyed schedule isn't touched by stopAllActions(), so neither a deferred scene change nor a
    // silent re-send can cancel this move.
    scheduleOnce([this](float dt) { toResourceDownloadPage(dt); }, kMoveDelay, "toResourceDownloadPage");
}

void PelmoraCoreLayer::eventConnectionUpdateMaster(bool flag) {
    viewSingleButtonPopup(text("00196"), text("10001"), CallFunc::create([this, flag] {
                              if (flag)
                                  scheduleOnce([this](float dt) { toAppTopPage(dt); }, kMoveDelay,
                                               "toAppTopPage");
                              else
                                  scheduleOnce([this](float dt) { toAppTopPageWithoutUserDataLoading(dt); },
                                               kMoveDelay, "toAppTopPageWithoutUserDataLoading");
                          }),
                          "MasterDataUpdate");
}

void PelmoraCoreLayer::eventConnectionUpdateApplication() {
    PelmoraOptionManager::getInstance()->setReviewPopup(SHOW_REVIEW_POPUP_ENABLE, true);
    viewSingleButtonPopup_SysBtnDisable2(text("10078"), text("10079"), updateApplicationAction(),
                                         "ApplicationUpdate");
    PopupButton::set_DoNowDeleteCallBack(true);
}

void PelmoraCoreLayer::eventConnectionMaintenance(const engine::ValueMap& reply) {
    // The reply is handed over before any move, since the scene change may begin within this very
    // call. If the screen is still coming in, onEnterTransitionDidFinish picks up the pending mark
    // and makes the move then.
    ConfigMaintenance::getInstance()->setup(reply);
    if (m_enterTransitionFinished) {
        changeSceneWithRotationCheck([] { changeTo(kSceneMaintenance); });
        return;
    }
    maintenancePending = true;
}

// --- failures ---

bool PelmoraCoreLayer::isRequestRetriable(const std::string& apiPath) {
    if (!PelmoraAppConfig::getAsBool(APP_CONFIG_CLIENT_AUTO_RETRY, true)) return false;
    // A paying request is never sent again by itself: the server may have charged already.
    if (PayingRequests::isPayingPath(apiPath)) return false;
    const std::string list = PelmoraAppConfig::getAsString(APP_CONFIG_DO_NOT_RETRY_API, "");
    // Walks the comma-separated list piece by piece. For "a/b,c/d" the first comma is at 3, giving
    // "a/b", and the search goes on from 4; the last piece ends at size 7, which sets from to 8
    // and ends the loop. An empty list gives one empty piece, which blocks nothing.
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        const std::string piece = list.substr(from, comma - from);
        // The listed piece must contain the path, not the other way round: a piece
        // "v1/quest/finish" blocks "quest/finish", but a piece "quest" doesn't. An empty path is
        // found in any piece, so it counts as blocked once the list has an entry.
        if (!piece.empty() && piece.find(apiPath) != std::string::npos) return false;
        from = comma + 1;
    }
    return true;
}

bool PelmoraCoreLayer::isRequestRetriableCheckGachaString(const std::string& apiPath) {
    // True for the draw request when it may not be sent again by itself, whatever the reason: the
    // switch in the app config, the paying rule or the list.
    return !isRequestRetriable(apiPath) && apiPath == reqpath::Paying::playGacha;
}

bool PelmoraCoreLayer::isRequestRetriableCheckString(const std::string& apiPath) {
    return !isRequestRetriable(apiPath) && apiPath == reqpath::ConfigQuest::battleFinish;
}

bool PelmoraCoreLayer::isResponseHashCheckError(ConfigBase* config) {
    if (!config) return false;
    const int error = config->getErrorCode();
    // Both parts have to match: one of the two error codes under another result code is handled
    // like any other failure.
    return config->getResultCode() == 2 && (error == 12047 || error == 12048);
}

std::string PelmoraCoreLayer::getApiErrorMsg(engine::Ref* request) {
    // A null request or one of another type gives an empty text. eventConnectionError takes an
    // empty text as the sign to look in its own table instead.
    auto* config = dynamic_cast<ConfigBase*>(request);
    std::string message = config ? config->getErrorMSG() : std::string();
    engine::log(engine::LogLevel::Info, "errorMsg = %s", message.c_str());
    return message;
}

namespace {

// One row serves two callers: the three-argument getApiErrorMsg reads fallback, the four-argument
// one reads screen. A null screen is allowed for status 2 because that method answers status 2
// before it looks here; a new row needs a screen text.
struct StatusTexts {
    int status;
    const char* fallback; // null: the default text
    const char* screen;
};

// Text ids by reply status: the general handler's fallback and the screens' own text.
const StatusTexts kStatusTexts[] = {
    {2, "00138", nullptr},   {3, "00139", "10029"},  {4, "00140", "10020"},  {8, "00141", "10031"},
    {9, "00142", "10032"},   {10, "00143", "10033"}, {11, "00144", "10034"}, {12, "00145", "10035"},
    {13, "00146", "10036"},  {14, "00147", "10021"}, {15, "00148", "10038"}, {16, "00149", "10039"},
    {17, "00150", "10040"},  {18, "00151", "10041"}, {19, "00152", "10042"}, {20, "00153", "10043"},
    {21, "00154", "10044"},  {22, "00155", "10045"}, {23, "00156", "10046"}, {24, "00157", "10047"},
    {25, "00158", "10048"},  {26, "00159", "10049"}, {27, "00160", "10050"}, {28, "00161", "10051"},
    {29, "00162", "10052"},  {30, "00163", "10053"}, {31, "00164", "10054"}, {32, "00165", "10055"},
    {33, "00166", "10056"},  {34, "00167", "10057"}, {35, "00168", "10058"}, {36, "00169", "10059"},
    {41, "00170", "10060"},  {46, nullptr, "10074"}, {47, "00171", "10061"}, {48, "00172", "10062"},
    {49, "00173", "10063"},  {50, "00174", "10064"}, {51, "00175", "10065"}, {52, "00176", "10066"},
    {53, "00177", "10067"},  {54, "00178", "10068"}, {55, "00179", "10069"}, {60, "00180", "10070"},
    {61, "00181", "10071"},  {63, "00170", "10060"}, {66, "00182", "10072"}, {75, "00183", "10073"},
    {901, nullptr, "10536"},
};

const StatusTexts* findStatus(int status) {
    // The first matching row wins, so a status listed twice would show the earlier one. Null means
    // the status has no row, and both callers then use a text of their own.
    for (const StatusTexts& t : kStatusTexts)
        if (t.status == status) return &t;
    return nullptr;
}

// The longest filled text taken: a width the language file gives is no reason to build a
// text of any size.
constexpr int kMaxFilledText = 1024;

template <class T> std::string printOne(const std::string& format, T value) {
    // The first call writes nothing and just measures, without counting the closing zero, hence
    // the extra byte in the buffer and the resize after it. With "%05d" and 42 it measures 5, the
    // buffer holds 6, and the result is "00042". The type of value must be exactly what the
    // conversion in the format reads.
    const int size = std::snprintf(nullptr, 0, format.c_str(), value);
    if (size < 0 || size > kMaxFilledText) return format;
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), value);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// Fills the one integer conversion of a text from the language file ("%d" or "%i", with flags,
// width, precision and a length such as "%05d" or "%ld"), the value widened to the length's
// type. A text with another conversion, a second one, a width or precision taken from the
// arguments ("*", "$") or a lone "%" at its end is shown as it stands: handed to printf, it would
// make it read an argument that was never passed.
std::string formatWithInt(const std::string& format, int value) {
    enum class Length { Int, Long, LongLong, Max, Size, Diff };
    // The loop below sees the whole string, but printf stops at the first zero byte. Refusing such
    // a text keeps what was checked and what is printed the same.
    if (format.find('\0') != std::string::npos) return format;
    const auto digitAt = [&](std::size_t i) {
        return i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]));
    };
    int conversions = 0;
    Length length = Length::Int;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // A doubled sign prints one "%" and takes no argument, so it doesn't count. The extra step
        // skips its second half, which would otherwise be read as the start of a conversion.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        // In "Error %05d (100%%)" the scan takes "0" as a flag, "5" as the width and "d" as the
        // conversion, then skips the doubled sign. That makes one conversion, so the value 12
        // gives "Error 00012 (100%)".
        std::size_t j = i + 1;
        // No '#': with d or i its behaviour is undefined.
        while (j < format.size() && std::string_view("-+ 0").find(format[j]) != std::string_view::npos)
            ++j;
        while (digitAt(j))
            ++j;
        if (j < format.size() && format[j] == '.') {
            ++j;
            while (digitAt(j))
                ++j;
        }
        Length found = Length::Int; // "hh" and "h" print the int as it is passed
        // The two-letter lengths are tried first, because the switch takes one letter and the
        // second would then fail the check for d or i. After a "%" at the very end j equals the
        // size, which compare() still accepts as a position.
        if (format.compare(j, 2, "hh") == 0) {
            j += 2;
        } else if (format.compare(j, 2, "ll") == 0) {
            found = Length::LongLong;
            j += 2;
        } else if (j < format.size()) {
            switch (format[j]) {
            case 'h':
                ++j;
                break;
            case 'l':
                found = Length::Long;
                ++j;
                break;
            case 'j':
                found = Length::Max;
                ++j;
                break;
            case 'z':
                found = Length::Size;
                ++j;
                break;
            case 't':
                found = Length::Diff;
                ++j;
                break;
            default:
                break;
            }
        }
        // Anything else at this place, such as "s", "*", "$" or the end of the text, refuses the
        // whole text, even if an earlier conversion was fine.
        if (j >= format.size() || (format[j] != 'd' && format[j] != 'i')) return format;
        ++conversions;
        length = found;
        i = j;
    }
    // Both none and more than one end here, since exactly one argument is passed below. The length
    // kept in the variable then belongs to that single conversion.
    if (conversions != 1) return format;
    switch (length) {
    case Length::Long:
        // The cast is needed because printf takes the argument by the length in the text: "%ld"
        // reads a long, which is wider than an int on many 64-bit platforms.
        return printOne(format, static_cast<long>(value));
    case Length::LongLong:
        return printOne(format, static_cast<long long>(value));
    case Length::Max:
        return printOne(format, static_cast<std::intmax_t>(value));
    case Length::Size:
        // With d or i the length "z" reads the signed counterpart of size_t, so the value is cast
        // to that and not to size_t itself.
        return printOne(format, static_cast<std::make_signed_t<std::size_t>>(value));
    case Length::Diff:
        return printOne(format, static_cast<std::ptrdiff_t>(value));
    case Length::Int:
        break;
    }
    return printOne(format, value);
}

} // namespace

std::string PelmoraCoreLayer::getApiErrorMsg(std::string, int statusCode, int errorCode) {
    // The default text stands unless the table has a fallback for the status. Status 46 has a row
    // but no fallback, so it keeps the default too.
    std::string message = text("00137");
    const StatusTexts* entry = findStatus(statusCode);
    if (entry && entry->fallback) {
        message = text(entry->fallback);
        // Status 2 is the one text that gets the error code filled in, through the checked
        // formatter because the format comes from the language file.
        if (statusCode == 2) message = formatWithInt(message, errorCode);
    }
    return message;
}

std::string PelmoraCoreLayer::getApiErrorMsg(std::string, int statusCode, int errorCode,
                                             engine::Ref* request) {
    // The statuses with their own handling are dealt with before the table is asked. For status 2
    // the order is the special error code, then the known server texts, then the server's text as
    // it came, which may be empty.
    if (statusCode == 4) return text("10020");
    if (statusCode == 14) return text("10021");
    auto* config = dynamic_cast<ConfigBase*>(request);
    const std::string serverMessage = config ? config->getErrorMSG() : std::string();
    if (statusCode == 2) {
        if (errorCode == 20001) return text("10023");
        for (const char* known : {"10024", "10025", "10026", "10027"}) {
            // The comparison is on the full text in the language file, so a server message that
            // differs by one character is shown as it is, without the error code.
            if (serverMessage == text(known)) {
                const std::string code = std::to_string(errorCode);
                return CCINIParserManager::getInstance()->getCNLang("10028", "1", code.c_str());
            }
        }
        return serverMessage;
    }
    if (const StatusTexts* entry = findStatus(statusCode)) return text(entry->screen);
    // Reached for a status without a row: the server's own words come first and the general text
    // stands in when there are none.
    return serverMessage.empty() ? text("10022") : serverMessage;
}

void PelmoraCoreLayer::playDecideSE() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
}

bool PelmoraCoreLayer::closeChildPopup(const std::string& name) {
    // The cast gives null both for a missing child and for a child that isn't a popup. The result
    // tells the caller whether a popup was closed, and the sound plays in that case alone.
    auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
    if (!popup) return false;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    popup->close();
    return true;
}

void PelmoraCoreLayer::sendRetry(engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (!config) return;
    // The request keeps the delegate it was sent with, so a data loader or a login
    // sequence that sent it continues its own flow: taken over by the screen, whose handlers
    // do nothing with it, the retried reply would end there and that flow would hang.
    // Only an orphan comes to the screen.
    if (!config->getDelegate()) config->setDelegate(this);
    // The mark and the first notice come before the sending, so a screen can prepare for the
    // repeated request. The second notice depends on retryRequest() reporting that it was sent, so
    // preparations made in the first must not rely on the second coming.
    config->setRetryFlg(true);
    requestAboutToBeSentAgain(request);
    if (config->retryRequest()) requestSentAgain(request);
}

CallFunc* PelmoraCoreLayer::closeAction() {
    // The popup is looked up through hidePopup() when the button is pressed; nothing about it is
    // stored in the action.
    return CallFunc::create([this] {
        playDecideSE();
        hidePopup(false);
    });
}

CallFunc* PelmoraCoreLayer::closeToTitleAction() {
    return CallFunc::create([this] {
        playDecideSE();
        hidePopup(false);
        changeTo(kSceneAppTop);
    });
}

CallFunc* PelmoraCoreLayer::silentCloseAction() {
    return CallFunc::create([this] { hidePopup(false); });
}

CallFunc* PelmoraCoreLayer::retryAction(engine::Ref* request) {
    // The counted reference keeps the request alive while the popup waits for the player, which
    // can be long after the failed call has ended. With a null request the button just closes the
    // popup.
    engine::RefPtr<engine::Ref> held(request);
    return CallFunc::create([this, held] {
        playDecideSE();
        // Read when the button is pressed, not when the action is made. The line has to change
        // before sendRetry() so that the repeated request can use the new one.
        if (lastErrorCode == 4) ConfigAllFileData::getInstance()->changeNextLine();
        hidePopup(false);
        if (held) sendRetry(held.get());
    });
}

void PelmoraCoreLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The flags, codes and text all come from the request object, so an event without one is
    // logged and shows no popup.
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (!config) {
        engine::log(engine::LogLevel::Error, "PelmoraCoreLayer: error event without a request object (%s)",
                    apiPath.c_str());
        return;
    }
    const bool loginAble = config->getLoginAble();
    const bool closeAble = config->getCloseAble();
    const bool retryAble = config->getRetryAble();
    const std::string titleLabel = text("10075");
    const std::string retryLabel = text("10076");

    // Checked ahead of everything else: no retry or close is offered here, and the one button ends
    // the application through the hook.
    if (isResponseHashCheckError(config)) {
        viewSingleButtonPopup(text("00185"), text("10001"),
                              CallFunc::create([] { terminateHook()("ResponseHashCheckError"); }),
                              "PopupResponseHashCheckError");
        return;
    }
    const int resultCode = config->getResultCode();
    const int errorCode = config->getErrorCode();
    // The server's own text comes first and the table is asked when that is empty.
    std::string message = getApiErrorMsg(request);
    if (message.empty()) message = getApiErrorMsg(apiPath, resultCode, errorCode);
    lastErrorCode = errorCode;

    // This result code has one way on: the saved quest data is removed before the change to the
    // score mode screen, so that screen starts without it.
    if (resultCode == 10001) {
        viewSingleButtonPopup(message, text("00187"), CallFunc::create([] {
                                  PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
                                  PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
                                  changeTo(kSceneScoreModeUltimateMain);
                              }),
                              "pelmora-popup-20003");
        return;
    }

    // Unlike closeToTitleAction(), this doesn't hide the popup itself.
    CallFunc* toTitle = CallFunc::create([this] {
        playDecideSE();
        changeTo(kSceneAppTop);
    });
    // Decided once from both path and request, and used three times: for the close button, for
    // what counts as no usable reply, and for whether a re-send is allowed.
    const bool paying = PayingRequests::isPaying(apiPath, request);
    CallFunc* close = paying ? CallFunc::create([this, apiPath] {
        playDecideSE();
        hidePopup(false);
        // The screen asks for its balances again (or the battle for its continue).
        PayingRequests::ErrorClosed closed{this, apiPath};
        // The event carries the address of a local variable. A listener must take what it needs
        // during the dispatch and must not keep the pointer.
        getEventDispatcher()->dispatchCustomEvent(PayingRequests::kErrorClosedEvent, &closed);
    })
                             : closeAction();
    CallFunc* retry = retryAction(request);
    // Status 4 is no usable reply, whether the transport lost it or the server sent it. An
    // error status without a status of its own (an HTTP error around a success body) tells
    // nothing of whether a paying request was charged: as good as no reply too.
    const bool noUsableReply =
        resultCode == 4 || (paying && resultCode == 0 && !refusalreaders::isRefused(*config));

    // For example, a paying request with result 0 that wasn't refused skips this block and ends in
    // the popup without a retry button. A request that doesn't pay and has result 0 is handled
    // here.
    if (!noUsableReply) {
        // The server answered: its own flags decide, its retry included.
        CallFunc* first = toTitle;
        CallFunc* third = retry;
        bool returnToTitle = true;
        // In these cases the third button keeps its retry label and position but closes the popup,
        // so the request isn't sent again. This test comes before the flag, so the title button
        // then keeps its plain action.
        if (errorCode == 20001 || lastErrorCode == 21) {
            third = close;
        } else if (!retryNotifyFlag) {
            first = CallFunc::create([this] {
                playDecideSE();
                if (lastErrorCode == 4) ConfigAllFileData::getInstance()->changeNextLine();
                changeTo(kSceneAppTop);
            });
            returnToTitle = false;
        }
        viewTrebleButtonPopup(message, titleLabel, first, loginAble, text("10077"), close, closeAble,
                              retryLabel, third, retryAble, "", returnToTitle);
        return;
    }

    // No usable reply: up to three silent re-sends, each on the next line, unless the
    // request pays or may not be re-sent by itself.
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    bool showRetry = true;
    // While another line is left, the try is counted, the line changed and the request sent
    // without a popup. When canChangeLine() says no, the code falls through to the popup, where
    // the player can still retry by hand.
    if (!paying && isRequestRetriable(apiPath)) {
        if (lines->canChangeLine()) {
            lines->addChangeLinesTimes();
            lines->changeNextLine();
            stopAllActions();
            engine::RefPtr<engine::Ref> held(request);
            // Sent from an action rather than directly, so this handler can return before the
            // request starts again. The captured reference keeps the request alive until then.
            runAction(CallFunc::create([this, held] { sendRetry(held.get()); }));
            return;
        }
        // Resetting the count gives the next failure its full set of silent tries again; without
        // it every later error would go straight to the popup.
        lines->resetChangeLineTimes();
    } else if (paying || isRequestRetriableCheckGachaString(apiPath)) {
        engine::log(engine::LogLevel::Warn,
                    "request %s: no usable reply, not sent again: it pays and the server may have charged",
                    apiPath.c_str());
        if (errorCode == 20001) lines->changeNextLine();
        lines->resetChangeLineTimes();
        // A paying request without a usable reply may have been charged: a retry could
        // charge twice, so only the gacha draw's rule of no retry is widened to every one.
        showRetry = false;
    } else {
        engine::log(engine::LogLevel::Warn, "request %s: no usable reply, not sent again by itself: %s",
                    apiPath.c_str(),
                    PelmoraAppConfig::getAsBool(APP_CONFIG_CLIENT_AUTO_RETRY, true)
                        ? "listed in do_not_retry_api"
                        : "client_auto_retry is off");
        // The line changes here although nothing is sent, so a retry by hand from the popup below
        // goes out on the next one.
        lines->changeNextLine();
        lines->resetChangeLineTimes();
    }
    // Here the retry button follows showRetry and not the server's retryAble flag, since there was
    // no usable answer to take it from. The login and close flags still come from the request.
    viewTrebleButtonPopup(message, titleLabel, toTitle, loginAble, text("10077"), close, closeAble,
                          retryLabel, retry, showRetry, "", true);
}

// --- scene moves ---

namespace {
// Compares the frame's width and height: 1280 by 720 is landscape. Without a view the answer is
// no, here and in isPortrait(), so a move runs at once instead of waiting for a turn that can't be
// seen.
bool isLandscape() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return false;
    const engine::Size frame = view->getFrameSize();
    return frame.width > frame.height;
}

// A square frame is neither: each move runs on it at once.
bool isPortrait() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return false;
    const engine::Size frame = view->getFrameSize();
    return frame.width < frame.height;
}

void rotateThen(engine::Node* layer, int permitMask, int orientation, std::function<void()> change) {
    // Hidden until the turned screen reports itself, then the scene changes.
    layer->setVisible(false);
    // The listener is in place before the turn is asked for, so the report can't be missed however
    // quickly it comes.
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("ROTATED", [change](engine::EventCustom*) {
        // Removal goes by name and takes off every listener for this event, not just this one. It
        // comes before the change, so a second report can't run the same change again.
        engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners("ROTATED");
        if (auto* app = engine::Application::getInstance()) app->setClearFrameBuffer();
        change();
    });
    // A schedule, not an action: a deferred change or a silent re-send stops the layer's
    // actions, and a dropped request would leave the screen hidden with no "ROTATED" to come.
    layer->scheduleOnce(
        [=](float) {
            // The lambda runs after this function has returned, so it holds copies of the mask and
            // the orientation.
            Screen::setPermitOrientationMask(permitMask);
            Screen::setOrientation(orientation);
        },
        kMoveDelay, "rotate-then-change");
}
} // namespace

void PelmoraCoreLayer::changeSceneWithRotationCheck(std::function<void()> change) {
    // For screens that aren't shown in landscape: a 720 by 1280 frame changes at once, a 1280 by
    // 720 frame is turned first. In the second case this returns before the change has happened,
    // so code after the call can't count on the new scene.
    if (!isLandscape()) {
        change();
        return;
    }
    rotateThen(this, 2, 1, std::move(change));
}

void PelmoraCoreLayer::changeSceneWithRotation(std::function<void()> change) {
    // The counterpart for moves to a landscape screen: a portrait frame is turned first, anything
    // else changes at once.
    if (!isPortrait()) {
        change();
        return;
    }
    rotateThen(this, 8, 3, std::move(change));
}

void PelmoraCoreLayer::toResourceDownloadPage(float) {
    // The parameter object is made inside the function, so it comes into being when the change
    // really runs and not while the screen is still turning.
    changeSceneWithRotationCheck(
        [] { changeTo(kSceneResourceDownload, new ResourceDownloadLayerParameter()); });
}

void PelmoraCoreLayer::toAppTopPage(float) {
    // The title logs in again and loads the player's data anew.
    changeSceneWithRotationCheck(
        [] { changeTo(kSceneAppTop, StartPelmoraLayerParameter::loginAgain(true)); });
}

void PelmoraCoreLayer::toAppTopPageWithoutUserDataLoading(float) {
    // The title logs in again but keeps the player's data as it is.
    changeSceneWithRotationCheck(
        [] { changeTo(kSceneAppTop, StartPelmoraLayerParameter::loginAgain(false)); });
}

void PelmoraCoreLayer::moveMaintenenceScene() {
    changeSceneWithRotationCheck([] { changeTo(kSceneMaintenance); });
}

// --- notices ---

namespace {
// The publisher's update page; the app config's "app_short_url_android" replaces it.
constexpr const char* kDefaultUpdateUrl = "https://update.kolvex.com/app/update/android/6.0.9/?v=970";
} // namespace

CallFunc* PelmoraCoreLayer::updateApplicationAction() {
    return CallFunc::create([] {
        LoginManager* login = LoginManager::GetInstance();
        // This channel updates through its own SDK, so no address is built and no web page opened.
        if (login->isTaTChannel()) {
            login->doTaTUpdata();
            return;
        }
        std::string url = PelmoraAppConfig::getAsString(APP_CONFIG_APP_SHORT_URL_ANDROID, kDefaultUpdateUrl);
        // The parts are joined with "&", so an address set in the app config must already have a
        // "?" and a first parameter, as the default has.
        url += "&channel_id=" + std::to_string(login->channelId());
        url += "&platform=" + login->getChannel();
        url += "&t=" + PlatformUtils::createRequestTimeString();
        engine::log(engine::LogLevel::Info, "update version url=%s", url.c_str());
        ReviewInterface::openWebView(url.c_str()); // the popup stays for a second press
    });
}

void PelmoraCoreLayer::showLoadGameDataError() {
    // Used when loadGameData() fails without a caller's own action. The button closes the popup
    // without the decide sound that closeAction() plays.
    showLoadGameDataError(CallFunc::create([this] { hidePopup(false); }));
}

void PelmoraCoreLayer::showLoadGameDataError(CallFunc* action) {
    viewSingleButtonPopup(text("00198"), text("00199"), text("10001"), action, "PopupLoadGameDataError",
                          kMainColour);
}

// --- purchase cover and name checks ---

void PelmoraCoreLayer::showPurchaseLoading() {
    // The cover is found by its tag and not through a member, so a repeated call reuses the one on
    // screen. If the layout can't be loaded, the purchase goes on without a cover.
    engine::Node* cover = getChildByTag(kPurchaseCoverTag);
    if (!cover) {
        cover = PartsBase::loadUI(kPurchaseCoverLayout);
        if (!cover) return;
        cover->setTag(kPurchaseCoverTag);
        addChild(cover, kPurchaseCoverZOrder);
    }
    cover->setVisible(true);
}

void PelmoraCoreLayer::hidePurchaseLoading() {
    engine::Node* cover = getChildByTag(kPurchaseCoverTag);
    // May be called without a cover on screen, for example after a failed load. The cover is
    // removed and not just hidden, so the next purchase loads a new one.
    if (!cover) return;
    cover->setVisible(false);
    cover->removeFromParentAndCleanup(true);
}

bool PelmoraCoreLayer::IsContainOne(const std::string& text, const std::string& part) {
    // An empty part is found in any text, even an empty one, so the answer is then true.
    return text.find(part) != std::string::npos;
}

bool PelmoraCoreLayer::IsContainABC(const std::string& text) {
    std::string lower = text;
    // The cast to unsigned char is required: tolower() is undefined for negative values, which the
    // bytes of UTF-8 text are where char is signed.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (unsigned char c : lower)
        engine::log(engine::LogLevel::Debug, "v = %u", static_cast<unsigned>(c));
    // After lowering, one range covers both cases. Bytes of multi-byte characters lie above 0x7F
    // and don't match, so a Chinese name followed by "A" gives true and the same name followed by
    // "1" gives false. Full-width letters aren't found, and an empty text gives false.
    for (unsigned char c : lower)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}
