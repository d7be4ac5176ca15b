/*
 * Shows what opening a key quest costs and gives, in one of two forms: time only, or time and
 * number of plays. The layout's nodes are bound by name first; setDispData then picks the form
 * from the playable count, writes the variable labels and centres each row. The rows mix fixed
 * labels from the layout with filled ones, so alignment has to follow the texts. Both buttons only
 * run the callbacks the owner has set.
 */
#include "Classes/pelmora/parts/main/keyquest/UsingKeyPopup.h"

#include <string_view>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItem.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"

using keyquestpopup::labelsOf;
using keyquestpopup::setNodeVisible;
using keyquestpopup::setText;
using keyquestpopup::text;

UsingKeyPopup* UsingKeyPopup::create() {
    return engine::createAutoreleased<UsingKeyPopup>();
}

UsingKeyPopup* UsingKeyPopup::createFromFile() {
    return keyquestpopup::readPopup<UsingKeyPopup>(kLayout);
}

// Releases every bound member (each field holds its reference) and drops both actions.
UsingKeyPopup::~UsingKeyPopup() = default;

bool UsingKeyPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        // Such a name is reported as handled without storing the node, which keeps it from
        // reaching the base class.
        if (keyquestpopup::isSelectorButton(name)) return true;
        PELMORA_BIND_MEMBER("_nodeTimeOnly", _nodeTimeOnly)
        PELMORA_BIND_MEMBER("_nodeTimeAndCount", _nodeTimeAndCount)
        PELMORA_BIND_MEMBER("_messageNode1", _messageNode1)
        PELMORA_BIND_MEMBER("_messageNode2", _messageNode2)
        PELMORA_BIND_MEMBER("_messageNode3", _messageNode3)
        PELMORA_BIND_MEMBER("_messageNode4", _messageNode4)
        PELMORA_BIND_MEMBER("_messageNode5", _messageNode5)
        PELMORA_BIND_MEMBER("_messageNode6", _messageNode6)
        const std::string_view n(name);
        // Each message row is an array of labels bound by base name. Only some elements are
        // written later; the others keep the layout's text.
        if (keyquestpopup::bindEntry(_messageLabel1, "_messageLabel1", n, node, __FILE__, __LINE__) ||
            keyquestpopup::bindEntry(_messageLabel2, "_messageLabel2", n, node, __FILE__, __LINE__) ||
            keyquestpopup::bindEntry(_messageLabel3, "_messageLabel3", n, node, __FILE__, __LINE__) ||
            keyquestpopup::bindEntry(_messageLabel4, "_messageLabel4", n, node, __FILE__, __LINE__) ||
            keyquestpopup::bindEntry(_messageLabel5, "_messageLabel5", n, node, __FILE__, __LINE__) ||
            keyquestpopup::bindEntry(_messageLabel6, "_messageLabel6", n, node, __FILE__, __LINE__))
            return true;
        PELMORA_BIND_MEMBER("_needItemSprite", _needItemSprite)
        PELMORA_BIND_MEMBER("_ownItemNoticeLabel", _ownItemNoticeLabel)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler UsingKeyPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<UsingKeyPopup> kButtons[] = {
        {"onClickedOkButton", &UsingKeyPopup::onClickedOkButton},
        {"onClickedOkButton:", &UsingKeyPopup::onClickedOkButton},
        {"onClickedCancelButton", &UsingKeyPopup::onClickedCancelButton},
        {"onClickedCancelButton:", &UsingKeyPopup::onClickedCancelButton},
    };
    return handlertable::find(kButtons, name);
}

void UsingKeyPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // An empty std::function would throw when called, so an unset action is skipped.
    if (_onOk) _onOk();
}

void UsingKeyPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

void UsingKeyPopup::alignLabels(engine::Node* row, std::vector<engine::Label*> labels) {
    // The namespace must stay in the call: a bare alignLabels would find this member function and
    // recurse without end.
    keyquestpopup::alignLabels(row, labels);
}

void UsingKeyPopup::setDispData(const MKeyquestOpenItem& o) {
    const MKeyquest& k = MKeyquestDao::selectById(o.keyquestId);
    const MItem& item = keyquestpopup::shownItem(o.needItemId);
    // Counted here from the quest id, whereas the training popups receive the count from their
    // caller. It is read once, so a later change of stock needs another setDispData.
    const int owned = KeyquestLogic::countKeyItem(o.keyquestId);
    // A count of 0 or less selects the time-only form with rows 1 to 3; a count of 3, say, selects
    // rows 4 to 6 and puts 3 into text 02183.
    if (o.playableCount <= 0) {
        // Row 1 has two variable parts, the item name at index 0 and the amount at index 2. The
        // other rows have one, at index 1.
        setText(_messageLabel1[0].get(), item.itemName);
        setText(_messageLabel1[2].get(), PelmoraFormat::format(text("02181"), o.needItemAmount));
        setText(_messageLabel2[1].get(), k.keyquestName);
        setText(_messageLabel3[1].get(), PelmoraFormat::format(text("02182"), o.openTimeMinutes));
        setNodeVisible(_nodeTimeOnly.get(), true);
        setNodeVisible(_nodeTimeAndCount.get(), false);
        // Must come after the setText calls, because the widths used for centring depend on the
        // final texts.
        alignLabels(_messageNode1.get(), labelsOf(_messageLabel1));
        alignLabels(_messageNode2.get(), labelsOf(_messageLabel2));
        alignLabels(_messageNode3.get(), labelsOf(_messageLabel3));
    } else {
        setText(_messageLabel4[1].get(), k.keyquestName);
        setText(_messageLabel5[1].get(), PelmoraFormat::format(text("02183"), o.playableCount));
        setText(_messageLabel6[1].get(), PelmoraFormat::format(text("02184"), o.openTimeMinutes));
        // Both nodes are set in either branch, so refilling the popup with another quest switches
        // the form properly.
        setNodeVisible(_nodeTimeOnly.get(), false);
        setNodeVisible(_nodeTimeAndCount.get(), true);
        alignLabels(_messageNode4.get(), labelsOf(_messageLabel4));
        alignLabels(_messageNode5.get(), labelsOf(_messageLabel5));
        alignLabels(_messageNode6.get(), labelsOf(_messageLabel6));
    }
    // The notice and the picture belong to both forms, so they are filled outside the branch.
    setText(_ownItemNoticeLabel.get(), PelmoraFormat::format(text("02185"), item.itemName, owned));
    keyquestpopup::setPicture(_needItemSprite.get(), PelmoraResourceUtil::getItemImagePath(item));
}
