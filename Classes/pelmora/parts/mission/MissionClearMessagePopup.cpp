/*
 * Loads a one-button notice from its layout, binds the message label while the layout is being
 * read and lets the caller set the text. Opening, closing and the button come from the base class.
 */
#include "Classes/pelmora/parts/mission/MissionClearMessagePopup.h"

#include <string>

#include "engine/2d/Label.h"
#include "engine/base/Log.h"

MissionClearMessagePopup* MissionClearMessagePopup::create() {
    return engine::createAutoreleased<MissionClearMessagePopup>();
}

MissionClearMessagePopup* MissionClearMessagePopup::createFromFile() {
    // The base loader returns its own type; the cast turns a layout with a different root into
    // null, which is logged and passed on to the caller.
    auto* popup =
        dynamic_cast<MissionClearMessagePopup*>(PelmoraSingleButtonPopupBase::createFromFile(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "%s cannot be read as a mission notice", kLayout);
    return popup;
}

static const layoutmembers::Contract* membersOfMissionClearMessagePopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("clearMessageLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/mission/MissionClearMessagePopup",
                                                   kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kMissionClearMessagePopupRegistered =
    registerMemberContract<MissionClearMessagePopup>(&membersOfMissionClearMessagePopup);

bool MissionClearMessagePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    // The base call must come first, because getObject below looks up what that call has recorded.
    const bool taken = PelmoraSingleButtonPopupBase::onAssignCCBMemberVariable(target, name, node);
    // The member table has checked its kind: one of another kind is reported and left unset.
    if (name && std::string(name) == "clearMessageLabel")
        _clearMessageLabel = dynamic_cast<engine::Label*>(getObject(name));
    return taken;
}

void MissionClearMessagePopup::setDispData(const std::string& text) {
    // Without a bound label the text is dropped and the notice still works.
    if (_clearMessageLabel) _clearMessageLabel->setString(text);
}
