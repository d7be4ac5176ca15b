/*
 * Shows two popups around linking an SNS account and hands their button presses back to the
 * opener. createPopup reads the layout, which binds nodes and handlers by name; onEnter then fills
 * in the reward, and each press goes through run to the callback stored for it. Nothing here
 * closes a popup after a press: that is left to the callback. A callback that was not set makes
 * its button do nothing.
 */
#include "Classes/pelmora/parts/SNSIntegration/SNSPleasePopup.h"

#include <string>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

// Gives null, with the layout name logged, both when nothing loads and when the loaded root is
// another class, so callers must check the result. initPopup runs only on a popup of the right
// type.
template <class Self> Self* SNSPopupBase<Self>::readPopup(const char* layout) {
    auto* popup = dynamic_cast<Self*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as its popup", layout);
        return nullptr;
    }
    popup->initPopup();
    return popup;
}

template <class Self> void SNSPopupBase<Self>::run(const Callback& callback) {
    if (!callback) return;
    // The action may remove the popup from the scene and so drop the last reference; this one
    // keeps it alive until the call returns.
    engine::RefPtr<Self> keep(static_cast<Self*>(this));
    // `callback` refers to a member of the popup, so an action that sets a new callback would
    // replace the function while it runs; the copy is unaffected.
    Callback f = callback;
    f(static_cast<Self*>(this));
}

SNSPleasePopup* SNSPleasePopup::create() {
    return engine::createAutoreleased<SNSPleasePopup>();
}

SNSPleasePopup* SNSPleasePopup::createPopup() {
    return readPopup(kLayout);
}

// A node of another class leaves the member null yet still counts as bound, hence the null checks
// in onEnter.
bool SNSPleasePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "_rewardText") {
        _rewardText = dynamic_cast<engine::Label*>(node);
        return true;
    }
    if (n == "_rewardIcon") {
        _rewardIcon = dynamic_cast<engine::Sprite*>(node);
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler SNSPleasePopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    // The table sits inside the member function, where the private onClickedTermsButton can be
    // named.
    static constexpr handlertable::Button<SNSPleasePopup> kButtons[] = {
        {"onClickedOkButton", &SNSPleasePopup::onClickedOkButton},
        {"onClickedCancelButton", &SNSPleasePopup::onClickedCancelButton},
        {"onClickedTermsButton", &SNSPleasePopup::onClickedTermsButton},
    };
    return handlertable::find(kButtons, name);
}

void SNSPleasePopup::onEnter() {
    PelmoraPopupBase::onEnter();
    const ConfigChangeDeviceStatus::SnsReward& reward =
        ConfigChangeDeviceStatus::getInstance()->getSnsReward();
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    if (_rewardText)
        _rewardText->setString(
            texts->getCNLang("01732") +
            PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(reward.objectType),
                                                              reward.count, reward.objectId, "", false) +
            texts->getCNLang("01733"));
    if (_rewardIcon) {
        const std::string path = PelmoraResourceUtil::getObjectImagePath(
            static_cast<GameObjectType>(reward.objectType), reward.objectId);
        // This sprite serves only to load the texture; if it cannot be made, the icon keeps the
        // picture it had.
        if (engine::Sprite* image = engine::Sprite::create(path))
            _rewardIcon->setTexture(image->getTexture());
    }
}

void SNSPleasePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    run(callBackOnOk);
}

void SNSPleasePopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    run(callBackOnCancel);
}

void SNSPleasePopup::onClickedTermsButton(engine::Ref*, unsigned int) {
    run(callBackOnTerms);
}

SNSSuccessPopup* SNSSuccessPopup::create() {
    return engine::createAutoreleased<SNSSuccessPopup>();
}

SNSSuccessPopup* SNSSuccessPopup::createPopup() {
    return readPopup(kLayout);
}

engine::SEL_CCControlHandler SNSSuccessPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<SNSSuccessPopup> kButtons[] = {
        {"onClickedOkButton", &SNSSuccessPopup::onClickedOkButton},
    };
    return handlertable::find(kButtons, name);
}

void SNSSuccessPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    run(callBackOnOk);
}
