/*
 * Sends the edited support choice, handles the answer and leads back to the previous screen.
 * sendSupportUpdate creates the request and makes this layer its delegate. A good reply calls
 * saved() and leaves after a short delay, a refusal shows its message, and a connection error goes
 * on to PelmoraCoreLayer. The request is held until the destructor, and its mere presence blocks a
 * second send.
 */
#include "Classes/CN/support/SupportEditLayerBase.h"

#include "Classes/pelmora/Config/ConfigSupportUpdate.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/Control.h"

SupportEditLayerBase::~SupportEditLayerBase() {
    dropSaveRequest();
}

void SupportEditLayerBase::dropSaveRequest() {
    if (!supportUpdate) return;
    // Detached before the release, because another holder may keep the request alive after this
    // layer is gone.
    if (supportUpdate->getDelegate() == this) supportUpdate->setDelegate(nullptr);
    supportUpdate->release();
    supportUpdate = nullptr;
}

void SupportEditLayerBase::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

bool SupportEditLayerBase::sendSupportUpdate(std::int64_t userCardId, std::int64_t userMemoryPieceId,
                                             engine::Ref* okButton) {
    if (supportUpdate) return false;
    // A null or foreign sender becomes null here and the request is still sent, just without a
    // button to switch off.
    okControl = dynamic_cast<engine::Control*>(okButton);
    if (okControl) okControl->setEnabled(false);
    supportUpdate = engine::createAutoreleased<ConfigSupportUpdate>();
    // The new object is autoreleased, so without this reference it could vanish before the reply.
    // dropSaveRequest gives the reference back.
    supportUpdate->retain();
    supportUpdate->setDelegate(this);
    supportUpdate->userCardId = userCardId;
    supportUpdate->userMemoryPieceId = userMemoryPieceId;
    supportUpdate->sendTo(reqpath::ConfigSupportUpdate::setAttrSupport, false, false);
    return true;
}

void SupportEditLayerBase::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (apiPath != reqpath::ConfigSupportUpdate::setAttrSupport) return;
    // A reply with a result code is a refusal, not a save: said with its message, OK stays off.
    if (auto* config = dynamic_cast<ConfigBase*>(request); config && config->getResultCode() != 0) {
        showRefusal(apiPath, config);
        return;
    }
    saved();
    // The layer leaves after 0.1 seconds instead of inside the reply, which is still being handled
    // here.
    scheduleOnce([this](float dt) { changePreviousScene(dt); }, kLeaveDelay, kLeaveKey);
}

void SupportEditLayerBase::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingConnect();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    // OK stays disabled and the request is kept for the error popup's retry: the player leaves
    // by the caption or the back key.
    setAllGlobalMenuEnable(true, false);
}

void SupportEditLayerBase::showRefusal(const std::string& apiPath, ConfigBase* config) {
    hideLoadingConnect();
    setAllGlobalMenuEnable(true, false);
    showMessage(getApiErrorMsg(apiPath, config->getResultCode(), config->getErrorCode()), langText("00868"));
}

void SupportEditLayerBase::showMessage(const std::string& message, const std::string& button) {
    viewSingleButtonPopup(message, button, engine::CallFunc::create([this] {
                              playSound("11001");
                              hidePopup(false);
                          }),
                          "");
}

void SupportEditLayerBase::changePreviousScene(float) {
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void SupportEditLayerBase::pressedBack(Caption*) {
    playSound("11002");
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void SupportEditLayerBase::chooseSupportCard(TUserSupport& support, std::int64_t& chosen,
                                             std::int64_t userCardId) {
    // With chosen at 0, picking card 12 appends an entry and makes 12 the chosen one. Picking 15
    // next finds the entry of 12 and rewrites it, so trying several cards does not lengthen the
    // list.
    if (chosen <= 0) {
        chosen = userCardId;
        TUserSupportCard entry;
        entry.userCardId = userCardId;
        support.cardList.push_back(entry);
        return;
    }
    for (TUserSupportCard& entry : support.cardList)
        if (entry.userCardId == chosen) {
            // Rewritten in place to keep the position, since SupportDeckTotalStatusNode pairs
            // cards and memory pieces by index.
            entry.userCardId = userCardId;
            chosen = userCardId;
            return;
        }
}
