/*
 * Fills a small cost display from one need record and passes icon taps to a callback. setDispData
 * takes the cost from the record, the picture from the item's current row and the held count from
 * the player's items, then centres the two texts as a pair. Later calls such as getItemId work on
 * what it stored.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

engine::SEL_CCControlHandler JewelNecessary::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<JewelNecessary> kButtons[] = {
        {"onClickedJewelIcon", &JewelNecessary::onClickedJewelIcon},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void JewelNecessary::onClickedJewelIcon(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || !callbackOnJewelIcon) return;
    callbackOnJewelIcon(this);
}

void JewelNecessary::setDispData(const JewelExchangeNeed& need) {
    itemId = need.itemId;
    seq = need.seq;
    needNums = need.needNums;
    if (needNums.empty())
        engine::log(engine::LogLevel::Warn, "JewelNecessary: jewel %lld has no cost",
                    static_cast<long long>(itemId));
    // Only the first entry is shown as the cost; an empty list must not reach front().
    const int cost = needNums.empty() ? 0 : needNums.front();
    const MItem item = jewelrow::currentItem(itemId);
    jewelrow::setButtonImage(
        getObjectAs<engine::ControlButton>("_imgIcon"),
        PelmoraResourceUtil::getJewelImagePath(item, PelmoraResourceUtil::JEWEL_IMAGE_MEDIUM));
    // Counted by the id of the row just looked up, so an item outside its validity dates is
    // counted under the empty row's id and not under itemId.
    const int held = UserItemLogic::itemCount(item.itemId);
    setText("_haveCount", PartsBaseReader::longToStringWithComma(held, false));
    setText("_needCount", "/" + PartsBaseReader::longToStringWithComma(cost, false));
    engine::Node* have = getObject("_haveCount");
    engine::Node* needed = getObject("_needCount");
    if (have && needed) {
        // The widths are read after the texts are set, as they depend on the digits. Widths of 30
        // and 20 give x = -25: the held count starts at -25 and the cost at 5, so left-anchored
        // labels span -25 to 25 around the middle.
        const float a = have->getContentSize().width;
        const float x = -0.5f * (a + needed->getContentSize().width);
        have->setPositionX(x);
        needed->setPositionX(x + a);
    }
    if (held < cost) setTextColor("_haveCount", PartsBaseObj::_color3BAttention);
}
