/*
 * Requests the event's top data on entry and turns the reply into a page with its picture, frame
 * and action button. eventConnectionEnd either hands over to a waiting story or fills the
 * preloader, and once that is done onPreloadFinished builds the page with dispData. The event
 * itself is not stored here: methods look it up again through the id in ConfigEvent. Exits made
 * through leaveFor take two steps, first noting the scene and closing the caption, then changing
 * the scene in notifyCaptionEndComplete. The reward popups form a chain in which the button of one
 * opens the next, with a single index shared by two lists.
 */
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"

#include "Classes/pelmora/Scene/event/EventTopStory.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/GachaKinds.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/navigation/EventCoinRewardLayerParameter.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/EventNoticePopups.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/event/eventFrame/CoinEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/JewelEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/PointEventFrameNode.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/SafePathJoin.h"

const std::string& EventCommonTopLayer::kApiPath = reqpath::ConfigEvent::top;

bool EventCommonTopLayer::_princeRandomDispFlg = false;

namespace {

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

} // namespace

EventCommonTopLayer::EventCommonTopLayer() = default;

// Dropping the loader here is enough: its load callback holds the banner sprite and the image
// name, not this layer.
EventCommonTopLayer::~EventCommonTopLayer() {
    _bannerLoader.reset();
}

// Clears the state that outlives a layer, both the static flag here and what eventtopstory keeps
// between visits.
void EventCommonTopLayer::resetForTests() {
    _princeRandomDispFlg = false;
    eventtopstory::resetForTests();
}

// Looks the row up by the current event id on each call and returns a copy. Callers that depend on
// a real event test planEventId against 0.
MPlanEvent EventCommonTopLayer::currentEvent() const {
    return MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId());
}

// An opaque black loading layer covers the page until the reply has been handled.
// onPreloadFinished or eventConnectionError takes it down.
void EventCommonTopLayer::buildViews() {
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

void EventCommonTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // onEnter can run again for the same layer. With a root node already in place, a second touch
    // listener and a second request are avoided.
    if (m_rootNode) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so one that this layer accepts still reaches the listeners behind
    // it.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    requestTop(kApiPath.c_str());
}

void EventCommonTopLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void EventCommonTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Replies to other requests leave this page alone.
    if (apiPath != kApiPath) return;
    // Kept before the refusal check below can return, because keyBackClicked uses the code to
    // decide where closing a popup leads.
    if (auto* config = dynamic_cast<ConfigBase*>(request)) _lastResultCode = config->getResultCode();
    if (topReplyRefused(apiPath)) return;
    ConfigEvent* event = ConfigEvent::getInstance();
    // take() hands over the story left for this visit. The flag for playing a story beforehand is
    // only ever raised here, so a pending entry without isBefore leaves it as it was.
    const eventtopstory::Pending pending = eventtopstory::take();
    _pendingStoryId = pending.storyId;
    if (pending.isBefore) event->setPlayBeforeStory(true);
    setCaption(SCENE_EVENT_TOP, true, this);
    hideCaptionTitle();
    if (caption) caption->setCaptionName("");
    // When a story starts, the method ends before music and downloads, so none of that is begun
    // for a page that will not be shown.
    if (playPendingStory()) return;
    const MPlanEvent row = currentEvent();
    // Only events with escortFlg 0 get their limited music here; for an escort event this method
    // starts none.
    if (row.escortFlg == 0)
        PelmoraSoundManager::getInstance()->playLimitedBGM("00002", std::to_string(event->getEventId()),
                                                           true);
    // Both calls come before the preloader is filled, since the loop below registers a card for
    // each entry of _displayList. dispData later relies on the escort status and card id as well.
    initEscortInfo();
    initDisplayPrinceList();
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerEventImages(event->getEventId());
    for (const MEventCard& card : _displayList)
        preloader->registerCard(card.cardId, 7, false);
    // With object type 1 the id is a card id, so its picture is fetched along with those of the
    // princes.
    if (event->getNextObjectType() == 1) preloader->registerCard(event->getNextObjectId(), 7, false);
    // The preloader goes with the layer, and its callback with it.
    preloader->download([this] { onPreloadFinished(); }, false, true);
    // Asked after download(): if everything was there already, onPreloadFinished may have run and
    // hidden the loading layer, and a new one put up now would have nothing left to hide it.
    if (!preloader->isFinished())
        showLoadingLayerWithTipsCategory(
            static_cast<ConfigTips::Category>(0), [preloader] { return preloader->getProgressAll(); }, 0, 0,
            false);
}

