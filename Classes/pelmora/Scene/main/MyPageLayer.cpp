/*
 * Runs the home screen from loading its layout to leaving it. onEnter fills a queue of entry steps
 * and executeNextAsyncFunction takes them in order; a step that returns true holds the queue until
 * a reply, a closed popup or another callback calls executeNextAsyncFunction again. Replies reach
 * their handlers through the path table in eventConnectionEnd. setupSubButtonCallbacks wires the
 * buttons of uiManager, and their handlers test uiLocked, touchBlocked or both before they act.
 * Shared Config objects point back at the layer as their delegate, so onExit and the destructor
 * take that pointer away.
 */
#include "Classes/pelmora/Scene/main/MyPageLayer.h"

#include <cstdlib>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Config/ConfigMyPageShopSale.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigPartyDispList.h"
#include "Classes/pelmora/Config/ConfigPartyRequests.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/Config/ConfigPrinceEnhance_old.h"
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigStyleChange.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/logic/MyPageThemeLogic.h"
#include "Classes/pelmora/logic/SpecialEffectLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/CompensationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

constexpr const char* kApiShopGiftPack = "mypage/top/shopgiftpack";
constexpr float kSwipeThreshold = 80.0f;
// Taken off the banner node's x in onEnter: a node laid out at 200 starts at 52.
constexpr float kBannerShift = 148.0f;
// Read with a default of true in playSwitchUIEffect, so a device that has never stored the key
// counts as wanting the effect.
constexpr const char* kShowSwitchUiEffectKey = "pelmora:show_switch_ui_effect";

} // namespace

const std::string& MyPageLayer::kApiSpecialEffect = reqpath::BannerAction::specialEffect;

namespace {

// Compared with the length of kSteps at compile time, so a step added or dropped by accident stops
// the build until this count is changed too.
constexpr int kEntryStepCount = 28;
// Not one of kEntryPopupNames, so closing this question with the back key leaves the entry chain
// alone.
constexpr const char* kReturnTitlePopup = "returnTitle";

// Keeps one reference on the bound node and drops the one it replaces.
template <class T> bool bindRetained(T*& slot, engine::Node* node, bool typed) {
    // With typed set, a node of the wrong class becomes null and is reported. Without it the
    // static cast takes the layout's word for the class, so it suits only slots where any node
    // will do.
    T* next = typed ? dynamic_cast<T*>(node) : static_cast<T*>(node);
    if (!next) layoutmembers::reportAssertion(MyPageLayer::kSource, __LINE__);
    if (next == slot) return true;
    // The new node is retained before the old one is released, so it survives even if the old node
    // held the last other reference to it. A null node still replaces the old one, which leaves
    // the slot empty.
    if (next) next->retain();
    if (slot) slot->release();
    slot = next;
    return true;
}

// The entry popups whose closing by the back key lets the entry chain go on.
constexpr const char* kEntryPopupNames[] = {
    "GetFriendCoinPopup", "ReleasedCommunityPopup", "ReleasedScoreModePopup", "StorySendItemPopup",
    "HideoutOpen",        "AreaStoryOpenListPopup"};

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// The counterpart of bindRetained: gives back the one reference and clears the slot, so a second
// call on the same slot does nothing.
template <class T> void dropRetained(T*& slot) {
    if (slot) slot->release();
    slot = nullptr;
}

} // namespace

// ---- construction

