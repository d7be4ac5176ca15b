#include "Classes/pelmora/parts/main/keyquest/KeyquestItemShortagePopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"
#include "engine/renderer/TextureCache.h"

using keyquestpopup::text;

KeyquestItemShortagePopup* KeyquestItemShortagePopup::create() {
    return engine::createAutoreleased<KeyquestItemShortagePopup>();
}

KeyquestItemShortagePopup* KeyquestItemShortagePopup::createFromFile() {
    return keyquestpopup::readPopup<KeyquestItemShortagePopup>(kLayout);
}

bool KeyquestItemShortagePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    _members.bind(name, node);
    return name != nullptr;
}

engine::SEL_CCControlHandler KeyquestItemShortagePopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                      const char* name) {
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
    if (_onCancel) _onCancel();
}

void KeyquestItemShortagePopup::setDispData(int keyquestId) {
    const MKeyquestOpenItem& o = MKeyquestOpenItemDao::selectById(keyquestId);
    const MKeyquest& k = MKeyquestDao::selectById(keyquestId);
    const int owned = KeyquestLogic::countKeyItem(keyquestId);
    constexpr int kItem = 2;
    const std::string unit = PelmoraResourceUtil::getObjectUnit(kItem, o.needItemId, false);
    _members.setText("_messageLabel1[1]", k.keyquestName);
    _members.setText("_messageLabel2[0]", PelmoraResourceUtil::getObjectName(kItem, o.needItemId, false));
    _members.setText("_messageLabel3[0]", std::to_string(o.needItemAmount) + unit);
    _members.setText("_messageLabel3[2]", PelmoraFormat::format(text("02162"), owned));
    if (engine::Sprite* sprite = _members.sprite("_needItemSprite"))
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
                PelmoraResourceUtil::getKeyQuestIconPath(o.needItemId)))
            sprite->setTexture(texture);
    _members.setText("_bottomLabel", k.howToObtainKey);
    const int counts[] = {3, 2, 3};
    for (int row = 1; row <= 3; ++row) {
        const std::string n = std::to_string(row);
        alignLabels(_members.node("_messageNode" + n), _members.labels("_messageLabel" + n, counts[row - 1]));
    }
    engine::Node* cancel = _members.node("_nodeCancelButton");
    engine::Node* ok = _members.node("_nodeOkButton");
    if (k.purchaseDestType != 0) {
        if (cancel) {
            cancel->setPositionX(cancel->getPositionX() - kButtonShift);
            cancel->setVisible(true);
        }
        if (ok) ok->setPositionX(ok->getPositionX() + kButtonShift);
        _members.setText("_okButtonLabel", text(k.purchaseDestType == 1 ? "02163" : "02164"));
    } else if (cancel) {
        cancel->setVisible(false);
    }
}
