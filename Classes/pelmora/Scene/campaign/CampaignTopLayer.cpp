/*
 * Runs a campaign's top page: it fetches the campaign, may send the player to a story first, then
 * shows banners, princes and popups. onEnter asks for the mypage data if needed and then for the
 * campaigns; campaignReply decides where to go, and once the cards are loaded pageReady builds the
 * page through dispData. The replies come back through eventConnectionEnd, as this layer is the
 * delegate of the shared config objects. _shownBanners and _princeByButtonName, filled while
 * building, are what btnEvent later uses to tell what a button means.
 */
#include "Classes/pelmora/Scene/campaign/CampaignTopLayer.h"

#include <limits>
#include <random>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/cpPage/CampaignTopPrince.h"
#include "Classes/pelmora/parts/cpPage/CampaingnTopInfoPopup.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// Added to a banner's priority to make its button's tag, and added again in btnEvent to find the
// banner.
constexpr int kBannerTagBase = 1000;
// Not treated as an error by campaignReply: the player is taken to the top page without an error
// popup.
constexpr int kResultGoHome = 63;

} // namespace

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

} // namespace

CampaignTopLayer* CampaignTopLayer::create() {
    return engine::createAutoreleased<CampaignTopLayer>();
}

// The two config objects are shared and outlive the layer, so they must not keep it as their
// delegate.
CampaignTopLayer::~CampaignTopLayer() {
    replytable::unhook(this, {ConfigMypage::getInstance(), ConfigCampaign::getInstance()});
}

// Tells whether a path lies within the layout folder; inside() gives an empty string for one that
// does not. Meant to be asked before the layout is read.
bool CampaignTopLayer::isReadableLayout(const std::string& path) {
    return !resourcenames::inside(resourcenames::kLayoutFolder, path).empty();
}

void CampaignTopLayer::setSceneParameter(CampaignTopLayerParameter* parameter) {
    if (!parameter) return;
    _campaignId = parameter->campaignId;
    _showTipsLoading = parameter->showTipsLoading;
    _loadingHideDelay = parameter->loadingHideDelay;
}

bool CampaignTopLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler CampaignTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<CampaignTopLayer> kButtons[] = {
        {"btnEvent:", &CampaignTopLayer::btnEvent},
    };
    return handlertable::find(kButtons, name);
}

// Starts the chain of requests under a loading cover, with the page itself hidden until dispData.
// The campaigns are requested at once if the information popup was already shown; otherwise the
// "top" request goes first and topReply carries on from there.
void CampaignTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (_showTipsLoading)
        showLoadingLayerWithTipsCategory(ConfigTips::Category(0), 0, 0);
    else
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    setNodeVisible("node_base", false);
    if (ConfigMypage::getInstance()->informationPopupShown) {
        requestCampaigns();
    } else {
        ConfigMypage::getInstance()->setDelegate(this);
        ConfigMypage::getInstance()->sendToTop();
    }
    if (!_touchEffectButton) {
        // A full-screen button above everything: it sees every touch before the buttons and
        // popups, shows the coin particle and lets the touch go on to them.
        auto* button = engine::ControlButton::create();
        button->setPreferredSize(engine::Director::getInstance()->getVisibleSize());
        button->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // The highest z-order an int can hold, so the button also lies above the popups added at
        // kPopupZOrder.
        addChild(button, 2147483647);
        engine::EventDispatcher* dispatcher = getEventDispatcher();
        // The button's own listeners go first: one that claimed touches would keep them from
        // everything below.
        dispatcher->removeEventListenersForTarget(button);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onTouchBeganButton(t, e);
        };
        // Never reached while began answers false; kept so the button acts as its own.
        listener->onTouchMoved = [button](engine::Touch* t, engine::Event* e) { button->onTouchMoved(t, e); };
        listener->onTouchEnded = [button](engine::Touch* t, engine::Event* e) { button->onTouchEnded(t, e); };
        listener->onTouchCancelled = [button](engine::Touch* t, engine::Event* e) {
            button->onTouchCancelled(t, e);
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, button);
        _touchEffectButton = button;
    }
}

