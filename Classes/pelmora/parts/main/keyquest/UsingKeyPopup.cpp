#include "Classes/pelmora/parts/main/keyquest/UsingKeyPopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItem.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"
#include "engine/renderer/TextureCache.h"

using keyquestpopup::text;

UsingKeyPopup* UsingKeyPopup::create() {
    return engine::createAutoreleased<UsingKeyPopup>();
}

UsingKeyPopup* UsingKeyPopup::createFromFile() {
    return keyquestpopup::readPopup<UsingKeyPopup>(kLayout);
}

bool UsingKeyPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    _members.bind(name, node);
    return name != nullptr;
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
    if (_onOk) _onOk();
}

void UsingKeyPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

void UsingKeyPopup::setDispData(const MKeyquestOpenItem& o) {
    const MKeyquest& k = MKeyquestDao::selectById(o.keyquestId);
    const MItem& item = keyquestpopup::shownItem(o.needItemId);
    const int owned = KeyquestLogic::countKeyItem(o.keyquestId);
    const bool timeOnly = o.playableCount <= 0;
    if (timeOnly) {
        _members.setText("_messageLabel1[0]", item.itemName);
        _members.setText("_messageLabel1[2]", PelmoraFormat::format(text("02181"), o.needItemAmount));
        _members.setText("_messageLabel2[1]", k.keyquestName);
        _members.setText("_messageLabel3[1]", PelmoraFormat::format(text("02182"), o.openTimeMinutes));
    } else {
        _members.setText("_messageLabel4[1]", k.keyquestName);
        _members.setText("_messageLabel5[1]", PelmoraFormat::format(text("02183"), o.playableCount));
        _members.setText("_messageLabel6[1]", PelmoraFormat::format(text("02184"), o.openTimeMinutes));
    }
    _members.setVisible("_nodeTimeOnly", timeOnly);
    _members.setVisible("_nodeTimeAndCount", !timeOnly);
    const int first = timeOnly ? 1 : 4;
    for (int row = first; row < first + 3; ++row) {
        const std::string n = std::to_string(row);
        alignLabels(_members.node("_messageNode" + n),
                    _members.labels("_messageLabel" + n, row == 1 ? 4 : 3));
    }
    _members.setText("_ownItemNoticeLabel", PelmoraFormat::format(text("02185"), item.itemName, owned));
    if (engine::Sprite* sprite = _members.sprite("_needItemSprite"))
        if (engine::Texture2D* texture =
                engine::TextureCache::getInstance()->addImage(PelmoraResourceUtil::getItemImagePath(item)))
            sprite->setTexture(texture);
}