// Stores the result code and removes the loading layer before the base class deals with the error,
// so that its message is not covered.
void EventCommonTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (auto* config = dynamic_cast<ConfigBase*>(request)) _lastResultCode = config->getResultCode();
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void EventCommonTopLayer::onPreloadFinished() {
    hideLoadingLayer(0.2f, 0.2f);
    showCaption();
    dispData();
    // The notice comes half a second after the page is built. The wait runs as an action of this
    // layer, so it does not outlast the layer it captures.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                       engine::CallFunc::create([this] { showPrinceInfomationOnce(); }),
                                       nullptr));
}

// Puts a picture from the folder on the member, or hides the member when the name is empty, is
// refused by the path join or yields no texture. Hiding keeps the layout's placeholder from
// showing in place of the real picture.
void EventCommonTopLayer::setPicture(const char* member, const std::string& folder, const std::string& name) {
    std::string path;
    if (name.empty() || !SafePathJoin::join(folder, name, path)) {
        if (!name.empty()) engine::log(engine::LogLevel::Warn, "EventCommonTopLayer: picture name refused");
        setNodeVisible(member, false);
        return;
    }
    engine::Texture2D* texture = ImageManager::addTextureToCache(path);
    if (!texture) {
        setNodeVisible(member, false);
        return;
    }
    setImg(member, texture);
    // Shown explicitly, because an earlier call may have hidden the same member.
    setNodeVisible(member, true);
}

// Adds the effect as a further child and removes nothing, so two calls stack two effects. A name
// that can't be used leaves the member untouched, unlike setPicture, which hides it.
void EventCommonTopLayer::addEffect(const char* member, const std::string& file) {
    // The name comes from the reply or the tables: one that climbs out of the resources or is
    // absolute would open any file on the device as a layout (refused and logged).
    if (file.empty() || !resourcenames::isPlainName(file) ||
        !engine::FileUtils::getInstance()->isFileExist(file))
        return;
    if (engine::Node* effect = PartsBase::loadUI(file.c_str())) addChildObject(member, effect);
}

// Only notes the target. The scene changes in notifyCaptionEndComplete when the caption has
// closed, and until then the move flag makes btnEvent ignore presses.
void EventCommonTopLayer::leaveFor(int sceneType) {
    sound("11001");
    setIsMovePage(true);
    _pendingSceneType = sceneType;
    hideCaption();
}

// Unlike leaveFor, this asks for the new scene at once inside moveEventStory and sets no pending
// type for the end of the caption.
void EventCommonTopLayer::onEventStory() {
    sound("11001");
    moveEventStory();
    hideCaption();
}

