/*
 * Shows the map of one area group, taken from ConfigQuest, together with its banners, badge gauge,
 * story and reward buttons, tutorials and stamina recovery. onEnter loads the map part into a
 * scroll view and sends the event and badge requests; onEnterTransitionDidFinish then starts the
 * entering effects, which end in onEnteringAnimFinished. From there dispPopup works as a queue:
 * popups and animations hand control back to it when they are done, and touches are released on
 * the pass that finds nothing left to show. Replies come to eventConnectionEnd and are routed by
 * request path. The back button and the global menu leave through the caption, whose closing ends
 * in notifyCaptionEndComplete, where the stored target is used.
 */
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/quest/QuestStaminaRecovery.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventMap.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayerParameter.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MEventStoryCustomDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/data/CollectionFilter.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MAreaCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeCustomDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/QuestShiftGroup.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/guild/basis/CharaDetailMotion.h"
#include "Classes/pelmora/parts/main/AreaStoryListPopup.h"
#include "Classes/pelmora/parts/main/worldmap/BadgeGetRewardPopup.h"
#include "Classes/pelmora/parts/main/worldmap/WorldMapBannerNode.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/pelmora/parts/quest/QuestRewardBox.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

namespace {

// setTutorialParts gives this name to its popup and keyBackClicked compares against it. The two
// must agree, or the back key would do nothing during the first-run tutorial.
constexpr const char* kTutorialMapPopupName = "tutorial-scene-map-02";
constexpr const char* kWhiteInLayout = "ccbi/parts/anim/scenario/WhiteIn";

} // namespace

// Static, so it outlives this layer: onEnter sets it just before it changes to the story scene,
// and the map built after the story finds it still set. That second visit opens the group's
// information popup once and clears the flag. While it is set, onEnterTransitionDidFinish does
// nothing, because the map was not built.
bool QuestMapLayer::_isAreaStoryRedirectPending = false;

namespace {
// The one tag under which the tutorial, section tutorial and beginner lesson messages are found on
// this layer. Whoever adds a message part removes the part already carrying it first, so that
// getChildByTag has one match.
constexpr int kTutorialMessageTag = 200;
constexpr unsigned int kWhiteCoverTag = 0xFADEFADEu;
// setupMapDetail writes the same 1.22 as the scroll view's maximum scale and as the map part's
// mapScale, so the three values have to change together.
constexpr float kWorld2Zoom = 1.22f;
constexpr const char* kStoryBadgeName = "story_badge";
constexpr const char* kAreaStoryPopupName = "pelmora-popup-AreaStoryListPopup";
constexpr const char* kCharaDetailMotionName = "CharaDetailMotion";

using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
float heightOf(engine::Node* node) {
    return node ? node->getContentSize().height : 0.0f;
}

// Tweens a scroll view's zoom from where it stands to a scale.
class ZoomTo : public engine::ActionInterval {
public:
    // The result is autoreleased, so it must be run, or put into another action, before the
    // current pool is drained. The view is stored as a plain pointer; the action is meant to be
    // run on that same view.
    static ZoomTo* create(engine::ScrollView* view, float duration, float scale) {
        auto* action = new ZoomTo();
        action->_view = view;
        action->_end = scale;
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    // The start zoom is not copied, because startWithTarget reads it afresh. A clone therefore
    // tweens from wherever the view stands when the clone is started.
    ZoomTo* clone() const override { return create(_view, _duration, _end); }
    // There is no reverse: the start zoom is unknown until the action runs, so nothing can be
    // built to lead back to it. Do not pass this action to code that reverses its actions.
    ZoomTo* reverse() const override { return nullptr; }
    // The start zoom is read when the action begins, not when it is created. In the sequence of
    // showEnteringFocus the second tween thus begins at the zoom the first one left behind.
    // Without a view the start equals the end and update has nothing to do.
    void startWithTarget(engine::Node* target) override {
        engine::ActionInterval::startWithTarget(target);
        _start = _view ? _view->getZoomScale() : _end;
    }
    // Linear between start and end: from 1.2 to 1.0, a progress of 0.5 gives 1.2 + (1.0 - 1.2) *
    // 0.5 = 1.1. When zoomTo wraps the action in EaseOut, the progress that arrives here is
    // already eased.
    void update(float t) override {
        if (_view) _view->setZoomScale(_start + (_end - _start) * t);
    }

private:
    engine::ScrollView* _view = nullptr; // the action's target; kept alive by it
    float _start = 1.0f;
    float _end = 1.0f;
};

// Asked before waiting for the end of an animation. A sequence the layout lacks would bring no end
// callback and the flow would stop there, so callers take the direct way on false. A missing part
// or manager also answers false.
bool hasSequence(PartsBase* part, const char* name) {
    engine::LayoutAnimationManager* manager = part ? part->getAnimationManager() : nullptr;
    return manager && manager->hasSequenceNamed(name);
}
} // namespace

QuestMapLayer* QuestMapLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<QuestMapLayer>(file, kLayout, "QuestMapLayer");
}

// The banner loader and the lesson object are retained here and released in the destructor, so
// they live as long as the layer. The lesson reports to this layer as its delegate, which the
// destructor has to undo.
QuestMapLayer::QuestMapLayer() {
    ExpandCardLimit::installOn(this); // also installs the warehouse module keyBackClicked looks up
    MissionClearNotification::installOn(this);
    _bannerLoader = EventBannerLoader::create();
    if (_bannerLoader) _bannerLoader->retain();
    _beginnerLesson = ConfigBeginnerLesson::create();
    if (_beginnerLesson) {
        _beginnerLesson->retain();
        _beginnerLesson->setDelegate(this);
    }
}

// Answers true when a notice was put up, which makes dispPopup stop. The callback passed along is
// what sets the queue going again afterwards.
bool QuestMapLayer::showRewardPopup() {
    return MissionClearNotification::showAnyOn(this, [this] { dispPopup(); });
}

// Delegates are cleared before the references are given up. The shared Config objects outlive this
// layer, and the others may still be held by a running request, so a late reply would otherwise be
// delivered to a destroyed layer. The members created on demand can still be null here.
QuestMapLayer::~QuestMapLayer() {
    replytable::unhook(this,
                       {ConfigQuest::getInstance(), ConfigMypage::getInstance(), ConfigWorld::getInstance()});
    ConfigSectionTutorial::clearDelegate(this);
    if (_beginnerLesson) {
        _beginnerLesson->setDelegate(nullptr);
        _beginnerLesson->release();
    }
    if (_bannerLoader) _bannerLoader->release();
    // The completion callback set in setupBeginnerLesson captures this layer. It is dropped first,
    // so that texts which finish loading after the layer is gone call nothing.
    if (_storyTextLoader) {
        _storyTextLoader->setCallbackOnComplete(nullptr);
        _storyTextLoader->release();
    }
    if (_eventMap) {
        _eventMap->setDelegate(nullptr);
        _eventMap->release();
    }
    if (_staminaItemRecovery) {
        _staminaItemRecovery->setDelegate(nullptr);
        _staminaItemRecovery->release();
    }
    if (_shopRecoverStamina) {
        _shopRecoverStamina->setDelegate(nullptr);
        _shopRecoverStamina->release();
    }
}

bool QuestMapLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler QuestMapLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    // The names are the selectors as the layout spells them, with the trailing colon. A new button
    // needs a row here as well as its method; a name without a row is not connected to a handler
    // of this table.
    static constexpr handlertable::Button<QuestMapLayer> kButtons[] = {
        {"onClickedStory:", &QuestMapLayer::onClickedStory},
        {"onClickedReward:", &QuestMapLayer::onClickedReward},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Works for the maps of the world 2 type and leaves the others as they are. The global menu is
// switched off here and comes back in onEnteringAnimFinished. The preload is polled with an
// interval of 0, that is once a frame, until checkFinishPrepareResource removes the schedule.
void QuestMapLayer::buildViews() {
    const MAreaGroup& group = MAreaGroupDao::selectById(ConfigQuest::getInstance()->areaGroupId);
    if (!isWorld2TypeBasedWorld(group.worldId)) return;
    setAllGlobalMenuEnable(false, false);
    // The white cover hides the map until the princes of its stories are in.
    _whiteCover = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    if (_whiteCover) {
        _whiteCover->setTag(static_cast<int>(kWhiteCoverTag));
        // 2147483647 is the largest int, so the cover lies above the story and reward popups,
        // which use 2147483646, and above the tutorial messages at 2147483643. New layers on this
        // screen have to fit into that order.
        addChild(_whiteCover, 2147483647);
    }
    startPreloadResource();
    schedule([this](float dt) { checkFinishPrepareResource(dt); }, 0.0f, "checkFinishPrepareResource");
}

// Registers the card of the favourite prince and the main cards of the area's story quest groups,
// then starts one download for all of them. If a download is still running it returns without
// registering anything. Card ids of 0 or less mean there is no card and are passed over.
void QuestMapLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader || !preloader->isFinished()) return;
    const std::int64_t favourite = FavoritePrinceLogic::getDispUserCardId(
        TAccountDao::selectById(PlatformUtils::getAccountId<long long>()));
    if (favourite > 0) preloader->registerCard(CardStyleLogic::getDispCardId(favourite), 1, false);
    for (const MArea& area : MAreaCustomDao::selectByAreaGroupId(ConfigQuest::getInstance()->areaGroupId)) {
        for (const MQuestGroup& group : MQuestGroupCustomDao::selectByAreaId(area.areaId)) {
            const int type = group.questGroupType;
            // A group of one of these types counts only if it also has an appearance row, since
            // the row holds the card to load. The story button in onEnter uses the same table but
            // looks at types 12 and 20 alone.
            if (type != 12 && type != 14 && type != 20 && type != 21) continue;
            if (!MQuestGroupAreaStoryAppearanceDao::isById(group.questGroupId)) continue;
            const std::int64_t card =
                MQuestGroupAreaStoryAppearanceDao::selectById(group.questGroupId).mainCardId;
            if (card > 0) preloader->registerCard(card, 1, false);
        }
    }
    preloader->download(nullptr, false, true);
}

