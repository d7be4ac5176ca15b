/*
 * Opens the linking portal in a login window after the entry transition and, kResultDelay after
 * scheduleResult is called, acts on resultCode. Success leads to the result screen, and other
 * codes end in a popup.
 */
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationLayer.h"

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/logic/SNSIntegrationLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SNSIntegrationParameters.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

const std::string& SNSIntegrationLayer::kPortal = reqpath::SNSIntegrationLayer::url;

SNSIntegrationLayer* SNSIntegrationLayer::create() {
    return engine::createAutoreleased<SNSIntegrationLayer>();
}

void SNSIntegrationLayer::onEnter() {
    SNSWebViewLayer::onEnter();
    // Read on entry, before the login window opens, and kept in the member, so the result screen
    // is told the reward state as it stood before this linking.
    isReceiveReward = ConfigChangeDeviceStatus::getInstance()->getIsReceiveReward();
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void SNSIntegrationLayer::onEnterTransitionDidFinish() {
    SNSWebViewLayer::onEnterTransitionDidFinish();
    openLoginWindow(kPortal.c_str());
}

void SNSIntegrationLayer::onExit() {
    SNSWebViewLayer::onExit();
    removeOutcomeListeners();
}

void SNSIntegrationLayer::scheduleResult() {
    scheduleOnce(schedule_selector(SNSIntegrationLayer::integrateResult), kResultDelay);
}

void SNSIntegrationLayer::integrateResult(float) {
    hideLoadingLayer(0.2f, 0.2f); // the connecting layer of the login window
    if (resultCode == kCodeSuccessIntegrate) {
        SNSIntegrationLogic::updateLastTimeShowSnsRewardPopup();
        ApplicationManager::getInstance()->changeScene(SCENE_SNS_INTEGRATION_RESULT,
                                                       SNSIntegrationResultLayerParameter(isReceiveReward));
        return;
    }
    // Only kCodeAlreadyIntegrate has its own message, 00317; the remaining failures share 00318.
    showBackPopup(resultCode == kCodeAlreadyIntegrate ? "00317" : "00318");
}