bool CampaignTopLayer::onTouchBeganButton(engine::Touch* touch, engine::Event*) {
    showParticle(kTouchParticle, touch->getLocation(), _touchEffectButton);
    // False means the touch is not claimed, so the particle is all that this listener adds to it.
    return false;
}

void CampaignTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    if (caption) showCaption();
}

// Sends a reply to its method by path. The "top" table is tried first and ends the matter if it
// matches; a path in neither table is ignored.
void CampaignTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    static const replytable::Row<CampaignTopLayer> kReturning[] = {
        {"top", &CampaignTopLayer::topReply},
    };
    if (replytable::dispatch(*this, kReturning, apiPath)) return;
    static const replytable::Row<CampaignTopLayer> kRows[] = {
        {reqpath::ConfigCampaign::url, &CampaignTopLayer::campaignReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void CampaignTopLayer::topReply() {
    requestCampaigns();
}

// Takes over as delegate before sending, so that the reply comes to this layer. Reached straight
// from onEnter or after the "top" reply.
void CampaignTopLayer::requestCampaigns() {
    ConfigCampaign::getInstance()->setDelegate(this);
    ConfigCampaign::getInstance()->sendTo(reqpath::ConfigCampaign::url, false, false);
}

// Sorts the outcome in order: an error, the way home, a campaign not found, a story to play first,
// and last the page itself. The first four return early, so the music, the card downloads and the
// banners belong to the last case alone.
void CampaignTopLayer::campaignReply() {
    // Cleared here because keyBackClicked reads it: an error from an earlier request must not send
    // the player to the app top once a reply has come.
    _lastErrorResultCode = 0;
    ConfigCampaign* config = ConfigCampaign::getInstance();
    const int result = config->getResultCode();
    if (result != 0 && result != kResultGoHome) {
        hideLoadingLayer(0.2f, 0.2f);
        PelmoraCoreLayer::eventConnectionError(reqpath::ConfigCampaign::url, config);
        return;
    }
    if (result == kResultGoHome) {
        // Emptied so that the items do not turn up in a popup on a later visit.
        ConfigReward::getInstance()->questSendItemList.clear();
        setNodeVisible("node_base", false);
        // The move is put off by 0.1 seconds instead of being made inside the reply's own call.
        scheduleOnce([this](float) { moveTopPage(); }, 0.1f, "moveTopPage");
        return;
    }
    const ConfigCampaign::Campaign campaign = config->findCampaign(_campaignId);
    // A different id means that the campaign asked for is not in the reply, so there is no page to
    // build.
    if (campaign.campaignId != _campaignId) {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        return;
    }
    const long long account = PlatformUtils::getAccountId<long long>();
    // A campaign without a story has storyId 0 and skips the lookup. Otherwise the story is queued
    // for any playStatus but 2.
    if (campaign.storyId != 0 && TStoryStatusDao::selectById(account, campaign.storyId).playStatus != 2)
        _storyIdToPlay = campaign.storyId;
    setCaption(SCENE_CAMPAIGN_TOP, true, this);
    if (caption && !campaign.title.empty()) caption->setCaptionName(campaign.title);
    // The caption is created in this method, so the reply and the end of the transition may come
    // in either order. onEnterTransitionDidFinish shows a caption that already exists; one made
    // after that has to be shown from here.
    if (isRunning() && caption) showCaption();
    // The story must also exist in the story table. An id missing there is passed over, and the
    // page opens as if nothing were queued.
    if (_storyIdToPlay != 0 && MStoryDao::isById(_storyIdToPlay)) {
        if (caption) showCaption();
        scheduleOnce([this](float) { moveSceneScenario(); }, 0.5f, "moveSceneScenario");
        return;
    }
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", std::to_string(_campaignId), true);
    const std::vector<ConfigCampaign::CampaignTopCard> cards = config->getCampaignTopCardList(campaign);
    // With no cards there is nothing to download, so the page is built directly.
    if (cards.empty()) {
        pageReady(campaign);
        return;
    }
    ResourcePreloader* preloader = getResourcePreloader();
    for (const ConfigCampaign::CampaignTopCard& card : cards) {
        bool withVoice = false;
        // One voice with a voiceField is enough for the card to be loaded with its sound. Of the
        // two flag values, 7 contains the bit of 1 and adds two more, so the files of the silent
        // case are loaded either way.
        for (const ConfigCampaign::CampaignTopVoice& voice : card.voiceList)
            withVoice |= !voice.voiceField.empty();
        preloader->registerCard(static_cast<long>(card.cardId), withVoice ? 7u : 1u, withVoice);
    }
    // The campaign is captured by value: the callback may run after this method has returned and
    // its local is gone.
    preloader->download([this, campaign] { pageReady(campaign); }, false, true);
}

// Builds the page while the loading cover is still up. The cover goes after the delay given by the
// scene parameter, so a longer delay hides more of the setup.
void CampaignTopLayer::pageReady(const ConfigCampaign::Campaign& campaign) {
    scheduleOnce([this](float) { hideLoadingLayer(0.2f, 0.2f); }, _loadingHideDelay,
                 "hideLoadingLayerCampaignTop");
    setupCampaignPopup(campaign);
    dispData();
}

void CampaignTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    // Kept for keyBackClicked, which leaves for the app top when the error popup is closed by the
    // back key. A request that is no ConfigBase leaves the code as it was.
    if (auto* config = dynamic_cast<ConfigBase*>(request)) _lastErrorResultCode = config->getResultCode();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void CampaignTopLayer::dispData() {
    // The menu and the status bar share this handler. The chosen scene is opened by
    // notifyCaptionEndComplete, so without a caption to close the move could not happen, and the
    // handler answers false.
    auto onMenu = [this](PelmoraSceneType type) {
        _pendingSceneType = type;
        if (!caption) return false;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    // Emptied before placeBanners appends, so that building the page again does not list a banner
    // twice.
    _shownBanners.clear();
    const ConfigCampaign::Campaign campaign = ConfigCampaign::getInstance()->findCampaign(_campaignId);
    placeBanners(campaign.bannerGroupId, now());
    setImg(std::string("header_img"), campaign.headerImage);
    setImg(std::string("img_bg"), campaign.backgroundImage);
    setImg(std::string("prince_img"), campaign.princeImage);
    engine::Node* effectNode = getObject("background_effect");
    // The effect is a layout named by the campaign's data: one outside the layout folder loads
    // nothing.
    const std::string effectLayout =
        resourcenames::inside(resourcenames::kLayoutFolder, campaign.effectImage);
    if (!effectLayout.empty() && effectNode && engine::FileUtils::getInstance()->isFileExist(effectLayout))
        if (engine::Node* effect = PartsBase::loadUI(effectLayout.c_str())) effectNode->addChild(effect);
    setNodeVisible("node_base", true);
    setupDispPrince(campaign);
    showQuestSendItemPopup();
}

// Matches banners to the layout's buttons by priority: priority 3 belongs to "banner_btn3" and
// gets the tag 1003. A priority without such a button is skipped. A banner outside its dates or
// its display condition has its button hidden and disabled.
void CampaignTopLayer::placeBanners(int bannerGroupId, std::int64_t time) {
    for (const MBanner& banner : BannerLogic::getBannersFromGroupId(bannerGroupId, false)) {
        const std::string member = PelmoraFormat::format("%s%d", std::string("banner_btn"), banner.priority);
        auto* button = dynamic_cast<engine::ControlButton*>(getObject(member.c_str()));
        if (!button) continue;
        // The tag is the table's priority plus the base: one past the int range is no banner.
        const long long tag = static_cast<long long>(banner.priority) + kBannerTagBase;
        // The sum is made in long long because it could overflow an int. The highest priority that
        // fits is 2147482647, which gives 2147483647.
        const bool tagFits = tag <= std::numeric_limits<int>::max();
        if (tagFits &&
            DateActivationConditionLogic::isActive(banner.dateActivationId, static_cast<long>(time)) &&
            BannerLogic::isVisibleBanner(banner.displayControlType, banner.displayControlParam)) {
            setBtnimg(member, banner.imageId.c_str());
            // A banner without an action is still shown, but as a picture that cannot be pressed.
            button->setEnabled(!banner.actionUrl.empty());
            button->setVisible(true);
            button->setTag(static_cast<int>(tag));
            _shownBanners.push_back(banner);
        } else {
            button->setEnabled(false);
            button->setVisible(false);
        }
    }
}

// Puts the campaign's princes on the page, makes the speech label and lets one prince speak. The
// names of the layout nodes come from the card data, so a card whose nodes are missing is skipped
// and the others are still placed.
void CampaignTopLayer::setupDispPrince(const ConfigCampaign::Campaign& campaign) {
    const std::vector<ConfigCampaign::CampaignTopCard> cards =
        ConfigCampaign::getInstance()->getCampaignTopCardList(campaign);
    if (cards.empty()) return;
    std::vector<std::string> speakers;
    for (const ConfigCampaign::CampaignTopCard& card : cards) {
        // The field holds two names split by a comma: the node that gets the prince, then the
        // button that makes him speak. "a,b" places him in a and listens on b; a field without a
        // comma gives one part and is skipped.
        const std::vector<std::string> parts = StrUtil::componentsSeparatedByString(card.nodePrince, ",");
        if (parts.size() < 2) continue;
        engine::Node* parent = getObject(parts[0].c_str());
        if (!parent || !dynamic_cast<engine::ControlButton*>(getObject(parts[1].c_str()))) continue;
        CampaignTopPrince* prince = CampaignTopPrince::createNode();
        if (!prince) continue;
        parent->addChild(prince);
        prince->createEmotionalPrince(card.campaignCardId);
        prince->setNodePrinceVisible(true);
        // btnEvent looks here with the pressed button's getName(), so the name in the card data
        // has to equal that name for a press to be heard.
        _princeByButtonName[parts[1]] = prince;
        speakers.push_back(parts[1]);
    }
    engine::Node* charNode = getObject("node_char");
    // Made once and then reused, since the label stays a child of "node_char" when the page is
    // built again.
    if (charNode && !_speechLabel) {
        _speechLabel = CharByCharLabel::createWithSysData(
            "", "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(64, 38, 0, 255), charNode->getContentSize(),
            PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(), engine::TextHAlignment::LEFT,
            engine::TextVAlignment::TOP);
        if (_speechLabel) {
            // Anchored at its centre and placed at half the node's size, the label covers the node
            // exactly: in a node of 200 by 60 it sits at 100, 30.
            _speechLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _speechLabel->setPosition(charNode->getContentSize().width * 0.5f,
                                      charNode->getContentSize().height * 0.5f);
            _speechLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
            _speechLabel->setVerticalAlignment(engine::TextVAlignment::CENTER);
            charNode->addChild(_speechLabel, 10, 23);
        }
    }
    setNodeVisible("node_serif", false);
    // Every card skipped: nobody to speak, the balloon stays hidden.
    if (speakers.empty()) return;
    // Picks one of the princes placed above: with three of them the draw runs from 0 to 2. Names
    // enter speakers together with their map entry, so the lookup below finds a prince and does
    // not insert a null one.
    const std::string& first = speakers[static_cast<std::size_t>(
        engine::random::shared().draw(0, static_cast<int>(speakers.size()) - 1))];
    _princeByButtonName[first]->updatePrinceVoice(getObject("node_serif"), _speechLabel);
}

// Opens the campaign's information popup the first time it is met. The first entry's id stands for
// the whole list: if a list changes behind the same first id, the popup stays closed.
void CampaignTopLayer::setupCampaignPopup(const ConfigCampaign::Campaign& campaign) {
    const std::vector<ConfigCampaign::CampaignTopInfo> entries =
        ConfigCampaign::getInstance()->getCampaignTopInfoList(campaign);
    if (entries.empty()) return;
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    const int id = entries.front().campaignInfoId;
    if (options->getCampaignInfoOpenId(id)) return;
    // Stored as soon as the popup is due, before it is created, not when the player closes it.
    options->setCampaignInfoOpenId(id, true);
    CampaingnTopInfoPopup* popup = CampaingnTopInfoPopup::createPopup(entries);
    if (!popup) return;
    popup->setCallbackOnClosed([popup] { popup->removeFromParentAndCleanup(true); });
    // keyBackClicked finds the popup by this name, so the two strings have to match.
    popup->setName("CampaingnTopInfoPopup");
    addChild(popup, kPopupZOrder);
    // The first page is filled before the opening animation, so that the popup does not open
    // empty.
    popup->firstPageDisp();
    popup->playOpenAnimation();
}

void CampaignTopLayer::showQuestSendItemPopup() {
    std::vector<ConfigReward::QuestSendItem>& items = ConfigReward::getInstance()->questSendItemList;
    if (items.empty()) return;
    // A copy, so it does not depend on the list, which is emptied at the end.
    const ConfigReward::QuestSendItem item = items.front();
    viewSingleButtonPopupWithImageAddAttention(
        text("00385"), "", "",
        PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(item.objectType), item.objectId),
        PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(item.objectType),
                                                          item.count, item.objectId, ":", false),
        text("10001"), engine::CallFunc::create([this] {
            se("11001");
            hidePopup(false);
        }),
        "QuestSendItemPopup", text("00386"));
    // Only the first is shown; the rest go with it.
    items.clear();
}

void CampaignTopLayer::moveTopPage() {
    // Makes btnEvent ignore presses while the move is under way.
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
}

// Sends the player to the story and names this scene and campaign as the place to go afterwards,
// so that the story leads back to the page it came before.
void CampaignTopLayer::moveSceneScenario() {
    ScenarioSecondLayerParameter parameter;
    parameter.storyId = _storyIdToPlay;
    parameter.nextSceneType = SCENE_CAMPAIGN_TOP;
    parameter.campaignId = _campaignId;
    ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
}

// Serves the layout's buttons through one handler: a name found among the princes makes that
// prince speak, otherwise the tag selects a banner. A release outside the button counts as well as
// one inside. A button that matches neither does nothing.
void CampaignTopLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (getIsMovePage() || !button ||
        (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside))
        return;
    auto prince = _princeByButtonName.find(button->getName());
    if (prince != _princeByButtonName.end()) {
        se("11001");
        prince->second->updatePrinceVoice(getObject("node_serif"), _speechLabel);
        return;
    }
    for (const MBanner& banner : _shownBanners) {
        // Added in long long, as in placeBanners, so a large priority cannot overflow before the
        // comparison.
        if (static_cast<long long>(banner.priority) + kBannerTagBase != button->getTag()) continue;
        se("11001");
        BannerLogic::getBannerAction(banner, _campaignId).execute(this);
        return;
    }
}

