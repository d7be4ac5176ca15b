/*
 * Runs the shared buttons of the list filters on a parameter it does not hold itself. Handlers
 * reach the subclass's copy through nameField, sortField and orderField, which return references,
 * so an assignment changes the copy directly. Each change is followed by updateView, which the
 * subclass supplies; drawCommon draws the shared part from the same fields. The name picker
 * answers later through a callback that takes the same path.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutSearchPopupBase.h"

#include <cstring>

#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"

namespace {
void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

engine::SEL_CCControlHandler HideoutSearchPopupCommon::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    using P = HideoutSearchPopupCommon;
    static constexpr handlertable::Button<P> kButtons[] = {
        {"pressedDecision:", &P::pressedDecision},
        {"pressedCancel:", &P::pressedCancel},
        {"pressedReset:", &P::pressedReset},
        {"pressedPrinceName:", &P::pressedPrinceName},
        {"pressedPrinceNameSort:", &P::pressedPrinceNameSort},
        {"pressedAsc:", &P::pressedAsc},
        {"pressedDesc:", &P::pressedDesc},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutSearchPopupCommon::onNodeLoaded() {
    // Keeps the layout's own text before drawCommon overwrites the label. It must run before the
    // first draw, or an empty name would show an empty label.
    if (auto* label = dynamic_cast<engine::Label*>(getObject("_princeNameButtonLabel")))
        _defaultPrinceNameText = label->getString();
}

void HideoutSearchPopupCommon::pressedReset(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    se("11002");
    resetParameter();
    updateView();
}

void HideoutSearchPopupCommon::pressedPrinceName(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    se("11001");
    HideoutPrinceNameSearchPopup* names = HideoutPrinceNameSearchPopup::createFromCcb();
    engine::Node* parent = getParent();
    // Without a parent there is nowhere to put the picker, so the name stays as it was.
    if (!names || !parent) return;
    // The picker's callback holds a counted reference, so this popup and the parameter behind
    // nameField stay alive until that callback is let go.
    engine::RefPtr<HideoutSearchPopupCommon> self(this);
    names->_callbackOnClose = [self](const std::string& name) {
        self->nameField() = name;
        self->updateView();
    };
    names->setDefaultSelectedName(nameField());
    parent->addChild(names, getLocalZOrder());
    names->open();
}

void HideoutSearchPopupCommon::pressedPrinceNameSort(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    se("11001");
    // Key 0 is the prince name and starts ascending. Pressing it again also sets ascending,
    // whatever order was chosen before.
    sortField() = 0;
    orderField() = true;
    updateView();
}

// For the subclass's own sort button: the input check, the sound and the redraw are all done here.
// If key 1 was turned to ascending, choosing it again puts it back to descending.
void HideoutSearchPopupCommon::chooseSecondSort(unsigned int event) {
    if (!isAllowInput(event)) return;
    se("11001");
    orderField() = false;
    sortField() = 1;
    updateView();
}

void HideoutSearchPopupCommon::pressedAsc(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    se("11001");
    // Only the direction changes; the sort key stays.
    orderField() = true;
    updateView();
}

void HideoutSearchPopupCommon::pressedDesc(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    se("11001");
    orderField() = false;
    updateView();
}

void HideoutSearchPopupCommon::drawCommon(const char* secondSortMarker) {
    const std::string& name = nameField();
    // An empty name means no name filter is chosen: the label returns to the layout's text and the
    // button to its other picture.
    setText("_princeNameButtonLabel", name.empty() ? _defaultPrinceNameText : name);
    setBtnimg("_princeNameButton", name.empty() ? "images/ui/btn_00255.png" : "images/ui/btn_00254.png");
    // The markers exclude each other: sort 0 lights the name's, sort 1 the one the subclass names.
    // Another value would light neither.
    setNodeVisible("_princeNameSortOn", sortField() == 0);
    setNodeVisible(secondSortMarker, sortField() == 1);
    setNodeVisible("_ascOnSprite", orderField());
    setNodeVisible("_descOnSprite", !orderField());
}
