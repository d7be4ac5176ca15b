#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/RingExchangeFunctions.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"

using gachaparts::lang;

namespace {

enum Member {
    kTxtTitle,
    kTxtItemName,
    kTxtNum,
    kItemSprite,
    kIcoLeft,
    kIcoRight,
    kTxtRingBefore,
    kTxtRingAfter,
    kTxtOk,
    kExchangeName,
    kNodeItemUp,
    kNodeItemDown,
    kImgLabStyle,
    kButtonOk,
    kButtonPlus,
};

constexpr const char* kMemberNames[15] = {
    "_txtTitle",    "_txtItemName",   "_txtNum",       "_itemSprite", "_icoLeft",
    "_icoRight",    "_txtRingBefore", "_txtRingAfter", "_txtOk",      "_exchangeName",
    "node_item_up", "node_item_down", "imgLabStyle",   "_buttonOk",   "_buttonPlus",
};

// Which members must be labels, sprites or buttons.
bool kindFits(int index, engine::Node* node) {
    switch (index) {
    case kItemSprite:
    case kIcoLeft:
    case kIcoRight:
    case kImgLabStyle:
        return dynamic_cast<engine::Sprite*>(node) != nullptr;
    case kNodeItemUp:
    case kNodeItemDown:
        return node != nullptr;
    case kButtonOk:
    case kButtonPlus:
        return dynamic_cast<engine::ControlButton*>(node) != nullptr;
    default:
        return dynamic_cast<engine::Label*>(node) != nullptr;
    }
}

} // namespace

RingExchangePopup* RingExchangePopup::create() {
    return engine::createAutoreleased<RingExchangePopup>();
}

RingExchangePopup* RingExchangePopup::createFromFile() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<RingExchangePopup*>(root);
    if (!popup) return nullptr;
    popup->initPopup();
    return popup;
}

RingExchangePopup::~RingExchangePopup() {
    for (engine::Node*& node : _members) {
        if (node) node->release();
        node = nullptr;
    }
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
        for (int i = 0; i < 15; ++i) {
            if (std::strcmp(name, kMemberNames[i]) != 0) continue;
            if (!kindFits(i, node))
                layoutmembers::reportAssertion("Classes/pelmora/parts/gacha/ring/RingExchangePopup",
                                               __LINE__);
            if (node != _members[i]) {
                if (node) node->retain();
                if (_members[i]) _members[i]->release();
                _members[i] = node;
            }
            return true;
        }
    }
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
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void RingExchangePopup::setLabel(int index, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(member(index))) label->setString(text);
}

void RingExchangePopup::setDispData(int cost, int owned, GameObjectType type, std::int64_t id,
                                    int rewardCount, int maxCount, int madeCount, std::int64_t ringItemId) {
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
    const MItem& ring = gachaparts::itemInPeriod(ringItemId);
    const int objectType = static_cast<int>(type);
    setLabel(kTxtTitle, RingExchangeFunctions::getTitleLabel(type, static_cast<long>(id), ring));
    setLabel(kTxtItemName, PelmoraResourceUtil::getObjectName(objectType, id, false));
    setLabel(kExchangeName, ring.itemName);
    // A reward count below one would make a step of nothing.
    _step = rewardCount > 0 ? rewardCount : 1;
    _amount = _step;
    _unit = PelmoraResourceUtil::getObjectUnit(objectType, id, false);
    _limit = maxCount;
    _exchanged = madeCount;
    if (auto* picture = dynamic_cast<engine::Sprite*>(member(kItemSprite))) {
        const std::string path = PelmoraResourceUtil::getObjectImagePath(objectType, id);
        if (!path.empty()) picture->setTexture(path);
    }
    if (member(kImgLabStyle)) member(kImgLabStyle)->setVisible(type == GameObjectType::PrinceStyle);
    setLabel(kTxtOk, RingExchangeFunctions::getActionLabel(type, static_cast<long>(id)) + lang("02087"));
    _cost = cost;
    _owned = owned;
    updateDisplayRingNum();
    if (member(kTxtItemName)) {
        const float width = member(kTxtItemName)->getContentSize().width;
        if (member(kIcoLeft)) member(kIcoLeft)->setPositionX(-width / 2 - 14);
        if (member(kIcoRight)) member(kIcoRight)->setPositionX(width / 2 + 14);
    }
}

bool RingExchangePopup::canExchange() const {
    // A negative price is damaged data, no offer: the confirmation would show a negative or
    // wrapped ring count, and the exchange (a paying request) sent with it could grant rings.
    return _cost >= 0;
}

void RingExchangePopup::updateDisplayRingNum() {
    setLabel(kTxtNum, PelmoraFormat::format("%d%s", _amount, _unit));
    if (engine::Node* num = member(kTxtNum)) {
        const float width = num->getContentSize().width;
        if (width > 85) {
            if (member(kNodeItemDown)) member(kNodeItemDown)->setPositionX(-(width - 85) / 2);
            if (member(kNodeItemUp)) member(kNodeItemUp)->setPositionX((width - 85) / 2);
        }
    }
    const std::string format = lang("02088");
    const int exchanges = _amount / _step;
    setLabel(kTxtRingBefore, PelmoraFormat::format(format, _owned));
    // Cost, counts and balance are the reply's: the arithmetic is 64-bit and kept at the label's limits.
    const std::int64_t paid = static_cast<std::int64_t>(_cost) * exchanges;
    setLabel(kTxtRingAfter, PelmoraFormat::format(format, saturate::sub(_owned, paid)));
    const bool more =
        !(static_cast<std::int64_t>(_owned) < static_cast<std::int64_t>(_cost) * (exchanges + 1) ||
          (_limit > 0 && static_cast<std::int64_t>(exchanges) + _exchanged >= _limit) ||
          _amount > std::numeric_limits<int>::max() - _step);
    if (auto* plus = dynamic_cast<engine::ControlButton*>(member(kButtonPlus))) {
        plus->setEnabled(more);
        plus->setColor(more ? engine::Color3B::WHITE : engine::Color3B::GRAY);
    }
    _busy = false;
}

void RingExchangePopup::onClickedMinusButton(engine::Ref*, unsigned int) {
    if (_busy) return;
    gachaparts::playSE("11001");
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
    if (!canExchange()) {
        engine::log(engine::LogLevel::Error,
                    "RingExchangePopup: the price %d is negative; the exchange is not sent", _cost);
        return;
    }
    _busy = true; // one answer: no second OK, no cancel after it
    std::function<void()> callback = _onOk;
    callback();
}

void RingExchangePopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_busy) return;
    gachaparts::playSE("11002");
    close();
}