MyPageLayer* MyPageLayer::create() {
    auto* layer = new MyPageLayer();
    if (!layer->init()) {
        // Deleted directly because the layer has not reached the autorelease pool yet; doing both
        // would free it twice.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Picks the layout path, reads it and gives the layer its theme. The theme is stored only after
// the layout has been read, so code that runs during loading can't use topBackground; onEnter is
// the first place here that does.
MyPageLayer* MyPageLayer::createWithSpriteBuilderFile(const char* file, engine::Ref* owner,
                                                      const engine::Size& size, void*) {
    const MTopBackground theme = MyPageThemeLogic::getCurrentMyPageTheme(BACKGROUND_SCENE_TYPE_MYPAGE);
    std::string path = file ? file : kLayout;
    // Adds the extension only when it is missing: "home" becomes "home.ccbi" and "home.ccbi" stays
    // as it is. The length test comes first because size() - 5 would wrap around for a shorter
    // path.
    if (path.size() < 5 || path.compare(path.size() - 5, 5, ".ccbi") != 0) path += ".ccbi";
    // A theme may bring its own home layout in a folder named after it (a plain folder name
    // only: the row's text must not lead the path outside the resources).
    if (const std::string folder = resourcenames::folder(theme.themeId); !folder.empty()) {
        const std::string themed = folder + path;
        // A theme without its own layout file falls back to the common path.
        if (engine::FileUtils::getInstance()->isFileExist(themed)) path = themed;
    }
    auto* layer = screenlayout::as<MyPageLayer>(screenlayout::readRoot(path.c_str(), owner, size),
                                                "MyPageLayer", path.c_str());
    if (!layer) return nullptr;
    // The theme's background, music, effect and time slot are the layer's from here on.
    layer->topBackground = theme;
    return layer;
}

MyPageLayer::MyPageLayer() {
    engine::UserDefault::getInstance()->setBoolForKey(kShopTopSaleKey, false);
    beginnerLessonRequest = ConfigBeginnerLesson::create();
    if (beginnerLessonRequest) {
        beginnerLessonRequest->retain();
        beginnerLessonRequest->setDelegate(this);
    }
    // new already gives the layer one reference, while the object from create() above needs a
    // retain of its own. The destructor releases each of them once.
    simpleApiRequest = new ConfigCommonSimpleApi();
    simpleApiRequest->init();
    simpleApiRequest->setDelegate(this);
    scrollingUtil = new ScrollingUtil();
    scrollingUtil->dragThreshold = kSwipeThreshold;
    auto direction = swipeDirection;
    // Only the first vector decides the direction; the second one is ignored. The lambda holds a
    // copy of the direction function and no pointer to the layer.
    scrollingUtil->tangentFunction = [direction](const engine::Vec2& from, const engine::Vec2&) {
        return direction(from);
    };
    MissionClearNotification::installOn(this);
}

// The result serves as the answer of an entry step: on true the queue waits, and the callback
// passed here is what starts it again.
bool MyPageLayer::showRewardPopup() {
    return MissionClearNotification::showAnyOn(this, [this] { executeNextAsyncFunction(); });
}

// Gives back each reference the layer holds and cuts each pointer that leads back to it. A
// delegate is cleared before the release because the release drops only this layer's reference: if
// something else keeps the request alive, a late reply must not call a destroyed layer.
MyPageLayer::~MyPageLayer() {
    dropRetained(uiManager);
    dropRetained(swipeRightPart);
    dropRetained(swipeLeftPart);
    dropRetained(changeEffectPart);
    dropRetained(cutinNode);
    dropRetained(princeBackEffectNode);
    dropRetained(princeFrontEffectNode);
    dropRetained(heartParticleNode);
    if (simpleApiRequest) {
        simpleApiRequest->setDelegate(nullptr);
        simpleApiRequest->release();
        simpleApiRequest = nullptr;
    }
    if (beginnerLessonRequest) {
        beginnerLessonRequest->setDelegate(nullptr);
        beginnerLessonRequest->release();
        beginnerLessonRequest = nullptr;
    }
    if (storyTextLoader) {
        // The loader's completion callback is emptied first for the same reason as the delegates
        // above.
        storyTextLoader->setCallbackOnComplete(nullptr);
        storyTextLoader->release();
        storyTextLoader = nullptr;
    }
    delete scrollingUtil;
    scrollingUtil = nullptr;
    ConfigSectionTutorial::clearDelegate(this);
    // The shared object is let go only if it still points here. A newer home layer may already
    // have registered itself, and clearing the delegate blindly would cost that layer its replies.
    if (ConfigMypage::getInstance()->getDelegate() == this) ConfigMypage::getInstance()->setDelegate(nullptr);
    ConfigPlayMovieGet::destroyInstance();
    if (styleChangeRequest) {
        styleChangeRequest->setDelegate(nullptr);
        styleChangeRequest->release();
        styleChangeRequest = nullptr;
    }
    if (ConfigMyPageShopSale::getInstance()->getDelegate() == this)
        ConfigMyPageShopSale::getInstance()->setDelegate(nullptr);
    unschedule(kShopTopSaleSchedule);
    PelmoraPurchaseManager::forgetCalledClass(this);
}

// Binds the nodes this class keeps typed pointers to, by their name in the layout. Only names
// assigned to this layer itself are matched; a name from another target, or one not listed, goes
// on to PartsBaseObj. The first four slots demand the right class, while the effect and cut-in
// slots accept the node unchecked.
bool MyPageLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (!name) return false;
    if (target == this) {
        const std::string member = name;
        if (member == "_nodeMyPageUis") return bindRetained(uiManager, node, true);
        if (member == "node_swipe_right") return bindRetained(swipeRightPart, node, true);
        if (member == "node_swipe_left") return bindRetained(swipeLeftPart, node, true);
        if (member == "mypage_change_prince_effect") return bindRetained(changeEffectPart, node, true);
        if (member == "node_cutin") return bindRetained(cutinNode, node, false);
        if (member == "node_prince_back_effect") return bindRetained(princeBackEffectNode, node, false);
        if (member == "node_prince_front_effect") return bindRetained(princeFrontEffectNode, node, false);
        if (member == "node_heart_particle") return bindRetained(heartParticleNode, node, false);
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// ---- entering and leaving

void MyPageLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showGlobalMainMenu(true, 0.4f, 0.2f, nullptr);
    // The global menu stays disabled while the entry steps run; unlockUI, the last step, enables
    // it again.
    setAllGlobalMenuEnable(false, false);
    showStatusBar(true, 0.5f, 0.2f, nullptr, true);
    // Runs before the entry chain starts. Later code asks some of these singletons for an instance
    // again, ConfigSectionTutorial for one, so clearing them once the chain is under way could
    // drop state that is in use.
    destroyUnusedInstance();
    updateTimeSlotVoice();
    if (engine::Node* banner = getObject("node_mypage_banner"))
        banner->setPositionX(banner->getPositionX() - kBannerShift);
    if (uiManager) {
        uiManager->setCallbackOnBannerOnBannerTouch([this](const MBanner& banner) {
            PelmoraSoundManager::getInstance()->playSE(kBannerTapSe, false, 0.0f);
            BannerLogic::getBannerAction(banner.actionUrl, banner.actionParam, 0).execute(this);
        });
    }
    setNodeVisible("node_swipe", false);
    if (changeEffectPart) changeEffectPart->setVisible(false);
    // The queue must be filled before it is started. The call below runs steps up to the first one
    // that waits, normally the home request, and then comes back here. The rest of onEnter runs in
    // any case, even when checkRestartTopPage has already asked for the title.
    setupAsyncFunctions();
    executeNextAsyncFunction();
    updateTimeSlot();
    createEmotionalPrinces();
    updatePrinceEffect(true);
    createMessageLabel();
    setupSubButtonCallbacks();
    // A theme with an empty bgm entry gets the default home music.
    PelmoraSoundManager::getInstance()->playBGM(
        topBackground.bgm.empty() ? MyPageThemeLogic::kDefaultBgm : topBackground.bgm.c_str(), true);
    // Built on the first entry only; a later onEnter of the same layer keeps the board it has.
    if (!informationPopup) {
        // A theme may bring its own notice board as well.
        std::string board = InformationPopup::kLayout;
        const std::string folder = resourcenames::folder(topBackground.themeId);
        // The file test needs the ".ccbi" ending, while the path passed to createFromFile goes
        // without it, like kLayout.
        if (!folder.empty() && engine::FileUtils::getInstance()->isFileExist(folder + board + ".ccbi"))
            board = folder + board;
        informationPopup = InformationPopup::createFromFile(board.c_str());
        if (informationPopup) {
            informationPopup->setDelegate(this);
            informationPopup->enableDetail = true;
            addChild(informationPopup, InformationPopup::getDefaultZOrder());
        }
    }
    ApplicationManager::getInstance()->setWaitManager(this);
    purchaseManager = PelmoraPurchaseManager::getInstance();
    // Set before registerKeptOrder, so the purchase manager already knows this layer when the kept
    // order goes out.
    purchaseManager->setCalledClass(this);
    // A payment the server has not confirmed yet goes again now that the player is in.
    purchaseManager->registerKeptOrder();
}

void MyPageLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
}

void MyPageLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void MyPageLayer::onExit() {
    // Replies that arrive after the screen is gone find no delegate.
    if (ConfigMypage::getInstance()->getDelegate() == this) ConfigMypage::getInstance()->setDelegate(nullptr);
    // As with the other delegates, cleared only when it is still this layer, since another screen
    // may have claimed the shared object in the meantime.
    if (ConfigSalesShopList::getInstance()->getDelegate() == this)
        ConfigSalesShopList::getInstance()->setDelegate(nullptr);
    if (ConfigMyPageShopSale::getInstance()->getDelegate() == this)
        ConfigMyPageShopSale::getInstance()->setDelegate(nullptr);
    // A home action may have asked for a campaign it did not know (see checkMypageAction).
    if (ConfigCampaign::getInstance()->getDelegate() == this)
        ConfigCampaign::getInstance()->setDelegate(nullptr);
    // The destructor calls this too, which covers a layer that is destroyed without passing
    // through onExit.
    PelmoraPurchaseManager::forgetCalledClass(this);
    PelmoraCoreLayer::onExit();
}

// Frees data that other screens left in their singletons, such as gacha, party and ticket
// exchange. Three classes are not destroyed but only trimmed: the two prince ones drop their
// unused data and card enhancement forgets its base card.
void MyPageLayer::destroyUnusedInstance() {
    ConfigGacha::destroyInstance();
    ConfigGachaList::destroyInstance();
    ConfigGachaExchange::destroyInstance();
    ConfigPartyDetail::destroyInstance();
    ConfigPartyList::destroyInstance();
    ConfigPrinceStory::destroyInstance();
    ConfigPrinceEnhance_old::getInstance()->clearUnusedData();
    ConfigCardEnhance::s_onMemorySaveData.removeBaseUserCardId();
    ConfigPrinceEvolution::getInstance()->clearUnusedData();
    ConfigTutorialInfo::destroyInstance();
    ConfigSectionTutorial::destroyInstance();
    ConfigTutorialState::destroyInstance();
    ConfigDeckSaveTemporary::destroyInstance();
    ConfigTicketExchange::destroyInstance();
    ConfigSupportDeckSaveTemporary::destroyInstance();
}

// Chooses the cards to show, draws the one to start with and queues their pictures for download.
// With five cards a draw of 17 starts at index 17 % 5 = 2; the cast to unsigned keeps a negative
// draw from giving a negative index.
void MyPageLayer::startPreloadResource() {
    if (sceneParameter && sceneParameter->isFromFavoritePrinceStudio)
        if (std::function<void()> cover = FavoritePrinceStudioLogic::getInstance()->getReturnLoaderFunc(this))
            cover();
    shownUserCardIds = findShownUserCardIdList();
    // With a single card there is nothing to swipe to, so swiping and its hint node are switched
    // off. An empty list does not take this branch.
    if (shownUserCardIds.size() == 1) {
        swipeEnabled = false;
        setNodeVisible("node_swipe", false);
    }
    // With no prince at all there is nothing to draw from (the remainder would divide by zero).
    shownIndex =
        shownUserCardIds.empty()
            ? 0
            : static_cast<int>(static_cast<unsigned>(engine::random::rand()) % shownUserCardIds.size());
    // The pictures are built from these sheets as the screen enters.
    ResourcePreloader* preloader = getResourcePreloader();
    // The id is turned into the card id on display first, so the sheets loaded match the style the
    // player sees.
    for (std::int64_t userCardId : shownUserCardIds)
        preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(userCardId)),
                                ResourcePreloader::FLAG_ALL, false);
    // The callback is empty because the end of the download is polled through
    // isFinishedPreloadResource.
    preloader->download([] {}, true, true);
}