// Without a preloader the answer is true. Otherwise the check in checkFinishPrepareResource would
// be repeated for good and the white cover would stay over the map.
bool QuestMapLayer::isFinishedPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    return !preloader || preloader->isFinished();
}

// The schedule is removed on the first call that finds the preload finished, so what follows runs
// once. The cover stays a child of the layer and is made transparent, which uncovers the map at
// that moment.
void QuestMapLayer::checkFinishPrepareResource(float) {
    if (!isFinishedPreloadResource()) return;
    unschedule("checkFinishPrepareResource");
    if (!_whiteCover) return;
    _whiteCover->setOpacity(0);
    _whiteCover->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0, 0),
        engine::EaseCubicActionInOut::create(engine::ScaleTo::create(0.8f, 12)), nullptr));
}

// Runs on the loaded layout and hides the event nodes, so that they do not show before their data
// is there. The banners chosen here go by the group's base event id; onEnter may replace that id
// with the running event's and then chooses them again.
void QuestMapLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    const MAreaGroup& group = MAreaGroupDao::selectById(ConfigQuest::getInstance()->areaGroupId);
    if (group.planEventId >= 1) {
        _planEventId = group.planEventId;
        _eventMapState = 1;
    }
    setNodeVisible("node_event_point", false);
    setNodeVisible("ccb_event_menu", false);
    setNodeVisible("_eventMenuNode", false);
    if (_eventMapState == 1) setEventMapBanner();
}

// The scroll view is looked up by its tag each time instead of being kept in a member. The result
// is null until setupMapDetail has run, and stays null if the layout has no _scrollArea, so
// callers have to check it.
PinchScrollView* QuestMapLayer::getScrollView() const {
    engine::Node* area = getObject("_scrollArea");
    return area ? dynamic_cast<PinchScrollView*>(area->getChildByTag(kScrollViewTag)) : nullptr;
}

void QuestMapLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // A stamina recovery whose reply was lost: the stones and stamina shown are read again.
    _paidReload.listen(
        this, {reqpath::Paying::shopRecoverStamina, reqpath::ConfigStaminaItemRecovery::recover}, false);
    // A tap in the global menu or the status bar does not change the scene itself. It stores the
    // target, and the change follows in notifyCaptionEndComplete once the caption has closed.
    auto leave = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        leaveByCaption();
        return true;
    };
    showGlobalMainMenu(true, 0, 0, leave);
    showStatusBar(false, 0, 0.2f, leave, true);
    setCaption(SCENE_QUEST_MAP_DETAIL, true, this);

    ConfigQuest* quest = ConfigQuest::getInstance();
    std::int64_t id = quest->areaGroupId;
    // Kept apart from ConfigQuest's id, which onSpecialQuestTapped changes while this layer is
    // still alive. eventConnectionEnd checks the event dates of the group that was entered,
    // whatever is selected by then.
    _enterAreaGroupId = id;
    // An unknown group falls back to group 1. The id is also written back to ConfigQuest, because
    // showGageInfo, showMapNotOpenPopup and other methods read it from there and have to speak of
    // the same map.
    if (!MAreaGroupDao::isById(id)) {
        quest->areaGroupId = 1;
        id = 1;
    }
    const MAreaGroup& row = MAreaGroupDao::selectById(id);
    // The prefix becomes part of the layout path in setupMapDetail. Group 40 in a world of the
    // world 2 type with worldId 2 gives prefix 2 and id 40; a group of an ordinary world keeps
    // prefix 0.
    int prefix = 0;
    if (isWorld2TypeBasedWorld(row.worldId)) {
        prefix = row.worldId;
        _isWorld2TypeMap = 1;
        multiTouchAllowed = true;
    }
    // The running event that carries the map's base event gives the event its id.
    if (row.planEventId >= 1) {
        // The group's own event id is the default, and the first running event built on it
        // replaces it. With a base event 50 and a running event 73 whose basePlanEventId is 50,
        // the id becomes 73; if none is running it stays 50. Both ends of an event's period count
        // as running. The id picks the banners and the event request further down, so it has to be
        // settled here.
        _planEventId = row.planEventId;
        const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        auto [it, end] = MPlanEventDao::selectAll();
        for (; it != end; ++it) {
            const MPlanEvent& event = it->second;
            const int type = event.planEventType;
            if (type != 1 && type != 3 && type != 4 && type != 5 && type != 6) continue;
            if (now < DateUtil::timeValueOf(event.planEventStartDate) ||
                now > DateUtil::timeValueOf(event.planEventEndDate))
                continue;
            if (event.basePlanEventId == row.planEventId) {
                _planEventId = event.planEventId;
                break;
            }
        }
    }
    if (row.planEventId >= 1 || _planEventId >= 1) _eventMapState = 1;

    // The first-run tutorial leads the map itself. A pending section tutorial would take the
    // tutorial's check point reply ("tutorial/exec/start") and the first-run tutorial would
    // never go on.
    const bool forcedTutorial = !ConfigTutorialState::getInstance()->isForceTutorialFinished();
    _sectionTutorialId = forcedTutorial ? -1 : getEnableFromMapToQuestListSectionTutorialId();
    // An unread story of the group is played before the map is built. In that case the method
    // returns early and _mapDetail stays null, which is why other methods test it. A section
    // tutorial that is due goes first: with one, the story is left alone here and
    // setupSectionTutorialGoToQuestList deals with unread stories itself.
    if (row.playStoryId >= 1 && _sectionTutorialId == -1 &&
        DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(), row.storyStartDate,
                                  row.storyEndDate)) {
        if (readNewStory(row.playStoryId)) {
            _isAreaStoryRedirectPending = true;
            showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
            return;
        }
        if (row.informationId >= 1 && _isAreaStoryRedirectPending) openInformationPopup(row.informationId);
        _isAreaStoryRedirectPending = false;
    }
    if (caption) caption->setCaptionName(row.areaGroupName);
    setupMapDetail(prefix, id);
    // The map part has to exist by now, since both branches work on it: the beginner lesson places
    // arrows on its area buttons, and setTutorialParts changes its pictures and position.
    if (ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        if (_eventMapState == 0) setBanner();
        if (BeginnerLessonInfoRepository::getInstance()->getNowGuidingFlg()) setupBeginnerLesson();
    } else {
        setNodeVisible("_bannerNode", false);
        setTutorialParts();
    }

    setNodeVisible("node_story", false);
    setBtnEnable("btn_story", false);
    // World 2/3 maps offer the area stories when a quest group of the country has one.
    if (_isWorld2TypeMap) {
        // One matching group is enough, so both loops stop at the first. Without one, the story
        // button stays both hidden and disabled.
        bool found = false;
        for (const MArea& area : MAreaCustomDao::selectByAreaGroupId(id)) {
            for (const MQuestGroup& group : MQuestGroupCustomDao::selectByAreaId(area.areaId)) {
                if ((group.questGroupType == 12 || group.questGroupType == 20) &&
                    MQuestGroupAreaStoryAppearanceDao::isById(group.questGroupId)) {
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        setNodeVisible("node_story", found);
        setBtnEnable("btn_story", found);
    }
    showGageInfo();
    if (_eventMapState == 0) {
        setNodeVisible("_eventMenuNode", false);
        setNodeVisible("node_event_point", false);
        setNodeVisible("_bannerNode", false);
    } else {
        setNodeVisible("_naviCommentNode", false);
        setNodeVisible("_naviSprite", false);
        setEventMapBanner();
        // The loading layer covers the map while the event's points are fetched. eventMapReply
        // takes it away after the values have been filled in.
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
        if (!_eventMap) {
            // Created with new, so this layer owns the first reference, which the destructor
            // releases. The object is reused if it is already there.
            _eventMap = new ConfigEventMap();
            _eventMap->init();
            _eventMap->setDelegate(this);
        }
        _eventMap->requestEventId = _planEventId;
        _eventMap->send();
        ConfigEvent::getInstance()->setEventId(_planEventId);
    }
    // Badge rewards sit in the shared ConfigWorld, so a list loaded earlier is used without a new
    // request. Otherwise it is requested, and until badgeRewardReply sets _hasBadgeReward a tap on
    // the reward button opens no popup.
    if (_isWorld2TypeMap) {
        ConfigWorld* world = ConfigWorld::getInstance();
        const int held = world->getWorldId();
        if ((held == 2 || held == 3) && !world->getBadgeRewardList().empty()) {
            _hasBadgeReward = true;
        } else {
            world->setDelegate(this);
            world->setWorldId(row.worldId);
            world->sendTo(reqpath::ConfigWorld::badgeRewardInWorld);
        }
    }
}

// Loads the area's map part, connects its callbacks to this layer and puts it into a new scroll
// view. The callbacks capture the layer and are set before the map is attached, so the map can
// report from its first moment on. onEnter calls this after _isWorld2TypeMap is set, because scale
// and position depend on it.
void QuestMapLayer::setupMapDetail(int prefix, std::int64_t areaGroupId) {
    char path[96];
    std::snprintf(path, sizeof path, QuestMapDetail::kLayoutFormat, prefix,
                  static_cast<long long>(areaGroupId));
    _mapDetail = dynamic_cast<QuestMapDetail*>(PartsBase::loadUI(path));
    if (!_mapDetail) {
        engine::log(engine::LogLevel::Error, "QuestMapLayer: no area map part in %s", path);
        _mapDetail = QuestMapDetail::create(); // an empty map keeps the screen usable
    }
    // The flag marks the time in which an area's opening effect plays. While it is set,
    // notifyCaptionStartComplete leaves the caption disabled and onEnteringAnimFinished keeps the
    // global menu from being switched on, so the player cannot leave in the middle of the effect.
    _mapDetail->setOpenAreaEffectFunctions([this] { _isOpenAreaEffectRunning = true; },
                                           [this] { _isOpenAreaEffectRunning = false; });
    _mapDetail->setAllButtonEnableFunction([this](bool enable, bool second) {
        setButtonEnableGlobalMenuAndStatusBar(enable, second);
        if (caption) caption->setButtonEnable(enable);
    });
    _mapDetail->world2Type = _isWorld2TypeMap;
    _mapDetail->setCallbackCardLimitOver([this](QuestMapDetail*) { showCardLimitOverPopup(); });
    _mapDetail->setCallbackStamina([this](QuestMapDetail*) {
        QuestStaminaRecovery::offerRecovery(this, _staminaItemRecovery, _shopRecoverStamina,
                                            QuestStaminaRecovery::kAreaMapTexts);
    });
    _mapDetail->setCallbackStoryBadge([this](int count) {
        auto* button = getObject("btn_story");
        LabeledAttensionBadge* badge = button ? LabeledAttensionBadge::createFromFile() : nullptr;
        if (!badge) return;
        badge->setName(kStoryBadgeName);
        badge->setLabelText(std::to_string(count));
        const engine::Size size = button->getContentSize();
        // Places the badge up and to the right of the button's centre: on a button of 100 by 60
        // that is (65, 45) in the button's own coordinates.
        badge->setPosition(engine::Vec2(size.width * 0.5f + 15, size.height * 0.5f + 15));
        button->addChild(badge);
    });
    _mapDetail->setCallbackStaminaOver([this](QuestMapDetail*) {
        viewSingleButtonPopup(lang("01213"), lang("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "");
    });
    _mapDetail->setCallbackFinishedEnteringAnim([this](bool again) { onEnteringAnimFinished(again); });
    // The viewer needs the card's pictures, so it is opened from the end of the download. Its name
    // serves as the lock: it is tested before the download and again afterwards, since a second
    // tap during the wait may already have opened a viewer.
    _mapDetail->setCallbackOutdoorChibi([this](std::int64_t cardId, int voiceSeq) {
        ResourcePreloader* preloader = getResourcePreloader();
        if (!preloader || getChildByName(kCharaDetailMotionName)) return;
        preloader->registerCard(cardId, 6, false);
        // The preloader is the map's own and goes with it: the map outlives the callback.
        preloader->download(
            [this, cardId, voiceSeq] {
                hideLoadingConnect();
                if (getChildByName(kCharaDetailMotionName)) return;
                CharaDetailMotion* viewer = CharaDetailMotion::createFromFile();
                if (!viewer) return;
                viewer->setName(kCharaDetailMotionName);
                viewer->setDispDataForOutdoor(static_cast<long>(cardId), voiceSeq);
                viewer->setCallbackOnClose([viewer] {
                    PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
                    viewer->removeFromParent();
                });
                addChild(viewer, 2147483647);
            },
            false, true);
    });
    if (_isWorld2TypeMap) _mapDetail->mapScale = 1.22f;

    engine::Node* area = getObject("_scrollArea");
    // Without a scroll area the map is added straight to the layer. getScrollView then returns
    // null, and the zoom steps fall back to an empty delay or are left out.
    if (!area) {
        engine::log(engine::LogLevel::Error, "QuestMapLayer: the layout has no _scrollArea");
        addChild(_mapDetail);
        return;
    }
    engine::Size view = area->getContentSize();
    // The view takes over the difference between the two base nodes, so that it follows a taller
    // screen. With a scroll area of 800, node_baseScroll at 1000 and _scrollBase at 900, the
    // height becomes 800 + 1000 - 900 = 900. A missing node counts as 0.
    view.height += heightOf(getObject("node_baseScroll")) - heightOf(getObject("_scrollBase"));
    PinchScrollView* scroll = PinchScrollView::create(view, nullptr);
    scroll->setPosition(engine::Vec2(0, 0));
    scroll->setContentOffset(engine::Vec2(0, 0), false);
    scroll->setDirection(engine::ScrollView::Direction::BOTH);
    // Scrolling stays off during the entering effects and the popups; dispPopup switches it on
    // when its queue is empty.
    scroll->setTouchEnabled(false);
    const float mapHeight = _mapDetail->getContentSize().height;
    if (_isWorld2TypeMap) {
        // With a view height of 900 and a map height of 1400, y becomes 900 - 1350 - 25 = -475.
        // The ordinary map below gets 900 - 1400 = -500, where y plus the map height is exactly
        // the view height. The world 2 type therefore stands 25 further right and 25 higher.
        _mapDetail->setPosition(engine::Vec2(25, view.height - (mapHeight - 50) - 25));
        scroll->maxScale(1.22f);
    } else {
        _mapDetail->setPosition(engine::Vec2(0, view.height - mapHeight));
    }
    scroll->setContainer(_mapDetail);
    scroll->setTag(kScrollViewTag);
    scroll->setOverEdgeDragFactor(0.01f);
    area->addChild(scroll);
}

// Chooses how the map comes in. Ordinary maps show the caption and start dispPopup at once. Maps
// of the world 2 type first play a focus effect, with or without the zoom out and in, and reach
// the caption and dispPopup through onEnteringAnimFinished. After a jump to a story there is
// nothing to show, so it returns.
void QuestMapLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    if (_isAreaStoryRedirectPending) return;
    if (_eventMapState == 1 && _eventMenuBanner.bannerId > 0) {
        setNodeVisible("_eventMenuNode", true);
        setNodeVisible("ccb_event_menu", true);
    }
    if (!_isWorld2TypeMap) {
        showCaption();
        dispPopup();
        return;
    }
    PinchScrollView* scroll = getScrollView();
    // The minimum is set to 1.0 for the zoom out in showEnteringFocus, and the map starts at 1.2.
    // onEnteringAnimFinished later replaces this minimum with one that fits the map's size.
    if (_sceneParameter && _sceneParameter->_enterWithFocusInAndOut) {
        if (scroll) {
            scroll->minScale(1.0f);
            scroll->setZoomScale(1.2f);
        }
        enterWithFocusInAndOut();
        return;
    }
    if (scroll) scroll->runAction(zoomTo(kWorld2Zoom, 0.5f, 0));
    if (_mapDetail) _mapDetail->showAreaFocusInWithQuestClearEffect(false, false);
}

// Gives an action that can stand in a sequence in any case: an empty delay if there is no scroll
// view or the zoom already matches, a direct set for a duration of 0 or less, otherwise a tween.
// The comparison is made when the action is built, not when it runs. In showEnteringFocus the
// closing zoom to 1.22 would turn into an empty delay if the map stood at 1.22 beforehand, even
// though the first zoom moves it away.
engine::FiniteTimeAction* QuestMapLayer::zoomTo(float scale, float duration, float rate) {
    PinchScrollView* scroll = getScrollView();
    if (!scroll || scroll->getZoomScale() == scale) return engine::DelayTime::create(0);
    if (duration <= 0) return engine::CallFunc::create([scroll, scale] { scroll->setZoomScale(scale); });
    engine::ActionInterval* zoom = ZoomTo::create(scroll, duration, scale);
    if (rate > 0) return engine::EaseOut::create(zoom, rate);
    return zoom;
}

// Plays the white-in and goes on to showEnteringFocus when it ends. A part that cannot be loaded,
// or that lacks the sequence, leads there directly. Any new way out has to do the same, since the
// caption, the popups and the touches all wait for the focus effect.
void QuestMapLayer::enterWithFocusInAndOut() {
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kWhiteInLayout));
    if (!part) {
        // Without the white-in the focus follows at once.
        showEnteringFocus();
        return;
    }
    part->runAnimationsForSequenceNamed("AutoMoveNextTimeline", 0);
    // On event maps the part is hidden but its sequence still runs, so the focus follows after the
    // same time as on other maps.
    part->setVisible(_eventMapState == 0);
    engine::Node* top = getParent() ? getParent() : this;
    top->addChild(part);
    if (!hasSequence(part, "AutoMoveNextTimeline")) {
        part->removeFromParent();
        showEnteringFocus();
        return;
    }
    part->setAnimCallback([this, part](const char*) {
        part->setAnimCallback(nullptr);
        part->removeFromParent();
        showEnteringFocus();
    });
}

void QuestMapLayer::showEnteringFocus() {
    if (_mapDetail) _mapDetail->showDetailMapEffectOnEnter();
    PinchScrollView* scroll = getScrollView();
    if (!scroll) {
        if (_mapDetail) _mapDetail->showAreaFocusIn(true, false);
        return;
    }
    // The map zooms out to 1.0 in 0.35 seconds, rests 0.35, zooms in to 1.22 in 0.45 and rests
    // 0.45, so the focus on the area starts after 1.6 seconds. The focus call stands last in the
    // sequence because the map has to be at its final zoom by then.
    scroll->runAction(engine::Sequence::create(
        zoomTo(1.0f, 0.35f, 0), engine::DelayTime::create(0.35f), zoomTo(kWorld2Zoom, 0.45f, 1.5f),
        engine::DelayTime::create(0.45f), engine::CallFunc::create([this] {
            if (_mapDetail) _mapDetail->showAreaFocusIn(true, false);
        }),
        nullptr));
}

// The map part reports here when an entering effect has ended. The first time, with again false, a
// map of the world 2 type gets its zoom limit, its margin and the caption. Later calls skip that
// and just restore the menu and continue the queue.
void QuestMapLayer::onEnteringAnimFinished(bool again) {
    if (!again && _isWorld2TypeMap) {
        if (PinchScrollView* scroll = getScrollView(); scroll && _mapDetail) {
            const engine::Size map = _mapDetail->getContentSize();
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            // The smallest zoom at which the map still fills the window along the map's shorter
            // side. A map of 2000 by 1600 in a window of 700 by 1200 gives 1200 / 1600 = 0.75. A
            // map size of 0 keeps the limit at 1.0 instead of dividing by zero.
            float minimum = 1.0f;
            if (map.width >= map.height)
                minimum = map.height > 0 ? win.height / map.height : 1.0f;
            else
                minimum = map.width > 0 ? win.width / map.width : 1.0f;
            scroll->minScale(minimum);
            scroll->setOverscrollMargin(25);
        }
        showCaption();
    }
    setAllGlobalMenuEnable(!_isOpenAreaEffectRunning, _isOpenAreaEffectRunning);
    dispPopup();
}

// Looks for the section tutorial that leads from this map to a quest list. A row of type 3 names a
// following tutorial in conditionParam, and that one names a quest in its own conditionParam. If
// row 10 points to tutorial 11 and 11 to quest 501, the result is 10, provided 11 is unfinished,
// quest 501 is playable and its area lies in the current group. -1 stands for none and is tested
// as such throughout the class.
int QuestMapLayer::getEnableFromMapToQuestListSectionTutorialId() const {
    const std::int64_t areaGroupId = ConfigQuest::getInstance()->areaGroupId;
    std::vector<const MTutorial*> rows;
    auto [it, end] = MTutorialDao::selectAll();
    for (; it != end; ++it)
        if (it->second.tutorialType == 3) rows.push_back(&it->second);
    // Sorted by id, so that the lowest fitting tutorial is chosen whatever order the table is read
    // in.
    std::sort(rows.begin(), rows.end(),
              [](const MTutorial* a, const MTutorial* b) { return a->tutorialId < b->tutorialId; });
    for (const MTutorial* row : rows) {
        const MTutorial& next = MTutorialDao::selectById(static_cast<int>(row->conditionParam));
        if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(next.tutorialId)) continue;
        const std::int64_t questId = next.conditionParam;
        if (!QuestStatusLogic::isPlayableByQuestId(questId)) continue;
        const std::int64_t areaId =
            MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId).areaId;
        if (MAreaDao::isById(areaId) && MAreaDao::selectById(areaId).areaGroupId == areaGroupId)
            return row->tutorialId;
    }
    return -1;
}