// Closes one thing per press, in this order: the current popup, the information popup, the
// campaign's own popup, and then the screen itself.
void CampaignTopLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        // The key acts as the popup's single button, so whatever that button does also happens
        // here. After a recorded error the player goes on to the app top, as the page may have no
        // data to show.
        popup->execSingleButtonPressed();
        if (_lastErrorResultCode != 0)
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        return;
    }
    if (auto* information = dynamic_cast<InformationPopup*>(getChildByName("InformationPopup"));
        information && information->isOpen()) {
        information->closePopup();
        return;
    }
    if (auto* info = dynamic_cast<CampaingnTopInfoPopup*>(getChildByName("CampaingnTopInfoPopup"));
        info && !info->isClosed()) {
        info->pressedBack();
        return;
    }
    pressedBack(nullptr);
}

void CampaignTopLayer::pressedBack(Caption*) {
    se("11002");
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    if (caption) hideCaption();
}

// The caption's button is enabled only once the opening animation has finished.
void CampaignTopLayer::notifyCaptionStartComplete(Caption*) {
    if (caption) caption->setButtonEnable(true);
}

void CampaignTopLayer::notifyCaptionEndComplete(Caption*) {
    // Opens the scene stored by the menu handler in dispData.
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_pendingSceneType, nullptr));
}