bool MyPageLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// ---- entry steps

void MyPageLayer::setupAsyncFunctions() {
    using Step = bool (MyPageLayer::*)();
    // The order matters. The two requests come before the steps that build buttons and banners
    // from their data, the popups follow once the buttons are in place, and unlockUI stands last
    // so that the player gets control only when the rest is done. The null entry marks the one
    // step that takes an argument; the loop below wraps it in a lambda of its own.
    static constexpr Step kSteps[] = {
        &MyPageLayer::checkRestartTopPage,
        &MyPageLayer::requestMypageApi,
        &MyPageLayer::requestMyMonthCardApi,
        &MyPageLayer::checkLessonStatus,
        &MyPageLayer::setupRestrictedButtons,
        &MyPageLayer::setupBadgeImage,
        &MyPageLayer::openTopButtons,
        &MyPageLayer::showBeginnerLessonGuide,
        nullptr, // openAttentionInformationPopup(false)
        &MyPageLayer::openInformationPopup,
        &MyPageLayer::showCollaborationRewardPopup,
        &MyPageLayer::openMyPageBanner,
        &MyPageLayer::openGetFriendCoinPopup,
        &MyPageLayer::checkSectionTutorial,
        &MyPageLayer::openReleasedCommunityPopup,
        &MyPageLayer::openReleasedHideoutPopup,
        &MyPageLayer::showRewardPopup,
        &MyPageLayer::showStorySendItemPopup,
        &MyPageLayer::showCompensationPopup,
        &MyPageLayer::checkDateChanged,
        &MyPageLayer::playPrinceVoice,
        &MyPageLayer::startBannerRotation,
        &MyPageLayer::playSwipeArrow,
        &MyPageLayer::playSwitchUIEffect,
        &MyPageLayer::checkMypageAction,
        &MyPageLayer::checkLoginJack,
        &MyPageLayer::checkNewPriceStyle,
        &MyPageLayer::unlockUI,
    };
    static_assert(std::size(kSteps) == kEntryStepCount);
    entrySteps.clear();
    for (Step step : kSteps) {
        if (step)
            entrySteps.push_back([this, step] { return (this->*step)(); });
        else
            entrySteps.push_back([this] { return openAttentionInformationPopup(false); });
    }
}

