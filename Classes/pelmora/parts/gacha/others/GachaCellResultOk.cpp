/*
 * Ends a result list: setDispData stores the target scene and the list, onEnter takes over the
 * button's touches, and btnEvent changes the scene. The cell's listener hands a touch to the
 * button first and then to the list, so a drag that starts on the button can still scroll. The
 * list pointer is used for as long as touches arrive, so the list has to outlive them; null means
 * there is no list to forward to. The scene type and the current quest in ConfigQuest decide
 * whether the after-story comes first.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellResultOk.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

GachaCellResultOk* GachaCellResultOk::create() {
    return engine::createAutoreleased<GachaCellResultOk>();
}

GachaCellResultOk::~GachaCellResultOk() = default;

void GachaCellResultOk::setDispData(const char* text, int nextSceneType, engine::TableView* tableView) {
    if (text) setText("txt_ok", text);
    _tableView = tableView;
    _nextSceneType = nextSceneType;
}

void GachaCellResultOk::onEnter() {
    PartsBase::onEnter();
    auto* button = getObjectAs<engine::ControlButton>("btn_ok");
    if (!button) return;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The button's own listeners go, so a touch reaches it through the handlers below and not a
    // second time directly.
    dispatcher->removeEventListenersForTarget(button);
    // A cell a list takes off and puts back enters again: one listener, not one per entry.
    if (_touchListener) dispatcher->removeEventListener(_touchListener.get());
    _touchListener = touchforwarding::listenButton(this, dispatcher, this, true);
}

// A touch the button refuses is refused here too, and the listener then gets no later phase of it.
// The list hears of the start after the button has accepted.
bool GachaCellResultOk::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    auto* button = getObjectAs<engine::ControlButton>("btn_ok");
    if (!button || !button->onTouchBegan(touch, event)) return false;
    if (_tableView) _tableView->onTouchBegan(touch, event);
    return true;
}

void GachaCellResultOk::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_ok")) button->onTouchMoved(touch, event);
    if (_tableView) _tableView->onTouchMoved(touch, event);
}

void GachaCellResultOk::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_ok")) button->onTouchEnded(touch, event);
    if (_tableView) _tableView->onTouchEnded(touch, event);
}

void GachaCellResultOk::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_ok")) button->onTouchCancelled(touch, event);
    if (_tableView) _tableView->onTouchCancelled(touch, event);
}

void GachaCellResultOk::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // One press leaves the result; a release queued behind it is dropped.
    if (!button->isEnabled()) return;
    button->setEnabled(false);
    // These two targets can be preceded by the after-story. The scenario is given the target scene
    // type, because the step after it is no longer this cell's to make. Other targets open
    // directly.
    if (_nextSceneType == SCENE_PRINCE_CORRELATIVE_DETAIL || _nextSceneType == SCENE_QUEST_LIST) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        const MQuest& row = MQuestDao::selectById(quest->questId);
        if (quest->isPlayAfterScenario(row)) {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
                SCENE_SCENARIO_PLAY_TOP, new ScenarioLayerParameter(quest->getUserCardId(), _nextSceneType,
                                                                    row.questAfterStoryId, quest->questId)));
            return;
        }
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}
