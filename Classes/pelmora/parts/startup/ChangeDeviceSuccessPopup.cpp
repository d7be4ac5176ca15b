/*
 * Fills a popup with the nickname, level and coins its setters stored and passes button presses on
 * to the opener. The layout first binds the labels by name and finds the click handlers in a
 * table; onEnter then writes the stored values into whichever labels were bound. Each click
 * handler calls its callback with the popup itself and does not close it, so closing is left to
 * the callback.
 */
#include "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/ui/Control.h"

namespace {
constexpr unsigned int kUpInside = static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE);
}

ChangeDeviceSuccessPopup* ChangeDeviceSuccessPopup::createPopup() {
    return startuppopup::createFromLayout<ChangeDeviceSuccessPopup>(kLayout);
}

ChangeDeviceSuccessPopup::~ChangeDeviceSuccessPopup() {
    startup::releaseMember(_titleLabel);
    startup::releaseMember(_rank);
    startup::releaseMember(_stone);
}

void ChangeDeviceSuccessPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // With the layout text " joined" and the nickname "Ann" the label becomes "Ann joined".
    // Without the kept copy a second entry would read that result back and show "AnnAnn joined".
    if (_titleLabel) {
        // The layout's own text follows the nickname, however often the popup enters.
        if (!_titleTextTaken) _titleText = _titleLabel->getString();
        _titleTextTaken = true;
        _titleLabel->setString(_nickName + _titleText);
    }
    if (_rank) _rank->setString(std::to_string(_level));
    if (_stone) _stone->setString(PartsBaseObj::longToStringWithComma(_coins, false));
}

void ChangeDeviceSuccessPopup::onClickedStartButton(engine::Ref*, unsigned int event) {
    // Other control events reach this handler without counting as a press. The callback is tested
    // too, because calling an empty std::function throws.
    if (event == kUpInside && _onStart) _onStart(this);
}

void ChangeDeviceSuccessPopup::onClickedBackButton(engine::Ref*, unsigned int event) {
    if (event == kUpInside && _onBack) _onBack(this);
}

bool ChangeDeviceSuccessPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    // The name is tested before strcmp sees it, since strcmp must not be given a null pointer.
    if (target == this && name) {
        engine::Label** slot = std::strcmp(name, "_titleLabel") == 0 ? &_titleLabel
                               : std::strcmp(name, "_rank") == 0     ? &_rank
                               : std::strcmp(name, "_stone") == 0    ? &_stone
                                                                     : nullptr;
        if (slot) {
            // A failed bind is reported, but the name still counts as handled and is not offered
            // to the base class.
            if (!startup::bindMember(*slot, node))
                layoutmembers::reportAssertion(kSource, __LINE__, __func__);
            return true;
        }
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler ChangeDeviceSuccessPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* name) {
    static constexpr handlertable::Button<ChangeDeviceSuccessPopup> kButtons[] = {
        {"onClickedStartButton", &ChangeDeviceSuccessPopup::onClickedStartButton},
        {"onClickedBackButton", &ChangeDeviceSuccessPopup::onClickedBackButton},
    };
    return handlertable::find(kButtons, name);
}
