/*
 * Binds the layout's cover and touch button, and lets one touch through to the owner's callback.
 * The button is off from the moment the node enters the scene, so setDummyBtnTouchEnable(true) has
 * to follow onEnter before a touch can count.
 */
#include "Classes/pelmora/parts/missionPanel/MissionClearEffectParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

MissionClearEffectParts* MissionClearEffectParts::create() {
    return engine::createAutoreleased<MissionClearEffectParts>();
}

MissionClearEffectParts::~MissionClearEffectParts() = default;

bool MissionClearEffectParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // A node of the wrong type is reported and leaves the member null, yet the name still counts
    // as handled. The other methods therefore test both members before use.
    if (target == this && name) {
        const std::string n(name);
        auto report = [&] {
            layoutmembers::reportAssertion("Classes/pelmora/parts/missionPanel/MissionClearEffectParts",
                                           __LINE__);
        };
        if (n == "_colorNode") {
            _colorNode = dynamic_cast<engine::LayerColor*>(node);
            if (!_colorNode) report();
            return true;
        }
        if (n == "_dummyTouchBtn") {
            _dummyTouchBtn = dynamic_cast<engine::ControlButton*>(node);
            if (!_dummyTouchBtn) report();
            return true;
        }
    }
    // Other members stay out of the name map.
    return CoreCCBNode::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler MissionClearEffectParts::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const char* name) {
    static constexpr handlertable::Button<MissionClearEffectParts> kButtons[] = {
        {"onClickedDummyTouchBtn", &MissionClearEffectParts::onClickedDummyTouchBtn},
    };
    // Only the table is searched; the base class is not asked about other names.
    return handlertable::find(kButtons, name);
}

void MissionClearEffectParts::onEnter() {
    PartsBase::onEnter();
    if (_colorNode) _colorNode->setIgnoreAnchorPointForPosition(false);
    // Runs on each entry, so an effect put back into a scene starts with its touch off again.
    setDummyBtnTouchEnable(false);
}

void MissionClearEffectParts::setDummyBtnTouchEnable(bool enable) {
    if (_dummyTouchBtn) _dummyTouchBtn->setEnabled(enable);
}

void MissionClearEffectParts::onClickedDummyTouchBtn(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Switched off before the callback runs, so a quick second touch cannot report twice. With a
    // callback set it stays off until setDummyBtnTouchEnable(true); without one it is switched on
    // again below.
    if (button) button->setEnabled(false);
    if (_onTouch) {
        // Nothing of this object is used after the call, so the callback may remove the effect.
        _onTouch(this);
        return;
    }
    if (button) button->setEnabled(true);
}