// A playStatus of 2 counts as read and gives false. On true the change to the story scene has
// already been requested, so the caller has to stop building this screen.
bool QuestMapLayer::readNewStory(std::int64_t storyId) {
    if (TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), storyId).playStatus == 2)
        return false;
    ScenarioSecondLayerParameter parameter;
    parameter.storyId = storyId;
    parameter.nextSceneType = SCENE_QUEST_MAP_DETAIL;
    ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
    return true;
}

// The banner is passed as a pointer that the load callback and the tap callback use later on. It
// must therefore point to a member of the layer, as _mapBanner and _eventMenuBanner are, and not
// to a local variable. Its content is read when the callbacks run, not when the load starts. The
// dress function, if there is one, runs after the picture and the tap have been set.
void QuestMapLayer::loadBannerInto(const char* slot, MBanner* banner,
                                   std::function<void(engine::Node*)> dress) {
    const std::string name = slot;
    _bannerLoader->load(*banner, [this, name, banner, dress] {
        auto* node = dynamic_cast<WorldMapBannerNode*>(getObject(name.c_str()));
        if (!node) return;
        node->setVisible(true);
        node->setBannerImage(banner->imageId);
        node->setCallbackOnBannerTap([this, banner] {
            playSE("11001");
            BannerLogic::getBannerAction(*banner, 0).execute(this);
        });
        if (dress) dress(node);
    });
}

void QuestMapLayer::setBanner() {
    setNodeVisible("bottom_ccb_banner", false);
    const std::list<MBanner> list = BannerLogic::findBannerList(BANNER_PLACE_QUEST_MAP);
    if (list.empty()) {
        setNodeVisible("ccb_banner", false);
        return;
    }
    _mapBanner = list.front();
    loadBannerInto("ccb_banner", &_mapBanner, nullptr);
    setNodeVisible("ccb_banner", true);
}

// Prefers the banners of the current event and falls back to the whole list of the place if the
// event has none, so an event without its own banner still shows one. Maps of the world 2 type use
// the bottom slot, the others the upper one. _planEventId has to be set beforehand.
void QuestMapLayer::setEventMapBanner() {
    setNodeVisible("ccb_banner", false);
    setNodeVisible("bottom_ccb_banner", false);

    std::list<MBanner> eventBanners = BannerLogic::findBannerList(BANNER_PLACE_QUEST_MAP_EVENT_MAP);
    std::list<MBanner> ofEvent;
    for (const MBanner& b : eventBanners)
        if (b.planEventId == _planEventId) ofEvent.push_back(b);
    if (!ofEvent.empty()) eventBanners = ofEvent;
    if (!eventBanners.empty()) {
        _mapBanner = eventBanners.front();
        loadBannerInto(_isWorld2TypeMap == 1 ? "bottom_ccb_banner" : "ccb_banner", &_mapBanner, nullptr);
        if (_isWorld2TypeMap == 1) {
            setNodeVisible("_bottomBannerNode", true);
            setNodeVisible("bottom_ccb_banner", true);
        } else {
            setNodeVisible("_bannerNode", true);
            setNodeVisible("ccb_banner", true);
        }
    }

    const std::list<MBanner> menu = BannerLogic::findBannerList(BANNER_PLACE_QUEST_MAP_EVENT_MENU);
    if (menu.empty()) {
        setNodeVisible("ccb_event_menu", false);
    } else {
        _eventMenuBanner = menu.front();
        // Gives the picture to the buttons below the slot's first child. It is set for four
        // control states, because a state left out would keep the layout's picture. The size
        // follows the texture; if the texture cannot be loaded, the buttons keep the size they
        // have.
        loadBannerInto("ccb_event_menu", &_eventMenuBanner, [this](engine::Node* slot) {
            engine::Node* first = slot->getChildren().empty() ? nullptr : slot->getChildren().front();
            if (!first) return;
            const std::string image = _eventMenuBanner.imageId;
            // The banner row names its picture: one outside the resources loads nothing.
            if (!resourcenames::isPlainName(image)) return;
            engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image);
            for (engine::Node* child : first->getChildren()) {
                auto* button = dynamic_cast<engine::ControlButton*>(child);
                if (!button) continue;
                for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                                   engine::Control::State::DISABLED, engine::Control::State::SELECTED})
                    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(image), state);
                if (texture) {
                    button->setContentSize(texture->getContentSize());
                    button->setPreferredSize(texture->getContentSize());
                }
            }
        });
    }

    const std::list<MBanner> special = BannerLogic::findBannerList(BANNER_PLACE_QUEST_MAP_SPECIAL);
    if (special.empty()) return;
    _mapBanner = special.front();
    // The special banner is shown by its own part, not by a banner slot, and only if it leads to a
    // quest list. countSpecialQuestGroups and onSpecialQuestTapped read the area id from
    // _mapBanner.actionParam, so the row has to be stored there before the badge is filled.
    if (_mapBanner.actionUrl != "SCENE_QUEST_LIST") return;
    _specialQuestBanner = dynamic_cast<PartsBase*>(getObject("ccb_special_quest_banner"));
    if (!_specialQuestBanner) return;
    setNodeVisible("node_special_quest_base", true);
    if (auto* badge = dynamic_cast<LabeledAttensionBadge*>(_specialQuestBanner->getObject("quest_badge"))) {
        const int count = countSpecialQuestGroups();
        badge->setVisible(count > 0);
        if (count > 0) badge->setLabelText(PelmoraFormat::format("%d", count));
    }
    _specialQuestBanner->setCallbackOnClickBtn(
        [this](PartsBase*, engine::Ref*, unsigned int) { onSpecialQuestTapped(); });
}

// Counts the quest groups of the special banner's area that are still open to the player. A group
// needs a status row with a playStatus below 2, a playable period that includes the present time,
// and, for join condition 2, a match with the current shift. If the area has four groups, of which
// one is finished and one expired, the badge shows 2.
int QuestMapLayer::countSpecialQuestGroups() const {
    const std::int64_t areaId = std::strtoll(_mapBanner.actionParam.c_str(), nullptr, 10);
    const int shift = questshift::shiftGroupSeq();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    int count = 0;
    auto [it, end] = TQuestGroupStatusDao::selectAll();
    for (; it != end; ++it) {
        const TQuestGroupStatus& status = it->second;
        if (status.playStatus >= 2) continue;
        const MQuestGroup& group = MQuestGroupDao::selectById(status.questGroupId);
        if (group.areaId != areaId) continue;
        if (now < DateUtil::timeValueOf(group.playableStartDate) ||
            now > DateUtil::timeValueOf(group.playableEndDate))
            continue;
        if (group.joinConditionType == 2 &&
            !QuestOpenConditionCheckLogic::validTimeCondition(shift, status.questGroupId))
            continue;
        ++count;
    }
    return count;
}

// A tap plays the ship's movement before the banner's action is carried out. _isTouchReady is off
// in the meantime, so a second tap, the other buttons and the back key cannot start something
// else. arrive selects the area and its group in ConfigQuest before it runs the action, then
// allows touches again.
void QuestMapLayer::onSpecialQuestTapped() {
    if (!_isTouchReady || !_specialQuestBanner) return;
    playSE("11001");
    if (engine::Node* badge = _specialQuestBanner->getObject("quest_badge")) badge->setVisible(false);
    _isTouchReady = false;
    auto arrive = [this] {
        _specialQuestBanner->setVisible(false);
        const std::int64_t areaId = std::strtoll(_mapBanner.actionParam.c_str(), nullptr, 10);
        const MArea& area = MAreaDao::selectById(areaId);
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaGroupId = area.areaGroupId;
        quest->selectAreaId = areaId;
        BannerLogic::getBannerAction(_mapBanner, 0).execute(this);
        _isTouchReady = true;
    };
    if (!hasSequence(_specialQuestBanner, "ship_moves")) {
        arrive(); // a part without the ship sails at once
        return;
    }
    // The end callback is set before the sequence is started, so that the end cannot come before
    // there is someone to take it.
    _specialQuestBanner->setAnimCallback([this, arrive](const char*) {
        _specialQuestBanner->setAnimCallback(nullptr);
        arrive();
    });
    _specialQuestBanner->runAnimationsForSequenceNamed("ship_moves", 0);
}