// Builds the page in a fixed order: the nodes for the event status, the frame for the event type,
// the action button, then the background and effects. node_base is shown last, when all parts are
// in place.
void EventCommonTopLayer::dispData() {
    ConfigEvent* event = ConfigEvent::getInstance();
    showTopMenus();
    _eventStatus = event->getEventStatus();
    const MPlanEvent row = currentEvent();
    // An event with a base event is one half of a pair, so its name goes in front: halfName "Part
    // 1" and period "4/1-4/8" give "Part 1:4/1-4/8".
    const std::string period =
        row.basePlanEventId != 0 ? row.halfName + ":" + event->getEventPeriod() : event->getEventPeriod();
    // With no partner chosen the card id is not positive and this row means nothing, so each use
    // of it below is guarded by escortCard.
    const MEventCardSceneConfig scene = MEventCardSceneConfigDao::selectById(_escortCardId);
    const bool escortCard = _escortCardId > 0;
    switch (_eventStatus) {
    case 2:
        for (const char* m : {"node_param1", "node_param3", "node_prepare"})
            setNodeVisible(m, false);
        setNodeVisible("node_color2", true);
        setNodeVisible("node_param2", true);
        setPicture("img_event_logo2", "images/ui/", row.introductionFile);
        setText("txt_event_time2", period);
        break;
    // The frame is still created further down for this status. Hiding its slot here keeps it off
    // the screen.
    case 4:
        for (const char* m : {"node_param1", "node_param2", "node_param3", "node_introduction", "node_rule",
                              "node_event_frame"})
            setNodeVisible(m, false);
        setNodeVisible("node_prepare", true);
        setNodeVisible("node_bottom", true);
        setBanner();
        setPicture("img_event_prepare", "images/ui/", row.introductionFile);
        setText("txt_event_time_prepare", event->getEventPeriod());
        break;
    // The running event is the one status that gets princes.
    case 0: {
        for (const char* m : {"node_param2", "node_param3", "node_prepare"})
            setNodeVisible(m, false);
        setNodeVisible("node_param1", true);
        setNodeVisible("node_bottom", true);
        addPrince();
        // A chosen partner can bring a logo of its own; if its file name is empty, the event's
        // logo stays.
        const std::string logo = escortCard && !scene.eventTopLogoFile.empty() ? scene.eventTopLogoFile.str()
                                                                               : row.introductionFile;
        setPicture("img_event_logo1", "images/ui/", logo);
        setText("txt_event_time1", period);
        break;
    }
    // Any other status, such as the initial 3, has no page. The base node is hidden and the top
    // page follows after 0.1 seconds, while the return skips the frame and buttons.
    default:
        setNodeVisible("node_base", false);
        handOverAfter(0.1f, [this] { moveTopPage(); });
        return;
    }

    engine::Node* frameParent = getObject("node_event_frame");
    // The slot's origin lies on the page's centre line; the frames' layouts are anchored at
    // their bottom centre, so moving one up is all its placing takes.
    auto place = [&](PartsBase* frame, float up) {
        frame->setPositionY(frame->getPositionY() + up);
        if (frameParent) frameParent->addChild(frame);
    };
    // Callbacks are set before each frame's dispData, and the frame is placed afterwards. The
    // event type picks the frame and _frameOffset, the distance by which node_event is raised at
    // the end; a type without a frame leaves it at 0.
    switch (event->getPlanEventType()) {
    case 3:
        if ((_pointFrame = PointEventFrameNode::createNode())) {
            _pointFrame->setRewardListCallback([this] { leaveFor(SCENE_EVENT_COMMUNITY_REWARD); });
            _pointFrame->setStoryListCallback([this] {
                sound("11001");
                dispEventStoryPopup();
            });
            _pointFrame->setEventStoryCallback([this] { onEventStory(); });
            _pointFrame->dispData();
            place(_pointFrame, 14);
            // Asked after dispData, once the frame has its content. The frame moves up by 14 in
            // both cases, but node_event follows by only 11.5 when the frame wants its height
            // adjusted.
            _frameOffset = _pointFrame->needToAddjustFrameHeight() ? 11.5f : 14;
        }
        break;
    case 4:
        if ((_coinFrame = CoinEventFrameNode::createNode())) {
            _coinFrame->setGachaCallback([this] {
                // Tells notifyCaptionEndComplete to make this page the gacha's way back. It must
                // be set before leaveFor, as must the gacha mode and return id.
                _gachaReturn = true;
                ConfigGacha::getInstance()->setGachaMode(GachaKinds::GACHA_MODE_EVENT);
                ConfigGacha::getInstance()->setReturnGachaId(0);
                leaveFor(SCENE_GACHA_TOP);
            });
            _coinFrame->setEventStoryCallback([this] { onEventStory(); });
            _coinFrame->setCallbackOnRewardList([] {
                sound("11001");
                auto* parameter = new EventCoinRewardLayerParameter();
                parameter->planEventId = ConfigEvent::getInstance()->getEventId();
                ApplicationManager::getInstance()->changeSceneExec(
                    SceneBuildInfo(SCENE_EVENT_COIN_REWARD, parameter));
            });
            _coinFrame->dispData();
            place(_coinFrame, 5);
            _frameOffset = 5;
        }
        break;
    case 5:
        if ((_jewelFrame = JewelEventFrameNode::createNode())) {
            _jewelFrame->exchangeCallback = [this] { leaveFor(SCENE_JEWEL_EXCHANGE); };
            _jewelFrame->eventStoryCallback = [this] { onEventStory(); };
            _jewelFrame->dispData();
            place(_jewelFrame, 15);
            _frameOffset = 15;
        }
        break;
    default:
        break;
    }
    if (PartsBase* partner = getObjectAs<PartsBase>("btn_partner")) partner->setVisible(false);

    // Chooses the action button. In a running escort event, status 0 with no card asks for a
    // partner, while status 0 with card 120, say, or status 2 gives the start and partner buttons,
    // and status 1 gives the present. An ended escort event falls through to the plain start
    // button.
    if (_eventStatus == 4) {
        addPrologueBtn();
    } else if (row.escortFlg != 0 && _eventStatus != 2) {
        if (_escortStatus == 0 && !escortCard) {
            addSelectPartnerBtn();
        } else if (_escortStatus == 0 || _escortStatus == 2) {
            addEventStartBtn();
            addPartnerBtn();
            // Cancels the offset set with the frame, so node_event stays at its layout height when
            // the partner button is used.
            _frameOffset = 0;
        } else if (_escortStatus == 1) {
            addGetPresentBtn();
        }
    } else {
        addEventStartBtn();
    }
    // Comes last so that an unread prologue takes the place of whichever button was chosen above,
    // its callback included.
    if (!isPrologueRead()) overridePrologueBtn();

    // Starts with the event's own art, then overwrites single entries. An empty replacement keeps
    // the default, so a partner with only a background still gets the event's effects.
    std::string background = row.backgroundImgFile;
    std::string backEffect = event->getEffectFile();
    std::string frontEffect = event->getFrontEffectFile();
    auto replace = [](std::string& target, const std::string& with) {
        if (!with.empty()) target = with;
    };
    // A chosen partner comes before the art for a completed escort: with a card and status 2
    // together, the card's pictures are used.
    if (escortCard) {
        replace(background, scene.eventTopBackgroundImageId.str());
        replace(backEffect, scene.eventTopBackEffectFile.str());
        replace(frontEffect, scene.eventTopFrontEffectFile.str());
    } else if (_escortStatus == 2) {
        replace(background, row.backgroundImgFileAfterComp);
        replace(backEffect, row.effectFileAfterComp);
        replace(frontEffect, row.frontEffectFileAfterComp);
    }
    setPicture("img_bg", "images/backgrounds/", background);
    addEffect("node_background_effect", backEffect);
    addEffect("node_front_effect", frontEffect);
    // Added to the present height, so running dispData twice on one layer would raise the node
    // twice. It has to follow the button choice, which may set the offset back to 0.
    setNodePositionY("node_event", getNodePositionY("node_event") + _frameOffset);
    setNodeVisible("node_base", true);
}

