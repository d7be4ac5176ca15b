/*
 * Loads the ring exchange dialog from its layout, fills it with one offer and keeps the chosen
 * amount in whole steps of the reward count. createFromFile comes first, then setDispData, which
 * stores the offer and ends in a redraw through updateDisplayRingNum. Minus and plus change the
 * amount and go through the same redraw, which works out the ring count after the exchange and
 * whether plus stays enabled. The buttons share one busy flag: it starts set, the redraw clears
 * it, and OK sets it again.
 */
#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"

#include <cstdint>
#include <limits>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/RingExchangeFunctions.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"

namespace {

// Counts exchanges, not reward units: with a step of 5 the amount stops growing at 495.
constexpr int kMaxExchanges = 99;

} // namespace

using gachaparts::lang;

namespace {

void setLabel(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

} // namespace

RingExchangePopup* RingExchangePopup::create() {
    return engine::createAutoreleased<RingExchangePopup>();
}

// The reader is created with new, so it is released here once the graph is built. The cast gives
// null both for an unread layout and for a root of another class, and initPopup runs just on a
// popup that passed it.
RingExchangePopup* RingExchangePopup::createFromFile() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<RingExchangePopup*>(root);
    if (!popup) return nullptr;
    popup->initPopup();
    return popup;
}

// Gives back the layout members bound in onAssignCCBMemberVariable. The two lists belong together:
// a member added to one needs its line in the other.
RingExchangePopup::~RingExchangePopup() {
    memberbinding::release(_txtTitle);
    memberbinding::release(_txtItemName);
    memberbinding::release(_txtNum);
    memberbinding::release(_itemSprite);
    memberbinding::release(_icoLeft);
    memberbinding::release(_icoRight);
    memberbinding::release(_txtRingBefore);
    memberbinding::release(_txtRingAfter);
    memberbinding::release(_txtOk);
    memberbinding::release(_exchangeName);
    memberbinding::release(node_item_up);
    memberbinding::release(node_item_down);
    memberbinding::release(imgLabStyle);
    memberbinding::release(_buttonOk);
    memberbinding::release(_buttonPlus);
}

void RingExchangePopup::onEnter() {
    PelmoraPopupBase::onEnter();
}

void RingExchangePopup::onExit() {
    PelmoraPopupBase::onExit();
}

void RingExchangePopup::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
}

bool RingExchangePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_txtTitle", _txtTitle)
        PELMORA_BIND_MEMBER("_txtItemName", _txtItemName)
        PELMORA_BIND_MEMBER("_txtNum", _txtNum)
        PELMORA_BIND_MEMBER("_itemSprite", _itemSprite)
        PELMORA_BIND_MEMBER("_icoLeft", _icoLeft)
        PELMORA_BIND_MEMBER("_icoRight", _icoRight)
        PELMORA_BIND_MEMBER("_txtRingBefore", _txtRingBefore)
        PELMORA_BIND_MEMBER("_txtRingAfter", _txtRingAfter)
        PELMORA_BIND_MEMBER("_txtOk", _txtOk)
        PELMORA_BIND_MEMBER("_exchangeName", _exchangeName)
        PELMORA_BIND_MEMBER("node_item_up", node_item_up)
        PELMORA_BIND_MEMBER("node_item_down", node_item_down)
        PELMORA_BIND_MEMBER("imgLabStyle", imgLabStyle)
        PELMORA_BIND_MEMBER("_buttonOk", _buttonOk)
        PELMORA_BIND_MEMBER("_buttonPlus", _buttonPlus)
    }
    // Names that match none of the bindings above, and targets other than this popup, are left to
    // the base class.
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler RingExchangePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<RingExchangePopup> kButtons[] = {
        {"onClickedOkButton", &RingExchangePopup::onClickedOkButton},
        {"onClickedCancelButton", &RingExchangePopup::onClickedCancelButton},
        {"onClickedMinusButton", &RingExchangePopup::onClickedMinusButton},
        {"onClickedPlusButton", &RingExchangePopup::onClickedPlusButton},
    };
    // Unlike member binding, this does not ask the base class: another target gets no handler.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Stores the offer and draws it. Amount, step, unit, limit, count made, price and balance must all