// Reads the values by the keys that eventMapReply writes, so a key has to be changed in both
// places. A missing number counts as 0, which for the status means that the points are shown.
void QuestMapLayer::displayEventInfo(const engine::ValueMap& info) {
    auto intOf = [&info](const char* key) {
        auto it = info.find(key);
        return it == info.end() ? 0 : it->second.asInt();
    };
    // The points lie in a nested map under currentPoint. A missing entry, or one that is not a
    // map, gives 0, so that an event without a next reward does not break the display.
    auto pointOf = [&info](const char* key) -> long {
        auto it = info.find(key);
        if (it == info.end() || it->second.getType() != engine::Value::Type::MAP) return 0;
        const engine::ValueMap& dto = it->second.asValueMap();
        auto p = dto.find("currentPoint");
        return p == dto.end() ? 0 : static_cast<long>(p->second.asInt64());
    };
    const int status = intOf("eventStatus");
    if (status != 0) {
        setNodeVisible("node_param_point", false);
        setNodeVisible("event_point_back", true);
        return;
    }
    setNodeVisible("node_param_point", true);
    setNodeVisible("event_point_back", true);
    setText("txt_point", longToStringWithComma(pointOf("nextPointRewardDto"), false));
    std::string effect;
    if (auto it = info.find("bonusEffect"); it != info.end()) effect = it->second.asString();
    if (effect.empty()) {
        setNodeVisible("node_effect", false);
    } else {
        // The text carries its line breaks as the two characters backslash and n, and each pair
        // becomes one real line break. In a text such as A, backslash, n, B the pair is found at 1
        // and replaced by one character, and the search goes on at 2.
        for (std::string::size_type at = effect.find("\\n"); at != std::string::npos;
             at = effect.find("\\n", at + 1))
            effect.replace(at, 2, "\n");
        setText("txt_effect", effect);
        setNodeVisible("node_effect", true);
    }
    // A guild status other than 0 hides the row of guild points, and the player's own points move
    // down by 10.
    if (intOf("guildEventStatus") != 0) {
        if (engine::Node* point = getObject("node_param_point"))
            point->setPositionY(point->getPositionY() - 10);
        setNodeVisible("node_param_guild_point", false);
    } else {
        setNodeVisible("node_param_guild_point", true);
        setText("guild_txt_point", longToStringWithComma(pointOf("nextGuildPointRewardDto"), false));
    }
}

// The order of the steps is the order in which the player sees them. A step that answers true has
// taken over the screen, and whatever it shows has to call dispPopup again or leave the scene;
// otherwise touches stay off for good. Only a pass in which no step answers true releases the
// buttons, the map and the scrolling.
void QuestMapLayer::dispPopup() {
    // With an area opening pending too, only the opening plays: its end registers the effect
    // and rebuilds the map with the new icon, where the icon change alone would end nowhere.
    if (_mapDetail && !_mapDetail->addAreaParam.enable && _mapDetail->showIconChangeAnim()) return;
    if (_mapDetail && _mapDetail->showNewAreaOpenedAnim()) return;
    if (showRoadOpenAnime()) return;
    if (showQuestCompPopup()) return;
    if (showRewardPopup()) return;
    if (DateBoundaryLogic::checkChangeDate()) return;
    if (showMapNotOpenPopup()) return;
    _isTouchReady = true;
    if (_mapDetail) _mapDetail->isTouchLocked = false;
    if (PinchScrollView* scroll = getScrollView()) scroll->setTouchEnabled(true);
    // A section tutorial starts after the last popup, so that its messages do not lie under one.
    // Its reply comes to tutorialStartReply.
    if (_sectionTutorialId != -1)
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(_sectionTutorialId, this);
}

// Either of two shared flags asks for the opening. Both are cleared before anything is shown, so
// the pass of dispPopup that follows the tap does not play it again. The part goes to the parent
// under the name that keyBackClicked searches for.
bool QuestMapLayer::showRoadOpenAnime() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    ConfigQuestRoadBonus* bonus = ConfigQuestRoadBonus::getInstance();
    if (!quest->isOpenedRoadNow && !bonus->isOpenedRoadNow) return false;
    quest->isOpenedRoadNow = false;
    bonus->isOpenedRoadNow = false;
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/anim/country/RootOpeningLayer"));
    engine::Node* top = getParent() ? getParent() : this;
    if (!part) return false; // without its animation the queue goes on
    part->setName("RootOpeningLayer");
    const engine::Size win = engine::Director::getInstance()->getVisibleSize();
    part->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    top->addChild(part, 5000);
    playSE("13035");
    // The tap is taken only once the opening has played.
    auto arm = [this](PartsBase* opening) {
        opening->setCallbackOnClickBtn([this](PartsBase* p, engine::Ref*, unsigned int) {
            p->removeFromParent();
            dispPopup();
        });
    };
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    // With a running sequence the tap is connected at its end. If none is running, no end callback
    // would come, and the part would lie over the map without a way to close it.
    if (manager && manager->getRunningSequenceName()) {
        part->setAnimCallback([part, arm](const char*) {
            part->setAnimCallback(nullptr);
            arm(part);
        });
    } else {
        arm(part); // nothing to wait for
    }
    return true;
}

// Answers true if a reward box was put up. Taking it calls dispPopup again, so several rewards
// come one after another. The name is used again in keyBackClicked and has to keep this spelling.
bool QuestMapLayer::showQuestCompPopup() {
    engine::ValueVector& rewards = ConfigQuest::getInstance()->compRewardList;
    // Taken: the part goes first, then the queue goes on (the part is held until the call ends).
    return questrewardbox::showFirstOf(this, rewards, "TresureGetLayer", [this](QuestRoadBonus* taken) {
               if (taken) taken->removeFromParent();
               dispPopup();
           }) != nullptr;
}

// A group without a status row for this account is not open to the player. The popup's one button
// then leads to the top page, so dispPopup does not continue afterwards. During the first-run
// tutorial the check is left out and the answer is false.
bool QuestMapLayer::showMapNotOpenPopup() {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return false;
    const std::int64_t groupId = ConfigQuest::getInstance()->areaGroupId;
    if (TAreaGroupStatusDao::isById(PlatformUtils::getAccountId<long long>(), groupId)) return false;
    const MAreaGroup& group = MAreaGroupDao::selectById(groupId);
    viewSingleButtonPopup(PelmoraFormat::format(lang("01221"), group.areaGroupName), lang("10001"),
                          engine::CallFunc::create([] {
                              playSE("11001");
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
                          }),
                          "popup_event_end");
    return true;
}

void QuestMapLayer::showCardLimitOverPopup() {
    if (ExpandCardLimit* expand = ExpandCardLimit::findOn(this)) expand->showCardLimitOverPopup();
}

void QuestMapLayer::showQuestListRecoverStaminaPopup() {
    QuestStaminaRecovery::showCoinRecovery(this, _shopRecoverStamina, QuestStaminaRecovery::kAreaMapTexts);
}

void QuestMapLayer::showStaminaRecoveryItemPopup(long itemId, int count) {
    QuestStaminaRecovery::showItemRecovery(this, _staminaItemRecovery, itemId, count);
}

void QuestMapLayer::onClickedStory(engine::Ref*, unsigned int) {
    if (!_isTouchReady || isAnyPopupVisible()) return;
    showAreaStoryPopup();
}

// Lists the area's stories in a popup named so that isAnyPopupVisible and keyBackClicked find it.
// Its two choices either leave for a story screen or hand an area to the map behind it.
void QuestMapLayer::showAreaStoryPopup() {
    AreaStoryListPopup* popup = AreaStoryListPopup::createPopup();
    if (!popup) return;
    popup->setName(kAreaStoryPopupName);
    playSE("11001");
    addChild(popup, 2147483646);
    popup->open();
    popup->setDispData(static_cast<long>(ConfigQuest::getInstance()->areaGroupId));
    popup->setCallbackOnCancel([](AreaStoryListPopup* shown) { shown->close(); });
    // On an ordinary map the quest group leads to its quest root, and the chapter screen opens
    // with this map as the way back. On an event map the story is found through the group's quests
    // and then through the event it belongs to. If one of the event steps finds nothing, the popup
    // stays open and no scene is changed.
    popup->setCallbackOnReadStory([this](AreaStoryListPopup* shown) {
        const std::int64_t groupId = shown->getCurrentQuestGroupId();
        if (_eventMapState == 0) {
            // The main story chapters of the group's quest root; back leads to this map.
            const MQuestRoot& root =
                MQuestRootDao::selectById(MQuestGroupDao::selectById(groupId).questRootId);
            PrinceMainDetailLayerParameter parameter;
            parameter.partNo = root.partNo;
            parameter.dispType = 0;
            parameter.questRootId = root.questRootId;
            parameter.returnSceneType = SCENE_QUEST_MAP_DETAIL;
            ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_MAIN_DETAIL, parameter);
            return;
        }
        auto quests = collectionOf<MQuestDao>().filter(
            [groupId](const MQuest& q) { return q.questGroupId == groupId; });
        auto firstQuest = quests.begin();
        if (firstQuest == quests.end()) return;
        const MQuest& quest = *firstQuest;
        // The story before the quest has priority over the one after it. With a before id of 0 and
        // an after id of 812 the result is 812; if both are 0 there is no story to open.
        const std::int64_t storyId = quest.questBeforeStoryId >= 1  ? quest.questBeforeStoryId
                                     : quest.questAfterStoryId >= 1 ? quest.questAfterStoryId
                                                                    : 0;
        if (storyId == 0) return;
        auto events = MEventStoryCustomDao::selectByStoryId(storyId);
        auto first = events.begin();
        if (first == events.end()) return;
        PrinceEventStoryDetailLayerParameter parameter;
        parameter.eventId = first->eventId;
        ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_EVENT_STORY_DETAIL, parameter);
    });
    popup->setCallbackOnIntoQuest([this](AreaStoryListPopup*, long areaId) {
        if (_mapDetail) _mapDetail->selectAreaWorld2(areaId);
    });
}