void EventCommonTopLayer::pressedBack(Caption*) {
    // A story, the prologue, the event stories or the top page already on its way (all hand over):
    // going back as well would change the scene twice.
    if (isHandedOver()) return;
    sound("11002");
    // Has to happen before hideCaption, because notifyCaptionEndComplete reads _backPressed when
    // the caption has closed.
    lockForLeave(_backPressed, true);
    _eventStatus = ConfigEvent::getInstance()->getEventStatus();
    ApplicationManager* app = ApplicationManager::getInstance();
    const int previous = app->getPreviousSceneId();
    // An event not yet open, a movie as the previous scene or no previous scene (0) leads to the
    // top page. The key quest area is built anew, and other scenes are returned to through the
    // stack.
    if (_eventStatus == 4 || previous == SCENE_MOVIE || previous == 0)
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    else if (previous == SCENE_KEYQUEST_AREA)
        app->changeSceneExec(SceneBuildInfo(SCENE_KEYQUEST_AREA, nullptr));
    else
        app->changePreviousScene();
    hideCaption();
}

void EventCommonTopLayer::notifyCaptionEndComplete(Caption*) {
    // The back button made its change already, also when it came while the caption hid for a
    // screen chosen on the page: changing again would take the player on to that screen, or
    // back a second step.
    if (_backPressed) return;
    ApplicationManager* app = ApplicationManager::getInstance();
    switch (_pendingSceneType) {
    // The caption closed without a screen having been chosen through leaveFor, so there is nothing
    // to change.
    case 0:
        return;
    case SCENE_QUEST_MAP_DETAIL: {
        auto* parameter = new QuestMapLayerParameter();
        parameter->_fromCountryMap = false;
        parameter->_enterWithFocusInAndOut = true;
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, parameter));
        return;
    }
    case SCENE_GACHA_TOP: {
        auto* parameter = new GachaLayerParameter();
        // Back leads here only when the coin frame opened the gacha; otherwise it leads to the top
        // page. The flag is cleared at once so it can't affect a later visit.
        parameter->backSceneType = _gachaReturn ? SCENE_EVENT_TOP : SCENE_TOP_PAGE;
        _gachaReturn = false;
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, parameter));
        return;
    }
    case SCENE_JEWEL_EXCHANGE: {
        auto* parameter = new JewelExchangeLayerParameter();
        parameter->eventId = ConfigEvent::getInstance()->getEventId();
        parameter->flag = true;
        parameter->resetTab = true;
        app->changeSceneExec(SceneBuildInfo(SCENE_JEWEL_EXCHANGE, parameter));
        return;
    }
    // Scenes that need no parameters from this page, such as the community reward, go through the
    // shared change.
    default:
        changeToPendingScene();
        return;
    }
}

