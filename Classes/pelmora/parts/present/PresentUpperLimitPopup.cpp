#include "Classes/pelmora/parts/present/PresentUpperLimitPopup.h"

#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"

PresentUpperLimitPopup* PresentUpperLimitPopup::createFromFile() {
    auto* popup = dynamic_cast<PresentUpperLimitPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the upper limit popup", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

engine::SEL_CCControlHandler PresentUpperLimitPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    if (target == this && name) {
        if (std::string(name) == "onClickedOkButton")
            return cccontrol_selector(PresentUpperLimitPopup::onClickedOkButton);
        if (std::string(name) == "onClickedCancelButton")
            return cccontrol_selector(PresentUpperLimitPopup::onClickedCancelButton);
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}