// be set before updateDisplayRingNum, which reads them and then clears the busy flag, so the
// buttons start to work from here on.
void RingExchangePopup::setDispData(int cost, int owned, GameObjectType type, std::int64_t id,
                                    int rewardCount, int maxCount, int madeCount, std::int64_t ringItemId) {
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
    const MItem& ring = gachaparts::itemInPeriod(ringItemId);
    const int objectType = static_cast<int>(type);
    setLabel(_txtTitle, RingExchangeFunctions::getTitleLabel(type, static_cast<long>(id), ring));
    setLabel(_txtItemName,
             PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(objectType), id, false));
    setLabel(_exchangeName, ring.itemName);
    // A reward count below one would make a step of nothing.
    _step = rewardCount > 0 ? rewardCount : 1;
    // Starts at one exchange. The amount stays a multiple of the step, which keeps amount / step
    // exact elsewhere.
    _amount = _step;
    _unit = PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(objectType), id, false);
    // Zero or less means no limit. With a limit of 5 and 3 exchanges made, plus goes grey at 2
    // chosen, as 2 + 3 reaches 5.
    _limit = maxCount;
    _exchanged = madeCount;
    if (_itemSprite) {
        const std::string path =
            PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(objectType), id);
        // An empty path leaves the sprite with the picture it has.
        if (!path.empty()) _itemSprite->setTexture(path);
    }
    if (imgLabStyle) imgLabStyle->setVisible(type == GameObjectType::PrinceStyle);
    setLabel(_txtOk, RingExchangeFunctions::getActionLabel(type, static_cast<long>(id)) + lang("02087"));
    _cost = cost;
    _owned = owned;
    updateDisplayRingNum();
    // Runs after the name is set, because the icons are placed from its final width: at a width of
    // 200 they sit at -114 and 114.
    if (_txtItemName) {
        const float width = _txtItemName->getContentSize().width;
        if (_icoLeft) _icoLeft->setPositionX(-width / 2 - 14);
        if (_icoRight) _icoRight->setPositionX(width / 2 + 14);
    }
}

bool RingExchangePopup::canExchange() const {
    // A negative price is damaged data, no offer: the confirmation would show a negative or
    // wrapped ring count, and the exchange (a paying request) sent with it could grant rings.
    return _cost >= 0;
}

void RingExchangePopup::updateDisplayRingNum() {
    setLabel(_txtNum, PelmoraFormat::format("%d%s", _amount, _unit));
    if (_txtNum) {
        const float width = _txtNum->getContentSize().width;
        // A wide amount pushes the two nodes outwards by half of the excess each: a width of 105
        // puts them at -10 and 10.
        if (width > 85) {
            if (node_item_down) node_item_down->setPositionX(-(width - 85) / 2);
            if (node_item_up) node_item_up->setPositionX((width - 85) / 2);
        }
    }
    const std::string format = lang("02088");
    const int exchanges = _amount / _step;
    setLabel(_txtRingBefore, PelmoraFormat::format(format, _owned));
    // Cost, counts and balance are the reply's: the arithmetic is 64-bit and kept at the label's limits.
    const std::int64_t paid = static_cast<std::int64_t>(_cost) * exchanges;
    setLabel(_txtRingAfter, PelmoraFormat::format(format, saturate::sub(_owned, paid)));
    // Tells whether one more exchange fits. With a price of 30, a balance of 100, a step of 5 and
    // no limit, an amount of 10 is 2 exchanges: 60 is paid, 40 is left and a third costs 90 in
    // total, so plus stays on. At 15 a fourth would need 120 and plus goes grey. The last test
    // subtracts the step from the maximum instead of adding it to the amount, so the test itself
    // cannot overflow.
    const bool more =
        !(static_cast<std::int64_t>(_owned) < static_cast<std::int64_t>(_cost) * (exchanges + 1) ||
          (_limit > 0 && static_cast<std::int64_t>(exchanges) + _exchanged >= _limit) ||
          _amount > std::numeric_limits<int>::max() - _step);
    if (_buttonPlus) {
        _buttonPlus->setEnabled(more);
        _buttonPlus->setColor(more ? engine::Color3B::WHITE : engine::Color3B::GRAY);
    }
    // Ends the busy state that minus and plus set before they call this; without it the first step
    // would lock the dialog.
    _busy = false;
}

void RingExchangePopup::onClickedMinusButton(engine::Ref*, unsigned int) {
    if (_busy) return;
    gachaparts::playSE("11001");
    // At least one exchange stays chosen: with a step of 5, an amount of 10 falls to 5 and 5
    // stays.
    if (_amount / _step < 2) return;
    _amount -= _step;
    _busy = true;
    updateDisplayRingNum();
}

void RingExchangePopup::onClickedPlusButton(engine::Ref*, unsigned int) {
    if (_busy) return;
    gachaparts::playSE("11001");
    if (_amount / _step >= kMaxExchanges || _amount > std::numeric_limits<int>::max() - _step) return;
    _amount += _step;
    _busy = true;
    updateDisplayRingNum();
}

void RingExchangePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_busy || !_onOk) return;
    // Refused before the busy flag is set, so the player can still cancel.
    if (!canExchange()) {
        engine::log(engine::LogLevel::Error,
                    "RingExchangePopup: the price %d is negative; the exchange is not sent", _cost);
        return;
    }
    _busy = true; // one answer: no second OK, no cancel after it
    // The call runs on a local copy, because the callback may close the popup and destroy _onOk
    // while it is still running.
    std::function<void()> callback = _onOk;
    callback();
}

// Does nothing after an accepted OK, since the busy flag then stays set until the next redraw.
void RingExchangePopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_busy) return;
    gachaparts::playSE("11002");
    close();
}