// The back key closes the topmost thing first: the current popup, then a notice or reply popup,
// then the story list. Only with none of them in the way does it leave the page.
void EventCommonTopLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        sound("11002");
        // After a reply with a non-zero result code the page has no usable data, so closing the
        // popup restarts from the application's top.
        if (_lastResultCode != 0)
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        return;
    }
    if (closeNoticeOrReplyPopup()) return;
    engine::Node* parent = getParent();
    // dispEventStoryPopup adds the list to the parent, beside this layer, so it is looked up there
    // by name.
    if (auto* story =
            parent ? dynamic_cast<EventStoryPopup*>(parent->getChildByName(kStoryPopupName)) : nullptr) {
        if (!isInTimeline(*story)) {
            sound("11002");
            story->hide(0);
            return;
        }
    }
    pressedBack(nullptr);
}

void EventCommonTopLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!sender || getIsMovePage() || !button) return;
    // A release outside the button counts as a press too.
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    // The notice lies over the page, and until it is fully closed the buttons beneath it must not
    // react.
    if (_noticePopup && _noticePopup->getPopupStatus() != InformationPopup::CLOSED) return;
    sound("11001");
    const std::string name = button->getName();
    if (name == "btn_introduction")
        dispEventDetailPopup(ConfigEvent::getInstance()->getPrinceInformationId());
    else if (name == "btn_rule")
        dispEventDetailPopup(ConfigEvent::getInstance()->getinformationId());
    else if (name == "btn_banner")
        BannerLogic::getBannerAction(_banner, 0).execute(this);
}

