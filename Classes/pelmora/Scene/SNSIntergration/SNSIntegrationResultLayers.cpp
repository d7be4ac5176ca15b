/*
 * Shows the closing popups of the two account flows and leads on from their buttons. The restore
 * result asks for a release clear, shows the account taken over and goes on to SCENE_APP_TOP. The
 * linking result picks one of two popups by the reward flag, and both leave through
 * backToPreviousScene.
 */
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationResultLayers.h"

#include "Classes/pelmora/Config/ConfigChangeDeviceRelease.h"
#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SNSIntegrationParameters.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSPleasePopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
using cnlang::lang;
} // namespace

RestoreAccountResultLayer* RestoreAccountResultLayer::create() {
    return engine::createAutoreleased<RestoreAccountResultLayer>();
}

void RestoreAccountResultLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    ConfigChangeDeviceRelease* release = ConfigChangeDeviceRelease::getInstance();
    // Nobody waits for this answer: clearing the delegate first also drops one set by an earlier
    // user of the shared instance, so the end of the request is not reported to another screen.
    release->setDelegate(nullptr);
    release->sendTo(ConfigChangeDeviceRelease::API_CLEAR, false, false);
    ChangeDeviceSuccessPopup* popup = ChangeDeviceSuccessPopup::createPopup();
    if (popup) {
        if (sceneParameter) {
            popup->setNickName(sceneParameter->nickname);
            popup->setLevel(sceneParameter->lv);
            popup->setCoins(sceneParameter->coin);
        }
        popup->setCallBackOnStart([](ChangeDeviceSuccessPopup* p) {
            play("11001");
            p->close();
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        });
        // Back is answered with nothing, which leaves the start button as the callback that leads
        // on.
        popup->setCallBackOnBack([](ChangeDeviceSuccessPopup*) {});
        viewCustomPopup(popup, "24ChangeDeviceSuccessPopup");
    }
    // Stands outside the popup branch, so the agreement is saved even when no popup could be
    // created.
    ConfigTerms::getInstance()->saveAgreeTerms();
}

SNSIntegrationResultLayer* SNSIntegrationResultLayer::create() {
    return engine::createAutoreleased<SNSIntegrationResultLayer>();
}

void SNSIntegrationResultLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With the flag set, a plain one-button popup with text 00319 is enough. A false flag or a
    // missing parameter goes on to SNSSuccessPopup.
    if (sceneParameter && sceneParameter->isReceiveReward) {
        viewSingleButtonPopup(lang("00319"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                                  backToPreviousScene();
                              }),
                              "");
        return;
    }
    SNSSuccessPopup* popup = SNSSuccessPopup::createPopup();
    if (!popup) return;
    popup->setCallBackOnOk([this](SNSSuccessPopup* p) {
        play("11001");
        p->close();
        backToPreviousScene();
    });
    viewCustomPopup(popup, "15SNSSuccessPopup");
}

void SNSIntegrationResultLayer::backToPreviousScene() {
    ApplicationManager* app = ApplicationManager::getInstance();
    // The lookup hands back an entry, not a pointer, so comparing its type tells whether the
    // takeover screen is really in the history. If it is, the player returns to it as a parent;
    // otherwise the way leads to SCENE_TOP_PAGE.
    if (app->getSceneInfoStackById(SCENE_TAKEOVER_INTEGRATED_TOP).sceneType ==
        SCENE_TAKEOVER_INTEGRATED_TOP) {
        app->backToParentSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
        return;
    }
    app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
}
