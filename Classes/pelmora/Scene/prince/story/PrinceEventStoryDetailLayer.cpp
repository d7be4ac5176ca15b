/*
 * Shows the story groups of one event and opens the reader on the stories of a touched group.
 * Entering builds the list hidden, and it appears only after the icon loader has called back.
 * Every way out stores its scene change in _pendingAction and hides the caption;
 * notifyCaptionEndComplete then runs the stored action. The event id is static, so a new layer can
 * show the same event again.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryDetailLayer.h"

#include <string>

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/logic/EventStoryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"

// If event 7 was shown and the reader returns to a newly created layer without a parameter, this
// is still 7.
int PrinceEventStoryDetailLayer::_eventId = 0;

PrinceEventStoryDetailLayer* PrinceEventStoryDetailLayer::create() {
    return engine::createAutoreleased<PrinceEventStoryDetailLayer>();
}

PrinceEventStoryDetailLayer::PrinceEventStoryDetailLayer() : _iconLoader(new QuestIconLoader()) {}

PrinceEventStoryDetailLayer::~PrinceEventStoryDetailLayer() {
    // Gives back the reference taken by new in the constructor.
    _iconLoader->release();
}

void PrinceEventStoryDetailLayer::setSceneParameter(PrinceEventStoryDetailLayerParameter* parameter) {
    if (!parameter) return;
    _sceneParameter = parameter;
    _eventId = parameter->eventId;
}

bool PrinceEventStoryDetailLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                            engine::Node* node) {
    // Only the list area is claimed; false reports any other name as not handled here.
    if (!name || std::string(name) != "_listView") return false;
    _listView = node;
    return true;
}

void PrinceEventStoryDetailLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PrinceEventStoryDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    princestory::showMenusLeavingByCaption(this, _pendingAction);
    setCaption(SCENE_PRINCE_EVENT_STORY_DETAIL, true, this);
    if (caption) caption->setCaptionName(MEventGroupDao::selectById(_eventId).eventName);
    engine::Node* area = _listView.get();
    // Entering again with the list already built keeps it and does not load the icons a second
    // time.
    if (!area || _storyGroupList) return;
    std::vector<MEventStoryGroup> groups = princestory::findGroups(_eventId);
    _storyGroupList = ListboxView<MEventStoryGroup>::create(area->getContentSize());
    if (!_storyGroupList) return;
    _storyGroupList->setCellLoader(
        []() -> ListboxCell<MEventStoryGroup>* { return PrinceEventStoryListItem::createFromFile(); });
    _storyGroupList->setCallbackOnCellTouched(
        [this](long long, MEventStoryGroup group) { touchGroup(group); });
    _storyGroupList->setRows(groups);
    _storyGroupList->setCellCount(static_cast<long long>(groups.size()));
    _storyGroupList->setVisible(false);
    area->addChild(_storyGroupList);
    // The callback may come after the scene has let go of the layer; the counted reference keeps
    // the layer alive for it.
    engine::RefPtr<PrinceEventStoryDetailLayer> self(this);
    _iconLoader->load(groups, [self] {
        self->_storyGroupList->reloadData();
        self->_storyGroupList->showList();
        self->hideLoadingLayer(0, 0);
    });
    // Asked after load, because the callback may already have run by then. A loading layer shown
    // at that point would have nothing left to hide it.
    if (_iconLoader->isBusy()) showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

void PrinceEventStoryDetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

bool PrinceEventStoryDetailLayer::touchGroup(const MEventStoryGroup& group) {
    if (!EventStoryLogic::isReadbleStory(group)) return false;
    const std::vector<std::int64_t> stories = princestory::storiesOf(group);
    // A readable group without stories has nothing to read: the reader would open on no story.
    if (stories.empty()) {
        engine::log(engine::LogLevel::Warn,
                    "PrinceEventStoryDetailLayer: group %d of event %d has no stories",
                    group.eventStoryGroupId, group.eventId);
        return false;
    }
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ScenarioSecondLayerParameter parameter;
    // For stories 11, 12 and 13 the reader starts at 11 and gets all three as its list, the first
    // included.
    parameter.storyId = stories.front();
    parameter.nextSceneType = SCENE_PRINCE_EVENT_STORY_DETAIL;
    parameter.storyIds = stories;
    // Captures a copy, as the local parameter is gone when the caption has finished hiding.
    _pendingAction = [parameter] {
        ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
    };
    hideCaption();
    return true;
}

void PrinceEventStoryDetailLayer::keyBackClicked(engine::Event*) {
    // An open popup takes the back key first; the screen is left only when there was none to
    // close.
    if (!princestory::closeOpenPopupOnBack(this, true)) pressedBack(nullptr);
}

void PrinceEventStoryDetailLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    _pendingAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
    // The list is null when the layout had no list area.
    if (_storyGroupList) _storyGroupList->hideList();
}

void PrinceEventStoryDetailLayer::notifyCaptionStartComplete(Caption*) {
    // The caption takes input only after its entry animation has ended.
    setCaptionEnable(true);
}

void PrinceEventStoryDetailLayer::notifyCaptionEndComplete(Caption*) {
    // Empty when the caption ends without a touch, menu or back press having stored an action;
    // then nothing happens.
    if (_pendingAction) _pendingAction();
}