// Adds up the badges of the quest groups in the group's areas and compares them with the number
// the player owns. Both counts are stored, because showBadgeRewardPopup shows them without
// counting again.
void QuestMapLayer::showGageInfo() {
    const std::int64_t groupId = ConfigQuest::getInstance()->areaGroupId;
    const int own =
        TAreaGroupStatusDao::selectById(PlatformUtils::getAccountId<long long>(), groupId).ownBadgeCount;
    _ownBadgeCount = own;
    int total = 0;
    for (const MArea& area : MAreaCustomDao::selectByAreaGroupId(groupId))
        for (const MQuestGroup& group : MQuestGroupCustomDao::selectByAreaId(area.areaId))
            total +=
                static_cast<int>(MQuestGroupBadgeCustomDao::selectByQuestGroupId(group.questGroupId).size());
    _totalBadgeCount = total;
    // A group without badges has no gauge. The return also keeps the division for the bar below
    // from dividing by zero.
    if (total == 0) {
        setNodeVisible("node_gage", false);
        return;
    }
    setNodeVisible("node_gage", true);
    if (total == own) {
        setNodeVisible("node_txt_gage", false);
        setNodeVisible("node_complete", true);
    } else {
        setNodeVisible("node_complete", false);
    }
    if (engine::Node* bar = getObject("img_bar_gage"))
        bar->setScale(std::min(static_cast<float>(own) / static_cast<float>(total), 1.0f), 1.0f);
    setText("txt_gage", PelmoraFormat::format("%d/%d", own, total));
}

void QuestMapLayer::onClickedReward(engine::Ref*, unsigned int) {
    if (!_isTouchReady || isAnyPopupVisible()) return;
    playSE("11001");
    if (_hasBadgeReward) showBadgeRewardPopup();
}

// A popup counts as visible for as long as it is a child with one of these names, so a second tap
// cannot put another one on top. A new popup for these buttons has to be added here too.
bool QuestMapLayer::isAnyPopupVisible() const {
    return getChildByName(kBadgeRewardPopupName) || getChildByName(kAreaStoryPopupName);
}

// Relies on showGageInfo for the two counts and on ConfigWorld for the reward list, so
// onClickedReward calls it only after _hasBadgeReward is set.
void QuestMapLayer::showBadgeRewardPopup() {
    BadgeGetRewardPopup* popup = BadgeGetRewardPopup::createPopup();
    if (!popup) return;
    popup->setName(kBadgeRewardPopupName);
    playSE("11001");
    addChild(popup, 2147483646);
    popup->open();
    AreaGroupStatusData data;
    data.areaGroupId = ConfigQuest::getInstance()->areaGroupId;
    data.ownBadgeCount = _ownBadgeCount;
    data.totalBadgeCount = _totalBadgeCount;
    popup->setDispData(data, ConfigWorld::getInstance()->getBadgeRewardList());
    popup->setCallbackOnCancel([](BadgeGetRewardPopup* shown) {
        playSE("11002");
        shown->close();
    });
}

// Without a caption no closing animation would ever end in notifyCaptionEndComplete: the
// screen could never be left, so the change goes at once.
void QuestMapLayer::leaveByCaption() {
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

// Chooses where to go and then lets the caption close. On an event map the target depends on the
// scene the player came from, otherwise on the world of the group. A plain target goes into
// _nextSceneType; the ways that need a different call of the application manager go into
// _captionEndAction.
void QuestMapLayer::pressedBack(Caption*) {
    playSE("11002");
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_eventMapState != 0) {
        const int previous = app->getPreviousSceneId();
        // If the map was entered from itself, the previous scene tells nothing, so the one before
        // the repetition is asked. Coming from 46 or 141 leads to 46, anything else to the top
        // page.
        if (previous == SCENE_QUEST_MAP_DETAIL) {
            const int before = app->getUnrepeatedPreviousSceneId();
            _nextSceneType = before == 46 || before == 141 ? 46 : SCENE_TOP_PAGE;
        } else if (previous == 46) {
            _nextSceneType = 46;
        } else if (previous == 141) {
            _captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
        } else if (previous == 147) {
            _nextSceneType = 147;
        } else if (previous == 21 && ConfigEvent::getInstance()->getEventId() >= 1) {
            // From the story reader of an event: back to that event's top.
            _captionEndAction = [] {
                ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(141, nullptr));
            };
        } else {
            _nextSceneType = SCENE_TOP_PAGE;
        }
    } else {
        const int world = MAreaGroupDao::selectById(ConfigQuest::getInstance()->areaGroupId).worldId;
        // A world without a country map goes home.
        _nextSceneType = world == 1   ? SCENE_QUEST_WORLDMAP
                         : world == 2 ? 223
                         : world == 3 ? 263
                                      : SCENE_TOP_PAGE;
    }
    leaveByCaption();
}

void QuestMapLayer::notifyCaptionStartComplete(Caption*) {
    if (!_isOpenAreaEffectRunning) setCaptionEnable(true);
}

// Ends the way out that pressedBack or the menu has begun. An action stored by pressedBack has
// priority over _nextSceneType.
void QuestMapLayer::notifyCaptionEndComplete(Caption*) {
    if (_captionEndAction) {
        // Called through a copy, because changing the scene may lead to the destruction of this
        // layer and with it of the member, while the function is still running.
        std::function<void()> action = _captionEndAction;
        action();
        return;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

// One press of the key deals with one thing: the checks run in a fixed order, and the first that
// finds something open closes it and returns. The screen itself is left only if nothing was found
// and the touches are ready. A new popup has to be entered here, or the key would leave the map
// beneath it.
void QuestMapLayer::keyBackClicked(engine::Event* event) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        // Only the tutorial's own popup answers the key: it leads on like its button, silently.
        if (popup && popup->isOpen() && popup->getName() == kTutorialMapPopupName) {
            hidePopup(true);
            createMsgParts(12);
            showGlobalMainMenu(true, 0, 0, [this](PelmoraSceneType) {
                _nextSceneType = 135;
                leaveByCaption();
                return true;
            });
        }
        return;
    }
    // popup_event_end is not merely hidden, because its button has to change the scene. It is
    // taken up again near the end, where the button is pressed in the player's place.
    if (popup && popup->isOpen() && popup->getName() != "popup_event_end" &&
        popup->getName() != "popup_move_title") {
        hidePopup(false);
        return;
    }
    if (auto* notice = dynamic_cast<InformationPopup*>(getChildByName("InformationPopup"));
        notice && notice->isOpen()) {
        notice->closePopup();
        return;
    }
    if (auto* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event)) return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (MissionClearNotification::keyBackClickedOn(this, event)) return;
    // The road opening is added to the parent if there is one, and to this layer otherwise, so the
    // search has to start at the same node.
    engine::Node* top = getParent() ? getParent() : this;
    PelmoraPopupBase* shown =
        dynamic_cast<PelmoraPopupBase*>(getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
    if (!shown)
        shown = dynamic_cast<PelmoraPopupBase*>(top->getChildByName("pelmora-popup-CommonRemindPopup"));
    if (!shown) shown = dynamic_cast<PelmoraPopupBase*>(getChildByName(kBadgeRewardPopupName));
    if (!shown) shown = dynamic_cast<PelmoraPopupBase*>(getChildByName(kAreaStoryPopupName));
    if (shown) {
        playSE("11002");
        shown->close();
        return;
    }
    if (auto* road = dynamic_cast<PartsBase*>(top->getChildByName("RootOpeningLayer"))) {
        // The callback is empty until the opening animation has played and showRoadOpenAnime has
        // connected the tap. A press before that is swallowed and does not cut the animation
        // short.
        if (auto click = road->getCallbackOnClickBtn())
            click(road, road->getObject("btn_roadopen"), PartsBase::kTouchUpInside);
        return;
    }
    // A treasure with its button is taken as a tap takes it, before the screen's own is put
    // away: a road bonus's box only removed would leave the map's bonus request marked as
    // running and its area button off, so that no road bonus could be asked for again, and
    // the map would not open again with the new road. One without a button is only put away.
    if (auto* bonus = dynamic_cast<QuestRoadBonus*>(top->getChildByName("TresureGetLayer"));
        bonus && bonus->getObject("btn_bonus")) {
        bonus->pressedBonus(nullptr, PartsBase::kTouchUpInside);
        return;
    }
    if (engine::Node* parent = getParent(); parent && parent->getChildByName("TresureGetLayer")) {
        parent->getChildByName("TresureGetLayer")->removeFromParent();
        dispPopup();
        return;
    }
    if (popup && popup->getName() == "popup_event_end") {
        popup->execSingleButtonPressed();
        return;
    }
    if (_isTouchReady) pressedBack(caption);
}