// The popup is created on first use and then reused: closing only hides it. If creation fails the
// pointer stays null, and the next press tries again.
void EventCommonTopLayer::dispEventDetailPopup(int informationId) {
    if (!_noticePopup) {
        _noticePopup = InformationPopup::createFromFile();
        if (!_noticePopup) return;
        _noticePopup->setDelegate(this);
        _noticePopup->setName("InformationPopup");
        _noticePopup->setCallbackOnClosed([this] {
            setIsMovePage(false);
            _noticePopup->setVisible(false);
            // Set only for the notice that opens by itself. Closing that one leads on to the voice
            // and the rewards, while closing one opened by a button does not. The flag is cleared
            // first so this happens once.
            if (_noticeShown) {
                _noticeShown = false;
                playPrinceVoiceAtRandom();
                showRewardPopup();
            }
        });
        addChild(_noticePopup, InformationPopup::getDefaultZOrder());
    }
    _noticePopup->showInformationDetail(informationId, false, false, false);
    _noticePopup->setVisible(true);
    _noticePopup->openPopup();
}

// Guild rewards go first, point rewards after them. With two guild entries and one point entry,
// the index runs 0, 1, 2; the third call clears the guild list, resets the index to 0 and shows
// the point entry, and the fourth clears the point list and ends the chain.
void EventCommonTopLayer::showRewardPopup() {
    if (!dispGuildRewardPopup()) dispPointRewardPopup();
}

namespace {

// One entry of the list at the index as a reward popup above the screen; false when the
// list has been shown to its end (then it is cleared and the index starts again).
bool showListEntry(engine::Node* parent, const engine::ValueVector& list, const engine::ValueMap& next,
                   int& index, const char* subTitle, const std::function<void()>& clear,
                   const std::function<void()>& again) {
    // The list may be the very one that clear() empties, so it is not read after this point.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        clear();
        index = 0;
        return false;
    }
    // An entry that is not a map becomes an empty one, so asValueMap is never called on another
    // type.
    const engine::ValueMap entry =
        list[index].getType() == engine::Value::Type::MAP ? list[index].asValueMap() : engine::ValueMap();
    // Moved on before the popup exists, so the call made by its button finds the following entry.
    ++index;
    // The larger popup, which also previews the next reward, is for the last entry alone: with
    // three entries it needs the index to have just reached 3 and the reply to announce a further
    // reward.
    const bool full = static_cast<std::size_t>(index) == list.size() &&
                      PartsBaseReader::getDataInt(next, "isExistNextPointReward") != 0;
    EventRewardPopup* popup = EventRewardPopup::createFromFile(full);
    if (!popup || !parent) return false;
    popup->setDispData(entry);
    if (full) popup->setDispDataNextReward(next);
    popup->setName(EventCommonTopLayer::kRewardPopupName);
    popup->setSubTitle(lang(subTitle));
    popup->setCallbackOnCenter([again](ScoreModePopup*) { again(); });
    parent->addChild(popup);
    return true;
}

} // namespace

bool EventCommonTopLayer::dispGuildRewardPopup() {
    ConfigEvent* event = ConfigEvent::getInstance();
    // Shown and cleared already: the shared index now counts through the point list, which
    // must not start again from its first entry on every press.
    if (event->getGuildPointRewardList().empty()) return false;
    // The popup hangs on the parent and can outlast this layer, so its callback holds a reference
    // to keep the layer alive.
    engine::RefPtr<EventCommonTopLayer> self(this);
    return showListEntry(
        getParent(), event->getGuildPointRewardList(), event->getNextGuildPointRewardDto(), _rewardPopupIndex,
        "00398", [event] { event->clearGuildPointRewardList(); }, [self] { self->showRewardPopup(); });
}

// Needs no check for an empty list: showListEntry then clears it, sets the index to 0 and returns
// false, which ends the chain.
bool EventCommonTopLayer::dispPointRewardPopup() {
    ConfigEvent* event = ConfigEvent::getInstance();
    engine::RefPtr<EventCommonTopLayer> self(this);
    return showListEntry(
        getParent(), event->getPointRewardList(), event->getNextPointRewardDto(), _rewardPopupIndex, "00399",
        [event] { event->clearPointRewardList(); }, [self] { self->showRewardPopup(); });
}
