#include "Classes/pelmora/parts/mission/MissionClearMessagePopup.h"

#include <string>

#include "engine/2d/Label.h"
#include "engine/base/Log.h"

MissionClearMessagePopup* MissionClearMessagePopup::create() {
    return engine::createAutoreleased<MissionClearMessagePopup>();
}

MissionClearMessagePopup* MissionClearMessagePopup::createFromFile() {
    auto* popup =
        dynamic_cast<MissionClearMessagePopup*>(PelmoraSingleButtonPopupBase::createFromFile(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "%s cannot be read as a mission notice", kLayout);
    return popup;
}

bool MissionClearMessagePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (name && std::string(name) == "clearMessageLabel") {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label)
            engine::log(engine::LogLevel::Error,
                        "MissionClearMessagePopup: clearMessageLabel is not a label");
        _clearMessageLabel = label;
        return true;
    }
    return PelmoraSingleButtonPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void MissionClearMessagePopup::setDispData(const std::string& text) {
    if (_clearMessageLabel) _clearMessageLabel->setString(text);
}
