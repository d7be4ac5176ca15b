/*
 * Data goes from JewelBar::setup to one item per slot, which stores the record and draws the icon
 * and stock. Taps go the other way, from the layout's button through onClickedJewelIcon to the
 * stored callback. Slots are looked up by node name on each call and no pointers are kept. Setting
 * the callback and filling the slots are independent, so either may come first.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelBar.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "engine/ui/ControlButton.h"

engine::SEL_CCControlHandler JewelBarItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* name) {
    static constexpr handlertable::Button<JewelBarItem> kButtons[] = {
        {"onClickedJewelIcon", &JewelBarItem::onClickedJewelIcon},
    };
    // Names are matched as strings for this item's own target; an unknown name or another target
    // falls through to the base.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void JewelBarItem::onClickedJewelIcon(engine::Ref*, unsigned int event) {
    // Other control events are ignored, and an empty callback is caught here because calling it
    // would throw.
    if (event != kTouchUpInside || !callbackOnJewelIcon) return;
    callbackOnJewelIcon(this);
}

void JewelBarItem::setup(const JewelInfo& jewel) {
    itemId = jewel.itemId;
    description = jewel.description;
    seq = jewel.seq;
    num = jewel.num;
    jewelrow::setButtonImage(getObjectAs<engine::ControlButton>("_jewelIcon"),
                             PelmoraResourceUtil::getJewelImagePath(jewelrow::currentItem(itemId),
                                                                    PelmoraResourceUtil::JEWEL_IMAGE_SMALL));
    setText("_jewelCount", PartsBaseReader::longToStringWithComma(UserItemLogic::itemCount(itemId), false));
}

JewelBarItem* JewelBar::slot(std::size_t number) {
    // Gives null for a missing node or one of another class, which is why each caller tests the
    // result.
    return dynamic_cast<JewelBarItem*>(getObject(("_jewel" + std::to_string(number)).c_str()));
}

void JewelBar::setup(const std::vector<JewelInfo>& jewels) {
    const std::size_t n = jewels.size();
    // Slots count from 1 and the vector from 0: with three jewels, _jewel1 to _jewel3 take entries
    // 0 to 2, then _jewel4 and _jewel5 are hidden.
    for (std::size_t j = 1; j <= n && j <= kSlotCount; ++j)
        if (JewelBarItem* item = slot(j)) item->setup(jewels[j - 1]);
    for (std::size_t j = n + 1; j <= kSlotCount; ++j)
        if (JewelBarItem* item = slot(j)) item->setVisible(false);
    runAnimationsForSequenceNamed(("jewel" + std::to_string(n)).c_str(), 0);
}

void JewelBar::setCallbackOnClickedJewelIcon(const JewelBarItem::Callback& callback) {
    for (std::size_t i = 1; i <= kSlotCount; ++i)
        if (JewelBarItem* item = slot(i)) item->setCallbackOnJewelIcon(callback);
}