// Runs steps until one returns true, meaning that it waits for something and will have this method
// called again. If A returns false, B true and C is still queued, one call runs A and B, and the
// next call starts at C. A step that returns true without arranging that call stalls the chain,
// and the screen never reaches unlockUI. On an empty queue the call does nothing.
void MyPageLayer::executeNextAsyncFunction() {
    while (!entrySteps.empty()) {
        EntryStep step = entrySteps.front();
        // Removed before it runs, so a step that calls executeNextAsyncFunction itself goes on to
        // its successor instead of starting over.
        entrySteps.pop_front();
        if (step()) return;
    }
}

// First step, ahead of the requests, because a resumed battle has to go through the title instead.
// On success it returns true and nothing here restarts the queue, so the remaining steps stay
// undone.
bool MyPageLayer::checkRestartTopPage() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (!quest->isResumedFromSaveData) return false;
    // A battle resumed before the login steps: the title runs them now.
    uiLocked = true;
    setVisible(false);
    // Cleared before the change of scene, so the next visit to home does not go to the title
    // again.
    quest->isResumedFromSaveData = false;
    auto* parameter = new StartPelmoraLayerParameter();
    parameter->isAutoLogin = true;
    parameter->isSkipLoadData = true;
    parameter->isReloadUserData = true;
    parameter->isShowLoadingTips = true;
    parameter->bindResourcesTiming = 1;
    parameter->isCheckSdkLoginOnEnter = false;
    if (ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, parameter)))
        return true;
    // The title did not open: home shows itself again and runs its own steps.
    uiLocked = false;
    setVisible(true);
    return false;
}

// Holds the chain until the home reply arrives. topReply takes it and, directly or after the sale
// request, ends in eventConnectionEndTop, which starts the queue again.
bool MyPageLayer::requestMypageApi() {
    ConfigMypage::getInstance()->setDelegate(this);
    ConfigMypage::getInstance()->sendToTop();
    return true;
}

// Also waits, but its reply does nothing except move the queue on; see the table in
// eventConnectionEnd.
bool MyPageLayer::requestMyMonthCardApi() {
    ConfigSalesShopList::getInstance()->setDelegate(this);
    ConfigSalesShopList::getInstance()->sendTo(reqpath::ConfigSalesShopList::list);
    return true;
}

bool MyPageLayer::setupRestrictedButtons() {
    if (uiManager) uiManager->setupRestricted();
    return false;
}

bool MyPageLayer::setupBadgeImage() {
    if (uiManager) uiManager->setupBadgeImage();
    return false;
}

// Opens the normal button view, handing over the shop sale first if the gift pack reply brought
// one. It never holds the chain.
bool MyPageLayer::showMyPageUI() {
    if (!uiManager) return false;
    const engine::ValueMap sale = ConfigMyPageShopSale::getInstance()->getResultMap();
    if (!sale.empty()) {
        // The sale ticks ten times a second under a fixed key. The test keeps a second call from
        // scheduling it again, and the destructor uses the same key to stop it.
        if (!isScheduled(kShopTopSaleSchedule))
            schedule([this](float dt) { shopTopSaleUpdate(dt); }, 0.1f, kShopTopSaleSchedule);
        uiManager->setResultMyPageTopShopSaleMap(sale);
    }
    uiManager->setupNormalUIView();
    return false;
}

