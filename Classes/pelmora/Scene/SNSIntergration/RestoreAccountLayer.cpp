/*
 * Opens the restore portal in a login window once the entry transition has ended, then acts on the
 * outcome held in resultCode. scheduleResult puts restoreResult off by kResultDelay; restoreResult
 * either switches the saved data to the restored account and shows the result screen, or shows a
 * popup with the reason.
 */
#include "Classes/pelmora/Scene/SNSIntergration/RestoreAccountLayer.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SNSIntegrationParameters.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

const std::string& RestoreAccountLayer::kPortal = reqpath::RestoreAccountLayer::url;

RestoreAccountLayer* RestoreAccountLayer::create() {
    return engine::createAutoreleased<RestoreAccountLayer>();
}

void RestoreAccountLayer::onEnter() {
    SNSWebViewLayer::onEnter();
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void RestoreAccountLayer::onEnterTransitionDidFinish() {
    SNSWebViewLayer::onEnterTransitionDidFinish();
    openLoginWindow(kPortal.c_str());
}

void RestoreAccountLayer::onExit() {
    SNSWebViewLayer::onExit();
    removeOutcomeListeners();
}

void RestoreAccountLayer::scheduleResult() {
    scheduleOnce(schedule_selector(RestoreAccountLayer::restoreResult), kResultDelay);
}

void RestoreAccountLayer::restoreResult(float) {
    // A success code alone is not enough, because the id is about to be saved as the user key. An
    // outcome whose id does not pass becomes kCodeError, so it skips the success branch below and
    // no saved data is touched.
    if (resultCode == kCodeSuccessRestore && !isRestorableAccountId(accountId)) {
        engine::log(engine::LogLevel::Warn,
                    "RestoreAccountLayer: restore outcome without a valid account id");
        resultCode = kCodeError;
    }
    if (resultCode == kCodeSuccessRestore) {
        RestoreAccountResultLayerParameter parameter(false, lv, coin, nickname, accountId);
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        // The previous account stays at hand until the restored one has logged in: erasing the
        // settings first would lose it for good if that login fails.
        PlatformUtils::keepUserKeyBackup();
        engine::UserDefault::getInstance()->removeAllEntries();
        // Saved after the wipe, so the wipe cannot take the restored id with it.
        PlatformUtils::saveUserKeyData(accountId, PlatformUtils::getUUID());
        PlatformUtils::loadUserKeyData();
        ApplicationManager::getInstance()->changeScene(SCENE_RESTORE_ACCOUNT_RESULT, parameter);
        return;
    }
    // Codes without a message of their own fall through to the last one: kCodeSameAccount gives
    // 00313, while the kCodeError set above gives 00314.
    const char* message = resultCode == kCodeNotFoundBackup ? "00312"
                          : resultCode == kCodeSameAccount  ? "00313"
                                                            : "00314";
    showBackPopup(message);
}