// Before a reply is handled, the event dates of the entered group are checked, so a player who
// stays on the map past the event's end is sent to the top page. The reply is still dispatched
// after the popup has been put up, so that, for example, eventMapReply can take the loading layer
// away.
void QuestMapLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    const MAreaGroup& entered = MAreaGroupDao::selectById(_enterAreaGroupId);
    if (entered.planEventId >= 1 &&
        !DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                   entered.eventAreaStartDate, entered.eventAreaEndDate)) {
        viewSingleButtonPopup(lang("01214"), lang("10001"), engine::CallFunc::create([] {
                                  playSE("11001");
                                  ApplicationManager::getInstance()->changeSceneExec(
                                      SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
                              }),
                              "popup_event_end");
    }
    static const replytable::Row<QuestMapLayer> kRows[] = {
        {reqpath::Paying::shopRecoverStamina, &QuestMapLayer::shopRecoverStaminaReply},
        {reqpath::ConfigStaminaItemRecovery::recover, &QuestMapLayer::shopRecoverStaminaReply},
        {reqpath::ConfigEventMap::url, &QuestMapLayer::eventMapReply},
        {reqpath::ConfigWorld::badgeRewardInWorld, &QuestMapLayer::badgeRewardReply},
        {ConfigSectionTutorial::kStartPath, &QuestMapLayer::tutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &QuestMapLayer::tutorialFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

// Collects the reply under the keys that displayEventInfo expects. The loading layer goes last, so
// the player sees the nodes with their values already in place.
void QuestMapLayer::eventMapReply() {
    if (!_eventMap) return;
    engine::ValueMap info{
        {"eventStatus", engine::Value(_eventMap->getEventStatus())},
        {"guildEventStatus", engine::Value(_eventMap->getGuildEventStatus())},
        {"bonusEffect", engine::Value(_eventMap->getBonusEffect())},
        {"nextPointRewardDto", engine::Value(_eventMap->getNextPointRewardDto())},
        {"nextGuildPointRewardDto", engine::Value(_eventMap->getNextGuildPointRewardDto())}};
    displayEventInfo(info);
    hideLoadingLayer(0.2f, 0.2f);
}

void QuestMapLayer::badgeRewardReply() {
    _hasBadgeReward = true;
}

// The first-run tutorial and the section tutorials share this reply path, and _sectionTutorialId
// tells them apart. With -1 it belongs to the first-run tutorial, whose finish request follows
// after 0.1 seconds. With an id, the guide to the quest list is set up.
void QuestMapLayer::tutorialStartReply() {
    if (_sectionTutorialId == -1)
        scheduleOnce([this](float dt) { requestTutorialFinish(dt); }, 0.1f, "requestTutorialFinish");
    else
        setupSectionTutorialGoToQuestList(_sectionTutorialId);
}

// For a section tutorial the id goes back to -1, so that a later pass of dispPopup does not start
// it again. For the first-run tutorial the step is now recorded and the messages take taps again.
void QuestMapLayer::tutorialFinishReply() {
    if (_sectionTutorialId != -1)
        _sectionTutorialId = -1;
    else
        enableTutorialMessage();
}

void QuestMapLayer::shopRecoverStaminaReply() {
    // Stamina is back: the bar shows it, and the player goes on to choose a supporter.
    reloadSetDispData();
    viewSingleButtonPopup(lang("01215"), lang("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              ConfigQuest::getInstance()->setReturnSceneId(SCENE_QUEST_MAP_DETAIL);
                              auto* parameter = new QuestSupporterListParameter();
                              parameter->previousSceneId = SCENE_QUEST_MAP_DETAIL;
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(SCENE_SELECT_SUPPORTER, parameter));
                          }),
                          "");
}

// Failed tutorial requests are handled here, and dispatch answers true for them. Errors of other
// requests match no row and go to the base class.
void QuestMapLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<QuestMapLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &QuestMapLayer::sectionTutorialStartFailed},
        {ConfigSectionTutorial::kFinishPath, &QuestMapLayer::sectionTutorialStartFailed},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void QuestMapLayer::sectionTutorialStartFailed() {
    // The player goes on with the messages; the step is recorded on a later try.
    enableTutorialMessage();
}

// The counterpart to recordStep in createMsgParts, which switches the message callbacks off while
// a step is being recorded. Each way a recording can end has to come here, or the message would
// take no more taps. Without a message part it does nothing.
void QuestMapLayer::enableTutorialMessage() {
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialMessageTag))) {
        parts->setWaitManager(this);
        parts->setCallbackEnable(true);
    }
}

// Prepares the map for the first-run tutorial according to its step. Step 6 shows area 2, the one
// getTutorialTouchRect later points at; step 13 ends at the prince menu button. Other steps get
// just the greyed menu and no messages.
void QuestMapLayer::setTutorialParts() {
    setNodeVisible("_naviCommentNode", false);
    setNodeVisible("_naviSprite", false);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    const int step = info->getTutorialIndex();
    setGlobalMenuGrayOut(true, true, false, true, true);
    if (step == 6) {
        if (_mapDetail) {
            _mapDetail->setImageTargetArea(2, "images/ui/ico_00022.png");
            _mapDetail->setImageTargetIcon(2);
            _mapDetail->setAreaVisible(2, true);
            _mapDetail->setImageTargetArea(1, "images/ui/btn_country_00011.png");
            _mapDetail->setTutorailMapPosition();
        }
        createMsgParts(5);
    } else if (step == 13) {
        if (_mapDetail) {
            _mapDetail->setImageTargetArea(1, "images/ui/btn_country_00011.png");
            _mapDetail->setImageTargetArea(3, "images/ui/btn_country_00001.png");
            _mapDetail->setTutorailMapPosition();
        }
        // Replaces the menu's usual way out during this step: whatever entry is tapped, the next
        // scene is 135. It is passed by copy into the popup's button, which runs after this method
        // has returned.
        auto toTutorialBase = [this](PelmoraSceneType) {
            _nextSceneType = 135;
            leaveByCaption();
            return true;
        };
        // The tutorial's resume flag is the skip of the step's messages: a step resumed at
        // its check point shows only its last message.
        if (info->isResumedFromCheckPoint()) {
            createMsgParts(12);
            showGlobalMainMenu(true, 0, 0, toTutorialBase);
            return;
        }
        const ConfigTutorialInfo::MessageUnit unit = info->getNextMStoryTextList();
        // An empty unit leaves the popup without words; its button still leads on.
        const std::string text = unit.empty() ? std::string() : unit.front().textString;
        viewSingleButtonPopup(text, lang("10001"), engine::CallFunc::create([this, toTutorialBase] {
                                  playSE("11001");
                                  hidePopup(false);
                                  createMsgParts(12);
                                  showGlobalMainMenu(true, 0, 0, toTutorialBase);
                              }),
                              kTutorialMapPopupName);
    }
}

void QuestMapLayer::addMessageParts(TutorialMessageParts* parts) {
    // One message part at a time: the one before goes.
    if (engine::Node* shown = getChildByTag(kTutorialMessageTag)) shown->removeFromParent();
    parts->setTag(kTutorialMessageTag);
    parts->setWaitManager(this);
    addChild(parts, 2147483643);
}

// Shows the messages of a tutorial step, with c telling the two uses apart: 5 at step 6 and 12 at
// step 13. The chain is: recordStep locks the message, requestTutorialStart is sent, its reply
// schedules requestTutorialFinish, and that reply unlocks the message through
// enableTutorialMessage.
void QuestMapLayer::createMsgParts(int c) {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    addMessageParts(parts);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    auto units = [info] { return static_cast<int>(info->getNextSceneMessageList().size()); };
    auto recordStep = [this](TutorialMessageParts* p) {
        p->setSkipButtonVisible(false);
        p->setCallbackEnable(false);
        scheduleOnce([this](float dt) { requestTutorialStart(dt); }, 0.1f, "requestTutorialStart");
    };
    parts->setCallbackClickedSkipBtn([info, units, recordStep](TutorialMessageParts* p) {
        // Jumps to the last message instead of closing the part: with 4 units the counter is set
        // to 3. The step is then recorded just as if the messages had been read through.
        info->setUnitCounter(units() - 1);
        p->initializeParts(0);
        recordStep(p);
    });
    if (info->isResumedFromCheckPoint()) {
        info->setUnitCounter(units() - 1);
        parts->initializeParts(0);
        parts->setSkipButtonVisible(false);
    } else {
        parts->initializeParts(0);
    }
    // Decides by the counter what follows a finished message. With 4 units and c as 12, a counter
    // of 2 shows the next message, 3 shows the last one and records the step, and 4 moves on to
    // the guide arrow. With c as 5 the step is recorded at a counter of 2 as well, since the first
    // test applies to 12 alone.
    parts->setCallbackMessageFinish([this, c, info, units, recordStep](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        if (c == 12 && info->getUnitCounter() < units() - 1) {
            p->initializeParts(0);
            p->setWindowVisible(true);
            return;
        }
        if (info->getUnitCounter() >= units()) {
            setTutorialLastScene(c, p);
            return;
        }
        p->initializeParts(0);
        p->setWindowVisible(true);
        recordStep(p);
    });
}

// At step 6 this is the place of area 2, raised by half its height: a rectangle starting at y 300
// with height 80 starts at 340. In other cases it is the prince button of the menu.
engine::Rect QuestMapLayer::getTutorialTouchRect() {
    if (ConfigTutorialInfo::getInstance()->getTutorialIndex() == 6 && _mapDetail) {
        engine::Rect rect = _mapDetail->getAreaRect(2);
        rect.origin.y += rect.size.height / 2;
        return rect;
    }
    return getMenuRect("btn_prince");
}

// Ends the messages by pointing the arrow at a real button. The rectangle is tested first, because
// an arrow on an empty one would leave the player with nothing to tap.
void QuestMapLayer::setTutorialLastScene(int c, TutorialMessageParts* parts) {
    if (!parts) return;
    const engine::Rect rect = getTutorialTouchRect();
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        // The area or the menu button the guide points at was not read: the error popup's
        // button leads on to the tutorial base, as tapping it would.
        engine::log(engine::LogLevel::Error, "QuestMapLayer: the tutorial's button is not there");
        parts->removeFromParent();
        const bool area = ConfigTutorialInfo::getInstance()->getTutorialIndex() == 6;
        showPartNotShown([this, area] {
            if (area) {
                ApplicationManager::getInstance()->changeSceneExec(
                    SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
                return;
            }
            _nextSceneType = 135;
            leaveByCaption();
        });
        return;
    }
    parts->setTouchEnableArea(rect, true);
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(rect, 0, 0);
    if (c == 12) setGlobalMenuGrayOut(true, false, true, true, true);
}

// Sends the checkpoint of the present tutorial step. Valid ids start at 1. The id stays in the
// shared ConfigSectionTutorial, where requestTutorialFinish reads it again after the reply.
void QuestMapLayer::requestTutorialStart(float) {
    const int id = ConfigTutorialInfo::getInstance()->getTutorialNowCheckPointId();
    if (id < 1) {
        // Returning with the taps held would leave the messages stuck for good.
        engine::log(engine::LogLevel::Error, "QuestMapLayer: no checkpoint to start at step %d", id);
        enableTutorialMessage();
        return;
    }
    ConfigSectionTutorial* tutorial = ConfigSectionTutorial::getInstance();
    tutorial->setDelegate(this);
    tutorial->setTutorialId(id);
    tutorial->sendTo(ConfigSectionTutorial::kStartPath.c_str());
}