bool MyPageLayer::openTopButtons() {
    showMyPageUI();
    if (uiManager) {
        MyPageUiManager* ui = uiManager;
        // The callback can fire before or after the banner pictures are in. If they are in, the
        // banner opens at once; if not, the opening waits for them.
        uiManager->setCallFuncCcb([ui](engine::Node*, PartsBase*) {
            if (ui->isImgLoadedBanner()) {
                ui->bannerDefaultOpenAnimation();
                return;
            }
            // There is one slot for the pictures-loaded callback, so the one already set is kept
            // and called first. Setting a new one without this would silently drop the earlier
            // work; startBannerRotation follows the same pattern.
            std::function<void()> before = ui->getCallbackOnImgLoadedBanner();
            ui->setCallbackOnImgLoadedBanner([ui, before] {
                if (before) before();
                ui->bannerDefaultOpenAnimation();
            });
        });
    }
    reloadSetDispDataGlobalMenu();
    return false;
}

// The end of the entry chain: frees the buttons and turns the global menu, disabled in onEnter,
// back on.
bool MyPageLayer::unlockUI() {
    uiLocked = false;
    setAllGlobalMenuEnable(true, false);
    return false;
}

// ---- replies

void MyPageLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Three of the rows, the shop list, the movie and the home action, only resume the entry
    // queue. The result of the dispatch is ignored here, whereas eventConnectionError uses it to
    // fall back on the base class.
    static const replytable::Row<MyPageLayer> kRows[] = {
        {ConfigMypage::API_TOP, &MyPageLayer::topReply},
        {kApiShopGiftPack, &MyPageLayer::apiShopGiftPackReply},
        {reqpath::ConfigSalesShopList::list, &MyPageLayer::executeNextAsyncFunction},
        {ConfigPlayMovieGet::RequestTag, &MyPageLayer::executeNextAsyncFunction},
        {ConfigMypageAction::API_GET, &MyPageLayer::executeNextAsyncFunction},
        {ConfigSectionTutorial::kStartPath, &MyPageLayer::setupSectionTutorialParts},
        {ConfigSectionTutorial::kFinishPath, &MyPageLayer::onSectionTutorialFinished},
        {reqpath::ConfigCampaign::url, &MyPageLayer::openFetchedCampaign},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

// With the sale switched on in the app config, one more request runs before the home screen is
// finished, so showMyPageUI later finds its result. Without the setting the default is false and
// the chain goes on straight away.
void MyPageLayer::topReply() {
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_CN_SHOP_TOP_MYPAGE_SALE, false)) {
        ConfigMyPageShopSale::getInstance()->setDelegate(this);
        ConfigMyPageShopSale::getInstance()->sendTo(kApiShopGiftPack, false, false);
    } else
        eventConnectionEndTop();
}

void MyPageLayer::apiShopGiftPackReply() {
    eventConnectionEndTop();
}

// The campaign a home action named, once its data is in; otherwise the entry chain goes on.
void MyPageLayer::openFetchedCampaign() {
    ConfigCampaign* campaigns = ConfigCampaign::getInstance();
    const int campaignId = campaigns->getExecuteCampaignId();
    if (!campaigns->isCampaignById(campaignId)) {
        executeNextAsyncFunction();
        return;
    }
    // Reset once the campaign is known, so a later campaign reply does not open it a second time.
    campaigns->setExecuteCampaignId(0);
    const BannerAction action =
        BannerLogic::getBannerAction("SCENE_CAMPAIGN_TOP", std::to_string(campaignId), 0);
    // A type of Other means the name led to no usable target, so the entry chain continues.
    // Otherwise the action takes over and the chain is not resumed here.
    if (action.type == BannerAction::Other) {
        executeNextAsyncFunction();
        return;
    }
    action.execute(this);
}

// Both ways out of topReply meet here. The touch callback is set before setupBanner, so the
// banners have their handler from the start, and only then does the entry queue move on.
void MyPageLayer::eventConnectionEndTop() {
    if (uiManager) {
        uiManager->setCallbackOnBannerTouch([this](const MBanner& banner) { onBannerTouched(banner); });
        uiManager->setupBanner();
    }
    executeNextAsyncFunction();
    sendMemoryModeUserAction();
    LoginManager* login = LoginManager::GetInstance();
    // The flag lives in the login singleton, so the entry is logged only the first time, not on
    // each return to home.
    if (!login->_bInGame) {
        login->_bInGame = true;
        engine::log(engine::LogLevel::Info, "MyPageLayer: in game");
    }
}

// Sends the tap to the action log, then follows the banner. Ordinary banners run their action at
// once, while a special effect needs its data from the server before its scene can open.
void MyPageLayer::onBannerTouched(const MBanner& banner) {
    PelmoraSoundManager::getInstance()->playSE(kBannerTapSe, false, 0.0f);
    sendRegisterActionHistory(text("00725"), std::to_string(banner.bannerId));
    if (banner.actionUrl != "SCENE_SPECIAL_EFFECT") {
        BannerLogic::getBannerAction(banner.actionUrl, banner.actionParam, 0).execute(this);
        return;
    }
    // Only a leading number is kept: "12" and "12x" both send 12, and text without a number sends
    // 0.
    const long long effectId = std::atoll(banner.actionParam.c_str());
    simpleApiRequest->addSendParam("specialEffectId", engine::Value(std::to_string(effectId)));
    // Captures nothing, so the callback does not depend on this layer. It is set before sendTo so
    // that it is in place for the reply.
    simpleApiRequest->setCallback([](const engine::ValueMap& result) {
        // The presentation, back to the home screen at its end; without its effect the
        // screen hands back at once.
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_SPECIAL_EFFECT,
            SpecialEffectLogic::createHomeLayerParameter(PartsBaseObj::getDataMap(result, "specialEffect"))));
    });
    simpleApiRequest->sendTo(kApiSpecialEffect);
}

