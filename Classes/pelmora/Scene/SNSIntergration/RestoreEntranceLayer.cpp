/*
 * Offers the ways to restore an account and lets a single press through. The three buttons and the
 * back road all pass accept() first. The password and support buttons change the scene at once,
 * while the other two roads finish in a callback: the SNS button in eventConnectionEnd once its
 * status request ends, back in notifyCaptionEndComplete once the caption has gone.
 */
#include "Classes/pelmora/Scene/SNSIntergration/RestoreEntranceLayer.h"

#include <cstdlib>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/navigation/HelpFaqTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/ui/ControlButton.h"

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

RestoreEntranceLayer* RestoreEntranceLayer::create() {
    return engine::createAutoreleased<RestoreEntranceLayer>();
}

// Only the first two numbers count, and a missing one is taken as 0. "2.4.9" gives 2 and 4 and
// shows the button, "2.5.0" and "3.0" hide it, and an empty version reads as 0.0 and shows it.
bool RestoreEntranceLayer::showsSupportButton(const std::string& version) {
    const std::vector<std::string> pieces = PlatformUtils::split(version, '.');
    const int major = pieces.empty() ? 0 : std::atoi(pieces[0].c_str());
    const int minor = pieces.size() < 2 ? 0 : std::atoi(pieces[1].c_str());
    return !(major > 2 || (major == 2 && minor > 4));
}

// A layout without this node leaves _nodeSupport null, which is why onEnter tests it before
// setting its visibility.
bool RestoreEntranceLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (name && std::string(name) == "_nodeSupport") {
        _nodeSupport = node;
        return true;
    }
    return false;
}

engine::SEL_CCControlHandler RestoreEntranceLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<RestoreEntranceLayer> kButtons[] = {
        {"onClickedSNSButton", &RestoreEntranceLayer::onClickedSNSButton},
        {"onClickedPasswordButton", &RestoreEntranceLayer::onClickedPasswordButton},
        {"onClickedSupportButton", &RestoreEntranceLayer::onClickedSupportButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void RestoreEntranceLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return; // a wrapper of a layout the base read itself: no caption of its own
    setCaption(SCENE_RESTORE_ENTRANCE, false, this);
    if (_nodeSupport) _nodeSupport->setVisible(showsSupportButton(PlatformUtils::getVersionString()));
}

void RestoreEntranceLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// One flag serves the buttons and the back road, so the first press wins whichever it was: a back
// press while the status request is running does nothing. No method here clears the flag again.
bool RestoreEntranceLayer::accept() {
    if (isButtonPressed) return false;
    isButtonPressed = true;
    return true;
}

void RestoreEntranceLayer::onClickedSNSButton(engine::Ref*, unsigned int) {
    if (!accept()) return;
    play("11001");
    ConfigChangeDeviceStatus* status = ConfigChangeDeviceStatus::getInstance();
    // The delegate is set before sending, so the end of the request comes back to this layer. The
    // scene stays as it is until then.
    status->setDelegate(this);
    status->sendTo(ConfigChangeDeviceStatus::API_PATH, false, false);
}

void RestoreEntranceLayer::onClickedPasswordButton(engine::Ref*, unsigned int) {
    if (!accept()) return;
    play("11001");
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_CHANGE_DEVICE_CHECK, nullptr));
}

void RestoreEntranceLayer::onClickedSupportButton(engine::Ref*, unsigned int) {
    if (!accept()) return;
    play("11001");
    // Support without menus: help returns here, the FAQ top hands the choice on.
    ConfigHelp::getInstance()->setHelpConfig("30", SCENE_RESTORE_ENTRANCE, false, false);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_HELP_FAQ_TOP, new HelpFaqTopLayerParameter(false)));
}

// The arguments are not looked at, as the status request is the only one this layer sends.
void RestoreEntranceLayer::eventConnectionEnd(std::string, engine::Ref*) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_RESTORE_ACCOUNT, nullptr));
}

// Only starts the caption's way out; the scene changes when the caption reports its end. The
// argument is unused, so the back key can pass null.
void RestoreEntranceLayer::pressedBack(Caption*) {
    if (!accept()) return;
    hideCaption();
    play("11002");
}

// An open popup takes the back key for itself. That path does not go through accept(), so the next
// back key can still leave the screen.
void RestoreEntranceLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void RestoreEntranceLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void RestoreEntranceLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager::getInstance()->changePreviousScene();
}
