/*
 * Keeps four category ticks as bits of one mask. onEnter loads the mask from PelmoraOptionManager
 * and shows the matching check sprites, toggle() changes a bit and its sprite together, and the
 * closing callback writes the mask back. Between those points the ticks live in this popup, where
 * getSelectFlg() reads them. The OK and cancel buttons just call their callbacks, so hiding the
 * popup is left to whoever set them.
 */
#include "Classes/pelmora/parts/present/PresentReceiveTogetherConfirmPopup.h"

#include <string>

#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/present/PresentReceiveTogetherConfirmPopup";
// The index is the category number and also the bit number: entry 0 belongs to mask value 1 and
// entry 3 to 8. Reordering the names would show stored choices on the wrong sprites.
constexpr const char* kCheckNames[4] = {"_selectPrinceSprite", "_selectFairySprite", "_selectTrainerSprite",
                                        "_selectItemSprite"};

// Returns true even for a node of the wrong type, because the name has been recognised and the
// base class need not look at it. The slot is then null, so users of the slots test them first.
template <class T> bool bind(engine::RefPtr<T>& slot, engine::Node* node, const char* name, int line) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(kSource, line);
    slot = typed;
    return true;
}

} // namespace

PresentReceiveTogetherConfirmPopup* PresentReceiveTogetherConfirmPopup::createFromFile() {
    auto* popup = dynamic_cast<PresentReceiveTogetherConfirmPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the receive-together confirmation",
                    kLayout);
        return nullptr;
    }
    popup->initPopup();
    // The first callback does nothing; the second does the work of closing.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([popup] {
                           // Kept alive until the mask is stored.
                           engine::RefPtr<PresentReceiveTogetherConfirmPopup> keep(popup);
                           popup->removeFromParent();
                           popup->saveSettings();
                       }));
    return popup;
}

bool PresentReceiveTogetherConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                   engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        for (int i = 0; i < 4; ++i)
            if (n == kCheckNames[i]) return bind(_checks[i], node, name, __LINE__);
        if (n == "_okButton") return bind(_okButton, node, name, __LINE__);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler
PresentReceiveTogetherConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    using P = PresentReceiveTogetherConfirmPopup;
    static constexpr handlertable::Button<P> kButtons[] = {
        {"onClickedOkButton", &P::onClickedOkButton},
        {"onClickedCancelButton", &P::onClickedCancelButton},
        {"onClickedSelectPrinceButton", &P::onClickedSelectPrinceButton},
        {"onClickedSelectFairyButton", &P::onClickedSelectFairyButton},
        {"onClickedSelectTrainerButton", &P::onClickedSelectTrainerButton},
        {"onClickedSelectItemButton", &P::onClickedSelectItemButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void PresentReceiveTogetherConfirmPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // Replaces the initial mask, which has all four bits set. A stored value of 5 (binary 0101)
    // shows the prince and trainer checks and hides the other two.
    _mask = PelmoraOptionManager::getInstance()->getPresentCategory();
    for (int i = 0; i < 4; ++i)
        if (_checks[i]) _checks[i]->setVisible((_mask & (1u << i)) != 0);
    // Has to follow the loading of the mask, since the OK button's state is derived from it.
    checkButtonState();
}

// Flips one category, which must be 0 to 3 because it indexes _checks. With mask 5, toggle(1)
// makes bit 2 and gives 7; a second call gives 5 again. Other bits are left as they are. The OK
// button is not updated here: that takes a call of checkButtonState().
void PresentReceiveTogetherConfirmPopup::toggle(int category) {
    const unsigned int bit = 1u << category;
    bool shown = (_mask & bit) == 0;
    if (_checks[category]) {
        // When the sprite exists, its visibility decides the new state, so the mask follows what
        // the player sees; without a sprite the mask bit itself is inverted.
        shown = !_checks[category]->isVisible();
        _checks[category]->setVisible(shown);
    }
    _mask = shown ? (_mask | bit) : (_mask & ~bit);
    // Called after the mask has changed, so the handler reads the new choice from getSelectFlg().
    if (_onSelect) _onSelect();
}

void PresentReceiveTogetherConfirmPopup::checkButtonState() {
    if (_okButton) _okButton->setEnabled(_mask != 0);
}

void PresentReceiveTogetherConfirmPopup::saveSettings() {
    PelmoraOptionManager::getInstance()->setPresentCategory(_mask, true);
}

void PresentReceiveTogetherConfirmPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_onOk) _onOk();
}

void PresentReceiveTogetherConfirmPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}