// Unlocks the buttons first, so that a failed request does not leave the player with a dead
// screen. A failed movie request moves the entry queue on just as a good one does, and a path with
// a row of its own does not reach the base class's handling.
void MyPageLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    uiLocked = false;
    static const replytable::Row<MyPageLayer> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &MyPageLayer::sectionTutorialFinishFailed},
        {ConfigPlayMovieGet::RequestTag, &MyPageLayer::executeNextAsyncFunction},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void MyPageLayer::sectionTutorialFinishFailed() {
    // The overlay goes, so the screen is not held behind a tutorial that cannot end.
    if (auto* overlay =
            dynamic_cast<TutorialMessageParts*>(getChildByTag(TutorialMessageParts::kSectionTutorialTag)))
        overlay->removeFromParentAndCleanup(true);
}

bool MyPageLayer::openMyPageBanner() {
    if (!getObject("node_mypage_banner") || !bannerOpenPending) return false;
    bannerOpenPending = false;
    return false;
}

bool MyPageLayer::startBannerRotation() {
    if (!uiManager) return false;
    MyPageUiManager* ui = uiManager;
    // With the pictures loaded, rotation starts now. Otherwise it is added behind the callback
    // already waiting for them, in the same order.
    if (ui->isImgLoadedBanner()) {
        ui->setupBannerChangeSchedule();
        ui->bannerDefaultOpenAnimation();
        return false;
    }
    std::function<void()> before = ui->getCallbackOnImgLoadedBanner();
    ui->setCallbackOnImgLoadedBanner([ui, before] {
        if (before) before();
        ui->setupBannerChangeSchedule();
        ui->bannerDefaultOpenAnimation();
    });
    return false;
}

// Plays the effect if it is pending for this visit or the stored key allows it. With nothing
// pending and no key stored, the default of true still plays it. The pending flag is dropped
// either way, even when there is no uiManager to show the effect.
bool MyPageLayer::playSwitchUIEffect() {
    ConfigMypage* state = ConfigMypage::getInstance();
    if ((state->switchUiEffectPending || CNUserDefault::getBoolForKey(kShowSwitchUiEffectKey, true)) &&
        uiManager)
        uiManager->startTriangleEffectBanner();
    state->switchUiEffectPending = false;
    return false;
}

// ---- back key and cover

void MyPageLayer::keyBackClicked(engine::Event*) {
    // One press does one thing: the checks run from the front layer to the back, and the first
    // that applies ends the method. Only when nothing is open does the press ask about returning
    // to the title.
    if (touchBlocked) return;
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        // Copied before hidePopup, after which the popup may no longer be there to ask.
        const std::string name = popup->getName();
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        hidePopup(false);
        // A popup shown by an entry step has left the queue waiting, so closing it here must
        // restart the queue: closing "HideoutOpen" runs the next step. Any other popup is simply
        // closed, since moving the queue for it would run a step too early.
        for (const char* entry : kEntryPopupNames) {
            if (name == entry) {
                executeNextAsyncFunction();
                break;
            }
        }
        return;
    }
    if (MissionClearNotification::keyBackClickedOn(this, nullptr)) return;
    if (informationPopup && informationPopup->isOpen()) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        informationPopup->closePopup();
        return;
    }
    // A compensation must be answered with its own button.
    if (getParent() &&
        dynamic_cast<CompensationPopup*>(getParent()->getChildByName(CompensationPopup::kName)))
        return;
    // The bonus effect may hang anywhere in the scene, so the search starts from the topmost
    // parent and not from this layer.
    engine::Node* root = this;
    while (root->getParent())
        root = root->getParent();
    QuestRoadBonus* effect = nullptr;
    NodeUtility::recursiveFunction(root, [&effect](engine::Node* node) {
        // Keeps the first node that has both the name and the class. A node with the name but
        // another class leaves effect null, and the search can still find a later one.
        if (!effect && node->getName() == "pelmora-popup-QuestRewardEffect")
            effect = dynamic_cast<QuestRoadBonus*>(node);
    });
    if (effect) {
        // The back key acts as a tap on the bonus, so the effect ends along its normal path.
        effect->pressedBonus(nullptr, PartsBase::kTouchUpInside);
        return;
    }
    viewDoubleButtonPopup(
        text("00726"), text("00727"), engine::CallFunc::create([this] { hidePopup(false); }), text("00728"),
        engine::CallFunc::create([this] {
            hidePopup(false);
            lockForLeave(uiLocked, true);
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        }),
        kReturnTitlePopup);
}

void MyPageLayer::setGrayedOut(bool grayed) {
    if (!grayed) {
        removeChildByTag(kCoverTag, true);
        return;
    }
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    auto* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 180), size.width, size.height);
    cover->setColor(engine::Color3B(0, 0, 0));
    // Replaces the alpha of 180 given at creation, so the cover ends up about half transparent,
    // 128 of 255.
    cover->setOpacity(128);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning false means the cover does not claim the touch, so swallowing alone would not hold
    // it back. stopPropagation is what keeps it from the listeners behind.
    listener->onTouchBegan = [](engine::Touch*, engine::Event* event) {
        event->stopPropagation();
        return false;
    };
    cover->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);
    addChild(cover, 1000, kCoverTag);
}

// ---- HUD buttons

