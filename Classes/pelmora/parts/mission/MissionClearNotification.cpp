/*
 * Turns the two mission-cleared flags held by ConfigReward into a notice on the host layer, then
 * resumes the host's flow. The module is stored in the layer's module map under a fixed name, and
 * the static helpers find it there. Showing a notice clears its flag and keeps the host's next
 * step; the button or the back key closes the notice and runs that step.
 */
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"

#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/CommonPopupSound.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/mission/MissionClearMessagePopup.h"

MissionClearNotification* MissionClearNotification::installOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    if (auto* module = findOn(layer)) return module;
    auto* module = new MissionClearNotification();
    layer->layerModules[kModuleName] = module;
    module->init(layer);
    return module;
}

MissionClearNotification* MissionClearNotification::findOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    // The cast also gives null when the name holds a module of another type.
    return it == layer->layerModules.end() ? nullptr : dynamic_cast<MissionClearNotification*>(it->second);
}

bool MissionClearNotification::showAnyOn(PelmoraCoreLayer* layer, const std::function<void()>& next) {
    MissionClearNotification* module = findOn(layer);
    if (!module) return false;
    // The second notice is tried only if the first returns false, so one call shows at most one;
    // the other flag stays set for a later call.
    return module->showNotificationPopup(MEET_PRINCE, next) ||
           module->showNotificationPopup(PRINCE_MEMORIES, next);
}

bool MissionClearNotification::keyBackClickedOn(PelmoraCoreLayer* layer, engine::Event* event) {
    MissionClearNotification* module = findOn(layer);
    return module && module->keyBackClicked(event);
}

bool MissionClearNotification::showNotificationPopup(int type, std::function<void()> callback) {
    ConfigReward* reward = ConfigReward::getInstance();
    const bool meetPrince = type == MEET_PRINCE;
    if (!(meetPrince ? reward->getMeetPrinceCompFlg() : reward->getPrinceMemoriesCompFlg())) return false;
    // Checked before the flag is cleared, so a module without a layer does not use up the
    // announcement.
    if (!m_layer) return false;
    // Cleared before the notice is shown, so when the next step asks again it does not meet the
    // same mission.
    if (meetPrince)
        reward->setMeetPrinceCompFlg(false);
    else
        reward->setPrinceMemoriesCompFlg(false);
    const std::string text = CCINIParserManager::getInstance()->getCNLang(meetPrince ? "02311" : "02312");
    _callback = std::move(callback);

    MissionClearMessagePopup* popup = MissionClearMessagePopup::createFromFile();
    // Nothing shown: the host goes on with its next step at once.
    if (!popup) return false;
    // The back key handler finds the open notice by this name.
    popup->setName(kPopupName);
    popup->setDispData(text);
    // The closure is kept by the popup itself, so it holds a plain pointer; a counted reference
    // would keep the popup alive through its own callback. The module must outlive the notice.
    popup->setCallbackOnButton([this, popup] {
        commonpopup::playCue("11001");
        popup->close();
        runCallback();
    });
    m_layer->addChild(popup, kPopupZOrder);
    popup->open();
    return true;
}

bool MissionClearNotification::keyBackClicked(engine::Event*) {
    if (!m_layer) return false;
    auto* popup = dynamic_cast<MissionClearMessagePopup*>(m_layer->getChildByName(kPopupName));
    if (!popup) return false;
    // A notice already closing has run its step; the key is still its own.
    if (popup->getState() == PelmoraPopupBase::kClosing) return true;
    commonpopup::playCue("11002");
    popup->close();
    runCallback();
    return true;
}

void MissionClearNotification::runCallback() {
    // Run a copy: the host's step may show the next notice, which replaces the stored
    // callback while it is still running and would free the closure under itself.
    std::function<void()> step = _callback;
    if (step) step();
}
