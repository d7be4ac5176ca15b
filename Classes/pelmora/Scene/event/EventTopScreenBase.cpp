/*
 * Holds what event top screens share: sending the top request, judging the reply, playing a
 * pending story and leaving for another scene. There are two ways out. A timed one locks the
 * screen and changes scene after a delay; the other stores the target in _pendingSceneType and
 * hides the caption, and changeToPendingScene then builds the scene from it. Ids for quest scenes
 * travel through the shared ConfigQuest, so they must be stored before the change.
 */
#include "Classes/pelmora/Scene/event/EventTopScreenBase.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/event/EventTopStory.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/pelmora/data/quest/MAreaGroup.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/event/EventNoticePopups.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"

EventTopScreenBase::~EventTopScreenBase() {
    ConfigEvent* event = ConfigEvent::getInstance();
    // Only while it is this screen: the next screen may have made itself the delegate already,
    // and clearing that would lose its reply.
    if (event->getDelegate() == this) event->setDelegate(nullptr);
}

// Picks where the event's start leads, in fixed priority: a given area group, then a key quest,
// then the start area. A playKeyquestId of 12 that MKeyquestDao does not know falls through to the
// quest list with playStartArea.
EventTopScreenBase::StartTarget EventTopScreenBase::startTarget(const MPlanEvent& event,
                                                                const MAreaGroup* group) {
    if (group) return {SCENE_QUEST_MAP_DETAIL, group->areaGroupId};
    if (event.playKeyquestId > 0 && MKeyquestDao::isById(event.playKeyquestId))
        return {SCENE_KEYQUEST_QUEST_LIST, event.playKeyquestId};
    return {SCENE_QUEST_LIST, event.playStartArea};
}

// Stores the id in the ConfigQuest field that belongs to the target scene, since
// changeToPendingScene passes on the scene type but not the id.
void EventTopScreenBase::startAt(const StartTarget& target) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (target.sceneType == SCENE_QUEST_MAP_DETAIL)
        quest->areaGroupId = target.id;
    else if (target.sceneType == SCENE_KEYQUEST_QUEST_LIST)
        quest->keyquestId = static_cast<int>(target.id);
    else
        quest->selectAreaId = target.id;
    setIsMovePage(true);
    _pendingSceneType = target.sceneType;
    hideCaption();
}

void EventTopScreenBase::showAreaStartIcon(engine::Sprite* sprite) {
    engine::Texture2D* icon = ImageManager::addTextureToCache("images/ui/ico_00267.png");
    // Without the sprite or the texture the picture from the layout stays.
    if (sprite && icon) setImg(sprite, icon);
}

bool EventTopScreenBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler EventTopScreenBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<EventTopScreenBase> kButtons[] = {
        {"btnEvent:", &EventTopScreenBase::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void EventTopScreenBase::showTopMenus() {
    auto menu = [this](PelmoraSceneType type) {
        // A menu choice is turned down without a caption to hide, or once a timed hand-over is
        // under way: that change is already scheduled, and a second target would compete with it.
        if (!caption || _handedOver) return false;
        _pendingSceneType = type;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
}

void EventTopScreenBase::requestTop(const char* apiPath) {
    setNodeVisible("node_base", false);
    ConfigEvent* event = ConfigEvent::getInstance();
    // The delegate is set before sending, so that the reply finds this screen.
    event->setDelegate(this);
    event->sendTo(apiPath);
}

// Any result code but 0 counts as a refusal, and on true the caller must stop. The error handler
// is called with its class name, which bypasses a subclass's override; the loading layer is
// therefore hidden here.
bool EventTopScreenBase::topReplyRefused(const std::string& apiPath) {
    ConfigEvent* event = ConfigEvent::getInstance();
    if (event->getResultCode() == 0) return false;
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionError(apiPath, event);
    return true;
}

// Returns false for id 0 or a story without master data, and the caller goes on with the screen.
// On true the change is already scheduled, so the caller must not start anything else.
bool EventTopScreenBase::playPendingStory() {
    if (_pendingStoryId == 0 || !MStoryDao::isById(_pendingStoryId)) return false;
    showCaption();
    handOverAfter(0.5f, [this] { moveSceneScenario(); });
    return true;
}

void EventTopScreenBase::handOverAfter(float delay, std::function<void()> change) {
    // Recorded: when the screen it hands over to cannot be built, back and the menus work again.
    lockForLeave(_handedOver, true);
    // The action runs on this layer and is dropped with it, so `change` may hold a plain `this`.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create(std::move(change)), nullptr));
}

void EventTopScreenBase::moveTopPage() {
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
}

void EventTopScreenBase::moveSceneScenario() {
    hideLoadingLayer(0.2f, 0.2f);
    // Reported before the scene changes; eventConnectionEnd gets its pending id from the same
    // eventtopstory on the next visit.
    eventtopstory::leavingFor(_pendingStoryId);
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->storyId = _pendingStoryId;
    parameter->nextSceneType = SCENE_EVENT_TOP;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
}

void EventTopScreenBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// Builds the scene stored by startAt or a menu choice. Two types need a parameter that names
// SCENE_EVENT_TOP; the rest go without one.
void EventTopScreenBase::changeToPendingScene() {
    ApplicationManager* app = ApplicationManager::getInstance();
    switch (_pendingSceneType) {
    case SCENE_SCENARIO_SECOND_TOP: {
        auto* parameter = new ScenarioSecondLayerParameter();
        // This replay takes the story from ConfigEvent, not from _pendingStoryId, which belongs to
        // the unread story played on arrival.
        parameter->storyId = ConfigEvent::getInstance()->getBeforeStoryId();
        parameter->nextSceneType = SCENE_EVENT_TOP;
        app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
        return;
    }
    case SCENE_QUEST_LIST:
        app->changeSceneExec(
            SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_EVENT_TOP, 0, false)));
        return;
    default:
        app->changeSceneExec(SceneBuildInfo(_pendingSceneType, nullptr));
        return;
    }
}

// Returns true when a popup took the key. The order is notice, reward, then result notify, and one
// press closes at most one of them.
bool EventTopScreenBase::closeNoticeOrReplyPopup() {
    // A popup still opening or closing is passed over: the key goes on to the next one and,
    // with none left, leaves the screen.
    if (_noticePopup && _noticePopup->isOpen()) {
        _noticePopup->closePopup();
        return true;
    }
    engine::Node* parent = getParent();
    if (!parent) return false;
    engine::Node* reward = parent->getChildByName(kRewardPopupName);
    engine::Node* notify = parent->getChildByName(kResultNotifyPopupName);
    // A popup that is absent, or of another type under that name, becomes a null entry here and is
    // skipped by the loop.
    const std::pair<PartsBase*, const char*> popups[] = {
        {dynamic_cast<EventRewardPopup*>(reward), "btn_center"},
        {dynamic_cast<EventResultNotifyPopup*>(notify), "btn_ok"},
    };
    for (const auto& [part, button] : popups) {
        if (!part || isInTimeline(*part)) continue;
        // Closing goes through the popup's own button, so the key runs the same handler as a tap
        // on it.
        part->invokeButtonEvent(button);
        return true;
    }
    return false;
}

// A running sequence name means the part is still animating. A part without an animation manager
// counts as at rest, so the key can still close it.
bool EventTopScreenBase::isInTimeline(PartsBase& part) {
    engine::LayoutAnimationManager* manager = part.getAnimationManager();
    return manager && manager->getRunningSequenceName();
}