void MyPageLayer::guardedChangeScene(int sceneType, SceneParameter* parameter) {
    // The common exit for buttons that leave for another screen. The lock is taken before the
    // change, so a second tap in the same moment finds it set and is turned away.
    if (uiLocked || touchBlocked) {
        // A refused change never hands the parameter on, so it has to be freed here. Callers can
        // pass a new object without checking the locks first, and null is fine too.
        delete parameter;
        return;
    }
    lockForLeave(uiLocked, true);
    closeLeftTab();
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

void MyPageLayer::closeLeftTab() {
    // Not waited for: the change of screen goes on at once.
    if (uiManager && uiManager->checkOpenedTab())
        uiManager->setAnimationbackLeftTab(MyPageLeftButtons::Close);
}

void MyPageLayer::onStoryPressed() {
    // Tested here as well as in guardedChangeScene, so a refused tap does not build a parameter
    // only to have it deleted.
    if (uiLocked || touchBlocked) return;
    auto* parameter = new NewStoryListLayerParameter();
    parameter->beforeSceneId = SCENE_TOP_PAGE;
    parameter->hasStartTab = true;
    parameter->startTab = 1;
    guardedChangeScene(SCENE_NEW_STORY_LIST, parameter);
}

void MyPageLayer::onFriendPressed() {
    guardedChangeScene(SCENE_FRIEND, nullptr);
}

void MyPageLayer::onPartyPressed() {
    // This test can't be left to guardedChangeScene: a refused tap would already have removed the
    // tutorial overlay.
    if (uiLocked || touchBlocked) return;
    removeChildByTag(101, true); // the section tutorial's overlay
    guardedChangeScene(SCENE_PARTY_TOP, new ImprovePartyLayerParameter(true, 2, 0, 0.0f));
}

void MyPageLayer::onPresentPressed() {
    guardedChangeScene(SCENE_PRESENT_TOP, new PresentSceneParameter(0, 0, SCENE_TOP_PAGE));
}

void MyPageLayer::onMissionPressed() {
    guardedChangeScene(SCENE_MISSION_TOP, nullptr);
}

void MyPageLayer::onBeginnerLessonPressed() {
    guardedChangeScene(SCENE_BEGINNER_LESSON_TOP, nullptr);
}

namespace {
// A function the server has not opened: playStatus 2 means open; no entry counts as closed.
bool isOpen(const engine::ValueMap& entry) {
    // A missing entry and any status other than 2 both give false, so a function the server
    // doesn't mention stays shut.
    auto it = entry.find("playStatus");
    return it != entry.end() && it->second.asInt() == 2;
}
std::string noteOf(const engine::ValueMap& entry) {
    // A missing note becomes an empty text, so the popup still opens, just without an explanation.
    auto it = entry.find("note");
    return it == entry.end() ? std::string() : it->second.asString();
}
} // namespace

void MyPageLayer::onCommunityPressed() {
    if (uiLocked || touchBlocked) return;
    closeLeftTab(); // also when the guild turns out to be closed
    const engine::ValueMap entry =
        ConfigMypage::getInstance()->getRestrictFunctionData(FUNCTION_TYPE_COMMUNITY);
    if (!isOpen(entry)) {
        viewSingleButtonPopup(text("00738"), noteOf(entry), text("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "", _color3BMain);
        return;
    }
    // Locked only once the community is known to be open; after the notice above, the screen must
    // stay usable.
    lockForLeave(uiLocked, true);
    const int target =
        GuildBelongingDao::getInstance()->isJoinedGuild() ? SCENE_GUILD_TOP : SCENE_GUILD_ENTRANCE;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(target, nullptr));
}

void MyPageLayer::onHideoutPressed(MyPageHideoutButton* button) {
    // The order is test, lock, animate, enter. A closed hideout shows its note and locks nothing.
    if (uiLocked || touchBlocked) return;
    const engine::ValueMap entry =
        ConfigMypage::getInstance()->getRestrictFunctionData(FUNCTION_TYPE_HIDEOUT);
    if (!isOpen(entry)) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        viewSingleButtonPopup(text("03004"), noteOf(entry), "OK",
                              engine::CallFunc::create([this] { hidePopup(false); }), "", _color3BMain);
        return;
    }
    // Both flags are set because the button's effect may play for a while before the scene
    // changes, and no tap or back key may act in that time.
    lockForLeave(uiLocked, true);
    lockForLeave(touchBlocked, true);
    leaveDisableMenus();
    closeLeftTab();
    // The first visit may play a story instead, and in that case the hideout scene is not opened
    // from here. The lambda captures nothing, so it can run as the effect's closing callback.
    auto enter = [] {
        if (!HideoutTutorialWork::tryPlayFirstTransitionStory())
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_HIDEOUT, nullptr));
    };
    // Without a button there is no effect to wait for, so the hideout opens at once.
    if (button)
        button->playEffect(enter);
    else
        enter();
}

