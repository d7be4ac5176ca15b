/*
 * Fills a popup that names a key quest, the key item it needs, the amount needed and the amount
 * owned. setDispData looks up the rows by key quest id, writes the texts into labels bound from
 * the layout, centres the three message rows and last arranges the buttons by the quest's
 * purchaseDestType. What the buttons do is left to the callbacks.
 */
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemShortagePopup.h"

#include <string_view>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"

namespace {

// The buttons move by this much in opposite directions, so the distance between them changes by
// 150 in all.
constexpr float kButtonShift = 75.f;

} // namespace

using keyquestpopup::labelsOf;
using keyquestpopup::setNodeVisible;
using keyquestpopup::setText;
using keyquestpopup::text;

KeyquestItemShortagePopup* KeyquestItemShortagePopup::create() {
    return engine::createAutoreleased<KeyquestItemShortagePopup>();
}

KeyquestItemShortagePopup* KeyquestItemShortagePopup::createFromFile() {
    return keyquestpopup::readPopup<KeyquestItemShortagePopup>(kLayout);
}

// Releases every bound member (each field holds its reference) and drops both actions.
KeyquestItemShortagePopup::~KeyquestItemShortagePopup() = default;

bool KeyquestItemShortagePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (target == this && name) {
        if (keyquestpopup::isSelectorButton(name)) return true;
        PELMORA_BIND_MEMBER("_messageNode1", _messageNode1)
        PELMORA_BIND_MEMBER("_messageNode2", _messageNode2)
        PELMORA_BIND_MEMBER("_messageNode3", _messageNode3)
        const std::string_view n(name);
        // The layout names array entries with their index, so _messageLabel1[2] fills the third
        // slot of that array. An index past the array's size is refused, and the name then goes on
        // to the tests below.
        if (keyquestpopup::bindEntry(_messageLabel1, "_messageLabel1", n, node, __FILE__, __LINE__) ||
            keyquestpopup::bindEntry(_messageLabel2, "_messageLabel2", n, node, __FILE__, __LINE__) ||
            keyquestpopup::bindEntry(_messageLabel3, "_messageLabel3", n, node, __FILE__, __LINE__))
            return true;
        PELMORA_BIND_MEMBER("_needItemSprite", _needItemSprite)
        PELMORA_BIND_MEMBER("_bottomLabel", _bottomLabel)
        PELMORA_BIND_MEMBER("_nodeOkButton", _nodeOkButton)
        PELMORA_BIND_MEMBER("_okButtonLabel", _okButtonLabel)
        PELMORA_BIND_MEMBER("_nodeCancelButton", _nodeCancelButton)
        PELMORA_BIND_MEMBER("_cancelButtonLabel", _cancelButtonLabel)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler KeyquestItemShortagePopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                      const char* name) {
    // These names must match the selectors written in the layout. The target is not checked, and
    // the base class is not asked about other names.
    static constexpr handlertable::Button<KeyquestItemShortagePopup> kButtons[] = {
        {"onClickedOkButton", &KeyquestItemShortagePopup::onClickedOkButton},
        {"onClickedOkButton:", &KeyquestItemShortagePopup::onClickedOkButton},
        {"onClickedCancelButton", &KeyquestItemShortagePopup::onClickedCancelButton},
        {"onClickedCancelButton:", &KeyquestItemShortagePopup::onClickedCancelButton},
    };
    return handlertable::find(kButtons, name);
}

void KeyquestItemShortagePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_onOk) _onOk();
}

void KeyquestItemShortagePopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    // A press without a callback is ignored, and closing the popup is not done here.
    if (_onCancel) _onCancel();
}

// Null entries are allowed: labelsOf gives one entry per array slot, bound or not, and the shared
// function skips the empty ones.
void KeyquestItemShortagePopup::alignLabels(engine::Node* row, std::vector<engine::Label*> labels) {
    keyquestpopup::alignLabels(row, labels);
}

// Meant for one call per popup: the button shift is added to the current positions, so with a
// non-zero purchaseDestType a second call would move the buttons another 75 apart each.
void KeyquestItemShortagePopup::setDispData(int keyquestId) {
    const MKeyquestOpenItem& o = MKeyquestOpenItemDao::selectById(keyquestId);
    const MKeyquest& k = MKeyquestDao::selectById(keyquestId);
    const int owned = KeyquestLogic::countKeyItem(keyquestId);
    constexpr int kItem = 2;
    const std::string unit =
        PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(kItem), o.needItemId, false);
    const std::string name =
        PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(kItem), o.needItemId, false);
    // Only the variable pieces are written: the middle of row one, the start of row two, and the
    // start and end of row three. The other slots keep the layout's own text, so an index changed
    // here would overwrite fixed words.
    setText(_messageLabel1[1].get(), k.keyquestName);
    setText(_messageLabel2[0].get(), name);
    setText(_messageLabel3[0].get(), std::to_string(o.needItemAmount) + unit);
    setText(_messageLabel3[2].get(), PelmoraFormat::format(text("02162"), owned));
    keyquestpopup::setPicture(_needItemSprite.get(), PelmoraResourceUtil::getKeyQuestIconPath(o.needItemId));
    setText(_bottomLabel.get(), k.howToObtainKey);
    // Aligning has to follow the texts, since it reads each label's width; done earlier, it would
    // space the rows by the widths of the old texts.
    alignLabels(_messageNode1.get(), labelsOf(_messageLabel1));
    alignLabels(_messageNode2.get(), labelsOf(_messageLabel2));
    alignLabels(_messageNode3.get(), labelsOf(_messageLabel3));
    // A type other than 0 gives two buttons. If both stood at x 0, cancel would go to -75 and OK
    // to 75. Type 1 takes the first OK caption and the remaining non-zero types the second.
    if (k.purchaseDestType != 0) {
        if (_nodeCancelButton) {
            _nodeCancelButton->setPositionX(_nodeCancelButton->getPositionX() - kButtonShift);
            _nodeCancelButton->setVisible(true);
        }
        if (_nodeOkButton) _nodeOkButton->setPositionX(_nodeOkButton->getPositionX() + kButtonShift);
        setText(_okButtonLabel.get(), text(k.purchaseDestType == 1 ? "02163" : "02164"));
    } else {
        // With type 0 just the cancel button is hidden; OK keeps its layout position and caption.
        setNodeVisible(_nodeCancelButton.get(), false);
    }
}