void QuestMapLayer::requestTutorialFinish(float) {
    ConfigSectionTutorial* tutorial = ConfigSectionTutorial::getInstance();
    const int id = tutorial->getTutorialId();
    if (id < 2) {
        // As at the start: give the taps back rather than leave the messages stuck.
        engine::log(engine::LogLevel::Error, "QuestMapLayer: no checkpoint to finish (id %d)", id);
        enableTutorialMessage();
        return;
    }
    // The finish request goes out for the id before the one that was started: after a start with
    // 7, 6 is finished. That is why the test above asks for at least 2, so that the id sent is
    // never below 1.
    tutorial->setTutorialId(id - 1);
    tutorial->setDelegate(this);
    tutorial->sendTo(ConfigSectionTutorial::kFinishPath.c_str());
}

// Carries out the next guide step of the beginner lesson on this map, and calls itself for steps
// that follow directly. Each round first raises the guided seq and takes only entries above it, so
// the calls come to an end. A message left from the step before is removed first.
void QuestMapLayer::setupBeginnerLesson() {
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    const ConfigBeginnerLessonFixedId* fixed = ConfigBeginnerLessonFixedId::getInstance();
    if (fixed->getAreaGroupIds().arusutoria != ConfigQuest::getInstance()->areaGroupId) return;
    if (engine::Node* shown = getChildByTag(kTutorialMessageTag)) shown->removeFromParent();
    const int seq = lessons->getGuidedSeq();
    BeginnerLessonInfoRepository::LessonGuideInformation entry;
    for (const auto& guide : lessons->getLessonGuideInfoList()) {
        // Takes the first entry for this scene that lies after the last one shown. With a guided
        // seq of 3 and entries 3, 5 and 6 that is 5. The first match ends the search, so the
        // result relies on the list's order.
        if (guide.sceneId == "SCENE_QUEST_MAP_DETAIL" && guide.seq > seq) {
            entry = guide;
            break;
        }
    }
    if (entry.isEmpty()) return;
    const int lesson = static_cast<int>(lessons->getBeginnerLessonId());
    if (lesson == 2) {
        // The second lesson waits for its two quests.
        const std::int64_t account = PlatformUtils::getAccountId<long long>();
        const int first = TQuestStatusDao::selectById(account, fixed->getQuestIds().distantMemory).playStatus;
        const int second = TQuestStatusDao::selectById(account, fixed->getQuestIds().road4).playStatus;
        // Until the first quest has status 2, entries up to 5 are shown. With the first done and
        // the second not, entries up to 8 are shown; with both done there is no limit. So 8 is
        // shown while the second quest is open and 9 waits. The return comes before setGuidedSeq,
        // so a waiting entry is not used up.
        if (first == 2 ? (second != 2 && entry.seq > 8) : entry.seq > 5) return;
    }
    lessons->setGuidedSeq(entry.seq);
    auto reportStep = [this, lesson, lessons] {
        if (_beginnerLesson) _beginnerLesson->sendToGuideSeqApi(lesson, lessons->getGuidedSeq(), false);
    };
    if (entry.guideType == BeginnerLessonInfoRepository::kGuideTypeText) {
        if (entry.guideParam == 0) return;
        if (!_storyTextLoader) {
            _storyTextLoader = MStoryTextLoader::create();
            _storyTextLoader->retain();
        }
        // The texts are shown one after another in the same part. With three texts the first is
        // shown here and the next two by the finish callback. The third finish finds the list
        // empty, reports the step and looks for the next entry. The callback is set before the
        // load starts, so that it is there whenever the texts arrive.
        _storyTextLoader->setCallbackOnComplete([this, reportStep](const std::vector<MStoryText>& texts) {
            _lessonTexts.assign(texts.begin(), texts.end());
            if (_lessonTexts.empty()) return;
            TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
            if (!parts) return;
            parts->setupMsgPartsForBeginnerLesson(_lessonTexts.front(), this, kTutorialMessageTag);
            addChild(parts, 2147483643);
            _lessonTexts.pop_front();
            parts->setCallbackMessageFinish([this, reportStep](TutorialMessageParts* p) {
                if (!_lessonTexts.empty()) {
                    p->setMessageWindow(_lessonTexts.front());
                    _lessonTexts.pop_front();
                    return;
                }
                reportStep();
                setupBeginnerLesson();
            });
        });
        _storyTextLoader->loadTextUnit(entry.guideParam);
        return;
    }
    if (entry.guideType != BeginnerLessonInfoRepository::kGuideTypeArrow || !_mapDetail) return;
    const ConfigBeginnerLessonFixedId::AreaIds areas = fixed->getAreaIds();
    auto button = [this](const char* name) {
        return dynamic_cast<engine::ControlButton*>(_mapDetail->getObject(name));
    };
    // Stays false where the player has to tap the marked area before the lesson goes on. It
    // becomes true for seq 3 and 6 of the second lesson, whose arrow is followed at once by the
    // next guide entry.
    bool again = false;
    if (lesson == 1) {
        _mapDetail->showArrow(button("btn_area_1"), 90);
        _mapDetail->setBeginnerLessonMapPosition(areas.startingForest);
    } else if (lesson == 2 && entry.seq == 3) {
        _mapDetail->showArrow(button("btn_area_6"), 270);
        _mapDetail->setBeginnerLessonMapPosition(areas.arusutoriaDowntown);
        again = true;
    } else if (lesson == 2 && entry.seq == 5) {
        _mapDetail->removeArrow(button("btn_area_6"));
        _mapDetail->showArrow(button("btn_area_3"), 90);
        _mapDetail->setBeginnerLessonMapPosition(areas.arusutoriaCastle);
    } else if (lesson == 2 && (entry.seq == 6 || entry.seq == 8)) {
        // Entry 6 may already have put an arrow on this button, so entry 8 removes it before it
        // sets its own. Entry 5 does the same with the arrow that entry 3 left on area 6.
        if (entry.seq == 8) _mapDetail->removeArrow(button("btn_area_4"));
        _mapDetail->showArrow(button("btn_area_4"), 0);
        _mapDetail->setBeginnerLessonMapPosition(areas.road4);
        again = entry.seq == 6;
    }
    // Has to come before the next round: the report reads the guided seq when it is called, and
    // setupBeginnerLesson raises it. In the other order the later step would be reported in place
    // of this one.
    reportStep();
    if (again) setupBeginnerLesson();
}

// Guides the player to the area of the tutorial's quest, found through the same chain of
// conditionParam values as in getEnableFromMapToQuestListSectionTutorialId. It is called once the
// start request has been answered, so the map is already free of popups.
void QuestMapLayer::setupSectionTutorialGoToQuestList(int tutorialId) {
    const MTutorial& toList = MTutorialDao::selectById(tutorialId);
    const std::int64_t questId =
        MTutorialDao::selectById(static_cast<int>(toList.conditionParam)).conditionParam;
    const std::int64_t areaId =
        MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId).areaId;
    const MArea& area = MAreaDao::selectById(areaId);
    // An unread story of the country is read first, from the title.
    const std::int64_t areaGroupId = ConfigQuest::getInstance()->areaGroupId;
    // With an unread story the player is sent to the title and no message part is created. The
    // finish request is not sent either, so the section tutorial is still due at a later visit.
    if (MAreaGroupDao::isById(areaGroupId) &&
        NewStoryLogic::hasUnreadAreaStory(MAreaGroupDao::selectById(areaGroupId))) {
        viewSingleButtonPopup(lang("02826"), lang("10001"), engine::CallFunc::create([] {
                                  PelmoraSoundManager::getInstance()->playSE("11001", false);
                                  ApplicationManager::getInstance()->changeSceneExec(
                                      SceneBuildInfo(SCENE_APP_TOP, nullptr));
                              }),
                              "popup_move_title");
        return;
    }
    if (_mapDetail)
        _mapDetail->changeMapPositionByMArea(ConfigQuest::getInstance()->areaGroupId, area, false, true);
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setWindowVisible(false);
    addMessageParts(parts);
    parts->setCallbackSectionInitialError([](TutorialMessageParts* p) { p->removeFromParent(); });
    // After the last message the arrow points at the area, and the tutorial is reported as
    // finished; that reply clears _sectionTutorialId. Without a map part the rectangle is empty.
    // The callback is removed after the captured ids have been used, and it keeps a second finish
    // from being sent.
    parts->setCallbackMessageFinish([this, areaId, tutorialId](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        const engine::Rect rect = _mapDetail ? _mapDetail->getAreaRectByAreaId(areaId) : engine::Rect();
        p->setTouchEnableArea(rect, false);
        p->createGuideArrow();
        p->setArrowAdjustPosition(rect, 0, 0);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(tutorialId, this);
        p->setCallbackMessageFinish(nullptr);
    });
    // Started last, so that the error and finish callbacks are in place before the texts are set
    // up. If that fails, the part removes itself from the layer.
    parts->initializeSectionParts(this, tutorialId);
}

// Reuses an information popup that is already a child of the layer, so there is one at a time. The
// cast result is assigned for each child and is null again for those that do not fit, so after a
// search without success popup is null and a new one is made.
void QuestMapLayer::openInformationPopup(int informationId) {
    InformationPopup* popup = nullptr;
    for (engine::Node* child : getChildren())
        if ((popup = dynamic_cast<InformationPopup*>(child))) break;
    if (!popup) {
        popup = InformationPopup::createFromFile();
        if (!popup) return;
        popup->setDelegate(this);
        popup->setName("InformationPopup");
        popup->setCallbackOnClosed([popup] { popup->removeFromParent(); });
        addChild(popup, InformationPopup::getDefaultZOrder());
    }
    popup->showInformationDetail(informationId, false, false, false);
    // The detail is set before the popup opens, so it does not appear with old content. One that
    // is already open just changes its content.
    if (popup->getPopupStatus() == InformationPopup::CLOSED) popup->openPopup();
}