void MyPageLayer::setupSubButtonCallbacks() {
    if (!uiManager) return;
    // Expanding, shrinking and changing the prince set uiLocked and do not clear it themselves.
    // This callback clears it when uiManager reports an animation, so without it the buttons would
    // stay locked after the mode change.
    uiManager->setAnimCallback([this](const char*) { uiLocked = false; });
    uiManager->setCallbackPressedHideoutBtn(
        [this](MyPageHideoutButton* button) { onHideoutPressed(button); });
    uiManager->setCallBackOnClickedStoryButton([this] { onStoryPressed(); });
    uiManager->setCallBackOnClickedInformationButton([this](MyPageRightButtons*) {
        if (uiLocked || touchBlocked || !informationPopup) return;
        informationPopup->showInformationPopup();
        // Removes a closing callback that an earlier opening may have set, so closing the board
        // after a tap triggers nothing more.
        informationPopup->setCallbackOnClosed(nullptr);
        informationPopup->openPopup();
    });
    uiManager->setCallBackOnClickedMemoryModeButton([this](MyPageRightButtons*) {
        // memoryModeButtonArmed lets this one button through a locked screen: locked and armed
        // passes, locked and not armed is refused. touchBlocked refuses it in both cases.
        if ((uiLocked && !memoryModeButtonArmed) || touchBlocked) return;
        lockForLeave(uiLocked, true);
        // Kept as a value so that it can run now or after the left column has closed. The button
        // is disarmed first, so the exception to the lock holds for one use.
        auto action = [this] {
            memoryModeButtonArmed = false;
            if (!memopiModePending) {
                moveToMemopiMode();
                return;
            }
            // The memory-mode guide was shown: its finish is reported first, and the
            // reply switches to the memory-piece mode.
            lockForLeave(uiLocked, true);
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_TOP_PAGE, this, 2);
        };
        // An open left column has to close first. The action is set as the callback before the
        // closing animation starts, so its end can't be missed.
        if (uiManager->checkOpenedTab()) {
            uiManager->setAnimCallbackLeftTab([action](const char*) { action(); });
            uiManager->setAnimationbackLeftTab(MyPageLeftButtons::Close);
        } else {
            action();
        }
    });
    uiManager->setCallBackOnClickedPresentButton([this](MyPageRightButtons*) { onPresentPressed(); });
    uiManager->setCallBackOnClickedMissionButton([this](MyPageRightButtons*) { onMissionPressed(); });
    uiManager->setCallBackOnClickedBeginnerLessonButton(
        [this](MyPageRightButtons*) { onBeginnerLessonPressed(); });
    uiManager->setCallBackOnClickedFriendButton([this](MyPageLeftButtons*) { onFriendPressed(); });
    uiManager->setCallBackOnClickedPartyButton([this](MyPageLeftButtons*) { onPartyPressed(); });
    uiManager->setCallBackOnClickedCommunityButton([this](MyPageLeftButtons*) { onCommunityPressed(); });
    uiManager->setCallbackExpand([this](MyPageUiManager* ui) {
        if (uiLocked || touchBlocked) return;
        // Taken before the column closes, so a second tap can't start the change twice while the
        // animation runs.
        uiLocked = true;
        stopSwipeArrow();
        // Switches to the view of the prince alone: bars and buttons move away, the arrow is
        // hidden and two-finger gestures may be allowed. The collapse callback below reverts these
        // settings one by one, so a change to one of them belongs in both.
        auto toAllMode = [this, ui] {
            if (statusBar) statusBar->runAnimation(PelmoraStatusBar::ALL_MODE_OPEN);
            if (globalMenu) globalMenu->runAnimation(PelmoraGlobalMenu::ALL_MODE_OPEN);
            ui->setupPrinceAllModeView();
            allPrinceMode = true;
            // With the HUD hidden a notice that answers late stays off the screen.
            if (informationPopup) informationPopup->enableDetail = false;
            // A prince of character type 4 can be neither dragged nor zoomed: one finger.
            multiTouchAllowed = CharacterTypeUtil::getType(currentDispCardId()) != CharacterType(4);
            setTutorialArrowVisible(false);
        };
        // An open left column closes first; the mode changes when its timeline ends.
        if (ui->checkOpenedTab()) {
            ui->setAnimCallbackLeftTab([toAllMode](const char*) { toAllMode(); });
            ui->setAnimationbackLeftTab(MyPageLeftButtons::Close);
        } else {
            toAllMode();
        }
    });
    uiManager->setCallbackConstract([this](MyPageUiManager* ui) {
        // There is no check for an open left column here, so the way back starts at once, unlike
        // the way out.
        if (uiLocked || touchBlocked) return;
        uiLocked = true;
        if (statusBar) statusBar->runAnimation(PelmoraStatusBar::ALL_MODE_CLOSE);
        if (globalMenu) globalMenu->runAnimation(PelmoraGlobalMenu::ALL_MODE_CLOSE);
        ui->setupClosePrinceModeView();
        allPrinceMode = false;
        if (informationPopup) informationPopup->enableDetail = true;
        multiTouchAllowed = false;
        setTutorialArrowVisible(true);
    });
    // Left goes to the next prince, right to the previous one. Without a prince nothing
    // would clear the lock.
    uiManager->setCallbackPrinceChangeLeft([this](MyPageUiManager*) {
        // The prince is tested before the lock is taken, so the callback leaves uiLocked untouched
        // when there is no one to change.
        if (uiLocked || !currentPrince()) return;
        uiLocked = true;
        startPrinceChange(selectNextShownIndex(), true);
    });
    uiManager->setCallbackPrinceChangeRight([this](MyPageUiManager*) {
        if (uiLocked || !currentPrince()) return;
        uiLocked = true;
        startPrinceChange(selectPrevShownIndex(), true);
    });
    uiManager->setCallbackPrinceChange([this](MyPageUiManager*) {
        if (uiLocked || touchBlocked) return;
        // Leaves directly instead of through guardedChangeScene, so an open left column is not
        // closed on the way.
        lockForLeave(uiLocked, true);
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_FAVORITE_PRINCE_SELECT, nullptr));
    });
}
